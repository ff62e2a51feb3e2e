"""The stand itself: counter, displays, window and awning, as one node for each bay."""

import numpy as np

import layout
import trinkets
from kit import curves, shapes
from kit.drawing import draw
from kit.finishes import MATTE, PAINTED, SHADOW, contact_shadow, dotted, fill, gingham, planks, striped
from kit.mesh import PLAIN, Material, join
from kit.model import Node, save_model
from kit.palette import BUTTER, CORAL, CREAM, LILAC, MINT, PINK, SKY, TEAL, WHITE, blend, darker, lighter, mix
from kit.sticker import flat
from layout import COUNTER_BACK, COUNTER_FRONT, DISPLAY_FOOT, DISPLAY_FRONT, SIGHT_SPACING, WINDOW

HALF = SIGHT_SPACING / 2
SHADE = "#d9bccd"
BAY_COLOURS = [MINT, "#7fdcc3", "#86cff2", PINK, "#ffdc78", LILAC, MINT, SKY]
COUNTER_TOP = planks("#f0c48c")


def sheet(start, end, material, tile=(0.5, 0.5), shade=0.7):
    """A bay-wide surface between two (y, z) edges, shaded towards `end` and into the corners."""
    start, end = np.array(start), np.array(end)
    length = np.linalg.norm(end - start)
    across = [-HALF, -HALF + 0.35, -HALF + 0.7, HALF - 0.7, HALF - 0.35, HALF]
    rows = [0, max(0.3, 1 - 0.4 / length), 1]
    mesh = shapes.grid([[(x, *(start + (end - start) * row)) for x in across] for row in rows])

    def along(y, z):
        return np.hypot(y - start[0], z - start[1])

    def depth(x, y, z):
        return shade * np.maximum(along(y, z) > length - 1e-3, 0.7 * (np.abs(x) > HALF - 0.5))

    mesh = mesh.map_uvs(lambda x, y, z: (x / tile[0], along(y, z) / tile[1]))
    return mesh.paint(lambda x, y, z: blend(WHITE, SHADE, depth(x, y, z))).made_of(material)


def beading(y, z, colour, radius=0.055):
    return shapes.tube([(-HALF, y, z), (HALF, y, z)], radius, 6).paint(colour).made_of(MATTE)


def scallops(count, radius, colours, drop=0.0):
    """A bay-wide row of half discs hanging from y = 0, each lengthened by `drop`."""
    outline = np.concatenate(
        [curves.arc((HALF / count, radius), 180, 360, 9, (0, -drop)), [(HALF / count, 0.01), (-HALF / count, 0.01)]]
    )
    tab = shapes.polygon(outline).made_of(PAINTED)
    return join(tab.paint(colours[i % len(colours)]).move(x=(2 * i + 1) * HALF / count - HALF) for i in range(count))


def slope(material):
    foot = (DISPLAY_FOOT, DISPLAY_FRONT)
    return sheet(foot, (0, COUNTER_FRONT), material, shade=0.5)


def tub_display(colour):
    """The slope, with a hole for each tub to hang in."""
    xs = [-HALF, -1.95, -1.39, -0.21, 0.21, 1.39, 1.95, HALF]
    downs = [layout.SLOPE_LENGTH, 2.16, 1.28, 1.06, 0.18, 0]
    top = shapes.grid([[(x, 0, -down) for x in xs] for down in downs]).map_uvs(lambda x, y, z: (x * 2, z * 2))
    top = top.keep(
        lambda x, y, z: ~np.any([(abs(x - at) < 0.59) & (abs(z + down) < 0.44) for at, down in layout.SLOPE_PLACES], 0)
    )
    top = top.paint(lambda x, y, z: blend(WHITE, SHADE, 0.5 * (abs(x) > 1.9))).made_of(gingham(colour))
    around = shapes.loft(curves.rectangle(1.24, 0.94, 0.18), [(0.16, 0.012), (0, 0.012)])
    around = around.paint(lambda x, y, z: blend("#5c3a5566", "#5c3a5500", (abs(x) > 0.63) | (abs(z) > 0.48)))
    around = around.made_of(SHADOW)
    return layout.on_slope(top) + join(
        layout.on_slope(around, x + 0.02, down + 0.02) for x, down in layout.SLOPE_PLACES
    )


