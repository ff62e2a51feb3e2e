"""The noises of things: scoops, coins, the till, the blender, the bus and the sea."""

import numpy as np

from instruments import drum, glockenspiel, ring, woodblock
from signals import (band, clock, duration, fade, glide, hertz, layer, looped, mix, noise,
                     normalised, panned, phase, series, struck)


def run(instrument, notes, interval):
    """A quick run of notes, such as "C5 E5 G5"."""
    return series([instrument(hertz(note), interval) for note in notes.split()], interval)


def bubble(frequency, seconds=0.09):
    """A bubble's pitch rises as it nears the surface."""
    return struck(np.sin(phase(frequency * 2 ** (1.2 * clock(seconds) / seconds))), seconds / 3)


def pop(frequency):
    return layer(bubble(frequency, 0.07), 0.35 * struck(noise(0.03, 700, 3500), 0.005, 0.001))


def scatter(grain, low, high, count, seconds, seed=0):
    """`count` grains at random times, strengths and frequencies."""
    random = np.random.default_rng(seed)
    return mix(*((start, random.uniform(0.3, 1) * grain(random.uniform(low, high)))
                 for start in [0, *random.uniform(0, seconds, count - 1)]))


def whoosh(frequencies, seconds):
    """Air whose centre frequency glides."""
    air = noise(seconds, 20, min(frequencies) / 2) * np.sin(phase(glide(frequencies, seconds)))
    return fade(air, seconds / 2, seconds / 2)


def squelch(seconds, seed=0):
    wet = scatter(lambda frequency: bubble(frequency, 0.03), 600, 2000, 12, seconds * 0.7, seed)
    return layer(0.5 * normalised(wet), 0.6 * struck(noise(seconds, 400, 2800, seed), seconds / 3))


def plop(frequency, seed=0):
    """A soft, wet landing."""
    return mix((0, drum(frequency, 0.055)), (0, 0.5 * squelch(0.14, seed)),
               (0.035, 0.5 * bubble(frequency * 1.7)))


def boing(frequency, seconds=0.45):
    time = clock(seconds)
    wobble = 0.22 * np.sin(2 * np.pi * 15 * time) * np.exp(-time / 0.2)
    angle = phase(frequency * 2 ** (0.7 * time / seconds + wobble))
    return struck(np.sin(angle + 1.4 * np.exp(-time / 0.15) * np.sin(angle)), seconds / 3, 0.006)


def scoop():
    return mix((0, 0.8 * whoosh([700, 1100, 2200], 0.2)), (0.02, 0.35 * squelch(0.16)),
               (0.15, pop(420)))


def slurp(seconds, size=1):
    """A lick; a greater `size` is a bigger tongue."""
    flutter = 1 + 0.6 * np.sin(phase(glide([22, 38], seconds)))
    tongue = whoosh(np.array([800, 1300, 2800]) / size, seconds) * flutter
    return mix((0, tongue), (seconds * 0.2, 0.25 * squelch(seconds * 0.7)),
               (seconds * 0.9, 0.6 * pop(650 / size)))


def footstep(frequency, hoof=0):
    """A padded foot; `hoof` from 0 to 1 adds the clop."""
    return layer(drum(frequency, 0.045), mix((0.012, hoof * woodblock(frequency * 4))),
                 0.45 * struck(noise(0.12, 300, 1800), 0.03, 0.004))


def coin(frequency):
    """A coin that lands and bounces twice."""
    chink = ring(frequency, [(1, 1, 0.075), (1.006, 0.5, 0.09), (1.72, 0.5, 0.05),
                             (2.33, 0.3, 0.035), (3.6, 0.15, 0.02)], 0.0007)
    return mix((0, chink), (0.075, 0.4 * chink), (0.12, 0.18 * chink))


def coins(count, seconds):
    return scatter(coin, 1900, 3000, count, seconds, seed=count)


def knock(frequency):
    return layer(woodblock(frequency), 0.7 * drum(frequency / 3, 0.035))


def drawer_slide(seconds):
    rollers = 1 + 0.5 * np.sin(phase(glide([25, 50], seconds)))
    return fade(noise(seconds, 250, 1500) * rollers, seconds / 3, 0.05)


def drawer_open():
    bell = run(glockenspiel, "G6 C7", 0.07)
    return mix((0, 0.7 * knock(700)), (0.03, 0.3 * drawer_slide(0.3)), (0.08, 0.7 * bell),
               (0.3, 0.15 * coins(4, 0.1)))


