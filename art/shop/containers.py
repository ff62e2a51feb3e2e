"""What the player takes things from: the tub, syrup bottles, sprinkle shakers and decoration boxes."""

import numpy as np

import sweets
from kit import curves, shapes
from kit.drawing import draw
from kit.finishes import GLAZE, MATTE, PAINTED, decal, fill
from kit.mesh import Material, join
from kit.model import Node, save_model
from kit.palette import BUTTER, CHOCOLATE, CORAL, CREAM, LEAF, SKY, blend, darker, lighter
from kit.sticker import flat, oval, placed, rosette, shine, slab, solid, stroke

TUB_DEPTH = 0.5


def tub():
    """Its origin is the middle of its opening, which is 1.1 by 0.8."""
    opening = curves.rectangle(1.1, 0.8, 0.16, 5)
    outside = [(0.03, -TUB_DEPTH), (0.04, -0.14), (0.11, -0.13)]
    lip = [(0.125, -0.02), (0.11, 0.025), (0.06, 0.045), (0.015, 0.03), (0, 0)]
    shell = shapes.loft(opening, outside + lip).paint(lambda x, y, z: blend("#b9cfe6", "#f6fbff", 1 + y * 7))
    floor = shapes.polygon(opening).turn(x=90).move(y=-TUB_DEPTH).paint("#c9dcee")
    walls = shapes.loft(opening, [(0, 0), (0, -0.1), (0, -TUB_DEPTH)])
    walls = walls.paint(lambda x, y, z: blend("#e3eefa", "#a9bfdc", -y / TUB_DEPTH * 0.8 + abs(x) * 0.35))
    return shell.made_of(GLAZE) + (walls + floor).made_of(PAINTED)


def plus_sign():
    """A round badge facing the viewer. It has one material, so that it is one renderer."""
    arm = [(0.07, -0.07), (0.23, -0.07), (0.23, 0.07)]
    cross = np.concatenate([np.array(arm) @ np.linalg.matrix_power([[0, 1], [-1, 0]], i) for i in range(4)])
    plus = shapes.extrude(curves.rounded(cross, 0.06, closed=True), 0.08, 0.03).move(z=-0.07)
    badge = shapes.ellipsoid((0.35, 0.07, 0.35), 28).paint("#4fcf5a") + shapes.torus(0.35, 0.04, 28, 6)
    edge = shapes.polygon(curves.circle(0.405, 32)).paint(darker("#4fcf5a"))
    return (edge + badge.turn(x=90) + plus).made_of(Material("badge", outline=0, gloss=0.6))


def wrapped(body, name, drawing, height):
    """Prints a drawing round a lathed body. It is 200 wide, with (0, 0) in the middle of the front."""
    low, high = body.points[:, 1].min(), body.points[:, 1].max()
    texture = draw(drawing, 384, 2 * height, (-100, -height / 2, 200, height)).convert("RGB")
    body = body.map_uvs(lambda x, y, z: (body.uvs[:, 0], (y - low) / (high - low)))
    return body.made_of(Material(name, outline=GLAZE.outline, gloss=0.8, texture=texture, repeat=False))


def label(picture, y, scale=1.0):
    badge = solid(rosette(23, 14), CREAM, 1) + flat(oval(0, 0, 21), "#fffaf0") + placed(picture, scale=0.39)
    return placed(badge, y=y, scale=scale)


def syrup_bottle(name, colours, cap_colour, picture):
    """1.66 tall about its origin, nozzle up."""
    outline = [(0, -0.83), (0.35, -0.83), (0.36, -0.2), (0.33, 0.2), (0.17, 0.36)]
    step = 120 / len(colours)
    syrup = "".join(
        flat(f"M-100 {-60 + i * step}" + "q12.5 7 25 0t25 0" * 4 + "V70H-100Z", each) for i, each in enumerate(colours)
    )
    drawing = fill(colours[0]) + syrup + shine("M-29 -28V42", 3.5) + label(picture, 10)
    body = wrapped(shapes.lathe(curves.rounded(outline, 0.14), 18), f"syrup{name}", drawing, 120)
    nozzle = [(0.2, 0.31), (0.23, 0.33), (0.23, 0.5), (0.11, 0.53), (0.045, 0.83), (0, 0.83)]
    cap = shapes.lathe(curves.rounded(nozzle, 0.035, 2), 16).paint(cap_colour)
    cap = cap.paint_faces(colours[0], lambda x, y, z: y > 0.79)
    return body + cap.made_of(GLAZE)


