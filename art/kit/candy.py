"""SVG sweets that the buttons, the loading curtain and the title screen share. All are about 100 units across."""

from .drawing import tag
from .palette import BERRY, BUTTER, LEAF, LILAC, PLUM, SKY, WHITE, darker, lighter
from .sticker import flat, heart, oval, placed, rosette, shine, slab, solid, stroke, within

WAFER = "#f3b968"
SPRINKLE_COLOURS = (WHITE, BUTTER, SKY, BERRY, LILAC)


def button(colour, picture, rim="#fffaf0"):
    """A boiled sweet in a frill of cream, with the path `picture` on it in white. It reaches 58 from its centre."""
    frill = rosette(48, 14)
    shadow = placed(flat(frill, PLUM, 0.2), y=4.5)
    body = oval(0, 0, 40)
    glaze = within(body, tag("g", flat(oval(0, 0, 44) + oval(0, -6, 41), darker(colour, 0.4)), fill_rule="evenodd"))
    return (
        shadow
        + tag("path", d=frill, fill=rim, stroke=darker(colour, 0.7), stroke_width=2.4)
        + solid(body, colour, 0)
        + glaze
        + stroke(body, darker(colour, 0.8), 2.2)
        + shine("M-31 -12A33 33 0 0 1 -15 -29.5M-7 -32.5h0.5", 4.2)
        + placed(_plump(picture, darker(colour, 0.65)), y=2.8)
        + _plump(picture, WHITE)
    )


def _plump(path, colour):
    return tag("path", d=path, fill=colour, stroke=colour, stroke_width=7)


def scoop(colour):
    """Its skirt is at y = 30."""
    skirt = "c14 8 6 24 -9 20c-4 11 -19 11 -23 3c-5 9 -19 9 -23 0c-5 8 -19 7 -22 -3c-15 4 -23 -12 -9 -20"
    path = f"M-43 16C-54 -58 54 -58 43 16{skirt}Z"
    folds = stroke("M-43 16q7 6 16 4M43 16q-7 6 -16 4M-12 24q11 4 22 0", darker(colour, 0.4), 2.6)
    return solid(path, colour, 3) + folds + shine("M-31 -8Q-27 -24 -13 -29", 5.5)


def cone():
    """Its rim is at y = 0 and its tip at 100."""
    body = "M-38 6H38L7 94Q0 108 -7 94Z"
    lattice = "".join(f"M{x} 0l100 110M{-x} 0l-100 110" for x in range(-110, 50, 22))
    rim = "M-38 -4H38a8 8 0 0 1 0 16H-38a8 8 0 0 1 0 -16Z"
    waffle = within(body, stroke(lattice, darker(WAFER, 0.45), 3))
    return solid(body, WAFER, 0) + waffle + stroke(body, darker(WAFER), 3) + solid(rim, lighter(WAFER, 0.2), 3)


def berry(colour=BERRY):
    """The mossberry: round, freckled, with two leaves."""
    leaf = solid("M0 0C2 -24 24 -32 44 -26C42 -6 22 6 0 0Z", LEAF, 4) + stroke("M6 -4L28 -17", darker(LEAF, 0.5), 3)
    freckles = "".join(oval(x, y, 2.6, 3.4) for x, y in [(14, 4), (24, 18), (4, 22), (12, 36), (-14, 30)])
    return (
        solid(oval(0, 10, 39, 37), colour, 4.5)
        + flat(freckles, lighter(colour, 0.6))
        + shine("M-26 10Q-26 -4 -16 -11", 7)
        + placed(leaf, 0, -22, -108, 0.75)
        + placed(leaf, 0, -22)
    )


def sprinkles(places):
    """One for each (x, y, angle)."""
    return "".join(
        placed(stroke("M-4 0h8", SPRINKLE_COLOURS[i % len(SPRINKLE_COLOURS)], 4.6), *place)
        for i, place in enumerate(places)
    )


def letter():
    """An envelope sealed with a heart, 112 by 80 about the origin."""
    folds = stroke("M-50 34L-12 0M50 34L12 0M-51 -34L0 10L51 -34", "#e0b98a", 3)
    seal = placed(solid(heart(36), BERRY), y=7)
    return solid(slab(0, 0, 112, 80, 12), "#fffaf0") + folds + seal
