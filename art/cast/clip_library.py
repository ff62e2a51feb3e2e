"""Named clips, each a function that shapes a motion, with the state that plays it."""

from dataclasses import dataclass
from typing import Callable

from motion import Motion


@dataclass
class Clip:
    duration: float
    loop: bool
    exits: list
    shape: Callable
    speed_parameter: str = ""

    def perform(self, figure):
        motion = Motion(figure, self.duration, self.loop)
        self.shape(motion)
        return motion


def to(state, *conditions, at=1.0, fade=0.15):
    """A transition, taken at a fraction of the clip if all its conditions hold."""
    return {"to": state, "exitTime": at, "duration": fade, **({"when": list(conditions)} if conditions else {})}


def chance(low, high):
    """The conditions under which the parameter "random" lies in a range."""
    return ("random", ">", low), ("random", "<", high)


class ClipLibrary(dict):
    def clip(self, name, duration, *exits, loop=False, speed_parameter=""):
        def register(shape):
            self[name] = Clip(duration, loop, list(exits), shape, speed_parameter)
            return shape

        return register

    def states(self, motions):
        """The clips as the states of an animator's layer."""
        def state(name, clip):
            events = sorted(motions[name].events, key=lambda event: event["time"])
            optional = {"speedParameter": clip.speed_parameter, "events": events, "transitions": clip.exits}
            return {"clip": name, "loop": clip.loop, **{key: value for key, value in optional.items() if value}}

        return {name: state(name, clip) for name, clip in self.items()}
