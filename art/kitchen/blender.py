"""The blender, standing on y = 0."""

import numpy as np
from PIL import Image

from kit import curves, drawing, palette, shapes
from kit.mesh import PLAIN, Material, join, smoothstep
from kit.model import Node
from staging import seen, shadow

ENAMEL = Material("enamel", outline=0.02, gloss=0.8)
SEAL = Material("seal", outline=0, unlit=0.7)
GLASS_EDGE = "#bfe9f7"
JAR_FLOOR, JAR_TOP = 1.5, 3.75
BUTTON = (0, 0.66, -1.03)


def jar_radius(y):
    return 0.84 + 0.27 * (y - JAR_FLOOR) / (JAR_TOP - JAR_FLOOR)


def _base():
    body = shapes.lathe(curves.rounded([(0, 0.1), (1.24, 0.1), (1.14, 0.8), (0.92, 1.3), (0, 1.3)], 0.24, 3), 32)
    body = body.scale(1, 1, 0.85).paint(palette.CORAL)
    collar = shapes.cylinder(0.92, 0.26, 0.08, 28).move(y=JAR_FLOOR - 0.26).paint(palette.CREAM)
    feet = shapes.ellipsoid((0.22, 0.12, 0.22), 10).move(0.78, 0.08, -0.58).mirrored().paint(palette.CREAM)
    bezel = shapes.torus(0.5, 0.07, 28, 6).turn(x=-78).move(*BUTTON).paint(palette.CREAM)
    lamps = join(
        shapes.ellipsoid(0.07, 8).move(0.84 - 0.03 * i, 0.44 + 0.22 * i, -0.72 + 0.035 * i * i) for i in range(3)
    )
    return seen((body + collar + feet + bezel).made_of(ENAMEL) + lamps.mirrored().paint(palette.BUTTER).made_of(PLAIN))


def _button():
    """A dome with a whirl on it, which is white whatever the glow, and the square that its beacon is drawn on."""
    dome = shapes.lathe(curves.arc((0.46, 0.17), 0, 90, 5), 28).turn(x=-90).paint("#4fcf5f")
    turns = np.linspace(0, 1, 36)
    radius, angle = 0.03 + 0.28 * turns, 3.6 * np.pi * turns
    path = np.stack([radius * np.cos(angle), radius * np.sin(angle), -0.17 * np.sqrt(1 - (radius / 0.46) ** 2)], -1)
    button = (dome + shapes.tube(path, 0.04, 5)).made_of(Material("kitchen/button", outline=0))
    beacon = shapes.quad(2.2, 2.2).made_of(Material("kitchen/beacon", outline=0))
    return (button + beacon).turn(x=12).move(*BUTTON)


def _half_wall(inset, bottom, top):
    """The half of the jar's wall that faces the viewer, with the whole UV square."""

    def wall(u, v):
        y = bottom + (top - bottom) * v
        return (
            (jar_radius(y) - inset) * np.sin((u - 0.5) * np.pi),
            y,
            (inset - jar_radius(y)) * np.cos((u - 0.5) * np.pi),
        )

    return shapes.surface(wall, 16, 4)


def _glass():
    """The far and the near half. Their reflections are painted, as the jar is only ever seen from the front."""
    marks = "".join(f'<path d="M{166 if i % 2 else 156} {62 + 30 * i}H182"/>' for i in range(6))
    front = f"""<linearGradient id="tint"><stop stop-color="#8fd6f5" stop-opacity=".9"/>
      <stop offset=".25" stop-color="#dff6ff" stop-opacity=".12"/>
      <stop offset=".75" stop-color="#dff6ff" stop-opacity=".12"/>
      <stop offset="1" stop-color="#8fd6f5" stop-opacity=".9"/></linearGradient>
      <rect width="256" height="256" fill="url(#tint)"/>
      <g stroke="#fff" opacity=".8"><path d="M66 34V150M66 172V186" stroke-width="15"/>
      <path d="M85 34V100" stroke-width="5"/>
      <g stroke-width="3.5">{marks}</g></g>"""
    near = Material("jar_front", outline=0, unlit=1, blend=True, repeat=False, texture=drawing.draw(front, 256))
    far = Material("jar_back", outline=0, unlit=1, blend=True, colour="#e2f6ffb8")
    wall = _half_wall(0, JAR_FLOOR, JAR_TOP)
    return wall.scale(1, 1, -1).inside_out().made_of(far), wall.made_of(near)


