"""A cartoon throat: harmonics of a gliding pitch, shaped by the formants of moving vowels."""

from dataclasses import dataclass

import numpy as np

from signals import clock, fade, filtered, glide, mix, noise, normalised, phase

# The first three formants of a grown-up's mouth, and how much voice and breath come through.
PHONES = {
    "a": (780, 1220, 2650, 1.0, 0.05),
    "e": (520, 1850, 2550, 0.9, 0.04),
    "i": (320, 2250, 3000, 0.75, 0.03),
    "o": (500, 860, 2500, 0.95, 0.04),
    "u": (340, 740, 2350, 0.8, 0.03),
    "w": (290, 600, 2250, 0.4, 0.02),
    "y": (270, 2200, 3000, 0.45, 0.02),
    "r": (420, 1150, 1550, 0.65, 0.06),
    "m": (250, 1050, 2300, 0.42, 0.0),
    "n": (260, 1600, 2600, 0.38, 0.0),
    "b": (210, 750, 2200, 0.06, 0.0),
    "h": (620, 1300, 2550, 0.03, 0.4),
}
VOWELS = "aeiou"
NASALS = "mn"


@dataclass(frozen=True)
class Voice:
    pitch: float  # hertz, at rest
    mouth: float  # scales the formants: above 1 is a small head
    pace: float = 1  # scales every duration
    range: float = 1  # scales every interval
    vibrato: float = 0.2  # semitones
    growl: float = 0  # 0 to 1
    twang: float = 0  # 0 to 1: a resonance in the snout

    def say(self, phrase):
        """Speaks syllables parted by commas, such as "wao 0.4 0 7 2, _ 0.1".

        A syllable is its phones, its seconds, and the semitones that its pitch glides through;
        "_" is a pause.
        """
        cues, start = [], 0
        for syllable in phrase.split(","):
            phones, seconds, *contour = syllable.split()
            seconds = float(seconds) * self.pace
            if phones != "_":
                semitones = [float(step) * self.range for step in contour]
                cues.append((start, self.syllable(phones, seconds, semitones, seed=len(cues))))
            start += seconds
        return mix(*cues)

    def syllable(self, phones, seconds, semitones, seed=0):
        time = clock(seconds)
        *formants, voiced, breath, closed = _articulate(phones, time)
        formants = [formant * self.mouth for formant in formants]
        waver = (self.vibrato * np.sin(2 * np.pi * 5.8 * time) * np.clip(time / 0.25, 0, 1)
                 + (0.15 + 0.6 * self.growl) * noise(seconds, 8, 45, seed)
                 - 1.2 * np.exp(-time / 0.025))
        pitch = self.pitch * 2 ** ((glide(semitones, seconds) + waver) / 12)
        tone = self._harmonics(pitch, formants, closed)
        tone *= 1 + self.growl * np.sin(phase(31 + 9 * noise(seconds, 2, 20, seed)))
        mean_formants = [formant.mean() for formant in formants]
        air = filtered(noise(seconds, 500, 5000, seed), lambda f: self._tract(f, mean_formants))
        sound = voiced * tone + breath * 0.7 * air / air.std()
        return 0.5 * fade(sound * glide([1, 1, 0.7], seconds), 0.018, min(0.09, seconds / 3))

    def _harmonics(self, pitch, formants, closed):
        """The voiced sound at a steady power, whichever harmonics the formants favour."""
        angle = phase(pitch)
        tone = power = 0
        for k in range(1, int(7500 / pitch.mean())):
            frequency = k * pitch
            muffle = 1 / (1 + closed * (frequency / (800 * self.mouth)) ** 2)
            strength = self._tract(frequency, formants) * muffle / k ** 0.8
            tone = tone + strength * np.sin(k * angle + 0.03 * k * k)
            power = power + strength ** 2
        return tone / np.sqrt(power)

    def _tract(self, frequency, formants):
        """The gain of resonators in series, wide enough that a high voice does not whistle."""
        gain = 1 + 3 * self.twang / (1 + ((frequency - 1500 * self.mouth) / 450) ** 2)
        for centre in [*formants, 3500 * self.mouth, 4500 * self.mouth]:
            width = 50 + 0.05 * centre + 0.2 * self.pitch
            gain = gain * centre ** 2 / np.hypot(centre ** 2 - frequency ** 2, width * frequency)
        return gain


def _articulate(phones, time):
    """For each sample: the columns of PHONES, and how far the lips are closed."""
    lengths = np.array([1 if phone in VOWELS else 0.5 for phone in phones])
    centres = (np.cumsum(lengths) - lengths / 2) / lengths.sum() * time[-1]
    rows = np.array([(*PHONES[phone], phone in NASALS) for phone in phones])
    return [np.interp(time, centres, column) for column in rows.T]


def burp(voice, seconds, semitones, phones):
    """A polite toy burp: the throat so slack that single pulses are heard."""
    slack = Voice(pitch=45 + voice.pitch / 6, mouth=voice.mouth * 0.9, vibrato=0.8, growl=0.55,
                  twang=voice.twang)
    return np.tanh(1.6 * normalised(slack.syllable(phones, seconds, semitones)))
