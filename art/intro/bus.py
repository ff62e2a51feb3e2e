"""Tumbo's ice-cream bus, seen from the side with its nose to the right, and its horn."""

import numpy as np

from kit import candy, curves, shapes
from kit.finishes import PAINTED, contact_shadow, decal, fill
from kit.mesh import Material, join, smoothstep, unit
from kit.model import Node, save_model
from kit.palette import BERRY, BUTTER, CORAL, CREAM, LILAC, PLUM, SKY, STEEL, WHITE, WOOD, blend, darker, lighter
from kit.sticker import flat, oval, placed

LACQUER = Material("lacquer", outline=0.028, gloss=0.55)
SHINY = Material("shiny", outline=0.024, gloss=0.9)
TRIM = Material("trim", outline=0, gloss=0.3)

PAINT, ICING = "#5fd6bd", "#ff9dbd"
HALF_LENGTH, SIDE, CORNER = 2.85, -1.1, 0.6
FLOOR, WAIST, ROOF = 0.5, 1.8, 4.75
HATCH, HATCH_TOP = 1.5, 4.1  # half its width; it opens at the waist
WHEEL, AXLE = 0.62, 1.38  # the radius, and how far each is from the middle


def plan(spacing):
    """The body's outline from above, with points about `spacing` apart along the near side."""
    corners = curves.rectangle(2 * HALF_LENGTH, -2 * SIDE, CORNER, 6)
    straight = HALF_LENGTH - CORNER
    near = [(x, SIDE) for x in np.linspace(-straight, straight, round(2 * straight / spacing) + 1)[1:-1]]
    return np.concatenate([corners[:21], near, corners[21:]])


def on_side(mesh, x, y, out=0.02):
    return mesh.move(x, y, SIDE - out)


def shell():
    levels = [(-0.3, FLOOR), (-0.08, FLOOR + 0.08), (0, FLOOR + 0.3), (0, WAIST), (0, HATCH_TOP), (0, ROOF - 0.4)]
    walls = shapes.loft(plan(0.75), levels).paint(CREAM).paint_faces(PAINT, lambda x, y, z: y < WAIST)
    walls = walls.keep(lambda x, y, z: ~((abs(x) < HATCH) & (z < 0) & (y > WAIST) & (y < HATCH_TOP)))
    belt = shapes.loft(plan(0.75), [(0, WAIST - 0.14), (0.05, WAIST - 0.1), (0.05, WAIST), (0, WAIST + 0.04)])
    bonnet = shapes.box((1.3, 1.55, 1.9), 0.5, 2).move(HALF_LENGTH - 0.1, FLOOR + 0.8).paint(PAINT)
    return (walls + bonnet + belt.keep(lambda x, y, z: z < 0.6)).made_of(LACQUER)


def icing():
    """The roof, which runs down the sides in drips."""
    outline = plan(0.09)
    core = np.array([HALF_LENGTH, -SIDE]) - CORNER
    outwards = unit(outline - outline.clip(-core, core))
    x = outline[:, 0]
    depth = 0.12 + 0.3 * smoothstep(1.5, 2.0, abs(x)) * (x < 0)
    hem = ROOF - 0.42 - (depth + 0.06) * np.sqrt(0.5 + 0.5 * np.sin(x * 7.5 + 1.6))
    profile = [(0, hem - 0.03), (0.08, hem + 0.04), (0.08, ROOF - 0.32), (-0.1, ROOF - 0.08), (-0.55, ROOF + 0.03)]
    rings = [np.insert(outline + outwards * out, 1, y, axis=1) for out, y in profile]
    rings.append(rings[-1] * (1, 1, 0))
    roof = shapes.grid([np.concatenate([ring, ring[:1]]) for ring in rings]).paint(ICING).made_of(LACQUER)
    grain = shapes.polygon(curves.rectangle(0.2, 0.07, 0.034, 2))
    colours = (WHITE, BUTTER, SKY, BERRY)
    return roof + join(
        on_side(grain.turn(z=i * 67).turn(x=38), x, ROOF - 0.15 + 0.02 * np.sin(i * 2.1), 0.05).paint(colours[i % 4])
        for i, x in enumerate(np.linspace(-2.25, 2.25, 14))
    ).made_of(PAINTED)


