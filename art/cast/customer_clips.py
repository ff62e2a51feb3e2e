"""What every customer does at the shop window.

The game enters a state a tenth of the way in and fades to it for up to 0.6 s, so events and the heart of each motion
come later than that. A counter hides the legs and the cone stands in front: paws play high and wide."""

import numpy as np
from kit.mesh import smoothstep

from clip_library import ClipLibrary, chance, to
from gestures import (AT_CHEEK, CLASPED, CONTENT, LAUGHING, OFFERED, ON_BELLY, OOH, RAISED, THRILLED, WIDE, breathe,
                      clap, footfalls, giggle, rock, rub_belly, side_step, step, wave_paw)

CUSTOMER = ClipLibrary()
LEAN_POSES = ClipLibrary()
WALKER = ClipLibrary()
BACK_TO_IDLE = to("Idle", at=0.95)
STROLL_SPEED = 1.0
WALK_SPEED = 2.5  # the customers' walkSpeed of 4, in the units of a figure scaled to 1.6


@CUSTOMER.clip("Idle", 2.0, to("Random1", *chance(0, 0.09), at=0.95), to("Random2", *chance(0.09, 0.18), at=0.95),
               to("Want", *chance(0.18, 0.27), at=0.95), loop=True)
def idle(m):
    breathe(m)
    m.add(m.wave(2), hip_shift=0.02, lean=-2.5)
    m.add(m.wave(2, 0.2), head_roll=-2.5, open=0.08)
    m.add(m.wave(1), wag=14, crouch=0.008)
    m.blink(1.3)
    m.event(0.25, "OnIdle")


@CUSTOMER.clip("Want", 2.2, BACK_TO_IDLE)
def want(m):
    """Pleads: paws clasped, up and down on tiptoe."""
    m.hold(0.1, 2.0, paws=CLASPED, bend=8, nod=-5, head_roll=10, worry=0.5, brows=1, open=0.6)
    m.shake(0.3, 1.2, 0.3, crouch=0.04, wag=30)
    m.blink(0.6)
    m.blink(0.85)
    giggle(m, 1.15, 2.05)
    m.event(1.1, "OnWant")


@CUSTOMER.clip("Walk", 0.6, loop=True, speed_parameter="walkDirection")
def walk(m):
    """A skipping side-step, face on: the left foot steps out, the right closes up, and the figure bounces off
    them. "walkDirection" -1 plays it backwards, for the way to the figure's right."""
    land, contact, lag = 0.15, 0.12, 0.1  # the steps come well after the game's entry, either way
    plants = side_step(m, 0.6, WALK_SPEED, land, contact, lag, lift=0.1)
    m.always(paws=(0.55, -0.2, 0.2), open=0.55, brows=0.5, smile=1.1)
    air = np.clip(((m.t - land - lag - contact) % 0.6) / (0.6 - lag - contact), 0, 1)
    bounce = m.figure.manner.bounce
    m.add(4 * air * (1 - air), hop=0.15 * bounce, puff=-0.03, paws=(0.06, 0.16, 0), ears=-8, brows=0.3)
    # Squashes as the feet take the weight, which gathers it to spring off again.
    m.add(m.during(land, land + lag + contact + 0.02, 0.1), crouch=0.07 * bounce, puff=0.05, bend=4)
    m.add(m.wave(0.6, land + 0.05), hip_shift=0.03, hip_roll=-4, lean=3, head_roll=-4, wag=20)
    m.add(m.wave(0.3, land + 0.02), paw_l=(0, 0.05, 0), paw_r=(0, -0.05, 0))
    m.event(round(plants["l"], 3), "OnLeftFootGrounded")
    m.event(round(plants["r"], 3), "OnRightFootGrounded")


@CUSTOMER.clip("Turn", 0.5, loop=True)
def shuffle(m):
    step(m, 0.5, stance=0.5, lift=0.11)
    m.always(paws=(0.45, -0.36, 0.15))
    m.add(m.wave(0.5), hip_roll=-3, twist=8)
    footfalls(m, 0.5)


@CUSTOMER.clip("Hello", 2.0, BACK_TO_IDLE)
def hello(m):
    wave_paw(m, 0.2, 1.85)
    m.hold(0.15, 1.85, **THRILLED)
    m.hold(0.95, 1.6, 0.12, **LAUGHING)
    m.shake(0.3, 1.7, 0.42, crouch=0.025)


@CUSTOMER.clip("FirstBall", 2.0, BACK_TO_IDLE)
def first_ball(m):
    """Gasps, leans in for a look, and applauds."""
    m.hold(0.2, 1.1, **OOH, bend=13, nod=-5, look_y=-7, paws=WIDE)
    clap(m, 0.9, 1.9)
    m.hold(0.95, 1.9, **LAUGHING, head_roll=-8)


