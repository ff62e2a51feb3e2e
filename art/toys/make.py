"""The beach and the toys of the interaction toolkit's example levels."""

import numpy as np
from kit import curves, palette, shapes
from kit.mesh import GLOSSY, PLAIN, Material, join
from kit.model import Node, save_model

FLAT = Material("flat", outline=0, gloss=0, unlit=1)
SOFT = Material("soft", outline=0.02)
SHINY = Material("shiny", outline=0.02, gloss=0.8)
SAND = "#ffe9bd"
RAINBOW = [palette.BERRY, palette.BUTTER, palette.TEAL, palette.LILAC, palette.CORAL, palette.LEAF]


def band(bottom, top, low_colour, high_colour, z, ripple=0.0):
    """A strip across the backdrop, with a wavy lower edge."""

    def point(u, v):
        x = 8 * u - 4
        return (
            x,
            bottom + (top - bottom) * v + ripple * (1 - v) * (np.sin(2.6 * x) + 0.5 * np.sin(4.1 * x + 1)),
            z + 0 * u,
        )

    sheet = shapes.surface(point, 64 if ripple else 1, 1)
    return sheet.paint(lambda x, y, _: palette.blend(low_colour, high_colour, (y - bottom) / (top - bottom)))


def beach():
    """Fills an orthographic view 10 high."""
    bands = [
        band(1.6, 5.1, "#dff6fb", palette.SKY, 0),
        band(0.75, 1.6, "#9be8e0", "#58c4e6", 0, ripple=0.06),
        band(0.62, 0.9, palette.WHITE, palette.WHITE, 0.1, ripple=0.07),
        band(-5.1, 0.8, "#ffdca0", SAND, 0.2),
    ]
    return [Node("Beach", join(bands).made_of(FLAT))]


def disc(radius, depth, colour):
    """Faces the viewer."""
    return shapes.extrude(curves.circle(radius, 40), depth, bevel=depth * 0.4, steps=3).paint(colour)


def rounded_star(radius, depth, colour):
    outline = curves.rounded(curves.star(radius, radius * 0.55), radius * 0.22, closed=True)
    return shapes.extrude(outline, depth, bevel=depth * 0.3).paint(colour)


def post(height, colour=palette.WHITE):
    """Reaches down from the origin to a round foot."""
    foot = shapes.cylinder(0.42, 0.16, bevel=0.07).paint(palette.CORAL)
    return (shapes.cylinder(0.09, height).paint(colour) + foot).move(y=-height, z=0.25).made_of(SOFT)


def lollipop():
    def swirl(turn, colour):
        t = np.linspace(0.03, 1, 40)
        angle = turn + 2.6 * np.pi * t
        path = np.stack([0.86 * t * np.cos(angle), 0.86 * t * np.sin(angle), np.full_like(t, -0.11)], 1)
        return (
            shapes.tube(path, [0.04, 0.085, 0.09, 0.07]).paint(colour).made_of(Material("swirl", outline=0, gloss=0.8))
        )

    swirls = [swirl(2 * np.pi * i / 3, colour) for i, colour in enumerate(RAINBOW[:3])]
    return [Node("Post", post(1.9)), Node("Wheel", disc(1, 0.26, palette.CREAM).made_of(SHINY), *swirls)]


def dial():
    """The dots span the 240 degrees that the knob may turn."""
    dots = [
        shapes.ellipsoid(0.05 + 0.008 * i)
        .move(y=0.74, z=-0.02)
        .turn(z=120 - 40 * i)
        .paint(palette.mix(palette.BUTTER, palette.BERRY, i / 6))
        for i in range(7)
    ]
    face = disc(0.95, 0.2, palette.MINT).move(z=0.08).made_of(SOFT)
    grip = shapes.box((0.22, 0.9, 0.24), 0.1).move(z=-0.48).paint(palette.CREAM)
    tip = shapes.ellipsoid(0.07).move(y=0.3, z=-0.6).paint(palette.BERRY)
    knob = (disc(0.54, 0.3, palette.CORAL).move(z=-0.22) + grip).made_of(SHINY) + tip.made_of(PLAIN)
    return [Node("Post", post(1.9), face, join(dots).made_of(PLAIN)), Node("Knob", knob)]


def tray(width, depth, colour):
    """Its floor is at y = 0."""
    outline = curves.rectangle(width, depth, 0.35, steps=6)
    rim = shapes.tube([(x, 0.11, z) for x, z in outline], 0.14, sides=12, closed=True).paint(colour)
    floor = shapes.polygon(outline).turn(x=90).paint(palette.CREAM)
    return rim.made_of(SOFT) + floor.made_of(PLAIN)


