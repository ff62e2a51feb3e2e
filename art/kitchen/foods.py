"""Fruit, nuts and sweets. Each is about 1 across, about the origin, and shows its best side to the viewer."""

import numpy as np

from flavour import textures
from kit import curves, drawing, palette, shapes
from kit.mesh import Material, join, smoothstep

OUTLINE = 0.014
MATT = Material("food", outline=OUTLINE)
SHINY = Material("shiny_food", outline=OUTLINE, gloss=0.8)
DETAIL = Material("food_detail", outline=0, gloss=0.4)
STALK = "#80502c"
CANDY_COLOURS = ["#ff3b4e", "#ffd21f", "#2196ff", "#38cf4f", "#ff8a1f"]


def _pictured(picture, gloss=0.3):
    return Material("pictured_food", outline=OUTLINE, gloss=gloss, texture=picture)


def _from_front(mesh, picture, width=1.0):
    """Casts a picture `width` across straight through the mesh."""
    return mesh.map_uvs(lambda x, y, z: (0.5 + x / width, 0.5 + y / width)).made_of(_pictured(picture))


def _piece_picture(shape, ground):
    """One of the pieces drawn for the ice cream, on a ground of its edge's colour."""
    return textures.draw(
        "add_ons.svg", f'<rect width="100" height="100" fill="{ground}"/><use href="#{shape}" x="50" y="50"/>', 128
    )


def _disc(radius, depth, segments=18):
    half, bevel = depth / 2, min(depth / 2, 0.05)
    profile = [
        (0, -half),
        (radius - bevel, -half),
        (radius, bevel - half),
        (radius, half - bevel),
        (radius - bevel, half),
        (0, half),
    ]
    return shapes.lathe(profile, segments).turn(x=-90)


def _ball(radii, colour, segments=12):
    return shapes.ellipsoid(radii, segments).paint(colour).made_of(SHINY)


def _stalk(*path, radius=0.03, colour=STALK):
    return shapes.tube(path, radius, 5).paint(colour).made_of(MATT)


def leaf(length, colour=palette.LEAF, width=0.3):
    """Grows up from the origin, with a paler midrib."""
    blade = shapes.lathe([(0, 0), (0.72, 0.12), (1, 0.34), (0.94, 0.58), (0.55, 0.82), (0, 1)], 4)
    blade = blade.paint(lambda x, y, z: palette.blend(palette.lighter(colour, 0.35), colour, np.abs(x) * 3))
    return blade.scale(width * length, length, 0.07 * length).made_of(MATT)


def strawberry():
    seeds = "".join(f'<ellipse cx="{x}" cy="{y}" rx="5" ry="7" fill="#ffe9a0"/>' for x, y in [(16, 16), (48, 48)])
    skin = drawing.draw(f'<rect width="64" height="64" fill="#f8405a"/>{seeds}', 64)
    body = shapes.lathe([(0, -0.5), (0.12, -0.45), (0.28, -0.25), (0.39, 0), (0.41, 0.16), (0.33, 0.31), (0, 0.36)], 14)
    body = body.map_uvs(lambda x, y, z: (body.uvs[:, 0] * 7, y * 3.4)).made_of(_pictured(skin, 0.7))
    sepals = join(leaf(0.36, width=0.28).turn(x=-104).move(y=0.4).turn(y=angle) for angle in range(0, 360, 72))
    return (body + sepals + _stalk((0, 0.36), (0.04, 0.52), radius=0.04, colour=palette.LEAF)).turn(x=-12, z=-14)


def blueberries(colour="#5262d6"):
    crown = shapes.polygon(curves.star(0.11, 0.06)).move(z=-0.272).paint(palette.darker(colour)).made_of(DETAIL)
    berry = _ball((0.29, 0.27, 0.29), colour, 14).turn(x=90) + crown
    places = [((0, 0.22, 0.06), (20, 0)), ((-0.24, -0.18, -0.04), (8, 22)), ((0.25, -0.17, 0), (18, -20))]
    return join(berry.turn(*turn).move(*at) for at, turn in places)


def chocolate(columns=2, rows=2):
    slab = shapes.box((0.4 * columns + 0.04, 0.36 * rows + 0.04, 0.17), 0.04, 1).paint("#6b371c")
    square = shapes.loft(curves.rectangle(0.35, 0.31, 0.03, 1), [(0, 0), (-0.03, 0.07)]).turn(x=-90).paint("#74401f")
    square += shapes.polygon(curves.rectangle(0.29, 0.25, 0.015, 1)).move(z=-0.07).paint("#9a5c33")
    squares = join(
        square.move(0.4 * (column - (columns - 1) / 2), 0.36 * (row - (rows - 1) / 2), -0.08)
        for column in range(columns)
        for row in range(rows)
    )
    return slab.made_of(MATT) + (squares + squares.turn(y=180)).made_of(DETAIL)


