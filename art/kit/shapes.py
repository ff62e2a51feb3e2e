"""Round, toy-like solids. All are white, smooth-shaded, and centred on the origin unless they say otherwise."""

from dataclasses import replace

import numpy as np

from . import curves
from .mesh import Mesh, join, rotation_matrix, unit
from .palette import rgba


def grid(points):
    """A sheet through points[row][column]. It faces a viewer who sees columns run right and rows run up."""
    points = np.asarray(points, float)
    rows, columns = points.shape[:2]
    index = np.arange(rows * columns).reshape(rows, columns)
    a, b, c, d = index[:-1, :-1], index[1:, :-1], index[1:, 1:], index[:-1, 1:]
    uvs = np.stack(np.meshgrid(np.linspace(0, 1, columns), np.linspace(0, 1, rows)), -1)
    return Mesh.of(points.reshape(-1, 3), np.stack([a, b, c, a, c, d], -1).reshape(-1, 3), uvs.reshape(-1, 2))


def surface(function, columns, rows):
    """The sheet (x, y, z) = function(u, v) for u and v from 0 to 1, which are also its UVs."""
    u, v = np.meshgrid(np.linspace(0, 1, columns + 1), np.linspace(0, 1, rows + 1))
    return grid(np.stack(np.broadcast_arrays(*function(u, v)), -1))


def quad(width, height):
    """Faces the viewer (-z). `turn(x=90)` lays it face up."""
    return surface(lambda u, v: ((u - 0.5) * width, (v - 0.5) * height, 0), 1, 1)


def lathe(profile, segments=20):
    """(radius, y) points, from the bottom up the outside, spun about y. The seam is at the back; u = 0.5 in front."""
    radius, y = np.asarray(profile, float).T[:, :, None]
    angle = np.linspace(-np.pi, np.pi, segments + 1)
    return grid(np.stack(np.broadcast_arrays(radius * np.sin(angle), y, -radius * np.cos(angle)), -1))


