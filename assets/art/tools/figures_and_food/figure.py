"""Walking figures, 108 x 180, pivot at the bottom centre, facing right.

Frames: stand, walk1, walk2 (legs and arms alternate, the body bobs on walk2); each in the
front view and the back view, empty-handed or carrying a tray.
"""
from svgkit import (path, circle, ellipse, line, g, limb, polar, darker, lighter, OUTLINE)
from head import head_group

W, H = 108, 180
GROUND = 171
HEAD_Y, HEAD_SCALE = 60, 0.95
TRAY_FRONT = (60, 106)   # centre of the tray top in the front carrying frames
TRAY_BACK = (76, 94)     # same in the back carrying frames

FRAMES = {
    #         body dy, left leg, right leg, left arm, right arm, head tilt
    "stand": (0, 0, 0, -8, 8, 0),
    "walk1": (0, -22, 20, 22, -20, -3),
    "walk2": (-3, 18, -20, -20, 22, 3),
}


def _leg(p, hx, hy, ang, sw, lift):
    o = p["outfit"]
    ax, ay = polar(hx, hy, 1, ang)
    # legs always reach the ground; the trailing foot lifts its heel
    length = (GROUND - lift - hy) / max(0.5, (ay - hy))
    ax, ay = polar(hx, hy, length, ang)
    leg_col = o["pants"] if o.get("long_pants") else p["skin"]
    out = limb([(hx, hy), (ax, ay)], 11, leg_col, sw)
    if not o.get("long_pants"):
        sx, sy = polar(hx, hy, length - 6, ang)
        out += line(sx, sy, ax, ay, o.get("socks", "#fffaf2"), 11)
    toe = -ang * 0.6 if lift else 0
    out += g(path("M -7,-4 Q -8,5 0,5 L 9,5 Q 14,5 13,1 Q 12,-4 4,-5 Z", fill=o["shoes"], sw=sw),
             transform=f"translate({ax:.2f},{ay:.2f}) rotate({toe:.1f})")
    return out


def _legs(p, dy, la, ra, sw):
    o = p["outfit"]
    hy = 138 + dy
    out = _leg(p, 46, hy, la, sw, 3 if la < -5 else 0) + _leg(p, 62, hy, ra, sw, 3 if ra < -5 else 0)
    if o["kind"] != "dress":
        out += path(f"M 33,{128 + dy} L 75,{128 + dy} L 76,{143 + dy} Q 76,{147 + dy} 71,{147 + dy} "
                    f"L 38,{147 + dy} Q 32,{147 + dy} 32,{143 + dy} Z", fill=o["pants"], sw=sw)
    return out


