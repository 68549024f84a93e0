"""The festival cake: stand, three tiers and the decorations that sit on a tier."""
import math

from draw import (OUT, SW, Defs, circle, el, ellipse, g, path, poly, rect, shadow, smooth,
                  star_points, stroke_path, svg)
from palette import CHAR_DEEP, CHAR_LIGHT, CHAR_MAIN, CREAM, FROSTING, SPONGE, SPONGE_DARK

MARGIN = 6

# tier looks, top to bottom: (side light, side dark, band, band2, frosting, drip accent)
TIERS = {
    "tier_top": (260, 130, "#fff6ee", "#f6dcd0", "#f9b8c8", None, FROSTING, "#f48fab"),
    "tier_middle": (360, 150, "#fbd0da", "#f0a9bb", FROSTING, None, "#fffaf3", "#fffaf3"),
    "tier_bottom": (460, 170, SPONGE, SPONGE_DARK, FROSTING, "#f28ca6", FROSTING, FROSTING),
}


def tier_geometry(w, h):
    """Top-face ellipse and base line of a tier picture, also used to stack tiers."""
    rx = w / 2 - MARGIN
    ry = round(h * 0.19)
    top_cy = ry + MARGIN
    base_cy = h - ry - MARGIN
    return rx, ry, top_cy, base_cy


def _front_arc(cx, rx, ry, y):
    """Sampled points of the front half of an ellipse, left to right."""
    pts = []
    for i in range(25):
        a = math.pi - math.pi * i / 24
        pts.append((cx + rx * math.cos(a), y + ry * math.sin(a)))
    return pts


def _band(w, rx, ry, y1, y2, fill, stroke=False):
    cx = w / 2
    d = (f"M{cx - rx},{y1} A{rx},{ry} 0 0 0 {cx + rx},{y1} V{y2} "
         f"A{rx},{ry} 0 0 1 {cx - rx},{y2} Z")
    return path(d, fill=fill, stroke=stroke, sw=2)


def _frosting(w, rx, ry, cy, drops, fill, seed):
    """Frosting over the top face, dripping down the front of the side."""
    cx = w / 2
    pts = []
    for i in range(9):   # back half of the top face, right to left
        a = -math.pi * i / 8
        pts.append((cx + (rx + 2) * math.cos(a), cy + (ry + 1) * math.sin(a)))
    pts = pts[1:-1]
    # The rim corners lead straight into the first and last drop: a point of the edge just
    # beside a corner would make the curve double back on itself there, a spike in the outline.
    left = [(cx - rx - 2, cy + 2)]
    edge = []
    for i in range(1, drops * 2):
        t = i / (drops * 2)
        x = cx - rx + 2 * rx * t
        rel = (x - cx) / rx
        base = cy + ry * math.sqrt(max(0.0, 1 - rel * rel)) + 3
        if i % 2 == 1:
            length = (10 + 9 * ((i * 7 + seed) % 3)) * (1 - 0.5 * rel * rel)
            wid = 2 * rx / (drops * 2) * 0.45
            edge += [(x - wid, base + length * 0.55), (x, base + length),
                     (x + wid, base + length * 0.55)]
        else:
            edge.append((x, base + 1))
    right = [(cx + rx + 2, cy + 2)]
    return path(smooth(pts + left + edge + right, tension=0.9), fill=fill)


def tier(name):
    w, h, side_a, side_b, band, band2, frost, drip = TIERS[name]
    rx, ry, top_cy, base_cy = tier_geometry(w, h)
    cx = w / 2
    d = Defs(name)
    side_fill = d.linear("side", [(0, side_a), (0.55, side_a), (1, side_b)], "0%", "0%",
                         "100%", "0%")
    parts = []
    side = (f"M{cx - rx},{top_cy} V{base_cy} A{rx},{ry} 0 0 0 {cx + rx},{base_cy} "
            f"V{top_cy} Z")
    parts.append(path(side, fill=side_fill))
    mid = (top_cy + base_cy) / 2 + 6
    parts.append(_band(w, rx, ry, mid - 6, mid + 6, band))
    if band2:
        parts.append(_band(w, rx, ry, mid - 2, mid + 2, band2))
    # soft light down the left of the side
    lite = (f"M{cx - rx * 0.82},{top_cy + 16} V{base_cy + ry * 0.5} "
            f"Q{cx - rx * 0.74},{base_cy + ry * 0.65} {cx - rx * 0.66},{base_cy + ry * 0.72} "
            f"V{top_cy + 20} Z")
    parts.append(path(lite, fill="#ffffff", stroke=False, opacity=0.35))
    # outline again so bands never cover it
    parts.append(path(side, fill="none"))
    drops = {"tier_top": 5, "tier_middle": 7, "tier_bottom": 8}[name]
    parts.append(_frosting(w, rx, ry, top_cy, drops, drip, len(name)))
    if drip != frost:
        parts.append(ellipse(cx, top_cy, rx - 12, ry - 5, frost, sw=2.5))
    parts.append(ellipse(cx - rx * 0.35, top_cy - ry * 0.25, rx * 0.22, ry * 0.2, "#ffffff",
                         stroke=False, opacity=0.6))
    return svg(w, h, g(*parts), d)


