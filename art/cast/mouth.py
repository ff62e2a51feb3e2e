"""A mouth: a hole in a head or muzzle whose edge is a closed B-spline through eight lip bones."""

import numpy as np
from kit.mesh import smoothstep, unit

from fields import crossing, normal_at, project
from figure import DETAIL, SMEAR
from mesh import ball, circle, decal, directions, rgb, rings
from space import SIDES, Y, Z, facing, length, mix, vec

LIP_BONES = [f"Lip{i}" for i in range(8)]
# The bones' places round an open mouth of half width 1, anticlockwise from its left corner.
LIP_X = vec(1.11, 0.68, 0, -0.68, -1.11, -0.68, 0, 0.68)
LIP_Y = vec(0, 0.1, 0.14, 0.1, 0, -0.76, -0.98, -0.76)
STEPS = 40
LIP_LINE = 0.013


def lip_weights(steps):
    """For each of `steps` points round the lips, the share of each lip bone."""
    gap = np.abs((np.arange(steps)[:, None] * 8 / steps - np.arange(8) + 4) % 8 - 4)
    return np.where(gap < 0.5, 0.75 - gap ** 2, np.maximum(1.5 - gap, 0) ** 2 / 2)


class Mouth:
    def __init__(self, figure, field, centre, y, width, height):
        """Opens in the solid `field` round `centre`, with the upper lip at `y`. `width` is half the width of a
        smile and `height` that of a mouth wide open."""
        self.figure, self.field, self.centre = figure, field, vec(*centre)
        self.y, self.width, self.height = y, width, height
        rest = self.lips(opening=0.7, smile=0.6)
        for bone, position in zip(LIP_BONES, rest):
            figure.bone(bone, "Skull", position)
        self.rest = rest[:, :2]
        self.middle = project(field, self.rest.mean(axis=0))
        self.outwards = normal_at(field, self.middle)
        figure.bone("Mouth", "Skull", self.middle)
        figure.mouth = self

    def lips(self, opening, smile, stretch=1, shift=0):
        """The lip bones' positions for an expression."""
        x = LIP_X * self.width * stretch
        curl = smile * 0.42 * self.width * stretch * (LIP_X ** 2 - 0.25)
        # Without a smile the corners sink to half height, which rounds an open mouth into an O.
        corners = -0.45 * (1 - np.clip(smile, 0, 1)) * (LIP_Y == 0)
        gape = max(opening, 0) * self.height * (LIP_Y + corners)
        droop = min(smile, 0) * 0.04
        return project(self.field, np.column_stack([x + shift * self.width, self.y + curl + gape + droop]))

    def contour(self, offset=0):
        """The x and y of the lips at rest, pushed outwards by `offset`."""
        edge = lip_weights(STEPS) @ self.rest
        tangent = unit(np.roll(edge, -1, axis=0) - np.roll(edge, 1, axis=0))
        return edge + np.reshape(offset, (-1, 1)) * tangent[:, ::-1] * (1, -1)

    def weigh(self, points):
        """Skin follows the nearest stretch of lip, less and less with distance; cheeks take a share of the rest."""
        shares = lip_weights(STEPS * 4)
        distances = length(points[:, None] - project(self.field, shares @ self.rest))
        pull = smoothstep(0.3, 0.015, distances.min(axis=1))
        weights = dict(zip(LIP_BONES, (shares[distances.argmin(axis=1)] * pull[:, None]).T))
        rest = 1 - pull
        for suffix, _ in SIDES:
            cheek = "Cheek" + suffix
            weights[cheek] = (1 - pull) * smoothstep(0.4, 0.05, length(points - self.figure.at(cheek)))
            rest = rest - weights[cheek]
        return {**weights, "Skull": rest}

    def skin(self, colour, count=20):
        """The solid's surface, as rings that spread from the lips to its back."""
        frame = facing(self.middle - self.centre)
        near = project(self.field, [self.contour(LIP_LINE), self.contour(0.04)])
        rays = unit(near[-1] - self.centre) @ frame
        spread = (np.arange(1, count + 1) / count)[:, None] ** 1.35
        around = unit(mix(unit(rays[:, :2]), circle(STEPS), smoothstep(0, 0.3, spread)[..., None]))
        rays = directions(mix(np.arccos(rays[:, 2]), np.pi, spread), around) @ frame.T
        points = np.concatenate([near, crossing(self.field, self.centre + 0 * rays, self.centre + 2 * rays)])
        return rings(points, colour, normal_at(self.field, points))

    def add_inside(self, lip_colour):
        edge = project(self.field, [self.contour(), self.contour(LIP_LINE)])
        self.figure.add(rings(edge, lip_colour, self.outwards), self.weigh, DETAIL)

        back = edge[0] - 0.13 * self.outwards
        hollow = np.array([np.tile(back.mean(axis=0), (STEPS, 1)), back, edge[0]])
        shades = np.array([rgb("#5c1630"), rgb("#6e1c38"), rgb("#8f2946")])[:, None]
        shares = np.concatenate([np.full((STEPS, 8), 1 / 4) * (1, 0, 1, 0, 1, 0, 1, 0), *[lip_weights(STEPS)] * 2])

        def weigh(points):
            return dict(zip(LIP_BONES, shares[length(points[:, None] - hollow.reshape(-1, 3)).argmin(axis=1)].T))

        self.figure.add(rings(hollow, shades, self.outwards), weigh, DETAIL)
        self.add_tongue()
        self.add_smear()

    def add_tongue(self):
        root = self.tongue_root(np.array([self.figure.at(bone) for bone in LIP_BONES]))
        self.figure.bone("Tongue", "Skull", root)
        self.figure.bone("TongueTip", "Skull", root)
        tongue = ball((0, 0, 0), (min(self.width * 0.56, 0.15), min(self.width * 0.33, 0.075), 0.04), "#fb6488", 16)

        def weigh(points):
            tip = smoothstep(-0.03, 0.005, (points - root) @ self.outwards)
            return {"TongueTip": tip, "Tongue": 1 - tip}

        self.figure.add(tongue.placed(root, facing(self.outwards)).shaded_like(lambda p: unit(p - root + 0.1 * Z)),
                        weigh, DETAIL)

    def tongue_root(self, lips):
        return lips[6] - 0.075 * normal_at(self.field, lips[6]) + 0.012 * Y

    def tongue_pose(self, lips, out, x, y):
        """The tongue's root and tip. Out, the tip lies on the lips at (x, y), each from -1 to 1."""
        middle = mix(lips[6], lips[2], 0.35)
        curl = (lips[0, 1] - middle[1]) * x * x * 0.5
        tip = project(self.field, middle[:2] + (x * self.width * 0.8, curl + y * 0.1), lift=0.035)
        root = self.tongue_root(lips)
        return mix(root, middle - 0.02 * self.outwards + (x * self.width * 0.5, curl, 0), out), mix(root, tip, out)

    def add_smear(self):
        angle = np.arange(STEPS) * 2 * np.pi / STEPS
        reach = 0.062 + 0.011 * np.sin(5 * angle + 1) + 0.012 * np.sin(3 * angle) + 0.02 * np.cos(2 * angle)
        points = project(self.field, [self.contour(mix(LIP_LINE + 0.002, reach, t)) for t in (0, 0.33, 0.66, 1)], 0.011)
        smear = rings(points, "#ffffff", normal_at(self.field, points))
        for x, y, radius in ((self.width + 0.16, 0.02, 0.028), (-self.width - 0.15, -0.03, 0.022)):
            smear += decal(self.field, (x, self.y + y), (radius, radius), "#ffffff", lift=0.014)
        self.figure.add(smear, self.weigh, SMEAR)


def add_cheeks(figure, field, place):
    for suffix, side in SIDES:
        figure.bone("Cheek" + suffix, "Skull", project(field, (side * place[0], place[1])))
