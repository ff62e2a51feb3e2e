"""The object templates through which a level makes sounds audible."""

import json


def _source(name, source, is_music=False):
    control = {"isMusic": True} if is_music else {}
    return {"name": name, "components": {"AudioSource": source, "AudioVolumeControl": control}}


def _text(name, components, children=()):
    """One child a line."""
    lines = [f'  "name": "{name}"', f'  "components": {json.dumps(components)}']
    if children:
        entries = ",\n".join(f"    {json.dumps(child)}" for child in children)
        lines.append(f'  "children": [\n{entries}\n  ]')
    return "// Written by art/sound/make.py.\n{\n" + ",\n".join(lines) + "\n}\n"


def dictionary(name, sounds):
    """A container that is audible for as long as it exists."""
    container = {"dictionaryName": name, "registerAudioSourcesOnStart": True}
    sources = [_source(sound, {"clip": f"sound/{name}/{sound}"}, sound == "music")
               for sound in sorted(sounds)]
    return _text(f"{name.title()}Sounds", {"SoundDictionaryContainer": container}, sources)


def ambience(name, sound):
    """A container whose one loop plays while a DynamicSoundLoader finds it near."""
    container = {"dictionaryName": name, "dataName": name}
    return _text(f"{name.title()}Sounds", {"SoundDictionaryContainer": container},
                 [_source(sound, {"loop": True})])


def ambience_data(name, sound):
    """The holder from which `ambience` takes its clip."""
    holder = {"sounds": [{"soundName": sound, "audioClip": f"sound/{name}/{sound}"}]}
    return _text(f"{name.title()}SoundData", {"SoundHolder": holder})
