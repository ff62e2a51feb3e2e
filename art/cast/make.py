"""Makes the five characters: their models with every clip, and the state machines that play them."""

import copy
import json
from concurrent.futures import ProcessPoolExecutor

from kit import resource_path

import bear
import cow
import hippo
import pig
import tumbo
from clip_library import ClipLibrary
from customer_clips import CUSTOMER, LEAN_POSES, WALKER
from figure import DETAIL, EYE, SKIN, SMEAR
from glb import write_glb
from intro_clips import GUESTS, TUMBO
from motion import Motion
from poser import bake, bake_additive
from quirks import QUIRKS
from simplify import simplified

CUSTOMER_PARAMETERS = {"random": 1.0, "happy": False, "licklip": False, "burp": False, "walkDirection": 1.0}
# Details and eyes are thin layers that must not sink into each other.
WALKER_TOLERANCES = {SKIN: 0.05, DETAIL: 0.009, EYE: 0.004, SMEAR: 0.05}
TITLE_TOLERANCES = {SKIN: 0.026, DETAIL: 0.006, EYE: 0.003, SMEAR: 0.05}


def customer_layers(name):
    """Each layer's clips, its default first."""
    return [ClipLibrary(CUSTOMER | QUIRKS[name]), *(ClipLibrary({pose: clip}) for pose, clip in LEAN_POSES.items())]


def animator_text(model, parameters, layers, motions):
    """JSON with a state to a line."""
    def layer_text(index, clips):
        settings = json.dumps({"default": next(iter(clips)), "weight": int(index == 0), "additive": index > 0})
        states = ",\n".join(f'      "{name}": {json.dumps(state)}' for name, state in clips.states(motions).items())
        return f'    {settings[:-1]}, "states": {{\n{states}\n    }}}}'

    body = ",\n".join(layer_text(index, clips) for index, clips in enumerate(layers))
    head = f'  "model": "model/{model}",\n  "parameters": {json.dumps(parameters)}'
    return f'{{\n{head},\n  "layers": [\n{body}\n  ]\n}}\n'


def save(figure, parameters, layers):
    """Writes the model and the animator of the figure's name."""
    baked = {}
    motions = {name: clip.perform(figure) for clips in layers for name, clip in clips.items()}
    for name, motion in motions.items():
        tracks = bake_additive(motion, Motion(figure, motion.duration)) if name in LEAN_POSES else bake(motion)
        baked[name] = (motion.t, tracks)
    text = animator_text(figure.name, parameters, layers, motions)
    resource_path(f"animation/{figure.name}", ".animator.json").write_text(text)
    write_glb(resource_path(f"model/{figure.name}", ".glb"), figure, baked)


def lightened(figure, suffix, tolerances):
    light = copy.copy(figure)
    light.name += suffix
    light.parts = [(simplified(mesh, tolerances[material]), weigh, material) for mesh, weigh, material in figure.parts]
    return light


def make(build):
    figure = build()
    if figure.name == "tumbo":
        save(lightened(figure, "", TITLE_TOLERANCES), {}, [TUMBO])
        return
    save(figure, CUSTOMER_PARAMETERS, customer_layers(figure.name))
    save(lightened(figure, "_walker", WALKER_TOLERANCES), {}, [WALKER])
    if figure.name in GUESTS:
        save(lightened(figure, "_intro", TITLE_TOLERANCES), {"random": 1.0}, [GUESTS[figure.name]])


if __name__ == "__main__":
    with ProcessPoolExecutor(3) as pool:
        list(pool.map(make, [character.build for character in (pig, hippo, bear, cow, tumbo)]))
