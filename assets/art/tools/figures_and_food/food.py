"""Each friend's cake on a small plate (90 x 80, bottom centre) and the empty table plate."""
from svgkit import path, circle, ellipse, rect, line, g, darker, lighter, OUTLINE, document, write
from ingredients import cookie_shape

SW = 3.2
W, H = 90, 80


def plate(cx=45, cy=68, rx=41, ry=9, sw=SW):
    return (ellipse(cx, cy + 3, rx - 2, ry - 1, OUTLINE, None, opacity=0.18)
            + ellipse(cx, cy, rx, ry, "#fffaf4", sw=sw)
            + ellipse(cx, cy - 0.5, rx * 0.72, ry * 0.6, "#f1e6da", None)
            + path(f"M {cx - rx + 6},{cy + 2} Q {cx},{cy + ry + 2} {cx + rx - 6},{cy + 2}",
                   stroke="#e4d6c6", sw=1.6))


def drum(body, top, y_top=34, y_base=62, rx=27, ry=8, sw=SW, cx=45):
    """A round cake seen slightly from above: side, then the top face."""
    side = path(f"M {cx - rx},{y_top} L {cx - rx},{y_base} A {rx} {ry} 0 0 0 {cx + rx},{y_base} "
                f"L {cx + rx},{y_top} Z", fill=body, sw=sw)
    return side, ellipse(cx, y_top, rx, ry, top, sw=sw)


def drips(colour, y, xs, sw=SW, cx=45, rx=27):
    d = f"M {cx - rx},{y} "
    for x, depth in xs:
        d += f"L {x - 3},{y + 2} Q {x - 3},{y + depth} {x},{y + depth} Q {x + 3},{y + depth} {x + 3},{y + 2} "
    d += f"L {cx + rx},{y} A {rx} 8 0 0 1 {cx - rx},{y} Z"
    return path(d, fill=colour, sw=sw * 0.8)


def strawberry(x, y, s=1.0, sw=SW):
    return g(path("M 0,-7 Q 8,-8 7,0 Q 5,7 0,9 Q -5,7 -7,0 Q -8,-8 0,-7 Z", fill="#ff4f6a", sw=sw / s)
             + path("M -5,-7 L -2,-11 L 0,-7 L 3,-11 L 5,-6 Z", fill="#6cc070", sw=sw * 0.6 / s)
             + "".join(circle(dx, dy, 0.8, "#fff3c8", None) for dx, dy in ((-3, -1), (2, 0), (-1, 4), (3, 4))),
             transform=f"translate({x},{y}) scale({s})")


def dollop(x, y, col="#fffdf8", sw=SW, r=6):
    return path(f"M {x - r},{y + 2} Q {x - r - 1},{y - r * 0.6} {x - r * 0.3},{y - r * 0.7} Q {x},{y - r * 1.6} "
                f"{x + r * 0.4},{y - r * 0.7} Q {x + r + 1},{y - r * 0.6} {x + r},{y + 2} Z", fill=col, sw=sw * 0.8)


def cake_me(sw=SW):
    side, top = drum("#fffaf2", "#fffdf8")
    filling = (path("M 18,46 Q 45,54 72,46 L 72,51 Q 45,59 18,51 Z", fill="#ff8fab", sw=sw * 0.6)
               + "".join(circle(x, 50 + (abs(x - 45) < 20) * 2, 2.2, "#ff4f6a", None) for x in (24, 36, 50, 64)))
    tops = "".join(dollop(x, y, sw=sw) for x, y in ((27, 33), (45, 39), (63, 33), (45, 28)))
    berries = strawberry(30, 26, 1.0, sw) + strawberry(60, 26, 1.0, sw) + strawberry(45, 20, 1.25, sw)
    return plate() + side + filling + top + tops + berries


def cake_ora(sw=SW):
    side, top = drum("#ffc27a", "#ff9a3c")
    stripes = path("M 18,48 Q 45,56 72,48", stroke="#fff0d8", sw=4)
    drip = drips("#ff9a3c", 34, ((24, 10), (34, 14), (46, 9), (58, 15), (67, 10)), sw)
    slice_ = (path("M 45,32 L 31,22 A 17 17 0 0 1 59,22 Z", fill="#ffb13b", sw=sw * 0.9)
              + path("M 45,30 L 37,24 M 45,30 L 45,20 M 45,30 L 53,24", stroke="#fff2c8", sw=1.6))
    candies = (circle(24, 33, 5, "#ff6f91", sw=sw * 0.8) + circle(66, 33, 5, "#8fd8b4", sw=sw * 0.8)
               + circle(34, 38, 4, "#ffd24a", sw=sw * 0.8) + circle(57, 38, 4, "#8fb8ff", sw=sw * 0.8))
    pop = (line(70, 28, 76, 8, OUTLINE, sw + 2.6) + line(70, 28, 76, 8, "#fff6ea", 2.6)
           + circle(77, 8, 7, "#ff7fa0", sw=sw * 0.8) + path("M 73,8 a 4,4 0 0 1 8,0 a 2.5,2.5 0 0 1 -5,0",
                                                              stroke="#fff2f5", sw=1.8))
    return plate() + pop + side + stripes + top + drip + slice_ + candies


