"""Writes the shop, interface, screen and cake pictures into assets/art.

Run from anywhere: python3 assets/art/tools/shop_and_cake [group ...]
"""
import os
import sys

import cake
import ending
import intro
import menu
import shop_furniture
import shop_room
import shop_signs
import tutorial
import ui

GROUPS = {
    "cake": cake.pictures,
    "ending": ending.pictures,
    "intro": intro.pictures,
    "menu": menu.pictures,
    "shop_room": shop_room.pictures,
    "shop_furniture": shop_furniture.pictures,
    "shop_signs": shop_signs.pictures,
    "tutorial": tutorial.pictures,
    "ui": ui.pictures,
}


def main(args):
    art_root = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
    chosen = args or list(GROUPS)
    for group in chosen:
        for rel, text in GROUPS[group]().items():
            target = os.path.join(art_root, rel)
            os.makedirs(os.path.dirname(target), exist_ok=True)
            with open(target, "w", encoding="utf-8") as f:
                f.write(text)
            print(rel)


if __name__ == "__main__":
    main(sys.argv[1:])
