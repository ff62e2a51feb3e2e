"""The skin of the grown-ups' screens: the sprite collection sprites/panels. See README.md for its use."""

from kit import palette
from kit.drawing import SCREEN_HEIGHT, draw, save_sprites, tag
from kit.palette import darker, lighter

DENSITY = 2  # pixels to a canvas unit; the drawings below are in canvas units
SHADOW = "#4a2a48"
BUTTONS = {
    "coral": palette.CORAL,
    "mint": palette.MINT,
    "butter": palette.BUTTER,
    "sky": palette.SKY,
    "lilac": palette.LILAC,
    "cream": "#fffdf7",
}


def picture(width, height, *elements):
    return draw("".join(elements), width * DENSITY, height * DENSITY, (0, 0, width, height))


def slab(x, y, width, height, radius, fill, **style):
    return tag("rect", x=x, y=y, width=width, height=height, rx=radius, fill=fill, **style)


def line(path, colour, width, **style):
    return tag("path", d=path, fill="none", stroke=colour, stroke_width=width, **style)


def downwards(name, top, bottom):
    stops = tag("stop", offset=0, stop_color=top) + tag("stop", offset=1, stop_color=bottom)
    return tag("linearGradient", stops, id=name, x2=0, y2=1)


def shadow(shape, blur, opacity):
    soften = tag("filter", tag("feGaussianBlur", stdDeviation=blur), id="soft", x=-1, y=-1, width=3, height=3)
    return soften + tag("g", shape, filter="url(#soft)", opacity=opacity)


def card():
    edge = darker(palette.WOOD, 0.25)
    return picture(
        144,
        144,
        shadow(slab(10, 16, 124, 120, 44, SHADOW), 3.5, 0.45),
        slab(8, 6, 128, 126, 44, "#f3d3a2", stroke=edge, stroke_width=3),
        slab(9.5, 7.5, 125, 116, 42.5, palette.WHITE),
        slab(16, 14, 112, 103, 36, palette.CREAM),
    )


def raised(size, radius, colour):
    """A key that stands on its own darker lip."""
    rim = colour if colour != BUTTONS["cream"] else "#ffe2b8"
    return (
        downwards("face", lighter(colour, 0.3), colour)
        + slab(3, 3, size - 6, size - 6, radius, darker(rim, 0.35), stroke=darker(rim, 0.75), stroke_width=2.5)
        + slab(4.2, 4.2, size - 8.4, size - 15, radius - 1.2, "url(#face)")
    )


def button(colour):
    return picture(80, 80, raised(80, 28, colour), line("M13 27Q14 15 26 13", palette.WHITE, 4, opacity=0.7))


def round_button(colour, glyph):
    """`glyph` is a path about the origin."""
    strokes = line(glyph, darker(colour, 0.6), 15) + line(glyph, palette.WHITE, 10)
    return picture(96, 96, raised(96, 45, colour), tag("g", strokes, transform="translate(48 44.5)"))


def sunken(width, height, radius, colour, rim):
    return picture(
        width,
        height,
        slab(3, 3, width - 6, height - 6, radius, lighter(rim, 0.35), stroke=rim, stroke_width=2.5),
        slab(4.2, 9, width - 8.4, height - 13.2, radius - 2, colour),
    )


def awning(width=660, stripes=9):
    """The stand's striped roof, for the top of a card."""
    step = (width - 12) / stripes
    scallops = f"a{step / 2} 27 0 0 1 {-step} 0" * stripes
    outline = f"M6 84Q8 40 26 20Q38 5 62 5H{width - 62}Q{width - 38} 5 {width - 26} 20Q{width - 8} 40 {width - 6} 84{scallops}Z"

    def stripe(index):
        left, right = 6 + index * step, 6 + (index + 1) * step
        top_left, top_right = (width / 2 + (x - width / 2) * 0.93 for x in (left, right))
        return tag("path", d=f"M{top_left} 0H{top_right}L{right} 84V120H{left}V84Z", fill=palette.CORAL)

    cloth = (
        slab(0, 0, width, 120, 0, palette.WHITE)
        + slab(0, 0, step / 2, 84, 0, palette.CORAL)
        + slab(width - step / 2, 0, step / 2, 84, 0, palette.CORAL)
        + "".join(stripe(index) for index in range(0, stripes, 2))
        + slab(0, 78, width, 42, 0, palette.BERRY, opacity=0.13)
        + line(f"M64 19H{width - 64}", palette.WHITE, 9, opacity=0.3)
    )
    return picture(
        width,
        128,
        shadow(tag("path", d=outline, fill=SHADOW, transform="translate(9 8) scale(0.973 1)"), 3, 0.22),
        tag("clipPath", tag("path", d=outline), id="cloth"),
        tag("g", cloth, clip_path="url(#cloth)"),
        line(outline, darker(palette.CORAL, 0.75), 3),
    )


def padlock():
    ink, shackle = palette.PLUM, "M44 62V42a26 26 0 0 1 52 0V62"
    return picture(
        140,
        140,
        downwards("body", lighter(palette.BUTTER, 0.35), palette.BUTTER),
        line(shackle, darker(palette.STEEL, 0.8), 21),
        line(shackle, palette.STEEL, 15),
        line("M46 36a25 25 0 0 1 16-18", palette.WHITE, 4),
        slab(18, 54, 104, 80, 28, "#f0b03c", stroke=darker(palette.BUTTER, 0.9), stroke_width=3),
        slab(19.5, 55.5, 101, 70, 26.5, "url(#body)"),
        line("M29 78Q30 67 41 65", palette.WHITE, 4, opacity=0.8),
        *(tag("ellipse", cx=x, cy=88, rx=5.5, ry=7, fill=ink) for x in (51, 89)),
        *(tag("circle", cx=x, cy=85.5, r=2.1, fill=palette.WHITE) for x in (49.5, 87.5)),
        *(tag("ellipse", cx=x, cy=102, rx=8, ry=5, fill=palette.CORAL, opacity=0.7) for x in (39, 101)),
        line("M61 100q9 10 18 0", ink, 4),
    )


def erase():
    key = tag("path", d="M8 28L24 9H62V47H24Z", fill=palette.PLUM, stroke=palette.PLUM, stroke_width=9)
    return picture(72, 56, key, line("M33 20l16 16m0-16l-16 16", palette.WHITE, 5.5))


def main():
    sprites = {f"button_{name}": button(colour) for name, colour in BUTTONS.items()}
    sprites |= {
        "button_white": button("#f4f4f4"),
        "card": card(),
        "awning": awning(),
        "field": sunken(64, 64, 22, palette.WHITE, "#e0b98a"),
        "plain": picture(64, 64, slab(1, 1, 62, 62, 24, palette.WHITE)),
        "toggle_on": sunken(128, 72, 33, "#6fd6b8", darker(palette.TEAL, 0.45)),
        "toggle_off": sunken(128, 72, 33, "#e8dbdc", "#b79fae"),
        "knob": picture(64, 64, raised(64, 29, BUTTONS["cream"])),
        "close": round_button(palette.BERRY, "M-14-14L14 14M14-14L-14 14"),
        "back": round_button(palette.TEAL, "M-2-17L-19 0L-2 17M-17 0H19"),
        "tick": round_button(palette.LEAF, "M-18 2L-6 14L18-13"),
        "padlock": padlock(),
        "erase": erase(),
    }
    save_sprites("panels", sprites, screen_height=SCREEN_HEIGHT, compressed=True)


if __name__ == "__main__":
    main()
