"""Where things stand in the shop. README.md gives the same numbers to whoever edits the level."""

import numpy as np

SIGHT_SPACING = 4.6
BAYS = ["plain", "tubs", "tubs", "syrups", "sprinkles", "boxes", "till", "plain"]  # the first is left of sight 0

# The counter's top is y = 0. From its front edge, each bay's display falls towards the viewer.
COUNTER_FRONT, COUNTER_BACK = 12.9, 14.35
CONE_LANE = 13.42
WINDOW = 14.4
DISPLAY_FRONT, DISPLAY_FOOT = 11.0, -1.33
SLOPE = 35
SLOPE_LENGTH = 2.32
SLOPE_PLACES = [(x, down) for down in (0.62, 1.72) for x in (-0.8, 0.8)]  # across and down the slope

SYRUP_SHELF = -1.33
SYRUP_PLACES = [(x, SYRUP_SHELF, 11.75) for x in (-1.29, -0.43, 0.43, 1.29)]
SPRINKLE_SHELVES = (-0.8, -1.33)
SPRINKLE_PLACES = [(x, SPRINKLE_SHELVES[0], 12.45) for x in (-1.4, -0.3, 0.8)]
SPRINKLE_PLACES += [(x, SPRINKLE_SHELVES[1], 11.5) for x in (-0.8, 0.25, 1.3)]
DESK = -1.05
TILL_PLACE = (0.82, DESK, 12.38)
DISH_PLACE = (-1.0, DESK, 11.85)

GROUND = -1.5
RAILING = 28.5
SHORE = 38.0


def bay_x(index):
    return (index - 1) * SIGHT_SPACING


def on_slope(mesh, x=0, down=0):
    """Lays `mesh`, modelled on level ground, on the sloping display."""
    angle = np.radians(SLOPE)
    return mesh.turn(x=-SLOPE).move(x, -np.sin(angle) * down, COUNTER_FRONT - np.cos(angle) * down)
