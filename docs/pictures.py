"""Remakes the pictures that the README shows, with the game itself: a visit to the shop on a 3:4 and on a 9:16
screen, and the contact sheet of the cast.

    /usr/bin/python3 docs/pictures.py [OUT_DIR]     # OUT_DIR defaults to docs/

It plays `build/release/playtest` by touches, with a fixed seed, takes shots along the way, and lays them out side
by side at half size. The same build gives the same pictures."""

import json
import os
import subprocess
import sys
import tempfile
from pathlib import Path

from PIL import Image

REPO = Path(__file__).resolve().parents[1]
PLAYTEST = REPO / "build/release/playtest"
CREAM = "#fff4e0"
GAP = 12  # pixels between and around the panels


class Game:
    """The game without a window, driven by its commands."""

    def __init__(self, size, data_dir):
        self.process = subprocess.Popen(
            [PLAYTEST, "--size", size, "--seed", "7", "--data-dir", data_dir],
            stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)

    def ask(self, command):
        self.process.stdin.write(command + "\n")
        self.process.stdin.flush()
        answer = json.loads(self.process.stdout.readline())
        if "error" in answer:
            raise RuntimeError(f"{command}: {answer['error']}")
        return answer

    def find(self, kind, path_part=""):
        return [found for found in self.ask(f"find {kind}")["found"] if path_part in found["path"]]

    def point(self, kind, path_part=""):
        """Where a finger would touch it, which must be on the screen."""
        found = [each for each in self.find(kind, path_part) if 0 < each["x"] < 1 and 0 < each["y"] < 1]
        if not found:
            raise RuntimeError(f"no {kind} {path_part} on the screen")
        return found[0]["x"], found[0]["y"]

    def wait_until(self, ready, what, seconds=30):
        for _ in range(int(seconds * 4)):
            if ready():
                return
            self.ask("wait 0.25")
        raise RuntimeError(f"{what} did not come")

    def wait_for_step(self, step):
        self.wait_until(lambda: (answer := self.ask("wait 0")) and answer["step"] == step and not answer["loading"],
                        step, 60)

    def tap(self, point):
        self.ask(f"down {point[0]} {point[1]}")
        self.ask("up")

    def drag(self, start, end, seconds=0.4):
        self.ask(f"down {start[0]} {start[1]}")
        self.ask(f"move {end[0]} {end[1]} {seconds}")
        self.ask("up")

    def shot(self, path):
        self.ask(f"shot {path}")
        return Image.open(path).convert("RGB")

    def close(self):
        self.process.stdin.close()
        self.process.wait()


