"""Seated customers, 110 x 140, bottom centre: facing us behind a table, or seen from behind."""
from svgkit import path, circle, ellipse, rect, line, g, limb, darker, lighter, OUTLINE
from head import head_group

W, H = 110, 140
WOOD, WOOD_DARK = "#c98a5a", "#9a6440"


def _top_colour(o):
    return o.get("jacket") or o["top"]


def sit_front(p, sw=3.5):
    o = p["outfit"]
    k = min(1.0, p.get("scale", 1.0) / 0.95)
    chair = (rect(14, 66, 82, 76, 20, WOOD, sw=sw) + rect(24, 74, 62, 60, 12, lighter(WOOD, 0.3), None)
             + path("M 22,80 L 88,80", stroke=WOOD_DARK, sw=sw * 0.6))
    behind, headsvg = head_group(p, 55, 140 - 84 * k, 0.82 * k, 0, sw, "front", turn=0.5)
    top = _top_colour(o)
    y0 = 140 - 48 * k
    torso = path(f"M {55 - 20 * k},{y0} Q 55,{y0 - 5 * k} {55 + 20 * k},{y0} Q {55 + 28 * k},{y0 + 4 * k} "
                 f"{55 + 29 * k},{y0 + 16 * k} L {55 + 31 * k},142 L {55 - 31 * k},142 L {55 - 29 * k},{y0 + 16 * k} "
                 f"Q {55 - 28 * k},{y0 + 4 * k} {55 - 20 * k},{y0} Z", fill=top, sw=sw)
    extra = ""
    if o.get("jacket"):
        extra += path(f"M {55 - 8 * k},{y0 - 2} L 55,{y0 + 20 * k} L {55 + 8 * k},{y0 - 2} Z",
                      fill=o["top"], sw=sw * 0.7)
    if o.get("tie"):
        extra += path(f"M {53},{y0 + 1} L 57,{y0 + 1} L 58,{y0 + 24 * k} L 55,{y0 + 28 * k} L 52,{y0 + 24 * k} Z",
                      fill=o["tie"], sw=sw * 0.6)
    if o.get("necklace"):
        extra += "".join(circle(55 + (i - 4) * 3.4 * k, y0 + 3 + 0.35 * (16 - (i - 4) ** 2) * k, 1.8,
                                o["necklace"], OUTLINE, sw * 0.3) for i in range(9))
    if o.get("buttons"):
        extra += "".join(circle(55, y0 + 10 * k + 9 * i * k, 1.8, o["buttons"], None) for i in range(3))
    hands = (limb([(55 - 27 * k, y0 + 10 * k), (55 - 30 * k, 128), (55 - 16 * k, 134)], 9, p["skin"], sw)
             + limb([(55 + 27 * k, y0 + 10 * k), (55 + 30 * k, 128), (55 + 16 * k, 134)], 9, p["skin"], sw)
             + limb([(55 - 27 * k, y0 + 10 * k), (55 - 29 * k, 122)], 12, top, sw)
             + limb([(55 + 27 * k, y0 + 10 * k), (55 + 29 * k, 122)], 12, top, sw)
             + circle(55 - 15 * k, 134, 5.5, p["skin"], sw=sw) + circle(55 + 15 * k, 134, 5.5, p["skin"], sw=sw))
    return chair + behind + torso + extra + hands + headsvg


def sit_back(p, sw=3.5):
    o = p["outfit"]
    k = min(1.0, p.get("scale", 1.0) / 0.95)
    top = _top_colour(o)
    behind, headsvg = head_group(p, 55, 122 - 70 * k, 0.82 * k, 0, sw, "back")
    y0 = 122 - 40 * k
    torso = path(f"M {55 - 20 * k},{y0} Q 55,{y0 - 5 * k} {55 + 20 * k},{y0} Q {55 + 28 * k},{y0 + 4 * k} "
                 f"{55 + 29 * k},{y0 + 16 * k} L {55 + 30 * k},124 L {55 - 30 * k},124 L {55 - 29 * k},{y0 + 16 * k} "
                 f"Q {55 - 28 * k},{y0 + 4 * k} {55 - 20 * k},{y0} Z", fill=top, sw=sw)
    if o.get("hood"):
        torso += path(f"M {55 - 18 * k},{y0 + 1} Q 55,{y0 - 8 * k} {55 + 18 * k},{y0 + 1} Q {55 + 14 * k},{y0 + 18 * k} "
                      f"55,{y0 + 19 * k} Q {55 - 14 * k},{y0 + 18 * k} {55 - 18 * k},{y0 + 1} Z",
                      fill=darker(top, 0.12), sw=sw * 0.8)
    arms = (limb([(55 - 26 * k, y0 + 8 * k), (55 - 31 * k, y0 + 30 * k)], 12, top, sw)
            + limb([(55 + 26 * k, y0 + 8 * k), (55 + 31 * k, y0 + 30 * k)], 12, top, sw))
    chair = (rect(26, 128, 58, 7, 3, WOOD_DARK, sw=sw)
             + rect(28, 96, 7, 42, 3, WOOD, sw=sw) + rect(75, 96, 7, 42, 3, WOOD, sw=sw)
             + rect(22, 92, 66, 14, 7, WOOD, sw=sw) + rect(34, 112, 42, 8, 4, WOOD, sw=sw)
             + path("M 30,97 L 80,97", stroke=lighter(WOOD, 0.4), sw=2.2))
    return behind + arms + torso + headsvg + chair
