"""The maker's splash: a berry hops onto its moss and its name springs up. Videos and still logos, in two languages.

Times are seconds into the jingle (`art/sound/tunes.py`), whose notes the hops and letters fall on.
"""

import subprocess
from concurrent.futures import ThreadPoolExecutor
from functools import cache, partial

import numpy as np
from PIL import Image, ImageFont

from kit import ASSETS, resource_path
from kit.drawing import draw, save_texture, tag
from kit.palette import BERRY, BUTTER, CORAL, CREAM, LEAF, LILAC, PLUM, SKY, TEAL, WHITE, darker, lighter, mix
from kit.sticker import flat, oval, placed, shine, solid, star, stroke

WIDTH, HEIGHT, RATE, LENGTH = 768, 1114, 30, 2.5
LOGO_SIDE = 640
CHORD = 1.15  # the jingle's high point
SETTLED = 2.0  # the moment that serves as the still logo
LEAVING = 2.22
GROUND = 50  # the top of the moss
MOSS = "#5cb85a"
HOPS = [(0.0, 0.38, 100), (0.38, 0.64, 50), (0.8, CHORD + 0.2, 130)]  # take-off, landing, height


def spring(time, speed=15, damping=7.5):
    """From 0 to 1, overshooting."""
    return 0 if time <= 0 else 1 - np.exp(-damping * time) * np.cos(speed * time)


def wobble(time):
    """A swing that starts at 0 and dies away."""
    return 0 if time <= 0 else np.exp(-7 * time) * np.sin(22 * time)


def face(time):
    is_beaming = CHORD - 0.2 < time < CHORD + 0.4
    is_winking = 1.68 < time < 1.9

    def eye(x, closed):
        if closed:
            return stroke(f"M{x - 5} 10q5 -8 10 0", PLUM, 2.8)
        return flat(oval(x, 8, 4.6, 5.8), PLUM) + flat(oval(x - 1.4, 5.6, 1.9) + oval(x + 1.7, 10.6, 0.8), WHITE)

    depth = 17 if is_beaming else 12
    mouth = tag("path", d=f"M-7 19q7 2.5 14 0c0 {depth} -14 {depth} -14 0Z", fill=PLUM, stroke=PLUM, stroke_width=1)
    tongue = flat(oval(0, 16.2 + depth * 0.75, 3.8, 2.3), CORAL)
    cheeks = flat(oval(-24, 19, 6, 4) + oval(24, 19, 6, 4), lighter(BERRY, 0.5))
    return cheeks + eye(-14, is_beaming) + eye(14, is_beaming or is_winking) + mouth + tongue


def berry(time):
    lift = stretch = 0
    for start, end, height in HOPS:
        phase = (time - start) / (end - start)
        if 0 < phase < 1:
            lift = 4 * height * phase * (1 - phase)
            stretch += height / 900 * np.sin(2 * np.pi * phase) ** 2
        stretch -= height / 480 * wobble(time - end)
    stretch -= 0.2 * np.exp(-(((time - 0.76) / 0.06) ** 2))  # the crouch before the big hop
    sway = 70 * stretch

    leaf = solid("M0 0C2 -24 24 -32 44 -26C42 -6 22 6 0 0Z", LEAF, 2.4) + stroke("M6 -4L28 -17", darker(LEAF, 0.5), 2)
    figure = (
        solid(oval(0, 10, 40, 37), BERRY, 2)
        + shine("M-31 2Q-29 -11 -18 -17", 4.5)
        + flat(oval(22, -8, 1.5, 2) + oval(29, 0, 1.5, 2) + oval(14, -14, 1.5, 2), lighter(BERRY, 0.6))
        + placed(leaf, 0, -24, -112 + sway, 0.62)
        + placed(leaf, 0, -24, -sway, 0.82)
        + face(time)
    )
    size = 3 * spring(time + 0.09)
    pose = f"translate(0 {GROUND - lift:.2f}) scale({size / (1 + stretch):.4f} {size * (1 + stretch):.4f}) translate(0 -46)"
    shadow = flat(oval(0, GROUND + 2, 82 - lift / 4, 13 - lift / 30), darker(MOSS), 0.35)
    return shadow + tag("g", figure, transform=pose)


def moss(time):
    cushion = "M-170 40c-26 -6 -22 -44 10 -42c4 -26 44 -32 60 -14c14 -24 56 -26 72 -10c16 -14 42 -14 58 0c18 -16 58 -14 70 10c18 -18 56 -12 60 14c32 -2 36 36 10 42Q0 62 -170 40Z"
    tufts = stroke("M-122 22q8 -9 16 0M-54 34q8 -9 16 0M40 32q8 -9 16 0M104 20q8 -9 16 0", darker(MOSS, 0.4), 4)
    petals = "".join(oval(11 * np.sin(turn), 11 * np.cos(turn), 8) for turn in np.arange(5) * 0.4 * np.pi)
    daisy = stroke(petals, darker(WHITE, 0.4), 4) + flat(petals, WHITE) + flat(oval(0, 0, 7), BUTTER)
    daisies = "".join(
        placed(daisy, x, y, 40 * time, size * spring(time - start))
        for x, y, size, start in [(-142, -8, 1.1, 0.77), (146, 0, 0.85, 0.92)]
    )
    return placed(solid(cushion, MOSS, 6) + tufts + daisies, 0, GROUND + 4, scale=spring(time + 0.06))