class Visit:
    """The first customer, from the title to the next customer, with a shot of each moment worth showing."""

    def __init__(self, size, folder):
        self.folder = folder
        self.game = Game(size, str(folder / "data"))
        self.shots = {}

    def take(self, name):
        self.shots[name] = self.game.shot(self.folder / f"{name}.png")

    def title(self):
        self.game.wait_for_step("IntroScene")
        self.game.ask("wait 6")
        self.take("title")
        self.game.tap(self.game.point("InputDetector", "StartButton"))
        self.game.wait_for_step("MakeIcecreamScene")
        self.game.wait_until(lambda: self.game.find("InputDetector", "Tubs/Tub0"), "the customer")
        self.game.ask("wait 1")

    def cone(self):
        return self.game.point("Icecream")

    def top(self):
        """The point over the top ball, or over the cone before there is any."""
        balls = self.game.find("IcecreamBall")
        return max(((ball["x"], ball["y"]) for ball in balls), key=lambda point: point[1], default=self.cone())

    def scoops(self, tubs):
        for built, tub in enumerate(tubs, 1):
            x, y = self.top()
            self.game.drag(self.game.point("IcecreamContainer", f"Tubs/Tub{tub}"), (x, y + 0.12))
            self.game.ask("wait 1.2")
            if len(self.game.find("IcecreamBall")) != built:
                raise RuntimeError(f"the scoop from tub {tub} did not land")
        self.game.ask("wait 1")
        self.take("scoops")

    def swipe(self):
        """On to the next sight, by the counter's top, where nothing stands in a swipe's way."""
        self.game.drag((0.7, 0.43), (0.3, 0.43), 0.3)
        self.game.ask("wait 1.5")

    def wave(self, kind, names, shot, sway):
        """Holds each bottle or shaker over the top ball, swaying by `sway` (across, up) three times; the shot is
        of the last one, still at work."""
        for index, name in enumerate(names):
            x, y = self.top()
            y += 0.06
            self.game.ask(f"down {' '.join(map(str, self.game.point(kind, name)))}")
            self.game.ask(f"move {x} {y} 0.4")
            for _ in range(3):
                self.game.ask(f"move {x + sway[0]} {y + sway[1]} 0.25")
                self.game.ask(f"move {x - sway[0]} {y - sway[1]} 0.25")
            if index == len(names) - 1:
                self.take(shot)
            self.game.ask("up")
            self.game.ask("wait 1")

    def pour(self, bottles):
        self.wave("SyrupBottle", bottles, "syrup", (0.02, 0))

    def shake(self, shakers):
        self.wave("SprinkleBottle", shakers, "sprinkles", (0.06, 0.03))

    def decorate(self, boxes):
        balls = sorted(self.game.find("IcecreamBall"), key=lambda ball: ball["y"])
        for box, ball in zip(boxes, reversed(balls)):
            self.game.drag(self.game.point("DecorationBox", box), (ball["x"], ball["y"]), 0.5)
            self.game.ask("wait 0.8")
        self.game.ask("wait 1")
        self.take("decorations")

    def eat(self):
        self.game.tap(self.game.point("UIButton", "/Done"))
        self.game.wait_until(lambda: all(ball["fields"]["state"] == "EnableEat"
                                         for ball in self.game.find("IcecreamBall")), "the edible ice cream")
        self.game.ask("wait 0.5")
        while balls := self.game.find("IcecreamBall"):
            self.game.tap(min(((ball["x"], ball["y"]) for ball in balls), key=lambda point: point[1]))
            self.game.ask("wait 0.35")
            if "eat" not in self.shots:
                self.take("eat")
            self.game.ask("wait 0.85")

    def pay(self):
        self.game.wait_for_step("CashRegisterScene")
        self.game.wait_until(lambda: self.game.find("CashCoin"), "the coins")
        self.game.ask("wait 2.5")  # until they have fallen onto the dish and can be dragged
        coins, till = self.game.point("Cashes"), self.game.point("CashRegister")
        self.game.ask(f"down {coins[0]} {coins[1]}")
        self.game.ask(f"move {till[0]} {till[1] - 0.05} 0.6")
        self.take("till")
        self.game.ask("up")

    def next_customer(self):
        self.game.wait_for_step("MakeIcecreamScene")
        self.game.wait_until(lambda: self.game.find("InputDetector", "Tubs/Tub0"), "the next customer")
        self.game.ask("wait 1.5")
        self.take("next")


def sheet(panels, columns, out):
    """Lays the panels out at half size in rows of `columns`, on the shop's cream."""
    width, height = panels[0].width // 2, panels[0].height // 2
    rows = -(-len(panels) // columns)
    picture = Image.new("RGB", (columns * (width + GAP) + GAP, rows * (height + GAP) + GAP), CREAM)
    for index, panel in enumerate(panels):
        row, column = divmod(index, columns)
        picture.paste(panel.resize((width, height), Image.LANCZOS), (GAP + column * (width + GAP),
                                                                       GAP + row * (height + GAP)))
    picture.save(out, quality=90, optimize=True)
    print(out)


def wide(folder, out):
    visit = Visit("768x1024", folder)
    visit.title()
    visit.scoops([0, 1, 2, 0, 1, 2])
    visit.swipe()
    visit.swipe()
    visit.pour(["ChocolateSyrup", "StrawberrySyrup"])
    visit.swipe()
    visit.shake(["CandyShaker", "MMShaker"])
    visit.swipe()
    visit.decorate(["CandyBox", "FruitBox", "ChocolateBox"])
    visit.eat()
    visit.pay()
    visit.next_customer()
    visit.game.close()
    names = ["title", "scoops", "syrup", "sprinkles", "decorations", "eat", "till", "next"]
    sheet([visit.shots[name] for name in names], 4, out)


def narrow(folder, out):
    visit = Visit("576x1024", folder)
    visit.title()
    visit.scoops([1, 2, 0])
    visit.swipe()
    visit.swipe()
    visit.swipe()
    visit.shake(["GreenTeaShaker", "CandyShaker"])
    visit.swipe()
    visit.decorate(["FruitBox", "CandyBox"])
    visit.eat()
    visit.pay()
    visit.game.close()
    sheet([visit.shots[name] for name in ["scoops", "sprinkles", "eat", "till"]], 4, out)


def main():
    out = Path(sys.argv[1] if len(sys.argv) > 1 else REPO / "docs").resolve()
    with tempfile.TemporaryDirectory() as scratch:
        for make, picture in [(wide, "shop.jpg"), (narrow, "shop-narrow.jpg")]:
            folder = Path(scratch) / make.__name__
            folder.mkdir()
            make(folder, out / picture)
    subprocess.run([sys.executable, REPO / "art/cast/sheet.py", out / "cast.png"], check=True,
                   env=dict(os.environ, PYTHONPATH=str(REPO / "art")))


if __name__ == "__main__":
    main()
