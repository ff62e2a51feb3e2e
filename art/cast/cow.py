"""Cow: tall, dreamy and fond of dancing, in a red gingham frock with a bell at her throat."""

import numpy as np
from kit.mesh import unit

from eye import add_eyes
from fields import egg, front_of, melt, oval
from figure import DETAIL, Figure, Manner, arm, beyond, sleeve
from mesh import ball, decal, hoop, lathe, leaf, solid, spline, tube
from mouth import Mouth, add_cheeks
from space import SIDES, euler, vec

MILK, PATCH, MUZZLE, ROSE, DARK = "#fffaf2", "#b67c58", "#ffc4bd", "#ff97a0", "#b04f63"
HORN, HOOF, GOLD, RED, CHECK, COLLAR = "#ffe09a", "#7a5144", "#ffc933", "#f4525f", "#ffa9a6", "#4aa8e8"


def build():
    manner = Manner(sway=1.2, floppiness=1.5, stance={"paws": (0.4, -0.42, 0.22), "head_roll": 4, "open": 0.35})
    cow = Figure("cow", manner, neck=1.52, shoulder=(0.42, 1.33, 0.02), hip=(0.25, 0.62, 0))
    add_head(cow)
    add_body(cow)
    return cow


def add_head(cow):
    head = melt(egg((0, 2.27, 0), (0.62, 0.56, 0.54), 2.15), egg((0, 1.95, 0.02), (0.62, 0.42, 0.5)), softness=0.05)
    centre = (0, 1.83, 0.32)
    muzzle = egg(centre, (0.55, 0.315, 0.46), 2.3)
    add_eyes(cow, head, (0.275, 2.335), 0.178, "#b67af0", (PATCH, MILK), HOOF, lashes=2)
    add_cheeks(cow, muzzle, (0.48, 1.8))
    hide = solid(head, (0, 2.15, 0), MILK, 36).without(lambda p: muzzle(p) + 0.03)
    round_eye = front_of(oval((0.38, 2.38), (0.3, 0.33), -20), -0.1)
    patch = melt(round_eye, egg((0.55, 2.55, 0), (0.3, 0.3, 0.4)), softness=0.03)
    cow.add(hide.painted(patch, PATCH).painted(egg((-0.4, 2.4, -0.45), (0.35, 0.3, 0.35)), PATCH), "Skull")
    mouth = Mouth(cow, muzzle, centre, y=1.785, width=0.25, height=0.21)
    cow.add(mouth.skin(MUZZLE, count=14), mouth.weigh)
    mouth.add_inside(DARK)
    for _, side in SIDES:
        cow.add(decal(muzzle, (side * 0.17, 1.99), (0.05, 0.036), DARK, roll=side * -25, lift=0.01), "Skull", DETAIL)
        cow.add(decal(muzzle, (side * 0.39, 1.91), (0.1, 0.075), ROSE, fade_to=MUZZLE), mouth.weigh, DETAIL)
        horn = tube([(0.3, 2.7, 0), (0.43, 2.86, 0), (0.42, 3.04, 0)], [0.1, 0.08, 0.035], HORN, 10, 6)
        cow.add(horn.mirrored(side), "Skull")
    for x, y, z, radius in ((-0.14, 2.79, 0.2, 0.11), (0.0, 2.84, 0.19, 0.14), (0.14, 2.79, 0.2, 0.11)):
        cow.add(ball((x, y, z), radius, "#f2a544", 14), "Skull")
    cow.add_ears(leaf((0.35, 0.58, 0.15), PATCH, MUZZLE, taper=0.2), (0.52, 2.5, -0.02), euler(0, 0, -96))
    cow.add(daisy().placed((-0.5, 2.72, 0.2), euler(-22, -26)), "Skull")
    cow.trim_inside(lambda p: head(p) + 0.03)


def daisy():
    flower = ball((0, 0, 0.02), (0.055, 0.055, 0.04), GOLD, 10)
    for petal in range(5):
        flower += ball((0, 0.095, 0), (0.058, 0.07, 0.025), COLLAR, 8).placed(rotation=euler(roll=72 * petal))
    return flower


def gingham(profile, checks=18):
    """A frock whose every band is a ring of checks."""
    bands = []
    for row in range(len(profile) - 1):
        tints = (RED, CHECK) if row % 2 else (CHECK, MILK)
        band = lathe(profile[row:row + 2], tints[0], checks * 2, depth=0.88)
        bands.append(band.tinted(lambda p: np.sin(checks / 2 * np.arctan2(p[..., 0], p[..., 2] / 0.88)) > 0, tints[1]))
    return sum(bands[1:], bands[0])


def add_body(cow):
    profile = spline([(0.24, 1.58), (0.44, 1.33), (0.54, 1.03), (0.61, 0.76), (0.65, 0.55)], 8)
    frock = gingham(profile) + lathe([profile[-1], (0, 0.5)], CHECK, 36, depth=0.88)
    cow.add(frock.shaded_like(lambda p: unit((p - (0, 0.7, 0)) * (1, 0.35, 1.3))), cow.trunk)
    frill = lathe([(0.62, 0.63), (0.69, 0.56), (0.71, 0.49), (0.6, 0.5)], MILK, 30, 0.88, 10, [0, 0.02, 0.04, 0])
    cow.add(frill, cow.trunk)
    cow.add(hoop(0.37, 0.055, COLLAR, depth=0.95).placed((0, 1.47, 0.04), euler(14)), "Chest")
    bell = lathe(spline([(0, 0), (0.075, -0.035), (0.1, -0.14), (0.135, -0.22), (0, -0.22)], 7), GOLD, 12)
    bell += ball((0, -0.24, 0), 0.04, HOOF, 8)
    cow.add_dangler("Trinket", "Chest", vec(0, 1.41, 0.44), bell.placed((0, 1.39, 0.47), euler(-22)), reach=0.03)

    cow.add_arms(lambda a, b: arm(a, b, 0.13, MILK).painted(beyond(a, b, 0.9), HOOF) +
                 sleeve(a, b, 0.18, 0.3, RED, MILK))
    leg = tube([(0.25, 0.6, 0), (0.25, 0.18, 0)], [0.17, 0.14], MILK, 12, 4)
    leg = leg.painted(egg((0.36, 0.4, 0.1), (0.15, 0.1, 0.15)), PATCH)
    cow.add_legs(leg, solid(egg((0.25, 0.11, 0.04), (0.18, 0.115, 0.22), 2.8), (0.25, 0.11, 0.04), HOOF, 14))
    tail = tube([(0, 0.85, -0.48), (0, 0.75, -0.72), (0, 0.85, -0.92)], 0.035, MILK, 6, 6)
    tail += leaf((0.17, 0.28, 0.17), PATCH, steps=10).placed((0, 0.83, -0.9), euler(-40))
    cow.add_dangler("Tail", "Hips", vec(0, 0.85, -0.5), tail, reach=0.35)