def shelves(colour, steps):
    """Steps down from the counter; each is the (y, z) of its front edge."""
    wall, cloth = striped(colour), dotted(lighter(colour, 0.45))
    parts, top, back = [], 0, COUNTER_FRONT
    for y, front in steps:
        parts += [
            sheet((y, back), (top, back), wall, shade=0.9),
            sheet((y, front), (y, back), cloth),
            beading(y - 0.03, front, CREAM),
        ]
        top, back = y, front
    frill = scallops(14, 0.15, [CREAM], 0.08).move(0, -0.03, COUNTER_FRONT - 0.03)
    return join(parts) + frill + sheet((DISPLAY_FOOT - 0.1, back), (top, back), wall)


def coasters(places, radius):
    coaster = shapes.lathe([(radius, 0.015), (radius * 0.86, 0.015), (0, 0.015)], 18).paint(WHITE).made_of(PAINTED)
    coaster = coaster.paint_faces("#e6d0d8", lambda x, y, z: np.hypot(x, z) < radius * 0.8)
    shadow = contact_shadow(radius * 1.3, radius * 1.3).move(0.04, -0.006, 0.03)
    return join((coaster + shadow).move(*place) for place in places)


def coin_dish():
    profile = curves.rounded([(0.6, 0), (0.8, 0.17), (0.7, 0.17), (0.6, 0.04), (0, 0.04)], 0.05, 2)
    return shapes.lathe(profile, 28).paint(lambda x, y, z: blend("#58b9e6", SKY, y / 0.15)) + contact_shadow(0.98, 0.95)


def display(kind, colour):
    if kind == "tubs":
        return tub_display(colour)
    if kind == "syrups":
        return shelves(colour, [(layout.SYRUP_SHELF, DISPLAY_FRONT)]) + coasters(layout.SYRUP_PLACES, 0.41)
    if kind == "sprinkles":
        steps = zip(layout.SPRINKLE_SHELVES, (12.0, DISPLAY_FRONT))
        return shelves(colour, steps) + coasters(layout.SPRINKLE_PLACES, 0.41)
    if kind == "till":
        desk = shelves(colour, [(layout.DESK, DISPLAY_FRONT - 0.1)])
        return desk + coin_dish().move(*layout.DISH_PLACE) + contact_shadow(1.3, 0.9, 0.4).move(*layout.TILL_PLACE)
    shadows = [
        layout.on_slope(contact_shadow(1.0, 0.75, 0.45), x + 0.03, down + 0.03) for x, down in layout.SLOPE_PLACES
    ]
    return join([slope(gingham(colour))] + (shadows if kind == "boxes" else []))


def counter():
    top = sheet((0, COUNTER_FRONT), (0, COUNTER_BACK), COUNTER_TOP, tile=(HALF, 0.97), shade=0.35)
    rails = join(beading(0, layout.CONE_LANE + side, "#fbe7c6", 0.028).made_of(PLAIN) for side in (-0.22, 0.22))
    edges = beading(-0.03, COUNTER_FRONT, CREAM, 0.07) + beading(0.02, COUNTER_BACK, CREAM, 0.08)
    cabinet = sheet(
        (-2.6, DISPLAY_FRONT), (DISPLAY_FOOT, DISPLAY_FRONT), striped(mix(MINT, TEAL, 0.35)), tile=(HALF / 5, 1)
    )
    frill = scallops(14, 0.14, [CORAL], 0.06).move(0, DISPLAY_FOOT - 0.04, DISPLAY_FRONT - 0.03)
    return top + rails + edges + cabinet + frill + beading(DISPLAY_FOOT - 0.03, DISPLAY_FRONT - 0.02, CREAM, 0.07)


def divider():
    """The rounded cheek between two displays."""
    side = [
        (COUNTER_FRONT + 0.1, 0.1),
        (COUNTER_FRONT - 0.25, 0.1),
        (DISPLAY_FRONT - 0.2, -0.95),
        (DISPLAY_FRONT - 0.2, -2.6),
        (COUNTER_FRONT + 0.1, -2.6),
    ]
    cheek = shapes.extrude(curves.rounded(side, 0.3, 3, closed=True), 0.36, 0.06, 1).turn(y=-90).paint("#f0c48c")
    rail = curves.rounded([(0, y, z) for z, y in side[:4]], 0.3)
    cap = shapes.tube(rail, 0.1, 8).scale(2.2, 1, 1).paint(lambda x, y, z: blend("#fffaf0", "#ffe6c4", abs(x) / 0.22))
    return cheek.made_of(PLAIN) + cap.made_of(MATTE)


