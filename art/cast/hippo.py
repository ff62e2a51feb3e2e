"""Hippo: wide, slow and jolly, in a sailor's striped jersey and a hat too small for him."""

import numpy as np

from eye import add_eyes
from fields import below, egg, melt, project
from figure import DETAIL, Figure, Manner, arm, sleeve
from mesh import ball, decal, girdle, hoop, lathe, leaf, solid, spline, tube
from mouth import Mouth, add_cheeks
from space import SIDES, euler, vec

LILAC, MUZZLE, ROSE, DARK = "#ad9fe8", "#dccdfb", "#ff9fbd", "#5c3a8c"
WHITE, STRIPE, NAVY, SCARF = "#fffcf5", "#3f8fe6", "#3463b8", "#ff5a5f"


def build():
    stance = {"paws": (0.42, -0.38, 0.22), "smile": 0.9, "open": 0.4}
    manner = Manner(bounce=0.7, sway=1.3, floppiness=1.4, stance=stance)
    hippo = Figure("hippo", manner, neck=1.45, shoulder=(0.58, 1.22, 0.04), hip=(0.34, 0.52, 0))
    add_head(hippo)
    add_body(hippo)
    return hippo


def add_head(hippo):
    head = melt(egg((0, 2.27, 0), (0.6, 0.53, 0.52), 2.2), egg((0, 1.87, -0.02), (0.7, 0.45, 0.55)), softness=0.05)
    centre = (0, 1.8, 0.36)
    bumps = [egg((side * 0.27, 2.05, 0.66), (0.13, 0.1, 0.13)) for _, side in SIDES]
    muzzle = melt(egg(centre, (0.77, 0.37, 0.54), 2.45), *bumps, softness=0.035)
    add_eyes(hippo, head, (0.265, 2.385), 0.175, "#d98a3a", (LILAC, LILAC), DARK, brow_weight=0.024)
    add_cheeks(hippo, muzzle, (0.64, 1.8))
    hippo.add(solid(head, (0, 2.1, 0), LILAC, 32).without(lambda p: muzzle(p) + 0.03), "Skull")
    mouth = Mouth(hippo, muzzle, centre, y=1.785, width=0.37, height=0.255)
    hippo.add(mouth.skin(MUZZLE), mouth.weigh)
    mouth.add_inside(DARK)
    for _, side in SIDES:
        nostril = decal(muzzle, (side * 0.275, 2.06), (0.058, 0.04), DARK, roll=side * -18, lift=0.012)
        hippo.add(nostril, "Skull", DETAIL)
        blush = decal(muzzle, (side * 0.56, 1.93), (0.135, 0.095), ROSE, fade_to=MUZZLE, lift=0.01)
        hippo.add(blush, mouth.weigh, DETAIL)
        gum = project(muzzle, mouth.contour()[10 - side * 4], lift=-0.004)
        tooth = solid(egg((0, 0, 0), (0.046, 0.05, 0.02), 2.8), (0, 0, 0), WHITE, 14).placed(gum - (0, 0.036, 0))
        hippo.add(tooth, lambda p, gum=gum: mouth.weigh(np.tile(gum, (len(p), 1))), DETAIL)

    hippo.add_ears(leaf((0.27, 0.36, 0.15), LILAC, ROSE, taper=-0.2), (0.43, 2.57, -0.04), euler(0, 10, -42))
    hippo.trim_inside(lambda p: head(p) + 0.04)
    crown = lathe(spline([(0, 0.22), (0.15, 0.19), (0.22, 0.08), (0.22, 0)], 6), WHITE, 16)
    brim = lathe([(0.24, 0.04), (0.27, 0.125), (0.3, 0.135), (0.31, 0.11), (0.25, -0.04), (0, -0.04)], WHITE, 16)
    hat = crown + brim.painted(below(0.045), STRIPE) + ball((0, 0.26, 0), 0.065, SCARF, 12)
    hat = hat.placed((-0.08, 2.8, 0.02), euler(4, 0, 11))
    hippo.add_dangler("Trinket", "Skull", vec(-0.06, 2.7, 0), hat, reach=0.1)


def add_body(hippo):
    body = melt(egg((0, 0.82, 0.04), (0.78, 0.54, 0.66)), egg((0, 1.2, 0), (0.55, 0.38, 0.45)), softness=0.06)
    hems = (1.55, 1.45, 1.35, 1.25, 1.15, 1.05, 0.95, 0.85, 0.75, 0.66, 0.52, 0.4, 0.3, 0.25)
    tints = [WHITE] * 3 + [STRIPE, WHITE] * 3 + [NAVY] * 4
    for top, bottom, tint in zip(hems, hems[1:], tints):
        hippo.add(girdle(body, (top, bottom), tint), hippo.trunk)
    hippo.add(hoop(0.775, 0.035, NAVY, 28, depth=0.85).placed((0, 0.66, 0.04)), hippo.trunk)
    hippo.add(hoop(0.5, 0.075, SCARF, depth=0.92).placed((0, 1.41, 0.03), euler(14)), "Chest")
    knot = project(body, (0, 1.27), lift=0.05)
    end = leaf((0.17, 0.3, 0.07), SCARF, taper=0.3, steps=12).placed(knot, euler(-28, 0, -148))
    hippo.add(ball(knot, 0.075, SCARF, 12) + end + end.mirrored(), hippo.trunk)
    hippo.trim_inside(lambda p: np.maximum(body(p), p[..., 1] - 1.4))

    hippo.add_arms(lambda a, b: arm(a, b, 0.165, LILAC) + sleeve(a, b, 0.205, 0.36, STRIPE, WHITE), reach=0.64)
    foot = ball((0.35, 0.11, 0.07), (0.25, 0.13, 0.29), LILAC, 14)
    for angle in np.radians((-32, 0, 32)):
        foot += ball((0.35 + 0.22 * np.sin(angle), 0.085, 0.07 + 0.26 * np.cos(angle)), (0.055, 0.055, 0.04), WHITE, 8)
    hippo.add_legs(tube([(0.34, 0.52, 0), (0.34, 0.22, 0)], [0.24, 0.2], LILAC, 12, 2), foot)
    tail = tube([(0, 0.66, -0.55), (0, 0.62, -0.74), (0, 0.7, -0.88)], [0.08, 0.05, 0.035], LILAC, 8, 5)
    hippo.add_dangler("Tail", "Hips", vec(0, 0.66, -0.58), tail, reach=0.2)
