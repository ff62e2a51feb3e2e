#!/usr/bin/env python3
"""Fails on any include in src/ that runs against the layers.

Includes run one way: app > game > toolkit, framework > platform > engine. Inside the framework,
advertising, crosspromotion and starter stand on base and deploy and never on each other;
toolkit/media may ask framework/deploy for the store.

    tools/include_direction.py [ROOT]   prints each wrong include as file:line: text, and exits 1
"""

import pathlib
import re
import sys

# The parts of src/, most specific first, and what each may include besides itself.
BELOW = {
    "engine": [],
    "platform": ["engine"],
    "framework/base": ["platform", "engine"],
    "framework/deploy": ["platform", "engine"],
    "framework/advertising": ["framework/base", "framework/deploy", "platform", "engine"],
    "framework/crosspromotion": ["framework/base", "framework/deploy", "platform", "engine"],
    "framework/starter": ["framework/base", "framework/deploy", "platform", "engine"],
    "toolkit/interaction": ["platform", "engine"],
    "toolkit/media": ["toolkit/interaction", "framework/deploy", "platform", "engine"],
}
BELOW["game"] = [part for part in BELOW]
BELOW["app"] = BELOW["game"] + ["game"]

INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"')


def part_of(path):
    """The part that a path below src/ belongs to, or None."""
    for part in sorted(BELOW, key=len, reverse=True):
        if path == part or path.startswith(part + "/"):
            return part
    return None


def wrong_includes(src):
    for file in sorted(src.rglob("*")):
        if file.suffix not in (".h", ".cpp"):
            continue
        source = file.relative_to(src).as_posix()
        part = part_of(source)
        if part is None:
            yield f"src/{source}:1: stands in no part of the layers"
            continue
        for number, line in enumerate(file.read_text(encoding="utf-8").splitlines(), 1):
            match = INCLUDE.match(line)
            if not match:
                continue
            target = match.group(1)
            if "/" not in target:
                # A neighbour in the same folder.
                continue
            wanted = part_of(target)
            if wanted is None or (wanted != part and wanted not in BELOW[part]):
                yield f"src/{source}:{number}: {part} may not include {target}"


def main():
    root = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else ".")
    wrong = list(wrong_includes(root / "src"))
    for line in wrong:
        print(line)
    if wrong:
        print(f"{len(wrong)} includes run against the layers", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