def shaker(name, cap_colour, backing):
    """1.04 tall about its origin, holes up."""
    pieces = sweets.SPRINKLES[name]
    heap = placed(sweets.scatter(pieces, 200, 70, 11, 0.19), -100, -21)
    glass = flat(slab(0, -34, 200, 14), "#e6f6fb") + shine("M-28 -22V24", 4)
    drawing = fill(backing) + heap + glass + label(pieces[0], 5, 0.74)
    outline = [(0, -0.52), (0.33, -0.52), (0.37, -0.15), (0.33, 0.16), (0.27, 0.22)]
    jar = wrapped(shapes.lathe(curves.rounded(outline, 0.1, 2), 16), f"shaker{name}", drawing, 72)
    dome = curves.arc((0.3, 0.2), 0, 90, 6, (0, 0.32))
    cap = shapes.lathe([(0.28, 0.15), (0.35, 0.16), (0.335, 0.28), *dome], 16).paint(cap_colour).made_of(GLAZE)
    hole = shapes.lathe([(0.034, 0), (0, 0.004)], 7).paint(darker(cap_colour, 1.0)).made_of(PAINTED)
    spots = [(0, 0), *curves.circle(0.125, 6), *curves.circle(0.225, 10)]
    heights = [0.2 * np.sqrt(1 - (x * x + z * z) / 0.09) for x, z in spots]
    holes = join(hole.aim((x, y * 2.25, z)).move(x, 0.324 + y, z) for (x, z), y in zip(spots, heights))
    return jar + cap + holes


def decoration_box(name, colour):
    """An open sweet box, heaped round a doily on which the next piece waits. It stands on y = 0."""
    outline = curves.rectangle(1.24, 0.84, 0.16)
    profile = [(0.03, 0), (0.07, 0.17), (0.1, 0.18), (0.105, 0.24), (0.06, 0.275), (0.01, 0.25), (0, 0.13)]
    sides = shapes.loft(outline, profile).paint(colour).paint_faces(lighter(colour, 0.75), lambda x, y, z: y < 0.17)
    heap = sweets.scatter(sweets.DECORATIONS[name], 124, 84, 21, 0.33)
    heap += flat(slab(62, 42, 124, 84), lighter(colour, 0.5), 0.35)  # paler than the piece to be taken
    doily = flat(rosette(37, 16), darker(colour, 0.25)) + flat(rosette(35.5, 16), "#fffaf0")
    doily += "".join(flat(oval(x, y, 1.3), colour) for x, y in curves.circle(33, 16))
    drawing = (
        fill(darker(colour, 0.15))
        + heap
        + stroke(slab(62, 42, 124, 84, 16), darker(colour), 7, 0.25)
        + placed(doily, 62, 42)
    )
    return sides.made_of(MATTE) + decal(f"heap{name}", drawing, outline, (0, 0, 124, 84), 256).turn(x=90).move(y=0.15)


def toffee():
    end = solid("M18 0L42 -17Q47 0 42 17Z", BUTTER)
    return placed(
        end + placed(end, angle=180) + solid(slab(0, 0, 52, 42, 10), "#e8942e") + shine("M-16 -2V-11H-4"), angle=-25
    )


def rainbow():
    arches = zip((40, 31, 22, 13), (sweets.RED, sweets.YELLOW, sweets.GREEN, sweets.BLUE))
    return "".join(stroke(f"M{-r} 20v-6a{r} {r} 0 0 1 {2 * r} 0v6", colour, 10) for r, colour in arches)


def make():
    save_model("model/tub", Node("Tub", tub()))
    save_model("model/shop/plus", Node("Plus", plus_sign()))
    syrups = {
        "chocolate": ([CHOCOLATE], CREAM, sweets.chocolate_bar()),
        "strawberry": (["#f5385f"], LEAF, sweets.strawberry()),
        "caramel": (["#f29c26"], CORAL, toffee()),
        "rainbow": (sweets.RAINBOW[:6], SKY, rainbow()),
    }
    for name, look in syrups.items():
        save_model(f"model/shop/syrup_{name}", Node("Body", syrup_bottle(name, *look), pivot=(0, -0.83, 0)),
                   compressed=True)
    shakers = {
        "candy": ("#ff86b8", "#ffe3ee"),
        "chocolate1": ("#b9784a", "#5e3320"),
        "chocolate2": ("#b591f0", "#b98456"),
        "mm": ("#4fbdf5", "#ffe9b0"),
        "greentea": ("#7fd05a", "#3f8a3a"),
        "walnuts": ("#ff9c4a", "#9c6234"),
    }
    for name, look in shakers.items():
        save_model(f"model/shop/shaker_{name}", Node("Body", shaker(name, *look), pivot=(0, -0.52, 0)), compressed=True)
    for name, colour in {"candy": "#ff9cc0", "chocolate": "#e0a468", "fruit": "#8fdc8a", "flag": "#7fcdf5"}.items():
        save_model(f"model/shop/box_{name}", Node("Body", decoration_box(name, colour)), compressed=True)
