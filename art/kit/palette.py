"""The game's colours. A colour is "#rrggbb", "#rrggbbaa", or three or four sRGB values from 0 to 1."""

import numpy as np

CREAM = "#fff4e0"
MINT = "#9fe3cf"
CORAL = "#ff8f7a"
BUTTER = "#ffd54a"
SKY = "#8fd6f5"
WOOD = "#d9a066"
WHITE = "#ffffff"
PINK = "#ffb3c7"
BERRY = "#f2456b"
LILAC = "#c3a6f0"
TEAL = "#45bfb0"
LEAF = "#6cc551"
CHOCOLATE = "#7b4429"
STEEL = "#d5e2ee"
PLUM = "#5c3a55"

SHADE_TINT = (0.88, 0.76, 0.84)  # what the side away from the light is multiplied by
OUTLINE_TINT = (0.55, 0.38, 0.45)


def rgba(colour):
    """A colour, or an array of them, as floats with alpha."""
    if isinstance(colour, str):
        colour = [byte / 255 for byte in bytes.fromhex(colour[1:])]
    values = np.asarray(colour, float)
    return values if values.shape[-1] == 4 else np.concatenate([values, np.ones_like(values[..., :1])], -1)


def to_hex(colour):
    return "#" + bytes(int(round(255 * value)) for value in rgba(colour)[:3].clip(0, 1)).hex()


def blend(start, end, amounts):
    """One colour for each of `amounts`, which are clamped to 0..1; for `Mesh.paint`."""
    amounts = np.clip(amounts, 0, 1)[..., None]
    return rgba(start) * (1 - amounts) + rgba(end) * amounts


def mix(start, end, amount):
    return to_hex(blend(start, end, amount))


def lighter(colour, amount=0.4):
    return mix(colour, WHITE, amount)


def darker(colour, amount=1.0):
    """A tinted, never grey, shade. At 1 it is the colour's outline."""
    return mix(colour, rgba(colour) * rgba(OUTLINE_TINT), amount)


def to_linear(srgb):
    return np.where(srgb <= 0.04045, srgb / 12.92, ((srgb + 0.055) / 1.055) ** 2.4)


def to_srgb(linear):
    return np.where(linear <= 0.0031308, linear * 12.92, 1.055 * linear ** (1 / 2.4) - 0.055)
