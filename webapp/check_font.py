#!/usr/bin/python3
"""Checks that the browser build's font draws every text of the game: each character of every
string in the text tables and of every string literal in the game's sources must have a glyph.
Prints what is missing and where; exit status 1 then.

usage: check_font.py SOURCE_ROOT FONT.ttf
"""
import json
import os
import re
import sys

from fontTools.ttLib import TTFont

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from font_subset import GAME_FOLDERS  # noqa: E402  the same folders the subset reads

# A C++ string literal (any prefix, not raw), with its escapes.
LITERAL = re.compile(r'(?:u8|u|U|L)?"((?:[^"\\\n]|\\.)*)"')
RAW_LITERAL = re.compile(r'(?:u8|u|U|L)?R"([^(\s]*)\((.*?)\)\1"', re.S)


def literals(path):
    with open(path, encoding="utf-8") as f:
        code = f.read()
    for m in RAW_LITERAL.finditer(code):
        yield m.group(2)
    code = RAW_LITERAL.sub("", code)
    # Comments are not shown; drop them so that quotes inside them do not pair up.
    code = re.sub(r"//[^\n]*|/\*.*?\*/", "", code, flags=re.S)
    for m in LITERAL.finditer(code):
        yield re.sub(r"\\.", "", m.group(1))


def json_strings(value):
    if isinstance(value, str):
        yield value
    elif isinstance(value, dict):
        for k, v in value.items():
            yield from json_strings(v)
    elif isinstance(value, list):
        for v in value:
            yield from json_strings(v)


def texts(root):
    for folder in GAME_FOLDERS:
        for dirpath, dirnames, filenames in os.walk(os.path.join(root, folder)):
            dirnames.sort()
            for name in sorted(filenames):
                path = os.path.join(dirpath, name)
                if name.endswith(".json"):
                    with open(path, encoding="utf-8") as f:
                        yield from ((path, s) for s in json_strings(json.load(f)))
                elif name.endswith((".cpp", ".h", ".in")):
                    yield from ((path, s) for s in literals(path))


def main():
    root, font = sys.argv[1:3]
    cmap = TTFont(font, fontNumber=0).getBestCmap()
    missing = {}
    count = 0
    for path, text in texts(root):
        count += 1
        for c in text:
            if c >= " " and ord(c) not in cmap:
                missing.setdefault(c, set()).add(os.path.relpath(path, root))
    for c, paths in sorted(missing.items()):
        print(f"no glyph for {c!r} (U+{ord(c):04X}), used in {', '.join(sorted(paths))}")
    if missing:
        return 1
    print(f"{os.path.basename(font)} draws all {count} texts")
    return 0


if __name__ == "__main__":
    sys.exit(main())
