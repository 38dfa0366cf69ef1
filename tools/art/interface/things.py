"""Icons of things in the prison. Each paints a picture of 100 x 100 units."""

import picture as colours
from shapes import arc, box, circle, ellipse, line, polygon, star, union


def paper(p):
    p.solid(polygon((50, 34), (80, 32), (84, 62), (92, 84), (78, 80), (68, 88), (58, 60)), colours.CHALK)
    p.solid(box(10, 27, 72, 75) | ellipse(41, 75, 31, 16), colours.WHITE, depth=6)
    p.fill(union(line(2, (56, y), (56, y + 4)) for y in (49, 59, 69)), colours.GREY)
    p.solid(ellipse(41, 27, 31, 17), colours.WHITE, outline=3, depth=0)
    p.fill(ellipse(41, 27, 21, 11).stroked(1.2), colours.STEEL)
    p.fill(ellipse(41, 27, 13, 7.5), colours.TAN)
    p.fill(ellipse(41, 27.5, 10, 5), "#4a2f1e")


def cash(p):
    note = box(9, 29, 91, 71, 4)
    p.solid(note.turned(-2).moved(0, 13), "#2f8f3c")
    p.solid(note.turned(-16).moved(0, -6), colours.GREEN)
    print_work = note.grown(-7).stroked(2.5) | circle(50, 50, 12) | circle(26, 50, 3.5) | circle(74, 50, 3.5)
    p.fill((print_work - star(50, 50.5, 9, 4)).turned(-16).moved(0, -6), "#d8f7b4")


def backpack(p):
    p.solid(arc(50, 22, 12, -90, 90, 6), colours.BROWN)
    p.solid(box(9, 52, 91, 85, 8), colours.BROWN)
    p.solid(box(20, 21, 80, 92, 16), "#d9862f")
    p.detail(box(31, 64, 69, 85, 6), colours.TAN)
    p.solid(box(20, 21, 80, 52, 14), "#b3622a", outline=2.5)
    p.detail(box(43, 44, 57, 58, 3), colours.GOLD)


def spoon_outline():
    """An upright spoon, and the hollow of its bowl."""
    handle = polygon((48, 40), (52, 40), (54, 96), (46, 96)).grown(2.5)
    return ellipse(50, 21, 17, 23) | handle, ellipse(50, 20, 11.5, 17)


def paint_spoon(p, place, outline=3.5):
    """Paints the spoon where `place` puts its shapes."""
    spoon, hollow = (place(shape) for shape in spoon_outline())
    p.solid(spoon, "#dbe4ef", outline, depth=outline * 0.8)
    p.fill(hollow, "#93a3bd")
    p.fill(hollow & hollow.moved(outline * 0.7, outline), colours.STEEL)
    p.fill(place(ellipse(55, 17, 2.5, 7)), colours.WHITE)


def dig(p):
    paint_spoon(p, lambda shape: shape.scaled(0.88).turned(-140).moved(6, -7))
    heap = ellipse(48, 92, 41, 17) | circle(32, 85, 12) | circle(53, 84, 14)
    p.solid(heap & box(0, 0, 100, 93), "#a5652f")
    p.fill(circle(36, 84, 2.5) | circle(58, 80, 2) | circle(70, 86, 2.5), "#5e3820")
    for x, y, radius in ((13, 58, 5), (19, 37, 3.5), (76, 62, 5)):
        p.solid(circle(x, y, radius), "#a5652f", outline=3, depth=2)


def rope(p):
    p.solid(line(9, (62, 66), (72, 80), (86, 87)), colours.TAN)
    for cx in (40, 50, 60):
        loop = ellipse(cx, 48, 24, 35).stroked(9)
        p.solid(loop, "#e3b56e", outline=2.8, depth=2)
        twists = union(line(1.6, (0, y + 30), (100, y - 30)) for y in range(0, 110, 9))
        p.fill(loop & twists, colours.BROWN, 0.65)
    for y in (12, 20, 28):
        p.solid(line(7, (37, y), (63, y)), "#c98a3f", outline=2.5, depth=2)


def drink(p):
    can = box(27, 17, 73, 87, 7)
    p.solid(box(31, 10, 69, 92, 4).turned(12), colours.STEEL)
    p.solid(can.turned(12), colours.BLUE)
    p.fill(line(4, (33, 27), (33, 72)).turned(12), colours.SKY)
    p.detail(_bolt().scaled(0.56).moved(2, 2).turned(8), colours.GOLD)


def _bolt():
    return polygon((60, 8), (22, 56), (45, 56), (38, 92), (79, 41), (55, 41)).grown(1.5)


def energy(p):
    p.solid(_bolt(), colours.GOLD)


def dynamite(p):
    p.solid(line(3.5, (57, 38), (62, 24), (74, 20)), colours.CREAM, outline=2.5, depth=1)
    for x in (22, 58, 40):
        p.solid(box(x, 26 if x == 40 else 30, x + 19, 88, 5).turned(28).moved(-1, -1), colours.RED, outline=3)
    p.detail(box(21, 53, 78, 64, 2).turned(28).moved(-1, -1), colours.SLATE)
    p.detail(star(80, 19, 15, 7, 7), colours.GOLD)
    p.fill(circle(80, 19, 4), colours.WHITE)


