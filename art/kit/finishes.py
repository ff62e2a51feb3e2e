"""Patterned materials, and the painted-on touches that several props share."""

import numpy as np

from . import shapes
from .drawing import draw, tag
from .mesh import Material
from .palette import PLUM, WHITE, darker, lighter, rgba, to_hex
from .sticker import flat, oval, stroke

# The shop is seen from afar: thinner outlines than these break up into specks.
MATTE = Material("matte", outline=0.017)
GLAZE = Material("glaze", outline=0.017, gloss=0.9)
SHADOW = Material("softshadow", outline=0, gloss=0, unlit=1, blend=True)
PAINTED = Material("painted", outline=0, gloss=0, unlit=1)  # shows its vertex colours as they are
CLOTH = Material("cloth", outline=0, gloss=0, unlit=1, two_sided=True)
DISTANT = Material("distant", outline=0.03, gloss=0)


def fill(colour):
    return tag("rect", x=-1000, y=-1000, width=2000, height=2000, fill=colour)


def printed(name, drawing, width=64, height=None, view=None):
    """An unlit, tiling material for broad surfaces, whose shading is in their vertex colours."""
    return Material(name, outline=0, gloss=0, unlit=1, texture=draw(drawing, width, height, view).convert("RGB"))


def gingham(colour):
    bands = flat("M0 0H32V64H0Z", colour, 0.42) + flat("M0 0H64V32H0Z", colour, 0.42)
    return printed("gingham" + to_hex(colour)[1:], fill("#fffaf0") + bands)


def dotted(colour):
    dots = flat(oval(16, 16, 7) + oval(48, 48, 7), lighter(colour, 0.7))
    return printed("dotted" + to_hex(colour)[1:], fill(colour) + dots)


def striped(colour):
    return printed("striped" + to_hex(colour)[1:], fill(colour) + flat("M16 0H48V64H16Z", lighter(colour, 0.45)))


def planks(colour):
    """Two boards running along u."""
    grain = stroke(
        "M20 18q40 -6 90 0M140 42q50 6 96 -2M60 84q40 6 80 0M170 108q30 -5 70 0M8 112h50", darker(colour, 0.1), 3
    )
    joints = stroke("M0 1H256M0 65H256M124 1V65M30 65V128", darker(colour, 0.3), 2.5)
    second = flat("M0 64H256V128H0Z", WHITE, 0.1)
    return printed("planks" + to_hex(colour)[1:], fill(colour) + second + grain + joints, 256, 128)


def contact_shadow(width, depth, strength=0.3):
    """A soft patch just above y = 0, with the given radii."""
    disc = shapes.lathe([(1, 0), (0.6, 0), (0, 0)], 14)
    tint = rgba(PLUM)
    disc = disc.paint(
        lambda x, y, z: np.where((np.hypot(x, z) < 0.9)[:, None], tint * (1, 1, 1, strength), tint * (1, 1, 1, 0))
    )
    return disc.scale(width, 1, depth).move(y=0.012).made_of(SHADOW)


def gores(mesh, colour, count):
    """Paints every other one of `count` segments round the y axis."""
    return mesh.paint_faces(colour, lambda x, y, z: np.floor(np.arctan2(x, z) / (2 * np.pi) * count) % 2 == 0)


def decal(name, drawing, outline, view, size=128):
    """A flat shape facing the viewer, showing the part `view` of a drawing."""
    return shapes.polygon(outline).made_of(printed(name, drawing, size, round(size * view[3] / view[2]), view))
