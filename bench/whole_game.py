#!/usr/bin/env python3
"""The whole game's speed at 768x1024 on the software rasteriser, as a player meets it.

    bench/whole_game.py [BUILD]     # BUILD defaults to build/release

Prints the time to the first picture, the peak memory of a visit to the shop and the kitchen, the frame times
in the intro, the shop and the kitchen, and the CPU that a hidden game uses. Where Debian's tuxpaint is
installed (bench/packages.txt lists it), its first window, its first picture and its memory are measured in the
same run and in the same way, since machines vary. Memory is given twice: the peak resident set, which counts every page of the shared libraries in full,
and the peak proportional share, which splits a page shared with other processes among them.
"""

import ctypes
import ctypes.util
import json
import os
import re
import subprocess
import sys
import tempfile
import threading
import time

SIZE = "768x1024"
BUILD = sys.argv[1] if len(sys.argv) > 1 else "build/release"


class Playtest:
    """The game without a window, driven by its commands; every frame is drawn."""

    def __init__(self, data_dir, watched):
        self.process = subprocess.Popen(
            [f"{BUILD}/playtest", "--draw", "--size", SIZE, "--data-dir", data_dir],
            stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
        self.memory = PeakMemory(self.process.pid) if watched else None

    def ask(self, command):
        self.process.stdin.write(command + "\n")
        self.process.stdin.flush()
        answer = json.loads(self.process.stdout.readline())
        if "error" in answer:
            raise RuntimeError(f"{command}: {answer['error']}")
        return answer

    def wait_for(self, step, seconds=60):
        for _ in range(int(seconds * 4)):
            answer = self.ask("wait 0.25")
            if answer["step"] == step and not answer["loading"]:
                return
        raise RuntimeError(f"{step} did not come")

    def wait_for_touch(self, path_part, seconds=60):
        """Until something with `path_part` in its path takes touches."""
        for _ in range(int(seconds * 4)):
            if self.find("InputDetector", path_part):
                return
            self.ask("wait 0.25")
        raise RuntimeError(f"{path_part} takes no touch")

    def find(self, kind, path_part=""):
        return [found for found in self.ask(f"find {kind}")["found"] if path_part in found["path"]]

    def drag(self, start, end, seconds=0.4):
        self.ask(f"down {start[0]} {start[1]}")
        self.ask(f"move {end[0]} {end[1]} {seconds}")
        self.ask("up")

    def frames(self):
        """The frame times since the last call."""
        return self.ask("stats")["frame_ms"]

    def close(self):
        if self.memory:
            self.memory.stop()
        self.process.stdin.close()
        self.process.wait()


class PeakMemory:
    """The peaks of a process and its children, in megabytes: resident set (the kernel's own high-water mark)
    and proportional set size (sampled, for the kernel keeps no peak of it)."""

    def __init__(self, pid, every=0.05):
        self.pid, self.every = pid, every
        self.resident = self.proportional = 0.0
        self.running = True
        self.thread = threading.Thread(target=self.sample, daemon=True)
        self.thread.start()

    def sample(self):
        while self.running:
            try:
                tree = family(self.pid)
                self.resident = max(self.resident, sum(kilobytes(pid, "VmHWM") for pid in tree) / 1024)
                self.proportional = max(self.proportional, sum(kilobytes(pid, "Pss", "smaps_rollup")
                                                               for pid in tree) / 1024)
            except (FileNotFoundError, ProcessLookupError, AttributeError):
                pass  # it has ended, or is ending
            time.sleep(self.every)

    def stop(self):
        self.running = False
        self.thread.join()
        return self


def family(pid):
    """The process and all its descendants."""
    found = [pid]
    for each in found:
        for task in os.listdir(f"/proc/{each}/task"):
            with open(f"/proc/{each}/task/{task}/children") as children:
                found += [int(child) for child in children.read().split()]
    return found


def kilobytes(pid, field, file="status"):
    with open(f"/proc/{pid}/{file}") as status:
        return int(re.search(rf"{field}:\s+(\d+)", status.read()).group(1))


def cpu_seconds(pid):
    with open(f"/proc/{pid}/stat") as stat:
        fields = stat.read().rsplit(")", 1)[1].split()
    return (int(fields[11]) + int(fields[12])) / os.sysconf("SC_CLK_TCK")


def visit(data_dir, watched):
    """Intro, a few scoops in the shop, and a blend in the kitchen: the frame times of each, and the peak
    when `watched`."""
    game = Playtest(data_dir, watched)
    game.wait_for("IntroScene")
    game.frames()
    game.ask("wait 12")
    intro = game.frames()

    start = game.find("InputDetector", "StartButton")[0]
    game.ask(f"down {start['x']} {start['y']}")
    game.ask("up")
    game.wait_for("MakeIcecreamScene")
    game.wait_for_touch("Tubs/Tub0")
    game.frames()
    cone = game.find("Icecream")[0]
    tubs = [tub for tub in game.find("IcecreamContainer") if 0 < tub["x"] < 1]
    for tub in tubs[:3] * 2:
        game.drag((tub["x"], tub["y"]), (cone["x"], cone["y"] + 0.25))
        game.ask("wait 1.2")
    game.drag((0.7, 0.43), (0.3, 0.43), 0.3)
    game.ask("wait 3")
    shop = game.frames()

    empty = next(tub for tub in game.find("IcecreamContainer") if tub["fields"]["data"]["ballCount"] == 0)
    game.ask(f"down {empty['x']} {empty['y']}")
    game.ask("up")
    game.wait_for("KitchenScene")
    game.ask("wait 1")
    game.frames()
    for kind, holder in [("OriginalTasteContainer", "MintTub"), ("OriginalTasteContainer", "StrawberryTub"),
                         ("AddOnStuffBox", "BananaBowl")]:
        found = game.find(kind, holder)
        if found and 0 < found[0]["x"] < 1:
            game.drag((found[0]["x"], found[0]["y"]), (0.5, 0.68), 0.5)
            game.ask("wait 0.8")
    for _ in range(40):
        button = game.find("BlenderButton")[0]
        if button["fields"]["enable"]:
            break
        game.ask("wait 0.25")
    game.ask(f"down {button['x']} {button['y']}")
    game.ask("wait 6")
    game.ask("up")
    kitchen = game.frames()
    game.wait_for("MakeIcecreamScene")
    game.close()
    return intro, shop, kitchen, game.memory


class Pixels:
    """Reads a window's pixels from the display, to see when a program first draws into it."""

    class XImage(ctypes.Structure):
        _fields_ = [("width", ctypes.c_int), ("height", ctypes.c_int), ("xoffset", ctypes.c_int),
                    ("format", ctypes.c_int), ("data", ctypes.c_void_p), ("byte_order", ctypes.c_int),
                    ("bitmap_unit", ctypes.c_int), ("bitmap_bit_order", ctypes.c_int),
                    ("bitmap_pad", ctypes.c_int), ("depth", ctypes.c_int), ("bytes_per_line", ctypes.c_int)]

    class Attributes(ctypes.Structure):
        # The fields that come first, and room for the rest.
        _fields_ = [("x", ctypes.c_int), ("y", ctypes.c_int), ("width", ctypes.c_int),
                    ("height", ctypes.c_int), ("rest", ctypes.c_char * 256)]

    def __init__(self, display):
        self.x = ctypes.CDLL(ctypes.util.find_library("X11"))
        self.x.XOpenDisplay.restype = ctypes.c_void_p
        self.x.XOpenDisplay.argtypes = [ctypes.c_char_p]
        self.x.XGetImage.restype = ctypes.POINTER(Pixels.XImage)
        self.x.XGetImage.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_int, ctypes.c_uint,
                                     ctypes.c_uint, ctypes.c_ulong, ctypes.c_int]
        self.x.XGetWindowAttributes.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.POINTER(Pixels.Attributes)]
        self.x.XFree.argtypes = [ctypes.c_void_p]
        self.x.XCloseDisplay.argtypes = [ctypes.c_void_p]
        # A window that changes as it is read makes an error, which would otherwise end this process.
        self.ignore = ctypes.CFUNCTYPE(ctypes.c_int, ctypes.c_void_p, ctypes.c_void_p)(lambda *_: 0)
        self.x.XSetErrorHandler.argtypes = [ctypes.c_void_p]
        self.x.XSetErrorHandler(ctypes.cast(self.ignore, ctypes.c_void_p))
        self.display = self.x.XOpenDisplay(display.encode())

    def close(self):
        self.x.XCloseDisplay(self.display)

    def shows_a_picture(self, window):
        """Whether the window holds more than one colour: until a program draws, it holds its background."""
        size = Pixels.Attributes()
        if not self.x.XGetWindowAttributes(self.display, window, ctypes.byref(size)):
            return False
        image = self.x.XGetImage(self.display, window, 0, 0, size.width, size.height, 0xFFFFFFFF, 2)  # ZPixmap
        if not image:
            return False
        data = ctypes.string_at(image.contents.data, image.contents.bytes_per_line * image.contents.height)
        self.x.XFree(image.contents.data)
        self.x.XFree(image)
        return data.count(data[:4]) * 4 != len(data)


