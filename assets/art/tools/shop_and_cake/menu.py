"""Main menu: the café at golden hour, the emblem, steam and sparkles."""
from draw import (OUT, Defs, circle, el, ellipse, g, heart_path, path, poly, rect, shadow,
                  smooth, stroke_path, svg)
from figures import bunting, cup, lamp, mini_cake, slice_cake, sparkle as sparkle_at, tree, at
from palette import (CHAR_DEEP, CHAR_LIGHT, CHAR_MAIN, CREAM, GLASS, LEAF, LEAF_DARK, POT,
                     WAINSCOT, WOOD, WOOD_DARK, WOOD_LIGHT)


def _window(defs, x, y, w, h):
    sky = defs.linear("sky", [(0, "#ffc9a0"), (0.55, "#ffe0a8"), (1, "#fff1cf")])
    arch = (f"M{x},{y + h} V{y + w / 2} A{w / 2},{w / 2} 0 0 1 {x + w},{y + w / 2} V{y + h} Z")
    inner_x, inner_y, inner_w, inner_h = x + 24, y + 24, w - 48, h - 24
    inner = (f"M{inner_x},{y + h} V{inner_y + inner_w / 2} A{inner_w / 2},{inner_w / 2} 0 0 1 "
             f"{inner_x + inner_w},{inner_y + inner_w / 2} V{y + h} Z")
    parts = [path(arch, fill="#fbf1df", sw=4), path(inner, fill=sky, sw=3.5)]
    # low sun and the town roofs, all in warm evening tones
    cx = x + w * 0.62
    parts.append(circle(cx, y + h * 0.58, 120, "#fff3c8", stroke=False, opacity=0.6))
    parts.append(circle(cx, y + h * 0.58, 64, "#ffd36e", stroke=False))
    for i, (hx, hw, hh, tone) in enumerate([(0.0, 0.24, 0.22, "#f2b6a0"),
                                           (0.22, 0.2, 0.3, "#e9a28e"),
                                           (0.44, 0.22, 0.18, "#f4c2a6"),
                                           (0.66, 0.2, 0.26, "#eaa894"),
                                           (0.84, 0.2, 0.2, "#f2b6a0")]):
        bx = inner_x + inner_w * hx
        top = y + h - inner_h * hh * 0.55 - 16
        parts.append(rect(bx, top, inner_w * hw, y + h - top, tone, sw=3))
        parts.append(poly([(bx - 8, top + 2), (bx + inner_w * hw / 2, top - 40),
                           (bx + inner_w * hw + 8, top + 2)], "#d98c7c", sw=3))
        parts.append(rect(bx + inner_w * hw / 2 - 10, top + 16, 20, 22, "#fff0b8", r=4, sw=2.5))
    parts.append(path(inner, fill="none", sw=3.5))
    # glazing bars
    mid = inner_x + inner_w / 2
    parts.append(stroke_path(f"M{mid},{inner_y} V{y + h}", color="#fbf1df", sw=14))
    parts.append(stroke_path(f"M{inner_x},{y + h * 0.5} H{inner_x + inner_w}", color="#fbf1df",
                             sw=14))
    parts.append(stroke_path(f"M{mid - 7},{inner_y + 2} V{y + h} M{mid + 7},{inner_y + 2} "
                             f"V{y + h}", sw=2.5))
    parts.append(stroke_path(f"M{inner_x},{y + h * 0.5 - 7} H{inner_x + inner_w} M{inner_x},"
                             f"{y + h * 0.5 + 7} H{inner_x + inner_w}", sw=2.5))
    parts.append(poly([(inner_x + 40, y + h * 0.56), (inner_x + 90, y + h * 0.56),
                       (inner_x + 40, y + h - 10), (inner_x - 10, y + h - 10)], "#ffffff",
                      stroke=False, opacity=0.25))
    parts.append(rect(x - 20, y + h - 6, w + 40, 26, WOOD_LIGHT, r=8))
    return "".join(parts)