def tiers():
    """Two trays, the one behind 1 higher."""
    legs = [shapes.cylinder(0.11, 1.15).move(x, -0.2, z).paint(palette.WOOD) for x in (-2, 2) for z in (1.2, 2.8)]
    return [
        Node(
            "Tiers",
            tray(4.8, 2.2, palette.TEAL),
            tray(4.8, 1.7, palette.CORAL).move(y=1, z=2),
            join(legs).made_of(SOFT),
        )
    ]


def donut():
    """1 across, lying flat. The icing is white, for a level to tint."""
    dough = shapes.torus(0.32, 0.18, sides=12).paint("#f0b672").made_of(SOFT)

    def glaze(u, v):
        around = 2 * np.pi * u
        over = (0.7 + 0.16 * np.sin(7 * around)) * (1 - v) + 3.0 * v
        radius = 0.32 + 0.2 * np.cos(over)
        return radius * np.cos(around), 0.205 * np.sin(over), radius * np.sin(around)

    sprinkles = [
        shapes.tube([(-0.03, 0, 0), (0.03, 0, 0)], 0.017, sides=4)
        .turn(y=77 * i)
        .move(0.32 + 0.06 * (-1) ** i, 0.195)
        .turn(y=30 * i)
        .paint((palette.WHITE, palette.BUTTER, palette.BERRY)[i % 3])
        for i in range(12)
    ]
    plain = Material("icing", outline=0, gloss=0.25)
    return [
        Node("Dough", dough, join(sprinkles).made_of(plain)),
        Node("Icing", shapes.surface(glaze, 42, 8).made_of(plain)),
    ]


def pinwheel():
    sail = curves.spline([(0.05, 0), (0.5, -0.12), (0.95, 0.12), (0.62, 0.52), (0.22, 0.36)], closed=True)
    sails = [shapes.extrude(sail, 0.08).turn(x=12).turn(z=60 * i).paint(colour) for i, colour in enumerate(RAINBOW)]
    hub = shapes.ellipsoid(0.17).move(z=-0.1).paint(palette.CREAM)
    return [Node("Post", post(2.6)), Node("Sails", join([*sails, hub]).made_of(SHINY))]


