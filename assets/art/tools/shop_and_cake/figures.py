"""Small drawings placed inside the big compositions: cakes, cups, people, coins, bunting.

Every function returns SVG markup for a given position and scale so that the menu, intro,
tutorial and ending scenes share one look.
"""
import math

from draw import (OUT, circle, el, ellipse, g, heart_path, path, poly, rect, shadow, smooth,
                  star_points, stroke_path)
from palette import CHAR_DEEP, CHAR_LIGHT, CHAR_MAIN, FROSTING, SPONGE, SPONGE_DARK, WOOD_DARK

SKIN = "#ffe3cf"
SKIN_SHADE = "#f6c9ad"
BLUSH = "#f7a6bd"


def at(x, y, s, *children):
    return g(*children, transform=f"translate({x:.1f} {y:.1f}) scale({s:.3f})")


def mini_cake(x, y, s=1.0, side="#fbd0da", drip="#fffaf3", topping="#e5587f", tiers=2):
    """A round cake whose base centre is at (x, y); about 120 wide at scale 1."""
    parts = [shadow(0, 2, 66, 8, 0.18)]
    widths = [120, 84, 56][:tiers]
    heights = [46, 38, 30][:tiers]
    base = 0
    for w, h in zip(widths, heights):
        rx, ry = w / 2, w * 0.12
        top = base - h
        parts.append(path(f"M{-rx},{top} V{base} A{rx},{ry} 0 0 0 {rx},{base} V{top} Z",
                          fill=side, sw=3))
        parts.append(path(f"M{-rx},{top + h * 0.55} A{rx},{ry} 0 0 0 {rx},{top + h * 0.55}",
                          fill="none", sw=2.5, color=CHAR_DEEP[0], stroke_opacity=0.6))
        drips = []
        n = max(3, int(w // 18))
        for i in range(n * 2 + 1):
            t = i / (n * 2)
            px = -rx + 2 * rx * t
            rel = px / rx
            py = top + ry * math.sqrt(max(0.0, 1 - rel * rel)) + 2
            if i % 2:
                py += 7 + 5 * (i % 3)
            drips.append((px, py))
        back = [(rx * math.cos(a), top + ry * math.sin(a))
                for a in [-math.pi * k / 6 for k in range(1, 6)]]
        parts.append(path(smooth(back + [(-rx - 1, top + 1)] + drips + [(rx + 1, top + 1)],
                                 tension=0.9), fill=drip, sw=3))
        base = top + ry * 0.4
    parts.append(path(f"M-9,{base - 2} Q0,{base - 22} 9,{base - 2} Z", fill=topping, sw=2.5))
    parts.append(stroke_path(f"M-3,{base - 16} L0,{base - 21} L3,{base - 16}", color="#7fc29a",
                             sw=2.5))
    return at(x, y, s, *parts)


def slice_cake(x, y, s=1.0, sponge=SPONGE, cream=FROSTING, accent="#e5587f"):
    """A wedge of layered cake, base centre at (x, y); about 80 wide at scale 1."""
    parts = [
        shadow(0, 2, 40, 6, 0.18),
        poly([(-36, -4), (-36, -38), (36, -50), (36, -14)], sponge, sw=3),
        poly([(-36, -22), (36, -34), (36, -28), (-36, -16)], cream, stroke=False),
        poly([(-36, -38), (36, -50), (40, -54), (-30, -44)], cream, sw=3),
        stroke_path("M-36,-4 L36,-14", sw=3),
        circle(6, -56, 8, accent, sw=2.5),
    ]
    return at(x, y, s, *parts)


def cup(x, y, s=1.0, colour=CHAR_MAIN[0], steam=True):
    """A café cup on its saucer; the saucer centre is at (x, y); about 90 wide at scale 1."""
    parts = [
        shadow(0, 4, 44, 6, 0.18),
        ellipse(0, 0, 44, 10, "#ffffff", sw=3),
        path("M42,-40 Q62,-40 60,-24 Q58,-10 38,-14", fill="none", sw=5),
        path("M42,-40 Q62,-40 60,-24 Q58,-10 38,-14", fill="none", sw=1.5, color=colour),
        path("M-34,-46 H40 V-30 Q40,-4 3,-4 Q-34,-4 -34,-30 Z", fill=colour, sw=3.2),
        ellipse(3, -46, 37, 7, "#9a6740", sw=3),
        ellipse(-10, -48, 12, 2.5, "#c99a63", stroke=False),
        el("rect", x=-26, y=-38, width=6, height=20, rx=3, ry=3, fill="#ffffff", opacity=0.5),
    ]
    if steam:
        for sx in (-10, 14):
            parts.append(stroke_path(f"M{sx},-58 Q{sx - 10},-70 {sx},-82 Q{sx + 10},-94 "
                                     f"{sx},-106", color="#ffffff", sw=5, opacity=0.85))
    return at(x, y, s, *parts)


def head(x, y, s, index, mood="smile"):
    """A friend's head, centre of the face at (x, y); about 70 wide at scale 1."""
    hair = CHAR_DEEP[index]
    light = CHAR_MAIN[index]
    parts = [circle(0, 0, 30, SKIN, sw=3.5)]
    styles = {
        0: "M-32,4 Q-36,-34 0,-36 Q36,-34 32,4 Q24,-14 8,-18 Q-14,-12 -32,4 Z",
        1: "M-31,0 Q-32,-36 4,-36 Q34,-32 31,0 L22,-12 L14,-6 L6,-16 L-6,-8 L-14,-16 Z",
        2: "M-33,16 Q-40,-36 0,-36 Q40,-36 33,16 Q30,-10 16,-16 Q0,-6 -16,-16 Q-30,-10 -33,16 Z",
        3: "M-31,-2 Q-30,-34 0,-35 Q30,-34 31,-2 Q18,-20 -31,-2 Z",
        4: "M-33,22 Q-38,-34 0,-36 Q38,-34 33,22 Q28,-6 10,-16 Q-2,-8 -18,-14 Q-30,-6 -33,22 Z",
        5: "M-31,0 Q-34,-36 0,-36 Q34,-36 31,0 Q22,-18 0,-20 Q-22,-18 -31,0 Z",
    }
    parts.append(path(styles[index], fill=hair, sw=3))
    accessory = {
        0: circle(22, -26, 7, light, sw=2.5),
        1: path("M-30,-14 Q-40,-30 -26,-34", fill="none", sw=5, color=hair),
        2: circle(-24, -24, 6, "#ffffff", sw=2.5),
        3: rect(-10, -40, 20, 8, light, r=4, sw=2.5),
        4: path("M14,-30 L26,-36 L24,-22 Z", fill=light, sw=2.5),
        5: path("M-20,-34 Q0,-48 20,-34", fill="none", sw=5, color=light),
    }
    parts.append(accessory[index])
    if mood == "sleep" or index == 5:
        parts.append(stroke_path("M-16,4 Q-11,8 -6,4 M6,4 Q11,8 16,4", sw=3))
    else:
        parts.append(circle(-11, 3, 3.2, OUT, stroke=False))
        parts.append(circle(11, 3, 3.2, OUT, stroke=False))
        parts.append(circle(-10, 2, 1, "#ffffff", stroke=False))
        parts.append(circle(12, 2, 1, "#ffffff", stroke=False))
    parts.append(ellipse(-18, 12, 5, 3, BLUSH, stroke=False, opacity=0.8))
    parts.append(ellipse(18, 12, 5, 3, BLUSH, stroke=False, opacity=0.8))
    parts.append(stroke_path("M-5,14 Q0,19 5,14", sw=2.8))
    return at(x, y, s, *parts)


def person(x, y, s, index=None, outfit=None, hair=None, carry=None, facing=1):
    """A standing figure with its feet at (x, y); about 70 x 170 at scale 1.

    index picks a friend's colours; outfit and hair colour a customer instead.
    carry: None, "plate" (a dish held in front) or "hand" (arm reaching forward).
    """
    coat = CHAR_MAIN[index] if index is not None else outfit
    parts = [shadow(0, 0, 30, 7, 0.2),
             rect(-20, -46, 14, 44, "#6d5a68", r=6, sw=3),
             rect(6, -46, 14, 44, "#6d5a68", r=6, sw=3),
             path("M-28,-44 Q-30,-104 0,-106 Q30,-104 28,-44 Z", fill=coat, sw=3.5)]
    if index is not None:
        parts.append(path("M-16,-44 Q-16,-88 0,-88 Q16,-88 16,-44 Z", fill="#fffaf3", sw=2.5))
    arm_end = (34 * facing, -70) if carry else (26 * facing, -52)
    parts.append(stroke_path(f"M{18 * facing},-92 Q{30 * facing},-80 {arm_end[0]},{arm_end[1]}",
                             sw=11))
    parts.append(stroke_path(f"M{18 * facing},-92 Q{30 * facing},-80 {arm_end[0]},{arm_end[1]}",
                             color=coat, sw=5.5))
    parts.append(circle(arm_end[0], arm_end[1], 6, SKIN, sw=2.5))
    if index is not None:
        parts.append(head(0, -134, 1.0, index))
    else:
        parts.append(circle(0, -134, 30, SKIN, sw=3.5))
        parts.append(path("M-32,-128 Q-36,-170 0,-170 Q36,-170 32,-128 Q20,-152 -32,-128 Z",
                          fill=hair, sw=3))
        parts.append(circle(-10, -131, 3, OUT, stroke=False))
        parts.append(circle(10, -131, 3, OUT, stroke=False))
        parts.append(ellipse(-18, -121, 5, 3, BLUSH, stroke=False, opacity=0.8))
        parts.append(ellipse(18, -121, 5, 3, BLUSH, stroke=False, opacity=0.8))
        parts.append(stroke_path("M-5,-119 Q0,-115 5,-119", sw=2.6))
    if carry == "plate":
        parts.append(ellipse(46 * facing, -74, 26, 7, "#ffffff", sw=3))
        parts.append(at(46 * facing, -76, 0.32, mini_cake(0, 0, 1.0, tiers=2)))
    return at(x, y, s, *parts)


def coin(x, y, s=1.0):
    parts = [
        circle(0, 0, 22, "#e9a93a", sw=3.2),
        circle(0, -2, 20, "#f7cf5c", stroke=False),
        path(heart_path(0, -2, 7), fill="#fff1b8", sw=2.2),
        stroke_path("M-13,-9 Q-10,-16 -3,-18", color="#ffffff", sw=3, opacity=0.8),
    ]
    return at(x, y, s, *parts)


def sparkle(x, y, s=1.0, colour="#fff3b0"):
    d = "M0,-20 Q3,-3 20,0 Q3,3 0,20 Q-3,3 -20,0 Q-3,-3 0,-20 Z"
    return at(x, y, s, path(d, fill=colour, sw=2.5))


def star(x, y, r, fill, sw=3):
    return path("M" + " L".join(f"{px:.1f},{py:.1f}" for px, py in star_points(x, y, r, r * 0.5))
                + " Z", fill=fill, sw=sw)


def bunting(x1, y1, x2, y2, sag, count, colours, size=40):
    """A string of pennants hanging between two points."""
    parts = [stroke_path(f"M{x1},{y1} Q{(x1 + x2) / 2},{(y1 + y2) / 2 + sag * 2} {x2},{y2}",
                         sw=3)]
    for i in range(count):
        t = (i + 0.5) / count
        # point on the quadratic curve and its slope
        cx, cy = (x1 + x2) / 2, (y1 + y2) / 2 + sag * 2
        px = (1 - t) ** 2 * x1 + 2 * (1 - t) * t * cx + t * t * x2
        py = (1 - t) ** 2 * y1 + 2 * (1 - t) * t * cy + t * t * y2
        dx = 2 * (1 - t) * (cx - x1) + 2 * t * (x2 - cx)
        dy = 2 * (1 - t) * (cy - y1) + 2 * t * (y2 - cy)
        angle = math.degrees(math.atan2(dy, dx))
        half = size * 0.45
        flag = poly([(-half, 0), (half, 0), (0, size)], colours[i % len(colours)], sw=2.8)
        parts.append(g(flag, transform=f"translate({px:.1f} {py:.1f}) rotate({angle:.1f})"))
    return "".join(parts)


def lamp(x, y_top, length, glow_opacity=0.35):
    """A pendant lamp hanging from y_top, with a warm translucent glow."""
    y = y_top + length
    return "".join([
        circle(x, y + 40, 120, "#ffe6a8", stroke=False, opacity=glow_opacity * 0.5),
        circle(x, y + 30, 60, "#fff1c4", stroke=False, opacity=glow_opacity),
        stroke_path(f"M{x},{y_top} V{y - 30}", sw=3),
        path(f"M{x - 50},{y + 10} Q{x - 46},{y - 34} {x},{y - 36} Q{x + 46},{y - 34} "
             f"{x + 50},{y + 10} Z", fill="#f6a7bb", sw=3.5),
        ellipse(x, y + 12, 22, 10, "#fff3b0", sw=3),
        rect(x - 8, y - 44, 16, 12, "#e9d7c2", r=4, sw=3),
        stroke_path(f"M{x - 30},{y - 14} Q{x - 20},{y - 28} {x - 4},{y - 30}", color="#ffffff",
                    sw=4, opacity=0.6),
    ])


def bush(cx, cy, w, h, tone, light):
    pts = []
    for i in range(11):
        a = math.pi + math.pi * i / 10
        k = 1 + 0.1 * math.sin(i * 2.1)
        pts.append((cx + w / 2 * math.cos(a) * k, cy + h * math.sin(a) * k))
    pts.append((cx + w / 2, cy))
    pts.append((cx - w / 2, cy))
    return (path(smooth(pts[:-1], tension=0.8), fill=tone, sw=3)
            + ellipse(cx - w * 0.18, cy - h * 0.6, w * 0.14, h * 0.18, light, stroke=False,
                      opacity=0.7))


def tree(x, base, s, leaf="#9fd49a", light="#c4e8b8"):
    parts = [
        shadow(0, 0, 50, 8, 0.18),
        path("M-10,0 Q-6,-60 -4,-110 H6 Q8,-60 12,0 Z", fill=WOOD_DARK, sw=3),
        circle(-36, -130, 40, leaf, sw=3),
        circle(36, -126, 40, leaf, sw=3),
        circle(0, -170, 48, leaf, sw=3),
        el("rect", x=-50, y=-140, width=100, height=40, fill=leaf),
        circle(-16, -184, 14, light, stroke=False, opacity=0.9),
    ]
    return at(x, base, s, *parts)