def in_a_window(command, on_shown):
    """Runs `command` in a virtual display and hands on_shown its process once a window of it is visible, with
    the seconds that took and those to its first picture, judged by the window's pixels."""
    with subprocess.Popen(["Xvfb", "-displayfd", "1", "-screen", "0", "1280x1400x24", "-nolisten", "tcp"],
                          stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True) as display:
        # The display would otherwise be waited for, for ever, whatever went wrong.
        try:
            environment = dict(os.environ, DISPLAY=":" + display.stdout.readline().strip())
            started = time.monotonic()
            with subprocess.Popen(command, env=environment, stderr=subprocess.PIPE, text=True) as program:
                try:
                    # Asked often, since xdotool's own --sync looks only every half second.
                    while not (found := subprocess.run(
                            ["xdotool", "search", "--onlyvisible", "--pid", str(program.pid)],
                            env=environment, capture_output=True, text=True)).stdout:
                        if program.poll() is not None:
                            sys.exit(f"error: {command[0]} ended with {program.returncode} "
                                     "before it showed a window")
                        time.sleep(0.005)
                    shown = time.monotonic() - started
                    window = int(found.stdout.split()[-1])
                    pixels = Pixels(environment["DISPLAY"])
                    while not pixels.shows_a_picture(window):
                        if time.monotonic() - started > 30:
                            sys.exit(f"error: {command[0]} drew nothing in its window")
                        time.sleep(0.001)
                    first = time.monotonic() - started
                    pixels.close()
                    return on_shown(program, environment, shown, first)
                finally:
                    program.kill()
        finally:
            display.kill()


