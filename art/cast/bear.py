"""Bear: round, cosy and a little sleepy, in green dungarees over a yellow shirt."""

from eye import add_eyes
from fields import below, egg, front_of, melt, oval, project
from figure import DETAIL, Figure, Manner, arm, sleeve
from mesh import ball, decal, hoop, leaf, solid, stroke, tube
from mouth import Mouth, add_cheeks
from space import SIDES, euler, vec

FUR, CREAM, BLUSH, DARK = "#d18f52", "#ffe6bd", "#f58f73", "#5e3226"
SHIRT, DENIM, SEAM, BUTTON = "#ffd84d", "#4fb86a", "#3a9a58", "#ff6b5a"


def build():
    manner = Manner(bounce=0.9, sway=1.1, floppiness=0.7, stance={"paws": (0.16, -0.4, 0.44), "open": 0.4})
    bear = Figure("bear", manner, neck=1.47, shoulder=(0.49, 1.28, 0.03), hip=(0.29, 0.55, 0))
    add_head(bear)
    add_body(bear)
    return bear


def add_head(bear):
    skull = melt(egg((0, 2.17, 0), (0.7, 0.61, 0.58)), egg((0, 1.88, 0.02), (0.78, 0.42, 0.56)), softness=0.05)
    head = melt(skull, egg((0, 1.86, 0.46), (0.33, 0.29, 0.3)), softness=0.035)
    add_eyes(bear, head, (0.335, 2.25), 0.18, "#6fcf6a", (FUR, FUR), DARK, brow_weight=0.026)
    add_cheeks(bear, head, (0.56, 1.84))
    mouth = Mouth(bear, head, (0, 2.0, 0), y=1.825, width=0.2, height=0.2)
    bear.add(mouth.skin(FUR).painted(front_of(oval((0, 1.84), (0.36, 0.295))), CREAM), mouth.weigh)
    mouth.add_inside(DARK)

    tip = project(head, (0, 2.01), lift=0.015)
    nose = ball((0, 0, 0), (0.12, 0.082, 0.08), DARK, 14).warped(lambda p: p * (1 + 4.5 * p[..., 1:2] * (1, 0, 0)))
    bear.add(nose.placed(tip), "Skull")
    bear.add(ball(tip + (-0.035, 0.038, 0.062), (0.04, 0.017, 0.012), "#d9b3a3", 10, roll=8), "Skull", DETAIL)
    bear.add(stroke(head, [(0, 1.97), (0, mouth.contour()[10, 1] + 0.012)], 0.011, DARK, count=5), mouth.weigh, DETAIL)
    for _, side in SIDES:
        bear.add(decal(head, (side * 0.55, 1.95), (0.15, 0.105), BLUSH, fade_to=FUR), mouth.weigh, DETAIL)
        for y, roll in ((1.93, -92), (1.82, -116)):
            tuft = leaf((0.2, 0.26, 0.18), FUR, taper=0.35, steps=12).placed((0.62, y, 0.05), euler(roll=roll))
            bear.add(tuft.mirrored(side), mouth.weigh)
    for x, roll, height in ((-0.07, 28, 0.24), (0, -4, 0.3), (0.07, -38, 0.23)):
        tuft = leaf((0.15, height, 0.14), FUR, taper=0.3, steps=10)
        bear.add(tuft.placed((x, 2.66, 0.14), euler(roll=roll)), "Skull")
    bear.add_ears(leaf((0.5, 0.5, 0.22), FUR, CREAM, taper=-0.05, steps=20), (0.43, 2.5, -0.03), euler(0, 8, -35))
    bear.trim_inside(head)


def add_body(bear):
    body = melt(egg((0, 0.84, 0.03), (0.64, 0.52, 0.56)), egg((0, 1.24, 0), (0.48, 0.36, 0.4)), softness=0.06)
    bib = egg((0, 0.9, 0), (0.33, 0.36, 2), 6)
    bear.add(solid(body, (0, 0.95, 0), SHIRT, 28).painted(melt(bib, below(0.88), softness=0.02), DENIM), bear.trunk)
    bear.add(hoop(0.37, 0.055, BUTTON, depth=0.9).placed((0, 1.47, 0.02), euler(8)), "Chest")
    pocket = [(-0.15, 1.06), (-0.135, 0.92), (0, 0.85), (0.135, 0.92), (0.15, 1.06)]
    bear.add(stroke(body, pocket, 0.014, SEAM, count=11) + stroke(body, pocket[::4], 0.018, SEAM), bear.trunk, DETAIL)
    for _, side in SIDES:
        front = project(body, [(0.24, 1.2), (0.28, 1.35), (0.32, 1.47)])
        strap = tube([*front, (0.34, 1.53, 0), *(front[::-1] * (1, 1, -0.9))], 0.05, DENIM, 6, 11)
        button = ball(project(body, (0.235, 1.18), lift=0.045), (0.062, 0.062, 0.035), BUTTON, 10)
        bear.add((strap + button).mirrored(side), bear.trunk)

    def furry_arm(shoulder, wrist):
        paw = arm(shoulder, wrist, 0.155, FUR) + ball(wrist + (-0.02, -0.01, 0.135), (0.095, 0.085, 0.045), CREAM, 10)
        return paw + sleeve(shoulder, wrist, 0.19, 0.34, SHIRT, BUTTON)

    bear.add_arms(furry_arm, reach=0.64)
    leg = tube([(0.29, 0.55, 0), (0.29, 0.24, 0)], [0.23, 0.195], DENIM, 12, 2)
    foot = ball((0.3, 0.11, 0.09), (0.21, 0.13, 0.28), FUR, 14)
    foot += hoop(0.19, 0.045, "#a5e6a8", 14).placed((0.29, 0.25, 0))
    bear.add_legs(leg, foot)
    bear.add_dangler("Tail", "Hips", vec(0, 0.66, -0.45), ball((0, 0.68, -0.6), 0.15, FUR, 12), reach=0.1)
