"""Intro: the notebook page behind the typed text and the pieces of the opening animation.

The animation stacks, back to front: sky, sun (rises), storefront, festival banner (drops in),
shutter (rolls up).
"""
import math

from draw import (OUT, Defs, circle, el, ellipse, g, heart_path, path, poly, rect, shadow,
                  smooth, stroke_path, svg, ring_points)
from figures import at, bunting, cup, mini_cake, slice_cake, sparkle, star, tree
from palette import (CHAR_DEEP, CHAR_LIGHT, CHAR_MAIN, CREAM, GLASS, LEAF, LEAF_DARK, POT,
                     WOOD, WOOD_DARK, WOOD_LIGHT)


def notebook():
    """A ruled notebook page on a pink desk; eight text lines at y = 230 + 80 k, x 300..1640."""
    w, h = 1920, 1080
    d = Defs("note")
    desk = d.linear("desk", [(0, "#fbd9df"), (1, "#f6c3ce")])
    page = d.linear("page", [(0, "#fffdf7"), (1, "#fdf4e2")])
    parts = [el("rect", x=0, y=0, width=w, height=h, fill=desk)]
    for x in range(-200, w, 90):
        parts.append(el("rect", x=x, y=0, width=30, height=h, fill="#ffffff", opacity=0.12,
                        transform="skewX(-20)"))
    parts.append(el("rect", x=156, y=76, width=1640, height=960, rx=30, ry=30, fill=OUT,
                    opacity=0.15))
    parts.append(rect(140, 56, 1640, 960, page, r=30, sw=4))
    for k in range(9):
        y = 250 + 80 * k
        parts.append(el("rect", x=180, y=y, width=1560, height=2.5, fill="#bfd9ee",
                        opacity=0.9))
    parts.append(el("rect", x=268, y=70, width=3, height=930, fill="#f5a3b3"))
    for y in range(120, 1000, 96):
        parts.append(circle(190, y, 13, "#f0e2cc", sw=3))
        parts.append(stroke_path(f"M150,{y} Q168,{y - 20} 190,{y}", sw=5, color="#b9a58f"))
    # washi tape on the two top corners
    parts.append(el("rect", x=1600, y=30, width=200, height=54, fill=CHAR_MAIN[2], opacity=0.75,
                    transform="rotate(18 1700 57)"))
    parts.append(el("rect", x=120, y=30, width=200, height=54, fill=CHAR_MAIN[0], opacity=0.75,
                    transform="rotate(-16 220 57)"))
    # doodles in the margins of the page, away from the text lines
    parts.append(cup(1640, 190, 1.2, CHAR_MAIN[0]))
    parts.append(mini_cake(1630, 975, 1.3, "#fbd0da", "#fffaf3", CHAR_DEEP[0]))
    parts.append(slice_cake(1450, 975, 1.1, accent=CHAR_MAIN[1]))
    parts.append(star(360, 150, 26, CHAR_MAIN[5]))
    parts.append(star(430, 120, 15, CHAR_MAIN[1]))
    parts.append(path(heart_path(1490, 140, 20), fill=CHAR_DEEP[0], sw=3))
    parts.append(sparkle(330, 960, 0.8, CHAR_LIGHT[5]))
    parts.append(stroke_path("M400,975 Q460,945 520,975 T640,975", color="#f5a3b3", sw=4))
    return svg(w, h, g(*parts), d)


