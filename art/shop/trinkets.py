"""Small things that stand at the back of the counter, clear of the cone's lane."""

import numpy as np

from kit import curves, shapes
from kit.finishes import PAINTED, contact_shadow, gores
from kit.mesh import PLAIN, join
from kit.palette import BERRY, BUTTER, CORAL, CREAM, LEAF, LILAC, PINK, SKY, TEAL, WHITE, darker


def cup(colour):
    profile = [(0.14, 0), (0.2, 0.3), (0.22, 0.36), (0.18, 0.36), (0.16, 0.28), (0, 0.28)]
    return gores(shapes.lathe(profile, 12).paint(colour), CREAM, 12) + contact_shadow(0.32, 0.28)


def flowers():
    petals = 0.1 + 0.085 * np.abs(np.sin(np.linspace(0, 6 * np.pi, 36, endpoint=False))) ** 0.6
    bloom = shapes.polygon(curves.circle(1, 36) * petals[:, None]).made_of(PAINTED)
    eye = shapes.polygon(curves.circle(0.055, 10)).move(z=-0.02).paint(BUTTER).made_of(PAINTED)
    parts = [cup(CORAL)]
    for x, y, z, colour in [(-0.16, 0.62, -0.05, WHITE), (0.02, 0.84, 0.03, PINK), (0.16, 0.58, -0.08, LILAC)]:
        stem = shapes.tube([(0, 0.28, 0), (x, y, z + 0.04)], 0.016, 4).paint(darker(LEAF, 0.2)).made_of(PLAIN)
        edge = bloom.scale(1.1).move(z=0.01).paint(darker(colour, 0.8))
        parts += [stem, (bloom.paint(colour) + edge + eye).move(x, y, z)]
    return join(parts)


def spoons():
    spoon = shapes.tube([(0, 0.1), (0, 0.6)], 0.02, 4) + shapes.ellipsoid((0.07, 0.1, 0.025), 6).move(y=0.66)
    return cup(SKY) + join(spoon.paint(colour).turn(z=lean) for lean, colour in [(-16, BERRY), (0, BUTTER), (16, TEAL)])
