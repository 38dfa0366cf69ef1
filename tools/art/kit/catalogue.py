"""The list of models that a group's make.py can make."""

import sys
from pathlib import Path

from . import glb
from .occlusion import Occlusion

MODELS = Path(__file__).resolve().parents[3] / "content" / "models"
_catalogue = {}


def model(name, **occlusion):
    """Marks a function that returns the root node of content/models/NAME.glb.

    The keywords are the fields of `Occlusion`.
    """
    def register(build):
        _catalogue[name] = build, Occlusion(**occlusion)
        return build
    return register


def make_models():
    """Makes the models or folders named after "--" on the command line, or else all."""
    wanted = sys.argv[sys.argv.index("--") + 1:] if "--" in sys.argv else []
    for word in wanted:
        if not any(_answers_to(name, word) for name in _catalogue):
            raise LookupError(f"there is no model or folder called {word}")
    for name, (build, occlusion) in _catalogue.items():
        if not wanted or any(_answers_to(name, word) for word in wanted):
            path = MODELS / f"{name}.glb"
            triangles = glb.write(build(), path, occlusion)
            print(f"{name}: {triangles} triangles, {path.stat().st_size // 1024} KB")


def _answers_to(name, word):
    return word == name or word in name.split("/")
