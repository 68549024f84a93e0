"""Hair styles, in head-local units: head centre (0, 0), radii 38 x 35, face turned right.

Each style gives the layers a head needs:
  behind_body  long hair that falls behind the shoulders (drawn before the torso)
  behind_head  buns, tails, puffs drawn just before the head
  front        the hair cap and fringe drawn over the face
  back         the whole head of hair seen from behind
  top_front / top_back  hats and clips drawn last
"""
from svgkit import path, circle, ellipse, line, darker, lighter, OUTLINE

STYLES = {}


def style(fn):
    STYLES[fn.__name__] = fn
    return fn


def _hair(d, c, sw):
    return path(d, fill=c, sw=sw)


def _strand(d, c, sw):
    return path(d, stroke=darker(c, 0.35), sw=sw * 0.6)


@style
def bob_bunches(c, acc, sw):
    front = _hair("M -42,28 C -50,-4 -42,-38 -10,-43 C 16,-47 42,-34 39,-12 "
                  "Q 35,-3 28,-4 Q 24,-13 17,-11 Q 13,-2 6,-4 Q 2,-13 -4,-11 Q -8,-3 -13,-4 "
                  "C -15,8 -13,20 -17,28 C -24,34 -36,34 -42,28 Z", c, sw)
    back = _hair("M -42,28 C -50,-2 -44,-40 -4,-43 C 34,-46 50,-12 42,26 "
                 "C 34,36 -34,36 -42,28 Z", c, sw) + _strand("M 0,-40 Q -2,-10 -4,24", c, sw)
    tail = lambda x, s: (ellipse(x, 18, 11, 14, c, sw=sw) + ellipse(x - 2 * s, 5, 5, 3, acc, sw=sw * 0.7))
    return dict(behind_head=tail(-44, 1), front=front, back=back,
                back_behind=tail(-46, 1) + tail(46, -1))


@style
def spiky(c, acc, sw):
    front = _hair("M -38,16 L -46,-2 L -41,-9 L -49,-22 L -37,-26 L -39,-40 L -23,-37 L -16,-51 "
                  "L -4,-41 L 8,-53 L 14,-41 L 28,-47 L 28,-34 L 42,-30 L 37,-15 "
                  "L 34,-5 L 26,-11 L 20,-1 L 14,-11 L 6,-3 L 0,-13 L -8,-5 L -12,-8 "
                  "L -14,6 L -18,16 L -28,20 Z", c, sw)
    back = _hair("M -38,18 L -46,4 L -42,-6 L -50,-20 L -38,-26 L -40,-40 L -24,-38 L -18,-52 "
                 "L -4,-42 L 8,-54 L 14,-42 L 30,-48 L 30,-34 L 46,-30 L 42,-16 L 48,-4 L 40,6 "
                 "L 42,16 Q 30,24 14,18 L 8,26 L 0,18 L -10,26 L -14,18 Q -28,24 -38,18 Z", c, sw)
    return dict(front=front, back=back, ear_back=True)


@style
def long_wavy(c, acc, sw):
    behind = _hair("M -40,-8 C -54,20 -50,46 -44,62 Q -36,70 -28,62 Q -20,72 -10,64 "
                   "Q 0,72 10,64 Q 20,70 28,62 Q 38,66 40,54 C 44,34 46,12 40,-6 Z", c, sw)
    front = _hair("M -42,24 C -50,-8 -40,-40 -8,-43 C 20,-46 42,-32 38,-12 "
                  "Q 30,-2 20,-3 Q 8,-6 1,-17 Q -3,-5 -12,-3 "
                  "C -18,14 -14,30 -22,46 Q -27,53 -33,48 Q -41,40 -42,24 Z", c, sw)
    front += _strand("M 12,-38 Q 2,-30 1,-17", c, sw)
    back = _hair("M -40,-6 C -50,-44 40,-52 42,-6 C 46,14 44,36 40,54 Q 38,66 28,62 "
                 "Q 20,70 10,64 Q 0,72 -10,64 Q -20,72 -28,62 Q -36,70 -44,62 "
                 "C -50,46 -52,20 -40,-6 Z", c, sw)
    back += _strand("M -14,-30 Q -20,10 -16,50", c, sw) + _strand("M 14,-30 Q 20,10 16,50", c, sw)
    return dict(behind_body=behind, front=front, back=back)


