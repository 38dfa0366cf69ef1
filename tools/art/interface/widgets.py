"""Panels, buttons, bars and the touch controls, measured in pixels."""

import numpy as np
from atlas import Sprite
from picture import (
    BLUE,
    CHALK,
    CREAM,
    GREEN,
    GREY,
    INK,
    ORANGE,
    RED,
    SLATE,
    TAN,
    VIOLET,
    WHITE,
    Picture,
    darker,
    lighter,
)
from shapes import box, circle, polygon, spun

BUTTON_COLOURS = {"green": GREEN, "orange": ORANGE, "violet": VIOLET, "blue": BLUE, "red": RED, "grey": GREY}
OUTLINE = 6


def _raised(picture, body, colour, lip):
    """An outlined slab whose darker edge shows below its face."""
    face = body & body.moved(0, -lip)
    picture.fill(body.grown(OUTLINE), INK)
    picture.fill(body, darker(colour, 0.5))
    picture.fill(face, colour)
    picture.fill(face - face.moved(0, 5), lighter(colour, 0.42))
    return face


def button(colour):
    picture = Picture(112, 112)
    face = _raised(picture, box(7, 7, 105, 105, 24), colour, lip=11)
    picture.lay(lighter(colour, 0.5), picture.coverage(face) * np.clip((90 - picture.y) / 260, 0, 1))
    return Sprite(picture.image(), (34, 34, 34, 44))


def button_round():
    picture = Picture(224, 224)
    face = _raised(picture, circle(112, 112, 104), "#56628a", lip=10)
    picture.fill(face.grown(-13), SLATE)
    return Sprite(picture.image())


def panel():
    picture = Picture(160, 160)
    body = box(13, 9, 147, 143, 32)
    picture.fill(body.grown(5).moved(0, 5), INK, 0.45, blur=12)
    face = _raised(picture, body, "#566288", lip=7)
    picture.fill(face.grown(-8), SLATE)
    return Sprite(picture.image(), (52, 48, 52, 60))


def panel_header():
    picture = Picture(128, 112)
    _raised(picture, box(7, 7, 121, 105, 24), "#e8721c", lip=9)
    for x in (27, 101):
        picture.solid(circle(x, 28, 4.5), CREAM, outline=2, depth=2)
    return Sprite(picture.image(), (40, 40, 40, 42))


def _sunken(width, height, radius, border):
    picture = Picture(width, height)
    hollow = box(1, 1, width - 1, height - 4, radius)
    picture.fill(hollow.moved(0, 3), "#566288")
    picture.fill(hollow, "#171a29")
    picture.fill(hollow.grown(-3) & hollow.moved(0, 7), "#23283c")
    return Sprite(picture.image(), (border,) * 4)


def checkbox():
    picture = Picture(96, 96)
    frame = box(7, 7, 89, 89, 20)
    picture.solid(frame, CHALK, outline=OUTLINE)
    picture.fill(frame.grown(-8), "#23283c")
    return Sprite(picture.image())


def panel_paper():
    picture = Picture(192, 192)
    sheet = box(6, 6, 186, 186, 10) - polygon((220, 112), (220, 220), (112, 220))
    picture.fill(sheet.grown(5), "#4a2f1e")
    picture.fill(sheet, TAN)
    picture.fill(sheet.grown(-4), CREAM, blur=22)
    picture.fill(sheet.grown(2.5).stroked(5), "#4a2f1e")
    corner = polygon((180, 151), (151, 180), (151, 151))
    picture.fill(corner.grown(4), "#4a2f1e")
    picture.fill(corner, "#fff6dd")
    return Sprite(picture.image(), (56, 56, 56, 56))


def pill():
    picture = Picture(88, 80)
    body = box(1, 1, 87, 79, 36)
    picture.fill(body, "#171526", 0.66)
    picture.fill(body.grown(-1.5).stroked(3), WHITE, 0.16)
    return Sprite(picture.image(), (38, 38, 38, 38))


def cloud():
    picture = Picture(112, 112)
    picture.fill(box(1, 1, 111, 111, 42), INK)
    picture.fill(box(7, 7, 105, 105, 36), WHITE)
    return Sprite(picture.image(), (46, 46, 46, 46))


def cloud_tail():
    """Points down. Laid eight pixels into the cloud, its open top hides the cloud's outline."""
    picture = Picture(64, 48)
    tail = polygon((7, -4), (57, -4), (32, 38))
    picture.fill(tail.grown(OUTLINE) & box(0, 1, 64, 48), INK)
    picture.fill(tail, WHITE)
    return Sprite(picture.image())


def bar_fill():
    picture = Picture(40, 32)
    body = box(0, 0, 40, 32, 13)
    picture.fill(body, "#c4c4c4")
    picture.fill(body & body.moved(0, -5), "#ececec")
    picture.fill(box(8, 4, 32, 10, 3), WHITE)
    return Sprite(picture.image(), (14, 14, 14, 14))


def slider_knob():
    picture = Picture(96, 96)
    _raised(picture, circle(48, 48, 41), CHALK, lip=7)
    picture.fill(circle(48, 45, 15), ORANGE)
    return Sprite(picture.image())


def _plain(side, shape):
    picture = Picture(side, side)
    picture.fill(shape, WHITE)
    return Sprite(picture.image())


def crosshair():
    picture = Picture(48, 48)
    picture.fill(circle(24, 24, 13), INK, 0.55, blur=4)
    picture.fill(circle(24, 24, 8), WHITE)
    return Sprite(picture.image())


def stick_base():
    picture = Picture(320, 320)
    picture.fill(circle(160, 160, 158), "#171526", 0.36)
    picture.fill(circle(160, 160, 151).stroked(7), WHITE, 0.55)
    picture.fill(spun(polygon((160, 30), (174, 46), (146, 46)).grown(3), 4, (160, 160)), WHITE, 0.55)
    return Sprite(picture.image())


def stick_knob():
    picture = Picture(160, 160)
    face = _raised(picture, circle(80, 80, 72), "#e6e4e6", lip=9)
    picture.fill(face.grown(-22).stroked(5), GREY, 0.4)
    return Sprite(picture.image())


def vignette():
    """White, so that it can be tinted: clear in the middle and solid in the corners."""
    picture = Picture(192, 192)
    reach = np.clip((np.hypot(picture.x - 96, picture.y - 96) - 52) / 80, 0, 1)
    picture.lay(WHITE, reach * reach * (3 - 2 * reach))
    return Sprite(picture.image())


def sprites():
    drawn = [panel, panel_header, panel_paper, pill, cloud, cloud_tail, button_round, bar_fill, slider_knob]
    drawn += [crosshair, stick_base, stick_knob, checkbox, vignette]
    return {
        **{draw.__name__: draw() for draw in drawn},
        **{f"button_{name}": button(colour) for name, colour in BUTTON_COLOURS.items()},
        "panel_inset": _sunken(80, 80, radius=22, border=30),
        "bar_back": _sunken(48, 40, radius=15, border=19),
        "white": _plain(16, box(-1, -1, 17, 17)),
        "circle": _plain(192, circle(96, 96, 95)),
        "ring": _plain(192, circle(96, 96, 83).stroked(24)),
    }
