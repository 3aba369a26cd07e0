#!/usr/bin/env python3
"""Fails naming every scene class that no picture of the gallery folder shows (the <name>.txt beside each
picture lists the game classes that were on screen)."""

import pathlib
import re
import sys


def main() -> int:
    if len(sys.argv) < 3:
        print("usage: check_scenes.py <gallery folder> CLASS...", file=sys.stderr)
        return 2
    folder = pathlib.Path(sys.argv[1])
    shown: set[str] = set()
    for notes in folder.glob("*.txt"):
        if notes.with_suffix(".png").exists():
            shown.update(re.split(r",\s*", notes.read_text(encoding="utf-8").strip()))
    missing = [name for name in sys.argv[2:] if name not in shown]
    if missing:
        print("no gallery picture shows: " + ", ".join(missing), file=sys.stderr)
        return 1
    print(f"every one of the {len(sys.argv) - 2} scene classes is in the gallery")
    return 0


if __name__ == "__main__":
    sys.exit(main())
