"""Makes everything that can be picked up, bought, eaten or sat on."""

from kit import make_models
from props import carpet, cell, escape, food, furniture, gear, ores, paper, posters, toilets, tools, wares  # noqa: F401

make_models()