def _torso(p, dy, sw, view):
    o = p["outfit"]
    top = o["top"]
    d = dy
    if o["kind"] == "dress":
        shape = (f"M 40,{92 + d} Q 54,{87 + d} 68,{92 + d} Q 74,{95 + d} 74,{104 + d} L 82,{143 + d} "
                 f"Q 83,{149 + d} 76,{149 + d} L 32,{149 + d} Q 25,{149 + d} 26,{143 + d} L 34,{104 + d} "
                 f"Q 34,{95 + d} 40,{92 + d} Z")
    else:
        shape = (f"M 40,{92 + d} Q 54,{87 + d} 68,{92 + d} Q 74,{95 + d} 74,{104 + d} L 76,{133 + d} "
                 f"Q 76,{139 + d} 70,{139 + d} L 38,{139 + d} Q 32,{139 + d} 32,{133 + d} L 34,{104 + d} "
                 f"Q 34,{95 + d} 40,{92 + d} Z")
    out = path(shape, fill=top, sw=sw)
    if o["kind"] == "dress":
        out += path(f"M 30,{140 + d} Q 54,{145 + d} 79,{140 + d}", stroke=darker(top, 0.2), sw=sw * 0.6)
    apron = o.get("apron")
    if view == "front":
        if o.get("jacket"):
            jk = o["jacket"]
            out += path(f"M 40,{92 + d} Q 34,{95 + d} 34,{104 + d} L 32,{133 + d} Q 32,{139 + d} 38,{139 + d} "
                        f"L 52,{139 + d} L 56,{106 + d} L 50,{94 + d} Z", fill=jk, sw=sw)
            out += path(f"M 68,{92 + d} Q 74,{95 + d} 74,{104 + d} L 76,{133 + d} Q 76,{139 + d} 70,{139 + d} "
                        f"L 62,{139 + d} L 60,{106 + d} L 64,{94 + d} Z", fill=jk, sw=sw)
        if o.get("tie"):
            out += path(f"M 56,{95 + d} L 61,{95 + d} L 60,{99 + d} L 63,{118 + d} L 58,{123 + d} "
                        f"L 54,{118 + d} L 57,{99 + d} Z", fill=o["tie"], sw=sw * 0.7)
        if o.get("bowtie"):
            bt = o["bowtie"]
            out += (path(f"M 58,{100 + d} L 51,{96 + d} L 51,{104 + d} Z", fill=bt, sw=sw * 0.7)
                    + path(f"M 58,{100 + d} L 65,{96 + d} L 65,{104 + d} Z", fill=bt, sw=sw * 0.7)
                    + circle(58, 100 + d, 2.4, darker(bt, 0.2), sw=sw * 0.6))
        if o.get("buttons"):
            out += "".join(circle(56, 104 + d + 9 * i, 1.8, o["buttons"], None) for i in range(3))
        if o.get("pocket_front"):
            out += path(f"M 44,{118 + d} Q 56,{114 + d} 68,{118 + d} L 66,{130 + d} L 46,{130 + d} Z",
                        fill=darker(top, 0.1), sw=sw * 0.7)
        if o.get("necklace"):
            out += "".join(circle(44 + 3.2 * i, 95 + d + 0.16 * (i - 4) ** 2 * -1 + 3, 1.7, o["necklace"], OUTLINE, sw * 0.3)
                           for i in range(9))
        if apron:
            bottom = 146 if o["kind"] == "dress" else 142
            out += path(f"M 46,{102 + d} L 68,{102 + d} Q 71,{102 + d} 71,{105 + d} L 72,{118 + d} "
                        f"L 77,{bottom - 3 + d} Q 78,{bottom + d} 73,{bottom + d} L 45,{bottom + d} "
                        f"Q 40,{bottom + d} 41,{bottom - 3 + d} L 45,{118 + d} L 45,{105 + d} "
                        f"Q 45,{102 + d} 46,{102 + d} Z", fill=apron, sw=sw)
            out += (line(47, 103 + d, 43, 93 + d, apron, 3) + line(67, 103 + d, 65, 92 + d, apron, 3))
            out += path(f"M 45,{118 + d} Q 58,{121 + d} 72,{118 + d}", stroke=darker(apron, 0.12), sw=sw * 0.6)
            out += pocket(o.get("pocket", "heart"), 59, 130 + d, o["accent"], sw)
    else:
        if apron:
            out += (line(42, 94 + d, 64, 119 + d, OUTLINE, 5 + sw) + line(42, 94 + d, 64, 119 + d, apron, 5)
                    + line(66, 94 + d, 44, 119 + d, OUTLINE, 5 + sw) + line(66, 94 + d, 44, 119 + d, apron, 5))
            out += path(f"M 33,{116 + d} Q 54,{121 + d} 75,{116 + d} L 75,{122 + d} Q 54,{127 + d} 33,{122 + d} Z",
                        fill=apron, sw=sw * 0.8)
            out += (path(f"M 54,{121 + d} C 44,{110 + d} 38,{124 + d} 46,{128 + d} Z", fill=apron, sw=sw * 0.8)
                    + path(f"M 54,{121 + d} C 64,{110 + d} 70,{124 + d} 62,{128 + d} Z", fill=apron, sw=sw * 0.8)
                    + path(f"M 52,{123 + d} L 47,{137 + d} L 51,{136 + d}", fill=apron, sw=sw * 0.8)
                    + path(f"M 56,{123 + d} L 61,{137 + d} L 57,{136 + d}", fill=apron, sw=sw * 0.8)
                    + circle(54, 122 + d, 3.2, apron, sw=sw * 0.8))
        elif o.get("hood"):
            out += path(f"M 40,{94 + d} Q 54,{86 + d} 68,{94 + d} Q 66,{108 + d} 54,{110 + d} "
                        f"Q 42,{108 + d} 40,{94 + d} Z", fill=darker(top, 0.12), sw=sw * 0.8)
        elif o.get("jacket"):
            out += path(shape, fill=o["jacket"], sw=sw)
            out += path(f"M 54,{100 + d} L 54,{138 + d}", stroke=darker(o["jacket"], 0.3), sw=sw * 0.6)
    if o.get("hood") and view == "front":
        out += path(f"M 41,{93 + d} Q 36,{100 + d} 42,{104 + d}", stroke=darker(top, 0.2), sw=sw * 0.7)
        out += line(52, 100 + d, 51, 110 + d, "#fff8ee", 1.6) + line(62, 100 + d, 63, 110 + d, "#fff8ee", 1.6)
    return out


