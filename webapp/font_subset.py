#!/usr/bin/python3
"""Cuts the CJK font down to the characters the game can show, for the browser build.

The characters are read from the game itself, at build time: every text table and every source
file of the game's folders (string literals and all), plus printable ASCII. A new text thus
brings its glyphs along. Writes the font and a depfile naming every file read.

usage: font_subset.py SOURCE_ROOT FONT OUT.ttf DEPFILE [--hinted]
  --hinted  keep the font's hinting, so that text measures as with the whole font (the
            Windows package's font stands in for a system font that is hinted)
"""
import os
import sys

import logging

from fontTools import subset

# The folders whose files hold what the game shows (the layer order of the tree), and what
# counts as one of their files.
GAME_FOLDERS = ["engine", "state", "audio", "screens", "shopday", "planning", "scenes", "app",
                "assets/texts"]
SUFFIXES = (".cpp", ".h", ".in", ".json", "CMakeLists.txt")


def game_files(root):
    for folder in GAME_FOLDERS:
        for dirpath, dirnames, filenames in os.walk(os.path.join(root, folder)):
            dirnames.sort()
            for name in sorted(filenames):
                if name.endswith(SUFFIXES):
                    yield os.path.join(dirpath, name)


def main():
    root, font, out, depfile = sys.argv[1:5]
    hinted = sys.argv[5:] == ["--hinted"]
    logging.getLogger("fontTools").setLevel(logging.WARNING + 10)  # tables it cannot cut
    files = list(game_files(root))
    chars = {chr(c) for c in range(0x20, 0x7F)}
    for path in files:
        with open(path, encoding="utf-8") as f:
            chars |= {c for c in f.read() if c >= " "}

    options = subset.Options()
    options.font_number = 0         # the first face of a collection
    options.layout_features = ["*"]  # keep kerning and shaping for HarfBuzz
    options.hinting = hinted         # drawn large and smoothed: hints only add bytes
    options.name_IDs = ["*"]
    options.notdef_outline = True
    ttfont = subset.load_font(font, options)
    subsetter = subset.Subsetter(options)
    subsetter.populate(text="".join(sorted(chars)))
    subsetter.subset(ttfont)
    subset.save_font(ttfont, out, options)

    with open(depfile, "w", encoding="utf-8") as f:
        deps = " ".join(p.replace(" ", "\\ ") for p in [font] + files)
        f.write(f"{out}: {deps}\n")


if __name__ == "__main__":
    main()
