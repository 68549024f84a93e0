"""Furniture and floor pieces of the shop: tables, counter, kitchen, display case, plant."""
from draw import (OUT, Defs, circle, dashed_ellipse, el, ellipse, g, path, poly, rect, shadow,
                  smooth, stroke_path, svg)
from palette import (CHAR_MAIN, CREAM, GLASS, LEAF, LEAF_DARK, METAL, METAL_DARK, POT, WOOD,
                     WOOD_DARK, WOOD_DEEP, WOOD_LIGHT)

CUSHION = "#f6b7c4"


def _chair(x, facing):
    """A chair seen slightly from above; the back rest is on the outer side."""
    back_x = x - 6 if facing > 0 else x + 30
    parts = [
        shadow(x + 19, 126, 26, 6, 0.15),
        stroke_path(f"M{x + 6},{98} V{122} M{x + 32},{98} V{122}", color=WOOD_DEEP, sw=5),
        stroke_path(f"M{x + 6},{98} V{122} M{x + 32},{98} V{122}", color=WOOD_DARK, sw=2),
        rect(x, 74, 38, 30, WOOD_DARK, r=9),
        rect(x, 68, 38, 30, WOOD, r=9),
        rect(x + 4, 71, 30, 22, CUSHION, r=8, sw=2.5),
        rect(back_x, 30, 14, 70, WOOD_DARK, r=7),
        rect(back_x + 3, 38, 8, 34, CUSHION, r=4, sw=2),
    ]
    return "".join(parts)


def table():
    """Round café table between two chairs; the cream tag in the middle takes the number."""
    d = Defs("table")
    top = d.radial("top", [(0, "#f2cc98"), (1, WOOD)], "40%", "35%", "70%")
    parts = [
        _chair(8, 1),
        _chair(154, -1),
        shadow(100, 136, 52, 9, 0.2),
        path("M92,96 H108 L110,132 H90 Z", fill=WOOD_DARK),
        ellipse(100, 134, 28, 7, WOOD_DARK),
        path("M36,62 V70 A64,38 0 0 0 164,70 V62 Z", fill=WOOD_DARK),
        ellipse(100, 62, 64, 38, top),
        ellipse(100, 62, 54, 30, "none", sw=2, stroke_opacity=0.35),
        ellipse(78, 46, 18, 6, "#ffffff", stroke=False, opacity=0.35),
        rect(82, 50, 36, 26, CREAM, r=10, sw=2.5),
    ]
    return svg(200, 150, g(*parts), d)


def counter():
    """Pass-through counter; plate places are centred at x = 50 + 100 i, y = 26."""
    d = Defs("counter")
    top = d.linear("top", [(0, "#f4d3a7"), (1, WOOD_LIGHT)])
    front = d.linear("front", [(0, WOOD), (1, WOOD_DARK)])
    parts = [
        shadow(300, 104, 296, 6, 0.18),
        rect(6, 40, 588, 62, front, r=6),
        rect(4, 6, 592, 40, top, r=10),
        el("rect", x=14, y=10, width=572, height=5, rx=2.5, ry=2.5, fill="#ffffff",
           opacity=0.45),
    ]
    for i in range(6):
        cx = 50 + 100 * i
        parts.append(ellipse(cx, 26, 36, 12, "#fbe5c4", stroke=False, opacity=0.9))
        parts.append(ellipse(cx, 26, 36, 12, "none", sw=1.5, stroke_opacity=0.3))
        parts.append(rect(cx - 38, 54, 76, 38, "none", r=7, sw=2.5, opacity=0.5))
    return svg(600, 110, g(*parts), d)


def counter_plate():
    parts = [
        shadow(35, 20, 32, 8, 0.15),
        ellipse(35, 15, 32, 12, "#ffffff", sw=3),
        ellipse(35, 14, 22, 7, "#f2f6f6", sw=1.8, stroke_opacity=0.5),
        ellipse(24, 10, 8, 2.5, "#ffffff", stroke=False, opacity=0.9),
    ]
    return svg(70, 30, g(*parts))


def kitchen_light():
    """White so the game tints it with the cooking, done and idle colours."""
    d = Defs("klight")
    glow = d.radial("glow", [(0, "#ffffff"), (0.7, "#f7f7f7"), (1, "#dedede")])
    parts = [
        circle(25, 25, 22, "#e6e6e6", sw=3),
        circle(25, 25, 16, glow, sw=2),
        ellipse(19, 18, 6, 4, "#ffffff", stroke=False, opacity=0.95),
    ]
    return svg(50, 50, g(*parts), d)


