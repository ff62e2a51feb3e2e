"""The pictures of the demo backend's web pages: the cast and props, posed before painted backdrops.

Sizes are given in CSS pixels; the files are larger, for screens that are.
"""

from kit import ASSETS, RESOURCES, beach, candy, palette, preview, sticker
from kit.drawing import draw, tag
from kit.mesh import join

FOLDER = ASSETS.parent / "examples" / "backend" / "web"
DENSITY = 1.5
SAND = "#ffe6ad"
SEA = "#55c5e6"


def model(name):
    return preview.load(RESOURCES / "model" / f"{name}.glb")


def animal(name, x=0, turn=0):
    return model(name).turn(y=180 + turn).move(x=x)


def ice_cream(cone, *colours):
    """Standing on its tip."""
    scoops = (
        model("scoop").scale(1.3).paint(colour).turn(y=70 * level).move(y=0.17 + 0.4 * level)
        for level, colour in enumerate(colours)
    )
    return (model(cone) + join(scoops)).move(y=1)


def cloud(x, y, scale=1):
    puffs = [sticker.slab(0, 10, 130, 34, 17), sticker.oval(-18, -8, 28), sticker.oval(22, -2, 22)]
    return sticker.placed("".join(sticker.flat(puff, palette.WHITE) for puff in puffs), x, y, scale=scale)


def seaside(width, height, horizon, clouds):
    stops = tag("stop", stop_color="#6cc8f2") + tag("stop", offset=1, stop_color="#d9f4fd")
    shore = horizon + 0.12 * height
    waves = f"M-40 {shore}q60 -14 120 0{'t120 0' * 7}V{height + 20}H-40Z"
    return (
        tag("linearGradient", stops, id="sky", x2=0, y2=1)
        + tag("rect", width=width, height=horizon + 1, fill="url(#sky)")
        + "".join(cloud(*place) for place in clouds)
        + tag("rect", y=horizon, width=width, height=height, fill=SEA)
        + tag("path", d=waves, fill=SAND, stroke=palette.WHITE, stroke_width=7)
    )


def rays(width, height, colour):
    ray = sticker.flat("M0 0L-110 -900H110Z", palette.lighter(colour, 0.28))
    fan = "".join(sticker.placed(ray, width / 2, 0.6 * height, angle) for angle in range(0, 360, 30))
    return tag("rect", width=width, height=height, fill=colour) + fan


def shadows(y, width, *xs):
    return "".join(sticker.flat(sticker.oval(x, y, width, width / 5), "#c9785a", 0.25) for x in xs)


def canvas(body, width, height):
    return draw(body, round(width * DENSITY), round(height * DENSITY), (0, 0, width, height))


def save_scene(name, size, backdrop, mesh, middle, span):
    """`middle` is the height that the picture is centred on, and `span` how much of the world's height it shows."""
    picture = canvas(backdrop, *size)
    eye = (0, middle + 0.4 * span, -4 * span)
    picture.alpha_composite(preview.render(mesh, eye, (0, middle, 0), 14.2, picture.size, "#00000000"))
    picture.convert("RGB").save(FOLDER / f"{name}.jpg", quality=88, subsampling=0)