def chocolate_bar():
    wrapper = shapes.box((0.92, 0.5, 0.34), 0.05, 1).move(y=-0.4).paint("#f5485a")
    foil = shapes.box((0.97, 0.17, 0.38), 0.05, 1).turn(z=5).move(y=-0.16).paint(palette.BUTTER)
    return (chocolate().move(y=0.28) + (wrapper + foil).made_of(SHINY)).scale(0.75).turn(y=12, z=-14)


def vanilla():
    petal = leaf(0.52, "#fff3bd", 0.34).turn(x=-14)
    flower = join(petal.turn(z=angle) for angle in range(0, 360, 72)) + _ball(0.13, "#ffc32e", 8).move(z=-0.06)
    pods = [
        _stalk((-0.48, y, 0.1), (0.1, y + 0.12, 0.1), (0.55, top, 0.1), radius=0.04)
        for y, top in [(-0.3, 0.25), (-0.42, -0.05)]
    ]
    return flower + join(pods)


def mango():
    fruit = shapes.ellipsoid((0.36, 0.5, 0.3), 14).warp(
        lambda x, y, z: (x * (1 + 0.3 * y) - 0.5 * np.minimum(y, 0) ** 2, y, z)
    )
    fruit = fruit.paint(lambda x, y, z: palette.blend("#ffc928", "#ff6a3c", 0.2 + 1.3 * y + x)).made_of(SHINY)
    return (fruit + _stalk((0, 0.47), (0.02, 0.58)) + leaf(0.48).turn(z=105).move(0, 0.54, -0.14)).turn(z=-32)


def _cup(profile, colour, drink):
    radius, top = profile[-1]
    wall = shapes.lathe([*profile, (radius - 0.025, top + 0.025), (radius - 0.05, top - 0.03)], 14)
    handle = (
        shapes.torus(0.15, 0.045, 10, 5)
        .turn(x=90)
        .move(radius + 0.03, top - 0.22)
        .keep(lambda x, y, z: x > radius - 0.1)
    )
    surface = shapes.lathe([(radius - 0.04, top - 0.025), (0, top - 0.025)], 14).paint(drink).made_of(DETAIL)
    return (wall + handle).paint(colour).made_of(SHINY) + surface


def tea():
    cup = _cup([(0, -0.26), (0.2, -0.26), (0.35, -0.08), (0.41, 0.22)], palette.WHITE, "#8fce3c")
    saucer = (
        shapes.lathe([(0, -0.34), (0.3, -0.33), (0.52, -0.24), (0.3, -0.27), (0, -0.27)], 14)
        .paint(palette.MINT)
        .made_of(SHINY)
    )
    return (cup + saucer + leaf(0.36).turn(x=-22, z=-60).move(-0.15, -0.08, -0.37)).turn(x=-16)


def mocha():
    mug = _cup([(0, -0.38), (0.29, -0.38), (0.34, -0.3), (0.35, 0.3)], palette.CORAL, "#74401f")
    foam = shapes.polygon(curves.heart(0.3)).turn(x=90).move(y=0.285).paint(palette.CREAM).made_of(DETAIL)
    return (mug + foam + coffee_bean().scale(0.4, 0.4, 0.2).move(0, -0.04, -0.35)).turn(x=-16)


def _stone_fruit(radii, light, dark):
    """With a cleft down its front, a stalk and a leaf."""
    fruit = shapes.ellipsoid(1, 16)
    cleft = np.isclose(fruit.uvs[:, 0], 0.5)
    fruit = fruit.warp(lambda x, y, z: (x, y - 0.18 * smoothstep(0.9, 1, y), z * (1 - 0.12 * cleft)))
    fruit = fruit.paint(lambda x, y, z: palette.blend(light, dark, 0.45 + 0.5 * x - 0.3 * y + 0.7 * cleft))
    top = radii[1] * 0.85
    fruit = fruit.scale(*radii).turn(y=-18).made_of(SHINY)
    return fruit + _stalk((0, top), (-0.03, top + 0.2)) + leaf(0.44).turn(z=-68).move(0, top + 0.08, -0.08)


def peach():
    return _stone_fruit((0.46, 0.44, 0.42), "#ffd0a0", "#ff7596")


def plum():
    return _stone_fruit((0.37, 0.45, 0.35), "#8a70e0", "#4a3aa8").turn(z=14)


