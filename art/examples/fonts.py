"""Sprite fonts that hold between them the characters of assets/resources/language."""

import json
import string

from kit import RESOURCES, resource_path
from kit.drawing import pack, save_texture
from PIL import Image, ImageDraw, ImageFont

SIZE = 72  # pixels, and one unit
LINE = 94
BASELINE = 24  # above the bottom of the line
RIM = 4
RIM_GREY = (110, 100, 115)  # tinted, it is a darker shade of the letter


def glyph(face, character):
    """Its picture, and the offset of that from the pen."""
    left, top, right, bottom = face.getbbox(character, stroke_width=RIM, anchor="ls")
    picture = Image.new("RGBA", (right - left, bottom - top), (*RIM_GREY, 0))
    pen = ImageDraw.Draw(picture)
    pen.text((-left, -top), character, "white", face, anchor="ls", stroke_width=RIM, stroke_fill=RIM_GREY)
    return picture, [left, BASELINE - bottom]


def save_font(name, file, characters):
    face = ImageFont.truetype(file, SIZE)
    glyphs = {character: glyph(face, character) for character in sorted(characters) if not character.isspace()}
    size, corners = pack({character: picture.size for character, (picture, _) in glyphs.items()}, 3)
    atlas = Image.new("RGBA", size)
    entries = {character: {} for character in sorted(characters)}
    for character, (picture, offset) in glyphs.items():
        x, y = corners[character]
        atlas.paste(picture, (x, size[1] - y - picture.height))
        entries[character] = {"rect": [x, y, *picture.size], "offset": offset}
    for character, entry in entries.items():
        entry["advance"] = 0 if character == "\n" else round(face.getlength(character)) + RIM
    save_texture(f"font/{name}", atlas)
    lines = ",\n".join(f"    {json.dumps(key, ensure_ascii=False)}: {json.dumps(entry)}" for key, entry in entries.items())
    head = f'{{\n  "texture": "font/{name}",\n  "pixelsPerUnit": {SIZE},\n  "lineHeight": {LINE},\n  "glyphs": {{\n'
    resource_path(f"font/{name}", ".font.json").write_text(head + lines + "\n  }\n}\n")


def make():
    used = set("".join(path.read_text() for path in (RESOURCES / "language").glob("*.txt")))
    latin = {character for character in used if ord(character) < 0x370} | set(string.ascii_letters + string.digits)
    cyrillic = {character for character in used if 0x370 <= ord(character) < 0x530}
    save_font("latin", "Quicksand-Bold.ttf", latin)
    save_font("cyrillic", "Comfortaa-Bold.ttf", cyrillic)
    save_font("eastern", "wqy-microhei.ttc", used - latin - cyrillic)