@CUSTOMER.clip("Amazing1", 1.7, BACK_TO_IDLE)
def swoon(m):
    m.hold(0.2, 1.6, paws=AT_CHEEK)
    m.hold(0.15, 0.95, **OOH)
    m.hold(0.8, 1.6, **THRILLED, worry=0.4)
    rock(m, 0.5, 1.6, 0.7, 0.9)


@CUSTOMER.clip("Amazing2", 1.7, BACK_TO_IDLE)
def pump_paws(m):
    m.hold(0.2, 1.6, **THRILLED, paws=(0.52, 0.14, 0.3))
    m.shake(0.3, 1.5, 0.55, paw_l=(0.05, 0.32, -0.08), paw_r=(-0.05, -0.32, 0.08), lean=8, twist=-10, head_roll=5)
    m.shake(0.3, 1.5, 0.275, crouch=0.04, wag=25)
    m.hold(0.85, 1.5, 0.1, wink=1)


@CUSTOMER.clip("Jump", 1.9, BACK_TO_IDLE)
def jump(m):
    m.hold(0.15, 0.7, paws=(0.35, -0.45, -0.15), open=0, brows=-0.4)
    m.hold(0.5, 1.75, 0.16, paws=RAISED, **LAUGHING, nod=-8)
    m.leap(0.58, 1.05, 0.42)
    m.leap(1.25, 1.55, 0.17)


@CUSTOMER.clip("Sad", 2.3, BACK_TO_IDLE)
def sad(m):
    """Starts at the loss, then wilts with a trembling lip."""
    m.hold(0.15, 0.85, **OOH, worry=0.7, bend=-5, paws=(0.5, 0, 0.35), look_y=-10)
    m.hold(0.6, 2.25, 0.35, open=0.08, smile=-1.1, stretch=0.72, worry=1.1, brows=0.2, shut=0.42, ears=42,
           nod=3, bend=4, crouch=0.06, look_y=-7, paws=(0.17, -0.6, 0.22))
    m.shake(0.95, 1.9, 0.15, open=0.07)
    m.shake(0.9, 2.0, 0.9, head_yaw=9, head_roll=3)
    m.blink(1.45)


@CUSTOMER.clip("Cheer", 2.0, BACK_TO_IDLE)
def cheer(m):
    """Hooray, and then a mouth held open for the first bite."""
    m.hold(0, 1.3, paws=RAISED, **LAUGHING, nod=-6)
    rock(m, 0.1, 1.25, 0.56, 1.1)
    m.shake(0.1, 1.25, 0.28, crouch=0.045)
    m.hold(1.1, 2.0, open=1.15, smile=0.5, stretch=0.9, brows=1, bend=8, nod=-9, paws=CLASPED)


@CUSTOMER.clip("Chew", 1.4, to("Yummy", ("happy", "==", True), at=0.95), to("Burp", ("happy", "==", False), at=0.95))
def chew(m):
    m.hold(-0.3, 0.45, 0.12, open=1.2, smile=0.4, bend=9, nod=-8, brows=1)
    m.hold(0.33, 1.5, 0.12, open=0.14, smile=0.8, stretch=0.75, cheeks=1.1, nod=-4, paws=(0.3, -0.12, 0.48))
    m.hold(0.35, 0.95, 0.1, beam=1)
    m.shake(0.45, 1.35, 0.26, open=0.3, cheeks=-0.5, nod=4, ears=9, smile=0.3, crouch=0.015)
    m.shake(0.45, 1.35, 0.52, mouth_shift=0.2, head_roll=3)


@CUSTOMER.clip("Yummy", 1.4, BACK_TO_IDLE)
def yummy(m):
    m.hold(-0.1, 1.3, **CONTENT, paws=AT_CHEEK, cheeks=0.3)
    rock(m, 0.05, 1.3, 0.62, 0.8)
    m.event(0.2, "OnYummy")


def belch(m, time, force):
    m.hold(time - 0.5, time + 0.08, 0.16, cheeks=1.2, open=0, smile=0, stretch=0.5, brows=1.3, puff=0.1 * force, nod=5,
           paws=ON_BELLY)
    m.hold(time - 0.05, time + 0.5, 0.09, open=0.6 + 0.5 * force, smile=0, stretch=0.85, shut=1, nod=-13 * force,
           bend=6, ears=-22, paws=WIDE)
    m.shake(time, time + 0.45, 0.1, mouth_shift=0.07, open=0.08)


@CUSTOMER.clip("Burp", 1.6, BACK_TO_IDLE)
def burp(m):
    belch(m, 0.4, 0.5)
    m.hold(0.8, 1.55, paw_r=(-0.12, 0.2, 0.72), open=0.3, worry=0.6, brows=1, look_x=13, head_roll=8)
    m.event(0.4, "OnBurp")


@CUSTOMER.clip("Lick", 2.0, to("LickBurp", ("burp", "==", True), at=0.95),
               to("LickDone", ("burp", "==", False), at=0.95))
