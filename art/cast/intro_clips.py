"""The title screen's little play. Each state leads to the next, so the three animators keep time by themselves."""

import numpy as np

from clip_library import ClipLibrary, chance, to
from gestures import (CLASPED, HOLDING, LAUGHING, RAISED, THRILLED, breathe, footfalls, giggle, rock,
                      step, wave_paw)

RUN_SPEED = 3.0
TUMBO = ClipLibrary()


@TUMBO.clip("Ready", 2.0, to("Take"))
def ready(m):
    """Looks out for customers."""
    breathe(m)
    m.shake(0.1, 1.9, 1.8, head_yaw=20, look_x=12, twist=8, lean=-4)
    m.blink(0.9)


@TUMBO.clip("Take", 1.2, to("HandOver"))
def take(m):
    m.hold(0.05, 1.05, 0.4, bend=24, crouch=0.14, nod=8, look_y=-12, paws=(0.2, -0.5, 0.4), open=0.2)
    m.hold(0.65, 2, 0.35, paws=(0.5, -0.05, 0.42), **THRILLED)


@TUMBO.clip("HandOver", 1.4, to("Wave"))
def hand_over(m):
    m.hold(-1, 1.4, 0.3, paws=(0.5, -0.05, 0.42), **THRILLED)
    m.hold(0.2, 1.3, 0.4, paws=(0.5, -0.08, 0.62), bend=15, nod=-9)
    m.hold(0.7, 1.3, 0.12, beam=1)


@TUMBO.clip("WaveAgain", 2.2, to("Idle"))
def wave_again(m):
    wave_paw(m, 0.05, 2.1)
    m.hold(0.05, 2.1, **THRILLED)
    m.hold(1.0, 1.8, 0.1, wink=1)
    m.shake(0.2, 2.0, 0.42, crouch=0.025)


@TUMBO.clip("Wave", 2.2, to("Idle"))
def wave(m):
    wave_again(m)
    m.event(0.3, "OnTumboWave")


@TUMBO.clip("Idle", 6.0, to("WaveAgain"))
def tumbo_idle(m):
    breathe(m)
    rock(m, 0, 6, 1.5, 0.45)
    m.hold(0.6, 1.9, 0.3, head_yaw=-18, look_x=-10, nod=5)
    m.hold(2.1, 3.4, 0.3, head_yaw=18, look_x=10, nod=5)
    m.hold(4.0, 5.3, **LAUGHING, paws=(0.6, -0.2, 0.1))
    m.shake(4.15, 5.2, 0.26, paws=(0.03, 0.16, 0))
    m.blink(0.5)
    m.blink(1.95)
    m.blink(3.35)


def guest(name, paw):
    """The clips of the pig or the hippo, who holds the cone in the paw "l" or "r"."""
    clips = ClipLibrary()
    holding, free = "paw_" + paw, "paw_" + "lr".replace(paw, "")
    side = 1 if paw == "l" else -1

    def hold_cone(m):
        m.always(**{holding: HOLDING})
        breathe(m, m.duration)

    @clips.clip("IntroRun", 2.0, to("IntroJump", fade=0.1))
    def run(m):
        step(m, 0.5, stance=0.32, lift=0.2, speed=RUN_SPEED)
        m.always(**THRILLED, bend=11, nod=-9, paws=(0.36, -0.25, 0.15))
        m.add(np.abs(m.wave(0.5, 0.2)) - 0.4, crouch=-0.12)
        m.add(m.wave(0.5), paw_l=(0, -0.08, -0.35), paw_r=(0, 0.08, 0.35), twist=12, head_yaw=-9, hip_roll=-3, wag=30)
        if name == "Hippo":
            m.event(0.1, "OnHippoRun")
        else:
            footfalls(m, 0.5, "OnFootHitGround", "OnFootHitGround")

    @clips.clip("IntroJump", 1.0, to("IntroWait"))
    def jump(m):
        m.hold(0.1, 0.95, paws=RAISED, **LAUGHING)
        m.leap(0.22, 0.72, 0.5)
        if name == "Pig":
            m.event(0.2, "OnPigJump")
        m.event(0.72, "OnFootHitGround")

    @clips.clip("IntroWait", 0.6, to("IntroReceive"))
    def wait(m):
        m.always(paws=CLASPED, brows=1, open=0.6, nod=-6)
        m.add(m.wave(0.3), crouch=0.035, wag=30)
        if name == "Pig":
            m.event(0.15, "OnPigSound")

    @clips.clip("IntroReceive", 1.2, to("IntroLick"))
    def receive(m):
        hold_cone(m)
        m.hold(-0.1, 0.85, 0.35, **{holding: (0.4, 0.2, 0.58)}, bend=5, nod=-8, crouch=-0.04)
        m.hold(-0.2, 1.2, **THRILLED)

    @clips.clip("IntroHold", 2.0, to("IntroLick", ("random", "<", 0.45), at=0.95),
                to("IntroHappy", *chance(0.45, 0.62), at=0.95), to("IntroLaugh", *chance(0.62, 0.75), at=0.95),
                loop=True)
    def hold(m):
        hold_cone(m)
        m.add(m.wave(2), hip_shift=0.025, lean=-3, head_roll=-3, wag=20)
        m.hold(0.3, 1.3, look_x=13 * side, head_yaw=8 * side, brows=0.8)
        m.blink(1.2)

    @clips.clip("IntroLick", 2.0, to("IntroHold"))
    def lick(m):
        hold_cone(m)
        m.hold(0.05, 1.7, 0.35, **{holding: (-0.08, -0.3, 0.8), "grip_" + paw: 10}, head_yaw=13 * side)
        m.hold(0.3, 1.5, open=0.6, tongue=1, tongue_x=0.45 * side, tongue_y=-0.6, beam=1)
        m.shake(0.4, 1.4, 0.5, nod=7, tongue_y=-0.6, **{holding: (0, 0.04, 0)})
        m.event(0.5, f"On{name}Lick")

    @clips.clip("IntroHappy", 1.8, to("IntroHold"))
    def happy(m):
        hold_cone(m)
        m.hold(0.05, 1.7, **LAUGHING, **{free: RAISED})
        m.leap(0.3, 0.65, 0.22)
        m.leap(0.9, 1.25, 0.22)
        m.event(0.25, f"On{name}Happy")

    @clips.clip("IntroLaugh", 2.0, to("IntroHold"))
    def laugh(m):
        hold_cone(m)
        m.hold(0.05, 1.9, bend=-8, **{free: (-0.02, -0.3, 0.56)})
        giggle(m, 0.05, 1.9)
        m.event(0.2, "OnHippoLaugh" if name == "Hippo" else "OnPigSound")

    return clips


GUESTS = {"pig": guest("Pig", "l"), "hippo": guest("Hippo", "r")}
