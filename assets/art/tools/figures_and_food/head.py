"""Heads in head-local units (centre 0,0; radii 38 x 35), facing right in a 3/4 view."""
from svgkit import path, circle, ellipse, line, g, darker, lighter, OUTLINE
from hair import STYLES, hat_layers

EYE = "#4a2e24"
BLUSH = "#ff8f8f"
MOUTH = "#b8504a"
EAR_UNDER_HAIR = ("long_wavy", "straight_long", "bob_bunches")


def _eye(kind, x, y, squash, sw, side=1):
    fw = 2.6 * sw / 3.5
    if kind == "tired":
        # heavy lids half over the eye, a shadow under it
        return (ellipse(x, y + 2.2, 3.6 * squash, 3.4, EYE, None)
                + path(f"M {x - 5.5},{y - 0.2} Q {x},{y - 1.4} {x + 5.5},{y + 0.6}", sw=fw * 1.1)
                + path(f"M {x - 3.5},{y + 7} Q {x},{y + 8.6} {x + 3.5},{y + 7}", stroke="#b99a8c",
                       sw=fw * 0.6))
    if kind == "sleepy":
        return path(f"M {x - 5},{y} Q {x},{y + 5} {x + 5},{y}", sw=fw)
    if kind == "dreamy":
        return (ellipse(x, y + 0.5, 4.4 * squash, 5.6, EYE, None)
                + circle(x + 1.2, y - 2.2, 2.2, "#ffffff", None) + circle(x - 1.4, y + 2.4, 0.9, "#ffffff", None)
                + path(f"M {x + 3.6 * side},{y - 4} q {2 * side},-0.6 {3.2 * side},-2.6", sw=fw * 0.8))
    if kind == "dot":
        return ellipse(x, y + 1, 2.6 * squash, 3.2, EYE, None)
    rx, ry = (5.4, 6.8) if kind == "sparkle" else (4.2, 5.2) if kind == "shy" else (4.6, 6.0)
    out = ellipse(x, y, rx * squash, ry, EYE, None)
    if kind == "shy":
        out += circle(x - 1.2, y + 1.8, 1.6, "#ffffff", None)
    else:
        out += circle(x + 1.5, y - 2.4, 1.9 if kind != "sparkle" else 2.3, "#ffffff", None)
    if kind == "sparkle":
        out += circle(x - 1.8, y + 2.6, 1.1, "#ffffff", None)
    return out


def _brows(kind, xs, sw):
    fw = 2.4 * sw / 3.5
    if kind == "bold":
        return "".join(path(f"M {x - 5},{-7} L {x + 5},{-4 if x > xs[0] else -5}", sw=fw) for x in xs)
    if kind == "worried":
        return "".join(path(f"M {x - 4},{-4 if i == 0 else -7} Q {x},{-7} {x + 4},{-7 if i == 0 else -4}", sw=fw)
                       for i, x in enumerate(xs))
    if kind == "thick":
        return "".join(path(f"M {x - 6},{-6} Q {x},{-10} {x + 6},{-6}", stroke="#e8e2da", sw=fw * 1.9)
                       for x in xs)
    if kind == "high":
        return "".join(path(f"M {x - 4},{-10} Q {x},{-12.5} {x + 4},{-10}", sw=fw * 0.7) for x in xs)
    if kind == "soft":
        return "".join(path(f"M {x - 4},{-7} Q {x},{-9} {x + 4},{-7}", sw=fw * 0.8) for x in xs)
    return ""


def _mouth(kind, x, y, sw):
    fw = 2.4 * sw / 3.5
    if kind == "grin":
        return (path(f"M {x - 6},{y - 1} Q {x},{y + 9} {x + 6},{y - 1} Z", fill=MOUTH, sw=fw)
                + path(f"M {x - 3},{y + 4} Q {x},{y + 2} {x + 3},{y + 4} Q {x},{y + 7} {x - 3},{y + 4} Z",
                       fill="#ff9c9c", stroke=None))
    if kind == "cat":
        return path(f"M {x - 5},{y} Q {x - 2.5},{y + 4} {x},{y} Q {x + 2.5},{y + 4} {x + 5},{y}", sw=fw)
    if kind == "small":
        return path(f"M {x - 3},{y} Q {x},{y + 3} {x + 3},{y}", sw=fw)
    if kind == "o":
        return ellipse(x, y + 2, 3, 3.6, MOUTH, sw=fw)
    if kind == "down":
        return path(f"M {x - 4},{y + 3} Q {x},{y - 0.5} {x + 4},{y + 3}", sw=fw)
    if kind == "flat":
        return path(f"M {x - 4},{y + 1} Q {x},{y + 2} {x + 4},{y + 1}", sw=fw)
    return path(f"M {x - 5},{y} Q {x},{y + 5} {x + 5},{y}", sw=fw)


