"""The title on the loading overlay, and the application's icon."""

import random

import picture as colours
from picture import Picture, darker, lighter
from shapes import box, circle, ellipse, lettering, union
from things import paint_spoon

EARTH = "#8f562c"


def _earth(picture, heap, pebbles, outline):
    picture.solid(heap, EARTH, outline, depth=outline * 1.5)
    for x, y, radius in pebbles:
        picture.bevel(ellipse(x, y, radius * 1.3, radius) & heap.grown(-outline), "#c08a50", radius * 0.5)


def _word(picture, letters, colour):
    side = union(letters.moved(0, down) for down in (0, 7, 14))
    picture.fill(side.grown(11), colours.INK)
    picture.fill(side, darker(colour, 0.62))
    picture.fill(letters, colour)
    picture.fill(letters & box(0, 0, 1280, 290), lighter(colour, 0.22))
    picture.fill(letters - letters.moved(0, 6), lighter(colour, 0.7))


def title(font_file):
    picture = Picture(1280, 500)
    chance = random.Random(4)
    paint_spoon(picture, lambda shape: shape.turned(84).scaled(4.0).moved(600, 54), outline=10)
    for x, y, radius in ((912, 66, 17), (968, 104, 12), (1012, 156, 16), (380, 130, 12), (326, 168, 9)):
        picture.solid(circle(x, y, radius), EARTH, outline=7, depth=6)
    clods = union(circle(x, 412 + chance.uniform(-8, 8), chance.uniform(42, 62)) for x in range(90, 1200, 61))
    pebbles = [(x, chance.uniform(418, 440), chance.uniform(5, 11)) for x in range(110, 1200, 71)]
    _earth(picture, clods | box(20, 370, 1260, 450, 40), pebbles, outline=10)
    _word(picture, lettering("UNDER", font_file, 358, 298, 176).grown(4), "#f3ead8")
    _word(picture, lettering("BUNK", font_file, 954, 298, 190).grown(4), colours.ORANGE)
    return picture.image()


def application_icon():
    picture = Picture(100, 100, scale=2.56)
    tile = box(3, 3, 97, 97, 21)
    picture.solid(tile, colours.ORANGE, outline=2.5, depth=2)
    picture.fill(circle(50, 42, 30) & tile, colours.GOLD, 0.8, blur=36)
    picture.fill(union(box(x - 3, 0, x + 3, 100) for x in (19, 40, 60, 81)) & tile, "#8f3a14", 0.45)
    paint_spoon(picture, lambda shape: shape.scaled(0.9).turned(16).moved(1, 7), outline=3)
    heap = ellipse(50, 104, 60, 29) | circle(30, 85, 13) | circle(50, 82, 15) | circle(69, 87, 13)
    _earth(picture, heap & tile.grown(-0.5), [(30, 85, 2.6), (53, 78, 2), (66, 88, 3)], outline=2.5)
    return picture.image()
