"""Small SVG writing helpers shared by every group of shop, screen and cake pictures.

Only elements nanosvg draws are produced: path, rect, circle, ellipse, line, polyline,
polygon, g with transform, and gradients defined before use.
"""
import math

OUT = "#5a3a2a"      # the one outline colour of every picture
SW = 3.5             # outline width at shown size


def _attrs(attrs):
    parts = []
    for key, value in attrs.items():
        if value is None:
            continue
        name = key.rstrip("_").replace("_", "-")
        if isinstance(value, float):
            value = f"{value:.2f}".rstrip("0").rstrip(".")
        parts.append(f'{name}="{value}"')
    return " ".join(parts)


def el(tag, **attrs):
    return f"<{tag} {_attrs(attrs)}/>"


def g(*children, **attrs):
    body = "".join(children)
    return f"<g {_attrs(attrs)}>{body}</g>" if attrs else f"<g>{body}</g>"


def line_style(width=SW, color=OUT):
    return dict(stroke=color, stroke_width=width, stroke_linejoin="round", stroke_linecap="round")


def rect(x, y, w, h, fill, r=0, stroke=True, sw=SW, **extra):
    style = line_style(sw) if stroke else {}
    return el("rect", x=x, y=y, width=w, height=h, rx=r or None, ry=r or None, fill=fill,
              **style, **extra)


def circle(cx, cy, r, fill, stroke=True, sw=SW, **extra):
    style = line_style(sw) if stroke else {}
    return el("circle", cx=cx, cy=cy, r=r, fill=fill, **style, **extra)


def ellipse(cx, cy, rx, ry, fill, stroke=True, sw=SW, **extra):
    style = line_style(sw) if stroke else {}
    return el("ellipse", cx=cx, cy=cy, rx=rx, ry=ry, fill=fill, **style, **extra)


def path(d, fill="none", stroke=True, sw=SW, color=OUT, **extra):
    style = line_style(sw, color) if stroke else {}
    return el("path", d=d, fill=fill, **style, **extra)


def stroke_path(d, color=OUT, sw=SW, **extra):
    return el("path", d=d, fill="none", **line_style(sw, color), **extra)


def dashed_ellipse(cx, cy, rx, ry, dashes, dash_share, color=OUT, sw=SW, **extra):
    """A ring of `dashes` equal dashes round an ellipse, each its own arc, evenly spread by
    length; `dash_share` of every period is drawn. Rings are not drawn with stroke-dasharray:
    nanosvg strokes the last dash of a dashed path from uninitialised memory, so stray lines
    cross the ring and change from run to run."""
    samples = 720
    pts = [(cx + rx * math.cos(2 * math.pi * i / samples),
            cy + ry * math.sin(2 * math.pi * i / samples)) for i in range(samples + 1)]
    lengths = [0.0]
    for (x0, y0), (x1, y1) in zip(pts, pts[1:]):
        lengths.append(lengths[-1] + math.hypot(x1 - x0, y1 - y0))
    total = lengths[-1]

    def at(dist):
        i = min(range(samples), key=lambda k: abs(lengths[k] - dist))
        return pts[i]

    period = total / dashes
    d = []
    for k in range(dashes):
        # Each dash is centred on its place, so a gap, not a dash, meets the path's start.
        start = period * (k + 0.5 * (1 - dash_share))
        x0, y0 = at(start)
        x1, y1 = at(start + period * dash_share)
        d.append(f"M{x0:.2f},{y0:.2f} A{rx},{ry} 0 0 1 {x1:.2f},{y1:.2f}")
    return el("path", d=" ".join(d), fill="none", stroke=color, stroke_width=sw, **extra)


def poly(points, fill, stroke=True, sw=SW, **extra):
    style = line_style(sw) if stroke else {}
    pts = " ".join(f"{x:.1f},{y:.1f}" for x, y in points)
    return el("polygon", points=pts, fill=fill, **style, **extra)


def shadow(cx, cy, rx, ry, opacity=0.18):
    return el("ellipse", cx=cx, cy=cy, rx=rx, ry=ry, fill=OUT, opacity=opacity)


