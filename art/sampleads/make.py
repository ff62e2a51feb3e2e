"""The made-up products of the sample ads: a poster for each, and its emblem for the banner."""

from kit import palette
from kit.drawing import SCREEN_HEIGHT, draw, save_sprites, save_texture, tag
from kit.palette import darker, lighter
from kit.sticker import flat, oval, placed, rod, shine, slab, solid, star, stroke, within

VIEW = (-100, -100, 200, 200)
POSTER_PIXELS = 640
EMBLEM_PIXELS = 128
LINE = 1.4


def face(asleep=False):
    if asleep:
        eyes = "".join(stroke(f"M{x - 4} 0q4 5 8 0", palette.PLUM, 1.8) for x in (-11, 11))
    else:
        eyes = "".join(
            flat(oval(x, 0, 3.2, 4.2), palette.PLUM) + flat(oval(x - 1, -1.5, 1.2), palette.WHITE) for x in (-11, 11)
        )
    cheeks = "".join(flat(oval(x, 8, 4.6, 3), palette.BERRY, 0.4) for x in (-17, 17))
    return eyes + cheeks + stroke("M-5 8q5 6.5 10 0", palette.PLUM, 1.8)


def sky(top, bottom):
    stops = tag("stop", offset=0, stop_color=top) + tag("stop", offset=1, stop_color=bottom)
    return tag("linearGradient", stops, id="sky", x2=0, y2=1) + flat(slab(0, 0, 200, 200), "url(#sky)")


def cloud(x, y, scale, colour=palette.WHITE):
    return placed(flat("M-22 9a9 9 0 0 1 1-18a14 14 0 0 1 26-5a10 10 0 0 1 15 6a8.5 8.5 0 0 1 1 17Z", colour), x, y, 0, scale)


def kite(colours=(palette.CORAL, palette.BUTTER)):
    sail = "M0-48Q16-28 38-10Q14 20 0 52Q-14 20-38-10Q-16-28 0-48Z"
    panels = flat("M0-10V-60H50V-10ZM0-10V60H-50V-10Z", colours[1])
    return (
        solid(sail, colours[0], 0)
        + within(sail, panels)
        + stroke(sail, darker(colours[0]), LINE)
        + solid(oval(0, -8, 21, 19), palette.CREAM, LINE)
        + placed(face(), 0, -11, 0, 0.82)
    )


def kite_poster():
    bow = "M-8-5L8 5V-5L-8 5Z"
    bows = [(-19, 42, 30, palette.BERRY), (-41, 47, 80, palette.LILAC), (-62, 44, 70, palette.BUTTER)]
    return (
        sky("#5fbdf0", "#dff6ff")
        + cloud(-58, -58, 1.1)
        + cloud(66, 26, 0.9)
        + cloud(76, -76, 0.55)
        + solid("M-110 80Q-50 52 20 82T110 70V110H-110Z", lighter(palette.LEAF, 0.35), LINE)
        + solid("M-110 98Q-20 92 30 76T110 84V110H-110Z", palette.LEAF, LINE)
        + stroke("M14 0Q22 60 70 104", palette.WHITE, 1.2)
        + stroke("M-66 4q-4 16-18 20", palette.WHITE, 1)
        + placed(kite((palette.LILAC, palette.MINT)), -64, -12, -10, 0.36)
        + stroke("M-6 26C-14 50-30 48-44 47S-70 40-82 52", darker(palette.CORAL), 1.4)
        + "".join(placed(solid(bow, colour, 1.1), x, y, angle) for x, y, angle, colour in bows)
        + placed(kite(), 12, -28, 18, 1.15)
    )