def save_banners():
    size = (768, 440)
    sky = seaside(*size, 250, [(120, 90, 1), (660, 70, 0.9), (420, 60, 0.55)])
    cast = join(
        [
            animal("bear", -4.1, -18).move(z=0.8),
            animal("pig", -2.15, -10),
            animal("tumbo").scale(1.1).move(z=-0.8),
            animal("hippo", 2.25, 10),
            animal("cow", 4.2, 18).move(z=0.8),
        ]
    )
    ground = shadows(377, 50, 108, 668) + shadows(383, 54, 234, 542) + shadows(390, 62, 384)
    save_scene("friends", size, sky + ground, cast, 2.35, 6.3)

    size = (688, 340)
    sky = seaside(*size, 190, [(250, 50, 0.8), (480, 90, 0.6)])
    day_out = join(
        [
            animal("hippo", -0.4, -8),
            beach.sandcastle().scale(1.4).move(2.0, 0, 0.6),
            model("toys/bucket").move(-2.2, 0, -0.8),
            beach.palm().move(-3.8, 0, 2),
            model("shop/sailboat").scale(0.8).turn(y=80).move(-2.7, -0.1, 12),
        ]
    )
    save_scene("beach_day", size, sky + shadows(305, 72, 312) + shadows(313, 36, 158), day_out, 1.65, 4.2)

    flavours = [
        ("cone_cup", palette.BUTTER, palette.LILAC),
        ("cone_berry", palette.MINT, palette.CREAM, palette.PINK),
        ("cone_waffle", palette.CHOCOLATE, palette.PINK, palette.BUTTER, palette.BERRY),
        ("cone_chocolate", palette.SKY, palette.CORAL, palette.CREAM),
        ("cone_wrapped", palette.BERRY, palette.MINT),
    ]
    fan = join(
        ice_cream(*flavour).turn(z=-9 * place).move(x=0.85 * place) for place, flavour in enumerate(flavours, -2)
    )
    save_scene("flavours", size, rays(*size, palette.MINT), fan, 1.32, 3.15)

    band = join(
        [
            animal("bear"),
            model("toys/drum").move(-2.1, 0, -0.5),
            model("toys/drum").scale(0.7).move(1.9, 0, -0.8),
            model("toys/smiling_star").turn(z=15).move(-2.5, 2.3, 0),
            model("toys/smiling_star").scale(0.7).turn(z=-20).move(2.1, 2.5, 0),
            model("toys/pinwheel").scale(0.6).move(3.1, 1.55, 0),
        ]
    )
    save_scene("band", size, rays(*size, palette.LILAC) + shadows(312, 84, 344, 146, 524), band, 1.45, 3.7)


def save_icons():
    """Each shows an animal's head and shoulders, with a prop that says what its game is about."""
    icons = {
        "band": ("bear", palette.LILAC, model("toys/drum").scale(0.55)),
        "bakery": ("pig", palette.MINT, model("toys/lollipop").scale(0.42).move(y=0.45)),
        "garden": ("cow", palette.BUTTER, model("kitchen/add_on_bowl/strawberry").scale(0.7)),
        "balloon": ("tumbo", palette.SKY, model("shop/balloon").scale(0.7)),
    }
    size = (200, 200)
    for name, (who, colour, prop) in icons.items():
        mesh = animal(who, -0.15, -8) + prop.move(0.68, 0.95, -1.2)
        save_scene(f"icon_{name}", size, rays(*size, colour), mesh, 2.0, 2.6)


def save_buttons():
    pictures = {
        "home": (palette.CORAL, "M0 -24L26 0H18V21H7V6H-7V21H-18V0H-26Z"),
        "back": (palette.CORAL, "M-24 0L-2 -21V-8H21V8H-2V21Z"),
        "play": (palette.TEAL, "M-12 -20L22 0L-12 20Z"),
    }
    for name, (colour, path) in pictures.items():
        draw(candy.button(colour, path), 156, view=(-62, -62, 124, 124)).save(FOLDER / f"{name}.png")


def save_trimmings():
    stripes = (
        tag("path", d=f"M{x} 0h64v22a32 26 0 0 1 -64 0Z", fill=colour)
        for x, colour in ((0, palette.CORAL), (64, palette.WHITE))
    )
    shade = sticker.flat("M0 0h128v27a32 26 0 0 1 -64 0a32 26 0 0 1 -64 0Z", "#c9785a", 0.25)
    canvas(shade + "".join(stripes), 128, 56).save(FOLDER / "awning.png")
    star = sticker.solid(sticker.star(30, 16), palette.BUTTER)
    row = "".join(sticker.placed(star, 32 + 62 * place, 34) for place in range(5))
    canvas(row, 312, 64).save(FOLDER / "stars.png")


def make():
    FOLDER.mkdir(exist_ok=True)
    save_banners()
    save_icons()
    save_buttons()
    save_trimmings()