def cake_pem(sw=SW):
    side, top = drum("#8fe0bf", "#b8f0d8")
    chips = "".join(ellipse(x, y, 2.2, 1.5, "#6b4430", None) for x, y in
                    ((22, 44), (32, 52), (44, 46), (56, 54), (66, 44), (28, 60), (60, 62), (46, 60)))
    band = path("M 18,40 Q 45,48 72,40", stroke="#e9fff5", sw=3.5)
    scoop = (path("M 30,30 Q 26,14 44,12 Q 62,10 62,26 Q 64,32 56,32 Q 50,36 44,32 Q 38,36 30,30 Z",
                  fill="#c8f5e0", sw=sw * 0.9)
             + ellipse(40, 18, 5, 2.5, "#ffffff", None, opacity=0.6)
             + "".join(ellipse(x, y, 1.8, 1.2, "#6b4430", None) for x, y in ((38, 24), (50, 20), (54, 28))))
    wafer = (path("M 56,20 L 70,4 L 75,9 L 61,25 Z", fill="#f6d49a", sw=sw * 0.8)
             + path("M 62,14 L 67,19", stroke="#d8a860", sw=1.4))
    cherry = circle(32, 12, 4.5, "#ff4f6a", sw=sw * 0.8) + path("M 32,8 Q 33,3 38,2", sw=2)
    return plate() + side + band + chips + top + wafer + scoop + cherry


def cake_tuv(sw=SW):
    side, top = drum("#e6b070", "#fff6ea")
    layers = (path("M 18,44 Q 45,52 72,44 L 72,48 Q 45,56 18,48 Z", fill="#fff6ea", sw=sw * 0.6)
              + "".join(circle(x, y, 1.6, "#6b4430", None) for x, y in ((24, 56), (38, 60), (52, 58), (64, 54))))
    crumbs = "".join(circle(x, y, 1.8, "#c98a4a", None) for x, y in ((30, 34), (40, 37), (52, 36), (60, 33), (36, 31)))
    cookies = (g(cookie_shape(0, 0, 10, sw * 0.8), transform="translate(32,24) rotate(-15)")
               + g(cookie_shape(0, 0, 11, sw * 0.8), transform="translate(56,22) rotate(12)")
               + dollop(44, 31, sw=sw, r=5))
    return plate() + side + layers + top + crumbs + cookies


def cake_nisa(sw=SW):
    side, top = drum("#6b3a2a", "#7a4a32")
    drip = drips("#4e2a1e", 34, ((23, 12), (33, 16), (44, 10), (55, 17), (66, 11)), sw)
    shine = path("M 22,50 L 22,58", stroke="#9a6a50", sw=2.5) + path("M 28,52 L 28,56", stroke="#9a6a50", sw=2)
    curls = (g(path("M -8,0 Q -4,-6 0,0 Q 4,6 8,0", stroke="#3e2018", sw=4.6)
               + path("M -8,0 Q -4,-6 0,0 Q 4,6 8,0", stroke="#8a5a40", sw=2.2), transform="translate(32,30) rotate(-20)")
             + g(path("M -8,0 Q -4,-6 0,0 Q 4,6 8,0", stroke="#3e2018", sw=4.6)
                 + path("M -8,0 Q -4,-6 0,0 Q 4,6 8,0", stroke="#8a5a40", sw=2.2), transform="translate(58,31) rotate(15)"))
    berry = (circle(45, 26, 6, "#a8487a", sw=sw * 0.8) + circle(43, 24, 1.6, "#ffffff", None, opacity=0.7)
             + path("M 45,20 Q 47,14 52,13", sw=2))
    star = path("M 45,38 l 1.8,3.6 4,0.6 -2.9,2.8 0.7,4 -3.6,-1.9 -3.6,1.9 0.7,-4 -2.9,-2.8 4,-0.6 Z",
                fill="#ffd24a", sw=sw * 0.5)
    return plate() + side + shine + top + drip + curls + berry + star


def cake_kado(sw=SW):
    # a cream roll lying on the plate, cut face towards us
    body = (path("M 14,40 L 60,40 L 60,66 L 14,66 A 13 13 0 0 1 14,40 Z", fill="#ffd966", sw=sw)
            + path("M 20,46 Q 36,43 56,46", stroke="#ffeaa0", sw=2.5))
    face = (circle(60, 53, 14, "#ffe28a", sw=sw)
            + path("M 60,53 m -3,0 a 3,3 0 0 1 6,0 a 6,6 0 0 1 -12,0 a 9,9 0 0 1 18,0 a 11,11 0 0 1 -22,1",
                   stroke="#fffdf8", sw=3.6))
    tops = dollop(26, 40, sw=sw, r=6) + dollop(44, 40, sw=sw, r=6) + circle(26, 32, 2.6, "#f2b630", sw=sw * 0.5)
    tops += circle(44, 32, 2.6, "#f2b630", sw=sw * 0.5)
    mint = path("M 70,36 Q 74,28 80,30 Q 78,38 70,36 Z", fill="#7fd8b4", sw=sw * 0.7)
    return plate() + body + face + tops + mint


CAKES = {"me": cake_me, "ora": cake_ora, "pem": cake_pem, "tuv": cake_tuv, "nisa": cake_nisa, "kado": cake_kado}


def empty_plate(sw=SW):
    fork = (line(82, 30, 70, 14, OUTLINE, sw + 3) + line(82, 30, 70, 14, "#d8d0c8", 3)
            + path("M 66,16 L 64,6 M 69,14 L 68,4 M 72,12 L 72,3", stroke=OUTLINE, sw=2.2))
    crumbs = "".join(circle(x, y, 1.4, "#e6b070", None) for x, y in ((38, 19), (48, 22), (54, 18)))
    return plate(42, 21, 36, 9, sw) + crumbs + fork


if __name__ == "__main__":
    for cid, fn in CAKES.items():
        write(f"food/{cid}_cake.svg", document(W, H, fn()))
    write("food/plate.svg", document(90, 40, empty_plate()))
