"""Drawings of the decorations and sprinkles, each in a square from -50 to 50."""

import numpy as np

from kit import curves
from kit.drawing import Atlas, draw, path_data, save_sprites
from kit.palette import CHOCOLATE, CREAM, LEAF, WHITE, WOOD, darker, lighter
from kit.sticker import flat, heart, oval, placed, rod, shine, slab, solid, star, stroke, within

RED, ORANGE, YELLOW, GREEN, BLUE, VIOLET, ROSE = RAINBOW = (
    "#f5384f",
    "#ff9326",
    "#ffd92e",
    "#58cf4a",
    "#2fb1f5",
    "#a66bf2",
    "#ff6fb1",
)
MILK, IVORY, TEA, NUT = "#a8653a", "#fff0d2", "#7fbf3f", "#d99a55"
SQUARE = (-50, -50, 100, 100)


def lollipop():
    turns = np.linspace(0, 1, 90)
    spiral = np.stack([np.cos(turns * 15), np.sin(turns * 15)], -1) * turns[:, None] * 29 + (0, -14)
    disc = oval(0, -14, 31)
    swirl = stroke(path_data(spiral, closed=False), WHITE, 5.5)
    return rod("M0 10V44", CREAM, 6) + solid(disc, ROSE) + within(oval(0, -14, 29.6), swirl)


def wrapped_sweet():
    end = solid("M18 0L41 -19Q48 -10 43 -5Q49 0 43 5Q48 10 41 19Z", lighter(BLUE, 0.3))
    stripes = stroke("M-18 -24Q-4 0 -18 24M-2 -24Q12 0 -2 24M13 -24Q26 0 13 24", WHITE, 6)
    return end + placed(end, angle=180) + solid(oval(0, 0, 27, 23), BLUE) + within(oval(0, 0, 25.6, 21.6), stripes)


def jelly(path, colour):
    sugar = "".join(flat(oval(x, y, 1.8), WHITE, 0.7) for x, y in [(12, -6), (4, 12), (18, 6), (-8, 16), (-2, 0)])
    return solid(path, colour) + sugar + shine("M-22 -6Q-19 -13 -11 -15", 5)


def candy_cane():
    path = "M12 38V-18A17 19 0 0 0 -24 -18V-12"
    bands = stroke(path, RED, 16).replace("<path", '<path stroke-dasharray="9 9" stroke-linecap="butt"')
    return stroke(path, darker(RED), 21) + stroke(path, WHITE, 16) + bands


def chocolate_bar():
    pieces = [(x, y) for x in (-14, 14) for y in (-26, 0, 26)]
    tops = "".join(solid(slab(x, y, 21, 19, 4), lighter(CHOCOLATE, 0.12), 1.6) for x, y in pieces)
    return solid(slab(0, 0, 60, 84, 7), CHOCOLATE) + tops + shine("M-20 -26V-31H-13", 2.5)


def drizzled(path, colour, icing):
    zigzag = "M-44 -4L-8 -40L-34 14L14 -38L-20 28L34 -30L-4 40L44 -12"
    return solid(path, colour) + within(path, stroke(zigzag, icing, 3.6)) + stroke(path, darker(colour), 2.6)


def cookie():
    edge = curves.spline(curves.circle(39, 10) * np.resize([1, 0.95, 1.02], 10)[:, None], closed=True)
    chips = [(-17, -16, 10), (10, -21, 50), (22, 2, 0), (-2, 0, 30), (-21, 12, 70), (5, 23, 20)]
    chip = solid(slab(0, 0, 12, 10, 4), CHOCOLATE, 1.2)
    return solid(path_data(edge), "#eab36b") + "".join(placed(chip, *place) for place in chips)


def wafer_roll():
    roll = slab(0, 0, 25, 88, 7)
    bands = stroke("".join(f"M-14 {y}l28 -14" for y in range(-26, 60, 19)), CHOCOLATE, 7)
    ends = stroke(roll, darker(WOOD), 2.6) + solid(oval(0, -39, 11, 5.5), CHOCOLATE, 2)
    return solid(roll, "#f2c887") + within(roll, bands) + ends + shine("M-6 -26V30", 2.5)