def _case_with_cakes(x, y):
    """Counter with a glass case of cakes, x..x+820 wide, counter top at y."""
    parts = [
        shadow(x + 410, y + 300, 420, 16, 0.2),
        rect(x, y + 40, 820, 260, WOOD, r=14),
        rect(x + 30, y + 80, 360, 190, "none", r=10, sw=3, opacity=0.5),
        rect(x + 430, y + 80, 360, 190, "none", r=10, sw=3, opacity=0.5),
        rect(x - 16, y + 14, 852, 36, WOOD_LIGHT, r=12),
        # glass case on the counter
        rect(x + 30, y - 230, 760, 246, "#fff8ec", r=14),
        el("rect", x=x + 44, y=y - 216, width=732, height=8, rx=4, ry=4, fill="#fff1b8"),
        rect(x + 36, y - 104, 748, 14, "#f4e2c8", r=5, sw=3),
    ]
    tones = [("#fbd0da", "#fffaf3", CHAR_DEEP[0]), ("#cdf1df", "#fffaf3", CHAR_DEEP[2]),
             ("#fcecae", "#fffaf3", CHAR_DEEP[1]), ("#dcbcd5", "#8a5a44", CHAR_DEEP[0])]
    for i, (side, drip, top) in enumerate(tones):
        parts.append(mini_cake(x + 130 + i * 186, y - 104, 0.8, side, drip, top,
                               tiers=2 if i % 2 == 0 else 1))
    for i in range(4):
        parts.append(slice_cake(x + 120 + i * 190, y + 4, 0.8,
                                accent=[CHAR_DEEP[0], CHAR_MAIN[2], CHAR_MAIN[1],
                                        CHAR_MAIN[4]][i]))
    parts += [
        rect(x + 30, y - 230, 760, 246, GLASS, stroke=False, opacity=0.12),
        poly([(x + 80, y - 224), (x + 130, y - 224), (x + 60, y + 10), (x + 10, y + 10)],
             "#ffffff", stroke=False, opacity=0.25),
        poly([(x + 520, y - 224), (x + 545, y - 224), (x + 475, y + 10), (x + 450, y + 10)],
             "#ffffff", stroke=False, opacity=0.2),
        rect(x + 30, y - 230, 760, 246, "none", r=14),
        rect(x + 20, y - 242, 780, 20, WOOD_LIGHT, r=8),
    ]
    return "".join(parts)


def _potted_plant(x, base, s):
    leaves = [("M0,-60 Q-60,-80 -70,-140 Q-20,-130 0,-60 Z", LEAF_DARK),
              ("M0,-60 Q60,-84 72,-146 Q20,-132 0,-60 Z", LEAF_DARK),
              ("M0,-60 Q-34,-130 -14,-200 Q16,-140 0,-60 Z", LEAF),
              ("M0,-60 Q40,-130 28,-196 Q-4,-140 0,-60 Z", LEAF),
              ("M0,-60 Q-70,-100 -96,-90 Q-60,-60 0,-60 Z", LEAF)]
    parts = [shadow(0, 0, 60, 10, 0.2)]
    parts += [path(d, fill=tone, sw=3.5) for d, tone in leaves]
    parts += [path("M-44,-70 H44 L34,-4 Q32,0 26,0 H-26 Q-32,0 -34,-4 Z", fill=POT, sw=3.5),
              rect(-50, -80, 100, 18, "#f4b69c", r=6, sw=3.5)]
    return at(x, base, s, *parts)