def grapes():
    places = [
        (-0.26, 0.2, 0),
        (0, 0.23, -0.1),
        (0.26, 0.2, 0),
        (-0.15, -0.04, -0.12),
        (0.15, -0.04, -0.12),
        (0, 0.05, 0.14),
        (0, -0.3, -0.04),
    ]
    bunch = join(_ball(0.185, "#9a62e6", 8).move(*at) for at in places)
    return (bunch + _stalk((0, 0.3), (-0.05, 0.56)) + leaf(0.4).turn(z=-65).move(0, 0.42, -0.05)).turn(z=12)


def watermelon():
    rings = "".join(
        f'<circle cx="50" cy="8" r="{r}" fill="{fill}"/>'
        for r, fill in [(200, "#3fae4c"), (76, "#ecffd0"), (69, "#ff4d6e")]
    )
    pips = "".join(
        f'<ellipse cx="{x}" cy="{y}" rx="2.6" ry="4.2" fill="#4a2230"/>'
        for x, y in [(50, 36), (40, 50), (60, 50), (31, 62), (50, 65), (69, 62)]
    )
    outline = curves.rounded([(0, 0.45), *curves.arc(0.84, -126, -54, 7, (0, 0.42))], 0.07, 2, closed=True)
    return _from_front(
        shapes.extrude(outline, 0.2, 0.03, 1), drawing.draw(rings + pips, 128, view=(0, 0, 100, 100))
    ).turn(y=18, z=-10)


def mint():
    sprig = [(0.85, -22, 0), (0.7, 48, 0.05), (0.55, -82, -0.06)]
    leaves = join(leaf(length, "#35b56a", 0.34).turn(z=angle).move(0, -0.3, z) for length, angle, z in sprig)
    return leaves + _stalk((0, -0.28), (-0.04, -0.48), colour="#35b56a")


def sandwich_biscuit():
    face = """<rect width="100" height="100" fill="#43303a"/><g fill="none" stroke="#75606a" stroke-width="4">
      <circle cx="50" cy="50" r="39" stroke-dasharray="0.1 10.1" stroke-width="5.5"/><circle cx="50" cy="50" r="29"/>
      </g>"""
    face += drawing.tag("path", d=drawing.path_data(curves.star(17, 9) * (1, -1) + 50), fill="#75606a")
    biscuit = _from_front(_disc(0.48, 0.11, 16), drawing.draw(face, 128, view=(0, 0, 100, 100)))
    cream = shapes.lathe([(0.43, -0.08), (0.46, 0), (0.43, 0.08)], 16).turn(x=90).paint("#fffaf0").made_of(DETAIL)
    return (biscuit.move(z=-0.125) + cream + biscuit.move(z=0.125)).turn(x=-14, y=30)


def almond():
    grooves = (
        '<rect width="32" height="32" fill="#dc9050"/><path d="M8 3V17M24 14V29" stroke="#ac622c" stroke-width="5"/>'
    )
    nut = shapes.lathe(
        [(0, -0.48), (0.17, -0.43), (0.29, -0.27), (0.31, -0.08), (0.24, 0.17), (0.11, 0.39), (0, 0.52)], 12
    )
    nut = nut.map_uvs(lambda x, y, z: (nut.uvs[:, 0] * 7, y * 1.5)).made_of(_pictured(drawing.draw(grooves, 32)))
    return nut.scale(1, 1, 0.62).turn(z=-28)


def kiwi():
    return _from_front(_disc(0.48, 0.2, 20), _piece_picture("kiwi0", "#8a6a30"), 1.03).turn(x=-6, y=20)


def banana():
    path = curves.arc(0.52, -165, -25, 8, (0, 0.3))
    fruit = shapes.tube(path, [0.06, 0.15, 0.18, 0.18, 0.14, 0.055], 8)
    fruit = fruit.paint(lambda x, y, z: palette.blend("#ffdc3c", "#c4d23c", (x - 0.36) * 7)).made_of(MATT)
    ends = _ball(0.05, STALK, 6).move(*path[0] + (-0.01, 0.04)) + _stalk(
        path[-1], path[-1] + (0.03, 0.16), radius=0.048
    )
    return (fruit + ends).turn(z=14)


def raspberry():
    rings = [(7, 0.27, 0.2), (7, 0.28, -0.02), (5, 0.19, -0.22), (1, 0, -0.34)]
    drupe = shapes.ellipsoid(0.155, 6).keep(lambda x, y, z: y > -0.1).paint("#ee3672").made_of(SHINY)
    places = [
        np.array([radius * np.sin(angle), y, -radius * np.cos(angle)])
        for row, (count, radius, y) in enumerate(rings)
        for angle in (np.arange(count) + row / 2) * 2 * np.pi / count
    ]
    core = _ball((0.3, 0.36, 0.3), "#b81c54", 8).made_of(DETAIL)
    sepals = join(leaf(0.34).turn(z=angle).move(0, 0.33, -0.05) for angle in (-62, 50))
    return (join(drupe.aim(at).move(*at) for at in places) + core + sepals).turn(z=12)


