"""A clip as it is written: named channels over time, shaped by holding poses and adding waves."""

import numpy as np
from kit.mesh import smoothstep

from space import mix

FRAME_RATE = 30

# Every channel with its resting value. Angles are degrees; `_l` and `_r` are the character's own left and right.
REST = {
    "shift": 0, "hop": 0, "spin": 0,  # the whole figure: towards its left, off the ground, about its axis
    "crouch": 0, "hip_shift": 0, "hip_roll": 0,  # the hips over planted feet
    "bend": 0, "twist": 0, "lean": 0,  # the trunk: forward, to its left, and tipped to screen left
    "puff": 0,  # the belly, as a share of its girth
    "nod": 0, "head_yaw": 0, "head_roll": 0,
    "look_x": 0, "look_y": 0, "shut": 0, "wink": 0, "beam": 0, "brows": 0, "worry": 0,
    "open": 0, "smile": 1, "stretch": 1, "mouth_shift": 0, "cheeks": 0, "tongue": 0, "tongue_x": 0, "tongue_y": -1,
    "ears": 0, "wag": 0,  # ears droop when positive
    "paw_l": (0.25, -0.45, 0.25), "paw_r": (0.25, -0.45, 0.25),  # from the shoulder: outwards, up, forward
    "grip_l": 0, "grip_r": 0,  # tips a held cone towards the face
    "foot_l": (0, 0, 0), "foot_r": (0, 0, 0),  # outwards, up, forward
    "toe_l": 0, "toe_r": 0,
}
PAIRS = {"paws": ("paw_l", "paw_r"), "feet": ("foot_l", "foot_r"), "toes": ("toe_l", "toe_r")}


def unpaired(pose):
    return {name: np.asarray(value, float) for key, value in pose.items() for name in PAIRS.get(key, (key,))}


class Motion:
    def __init__(self, figure, duration, loop=False):
        self.figure, self.duration, self.loop = figure, duration, loop
        self.t = np.linspace(0, duration, round(duration * FRAME_RATE) + 1)
        rest = {**unpaired(REST), **unpaired(figure.manner.stance)}
        self.channels = {name: np.tile(value, (len(self.t), 1)) for name, value in rest.items()}
        self.events = []

    def during(self, start, end, ease=0.2):
        """Rises from 0 at `start` to 1, and is back to 0 at `end`."""
        return smoothstep(start, start + ease, self.t) * smoothstep(end, end - ease, self.t)

    def wave(self, period, start=0):
        return np.sin(2 * np.pi * (self.t - start) / period)

    def blend(self, amount, **pose):
        for name, value in unpaired(pose).items():
            self.channels[name] = mix(self.channels[name], self.column(name, value), np.reshape(amount, (-1, 1)))

    def always(self, **pose):
        self.blend(1, **pose)

    def hold(self, start, end, ease=0.2, **pose):
        """Moves into a pose, a little too far at first, and out of it again."""
        overshoot = 0.09 * self.during(start + ease * 0.6, start + ease * 2.2, ease * 0.8)
        self.blend(self.during(start, end, ease) * (1 + overshoot), **pose)

    def add(self, amount, **offsets):
        for name, value in unpaired(offsets).items():
            self.channels[name] = self.channels[name] + np.reshape(amount, (-1, 1)) * value

    def shake(self, start, end, period, **offsets):
        self.add(self.during(start, end, min(0.15, period / 2)) * self.wave(period, start), **offsets)

    def blink(self, time):
        self.blend(self.during(time, time + 0.2, 0.07), shut=1)

    def leap(self, start, end, height):
        """A crouch, a flight from `start` to `end`, and a soft landing."""
        flight = np.clip((self.t - start) / (end - start), 0, 1)
        arc = 4 * flight * (1 - flight)
        force = min(1, height / 0.35)
        self.add(arc, hop=height * self.figure.manner.bounce, puff=-0.07 * force, toes=25 * force, feet=(0.03, 0.05, 0))
        squash = self.during(start - 0.22, start + 0.04, 0.13) + self.during(end - 0.03, end + 0.23, 0.11)
        self.add(squash * force, crouch=0.14, puff=0.09, bend=5)

    def event(self, time, method):
        self.events.append({"time": time, "method": method})

    def frames(self):
        for frame in range(len(self.t)):
            yield {name: values[frame] if values.shape[1] > 1 else values[frame, 0]
                   for name, values in self.channels.items()}

    def column(self, name, value):
        return value if self.channels[name].shape[1] > 1 else np.reshape(value, (-1, 1))
