"""What stands on a beach, for the shop's window and the title screen. Each stands on y = 0."""

import numpy as np

from . import curves, shapes
from .finishes import CLOTH, DISTANT, PAINTED, contact_shadow, gores
from .mesh import join
from .palette import BERRY, CORAL, CREAM, WHITE, WOOD, blend, darker, lighter

GREEN = "#7fd39a"


def parasol(colour):
    canopy = shapes.lathe([(0, 1.32), (0.9, 1.22), (0.92, 1.3), (0.68, 1.56), (0.34, 1.72), (0, 1.77)], 12).paint(
        colour
    )
    pole = shapes.tube([(0, 0), (0, 1.85)], 0.035, 5).paint(CREAM)
    towel = shapes.surface(lambda u, v: (u * 1.3 - 0.4, 0.02, v * 1.1 - 1.2), 5, 1).paint(lighter(colour, 0.15))
    towel = towel.paint_faces(WHITE, lambda x, y, z: (x + 0.4) // 0.26 % 2 == 1).made_of(PAINTED)
    return (
        (gores(canopy, WHITE, 12) + pole).turn(z=-9).made_of(DISTANT)
        + towel
        + contact_shadow(1.0, 0.9, 0.16).move(0.3, 0.02)
    )


def beach_hut(colour):
    gable = [(-0.6, 0), (0.6, 0), (0.6, 1.15), (0, 1.6), (-0.6, 1.15)]
    walls = shapes.extrude(gable, 1.0, 0.04, 1).paint(colour)
    eaves = [(-0.76, 1.02), (0, 1.58), (0.76, 1.02), (0.82, 1.13), (0, 1.76), (-0.82, 1.13)]
    roof = shapes.extrude(eaves, 1.2, 0.04, 1).paint(WHITE)
    boards = join(shapes.quad(0.13, 1.1).move(x, 0.57, -0.51) for x in (-0.42, -0.14, 0.14, 0.42)).paint(
        lighter(colour, 0.6)
    )
    door = (
        shapes.polygon([(-0.23, 0), (0.23, 0), *curves.arc(0.23, 0, 180, 7, (0, 0.65))])
        .move(z=-0.53)
        .paint(darker(colour, 0.35))
    )
    porthole = shapes.polygon(curves.circle(0.11, 10)).move(0, 1.25, -0.53).paint(WHITE)
    return (walls + roof).made_of(DISTANT) + (boards + door + porthole).made_of(PAINTED) + contact_shadow(1.0, 1.0, 0.2)


def palm(segments=7):
    """More `segments` make it rounder, for standing near the camera."""
    spine = curves.spline([(0, 0), (0.08, 1.0), (0.3, 2.0), (0.62, 2.9)], 3)
    trunk = (
        shapes.tube(spine, [0.19, 0.11], 7)
        .paint(WOOD)
        .paint_faces(lighter(WOOD, 0.25), lambda x, y, z: y // 0.33 % 2 == 1)
    )
    leaf = (
        shapes.ellipsoid((0.72, 0.17, 0.22), segments)
        .warp(lambda x, y, z: (x + 0.68, y - 0.36 * x * x + 0.18, z))
        .paint(GREEN)
    )
    fronds = join(
        leaf.turn(z=lift, y=turn)
        for turn, lift in [(0, -12), (180, -12), (25, 28), (160, 30), (70, -20), (115, -5), (250, 60)]
    )
    nuts = shapes.ellipsoid(0.12, 5).move(0.11, -0.14, -0.16).mirrored().paint(darker(WOOD, 0.5))
    return (trunk + (fronds + nuts).move(0.62, 2.95)).made_of(DISTANT) + contact_shadow(0.7, 0.6, 0.2)


def sandcastle():
    def tower(x, height):
        keep = shapes.lathe(
            [(0.22, 0), (0.17, height), (0.22, height + 0.02), (0.22, height + 0.1), (0, height + 0.36)], 8
        )
        return keep.move(x=x).paint("#f2c57e")

    ball = gores(shapes.ellipsoid(0.24, 12).paint(BERRY), WHITE, 6).turn(x=-50, z=25).move(1.05, 0.24, -0.3)
    pennant = shapes.polygon([(0, 1.0), (0.3, 1.12), (0, 1.24)]).paint(BERRY).made_of(CLOTH)
    return (
        (tower(-0.34, 0.35) + tower(0, 0.66) + tower(0.34, 0.35) + ball).made_of(DISTANT)
        + pennant
        + contact_shadow(0.8, 0.5, 0.2)
    )


def lighthouse():
    """On its islet, which stands in the water at y = 0."""
    tower = shapes.lathe([(0.46 - 0.034 * i, 0.3 + 0.38 * i) for i in range(6)], 12).paint(WHITE)
    tower = tower.paint_faces(CORAL, lambda x, y, z: (y - 0.3) // 0.38 % 2 == 0)
    gallery = shapes.cylinder(0.42, 0.11, 0.03, 12).move(y=2.18).paint(WHITE)
    light = shapes.lathe([(0.23, 2.28), (0.23, 2.62)], 10).paint("#ffe873")
    roof = shapes.lathe([(0, 2.6), (0.36, 2.6), (0.2, 2.82), (0.04, 2.94), (0.06, 3.0), (0, 3.06)], 10).paint(CORAL)
    window = shapes.polygon(curves.rectangle(0.13, 0.2, 0.06, 2)).paint("#5b8fc4").made_of(PAINTED)
    rocks = [
        ((0, 0.05, 0), (1.0, 0.38, 0.55), GREEN),
        ((-0.9, 0, -0.2), (0.42, 0.26, 0.3), "#c9bcd6"),
        ((0.85, 0, -0.25), (0.5, 0.22, 0.3), "#d9cde0"),
    ]
    islet = join(shapes.ellipsoid(radii, 8).move(*centre).paint(colour) for centre, radii, colour in rocks)
    islet = islet.warp(lambda x, y, z: (x, np.maximum(y, 0), z))
    solid = (tower + gallery + light + roof + islet).made_of(DISTANT)
    return solid + window.move(0, 0.88, -0.43) + window.move(0, 1.62, -0.36) + foam(1.55, 0.95)


def foam(width, depth):
    return shapes.polygon(curves.circle((width, depth), 16)).turn(x=90).paint("#eafcff").made_of(PAINTED)


def headland(width, height, colour):
    """Hazy hills on the horizon."""
    ridge = [(-1, 0), (-0.7, 0.45), (-0.35, 1), (0.05, 0.62), (0.4, 0.72), (0.75, 0.3), (1, 0)]
    hills = shapes.polygon(curves.spline(ridge, 4) * (width, height))
    return hills.paint(lambda x, y, z: blend(lighter(colour, 0.35), colour, y / height)).made_of(PAINTED)
