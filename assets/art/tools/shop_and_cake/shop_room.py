"""The room itself: floor, back wall, window with the street behind it, cars, door, rug."""
import math

from draw import (OUT, Defs, circle, el, ellipse, g, path, poly, rect, round_rect_path, shadow,
                  smooth, stroke_path, svg, ring_points)
from palette import (CHAR_DEEP, CHAR_LIGHT, CHAR_MAIN, CREAM, GLASS, LEAF, LEAF_DARK,
                     SKY_LOW, SKY_TOP, WAINSCOT, WALL, WOOD, WOOD_DARK, WOOD_DEEP, WOOD_LIGHT)

PLANK_TONES = ["#dca671", "#d59d66", "#e0ad79", "#d8a26c"]


def floor_wood():
    """Four planks per cell; joints sit inside the cell so the tile repeats in both ways."""
    parts = []
    joints = [38, 92, 14, 70]
    for i, tone in enumerate(PLANK_TONES):
        y = i * 30
        parts.append(el("rect", x=0, y=y, width=120, height=30, fill=tone))
        parts.append(el("rect", x=0, y=y, width=120, height=4, fill="#ffffff", opacity=0.12))
        j = joints[i]
        parts.append(el("rect", x=j, y=y, width=2, height=30, fill="#b27d4c", opacity=0.5))
        # grain runs through the tile edges at the same height, so it joins seamlessly
        gy = y + 12 + (i % 2) * 6
        parts.append(stroke_path(f"M0,{gy} C30,{gy - 3} 60,{gy + 3} 90,{gy} S120,{gy}",
                                 color="#c18b57", sw=1.2, opacity=0.55))
        kx = (j + 40) % 120
        parts.append(el("ellipse", cx=kx, cy=y + 20, rx=5, ry=2, fill="#c18b57", opacity=0.5))
        parts.append(el("rect", x=0, y=y + 28, width=120, height=2, fill="#a8744a", opacity=0.75))
    return svg(120, 120, g(*parts))


def floor_highlight():
    parts = [
        el("rect", x=5, y=5, width=110, height=110, rx=22, ry=22, fill="#ffffff", opacity=0.32),
        el("rect", x=7, y=7, width=106, height=106, rx=20, ry=20, fill="none", stroke="#ffffff",
           stroke_width=5, opacity=0.9),
        el("rect", x=16, y=16, width=88, height=88, rx=14, ry=14, fill="#ffffff", opacity=0.18),
    ]
    return svg(120, 120, g(*parts))


def wall_back():
    w, h = 1920, 240
    d = Defs("wall")
    wall = d.linear("wall", [(0, "#fff3de"), (1, WALL)])
    panel = d.linear("panel", [(0, "#eec59a"), (1, WAINSCOT)])
    parts = [el("rect", x=0, y=0, width=w, height=h, fill=wall)]
    for x in range(0, w, 48):
        parts.append(el("rect", x=x + 20, y=18, width=8, height=130, fill="#f3dcc0",
                        opacity=0.55))
    for x in range(24, w, 96):
        parts.append(circle(x, 84, 3, "#f7c9cf", stroke=False, opacity=0.8))
    parts.append(el("rect", x=0, y=0, width=w, height=16, fill="#f0d3ae"))
    parts.append(el("rect", x=0, y=16, width=w, height=4, fill=OUT, opacity=0.35))
    parts.append(el("rect", x=0, y=150, width=w, height=90, fill=panel))
    parts.append(el("rect", x=0, y=144, width=w, height=12, fill=WOOD_LIGHT, stroke=OUT,
                    stroke_width=3))
    for x in range(16, w, 120):
        parts.append(el("rect", x=x, y=168, width=88, height=50, rx=6, ry=6, fill="none",
                        stroke=WOOD_DARK, stroke_width=3, opacity=0.8))
        parts.append(el("rect", x=x + 3, y=171, width=82, height=4, fill="#ffffff",
                        opacity=0.25))
    parts.append(el("rect", x=0, y=226, width=w, height=14, fill=WOOD_DARK))
    parts.append(el("rect", x=0, y=224, width=w, height=3, fill=OUT, opacity=0.5))
    parts.append(el("rect", x=0, y=236, width=w, height=4, fill=OUT, opacity=0.6))
    return svg(w, h, g(*parts), d)


