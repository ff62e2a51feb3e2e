"""What the kitchen's props share: contact shadows, and a camera that never walks round them."""

import numpy as np

from kit import palette, shapes
from kit.mesh import Material, unit

SHADOW = Material("contact_shadow", outline=0, unlit=1, blend=True)


def shadow(radius_x, radius_z=None):
    """An oval that lies just above y = 0 and fades towards its edge."""
    disc = shapes.lathe([(1, 0), (0.7, 0), (0, 0)], 16)
    disc = disc.paint(lambda x, y, z: palette.blend("#7a3c5055", "#7a3c5000", ((x * x + z * z) ** 0.5 - 0.7) / 0.3))
    return disc.scale(radius_x, 1, radius_z or radius_x).move(y=0.012).made_of(SHADOW)


def seen(mesh):
    """Without the triangles that face so squarely away from the camera that not even an outline needs them."""
    away = mesh.normals[mesh.triangles] @ unit((0, -0.25, 1))
    outlined = np.array([material.outline > 0 for material in mesh.materials])
    return mesh.subset(away.min(1) < np.where(outlined, 0.4, 0.25))