def stand():
    w, h = 520, 120
    d = Defs("stand")
    plate = d.linear("plate", [(0, "#ffffff"), (1, "#e8f3f4")])
    rim = d.linear("rim", [(0, "#f6a7bb"), (1, "#e7839f")], "0%", "0%", "100%", "0%")
    parts = [
        shadow(260, 110, 120, 8, 0.15),
        path("M225,56 Q238,80 232,96 H288 Q282,80 295,56 Z", fill="#f6f9f9"),
        ellipse(260, 100, 78, 12, "#f3f7f7"),
        path("M182,100 A78,12 0 0 0 338,100", fill="none", sw=2, color="#c9dcdd"),
        ellipse(260, 40, 254, 28, rim),
        ellipse(260, 32, 254, 26, plate),
        ellipse(260, 32, 230, 20, "none", sw=2, stroke_opacity=0.35),
        ellipse(180, 26, 70, 7, "#ffffff", stroke=False, opacity=0.9),
    ]
    return svg(w, h, g(*parts), d)


def candy():
    d = Defs("candy")
    body = d.radial("body", [(0, "#ffd39a"), (1, CHAR_MAIN[1])], "40%", "35%", "70%")
    parts = [
        shadow(25, 36, 16, 3, 0.15),
        path("M15,20 L4,9 Q2,20 4,31 Z", fill=CHAR_LIGHT[1], sw=2.5),
        path("M35,20 L46,9 Q48,20 46,31 Z", fill=CHAR_LIGHT[1], sw=2.5),
        ellipse(25, 20, 12, 11, body, sw=3),
        stroke_path("M19,11 Q23,20 19,29", color="#ffffff", sw=3),
        stroke_path("M27,10 Q31,20 27,30", color="#ffffff", sw=3),
        ellipse(21, 15, 3, 2, "#ffffff", stroke=False, opacity=0.8),
    ]
    return svg(50, 40, g(*parts), d)


def chocolate():
    d = Defs("choco")
    top = d.linear("top", [(0, "#9c6251"), (1, "#7a4637")])
    parts = [
        shadow(25, 36, 20, 3, 0.15),
        path("M7,14 L31,6 L45,14 L45,26 L21,35 L7,26 Z", fill="#6a3a2e", sw=3),
        path("M7,14 L31,6 L45,14 L21,23 Z", fill=top, sw=3),
        stroke_path("M19,10 L33,18.5", color="#5a3026", sw=2),
        stroke_path("M14,17.5 L38,9", color="#5a3026", sw=2),
        stroke_path("M21,23 V35", sw=3),
        stroke_path("M12,15.5 L26,10.5", color="#b98676", sw=1.8),
        path("M29,31 Q31,36 34,31", fill=CHAR_MAIN[4], sw=2),
    ]
    return svg(50, 40, g(*parts), d)


def cream():
    d = Defs("cream")
    fill = d.linear("fill", [(0, "#fffdf6"), (1, "#fbe9b8")])
    swirl = ("M8,38 Q4,30 13,28 Q9,21 18,18 Q17,10 25,5 Q27,11 33,14 Q41,17 37,24 "
             "Q46,27 42,33 Q44,38 38,40 H12 Q8,40 8,38 Z")
    parts = [
        shadow(25, 41, 17, 3, 0.15),
        path(swirl, fill=fill, sw=3),
        stroke_path("M13,28 Q24,33 37,24", sw=2.2),
        stroke_path("M18,18 Q26,22 33,14", sw=2.2),
        ellipse(18, 33, 4, 2, "#ffffff", stroke=False, opacity=0.9),
        circle(30, 8, 2.2, CHAR_MAIN[5], sw=1.5),
    ]
    return svg(50, 45, g(*parts), d)


