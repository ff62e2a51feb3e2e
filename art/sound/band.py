"""Plays a written tune: melody, chords, bass and percussion, as a seamless stereo loop.

Music is written on a grid of quavers: a word starts a note, "-" holds it, "." rests, and "|" parts
the bars. A bar of a tune starts with its chord, as in "Am: E5 - C5 - A4 - . .".
"""

from dataclasses import dataclass
from functools import lru_cache
from typing import Callable

import numpy as np

from signals import hertz, in_room, looped, mix, panned, series

# The bass's root, third and fifth, and a close voicing that lies under the melody.
CHORDS = {
    "C": ("C3 E3 G2", "G3 C4 E4 G4"),
    "Dm": ("D3 F3 A2", "A3 D4 F4 A4"),
    "Em": ("E2 G2 B2", "G3 B3 E4 G4"),
    "F": ("F2 A2 C3", "A3 C4 F4 A4"),
    "G": ("G2 B2 D3", "G3 B3 D4 G4"),
    "Am": ("A2 C3 E3", "A3 C4 E4 A4"),
}
LEAD_IN = 0.03  # keeps the first beat's attack clear of the loop's seam


@dataclass(frozen=True)
class Player:
    """An accompanist who plays the same one-bar pattern over every chord.

    The pattern's words: 1, 3, 5 are the bass notes; a to d the chord's notes from the bottom;
    v and ^ a strum down and up; X and x a hard and a soft blow on a drum.
    """

    instrument: Callable
    pattern: str
    gain: float
    pan: float = 0

    def sound(self, word, chord, held):
        low, voicing = (notes.split() for notes in CHORDS[chord])
        if word in "Xx":
            return self.instrument() * (1 if word == "X" else 0.5)
        if word in "v^":
            strings = voicing if word == "v" else voicing[:0:-1]
            return series([_note(self.instrument, note, held) for note in strings], 0.011) / 2
        return _note(self.instrument, dict(zip("135abcd", low + voicing))[word], held)


@dataclass(frozen=True)
class Section:
    bars: str
    lead: Callable
    players: list
    sparkle: Callable = None  # softly doubles the melody's long notes an octave up


@dataclass(frozen=True)
class Tune:
    tempo: float  # crotchets a minute
    sections: list
    swing: float = 0  # the part of a quaver by which off-beats are late

    def play(self):
        quaver = 30 / self.tempo
        random = np.random.default_rng(1)
        cues, bar_start = [], 0
        for section in self.sections:
            for bar in section.bars.split("|"):
                chord, melody = (half.strip() for half in bar.split(":"))
                for step, sound, pan in _bar(section, chord, melody, quaver):
                    # No hand is exact, and off-beats are lighter.
                    start = (bar_start + step + self.swing * (step % 2)) * quaver
                    touch = random.uniform(0.88, 1) * (0.85 if step % 2 else 1)
                    cues.append((LEAD_IN + start + random.uniform(0, 0.006),
                                 panned(sound * touch, pan)))
                bar_start += len(melody.split())
        return looped(in_room(mix(*cues), 0.3, 1.3), bar_start * quaver)


@lru_cache(maxsize=None)
def _note(instrument, note, held, octave=0):
    return instrument(hertz(note) * 2 ** octave, held)


def _notes(line):
    """The step, word and length in steps of each note of a line."""
    words = line.split()
    for step, word in enumerate(words):
        if word not in "-.":
            following = [*words[step + 1:], "."]
            yield step, word, 1 + next(i for i, later in enumerate(following) if later != "-")


def _bar(section, chord, melody, quaver):
    """The step, sound and pan of everything played in one bar."""
    for step, note, length in _notes(melody):
        yield step, _note(section.lead, note, length * quaver * 0.9), 0.1
        if section.sparkle and length > 1:
            yield step, 0.2 * _note(section.sparkle, note, length * quaver, octave=1), -0.5
    for player in section.players:
        if len(player.pattern.split()) != len(melody.split()):
            raise ValueError(f'the bar "{melody}" does not fit the pattern "{player.pattern}"')
        for step, word, length in _notes(player.pattern):
            yield step, player.gain * player.sound(word, chord, length * quaver * 0.85), player.pan
