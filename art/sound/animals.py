"""What the cast says. Each animal has a throat, a vocabulary and a noise of its own."""

from dataclasses import dataclass, replace
from typing import Callable

import numpy as np

from foley import boing, footstep, pop, slurp, squelch
from instruments import cowbell, drum
from signals import clock, duration, fade, layer, mix, noise, normalised, phase, series
from voice import Voice, burp


def snort():
    """The pig's two quick sniffs."""
    def sniff(seconds):
        palate = (0.5 + 0.5 * np.sin(phase(62 + 160 * clock(seconds)))) ** 4
        return fade(palate * (noise(seconds, 500, 900) + noise(seconds, 1700, 2500)), 0.03, 0.03)
    return 0.8 * normalised(mix((0, sniff(0.11)), (0.16, sniff(0.15))))


def belly_drum():
    return 0.6 * series([drum(131, 0.07), drum(165, 0.08)], 0.16)


def purr():
    return 0.7 * Voice(pitch=98, mouth=0.9, growl=0.9).say("hrrm 0.4 0 3 -1")


def neck_bell():
    return 0.4 * mix((0, cowbell()), (0.15, 0.6 * cowbell()))


@dataclass(frozen=True)
class Animal:
    voice: Voice
    quirk: Callable  # the noise that only this animal makes
    hoof: float  # how hard its feet are, 0 to 1
    giggle: str  # the phones of one syllable of its laugh
    humming: str
    lines: dict  # phrases by sound name

    def laugh(self, semitones, each=0.15):
        *run, last = semitones
        syllables = [f"{self.giggle} {each} {step + 1} {step}" for step in run]
        return self.voice.say(", ".join([*syllables, f"{self.giggle} 0.3 {last + 2} {last - 2}"]))

    def chew(self, semitones):
        def munch(step):
            return layer(0.4 * squelch(0.12, step), self.voice.say(f"nam 0.2 {step} {step - 2}"))
        return series([munch(step) for step in semitones], 0.23 * self.voice.pace)

    def step(self, semitones):
        return footstep((95 + self.voice.pitch / 3) * 2 ** (semitones / 12), self.hoof)

    def lick(self, seconds):
        return slurp(seconds, size=1.1 / self.voice.mouth)

    def hum(self):
        """Sung in the music's key, so the intervals are left as written."""
        return replace(self.voice, range=1, growl=self.voice.growl / 3).say(self.humming)

    def line(self, name):
        return self.voice.say(self.lines[name])


# Their pitches are G4, C3, E3 and A3.
PIG = Animal(
    Voice(pitch=392, mouth=1.35, pace=0.85, growl=0.12, twang=0.9), snort, hoof=0.5, giggle="hi",
    humming="m 0.25 0, m 0.25 2, m 0.25 0, m 0.25 -3, m 0.3 0, m 0.6 5",
    lines={
        "hello": "oin 0.22 -3 4 2, _ 0.06, oiin 0.36 -1 8 5",
        "firstball": "uwii 0.65 -2 2 10 8",
        "amazing1": "wi 0.16 2 6, wi 0.16 4 8, wiia 0.45 6 12 5",
        "amazing2": "oi 0.2 -2 3, _ 0.04, oiio 0.55 0 10 7 1",
        "jump": "wiii 0.6 0 12 13 7",
        "sad": "oi 0.25 4 2, _ 0.08, iuun 0.8 3 0 -3 -6",
        "yummy": "nya 0.22 2 5, mii 0.5 9 7 4",
        "random1": "oin 0.17 -5 0, _ 0.08, oin 0.17 -5 -1, _ 0.2, oin 0.24 -4 5",
        "random2": "ni 0.18 0, na 0.18 2, ni 0.18 5, naa 0.4 2 0",
        "byebye1": "bwi 0.25 5 7, bwii 0.5 4 2 2",
        "byebye2": "oin 0.18 0 5, oin 0.18 0 5, wiiu 0.5 4 10 3",
    })
HIPPO = Animal(
    Voice(pitch=130.8, mouth=0.92, pace=1.15, range=1.15, vibrato=0.55), belly_drum, hoof=0,
    giggle="ho", humming="bom 0.3 0, bom 0.3 4, bom 0.3 7, bom 0.2 9, bomm 0.55 7",
    lines={
        "hello": "ho 0.2 3 4, woou 0.5 9 7 3",
        "firstball": "huooo 0.7 -1 3 9 7",
        "amazing1": "wooau 0.7 0 9 10 2",
        "amazing2": "o 0.16 2 3, ho 0.16 5 6, hooa 0.45 11 9 4",
        "jump": "hu 0.12 0 2, baa 0.45 7 12 6",
        "sad": "o 0.22 6 5, _ 0.07, ooum 0.7 3 1 -2 -4",
        "yummy": "mmoam 0.75 1 8 9 0",
        "random1": "haaoum 1.0 5 9 5 0 -3",
        "random2": "bom 0.2 0, bi 0.13 4, bom 0.2 6, boum 0.4 4 0",
        "byebye1": "bo 0.25 8 9, boou 0.5 6 5 4",
        "byebye2": "hu 0.2 5 9, huuo 0.55 6 4 7",
    })
