"""The cone looks: each 1 tall and 0.6 across, with the centre of its rim at the origin."""

import random

import numpy as np

from kit import curves, drawing, palette, shapes
from kit.mesh import GLOSSY, PLAIN, Material, join

BAKED, TOASTED = "#f6c277", "#d98f45"
SPRINKLES = [palette.BERRY, palette.BUTTER, palette.WHITE, "#4cc3ff", palette.LEAF]
SLOPE = 0.262  # the radius lost over one unit of height


def _waffle(ridge, hollow):
    """One tiling square of waffle, lit from above when it stands on a corner."""
    square = f"""<rect width="64" height="64" fill="{ridge}"/>
      <rect x="7" y="7" width="53" height="53" rx="10" fill="{palette.lighter(ridge, 0.45)}"/>
      <rect x="6" y="6" width="50" height="50" rx="9" fill="{palette.darker(hollow, 0.35)}"/>
      <rect x="13" y="13" width="43" height="43" rx="8" fill="{hollow}"/>"""
    return Material("waffle", gloss=0.05, texture=drawing.draw(square, 64))


def _radius(y):
    return 0.285 + SLOPE * y


def _cone(ridge=BAKED, hollow="#e8a456"):
    """A sheet of waffle rolled up, so that its squares are one size all the way down."""
    heights = np.linspace(-0.95, 0, 6)
    wall = shapes.lathe([(0, -1), (0.025, -0.985), *zip(_radius(heights), heights)], 24)
    angle = (wall.uvs[:, 0] - 0.5) * 2 * np.pi * SLOPE
    squares = (wall.points[:, 1] + 0.285 / SLOPE) * 8.5
    wall = wall.map_uvs(lambda x, y, z: (squares * np.sin(angle - np.pi / 4), squares * np.cos(angle - np.pi / 4)))
    inside = shapes.lathe([(0.28, 0), (0.2, -0.22), (0, -0.3)], 24).paint(palette.darker(hollow, 0.25)).made_of(PLAIN)
    return wall.made_of(_waffle(ridge, hollow)) + inside


def _rim(colour):
    return shapes.torus(0.272, 0.03, 24, 6).scale(1, 1.35, 1).move(y=-0.025).paint(colour)


def waffle():
    return _cone() + _rim(palette.lighter(BAKED, 0.15))


def dipped(dip, colours, ridge=BAKED, hollow="#e8a456"):
    """The rim is dipped in a glaze that runs down, and rolled in sprinkles."""
    angle = np.linspace(-np.pi, np.pi, 57)
    hem = -0.25 - (0.045 + 0.02 * np.sin(3 * angle + 1)) * np.tanh(1.6 * np.cos(7 * angle))
    rings = [(hem - 0.012, 0), (hem + 0.012, 0.017), (-0.03, 0.022), (0.012, 0.006), (0.005, -0.03), (-0.06, -0.03)]
    outwards = np.stack([np.sin(angle), 0 * angle, -np.cos(angle)], -1)
    rings = [(np.reshape(y, (-1, 1)), out) for y, out in rings]
    glaze = shapes.grid([outwards * (_radius(y) + out) + y * (0, 1, 0) for y, out in rings])
    rng = random.Random(4)
    sprinkle = shapes.tube([(-0.018, 0), (0.018, 0)], 0.011, 4).made_of(PLAIN)
    sprinkles = []
    for index in range(22):
        y = -0.05 - 0.058 * (index % 3) + rng.uniform(-0.012, 0.012)
        placed = sprinkle.turn(z=rng.uniform(0, 180)).turn(x=-14).move(0, y, -_radius(y) - 0.022)
        sprinkles.append(placed.turn(y=-105 + 10 * index).paint(colours[index % len(colours)]))
    return _cone(ridge, hollow) + glaze.paint(dip).made_of(GLOSSY) + join(sprinkles)


def wrapped():
    """In a striped paper sleeve with a heart on it."""
    stripes = f'<rect width="32" height="32" fill="#fff"/><rect x="7" width="18" height="32" fill="{palette.TEAL}"/>'
    heights = np.linspace(-0.95, -0.42, 5)
    profile = [(0, -1.015), (0.035, -1), *zip(_radius(heights) + 0.012, heights), (_radius(-0.42), -0.415)]
    sleeve = shapes.lathe(profile, 24)
    sleeve = sleeve.map_uvs(lambda x, y, z: (sleeve.uvs[:, 0] * 7 + 2.5 * y, y))
    band = shapes.torus(_radius(-0.42) + 0.008, 0.017, 24, 5).move(y=-0.42)
    heart = shapes.extrude(curves.heart(0.19), 0.03, 0.012, 1).turn(x=-14).move(0, -0.56, -0.165).paint(palette.BERRY)
    return waffle() + sleeve.made_of(Material("paper", texture=drawing.draw(stripes, 32))) + band + heart


def cup():
    """A pale wafer cup with a flat foot and a wide collar."""
    wafer = "#fbd596"
    stem = shapes.lathe([(0.145, -0.96), (0.175, -0.66), (0.205, -0.36)], 24)
    stem = stem.map_uvs(lambda x, y, z: (stem.uvs[:, 0] * 12, (y + 0.36) * 10)).made_of(_waffle(wafer, "#f0b96e"))
    foot = shapes.cylinder(0.158, 0.06, 0.025, 24).move(y=-1)
    collar = curves.rounded([(0.2, -0.38), (0.272, -0.3), (0.298, 0), (0.26, 0), (0.22, -0.2)], 0.04, 2)
    hoops = join(shapes.torus(radius, 0.018, 24, 5).move(y=y) for radius, y in [(0.272, -0.265), (0.29, -0.025)])
    star = (
        shapes.polygon(curves.rounded(curves.star(0.075, 0.04), 0.015, 1, closed=True))
        .turn(x=-5)
        .move(0, -0.15, -0.289)
    )
    stars = join(star.turn(y=angle) for angle in range(0, 360, 40)).paint(TOASTED).made_of(PLAIN)
    floor = shapes.lathe([(0.225, -0.19), (0, -0.24)], 24).paint(TOASTED).made_of(PLAIN)
    return stem + (foot + shapes.lathe(collar, 24) + hoops).paint(wafer) + stars + floor


def all_cones():
    return {
        "waffle": waffle(),
        "chocolate": dipped("#6b3a22", SPRINKLES),
        "cup": cup(),
        "wrapped": wrapped(),
        "berry": dipped("#ff8fb4", [palette.WHITE, palette.BUTTER, "#4cc3ff"], "#a8683f", "#86492a"),
    }
