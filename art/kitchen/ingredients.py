"""The ingredients' holders, the pieces that come out of them, and the trolley that carries a page of six."""

import random

import numpy as np
from PIL import Image

import foods
from flavour import ice_cream, textures
from kit import curves, drawing, palette, shapes
from kit.mesh import PLAIN, Material, join
from kit.model import Node
from staging import seen, shadow

PIECE_RADIUS = 0.45
TASTE = Material("kitchen/taste")

# The colour of each add-on's bowl, and of the depths of its heap.
BOWLS = {
    "oreo": (palette.SKY, "#2c1c24"),
    "almond": (palette.TEAL, "#96501f"),
    "blueberry": (palette.BUTTER, "#282a78"),
    "strawberry": (palette.MINT, "#a81c34"),
    "kiwi": (palette.PINK, "#55801f"),
    "chocolate": (palette.CORAL, "#3c1b0c"),
    "banana": (palette.LILAC, "#dca62c"),
    "raspberry": (palette.SKY, "#8f1040"),
    "chocolatecookie": (palette.CORAL, "#96602a"),
    "walnuts": (palette.MINT, "#7a4820"),
    "mms": (palette.PINK, "#a04a50"),
    "coffee": (palette.BUTTER, "#341a0c"),
}

# The trolley's shelves as (y, z) of their middle, and the x of the three places on each.
SHELVES = [(-1.16, -2.2), (-2.46, -3.35)]
PLACES = [-1.6, 0, 1.6]
FLOOR = -3.25


def _piece(mesh):
    """Centred, and no larger than a circle of PIECE_RADIUS, so that however it turns it stays inside the glass."""
    outline = mesh.points[:, :2]
    steps = np.linspace(-0.2, 0.2, 21)
    reach, x, y = min((np.linalg.norm(outline - (x, y), axis=1).max(), x, y) for x in steps for y in steps)
    halo = shapes.ellipsoid(0.56, 12).made_of(Material("kitchen/halo", outline=0))
    return Node("Piece", mesh.move(-x, -y).scale(min(1, PIECE_RADIUS / reach))), Node("Halo", halo)


def taste_piece(name):
    ball = ice_cream.scoop(24).scale(1.36, 1.1, 1.36).move(y=-0.16).made_of(TASTE)
    return _piece(ball + foods.TASTES[name]().scale(0.58).turn(x=12).move(0, 0.14, -0.24))


def add_on_piece(name):
    return _piece(foods.ADD_ONS[name]().scale(0.8))


def taste_holder(name):
    """A striped paper tub with the taste's picture on it, under a big scoop of ice cream."""
    colour = palette.to_hex(np.array(textures.TASTES[name][0]) / 255)
    stripes = "".join(
        f'<rect x="{x}" width="16" height="128" fill="{palette.lighter(colour, 0.3)}"/>' for x in range(8, 256, 32)
    )
    paper = drawing.draw(f'<rect width="256" height="128" fill="#fffaf0"/>{stripes}', 256, 128)
    wall = shapes.lathe([(0.46, 0), (0.5, 0.03), (0.62, 0.66)], 20)
    wall = wall.map_uvs(lambda x, y, z: (wall.uvs[:, 0] * 2, y)).made_of(Material("paper", texture=paper))
    rim = shapes.torus(0.62, 0.045, 20, 5).move(y=0.67).paint("#fffaf0")

    badge = drawing.draw(
        f"""<rect width="160" height="160" fill="{palette.darker(colour, 0.3)}"/>
          <circle cx="80" cy="80" r="73" fill="#fff"/>""",
        160,
    )
    badge.alpha_composite(textures.taste_picture(name).resize((124, 124), Image.LANCZOS), (18, 18))
    label = shapes.lathe([(0.42, -0.06), (0.42, 0.03), (0, 0.03)], 28).turn(x=-90)
    label = label.map_uvs(lambda x, y, z: (0.5 + x / 0.84, 0.5 + y / 0.84))
    label = (
        label.made_of(Material("label", outline=0, texture=badge, unlit=0.8, repeat=False))
        .turn(x=10)
        .move(0, 0.41, -0.72)
    )
    cream = ice_cream.scoop(24).keep(lambda x, y, z: y > -0.17).scale(2.27, 1.65, 2.27).move(y=0.91).made_of(TASTE)
    return Node("Tub", seen(wall + rim + label)), Node("Cream", seen(cream)), Node("Shadow", shadow(0.72, 0.62))


