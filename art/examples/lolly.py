"""The painting example's ice lolly: a chocolate coat to paint on, over pink ice, and the brushes for it."""

import json

from kit import candy, curves, resource_path, shapes
from kit.drawing import draw, save_texture, tag
from kit.finishes import fill
from kit.mesh import Material
from kit.model import Node, save_model
from kit.palette import BERRY, BUTTER, CREAM, PINK, WHITE, WOOD, blend, darker
from kit.sticker import flat, oval, placed, shine, solid, star, stroke

SIDE = 4.2  # of the square that the coat's picture covers, centred on the origin
COAT = "#96573a"


def body():
    top = curves.arc(1.6, 0, 180, 20, (0, 0.45))
    corners = [curves.arc(0.5, start, start + 90, 6, (x, -1.5)) for start, x in ((180, -1.1), (270, 1.1))]
    return shapes.extrude([*top, *corners[0], *corners[1]], 0.8, bevel=0.3, steps=4)


def coat():
    """On a square of 100. The lolly covers x from 12 to 88."""
    drips = "M0 0H100V24q-6 0 -8 5t-9 0t-9 2q-1 7 -5 7t-5 -8t-9 -2t-9 1q-1 5 -5 5t-5 -6t-9 0t-9 0T0 25Z"
    icing = placed(flat(drips, darker(COAT, 0.5)), y=1) + flat(drips, CREAM)
    places = [(33, 18, 30), (43, 9, -20), (52, 19, 70), (61, 10, 15), (70, 20, -40), (24, 22, -60), (44, 23, 5)]
    sprinkles = "".join(
        placed(stroke("M-2 0h4", candy.SPRINKLE_COLOURS[1 + i % 4], 2), *place) for i, place in enumerate(places)
    )
    eyes = "".join(
        flat(oval(x, 52, 6.5, 7.5), WHITE) + flat(oval(x, 52.5, 4.4, 5.2), "#3a1c2e") + flat(oval(x - 1.5, 50, 1.7), WHITE)
        for x in (36, 64)
    )
    cheeks = flat(oval(26, 63, 5.5, 3.5) + oval(74, 63, 5.5, 3.5), "#ff8f9a", 0.8)
    mouth = flat("M41 63H59Q58 74 50 74T41 63Z", "#4a1428") + flat("M45 72Q50 66 55 72Q50 76 45 72Z", "#ff8f9a")
    return draw(fill(COAT) + icing + sprinkles + eyes + cheeks + mouth, 512, view=(0, 0, 100, 100))


def brush():
    """White, so that it takes any tint, and opaque but for its rim."""
    stops = (tag("stop", offset=at, stop_color=WHITE, stop_opacity=opacity) for at, opacity in ((0.8, 1), (1, 0)))
    return draw(tag("radialGradient", *stops, id="soft") + flat(oval(20, 20, 20), "url(#soft)"), 40)


def make():
    sticker = draw(solid(star(34, 18, soft=4), BUTTER) + shine("M-6 -10L-2 -19", 3), 72, view=(-36, -37, 72, 72))
    for name, picture in {"coat": coat(), "brush": brush(), "sticker": sticker}.items():
        save_texture(f"texture/examples/{name}", picture)
        options = {"readable": True, "mipmaps": False}
        resource_path(f"texture/examples/{name}", ".texture.json").write_text(json.dumps(options) + "\n")

    ice = body().paint(lambda x, y, z: blend(BERRY, PINK, (y + 2) / 4)).made_of(Material("ice", outline=0.035, gloss=0.8))
    stick = shapes.extrude(curves.rectangle(0.62, 1.8, 0.3, 6), 0.16, bevel=0.05).move(y=-2.1).paint(WOOD)
    save_model("model/toys/lolly", Node("Ice", ice, stick.made_of(Material("stick", outline=0.03))))
    shell = body().map_uvs(lambda x, y, z: (x / SIDE + 0.5, y / SIDE + 0.5))
    save_model("model/toys/lolly_coat", Node("Coat", shell))
