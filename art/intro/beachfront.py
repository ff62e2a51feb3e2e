"""Where the bus stops: a paved road across the beach, with the sea and the sky behind it."""

import numpy as np

from kit import curves, shapes
from kit.beach import beach_hut, headland, lighthouse, palm, parasol
from kit.finishes import MATTE, PAINTED, contact_shadow, fill, gores, printed
from kit.mesh import PLAIN, join
from kit.model import Node, save_model
from kit.palette import BERRY, BUTTER, CORAL, LILAC, PINK, WHITE, blend, lighter, mix
from kit.sticker import flat, slab

HALF_WIDTH = 13
ROAD_NEAR, ROAD_FAR, SHORE = -1.5, 4.6, 16
SAND = "#ffe6ae"
WAVES = 5


def ground(near, far):
    return shapes.quad(2 * HALF_WIDTH, far - near).turn(x=90).move(z=(near + far) / 2)


def road():
    stones = [(64, 64, "#ffe3d2"), (192, 64, "#ffeedd")]
    stones += [(0, 192, "#ffdccb"), (128, 192, "#ffe9d6"), (256, 192, "#ffdccb")]
    paving = printed("paving", fill("#f3c4b0") + "".join(flat(slab(x, y, 120, 114, 24), c) for x, y, c in stones), 256)
    kerb = shapes.box((1.16, 0.2, 0.36), 0.09, 1).keep(lambda x, y, z: (y > 0) & (z < 0.15))
    tones = (lighter(CORAL, 0.2), WHITE)
    kerbs = join(kerb.move(i * 1.2, 0.02, ROAD_NEAR).paint(tones[i % 2]) for i in range(-5, 6))
    pavement = ground(ROAD_NEAR, ROAD_FAR).map_uvs(lambda x, y, z: (x / 2, z / 3.05)).made_of(paving)
    return pavement + kerbs.made_of(PLAIN)


def sand():
    random = np.random.default_rng(4)
    near = ground(-9, ROAD_NEAR).paint(lambda x, y, z: blend(SAND, "#fbd48f", (z + 6) / 4.5))
    far = ground(ROAD_FAR, SHORE + 0.5).paint(lambda x, y, z: blend("#fbd999", SAND, (z - ROAD_FAR) / 6))
    grain = shapes.polygon(curves.circle((0.05, 0.08), 6)).turn(x=90)
    tones = ("#f0c27c", "#fff6dc")
    grains = join(
        grain.scale(random.uniform(0.6, 1.3)).move(x, 0.01, random.uniform(-6.5, -2)).paint(tones[i % 2])
        for i, x in enumerate(np.linspace(-4.5, 4.5, 56))
    )
    return (near + far + grains).made_of(PAINTED)


def wave(row):
    """An upright strip with a crest of foam; row 0 laps the beach and the last is the horizon."""
    share = row / (WAVES - 1)
    x = np.linspace(-HALF_WIDTH, HALF_WIDTH, 79 if share < 1 else 2)
    swell = 0.2 * (1 - share) ** 0.5 * (1 - np.abs(np.sin((x + HALF_WIDTH) * np.pi / 2 + row * np.pi / 2)))
    crest = 0.55 + 3.3 * share**0.9 + swell
    colour = mix("#8cebe2", "#3fa9ec", share)

    def band(low, high):
        return shapes.grid([np.stack(np.broadcast_arrays(x, y, SHORE + 0.6 * row), -1) for y in (low, high)])

    water = band(crest - 1.5, crest).paint(lambda x, y, z: blend(mix(colour, "#3fa9ec", 0.25), colour, y - y.min()))
    return (water + band(crest, crest + 0.1 - 0.06 * share).paint(lighter(colour, 0.85))).made_of(PAINTED)


