#!/usr/bin/python3
"""Draws a sheet of spectrograms, 60 Hz to 12 kHz: spectrograms.py SHEET.png CLIP.ogg..."""

import sys
from pathlib import Path

import numpy as np
from PIL import Image, ImageDraw

import ogg
from signals import RATE, duration

SHEET_WIDTH = 1920
HEIGHT = 170
WINDOW = 1024


def spectrogram(sound, width):
    padded = np.pad(sound, WINDOW // 2)
    starts = np.linspace(0, len(sound), width).astype(int)
    frames = padded[starts[:, None] + np.arange(WINDOW)] * np.hanning(WINDOW)
    rows = np.geomspace(12000, 60, HEIGHT) * 4 * WINDOW / RATE
    strength = np.abs(np.fft.rfft(frames, 4 * WINDOW))[:, rows.astype(int)].T
    heat = 1 + np.log10(strength / strength.max() + 1e-9) / 3
    colours = np.stack([2 * heat, 2 * heat - 0.9, 0.5 - np.abs(heat - 0.3)], axis=-1)
    return Image.fromarray((255 * np.clip(colours, 0, 1)).astype(np.uint8))


def main(sheet_path, *clip_paths):
    columns = min(8, 1 + len(clip_paths) // 6)
    width = SHEET_WIDTH // columns
    sheet = Image.new("RGB", (SHEET_WIDTH, HEIGHT * -(-len(clip_paths) // columns)), "grey")
    for index, path in enumerate(map(Path, clip_paths)):
        sound = ogg.decode(path.read_bytes()).mean(axis=0)
        picture = spectrogram(sound, width - 2)
        label = f"{path.parent.name}/{path.stem} {duration(sound):.2f} s"
        ImageDraw.Draw(picture).text((3, 1), label)
        sheet.paste(picture, (index % columns * width, index // columns * HEIGHT))
    sheet.save(sheet_path)


if __name__ == "__main__":
    main(*sys.argv[1:])