def boat():
    hull = "M-50 10H50Q46 46 22 46H-22Q-46 46-50 10Z"
    return (
        rod("M0 10V-52", palette.WOOD, 3, LINE)
        + solid("M2-53l17 5l-17 6Z", palette.BERRY, LINE)
        + solid("M5-38Q34-24 42 3H5Z", palette.WHITE, LINE)
        + solid("M-5-34Q-26-20-34 3H-5Z", palette.BUTTER, LINE)
        + solid(hull, palette.CORAL, LINE)
        + solid(slab(0, 11, 106, 8, 3.9), palette.CREAM, LINE)
        + placed(face(), 0, 26, 0, 0.95)
    )


def bubble(x, y, radius):
    skin = flat(oval(0, 0, 10), palette.WHITE, 0.35) + stroke(oval(0, 0, 10), palette.WHITE, 0.9)
    return placed(skin + shine("M-6.5-2a7 7 0 0 1 4.5-4.5", 1.6), x, y, 0, radius / 10)


def waves(y, shift, colour):
    return solid(f"M{-130 + shift} {y}" + "q16 12 32 0" * 8 + "V120H-130Z", colour, LINE)


def boat_poster():
    bubbles = [(-68, -28, 15), (-50, -66, 9), (-80, -72, 6), (72, -20, 10), (58, -62, 17), (84, 8, 5), (-82, 6, 5)]
    return (
        sky("#7fdcd0", "#fff4d0")
        + waves(28, 0, "#8fd6f5")
        + placed(boat(), 0, -2, -6, 1.3)
        + waves(47, 16, "#62bdee")
        + waves(72, 2, "#47a3e3")
        + "".join(bubble(*place) for place in bubbles)
    )


def moon():
    craters = (flat(oval(x, y, r), "#f0b03c", 0.45) for x, y, r in [(-25, -8, 4), (22, 28, 4.5), (-14, 30, 3)])
    return (
        solid(oval(0, 4, 42), palette.BUTTER, LINE)
        + "".join(craters)
        + placed(face(asleep=True), 0, 7, 0, 1.2)
        + solid("M-26-30Q-6-62 26-52Q50-42 54-14Q44-26 36-22Z", palette.TEAL, LINE)
        + rod("M-26-29Q6-36 36-16", palette.WHITE, 8, LINE)
        + solid(oval(54, -10, 6.5), palette.WHITE, LINE)
    )


def moon_poster():
    stars = [(-70, -62, 1), (-78, -4, 0.6), (-36, -82, 0.45), (74, -72, 0.7), (78, 24, 0.85), (-58, 30, 0.4)]
    return (
        sky("#45409a", "#b58fe0")
        + "".join(flat(oval(-4, -4, radius), palette.WHITE, 0.08) for radius in (66, 82))
        + "".join(placed(solid(star(13, 7, soft=2), palette.BUTTER, 1), x, y, x, size) for x, y, size in stars)
        + placed(moon(), -4, -8, -8, 1.2)
        + cloud(62, 70, 1.9, "#dcc9f7")
        + cloud(-62, 72, 1.9, "#dcc9f7")
        + cloud(0, 84, 2.3, "#f7f0ff")
        + cloud(-84, 96, 1.5, "#f7f0ff")
        + cloud(84, 96, 1.5, "#f7f0ff")
    )


def framed(picture):
    frame = slab(0, 0, 197, 197, 13)
    return within(frame, picture) + stroke(frame, darker(palette.WOOD, 0.25), 1.4)


def main():
    for name, poster in {"kite": kite_poster(), "boat": boat_poster(), "moon": moon_poster()}.items():
        save_texture(f"texture/sampleads/{name}", draw(framed(poster), POSTER_PIXELS, view=VIEW))
    emblems = {"kite": placed(kite(), 0, 0, 18, 1.9), "boat": placed(boat(), 0, 4, -6, 1.75), "moon": placed(moon(), -12, 8, 0, 1.75)}
    save_sprites("sampleads", {name: draw(body, EMBLEM_PIXELS, view=VIEW) for name, body in emblems.items()},
                 screen_height=SCREEN_HEIGHT)


if __name__ == "__main__":
    main()
