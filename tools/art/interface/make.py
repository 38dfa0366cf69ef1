"""Draws the interface's atlas and the application's icon into content/interface."""

import json
from pathlib import Path

import branding
import signs
import things
import widgets
from atlas import Sprite, pack
from picture import Picture

CONTENT = Path(__file__).resolve().parents[3] / "content"
PIXELS_PER_UNIT = 2
INLINE_SPRITES = ["paper", "cash"]


def icons(painters, side):
    sprites = {}
    for paint in painters:
        picture = Picture(100, 100, scale=side / 100)
        paint(picture)
        sprites[paint.__name__] = Sprite(picture.image())
    return sprites


def main():
    sheet, entries = pack(
        {
            **widgets.sprites(),
            **icons(things.ICONS + signs.ICONS, 128),
            **icons(things.LARGE_ICONS + signs.LARGE_ICONS, 192),
            "title": Sprite(branding.title(CONTENT / "fonts/Lato-Black.ttf")),
        }
    )
    index = {
        "image": "interface/atlas.png",
        "pixelsPerUnit": PIXELS_PER_UNIT,
        "sprites": entries,
        "inline": INLINE_SPRITES,
    }
    sheet.save(CONTENT / index["image"], optimize=True)
    (CONTENT / "interface/atlas.json").write_text(json.dumps(index, indent=2) + "\n")
    branding.application_icon().save(CONTENT / "interface/icon.png", optimize=True)


if __name__ == "__main__":
    main()
