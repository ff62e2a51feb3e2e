"""Tumbo, the mascot: a plump penguin in a paper cap, a bow tie and a striped apron."""

import numpy as np

from eye import add_eyes
from fields import egg, front_of, melt, normal_at, oval, project
from figure import DETAIL, Figure, Manner
from mesh import ball, bow, decal, girdle, lathe, leaf, sheet, solid, spline, stroke, tube
from mouth import Mouth, add_cheeks
from space import SIDES, Y, euler, length, swing, vec

BLUE, WHITE, BLUSH, ORANGE, DARK = "#4a68b0", "#fffdf7", "#ffb0b3", "#ffb030", "#b8561e"
CORAL, MINT, BUTTER = "#ff7565", "#4fcfae", "#ffd54a"


def build():
    manner = Manner(sway=1.2, stance={"paws": (0.42, -0.48, 0.16), "open": 0.5})
    tumbo = Figure("tumbo", manner, neck=1.42, shoulder=(0.58, 1.3, 0.02), hip=(0.3, 0.42, 0))
    add_head(tumbo)
    add_body(tumbo)
    return tumbo


def add_head(tumbo):
    head = melt(egg((0, 2.03, 0), (0.7, 0.62, 0.6)), egg((0, 1.73, 0.02), (0.75, 0.42, 0.6)), softness=0.05)
    add_eyes(tumbo, head, (0.29, 2.07), 0.182, "#43c5f5", (WHITE, WHITE), BLUE)
    add_cheeks(tumbo, head, (0.55, 1.72))
    centre = vec(0, 1.75, 0.55)
    bill = egg(centre, (0.245, 0.185, 0.24))
    lobes = [oval((side * 0.28, 2.08), (0.29, 0.39), side * -6) for _, side in SIDES]
    mask = melt(*lobes, oval((0, 1.72), (0.64, 0.36)), softness=0.02)
    face = solid(head, (0, 1.95, 0), BLUE, 44)
    face = face.painted(lambda p: bill(p) + 0.012, ORANGE).without(lambda p: bill(p) + 0.01)
    tumbo.add(face.painted(front_of(mask), WHITE), "Skull")
    mouth = Mouth(tumbo, bill, centre, y=1.775, width=0.16, height=0.16)
    tumbo.add(mouth.skin(ORANGE, count=8), mouth.weigh)
    mouth.add_inside(DARK)
    beak = leaf((0.37, 0.44, 0.17), ORANGE, taper=0.6, droop=0.05).placed((0, 1.885, 0.5), euler(90))
    tumbo.add(beak, "Skull")
    for _, side in SIDES:
        tumbo.add(decal(head, (side * 0.46, 1.8), (0.135, 0.095), BLUSH, fade_to=WHITE), "Skull", DETAIL)

    cap = paper_cap().placed((0.08, 2.56, 0.03), euler(-6, 0, -9))
    tumbo.add_dangler("Trinket", "Skull", vec(0.08, 2.3, 0), cap, reach=0.1)


def paper_cap():
    """Round at the band and folded flat along an arched crest."""
    band = lathe([(0.4, 0.1), (0.425, 0.095), (0.43, -0.04), (0.3, -0.06)], CORAL, 28)
    crown = lathe([(0, 0.38), (0.4, 0.38), (0.43, 0.35), (0.42, 0.22), (0.41, 0.08)], WHITE, 28)

    def fold(p):
        x, y, z = np.moveaxis(p, -1, 0)
        return np.stack([x * (1 + 0.25 * y), y * (1.05 - 1.9 * x * x), z * (0.85 - 1.8 * y)], axis=-1)

    return (band + crown).warped(fold)


def add_body(tumbo):
    body = melt(egg((0, 0.76, 0.02), (0.8, 0.62, 0.68)), egg((0, 1.25, 0), (0.6, 0.42, 0.5)), softness=0.06)
    tumbo.add(solid(body, (0, 0.9, 0), BLUE, 28).painted(front_of(oval((0, 0.9), (0.62, 0.72))), WHITE), tumbo.trunk)
    tumbo.trim_inside(lambda p: body(p) + 0.06)
    add_apron(tumbo, body)
    tumbo.add(bow(0.22, MINT, BUTTER).placed(project(body, (0, 1.31), lift=0.08), euler(-10)), "Chest")

    def flipper(shoulder, wrist):
        blade = leaf((0.2, length(wrist - shoulder) + 0.34, 0.4), BLUE, taper=0.1)
        return blade.placed((0, -0.16, 0), euler(yaw=60)).placed(shoulder, swing(Y, wrist - shoulder))

    tumbo.add_arms(flipper, reach=0.68)
    toes = [ball((0, 0, 0.12), (0.1, 0.075, 0.22), ORANGE, 10).placed((0.31, 0.07, 0.1), euler(yaw=yaw))
            for yaw in (-18, 14, 46)]
    tumbo.add_legs(tube([(0.3, 0.42, 0), (0.3, 0.13, 0.04)], 0.1, ORANGE, 8, 4), sum(toes[1:], toes[0]))
    tail = leaf((0.4, 0.45, 0.16), BLUE, steps=12).placed((0, 0.45, -0.48), euler(-100))
    tumbo.add_dangler("Tail", "Hips", vec(0, 0.45, -0.5), tail, reach=0.2)


def add_apron(tumbo, body):
    heights = np.linspace(1.22, 0.38, 11)
    half_widths = spline([0.36, 0.44, 0.57, 0.59, 0.42], len(heights))

    def seam(across):
        return np.column_stack([across * half_widths, heights])

    edges = np.linspace(-1, 1, 10)
    for stripe, (left, right) in enumerate(zip(edges, edges[1:])):
        points = project(body, [seam(right), seam(left)], lift=0.022)
        tumbo.add(sheet(points, WHITE if stripe % 2 else CORAL, normal_at(body, points)), tumbo.trunk, DETAIL)
    border = [*seam(-1), (0, 0.38), *seam(1)[::-1], (0, 1.22), seam(-1)[0]]
    tumbo.add(stroke(body, border, 0.026, CORAL, lift=0.018, count=49), tumbo.trunk, DETAIL)
    tumbo.add(girdle(lambda p: body(p) - 0.012, (0.92, 0.85), CORAL), tumbo.trunk, DETAIL)
    for radii, colour, lift in (((0.21, 0.21), CORAL, 0.032), ((0.18, 0.18), WHITE, 0.038)):
        tumbo.add(decal(body, (0, 0.8), radii, colour, lift=lift), tumbo.trunk, DETAIL)
    tumbo.add(ice_cream_badge().placed(project(body, (0, 0.81), lift=0.045)), tumbo.trunk, DETAIL)


def ice_cream_badge():
    cone = lathe([(0, 0), (0.075, 0), (0, -0.16)], ORANGE, 10, depth=0.3)
    return cone + ball((0, 0.05, 0), (0.09, 0.085, 0.035), MINT, 14)
