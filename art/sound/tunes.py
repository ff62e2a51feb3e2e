"""The music, all in C major like the effect notes that the child plays over it."""

from band import Player, Section, Tune
from foley import pop, run
from instruments import (bass, brush, clarinet, drum, glockenspiel, harp, kalimba, marimba,
                         music_box, ocarina, pizzicato, shaker, steel_pan, ukulele, woodblock)
from signals import fade, hertz, in_room, mix, samples


def _quietly(instrument):
    """Held notes carry further than struck ones."""
    return lambda frequency, held: 0.55 * instrument(frequency, held)


def _bongo():
    return drum(262, 0.035)


def intro():
    """An ice-cream van's waltz."""
    opening = "C: G4 - C5 - E5 - | C: G5 - - - E5 - | F: F5 - A5 - F5 - | C: E5 - - - C5 - |"
    question = opening + """
        G: D5 - E5 - F5 - | C: E5 - G5 - C5 - | Dm: D5 - F5 E5 D5 C5 | G: D5 - - - . ."""
    answer = opening + """
        Dm: D5 - F5 - A5 - | C: G5 - E5 - C5 - | G: D5 - F5 E5 D5 B4 | C: C5 - - - . ."""
    bridge = """
        F: A5 - - G5 A5 B5 | F: C6 - A5 - F5 - | C: G5 - - F5 G5 A5 | C: G5 - E5 - C5 - |
        Dm: F5 - - E5 F5 G5 | Am: E5 - C5 - A4 - | Dm: D5 - E5 - F5 - | G: G5 - F5 - D5 -"""
    oom = Player(bass, "1 - - . . .", 0.75)
    waltz = [oom, Player(pizzicato, ". . v . v .", 0.5, -0.4),
             Player(shaker, ". . X . X x", 0.24, 0.5)]
    flowing = [oom, Player(harp, "a b c d c b", 0.35, -0.4), Player(brush, ". . x . x .", 0.2, 0.5)]
    return Tune(150, [
        Section(question, music_box, waltz),
        Section(answer, music_box, waltz, glockenspiel),
        Section(bridge, _quietly(ocarina), flowing),
        Section(answer, music_box, [*waltz, Player(drum, "X . . . . .", 0.3)], glockenspiel),
    ]).play()


def shop():
    """A lazy seaside calypso."""
    verse = """
        C: E5 - G5 E5 - C5 D5 E5 | F: F5 - A5 F5 - C5 - . | G: D5 - G5 D5 - B4 C5 D5 |
        C: E5 - C5 - G4 - . . | C: E5 - G5 E5 - C5 D5 E5 | F: F5 - A5 C6 - A5 - . |
        G: G5 - F5 D5 - B4 D5 - | C: C5 - - - . . . ."""
    bridge = """
        F: A5 - - A5 - G5 F5 - | C: G5 - - E5 - - C5 - | Dm: F5 - - F5 - E5 D5 - |
        Am: E5 - - C5 - - A4 - | F: A4 - C5 F5 - A5 - - | C: G5 - E5 C5 - E5 - - |
        Dm: D5 - E5 F5 - A5 - - | G: G5 - - - . F5 E5 D5"""
    lull = """
        Am: C5 - - - E5 - - - | Em: B4 - - - G4 - - - | F: A4 - C5 - F5 - E5 - |
        C: E5 - - - - - . . | Am: C5 - - - E5 - A5 - | Em: G5 - - - E5 - - - |
        F: F5 - E5 - D5 - C5 - | G: D5 - - - . G4 C5 D5"""
    rhythm = [Player(bass, "1 - - 3 - . 5 -", 0.7), Player(shaker, "x x X x x x X x", 0.24, 0.55)]
    strummed = [*rhythm, Player(ukulele, "v - v ^ - ^ v ^", 0.42, -0.45)]
    full = [*strummed, Player(drum, "X . . . X . . .", 0.3),
            Player(_bongo, ". . . X . . x x", 0.22, 0.35)]
    return Tune(112, [
        Section(verse, steel_pan, strummed),
        Section(bridge, _quietly(ocarina), full),
        Section(verse, steel_pan, full, glockenspiel),
        Section(lull, kalimba, [*rhythm, Player(harp, "a c b d a c b d", 0.3, -0.45)], music_box),
    ], swing=0.06).play()


