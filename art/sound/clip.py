"""A finished sound: how loud it is meant to be, and how it is brought there."""

from dataclasses import dataclass

import numpy as np

from signals import RATE, band, fade, filtered, in_room, mix, samples

# Loudness, in decibels below full scale.
EFFECT = -17
NOTE = -19  # several ring at once
SOFT = -23  # heard all the time, or from afar
MUSIC = -26
AMBIENCE = -34

CEILING = 10 ** (-2.5 / 20)  # leaves room for the encoder's overshoot
LEAD_IN = 0.015  # the sound service holds a sound at a tenth of its volume for its first frame


def decibels(amplitude):
    return 20 * np.log10(max(amplitude, 1e-9))


def loudness(sound):
    """The level of the loudest fifth of a second, weighted roughly as the ear does."""
    padded = np.pad(np.atleast_2d(sound), [(0, 0), (samples(0.2), samples(0.2))])
    heard = filtered(padded, lambda f: f / np.hypot(f, 120) * (1 + 0.58 / (1 + (1500 / f) ** 2)))
    energy = np.cumsum(np.mean(heard ** 2, axis=0))
    window = samples(0.2)
    return decibels(np.sqrt(np.max(energy[window:] - energy[:-window]) / window))


@dataclass(frozen=True)
class Clip:
    sound: np.ndarray
    level: float = EFFECT
    loops: bool = False
    pitch: float = None  # hertz, for a note that must be in tune

    def mastered(self):
        """The sound at its level, or as near as its peaks allow."""
        gain = 10 ** ((self.level - loudness(self.sound)) / 20)
        return self.sound * min(gain, CEILING / np.abs(self.sound).max())


def effect(sound, level=EFFECT, pitch=None):
    """A one-shot in the same small room as all the others, its inaudible tail cut off."""
    sound = band(in_room(mix((LEAD_IN, sound)), 0.13, 0.35), 45, 12000)
    audible = np.flatnonzero(np.abs(sound) > 0.006 * np.abs(sound).max())
    return Clip(fade(sound[:audible[-1] + RATE // 50], LEAD_IN / 2, 0.04), level, pitch=pitch)


def music(sound):
    return Clip(sound, MUSIC, loops=True)
