"""The band. A pitched instrument takes a frequency and how long the note is held."""

import numpy as np

from signals import clock, fade, glide, layer, noise, normalised, phase, struck

HIGHEST_PARTIAL = 11000  # anything above only stings small ears


def ring(frequency, modes, attack=0.002):
    """A struck body, from its modes: (frequency ratio, strength, decay time)."""
    time = clock(5 * max(decay for _, _, decay in modes))
    partials = (strength * np.exp(-time / decay) * np.sin(2 * np.pi * frequency * ratio * time)
                for ratio, strength, decay in modes if frequency * ratio < HIGHEST_PARTIAL)
    return normalised(fade(sum(partials), attack, time[-1] / 4))


def damped(sound, held, release=0.09):
    """Stops a ringing note as a hand would."""
    return fade(sound[:len(clock(held + release))], 1e-4, release)


def marimba(frequency, _held=0):
    decay = 0.2 * (523 / frequency) ** 0.5
    bar = ring(frequency, [(1, 1, decay), (4, 0.3, decay / 4), (9.9, 0.07, decay / 12)])
    return layer(bar, 0.12 * struck(noise(0.03, 400, 2500), 0.005))


def kalimba(frequency, _held=0):
    tine = ring(frequency, [(1, 1, 0.24), (2, 0.1, 0.12), (3, 0.05, 0.08), (6.27, 0.22, 0.02)])
    return layer(tine, 0.2 * struck(noise(0.05, 150, 600), 0.01))


def glockenspiel(frequency, _held=0):
    return ring(frequency, [(1, 1, 0.26), (2.76, 0.2, 0.08), (5.4, 0.08, 0.035)], 0.001)


def music_box(frequency, _held=0):
    """Two teeth of the comb, a hair apart, so that the note shimmers."""
    return ring(frequency, [(1, 1, 0.42), (1.003, 0.3, 0.36), (2, 0.22, 0.25), (3, 0.08, 0.14),
                            (4, 0.1, 0.1), (6.27, 0.13, 0.04)], 0.001)


def steel_pan(frequency, _held=0):
    """The overtones of a pan bloom a moment after the blow."""
    bloom = ring(frequency, [(2.003, 1, 0.17), (3, 0.45, 0.11), (4.01, 0.2, 0.07)], 0.03)
    return layer(0.75 * ring(frequency, [(1, 1, 0.23), (5.03, 0.06, 0.02)], 0.004), 0.5 * bloom)


def _string(frequency, decay, plucked_at, damping):
    modes = [(k, np.sin(np.pi * k * plucked_at) / k ** 1.5, decay / (1 + damping * (k - 1)))
             for k in range(1, 15)]
    return ring(frequency, modes, 0.003)


def harp(frequency, _held=0):
    return _string(frequency, 0.3, 0.3, 0.4)


def ukulele(frequency, held):
    return damped(_string(frequency, 0.35, 0.17, 0.3), held)


def pizzicato(frequency, _held=0):
    return _string(frequency, 0.11, 0.23, 0.35)


def bass(frequency, held):
    """Rich in overtones, so that a tablet's speaker still gives the line."""
    return damped(_string(frequency, 0.55, 0.16, 0.55), held)


def _pipe(frequency, held, harmonics, breath):
    seconds = held + 0.05
    time = clock(seconds)
    vibrato = 0.005 * np.sin(2 * np.pi * 5.3 * time) * np.clip(time / 0.35, 0, 1)
    angle = phase(frequency * (1 + vibrato - 0.025 * np.exp(-time / 0.02)))
    tone = sum(strength * np.sin(k * angle) for k, strength in enumerate(harmonics, 1))
    air = breath * noise(seconds, frequency, 4 * frequency)
    return fade(normalised(tone + air) * np.exp(-time / 1.5), 0.025, 0.08)


def ocarina(frequency, held=0.25):
    return _pipe(frequency, held, [1, 0.12, 0.08, 0.02], 0.08)


def clarinet(frequency, held):
    return _pipe(frequency, held, [1, 0.06, 0.5, 0.07, 0.22, 0.03, 0.07], 0.04)


def water_drop(frequency, _held=0):
    """A note that slides up into its pitch like a drip into a bowl."""
    time = clock(0.6)
    angle = phase(frequency * (1 - 0.4 * np.exp(-time / 0.014)))
    return struck(np.sin(angle + 0.7 * np.exp(-time / 0.07) * np.sin(angle)), 0.14, 0.008)


def slide_whistle(frequencies, seconds):
    angle = phase(glide(frequencies, seconds) * (1 + 0.012 * np.sin(44 * clock(seconds))))
    air = 0.1 * noise(seconds, 800, 3000)
    return fade(np.sin(angle) + 0.12 * np.sin(2 * angle) + air, 0.03, seconds / 3)


def drum(frequency=85, decay=0.06):
    """A soft skin whose pitch sags after the blow."""
    angle = phase(frequency * (1 + 0.8 * np.exp(-clock(5 * decay) / 0.018)))
    return struck(np.sin(angle) + 0.25 * np.sin(2.3 * angle), decay)


def woodblock(frequency=900):
    return ring(frequency, [(1, 1, 0.022), (1.63, 0.45, 0.012), (2.9, 0.25, 0.007)], 0.001)


def shaker():
    return struck(noise(0.11, 4000, 8500), 0.025, 0.014)


def brush():
    return struck(noise(0.25, 1200, 6000), 0.06, 0.008)


def cowbell():
    return ring(587, [(1, 1, 0.11), (1.49, 0.8, 0.08), (2.51, 0.4, 0.05), (3.7, 0.25, 0.03)])
