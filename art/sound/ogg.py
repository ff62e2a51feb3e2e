"""Ogg Vorbis through oggenc and oggdec. The same samples always give the same bytes."""

import subprocess

import numpy as np

from signals import RATE

FULL_SCALE = 32767


def _pipe(command, data):
    return subprocess.run(command.split(), input=data, stdout=subprocess.PIPE, check=True).stdout


def encode(sound):
    rows = np.atleast_2d(sound)
    pcm = np.round(rows.T * FULL_SCALE).astype("<i2").tobytes()
    return _pipe(f"oggenc --quiet --raw --raw-rate {RATE} --raw-chan {len(rows)} "
                 "--quality 3 --serial 1 -", pcm)


def decode(data):
    """One row a channel."""
    channels = data[data.index(b"\x01vorbis") + 11]
    pcm = np.frombuffer(_pipe("oggdec --quiet --raw --output - -", data), "<i2")
    return pcm.reshape(-1, channels).T / FULL_SCALE
