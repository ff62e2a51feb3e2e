"""Frame strips of every clip of a character, drawn by the game's own renderer, to look at.

    PYTHONPATH=art /usr/bin/python3 art/cast/strips.py OUT_FOLDER [pig hippo ...] [--frames 8]

It needs `build/release/playtest`. Each model gets a picture for each dozen clips: a row a clip, from its start to its
end. The game finds its levels beside its program, so the program is copied into a scratch folder that holds
one level with every clip side by side and the game's own resources."""

import argparse
import json
import shutil
import struct
import subprocess
import tempfile
from pathlib import Path

from PIL import Image, ImageDraw

REPO = Path(__file__).resolve().parents[2]
CAST = ["pig", "hippo", "bear", "cow", "tumbo", "pig_intro", "hippo_intro", "pig_walker", "hippo_walker",
        "bear_walker", "cow_walker"]
CELL = (3.4, 3.9)  # scene units a figure takes
COLUMNS, ROWS = 3, 4  # the game letterboxes pictures wider than 3:4
PIXELS_PER_UNIT = 70
STEP = 1 / 30


def clip_lengths(model):
    """Each animation's length in seconds, from the model's glTF chunk."""
    data = (REPO / f"assets/resources/model/{model}.glb").read_bytes()
    size = struct.unpack_from("<I", data, 12)[0]
    gltf = json.loads(data[20:20 + size])
    return {animation["name"]: max(gltf["accessors"][sampler["input"]]["max"][0] for sampler in animation["samplers"])
            for animation in gltf.get("animations", [])}


def figure(model, clip, index):
    column, row = index % COLUMNS, index // COLUMNS
    x = (column - (COLUMNS - 1) / 2) * CELL[0]
    state = {"clip": clip, "loop": False}  # holds its last frame
    return {"name": clip, "model": f"model/{model}", "position": [x, -row * CELL[1], 0], "rotation": [0, 180, 0],
            "components": {"Animator": {"controller": {"model": f"model/{model}", "layers": [
                {"default": clip, "states": {clip: state}}]}}}}


def level(model, clips):
    height = ROWS * CELL[1]
    camera = {"name": "Camera", "tag": "MainCamera", "position": [0, CELL[1] - height / 2 - 0.3, -60],
              "components": {"Camera": {"fieldOfView": 2 * 57.29578 * (height / 2 / 60), "nearClip": 40,
                                        "farClip": 80, "backgroundColor": "#d5f2e9"}}}
    return {"objects": [camera] + [figure(model, clip, index) for index, clip in enumerate(clips)]}


def scratch_game(folder):
    """A copy of playtest whose assets are the game's resources and a folder of levels of our own."""
    (folder / "build/bin").mkdir(parents=True)
    (folder / "assets/levels").mkdir(parents=True)
    shutil.copy(REPO / "build/release/playtest", folder / "build/bin/playtest")
    (folder / "assets/resources").symlink_to(REPO / "assets/resources")
    (folder / "assets/icon.png").symlink_to(REPO / "assets/icon.png")
    return folder / "build/bin/playtest"


def shoot(game, assets, model, clips, frames, out):
    lengths = clip_lengths(model)
    (assets / "levels/strip.json").write_text(json.dumps(level(model, clips)))
    size = (round(COLUMNS * CELL[0] * PIXELS_PER_UNIT), round(ROWS * CELL[1] * PIXELS_PER_UNIT))
    longest = max(lengths[clip] for clip in clips)
    times = [round(step * STEP, 4) for step in range(int(longest / STEP) + 2)]
    scratch = Path(tempfile.mkdtemp(dir=assets.parent))
    commands = []
    for index, time in enumerate(times):
        commands += [f"wait {STEP if index else 0.001}", f"shot {scratch}/{index:03}.png"]
    subprocess.run([game, "--level", "strip", "--size", f"{size[0]}x{size[1]}", "--data-dir", str(scratch / "data")],
                   input="\n".join(commands) + "\n", text=True, check=True, stdout=subprocess.DEVNULL,
                   stderr=subprocess.PIPE)
    cell = (size[0] // COLUMNS, size[1] // ROWS)
    label = 110
    sheet = Image.new("RGB", (label + frames * cell[0], len(clips) * cell[1]), "#d5f2e9")
    draw = ImageDraw.Draw(sheet)
    for row, clip in enumerate(clips):
        box_x, box_y = (row % COLUMNS) * cell[0], (row // COLUMNS) * cell[1]
        draw.text((6, row * cell[1] + cell[1] // 2), f"{clip}\n{lengths[clip]:.2f} s", fill="#553344")
        for frame in range(frames):
            time = lengths[clip] * frame / (frames - 1)
            shot = Image.open(scratch / f"{min(round(time / STEP), len(times) - 1):03}.png")
            picture = shot.crop((box_x, box_y, box_x + cell[0], box_y + cell[1]))
            sheet.paste(picture, (label + frame * cell[0], row * cell[1]))
    sheet.save(out)
    shutil.rmtree(scratch)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("out", type=Path)
    parser.add_argument("names", nargs="*", default=CAST)
    parser.add_argument("--frames", type=int, default=8)
    arguments = parser.parse_args()
    arguments.out.mkdir(parents=True, exist_ok=True)
    with tempfile.TemporaryDirectory() as folder:
        game = scratch_game(Path(folder))
        for name in arguments.names:
            clips = sorted(clip_lengths(name))
            for start in range(0, len(clips), COLUMNS * ROWS):
                out = arguments.out / f"{name}_{start // (COLUMNS * ROWS) + 1}.png"
                shoot(game, Path(folder) / "assets", name, clips[start:start + COLUMNS * ROWS], arguments.frames, out)
                print(out)


if __name__ == "__main__":
    main()
