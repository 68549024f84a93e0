"""Head-and-shoulders and half-body pictures of the friends, built in head-local units."""
from svgkit import path, circle, ellipse, line, g, limb, darker, lighter, OUTLINE
from head import head
from figure import pocket
from ingredients import ICONS

# each friend holds the ingredient they bring when exploring
HELD = {"me": "decor", "ora": "candy", "pem": "ice_cream", "tuv": "cookie", "nisa": "chocolate", "kado": "cream"}


def _quad(p0, c, p1, n=16):
    return [((1 - t) ** 2 * p0[0] + 2 * (1 - t) * t * c[0] + t * t * p1[0],
             (1 - t) ** 2 * p0[1] + 2 * (1 - t) * t * c[1] + t * t * p1[1])
            for t in (i / n for i in range(n + 1))]


def _outline(half_w, top, side_y):
    """Left bottom, up the side, over the top, down the right side: a shape open at the bottom."""
    left, right = -half_w, half_w
    pts = [(left, 220.0)] + [(left, float(side_y + k)) for k in range(60, 0, -4)]
    pts += top(left, right)
    pts += [(right, float(side_y + k)) for k in range(4, 64, 4)] + [(right, 220.0)]
    return pts


def _closed(pts, bottom):
    """Close an open-bottomed outline with a flat cut or with an arc of the badge circle."""
    if bottom[0] == "flat":
        y = bottom[1]
        inside = [(x, min(py, y)) for x, py in pts]
        return "M " + " L ".join(f"{x:.2f},{py:.2f}" for x, py in inside) + " Z"
    cx, cy, r = bottom[1:]
    inside = [(x, y) for x, y in pts if (x - cx) ** 2 + (y - cy) ** 2 <= r * r]
    d = "M " + " L ".join(f"{x:.2f},{y:.2f}" for x, y in inside)
    return d + f" A {r:.2f} {r:.2f} 0 0 1 {inside[0][0]:.2f},{inside[0][1]:.2f} Z"


def _shoulder_top(left, right):
    return (_quad((left, 62), (left + 2, 40), (-34, 33)) + _quad((-34, 33), (0, 25), (34, 33))[1:]
            + _quad((34, 33), (right - 2, 40), (right, 62))[1:])


def _bib_top(left, right):
    return [(left, 51), (left + 1, 48), (right - 3, 48), (right, 51)]


def shoulders(p, sw, bottom=("flat", 80)):
    o = p["outfit"]
    top = o.get("jacket") or o["top"]
    out = path(_closed(_outline(54, _shoulder_top, 62), bottom), fill=top, sw=sw)
    if o.get("apron"):
        out += path(_closed(_outline(22, _bib_top, 51), bottom), fill=o["apron"], sw=sw)
        out += line(-16, 49, -24, 33, o["apron"], 5) + line(18, 49, 24, 32, o["apron"], 5)
        out += path("M -16,49 L -24,33 M 18,49 L 24,32", stroke=OUTLINE, sw=sw * 0.5)
    if o.get("bowtie"):
        bt = o["bowtie"]
        out += (path("M 2,39 L -9,33 L -9,45 Z", fill=bt, sw=sw * 0.8)
                + path("M 2,39 L 13,33 L 13,45 Z", fill=bt, sw=sw * 0.8) + circle(2, 39, 3, darker(bt, 0.2), sw=sw * 0.7))
    if o.get("tie"):
        out += path("M -1,34 L 5,34 L 4,40 L 8,62 L 2,68 L -3,62 L 0,40 Z", fill=o["tie"], sw=sw * 0.8)
    if o.get("jacket"):
        out += path("M -14,32 L 0,56 L -4,32 Z M 14,32 L 2,56 L 8,32 Z", fill=lighter(o["top"], 0.5), sw=sw * 0.7)
    return out


def bust_picture(p, x, y, scale, sw_px, bottom=("flat", 80)):
    sw = sw_px / scale
    behind, front = head(p, sw, "front")
    t = f"translate({x},{y}) scale({scale:.4f})"
    return g(behind + shoulders(p, sw, bottom) + front, transform=t)


def _open_hand(x, y, skin, sw, angle):
    fingers = "".join(g(path("M -3,0 L -3,-11 Q 0,-15 3,-11 L 3,0 Z", fill=skin, sw=sw * 0.8),
                        transform=f"translate({x + dx},{y - 6}) rotate({a})")
                      for dx, a in ((-7, -18), (-2.5, -6), (2.5, 6), (7, 18)))
    thumb = g(path("M -3,0 L -3,-9 Q 0,-13 3,-9 L 3,0 Z", fill=skin, sw=sw * 0.8),
              transform=f"translate({x - 9},{y + 2}) rotate(-60)")
    return g(fingers + thumb + ellipse(x, y, 10.5, 9.5, skin, sw=sw * 0.9), transform=f"rotate({angle},{x},{y})")