def smooth(points, closed=True, tension=1.0):
    """Catmull-Rom curve through points, written as cubic Bezier path data."""
    n = len(points)
    if closed:
        pts = [points[-1]] + list(points) + [points[0], points[1]]
        segs = n
    else:
        pts = [points[0]] + list(points) + [points[-1]]
        segs = n - 1
    d = f"M{pts[1][0]:.1f},{pts[1][1]:.1f}"
    for i in range(1, segs + 1):
        p0, p1, p2, p3 = pts[i - 1], pts[i], pts[i + 1], pts[i + 2]
        c1 = (p1[0] + (p2[0] - p0[0]) / 6 * tension, p1[1] + (p2[1] - p0[1]) / 6 * tension)
        c2 = (p2[0] - (p3[0] - p1[0]) / 6 * tension, p2[1] - (p3[1] - p1[1]) / 6 * tension)
        d += f" C{c1[0]:.1f},{c1[1]:.1f} {c2[0]:.1f},{c2[1]:.1f} {p2[0]:.1f},{p2[1]:.1f}"
    return d + (" Z" if closed else "")


def ring_points(cx, cy, rx, ry, count, wobble=0.0, start=0.0, seed=0):
    """Points round an ellipse, optionally alternating in and out (clouds, bushes, gears)."""
    out = []
    for i in range(count):
        a = start + 2 * math.pi * i / count
        k = 1 + (wobble if i % 2 == 0 else -wobble) if wobble else 1
        k += 0.04 * math.sin(seed + i * 2.3) if seed else 0
        out.append((cx + rx * k * math.cos(a), cy + ry * k * math.sin(a)))
    return out


def star_points(cx, cy, r_out, r_in, count=5, start=-math.pi / 2):
    pts = []
    for i in range(count * 2):
        r = r_out if i % 2 == 0 else r_in
        a = start + math.pi * i / count
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return pts


def heart_path(cx, cy, s):
    """A plump heart of about 2s wide, centred at (cx, cy)."""
    return (f"M{cx},{cy + 0.95 * s} C{cx - 0.25 * s},{cy + 0.7 * s} {cx - s},{cy + 0.3 * s} "
            f"{cx - s},{cy - 0.25 * s} C{cx - s},{cy - 0.8 * s} {cx - 0.35 * s},{cy - 1.0 * s} "
            f"{cx},{cy - 0.5 * s} C{cx + 0.35 * s},{cy - 1.0 * s} {cx + s},{cy - 0.8 * s} "
            f"{cx + s},{cy - 0.25 * s} C{cx + s},{cy + 0.3 * s} {cx + 0.25 * s},{cy + 0.7 * s} "
            f"{cx},{cy + 0.95 * s} Z")


def round_rect_path(x, y, w, h, r):
    return (f"M{x + r},{y} H{x + w - r} Q{x + w},{y} {x + w},{y + r} V{y + h - r} "
            f"Q{x + w},{y + h} {x + w - r},{y + h} H{x + r} Q{x},{y + h} {x},{y + h - r} "
            f"V{y + r} Q{x},{y} {x + r},{y} Z")


class Defs:
    """Collects gradients; ids are prefixed per picture so pictures never share ids."""

    def __init__(self, prefix):
        self.prefix = prefix
        self.items = []

    def _stops(self, stops):
        out = []
        for stop in stops:
            offset, color = stop[0], stop[1]
            opacity = stop[2] if len(stop) > 2 else 1
            out.append(f'<stop offset="{offset}" stop-color="{color}" stop-opacity="{opacity}"/>')
        return "".join(out)

    def linear(self, name, stops, x1="0%", y1="0%", x2="0%", y2="100%", user=False):
        gid = f"{self.prefix}_{name}"
        units = ' gradientUnits="userSpaceOnUse"' if user else ""
        self.items.append(f'<linearGradient id="{gid}" x1="{x1}" y1="{y1}" x2="{x2}" y2="{y2}"'
                          f'{units}>{self._stops(stops)}</linearGradient>')
        return f"url(#{gid})"

    def radial(self, name, stops, cx="50%", cy="50%", r="50%", user=False):
        gid = f"{self.prefix}_{name}"
        units = ' gradientUnits="userSpaceOnUse"' if user else ""
        self.items.append(f'<radialGradient id="{gid}" cx="{cx}" cy="{cy}" r="{r}" fx="{cx}" '
                          f'fy="{cy}"{units}>{self._stops(stops)}</radialGradient>')
        return f"url(#{gid})"

    def render(self):
        return f"<defs>{''.join(self.items)}</defs>" if self.items else ""


def svg(w, h, body, defs=None):
    head = (f'<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 {w} {h}" '
            f'width="{w}" height="{h}">')
    return head + (defs.render() if defs else "") + body + "</svg>\n"
