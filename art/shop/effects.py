"""Sprites for particles, syrup and shadows. All but the shadow are white, to be tinted."""

import numpy as np
from PIL import Image

from kit.drawing import SCREEN_HEIGHT, draw, save_sprites
from kit.mesh import smoothstep
from kit.palette import PLUM, WHITE
from kit.sticker import flat, heart, oval, placed, slab, star, stroke
from sweets import SQUARE

FOLD = "#dcd4dc"


def soft_disc(colour, size, core):
    """Opaque out to `core` of its radius, fading from there to the edge."""
    x, y = np.meshgrid(*[np.linspace(-1, 1, size)] * 2)
    image = Image.new("RGBA", (size, size), colour)
    image.putalpha(Image.fromarray((255 * smoothstep(0.97, core, np.hypot(x, y))).astype(np.uint8)))
    return image


def splash():
    arms = [(0, 34, 9), (55, 27, 7), (110, 36, 10), (165, 28, 7), (215, 35, 9), (265, 27, 7), (310, 33, 8)]
    blot = "".join(
        placed(
            flat(f"M12 -16Q22 0 {reach} {-size + 1}v{2 * size - 2}Q22 0 12 16Z", WHITE)
            + flat(oval(reach + 2, 0, size), WHITE),
            angle=angle,
        )
        for angle, reach, size in arms
    )
    return flat(oval(0, 0, 22), WHITE) + blot


def make():
    drawings = {
        "syrupdrop": flat(oval(0, 0, 46), FOLD)
        + flat(oval(-3, -4, 40), "#f0ecf0")
        + flat(oval(-15, -17, 13, 10), WHITE),
        "droplet": flat(oval(0, 0, 44), FOLD) + flat(oval(-4, -5, 36), WHITE),
        "splash": splash(),
        "sparkle": flat("M0 -48Q6 -6 48 0Q6 6 0 48Q-6 6 -48 0Q-6 -6 0 -48Z", WHITE) + flat(oval(0, 0, 20), WHITE, 0.3),
        "confetti1": flat(slab(0, 0, 46, 78, 8), WHITE) + flat("M-23 14L23 -6V31Q23 39 15 39H-15Q-23 39 -23 31Z", FOLD),
        "confetti2": flat(star(50, 25), WHITE),
        "confetti3": stroke("M-22 -38C40 -40 30 -6 0 -2S-36 36 24 38", WHITE, 16),
        "confetti4": flat(heart(80), WHITE),
    }
    sprites = {name: draw(drawing, 128, view=SQUARE) for name, drawing in drawings.items()}
    sprites |= {"glow": soft_disc(WHITE, 128, 0), "shadow": soft_disc(PLUM, 128, 0.3)}
    save_sprites("shopeffects", sprites, pixels_per_unit=128, screen_height=SCREEN_HEIGHT, compressed=True)
