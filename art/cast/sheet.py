"""Draws docs/cast.png, the contact sheet of the cast and a dozen flavours, with the game's own renderer.

    PYTHONPATH=art /usr/bin/python3 art/cast/sheet.py [OUT.png]

It plays the example level "cast" in `build/release/playtest` and takes one picture at `MOMENT`."""

import subprocess
import sys
import tempfile
from pathlib import Path

REPO = Path(__file__).resolve().parents[2]
MOMENT = 0.6  # seconds into the clips, where the faces are lively and the eyes open


def main():
    out = Path(sys.argv[1] if len(sys.argv) > 1 else REPO / "docs/cast.png").resolve()
    with tempfile.TemporaryDirectory() as data:
        subprocess.run([REPO / "build/release/playtest", "--level", "cast", "--size", "960x1280", "--data-dir", data],
                       input=f"wait {MOMENT}\nshot {out}\n", text=True, check=True, stdout=subprocess.DEVNULL,
                       stderr=subprocess.PIPE)
    print(out)


if __name__ == "__main__":
    main()