def drawer_close():
    """The knock comes as the drawer's half-second move ends."""
    return mix((0, 0.25 * drawer_slide(0.5)), (0.48, knock(520)), (0.5, 0.25 * coins(5, 0.12)))


def confetti():
    paper = struck(scatter(woodblock, 2500, 5000, 50, 0.8), 0.35)
    return mix((0, pop(300)), (0, 0.7 * struck(noise(0.2, 500, 5000), 0.035)), (0.05, 0.2 * paper),
               (0.06, 0.25 * run(glockenspiel, "C6 E6 G6 C7 G6 E7", 0.055)))


def sprinkle_shake():
    def rattle(seed):
        return fade(scatter(woodblock, 2200, 5200, 36, 0.09, seed), 0.02, 0.08)
    return mix((0, rattle(1)), (0.15, 0.7 * rattle(2)))


def _motor(speed):
    """The blender at a speed from 0 to 1 given for each sample. At 1 it hums a G."""
    seconds = duration(speed)
    angle = phase(round(hertz("G3")) * (0.15 + 0.85 * speed))
    hum = sum(np.sin(k * angle + k * k) / k ** 1.2 for k in range(1, 10))
    churn = noise(seconds, 300, 2400) * (1 + 0.5 * np.sin(angle / 28))
    slosh = looped(scatter(bubble, 250, 800, round(22 * seconds), seconds), seconds)
    return (0.4 * hum * (1 + 0.2 * np.sin(angle / 14)) + 0.7 * churn + 0.4 * slosh) * speed ** 0.7


def _run_up(seconds):
    return np.sin(np.linspace(0, np.pi / 2, len(clock(seconds))))


def blend_start():
    """Just under a second: it must be over when the loop takes its place."""
    return fade(_motor(_run_up(0.99)), 0.01, 0.012)


def blend_loop():
    """Two seconds hold a whole number of turns of the motor and of its wobbles."""
    return _motor(np.ones_like(clock(2)))


def blend_end():
    """The mirror of the run-up, so that it can be entered at the speed reached."""
    return fade(_motor(_run_up(1.05)[::-1]), 0.012, 0.05)


def honk(note, seconds):
    """A rubber bulb horn."""
    angle = phase(hertz(note) * (1 - 0.1 * np.exp(-clock(seconds) / 0.02)))
    reed = sum(np.sin(k * angle + k) / k for k in range(1, 14))
    return fade(normalised(band(reed, 450, 2200)), 0.015, 0.05)


def horn_tune():
    return mix((0, honk("G4", 0.14)), (0.16, honk("C5", 0.14)), (0.32, honk("E5", 0.14)),
               (0.48, honk("G5", 0.32)), (0.48, 0.5 * honk("E5", 0.32)))


def bus_arrives():
    """A little engine putters up, slows, sighs and toots."""
    seconds = 2.6
    angle = phase(glide([17, 16, 13, 7], seconds))
    putts = (0.5 + 0.5 * np.sin(angle)) ** 3
    body = sum(np.sin(k * 7 * angle) / k for k in range(1, 8))
    engine = fade(putts * (0.5 * body + noise(seconds, 200, 1100)), 0.9, 0.5)
    return mix((0, 0.6 * engine), (2.1, 0.2 * struck(noise(0.6, 2000, 6000), 0.18, 0.04)),
               (2.4, 0.55 * honk("E4", 0.14)), (2.6, 0.55 * honk("C4", 0.26)))


def seaside(seconds=16):
    """A loop of three lazy waves and some far gulls."""
    def wave(seed):
        swell = fade(noise(7, 120, 900, seed), 2.5, 4.4)
        foam = fade(noise(5.5, 1200, 4500, seed), 0.9, 4.5)
        return mix((0, swell), (1.9, 0.35 * foam))

    def gull(pitch):
        angle = phase(pitch * glide([0.8, 1.1, 1, 0.9, 0.75], 0.32))
        return fade(np.sin(angle) + 0.5 * np.sin(2 * angle) + 0.2 * np.sin(3 * angle), 0.05, 0.15)

    gulls = 0.035 * series([gull(1400), gull(1320), 0.6 * gull(1260)], 0.42)
    shore = mix((0, panned(wave(1), -0.4)), (5.6, panned(0.8 * wave(2), 0.4)),
                (10.7, panned(0.9 * wave(3), 0)), (7, panned(gulls, 0.6)))
    return looped(shore, seconds) + 0.12 * noise(seconds, 150, 1200)
