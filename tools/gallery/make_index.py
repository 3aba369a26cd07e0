#!/usr/bin/env python3
"""Writes index.html into the gallery folder the tests fill: every picture, grouped by the word its name
starts with, with the game classes that were on screen (the <name>.txt beside it)."""

import html
import pathlib
import sys


def main() -> int:
    if len(sys.argv) != 2:
        print("usage: make_index.py <gallery folder>", file=sys.stderr)
        return 2
    folder = pathlib.Path(sys.argv[1])
    pictures = sorted(folder.glob("*.png"))
    if not pictures:
        print(f"make_index.py: no pictures in {folder}", file=sys.stderr)
        return 1
    groups: dict[str, list[pathlib.Path]] = {}
    for picture in pictures:
        groups.setdefault(picture.stem.split("_", 1)[0], []).append(picture)

    parts = [
        "<!DOCTYPE html>",
        '<html lang="ja"><head><meta charset="utf-8"><title>Screen gallery</title>',
        "<style>body{font-family:sans-serif;margin:1em}figure{display:inline-block;margin:.5em;"
        "vertical-align:top;width:330px}img{width:320px;border:1px solid #ccc}"
        "figcaption{font-size:12px;word-wrap:break-word}</style></head><body>",
        f"<h1>Screen gallery ({len(pictures)} pictures)</h1>",
        "<p>" + " · ".join(f'<a href="#{html.escape(g)}">{html.escape(g)}</a>' for g in groups) + "</p>",
    ]
    for group, members in groups.items():
        parts.append(f'<h2 id="{html.escape(group)}">{html.escape(group)}</h2>')
        for picture in members:
            notes = picture.with_suffix(".txt")
            scene = notes.read_text(encoding="utf-8").strip() if notes.exists() else ""
            parts.append(
                f'<figure><a href="{html.escape(picture.name)}"><img src="{html.escape(picture.name)}" '
                f'alt="{html.escape(picture.stem)}"></a><figcaption><b>{html.escape(picture.stem)}</b>'
                f"<br>{html.escape(scene)}</figcaption></figure>")
    parts.append("</body></html>")
    (folder / "index.html").write_text("\n".join(parts) + "\n", encoding="utf-8")
    print(f"gallery: {folder / 'index.html'} ({len(pictures)} pictures)")
    return 0


if __name__ == "__main__":
    sys.exit(main())