def beach_ball():
    ball = shapes.ellipsoid(0.5, segments=24).paint(palette.WHITE)
    for i, colour in enumerate(RAINBOW[:3]):
        ball = ball.paint_faces(
            colour, lambda x, y, z: (np.degrees(np.arctan2(z, x)) % 360 // 60 == 2 * i) & (abs(y) < 0.48)
        )
    return [Node("Ball", ball.turn(x=-50, z=20).made_of(SHINY))]


def drum():
    """Its skin is at y = 0.8."""
    body = shapes.cylinder(0.75, 0.76, segments=28).paint(palette.CORAL)
    skin = shapes.cylinder(0.72, 0.8, segments=28).paint(palette.CREAM)
    hoops = [shapes.torus(0.75, 0.07, 28).move(y=y).paint(palette.BUTTER) for y in (0.07, 0.76)]
    studs = [shapes.ellipsoid(0.08, 8).move(0.74, 0.41).turn(y=36 * i).paint(palette.WHITE) for i in range(10)]
    return [Node("Drum", join([body, skin, *hoops, *studs]).made_of(SOFT))]


def bucket():
    wall = shapes.lathe([(0, 0), (0.36, 0), (0.4, 0.05), (0.52, 0.8), (0.45, 0.8), (0.42, 0.62), (0, 0.62)], 24).paint(
        palette.TEAL
    )
    rim = shapes.torus(0.5, 0.06).move(y=0.8).paint(palette.BUTTER)
    badge = rounded_star(0.22, 0.06, palette.BUTTER).turn(x=-9).move(y=0.38, z=-0.46)
    return [Node("Bucket", (wall + rim + badge).made_of(SOFT))]


def flag():
    """Flies towards +x."""
    cloth = curves.rounded([(0, 1.0), (0.85, 1.3), (0, 1.6)], 0.1, closed=True)
    pole = shapes.cylinder(0.05, 1.7).paint(palette.WHITE) + shapes.ellipsoid(0.1).move(y=1.72).paint(palette.BUTTER)
    mound = shapes.ellipsoid((0.3, 0.12, 0.3)).paint("#f7cf8d")
    return [Node("Flag", (shapes.extrude(cloth, 0.06).paint(palette.BERRY) + pole + mound).made_of(SOFT))]


def bell():
    """Hangs from its origin. The cup is white, for a level to tint."""
    profile = curves.spline(
        [(0.46, -1.15), (0.45, -1.05), (0.33, -0.85), (0.28, -0.5), (0.16, -0.33), (0, -0.3)], steps=3
    )
    cup = shapes.lathe([(0, -1.1), *profile], 24).made_of(SHINY)
    ring = shapes.torus(0.16, 0.04).turn(x=90).move(y=-0.13).turn(y=55)
    clapper = shapes.ellipsoid(0.13).move(y=-1.18)
    return [Node("Cup", cup), Node("Fittings", (ring + clapper).paint(palette.BUTTER).made_of(GLOSSY))]


def bell_frame():
    """The bar is at the origin."""
    path = curves.rounded([(-2.6, -2, 0), (-2.6, 0, 0), (2.6, 0, 0), (2.6, -2, 0)], 0.35, steps=5)
    feet = shapes.ellipsoid((0.2, 0.12, 0.5)).move(2.6, -2).paint(palette.CORAL).mirrored()
    return [Node("Frame", (shapes.tube(path, 0.075).paint(palette.WOOD) + feet).made_of(SOFT))]


def smiling_star():
    eyes = shapes.ellipsoid((0.05, 0.075, 0.03)).move(0.14, 0.06, -0.15).paint(palette.PLUM).mirrored()
    cheeks = shapes.ellipsoid((0.07, 0.05, 0.02)).move(0.24, -0.07, -0.15).paint(palette.CORAL).mirrored()
    smile = shapes.tube(curves.arc(0.11, 205, 335, centre=(0, -0.03)), 0.02).move(z=-0.15).paint(palette.PLUM)
    return [Node("Star", rounded_star(0.75, 0.3, palette.BUTTER).made_of(SHINY), (eyes + cheeks + smile).made_of(FLAT))]


def dish():
    """The inside is 3.6 wide at the rim, y = 1.5, and its floor is at y = 0.55."""
    outside = curves.spline([(0.3, 0.3), (1.1, 0.45), (1.7, 0.9), (1.9, 1.5)], steps=4)
    profile = [(0, 0), (0.9, 0), (0.9, 0.1), (0.3, 0.2), *outside, (1.8, 1.5), (1.55, 0.9), (1.0, 0.55), (0, 0.55)]
    bowl = shapes.lathe(profile, 36).paint(palette.PINK) + shapes.torus(1.85, 0.09, 36).move(y=1.5).paint(palette.WHITE)
    return [Node("Dish", bowl.made_of(SHINY))]


def shelf():
    """Wider than any screen; its top is at y = 0."""
    board = shapes.box((9, 0.3, 1.2), 0.08).move(y=-0.15).paint(palette.WOOD)
    stripes = [
        shapes.box((0.6, 1.6, 0.2), 0.08).move(0.6 * i, -1.05, -0.4).paint(palette.CREAM if i % 2 else palette.MINT)
        for i in range(-7, 8)
    ]
    return [Node("Shelf", join([board, *stripes]).made_of(SOFT))]


def stage():
    """A round platform whose top is at y = 0."""
    top = shapes.cylinder(4.2, 0.3, bevel=0.12, segments=48).move(y=-0.3).paint(palette.CREAM)
    base = shapes.cylinder(4.4, 0.4, bevel=0.15, segments=48).move(y=-0.6).paint(palette.CORAL)
    studs = [shapes.ellipsoid(0.11, 8).move(4.38, -0.4).turn(y=15 * i).paint(palette.BUTTER) for i in range(24)]
    return [Node("Stage", join([top, base, *studs]).made_of(SOFT))]


def next_button():
    arrow = curves.rounded([(-0.22, -0.36), (0.4, 0), (-0.22, 0.36)], 0.14, closed=True)
    button = disc(0.72, 0.2, palette.WHITE) + disc(0.62, 0.3, palette.LEAF) + shapes.extrude(arrow, 0.1).move(z=-0.18)
    return [Node("Button", button.made_of(SOFT))]


for toy in (
    beach,
    lollipop,
    dial,
    tiers,
    donut,
    pinwheel,
    beach_ball,
    drum,
    bucket,
    flag,
    bell,
    bell_frame,
    smiling_star,
    dish,
    shelf,
    stage,
    next_button,
):
    save_model(f"model/toys/{toy.__name__}", *toy())
