"""Ingredient icons, 120 x 120; each draw function is reused when a friend holds one."""
import math
from svgkit import path, circle, ellipse, rect, line, g, darker, lighter, OUTLINE, document, write

SW = 4


def _sprinkles(spots, sw):
    cols = ("#ff6f91", "#7fd8b4", "#ffd24a", "#8fb8ff", "#c98bd8")
    out = ""
    for i, (x, y, a) in enumerate(spots):
        out += g(rect(-4.5, -1.8, 9, 3.6, 1.8, cols[i % len(cols)], None), transform=f"translate({x},{y}) rotate({a})")
    return out


def decor(sw=SW):
    flag = (line(80, 26, 80, 100, OUTLINE, sw + 3) + line(80, 26, 80, 100, "#e8c9a0", 3)
            + path("M 82,28 L 108,38 L 82,50 Z", fill="#ff6f91", sw=sw)
            + path("M 86,34 L 98,38 L 86,44 Z", fill="#ffd0dc", stroke=None)
            + circle(80, 25, 3.5, "#ffd24a", sw=sw * 0.6))
    candles = ""
    for x, top, col in ((38, 44, "#8fd8ff"), (56, 34, "#ffb3c6"), (68, 48, "#ffe27a")):
        candles += (path(f"M {x},{top - 16} Q {x + 7},{top - 7} {x},{top - 3} Q {x - 7},{top - 7} {x},{top - 16} Z",
                         fill="#ffb13b", sw=sw * 0.7)
                    + path(f"M {x},{top - 10} Q {x + 3},{top - 6} {x},{top - 4} Q {x - 3},{top - 6} {x},{top - 10} Z",
                           fill="#fff2a8", stroke=None)
                    + rect(x - 6, top, 12, 96 - top, 4, col, sw=sw)
                    + "".join(path(f"M {x - 6},{top + 8 + 14 * k} L {x + 6},{top + 2 + 14 * k}", stroke="#fffaf2", sw=3)
                              for k in range((96 - top) // 14)))
    ribbon = (path("M 30,78 Q 58,84 86,78 L 86,88 Q 58,94 30,88 Z", fill="#ff6f91", sw=sw)
              + path("M 58,84 C 46,72 40,92 52,94 Z", fill="#ff8fab", sw=sw * 0.8)
              + path("M 58,84 C 70,72 76,92 64,94 Z", fill="#ff8fab", sw=sw * 0.8)
              + circle(58, 85, 4, "#ff5c86", sw=sw * 0.7))
    base = ellipse(60, 104, 40, 8, OUTLINE, None, opacity=0.15)
    spr = _sprinkles([(18, 100, 20), (26, 110, -30), (96, 102, 50), (104, 92, -10), (90, 112, 10),
                      (40, 112, 70), (78, 110, -60), (14, 88, 80), (22, 64, -20), (100, 70, 30)], sw)
    return base + flag + candles + ribbon + spr


def candy(sw=SW):
    pop = (line(86, 58, 98, 108, OUTLINE, sw + 4) + line(86, 58, 98, 108, "#fff6ea", 4)
           + circle(82, 42, 24, "#ff7fa0", sw=sw)
           + path("M 82,42 m -16,0 a 16,16 0 0 1 32,0 a 11,11 0 0 1 -22,0 a 6,6 0 0 1 12,0",
                  stroke="#fff2f5", sw=4.5))
    wrap = (path("M 30,70 L 10,56 Q 6,70 10,86 Z", fill="#ffb36a", sw=sw)
            + path("M 78,72 L 98,58 Q 104,72 98,88 Z", fill="#ffb36a", sw=sw)
            + ellipse(54, 71, 26, 20, "#ff9a3c", sw=sw)
            + path("M 38,60 Q 54,70 44,86", stroke="#ffd9a8", sw=5)
            + path("M 58,54 Q 70,68 62,88", stroke="#ffd9a8", sw=5)
            + ellipse(46, 63, 7, 4, "#ffffff", None, opacity=0.6))
    small = (circle(24, 30, 10, "#ffd24a", sw=sw) + path("M 18,26 Q 24,32 30,26", stroke="#fff6c8", sw=3)
             + circle(34, 104, 8, "#8fd8b4", sw=sw))
    return ellipse(60, 106, 40, 7, OUTLINE, None, opacity=0.15) + pop + wrap + small


def ice_cream(sw=SW):
    cone = path("M 36,62 L 84,62 L 62,114 Q 60,118 58,114 Z", fill="#f2bf78", sw=sw)
    # waffle lines, clipped by hand to the cone's sides
    grid = "".join(path(d, stroke="#c98a4a", sw=2.4) for d in
                   ("M 46,64 L 66,102", "M 60,64 L 72,86", "M 74,64 L 54,102", "M 60,64 L 48,86"))
    scoop2 = path("M 34,44 Q 30,22 54,18 Q 70,16 74,34 Q 76,46 66,46 Z", fill="#ffb3c6", sw=sw)
    scoop = (path("M 30,62 Q 24,60 28,52 Q 26,32 48,30 Q 62,22 78,34 Q 94,40 90,56 Q 96,62 88,66 "
                  "Q 80,70 74,64 Q 66,72 58,64 Q 50,72 42,64 Q 34,70 30,62 Z", fill="#8fe0bf", sw=sw)
             + "".join(ellipse(x, y, 2.8, 1.8, "#6b4430", None) for x, y in
                       ((44, 44), (60, 40), (74, 48), (52, 54), (82, 56), (38, 54)))
             + ellipse(46, 38, 8, 4, "#ffffff", None, opacity=0.5))
    wafer = (path("M 70,30 L 92,8 L 98,14 L 76,36 Z", fill="#f6d49a", sw=sw * 0.8)
             + circle(36, 22, 7, "#ff4f6a", sw=sw * 0.8) + path("M 36,15 Q 38,8 44,6", sw=2.5))
    return wafer + scoop2 + cone + grid + scoop


def cookie_shape(cx, cy, r, sw):
    pts = []
    for i in range(24):
        a = math.radians(i * 15)
        rr = r * (1 + 0.04 * math.sin(i * 2.3))
        pts.append((cx + rr * math.cos(a), cy + rr * math.sin(a)))
    d = "M " + " L ".join(f"{x:.1f},{y:.1f}" for x, y in pts) + " Z"
    out = path(d, fill="#e6b070", sw=sw) + circle(cx - r * 0.15, cy - r * 0.15, r * 0.7, "#f0c488", None)
    chips = ((-0.4, -0.3), (0.2, -0.45), (0.45, 0.05), (-0.1, 0.1), (-0.45, 0.35), (0.2, 0.45))
    k = max(0.5, r / 36)
    out += "".join(path(f"M {cx + dx * r - 4 * k},{cy + dy * r + 2 * k} Q {cx + dx * r},{cy + dy * r - 6 * k} "
                        f"{cx + dx * r + 4 * k},{cy + dy * r + 2 * k} Z", fill="#6b4430", sw=sw * 0.4)
                   for dx, dy in chips)
    return out


def cookie(sw=SW):
    back = cookie_shape(78, 44, 26, sw)
    front = cookie_shape(50, 72, 36, sw)
    crumbs = "".join(circle(x, y, r, "#e6b070", sw=sw * 0.5) for x, y, r in ((96, 86, 4), (104, 96, 3), (90, 104, 3.5)))
    return ellipse(56, 108, 42, 8, OUTLINE, None, opacity=0.15) + back + front + crumbs


def chocolate(sw=SW):
    bar = path("M 30,22 L 86,30 Q 92,31 91,37 L 82,100 Q 81,106 75,105 L 19,97 Q 13,96 14,90 "
               "L 23,27 Q 24,21 30,22 Z", fill="#7a4a32", sw=sw)
    grid = ""
    for i in range(1, 3):
        grid += path(f"M {22 + 23 * i * 1.0 - 2},{25 + 3 * i} L {14 + 23 * i},{94 + 3 * i}", stroke="#5a3424", sw=2.5)
    for j in range(1, 3):
        y = 22 + 26 * j
        grid += path(f"M {24 - 1.3 * j},{y} L {88 - 1.3 * j},{y + 9}", stroke="#5a3424", sw=2.5)
    shine = "".join(path(f"M {x},{y} l 14,2", stroke="#a8735a", sw=3) for x, y in ((30, 30), (52, 33), (28, 56), (50, 60)))
    wrap = (path("M 17,70 L 86,80 L 81,102 Q 80,108 74,107 L 17,99 Q 11,98 12,92 Z", fill="#a8689a", sw=sw)
            + path("M 14,74 L 19,70 L 24,76 L 30,71 L 36,77 L 42,72 L 48,78 L 54,73 L 60,79 L 66,74 "
                   "L 72,80 L 78,75 L 86,80 L 84,84 L 14,76 Z", fill="#e8e4ec", sw=sw * 0.6)
            + path("M 24,88 Q 46,92 72,96", stroke="#ffd0ea", sw=4)
            + circle(48, 92, 6, "#ffd24a", sw=sw * 0.6))
    piece = (path("M 92,82 L 108,84 L 106,100 L 90,98 Z", fill="#7a4a32", sw=sw)
             + path("M 94,86 l 10,1", stroke="#a8735a", sw=2.5))
    return ellipse(58, 108, 44, 7, OUTLINE, None, opacity=0.15) + bar + grid + shine + wrap + piece


def cream(sw=SW):
    bowl = (path("M 18,70 L 102,70 Q 100,102 60,106 Q 20,102 18,70 Z", fill="#ffd966", sw=sw)
            + path("M 28,84 Q 60,92 92,84", stroke="#fff2b0", sw=4)
            + ellipse(60, 70, 42, 8, "#fff8e8", sw=sw))
    swirl = (path("M 26,70 Q 20,58 34,56 Q 30,44 46,42 Q 46,30 60,28 Q 58,18 66,10 Q 72,24 74,30 "
                  "Q 88,32 84,44 Q 98,46 92,58 Q 102,62 94,70 Z", fill="#fffdf8", sw=sw)
             + path("M 36,58 Q 60,64 86,56", stroke="#efe4d4", sw=3)
             + path("M 48,44 Q 62,48 78,42", stroke="#efe4d4", sw=3)
             + circle(86, 22, 6, "#ffd24a", sw=sw * 0.7))
    whisk = (line(96, 96, 112, 50, OUTLINE, sw + 4) + line(96, 96, 112, 50, "#c9b9ac", 4))
    return ellipse(60, 108, 44, 7, OUTLINE, None, opacity=0.15) + whisk + bowl + swirl


ICONS = {"decor": decor, "candy": candy, "ice_cream": ice_cream, "cookie": cookie,
         "chocolate": chocolate, "cream": cream}

if __name__ == "__main__":
    for name, fn in ICONS.items():
        write(f"ingredients/{name}.svg", document(120, 120, fn()))