def hatch():
    """The room behind the opening, its frame, the counter and the awning."""
    middle, height = (WAIST + HATCH_TOP) / 2, HATCH_TOP - WAIST
    room = shapes.box((2 * HATCH + 0.2, height + 0.6, 1.9), 0.01, 1).inside_out().move(0, middle - 0.2, SIDE + 0.97)
    room = room.keep(lambda x, y, z: z > SIDE + 0.05).paint("#f5b96e")
    stripes = shapes.surface(lambda u, v: ((u - 0.5) * 3.2, 1.2 + v * 3, 0.8), 9, 1).paint("#ffe9a8")
    stripes = stripes.paint_faces("#ffd77d", lambda x, y, z: (x + 1.6) // (3.2 / 9) % 2 == 0)
    frame = on_side(shapes.tube(curves.rectangle(2 * HATCH, height, 0.2, 2), 0.085, 6, closed=True), 0, middle, 0.07)
    counter = on_side(shapes.box((2 * HATCH + 0.4, 0.17, 0.55), 0.08, 1), 0, WAIST + 0.02, 0.12)

    width = (2 * HATCH + 0.4) / 9
    flap = [(width / 2, 0.2), (-width / 2, 0.2), *curves.arc(width / 2, 180, 360, 7, (0, -0.08))]

    def scallop(colour):
        hem = shapes.polygon(flap).move(0, -0.035, 0.02).paint(darker("#ff7f7a", 0.8))
        return hem + shapes.polygon(flap).paint(lambda x, y, z: blend(colour, darker(colour, 0.15), y / 0.2))

    awning = join(scallop(WHITE if i % 2 else "#ff7f7a").turn(x=28).move(x=(i - 4) * width) for i in range(9))
    painted = room + stripes + on_side(awning, 0, HATCH_TOP + 0.1, 0.33)
    return painted.made_of(PAINTED) + (frame.paint(CORAL) + counter.paint(lighter(WOOD, 0.15))).made_of(LACQUER)


def windscreen():
    """Wraps round the cab's near corner."""
    corner = curves.arc(CORNER + 0.015, -90, 0, 6, (HALF_LENGTH - CORNER, SIDE + CORNER))
    path = np.array([(1.85, SIDE - 0.015), *corner, (HALF_LENGTH + 0.015, 0.5)])
    low, high = (np.insert(path, 1, y, axis=1) for y in (2.45, 3.85))
    glass = shapes.grid([low, high]).paint(lambda x, y, z: blend("#6fc3ee", "#d4f3ff", (y - 2.45) / 1.4))
    glints = join(
        on_side(shapes.polygon(curves.rectangle(0.07, length, 0.03, 2)).turn(z=-25), x, y, 0.03)
        for x, y, length in [(2.12, 3.4, 0.55), (2.24, 3.28, 0.3)]
    )
    frame = shapes.tube(curves.rounded([*low, *high[::-1]], 0.16, 2, closed=True), 0.07, 6, closed=True)
    return (glass + glints).made_of(PAINTED) + frame.paint(darker(PAINT, 0.25)).made_of(TRIM)


def badge(name, drawing, radius):
    plate = fill(darker(BUTTER, 0.8)) + flat(oval(0, 0, 75), BUTTER) + flat(oval(0, 0, 64), "#fffaf0")
    return decal(name, plate + drawing, curves.circle(radius, 28), (-80, -80, 160, 160))


def fittings():
    cornet = placed(candy.cone(), 0, 2, scale=0.55) + placed(candy.scoop(ICING), 0, -22, scale=0.62)
    badges = on_side(badge("cornet", cornet, 0.47), -2.14, 3.15)
    badges += on_side(badge("berry", placed(candy.berry(), 0, 6), 0.43), 0, 1.12)
    lamp = shapes.ellipsoid((0.2, 0.27, 0.27), 10).move(3.3, 1.55, -0.62).paint(BUTTER)
    bumper = shapes.box((0.55, 0.3, 2.1), 0.15, 1).paint(WHITE)
    arch = shapes.tube(curves.arc(WHEEL + 0.14, 0, 180, 9), 0.13, 6).paint(CORAL)
    parts = lamp + bumper.move(3.25, 0.68) + bumper.move(-2.8, 0.68) + on_side(arch, AXLE, WHEEL).mirrored()
    return badges + parts.made_of(SHINY)


def wheel():
    """Its hub is a peppermint, so that it is seen to turn."""
    tyre = shapes.lathe([(0.56, -0.14), (WHEEL, 0), (0.56, 0.15), (0.38, 0.17)], 18).paint(lighter(PLUM, 0.15))
    hub = shapes.lathe([(0.4, 0.14), (0.33, 0.22), (0, 0.27)], 20)
    hub = hub.paint_faces(BERRY, lambda x, y, z: np.arctan2(x, z) // (np.pi / 5) % 2 == 0)
    return (tyre.made_of(LACQUER) + hub.made_of(TRIM)).turn(x=-90)


def horn():
    """Stands on its origin and blows to the right."""
    flare = [(0, -0.5), (0.08, -0.5), (0.11, -0.1), (0.2, 0.25), (0.36, 0.48), (0.52, 0.56), (0.53, 0.63), (0.46, 0.64)]
    bell = shapes.lathe(flare, 16).paint(BUTTER).made_of(SHINY)
    throat = shapes.lathe([(0.46, 0.64), (0.25, 0.5), (0, 0.4)], 16)
    throat = throat.paint(lambda x, y, z: blend("#c4603a", "#ffb238", (y - 0.4) / 0.24)).made_of(PAINTED)
    bulb = shapes.ellipsoid((0.27, 0.32, 0.27), 12).move(y=-0.74).paint(BERRY)
    collar = shapes.cylinder(0.14, 0.12, 0.03, 8).move(y=-0.5).paint(LILAC)
    stand = shapes.lathe([(0.24, -0.05), (0.2, 0.06), (0.06, 0.12), (0.06, 0.52)], 8).paint(STEEL)
    return (bell + throat + (bulb + collar).made_of(SHINY)).aim((1, 0.25, -0.6)).move(y=0.6) + stand.made_of(SHINY)


def make():
    cradle = shapes.lathe([(0.3, -0.05), (0.24, 0.06), (0.08, 0.12), (0.08, 0.5)], 8).move(-1.0, ROOF).paint(STEEL)
    body = shell() + icing() + hatch() + windscreen() + fittings() + cradle.made_of(SHINY)
    save_model(
        "model/intro/bus",
        Node("Coach", body, pivot=(0, WHEEL, 0)),
        Node("RearWheel", wheel(), at=(-AXLE, WHEEL, SIDE)),
        Node("FrontWheel", wheel(), at=(AXLE, WHEEL, SIDE)),
        Node("Shadow", contact_shadow(4.2, 2.3).move(0.2, 0.02)),
    )
    save_model("model/intro/horn", Node("Bell", horn()))
