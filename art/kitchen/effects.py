"""Sprites for the kitchen's particles and for the backdrop of the new flavour's show."""

from kit import curves, drawing


def _draw(body, size):
    return drawing.draw(body, size, view=(-50, -50, 100, 100))


def _shape(points, **attributes):
    return drawing.tag("path", d=drawing.path_data(points), **attributes)


def particles():
    """The white ones take their particle system's colour."""
    return {
        "drop": _draw(
            """<circle r="42" fill="#ddd"/><circle cx="-3" cy="-4" r="36" fill="#f4f4f4"/>
              <circle cx="-14" cy="-16" r="10" fill="#fff"/>""",
            48,
        ),
        "crumb": _draw(
            """<path d="M-34-16L-4-36 32-22 36 14 6 36-28 24Z" fill="#43303a" stroke="#2c1c24" stroke-width="10"/>
              <path d="M-16-10L0-18" stroke="#fffaf0" stroke-width="14"/>""",
            48,
        ),
        "chocolate": _draw(
            """<path d="M0-44C12-20 32-6 32 14 32 52-32 52-32 14-32-6-12-20 0-44Z" fill="#6b371c"/>
              <path d="M-10-4Q-19 6-18 18" fill="none" stroke="#b07348" stroke-width="8"/>""",
            48,
        ),
        "sparkle": _draw('<path d="M0-46Q6-6 46 0 6 6 0 46-6 6-46 0-6-6 0-46Z" fill="#fff"/>', 64),
        "star": _draw(_shape(curves.star(40, 20) * (1, -1), fill="#fff", stroke="#fff", stroke_width=12), 64),
    }


def backdrop():
    fade = """<radialGradient id="fade" gradientUnits="userSpaceOnUse" cx="0" cy="0" r="50">
      <stop offset="{}" stop-color="#fff"/><stop offset="1" stop-color="#fff" stop-opacity="0"/></radialGradient>"""
    rays = "".join(
        _shape([(0, 0), *curves.arc(60, angle, angle + 15, 2)], fill="url(#fade)") for angle in range(0, 360, 30)
    )
    return {
        "rays": _draw(fade.format(0.45) + rays, 496),
        "glow": _draw(fade.format(0.4) + '<circle r="50" fill="url(#fade)"/>', 128),
        "veil": _draw('<rect x="-50" y="-50" width="100" height="100" fill="#fff"/>', 16),
    }