def add_on_holder(name):
    """A spotted bowl, heaped with the add-on, with one big piece on top."""
    colour, depths = BOWLS[name]
    spots = f"""<rect width="64" height="64" fill="{colour}"/><g fill="#fffaf0"><circle cx="16" cy="16" r="8"/>
      <circle cx="48" cy="48" r="8"/></g>"""
    bowl = shapes.lathe([(0.34, 0), (0.36, 0.06), (0.52, 0.15), (0.64, 0.32), (0.68, 0.52)], 20)
    bowl = bowl.map_uvs(lambda x, y, z: (bowl.uvs[:, 0] * 9, bowl.uvs[:, 1] * 1.6))
    bowl = bowl.made_of(Material("china", gloss=0.6, texture=drawing.draw(spots, 64)))
    rim = shapes.torus(0.67, 0.045, 20, 5).move(y=0.53).paint("#fffaf0")
    heap = shapes.lathe(curves.arc((0.64, 0.33), 0, 90, 5), 16).map_uvs(
        lambda x, y, z: (0.5 + x / 1.3, 0.45 + (0.6 * z + 0.8 * y) / 1.3)
    )
    heap = heap.move(y=0.52).made_of(Material("heap", texture=_heap_picture(name, depths), gloss=0))
    sample = foods.ADD_ONS[name]().scale(0.82).turn(x=16).move(0, 0.92, -0.3)
    return Node("Bowl", seen(bowl + rim + heap + sample)), Node("Shadow", shadow(0.66, 0.58))


def _heap_picture(name, depths):
    rng = random.Random(name)
    places = [(17 * column + 8 * (row % 2), 14 * row) for row in range(8) for column in range(7)]
    rng.shuffle(places)
    pieces = "".join(
        f'<use href="#{name}{rng.randrange(2)}" transform="translate({x + rng.uniform(-3, 3)} {y}) rotate({rng.uniform(0, 360)}) scale(.26)"/>'
        for x, y in places
    )
    return textures.draw("add_ons.svg", f'<rect width="100" height="100" fill="{depths}"/>{pieces}', 160)


def trolley():
    """Two steps on wheels, modelled where it stands in front of the worktop."""
    parts = []
    for y, z in SHELVES:
        parts.append(shapes.box((4.8, 0.16, 1.4), 0.07, 1).move(0, y - 0.08, z).paint("#f0c490"))
        scallop = shapes.polygon(curves.arc(0.195, 180, 360, 7)).made_of(PLAIN)
        parts += [
            scallop.move(0.39 * (i - 5.5), y - 0.14, z - 0.68).paint(palette.WHITE if i % 2 else palette.CORAL)
            for i in range(12)
        ]
    (top, back), (bottom, front) = SHELVES
    riser = shapes.quad(4.6, top - bottom).move(0, (top + bottom) / 2 - 0.1, front + 0.66)
    riser = riser.paint(lambda x, y, z: palette.blend("#fff4e0", "#efcdb8", (y - bottom) / (top - bottom))).made_of(
        PLAIN
    )
    post = shapes.tube([(2.32, FLOOR + 0.3, front + 0.6), (2.32, top - 0.2, front + 0.6)], 0.07).paint(palette.WHITE)
    wheel = shapes.cylinder(0.25, 0.14, 0.05, 14).paint(palette.TEAL) + shapes.lathe([(0.1, 0.145), (0, 0.15)], 12)
    wheel = wheel.turn(x=-90).move(1.9, FLOOR + 0.25, front - 0.45).made_of(PLAIN)
    return Node("Trolley", seen(join(parts) + riser + (post + wheel).mirrored())), Node(
        "Shadow", shadow(2.7, 1.2).move(0, FLOOR, front + 0.3)
    )
