"""The scoop, and the ice cream in a tub."""

import numpy as np

from kit import curves, palette, shapes
from kit.mesh import smoothstep

# (radius, y, how much the ring ruffles, how deep it lies in shade), from the underside up.
SCOOP_PROFILE = [
    (0.0, -0.215, 0, 1), (0.19, -0.195, 0.6, 0.7), (0.24, -0.172, 1, 0.2), (0.257, -0.14, 1, 0),
    (0.25, -0.108, 0.9, 0), (0.228, -0.086, 0.3, 0.75), (0.243, -0.05, 0, 0.1), (0.248, 0.005, 0, 0),
    (0.238, 0.062, 0, 0), (0.214, 0.118, 0, 0), (0.175, 0.167, 0, 0), (0.124, 0.204, 0, 0),
    (0.064, 0.227, 0, 0), (0.0, 0.235, 0, 0),
]  # fmt: skip
CREASE = "#e8c0bc"  # multiplies the flavour in the depth of a fold

TUB_HALF_SIZE = np.array([0.55, 0.4])
TUB_CORNER = 0.16
# For each count of balls: the height of the edge, the heap above it, the share of the tub it covers, how oval it is.
FILLS = [
    (-0.5, 0.26, 0.52, 1), (-0.5, 0.3, 0.72, 1), (-0.5, 0.34, 0.92, 0.8), (-0.34, 0.2, 1, 0), (-0.25, 0.18, 1, 0),
    (-0.17, 0.17, 1, 0), (-0.1, 0.18, 1, 0), (-0.04, 0.2, 1, 0), (-0.01, 0.25, 1, 0), (0, 0.31, 1, 0), (0, 0.37, 1, 0),
]  # fmt: skip
FULL_TUB = len(FILLS)


def scoop(segments=40, smoothness=1):
    """Half a unit across, about its centre: a lumpy dome on a skirt, with a frill to 4 * `smoothness` segments."""
    radius, y, ruffle, shade = curves.spline(SCOOP_PROFILE, smoothness).T[:, :, None]
    angle = np.linspace(-np.pi, np.pi, segments + 1)
    frill = np.abs(np.sin(np.arange(segments + 1) * np.pi / (4 * smoothness))) - 0.6
    angle = angle + 0.06 * np.sin(3 * angle)
    radius = radius * (1 + ruffle * (0.1 * frill + 0.015 * np.sin(3 * angle + 1)))
    y = y + ruffle * (0.007 * np.sin(4 * angle + 2) + 0.42 * frill * (y + 0.128))
    x, z = radius * np.sin(angle), -radius * np.cos(angle)
    lumps = 1 + 0.022 * np.sin(19 * x + 9 * y + 1) * np.sin(17 * y - 11 * z) + 0.016 * np.sin(21 * z + 13 * x + 7 * y)
    creases = palette.blend(palette.WHITE, CREASE, (shade - ruffle * np.minimum(frill, 0)).ravel())
    return shapes.grid(np.stack([x, y, z], -1) * lumps[..., None]).map_uvs(scoop_uvs).paint(creases)


def scoop_uvs(x, y, z):
    """The front half is laid flat as a disc and the back mirrors it, so any picture fits without a seam."""
    off_axis = np.hypot(x, y)
    reach = 0.49 * np.arctan2(off_axis, np.abs(z)) / (np.pi / 2) / np.maximum(off_axis, 1e-9)
    return 0.5 + x * reach, 0.5 + y * reach


def tub_fill(balls):
    """What is left in a tub with that many balls. The last of it lies at the back, where the camera sees it."""
    level, heap, spread, rounding = FILLS[balls - 1]

    def surface(u, v):
        across, back = (0.6 * t + 0.4 * np.sin(t * np.pi / 2) for t in (2 * u - 1, 2 * v - 1))
        inside = np.sqrt((1 - across**4) * (1 - np.abs(back) ** 3))
        swirled = across + 0.13 * np.sin(3.2 * back) * (1 - across**2)
        x, z = _round_corners(swirled * (1 - 0.25 * rounding * back**2), back * (1 - 0.25 * rounding * across**2))
        x, z = x * spread, TUB_HALF_SIZE[1] + (z - TUB_HALF_SIZE[1]) * spread
        folds = np.abs(np.sin(6 * np.pi * u)) - 0.6
        mound = heap * (1 - 0.27 * across**2 + 0.15 * back) + (0.02 + 0.14 * heap) * spread * folds
        return x, level + inside * (mound - _hollows(x, z, FULL_TUB - balls)), z

    fill = shapes.surface(surface, 24, 11)
    u, v = fill.uvs.T
    at_wall = smoothstep(0.8, 1, np.maximum(np.abs(2 * u - 1), np.abs(2 * v - 1)))
    in_fold = smoothstep(0.6, 0, np.abs(np.sin(6 * np.pi * u))) * (0.3 + heap)
    dug = 7 * _hollows(*fill.points.T[::2], FULL_TUB - balls)
    fill = fill.paint(palette.blend(palette.WHITE, CREASE, np.max([0.8 * at_wall, in_fold, dug], 0)))
    # The picture is cast from the front and above, the way the tub is seen.
    return fill.map_uvs(lambda x, y, z: (0.5 + x / 1.12, 0.46 + 0.76 * z + 0.6 * y))


def _round_corners(across, back):
    """Takes the square from -1 to 1 onto the tub's opening."""
    points = np.stack([across, back], -1) * TUB_HALF_SIZE
    beyond = np.maximum(np.abs(points) - (TUB_HALF_SIZE - TUB_CORNER), 0)
    shrink = beyond.max(-1, keepdims=True) / np.maximum(np.linalg.norm(beyond, axis=-1, keepdims=True), 1e-9)
    return np.moveaxis(points - np.sign(points) * beyond * (1 - shrink), -1, 0)


def _hollows(x, z, taken):
    """How deep the last three scoops dug; the latest is the deepest."""
    places = [(0.2, -0.12), (-0.24, -0.06), (0.02, 0.08), (0.3, 0.06), (-0.12, -0.14)]
    depth = np.zeros_like(x)
    for age, scoop_number in enumerate(range(taken, max(taken - 3, 0), -1)):
        at_x, at_z = places[(scoop_number - 1) % len(places)]
        bowl = smoothstep(0.23, 0.04, np.hypot(x - at_x, z - at_z))
        depth = np.maximum(depth, bowl * (0.11 - 0.007 * taken) * (1 - 0.25 * age))
    return depth
