"""Ending: the festival garden, the long festival table and confetti pieces to tint."""
import math

from draw import (OUT, Defs, circle, el, ellipse, g, heart_path, path, poly, rect, shadow,
                  smooth, star_points, stroke_path, svg, ring_points)
from figures import at, bunting, bush, tree
from palette import CHAR_DEEP, CHAR_LIGHT, CHAR_MAIN, LEAF, LEAF_DARK, WOOD, WOOD_DARK

PENNANTS = [CHAR_MAIN[0], CHAR_MAIN[5], CHAR_MAIN[2], CHAR_MAIN[1], CHAR_MAIN[4], "#8ecdf2"]


def _lantern(x, y, colour):
    return "".join([
        stroke_path(f"M{x},{y - 40} V{y - 26}", sw=2.5),
        rect(x - 12, y - 30, 24, 8, "#e9d7c2", r=3, sw=2.5),
        ellipse(x, y, 30, 26, colour, sw=3),
        stroke_path(f"M{x - 16},{y - 20} Q{x - 24},{y} {x - 16},{y + 20} M{x},{y - 26} V{y + 26} "
                    f"M{x + 16},{y - 20} Q{x + 24},{y} {x + 16},{y + 20}", sw=2,
                    opacity=0.5),
        rect(x - 10, y + 22, 20, 8, "#e9d7c2", r=3, sw=2.5),
        circle(x, y, 40, "#fff3c4", stroke=False, opacity=0.25),
    ])


def _stall(x, base, w, colour):
    """A small striped festival tent."""
    top = base - 260
    parts = [rect(x + 10, top + 70, w - 20, 190, "#fff6ea", sw=3.5),
             rect(x + 30, base - 90, w - 60, 70, "#f2d3ae", r=8, sw=3)]
    stripes = w / 6
    for i in range(6):
        sx = x + i * stripes
        parts.append(path(f"M{x + w / 2},{top} L{sx},{top + 70} Q{sx + stripes / 2},{top + 92} "
                          f"{sx + stripes},{top + 70} Z",
                          fill=colour if i % 2 == 0 else "#fffaf3", sw=3))
    parts.append(circle(x + w / 2, top - 6, 8, CHAR_MAIN[5], sw=3))
    for i in range(3):
        parts.append(circle(x + 60 + i * (w - 120) / 2, base - 104, 16,
                            [CHAR_LIGHT[0], CHAR_LIGHT[2], CHAR_LIGHT[5]][i], sw=3))
    return "".join(parts)


def bg():
    w, h = 1920, 1080
    d = Defs("endbg")
    sky = d.linear("sky", [(0, "#bfe3f2"), (0.6, "#fdeedd"), (1, "#ffe4c4")])
    grass = d.linear("grass", [(0, "#bfe3a6"), (1, "#9fd08e")])
    parts = [el("rect", x=0, y=0, width=w, height=h, fill=sky)]
    for cx, cy, s in [(260, 130, 1.4), (900, 90, 1.0), (1560, 150, 1.3)]:
        parts.append(path(smooth(ring_points(cx, cy, 110 * s, 34 * s, 12, wobble=0.12)),
                          fill="#ffffff", stroke=False, opacity=0.85))
    parts.append(path("M0,620 Q320,470 700,600 Q1100,480 1500,590 Q1760,520 1920,580 V1080 H0 Z",
                      fill="#d3ecc0", sw=3.5))
    parts.append(path("M0,700 Q480,640 960,690 Q1440,640 1920,690 V1080 H0 Z", fill=grass,
                      sw=3.5))
    for x in range(40, w, 90):
        y = 760 + (x * 37) % 260
        parts.append(stroke_path(f"M{x},{y} l6,-14 M{x + 10},{y} l-2,-16", color="#86c079",
                                 sw=3))
    for x, y, c in [(120, 900, CHAR_MAIN[0]), (300, 980, CHAR_MAIN[5]), (1650, 930, "#ffffff"),
                    (1820, 1000, CHAR_MAIN[0]), (210, 780, "#ffffff"), (1720, 800, CHAR_MAIN[5])]:
        for k in range(5):
            a = k * 2 * math.pi / 5
            parts.append(circle(x + 8 * math.cos(a), y + 8 * math.sin(a), 6, c, sw=2))
        parts.append(circle(x, y, 5, "#f7c948", sw=2))
    parts.append(tree(120, 720, 1.9))
    parts.append(tree(1820, 720, 2.0, "#a9d9a0"))
    parts.append(_stall(230, 760, 300, CHAR_MAIN[0]))
    parts.append(_stall(1400, 760, 300, CHAR_MAIN[2]))
    parts.append(bush(600, 710, 220, 70, LEAF, "#c4e8b8"))
    parts.append(bush(1320, 712, 200, 64, LEAF_DARK, "#b3dea9"))
    # bunting across the square and lanterns on the lines
    parts.append(bunting(0, 120, 1920, 120, 90, 22, PENNANTS, 54))
    parts.append(bunting(0, 300, 960, 220, 40, 10, PENNANTS[::-1], 46))
    parts.append(bunting(960, 220, 1920, 300, 40, 10, PENNANTS[2:] + PENNANTS[:2], 46))
    for x, y, c in [(300, 240, CHAR_LIGHT[0]), (700, 290, CHAR_LIGHT[5]),
                    (1220, 290, CHAR_LIGHT[2]), (1620, 240, CHAR_LIGHT[1])]:
        parts.append(_lantern(x, y, c))
    return svg(w, h, g(*parts), d)