@style
def neat_part(c, acc, sw):
    front = _hair("M -38,16 C -48,-12 -38,-42 -6,-44 C 22,-46 42,-32 39,-12 "
                  "Q 30,-20 18,-15 Q 6,-11 -3,-20 Q -8,-10 -12,-6 L -14,6 "
                  "Q -18,16 -26,20 Q -34,22 -38,16 Z", c, sw)
    front += _strand("M -3,-20 Q -6,-32 -12,-40", c, sw)
    back = _hair("M -40,14 C -48,-18 -30,-44 2,-44 C 34,-44 48,-18 40,14 "
                 "Q 20,22 0,18 Q -20,22 -40,14 Z", c, sw) + _strand("M -8,-42 Q -12,-20 -10,0", c, sw)
    return dict(front=front, back=back, ear_back=True)


@style
def straight_long(c, acc, sw):
    behind = _hair("M -40,-8 C -46,20 -46,44 -44,58 Q -44,62 -40,62 L 36,62 Q 40,62 40,58 "
                   "C 42,40 44,14 40,-6 Z", c, sw)
    front = _hair("M -42,30 C -48,-10 -40,-42 -4,-44 C 28,-46 44,-30 38,-5 "
                  "Q 12,-1 -12,-5 L -13,38 Q -19,43 -26,39 L -42,30 Z", c, sw)
    front += _strand("M 4,-40 L 6,-6", c, sw) + _strand("M 20,-36 L 22,-4", c, sw)
    back = _hair("M -40,-8 C -50,-46 42,-52 42,-6 C 44,14 44,40 42,58 Q 42,62 38,62 "
                 "L -40,62 Q -44,62 -44,58 C -46,40 -46,20 -40,-8 Z", c, sw)
    back += _strand("M -12,-30 L -14,56", c, sw) + _strand("M 12,-30 L 14,56", c, sw)
    return dict(behind_body=behind, front=front, back=back)


@style
def curls(c, acc, sw):
    front = _hair("M -42,10 Q -52,0 -44,-10 Q -52,-24 -40,-30 Q -40,-46 -22,-44 Q -12,-56 4,-48 "
                  "Q 20,-56 30,-42 Q 46,-40 42,-24 Q 46,-14 39,-9 "
                  "Q 38,-1 30,-3 Q 26,3 18,-1 Q 12,5 6,-1 Q 0,3 -6,-3 Q -10,1 -14,-3 "
                  "Q -20,4 -16,12 Q -22,22 -30,18 Q -40,22 -42,10 Z", c, sw)
    back = _hair("M -40,16 Q -52,8 -46,-4 Q -54,-18 -42,-26 Q -44,-44 -24,-44 Q -12,-56 4,-48 "
                 "Q 20,-56 30,-44 Q 48,-42 44,-24 Q 54,-12 46,0 Q 52,14 40,18 "
                 "Q 32,28 20,20 Q 10,28 0,20 Q -10,28 -20,20 Q -30,28 -40,16 Z", c, sw)
    back += _strand("M -22,-24 a 5,5 0 1 1 6,6", c, sw) + _strand("M 8,-10 a 5,5 0 1 1 6,6", c, sw)
    return dict(front=front, back=back)


@style
def bun_top(c, acc, sw):
    bun = circle(-12, -44, 13, c, sw=sw) + path("M -22,-36 Q -12,-30 -2,-36", stroke=acc, sw=sw * 1.1)
    front = _hair("M -40,20 C -48,-12 -38,-42 -6,-43 C 22,-45 42,-32 39,-12 "
                  "Q 26,-18 14,-10 Q 4,-4 -4,-14 Q -8,-6 -12,-4 L -14,8 "
                  "Q -18,20 -26,24 Q -36,26 -40,20 Z", c, sw)
    back = _hair("M -40,18 C -48,-16 -30,-44 2,-44 C 34,-44 48,-16 40,18 "
                 "Q 20,26 0,22 Q -20,26 -40,18 Z", c, sw) + _strand("M -6,-40 Q -8,-10 0,16", c, sw)
    return dict(behind_head=bun, front=front, back=back, back_behind=bun)


@style
def bald_ring(c, acc, sw):
    tuft = (_hair("M -30,-8 C -36,-10 -41,-4 -40,4 C -40,14 -36,22 -28,26 Q -32,14 -30,-8 Z", c, sw)
            + path("M -2,-35 q 4,-6 10,-4 M 4,-35 q 5,-4 9,-1", stroke=c, sw=sw * 0.7))
    back = _hair("M -40,-2 C -42,16 -34,26 -10,26 Q 10,28 30,24 C 40,18 42,6 40,-4 "
                 "Q 30,6 0,6 Q -30,6 -40,-2 Z", c, sw)
    return dict(front=tuft, back=back, ear_back=True, shine=True)