def _jar_frame():
    """The thick glass of the lip, the edges and the handle, which gives the jar its outline."""
    lip = shapes.torus(jar_radius(JAR_TOP), 0.06, 44, 6).move(y=JAR_TOP)
    foot = shapes.torus(jar_radius(JAR_FLOOR), 0.05, 28, 5).move(y=JAR_FLOOR + 0.02)
    edges = shapes.tube([(jar_radius(y), y) for y in (JAR_FLOOR, JAR_TOP)], 0.022, 5).mirrored()
    handle = shapes.tube(
        curves.spline([(1.17, 3.4), (1.6, 3.38), (1.7, 2.85), (1.45, 2.25), (1.02, 2.05)], 4), 0.115, 8
    )
    return (lip + foot + edges + handle).paint(GLASS_EDGE).made_of(Material("thick_glass", outline=0.016, gloss=1))


def _lid():
    dome = curves.arc((1.2, 0.24), 0, 90, 7) + (0, 0.17)
    profile = [(0.9, -0.04), (1, 0.07), (1.15, 0.07), (1.19, 0.11), *dome]
    knob = shapes.ellipsoid((0.27, 0.21, 0.27), 20).move(y=0.56).paint(palette.BUTTER)
    seal = shapes.lathe([(0, -0.05), (0.92, -0.05)], 48).paint(palette.CREAM).made_of(SEAL)
    return ((shapes.lathe(profile, 48).paint(palette.CORAL) + knob).made_of(ENAMEL) + seal).move(y=JAR_TOP)


def _blade():
    wing = shapes.ellipsoid((0.3, 0.025, 0.11), 8).move(x=0.3).turn(x=25)
    wings = join(wing.turn(z=24 if quarter % 2 else 6).turn(y=90 * quarter + 20) for quarter in range(4)).move(y=0.14)
    return (
        (wings + shapes.cylinder(0.11, 0.24, 0.06, 10))
        .move(y=JAR_FLOOR)
        .paint("#b4c6d8")
        .made_of(Material("steel", gloss=1))
    )


def splash_picture(size=256):
    """Tiles sideways. Coloured like a flavour's pattern, with a crest in its alpha."""
    steps = (np.arange(size) + 0.5) / size
    u, v = np.meshgrid(steps, steps[::-1])
    turn = 2 * np.pi * u
    phase = 2.6 * v - u + 0.07 * np.sin(2 * turn + 9 * v) + 0.03 * np.sin(5 * turn - 14 * v)

    def share(taste):
        return smoothstep(0.02, -0.02, np.abs((phase - (taste + 0.5) / 3 + 0.5) % 1 - 0.5) - 1 / 6)

    crest = 0.93 + 0.03 * np.sin(2 * turn) + 0.022 * np.sin(5 * turn + 1)
    streaks = smoothstep(0.75, 0.95, np.sin(6 * np.pi * phase + 1)) * smoothstep(-0.2, 0.5, np.sin(3 * turn + 17 * v))
    foam = smoothstep(0.052, 0.042, crest - v + 0.008 * np.sin(11 * turn))
    relief = np.maximum(0.5 + 0.14 * np.sin(6 * np.pi * phase + 1) + 0.32 * streaks, foam)
    layers = np.dstack([relief, share(1), share(2), smoothstep(0.004, -0.004, v - crest)])
    return Image.fromarray((255 * layers.clip(0, 1)).astype(np.uint8))


def blender():
    far, near = _glass()
    splash = _half_wall(0.04, JAR_FLOOR, JAR_TOP - 0.1)
    rear = splash.turn(y=180).inside_out()
    floor = shapes.lathe([(0.82, JAR_FLOOR + 0.01), (0, JAR_FLOOR + 0.01)], 20).paint(palette.STEEL).made_of(PLAIN)
    return (
        Node("Shadow", shadow(1.65, 1.3)),
        Node("Base", _base() + floor),
        Node("Button", seen(_button()), pivot=BUTTON),
        Node("Jar", seen(_jar_frame())),
        Node("JarBack", far, pivot=(0, 2.7, 1)),
        Node("JarFront", near, pivot=(0, 2.7, -1)),
        Node("Lid", _lid(), pivot=(0, JAR_TOP + 0.05, 1.12)),
        Node("Blade", _blade(), pivot=(0, JAR_FLOOR, 0)),
        Node("RearSplash", rear.made_of(Material("kitchen/splash", outline=0)), pivot=(0, 2.7, 0.5)),
        Node("FrontSplash", splash.made_of(Material("kitchen/splash", outline=0)), pivot=(0, 2.7, -0.5)),
    )
