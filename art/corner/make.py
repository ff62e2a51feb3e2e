"""The pictures of the parents' corner: the sprite collections sprites/corner_buttons, for the buttons that show over
the game, and sprites/corner, for the corner's own pages. Its cards and buttons are in panels."""

from kit import RESOURCES, candy, palette, preview
from kit.drawing import SCREEN_HEIGHT, draw, save_sprites, tag
from kit.mesh import join
from kit.sticker import flat, oval, placed, rod, rosette, shine, slab, solid, star, stroke

DENSITY = 2  # pixels to a canvas unit; the drawings below are in canvas units, about their middle
FADED = "#d8c8d0"


def picture(width, height, *elements):
    return draw("".join(elements), width * DENSITY, height * DENSITY, (-width / 2, -height / 2, width, height))


def round_button(size, colour, glyph):
    return draw(candy.button(colour, glyph), size * DENSITY, view=(-62, -62, 124, 124))


def parents():
    """A grown-up and a child."""
    tall = oval(-11, -18, 9) + "M-26 20V10Q-26 -3 -11 -3Q2 -3 3 8Q-4 12 -4 20Z"
    small = oval(18, -4, 6) + "M7 20Q7 10 18 10Q29 10 29 20Z"
    return round_button(116, palette.LILAC, tall + small)


def friends():
    places = {"bear": -4.1, "pig": -2.15, "tumbo": 0, "hippo": 2.25, "cow": 4.2}
    cast = join(
        preview.load(RESOURCES / "model" / f"{name}.glb").turn(y=180 + 4 * x).move(x, 0, 0.4 * abs(x) - 0.8)
        for name, x in places.items()
    )
    ground = picture(600, 240, flat(slab(0, 86, 590, 56, 28), "#ffe6ad"))
    ground.alpha_composite(preview.render(cast, (0, 3, -18), (0, 1.6, 0), 14, ground.size, "#00000000"))
    return ground


def switch_icons(name, colour, drawing):
    """`drawing` takes a colour. Switched off, the icon fades and is struck through."""
    slash = stroke("M-26 26L26 -26", palette.WHITE, 13) + stroke("M-26 26L26 -26", palette.BERRY, 6)
    return {name: picture(76, 76, drawing(colour)), f"{name}_off": picture(76, 76, drawing(FADED), slash)}


def speaker(colour):
    body = "M-27 -12H-16L-2 -25Q3 -28 3 -22V22Q3 28 -2 25L-16 12H-27Q-32 12 -32 7V-7Q-32 -12 -27 -12Z"
    return solid(body, colour) + rod("M13 -10Q20 0 13 10M23 -20Q36 0 23 20", colour, 4, 2)


def notes(colour):
    stems = rod("M-9 18V-21L24 -28V11", colour, 5) + rod("M-9 -15L24 -22", colour, 5, 0)
    return stems + solid(oval(-18, 20, 12.5, 10.5), colour) + solid(oval(15, 13, 12.5, 10.5), colour)


def leaf(colour):
    blade = solid("M-22 22C-40 -14 -4 -30 29 -28C32 6 14 38 -22 22Z", colour)
    return blade + stroke("M-29 30Q-10 4 14 -13M-11 9V-8M-4 3H12", palette.darker(colour, 0.8), 3.5)


def afresh():
    arrow = solid("M-31 -27L-32 -2L-8 -6Z", palette.CORAL)
    return picture(76, 76, rod("M-20 -13A24 24 0 1 1 -17 19", palette.CORAL, 9), arrow)


def cog():
    teeth = "".join(placed(flat(slab(0, 0, 13, 56, 4), palette.PLUM), angle=angle) for angle in range(0, 180, 45))
    return picture(64, 64, teeth, flat(oval(0, 0, 21), palette.PLUM), flat(oval(0, 0, 9), palette.CREAM))


