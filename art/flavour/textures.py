"""The pictures that the flavour shaders combine. README.md says how they fit together."""

import random
from pathlib import Path

import numpy as np
from PIL import Image

from kit import drawing
from kit.mesh import smoothstep

HERE = Path(__file__).parent
SIZE = 256

# The game's taste colours (IcecreamTextureHelper), and the colour of the flecks in each taste's ice cream.
TASTES = {
    "chocolate": ((149, 66, 0), (84, 36, 12)),
    "vanilla": ((246, 246, 164), (120, 80, 44)),
    "blueberry": ((4, 193, 255), (44, 116, 226)),
    "mango": ((255, 240, 0), (255, 176, 24)),
    "strawberry": ((255, 135, 87), (236, 62, 72)),
    "tea": ((180, 236, 92), (104, 170, 56)),
    "peach": ((255, 194, 255), (255, 150, 176)),
    "grape": ((194, 168, 255), (146, 106, 228)),
    "mocha": ((182, 125, 63), (116, 68, 32)),
    "watermelon": ((244, 32, 142), (130, 20, 72)),
    "mint": ((135, 225, 135), (56, 164, 108)),
    "prunes": ((63, 80, 226), (58, 42, 156)),
}
# Every taste is softened with this much cream; the tub's shader does the same to its colours.
CREAM, CREAMINESS = np.array((255, 244, 232)), 0.2

# Each add-on's crumb colours, and the size of its pieces as a share of the picture's width.
ADD_ONS = {
    "oreo": (["#3b2830"], 0.150),
    "almond": (["#d98a45", "#fff0cf"], 0.145),
    "blueberry": (["#4a4fb8"], 0.145),
    "strawberry": (["#f5384e"], 0.145),
    "kiwi": (["#74c22c", "#33301f"], 0.155),
    "chocolate": (["#522712"], 0.130),
    "banana": (["#ffe27a"], 0.150),
    "raspberry": (["#e62e6e"], 0.145),
    "chocolatecookie": (["#d99a4c", "#552a14"], 0.150),
    "walnuts": (["#b97a3c"], 0.150),
    "mms": (["#ff3b4e", "#ffd21f", "#2196ff", "#38cf4f", "#ff8a1f"], 0.160),
    "coffee": (["#552a14"], 0.135),
}


def grid(size):
    """Texture coordinates of every pixel's centre, top row first."""
    steps = (np.arange(size) + 0.5) / size
    return np.meshgrid(steps, steps[::-1])


def noise(size, blobs, seed):
    """Smooth tiling noise of deviation 1, with about `blobs` features across."""
    frequency = np.fft.fftfreq(size, 1 / size)
    falloff = np.exp(-(frequency[:, None] ** 2 + frequency[None, :] ** 2) / blobs**2)
    falloff[0, 0] = 0
    field = np.fft.ifft2(np.fft.fft2(np.random.default_rng(seed).normal(size=(size, size))) * falloff).real
    return field / field.std()


def to_image(values):
    return Image.fromarray(np.clip(values + 0.5, 0, 255).astype(np.uint8))


def draw(file, body, size):
    """Draws SVG elements that use the shapes of one of our drawings, on a canvas of 100 x 100 units."""
    return drawing.draw((HERE / file).read_text().replace("</svg>", body + "</svg>"), size)


def taste_picture(name):
    return draw("tastes.svg", f'<use href="#{name}" x="50" y="50" stroke-width="3"/>', 160)


def ice_cream(name):
    """One taste's surface: its colour with cream, faint clouds and fine flecks."""
    colour, fleck = (np.array(c) for c in TASTES[name])
    seed = list(TASTES).index(name)
    cream = CREAMINESS + 0.03 * noise(SIZE, 5, seed)[..., None]
    flecks = 0.6 * smoothstep(2.3, 3.0, noise(SIZE, 42, seed + 100))[..., None]
    return to_image((colour + (CREAM - colour) * cream) * (1 - flecks) + fleck * flecks)