def ice_cream():
    d = Defs("ice")
    scoop = d.radial("scoop", [(0, "#e6fbf0"), (0.6, CHAR_MAIN[2]), (1, "#6cc8a0")],
                     "38%", "32%", "70%")
    parts = [
        shadow(35, 62, 24, 5, 0.16),
        path("M14,44 L24,60 L46,60 L56,44 Z", fill="#f0c27e", sw=3),
        stroke_path("M22,48 L28,58 M33,46 L37,58 M44,46 L42,58", color="#c98f4b", sw=2),
        path(smooth([(10, 44), (14, 26), (26, 14), (44, 14), (57, 25), (60, 44),
                     (52, 50), (46, 45), (38, 51), (30, 46), (21, 51)], tension=0.9),
             fill=scoop, sw=3.2),
        ellipse(26, 24, 7, 4.5, "#ffffff", stroke=False, opacity=0.7),
        el("rect", x=38, y=25, width=6, height=3, rx=1.5, fill=CHAR_DEEP[0],
           transform="rotate(30 41 26)"),
        el("rect", x=22, y=34, width=6, height=3, rx=1.5, fill="#7fb6f0",
           transform="rotate(-20 25 35)"),
        el("rect", x=46, y=36, width=6, height=3, rx=1.5, fill="#f7d66b",
           transform="rotate(70 49 37)"),
    ]
    return svg(70, 70, g(*parts), d)


def cookie():
    d = Defs("cookie")
    face = d.radial("face", [(0, "#f1cf96"), (1, CHAR_MAIN[3])], "40%", "38%", "65%")
    rim = [(35 + 27 * math.cos(a / 12 * 2 * math.pi) * (1 + 0.04 * math.sin(a * 2.7)),
            33 + 27 * math.sin(a / 12 * 2 * math.pi) * (1 + 0.04 * math.sin(a * 2.7)))
           for a in range(12)]
    chips = [(25, 24, 4), (41, 21, 3.5), (46, 36, 4), (30, 41, 4.2), (20, 35, 3), (37, 31, 2.8),
             (36, 49, 3)]
    parts = [shadow(35, 62, 24, 5, 0.16), path(smooth(rim), fill=face, sw=3.2)]
    for x, y, r in chips:
        parts.append(path(smooth([(x - r, y), (x - r * 0.3, y - r), (x + r, y - r * 0.4),
                                  (x + r * 0.7, y + r * 0.8), (x - r * 0.5, y + r * 0.9)]),
                          fill=CHOCO_CHIP, stroke=False))
    parts.append(stroke_path("M17,20 Q22,13 30,11", color="#ffffff", sw=3, opacity=0.6))
    return svg(70, 70, g(*parts), d)


CHOCO_CHIP = "#6b4130"


def decor0():
    """Sprinkles scattered over an ellipse, for the top face or the side of a tier."""
    colours = [CHAR_DEEP[0], "#7fb6f0", CHAR_MAIN[5], CHAR_MAIN[2], CHAR_MAIN[1], "#c59be0"]
    parts = []
    k = 0
    for row in range(4):
        for col in range(17):
            x = 18 + col * 16 + (8 if row % 2 else 0) + ((k * 37) % 7 - 3)
            y = 10 + row * 13 + ((k * 53) % 5 - 2)
            rel_x, rel_y = (x - 150) / 140, (y - 30) / 28
            if rel_x * rel_x + rel_y * rel_y > 1:
                k += 1
                continue
            angle = (k * 47) % 180
            colour = colours[k % len(colours)]
            if k % 5 == 0:
                parts.append(circle(x, y, 3, colour, stroke=False))
            else:
                parts.append(el("rect", x=x - 5, y=y - 1.8, width=10, height=3.6, rx=1.8,
                                fill=colour, transform=f"rotate({angle} {x} {y})"))
            k += 1
    return svg(300, 60, g(*parts))


