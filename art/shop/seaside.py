"""The view from the window: promenade, beach and sea, and what stands on them."""

import numpy as np

from kit import shapes
from kit.beach import beach_hut, headland, lighthouse, palm, parasol, sandcastle
from kit.finishes import CLOTH, DISTANT, PAINTED, fill, printed
from kit.mesh import PLAIN, join
from kit.model import Node, save_model
from kit.palette import BUTTER, CORAL, LILAC, MINT, PINK, SKY, TEAL, WHITE, blend
from kit.sticker import flat, slab
from layout import GROUND, RAILING, SHORE
from sky import SAND

LEFT, RIGHT = -15.0, 39.0
LAMP_SPACING = 9.0
SEA_TILE = (6.75, 2.0)


def ground(near, far):
    return shapes.quad(RIGHT - LEFT, far - near).turn(x=90).move((LEFT + RIGHT) / 2, 0, (near + far) / 2)


def promenade():
    stones = [(32, 32, "#ffe3d2"), (96, 32, "#ffeedd"), (0, 96, "#ffdccb"), (64, 96, "#ffe9d6"), (128, 96, "#ffdccb")]
    paving = printed(
        "paving", fill("#f3c9b6") + "".join(flat(slab(x, y, 60, 58, 10), tone) for x, y, tone in stones), 128
    )
    pavement = ground(18, RAILING + 0.3).map_uvs(lambda x, y, z: (x / 1.8, z / 3.2)).made_of(paving)
    return pavement + ground(RAILING + 0.3, SHORE + 0.1).paint(
        lambda x, y, z: blend("#fbd999", SAND, z - RAILING - 1)
    ).made_of(PAINTED)


def railing():
    """One stretch, from a lamp at x = 0 to the next."""
    picket = shapes.lathe([(0.06, 0), (0.08, 0.72), (0, 0.8)], 6).paint(WHITE)
    bars = join(shapes.tube([(0, y), (LAMP_SPACING, y)], 0.04, 4) for y in (0.28, 0.54)).paint(WHITE)
    kerb = (
        shapes.box((LAMP_SPACING + 0.1, 0.12, 0.4), 0.05, 1)
        .move(LAMP_SPACING / 2, 0.04)
        .paint("#f6bfae")
        .made_of(PLAIN)
    )
    return (join(picket.move(x=x) for x in np.arange(1, LAMP_SPACING)) + bars).made_of(DISTANT) + kerb


def lamp():
    column = shapes.lathe([(0.17, 0), (0.15, 0.5), (0.07, 0.65), (0.055, 4.55), (0.17, 4.65), (0, 4.66)], 8).paint(TEAL)
    globe = shapes.ellipsoid(0.26, 10).move(y=4.88).paint("#fff6c8")
    hat = shapes.lathe([(0.2, 5.04), (0.08, 5.18), (0, 5.28)], 8).paint(TEAL)
    return (column + globe + hat).made_of(DISTANT)


def bunting(name):
    """Hangs from y = 0 between two lamps. The flags stand out in z, so the wind can scale that to stir them."""

    def cord(x):
        return -0.6 * np.sin(np.pi * x / LAMP_SPACING)

    def pennant(i, x):
        corners = [(x - 0.2, cord(x - 0.2)), (x, cord(x) - 0.46), (x + 0.2, cord(x + 0.2))]
        cloth = shapes.polygon(corners).paint([CORAL, BUTTER, WHITE, TEAL, PINK][i % 5])
        return cloth.warp(lambda px, py, pz: (px, py, (py < cord(x) - 0.3) * 0.25 * np.sin(i * 2.4)))

    xs = np.linspace(0, LAMP_SPACING, 17)
    line = shapes.tube(np.stack([xs, cord(xs)], -1), 0.016, 3).paint(WHITE)
    flags = join(pennant(i, x) for i, x in enumerate(xs[1:-1]))
    return Node(name, (line + flags).made_of(CLOTH), at=(0, 4.5, 0))


def sea():
    """An upright strip behind the beach; a picture of waves reads better so than lying flat."""
    width, height = SEA_TILE
    tiles = [shapes.quad(width, height).move(x + width / 2, height / 2) for x in np.arange(LEFT, RIGHT, width)]
    return join(tiles).move(0, GROUND - 0.05, SHORE).made_of(PAINTED)


def make():
    beach = {
        "Parasol": [
            (parasol(CORAL), -3.9, 33),
            (parasol(BUTTER), 8.4, 32.5),
            (parasol(TEAL), 18.6, 33.5),
            (parasol(PINK), 27.4, 32.5),
        ],
        "Hut": [(beach_hut(colour), x, 34) for colour, x in [(SKY, -6.6), (PINK, 13.0), (MINT, 14.7), (LILAC, 29.6)]],
        "Palm": [(palm().scale(0.85), -1.2, 33), (palm().scale(-1, 1, 1), 11.0, 35), (palm().scale(0.85), 21.0, 34)],
        "Castle": [(sandcastle(), 3.3, 32), (sandcastle(), 23.4, 32)],
    }
    props = [
        Node(f"{kind}{number}", mesh, at=(x, GROUND, z))
        for kind, places in beach.items()
        for number, (mesh, x, z) in enumerate(places, 1)
    ]
    stretches = [
        Node(f"Railing{number}", railing() + lamp(), bunting(f"Bunting{number}"), at=(x, GROUND, RAILING))
        for number, x in enumerate(np.arange(-11.8, 33, LAMP_SPACING), 1)
    ]
    horizon = GROUND - 0.07 + SEA_TILE[1]
    hills = [
        (-6, 3.4, 0.8, "#8fd4b4"),
        (13, 4.0, 0.9, "#8fd4b4"),
        (17.5, 2.4, 0.5, "#b9d8ec"),
        (29, 3.4, 0.8, "#8fd4b4"),
    ]
    save_model(
        "model/shop/seaside",
        Node("Ground", promenade().move(y=GROUND)),
        Node("Sea", sea()),
        Node(
            "Hills", join(headland(*look).move(x, horizon, SHORE + 0.2 + i / 10) for i, (x, *look) in enumerate(hills))
        ),
        Node("Lighthouse", lighthouse(), at=(4.6, 0.1, SHORE - 0.8), scale=0.8),
        *props,
        *stretches,
    )
