"""Pictures from SVG, saved as textures or packed into sprite collections."""

import io
import json
import subprocess
from enum import Enum
from pathlib import Path

import numpy as np
from PIL import Image

from . import ASSETS, resource_path


def draw(body, width, height=None, view=None):
    """Renders SVG elements to an RGBA image. `view` is (x, y, width, height); by default units are pixels."""
    height = height or width
    box = " ".join(str(value) for value in view or (0, 0, width, height))
    svg = (
        f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" viewBox="{box}" '
        f'preserveAspectRatio="none" stroke-linejoin="round" stroke-linecap="round">{body}</svg>'
    )
    return _rasterise([], svg.encode())


def draw_file(path, width=None):
    """Renders an .svg file, at its own size unless `width` is given."""
    return _rasterise(["--width", str(width)] if width else [], Path(path).read_bytes())


def _rasterise(options, svg):
    png = subprocess.run(["rsvg-convert", *options], input=svg, stdout=subprocess.PIPE, check=True).stdout
    return Image.open(io.BytesIO(png)).convert("RGBA")


def tag(name, *children, **attributes):
    """An SVG element: tag("circle", r=4, stroke_width=2). Underscores in attribute names become hyphens."""
    text = "".join(f' {key.replace("_", "-")}="{value}"' for key, value in attributes.items())
    return f"<{name}{text}>{''.join(children)}</{name}>"


def path_data(points, closed=True):
    """The `d` attribute of a path through `points`."""
    return "M" + "L".join(f"{x:.3f} {y:.3f}" for x, y in points) + ("Z" if closed else "")


def bleed(image, reach=8):
    """Spreads colour into transparent texels, so that filtering leaves no dark fringe."""
    pixels = np.array(image.convert("RGBA"), np.float32)
    known = pixels[..., 3] > 8
    if known.all() or not known.any():
        return image
    for _ in range(reach):
        padded = np.pad(np.dstack([pixels[..., :3], np.ones_like(known)]) * known[..., None], ((1, 1), (1, 1), (0, 0)))
        sums = padded[:-2, 1:-1] + padded[2:, 1:-1] + padded[1:-1, :-2] + padded[1:-1, 2:]
        reached = ~known & (sums[..., 3] > 0)
        pixels[reached, :3] = sums[reached, :3] / sums[reached, 3:]
        known |= reached
    pixels[~known, :3] = pixels[known, :3].mean(0)
    return Image.fromarray(pixels.round().astype(np.uint8))


def save_texture(name, image, compressed=False):
    """Writes the resource `name`, such as "texture/sky", as a PNG. `compressed` has the GPU keep it in blocks,
    in a fraction of the memory, for a picture whose slight roughness would not show."""
    bleed(image).save(resource_path(name, ".png"), optimize=True)
    if compressed:
        resource_path(name, ".texture.json").write_text(json.dumps({"compressed": True}) + "\n")


class Atlas(Enum):
    """Where a collection's texture goes, below assets/. All but the first need a level's `SpriteTextureLoader`."""

    WITH_COLLECTION = "resources/texture/sprites/{}.png"
    WITH_LEVEL = "resources/binaryatlases/sprites/{}.png"
    AS_BYTES = "resources/binaryatlases/sprites/{}.bytes"
    STREAMED = "streaming/binaryatlases/sprites/{}.bytes"


# The screen height for which the flat art is drawn, a pixel of the art to a pixel of the screen.
SCREEN_HEIGHT = 2048


def save_sprites(name, sprites, pixels_per_unit=256, pivots=None, padding=4, home=Atlas.WITH_COLLECTION,
                 screen_height=None, compressed=False, mipmaps=True):
    """Packs {sprite name: image} into the collection sprites/NAME and its texture.

    `pivots` maps sprite names to (x, y) from the bottom left, 0 to 1; the default is the centre.
    `screen_height`, for an atlas that is never drawn larger than on that screen, lets a smaller screen
    leave out the finest mipmap levels, which it would not sample. `compressed` is as for `save_texture`.
    `mipmaps` off suits an atlas never drawn much smaller than it is made.
    """
    size, corners = pack({key: (image.width, image.height) for key, image in sprites.items()}, padding)
    atlas = Image.new("RGBA", size)
    lines = []
    for key, image in sprites.items():
        x, y = corners[key]
        atlas.paste(image, (x, size[1] - y - image.height))
        entry = {"rect": [x, y, *image.size], "pivot": (pivots or {}).get(key, (0.5, 0.5))}
        lines.append(f'    "{key}": {json.dumps(entry)}')
    path = ASSETS / home.value.format(name)
    path.parent.mkdir(parents=True, exist_ok=True)
    bleed(atlas).save(path, "PNG", optimize=True)
    options = {"screenHeight": screen_height} if screen_height else {}
    if not mipmaps:
        options["mipmaps"] = False
    if compressed:
        options["compressed"] = True
    if options:
        path.with_suffix(".texture.json").write_text(json.dumps(options) + "\n")
    source = f'"texture": "texture/sprites/{name}"' if home is Atlas.WITH_COLLECTION else f'"size": {list(size)}'
    head = f'{{\n  {source},\n  "pixelsPerUnit": {pixels_per_unit},\n  "sprites": {{\n'
    resource_path(f"sprites/{name}", ".sprites.json").write_text(head + ",\n".join(lines) + "\n  }\n}\n")


def pack(sizes, padding):
    """Shelves the rectangles, tallest first, in the narrowest power-of-two width that is no taller than wide."""
    width = 1 << (max(w for w, _ in sizes.values()) + 2 * padding - 1).bit_length()
    while True:
        corners, x, y, top = {}, 0, 0, 0
        for key, (w, h) in sorted(sizes.items(), key=lambda item: -item[1][1]):
            if x + w + 2 * padding > width:
                x, y = 0, top
            corners[key] = (x + padding, y + padding)
            x, top = x + w + 2 * padding, max(top, y + h + 2 * padding)
        if top <= width:
            return (width, top + -top % 16), corners
        width *= 2