def shutter():
    w, h = 1920, 1080
    d = Defs("shutter")
    slat = d.linear("slat", [(0, "#eef4f0"), (0.6, "#dfe9e3"), (1, "#c9d7cf")])
    parts = [el("rect", x=0, y=0, width=w, height=h, fill="#dfe9e3")]
    for y in range(0, h - 60, 56):
        parts.append(el("rect", x=0, y=y, width=w, height=56, fill=slat))
        parts.append(el("rect", x=0, y=y + 53, width=w, height=3, fill=OUT, opacity=0.45))
        parts.append(el("rect", x=0, y=y + 6, width=w, height=3, fill="#ffffff", opacity=0.6))
    # painted emblem on the slats
    parts.append(circle(960, 470, 230, "#fbd0da", sw=5))
    parts.append(circle(960, 470, 200, "#fff5e4", sw=4))
    parts.append(mini_cake(900, 590, 2.1, "#fbd0da", "#fffaf3", CHAR_DEEP[0]))
    parts.append(cup(1070, 560, 1.4, CHAR_MAIN[2]))
    parts.append(path(heart_path(1080, 330, 24), fill=CHAR_DEEP[0], sw=4))
    # a little note taped on, a drawn sun on it: "opening soon"
    parts.append(el("rect", x=1370, y=620, width=220, height=170, rx=10, ry=10, fill="#fffaf0",
                    stroke=OUT, stroke_width=4, transform="rotate(-5 1480 705)"))
    parts.append(el("rect", x=1440, y=600, width=80, height=34, fill=CHAR_MAIN[5], opacity=0.8,
                    transform="rotate(-5 1480 617)"))
    parts.append(circle(1480, 708, 34, "#ffd36e", sw=3.5))
    for i in range(8):
        a = i * math.pi / 4
        parts.append(stroke_path(f"M{1480 + 44 * math.cos(a):.1f},{708 + 44 * math.sin(a):.1f} "
                                 f"L{1480 + 56 * math.cos(a):.1f},{708 + 56 * math.sin(a):.1f}",
                                 sw=4))
    # bottom bar with handle
    parts.append(rect(-10, h - 64, w + 20, 60, "#c9d7cf", sw=4))
    parts.append(rect(900, h - 48, 120, 26, "#f6a7bb", r=13, sw=4))
    parts.append(el("rect", x=0, y=h - 6, width=w, height=6, fill=OUT, opacity=0.6))
    return svg(w, h, g(*parts), d)


def sky():
    w, h = 1920, 1080
    d = Defs("dawn")
    fill = d.linear("fill", [(0, "#c9c4ec"), (0.45, "#fbd0da"), (0.8, "#ffe2b0"),
                             (1, "#fff1cf")])
    parts = [el("rect", x=0, y=0, width=w, height=h, fill=fill)]
    for cx, cy, s in [(300, 160, 1.6), (1500, 120, 1.2), (1100, 300, 0.9), (520, 420, 0.8)]:
        pts = ring_points(cx, cy, 90 * s, 28 * s, 12, wobble=0.12)
        parts.append(path(smooth(pts), fill="#ffffff", stroke=False, opacity=0.75))
    return svg(w, h, g(*parts), d)


def sun():
    d = Defs("sun")
    glow = d.radial("glow", [(0, "#fff3b0", 0.9), (0.5, "#ffe28a", 0.5), (1, "#ffd36e", 0)])
    parts = [el("circle", cx=150, cy=150, r=150, fill=glow)]
    for i in range(12):
        a = i * math.pi / 6
        tip = (150 + 128 * math.cos(a), 150 + 128 * math.sin(a))
        l = (150 + 86 * math.cos(a - 0.16), 150 + 86 * math.sin(a - 0.16))
        r = (150 + 86 * math.cos(a + 0.16), 150 + 86 * math.sin(a + 0.16))
        parts.append(poly([l, tip, r], "#ffc65a", sw=3.5))
    parts += [
        circle(150, 150, 76, "#ffd36e", sw=4),
        ellipse(124, 120, 20, 12, "#fff3c8", stroke=False, opacity=0.8),
        stroke_path("M120,150 Q128,158 136,150 M164,150 Q172,158 180,150", sw=4),
        ellipse(112, 170, 10, 6, "#f7a6bd", stroke=False, opacity=0.8),
        ellipse(188, 170, 10, 6, "#f7a6bd", stroke=False, opacity=0.8),
        stroke_path("M140,176 Q150,186 160,176", sw=4),
    ]
    return svg(300, 300, g(*parts), d)