@style
def afro_puff(c, acc, sw):
    puff = circle(-6, -14, 48, c, sw=sw)
    front = _hair("M -40,14 C -48,-14 -36,-42 -4,-43 C 24,-45 42,-30 39,-12 "
                  "Q 28,-14 20,-10 Q 10,-12 2,-10 Q -6,-12 -12,-8 L -14,6 "
                  "Q -20,16 -28,18 Q -36,20 -40,14 Z", darker(c, 0.1), sw)
    back = circle(0, -14, 49, c, sw=sw)
    return dict(behind_head=puff, front=front, back=back, back_behind="")


@style
def cap_short(c, acc, sw):
    front = _hair("M -38,14 C -44,0 -40,-18 -30,-22 L 30,-22 Q 38,-18 39,-10 "
                  "L 28,-8 L 20,-12 L 12,-6 L 4,-12 L -4,-6 L -12,-10 L -14,6 Q -20,16 -28,18 Z", c, sw)
    back = _hair("M -40,14 C -46,0 -42,-18 -32,-22 L 32,-22 C 42,-18 46,0 40,14 "
                 "Q 20,20 0,16 Q -20,20 -40,14 Z", c, sw)
    return dict(front=front, back=back, ear_back=True)


def hat_layers(kind, col, sw):
    """Hats and clips: (front-view layer, back-view layer)."""
    if kind == "strawberry_bow":
        bow = (path("M -16,-40 C -30,-56 -40,-38 -30,-30 Z", fill=col, sw=sw)
               + path("M -16,-40 C -4,-58 8,-44 -2,-32 Z", fill=col, sw=sw)
               + circle(-16, -38, 5, darker(col, 0.15), sw=sw * 0.8))
        berry = (path("M 20,-30 Q 30,-34 34,-26 Q 34,-14 26,-10 Q 18,-14 20,-30 Z", fill="#ff4f6a", sw=sw * 0.8)
                 + path("M 21,-30 L 24,-35 L 27,-31 L 31,-34 L 32,-28 Z", fill="#6cc070", sw=sw * 0.6)
                 + circle(25, -22, 0.9, "#fff3c8", None) + circle(29, -19, 0.9, "#fff3c8", None)
                 + circle(25, -16, 0.9, "#fff3c8", None))
        bow_back = (path("M -2,-42 C -16,-58 -26,-40 -16,-32 Z", fill=col, sw=sw)
                    + path("M -2,-42 C 10,-60 22,-46 12,-34 Z", fill=col, sw=sw)
                    + circle(-2, -40, 5, darker(col, 0.15), sw=sw * 0.8))
        return bow + berry, bow_back
    if kind == "headband":
        f = (path("M -40,-18 Q 0,-36 40,-26 L 40,-17 Q 0,-26 -39,-9 Z", fill=col, sw=sw)
             + path("M -39,-13 Q 0,-30 40,-21", stroke="#fff6e6", sw=sw * 0.8))
        b = (path("M -44,-18 Q 0,-30 46,-18 L 46,-9 Q 0,-21 -44,-9 Z", fill=col, sw=sw)
             + path("M -44,-13 Q 0,-25 46,-13", stroke="#fff6e6", sw=sw * 0.8)
             + path("M -44,-14 L -56,-20 L -54,-8 Z", fill=col, sw=sw * 0.8)
             + path("M -44,-12 L -54,-2 L -46,2 Z", fill=col, sw=sw * 0.8))
        return f, b
    if kind == "beret":
        f = (path("M -36,-30 C -44,-54 30,-64 40,-36 C 32,-26 -20,-22 -36,-30 Z", fill=col, sw=sw)
             + circle(2, -53, 3.5, darker(col, 0.2), sw=sw * 0.7)
             + path("M -28,-32 C -10,-28 20,-30 34,-36", stroke=lighter(col, 0.5), sw=sw * 0.6))
        b = (path("M -42,-28 C -50,-56 42,-62 44,-30 C 30,-22 -28,-20 -42,-28 Z", fill=col, sw=sw)
             + circle(0, -53, 3.5, darker(col, 0.2), sw=sw * 0.7))
        return f, b
    if kind == "pencil":
        p = (path("M -34,-22 L -12,8 L -16,11 L -38,-19 Z", fill="#ffd35a", sw=sw * 0.7)
             + path("M -12,8 L -10,14 L -16,11 Z", fill="#f4d8b0", sw=sw * 0.6)
             + path("M -34,-22 L -38,-19 L -40,-22 L -36,-25 Z", fill="#ff8fa3", sw=sw * 0.6))
        pb = (path("M 34,-22 L 12,8 L 16,11 L 38,-19 Z", fill="#ffd35a", sw=sw * 0.7)
              + path("M 34,-22 L 38,-19 L 40,-22 L 36,-25 Z", fill="#ff8fa3", sw=sw * 0.6))
        return p, pb
    if kind == "ribbon":
        r = (path("M -30,-30 C -44,-40 -46,-22 -36,-20 Z", fill=col, sw=sw * 0.9)
             + path("M -30,-30 C -22,-44 -12,-32 -20,-24 Z", fill=col, sw=sw * 0.9)
             + circle(-29, -28, 3.5, darker(col, 0.2), sw=sw * 0.7))
        rb = (path("M 26,-34 C 12,-44 10,-26 20,-24 Z", fill=col, sw=sw * 0.9)
              + path("M 26,-34 C 34,-48 44,-36 36,-28 Z", fill=col, sw=sw * 0.9)
              + circle(27, -32, 3.5, darker(col, 0.2), sw=sw * 0.7))
        return r, rb
    if kind == "nightcap":
        dot = lighter(col, 0.6)
        cap = ("M -42,-12 C -46,-40 -24,-54 -2,-53 C 14,-52 26,-46 30,-38 "
               "C 36,-30 40,-24 42,-18 Z")
        flop = "M -4,-53 C -24,-60 -44,-52 -50,-30 L -40,-28 C -38,-40 -26,-46 -14,-44 Z"
        brim = "M -44,-18 Q -34,-22 -22,-22 Q 0,-32 22,-26 Q 34,-26 44,-22 L 44,-12 Q 0,-24 -44,-7 Z"
        dots = "".join(circle(x, y, 2.6, dot, None) for x, y in
                       ((-26, -38), (-10, -46), (6, -38), (20, -42), (-16, -28), (14, -28), (30, -30),
                        (-34, -44), (-20, -52)))
        f = (path(flop, fill=col, sw=sw) + path(cap, fill=col, sw=sw) + dots
             + path(brim, fill="#fff8e8", sw=sw) + circle(-47, -26, 7.5, "#fff8e8", sw=sw))
        return f, f
    if kind == "cap":
        dome = path("M -36,-18 C -40,-44 -10,-52 10,-50 C 30,-48 40,-34 38,-18 Z", fill=col, sw=sw)
        visor = path("M 22,-20 Q 44,-26 58,-16 Q 50,-10 30,-12 Z", fill=darker(col, 0.15), sw=sw)
        btn = circle(2, -50, 3, darker(col, 0.2), sw=sw * 0.7)
        dome_b = path("M -40,-18 C -44,-46 -12,-54 4,-52 C 28,-50 44,-40 42,-18 Z", fill=col, sw=sw)
        strap = path("M -10,-24 Q 0,-20 10,-24", stroke=darker(col, 0.3), sw=sw * 0.8)
        return dome + visor + btn, dome_b + btn + strap
    if kind == "headphones":
        f = (path("M -30,4 C -40,-44 22,-58 34,-14", stroke=OUTLINE, sw=sw * 3.2)
             + path("M -30,4 C -40,-44 22,-58 34,-14", stroke=col, sw=sw * 1.6)
             + ellipse(-26, 6, 8, 11, col, sw=sw))
        b = (path("M -40,6 C -46,-54 46,-54 40,6", stroke=OUTLINE, sw=sw * 3.2)
             + path("M -40,6 C -46,-54 46,-54 40,6", stroke=col, sw=sw * 1.6)
             + ellipse(-40, 8, 7, 11, col, sw=sw) + ellipse(40, 8, 7, 11, col, sw=sw))
        return f, b
    if kind == "flower":
        petals = "".join(circle(-30 + dx, -28 + dy, 4.5, col, sw=sw * 0.6)
                         for dx, dy in ((0, -5), (5, -1), (3, 5), (-3, 5), (-5, -1)))
        f = petals + circle(-30, -28, 3, "#ffe27a", sw=sw * 0.5)
        pb = "".join(circle(28 + dx, -28 + dy, 4.5, col, sw=sw * 0.6)
                     for dx, dy in ((0, -5), (5, -1), (3, 5), (-3, 5), (-5, -1)))
        return f, pb + circle(28, -28, 3, "#ffe27a", sw=sw * 0.5)
    return "", ""
