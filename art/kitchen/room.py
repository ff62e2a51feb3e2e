"""The kitchen around the blender. The worktop is y = 0."""

import numpy as np

import foods
from flavour import cones
from ingredients import FLOOR
from kit import curves, drawing, palette, shapes
from kit.mesh import PLAIN, Material, join
from kit.model import Node
from staging import SHADOW, seen, shadow

WALL = 1.9
FRONT = -1.4  # of the worktop
WIDTH = 11
PAINT = Material("paint", outline=0.016)


def wall_picture():
    def tile(x, y, colour):
        return f"""<rect x="{x + 2}" y="{y + 2}" width="60" height="60" rx="9" fill="{colour}"/>
          <path d="M{x + 11} {y + 24}v-7q0-6 6-6h7" fill="none" stroke="#fff" stroke-width="3.5" opacity=".55"/>"""

    tiles = "".join(
        tile(64 * x, 64 * y, "#b2ead9" if (x + y) % 2 else palette.MINT) for x in range(2) for y in range(2)
    )
    return drawing.draw(f'<rect width="128" height="128" fill="#dff7ee"/>{tiles}', 128)


def _wall():
    wall = shapes.grid([[(x, y, WALL) for x in (-WIDTH / 2, WIDTH / 2)] for y in (0, 0.5, 8)])
    wall = wall.map_uvs(lambda x, y, z: (x / 1.4, y / 1.4)).paint(
        lambda x, y, z: palette.blend("#dcd8e0", palette.WHITE, y * 2)
    )
    return wall.made_of(Material("kitchen/wall", outline=0))


def _worktop():
    top = (
        shapes.box((WIDTH, 0.26, WALL - FRONT + 0.2), 0.1)
        .move(0, -0.13, (WALL + FRONT + 0.2) / 2)
        .paint("#f3cf9e")
        .made_of(PAINT)
    )
    joints = join(shapes.quad(WIDTH, 0.03).turn(x=90).move(0, 0.004, z) for z in (-0.65, 0.2, 1.05)).paint("#e4b67e")
    body = shapes.grid([[(x, y, FRONT + 0.2) for x in (-WIDTH / 2, WIDTH / 2)] for y in (FLOOR, -0.7, -0.2)])
    body = body.paint(lambda x, y, z: palette.blend("#8fd0ee", "#74a4d0", (y + 0.7) * 2))
    door = shapes.box((1.72, 2.6, 0.14), 0.07, 1).paint("#a8e0f8").made_of(PAINT)
    panel = shapes.polygon(curves.rectangle(1.2, 1.8, 0.14)).move(0, -0.14, -0.075).paint("#c4ebfb")
    door += (panel + shapes.ellipsoid(0.11, 8).move(0, 1.03, -0.14).paint(palette.CREAM)).made_of(PLAIN)
    doors = join(door.move(1.9 * i, -1.78, FRONT + 0.18) for i in range(-2, 3))
    return top + (joints + body).made_of(PLAIN) + doors


def _floor():
    checks = (
        f'<rect width="128" height="128" fill="{palette.CREAM}"/><path d="M0 0h64v128h64v-64h-128z" fill="#ffd9c4"/>'
    )
    floor = shapes.quad(WIDTH, 6).turn(x=90).move(0, FLOOR, FRONT + 0.3 - 3)
    return floor.map_uvs(lambda x, y, z: (x / 1.8, z / 1.8)).made_of(
        Material("floor", outline=0, texture=drawing.draw(checks, 128))
    )


def _window():
    """Looks out on the sea, between gingham curtains."""
    view = f"""<linearGradient id="sky" x2="0" y2="1"><stop stop-color="#7ccdf5"/>
      <stop offset=".65" stop-color="#dff5ff"/></linearGradient>
      <rect width="200" height="240" fill="url(#sky)"/><circle cx="140" cy="72" r="30" fill="#fff6c4"/>
      <circle cx="140" cy="72" r="21" fill="{palette.BUTTER}"/>
      <path d="M42 104a12 12 0 0 1 4-23 17 17 0 0 1 32-3 13 13 0 0 1 6 26z" fill="#fff"/>
      <rect y="158" width="200" height="82" fill="#4cc0e4"/>
      <path d="M0 216q50-14 100-2t100-4v30h-200z" fill="#ffe6ac" stroke="#fff" stroke-width="5"/>
      <path d="M30 180q7 6 14 0 7 6 14 0M150 196q7 6 14 0 7 6 14 0" fill="none" stroke="#fff" stroke-width="3"/>
      <path d="M120 170h42l-8 11h-26z" fill="{palette.BERRY}"/>
      <path d="M139 166v-38l-18 38zM143 166v-30l16 30z" fill="#fff"/>"""
    pane = (
        shapes.quad(1.9, 2.3)
        .move(z=-0.03)
        .made_of(Material("view", outline=0, unlit=1, texture=drawing.draw(view, 200, 240), repeat=False))
    )
    frame = shapes.tube(curves.rectangle(1.95, 2.35, 0.14, 2), 0.09, 6, closed=True)
    bars = shapes.tube([(0, -1.15), (0, 1.15)], 0.04, 5) + shapes.tube([(-0.95, 0.02), (0.95, 0.02)], 0.04, 5)
    sill = shapes.box((2.35, 0.15, 0.45), 0.06, 1).move(0, -1.22, -0.15)
    rod = shapes.tube([(-1.2, 1.32, -0.25), (1.2, 1.32, -0.25)], 0.05, 6).paint(palette.WOOD)

    def drape(u, v):
        width = 0.26 + 0.6 * np.clip((v - 0.3) / 0.7, 0, 1) ** 0.8 + 0.45 * np.clip(0.3 - v, 0, 1)
        return -1.13 + u * width, -0.75 + 2.05 * v, -0.25 + 0.05 * np.cos(u * 6 * np.pi)

    gingham = f"""<rect width="32" height="32" fill="#fff"/><g fill="{palette.CORAL}" opacity=".55">
      <rect width="16" height="32"/><rect width="32" height="16"/></g>"""
    curtain = shapes.surface(drape, 9, 7)
    curtain = curtain.map_uvs(lambda x, y, z: (curtain.uvs[:, 0] * 3, y * 4)).made_of(
        Material("cloth", outline=0, texture=drawing.draw(gingham, 32))
    )
    tie = shapes.tube([(-1.14, -0.12, -0.32), (-0.87, -0.16, -0.32)], 0.045, 5).paint(palette.BUTTER)
    woodwork = ((frame + bars).move(z=-0.06) + sill).paint("#fffaf0") + rod + tie.mirrored()
    return (pane + woodwork.made_of(PAINT) + curtain.mirrored()).move(-2.75, 2.85, WALL)


