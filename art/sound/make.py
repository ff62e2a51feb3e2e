#!/usr/bin/python3
"""Synthesises every sound and writes it, with its templates, into assets/resources.

Nothing is written unless every clip passes the checks.
"""

import sys
from pathlib import Path

import checks
import foley
import ogg
import templates
import tunes
from clip import AMBIENCE, Clip, music
from dictionaries import dictionaries

RESOURCES = Path(__file__).resolve().parents[2] / "assets" / "resources"


def main():
    clips = {
        "sound/splash/jingle": Clip(tunes.jingle()),
        "sound/seaside/waves": Clip(foley.seaside(), AMBIENCE, loops=True),
        "music/example_a": music(tunes.example_a()),
        "music/example_b": music(tunes.example_b()),
    }
    texts = {
        "prefab/sounds/seaside": templates.ambience("seaside", "waves"),
        "soundsdata/seaside": templates.ambience_data("seaside", "waves"),
    }
    for name, sounds in dictionaries().items():
        clips |= {f"sound/{name}/{sound}": clip for sound, clip in sounds.items()}
        texts[f"prefab/sounds/{name}"] = templates.dictionary(name, sounds)

    encoded = {name: ogg.encode(clip.mastered()) for name, clip in clips.items()}
    faults = [f"{name} {fault}" for name, clip in clips.items()
              for fault in checks.faults(clip, ogg.decode(encoded[name]))]
    if faults:
        sys.exit("\n".join(faults))

    files = {f"{name}.ogg": data for name, data in encoded.items()}
    files |= {f"{name}.template.json": text.encode() for name, text in texts.items()}
    for name, data in files.items():
        (RESOURCES / name).parent.mkdir(parents=True, exist_ok=True)
        (RESOURCES / name).write_bytes(data)
    print(f"sound: {len(clips)} clips, {sum(map(len, encoded.values())) / 1e6:.1f} MB")


if __name__ == "__main__":
    main()
