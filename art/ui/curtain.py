"""The loading curtain, a wave of melted ice cream, and the two pictures that are built up on it."""

import numpy as np

from kit import candy, curves, shapes
from kit.drawing import draw, save_sprites
from kit.finishes import PAINTED
from kit.mesh import join
from kit.model import Node, save_model
from kit.palette import BERRY, BUTTER, CORAL, CREAM, MINT, PINK, TEAL, WHITE, darker, lighter
from kit.sticker import flat, oval, placed, rod, rosette, shine, slab, solid, stroke, within

HALF_WIDTH, HALF_HEIGHT = 4.0, 5.1  # a little more than the widest screen
STRAWBERRY = "#ffa9c2"
JAR = "M-44 -78H44L32 22Q31 30 22 30H-22Q-31 30 -32 22Z"


def sheet(colour, seed):
    """Covers the screen. Drips hang below it, and above it rise the round tops of scoops."""
    random = np.random.default_rng(seed)
    edges = np.linspace(-HALF_WIDTH, HALF_WIDTH, 16) + random.uniform(-0.09, 0.09, 16)
    drips = []
    for i, (left, right) in enumerate(zip(edges, edges[1:])):
        hangs = i % 2 == seed % 2
        drop = random.uniform(0.7, 1.6) if hangs else random.uniform(0.35, 0.55)
        centre = ((left + right) / 2, -HALF_HEIGHT - drop)
        drips += list(curves.arc((right - left) / 2, 180, 360 if hangs else 0, 10, centre))
    x = np.linspace(edges[-1], edges[0], 73)
    tops = np.stack([x, HALF_HEIGHT + 0.1 + 0.6 * np.abs(np.sin(x * 1.7 + seed)) ** 0.8], -1)
    outline = np.concatenate([drips, tops])
    face = shapes.polygon(outline).paint(colour)
    return face + shapes.tube(outline, 0.025, 4, closed=True).paint(darker(colour, 0.55))


def sprinkles():
    random = np.random.default_rng(3)
    shape = shapes.polygon(curves.rectangle(0.36, 0.125, 0.06, 3))
    colours = (WHITE, "#ffe680", "#a8e4fa", "#ff7fa3", "#c6f3e2")
    places = [(x + row % 2 * 0.5, y) for row, y in enumerate(np.arange(-4.7, 5, 0.85)) for x in np.arange(-3.8, 3.6)]
    return join(
        shape.turn(z=random.uniform(0, 180)).move(*(place + random.uniform(-0.2, 0.2, 2)), -0.1).paint(colours[i % 5])
        for i, place in enumerate(places)
    )


def doily():
    frill = rosette(112, 20)
    holes = "".join(oval(x, y, 3.6) for x, y in curves.arc(110, 9, 351, 20))
    return (
        placed(flat(frill, darker(STRAWBERRY, 0.4)), y=5)
        + flat(frill, "#fffaf0")
        + flat(holes, STRAWBERRY)
        + flat(oval(0, 0, 99), "#c9eefb")
        + "".join(placed(flat("M0 0L-13 -98H13Z", "#def6fe"), angle=angle) for angle in range(0, 360, 30))
        + stroke(oval(0, 0, 99), "#8fd6f5", 3)
    )


def jar():
    """Glass and handle, drawn over the filling."""
    glass = flat(JAR, WHITE, 0.25) + stroke(JAR, "#5b9cc4", 3.4) + shine("M-33 -64L-26 2M-25 12v1", 5.5)
    handle = rod("M46 -62C76 -66 72 -8 38 -4", "#eafaff", 7, 3)
    return handle + glass + stroke("M22 -48h14M20 -28h14M18 -8h13", WHITE, 3)


def motor():
    body = solid("M-34 26H34Q42 26 44 36L51 70Q53 82 40 82H-40Q-53 82 -51 70L-44 36Q-42 26 -34 26Z", TEAL, 3.2)
    return body + solid(oval(0, 55, 16), CREAM) + solid(oval(0, 55, 9.5), CORAL, 2) + shine("M-35 40l-4 20", 4.5)


def smoothie():
    """Fills the jar; scaled up from its floor."""
    swirl = stroke("M-40 -40Q0 -20 40 -46M-34 -8Q0 10 34 -14", lighter(BERRY, 0.65), 7)
    surface = "M-50 -60q12 -12 25 -3t25 -1t25 0t25 -3V40H-50Z"
    return within(JAR, flat(surface, "#ff7fa3"), swirl, stroke(surface, lighter(PINK, 0.5), 5))


def make():
    layers = [("Vanilla", CREAM, 1, 0.8), ("Mint", MINT, 2, 0.4), ("Strawberry", STRAWBERRY, 5, 0)]
    meshes = {name: sheet(colour, seed).move(z=z) for name, colour, seed, z in layers}
    meshes["Strawberry"] += sprinkles()
    save_model("model/ui/curtain", *(Node(name, mesh.made_of(PAINTED)) for name, mesh in meshes.items()))

    def picture(drawing, x, y, width, height):
        return draw(drawing, width * 2, height * 2, (x, y, width, height))

    topped = candy.scoop("#ff8fb0") + candy.sprinkles([(-6, -18, 20), (14, -24, -40), (26, -4, 60), (-18, 4, -30)])
    scoops = {"scoop1": candy.scoop("#b06a3c"), "scoop2": candy.scoop("#8be6bd"), "scoop3": topped}
    lid = solid(slab(0, -12, 26, 20, 8), BUTTER, 3) + solid(slab(0, 0, 100, 16, 8), CORAL, 3)
    sprites = {name: picture(drawing, -56, -48, 112, 96) for name, drawing in scoops.items()} | {
        "doily": picture(doily(), -132, -132, 264, 264),
        "cone": picture(candy.cone(), -52, -8, 104, 116),
        "berry": picture(candy.berry(), -56, -64, 112, 116),
        "jar": picture(jar(), -80, -84, 160, 120),
        "smoothie": picture(smoothie(), -48, -78, 96, 108),
        "motor": picture(motor(), -56, 22, 112, 64),
        "lid": picture(lid, -54, -26, 108, 38),
    }
    pivots = {"cone": (0.5, 0.93), "jar": (0.5, 0.05), "smoothie": (0.5, 0), "motor": (0.5, 0.88)}
    save_sprites("loader", sprites, pixels_per_unit=112, pivots=pivots, compressed=True)
