"""Animation clips."""


class Clip:
    """Keys are a node's whole local `at`, `rot` or `scale`, and are joined by straight lines."""

    def __init__(self, name):
        self.name = name
        self.tracks = {}

    def key(self, node, time, **values):
        for channel, value in values.items():
            self.tracks.setdefault((node, channel), {})[time] = value
        return self

    def sample(self, duration, pose, rate=15):
        """Keys `pose(phase)`, which returns {node: {"rot": ..., "at": ...}} for a phase from 0 to 1."""
        steps = max(1, round(duration * rate))
        for step in range(steps + 1):
            for node, values in pose(step / steps).items():
                self.key(node, duration * step / steps, **values)
        return self
