"""Coloured triangles, and the soft shapes that the cast is put together from."""

import numpy as np
from kit import curves
from kit.mesh import smoothstep, unit
from kit.palette import rgba

from fields import crossing, normal_at, project
from space import X, Y, Z, euler, length, mix, swing

POSITION, NORMAL, COLOUR = slice(0, 3), slice(3, 6), slice(6, 9)


def rgb(colour):
    return rgba(colour)[..., :3]


def towards_light(normals):
    return unit(normals + smoothstep(0.05, 0.6, normals[..., 2:]) * (0, 0.3, 0.2))


class Mesh:
    """Loose triangles: `corners[triangle, corner]` holds a position, a normal and an sRGB colour."""

    def __init__(self, corners):
        self.corners = corners

    def __add__(self, other):
        return Mesh(np.concatenate([self.corners, other.corners]))

    def placed(self, position=(0, 0, 0), rotation=np.eye(3)):
        corners = self.corners.copy()
        corners[..., POSITION] = corners[..., POSITION] @ rotation.T + position
        corners[..., NORMAL] = corners[..., NORMAL] @ rotation.T
        return Mesh(corners)

    def mirrored(self, side=-1):
        """The mirror image in x when `side` is -1; itself when 1."""
        return Mesh(self.placed(rotation=np.diag([side, 1, 1])).corners[:, ::side])

    def warped(self, warp):
        """Moves every point through a smooth function."""
        corners = self.corners.copy()
        points = corners[..., POSITION]
        slopes = np.stack([warp(points + step) - warp(points - step) for step in np.eye(3) * 1e-4], axis=-2)
        corners[..., NORMAL] = unit(np.linalg.solve(slopes, corners[..., NORMAL, None])[..., 0])
        corners[..., POSITION] = warp(points)
        return Mesh(corners)

    def shaded_like(self, normals):
        """Takes its normals from a function of position."""
        corners = self.corners.copy()
        corners[..., NORMAL] = normals(corners[..., POSITION])
        return Mesh(corners)

    def brightened(self):
        """Tips the normals that face forward towards the light, which keeps a mouth out of its chin's shade."""
        corners = self.corners.copy()
        corners[..., NORMAL] = towards_light(corners[..., NORMAL])
        return Mesh(corners)

    def without(self, field):
        """Drops the triangles that lie wholly inside a solid."""
        return Mesh(self.corners[(field(self.corners[..., POSITION]) > 0).any(axis=1)])

    def tinted(self, chosen, colour):
        """Colours the whole triangles whose middles are chosen."""
        corners = self.corners.copy()
        corners[chosen(corners[..., POSITION].mean(axis=1)), :, COLOUR] = rgb(colour)
        return Mesh(corners)

    def painted(self, region, colour):
        """Colours a region, cutting triangles along its border so that the edge is crisp."""
        inside = region(self.corners[..., POSITION]) < 0
        count = inside.sum(axis=1)
        within, beyond = [self.corners[count == 3]], [self.corners[count == 0]]
        for triangle, flags in zip(self.corners[count % 3 != 0], inside[count % 3 != 0]):
            tip_inside = flags.sum() == 1
            tip, a, b = np.roll(triangle, -np.argmax(flags == tip_inside), axis=0)
            ends = (np.array([tip, tip]), np.array([a, b]))
            cut_a, cut_b = crossing(lambda c: region(c[..., POSITION]), *(ends if tip_inside else ends[::-1]))
            (within if tip_inside else beyond).append([[tip, cut_a, cut_b]])
            (beyond if tip_inside else within).append([[cut_a, a, b], [cut_a, b, cut_b]])
        within = np.concatenate(within)
        within[..., COLOUR] = rgb(colour)
        return Mesh(np.concatenate([within, *beyond]))


def sheet(points, colour, normals=None):
    """Joins a grid `points[row, step]`. Seen from outside, rows follow to the right when steps run upwards.
    `colour` is one colour or an array that broadcasts over the points."""
    grid = np.arange(points[..., 0].size).reshape(points.shape[:2])
    index, after = grid[:, :-1], grid[:, 1:]
    triangles = np.concatenate([np.stack(corners, axis=-1).reshape(-1, 3) for corners in
                                ((index[:-1], index[1:], after[1:]), (index[:-1], after[1:], after[:-1]))])
    flat = points.reshape(-1, 3)
    areas = np.cross(flat[triangles[:, 1]] - flat[triangles[:, 0]], flat[triangles[:, 2]] - flat[triangles[:, 0]])
    if normals is None:
        shared = np.unique(flat.round(6) + 0.0, axis=0, return_inverse=True)[1].ravel()
        sums = np.zeros_like(flat)
        np.add.at(sums, shared[triangles], unit(areas)[:, None])
        normals = unit(sums[shared]).reshape(points.shape)
    vertices = np.concatenate(np.broadcast_arrays(points, normals, rgb(colour)), axis=-1).reshape(-1, 9)
    return Mesh(vertices[triangles[length(areas) > 1e-9]])


def rings(points, colour, normals=None):
    """A sheet of closed rows. Seen from outside, each runs anticlockwise round the one before."""
    def closed(values):
        values = np.broadcast_to(values, points.shape)
        return np.concatenate([values, values[:, :1]], axis=1)

    return sheet(closed(points), closed(rgb(colour)), None if normals is None else closed(normals))


