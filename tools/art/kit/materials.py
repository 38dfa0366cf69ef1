"""Materials. Colour lives in the vertices, so few are needed; each one in a mesh costs a draw."""

from dataclasses import dataclass

from .palette import color


@dataclass(frozen=True)
class Material:
    name: str
    metallic: float = 0
    emission: tuple = (0, 0, 0)
    opacity: float = 1
    double_sided: bool = False


PLAIN = Material("Plain")
METAL = Material("Metal", metallic=1)
GLASS = Material("Glass", opacity=0.35)


def glowing(tint, strength=1):
    return Material("Glowing", emission=tuple(channel * strength for channel in color(tint)))