def pocket(kind, x, y, col, sw):
    if kind == "heart":
        return path(f"M {x},{y + 5} C {x - 9},{y - 1} {x - 5},{y - 8} {x},{y - 3} "
                    f"C {x + 5},{y - 8} {x + 9},{y - 1} {x},{y + 5} Z", fill=col, sw=sw * 0.6)
    if kind == "star":
        pts = []
        import math
        for i in range(10):
            r = 6 if i % 2 == 0 else 2.6
            a = math.radians(-90 + 36 * i)
            pts.append(f"{x + r * math.cos(a):.1f},{y + r * math.sin(a):.1f}")
        return path("M " + " L ".join(pts) + " Z", fill=col, sw=sw * 0.6)
    if kind == "drop":
        return path(f"M {x},{y - 6} Q {x + 6},{y + 1} {x},{y + 5} Q {x - 6},{y + 1} {x},{y - 6} Z", fill=col, sw=sw * 0.6)
    if kind == "circle":
        return circle(x, y, 4.5, col, sw=sw * 0.6)
    if kind == "moon":
        return path(f"M {x + 2},{y - 6} A 6 6 0 1 0 {x + 5},{y + 3} A 5 5 0 0 1 {x + 2},{y - 6} Z",
                    fill=col, sw=sw * 0.6)
    return path(f"M {x - 6},{y - 4} L {x + 6},{y - 4} L {x + 5},{y + 4} L {x - 5},{y + 4} Z", fill=col, sw=sw * 0.6)


def _arm(p, points, sw):
    o = p["outfit"]
    sleeve = o.get("jacket") or o["top"]
    (sx, sy), (ex, ey) = points[0], points[1]
    mx, my = sx + (ex - sx) * 0.55, sy + (ey - sy) * 0.55
    hx, hy = points[-1]
    return (limb(points, 9, p["skin"], sw) + limb([(sx, sy), (mx, my)], 12, sleeve, sw)
            + circle(hx, hy, 5.5, p["skin"], sw=sw))


def _tray(cx, cy, sw):
    return (ellipse(cx, cy + 3, 27, 7, "#b57a4a", sw=sw)
            + ellipse(cx, cy, 27, 7, "#e8a96a", sw=sw)
            + ellipse(cx, cy + 0.5, 20, 4.2, "#f6c98e", None))


def figure(p, view, frame, carry=False, sw=3.5):
    dy, la, ra, larm, rarm, tilt = FRAMES[frame]
    behind, headsvg = head_group(p, 54, HEAD_Y + dy, HEAD_SCALE, tilt, sw, view)
    out = ""
    ls, rs = (36, 98 + dy), (72, 98 + dy)
    if carry:
        if view == "front":
            larm_pts = [ls, (31, 116 + dy), (38, 109 + dy)]
            rarm_pts = [rs, (80, 117 + dy), (84, 109 + dy)]
        else:
            larm_pts = [ls, (30, 111 + dy), (40, 106 + dy)]
            rarm_pts = [rs, (84, 110 + dy), (90, 98 + dy)]
    else:
        larm_pts = [ls, polar(ls[0], ls[1], 27, larm - 8)]
        rarm_pts = [rs, polar(rs[0], rs[1], 27, rarm + 8)]
    tray = ""
    if carry:
        tx, ty = TRAY_FRONT if view == "front" else TRAY_BACK
        tray = _tray(tx, ty + dy, sw)
    if view == "front":
        out += behind + _legs(p, dy, la, ra, sw) + _arm(p, larm_pts, sw) + _torso(p, dy, sw, view)
        if carry:
            out += _arm(p, [larm_pts[0], larm_pts[1]], sw) + tray
            out += _arm(p, rarm_pts, sw) + circle(*larm_pts[-1], 5.5, p["skin"], sw=sw)
            out += circle(*rarm_pts[-1], 5.5, p["skin"], sw=sw)
        else:
            out += _arm(p, rarm_pts, sw)
        return out + headsvg
    # back view: the tray is ahead of the figure, so it sits behind everything
    out += tray + _legs(p, dy, la, ra, sw) + _arm(p, larm_pts if carry else rarm_pts, sw)
    out += _torso(p, dy, sw, view)
    out += _arm(p, rarm_pts if carry else larm_pts, sw)
    return out + headsvg
