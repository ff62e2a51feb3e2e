"""Three small collections, one for each place in which the atlas loader looks."""

from kit import candy
from kit.drawing import Atlas, draw, save_sprites
from kit.palette import BERRY, BUTTER, CREAM, LILAC, MINT, PINK, SKY
from kit.sticker import flat, oval, placed, shine, solid, star, stroke


def face(y):
    eyes = flat(oval(-11, y, 3.2, 4.2) + oval(11, y, 3.2, 4.2), "#4a2238")
    cheeks = flat(oval(-21, y + 7, 5, 3.4) + oval(21, y + 7, 5, 3.4), BERRY, 0.35)
    return eyes + cheeks + stroke(f"M-5 {y + 6}q5 6 10 0", "#4a2238", 2.4)


def cornet(colour):
    return placed(placed(candy.cone(), y=2, scale=0.8) + placed(candy.scoop(colour) + face(0), y=-30), y=-5, scale=0.72)


def twinkle(colour):
    return solid(star(58, 31), colour, 3) + shine("M-9 -22L-4 -33") + face(0)


def make():
    collections = {
        "example_cornets": (Atlas.WITH_LEVEL, cornet, (PINK, MINT, CREAM)),
        "example_berries": (Atlas.AS_BYTES, candy.berry, (BERRY, "#6f7fe8", "#ffab4a")),
        "example_stars": (Atlas.STREAMED, twinkle, (BUTTER, LILAC, SKY)),
    }
    for name, (home, picture, colours) in collections.items():
        drawings = [draw(picture(colour), 160, view=(-60, -62, 120, 120)) for colour in colours]
        save_sprites(name, dict(zip(("left", "middle", "right"), drawings)), pixels_per_unit=120, home=home)
