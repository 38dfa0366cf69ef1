"""Makes the guard, the keeper, the inmates and the player's own hands."""

from characters import first_person, inmates, staff  # noqa: F401
from kit import make_models

make_models()
