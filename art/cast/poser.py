"""Turns a motion's channels into the local position, rotation and scale of every bone."""

from dataclasses import dataclass

import numpy as np
from kit.mesh import unit

from motion import FRAME_RATE
from mouth import LIP_BONES
from space import SIDES, X, Y, euler, length, swing, turn, vec


@dataclass
class Track:
    positions: np.ndarray
    rotations: np.ndarray
    scales: np.ndarray


class Pose:
    """One frame: how each bone is turned and where it is, in the figure's space. Parents are posed first."""

    def __init__(self, figure):
        self.figure = figure
        self.turns, self.places = {None: np.eye(3)}, {None: np.zeros(3)}
        self.scales = {}

    def carried(self, bone, point):
        """Where a bone has taken a point of the resting figure."""
        return self.places[bone] + self.turns[bone] @ (point - (self.figure.at(bone) if bone else 0))

    def move(self, bone, rotation=np.eye(3), offset=0, to=None, parent=None):
        parent = parent or self.figure.bones[bone].parent
        self.places[bone] = self.carried(parent, (self.figure.at(bone) if to is None else to) + np.asarray(offset))
        self.turns[bone] = self.turns[parent] @ rotation

    def local(self, bone):
        parent = self.figure.bones[bone].parent
        back = self.turns[parent].T
        position = back @ (self.places[bone] - self.places[parent])
        return position, back @ self.turns[bone], self.scales.get(bone, (1, 1, 1))


def pose_trunk(pose, c):
    sway = pose.figure.manner.sway
    pose.move("Root", euler(yaw=c["spin"]), (c["shift"], c["hop"], 0))
    pose.move("Hips", euler(roll=c["hip_roll"] * sway), (c["hip_shift"] * sway, -c["crouch"], 0))
    half = euler(c["bend"] / 2, c["twist"] / 2, c["lean"] / 2)
    pose.move("Spine", half)
    pose.move("Belly")
    pose.scales["Belly"] = (1 + c["puff"], 1, 1 + c["puff"] * 1.3)
    pose.move("Chest", half, (0, -0.35 * c["puff"], 0))


def pose_head(pose, c):
    figure = pose.figure
    pose.move("Head", euler(c["nod"], c["head_yaw"]))
    # The roll is the skull's, because aiming the head bone at something sets it upright.
    roll = euler(roll=c["head_roll"])
    pose.move("Skull", roll, to=figure.at("Head") + roll @ (figure.at("Skull") - figure.at("Head")))
    for suffix, side in SIDES:
        eye = figure.eyes[suffix]
        pose.move("Eye" + suffix, euler(-c["look_y"], c["look_x"]), parent="Skull")
        beam = max(c["beam"], c["wink"] * (side > 0))
        upper, lower = eye.lid_turns(c["shut"], beam, c["worry"])
        pose.move("Lashes" + suffix, eye.lash_turn(c["shut"], beam))
        pose.move("Lid" + suffix, upper)
        pose.move("LowerLid" + suffix, lower)
        place, rotation = eye.brow_pose(c["brows"] - 0.4 * c["shut"], c["worry"])
        pose.move("Brow" + suffix, rotation, to=place)
        pose.move("Cheek" + suffix, offset=vec(side * 0.1, 0, 0.05) * c["cheeks"] * (1 + side * 2 * c["mouth_shift"]))


def pose_mouth(pose, c):
    mouth = pose.figure.mouth
    lips = mouth.lips(c["open"], c["smile"], c["stretch"], c["mouth_shift"])
    for bone, place in zip(LIP_BONES, lips):
        pose.move(bone, to=place)
    for bone, place in zip(("Tongue", "TongueTip"), mouth.tongue_pose(lips, c["tongue"], c["tongue_x"], c["tongue_y"])):
        pose.move(bone, to=place)
        pose.scales[bone] = (min(1, c["stretch"]), 1, 1)
    pose.move("Mouth")