def storefront():
    """The café's front at dawn; the sky above the roof line (y < 150) is left clear."""
    w, h = 1920, 1080
    d = Defs("front")
    wall = d.linear("wall", [(0, "#fde3d8"), (1, "#f8d2c4")])
    parts = [
        tree(180, 960, 1.6),
        tree(1760, 960, 1.4, "#a9d9a0"),
        # roof and facade
        poly([(300, 210), (420, 130), (1500, 130), (1620, 210)], "#e58f8f", sw=4),
        rect(340, 200, 1240, 770, wall, sw=4),
    ]
    for y in range(260, 960, 60):
        for x in range(350 + (40 if (y // 60) % 2 else 0), 1570, 80):
            parts.append(el("rect", x=x, y=y, width=60, height=3, rx=1.5, ry=1.5,
                            fill="#eab9aa", opacity=0.6))
    # the sign board with a lit sign and the awning
    parts.append(rect(700, 220, 520, 130, "#5e4250", r=30, sw=4))
    parts.append(at(810, 230, 1.0, "".join(
        stroke_path(dd, color="#ffd0dc", sw=8) + stroke_path(dd, color="#ffffff", sw=3.5)
        for dd in ["M30,92 H126", "M38,92 V66 Q38,60 44,60 H112 Q118,60 118,66 V92",
                   "M54,60 V44 Q54,38 60,38 H96 Q102,38 102,44 V60", "M78,38 V24",
                   "M182,50 H250 V66 Q250,92 216,92 Q182,92 182,66 Z",
                   "M250,56 Q270,56 268,70 Q266,82 248,80"])))
    stripes = []
    for i in range(14):
        x = 380 + i * 83
        stripes.append(path(f"M{x},380 H{x + 83} V470 Q{x + 62},500 {x + 41},470 "
                            f"Q{x + 20},500 {x},470 Z",
                            fill=CHAR_MAIN[0] if i % 2 == 0 else "#fffaf3", sw=3.5))
    parts += stripes
    parts.append(rect(370, 366, 1180, 24, "#e5587f", r=10, sw=4))
    # big window with a peek of cakes, and the door
    parts.append(rect(420, 540, 700, 330, "#fbf1df", r=16, sw=4))
    parts.append(rect(444, 564, 652, 282, GLASS, r=8, sw=3.5))
    parts.append(rect(450, 760, 640, 16, WOOD_LIGHT, r=5, sw=3))
    for i, x in enumerate((560, 770, 980)):
        parts.append(mini_cake(x, 762, 0.9, ["#fbd0da", "#cdf1df", "#fcecae"][i], "#fffaf3",
                               CHAR_DEEP[[0, 2, 1][i]]))
    parts.append(poly([(500, 570), (560, 570), (470, 840), (444, 840)], "#ffffff",
                      stroke=False, opacity=0.35))
    parts.append(stroke_path("M770,566 V846", color="#fbf1df", sw=12))
    parts.append(stroke_path("M764,566 V846 M776,566 V846", sw=2.5))
    parts.append(rect(400, 862, 740, 24, WOOD_LIGHT, r=8, sw=3.5))
    parts.append(path("M1240,970 V640 Q1240,540 1350,540 Q1460,540 1460,640 V970 Z",
                      fill="#fbf1df", sw=4))
    parts.append(path("M1264,970 V648 Q1264,566 1350,566 Q1436,566 1436,648 V970 Z",
                      fill=WOOD, sw=4))
    parts.append(path("M1290,720 V660 Q1290,600 1350,600 Q1410,600 1410,660 V720 Z",
                      fill=GLASS, sw=3.5))
    parts.append(circle(1416, 820, 10, "#f7d66b", sw=3.5))
    # planters and the pavement
    for x in (380, 1170, 1500):
        parts.append(rect(x, 900, 70, 60, "#e58f6f", r=8, sw=3.5))
        parts.append(path(smooth(ring_points(x + 35, 890, 44, 26, 10, wobble=0.12)),
                          fill=LEAF, sw=3.5))
        parts.append(circle(x + 20, 880, 7, CHAR_MAIN[0], sw=2.5))
        parts.append(circle(x + 48, 874, 7, CHAR_MAIN[5], sw=2.5))
    parts.append(el("rect", x=0, y=960, width=w, height=120, fill="#efdcc4"))
    for x in range(0, w, 120):
        parts.append(el("rect", x=x, y=960, width=3, height=120, fill="#d8c0a2"))
    parts.append(el("rect", x=0, y=958, width=w, height=5, fill=OUT, opacity=0.5))
    parts.append(shadow(960, 970, 640, 14, 0.15))
    return svg(w, h, g(*parts), d)


def festival_banner():
    """A cloth banner with three cakes, hanging from a rope with bunting below."""
    w, h = 1200, 400
    d = Defs("banner")
    cloth = d.linear("cloth", [(0, "#fff8ee"), (1, "#fde9d2")])
    parts = [
        stroke_path("M10,24 Q600,70 1190,24", sw=5),
        circle(14, 24, 10, WOOD_LIGHT, sw=3.5),
        circle(1186, 24, 10, WOOD_LIGHT, sw=3.5),
        el("path", d="M110,60 H1090 V300 L1040,270 L990,300 L940,270 L890,300 L840,270 "
           "L790,300 L740,270 L690,300 L640,270 L590,300 L540,270 L490,300 L440,270 L390,300 "
           "L340,270 L290,300 L240,270 L190,300 L140,270 L110,300 Z", fill=OUT, opacity=0.15,
           transform="translate(8 10)"),
        path("M110,60 H1090 V300 L1040,270 L990,300 L940,270 L890,300 L840,270 L790,300 "
             "L740,270 L690,300 L640,270 L590,300 L540,270 L490,300 L440,270 L390,300 "
             "L340,270 L290,300 L240,270 L190,300 L140,270 L110,300 Z", fill=cloth, sw=4.5),
        rect(110, 60, 980, 34, CHAR_MAIN[0], sw=4),
        stroke_path("M130,110 H1070", color=CHAR_LIGHT[0], sw=4, stroke_dasharray="16 12"),
    ]
    for x in range(150, 1090, 120):
        parts.append(stroke_path(f"M{x},46 V70", sw=4))
        parts.append(circle(x, 44, 7, CHAR_MAIN[5], sw=3))
    parts.append(mini_cake(600, 262, 1.45, "#fbd0da", "#fffaf3", CHAR_DEEP[0], tiers=3))
    parts.append(mini_cake(340, 252, 1.2, "#cdf1df", "#fffaf3", CHAR_DEEP[2], tiers=2))
    parts.append(mini_cake(860, 252, 1.2, "#fcecae", "#8a5a44", CHAR_DEEP[1], tiers=2))
    for x, y, r, tone in [(220, 160, 20, CHAR_MAIN[5]), (980, 170, 22, CHAR_MAIN[1]),
                          (470, 140, 12, CHAR_MAIN[2]), (730, 146, 13, CHAR_MAIN[4])]:
        parts.append(star(x, y, r, tone))
    parts.append(sparkle(1010, 240, 0.9))
    parts.append(sparkle(190, 236, 0.7))
    parts.append(bunting(110, 320, 1090, 320, 26, 16,
                         [CHAR_MAIN[0], CHAR_MAIN[5], CHAR_MAIN[2], CHAR_MAIN[1],
                          CHAR_MAIN[4], CHAR_MAIN[3]], 44))
    return svg(w, h, g(*parts), d)


def pictures():
    return {
        "intro/bg.svg": notebook(),
        "intro/shutter.svg": shutter(),
        "intro/sky.svg": sky(),
        "intro/sun.svg": sun(),
        "intro/storefront.svg": storefront(),
        "intro/festival_banner.svg": festival_banner(),
    }
