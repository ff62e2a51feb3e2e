"""The sun and clouds, and the frames of the sea."""

import json

import numpy as np

from kit import resource_path
from kit.drawing import SCREEN_HEIGHT, draw, path_data, save_sprites
from kit.finishes import fill
from kit.palette import BUTTER, CORAL, WHITE, mix
from kit.sticker import flat, oval, placed, slab, star, stroke

SEA_FRAMES = 40
SEA_WIDTH, SEA_HEIGHT = 384, 128
SAND = "#ffe6ae"


def sun():
    ink = "#b5652e"
    face = stroke("M-21 -2q6 -9 12 0M9 -2q6 -9 12 0M-9 11q9 11 18 0", ink, 3.4)
    cheeks = flat(oval(-24, 10, 7, 5) + oval(24, 10, 7, 5), CORAL, 0.6)
    return (
        flat(oval(0, 0, 42), "#ffc23c")
        + flat(oval(0, 0, 39.5), BUTTER)
        + flat(oval(-4, -5, 32), "#ffe273")
        + cheeks
        + face
    )


def cloud(puffs):
    shape = "".join(oval(x, 22 - r, r) for x, r in puffs)
    left, right = puffs[0][0], puffs[-1][0]
    parts = [shape, slab((left + right) / 2, 12, right - left, 20)]
    return "".join(flat(part, "#dcecfb") for part in parts) + "".join(
        placed(flat(part, WHITE), -1, -4, scale=0.96) for part in parts
    )


def sea(phase):
    """One frame; `phase` runs from 0 to 2 pi over the loop. Tiles sideways; the bottom is the beach."""
    x = np.linspace(-8, SEA_WIDTH + 8, 101)
    turn = x / SEA_WIDTH * 2 * np.pi

    def below(y, colour, opacity=1):
        return flat(path_data([*zip(x, y), (x[-1], 140), (x[0], 140)]), colour, opacity)

    parts = [fill("#56b4ea")]
    for row, (y, waves) in enumerate([(9, 12), (22, 9), (39, 7), (59, 5), (80, 4)]):
        drift = phase * (1 if row % 2 else -1) + row
        crest = y + (1 + row * 0.55) * np.sin(turn * waves + drift) + row * 0.5 * np.sin(phase + row * 2)
        parts.append(below(crest, mix("#56b4ea", "#8fe9e4", (row + 1) / 5)))
    random = np.random.default_rng(5)
    for i in range(22):
        at, y, start = (i * 0.618 % 1) * (SEA_WIDTH - 40) + 20, random.uniform(6, 84), random.uniform(0, 2 * np.pi)
        swell = max(0, np.sin(phase + start))
        glint = stroke("M-8 0q4 0 8 -3.5q4 3.5 8 0", WHITE, 2.2, swell * 0.9)
        parts.append(placed(glint, at + 3 * np.cos(phase + start), y, scale=0.5 + y / 110))
    tide = 103 + 5 * np.sin(phase) + 2.5 * np.sin(turn * 2 + 1)
    parts.append(below(tide - 5 - 2.5 * np.abs(np.sin(turn * 6 + np.cos(phase))), WHITE))
    parts.append(below(tide + 3 * np.abs(np.sin(turn * 5)), "#f3d59a"))
    parts.append(below(115 + 2.5 * np.sin(turn * 2 + 1), SAND))
    return draw("".join(parts), SEA_WIDTH, SEA_HEIGHT).convert("RGB")


def make():
    clouds = [
        [(-42, 14), (-20, 23), (10, 27), (40, 16)],
        [(-34, 15), (-6, 26), (26, 19), (46, 11)],
        [(-26, 13), (-2, 21), (24, 14)],
    ]
    sprites = {f"cloud{i}": draw(cloud(puffs), 256, 128, (-64, -38, 128, 64)) for i, puffs in enumerate(clouds, 1)}
    sprites["sun"] = draw(sun(), 160, view=(-50, -50, 100, 100))
    sprites["sunrays"] = draw(flat(star(52, 34, 12, 5), "#ffe58a"), 240, view=(-50, -50, 100, 100))
    save_sprites("sky", sprites, pixels_per_unit=128, screen_height=SCREEN_HEIGHT)
    # Behind the stand a frame's pixel covers some 0.6 of a pixel of a screen 1024 pixels high, which may
    # then leave out the finest level of all 40 frames. Their soft bands keep well in blocks.
    options = json.dumps({"screenHeight": SCREEN_HEIGHT, "compressed": True}) + "\n"
    for frame in range(SEA_FRAMES):
        name = f"texture/seawave/wave_00{frame + 1:02}"
        sea(2 * np.pi * frame / SEA_FRAMES).save(resource_path(name, ".png"), optimize=True)
        resource_path(name, ".texture.json").write_text(options)
