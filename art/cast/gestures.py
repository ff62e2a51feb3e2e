"""Poses and small motions that many clips share."""

import numpy as np
from kit.mesh import smoothstep

# Faces.
LAUGHING = dict(beam=1, open=0.95, smile=1.1, stretch=1.08, brows=0.7)
CONTENT = dict(beam=1, open=0, smile=1.1, brows=0.4)
THRILLED = dict(open=1, smile=1, stretch=1.05, brows=1.2, ears=-10)
OOH = dict(open=0.75, smile=0, stretch=0.58, brows=1.3, ears=-14)

# Where a paw goes, from its shoulder: outwards, up, forward.
RAISED = (0.6, 0.44, 0.2)
WIDE = (0.42, 0.1, 0.27)
AT_CHEEK = (0.2, 0.36, 0.56)
CLASPED = (-0.2, -0.08, 0.6)
ON_BELLY = (-0.08, -0.3, 0.56)
OFFERED = (0.12, 0.0, 0.72)
HOLDING = (0.3, -0.26, 0.56)


def breathe(m, period=2.0):
    m.add(m.wave(period), puff=0.018, nod=-1.2, paws=(0.015, 0.012, 0))


def rock(m, start, end, period, amount=1.0):
    """Sways from foot to foot, the head a moment behind the body."""
    m.shake(start, end, period, hip_shift=0.05 * amount, hip_roll=3 * amount, lean=-9 * amount)
    m.shake(start + 0.06, end, period, head_roll=-6 * amount)
    m.shake(start, end, period / 2, wag=25)


def wave_paw(m, start, end, paw="paw_r", period=0.42):
    side = 1 if paw == "paw_l" else -1
    m.hold(start, end, 0.25, **{paw: RAISED}, lean=7 * side, head_roll=9 * side)
    m.shake(start + 0.2, end - 0.15, period, **{paw: (0.13, -0.17, 0)}, lean=1.5, wag=25)


def clap(m, start, end, period=0.3):
    m.hold(start, end, paws=(-0.08, -0.04, 0.62))
    m.shake(start + 0.15, end - 0.1, period, paws=(-0.2, 0.02, 0), crouch=0.015)


def rub_belly(m, start, end):
    m.hold(start, end, paw_r=ON_BELLY, bend=-5, puff=0.05)
    m.shake(start + 0.15, end - 0.1, 0.5, paw_r=(0.12, 0, -0.04))
    m.shake(start + 0.275, end - 0.1, 0.5, paw_r=(0, 0.1, -0.02))


def giggle(m, start, end):
    m.hold(start, end, **LAUGHING, nod=-7)
    m.shake(start + 0.1, end - 0.1, 0.22, crouch=0.022, puff=0.03, open=0.18, nod=2, wag=20)


def step(m, period, stance, lift, speed=0):
    """Steps on the spot, left foot down at a quarter of each period and right at three quarters. A planted foot
    moves back at `speed` for `stance` of the period, so it stands still on the ground when the figure moves so."""
    stride = speed * period * stance
    for side, touchdown in (("l", 0.25), ("r", 0.75)):
        phase = (m.t / period - touchdown) % 1
        flight = np.clip((phase - stance) / (1 - stance), 0, 1)
        forward = np.where(phase < stance, 0.5 - phase / stance, -np.cos(np.pi * flight) / 2) * stride
        m.add(forward, **{"foot_" + side: (0, 0, 1)})
        m.add(np.sin(np.pi * flight), **{"foot_" + side: (0, lift, 0)})
        m.add(np.sin(2 * np.pi * flight), **{"toe_" + side: 22 * bool(speed)})


def side_step(m, period, speed, land, contact, lag, lift):
    """Skips sideways to the figure's left (+x) at `speed`, face on. The left foot lands at `land` and the right
    `lag` later, each planted for `contact`, and then the figure is in the air. Played backwards it skips to the right,
    so a planted foot keeps still either way. Returns the middle of each foot's time on the ground."""
    reach = speed * contact  # how far a planted foot runs back under the figure
    plants = {}
    for side, start, out in (("l", land, 0.7), ("r", land + lag, 0.3)):  # the left foot reaches out, the right closes up
        phase = ((m.t - start) / period) % 1
        on_ground = phase * period < contact
        flight = np.clip((phase * period - contact) / (period - contact), 0, 1)
        # In the air the foot goes a whole stride over the ground, leaving and meeting it at rest.
        swing = (period * smoothstep(0, 1, flight) - (period - contact) * flight) / contact
        along = np.where(on_ground, out - phase * period / contact, out - 1 + swing)
        sign = 1 if side == "l" else -1  # towards the figure's left, in the channel's outwards
        m.add(along * reach, **{"foot_" + side: (sign, 0, 0)})
        m.add(np.sin(np.pi * flight), **{"foot_" + side: (0, lift, 0)})
        m.add(np.sin(2 * np.pi * flight), **{"toe_" + side: 18})
        plants[side] = start + contact / 2
    return plants


def footfalls(m, period, left="OnLeftFootGrounded", right="OnRightFootGrounded"):
    for index, time in enumerate(np.arange(period / 4, m.duration, period / 2)):
        m.event(round(float(time), 3), right if index % 2 else left)
