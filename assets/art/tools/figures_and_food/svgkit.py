"""Small helpers for writing flat-vector SVGs that nanosvg draws faithfully."""
import math
import os

OUTLINE = "#5a3a2a"
ART_ROOT = os.path.normpath(os.path.join(os.path.dirname(__file__), "..", ".."))


def _fmt(v):
    if isinstance(v, float):
        s = f"{v:.2f}".rstrip("0").rstrip(".")
        return s if s not in ("-0", "") else "0"
    return str(v)


def el(tag, **attrs):
    """One empty element; trailing underscores are dropped, inner ones become hyphens."""
    parts = []
    for k, v in attrs.items():
        if v is None:
            continue
        parts.append(f'{k.rstrip("_").replace("_", "-")}="{_fmt(v)}"')
    return f"<{tag} {' '.join(parts)}/>"


def g(*children, transform=None, opacity=None):
    attrs = ""
    if transform:
        attrs += f' transform="{transform}"'
    if opacity is not None:
        attrs += f' opacity="{_fmt(opacity)}"'
    return f"<g{attrs}>" + "".join(c for c in children if c) + "</g>"


def path(d, fill="none", stroke=OUTLINE, sw=3.5, **kw):
    if stroke is None:
        return el("path", d=d, fill=fill, **kw)
    return el("path", d=d, fill=fill, stroke=stroke, stroke_width=sw,
              stroke_linejoin="round", stroke_linecap="round", **kw)


def ellipse(cx, cy, rx, ry, fill, stroke=OUTLINE, sw=3.5, **kw):
    if stroke is None:
        return el("ellipse", cx=cx, cy=cy, rx=rx, ry=ry, fill=fill, **kw)
    return el("ellipse", cx=cx, cy=cy, rx=rx, ry=ry, fill=fill, stroke=stroke, stroke_width=sw, **kw)


def circle(cx, cy, r, fill, stroke=OUTLINE, sw=3.5, **kw):
    if stroke is None:
        return el("circle", cx=cx, cy=cy, r=r, fill=fill, **kw)
    return el("circle", cx=cx, cy=cy, r=r, fill=fill, stroke=stroke, stroke_width=sw, **kw)


def rect(x, y, w, h, rx, fill, stroke=OUTLINE, sw=3.5, **kw):
    if stroke is None:
        return el("rect", x=x, y=y, width=w, height=h, rx=rx, fill=fill, **kw)
    return el("rect", x=x, y=y, width=w, height=h, rx=rx, fill=fill, stroke=stroke,
              stroke_width=sw, stroke_linejoin="round", **kw)


def line(x1, y1, x2, y2, stroke=OUTLINE, sw=3.5, **kw):
    return el("line", x1=x1, y1=y1, x2=x2, y2=y2, stroke=stroke, stroke_width=sw,
              stroke_linecap="round", **kw)


def capsule(x1, y1, x2, y2, width, fill, sw=3.5):
    """A rounded limb with an outline: a wide outline stroke under a narrower fill stroke."""
    return (line(x1, y1, x2, y2, OUTLINE, width + 2 * sw)
            + line(x1, y1, x2, y2, fill, width))


def polar(x, y, length, deg):
    """End point of a limb of `length` hanging from (x, y), turned `deg` degrees forward (+x)."""
    a = math.radians(deg)
    return x + length * math.sin(a), y + length * math.cos(a)


def linear_gradient(gid, stops, x1="0%", y1="0%", x2="0%", y2="100%"):
    s = "".join(el("stop", offset=o, stop_color=c, stop_opacity=op) for o, c, op in stops)
    return (f'<linearGradient id="{gid}" x1="{x1}" y1="{y1}" x2="{x2}" y2="{y2}">{s}</linearGradient>')


def radial_gradient(gid, stops, cx="50%", cy="50%", r="50%"):
    s = "".join(el("stop", offset=o, stop_color=c, stop_opacity=op) for o, c, op in stops)
    return f'<radialGradient id="{gid}" cx="{cx}" cy="{cy}" r="{r}">{s}</radialGradient>'


def defs(*items):
    return "<defs>" + "".join(items) + "</defs>"


def document(w, h, *body):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 {w} {h}" '
            f'width="{w}" height="{h}">\n' + "\n".join(b for b in body if b) + "\n</svg>\n")


def write(rel_path, content):
    full = os.path.join(ART_ROOT, rel_path)
    os.makedirs(os.path.dirname(full), exist_ok=True)
    with open(full, "w", encoding="utf-8") as f:
        f.write(content)


def _rgb(hexc):
    hexc = hexc.lstrip("#")
    return tuple(int(hexc[i:i + 2], 16) for i in (0, 2, 4))


def mix(a, b, t):
    """Blend colour a towards b by t (0..1)."""
    ra, rb = _rgb(a), _rgb(b)
    return "#" + "".join(f"{round(x + (y - x) * t):02x}" for x, y in zip(ra, rb))


def darker(c, t=0.25):
    return mix(c, "#3a2218", t)


def lighter(c, t=0.4):
    return mix(c, "#fffaf2", t)


def limb(points, width, fill, sw=3.5):
    """A bent rounded limb through `points` with an outline."""
    pts = " ".join(f"{_fmt(float(x))},{_fmt(float(y))}" for x, y in points)
    common = dict(points=pts, fill="none", stroke_linecap="round", stroke_linejoin="round")
    return (el("polyline", stroke=OUTLINE, stroke_width=width + 2 * sw, **common)
            + el("polyline", stroke=fill, stroke_width=width, **common))
