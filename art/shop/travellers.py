"""Boats and aircraft that cross the view. Like all walkers they face +z."""

from kit import curves, shapes
from kit.beach import foam
from kit.finishes import DISTANT, PAINTED, gores
from kit.mesh import join
from kit.model import Node, save_model
from kit.palette import BERRY, BUTTER, CORAL, CREAM, PINK, SKY, TEAL, WHITE, WOOD


def plate(outline, depth, colour):
    """A side view, bow to the right, made solid."""
    return shapes.extrude(curves.rounded(outline, 0.08, 2, closed=True), depth, 0.04, 1).paint(colour).made_of(DISTANT)


def hull(colour):
    return plate([(-0.5, 0), (0.42, 0), (0.72, 0.28), (-0.64, 0.24)], 0.36, colour)


def sailboat():
    mast = shapes.tube([(0, 0.2), (0, 1.35)], 0.022, 4).paint(WOOD)
    sails = plate([(-0.05, 0.34), (-0.05, 1.34), (-0.66, 0.34)], 0.04, WHITE) + plate(
        [(0.05, 0.36), (0.62, 0.38), (0.05, 1.16)], 0.04, BUTTER
    )
    return hull(CORAL) + mast + sails


def steamer():
    cabin = plate([(-0.42, 0.2), (0.3, 0.2), (0.24, 0.56), (-0.42, 0.56)], 0.28, WHITE)
    funnel = shapes.cylinder(0.1, 0.3, 0.03, 8).move(-0.14, 0.54).paint(BERRY).made_of(DISTANT)
    porthole = shapes.ellipsoid((0.055, 0.055, 0.16), 8).paint(SKY).made_of(PAINTED)
    smoke = join(
        shapes.ellipsoid(r, 8).move(x, y) for x, y, r in [(-0.2, 0.96, 0.07), (-0.38, 1.08, 0.1), (-0.63, 1.15, 0.13)]
    )
    return (
        hull(BUTTER)
        + cabin
        + funnel
        + join(porthole.move(x, 0.41) for x in (-0.27, -0.08, 0.11))
        + smoke.made_of(PAINTED)
    )


def balloon():
    profile = curves.spline([(0.12, 0.42), (0.36, 0.75), (0.52, 1.12), (0.38, 1.5), (0, 1.64)], 2)
    envelope = gores(shapes.lathe(profile, 12).paint(CORAL), CREAM, 12)
    ropes = shapes.tube([(0.1, 0.15), (0.12, 0.44)], 0.012, 3).mirrored().paint(WOOD).made_of(PAINTED)
    return (envelope + shapes.cylinder(0.13, 0.18, 0.04, 8).paint(WOOD)).made_of(DISTANT) + ropes


def airship():
    envelope = gores(shapes.ellipsoid((0.36, 0.85, 0.36), 12).paint(PINK), WHITE, 12).turn(z=90).move(y=0.8)
    fins = plate([(-0.55, 0.8), (-0.78, 1.18), (-1.0, 1.18), (-0.9, 0.8), (-1.0, 0.42), (-0.78, 0.42)], 0.05, TEAL)
    return envelope.made_of(DISTANT) + fins + plate([(-0.2, 0.28), (0.2, 0.28), (0.28, 0.5), (-0.26, 0.5)], 0.2, BUTTER)


def make():
    for name, mesh in {"sailboat": sailboat(), "steamer": steamer()}.items():
        save_model(f"model/shop/{name}", Node("Body", mesh.turn(y=-90)), Node("Wake", foam(0.45, 0.85).move(y=0.03)))
    for name, mesh in {"balloon": balloon(), "airship": airship()}.items():
        save_model(f"model/shop/{name}", Node("Body", mesh.turn(y=-90)))