def glowstick(p):
    tube = line(20, (50, 26), (50, 82)).turned(38)
    p.fill(tube.grown(11), colours.LIME, 0.6, blur=16)
    p.solid(circle(50, 10, 6).stroked(4).turned(38), colours.STEEL, outline=3, depth=1)
    p.solid(tube, colours.LIME)
    p.fill(line(7, (50, 34), (50, 79)).turned(38), "#f6ffd8", blur=3)
    p.detail(box(38, 16, 62, 27, 3).turned(38), colours.GREEN)
    for x, y in ((22, 28), (80, 72)):
        p.detail(star(x, y, 11, 3.5, 4), "#eaffb8")


def guard(p):
    p.solid(circle(20, 62, 7) | circle(80, 62, 7), colours.SKIN)
    p.solid(box(22, 32, 78, 93, 24), colours.SKIN)
    p.solid(polygon((12, 24), (50, 9), (88, 24), (76, 40), (24, 40)).grown(2), colours.NAVY)
    p.detail(ellipse(50, 39, 31, 11) & box(0, 37, 100, 60), colours.SLATE)
    p.detail(star(50, 24, 9, 4.5), colours.GOLD)
    half = circle(38, 64, 3.6) | line(4.5, (30, 55), (44, 59))
    p.fill(half | half.mirrored(), colours.INK)
    whisker = ellipse(41, 78, 11, 5).turned(-16, (41, 78))
    p.fill(whisker | whisker.mirrored(), "#4a2f1e")
    p.fill(ellipse(50, 70, 6, 5), "#e8906c")


def hand(p):
    palm = box(33, 46, 82, 84, 16) | line(13, (21, 55), (40, 74))
    fingers = line(14, (40, 14), (40, 60)) | union(line(13, (x, y), (x, 62)) for x, y in ((53, 42), (65, 45), (76, 50)))
    p.solid(palm | fingers, colours.WHITE)
    p.fill(union(line(2.2, (x, y), (x, 56)) for x, y in ((47, 40), (59, 42), (71, 46))), colours.INK)
    p.solid(box(38, 82, 78, 93, 3), colours.ORANGE, outline=3, depth=3)


def key(p):
    bow = circle(50, 21, 21) - circle(50, 18, 8)
    blade = line(11, (50, 38), (50, 95)) | box(50, 70, 67, 78, 2) | box(50, 86, 70, 95, 2)
    p.solid((bow | blade).turned(-45), colours.GOLD)


def letter(p):
    p.solid(box(8, 22, 92, 80, 6), colours.CREAM)
    p.fill(line(2.5, (11, 77), (40, 50)) | line(2.5, (89, 77), (60, 50)), colours.TAN)
    p.detail(polygon((12, 24), (88, 24), (50, 56)).grown(1), "#fff6dd")
    p.detail(circle(50, 55, 9), colours.RED)


def cell(p):
    p.solid(box(9, 9, 91, 91, 10), colours.TAN)
    p.solid(box(21, 21, 79, 79, 4), colours.NAVY, outline=3, depth=0)
    for x in (34, 50, 66):
        p.detail(box(x - 3, 20, x + 3, 80), colours.STEEL)
    p.detail(box(20, 56, 80, 62), colours.STEEL)


def shoe(p):
    upper = polygon((14, 30), (28, 37), (42, 25), (60, 48), (84, 57), (88, 70), (13, 70)).grown(4)
    p.solid(upper, colours.RED)
    p.detail(upper & circle(90, 74, 22), colours.CHALK)
    p.fill(union(line(3.5, (46 + d, 33 + d * 1.2), (38 + d, 40 + d * 1.2)) for d in (0, 6, 12)), colours.WHITE)
    p.fill(circle(24, 54, 6), colours.WHITE)
    p.solid(box(7, 69, 93, 81, 5), colours.WHITE, outline=3, depth=3)


def cake(p):
    sponge = box(15, 48, 85, 86, 8)
    p.solid(sponge, colours.TAN)
    icing = box(15, 48, 85, 62, 8) | union(circle(x, 62, 8.7) for x in (24, 41.3, 58.6, 76))
    p.detail(icing, colours.PINK)
    p.solid(line(7, (10, 88), (90, 88)), colours.CHALK, outline=3, depth=2)
    for x in (30, 50, 70):
        p.detail(box(x - 3.5, 29, x + 3.5, 48, 1), colours.SKY)
        p.detail(circle(x, 20, 5) | polygon((x - 4, 17), (x, 8), (x + 4, 17)), colours.GOLD)


def trophy(p):
    p.solid(circle(23, 31, 12).stroked(6) | circle(77, 31, 12).stroked(6), "#e8a020", depth=2)
    p.solid(ellipse(50, 20, 27, 42) & box(0, 11, 100, 70) | box(44, 55, 56, 80), colours.GOLD)
    p.solid(box(28, 77, 72, 91, 4), colours.BROWN)
    p.fill(star(50, 33, 13, 6), "#fff6dd")


def lock(p):
    p.solid(box(31, 13, 69, 70, 19).stroked(10), colours.STEEL, depth=3)
    p.solid(box(17, 44, 83, 91, 10), colours.GOLD)
    p.fill(circle(50, 62, 7) | line(6, (50, 62), (50, 77)), colours.INK)


ICONS = [paper, cash, backpack, energy, guard, key, letter, cell, shoe, cake, trophy, lock]
LARGE_ICONS = [dig, rope, drink, dynamite, glowstick, hand]