def plant():
    d = Defs("plant")
    pot = d.linear("pot", [(0, "#f2a98b"), (1, POT)], "0%", "0%", "100%", "0%")
    leaves = [
        "M45,104 Q18,92 10,62 Q34,64 45,104 Z",
        "M45,104 Q74,94 82,62 Q56,66 45,104 Z",
        "M45,104 Q26,70 30,30 Q52,56 45,104 Z",
        "M45,104 Q66,72 62,26 Q40,54 45,104 Z",
        "M45,104 Q44,60 46,12 Q58,56 45,104 Z",
    ]
    tones = [LEAF_DARK, LEAF_DARK, LEAF, LEAF, "#b3dea9"]
    parts = [shadow(45, 144, 32, 6, 0.2)]
    for leaf, tone in zip(leaves, tones):
        parts.append(path(leaf, fill=tone, sw=3))
    for vein in ["M45,104 Q26,84 14,65", "M45,104 Q66,84 78,65", "M45,104 Q36,64 31,34",
                 "M45,104 Q56,66 61,30", "M45,104 Q46,60 46,16"]:
        parts.append(stroke_path(vein, color="#5e9b64", sw=1.6, opacity=0.8))
    parts += [
        path("M16,104 H74 L68,142 Q67,146 62,146 H28 Q23,146 22,142 Z", fill=pot),
        rect(12, 98, 66, 14, "#f4b69c", r=5),
        el("rect", x=28, y=116, width=6, height=24, rx=3, ry=3, fill="#ffffff", opacity=0.3),
    ]
    return svg(90, 150, g(*parts), d)


def display_case():
    """Glass case; the three cakes stand on the shelf at x = 70, 180, 290, y = 132."""
    d = Defs("case")
    inside = d.linear("inside", [(0, "#fff8ec"), (1, "#fbe8cf")])
    base = d.linear("base", [(0, WOOD), (1, WOOD_DARK)])
    parts = [
        shadow(180, 196, 176, 5, 0.2),
        rect(10, 16, 340, 130, inside, r=10),
        el("rect", x=14, y=20, width=332, height=30, fill="#ffffff", opacity=0.35),
        # lamp strip under the top
        el("rect", x=22, y=26, width=316, height=5, rx=2.5, ry=2.5, fill="#fff1b8"),
        rect(8, 132, 344, 16, "#f4e2c8", r=4, sw=3),
    ]
    for cx in (70, 180, 290):
        parts.append(ellipse(cx, 135, 46, 7, "#ffffff", sw=2, stroke_opacity=0.6))
        parts.append(ellipse(cx, 135, 40, 5, "none", sw=1.5, stroke_dasharray="3 3",
                             stroke_opacity=0.5))
    parts += [
        rect(4, 146, 352, 46, base, r=8),
        rect(20, 156, 150, 28, "none", r=6, sw=2.5, opacity=0.55),
        rect(190, 156, 150, 28, "none", r=6, sw=2.5, opacity=0.55),
        rect(4, 8, 352, 14, WOOD_LIGHT, r=7),
    ]
    return svg(360, 200, g(*parts), d)


def display_case_front():
    """Glass front drawn over the cakes: glints and the frame posts."""
    parts = [
        rect(10, 20, 340, 114, GLASS, stroke=False, opacity=0.18),
        poly([(40, 24), (70, 24), (30, 130), (10, 130)], "#ffffff", stroke=False, opacity=0.35),
        poly([(84, 24), (96, 24), (56, 130), (44, 130)], "#ffffff", stroke=False, opacity=0.25),
        poly([(236, 24), (256, 24), (226, 130), (206, 130)], "#ffffff", stroke=False,
             opacity=0.25),
        rect(6, 18, 10, 118, WOOD_LIGHT, r=4, sw=3),
        rect(344, 18, 10, 118, WOOD_LIGHT, r=4, sw=3),
        rect(10, 18, 340, 118, "none", r=8, sw=3),
    ]
    return svg(360, 200, g(*parts))


def _shelf_jars(y):
    jars = []
    for i, (x, tone) in enumerate([(28, "#f7c6d2"), (62, "#fde3a8"), (96, "#c9ecd9"),
                                   (300, "#e8d2f0"), (334, "#fdd3ae")]):
        h = 26 if i % 2 else 32
        jars.append(rect(x, y - h, 26, h, tone, r=6, sw=2.5))
        jars.append(rect(x + 2, y - h - 6, 22, 8, WOOD_LIGHT, r=3, sw=2.5))
        jars.append(el("rect", x=x + 5, y=y - h + 5, width=4, height=h - 10, rx=2, ry=2,
                       fill="#ffffff", opacity=0.5))
    return "".join(jars)