def circle(steps):
    return curves.circle(1, steps)


def directions(polar_angles, around):
    """Rings of unit vectors at angles in radians from +z; `around` holds their unit directions in x and y."""
    sideways = np.sin(polar_angles)[..., None] * around
    return np.concatenate([sideways, np.broadcast_to(np.cos(polar_angles), sideways.shape[:-1])[..., None]], axis=-1)


def globe(steps):
    return directions(np.linspace(0, np.pi, steps // 2 + 1)[:, None], circle(steps))


def ball(centre, radii, colour, steps=16, roll=0):
    radii = np.ones(3) * radii
    return rings(globe(steps) * radii, colour, unit(globe(steps) / radii)).placed(centre, euler(roll=roll))


def solid(field, centre, colour, steps=28):
    """The surface of a solid, all of which must be in sight of `centre`."""
    rays = globe(steps) @ swing(Z, Y).T
    points = crossing(field, centre + 0 * rays, centre + 2 * rays)
    return rings(points, colour, normal_at(field, points))


def girdle(field, heights, colour, steps=28):
    """The band of an upright solid's surface through the given heights, listed from the top down."""
    cos, sin = circle(steps).T
    axis = np.reshape(heights, (-1, 1, 1)) * Y + np.zeros((steps, 3))
    points = crossing(field, axis, axis + 2 * np.column_stack([sin, 0 * sin, cos]))
    return rings(points, colour, normal_at(field, points))


def spline(knots, count):
    """`count` points of a smooth curve through the knots."""
    points = curves.spline(np.reshape(knots, (len(knots), -1)), count - 1)[::len(knots) - 1]
    return points.reshape(count, *np.shape(knots)[1:])


def tube(path, radii, colour, steps=10, count=8):
    """A sausage with round ends along a curve; `radii` is one radius or several along it."""
    centres = spline(path, count)
    widths = spline(radii, count) if np.ndim(radii) else np.full(count, radii)
    tangents = unit(np.gradient(centres, axis=0))
    frames = [swing(Z, -tangents[0]) if tangents[0, 2] < 0.99 else euler(yaw=180)]
    for before, tangent in zip(tangents, tangents[1:]):
        frames.append(swing(before, tangent) @ frames[-1])
    cap = np.linspace(0, np.pi / 2, max(2, steps // 4), endpoint=False)
    sections = [(0, a) for a in cap] + [(i, np.pi / 2) for i in range(count)] + [(-1, np.pi - a) for a in cap[::-1]]
    return rings(np.array([centres[i] + widths[i] * directions(angle, circle(steps)) @ frames[i].T
                           for i, angle in sections]), colour)


def lathe(profile, colour, steps=24, depth=1, flutes=0, flute_depth=0):
    """Spins (radius, y) points, listed from the top down, about the y axis."""
    radius, y = np.asarray(profile, float).T[..., None]
    cos, sin = circle(steps).T
    radius = radius * (1 + np.reshape(flute_depth, (-1, 1)) * np.cos(flutes * np.arctan2(sin, cos)))
    return rings(np.stack(np.broadcast_arrays(radius * sin, y, radius * cos * depth), axis=-1), colour)


def hoop(radius, thickness, colour, steps=24, depth=1):
    return lathe([(radius + thickness * np.sin(a), thickness * np.cos(a)) for a in np.linspace(0, 2 * np.pi, 6)],
                 colour, steps, depth)


def decal(field, centre, radii, colour, roll=0, fade_to=None, lift=0.007):
    """An oval that lies on a solid's front, with a soft edge if it has a colour to fade to."""
    spread = np.array([0, 0.55, 0.8, 1] if max(radii) > 0.07 else [0, 1])[:, None, None]
    outline = circle(16) * radii @ euler(roll=roll)[:2, :2].T
    points = project(field, centre + spread * outline, lift)
    if fade_to:
        colour = mix(rgb(colour), rgb(fade_to), np.clip((spread - 0.55) / 0.45, 0, 1))
    return rings(points, colour, normal_at(field, points))


def stroke(field, path, radii, colour, lift=0, count=7):
    """A cord that lies on a solid's front: a brow, a seam, a whisker."""
    return tube(project(field, spline(path, count), lift), radii, colour, steps=6, count=count)


def leaf(size, colour, lining=None, taper=0.5, droop=0, steps=20):
    """An ear, petal or bow loop that grows from the origin along +y and is cupped towards +z. `size` is its width,
    height and thickness; a positive `taper` narrows its tip and a negative one its root."""
    width, height, thickness = size
    blade = ball((0, 0, 0), 1, colour, steps)
    if lining:
        blade = blade.painted(lambda p: 0.76 - p @ unit(Z - 0.1 * Y), lining)

    def shape(p):
        x, y, z = np.moveaxis(p, -1, 0)
        rise = (y + 1) / 2
        cup = 0.55 * (x * x + y * y) * bool(lining)
        return np.stack([x * (1 - taper * y) * width / 2, rise * height,
                         (z + cup) * thickness / 2 + droop * rise ** 3], axis=-1)

    return blade.warped(shape)


def bow(size, colour, knot_colour):
    loop = leaf((size * 0.72, size, size * 0.42), colour, taper=-0.62, steps=14).placed(rotation=swing(Y, X))
    return loop + loop.mirrored() + ball((0, 0, size * 0.1), size * 0.25, knot_colour, 12)