def strawberry():
    berry = solid("M0 -26C22 -38 42 -22 34 2C28 22 12 44 0 44C-12 44 -28 22 -34 2C-42 -22 -22 -38 0 -26Z", RED)
    seeds = [(-22, -4), (-7, -2), (8, -2), (23, -4), (-15, 12), (0, 13), (15, 12), (-7, 27), (7, 27)]
    leaves = solid("M0 -36Q14 -42 26 -32Q18 -28 20 -18Q8 -20 0 -12Q-8 -20 -20 -18Q-18 -28 -26 -32Q-14 -42 0 -36Z", LEAF)
    return berry + "".join(flat(oval(x, y, 2, 3), "#ffe9a0") for x, y in seeds) + rod("M0 -32L3 -44", LEAF, 3) + leaves


def cherry():
    leaf = solid("M14 -40Q-4 -50 -20 -34Q0 -24 14 -40Z", LEAF)
    fruit = solid("M0 -8C20 -20 36 0 31 19C26 50 -26 50 -31 19C-36 0 -20 -20 0 -8Z", "#e81e48")
    return fruit + rod("M0 -3Q0 -26 16 -42", LEAF, 3, 2) + leaf + shine("M-21 14Q-22 3 -13 0", 6)


def orange_slice():
    segment = flat("M0 7L-11 28Q0 34 11 28Z", ORANGE) + stroke("M0 7L-11 28Q0 34 11 28Z", ORANGE, 1.5)
    segments = "".join(placed(segment, angle=angle) for angle in range(0, 360, 51)[:7])
    return solid(oval(0, 0, 41), ORANGE) + flat(oval(0, 0, 35), "#fff0c2") + segments


def kiwi_slice():
    seed = stroke("M0 10V27", lighter(GREEN, 0.5), 2) + placed(flat(oval(0, 19, 1.8, 3.2), "#4a3a2a"), angle=15)
    seeds = "".join(placed(seed, angle=angle) for angle in range(0, 360, 30))
    return (
        solid(oval(0, 0, 40), "#a9793f") + solid(oval(0, 0, 36), "#86d23c", 0) + seeds + flat(oval(0, 0, 12), "#f6fbd0")
    )


def melon_wedge():
    pips = "".join(flat(oval(x, y, 2.4, 4), "#5a2c35") for x, y in [(0, -12), (-10, 5), (10, 5), (0, 16)])
    rind = solid("M0 -44L41 26Q0 56 -41 26Z", LEAF) + flat("M0 -41L36 20Q0 46 -36 20Z", "#f0fbd2")
    return rind + solid("M0 -44L35 15Q0 40 -35 15Z", "#ff5470", 1.6) + pips


def flag(cloth, colour, emblem):
    pole = rod("M-28 -38V45", "#f2c887", 4, 2) + solid(oval(-28, -41, 6), YELLOW, 2)
    return solid(cloth, colour) + within(cloth, emblem) + stroke(cloth, darker(colour), 2.6) + pole


def parasol():
    top = "M0 -38Q32 -32 45 -4Q34 -9 24 0Q12 -7 0 2Q-12 -7 -24 0Q-34 -9 -45 -4Q-32 -32 0 -38Z"
    panels = flat("M0 -38Q-18 -24 -24 2H0ZM0 -38Q18 -24 24 2H50V-38Z", YELLOW)
    canopy = solid(top, ROSE) + within(top, panels) + stroke(top, darker(ROSE), 2.6)
    return rod("M0 -42V45", "#f2c887", 4, 2) + canopy


WAVING = "M-28 -34Q-10 -42 8 -33T44 -33V13Q26 22 8 13T-28 12Z"
PENNANT = "M-28 -38Q8 -30 46 -10Q8 10 -28 16Z"
SWALLOWTAIL = "M-28 -35H45L32 -11L45 14H-28Z"
BANDS = "".join(
    stroke(f"M-28 {y}q18 -8 36 1t36 0", colour, 10)
    for y, colour in zip(range(-29, 12, 9), (RED, ORANGE, YELLOW, GREEN, BLUE))
)

