"""Four wordless tutorial pages (900 x 500) that walk through one shop day."""
import math

from draw import (OUT, Defs, circle, el, ellipse, g, heart_path, path, poly, rect, shadow,
                  smooth, stroke_path, svg)
from figures import (at, coin, cup, head, mini_cake, person, sparkle, star)
from palette import (CHAR_DEEP, CHAR_LIGHT, CHAR_MAIN, CREAM, GLASS, LEAF, METAL, WOOD,
                     WOOD_DARK, WOOD_LIGHT)

W, H = 900, 500
CUSTOMER_A = ("#8fc3ea", "#6b4a3a")    # outfit, hair
CUSTOMER_B = ("#f3d27a", "#c9834f")


def _page(d, floor_from=330):
    wall = d.linear("wall", [(0, "#fff7ea"), (1, "#fdebd3")])
    floor = d.linear("floor", [(0, "#ecc391"), (1, "#dcab76")])
    return "".join([
        rect(4, 4, W - 8, H - 8, wall, r=28, sw=3.5),
        path(f"M4,{floor_from} H{W - 4} V{H - 32} Q{W - 4},{H - 4} {W - 32},{H - 4} H32 "
             f"Q4,{H - 4} 4,{H - 32} Z", fill=floor, sw=3.5),
        el("rect", x=6, y=floor_from, width=W - 12, height=5, fill="#ffffff", opacity=0.3),
    ])


def _arrow(d, sw=4.5, colour=OUT):
    return el("path", d=d, fill="none", stroke=colour, stroke_width=sw, stroke_linecap="round",
              stroke_linejoin="round", stroke_dasharray="2 12")


def _arrow_head(x, y, angle, colour=OUT):
    pts = [(0, 0), (-18, -10), (-18, 10)]
    a = math.radians(angle)
    rot = [(x + px * math.cos(a) - py * math.sin(a), y + px * math.sin(a) + py * math.cos(a))
           for px, py in pts]
    return poly(rot, colour, sw=2.5)


def _tap(x, y, s=1.0):
    """A pointing hand with ripple rings; the fingertip is at (x, y)."""
    hand = [
        el("circle", cx=0, cy=0, r=30, fill="none", stroke="#ffffff", stroke_width=5,
           opacity=0.9),
        el("circle", cx=0, cy=0, r=46, fill="none", stroke="#ffffff", stroke_width=3.5,
           opacity=0.6),
        path("M-8,6 V-2 Q-8,-10 0,-10 Q8,-10 8,-2 V20 L12,16 Q20,10 26,16 Q30,20 24,28 "
             "L10,48 Q4,58 -6,58 H-12 Q-26,58 -28,44 L-30,30 Q-32,20 -22,20 H-8 Z",
             fill="#fff3e6", sw=3.5, transform="translate(0 4)"),
        stroke_path("M-8,30 H8 M-10,40 H6", sw=2.5, opacity=0.5),
    ]
    return at(x, y, s, *hand)


def _slot(x, y, colour, icon):
    return "".join([shadow(x, y + 78, 52, 7, 0.15),
                    rect(x - 55, y - 70, 110, 146, colour, r=20, sw=3.5),
                    rect(x - 43, y - 58, 86, 86, "#fffaf3", r=43, sw=3), icon])


def _tray(x, y):
    return (ellipse(x, y + 14, 30, 8, METAL, sw=3)
            + at(x, y + 12, 0.42, cup(0, 0, 1.0, CHAR_MAIN[0], steam=False)))


def _chef_hat(x, y):
    return (path(f"M{x - 20},{y + 18} V{y + 4} Q{x - 34},{y - 2} {x - 26},{y - 16} "
                 f"Q{x - 18},{y - 28} {x - 6},{y - 22} Q{x},{y - 34} {x + 10},{y - 24} "
                 f"Q{x + 26},{y - 28} {x + 28},{y - 12} Q{x + 32},{y + 2} {x + 20},{y + 4} "
                 f"V{y + 18} Z", fill="#ffffff", sw=3)
            + rect(x - 22, y + 12, 44, 12, "#f1ece4", r=4, sw=3))


def _pillow(x, y):
    return (rect(x - 30, y - 2, 60, 30, "#dcd3f3", r=14, sw=3)
            + path(f"M{x + 8},{y - 30} A16,16 0 1 0 {x + 22},{y - 6} A12,12 0 1 1 "
                   f"{x + 8},{y - 30} Z", fill="#ffe08a", sw=2.8)
            + star(x - 16, y - 18, 6, "#fff3b0", sw=2))


