"""What is measured on each clip, as decoded from its file, before the build accepts it."""

import numpy as np

from clip import decibels, loudness
from signals import RATE, samples

SILENCE = -45  # decibels
HIGHEST_PEAK = -1
LOUDNESS_TOLERANCE = 3
QUIET_EDGE = -46
PITCH_TOLERANCE = 8  # cents


def strongest_frequency(sound):
    size = 1 << 19
    return np.argmax(np.abs(np.fft.rfft(sound, size))) * RATE / size


def seam_clicks(channel):
    """Whether the wave bends more sharply across the seam than it does anywhere near."""
    reach = samples(0.01)
    bends = np.abs(np.diff(np.concatenate([channel[-reach:], channel[:reach]]), 2))
    seam = [reach - 2, reach - 1]
    return bends[seam].max() > max(1.5 * np.delete(bends, seam).max(), 10 ** (QUIET_EDGE / 20))


def faults(clip, decoded):
    """Yields what is wrong with `decoded` (one row a channel) as a rendering of `clip`."""
    level = loudness(decoded)
    if level < SILENCE:
        yield "is silent"
    elif abs(level - clip.level) > LOUDNESS_TOLERANCE:
        yield f"has loudness {level:.1f} dB instead of {clip.level} dB"
    if decibels(np.abs(decoded).max()) > HIGHEST_PEAK:
        yield "clips"
    if clip.loops:
        if any(seam_clicks(channel) for channel in decoded):
            yield "clicks at its seam"
    else:
        for edge, part in (("start", decoded[:, :8]), ("end", decoded[:, -8:])):
            if decibels(np.abs(part).max()) > QUIET_EDGE:
                yield f"clicks at its {edge}"
    if clip.pitch:
        cents = 1200 * np.log2(max(strongest_frequency(decoded[0]), 1) / clip.pitch)
        if abs(cents) > PITCH_TOLERANCE:
            yield f"is {cents:+.0f} cents off pitch"
