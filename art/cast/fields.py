"""Solids and painted regions as functions of position that are negative inside."""

import numpy as np
from kit.mesh import unit

from space import Z, length, turn


def egg(centre, radii, power=2):
    """An ellipsoid; a power above 2 squares it off."""
    return lambda p: (np.linalg.norm((p - centre) / radii, power, axis=-1) - 1) * min(radii)


def oval(centre, radii, roll=0):
    """An ellipse as seen from the front, of endless depth."""
    return lambda p: (length((((p - (*centre, 0)) @ turn(Z, roll))[..., :2]) / radii) - 1) * min(radii)


def melt(*fields, softness=0.1):
    """The union, with its creases filled in."""
    return lambda p: -softness * np.logaddexp.reduce([-field(p) / softness for field in fields])


def front_of(field, z=0):
    return lambda p: np.maximum(field(p), z - p[..., 2])


def below(y):
    return lambda p: p[..., 1] - y


def normal_at(field, points):
    return unit(np.stack([field(points + step) - field(points - step) for step in np.eye(3) * 1e-3], axis=-1))


def crossing(field, inside, outside):
    """Where the surface lies between pairs of points."""
    for _ in range(20):
        middle = (inside + outside) / 2
        within = (field(middle) < 0)[..., None]
        inside, outside = np.where(within, middle, inside), np.where(within, outside, middle)
    return (inside + outside) / 2


def project(field, xy, lift=0):
    """The points of a solid's front at the given x and y, raised by `lift` along its normal."""
    xy = np.asarray(xy, float)
    depths = np.linspace(0, 1.5, 16)
    column = np.concatenate([xy, np.zeros_like(xy[..., :1])], axis=-1)
    deepest = depths[field(column[..., None, :] + depths[:, None] * Z).argmin(axis=-1)]
    points = crossing(field, column + deepest[..., None] * Z, column + 2 * Z)
    return points + lift * normal_at(field, points)
