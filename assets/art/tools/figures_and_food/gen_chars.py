"""Writes chars/: walking figures, heads, portraits, ID cards, badges, ring and shadow."""
from svgkit import (document, write, rect, circle, ellipse, path, g, defs, radial_gradient,
                    lighter, darker, OUTLINE)
from figure import figure, pocket, W, H
from bust import bust_picture, portrait
from cast import FRIENDS, ORDER


def walking_set(cid, p):
    for view in ("front", "back"):
        for carry in (False, True):
            for frame in ("stand", "walk1", "walk2"):
                name = f"chars/{cid}_{view}_{'carry_' if carry else ''}{frame}.svg"
                write(name, document(W, H, figure(p, view, frame, carry)))


def head_picture(p):
    return document(160, 160, bust_picture(p, 84, 82, 1.15, 4.5))


def badge(p):
    col = p["colour"]
    ring = circle(60, 62, 55, col, sw=4) + circle(60, 62, 47, lighter(col, 0.75), None)
    # the shoulders end on the inner circle, so nothing spills outside the badge
    scale = 0.8
    cx, cy = 62, 54
    inner = ("arc", (60 - cx) / scale, (62 - cy) / scale, 47 / scale)
    return document(120, 120, ring, bust_picture(p, cx, cy, scale, 3.5, inner),
                    circle(60, 62, 47, "none", OUTLINE, 2.2))


def idcard(p):
    col = p["colour"]
    o = p["outfit"]
    card = (rect(4, 6, 334, 142, 22, OUTLINE, None, opacity=0.18)
            + rect(2, 2, 334, 142, 22, lighter(col, 0.55), sw=4)
            + path("M 2,24 Q 2,2 24,2 L 314,2 Q 336,2 336,24 L 336,30 L 2,30 Z", fill=col, stroke=None)
            + path("M 2,30 L 336,30", stroke=darker(col, 0.15), sw=2)
            + rect(2, 2, 334, 142, 22, "none", sw=4)
            + rect(150, 10, 40, 12, 6, lighter(col, 0.8), sw=2.5))
    photo = rect(14, 38, 118, 96, 14, "#fffaf2", sw=3.5)
    # head in the photo frame, shoulders cut by its bottom edge
    # long hair ends 72 head units below the head centre: that is where the frame cuts the bust
    bust = bust_picture(p, 75, 132 - 72 * 0.7, 0.7, 3.2, ("flat", 72))
    label = rect(148, 44, 176, 52, 16, "#fffaf2", sw=3, fill_opacity=0.9)
    dots = "".join(circle(160 + 16 * i, 118, 4, col if i % 2 == 0 else lighter(col, 0.3), None) for i in range(6))
    mark = g(pocket(o.get("pocket", "heart"), 0, 0, o["accent"], 1.6), transform="translate(300,116) scale(1.8)")
    return document(340, 150, card, photo, bust, label, dots, mark)


def active_ring():
    glow = radial_gradient("glow", [("0%", "#ffffff", 0.0), ("62%", "#ffffff", 0.15),
                                    ("82%", "#ffffff", 0.85), ("100%", "#ffffff", 0.0)])
    return document(120, 50, defs(glow), ellipse(60, 25, 58, 23, "url(#glow)", None),
                    ellipse(60, 25, 46, 16, "none", "#ffffff", 3, opacity=0.9))


def shadow():
    return document(90, 30, ellipse(45, 15, 43, 13, "#3a2218", None, opacity=0.12),
                    ellipse(45, 15, 33, 9, "#3a2218", None, opacity=0.14))


if __name__ == "__main__":
    for cid in ORDER:
        p = FRIENDS[cid]
        walking_set(cid, p)
        write(f"chars/{cid}_head.svg", head_picture(p))
        write(f"chars/{cid}_badge.svg", badge(p))
        write(f"chars/{cid}_idcard.svg", idcard(p))
        write(f"chars/{cid}_portrait.svg", document(480, 600, portrait(p, cid)))
        for mood in ("busy", "tired"):
            write(f"chars/{cid}_portrait_{mood}.svg",
                  document(480, 600, portrait(p, cid, mood=mood)))
    write("chars/active_ring.svg", active_ring())
    write("chars/shadow.svg", shadow())
