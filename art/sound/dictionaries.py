"""Every sound that the game names, by dictionary."""

import foley
import instruments
import tunes
from animals import CUSTOMERS, HIPPO, PIG, TUMBO, customer_sounds, snort, then
from clip import EFFECT, NOTE, SOFT, Clip, effect, music
from signals import hertz, mix, series


def _effects(sounds, level=EFFECT):
    return {name: effect(sound, level) for name, sound in sounds.items()}


def _scale(name, instrument, octave):
    """Notes 1 to 9: the major scale up from the C of `octave`."""
    pitches = [hertz(f"{'CDEFGAB'[step % 7]}{octave + step // 7}") for step in range(9)]
    return {f"{name}{number}": effect(instrument(pitch), NOTE, pitch)
            for number, pitch in enumerate(pitches, 1)}


def _scooping():
    landings = {f"ballbuild{n}": foley.plop(135 + 22 * n, seed=n) for n in range(1, 5)}
    return _effects({"pickball": foley.scoop(), **landings})


def shop():
    drop = mix((0, 0.3 * instruments.slide_whistle([880, 330], 0.3)), (0.26, foley.plop(120)),
               (0.27, 0.7 * foley.squelch(0.3)))
    return _scooping() | _effects({
        "balldrop": drop,
        "done": tunes.fanfare("G4 C5 E5 G5"),
        "confetti": foley.confetti(),
        "coinone": foley.coin(hertz("C7")),
        "cointwo": series([foley.coin(hertz("C7")), foley.coin(hertz("E7"))], 0.14),
        "coinseveral": foley.coins(5, 0.35),
        "coinsondrawer": mix((0, foley.knock(600)), (0.01, foley.coins(8, 0.4))),
        "draweropen": foley.drawer_open(),
        "drawerclose": foley.drawer_close(),
    }) | _effects({
        "ballvariation1": foley.boing(262, 0.35),
        "ballvariation2": series([foley.bubble(pitch) for pitch in (392, 523, 659)], 0.06),
        "poursprinkle": foley.sprinkle_shake(),
    }, SOFT) | {
        # Played for every drop, so many sound at once.
        "poursyrup": effect(foley.scatter(foley.bubble, 220, 420, 3, 0.09), SOFT - 6),
        "music": music(tunes.shop()),
    }


def kitchen():
    lid_off = mix((0, foley.pop(330)), (0.02, 0.5 * foley.whoosh([600, 1600], 0.22)),
                  (0.2, 0.35 * foley.knock(880)))
    lid_on = mix((0, 0.4 * foley.whoosh([1400, 600], 0.16)), (0.13, foley.knock(560)),
                 (0.3, 0.4 * foley.knock(600)), (0.39, 0.15 * foley.knock(620)))
    # The blender is played at half volume or less, and its three clips must join.
    motor = EFFECT + 2
    return _scooping() | _effects({"blenderopen": lid_off, "blenderclose": lid_on}) | {
        "blendstart": Clip(foley.blend_start(), motor),
        "blendloop": Clip(foley.blend_loop(), motor, loops=True),
        "blendend": Clip(foley.blend_end(), motor),
        "music": music(tunes.kitchen()),
    }


def intro():
    return _effects({
        "buscome": foley.bus_arrives(),
        "horn": foley.horn_tune(),
        "tumbohello1": TUMBO.say("he 0.18 3 5, wou 0.5 10 9 5"),
        "tumbohello2": TUMBO.say("yu 0.24 5 12, _ 0.03, huu 0.5 9 8 9"),
        "pigsound": then(snort(), PIG.line("hello")),
        "pighappy": PIG.line("amazing1"),
        "pigjump": mix((0, 0.6 * foley.boing(270)), (0.08, PIG.line("jump"))),
        "hippohappy": HIPPO.line("yummy"),
        "hippolaugh1": HIPPO.laugh([4, 7, 6], each=0.14),
        "hippolaugh2": HIPPO.laugh([9, 7, 5, 2], each=0.14),
        "foot": foley.footstep(160, hoof=0.2),
    }) | _effects({
        "piglick": PIG.lick(0.35),
        "hippolick": HIPPO.lick(0.5),
        "hipporun": series([HIPPO.step(2 * (n % 2)) for n in range(8)], 0.17),
    }, SOFT) | {"music": music(tunes.intro())}


def ui():
    home = mix((0, 0.6 * foley.pop(440)), (0.03, foley.run(instruments.kalimba, "G5 E5 C5", 0.09)))
    return _effects({"home": home, "done": tunes.fanfare("C5 E5 D5 F5 A5 G5")})


def walker():
    """Passers-by on the promenade, behind the customer."""
    steps = {"leftfoot": foley.footstep(190, 0.3), "rightfoot": foley.footstep(215, 0.3)}
    hums = {f"{kind}humming": animal.hum() for kind, animal in CUSTOMERS.items()}
    return _effects(steps, SOFT - 11) | _effects(hums, SOFT - 5)


def dictionaries():
    """The clips of each dictionary, by sound name."""
    customers = {kind: _effects(customer_sounds(animal)) for kind, animal in CUSTOMERS.items()}
    return customers | {
        "shop": shop(),
        "kitchen": kitchen(),
        "intro": intro(),
        "ui": ui(),
        "walker": walker(),
        "balleffect": _scale("ball", instruments.marimba, 5)
        | _scale("taste", instruments.kalimba, 5),
        "syrupeffect": _scale("syrup", instruments.water_drop, 4),
        "sprinkleeffect": _scale("sprinkle", instruments.glockenspiel, 6),
        "decorationeffect": _scale("decoration", instruments.harp, 5)
        | _scale("addon", instruments.steel_pan, 5),
    }
