"""The neon sign over the window and the chalk menu board with one menu per chef."""
from draw import (OUT, Defs, circle, el, ellipse, g, heart_path, path, rect, shadow, smooth,
                  star_points, poly, stroke_path, svg)
from palette import BOARD, CHALK, CHAR_IDS, CHAR_LIGHT, CHAR_MAIN, WOOD, WOOD_DARK, WOOD_LIGHT

# the sign's tubes: a two-tier cake with a candle, a small heart, a steaming cup
NEON_TUBES = [
    "M30,92 H126",
    "M38,92 V66 Q38,60 44,60 H112 Q118,60 118,66 V92",
    "M38,74 Q52,82 64,74 Q78,82 92,74 Q106,82 118,74",
    "M54,60 V44 Q54,38 60,38 H96 Q102,38 102,44 V60",
    "M78,38 V24",
    "M78,20 Q84,12 78,6 Q72,12 78,20",
    "M150,58 C140,50 136,40 143,37 C147,35 150,38 150,41 C150,38 153,35 157,37 "
    "C164,40 160,50 150,58 Z",
    "M182,50 H250 V66 Q250,92 216,92 Q182,92 182,66 Z",
    "M250,56 Q270,56 268,70 Q266,82 248,80",
    "M174,98 H258",
    "M202,40 Q194,30 202,22 Q210,14 202,6",
    "M226,40 Q218,30 226,22 Q234,14 226,6",
]


def neon_sign(lit):
    """lit: white tubes for the game to tint; unlit: the board with grey glass tubes."""
    parts = []
    if not lit:
        parts += [
            rect(8, 2, 284, 104, "#5e4250", r=22),
            rect(16, 10, 268, 88, "none", r=16, sw=2, color=OUT, stroke_opacity=0.6),
        ]
        for x, y in [(22, 16), (278, 16), (22, 92), (278, 92)]:
            parts.append(circle(x, y, 3, "#c9b7b0", sw=1.5))
        for d in NEON_TUBES:
            parts.append(stroke_path(d, color="#8a7682", sw=7))
            parts.append(stroke_path(d, color="#a8969f", sw=2.5))
    else:
        for d in NEON_TUBES:
            parts.append(stroke_path(d, color="#e2e2e2", sw=8))
            parts.append(stroke_path(d, color="#ffffff", sw=4))
    return svg(300, 110, g(*parts))


def neon_halo():
    d = Defs("halo")
    glow = d.radial("glow", [(0, "#ffffff", 0.75), (0.45, "#ffffff", 0.45),
                             (1, "#ffffff", 0)])
    return svg(360, 170, el("rect", x=0, y=0, width=360, height=170, fill=glow), d)


def menu_board():
    """Standing chalkboard; the menu content goes on the slate at (20, 18), 180 x 240."""
    d = Defs("board")
    slate = d.linear("slate", [(0, "#577466"), (1, BOARD)])
    parts = [
        shadow(110, 294, 90, 6, 0.2),
        stroke_path("M30,262 L20,294 M190,262 L200,294", color=WOOD_DARK, sw=7),
        stroke_path("M30,262 L20,294 M190,262 L200,294", color=WOOD, sw=3),
        rect(8, 6, 204, 266, WOOD, r=14),
        rect(14, 12, 192, 252, WOOD_LIGHT, r=10, sw=2.5),
        rect(20, 18, 180, 240, slate, r=6, sw=3),
        el("ellipse", cx=70, cy=80, rx=40, ry=24, fill="#ffffff", opacity=0.05),
        el("ellipse", cx=150, cy=200, rx=44, ry=22, fill="#ffffff", opacity=0.04),
        rect(24, 256, 172, 10, WOOD_DARK, r=4, sw=2.5),
        rect(150, 250, 24, 7, CHALK, r=3, sw=2),
        rect(124, 251, 16, 6, "#f7a6bd", r=3, sw=2),
    ]
    return svg(220, 300, g(*parts), d)


def _chalk(d, color=CHALK, sw=2.6, opacity=0.92):
    return stroke_path(d, color=color, sw=sw, opacity=opacity)


def _chalk_fill(d, color, opacity=0.5):
    return path(d, fill=color, stroke=False, opacity=opacity)