def kitchen():
    """A tiptoeing swing, with a kitchen clock for a drummer."""
    verse = """
        C: C5 . E5 . G5 A5 G5 . | Am: E5 . C5 . A4 - - . | Dm: D5 . F5 . A5 B5 A5 . |
        G: G5 . D5 . B4 - - . | C: C5 D5 E5 G5 C6 . G5 . | F: A5 G5 F5 A5 C5 - - . |
        G: B4 C5 D5 F5 E5 . D5 . | C: C5 - - . . . . ."""
    bridge = """
        Em: . G5 E5 G5 B5 - G5 . | Am: . E5 C5 E5 A5 - E5 . | F: . A5 F5 A5 C6 - A5 . |
        C: G5 - E5 - C5 - - . | Dm: . F5 D5 F5 A5 - F5 . | C: . E5 C5 E5 G5 - E5 . |
        Dm: D5 . E5 . F5 . A5 . | G: G5 - - . G4 . B4 ."""
    tiptoe = [Player(bass, "1 - . . 5 - . .", 0.75),
              Player(pizzicato, ". . v . . . v .", 0.55, -0.45),
              Player(lambda: woodblock(hertz("C6")), ". . X . . . . .", 0.16, 0.5),
              Player(lambda: woodblock(hertz("G5")), ". . . . . . X x", 0.16, 0.3)]
    walking = [Player(bass, "1 - 3 - 5 - 3 -", 0.65),
               Player(ukulele, "v . . ^ - . v .", 0.45, -0.45),
               Player(brush, "x . X x x . X x", 0.17, 0.5)]
    return Tune(116, [
        Section(verse, marimba, tiptoe),
        Section(bridge, marimba, walking, glockenspiel),
        Section(verse, _quietly(clarinet), walking),
    ], swing=0.3).play()


def example_a():
    """A short lullaby."""
    bars = """
        C: E5 - - D5 C5 - | Em: G5 - - - E5 - | F: A5 - - G5 F5 - | C: G5 - - - . . |
        Dm: F5 - - E5 D5 - | Am: E5 - - - C5 - | G: D5 - G4 - B4 - | C: C5 - - - . ."""
    players = [Player(bass, "1 - - - - .", 0.6), Player(harp, "a b c d c b", 0.35, -0.4)]
    return Tune(104, [Section(bars, music_box, players)]).play()


def example_b():
    """A short march, easy to tell from the lullaby in a cross-fade."""
    bars = """
        C: G5 G5 E5 . C5 . E5 . | F: A5 A5 F5 . C5 - - . | C: G5 G5 E5 . C5 D5 E5 . |
        G: D5 . G5 . G4 - - . | Am: A4 B4 C5 . E5 . C5 . | F: F5 G5 A5 . C6 - A5 . |
        G: G5 . F5 . D5 . B4 . | C: C5 . G4 . C5 - . ."""
    players = [Player(bass, "1 . 5 . 1 . 5 .", 0.7), Player(ukulele, ". v . v . v . v", 0.4, -0.4),
               Player(brush, ". . X . . . X x", 0.2, 0.5)]
    return Tune(132, [Section(bars, marimba, players, glockenspiel)]).play()


def fanfare(notes):
    """A marimba run that lands on a chord with a sparkle."""
    landing = 0.085 * len(notes.split())
    return mix((0, run(marimba, notes, 0.085)), (landing, 0.7 * run(marimba, "E5 G5 C6", 0.012)),
               (landing, 0.4 * run(glockenspiel, "C6 G6 C7", 0.06)))


def jingle():
    """The logo's two and a half seconds."""
    sound = mix((0, 0.5 * pop(392)), (0.12, run(marimba, "G4 C5 E5 G5", 0.13)),
                (0.77, run(steel_pan, "A5 G5", 0.15)), (0.12, 0.6 * bass(hertz("G2"), 0.5)),
                (1.15, 0.55 * run(harp, "C4 G4 C5 E5", 0.025)), (1.15, music_box(hertz("C6"))),
                (1.15, 0.7 * bass(hertz("C3"), 1)),
                (1.3, 0.22 * run(glockenspiel, "E6 G6 C7", 0.09)))
    return fade(in_room(sound, 0.25, 1)[:samples(2.5)], 0.002, 0.5)