def window_figures(data_dir):
    """The game's first window and picture, its own word on the picture and on its first frame, and the CPU it
    uses while hidden."""
    def measure(game, environment, shown, first):
        said = drawn = None
        for line in game.stderr:
            if match := re.search(r"first (picture|frame) came ([\d.]+) s", line):
                if match.group(1) == "picture":
                    said = float(match.group(2))
                # The first frame that the game draws comes after its launch picture, where it shows one.
                if "launch picture" not in line:
                    drawn = float(match.group(2))
                    break
        if said is None:
            sys.exit("error: the game ended without saying when its first picture came")
        time.sleep(3)
        window = subprocess.run(["xdotool", "search", "--pid", str(game.pid)], env=environment,
                                capture_output=True, text=True).stdout.split()[-1]
        subprocess.run(["xdotool", "windowunmap", window], env=environment, check=True)
        time.sleep(2)
        before = cpu_seconds(game.pid)
        time.sleep(10)
        return shown, first, said, drawn, (cpu_seconds(game.pid) - before) / 10

    return in_a_window([f"{BUILD}/scoops", "--size", SIZE, "--data-dir", data_dir], measure)


def tuxpaint_figures():
    def measure(program, _environment, shown, first):
        memory = PeakMemory(program.pid)
        time.sleep(5)
        return shown, first, memory.stop()

    # Without its lock file it starts even when it was started moments before, by a run of this bench.
    return in_a_window(["tuxpaint", "--windowed", "--nosound", "--nofancycursors", "--nolockfile"], measure)


def describe(name, frames):
    return f"{name:8} median {frames['median']:5.1f} ms, p99 {frames['p99']:5.1f} ms, max {frames['max']:5.1f} ms"


def main():
    with tempfile.TemporaryDirectory() as data_dir:
        shown, first, said, drawn, hidden_cpu = window_figures(data_dir + "/window")
        # Reading a process's memory map stalls its threads, so frames and memory come from two visits.
        intro, shop, kitchen, _ = visit(data_dir + "/frames", watched=False)
        *_, memory = visit(data_dir + "/memory", watched=True)
    print(f"first picture   {first:.2f} s after the start, by the window's pixels (target 0.25 s); "
          f"by the game's own word {said:.2f} s, and its first frame {drawn:.2f} s; window after {shown:.2f} s")
    print(f"peak memory     {memory.resident:.0f} MB resident, {memory.proportional:.0f} MB proportional, "
          "over a visit to shop and kitchen (target 190 MB)")
    print("frames, drawn at " + SIZE + " (targets: p99 16.7 ms, max 33 ms)")
    for name, frames in [("intro", intro), ("shop", shop), ("kitchen", kitchen)]:
        print("  " + describe(name, frames))
    print(f"hidden          {100 * hidden_cpu:.1f} % of a core")
    if subprocess.run(["which", "tuxpaint"], capture_output=True).returncode == 0:
        shown, first, memory = tuxpaint_figures()
        print(f"tuxpaint        first picture {first:.2f} s, window after {shown:.2f} s; "
              f"peak memory {memory.resident:.0f} MB resident, {memory.proportional:.0f} MB proportional")
    else:
        print("tuxpaint        not installed, so not compared")


if __name__ == "__main__":
    main()