def berries():
    def berry(colour):
        seeds = "".join(flat(oval(x, y, 1.6, 2.2), palette.CREAM, 0.8) for x, y in ((-6, 8), (8, 3), (4, 15), (15, 11)))
        return solid(oval(0, 0, 25), colour) + seeds + shine("M-16 -5Q-14 -14 -6 -17")

    leaves = "".join(placed(solid("M0 0Q-20 -16 0 -40Q20 -16 0 0Z", palette.LEAF), 0, -20, angle) for angle in (-52, 48))
    fruit = ((0, -6, palette.LILAC), (-24, 26, palette.BERRY), (24, 26, palette.PINK))
    return picture(116, 116, leaves, *(placed(berry(colour), x, y) for x, y, colour in fruit))


def offline(size):
    """A sleeping cloud."""
    puff = "M-26 26A19 19 0 0 1 -29 -11A27 27 0 0 1 22 -15A21 21 0 0 1 26 26Z"
    face = stroke("M-21 3q6 6 12 0M7 3q6 6 12 0M-4 16q3 -3 6 0", palette.PLUM, 2.6)
    cheeks = "".join(flat(oval(x, 13, 5.5, 3.4), palette.PINK) for x in (-24, 22))
    return picture(size, size, placed(solid(puff, "#eef4ff") + face + cheeks, scale=size / 100))


def warning():
    sign = solid("M-4 -17Q0 -23 4 -17L20 13Q22 19 16 19H-16Q-22 19 -20 13Z", palette.BUTTER, 2)
    return picture(48, 48, sign, stroke("M0 -7V4M0 12v0.1", palette.PLUM, 4.5))


def spinner():
    colours = [palette.BERRY, palette.CORAL, palette.BUTTER, palette.LEAF, palette.MINT, palette.SKY, palette.LILAC]
    scoops = (
        placed(placed(solid(rosette(20, 9), colour), y=-102, scale=1.1 - 0.09 * index), angle=-40 * index)
        for index, colour in enumerate(colours)
    )
    return picture(260, 260, *scoops)


def paper(width, height, path, rim="#c99a72"):
    return picture(width, height, tag("path", d=path, fill="#fffdf7", stroke=rim, stroke_width=2.5))


def main():
    # What shows over the game, kept crisp.
    save_sprites(
        "corner_buttons",
        {
            "parents": parents(),
            "berries": berries(),
            "letter": picture(124, 96, candy.letter()),
            "tag": paper(48, 48, slab(0, 0, 44, 44, 17)),
            "bubble": paper(124, 64, "M-26 -29H40Q59 -29 59 -10V10Q59 29 40 29H-26Q-45 29 -45 10L-59 0L-45 -8Q-45 -29 -26 -29Z"),
        },
        screen_height=SCREEN_HEIGHT,
        mipmaps=False,
    )
    # The pages, which most visits never open, in blocks: a quarter of the memory, all the game long.
    stars = (placed(solid(star(30, 16), palette.BUTTER), 62 * x, 5 * x * x - 8, 9 * x) for x in range(-2, 3))
    save_sprites(
        "corner",
        {
            "home": round_button(132, palette.CORAL, "M0 -24L26 0H18V21H7V6H-7V21H-18V0H-26Z"),
            "link": round_button(96, palette.TEAL, "M-8 -19H19V8L10 -1L-12 21L-21 12L1 -10Z"),
            "friends": friends(),
            "stars": picture(320, 100, *stars),
            "cog": cog(),
            "afresh": afresh(),
            **switch_icons("sound", palette.SKY, speaker),
            **switch_icons("music", palette.LILAC, notes),
            **switch_icons("leaf", palette.LEAF, leaf),
            "offline": offline(240),
            "offline_small": offline(48),
            "warning": warning(),
            "spinner": spinner(),
            "block": paper(64, 64, slab(0, 0, 60, 60, 24), "#f3d3a2"),
        },
        screen_height=SCREEN_HEIGHT,
        mipmaps=False,
        compressed=True,
    )


if __name__ == "__main__":
    main()
