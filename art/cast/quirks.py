"""The two things that each customer alone does while it waits."""

from collections import defaultdict

import numpy as np
from kit.mesh import smoothstep

from clip_library import ClipLibrary
from customer_clips import BACK_TO_IDLE
from gestures import AT_CHEEK, CONTENT, LAUGHING, ON_BELLY, OOH, RAISED, WIDE, giggle, rock, rub_belly

QUIRKS = defaultdict(ClipLibrary)


def quirk(animal, number, duration, sound_time):
    def register(shape):
        @QUIRKS[animal].clip(f"Random{number}", duration, BACK_TO_IDLE)
        def voiced(m):
            shape(m)
            m.event(sound_time, f"OnRandomAnimation{number}")

    return register


@quirk("pig", 1, 2.4, 0.4)
def sniff(m):
    m.hold(0.1, 1.6, bend=13, nod=-14, shut=1, open=0, stretch=0.6, brows=1, paws=(0.42, -0.36, -0.2))
    m.shake(0.3, 1.5, 0.2, nod=2.5, ears=6, cheeks=0.25)
    m.shake(0.3, 1.5, 1.2, twist=14, head_yaw=10)
    m.hold(1.45, 2.3, **LAUGHING, paws=AT_CHEEK, head_roll=10)


@quirk("pig", 2, 2.2, 0.4)
def curtsy(m):
    m.hold(0.1, 2.1, paws=(0.55, -0.32, 0.1), open=0.6)
    m.shake(0.15, 1.35, 0.6, spin=38, head_yaw=-16, wag=30)
    m.shake(0.15, 1.35, 0.3, hop=0.02, crouch=-0.03)
    m.hold(1.25, 2.1, 0.25, **CONTENT, crouch=0.15, bend=8, head_roll=-12)


@quirk("hippo", 1, 3.0, 0.5)
def yawn(m):
    m.hold(0.15, 2.0, 0.5, open=1.25, smile=0.15, stretch=0.85, shut=1, brows=1, worry=0.6, nod=-16, bend=-6, puff=0.07,
           paws=RAISED, ears=25)
    m.hold(1.8, 2.5, shut=0.55, worry=0.7, open=0.1)
    m.shake(2.2, 2.85, 0.22, head_yaw=8, ears=22)


@quirk("hippo", 2, 2.4, 0.4)
def drum_on_belly(m):
    m.hold(0.1, 2.3, paws=(0.08, -0.2, 0.62), bend=-6, puff=0.06, nod=8, look_y=-12, open=0.5)
    m.shake(0.3, 2.1, 0.36, paw_l=(0.1, 0.16, 0.03), paw_r=(-0.1, -0.16, -0.03), head_roll=4)
    m.shake(0.3, 2.1, 0.18, puff=0.03)
    giggle(m, 1.2, 2.3)


@quirk("bear", 1, 2.6, 0.5)
def rumbling_tummy(m):
    m.hold(0.15, 1.3, **OOH, nod=15, look_y=-14, paws=WIDE)
    m.shake(0.3, 1.1, 0.13, puff=0.045)
    rub_belly(m, 1.1, 2.5)
    m.hold(1.2, 2.5, worry=0.7, brows=0.8, head_roll=9, open=0.25, tongue=1, tongue_x=0.7, tongue_y=0.2)


@quirk("bear", 2, 3.0, 0.7)
def nod_off(m):
    drowsy = smoothstep(0.1, 1.2, m.t) * smoothstep(1.85, 1.72, m.t)
    m.blend(drowsy, shut=1, worry=0.5, nod=11, head_roll=13, lean=6, open=0.3, smile=0.1, stretch=0.55, ears=22,
            crouch=0.06, paws=ON_BELLY)
    m.hold(1.72, 2.5, 0.1, **OOH, paws=WIDE)
    m.leap(1.78, 2.0, 0.1)
    m.shake(2.05, 2.8, 0.7, look_x=15, head_yaw=12)


@quirk("cow", 1, 2.5, 0.5)
def moo(m):
    m.hold(0.1, 0.6, nod=8, puff=0.06, open=0)
    m.hold(0.4, 1.8, 0.25, **OOH, shut=1, nod=-19, bend=5, paws=(0.45, -0.35, -0.15))
    m.shake(0.6, 1.7, 0.16, open=0.07, ears=5)
    m.hold(1.65, 2.4, **CONTENT, head_roll=-9)


@quirk("cow", 2, 2.8, 0.4)
def dance(m):
    m.hold(0.1, 2.7, 0.3, **CONTENT, paws=(0.6, 0.08, 0.22))
    rock(m, 0.2, 2.6, 0.8, 1.3)
    m.shake(0.25, 2.6, 0.8, paw_l=(0, -0.3, 0), paw_r=(0, 0.3, 0))
    m.add(m.during(0.2, 2.6) * np.abs(m.wave(0.8, 0.2)), crouch=0.06, open=0.4)