def _backpack(x, y):
    return (rect(x - 22, y - 22, 44, 48, "#9fd8b4", r=12, sw=3)
            + path(f"M{x - 22},{y - 6} Q{x},{y + 4} {x + 22},{y - 6} V{y - 12} Q{x + 22},"
                   f"{y - 24} {x},{y - 24} Q{x - 22},{y - 24} {x - 22},{y - 12} Z",
                   fill="#7cc79d", sw=3)
            + rect(x - 12, y + 6, 24, 14, "#c6ecd2", r=5, sw=2.5)
            + stroke_path(f"M{x - 8},{y - 24} Q{x},{y - 36} {x + 8},{y - 24}", sw=3))


def assign():
    d = Defs("tut_assign")
    parts = [_page(d, 420)]
    slots = [(CHAR_LIGHT[0], _tray), (CHAR_LIGHT[0], _tray), (CHAR_LIGHT[5], _chef_hat),
             ("#e8e1f7", _pillow), ("#e8e1f7", _pillow), (CHAR_LIGHT[2], _backpack)]
    xs = [100 + 140 * i for i in range(6)]
    for x, (colour, icon) in zip(xs, slots):
        parts.append(_slot(x, 330, colour, icon(x, 314)))
    # already placed: two friends sit in their slots
    parts.append(head(xs[2], 380, 0.5, 5))
    parts.append(head(xs[5], 380, 0.5, 2))
    # four friends on their way: (friend, start x, target slot)
    for index, start_x, slot in [(0, 150, 1), (1, 290, 0), (3, 470, 3), (4, 700, 4)]:
        target_x = xs[slot]
        parts.append(_arrow(f"M{start_x},150 Q{(start_x + target_x) / 2},210 {target_x},236"))
        parts.append(_arrow_head(target_x, 242, 80 if target_x >= start_x else 100))
        parts.append(head(start_x, 100, 0.95, index))
    parts.append(_tap(760, 150, 0.9))
    parts.append(sparkle(830, 60, 0.8))
    return svg(W, H, g(*parts), d)


def _table(x, y, s=1.0, dish=False):
    parts = [
        shadow(0, 70, 70, 10, 0.2),
        path("M-8,20 H8 L10,66 H-10 Z", fill=WOOD_DARK, sw=3),
        ellipse(0, 68, 30, 8, WOOD_DARK, sw=3),
        path("M-80,0 V10 A80,34 0 0 0 80,10 V0 Z", fill=WOOD_DARK, sw=3.5),
        ellipse(0, 0, 80, 34, "#f0c892", sw=3.5),
    ]
    if dish:
        parts.append(ellipse(0, -2, 36, 11, "#ffffff", sw=3))
        parts.append(mini_cake(0, -4, 0.42, "#fbd0da", "#fffaf3", CHAR_DEEP[0]))
    else:
        parts.append(rect(-18, -12, 36, 24, CREAM, r=9, sw=2.5))
        parts.append(circle(0, 0, 4, OUT, stroke=False, opacity=0.6))
    return at(x, y, s, *parts)


def seat():
    d = Defs("tut_seat")
    parts = [_page(d)]
    # door and the waiting spot with a pair
    parts.append(path("M190,330 V150 Q190,100 250,100 Q310,100 310,330 Z", fill="#fbf1df",
                      sw=3.5))
    parts.append(path("M206,330 V158 Q206,116 250,116 Q294,116 294,330 Z", fill=WOOD, sw=3.5))
    parts.append(ellipse(280, 420, 70, 22, "#fff6e6", stroke=False, opacity=0.6))
    parts.append(el("ellipse", cx=280, cy=420, rx=66, ry=20, fill="none", stroke="#ffffff",
                    stroke_width=4, stroke_dasharray="10 8", opacity=0.9))
    parts.append(person(250, 426, 0.95, outfit=CUSTOMER_A[0], hair=CUSTOMER_A[1]))
    parts.append(person(310, 436, 0.85, outfit=CUSTOMER_B[0], hair=CUSTOMER_B[1]))
    # the waiter leading the way, the path to the table
    parts.append(_arrow("M390,450 Q500,472 600,420"))
    parts.append(_arrow_head(606, 418, -20))
    parts.append(person(430, 440, 1.0, index=0, carry="hand"))
    parts.append(_table(720, 370, 1.1))
    parts.append(_tap(730, 360, 0.9))
    # the two waiter tabs in the bottom-left corner, as on the shop floor: the chosen one
    # raised and ringed, the other small below it
    parts.append(rect(24, 290, 120, 100, CHAR_LIGHT[0], r=18, sw=3.5))
    parts.append(head(84, 342, 0.66, 0))
    parts.append(el("rect", x=16, y=282, width=136, height=116, rx=24, ry=24, fill="none",
                    stroke="#ffffff", stroke_width=5))
    parts.append(rect(36, 408, 96, 72, "#efe7dc", r=16, sw=3.5, opacity=0.8))
    parts.append(head(84, 446, 0.5, 1))
    return svg(W, H, g(*parts), d)