def _topping(kind, cx, top, accent):
    """The chef's own topping drawn in chalk on top of the signature cake."""
    if kind == "me":
        return (_chalk_fill(f"M{cx - 9},{top - 2} Q{cx},{top - 22} {cx + 9},{top - 2} Z", accent,
                            0.8)
                + _chalk(f"M{cx - 9},{top - 2} Q{cx},{top - 22} {cx + 9},{top - 2} Z")
                + _chalk(f"M{cx - 4},{top - 16} L{cx},{top - 22} L{cx + 4},{top - 16}", sw=2))
    if kind == "ora":
        return (_chalk_fill(f"M{cx - 8},{top - 10} a8,7 0 1 0 16,0 a8,7 0 1 0 -16,0", accent,
                            0.8)
                + _chalk(f"M{cx - 8},{top - 10} a8,7 0 1 0 16,0 a8,7 0 1 0 -16,0")
                + _chalk(f"M{cx - 8},{top - 10} L{cx - 17},{top - 16} V{top - 4} Z"
                         f" M{cx + 8},{top - 10} L{cx + 17},{top - 16} V{top - 4} Z", sw=2.2))
    if kind == "pem":
        return (_chalk_fill(f"M{cx - 12},{top - 2} Q{cx - 12},{top - 24} {cx},{top - 24} "
                            f"Q{cx + 12},{top - 24} {cx + 12},{top - 2} Z", accent, 0.8)
                + _chalk(f"M{cx - 12},{top - 2} Q{cx - 12},{top - 24} {cx},{top - 24} "
                         f"Q{cx + 12},{top - 24} {cx + 12},{top - 2}"))
    if kind == "tuv":
        out = ""
        for dx in (-11, 11):
            out += _chalk_fill(f"M{cx + dx - 8},{top - 9} a8,8 0 1 0 16,0 a8,8 0 1 0 -16,0",
                               accent, 0.8)
            out += _chalk(f"M{cx + dx - 8},{top - 9} a8,8 0 1 0 16,0 a8,8 0 1 0 -16,0")
            out += _chalk(f"M{cx + dx - 2},{top - 11} h1 M{cx + dx + 3},{top - 6} h1", sw=2.4)
        return out
    if kind == "nisa":
        return (_chalk(f"M{cx - 30},{top + 2} Q{cx - 26},{top + 12} {cx - 22},{top + 2} "
                       f"Q{cx - 16},{top + 16} {cx - 10},{top + 2} Q{cx - 2},{top + 12} "
                       f"{cx + 6},{top + 2} Q{cx + 14},{top + 16} {cx + 20},{top + 2} "
                       f"Q{cx + 25},{top + 10} {cx + 30},{top + 2}", color=accent, sw=3.2)
                + _chalk_fill(f"M{cx - 8},{top - 14} L{cx + 4},{top - 20} L{cx + 10},{top - 8} "
                              f"L{cx - 2},{top - 2} Z", accent, 0.85)
                + _chalk(f"M{cx - 8},{top - 14} L{cx + 4},{top - 20} L{cx + 10},{top - 8} "
                         f"L{cx - 2},{top - 2} Z", sw=2.2))
    # kado: a cream swirl
    return (_chalk_fill(f"M{cx - 14},{top} Q{cx - 16},{top - 8} {cx - 6},{top - 10} "
                        f"Q{cx - 6},{top - 20} {cx + 2},{top - 24} Q{cx + 4},{top - 14} "
                        f"{cx + 10},{top - 12} Q{cx + 18},{top - 6} {cx + 14},{top} Z",
                        accent, 0.75)
            + _chalk(f"M{cx - 14},{top} Q{cx - 16},{top - 8} {cx - 6},{top - 10} "
                     f"Q{cx - 6},{top - 20} {cx + 2},{top - 24} Q{cx + 4},{top - 14} "
                     f"{cx + 10},{top - 12} Q{cx + 18},{top - 6} {cx + 14},{top} Z"))


