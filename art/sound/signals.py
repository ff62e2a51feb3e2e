"""Sounds as numpy arrays of samples, and the few ways they are shaped and combined.

Times are seconds and frequencies hertz. A stereo sound has one row a channel.
"""

import numpy as np

RATE = 44100


def samples(seconds):
    return round(seconds * RATE)


def duration(sound):
    return sound.shape[-1] / RATE


def clock(seconds):
    """The time of each sample."""
    return np.arange(samples(seconds)) / RATE


def hertz(note):
    """The frequency of a note named like "C5". All our music is in C major: no sharps."""
    semitones = "C D EF G A B".index(note[0]) + 12 * int(note[1:])
    return 440 * 2 ** ((semitones - 57) / 12)


def glide(values, seconds):
    """A curve that eases through evenly spaced values."""
    place = np.linspace(0, len(values) - 1, samples(seconds))
    eased = place - np.sin(2 * np.pi * place) / (2 * np.pi)
    return np.interp(eased, np.arange(len(values)), values)


def phase(frequencies):
    """The angle of an oscillator that follows a frequency given for each sample."""
    return 2 * np.pi * np.cumsum(frequencies) / RATE


def fade(sound, rise, fall):
    """Eases a sound in over `rise` and out over `fall`."""
    time = clock(duration(sound))
    ramps = np.clip([time / rise, time[::-1] / fall], 0, 1)
    return sound * np.prod(np.sin(ramps * np.pi / 2) ** 2, axis=0)


def struck(sound, decay, attack=0.002):
    """Gives a sound the envelope of a blow: it falls to 1/e in `decay`."""
    seconds = duration(sound)
    return fade(sound * np.exp(-clock(seconds) / decay), attack, seconds / 4)


def normalised(sound):
    return sound / np.abs(sound).max()


def filtered(sound, response):
    """Applies a gain given as a function of frequency. Circular, so a loop stays seamless."""
    count = sound.shape[-1]
    frequencies = np.maximum(np.fft.rfftfreq(count, 1 / RATE), 1e-3)
    return np.fft.irfft(np.fft.rfft(sound) * response(frequencies), count)


def band(sound, low, high):
    """Keeps what lies between two frequencies, with gentle slopes."""
    return filtered(sound, lambda f: ((1 + (low / f) ** 6) * (1 + (f / high) ** 6)) ** -0.5)


def noise(seconds, low, high, seed=0):
    """A band of noise with peak 1, the same for the same arguments."""
    white = np.random.default_rng([seed, samples(seconds)]).standard_normal(samples(seconds))
    return normalised(band(white, low, high))


def mix(*cues):
    """Sums (start time, sound) pairs."""
    count = max(samples(start) + sound.shape[-1] for start, sound in cues)
    total = np.zeros(cues[0][1].shape[:-1] + (count,))
    for start, sound in cues:
        total[..., samples(start):samples(start) + sound.shape[-1]] += sound
    return total


def layer(*sounds):
    return mix(*((0, sound) for sound in sounds))


def series(sounds, interval):
    """Starts one sound every `interval`."""
    return mix(*((index * interval, sound) for index, sound in enumerate(sounds)))


def looped(sound, seconds):
    """Cuts a loop; what rings past its end sounds over its beginning."""
    count = samples(seconds)
    return layer(*(sound[..., start:start + count] for start in range(0, sound.shape[-1], count)),
                 np.zeros(count))


def panned(sound, position):
    """Places a mono sound between left (-1) and right (1)."""
    angle = (position + 1) * np.pi / 4
    return np.outer([np.cos(angle), np.sin(angle)], sound)


def in_room(sound, wet, seconds):
    """Adds reverberation that lasts `seconds`, its treble dying first."""
    if sound.ndim == 2:
        return np.array([_reverberate(side, wet, seconds, seed) for seed, side in enumerate(sound)])
    return _reverberate(sound, wet, seconds, 0)


def _reverberate(sound, wet, seconds, seed):
    tail = (struck(noise(seconds, 250, 2000, seed), seconds / 6, 0.025)
            + struck(noise(seconds, 2000, 6000, seed), seconds / 11, 0.015))
    response = wet * tail / np.linalg.norm(tail)
    response[0] = 1
    count = len(sound) + len(response)
    size = 1 << count.bit_length()
    return np.fft.irfft(np.fft.rfft(sound, size) * np.fft.rfft(response, size))[:count]
