"""The pictures that the demo backend's document names, for the parents' corner. They have two pixels to a canvas unit."""

from kit import candy, palette, preview, sticker
from kit.drawing import bleed, draw, tag
from kit.mesh import join
from PIL import Image
from web_pages import FOLDER as WEB_FOLDER
from web_pages import animal, ice_cream, model, rays

FOLDER = WEB_FOLDER.parent / "corner"


def picture(width, height, *elements):
    return draw("".join(elements), 2 * width, 2 * height, (-width / 2, -height / 2, width, height))


def cut_out(mesh, width, height, middle, span):
    eye = (0, middle + 0.3 * span, -4 * span)
    return preview.render(mesh, eye, (0, middle, 0), 14.2, (2 * width, 2 * height), "#00000000")


def badge(colour, *elements):
    rim = sticker.solid(sticker.rosette(54, 14), palette.CREAM)
    return picture(124, 124, rim, sticker.solid(sticker.oval(0, 0, 46), colour), *elements)


def promo_button():
    """The bear looks out of a badge."""
    portrait = draw(rays(248, 248, palette.BUTTER), 248)
    portrait.alpha_composite(cut_out(animal("bear"), 124, 124, 2.1, 2.9))
    window = picture(124, 124, sticker.flat(sticker.oval(0, 0, 45), palette.WHITE))
    return Image.composite(portrait, badge(palette.BUTTER), window)


def header():
    cones = (
        ice_cream(cone, *colours).scale(1.25).turn(z=-2.5 * x).move(x=x)
        for x, cone, colours in (
            (-3.7, "cone_cup", (palette.BUTTER,)),
            (-2.4, "cone_berry", (palette.MINT, palette.PINK)),
            (2.4, "cone_waffle", (palette.CHOCOLATE, palette.CREAM)),
            (3.7, "cone_chocolate", (palette.BERRY,)),
        )
    )
    return cut_out(animal("tumbo") + join(cones), 600, 240, 1.6, 3.8)


def backdrop(colour):
    """A block's background. Its outer 28 units do not stretch."""
    edge = palette.darker(colour, 0.2)
    return picture(64, 64, tag("path", d=sticker.slab(0, 0, 60, 60, 24), fill=colour, stroke=edge, stroke_width=2.5))


def social(colour, glyph):
    return draw(candy.button(colour, glyph), 192, view=(-62, -62, 124, 124))


def make():
    hearts = (
        sticker.placed(sticker.solid(sticker.heart(size), colour), x, 0, x / 7)
        for x, size, colour in ((-92, 62, palette.PINK), (92, 62, palette.PINK), (0, 98, palette.BERRY))
    )
    pictures = {
        "news_button": badge(palette.SKY, sticker.placed(candy.letter(), angle=-8, scale=0.62)),
        "news_note": cut_out(ice_cream("cone_waffle", palette.MINT, palette.PINK).turn(z=-14), 64, 64, 0.98, 2.1),
        "promo_button": promo_button(),
        "promo_note": cut_out(model("toys/smiling_star"), 56, 56, 0.05, 1.45),
        "header": header(),
        "newsletter_front": picture(140, 110, sticker.placed(candy.letter(), angle=-6)),
        "newsletter_back": backdrop("#e2f5fd"),
        "rate_front": picture(280, 110, *hearts),
        "rate_back": backdrop("#fff0b8"),
        "social_films": social(palette.BERRY, "M-12 -20L22 0L-12 20Z"),
        "social_songs": social(palette.LILAC, sticker.oval(-8, 13, 10) + "M-1 13V-23L19 -15V-6L3 -12V13Z"),
        "social_chat": social(palette.TEAL, "M-12 -18H12Q23 -18 23 -7V1Q23 12 12 12H0L-13 22V12Q-23 12 -23 1V-7Q-23 -18 -12 -18Z"),
    }
    FOLDER.mkdir(exist_ok=True)
    for name, image in pictures.items():
        bleed(image).save(FOLDER / f"{name}.png", optimize=True)
