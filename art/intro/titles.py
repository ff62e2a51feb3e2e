"""The logo with its lamps, the start and reset buttons, the start screen and the app's icon."""

import subprocess

import numpy as np
from PIL import ImageFont

from kit import ASSETS, candy, curves
from kit.drawing import SCREEN_HEIGHT, Atlas, draw, path_data, save_sprites, save_texture, tag
from kit.finishes import fill
from kit.palette import BERRY, BUTTER, CORAL, PLUM, WHITE, darker, lighter
from kit.sticker import flat, oval, placed, rod, shine, slab, solid, stroke

LOGO_VIEW = (-250, -160, 500, 300)
BUTTON_VIEW = (-64, -64, 128, 128)
INK = "#8a2f55"
PLAY = "M-11 -19L22 0L-11 19Z"
RESET = "M-17 -6A18 18 0 1 1 -13 13L-11 11A15 15 0 1 0 -14 -5L-7 -3L-19 4L-24 -8Z"
NOTE = "M-8 26V-36Q10 -32 26 -14"


def signboard(grow=0):
    """The outline of the sign: a plump oval."""
    x, y = curves.circle(1, 240).T
    return np.stack([np.sign(x) * abs(x) ** 0.78 * (224 + grow), np.sign(y) * abs(y) ** 0.88 * (104 + grow) + 8], -1)


def evenly(outline, count):
    """`count` points at equal steps round a closed outline."""
    loop = np.concatenate([outline, outline[:1]])
    along = np.concatenate([[0], np.cumsum(np.linalg.norm(np.diff(loop, axis=0), axis=1))])
    steps = np.arange(count) * along[-1] / count
    return np.stack([np.interp(steps, along, axis) for axis in loop.T], -1)


def letter(character, size, colour, width, **more):
    style = {"font_family": "Quicksand", "font_weight": "bold", "text_anchor": "middle"}
    return tag("text", character, font_size=size, fill=colour, stroke=colour, stroke_width=width, **style, **more)


def word(text, size, baseline, arch, colours):
    """Plump, outlined letters along a curve that drops by `arch` at its ends."""
    file = subprocess.check_output(["fc-match", "-f", "%{file}", "Quicksand:bold"], text=True)
    widths = np.array([ImageFont.truetype(file, size).getlength(character) + size * 0.035 for character in text])
    half = widths.sum() / 2
    places = [(x, baseline + arch * (x / half) ** 2, np.degrees(2 * arch * x / half**2))
              for x in np.cumsum(widths) - widths / 2 - half]

    def layer(look, drop=0):
        return "".join(
            placed(look(character, colours[i % len(colours)]), x, y + drop, angle)
            for i, (character, (x, y, angle)) in enumerate(zip(text, places))
        )

    weight = size * 0.075
    return (
        layer(lambda c, colour: letter(c, size, INK, weight + 9), 4.5)
        + layer(lambda c, colour: letter(c, size, INK, weight + 9))
        + layer(lambda c, colour: letter(c, size, lighter(colour, 0.6), weight))
        + layer(lambda c, colour: letter(c, size, colour, weight - 2.4), 1.4)
    )


def logo():
    scallops = "".join(oval(x, y, 21) for x, y in evenly(signboard(-4), 32)) + path_data(signboard(-4)[::-1])
    board = (
        placed(flat(scallops, PLUM, 0.2), y=8)
        + stroke(scallops, INK, 6)
        + flat(scallops, "#ff8fb0")
        + tag("path", d=path_data(signboard(-14)), fill="#fffaf0", stroke=darker("#ff8fb0", 0.5), stroke_width=3)
    )
    confetti = "".join(
        placed(stroke("M-5 0h10", colour, 6), side * x, y, side * angle)
        for x, y, angle, colour in [(186, 32, 30, "#5fd6bd"), (167, 20, -50, BUTTER), (172, 52, -20, CORAL)]
        for side in (-1, 1)
    )
    flavours = ["#4fd8b0", "#ffd23e", "#ff8fb0", "#6cc9f7", "#bd9af5", "#ffa24d"]
    return board + confetti + word("Mossberry", 65, -17, 17, ["#ff4f7b"]) + word("Scoops", 84, 64, -4, flavours)