def window():
    """Frame only: the glass opening (20..500 x 20..180) is left clear but for a few glints."""
    w, h = 520, 220
    d = Defs("window")
    frame = d.linear("frame", [(0, "#fffaf0"), (1, "#f1e2c8")])
    outer = round_rect_path(4, 4, 512, 196, 14)
    inner = round_rect_path(20, 20, 480, 160, 6)
    parts = [
        path(outer + " " + inner, fill=frame, fill_rule="evenodd"),
        # mullion and transom
        rect(254, 20, 12, 160, "#fbf1df", sw=3),
        rect(20, 66, 480, 10, "#fbf1df", sw=3),
        # glints on the glass
        poly([(60, 90), (90, 90), (50, 170), (20, 170)], "#ffffff", stroke=False, opacity=0.28),
        poly([(100, 90), (112, 90), (72, 170), (60, 170)], "#ffffff", stroke=False,
             opacity=0.22),
        poly([(330, 90), (352, 90), (318, 170), (296, 170)], "#ffffff", stroke=False,
             opacity=0.22),
        poly([(60, 26), (80, 26), (66, 62), (46, 62)], "#ffffff", stroke=False, opacity=0.25),
        poly([(320, 26), (336, 26), (322, 62), (306, 62)], "#ffffff", stroke=False,
             opacity=0.2),
        # sill
        path("M0,194 H520 V206 Q520,214 512,214 H8 Q0,214 0,206 Z", fill=WOOD_LIGHT),
        el("rect", x=10, y=196, width=500, height=3, fill="#ffffff", opacity=0.4),
        shadow(260, 218, 240, 3, 0.15),
    ]
    return svg(w, h, g(*parts), d)