def table():
    """Long festival table in a gingham cloth; the cake stands on the top at (700, 48)."""
    w, h = 1400, 300
    d = Defs("endtable")
    cloth = d.linear("cloth", [(0, "#fffaf3"), (1, "#fbeee6")])
    parts = [
        shadow(700, 292, 690, 10, 0.2),
        rect(120, 240, 26, 56, WOOD_DARK, r=6, sw=3),
        rect(1254, 240, 26, 56, WOOD_DARK, r=6, sw=3),
        path("M20,40 Q20,16 60,16 H1340 Q1380,16 1380,40 V80 H20 Z", fill=cloth, sw=4),
    ]
    # drape with gingham and a scalloped hem
    hem = "M20,76 H1380 V230"
    for i in range(34):
        x = 1380 - (i + 1) * 40
        hem += f" Q{x + 20},256 {x},230"
    hem += " Z"
    parts.append(path(hem, fill="#fff6f0", sw=4))
    for x in range(40, 1380, 50):
        parts.append(el("rect", x=x, y=80, width=25, height=150, fill=CHAR_MAIN[0],
                        opacity=0.28))
    for y in range(90, 230, 50):
        parts.append(el("rect", x=22, y=y, width=1356, height=25, fill=CHAR_MAIN[0],
                        opacity=0.28))
    lace = ""
    for i in range(34):
        x = 20 + i * 40
        lace += circle(x + 20, 243, 5, "#ffffff", sw=2)
    parts.append(lace)
    parts.append(path(hem, fill="none", sw=4))
    parts.append(rect(14, 70, 1372, 16, "#ffffff", r=8, sw=3.5))
    parts.append(el("rect", x=60, y=24, width=1280, height=8, rx=4, ry=4, fill="#ffffff",
                    opacity=0.9))
    return svg(w, h, g(*parts), d)


def confetti(kind):
    if kind == "star":
        body = path("M" + " L".join(f"{x:.1f},{y:.1f}" for x, y in
                                    star_points(15, 16, 13, 6)) + " Z", fill="#ffffff", sw=2)
    elif kind == "heart":
        body = path(heart_path(15, 15, 12), fill="#ffffff", sw=2)
    else:
        body = circle(15, 15, 11, "#ffffff", sw=2)
    return svg(30, 30, g(body))


def pictures():
    return {
        "ending/bg.svg": bg(),
        "ending/table.svg": table(),
        "ending/confetti_star.svg": confetti("star"),
        "ending/confetti_heart.svg": confetti("heart"),
        "ending/confetti_dot.svg": confetti("dot"),
    }
