"""The modelling kit. Everything is given in game space: X right, Y up, Z forward, metres, degrees."""

from .catalogue import make_models, model
from .clip import Clip
from .materials import GLASS, METAL, PLAIN, Material, glowing
from .mesh import Mesh
from .node import Node
from .occlusion import Occlusion
from .palette import color, mix, shade
from .space import Vector, arc, ring, star

__all__ = [
    "GLASS", "METAL", "PLAIN", "Clip", "Material", "Mesh", "Node", "Occlusion", "Vector",
    "arc", "color", "glowing", "make_models", "mix", "model", "ring", "shade", "star",
]
