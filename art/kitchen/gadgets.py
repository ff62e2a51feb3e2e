"""A drawer that slides a tub out, and one digit of a rolling money counter."""

from flavour import ice_cream
from kit import curves, drawing, palette, shapes
from kit.mesh import Material
from kit.model import Node

# The tub slides 4 units along its local z, and the lock's lid 5: this is how long those units are.
SLIDE_SCALE = 0.3


def tub_drawer():
    side = shapes.box((0.14, 1.2, 1.3), 0.06).move(0.78, 0.6)
    housing = (
        side.mirrored()
        + shapes.box((1.7, 0.14, 1.3), 0.06).move(y=0.07)
        + shapes.box((1.7, 1.2, 0.14), 0.06).move(0, 0.6, 0.6)
    )
    tub = shapes.loft(
        curves.rectangle(1.1, 0.8, 0.16),
        [(0.02, -0.5), (0.05, -0.08), (0.08, -0.05), (0.06, 0.01), (0, 0), (-0.02, -0.45), (-0.15, -0.46)],
    )
    tub = (tub + shapes.quad(1, 0.7).turn(x=90).move(y=-0.45)).paint(palette.CREAM)
    fill = ice_cream.tub_fill(ice_cream.FULL_TUB)
    fill = fill.paint(fill.colours * palette.rgba(palette.PINK))
    lock = shapes.box((1.7, 0.12, 1.3), 0.06).paint(palette.CORAL) + shapes.torus(0.14, 0.04, 14, 6).turn(x=90).move(
        0, 0.12, -0.4
    ).paint(palette.BUTTER)
    plate = shapes.box((0.9, 0.5, 0.08), 0.04).paint(palette.BUTTER) + shapes.extrude(curves.heart(0.36), 0.14).paint(
        palette.BERRY
    )

    def sliding(mesh):
        return mesh.turn(y=180).scale(1 / SLIDE_SCALE)

    slide = Node(
        "Slide",
        Node(
            "Tub",
            sliding(tub),
            Node("Fill", sliding(fill), pivot=(0, -0.3 / SLIDE_SCALE, 0)),
            at=(0, 0.65 / SLIDE_SCALE, 0),
        ),
        Node("LockLid", sliding(lock), at=(0, 1.26 / SLIDE_SCALE, 0)),
        rotation=(0, 180, 0),
        scale=SLIDE_SCALE,
    )
    return Node("Housing", housing.paint(palette.LILAC)), slide, Node("Brand", plate.move(y=0.25), at=(0, 1.33, 0.6))


def money_digit():
    """The card shows digit n when its texture is offset by n / 10 + 0.1."""
    digits = "".join(f'<text x="{64 * n + 32}" y="74">{n}</text>' for n in range(10))
    strip = f"""<rect width="640" height="96" fill="{palette.CREAM}"/>
      <g font-family="Quicksand" font-weight="bold" font-size="76" text-anchor="middle" fill="{palette.PLUM}">{digits}</g>"""
    card = shapes.quad(0.5, 0.75).map_uvs(lambda x, y, z: (x / 5 - 0.05, y / 0.75 + 0.5)).move(z=-0.065)
    card = card.made_of(Material("digits", outline=0, unlit=1, texture=drawing.draw(strip, 640, 96)))
    return Node("Card", card + shapes.box((0.6, 0.85, 0.12), 0.05).paint(palette.CORAL))
