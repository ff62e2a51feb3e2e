"""SVG shapes in the game's style: softly shaded, outlined in a darker shade of themselves."""

from . import curves
from .drawing import path_data, tag
from .palette import darker, lighter, to_hex


def solid(path, colour, line=2.6):
    name = "shade" + to_hex(colour)[1:]
    stops = [(0, lighter(colour, 0.3)), (0.55, colour), (1, darker(colour, 0.3))]
    stops = (tag("stop", offset=offset, stop_color=shade) for offset, shade in stops)
    gradient = tag("radialGradient", *stops, id=name, cx=0.36, cy=0.28, r=0.8)
    return gradient + tag("path", d=path, fill=f"url(#{name})", stroke=darker(colour), stroke_width=line)


def flat(path, colour, opacity=1):
    return tag("path", d=path, fill=colour, opacity=opacity)


def stroke(path, colour, width, opacity=1):
    return tag("path", d=path, fill="none", stroke=colour, stroke_width=width, opacity=opacity)


def rod(path, colour, width, line=2.6):
    """A thick, outlined line."""
    return stroke(path, darker(colour), width + 2 * line) + stroke(path, colour, width)


def shine(path, width=4):
    return stroke(path, "#ffffff", width, 0.75)


def within(path, *contents):
    """`contents`, cut to `path`."""
    name = "clip" + "".join(filter(str.isalnum, path))[:48]
    return tag("clipPath", tag("path", d=path), id=name) + tag("g", *contents, clip_path=f"url(#{name})")


def placed(contents, x=0, y=0, angle=0, scale=1):
    return tag("g", contents, transform=f"translate({x:.2f} {y:.2f}) rotate({angle:.1f}) scale({scale:.3f})")


def oval(x, y, width, height=None):
    """The path of an ellipse with the given radii."""
    arc = f"a{width} {height or width} 0 1 0"
    return f"M{x - width} {y}{arc} {2 * width} 0{arc} {-2 * width} 0Z"


def slab(x, y, width, height, radius=0.01):
    """The path of a rounded rectangle about (x, y)."""
    return path_data(curves.rectangle(width, height, radius, 6) + (x, y))


def star(outer, inner, tips=5, soft=8):
    return path_data(curves.rounded(-curves.star(outer, inner, tips), soft, 6, closed=True))


def heart(width):
    return path_data(curves.spline(-curves.heart(width), 3, closed=True))


def rosette(radius, petals):
    """The path of a disc with a scalloped edge."""
    points = curves.circle(radius, petals)
    bulge = radius * 3.5 / petals
    arcs = "".join(f"A{bulge:.2f} {bulge:.2f} 0 0 1 {x:.2f} {y:.2f}" for x, y in [*points[1:], points[0]])
    return f"M{radius} 0{arcs}Z"