def bg():
    w, h = 1920, 1080
    d = Defs("menubg")
    wall = d.linear("wall", [(0, "#fde9cf"), (0.5, "#fff2df"), (1, "#ffe1bc")], "0%", "0%",
                    "100%", "0%")
    floor = d.linear("floor", [(0, "#dfa872"), (1, "#c98f5c")])
    light = d.radial("light", [(0, "#fff3cf", 0.7), (1, "#fff3cf", 0)], "70%", "40%", "60%")
    parts = [el("rect", x=0, y=0, width=w, height=h, fill=wall)]
    for x in range(0, w, 64):
        parts.append(el("rect", x=x + 26, y=0, width=12, height=760, fill="#f6ddc0",
                        opacity=0.5))
    parts.append(el("rect", x=0, y=0, width=w, height=h, fill=light))
    parts.append(el("rect", x=0, y=640, width=w, height=140, fill=WAINSCOT))
    for x in range(20, w, 160):
        parts.append(rect(x, 664, 120, 96, "none", r=8, sw=3, opacity=0.4))
    parts.append(rect(-10, 628, w + 20, 18, WOOD_LIGHT, sw=3.5))
    parts.append(el("rect", x=0, y=780, width=w, height=300, fill=floor))
    for y in range(800, h, 46):
        parts.append(el("rect", x=0, y=y, width=w, height=2.5, fill="#b27d4c", opacity=0.55))
    for i, y in enumerate(range(780, h, 46)):
        for x in range((i * 170) % 340, w, 340):
            parts.append(el("rect", x=x, y=y, width=2.5, height=46, fill="#b27d4c",
                            opacity=0.45))
    parts.append(el("rect", x=0, y=776, width=w, height=8, fill=WOOD_DARK))
    parts.append(_window(d, 1290, 60, 500, 500))
    # light falling from the window onto the floor
    parts.append(poly([(1320, 580), (1760, 580), (1300, 1080), (760, 1080)], "#fff3cf",
                      stroke=False, opacity=0.25))
    # high on the wall, so the pennants stay clear of the title below them
    parts.append(bunting(0, 26, 1270, 60, 22, 14,
                         [CHAR_MAIN[0], CHAR_MAIN[5], CHAR_MAIN[2], CHAR_MAIN[1]], 46))
    parts.append(lamp(380, 0, 150, 0.3))
    parts.append(lamp(1020, 0, 110, 0.3))
    parts.append(_case_with_cakes(1060, 830))
    parts.append(_potted_plant(110, 1010, 1.2))
    # a small shelf with cups beside the window
    parts.append(rect(1000, 360, 200, 14, WOOD_LIGHT, r=5, sw=3))
    parts.append(cup(1050, 358, 0.5, CHAR_MAIN[0], steam=False))
    parts.append(cup(1130, 358, 0.5, CHAR_MAIN[5], steam=False))
    return svg(w, h, g(*parts), d)


def logo():
    """Round emblem: a strawberry cake in front of a steaming cup."""
    d = Defs("logo")
    disc = d.radial("disc", [(0, "#fffaf0"), (1, "#fde9cf")], "45%", "40%", "60%")
    parts = [
        ellipse(130, 248, 96, 10, OUT, stroke=False, opacity=0.15),
        circle(130, 128, 118, CHAR_MAIN[0], sw=4),
        circle(130, 128, 100, disc, sw=3.5),
        el("circle", cx=130, cy=128, r=109, fill="none", stroke="#ffffff", stroke_width=3,
           stroke_dasharray="10 9", opacity=0.8),
        cup(176, 166, 0.7, CHAR_MAIN[2]),
        mini_cake(106, 192, 0.82, "#fbd0da", "#fffaf3", CHAR_DEEP[0], tiers=2),
        path(heart_path(196, 70, 10), fill=CHAR_DEEP[0], sw=3),
        sparkle_at(62, 78, 0.55),
        sparkle_at(214, 120, 0.4),
    ]
    return svg(260, 260, g(*parts), d)


def steam():
    d = Defs("steam")
    fade = d.linear("fade", [(0, "#ffffff", 0), (0.4, "#ffffff", 0.8), (1, "#ffffff", 0.9)])
    curl = "M30,116 Q10,96 28,76 Q46,56 28,36 Q14,20 30,4"
    parts = [stroke_path(curl, color=fade, sw=12),
             stroke_path("M40,110 Q26,94 38,80", color=fade, sw=6)]
    return svg(60, 120, g(*parts), d)


def sparkle():
    return svg(40, 40, g(sparkle_at(20, 20, 0.9, "#fff3b0"),
                         circle(20, 20, 3, "#ffffff", stroke=False)))


def pictures():
    return {
        "menu/bg.svg": bg(),
        "menu/logo.svg": logo(),
        "menu/steam.svg": steam(),
        "menu/sparkle.svg": sparkle(),
    }