def lick(m):
    """The tongue goes once and a half round the lips."""
    angle = 3 * np.pi * smoothstep(0.45, 1.8, m.t)
    m.always(tongue_x=np.cos(angle), tongue_y=0.7 * np.sin(angle) - 0.1)
    m.hold(0.3, 1.9, tongue=1, open=0.42, brows=0.8, paws=ON_BELLY)
    m.add(m.during(0.3, 1.9) * np.cos(angle), look_x=10, head_roll=-6, mouth_shift=0.1)
    m.hold(1.15, 2.2, 0.12, beam=1)
    m.event(0.55, "OnLickStart")


@CUSTOMER.clip("LickDone", 1.5, BACK_TO_IDLE)
def lick_done(m):
    m.hold(-0.3, 1.4, **CONTENT, head_roll=7)
    rub_belly(m, -0.1, 1.45)
    m.event(0.5, "OnLickFinish")


@CUSTOMER.clip("LickBurp", 2.6, BACK_TO_IDLE)
def lick_burp(m):
    belch(m, 0.65, 1)
    m.hold(1.05, 1.7, 0.14, **OOH, worry=0.5)
    m.hold(1.05, 2.5, paws=AT_CHEEK)
    giggle(m, 1.55, 2.55)
    m.event(0.65, "OnBurpAfterLick")
    m.event(1.6, "OnLickFinish")


@CUSTOMER.clip("Pay", 2.1, BACK_TO_IDLE)
def pay(m):
    """Rummages in a pocket and sets the coins on the counter."""
    m.hold(0.15, 0.95, paw_r=(0.22, -0.46, 0.05), twist=-14, nod=11, head_yaw=-14, look_x=-10, look_y=-10, open=0.15,
           stretch=0.7, tongue=0.8, tongue_x=0.7, tongue_y=0)
    m.shake(0.3, 0.8, 0.17, paw_r=(0, 0.05, 0))
    m.hold(0.75, 1.25, 0.2, paw_r=(0.42, 0.32, 0.45))
    m.hold(1.0, 1.95, 0.2, paw_r=OFFERED, twist=16, bend=9, nod=-6, head_yaw=-12)
    m.hold(0.8, 2.0, **THRILLED)
    m.hold(1.35, 1.9, 0.1, beam=1)
    m.event(1.2, "OnPay")


@CUSTOMER.clip("Byebye", 2.0, BACK_TO_IDLE)
def byebye(m):
    m.hold(0.15, 1.95, paws=RAISED, **THRILLED)
    m.shake(0.35, 1.8, 0.48, paw_l=(0.12, -0.2, 0), paw_r=(-0.12, 0.16, 0))
    rock(m, 0.35, 1.8, 0.96, 0.8)
    m.hold(0.9, 1.7, 0.12, **LAUGHING)
    m.event(1.7, "OnByebye")


def add_lean(side, sign):
    """`sign` is 1 for screen left. The pose layer is still on while the way back plays, which therefore ends in the
    opposite lean: together they stand straight."""
    def tip(m, amount):
        m.add(amount * sign, lean=12, head_roll=10)

    def side_step(m, direction):
        feet = ("foot_r", "foot_l")[::direction]
        for foot, start in zip(feet, (0.0, 0.3)):
            m.add(m.during(start, start + 0.4), **{foot: (0, 0.12, 0)}, hop=0.04)
        m.add(m.during(0, 0.7, 0.3), brows=1, paws=(0.15, 0.12, 0))

    @LEAN_POSES.clip(side + "Pose", 0.1, loop=True)
    def pose(m):
        tip(m, 1)

    @CUSTOMER.clip("Lean" + side, 0.733)
    def lean(m):
        tip(m, smoothstep(0, 0.45, m.t) + 0.15 * m.during(0.25, 0.73, 0.24))
        side_step(m, sign)

    @CUSTOMER.clip(side + "Back", 0.933)
    def back(m):
        tip(m, -smoothstep(0, 0.55, m.t) - 0.15 * m.during(0.35, 0.93, 0.29))
        side_step(m, -sign)
        m.blink(0.3)


add_lean("Left", 1)
add_lean("Right", -1)


@WALKER.clip("Stroll", 2.4, loop=True)
def stroll(m):
    step(m, 0.8, stance=0.55, lift=0.12, speed=STROLL_SPEED)
    m.always(paws=(0.4, -0.46, 0.08), bend=2, nod=-4)
    m.add(m.wave(0.8), paw_l=(0, 0, -0.3), paw_r=(0, 0, 0.3), twist=8, head_yaw=-5, wag=25)
    m.add(m.wave(0.8, 0.2), hip_shift=0.03, hip_roll=-2.5, head_roll=3)
    m.add(m.wave(0.4, 0.12), crouch=0.03 * m.figure.manner.bounce, puff=0.015)
    m.hold(1.2, 2.1, 0.12, **CONTENT)
    footfalls(m, 0.8)
