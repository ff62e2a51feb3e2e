"""The Home, Back and Done buttons and the page dots."""

from kit import candy
from kit.drawing import draw, save_sprites, save_texture
from kit.palette import BERRY, CREAM, PINK, TEAL, darker
from kit.sticker import flat, oval, shine, solid, star, stroke

VIEW = (-64, -64, 128, 128)
HOUSE = "M0 -22L23 -1H15V18H8V8A8 8 0 0 0 -8 8V18H-15V-1H-23Z"
ARROW = "M-22 0L-2 -18V-6H19V6H-2V18Z"
TICK = "M-21 1L-17 -3L-6 7L17 -17L21 -13L-6 16Z"


def lit_dot(colour):
    return solid(oval(0, 0, 52), colour, 10) + shine("M-28 -8Q-24 -24 -9 -29", 12)


def make():
    textures = {
        "home_back": (candy.button("#a9cdea", HOUSE), 192),
        "home_face": (candy.button("#ff5f7e", HOUSE, rim="#ffe680"), 192),
        "dot": (flat(oval(0, 0, 33), CREAM) + stroke(oval(0, 0, 33), darker(PINK, 0.7), 9), 48),
        "dot_shop": (lit_dot(BERRY), 48),
        "dot_kitchen": (lit_dot(TEAL), 48),
    }
    for name, (drawing, size) in textures.items():
        save_texture(f"texture/ui/{name}", draw(drawing, size, view=VIEW))
    sprites = {
        "back": draw(candy.button("#ffab2e", ARROW), 192, view=VIEW),
        "done": draw(candy.button("#4fce5d", TICK), 192, view=VIEW),
        "star": draw(solid(star(60, 31), "#ffffff", 6), 64, view=VIEW),
    }
    save_sprites("buttons", sprites, pixels_per_unit=192)