BEAR = Animal(
    Voice(pitch=164.8, mouth=1.02, range=0.85, vibrato=0.12, growl=0.42), purr, hoof=0.08,
    giggle="he", humming="hm 0.4 3, m 0.2 0, m 0.4 1, m 0.2 -2, m 0.7 -4",
    lines={
        "hello": "hra 0.22 0 4, raau 0.5 7 8 2",
        "firstball": "hm 0.2 0 2, _ 0.05, raaa 0.5 1 7 10",
        "amazing1": "rrwaau 0.75 -2 8 9 1",
        "amazing2": "a 0.16 2 3, hraa 0.55 10 9 3",
        "jump": "ra 0.15 2 4, hrei 0.5 7 13 9",
        "sad": "hraaum 1.0 6 4 0 -3 -5",
        "yummy": "rum 0.22 3 5, rum 0.22 5 7, rumm 0.45 9 2",
        "random1": "hm 0.2 0 -1, _ 0.12, hmm 0.42 -1 0 7",
        "random2": "rum 0.2 4, ba 0.14 0, rum 0.2 4, baam 0.45 7 0",
        "byebye1": "ra 0.26 8 9, raau 0.55 5 4 3",
        "byebye2": "hrei 0.3 2 9, hoo 0.5 6 2",
    })
COW = Animal(
    Voice(pitch=220, mouth=1.1, pace=1.1, vibrato=0.35, growl=0.05, twang=0.35), neck_bell, hoof=1,
    giggle="hu", humming="m 0.3 3, m 0.3 7, m 0.45 10, m 0.18 8, m 0.3 7, muu 0.55 3",
    lines={
        "hello": "mmuoou 0.85 -3 4 5 4 0",
        "firstball": "mmuuo 0.65 -2 -1 3 10",
        "amazing1": "mo 0.2 0 2, u 0.14 9, o 0.14 2, uuu 0.4 11 10 7",
        "amazing2": "mmoaau 0.75 -1 8 9 1",
        "jump": "mu 0.15 0 3, huuu 0.5 10 12 7",
        "sad": "mmuoum 1.0 3 3 0 -4 -7",
        "yummy": "mm 0.25 0 5, muoom 0.55 8 7 0",
        "random1": "mmoou 0.8 -5 -1 -1 -5",
        "random2": "mu 0.18 3, ma 0.18 7, mu 0.18 5, moo 0.4 3 3",
        "byebye1": "mu 0.26 6 7, muoo 0.55 4 3 3",
        "byebye2": "mmoo 0.35 0 5, uuu 0.5 10 9 5",
    })
CUSTOMERS = {"pig": PIG, "hippo": HIPPO, "bear": BEAR, "cow": COW}
TUMBO = Voice(pitch=330, mouth=1.5, pace=0.9, vibrato=0.3, growl=0.2, twang=0.6)

# Seconds, pitch contour and phones.
BURPS = [
    (0.22, [4, 0], "bu"),
    (0.34, [0, 5, -2], "bor"),
    (0.5, [3, 5, 0, -4], "bruo"),
    (0.28, [-1, 8], "bei"),
    (0.62, [0, 3, -1, 4, -3], "boaor"),
    (0.25, [7, 3], "ba"),
    (0.44, [6, 0, 7], "buau"),
    (0.75, [5, 2, 0, -2, -5], "braoum"),
]


def then(first, second, pause=0.04):
    return mix((0, first), (duration(first) + pause, second))


def customer_sounds(animal):
    """The 31 sounds of a customer, by name."""
    say = animal.voice.say
    sounds = {name: animal.line(name) for name in animal.lines}
    for name in ("hello", "random1"):
        sounds[name] = then(sounds[name], animal.quirk())
    sounds["jump"] = mix((0, 0.5 * boing(140 + animal.voice.pitch / 3)), (0.08, sounds["jump"]))
    sounds |= {
        "laugh1": animal.laugh([5, 9, 8, 6, 4]),
        "laugh2": then(animal.laugh([2, 4, 7], each=0.13), animal.quirk()),
        "chew1": animal.chew([2, 0, 2]),
        "chew2": animal.chew([0, 3]),
        "chew3": animal.chew([5, 3, 0]),
        "eatvariation1": say("m 0.5 0 6 1"),
        "eatvariation2": say("hm 0.18 1 2, hm 0.34 6 3"),
        "eatvariation3": then(0.7 * pop(180 + animal.voice.pitch / 3), say("haa 0.4 6 0")),
        "lick1": then(animal.lick(0.5), 0.7 * say("ma 0.22 7 3"), 0),
        "lick2": then(series([animal.lick(0.26)] * 2, 0.32), 0.7 * say("m 0.3 2 7"), 0),
        "leftfoot": animal.step(0),
        "rightfoot": animal.step(2),
    }
    for number, shape in enumerate(BURPS, 1):
        sounds[f"burp{number}"] = then(burp(animal.voice, *shape), 0.4 * pop(300 + 40 * number), 0)
    return sounds
