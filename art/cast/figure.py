"""A character under construction: its skeleton, and the meshes that hang on it."""

from dataclasses import dataclass, field

import numpy as np
from kit.mesh import smoothstep, unit

from mesh import ball, tube
from space import SIDES, length, mix, vec

# Materials. Only SKIN has an outline.
SKIN, DETAIL, EYE, SMEAR = "cast_skin", "cast_detail", "cast_eye", "face_smear"


@dataclass
class Manner:
    """How a character plays the motions that the cast shares."""
    bounce: float = 1  # scales hops
    sway: float = 1  # scales the body's rocking
    floppiness: float = 1  # scales the ears' follow-through
    stance: dict = field(default_factory=dict)  # channels of its resting pose


@dataclass
class Bone:
    parent: str
    position: np.ndarray  # at rest, in the figure's space; no bone is turned at rest


class Figure:
    def __init__(self, name, manner, neck, shoulder, hip):
        """`shoulder` and `hip` are those of the left side."""
        self.name, self.manner = name, manner
        self.bones = {}
        self.parts = []
        self.eyes = {}
        self.mouth = None
        self.bone("Root", None, (0, 0, 0))
        self.bone("Hips", "Root", (0, hip[1], 0))
        self.bone("Spine", "Hips", (0, mix(hip[1], neck, 0.25), 0))
        self.bone("Belly", "Spine", (0, mix(hip[1], neck, 0.3), 0))
        self.bone("Chest", "Spine", (0, mix(hip[1], neck, 0.6), 0))
        self.bone("Head", "Chest", (0, neck + 0.15, 0))
        for suffix, side in SIDES:
            self.bone("Arm" + suffix, "Chest", vec(side, 1, 1) * shoulder)
            self.bone("Leg" + suffix, "Hips", vec(side, 1, 1) * hip)

    def bone(self, name, parent, position):
        self.bones[name] = Bone(parent, np.asarray(position, float))

    def at(self, bone):
        return self.bones[bone].position

    def add(self, mesh, weights, material=SKIN):
        """`weights` is a bone's name, or a function from points to a dictionary of each bone's weights."""
        weigh = (lambda p: {weights: np.ones(len(p))}) if isinstance(weights, str) else weights
        self.parts.append((mesh, weigh, material))

    def trim_inside(self, solid):
        """Drops the outlined triangles added so far that are buried in a solid, where they would never show."""
        self.parts = [(mesh.without(lambda p: solid(p) + 0.012) if material == SKIN else mesh, weigh, material)
                      for mesh, weigh, material in self.parts]

    def trunk(self, points):
        """The weights of the body and of everything worn on it."""
        y = points[:, 1]
        upper = smoothstep(self.at("Belly")[1], self.at("ArmL")[1], y)
        lower = smoothstep(self.at("Belly")[1], self.at("Hips")[1] - 0.2, y)
        return {"Chest": upper, "Hips": lower, "Belly": 1 - upper - lower}

    def add_dangler(self, bone, parent, root, mesh, reach):
        """Something that swings about `root`, bending over its first `reach` units."""
        self.bone(bone, parent, root)

        def weigh(points):
            free = smoothstep(0, reach, length(points - root))
            return {bone: free, parent: 1 - free}

        self.add(mesh, weigh)

    def add_ears(self, ear, root, rotation):
        for suffix, side in SIDES:
            self.add_dangler("Ear" + suffix, "Skull", vec(side, 1, 1) * root,
                             ear.placed(root, rotation).mirrored(side), reach=0.3)

    def add_arms(self, build, reach=0.66):
        """`build(shoulder, wrist)` gives the left arm with its paw, held straight out and a little down."""
        shoulder = self.at("ArmL")
        along = unit((1, -0.45, 0.2))
        arm = build(shoulder, shoulder + along * reach)
        for suffix, side in SIDES:
            flip = vec(side, 1, 1)
            self.bone("Forearm" + suffix, "Arm" + suffix, flip * (shoulder + along * reach / 2))
            self.bone("Paw" + suffix, "Forearm" + suffix, flip * (shoulder + along * reach))
            self.bone("Hand" + suffix, "Paw" + suffix, self.at("Paw" + suffix) + (0, 0.36, 0.07))

            def weigh(points, suffix=suffix, flip=flip):
                distance = (points * flip - shoulder) @ along / reach
                elbow, wrist = smoothstep(0.15, 0.75, distance), smoothstep(0.55, 0.95, distance)
                return {"Arm" + suffix: 1 - elbow, "Forearm" + suffix: elbow * (1 - wrist),
                        "Paw" + suffix: elbow * wrist}

            self.add(arm.mirrored(side), weigh)

    def add_legs(self, leg, foot):
        """Takes the left leg and foot. Legs are too short for knees: they bend and stretch like dough."""
        hip = self.at("LegL")
        for suffix, side in SIDES:
            self.bone("Foot" + suffix, "Root", (side * hip[0], 0.14, 0))

            def weigh(points, suffix=suffix):
                low = smoothstep(hip[1], 0.16, points[:, 1])
                return {"Leg" + suffix: 1 - low, "Foot" + suffix: low}

            self.add(leg.mirrored(side), weigh)
            self.add(foot.mirrored(side), "Foot" + suffix)


def arm(shoulder, wrist, girth, colour):
    """A plump arm that swells into a mitten with a thumb."""
    limb = tube([shoulder, wrist], np.array([1, 0.98, 0.9, 0.92, 1.1]) * girth, colour, steps=14, count=8)
    thumb = wrist + girth * vec(0.15, 0.8, 0.3)
    return limb + ball(thumb, girth * vec(0.42, 0.55, 0.42), colour, 10)


def sleeve(shoulder, wrist, girth, share, colour, cuff_colour):
    """Covers a share of the arm and ends in a cuff."""
    end = mix(shoulder, wrist, share)
    along = unit(wrist - shoulder)
    cloth = tube([shoulder, end - along * girth * 0.25], [girth, girth * 1.02], colour, steps=14, count=3)
    return cloth.painted(lambda p: (end - p) @ along - 0.03, cuff_colour)


def beyond(shoulder, wrist, share):
    """The region of an arm past a share of its length."""
    return lambda p: (mix(shoulder, wrist, share) - p) @ unit(wrist - shoulder)
