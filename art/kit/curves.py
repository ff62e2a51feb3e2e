"""Outlines and paths, as arrays of points. Closed outlines run anticlockwise and do not repeat their start."""

import numpy as np

from .mesh import unit


def arc(radius, start, end, count=8, centre=(0, 0)):
    """From angle `start` to `end` (degrees from +x towards +y), both included."""
    angles = np.radians(np.linspace(start, end, count))
    return np.stack([np.cos(angles), np.sin(angles)], -1) * radius + centre


def circle(radius, count=24):
    """`radius` may be a pair, for an ellipse."""
    return arc(radius, 0, 360, count + 1)[:-1]


def rectangle(width, height, radius, steps=4):
    corners = np.array([(1, 1), (-1, 1), (-1, -1), (1, -1)]) * (width / 2 - radius, height / 2 - radius)
    return np.concatenate([arc(radius, 90 * i, 90 * i + 90, steps + 1, at) for i, at in enumerate(corners)])


def star(outer, inner, tips=5):
    """Sharp, with a tip at the top; soften it with `rounded`."""
    radii = np.tile([outer, inner], tips)[:, None]
    return arc(1, 90, 450, 2 * tips + 1)[:-1] * radii


def heart(width):
    half = [(0, -0.46), (0.24, -0.29), (0.47, 0.0), (0.48, 0.27), (0.29, 0.43), (0.1, 0.38), (0, 0.27)]
    return spline(half + [(-x, y) for x, y in half[-2:0:-1]], 3, closed=True) * width


def spline(points, steps=6, closed=False):
    """A smooth (Catmull-Rom) curve through `points` of any dimension, with `steps` segments between each two."""
    points = np.asarray(points, float)
    if closed:
        padded = np.concatenate([points[-1:], points, points[:2]])
    else:
        padded = np.concatenate([[2 * points[0] - points[1]], points, [2 * points[-1] - points[-2]]])
    t = np.arange(steps)[:, None] / steps
    spans = [
        b + 0.5 * t * (c - a + t * (2 * a - 5 * b + 4 * c - d + t * (3 * (b - c) + d - a)))
        for a, b, c, d in zip(padded, padded[1:], padded[2:], padded[3:])
    ]
    return np.concatenate(spans if closed else spans + [points[-1:]])


def rounded(points, radius, steps=3, closed=False):
    """The polyline with each corner replaced by a curve that begins at most `radius` before it."""
    points = np.asarray(points, float)
    t = np.linspace(0, 1, steps + 1)[:, None]

    def corner(before, at, after):
        start, end = (at + unit(to - at) * min(radius, 0.49 * np.linalg.norm(to - at)) for to in (before, after))
        return (1 - t) ** 2 * start + 2 * t * (1 - t) * at + t**2 * end

    corners = [corner(*three) for three in zip(np.roll(points, 1, 0), points, np.roll(points, -1, 0))]
    return np.concatenate(corners if closed else [points[:1], *corners[1:-1], points[-1:]])