def ellipsoid(radii, segments=16):
    """`radii` is one number or three."""
    return lathe(curves.arc(1, -90, 90, segments // 2 + 2), segments).scale(*np.broadcast_to(radii, 3))


def cylinder(radius, height, bevel=0.03, segments=20):
    """Stands on y = 0."""
    return lathe(curves.rounded([(0, 0), (radius, 0), (radius, height), (0, height)], bevel, 2), segments)


def torus(radius, thickness, segments=24, sides=8):
    """Lies flat. `thickness` is the radius of its cross-section."""
    return lathe(curves.arc(thickness, -180, 180, sides + 1, (radius, 0)), segments)


def box(size, radius=0.05, steps=2):
    """A box with rounded edges, each of 2 * `steps` facets. Every face has the whole UV square."""
    half = np.broadcast_to(size, 3) / 2
    radius = min(radius, half.min())
    core = half - radius
    rim = radius * np.tan(np.linspace(0, np.pi / 4, steps + 1))
    faces = []
    for x, y in [(0, 0), (0, 90), (0, 180), (0, 270), (90, 0), (-90, 0)]:
        turn = rotation_matrix(x, y).round()
        across, up, depth = np.abs(turn.T @ core)
        u, v = np.meshgrid(*(np.concatenate([-flat - rim[::-1], flat + rim]) for flat in (across, up)))
        face = grid(np.stack([u, v, np.full_like(u, -depth - radius)], -1))
        faces.append(face.map_uvs(lambda x, y, z: (x / u.max() / 2 + 0.5, y / v.max() / 2 + 0.5)).transform(turn))
    cube = join(faces)
    inner = cube.points.clip(-core, core)
    normals = unit(cube.points - inner)
    return replace(cube, points=inner + normals * radius, normals=normals)


def tube(path, radius, sides=8, closed=False):
    """Follows the 2D or 3D points of `path`, with round ends. `radius` is one number, or several spread along it."""
    path = np.asarray(path, float)
    path = np.pad(path, ((0, 0), (0, 3 - path.shape[1])))
    radius = np.atleast_1d(radius)
    radii = np.interp(np.linspace(0, 1, len(path)), np.linspace(0, 1, len(radius)), radius)
    tangents = unit(np.roll(path, -1, 0) - np.roll(path, 1, 0) if closed else np.gradient(path, axis=0))
    sections = list(zip(path, tangents, radii))

    def cap(centre, tangent, size, angles):
        return [(centre + tangent * size * np.sin(a), tangent, size * np.cos(a)) for a in np.radians(angles)]

    if not closed:
        sections = cap(*sections[0], [-90, -45]) + sections + cap(*sections[-1], [45, 90])
    around = curves.arc(1, 0, 360, sides + 1)
    side = np.eye(3)[np.abs(tangents).max(0).argmin()]
    rings = []
    for centre, tangent, size in sections:
        side = unit(side - tangent * (side @ tangent))
        rings.append(centre + size * around @ [side, np.cross(side, tangent)])
    return grid(rings + rings[:1] if closed else rings)


def _cross(a, b):
    return a[..., 0] * b[..., 1] - a[..., 1] * b[..., 0]


def _anticlockwise(outline):
    outline = np.asarray(outline, float)
    outline = outline[np.linalg.norm(outline - np.roll(outline, 1, 0), axis=1) > 1e-9]
    return outline if _cross(outline, np.roll(outline, -1, 0)).sum() > 0 else outline[::-1]


def _inset(outline, distance):
    along = unit(np.roll(outline, -1, 0) - outline)
    inward = np.stack([-along[:, 1], along[:, 0]], -1)
    mitre = unit(inward + np.roll(inward, 1, 0))
    return outline + mitre * distance / np.maximum((mitre * inward).sum(1, keepdims=True), 0.5)


def _deepest_inset(outline):
    """The inset at which the first edge would shrink to nothing."""
    edges, moved = (np.roll(points, -1, 0) - points for points in (outline, _inset(outline, 1)))
    return 1 / max((((edges - moved) * edges).sum(1) / (edges**2).sum(1)).max(), 1e-6)


def polygon(outline):
    """A flat shape in the xy plane, facing the viewer. The outline may be concave."""
    outline = _anticlockwise(outline)
    left, triangles = list(range(len(outline))), []

    def badness(i):  # clip true ears first, and of those the one with the shortest cut
        a, b, c = outline[[left[i - 1], left[i], left[(i + 1) % len(left)]]]
        inside = np.all([_cross(q - p, outline[left] - p) > 1e-12 for p, q in [(a, b), (b, c), (c, a)]], 0)
        return _cross(b - a, c - b) <= 1e-12, inside.any(), np.linalg.norm(c - a)

    while len(left) > 2:
        ear = min(range(len(left)), key=badness)
        triangles.append((left[(ear + 1) % len(left)], left[ear], left[ear - 1]))
        del left[ear]
    uvs = (outline - outline.min(0)) / np.ptp(outline, axis=0)
    return Mesh.of(np.pad(outline, ((0, 0), (0, 1))), triangles, uvs)


def extrude(outline, depth, bevel=0.02, steps=2):
    """An xy outline, `depth` thick in z, with rounded edges. The bevel shrinks to fit the tightest corner."""
    outline = _anticlockwise(outline)
    bevel = min(bevel, depth / 2, 0.9 * _deepest_inset(outline))
    edge = curves.arc(bevel, -90, 0, steps + 1, (-bevel, bevel - depth / 2))
    profile = np.concatenate([edge, edge[::-1] * (1, -1)])
    rings = [np.pad(_inset(outline, -out), ((0, 0), (0, 1)), constant_values=z) for out, z in profile]
    wall = grid([np.concatenate([ring, ring[:1]]) for ring in rings]).inside_out()
    front = polygon(rings[0][:, :2]).move(z=-depth / 2)
    solid = (wall + front + front.scale(1, 1, -1)).smooth()
    on_face = np.isclose(np.abs(solid.points[:, 2:]), depth / 2)
    solid = replace(solid, normals=np.where(on_face, np.sign(solid.points) * (0, 0, 1), solid.normals))
    low, size = outline.min(0), np.ptp(outline, axis=0)
    return solid.map_uvs(lambda x, y, z: ((x - low[0]) / size[0], (y - low[1]) / size[1]))


def loft(outline, profile):
    """A lathe for things that are not round: the (x, z) outline, pushed out by each (offset, y) of `profile`."""
    outline = _anticlockwise(outline)
    rings = [np.insert(_inset(outline, -offset), 1, y, axis=1) for offset, y in profile]
    return grid([np.concatenate([ring, ring[:1]]) for ring in rings])


def isosurface(distance, low, high, cell):
    """Where `distance(points)`, negative inside, is zero within the box `low`..`high` (by surface nets)."""
    axes = [np.arange(start - cell, end + 2 * cell, cell) for start, end in zip(low, high)]
    lattice = np.stack(np.meshgrid(*axes, indexing="ij"), -1)
    inside = distance(lattice.reshape(-1, 3)).reshape(lattice.shape[:3]) < 0
    quads = []
    for axis, (u, v) in enumerate([(1, 2), (2, 0), (0, 1)]):
        u, v = np.eye(3, dtype=int)[[u, v]]
        edges = np.argwhere(np.diff(inside, axis=axis))
        cells = np.stack([edges - u - v, edges - v, edges, edges - u], 1)
        quads.append(np.where(inside[tuple(edges.T)][:, None, None], cells, cells[:, ::-1]))
    cells, corners = np.unique(np.concatenate(quads).reshape(-1, 3), axis=0, return_inverse=True)
    points = lattice[0, 0, 0] + (cells + 0.5) * cell
    for _ in range(4):
        slope = np.stack([distance(points + step) - distance(points - step) for step in np.eye(3) * cell / 4], -1)
        points = points - unit(slope) * distance(points).clip(-cell / 2, cell / 2)[:, None]
    triangles = corners.reshape(-1, 4)[:, [0, 1, 2, 0, 2, 3]].reshape(-1, 3)
    return replace(Mesh.of(points, triangles), normals=unit(slope))


def blobs(parts, blend=0.05, cell=0.04):
    """Ellipsoids (centre, radii, colour) melted into one skin over about `blend`. `cell` is a triangle's size."""
    centres = np.array([part[0] for part in parts], float)
    radii = np.array([np.broadcast_to(part[1], 3) for part in parts], float)
    colours = np.array([rgba(part[2]) for part in parts])
    softness = blend / 2

    def weights(points):
        local = (points[:, None] - centres) / radii
        slope = np.maximum(np.linalg.norm(unit(local) / radii, axis=2), 1e-9)
        distances = (np.linalg.norm(local, axis=2) - 1) / slope
        return np.exp(np.clip(-distances / softness, -600, 600))

    low, high = (centres - radii).min(0) - 2 * blend, (centres + radii).max(0) + 2 * blend
    skin = isosurface(lambda points: -softness * np.log(weights(points).sum(1)), low, high, cell)
    shares = weights(skin.points) ** 2
    return skin.paint(shares @ colours / shares.sum(1, keepdims=True))