@cache
def letter_places(text, font, size, gap):
    file = subprocess.check_output(["fc-match", "-f", "%{file}", f"{font}:bold"], text=True)
    widths = np.array([ImageFont.truetype(file, size).getlength(character) + gap for character in text])
    return np.cumsum(widths) - widths / 2 - widths.sum() / 2


def name(time, text, colours, baseline, size, font="Quicksand", plump=8, gap=6):
    """The letters spring up one after the other, and a wave runs through them at the chord."""
    letters = ""
    for index, x in enumerate(letter_places(text, font, size, gap)):
        share = index / len(text)
        style = {"font_family": font, "font_size": size, "text_anchor": "middle"}
        style["font_weight"] = "bold" if text.isascii() else "normal"
        layers = [(darker(colours[index], 0.8), plump * 0.55), (colours[index], 0)]
        glyph = "".join(
            tag("text", text[index], y=drop, fill=colour, stroke=colour, stroke_width=plump, **style)
            for colour, drop in layers
        )
        hop = 20 * np.exp(-(((time - CHORD - 0.2 - 0.3 * share) / 0.09) ** 2))
        letters += placed(glyph, x, baseline - hop, scale=spring(time - 0.25 - 0.65 * share))
    return letters


def english(time):
    return name(time, "Mossberry", [MOSS] * 4 + [BERRY] * 5, 226, 102)


def chinese(time):
    characters = name(time, "苔莓", [MOSS, BERRY], 240, 128, "WenQuanYi Micro Hei", plump=3.5, gap=18)
    return characters + name(time, "Mossberry", [lighter(PLUM, 0.25)] * 9, 300, 34, plump=1, gap=5)


def stars(time):
    burst = spring(time - CHORD, speed=7, damping=7)
    colours = [BUTTER, SKY, CORAL, LILAC, BUTTER, TEAL, CORAL]
    return "".join(
        placed(
            solid(star(20, 11, soft=4), colour, 2.5),
            burst * (236 + 22 * (index % 2)) * np.sin(angle),
            -72 - burst * (212 + 16 * (index % 2)) * np.cos(angle),
            50 * time + 30 * index,
            burst * (1.15 - 0.4 * (index % 2)) * (1 + 0.1 * np.sin(9 * time + 2 * index)),
        )
        for index, (colour, angle) in enumerate(zip(colours, np.radians(np.linspace(-96, 96, len(colours)))))
    )


def scene(time, lettering):
    leaving = np.clip((time - LEAVING) / (LENGTH - 1.5 / RATE - LEAVING), 0, 1)
    halo = placed(flat(oval(0, 0, 190), mix(CREAM, BUTTER, 0.3)), 0, -88, scale=spring(time + 0.04, speed=8))
    picture = halo + stars(time) + moss(time) + berry(time) + lettering(time)
    return placed(picture, scale=1 - leaving**2 * (2.7 * leaving - 1.7))


def frame(lettering, index):
    view = (-WIDTH / 2, -HEIGHT / 2, WIDTH, HEIGHT)
    ground = tag("rect", x=view[0], y=view[1], width=WIDTH, height=HEIGHT, fill=CREAM)
    return draw(ground + placed(scene(index / RATE, lettering), scale=1.1), WIDTH, HEIGHT, view).convert("RGB").tobytes()


def save_video(resource, lettering):
    with ThreadPoolExecutor(4) as pool:
        frames = b"".join(pool.map(partial(frame, lettering), range(round(LENGTH * RATE))))
    source = f"-f rawvideo -pixel_format rgb24 -video_size {WIDTH}x{HEIGHT} -framerate {RATE} -i -"
    coding = "-c:v libtheora -q:v 7 -g 75 -pix_fmt yuv420p -sws_flags accurate_rnd -c:a copy -fflags +bitexact"
    jingle, video = resource_path("sound/splash/jingle", ".ogg"), resource_path(resource, ".ogv")
    command = ["ffmpeg", "-v", "error", "-y", *source.split(), "-i", jingle, *coding.split(), video]
    subprocess.run(command, input=frames, check=True)


def save_launch_picture():
    """What the window shows until the game has drawn its first frame: the videos' first picture, which is the
    same in both languages."""
    picture = Image.frombytes("RGB", (WIDTH, HEIGHT), frame(english, 0))
    picture.save(ASSETS / "launch.jpg", quality=90)


def main():
    save_launch_picture()
    for lettering in (english, chinese):
        view = (-LOGO_SIDE / 2, -LOGO_SIDE / 2, LOGO_SIDE, LOGO_SIDE)
        logo = f"texture/splash/logo_{lettering.__name__}"
        save_texture(logo, draw(scene(SETTLED, lettering), LOGO_SIDE, view=view))
        # Shown only when the video cannot play: decoded then, rather than before the first picture.
        resource_path(logo, ".texture.json").write_text('{"decodeWhenDrawn": true}\n')
        save_video(f"video/splash_{lettering.__name__}", lettering)


if __name__ == "__main__":
    main()
