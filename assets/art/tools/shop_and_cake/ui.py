"""Interface icons (64 x 64), the paper panel, the title ribbon and the empty work slot."""
import math

from draw import (OUT, Defs, circle, dashed_ellipse, el, ellipse, g, heart_path, path, poly,
                  rect, round_rect_path, shadow, smooth, star_points, stroke_path, svg)
from palette import CHAR_DEEP, CHAR_LIGHT, CHAR_MAIN, CREAM, CREAM_DEEP, PAPER, WOOD_DARK

GOLD = "#f7cf5c"
GOLD_DEEP = "#e9a93a"
SKY = "#9fd0f0"


def _icon(name, *parts, defs=None):
    return svg(64, 64, g(*parts), defs)


def gear():
    teeth = []
    for i in range(16):
        a = i * math.pi / 8 + math.pi / 16
        r = 28 if (i // 1) % 2 == 0 else 21
        for k in (-0.16, 0.16):
            teeth.append((32 + r * math.cos(a + k), 32 + r * math.sin(a + k)))
    return _icon("settings",
                 shadow(32, 60, 20, 3, 0.15),
                 poly(teeth, "#e8e1da", sw=3.5),
                 circle(32, 32, 16, "#f6f1ea", sw=3),
                 circle(32, 32, 7, CHAR_MAIN[0], sw=3),
                 stroke_path("M22,22 Q26,18 32,17", color="#ffffff", sw=3, opacity=0.8))


def music():
    return _icon("music",
                 path("M24,46 V16 L50,10 V40", fill="none", sw=4),
                 path("M24,16 L50,10 V18 L24,24 Z", fill=CHAR_MAIN[0], sw=3),
                 ellipse(18, 47, 8, 6.5, CHAR_MAIN[0], sw=3.2, transform="rotate(-20 18 47)"),
                 ellipse(44, 41, 8, 6.5, CHAR_MAIN[0], sw=3.2, transform="rotate(-20 44 41)"),
                 ellipse(15, 44, 3, 1.8, "#ffffff", stroke=False, opacity=0.8),
                 ellipse(41, 38, 3, 1.8, "#ffffff", stroke=False, opacity=0.8))


def sfx():
    return _icon("sfx",
                 path("M10,25 H20 L34,13 V51 L20,39 H10 Q7,39 7,36 V28 Q7,25 10,25 Z",
                      fill=CHAR_MAIN[2], sw=3.5),
                 stroke_path("M42,24 Q47,32 42,40", sw=4),
                 stroke_path("M48,17 Q58,32 48,47", sw=4),
                 ellipse(15, 29, 3, 2, "#ffffff", stroke=False, opacity=0.8))


def coin():
    return _icon("coin",
                 shadow(32, 58, 20, 3, 0.15),
                 circle(32, 32, 25, GOLD_DEEP, sw=3.5),
                 circle(32, 30, 23, GOLD, stroke=False),
                 circle(32, 30, 16, "none", sw=2.5, stroke_opacity=0.6),
                 path(heart_path(32, 30, 8), fill="#fff1b8", sw=2.5),
                 stroke_path("M17,22 Q20,14 28,11", color="#ffffff", sw=3, opacity=0.8))


def clock():
    ticks = "".join(stroke_path(f"M{32 + 17 * math.cos(a):.1f},{33 + 17 * math.sin(a):.1f} "
                                f"L{32 + 20 * math.cos(a):.1f},{33 + 20 * math.sin(a):.1f}",
                                sw=2.5)
                    for a in [i * math.pi / 2 for i in range(4)])
    return _icon("clock",
                 path("M14,14 L20,8 M50,14 L44,8", sw=4),
                 circle(32, 33, 25, CHAR_MAIN[1], sw=3.5),
                 circle(32, 33, 20, "#fffaf0", sw=2.5),
                 ticks,
                 stroke_path("M32,33 V21 M32,33 L41,38", sw=3.5),
                 circle(32, 33, 2.5, OUT, stroke=False))


def customer():
    return _icon("customer",
                 path("M12,56 Q12,36 32,36 Q52,36 52,56 Z", fill=SKY, sw=3.5),
                 circle(32, 22, 12, "#ffe3cf", sw=3.5),
                 path("M20,20 Q20,9 32,9 Q44,9 44,20 Q38,14 30,16 Q24,17 20,20 Z",
                      fill=WOOD_DARK, sw=3),
                 circle(27.5, 23, 1.8, OUT, stroke=False),
                 circle(36.5, 23, 1.8, OUT, stroke=False),
                 ellipse(24, 27, 2.5, 1.5, "#f7a6bd", stroke=False, opacity=0.8))


def heart():
    return _icon("heart",
                 shadow(32, 58, 18, 3, 0.15),
                 path(heart_path(32, 32, 24), fill=CHAR_DEEP[0], sw=3.5),
                 path("M17,22 Q20,14 27,15", fill="none", sw=4, color="#ffffff",
                      opacity=0.8))


def flag():
    return _icon("flag",
                 ellipse(20, 56, 12, 4, "#d8c6b0", sw=3),
                 stroke_path("M20,56 V8", sw=4),
                 path("M22,10 Q34,6 40,11 Q48,16 56,12 V34 Q48,38 40,33 Q34,28 22,32 Z",
                      fill=CHAR_MAIN[2], sw=3.2),
                 path(smooth(star_points(38, 21, 6, 2.8)), fill="#fff1b8", sw=2),
                 circle(20, 7, 3.5, GOLD, sw=2.5))


def check():
    return _icon("check",
                 circle(32, 32, 26, CHAR_MAIN[2], sw=3.5),
                 stroke_path("M19,33 L28,42 L46,22", color=OUT, sw=10),
                 stroke_path("M19,33 L28,42 L46,22", color="#ffffff", sw=5))


def calendar():
    cells = ""
    for r in range(3):
        for c in range(4):
            cx, cy = 17 + c * 10, 32 + r * 8
            if (r, c) == (1, 2):
                cells += path(heart_path(cx, cy, 4.2), fill=CHAR_DEEP[0], stroke=False)
            else:
                cells += el("rect", x=cx - 3, y=cy - 2.5, width=6, height=5, rx=1.5, ry=1.5,
                            fill="#e8d7c0")
    return _icon("calendar",
                 rect(8, 12, 48, 46, "#fffaf0", r=8),
                 path("M8,26 V20 Q8,12 16,12 H48 Q56,12 56,20 V26 Z", fill=CHAR_MAIN[0],
                      sw=3.5),
                 cells,
                 rect(17, 6, 6, 12, "#f6f1ea", r=3, sw=2.8),
                 rect(41, 6, 6, 12, "#f6f1ea", r=3, sw=2.8))


def arrow(direction):
    d = "M52,26 H32 V14 L8,32 L32,50 V38 H52 Q56,38 56,34 V30 Q56,26 52,26 Z"
    body = path(d, fill=CHAR_MAIN[5], sw=3.5)
    shine = stroke_path("M30,20 L16,31", color="#ffffff", sw=3, opacity=0.7)
    inner = g(body, shine) if direction < 0 else g(body, shine,
                                                   transform="translate(64 0) scale(-1 1)")
    return _icon("arrow", shadow(32, 58, 18, 3, 0.12), inner)


def close():
    cross = "M20,20 L44,44 M44,20 L20,44"
    return _icon("close",
                 circle(32, 32, 26, CHAR_LIGHT[0], sw=3.5),
                 stroke_path(cross, color=OUT, sw=11),
                 stroke_path(cross, color="#ffffff", sw=5.5))


def album():
    """A pink photo album with a framed cake on its cover."""
    return _icon("album",
                 shadow(32, 59, 20, 3, 0.15),
                 rect(10, 7, 44, 50, CHAR_MAIN[0], r=6, sw=3.2),
                 stroke_path("M17,8 V56", sw=3),
                 rect(22, 15, 26, 26, CREAM, r=4, sw=2.6),
                 path("M26,37 H44 V32 Q44,29 41,29 H29 Q26,29 26,32 Z", fill=GOLD, sw=2.2),
                 path("M29,29 V25 Q29,23 31,23 H39 Q41,23 41,25 V29", fill="#ffffff", sw=2.2),
                 stroke_path("M35,23 V18", sw=2),
                 circle(35, 17, 1.8, GOLD, sw=1.6),
                 stroke_path("M25,48 Q35,52 45,48", color="#ffffff", sw=2.5, opacity=0.8))


def paper():
    """Cream paper panel with a stitched border; stretch it only in proportion."""
    w, h = 800, 600
    d = Defs("paper")
    fill = d.linear("fill", [(0, "#fff9ee"), (1, PAPER)])
    parts = [
        el("rect", x=10, y=18, width=784, height=578, rx=40, ry=40, fill=OUT, opacity=0.15),
        rect(4, 4, 788, 582, fill, r=38, sw=4),
        el("rect", x=22, y=22, width=752, height=546, rx=26, ry=26, fill="none",
           stroke=CREAM_DEEP, stroke_width=3, stroke_dasharray="14 10",
           stroke_linecap="round"),
    ]
    k = 0
    for y in range(60, 560, 46):
        for x in range(60, 760, 58):
            ox = (k * 29) % 23 - 11
            oy = (k * 17) % 19 - 9
            parts.append(circle(x + ox, y + oy, 1.6 + (k % 3) * 0.5, "#f0dcbc", stroke=False,
                                opacity=0.6))
            k += 1
    parts.append(el("rect", x=30, y=10, width=740, height=10, rx=5, ry=5, fill="#ffffff",
                    opacity=0.6))
    return svg(w, h, g(*parts), d)


def ribbon():
    w, h = 600, 120
    d = Defs("ribbon")
    band = d.linear("band", [(0, "#f9b3c5"), (1, CHAR_MAIN[0])])
    parts = [
        el("path", d="M20,52 H92 V104 H20 L44,78 Z", fill=OUT, opacity=0.12,
           transform="translate(4 6)"),
        path("M12,44 H96 V100 H12 L38,72 Z", fill=CHAR_DEEP[0]),
        path("M588,44 H504 V100 H588 L562,72 Z", fill=CHAR_DEEP[0]),
        path("M96,100 L74,88 V100 Z", fill="#b94a68"),
        path("M504,100 L526,88 V100 Z", fill="#b94a68"),
        path("M74,18 Q300,2 526,18 V88 Q300,72 74,88 Z", fill=band, sw=4),
        stroke_path("M90,30 Q300,16 510,30", color="#ffffff", sw=3, opacity=0.55,
                    stroke_dasharray="10 8"),
        stroke_path("M90,76 Q300,62 510,76", color="#ffffff", sw=3, opacity=0.55,
                    stroke_dasharray="10 8"),
    ]
    return svg(w, h, g(*parts), d)


def empty_slot():
    """The empty work slot of the assignment window: a dashed ring round a plus."""
    line = "#c9a385"
    parts = [
        circle(80, 80, 70, "#fbead6", stroke=False),
        dashed_ellipse(80, 80, 70, 70, 18, 14 / 24, color=line, sw=5),
        circle(80, 80, 30, "#ffffff", stroke=False),
        el("circle", cx=80, cy=80, r=30, fill="none", stroke=line, stroke_width=4),
        rect(74, 62, 12, 36, line, r=6, stroke=False),
        rect(62, 74, 36, 12, line, r=6, stroke=False),
    ]
    return svg(160, 160, g(*parts))


def pictures():
    return {
        "assign/empty_slot.svg": empty_slot(),
        "ui/settings.svg": gear(),
        "ui/music.svg": music(),
        "ui/sfx.svg": sfx(),
        "ui/coin.svg": coin(),
        "ui/clock.svg": clock(),
        "ui/customer.svg": customer(),
        "ui/heart.svg": heart(),
        "ui/flag.svg": flag(),
        "ui/check.svg": check(),
        "ui/calendar.svg": calendar(),
        "ui/arrow_left.svg": arrow(-1),
        "ui/arrow_right.svg": arrow(1),
        "ui/close.svg": close(),
        "ui/album.svg": album(),
        "ui/paper.svg": paper(),
        "ui/ribbon.svg": ribbon(),
    }