def sky():
    """A disc of sunbeams, palest in the middle."""
    disc = shapes.lathe([(12, 0), (5.5, 0), (0, 0)], 28).turn(x=-90)

    def beams(rim, parity):
        chosen = disc.keep(lambda x, y, z: np.arctan2(x, y) // (np.pi / 14) % 2 == parity)
        return chosen.paint(lambda x, y, z: blend("#e6f9ff", rim, np.hypot(x, y) / 5.5))

    return (beams("#62c6f6", 0) + beams("#7fd2f8", 1)).made_of(PAINTED)


def starfish():
    arms = shapes.extrude(curves.rounded(curves.star(0.46, 0.2), 0.1, 2, closed=True), 0.14, 0.06, 1).paint(CORAL)
    spots = join(shapes.polygon(curves.circle(0.03, 6)).move(*at, -0.08) for at in curves.star(0.22, 0.05)[::2])
    return (arms.made_of(MATTE) + spots.made_of(PAINTED)).turn(x=52, z=14).move(y=0.24) + contact_shadow(0.55, 0.5, 0.2)


def shell(colour):
    rib = shapes.ellipsoid((0.08, 0.2, 0.07), 6).move(y=0.18)
    fan = join(rib.turn(z=24 * i).paint(lighter(colour, 0.4 * (i % 2))) for i in range(-2, 3))
    return fan.turn(x=45).move(y=0.06).made_of(MATTE) + contact_shadow(0.4, 0.4, 0.2)


def bucket():
    """Full of sand, with a spade stuck in it."""
    pail = shapes.lathe([(0, 0), (0.27, 0), (0.3, 0.04), (0.38, 0.6)], 16).paint("#58bdf2")
    rim = shapes.torus(0.38, 0.05, 16, 6).move(y=0.6)
    heap = shapes.ellipsoid((0.34, 0.16, 0.34), 10).move(y=0.6).paint("#f7cf8a")
    grip = shapes.torus(0.11, 0.04, 10, 5).turn(x=90).move(y=0.62)
    spade = (shapes.tube([(0, 0), (0, 0.5)], 0.045, 6) + grip).turn(z=-18).move(0.06, 0.6).paint(BERRY)
    emblem = shapes.polygon(curves.rounded(curves.star(0.19, 0.09), 0.03, 2, closed=True))
    emblem = emblem.turn(x=-8).move(0, 0.29, -0.35)
    toy = (pail + rim + heap + spade).made_of(MATTE) + emblem.paint(BUTTER).made_of(PAINTED)
    return toy + contact_shadow(0.65, 0.7, 0.22)


def ball():
    skin = gores(shapes.ellipsoid(0.4, 18).paint(BERRY), WHITE, 6).turn(x=-55, z=25).move(y=0.39)
    return skin.made_of(MATTE) + contact_shadow(0.55, 0.6, 0.22)


def gull():
    """Its wings beat by the scale of y."""
    wing = shapes.tube(curves.spline([(0, 0), (0.2, 0.2), (0.52, 0.14)], 3), [0.075, 0.03], 4)
    return wing.mirrored().made_of(PAINTED)


def make():
    horizon = SHORE + 0.6 * WAVES
    hills = headland(4.2, 1.1, "#8fd4b4").move(-6.5, 3.8, horizon)
    hills += headland(2.6, 0.6, "#a9d9e4").move(-2, 3.8, horizon + 1)
    save_model(
        "model/intro/ground",
        Node("Road", road()),
        Node("Sand", sand()),
        Node("Bucket", bucket(), at=(2.3, 0, -4.2)),
        Node("Ball", ball(), at=(3.55, 0, -3.2)),
        Node("Starfish", starfish(), at=(-2.0, 0, -3.1)),
        Node("Shells", shell(PINK).turn(z=-10).move(-3.6, 0, -2.6) + shell(LILAC).turn(z=14).move(-1.5, 0, -5.4)),
    )
    save_model(
        "model/intro/backdrop",
        *(Node(f"Wave{row + 1}", wave(row)) for row in range(WAVES)),
        Node("Hills", hills),
        Node("Lighthouse", lighthouse(), at=(6.3, 2.75, SHORE + 1.5), scale=1.15),
        Node("Palm", palm(13), at=(-5.5, 0, 7), scale=1.6),
        Node("Parasol", parasol(LILAC), at=(5.2, 0, 8), scale=1.5),
        Node("Hut", beach_hut(PINK), at=(-6.3, 0, 13), scale=1.3),
    )
    save_model("model/intro/sky", Node("Beams", sky()))
    save_model("model/intro/gull", Node("Wings", gull()))