def _canister(colour, height):
    body = shapes.cylinder(0.25, height, 0.08, 12).paint(colour)
    lid = shapes.cylinder(0.27, 0.11, 0.04, 12).move(y=height - 0.02).paint(palette.CREAM)
    heart = shapes.polygon(curves.heart(0.24)).move(0, height * 0.48, -0.256).made_of(PLAIN)
    return body + lid + heart


def _plant():
    pot = shapes.lathe([(0.17, 0), (0.24, 0.28), (0.27, 0.29), (0.27, 0.38), (0.2, 0.38), (0, 0.34)], 12).paint(
        palette.CORAL
    )
    return pot + join(
        foods.leaf(0.62 - abs(angle) / 400).turn(z=angle).move(0, 0.33, angle / 900) for angle in (-58, -28, 0, 30, 60)
    )


def _shelves():
    plank = shapes.box((2.3, 0.13, 0.62), 0.05, 1).move(0, -0.065, -0.3).paint("#f0c490").made_of(PAINT)
    under = (
        shapes.quad(2.2, 0.4)
        .move(0, -0.33, -0.02)
        .paint(lambda x, y, z: palette.blend("#3c6a7000", "#3c6a7050", (y + 0.53) / 0.4))
    )
    shelf = plank + under.made_of(SHADOW)
    upper = (
        _canister(palette.PINK, 0.62).move(-0.62, 0, -0.3)
        + _canister(palette.BUTTER, 0.45).move(0, 0, -0.3)
        + _plant().move(0.68, 0, -0.3)
    )
    cup = foods.tea().turn(x=16).scale(0.62).move(0.1, 0.21, -0.32)
    lower = cup + _canister(palette.LILAC, 0.55).move(0.78, 0, -0.3)
    return (shelf + upper).move(2.95, 3.25, WALL) + (shelf + lower).move(2.95, 1.95, WALL)


def _bunting():
    def sag(x):
        return 5.35 - 0.4 * np.abs(np.sin(np.pi * x / 4.6))

    colours = [palette.CORAL, palette.BUTTER, palette.WHITE, palette.PINK, palette.LILAC]
    flag = shapes.polygon(curves.rounded([(-0.22, 0), (0, -0.52), (0.22, 0)], 0.05, 2, closed=True))
    flags = [
        flag.turn(z=np.degrees(np.arctan((sag(x + 0.1) - sag(x - 0.1)) / 0.2))).move(x, sag(x)).paint(colours[i % 5])
        for i, x in enumerate(np.linspace(-4.31, 4.31, 16))
    ]
    string = shapes.tube([(x, sag(x)) for x in np.linspace(-4.6, 4.6, 25)], 0.018, 4).paint(palette.WOOD)
    return (join(flags) + string).move(z=WALL - 0.05).made_of(PLAIN)


def _clutter():
    """A milk bottle and a pot of cones at the back of the worktop."""
    bottle = shapes.lathe(
        curves.rounded([(0, 0), (0.32, 0), (0.32, 0.68), (0.17, 0.95), (0.17, 1.12)], 0.1, 2), 14
    ).paint("#fffdf6")
    cap = shapes.cylinder(0.2, 0.12, 0.04, 12).move(y=1.1) + shapes.lathe([(0.327, 0.2), (0.327, 0.52)], 14)
    milk = bottle + cap.paint("#6cbcf0") + shapes.polygon(curves.heart(0.22)).move(0, 0.36, -0.335).made_of(PLAIN)
    cone = cones.waffle().keep(lambda x, y, z: y > -0.7).scale(0.7).move(y=1)
    pot = (
        shapes.cylinder(0.38, 0.55, 0.1, 14).paint(palette.BUTTER)
        + cone.turn(z=16).move(x=0.06)
        + cone.turn(z=-17).move(-0.06, -0.06, -0.08)
    )
    return join((prop + shadow(0.55)).move(x, 0, 1) for prop, x in [(milk, -2.2), (pot, 2.35)])


def room():
    parts = {
        "Worktop": _worktop,
        "Window": _window,
        "Shelves": _shelves,
        "Bunting": _bunting,
        "Clutter": _clutter,
        "Floor": _floor,
        "Wall": _wall,
    }
    return [Node(name, seen(make())) for name, make in parts.items()]