def kitchen():
    """Back of the kitchen: tiled wall, shelves, hood and stove, oven, work top."""
    w, h = 560, 260
    d = Defs("kitchen")
    steel = d.linear("steel", [(0, "#eef1f2"), (1, METAL)])
    parts = [rect(2, 2, w - 4, 176, "#f4fbf8", r=10)]
    for y in range(14, 176, 24):
        parts.append(el("rect", x=4, y=y, width=w - 8, height=1.6, fill="#cfe7dc"))
    for row, y in enumerate(range(2, 176, 24)):
        for x in range(4 + (14 if row % 2 else 0), w - 8, 28):
            parts.append(el("rect", x=x, y=y, width=1.6, height=24, fill="#cfe7dc"))
    parts.append(rect(2, 2, w - 4, 176, "none", r=10))
    # shelf with jars
    parts.append(rect(14, 60, 120, 8, WOOD_LIGHT, r=3, sw=2.5))
    parts.append(rect(286, 60, 90, 8, WOOD_LIGHT, r=3, sw=2.5))
    parts.append(_shelf_jars(60))
    # hood over the stove
    parts.append(path("M150,10 H266 L282,66 H134 Z", fill=steel))
    parts.append(rect(130, 64, 156, 10, METAL_DARK, r=4, sw=3))
    # stove with pots
    parts.append(rect(134, 132, 148, 124, steel, r=8))
    parts.append(rect(130, 124, 156, 14, "#f9fafa", r=5, sw=3))
    for kx in (160, 190, 226, 256):
        parts.append(circle(kx, 150, 6, CHAR_MAIN[1], sw=2.5))
    parts.append(rect(146, 170, 124, 70, "#eef1f2", r=8, sw=3))
    parts.append(rect(176, 176, 64, 6, METAL_DARK, r=3, sw=2))
    parts.append(path("M148,124 V98 Q148,92 154,92 H198 Q204,92 204,98 V124 Z",
                      fill="#f5a3b3"))
    parts.append(stroke_path("M142,100 H148 M204,100 H210", sw=4))
    parts.append(path("M220,124 V108 Q220,102 226,102 H268 Q274,102 274,108 V124 Z",
                      fill="#9fd8c8"))
    parts.append(stroke_path("M240,102 V94 M254,102 V94", sw=3))
    for sx in (166, 182):
        parts.append(stroke_path(f"M{sx},86 Q{sx - 6},76 {sx},68 Q{sx + 6},60 {sx},52",
                                 color="#ffffff", sw=4, opacity=0.9))
    # oven
    parts.append(rect(296, 96, 120, 160, steel, r=8))
    parts.append(rect(308, 108, 96, 14, "#f9fafa", r=4, sw=2.5))
    for kx in (320, 340, 360):
        parts.append(circle(kx, 115, 4, CHAR_MAIN[0], sw=2))
    parts.append(rect(310, 132, 92, 90, "#5f4a48", r=10))
    parts.append(rect(318, 140, 76, 74, "#ffcf86", r=8, sw=2.5))
    parts.append(el("rect", x=324, y=178, width=64, height=4, rx=2, ry=2, fill=OUT,
                    opacity=0.5))
    parts.append(path("M334,176 Q334,160 356,160 Q378,160 378,176 Z", fill="#f6d59a", sw=2.5))
    parts.append(rect(330, 226, 52, 7, METAL_DARK, r=3, sw=2))
    # work top with a mixing bowl and a rolling pin
    parts.append(rect(428, 150, 128, 106, WOOD, r=8))
    parts.append(rect(424, 140, 136, 16, WOOD_LIGHT, r=6, sw=3))
    parts.append(rect(440, 168, 104, 34, "none", r=6, sw=2.5, opacity=0.55))
    parts.append(rect(440, 210, 104, 34, "none", r=6, sw=2.5, opacity=0.55))
    parts.append(path("M446,140 Q446,112 476,112 Q506,112 506,140 Z", fill="#ffffff"))
    parts.append(path(smooth([(452, 114), (462, 104), (476, 108), (490, 102), (500, 114)],
                             closed=False), fill=CREAM, sw=3))
    parts.append(stroke_path("M486,112 L500,88", sw=3))
    parts.append(rect(512, 130, 40, 9, "#f6deb8", r=4.5, sw=2.5))
    parts.append(shadow(280, 257, 276, 3, 0.2))
    return svg(w, h, g(*parts), d)


def line_spot():
    parts = [
        ellipse(40, 20, 36, 16, "#fff6e6", stroke=False, opacity=0.55),
        dashed_ellipse(40, 20, 34, 15, 12, 8 / 14, color="#ffffff", sw=3.5,
                       stroke_linecap="round", opacity=0.95),
    ]
    for fx, fy, tilt in [(31, 20, -12), (49, 19, 12)]:
        parts.append(el("ellipse", cx=fx, cy=fy, rx=4.5, ry=7, fill=OUT, opacity=0.35,
                        transform=f"rotate({tilt} {fx} {fy})"))
    return svg(80, 40, g(*parts))


def target_marker():
    """A ring on the floor with a little flag, white so it takes the waiter's colour."""
    parts = [
        ellipse(30, 48, 24, 9, "#ffffff", sw=3, fill_opacity=0.35),
        ellipse(30, 48, 14, 5, "#ffffff", sw=2.5),
        stroke_path("M30,48 V8", sw=3.5),
        path("M31,8 L54,15 L31,24 Z", fill="#ffffff", sw=3),
        circle(30, 7, 3.5, "#f2f2f2", sw=2.5),
    ]
    return svg(60, 60, g(*parts))


def pictures():
    return {
        "shop/table.svg": table(),
        "shop/counter.svg": counter(),
        "shop/counter_plate.svg": counter_plate(),
        "shop/kitchen.svg": kitchen(),
        "shop/kitchen_light.svg": kitchen_light(),
        "shop/plant.svg": plant(),
        "shop/display_case.svg": display_case(),
        "shop/display_case_front.svg": display_case_front(),
        "shop/line_spot.svg": line_spot(),
        "shop/target_marker.svg": target_marker(),
    }