def cookie():
    dough = _disc(0.47, 0.19).warp(
        lambda x, y, z: (x * (1 + 0.04 * np.sin(11 * y)), y * (1 + 0.04 * np.sin(9 * x + 1)), z)
    )
    dough = dough.paint(lambda x, y, z: palette.blend("#f6c880", "#dc9c50", np.hypot(x, y) * 2)).made_of(MATT)
    chip = shapes.lathe([(0.08, 0), (0.055, 0.04), (0, 0.055)], 6).turn(x=-90).paint("#5c2e16").made_of(DETAIL)
    places = [(-0.22, 0.17), (0.07, 0.28), (0.28, 0.06), (0, 0.01), (-0.25, -0.15), (0.12, -0.25)]
    chips = join(
        chip.scale(1 + 0.2 * np.sin(5 * index)).turn(z=25 * index).move(x, y, -0.093)
        for index, (x, y) in enumerate(places)
    )
    return (dough + chips + chips.turn(y=180)).turn(y=-14)


def walnut():
    half = [
        (0, 0.36),
        (0.13, 0.46),
        (0.27, 0.4),
        (0.29, 0.27),
        (0.4, 0.19),
        (0.37, 0.03),
        (0.42, -0.12),
        (0.31, -0.26),
        (0.24, -0.41),
        (0.08, -0.43),
    ]
    outline = curves.spline([*half, (0, -0.35), *[(-x, y) for x, y in half[:0:-1]]], 2, closed=True)
    rings = [
        np.insert(outline * size, 2, z, axis=1)
        for size, z in [(0, 0.18), (0.75, 0.14), (1, 0.03), (0.97, -0.06), (0.7, -0.17), (0, -0.2)]
    ]
    kernel = shapes.grid([np.concatenate([ring, ring[:1]]) for ring in rings]).inside_out()
    return _from_front(kernel, _piece_picture("walnuts0", "#c88c4c"), 1.06).scale(1.1).turn(z=-12)


def candy_colours(first):
    """The texture of `candies`: three colours side by side."""
    cells = "".join(
        f'<rect x="{8 * i}" width="8" height="8" fill="{CANDY_COLOURS[(first + i) % len(CANDY_COLOURS)]}"/>'
        for i in range(3)
    )
    return drawing.draw(cells, 24, 8)


def candies(first=0):
    places = [((0, 0.22, 0.08), (15, 0)), ((-0.24, -0.17, -0.05), (0, 20)), ((0.25, -0.16, 0.02), (10, -22))]
    lentil = shapes.ellipsoid((0.29, 0.16, 0.29), 14).turn(x=90).made_of(_pictured(candy_colours(first), 1))
    return join(
        lentil.map_uvs(lambda x, y, z: (0 * x + (i + 0.5) / 3, 0.5)).turn(*turn).move(*at)
        for i, (at, turn) in enumerate(places)
    )


def coffee_bean():
    groove = """<rect width="64" height="64" fill="#74401f"/>
      <path d="M34 4C22 24 42 38 30 60" fill="none" stroke="#3c1b0c" stroke-width="7"/>"""
    groove += '<path d="M37 4C25 24 45 38 33 60" fill="none" stroke="#d0a070" stroke-width="2.5"/>'
    return _from_front(shapes.ellipsoid((0.34, 0.47, 0.22), 12), drawing.draw(groove, 96, view=(0, 0, 64, 64))).turn(
        z=-28
    )


TASTES = {
    "chocolate": chocolate_bar,
    "vanilla": vanilla,
    "blueberry": lambda: blueberries("#3f78e6"),
    "mango": mango,
    "strawberry": strawberry,
    "tea": tea,
    "peach": peach,
    "grape": grapes,
    "mocha": mocha,
    "watermelon": watermelon,
    "mint": mint,
    "prunes": plum,
}

ADD_ONS = {
    "oreo": sandwich_biscuit,
    "almond": almond,
    "blueberry": blueberries,
    "strawberry": strawberry,
    "kiwi": kiwi,
    "chocolate": lambda: chocolate().turn(x=-8, y=18, z=-14),
    "banana": banana,
    "raspberry": raspberry,
    "chocolatecookie": cookie,
    "walnuts": walnut,
    "mms": candies,
    "coffee": coffee_bean,
}
