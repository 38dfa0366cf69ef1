"""Icons that stand for an action or an idea. Each paints a picture of 100 x 100 units."""

import picture as colours
import shapes
from shapes import arc, box, circle, ellipse, line, polygon, spun


def clock(p):
    p.solid(circle(50, 50, 42), colours.BLUE)
    p.detail(circle(50, 50, 31), colours.WHITE)
    p.fill(spun(line(3, (50, 23), (50, 26)), 12), colours.GREY)
    p.fill(line(6, (50, 31), (50, 50), (63, 58)), colours.INK)
    p.fill(circle(50, 50, 4.5), colours.RED)


def sun(p):
    p.solid(shapes.star(50, 50, 42, 29, 10).grown(1.5), colours.ORANGE, depth=2)
    p.detail(circle(50, 50, 24), colours.GOLD)


def moon(p):
    p.solid(circle(48, 52, 39) - circle(68, 37, 31), "#ffeca8")
    p.detail(shapes.star(73, 33, 15, 6, 4), colours.SKY)


def depth(p):
    ground = box(9, 32, 91, 91, 10)
    p.solid(ground, "#b0733a")
    p.fill(ground & box(0, 52, 100, 100), colours.BROWN)
    p.fill(ground & box(0, 72, 100, 100), "#5e3820")
    p.solid(box(41, 9, 59, 56, 3) | polygon((28, 52), (72, 52), (50, 80)).grown(2), colours.WHITE)


def settings(p):
    p.solid((circle(50, 50, 32) | spun(box(41, 7, 59, 30, 4), 8)) - circle(50, 50, 14), "#dbe4ef", depth=3)


def close(p):
    p.solid(line(19, (24, 24), (76, 76)) | line(19, (76, 24), (24, 76)), colours.WHITE)


def tick(p):
    p.solid(line(19, (18, 54), (40, 76), (83, 26)), "#7ddc48")


def plus(p):
    p.solid(line(21, (50, 20), (50, 80)) | line(21, (20, 50), (80, 50)), colours.WHITE)


def _chevron():
    return line(20, (36, 19), (68, 50), (36, 81))


def arrow_left(p):
    p.solid(_chevron().mirrored(), colours.WHITE)


def arrow_right(p):
    p.solid(_chevron(), colours.WHITE)


def warning(p):
    p.solid(polygon((50, 17), (86, 80), (14, 80)).grown(7), colours.GOLD)
    p.fill(line(10, (50, 36), (50, 57)) | circle(50, 72, 5.8), colours.INK)


def video(p):
    board = box(10, 34, 90, 89, 7)
    p.solid(board, colours.WHITE)
    p.fill(polygon((42, 49), (63, 61), (42, 73)).grown(3), colours.VIOLET)
    clapper = box(10, 21, 90, 34, 3)
    stripes = shapes.union(line(8, (x, 38), (x + 12, 16)) for x in (18, 39, 60, 81))
    p.solid(clapper.turned(-10, (10, 34)), colours.WHITE, depth=0)
    p.fill((clapper & stripes).turned(-10, (10, 34)), colours.SLATE)


def music(p):
    stems = line(8, (37, 76), (37, 26)) | line(8, (82, 67), (82, 16))
    beam = polygon((36, 22), (83, 11), (83, 26), (36, 37)).grown(3)
    p.solid(stems | beam | ellipse(26, 78, 15, 12) | ellipse(71, 69, 15, 12), colours.PINK, depth=3)


def sound(p):
    p.solid(polygon((11, 39), (27, 39), (48, 19), (48, 81), (27, 61), (11, 61)).grown(3), "#dbe4ef")
    p.solid(arc(50, 50, 19, 52, 128, 8) | arc(50, 50, 38, 45, 135, 8), colours.SKY, depth=2)


def shield(p):
    plate = circle(20, 36, 65) & circle(80, 36, 65) & polygon((0, 25), (50, 7), (100, 25), (100, 100), (0, 100))
    p.solid(plate, "#dbe4ef")
    p.fill(plate.grown(-7), colours.BLUE)
    p.fill(line(8, (37, 48), (47, 59), (64, 37)), colours.WHITE)


def globe(p):
    ball = circle(50, 50, 42)
    p.solid(ball, colours.BLUE)
    meridians = ellipse(50, 50, 20, 42).stroked(4) | line(4, (50, 0), (50, 100))
    parallels = line(4, (0, 50), (100, 50)) | circle(50, -40, 70).stroked(4) | circle(50, 140, 70).stroked(4)
    p.fill((meridians | parallels) & ball, "#e2f5ff")


def eye(p):
    p.solid(circle(50, 71, 49) & circle(50, 29, 49), colours.WHITE)
    p.detail(circle(50, 50, 19), colours.BLUE)
    p.fill(circle(50, 50, 9.5), colours.INK)
    p.fill(circle(57, 43, 4.5), colours.WHITE)


def quality(p):
    view = box(16, 24, 84, 77, 3)
    p.solid(box(8, 16, 92, 86, 9), colours.CHALK)
    p.solid(view, colours.SKY, outline=2, depth=0)
    p.fill(circle(69, 38, 8), colours.GOLD)
    p.fill(polygon((45, 80), (68, 53), (92, 80)) & view, "#2f8f3c")
    p.fill(polygon((6, 80), (38, 39), (70, 80)) & view, colours.GREEN)


def swipe(p):
    head = polygon((8, 24), (23, 11), (23, 37)).grown(2)
    p.solid(head | head.mirrored() | line(9, (22, 24), (78, 24)), colours.GOLD, depth=3)
    fingers = line(13, (48, 30), (48, 70)) | line(12, (60, 56), (60, 70)) | line(12, (71, 60), (71, 70))
    p.solid(fingers | box(41, 60, 77, 92, 13) | line(12, (31, 66), (47, 83)), colours.WHITE)
    p.fill(line(2, (54.5, 54), (54.5, 66)) | line(2, (66, 56), (66, 66)), colours.INK)


def star(p):
    p.solid(shapes.star(50, 53, 40, 20).grown(4), colours.GOLD)


def chart(p):
    for left, top, colour in ((10, 56, colours.BLUE), (39, 35, colours.GREEN), (68, 11, colours.ORANGE)):
        p.solid(box(left, top, left + 22, 89, 4), colour)


def restart(p):
    head = polygon((47, 8), (70, 23), (47, 39)).grown(2)
    p.solid(arc(50, 54, 31, 70, 355, 14) | head, colours.WHITE, depth=3)


ICONS = [clock, sun, moon, depth, settings, close, tick, plus, arrow_left, arrow_right, warning, video]
ICONS += [music, sound, shield, globe, eye, quality, star, chart, restart]
LARGE_ICONS = [swipe]
