"""Modelling, drawing and preview code that the art topics share. See art/README.md."""

from pathlib import Path

ASSETS = Path(__file__).resolve().parents[2] / "assets"
RESOURCES = ASSETS / "resources"


def resource_path(name, extension):
    """The file of the resource `name`, such as "model/tub". Its folder is made if need be."""
    path = RESOURCES / (name + extension)
    path.parent.mkdir(parents=True, exist_ok=True)
    return path
