"""Writes chars/: walking figures, heads, portraits, ID cards, badges, ring and shadow."""
from svgkit import document, write
from figure import figure, W, H
from cast import FRIENDS, ORDER


def walking_set(cid, p):
    for view in ("front", "back"):
        for carry in (False, True):
            for frame in ("stand", "walk1", "walk2"):
                name = f"chars/{cid}_{view}_{'carry_' if carry else ''}{frame}.svg"
                write(name, document(W, H, figure(p, view, frame, carry)))


if __name__ == "__main__":
    for cid in ORDER:
        walking_set(cid, FRIENDS[cid])