def lamps(lit):
    """The berry on top of the sign, and the bulbs round it, every other one of which shines with the berry."""
    glow = tag("radialGradient", *(tag("stop", offset=at, stop_color="#fff7a8", stop_opacity=opacity)
                                   for at, opacity in [(0.4, 0.95), (1, 0)]), id="glow")

    def bulb(x, y, shines):
        if not shines:
            return solid(oval(x, y, 6), "#ffd0a0", 1.6)
        return flat(oval(x, y, 15), "url(#glow)") + flat(oval(x, y, 7), "#ffe23e") + flat(oval(x, y, 4.6), WHITE)

    bulbs = "".join(bulb(x, y, i % 2 == lit) for i, (x, y) in enumerate(evenly(signboard(1), 32)))
    halo = flat(oval(0, -112, 47), "url(#glow)") if lit else ""
    return glow + bulbs + halo + placed(candy.berry("#ff5d7d" if lit else "#d63a68"), 0, -116, scale=0.66)


def cornet(*colours):
    """A cone with its rim at the origin and a scoop of each colour."""
    return candy.cone() + "".join(placed(candy.scoop(colour), y=-30 - 52 * i) for i, colour in enumerate(colours))


def wallpaper():
    """Tiles every 200 units."""
    motifs = [(cornet("#ff9dbd"), 50, 45, 16, 0.42), (candy.berry(), 150, 50, -12, 0.36),
              (cornet("#8be6bd"), 150, 145, -16, 0.42), (candy.berry("#a98bf0"), 50, 150, 12, 0.36)]
    grains = candy.sprinkles([(100, 20, 30), (96, 100, -40), (12, 96, 70), (104, 180, 100), (188, 10, -20)])
    return fill("#a5e0f8") + "".join(placed(*motif) for motif in motifs) + grains


def icon():
    tile = slab(0, 0, 240, 240, 56)
    beams = "".join(placed(flat("M0 0L-24 -180H24Z", WHITE, 0.22), angle=angle) for angle in range(0, 360, 30))
    eyes = flat(oval(-16, 0, 5, 6.4) + oval(16, 0, 5, 6.4), PLUM)
    eyes += flat(oval(-17.4, -2.4, 2) + oval(14.6, -2.4, 2), WHITE)
    face = eyes + stroke("M-7 10q7 9 14 0", PLUM, 3.2) + flat(oval(-28, 11, 6.5, 4) + oval(28, 11, 6.5, 4), BERRY, 0.5)
    treat = cornet("#ffa3c0") + placed(face, y=-32) + placed(candy.berry(), 4, -80, 10, 0.4)
    picture = tag("g", beams, placed(treat, -2, 36, 7, 1.4), clip_path="url(#tile)")
    return tag("clipPath", tag("path", d=tile), id="tile") + solid(tile, "#6fd0f5", 0) + picture


def make():
    note = rod(NOTE, WHITE, 11, 5) + solid(oval(-22, 28, 20, 16), WHITE, 5) + shine("M-8 22V0", 9)
    sprites = {
        "logo_on": draw(logo() + lamps(True), 960, 576, LOGO_VIEW),
        "logo_off": draw(logo() + lamps(False), 960, 576, LOGO_VIEW),
        "start": draw(candy.button("#3fcf5a", PLAY), 440, view=BUTTON_VIEW),
        "reset": draw(candy.button(CORAL, RESET), 128, view=BUTTON_VIEW),
        "note": draw(note, 96, view=BUTTON_VIEW),
    }
    save_sprites("titles", sprites, pixels_per_unit=192, home=Atlas.WITH_LEVEL, screen_height=SCREEN_HEIGHT,
                 compressed=True)
    save_texture("texture/intro/wallpaper", draw(wallpaper(), 320, view=(0, 0, 200, 200)).convert("RGB"))
    draw(icon(), 256, view=(-128, -128, 256, 256)).save(ASSETS / "icon.png")