def _house(x, base, w, h, wall, roof, door=False):
    parts = [rect(x, base - h, w, h, wall, sw=2.5)]
    parts.append(poly([(x - 6, base - h + 2), (x + w / 2, base - h - w * 0.42),
                       (x + w + 6, base - h + 2)], roof, sw=2.5))
    cols = max(1, int(w // 30))
    gap = w / cols
    for c in range(cols):
        wx = x + gap * c + gap / 2 - 7
        parts.append(rect(wx, base - h + 12, 14, 16, "#fff3c2", r=3, sw=2))
        if h > 60:
            parts.append(rect(wx, base - h + 38, 14, 16, "#fff3c2", r=3, sw=2))
    if door:
        parts.append(rect(x + w / 2 - 8, base - 24, 16, 24, WOOD_DARK, r=3, sw=2))
    return "".join(parts)


def street():
    """What the window shows: warm sky, a row of houses, a tree, pavement and the road."""
    w, h = 500, 200
    d = Defs("street")
    sky = d.linear("sky", [(0, "#bfe3ef"), (0.6, SKY_LOW), (1, SKY_TOP)])
    road = d.linear("road", [(0, "#b6aab4"), (1, "#a0939f")])
    parts = [el("rect", x=0, y=0, width=w, height=h, fill=sky)]
    for cx, cy, s in [(80, 30, 1.0), (330, 22, 0.8), (450, 45, 0.6)]:
        pts = ring_points(cx, cy, 34 * s, 12 * s, 10, wobble=0.15)
        parts.append(path(smooth(pts), fill="#ffffff", stroke=False, opacity=0.85))
    parts.append(circle(400, 58, 20, "#ffe7a6", stroke=False, opacity=0.9))
    base = 108
    parts.append(_house(-10, base, 90, 70, "#f9d1c6", "#d97b6c"))
    parts.append(_house(96, base, 70, 54, "#fdeec1", "#88bfa8", door=True))
    parts.append(_house(182, base, 100, 76, "#d9e7f5", "#8f9fd4"))
    parts.append(_house(370, base, 80, 60, "#f4dcf0", "#b57fb0", door=True))
    parts.append(_house(460, base, 70, 72, "#fde3c3", "#d99a5e"))
    # tree between the houses
    parts.append(rect(318, 92, 12, 40, WOOD_DARK, r=4, sw=2.5))
    for cx, cy, r in [(306, 80, 22), (342, 80, 22), (324, 58, 26)]:
        parts.append(circle(cx, cy, r, LEAF, sw=2.5))
    parts.append(el("rect", x=296, y=70, width=56, height=24, fill=LEAF))
    parts.append(circle(316, 52, 9, "#c4e8b8", stroke=False, opacity=0.9))
    # pavement, kerb and road
    parts.append(el("rect", x=0, y=base, width=w, height=24, fill="#efdcc4"))
    for x in range(0, w, 40):
        parts.append(el("rect", x=x, y=base, width=2, height=24, fill="#d8c0a2"))
    parts.append(el("rect", x=0, y=base + 24, width=w, height=6, fill="#d9c4a8", stroke=OUT,
                    stroke_width=2))
    parts.append(el("rect", x=0, y=base + 30, width=w, height=h - base - 30, fill=road))
    for x in range(10, w, 70):
        parts.append(el("rect", x=x, y=176, width=36, height=5, rx=2.5, ry=2.5, fill="#f4efe6",
                        opacity=0.9))
    return svg(w, h, g(*parts), d)


def car(body, body_dark, roof_tone, prefix):
    """A rounded little car facing right; wheels rest on y = 84."""
    d = Defs(prefix)
    paint = d.linear("paint", [(0, roof_tone), (1, body_dark)])
    shell = ("M14,70 Q10,54 26,50 L52,46 Q66,18 96,16 H128 Q150,16 164,44 L180,48 "
             "Q194,52 192,68 Q192,76 184,76 H20 Q14,76 14,70 Z")
    parts = [
        shadow(102, 84, 90, 6, 0.25),
        path(shell, fill=paint),
        path("M70,44 Q80,24 98,23 H112 V44 Z", fill=GLASS, sw=3),
        path("M120,23 H130 Q146,24 154,44 H120 Z", fill=GLASS, sw=3),
        poly([(84, 40), (92, 28), (98, 28), (90, 40)], "#ffffff", stroke=False, opacity=0.6),
        stroke_path("M116,48 V72", sw=2.5),
        stroke_path("M124,54 H134", sw=3),
        path("M180,52 Q190,54 190,62 L182,62 Q178,58 180,52 Z", fill="#fff1a8", sw=2.5),
        rect(10, 58, 10, 8, "#f7a0a0", r=3, sw=2.5),
        stroke_path("M30,62 H176", color="#ffffff", sw=3, opacity=0.35),
    ]
    for cx in (52, 152):
        parts.append(circle(cx, 74, 14, "#4c3c3a"))
        parts.append(circle(cx, 74, 6, "#d9dde0", sw=2.5))
    return svg(200, 90, g(*parts), d)


def door():
    w, h = 160, 240
    d = Defs("door")
    wood = d.linear("wood", [(0, "#e9b57f"), (1, WOOD_DARK)], "0%", "0%", "100%", "0%")
    parts = [
        shadow(80, 234, 74, 6, 0.18),
        path("M8,236 V60 Q8,8 80,8 Q152,8 152,60 V236 Z", fill="#fbefd9"),
        path("M22,236 V64 Q22,22 80,22 Q138,22 138,64 V236 Z", fill=wood),
        path("M38,110 V70 Q38,40 80,40 Q122,40 122,70 V110 Z", fill=GLASS, sw=3),
        stroke_path("M80,40 V110 M38,76 H122", sw=3),
        poly([(50, 102), (66, 50), (76, 50), (60, 102)], "#ffffff", stroke=False, opacity=0.5),
        rect(38, 130, 84, 40, "none", r=8, sw=3, opacity=0.7),
        rect(38, 182, 84, 40, "none", r=8, sw=3, opacity=0.7),
        circle(124, 158, 7, "#f7d66b", sw=3),
        # a hanging sign with a little cup on it
        stroke_path("M60,112 L80,100 L100,112", sw=2.5),
        rect(52, 112, 56, 30, CREAM, r=8, sw=3),
        path("M68,120 H88 V128 Q88,136 78,136 Q68,136 68,128 Z", fill=CHAR_MAIN[0], sw=2.5),
        stroke_path("M88,123 Q94,124 92,130 Q90,132 87,131", sw=2.5),
        # the door bell above
        stroke_path("M80,8 V-2", sw=2),
        path("M70,4 Q70,-6 80,-6 Q90,-6 90,4 L92,8 H68 Z", fill="#f7d66b", sw=2.5,
             transform="translate(0 10)"),
    ]
    return svg(w, h, g(*parts), d)


def rug():
    d = Defs("rug")
    fill = d.linear("fill", [(0, "#f6b0bf"), (1, "#ee8fa6")])
    parts = [
        shadow(100, 56, 96, 44, 0.12),
        rect(6, 8, 188, 84, fill, r=22),
        rect(16, 18, 168, 64, "none", r=16, sw=2.5, stroke_dasharray="7 6", opacity=0.8),
        path("M100,66 C80,54 78,36 90,34 C96,33 100,38 100,42 C100,38 104,33 110,34 "
             "C122,36 120,54 100,66 Z", fill="#fff3ea", sw=3),
    ]
    for x in range(14, 190, 12):
        parts.append(stroke_path(f"M{x},8 V2", sw=2.2))
        parts.append(stroke_path(f"M{x},92 V98", sw=2.2))
    return svg(200, 100, g(*parts), d)


def pictures():
    return {
        "shop/floor_wood.svg": floor_wood(),
        "shop/floor_highlight.svg": floor_highlight(),
        "shop/wall_back.svg": wall_back(),
        "shop/window.svg": window(),
        "shop/street.svg": street(),
        "shop/car_red.svg": car("#ec6b63", "#d9534f", "#f59a8f", "car_red"),
        "shop/car_black.svg": car("#4c4550", "#3d3640", "#6e6574", "car_black"),
        "shop/door.svg": door(),
        "shop/rug.svg": rug(),
    }
