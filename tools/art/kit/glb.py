"""Writes a tree of nodes as binary glTF, whose X runs the other way from the game's."""

import json
import struct

import numpy as np
from mathutils import Matrix

from .occlusion import bake
from .space import rotation, triple

MAX_JOINTS = 24
MIRROR = Matrix.Diagonal((-1, 1, 1, 1))
VERTICES, INDICES = 34962, 34963
COMPONENT_TYPES = {"u1": 5121, "<u2": 5123, "<u4": 5125, "<f4": 5126}
ELEMENT_TYPES = {1: "SCALAR", 3: "VEC3", 4: "VEC4", 16: "MAT4"}


def _mirrored(vector):
    return [0.0 - vector[0], vector[1], vector[2]]


def _quaternion(degrees):
    turn = rotation(degrees)
    return [turn.x, 0.0 - turn.y, 0.0 - turn.z, turn.w]


# For each of a node's channels: its name in glTF, its conversion, and the value that goes unsaid.
CHANNELS = {
    "at": ("translation", _mirrored, [0, 0, 0]),
    "rot": ("rotation", _quaternion, [0, 0, 0, 1]),
    "scale": ("scale", lambda scale: list(triple(scale)), [1, 1, 1]),
}


def _influences(corner, joints):
    """Four joints, and four byte weights that add up to exactly 255."""
    strongest = sorted(corner.weights or [(joints[0], 1)], key=lambda pair: -pair[1])[:4]
    total = sum(weight for _, weight in strongest)
    weights = [round(255 * weight / total) for _, weight in strongest]
    weights[0] += 255 - sum(weights)
    numbers = [joints.index(name) if weight else 0 for (name, _), weight in zip(strongest, weights)]
    padding = [0] * (4 - len(strongest))
    return numbers + padding, weights + padding