DECORATIONS = {
    "candy": [lollipop(), wrapped_sweet(), jelly(star(48, 26), YELLOW), candy_cane(), jelly(heart(80), GREEN)],
    "chocolate": [
        chocolate_bar(),
        drizzled(heart(84), CHOCOLATE, "#ffb3c7"),
        cookie(),
        wafer_roll(),
        drizzled(star(48, 27), IVORY, MILK),
    ],
    "fruit": [strawberry(), orange_slice(), cherry(), kiwi_slice(), melon_wedge()],
    "flag": [
        flag(WAVING, RED, placed(flat(heart(34), WHITE), 9, -10)),
        flag(PENNANT, BLUE, placed(flat(star(17, 8, soft=2), YELLOW), -4, -11)),
        parasol(),
        flag(WAVING, VIOLET, BANDS),
        flag(
            SWALLOWTAIL,
            GREEN,
            "".join(flat(oval(x, y, 5.5), WHITE) for x, y in [(-12, -22), (18, -22), (3, -10), (-12, 3), (18, 3)]),
        ),
    ],
}


def strands(*colours):
    """Three sugar strands, fallen together."""
    places = [(-12, -24, -20), (24, 6, 65), (-16, 24, 25)]
    return "".join(
        placed(rod("M-17 0H17", colour, 14, 3.5) + shine("M-14 -3H2"), *place) for colour, place in zip(colours, places)
    )


def button(colour):
    return solid(oval(0, 0, 33, 30), colour, 4.5) + shine("M-19 -6Q-16 -17 -4 -19", 7)


def chunk(colour):
    return solid(slab(0, 0, 62, 56, 12), colour, 4.5) + solid(slab(0, -2, 36, 30, 6), lighter(colour, 0.15), 3)


def tea_leaf(colour):
    veins = stroke("M-24 24L20 -20M-8 8V-10M-8 8H10", lighter(colour, 0.5), 4)
    return solid("M-33 33Q-38 -32 35 -35Q36 36 -33 33Z", colour, 4.5) + veins


def walnut(angle, scale):
    half = [(0, -32), (16, -37), (27, -24), (25, -12), (34, -2), (27, 11), (29, 25), (14, 36), (0, 30)]
    edge = curves.spline(half + [(-x, y) for x, y in half[-2:0:-1]], closed=True)
    folds = stroke("M0 -28V26M-13 -22q-8 10 0 20t-2 22M13 -22q8 10 0 20t2 22", darker(NUT, 0.7), 4)
    return placed(solid(path_data(edge), NUT, 4.5) + folds, angle=angle, scale=scale)


SPRINKLES = {
    "candy": [strands(ROSE, YELLOW, BLUE), strands(GREEN, RED, WHITE), strands(VIOLET, ORANGE, GREEN)],
    "chocolate1": [strands(CHOCOLATE, MILK, CHOCOLATE), strands(MILK, CHOCOLATE, CHOCOLATE)],
    "chocolate2": [chunk(CHOCOLATE), chunk(IVORY)],
    "mm": [button(RED), button(BLUE), button(YELLOW)],
    "greentea": [tea_leaf(TEA), tea_leaf("#4fa53c"), tea_leaf("#a9d850")],
    "walnuts": [walnut(0, 1), walnut(50, 0.9), walnut(-70, 0.8)],
}


def scatter(drawings, width, height, step, scale):
    """The drawings heaped over a rectangle, about `step` apart."""
    random = np.random.default_rng(3)
    places = [
        (x + y / step % 2 * step / 2, y) for y in range(0, height + step, step) for x in range(0, width + step, step)
    ]
    return "".join(
        placed(
            drawings[i % len(drawings)],
            *(places[i] + random.uniform(-0.18, 0.18, 2) * step),
            random.uniform(-70, 70),
            scale,
        )
        for i in random.permutation(len(places))
    )


def _sprites(families, prefix, size):
    return {
        f"{prefix}{family}{number}": draw(drawing, size, view=SQUARE)
        for family, drawings in families.items()
        for number, drawing in enumerate(drawings, 1)
    }


def make():
    # A piece's pivot is what touches the scoop, so flags are planted by their poles.
    poles = {f"flag{number}": (0.32, 0.28) for number in range(1, 6)} | {"flag3": (0.5, 0.28)}
    save_sprites("decorations", _sprites(DECORATIONS, "", 160), pixels_per_unit=320, pivots=poles, home=Atlas.WITH_LEVEL,
                 compressed=True)
    save_sprites("sprinkles", _sprites(SPRINKLES, "sprinkle", 72), pixels_per_unit=100, home=Atlas.WITH_LEVEL,
                 compressed=True)
