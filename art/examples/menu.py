"""A boiled sweet for each example and each painting tool, and the plates that words stand on."""

from kit import candy, curves
from kit.drawing import Atlas, draw, path_data, save_sprites, tag
from kit.palette import BERRY, BUTTER, CORAL, LEAF, LILAC, PLUM, TEAL, darker
from kit.sticker import flat, oval, placed, slab, star

BLUE = "#58b8f0"
ORANGE = "#ffab4a"
ROSE = "#ff85b0"


def arc(radius, start, end, centre=(0, 0)):
    """A line that encloses nothing, as it comes back the way it went."""
    points = list(curves.arc(radius, start, end, 16, centre))
    return path_data(points + points[::-1])


BRUSH = "M19 -20L-1 4L-4 1Z" + "M-10 8q5 2 3 7q-4 6 -13 4q4 -2 4 -7q2 -5 6 -4Z"
SWEETS = {
    "drag": (CORAL, oval(9, 0, 11) + "M-22 -11h9M-24 0h10M-22 11h9"),
    "dragrotate": (BLUE, arc(18, -20, 260) + "M12 -2L25 -5L16 -14Z" + oval(0, 0, 2)),
    "scenecomponents": (BUTTER, "M0 0V-22L11 -13ZM0 0H22L13 11ZM0 0V22L-11 13ZM0 0H-22L-13 -11Z"),
    "audiopool": (LILAC, oval(-13, 13, 5) + oval(10, 9, 5) + "M-8 13V-14V13M15 9V-19V9M-8 -14L15 -19v3L-8 -11Z"),
    "swipelist": (TEAL, slab(0, 0, 10, 24, 2) + "M-17 -7L-24 0L-17 7ZM17 -7L24 0L17 7Z"),
    "camerasteps": (ROSE, slab(-6, 0, 26, 22, 3) + "M13 0L23 -9V9Z"),
    "kitchenparts": (LEAF, "M-13 -19H13L8 3H-8ZM-9 14H9L12 20H-12Z"),
    "cast": (ORANGE, "M0 5Q18 21 0 17Q-18 21 0 5Z" + "".join(oval(x * 7, -13, 2.5, 4) + oval(x * 19, -2, 2, 3) for x in (-1, 1))),
    "flavours": (BERRY, "M-13 -6C-16 -26 16 -26 13 -6ZM-10 4H10L0 23Z"),
    "advertising": (BLUE, "M-9 -16L17 0L-9 16Z"),
    "atlases": (LILAC, "".join(slab(x, y, 11, 11, 1) for x in (-11, 11) for y in (-11, 11))),
    "languages": (TEAL, "M-12 -15H12Q20 -15 20 -7V1Q20 9 12 9H0L-12 19V9Q-20 9 -20 1V-7Q-20 -15 -12 -15Z"),
    "painting": (CORAL, BRUSH),
    "rainbow": (LILAC, arc(22, 180, 360, (0, 10)) + arc(11, 180, 360, (0, 10))),
    "restore": (TEAL, arc(14, -90, 120, (2, 4)) + "M-17 -10L-3 -19V-1Z"),
    "sticker": (ROSE, star(23, 11, soft=2)),
    "stencil": (ORANGE, "M-17 -17H17H-17V17V-17M17 17H-17H17V-17V17" + star(7, 3, soft=0.5)),
}


def plate(width, height):
    outline = slab(0, 0, width - 16, height - 20, min(40, height / 2 - 11))
    body = tag("path", d=outline, fill="#fffaf0", stroke=darker(CORAL, 0.2), stroke_width=5)
    picture = placed(flat(outline, PLUM, 0.18), y=8) + body
    return draw(picture, width, height, (-width / 2, -height / 2, width, height))


def make():
    view = (-60, -58, 120, 120)
    sprites = {name: draw(candy.button(colour, path), 160, view=view) for name, (colour, path) in SWEETS.items()}
    sprites |= {"pill": plate(256, 76), "shelf": plate(720, 280), "card": plate(720, 560)}
    save_sprites("examples", sprites, pixels_per_unit=140, home=Atlas.WITH_LEVEL)
