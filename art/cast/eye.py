"""An eye: a large ball sunk into the head so that only a shallow cap shows, with lids that roll over it."""

import numpy as np
from kit.mesh import smoothstep, unit

from fields import crossing, normal_at, project
from figure import DETAIL, EYE
from mesh import circle, directions, rgb, rings, stroke, towards_light
from space import X, Y, Z, euler, facing, mix, turn, vec

INK = "#35192b"
# Each lid is a cap of this half angle; the smaller it is, the more its edge curves.
UPPER_LID, LOWER_LID = 68, 52
# A lid's edge, in degrees from the middle of the eye towards the lid's own side.
OPEN_EDGE, SHUT_EDGE, SMILING_EDGE = 62, -36, -15


class Eye:
    def __init__(self, figure, suffix, head, place, radius):
        self.figure, self.suffix, self.head = figure, suffix, head
        self.side = np.sign(place[0])
        self.place, self.radius = vec(*place), radius
        surface = project(head, place)
        self.frame = facing(normal_at(head, surface))
        self.ball_radius = radius * 1.6
        self.centre = surface - self.frame[:, 2] * radius * 1.4
        figure.bone("Eye" + suffix, "Head", self.centre)
        figure.bone("Lid" + suffix, "Skull", self.centre)
        figure.bone("LowerLid" + suffix, "Skull", self.centre)
        figure.bone("Lashes" + suffix, "Skull", self.centre)
        figure.eyes[suffix] = self

    def on_ball(self, rays, lift):
        return self.centre + rays @ self.frame.T * (self.ball_radius + lift)

    def rim_angles(self, around, lift):
        """The angles from the eye's axis at which a shell over the ball dips into the head."""
        def depth(angles):
            return self.head(self.on_ball(directions(angles[..., 0], around), lift))

        return crossing(depth, np.full((len(around), 1), 1.4), np.zeros((len(around), 1)))[:, 0]

    def add_white(self, lashes):
        around = circle(28)
        rim = self.rim_angles(around, 0.009)
        rays = directions(np.array([0, 0.25, 0.5, 0.75, 1])[:, None] * rim, around)
        shade = smoothstep(0.2, 0.7, rays[..., 1:2])
        self.add_shell(rays, 0, mix(rgb("#ffffff"), rgb("#d9d6f0"), shade), "Skull")
        line = 0.034 + 0.1 * smoothstep(-0.3, 1, around @ unit((0.35 * self.side, 1)))
        self.add_shell(directions(np.array([rim - line, rim + 0.08]), around), 0.009, INK, "Skull")
        for angle in (20, 38)[:lashes]:
            outwards = vec(self.side * np.cos(np.radians(angle)), np.sin(np.radians(angle)))
            edge = self.on_ball(directions(self.rim_angles(outwards[None], 0.009), outwards[None]), 0)[0, :2]
            lash = stroke(self.head, [edge, edge + outwards * 0.04, edge + outwards * 0.07 + (0, 0.025)],
                          [0.018, 0.014, 0.005], INK, count=4)
            self.figure.add(lash, "Lashes" + self.suffix, EYE)

    def add_iris(self, colour):
        # The iris sits towards the nose, so that the two eyes seem to meet on whoever stands in front.
        aim = unit(mix(Z, self.frame.T @ Z, vec(0.32, 0.08, 0.3)))

        def spot(centre, radii, spread=(0, 1), steps=24):
            flat = centre + np.array(spread)[:, None, None] * circle(steps) * radii
            return unit(np.concatenate([flat, np.ones_like(flat[..., :1])], axis=-1)) @ facing(aim).T

        bone, size = "Eye" + self.suffix, vec(0.58, 0.63)
        iris = spot((0, 0), size, (0.58, 0.76, 0.9))
        glow = smoothstep(0.35, -0.3, iris[..., 1:2] - aim[1])
        self.add_shell(spot((0, 0), size, (0, 0.3, 0.58)), 0.004, INK, bone)
        self.add_shell(iris, 0.004, mix(mix(rgb(INK), rgb(colour), 0.25), rgb(colour), glow), bone)
        self.add_shell(spot((0, 0), size, (0.9, 1)), 0.004, INK, bone)
        self.add_shell(spot((-0.17, 0.22), (0.16, 0.175), steps=14), 0.0085, "#ffffff", bone)
        self.add_shell(spot((0.2, -0.2), (0.07, 0.07), steps=10), 0.0075, "#ffffff", bone)

    def add_lids(self, colour):
        lids = (("Lid", UPPER_LID, SHUT_EDGE, 0.015, 1), ("LowerLid", LOWER_LID, SMILING_EDGE, 0.021, -1))
        for bone, half_angle, edge, lift, sign in lids:
            shut = turn(X, -sign * (edge + half_angle))
            opened = turn(X, -sign * (OPEN_EDGE + half_angle))
            for angles, tint in ((np.linspace(0, half_angle - 8, 6), colour), ([half_angle - 8, half_angle], INK)):
                rays = directions(np.radians(angles)[:, None], circle(20))
                # Shaded almost as flat as the face, so that a shut eye is a line rather than a bump.
                normals = unit(mix(rays, shut.T @ self.frame.T @ towards_light(self.frame @ Z), 0.8))
                normals = normals @ (self.frame @ opened).T
                self.figure.add(rings(self.on_ball(rays @ opened.T, lift), tint, normals), bone + self.suffix, DETAIL)

    def add_brow(self, colour, weight):
        middle = self.place + (self.side * 0.02, self.radius + 0.105)
        arc = middle + np.array([(-0.08, 0.008), (0.005, 0.016), (0.09, -0.032)]) * (self.side, 1)
        self.brow = middle
        self.figure.bone("Brow" + self.suffix, "Skull", project(self.head, middle))
        self.figure.add(stroke(self.head, arc, np.array([0.9, 1.1, 0.55]) * weight, colour, lift=0.006),
                        "Brow" + self.suffix, DETAIL)

    def add_shell(self, rays, lift, colour, bone):
        self.figure.add(rings(self.on_ball(rays, lift), colour, rays @ self.frame.T), bone, EYE)

    def lid_turns(self, shut, smile, worry):
        """The turns of the upper and the lower lid. A smiling eye is the lower lid's arch over a shut upper lid."""
        upper = mix(OPEN_EDGE, SHUT_EDGE, np.clip(shut, 0, 1))
        upper = mix(upper, -62, smoothstep(0.45, 1, smile))
        lower = mix(OPEN_EDGE, SMILING_EDGE, np.clip(smile, 0, 1))
        # A level, half-shut lid looks cross, so lids always slope outwards a little.
        slant = -self.side * (14 + 18 * worry) * smoothstep(1, 0.6, max(shut, smile))
        turns = (euler(roll=slant) @ turn(X, OPEN_EDGE - upper), turn(X, lower - OPEN_EDGE))
        return [self.frame @ each @ self.frame.T for each in turns]

    def lash_turn(self, shut, smile):
        """The lashes slide round to the corner of an eye that closes."""
        slide = mix(50 * smoothstep(0.45, 1, shut), 32, smoothstep(0.3, 1, smile))
        return turn(self.frame[:, 2], -self.side * slide)

    def brow_pose(self, lift, worry):
        """Where the brow lies on the forehead, and its turn."""
        rest, moved = project(self.head, [self.brow, self.brow + (-self.side * 0.02 * worry, 0.055 * lift)])
        frames = [facing(normal_at(self.head, point)) for point in (rest, moved)]
        return moved, frames[1] @ euler(roll=-self.side * 26 * worry) @ frames[0].T


def add_eyes(figure, head, place, radius, iris, lids, brows, brow_weight=0.022, lashes=0):
    """`place` is the left eye's x and y; `lids` holds the left and the right lid's colour."""
    for suffix, side, lid in zip("LR", (1, -1), lids):
        eye = Eye(figure, suffix, head, (side * place[0], place[1]), radius)
        if suffix == "L":
            # The skull rolls about the point between the eyes, so that blended poses keep them in their sockets.
            figure.bone("Skull", "Head", eye.centre * (Y + Z))
        eye.add_white(lashes)
        eye.add_iris(iris)
        eye.add_lids(lid)
        eye.add_brow(brows, brow_weight)
