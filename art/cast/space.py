"""Vectors, rotations and ramps. The cast is modelled in glTF space: y up, z to a figure's front, x to its own left,
which is screen right while it faces the camera. Angles are degrees."""

import numpy as np
from kit.mesh import unit

X, Y, Z = np.eye(3)
SIDES = (("L", 1), ("R", -1))


def vec(*values):
    return np.array(values, float)


def length(vectors):
    return np.linalg.norm(vectors, axis=-1)


def mix(a, b, amount):
    return a + (b - a) * amount


def turn(axis, degrees):
    """The matrix of a right-handed turn."""
    cross = np.cross(np.eye(3), unit(axis))
    angle = np.radians(degrees)
    return np.eye(3) + np.sin(angle) * cross + (1 - np.cos(angle)) * cross @ cross


def euler(pitch=0, yaw=0, roll=0):
    """Pitch nods forward, yaw turns towards +x, roll tips the top towards -x."""
    return turn(Y, yaw) @ turn(X, pitch) @ turn(Z, roll)


def swing(source, target):
    """The shortest turn from one direction to another."""
    source, target = unit(source), unit(target)
    axis = np.cross(source, target)
    return turn(axis, np.degrees(np.arctan2(length(axis), source @ target)))


def facing(forward):
    """The upright frame whose z axis is `forward`."""
    across = unit(np.cross(Y, forward))
    return np.column_stack([across, np.cross(unit(forward), across), unit(forward)])


def quaternions(matrices):
    """A run of rotation matrices as x, y, z, w, with signs that keep neighbours close."""
    (a, b, c), (d, e, f), (g, h, i) = np.moveaxis(matrices, 0, -1)
    outer = np.moveaxis(np.array([[1 + a - e - i, b + d, c + g, h - f],
                                  [b + d, 1 - a + e - i, f + h, c - g],
                                  [c + g, f + h, 1 - a - e + i, d - b],
                                  [h - f, c - g, d - b, 1 + a + e + i]]), -1, 0)
    result = unit(outer[np.arange(len(outer)), np.einsum("nii->ni", outer).argmax(axis=1)])
    steps = np.sum(result * np.vstack([[0, 0, 0, 1], result[:-1]]), axis=1)
    return result * np.cumprod(np.where(steps < 0, -1, 1))[:, None]