def post():
    """A barber's pole that carries the awning, with a bracket to either side."""
    bands = draw(fill(WHITE) + flat("M0 0L64 64H32L0 32ZM32 0H64V32Z", mix(MINT, TEAL, 0.6)), 64)
    pole = shapes.lathe([(0.14, 0), (0.14, 4.3)], 12).made_of(Material("pole", outline=MATTE.outline, texture=bands))
    pole = pole.map_uvs(lambda x, y, z: (pole.uvs[:, 0] * 2, y * 1.7))
    foot = shapes.lathe(curves.rounded([(0.26, 0), (0.26, 0.2), (0.18, 0.25), (0.22, 0.36), (0.12, 0.42)], 0.05, 1), 12)
    curl = curves.spline([(0.12, 2.95), (0.22, 3.35), (0.5, 3.68), (0.95, 3.85)], 2)
    collar = shapes.torus(0.16, 0.06, 10, 4).move(y=2.95).paint(BUTTER)
    return (
        pole
        + foot.paint(CREAM)
        + collar
        + shapes.tube(curl, 0.055, 5).paint(CREAM).mirrored()
        + contact_shadow(0.42, 0.4)
    )


def awning():
    """Eight stripes, each ending in a piped scallop."""
    width = SIGHT_SPACING / 8

    def stripe(colour):
        def canvas(u, v):
            return (u - 0.5) * width, 4.08 + 1.1 * v, -0.07 * np.sin(u * np.pi) - 0.9 * v * v

        hem = curves.arc((width / 2, 0.24), 180, 360, 9, (0, 3.98))
        tab = shapes.polygon([*hem, (width / 2, 4.1), (-width / 2, 4.1)]).paint(colour).made_of(PAINTED)
        piping = shapes.polygon(hem * (1.03, 1) - (0, 0.035)).move(z=0.01).paint(darker(colour, 0.45)).made_of(PAINTED)
        roof = shapes.surface(canvas, 4, 3).made_of(PAINTED)
        roof = roof.paint(lambda x, y, z: blend(colour, darker(colour, 0.35), abs(x) / width * 0.7 + (y - 4.2) * 0.7))
        return roof + tab + piping

    stripes = join(stripe([CORAL, "#fffaf0"][i % 2]).move(x=(i - 3.5) * width) for i in range(8))
    return (stripes + beading(4.1, -0.14, BUTTER, 0.04)).move(z=WINDOW - 0.3)


def cone_stand():
    """A trolley that rides the counter's rails. Its origin is the rim of the cone it holds."""
    turns = np.linspace(0, 1, 30)
    radius, angle = 0.09 + 0.15 * turns, turns * 5 * np.pi + 1
    coil = np.stack([radius * np.cos(angle), 0.2 + turns * 0.42, radius * np.sin(angle)], -1)
    base = shapes.box((0.86, 0.11, 0.46), 0.055, 1).move(y=0.17).paint(CORAL)
    tyre = shapes.lathe([(0.1, 0), (0.1, 0.05), (0.08, 0.065), (0, 0.065)], 12)
    hub = shapes.lathe([(0.045, 0.07), (0, 0.08)], 8).paint(BUTTER).made_of(PLAIN)
    wheels = (tyre.made_of(MATTE) + hub).turn(x=-90).move(0.27, 0.125, -0.21).mirrored()
    holder = shapes.tube(coil, 0.026, 5).paint(TEAL)
    return ((base + holder).made_of(MATTE) + wheels + contact_shadow(0.65, 0.45)).move(y=-1.15)


def make():
    shared, frame = counter() + awning(), divider() + post().move(z=WINDOW - 0.15)
    nodes = []
    for index, (kind, colour) in enumerate(zip(layout.BAYS, BAY_COLOURS)):
        x = layout.bay_x(index)
        nodes.append(Node(f"Bay{index}", shared, display(kind, colour), at=(x, 0, 0)))
        nodes.append(Node(f"Frame{index}", frame, at=(x + HALF, 0, 0)))
        nodes.append(
            Node(
                f"Trinket{index}", trinkets.spoons() if index % 2 == 0 else trinkets.flowers(), at=(x - 1.76, 0, 14.02)
            )
        )
    save_model("model/shop/stand", *nodes, compressed=True)
    save_model("model/shop/cone_stand", Node("Stand", cone_stand()))