class _Writer:
    def __init__(self, root, occlusion):
        self.document = {"asset": {"version": "2.0"}, "scene": 0, "scenes": [{"nodes": [0]}]}
        self.binary = bytearray()
        self.accessors, self.materials = {}, {}
        self.numbers = {node: number for number, node in enumerate(root.walk())}
        self.primitives = {node: node.mesh.primitives() for node in self.numbers if node.mesh and node.mesh.shapes}
        self.openness = bake(self.primitives, occlusion)
        for node in self.numbers:
            self._node(node)
            for clip in node.clips:
                self._clip(clip)

    def bytes(self):
        if self.binary:
            self.document["buffers"] = [{"byteLength": len(self.binary)}]
        text = json.dumps(self.document, separators=(",", ":")).encode()
        chunks = [(b"JSON", text + b" " * (-len(text) % 4)), (b"BIN\0", self.binary)]
        body = b"".join(struct.pack("<I", len(data)) + kind + data for kind, data in chunks if data)
        return b"glTF" + struct.pack("<II", 2, 12 + len(body)) + body

    def _append(self, table, entry):
        self.document.setdefault(table, []).append(entry)
        return len(self.document[table]) - 1

    def _accessor(self, rows, dtype="<f4", target=None, bounded=False, **fields):
        array = np.array(rows, dtype).reshape(len(rows), -1)
        key = (array.tobytes(), array.shape, dtype, target, bounded, *fields)
        if key not in self.accessors:
            view = {"buffer": 0, "byteOffset": len(self.binary), "byteLength": array.nbytes}
            if target:
                view["target"] = target
            if target == VERTICES:
                view["byteStride"] = array.strides[0]
            if bounded:
                fields.update(min=array.min(0).tolist(), max=array.max(0).tolist())
            self.binary += array.tobytes() + bytes(-array.nbytes % 4)
            self.accessors[key] = self._append("accessors", {
                "bufferView": self._append("bufferViews", view), "componentType": COMPONENT_TYPES[dtype],
                "count": len(array), "type": ELEMENT_TYPES[array.shape[1]], **fields})
        return self.accessors[key]

    def _node(self, node):
        entry = {"name": node.name}
        for channel, (path, convert, default) in CHANNELS.items():
            value = [round(number, 6) for number in convert(getattr(node, channel))]
            if value != default:
                entry[path] = value
        if node.children:
            entry["children"] = [self.numbers[child] for child in node.children]
        if node in self.primitives:
            primitives = [self._primitive(node, material) for material in self.primitives[node]]
            entry["mesh"] = self._append("meshes", {"name": node.name, "primitives": primitives})
        if node.joints:
            entry["skin"] = self._skin(node)
        if node.data:
            entry["extras"] = {"node": json.dumps(node.data, separators=(",", ":"))}
        self._append("nodes", entry)

    def _primitive(self, node, material):
        corners, triples = self.primitives[node][material]
        colors = np.array([(*corner.color, alpha) for corner, alpha in zip(corners, self.openness[node, material])])
        attributes = {
            "POSITION": self._accessor([_mirrored(c.position) for c in corners], "<f4", VERTICES, bounded=True),
            "NORMAL": self._accessor([_mirrored(c.normal) for c in corners], "<f4", VERTICES),
            "COLOR_0": self._accessor((colors.clip(0, 1) * 65535).round(), "<u2", VERTICES, normalized=True),
        }
        if node.joints:
            names = [joint.name for joint in node.joints]
            joints, weights = zip(*(_influences(corner, names) for corner in corners))
            attributes["JOINTS_0"] = self._accessor(joints, "u1", VERTICES)
            attributes["WEIGHTS_0"] = self._accessor(weights, "u1", VERTICES, normalized=True)
        indices = [index for triple in triples for index in reversed(triple)]
        return {"attributes": attributes, "material": self._material(material),
                "indices": self._accessor(indices, "<u2" if len(corners) < 65535 else "<u4", INDICES)}

    def _material(self, material):
        if material not in self.materials:
            self.materials[material] = self._append("materials", {
                "name": material.name,
                "pbrMetallicRoughness": {"baseColorFactor": [1, 1, 1, material.opacity],
                                         "metallicFactor": material.metallic},
                "emissiveFactor": [round(min(1, channel), 4) for channel in material.emission],
                "alphaMode": "BLEND" if material.opacity < 1 else "OPAQUE",
                "doubleSided": material.double_sided})
        return self.materials[material]

    def _skin(self, node):
        if len(node.joints) > MAX_JOINTS:
            raise ValueError(f"{node.name} has more than {MAX_JOINTS} joints")
        binds = [MIRROR @ joint.world().inverted() @ node.world() @ MIRROR for joint in node.joints]
        return self._append("skins", {
            "joints": [self.numbers[joint] for joint in node.joints],
            "inverseBindMatrices": self._accessor([np.array(bind).T.round(6) for bind in binds])})

    def _clip(self, clip):
        samplers, channels = [], []
        for (node, channel), keys in clip.tracks.items():
            path, convert, _ = CHANNELS[channel]
            times = sorted(keys)
            values = np.array([convert(keys[time]) for time in times])
            for i in range(1, len(times)):
                if channel == "rot" and values[i] @ values[i - 1] < 0:
                    values[i] *= -1
            if len(times) > 2 and (values == values[0]).all():
                times, values = [times[0], times[-1]], values[:2]
            channels.append({"sampler": len(samplers), "target": {"node": self.numbers[node], "path": path}})
            samplers.append({"input": self._accessor(times, bounded=True), "output": self._accessor(values)})
        self._append("animations", {"name": clip.name, "samplers": samplers, "channels": channels})


def write(root, path, occlusion):
    """Bakes the occlusion, writes the file and returns how many triangles it holds."""
    writer = _Writer(root, occlusion)
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_bytes(writer.bytes())
    return sum(len(triples) for groups in writer.primitives.values() for _, triples in groups.values())
