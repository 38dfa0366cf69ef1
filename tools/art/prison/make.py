"""Makes the prison: one model for each room, all in world coordinates. See docs/prison.md."""

from kit import make_models
from prison import canteen, cell_block, garage, outside, player_cell, underground, warehouse  # noqa: F401

make_models()