def _price_dots(x, y, count):
    out = _chalk(f"M{x},{y} H{x + 26}", sw=2, opacity=0.5)
    out = out.replace('/>', ' stroke-dasharray="2 5"/>')
    for i in range(3):
        cx = x + 40 + i * 16
        if i < count:
            out += circle(cx, y, 5.5, CHALK, stroke=False, opacity=0.92)
        else:
            out += el("circle", cx=cx, cy=y, r=5, fill="none", stroke=CHALK, stroke_width=2,
                      opacity=0.45)
    return out


def menu_content(index):
    """Chalk menu of one chef: signature cake, a slice and a drink, each with price dots."""
    kind = CHAR_IDS[index]
    accent = CHAR_LIGHT[index]
    main = CHAR_MAIN[index]
    parts = []
    # heading: a garland with the chef's heart in the middle
    parts.append(_chalk("M18,22 Q40,32 62,22 M118,22 Q140,32 162,22", sw=2.2, opacity=0.8))
    parts.append(path(heart_path(90, 20, 11), fill=main, stroke=False, opacity=0.9))
    parts.append(_chalk(heart_path(90, 20, 11), sw=2.2))
    # signature cake
    cx, top = 52, 72
    body = (f"M{cx - 32},{top} V{top + 30} Q{cx - 32},{top + 38} {cx - 24},{top + 38} "
            f"H{cx + 24} Q{cx + 32},{top + 38} {cx + 32},{top + 30} V{top} Z")
    parts.append(_chalk_fill(body, accent, 0.45))
    parts.append(_chalk(body))
    parts.append(_chalk(f"M{cx - 32},{top + 16} Q{cx},{top + 22} {cx + 32},{top + 16}",
                        color=main, sw=3))
    parts.append(_chalk(f"M{cx - 38},{top + 44} H{cx + 38}", sw=2.2, opacity=0.7))
    parts.append(_topping(kind, cx, top, main))
    parts.append(_price_dots(98, top + 18, 3))
    # a slice
    sx, sy = 38, 148
    wedge = f"M{sx - 18},{sy + 26} L{sx - 18},{sy + 4} L{sx + 24},{sy - 6} L{sx + 24},{sy + 16} Z"
    parts.append(_chalk_fill(wedge, accent, 0.45))
    parts.append(_chalk(wedge))
    parts.append(_chalk(f"M{sx - 18},{sy + 15} L{sx + 24},{sy + 5}", color=main, sw=3))
    parts.append(circle(sx + 2, sy - 6, 4, main, stroke=False, opacity=0.9))
    parts.append(_price_dots(98, sy + 8, 2))
    # a drink
    dx, dy = 40, 204
    cup = f"M{dx - 16},{dy} H{dx + 16} V{dy + 12} Q{dx + 16},{dy + 24} {dx},{dy + 24} " \
          f"Q{dx - 16},{dy + 24} {dx - 16},{dy + 12} Z"
    parts.append(_chalk_fill(cup, accent, 0.45))
    parts.append(_chalk(cup))
    parts.append(_chalk(f"M{dx + 16},{dy + 5} Q{dx + 26},{dy + 6} {dx + 22},{dy + 14} "
                        f"Q{dx + 19},{dy + 18} {dx + 14},{dy + 17}", sw=2.4))
    parts.append(_chalk(f"M{dx - 5},{dy - 6} Q{dx - 10},{dy - 12} {dx - 5},{dy - 18} "
                        f"M{dx + 5},{dy - 6} Q{dx},{dy - 12} {dx + 5},{dy - 18}", sw=2.2,
                        opacity=0.7))
    parts.append(_price_dots(98, dy + 10, 1))
    # little stars in the corners
    for x, y, r in [(164, 62, 6), (20, 132, 5), (166, 176, 5)]:
        parts.append(path("M" + " L".join(f"{px:.1f},{py:.1f}"
                                          for px, py in star_points(x, y, r, r * 0.45)) + " Z",
                          fill=CHALK, stroke=False, opacity=0.7))
    return svg(180, 240, g(*parts))


def pictures():
    out = {
        "shop/neon_sign.svg": neon_sign(True),
        "shop/neon_board.svg": neon_sign(False),
        "shop/neon_halo.svg": neon_halo(),
        "shop/menu_board.svg": menu_board(),
    }
    for i, cid in enumerate(CHAR_IDS):
        out[f"shop/menu_{cid}.svg"] = menu_content(i)
    return out