def pose_arm(pose, suffix, side, reach, grip):
    """Bends the elbow out and down to put the paw at `reach`, stretching the arm if it must."""
    figure, flip = pose.figure, vec(side, 1, 1)
    shoulder = figure.at("Arm" + suffix)
    rest = figure.at("Paw" + suffix) - shoulder
    reach = reach * flip * length(rest) / 0.64
    hint = vec(side, -0.7, -0.25)
    outwards = unit(hint - unit(reach) * (hint @ unit(reach)))
    elbow = reach / 2 + outwards * np.sqrt(max(rest @ rest - reach @ reach, 0) + 0.002) * 0.42
    # A raised arm rolls forward on its shoulder, which keeps it clear of the cheek.
    shrug = vec(side * 0.06, 0, 0.1) * np.clip(reach[1] * 2 + 0.4, 0, 1)
    upper = swing(rest, elbow)
    lower = swing(elbow, reach - elbow) @ upper
    for bone, rotation, offset in (("Arm", upper, shrug), ("Forearm", lower, elbow + shrug / 2), ("Paw", lower, reach)):
        pose.move(bone + suffix, rotation, offset, to=shoulder, parent="Chest")
    cone = pose.turns["Root"] @ euler(-grip, 0, side * grip * 0.8)
    pose.turns["Hand" + suffix] = cone
    pose.places["Hand" + suffix] = pose.places["Paw" + suffix] + cone @ (figure.at("Hand" + suffix) - shoulder - rest)


def pose_limbs(pose, c):
    for suffix, side in SIDES:
        key = "_" + suffix.lower()
        pose_arm(pose, suffix, side, c["paw" + key], c["grip" + key])
        pose.move("Leg" + suffix)
        pose.move("Foot" + suffix, euler(c["toe" + key], side * 8), c["foot" + key] * (side, 1, 1))


def trailing(points, loop):
    """How far a weight on a soft spring lags behind a moving point, frame by frame."""
    position, velocity, lags = points[0].copy(), np.zeros(3), []
    substeps = 4
    for target in np.concatenate([points[:-1]] * (3 if loop else 0) + [points]):
        for _ in range(substeps):
            velocity += (260 * (target - position) - 11 * velocity) / (FRAME_RATE * substeps)
            position += velocity / (FRAME_RATE * substeps)
        lags.append(position - target)
    return np.tanh(np.array(lags[-len(points):]) * 5)


def pose_danglers(poses, frames, motion):
    """Ears, tail and trinket follow through."""
    figure = motion.figure
    for bone in [bone for bone in ("EarL", "EarR", "Tail", "Trinket") if bone in figure.bones]:
        parent = figure.bones[bone].parent
        lags = trailing(np.array([pose.carried(parent, figure.at(bone)) for pose in poses]), motion.loop)
        for pose, c, (x, y, z) in zip(poses, frames, lags):
            if bone == "Tail":
                pose.move(bone, turn(Y, c["wag"] - 40 * x) @ turn(X, 40 * y))
            elif bone == "Trinket":
                hangs = parent == "Chest"
                pose.move(bone, euler(roll=60 * x if hangs else -9 * x), Y * (0 if hangs else 0.07 * max(y, 0)))
            else:
                side, flop = (1 if bone == "EarL" else -1), 26 * figure.manner.floppiness
                pose.move(bone, euler(flop * z + 0.3 * c["ears"], 0, side * (flop * y - c["ears"]) - flop * x))


def bake(motion):
    """Each bone's track."""
    frames = list(motion.frames())
    poses = [Pose(motion.figure) for _ in frames]
    for pose, channels in zip(poses, frames):
        for step in (pose_trunk, pose_head, pose_mouth, pose_limbs):
            step(pose, channels)
    pose_danglers(poses, frames, motion)
    return {bone: Track(*map(np.array, zip(*(pose.local(bone) for pose in poses)))) for bone in motion.figure.bones}


def rest_offset(figure, bone):
    parent = figure.bones[bone].parent
    return figure.at(bone) - (figure.at(parent) if parent else 0)


def bake_additive(motion, neutral):
    """Tracks that differ from the skeleton at rest as `motion` differs from `neutral`."""
    base = bake(neutral)
    return {bone: Track(track.positions - base[bone].positions + rest_offset(motion.figure, bone),
                        base[bone].rotations.transpose(0, 2, 1) @ track.rotations, track.scales / base[bone].scales)
            for bone, track in bake(motion).items()}