def add_on(name):
    """Eight pieces on a slanting grid that leaves room for two shifted copies, with crumbs in the gaps of all three."""
    crumb_colours, size = ADD_ONS[name]
    rng = random.Random(name)
    pieces, crumbs = "", ""
    for index in range(8):
        x, y = 100 * index / 8, 100 * (-3 * index % 8) / 8
        place = f"translate({x + rng.uniform(-2.4, 2.4)} {y + rng.uniform(-2.4, 2.4)})"
        pose = f"rotate({rng.uniform(-70, 70)}) scale({size * rng.uniform(0.88, 1.12)})"
        pieces += f'<use href="#{name}{index % 2}" transform="{place} {pose}"/>'
        for _ in range(2):
            gap = rng.uniform(11.5, 13) * np.exp(1j * np.radians(-15 + 60 * rng.randrange(6) + rng.uniform(-12, 12)))
            place = f"translate({x + gap.real} {y + gap.imag}) rotate({rng.uniform(0, 180)})"
            crumbs += f'<ellipse rx="{rng.uniform(0.9, 1.4)}" ry="0.8" fill="{rng.choice(crumb_colours)}" transform="{place}"/>'
    tiles = "".join(f'<use href="#tile" x="{x}" y="{y}"/>' for x in (-100, 0, 100) for y in (-100, 0, 100))
    # A dent above each piece and a lip of cream below sink it in, and set it off from ice cream of its own colour.
    body = f"""<defs><g id="tile">{crumbs}{pieces}</g></defs>
      <filter id="sunk" filterUnits="userSpaceOnUse" x="-10" y="-10" width="120" height="120" color-interpolation-filters="sRGB">
        <feGaussianBlur in="SourceAlpha" stdDeviation="0.55" result="soft"/>
        <feOffset in="soft" dy="-0.8"/>
        <feColorMatrix values="0 0 0 0 .4  0 0 0 0 .15  0 0 0 0 .2  0 0 0 .35 0" result="dent"/>
        <feOffset in="soft" dy="0.9"/>
        <feColorMatrix values="0 0 0 0 1  0 0 0 0 .97  0 0 0 0 .92  0 0 0 .6 0" result="lip"/>
        <feMerge><feMergeNode in="dent"/><feMergeNode in="lip"/><feMergeNode in="SourceGraphic"/></feMerge>
      </filter><g filter="url(#sunk)">{tiles}</g>"""
    return draw("add_ons.svg", body, SIZE)


def pattern_phase(pattern, size, seed):
    """A field that runs through every taste once as it grows by 1."""
    u, v = grid(size)
    x, y = u - 0.5 + 0.012 * noise(size, 4, seed), v - 0.5 + 0.012 * noise(size, 4, seed + 1)
    if pattern == "a":  # a whirl
        return np.arctan2(y - 0.04, x) / np.pi + 4.2 * np.hypot(x, y - 0.04) ** 0.8
    if pattern == "b":  # waves
        return 2.7 * (y + 0.35 * x) + 0.2 * np.sin(17 * x - 5 * y) + 0.3
    if pattern == "c":  # marble: stripes, stirred in three places
        for centre_x, centre_y, turn in ((-0.17, 0.13, 3.0), (0.19, -0.03, -3.2), (-0.08, -0.26, -2.2)):
            offset = (x - centre_x) + 1j * (y - centre_y)
            offset = offset * np.exp(1j * turn * np.exp(-np.abs(offset) ** 2 / 0.035))
            x, y = offset.real + centre_x, offset.imag + centre_y
        return 2.1 * (x + 0.5 * y)
    if pattern == "d":  # layers that drip down over one another
        drips = np.tanh(1.6 * np.sin(27 * x + 1)) * (0.7 + 0.3 * np.sin(11 * x + 6 * y))
        return -1.75 * (y + 0.3 * x * x) + 0.13 * drips + 0.62
    return 1.2 * x + 0.5  # no pattern: side by side


def channel(pattern, taste_count, seed):
    """Red is the surface's relief (half is flat); green and blue are the shares of the second and third taste."""
    size = 2 * SIZE
    phase = pattern_phase(pattern, size, seed)
    streaked = phase + 0.012 * noise(size, 22, seed + 2)

    def share(taste):
        distance = np.abs((streaked - (taste + 0.5) / taste_count + 0.5) % 1 - 0.5)
        return smoothstep(0.03, -0.03, distance - 0.5 / taste_count)

    # Each ribbon is a soft ridge lit from above, so that the pattern shows in a single taste too.
    height = np.sqrt(np.sin(np.pi * taste_count * phase) ** 2 + 0.04)
    slope = np.gradient(height, axis=0) * size
    pores = np.gradient(smoothstep(1.5, 2.8, noise(size, 30, seed + 3)), axis=0) * size
    relief = 0.5 + 0.22 * np.tanh(slope / 22) + 0.2 * (height - 0.7) - 0.0022 * pores
    layers = [relief, share(1), share(2) if taste_count == 3 else np.zeros_like(relief)]
    return to_image(255 * np.dstack(layers)).resize((SIZE, SIZE), Image.BOX)


def all_textures():
    """Yields each picture with its name below texture/."""
    for name in TASTES:
        yield f"tastetype/{name}", taste_picture(name)
        yield f"icecreamtexture/{name}", ice_cream(name)
    for name in ADD_ONS:
        yield f"decoration/{name}", add_on(name)
    for folder, seed in (("balltype", 10), ("containertype", 20)):
        for pattern in ("a", "b", "c", "d", "none"):
            for taste_count in (2, 3):
                yield f"{folder}/{pattern}{taste_count}color", channel(pattern, taste_count, seed)
    yield "decoration/none", Image.new("RGBA", (4, 4))
    yield "tastetype/none", Image.new("RGBA", (4, 4))
    yield "icecreamtexture/none", Image.new("RGB", (4, 4), tuple(CREAM))
