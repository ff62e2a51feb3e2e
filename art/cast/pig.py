"""Pig: small, quick and giggly, in a spotted sundress with a bow at her ear."""

import numpy as np
from kit.mesh import unit

from eye import add_eyes
from fields import below, egg, melt, project
from figure import DETAIL, Figure, Manner, arm, beyond, sleeve
from mesh import ball, bow, circle, decal, lathe, leaf, rings, solid, spline, tube
from mouth import Mouth, add_cheeks
from space import SIDES, euler, vec

PINK, ROSE, BLUSH, TROTTER, DARK = "#ffbfc4", "#ff93a8", "#ff94a6", "#d9738f", "#a83a5c"
DRESS, TRIM, RIBBON, SHOE = "#3fc9c0", "#fffaf0", "#ffd23f", "#f2545b"


def build():
    manner = Manner(bounce=1.2, floppiness=1.2, stance={"paws": (0.4, -0.38, 0.22), "open": 0.4})
    pig = Figure("pig", manner, neck=1.42, shoulder=(0.38, 1.26, 0.02), hip=(0.23, 0.58, 0))
    add_head(pig)
    add_body(pig)
    return pig


def add_head(pig):
    centre = (0, 2.0, 0)
    head = melt(egg((0, 2.1, 0), (0.7, 0.62, 0.6)), egg((0, 1.81, 0.05), (0.78, 0.41, 0.58), 2.25), softness=0.05)
    add_eyes(pig, head, (0.325, 2.17), 0.18, "#3f9fe0", (PINK, PINK), "#c9607f", lashes=2)
    add_cheeks(pig, head, (0.56, 1.8))
    mouth = Mouth(pig, head, centre, y=1.755, width=0.215, height=0.22)
    pig.add(mouth.skin(PINK), mouth.weigh)
    mouth.add_inside(DARK)

    snout_centre = project(head, (0, 1.965)) + (0, 0, 0.07)
    snout = egg(snout_centre, (0.2, 0.134, 0.14), 2.5)
    pig.add(solid(snout, snout_centre, ROSE, 24), "Skull")
    pig.add(decal(snout, (-0.05, 2.055), (0.055, 0.016), "#ffd3d9", roll=6), "Skull", DETAIL)
    for _, side in SIDES:
        pig.add(decal(snout, (side * 0.075, 1.96), (0.034, 0.052), DARK, roll=side * 8), "Skull", DETAIL)
        pig.add(decal(head, (side * 0.53, 1.9), (0.17, 0.115), BLUSH, fade_to=PINK), mouth.weigh, DETAIL)

    pig.add_ears(leaf((0.46, 0.62, 0.17), PINK, ROSE, taper=0.55, droop=0.16), (0.37, 2.42, 0), euler(6, 12, -35))
    pig.add(bow(0.25, RIBBON, "#ffb52e").placed((0.3, 2.66, 0.3), euler(-28, 14, -24)), "Skull")
    curl = [(-0.02, 2.7, 0.12), (-0.07, 2.82, 0.14), (-0.15, 2.85, 0.14), (-0.18, 2.79, 0.14)]
    pig.add(tube(curl, [0.045, 0.036, 0.018], PINK, 8), "Skull")
    pig.trim_inside(head)


def add_body(pig):
    profile = spline([(0, 1.55), (0.3, 1.47), (0.46, 1.2), (0.54, 0.92), (0.63, 0.68), (0.72, 0.5)], 8)
    folds = [0] * 5 + [0.01, 0.025, 0.04, 0.04, 0]
    dress = lathe([*profile, (0.7, 0.46), (0, 0.44)], DRESS, 30, depth=0.88, flutes=10, flute_depth=folds)
    pig.add(dress.painted(below(0.575), TRIM), pig.trunk)
    for row, y in enumerate((1.12, 0.92, 0.72)):
        for step in range(10):
            pig.add(spot(profile, y, 36 * (step + row / 2)), pig.trunk, DETAIL)
    for _, side in SIDES:
        collar = ball((0, 0, 0), (0.2, 0.13, 0.045), TRIM, 14).placed((0.17, 1.33, 0.32), euler(-30, 24, 18))
        pig.add(collar.mirrored(side), "Chest")
    pig.add(ball((0, 1.25, 0.405), (0.05, 0.05, 0.03), RIBBON, 10), "Chest", DETAIL)

    pig.add_arms(lambda a, b: arm(a, b, 0.125, PINK).painted(beyond(a, b, 1.04), TROTTER) +
                 sleeve(a, b, 0.17, 0.3, DRESS, TRIM), reach=0.62)
    leg = tube([(0.23, 0.55, 0), (0.23, 0.18, 0)], [0.17, 0.135], PINK, 12, 3).painted(below(0.28), TRIM)
    pig.add_legs(leg, ball((0.24, 0.11, 0.07), (0.18, 0.125, 0.25), SHOE, 14))
    coil = [(0.09 * np.sin(a), 0.8 + 0.09 * (1 - np.cos(a)), -0.48 - 0.035 * a) for a in np.linspace(0, 9, 10)]
    pig.add_dangler("Tail", "Hips", vec(0, 0.8, -0.48), tube(coil, [0.045, 0.025], ROSE, 5, 16), reach=0.15)


def spot(profile, y, bearing):
    """A polka dot, wrapped round the dress at a height and a bearing in degrees."""
    flat = np.array([0, 0.05])[:, None, None] * circle(10)
    heights = y + flat[..., 1]
    radii = np.interp(heights, profile[::-1, 1], profile[::-1, 0])
    angles = np.radians(bearing) + flat[..., 0] / radii
    around = np.stack([np.sin(angles), 0 * angles, np.cos(angles) * 0.88], axis=-1)
    return rings(around * (radii[..., None] + 0.016) + heights[..., None] * (0, 1, 0), TRIM, unit(around + (0, 0.3, 0)))
