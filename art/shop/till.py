"""The till and its coins."""

from math import cos, pi, sin

from kit import curves, shapes
from kit.drawing import tag
from kit.finishes import GLAZE, MATTE, PAINTED, decal, fill
from kit.mesh import Material, join
from kit.model import Node, save_model
from kit.palette import BERRY, BUTTER, CORAL, CREAM, LILAC, MINT, SKY, TEAL, WOOD, blend, darker, lighter
from kit.sticker import flat, oval, placed, shine, solid

COIN_THICKNESS = 0.1
COINS = {10: (0.33, "#ffc928"), 5: (0.3, "#cfdeee"), 2: (0.27, "#f5a05c"), 1: (0.24, "#e99b76")}  # radius, metal


def body():
    """Stands on y = 0, with its front at z = -0.5."""
    plinth = shapes.box((1.72, 0.46, 1.0), 0.09).move(y=0.23).paint(darker(CORAL, 0.12))
    slot = shapes.polygon(curves.rectangle(1.44, 0.3, 0.04)).move(0, 0.22, -0.504).paint(darker(CORAL)).made_of(PAINTED)
    side = curves.rounded([(-0.47, 0.4), (0.45, 0.4), (0.45, 1.25), (0.12, 1.25), (-0.47, 0.58)], 0.14, closed=True)
    case = shapes.extrude(side, 1.56, 0.09).turn(y=-90).paint(CORAL)
    head = shapes.box((1.2, 0.68, 0.36), 0.15, 3).move(0, 1.55, 0.26).paint(CORAL)
    bezel = shapes.tube(curves.rectangle(0.94, 0.48, 0.1), 0.035, 6, closed=True).move(0, 1.56, 0.07).paint(BUTTER)
    screen = shapes.polygon(curves.rectangle(0.94, 0.48, 0.1)).move(0, 1.56, 0.07).made_of(PAINTED)
    screen = screen.paint(lambda x, y, z: blend("#fffdf2", "#ffeec4", (y - 1.4) * 2.5))
    bell = shapes.ellipsoid((0.17, 0.15, 0.17), 12).move(0, 1.89, 0.26) + shapes.ellipsoid(0.045, 8).move(0, 2.06, 0.26)
    return (plinth + case + head + bezel + bell.paint(BUTTER)).made_of(GLAZE) + slot + screen + keys()


def keys():
    key = shapes.lathe([(0.105, 0), (0.105, 0.05), (0.07, 0.085), (0, 0.09)], 12)
    colours = [MINT, BUTTER, SKY, LILAC, CORAL, TEAL]
    small = [
        key.paint(colour).move(-0.46 + i % 3 * 0.27, 0.02, 0.14 - i // 3 * 0.28) for i, colour in enumerate(colours)
    ]
    big = shapes.extrude(curves.heart(0.36), 0.1, 0.03).turn(x=90).move(0.42, 0.07, 0).paint(BERRY)
    panel = shapes.box((1.34, 0.06, 0.64), 0.03, 1).paint(CREAM)
    pad = panel.made_of(MATTE) + join([big, *small]).made_of(Material("keys", outline=0, gloss=0.9))
    return pad.turn(x=-48.6).move(0, 0.92, -0.18)


def drawer():
    """Shut. Its floor is y = 0.17, and it slides out along -z."""
    outline = curves.rectangle(1.3, 0.82, 0.05, 2)
    tray = shapes.loft(outline, [(0.04, 0.08), (0.04, 0.33), (0.02, 0.345), (0, 0.33), (0, 0.17)]).paint(lighter(WOOD))
    felt = shapes.polygon(outline).turn(x=90).move(y=0.17).paint(TEAL).made_of(PAINTED)
    front = shapes.box((1.5, 0.3, 0.09), 0.045).move(0, 0.21, -0.55).paint(CREAM)
    knob = shapes.ellipsoid((0.13, 0.075, 0.07), 12).move(0, 0.21, -0.62).paint(BUTTER).made_of(GLAZE)
    return (tray + felt).move(z=-0.08) + front.made_of(MATTE) + knob


def coin(value, radius, metal):
    """Lies flat about its origin."""
    half = COIN_THICKNESS / 2
    edge = [(radius - 0.04, -half), (radius, -half + 0.02)]
    rim = shapes.lathe(edge + [(r, -y) for r, y in edge[::-1]], 22).paint(metal).made_of(GLAZE)
    number = {"text_anchor": "middle", "font_family": "Quicksand", "font_weight": "bold", "font_size": 66, "y": 23}
    ink = darker(metal, 0.75)
    # A milled band round a domed, shining face, with the number struck into it: money, not a biscuit.
    drawing = fill(darker(metal, 0.3))
    milling = (2 * pi * i / 24 for i in range(24))
    drawing += "".join(flat(oval(46 * cos(turn), 46 * sin(turn), 2.2), lighter(metal, 0.35)) for turn in milling)
    drawing += solid(oval(0, 0, 40), metal, line=3)
    drawing += shine("M-31 -14A34 34 0 0 1 -14 -31", 6)
    drawing += placed(tag("text", str(value), fill=lighter(metal, 0.5), **number), 1.5, 1.5)
    drawing += tag("text", str(value), fill=ink, stroke=ink, stroke_width=3, **number)
    face = decal(f"coin{value}", drawing, curves.circle(radius - 0.04, 22), (-50, -50, 100, 100)).move(z=-0.002 - half)
    return rim + face.turn(x=90) + face.turn(x=-90)


def make():
    save_model("model/shop/till", Node("Body", body()), Node("Drawer", drawer()))
    for value, look in COINS.items():
        save_model(f"model/shop/coin_{value}", Node("Coin", coin(value, *look)), compressed=True)