def kitchen():
    d = Defs("tut_kitchen")
    parts = [_page(d)]
    # kitchen back wall with tiles and the oven
    parts.append(rect(40, 40, 480, 250, "#f4fbf8", r=14, sw=3.5))
    for y in range(64, 290, 28):
        parts.append(el("rect", x=42, y=y, width=476, height=2, fill="#cfe7dc"))
    parts.append(rect(80, 120, 150, 170, "#e9eef0", r=12, sw=3.5))
    parts.append(rect(96, 150, 118, 100, "#ffcf86", r=10, sw=3))
    parts.append(rect(300, 150, 180, 140, "#e9eef0", r=12, sw=3.5))
    parts.append(path("M320,150 V118 Q320,110 328,110 H382 Q390,110 390,118 V150 Z",
                      fill="#f5a3b3", sw=3))
    # the lamp lit in the 'done' colour, with a ding
    parts.append(circle(600, 110, 60, "#b9f0c8", stroke=False, opacity=0.45))
    parts.append(circle(600, 110, 30, "#7fdc9c", sw=3.5))
    parts.append(circle(600, 110, 20, "#c8f7d5", sw=2.5))
    parts.append(ellipse(592, 102, 7, 4, "#ffffff", stroke=False, opacity=0.9))
    for a in (-150, -110, -70, -30):
        r = math.radians(a)
        parts.append(stroke_path(f"M{600 + 44 * math.cos(r):.1f},{110 + 44 * math.sin(r):.1f} "
                                 f"L{600 + 60 * math.cos(r):.1f},{110 + 60 * math.sin(r):.1f}",
                                 sw=4))
    # the counter with the ready dish
    parts.append(rect(40, 300, 620, 30, WOOD_LIGHT, r=10, sw=3.5))
    parts.append(rect(50, 326, 600, 90, WOOD, r=8, sw=3.5))
    parts.append(ellipse(480, 310, 50, 14, "#ffffff", sw=3))
    parts.append(mini_cake(480, 310, 0.65, "#fbd0da", "#fffaf3", CHAR_DEEP[0]))
    # the waiter coming to pick it up
    parts.append(_arrow("M760,460 Q700,420 600,350"))
    parts.append(_arrow_head(596, 346, -140))
    parts.append(person(790, 470, 1.1, index=1, carry="hand", facing=-1))
    parts.append(_tap(490, 290, 0.85))
    return svg(W, H, g(*parts), d)


def serve():
    d = Defs("tut_serve")
    parts = [_page(d)]
    # the pair seated behind their table, eating happily
    parts.append(person(330, 360, 0.95, outfit=CUSTOMER_A[0], hair=CUSTOMER_A[1]))
    parts.append(person(450, 360, 0.95, outfit=CUSTOMER_B[0], hair=CUSTOMER_B[1]))
    parts.append(_table(390, 380, 1.35, dish=True))
    parts.append(person(640, 470, 1.05, index=0))
    parts.append(path(heart_path(560, 150, 16), fill=CHAR_DEEP[0], sw=3))
    parts.append(path(heart_path(240, 190, 12), fill=CHAR_MAIN[0], sw=3))
    # coins rising from the table
    for x, y, s, fade in [(380, 230, 1.1, 1.0), (430, 160, 1.0, 0.95), (360, 100, 0.9, 0.85),
                          (420, 46, 0.8, 0.7)]:
        parts.append(g(coin(x, y, s), opacity=fade))
        parts.append(stroke_path(f"M{x - 30},{y + 30} V{y + 50} M{x + 30},{y + 24} V{y + 40}",
                                 color="#ffffff", sw=4, opacity=0.8))
    parts.append(sparkle(500, 80, 0.8))
    parts.append(sparkle(300, 140, 0.6))
    parts.append(sparkle(760, 200, 0.7))
    parts.append(rect(720, 40, 140, 64, "#fffaf3", r=20, sw=3.5))
    parts.append(coin(756, 72, 0.8))
    parts.append(stroke_path("M790,72 H820 M805,57 V87", sw=6))
    return svg(W, H, g(*parts), d)


def pictures():
    return {
        "tutorial/assign.svg": assign(),
        "tutorial/seat.svg": seat(),
        "tutorial/kitchen.svg": kitchen(),
        "tutorial/serve.svg": serve(),
    }