def decor1():
    """Three candles and a small pennant on a stick, standing on the top face."""
    parts = []
    for i, (x, colour, stripe) in enumerate([(58, CHAR_MAIN[0], "#ffffff"),
                                             (100, "#8ecdf2", "#ffffff"),
                                             (142, CHAR_MAIN[5], "#ffffff")]):
        top = 44 if i == 1 else 52
        parts.append(shadow(x, 96, 10, 2.5, 0.15))
        parts.append(rect(x - 6, top, 12, 96 - top, colour, r=3, sw=3))
        for y in range(top + 8, 92, 12):
            parts.append(stroke_path(f"M{x - 5},{y + 4} L{x + 5},{y - 2}", color=stripe,
                                     sw=2.5))
        parts.append(stroke_path(f"M{x},{top} V{top - 5}", sw=2))
        parts.append(path(f"M{x},{top - 24} Q{x + 9},{top - 12} {x},{top - 5} "
                          f"Q{x - 9},{top - 12} {x},{top - 24} Z", fill="#ffc34d", sw=2.5))
        parts.append(path(f"M{x},{top - 16} Q{x + 4},{top - 10} {x},{top - 7} "
                          f"Q{x - 4},{top - 10} {x},{top - 16} Z", fill="#fff3b0",
                          stroke=False))
        parts.append(circle(x, top - 13, 16, "#ffe49a", stroke=False, opacity=0.25))
    parts.append(stroke_path("M176,96 V14", sw=3.2))
    parts.append(path("M177,14 L198,21 L177,30 Z", fill=CHAR_DEEP[0], sw=3))
    parts.append(circle(176, 12, 3.5, CHAR_MAIN[5], sw=2))
    return svg(200, 100, g(*parts))


def no_cake():
    w, h = 520, 200
    d = Defs("nocake")
    plate = d.linear("plate", [(0, "#ffffff"), (1, "#e8f3f4")])
    rim = d.linear("rim", [(0, "#f6a7bb"), (1, "#e7839f")], "0%", "0%", "100%", "0%")
    oy = 80
    parts = [
        shadow(260, oy + 110, 120, 8, 0.15),
        path(f"M225,{oy + 56} Q238,{oy + 80} 232,{oy + 96} H288 Q282,{oy + 80} 295,{oy + 56} Z",
             fill="#f6f9f9"),
        ellipse(260, oy + 100, 78, 12, "#f3f7f7"),
        ellipse(260, oy + 40, 254, 28, rim),
        ellipse(260, oy + 32, 254, 26, plate),
        ellipse(260, oy + 32, 230, 20, "none", sw=2, stroke_opacity=0.35),
    ]
    for x, y, r in [(200, 30, 5), (214, 36, 3.5), (236, 27, 4), (300, 34, 4.5), (318, 28, 3),
                    (262, 40, 3.5), (282, 24, 2.5)]:
        parts.append(path(smooth([(x - r, y + oy), (x, y + oy - r), (x + r, y + oy - r * 0.2),
                                  (x + r * 0.4, y + oy + r * 0.7)]), fill=SPONGE, sw=2))
    # a little folded card leaning on the plate, with a sad face drawn on it
    parts.append(shadow(400, oy + 34, 36, 6, 0.15))
    parts.append(poly([(366, oy + 30), (378, 40), (440, 48), (432, oy + 36)], "#fffaf0", sw=3))
    parts.append(poly([(366, oy + 30), (432, oy + 36), (440, oy + 30), (372, oy + 24)],
                      "#efe2c8", sw=3))
    parts.append(circle(396, 62, 3, OUT, stroke=False))
    parts.append(circle(416, 64, 3, OUT, stroke=False))
    parts.append(stroke_path("M394,84 Q405,74 416,85", sw=3))
    parts.append(path("M388,70 Q386,75 389,77 Q392,75 388,70 Z", fill="#8ecdf2", sw=1.5))
    return svg(w, h, g(*parts), d)


def pictures():
    out = {f"cake/{name}.svg": tier(name) for name in TIERS}
    out.update({
        "cake/stand.svg": stand(),
        "cake/candy.svg": candy(),
        "cake/chocolate.svg": chocolate(),
        "cake/cream.svg": cream(),
        "cake/ice_cream.svg": ice_cream(),
        "cake/cookie.svg": cookie(),
        "cake/decor0.svg": decor0(),
        "cake/decor1.svg": decor1(),
        "cake/no_cake.svg": no_cake(),
    })
    return out
