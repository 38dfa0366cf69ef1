"""Makes the prison: one model for each room, all in world coordinates. See docs/prison.md."""

from kit import make_models
from prison import player_cell

make_models()