def face(p, sw, turn):
    fx = 9 * turn
    xs = (fx - 11, fx + 11)
    squash = 1 - 0.12 * turn
    out = ""
    blush_r = 6.5 if p.get("blush") == "big" else 5.2
    blush_op = 0.65 if p.get("blush") == "big" else 0.4
    for x in (xs[0] - 6, xs[1] + 6):
        out += ellipse(x, 15, blush_r, blush_r * 0.6, BLUSH, None, opacity=blush_op)
    out += (_eye(p.get("eyes", "open"), xs[0], 5, 1.0, sw, -1)
            + _eye(p.get("eyes", "open"), xs[1], 5, squash, sw, 1))
    out += _brows(p.get("brows", ""), xs, sw)
    if p.get("wrinkles"):
        out += path(f"M {xs[1] + 8},{1} l 4,-1 M {xs[1] + 8},{5} l 4,1", sw=sw * 0.45)
    if p.get("glasses"):
        gc = p.get("glasses_color", OUTLINE)
        gw = 2.2 * sw / 3.5
        out += (circle(xs[0], 5, 8.5, "#ffffff", gc, gw, fill_opacity=0.25)
                + circle(xs[1], 5, 8.5 * squash, "#ffffff", gc, gw, fill_opacity=0.25)
                + path(f"M {xs[0] + 8.5},{4} Q {fx},{1} {xs[1] - 8.5 * squash},{4}", stroke=gc, sw=gw)
                + path(f"M {xs[0] - 8.5},{3} L {-22 * turn - 10},{2}", stroke=gc, sw=gw))
    if p.get("moustache"):
        mc = p["moustache"]
        out += path(f"M {fx - 9},{19} Q {fx - 5},{12} {fx + 1},{16} Q {fx + 7},{12} {fx + 11},{19} "
                    f"Q {fx + 4},{17} {fx + 1},{19} Q {fx - 2},{17} {fx - 9},{19} Z", fill=mc, sw=sw * 0.7)
    else:
        out += _mouth(p.get("mouth", "smile"), fx + 2, 19, sw)
    return out


def _ear(x, skin, sw):
    return (ellipse(x, 7, 6, 8, skin, sw=sw)
            + path(f"M {x - 1.5},{4} Q {x + 2},{7} {x - 1},{10}", stroke=darker(skin, 0.3), sw=sw * 0.5))


def head(p, sw=3.5, view="front", turn=1.0):
    """Returns (behind_body, head) SVG fragments in head-local units."""
    hair = STYLES[p["hair_style"]](p["hair"], p.get("tie", "#ff6f91"), sw)
    hat_f, hat_b = hat_layers(p.get("hat", ""), p.get("hat_color", "#ff6f91"), sw)
    skin = p["skin"]
    skull = ellipse(0, 0, 38, 35, skin, sw=sw)
    if view == "front":
        ear = _ear(-20 * turn - 17 * (1 - turn), skin, sw)
        shine = ellipse(4, -24, 12, 5, "#ffffff", None, opacity=0.35) if hair.get("shine") else ""
        if p["hair_style"] in EAR_UNDER_HAIR:
            inner = hair.get("behind_head", "") + skull + face(p, sw, turn) + ear + hair["front"]
        else:
            inner = hair.get("behind_head", "") + skull + face(p, sw, turn) + hair["front"] + ear
        return hair.get("behind_body", ""), inner + shine + hat_f
    ear = _ear(30, skin, sw) if hair.get("ear_back") else ""
    shine = ellipse(0, -24, 14, 6, "#ffffff", None, opacity=0.35) if hair.get("shine") else ""
    inner = hair.get("back_behind", hair.get("behind_head", "")) + skull + hair["back"] + ear + shine + hat_b
    return "", inner


def head_group(p, x, y, scale=1.0, rot=0.0, sw=3.5, view="front", turn=1.0):
    """Head placed at (x, y) of the picture; sw is the stroke width at the picture's size."""
    behind, inner = head(p, sw / scale, view, turn)
    t = f"translate({x:.2f},{y:.2f}) rotate({rot:.2f}) scale({scale:.3f})"
    return g(behind, transform=t), g(inner, transform=t)