# The face of each mood, over the friend's own: eager keeps it; busy is set on the work;
# tired has drooping eyes and a flat mouth.
MOOD_FACES = {"eager": {}, "busy": {"mouth": "small"},
              "tired": {"eyes": "tired", "brows": "worried", "mouth": "down"}}


def _drop(x, y, k, sw):
    return g(path("M 0,-7 Q 5.5,0 0,5 Q -5.5,0 0,-7 Z", fill="#8ecdf2", sw=sw * 0.6),
             transform=f"translate({x},{y}) scale({k})")


def portrait(p, cid, sw_px=7.0, mood="eager"):
    """480 x 600: half body holding the friend's ingredient, in one of three moods: eager
    (waving, with sparkles), busy (a hand on the hip, a drop of sweat) or tired (head bowed,
    arm hanging, gloom lines)."""
    s = 3.4
    sw = sw_px / s
    o = p["outfit"]
    top = o.get("jacket") or o["top"]
    behind, front = head(dict(p, **MOOD_FACES[mood]), sw, "front")
    if mood == "tired":
        # the head droops to one side, about the neck
        behind, front = (g(part, transform="rotate(-9,0,30)") if part else part
                         for part in (behind, front))
    torso = path("M -34,33 Q 0,25 34,33 Q 52,40 54,64 L 60,112 L -60,112 L -54,64 Q -52,40 -34,33 Z",
                 fill=top, sw=sw)
    apron = ""
    if o.get("apron"):
        apron = (path("M -20,50 L 22,50 Q 25,50 25,53 L 28,76 L 34,112 L -34,112 L -26,76 L -23,53 "
                      "Q -23,50 -20,50 Z", fill=o["apron"], sw=sw)
                 + line(-18, 51, -25, 33, o["apron"], 5) + line(20, 51, 25, 32, o["apron"], 5)
                 + path("M -18,51 L -25,33 M 20,51 L 25,32", stroke=OUTLINE, sw=sw * 0.5)
                 + path("M -26,76 Q 2,80 28,76", stroke=darker(o["apron"], 0.12), sw=sw * 0.6)
                 + g(pocket(o.get("pocket", "heart"), 0, 0, o["accent"], sw * 0.9 / 1.5),
                     transform="translate(18,96) scale(1.5)"))
    if o.get("bowtie"):
        bt = o["bowtie"]
        apron += (path("M 2,39 L -9,33 L -9,45 Z", fill=bt, sw=sw * 0.8)
                  + path("M 2,39 L 13,33 L 13,45 Z", fill=bt, sw=sw * 0.8) + circle(2, 39, 3, darker(bt, 0.2), sw=sw * 0.7))
    sleeve = top
    if mood == "eager":
        free_arm = (limb([(36, 42), (56, 52), (58, 22)], 10, p["skin"], sw)
                    + limb([(36, 42), (50, 49)], 14, sleeve, sw)
                    + _open_hand(58, 14, p["skin"], sw, 10))
    elif mood == "busy":
        free_arm = (limb([(36, 42), (56, 64), (42, 84)], 10, p["skin"], sw)
                    + limb([(36, 42), (50, 57)], 14, sleeve, sw)
                    + circle(41, 85, 6.5, p["skin"], sw=sw))
    else:
        free_arm = (limb([(36, 42), (48, 72), (47, 104)], 10, p["skin"], sw)
                    + limb([(36, 42), (45, 60)], 14, sleeve, sw)
                    + circle(47, 106, 6.5, p["skin"], sw=sw))
    item = g(ICONS[HELD[cid]](sw / 0.4), transform="translate(-40,44) scale(0.4)")
    hold = (limb([(-36, 42), (-50, 66), (-26, 76)], 10, p["skin"], sw)
            + limb([(-36, 42), (-46, 58)], 14, sleeve, sw)
            + circle(-24, 76, 6.5, p["skin"], sw=sw))
    sparkles = "".join(g(path("M 0,-6 Q 1,-1 6,0 Q 1,1 0,6 Q -1,1 -6,0 Q -1,-1 0,-6 Z", fill="#fff3b0", sw=sw * 0.6),
                         transform=f"translate({x},{y}) scale({k})")
                       for x, y, k in ((64, -26, 1.0), (-62, -12, 1.0), (-62, 30, 0.7)))
    if mood == "busy":
        extras = _drop(44, -22, 1.0, sw)
    elif mood == "tired":
        gloom = "".join(path(f"M {x},-30 L {x},-20", stroke="#7d93bd", sw=sw * 0.8)
                        for x in (-16, -8, 0))
        extras = g(gloom, transform="rotate(-9,0,30)") + _drop(-46, -6, 1.0, sw)
    else:
        extras = sparkles
    body = behind + torso + apron + item + hold + free_arm + front + extras
    return g(body, transform=f"translate(228,232) scale({s})")
