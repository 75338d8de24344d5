"""Small SVG writing kit shared by every art family.

A picture is built as a list of element strings plus a list of <defs> entries.
Everything is plain text so a family module stays a readable description of the
picture. Ids for gradients and clip paths come from one counter per process, so
several pieces packed into one atlas never clash.
"""
import math
import random

FONT = "Noto Sans CJK KR"

_next_id = [0]


def uid(prefix="g"):
    _next_id[0] += 1
    return f"{prefix}{_next_id[0]}"


# ---------------------------------------------------------------- colours

def rgb(c):
    c = c.lstrip("#")
    return tuple(int(c[i:i + 2], 16) for i in (0, 2, 4))


def hexc(r, g, b):
    clamp = lambda v: max(0, min(255, int(round(v))))
    return "#%02x%02x%02x" % (clamp(r), clamp(g), clamp(b))


def mix(a, b, t):
    """Colour between a (t=0) and b (t=1)."""
    ra, rb = rgb(a), rgb(b)
    return hexc(*(x + (y - x) * t for x, y in zip(ra, rb)))


def shade(c, t=0.25):
    """Darker by t, pulled slightly towards blue-violet so shadows stay lively."""
    return mix(c, "#1c1838", t)


def tint(c, t=0.25):
    return mix(c, "#ffffff", t)


# ---------------------------------------------------------------- numbers

def f(v):
    """Short number text: SVG files stay small and diff well."""
    s = "%.1f" % v
    return s[:-2] if s.endswith(".0") else s


def pts(points):
    return " ".join(f"{f(x)},{f(y)}" for x, y in points)


def attrs(**kw):
    out = []
    for k, v in kw.items():
        if v is None:
            continue
        k = k.rstrip("_").replace("_", "-")
        if isinstance(v, float):
            v = f(v)
        out.append(f'{k}="{v}"')
    return " ".join(out)


# ---------------------------------------------------------------- document

class Doc:
    """One SVG picture of w x h pixels."""

    def __init__(self, w, h):
        self.w, self.h = w, h
        self.defs = []
        self.body = []

    def add(self, *elements):
        for e in elements:
            if e:
                self.body.append(e)
        return self

    def defn(self, d):
        self.defs.append(d)

    def inner(self):
        d = f"<defs>{''.join(self.defs)}</defs>" if self.defs else ""
        return d + "\n".join(self.body)

    def text(self):
        return (f'<svg xmlns="http://www.w3.org/2000/svg" '
                f'xmlns:xlink="http://www.w3.org/1999/xlink" width="{self.w}" '
                f'height="{self.h}" viewBox="0 0 {self.w} {self.h}">\n'
                f"{self.inner()}\n</svg>\n")

    # gradients ----------------------------------------------------------
    def linear(self, stops, x1=0, y1=0, x2=0, y2=1, units=None):
        gid = uid("lg")
        s = "".join(_stop(o, c) for o, c in stops)
        u = f' gradientUnits="{units}"' if units else ""
        self.defn(f'<linearGradient id="{gid}" x1="{f(x1)}" y1="{f(y1)}" '
                  f'x2="{f(x2)}" y2="{f(y2)}"{u}>{s}</linearGradient>')
        return f"url(#{gid})"

    def radial(self, stops, cx=0.5, cy=0.5, r=0.5, units=None):
        gid = uid("rg")
        s = "".join(_stop(o, c) for o, c in stops)
        u = f' gradientUnits="{units}"' if units else ""
        self.defn(f'<radialGradient id="{gid}" cx="{f(cx)}" cy="{f(cy)}" '
                  f'r="{f(r)}"{u}>{s}</radialGradient>')
        return f"url(#{gid})"

    def clip(self, shape):
        cid = uid("cp")
        self.defn(f'<clipPath id="{cid}">{shape}</clipPath>')
        return f"url(#{cid})"

    def blur(self, sd):
        fid = uid("bl")
        self.defn(f'<filter id="{fid}" x="-50%" y="-50%" width="200%" height="200%">'
                  f'<feGaussianBlur stdDeviation="{f(sd)}"/></filter>')
        return f"url(#{fid})"


def _stop(o, c):
    if isinstance(c, tuple):
        c, a = c
        return f'<stop offset="{f(o)}" stop-color="{c}" stop-opacity="{f(a)}"/>'
    return f'<stop offset="{f(o)}" stop-color="{c}"/>'


# ---------------------------------------------------------------- elements

def rect(x, y, w, h, fill, rx=None, **kw):
    return f'<rect {attrs(x=x, y=y, width=w, height=h, rx=rx, fill=fill, **kw)}/>'


def circle(cx, cy, r, fill, **kw):
    return f'<circle {attrs(cx=cx, cy=cy, r=r, fill=fill, **kw)}/>'


def ellipse(cx, cy, rx, ry, fill, **kw):
    return f'<ellipse {attrs(cx=cx, cy=cy, rx=rx, ry=ry, fill=fill, **kw)}/>'


def poly(points, fill, **kw):
    return f'<polygon points="{pts(points)}" {attrs(fill=fill, **kw)}/>'


def line(x1, y1, x2, y2, stroke, width=2, **kw):
    return (f'<line {attrs(x1=x1, y1=y1, x2=x2, y2=y2, stroke=stroke, stroke_width=width, **kw)}/>')


def path(d, fill="none", **kw):
    return f'<path d="{d}" {attrs(fill=fill, **kw)}/>'


def group(children, transform=None, opacity=None, clip=None, **kw):
    inner = "".join(c for c in children if c)
    return f'<g {attrs(transform=transform, opacity=opacity, clip_path=clip, **kw)}>{inner}</g>'


def text(x, y, s, size, fill, weight="bold", anchor="middle", family=FONT, **kw):
    s = s.replace("&", "&amp;").replace("<", "&lt;")
    return (f'<text {attrs(x=x, y=y, font_family=family, font_size=size, font_weight=weight, text_anchor=anchor, fill=fill, **kw)}>{s}</text>')


def image(x, y, w, h, href, **kw):
    return f'<image {attrs(x=x, y=y, width=w, height=h, **kw)} xlink:href="{href}"/>'


# ---------------------------------------------------------------- shapes

def rounded_poly_path(points, r):
    """A closed polygon whose corners are rounded by radius r (clean vector look)."""
    n = len(points)
    d = []
    for i in range(n):
        p0, p1, p2 = points[i - 1], points[i], points[(i + 1) % n]
        v1 = (p0[0] - p1[0], p0[1] - p1[1])
        v2 = (p2[0] - p1[0], p2[1] - p1[1])
        l1, l2 = math.hypot(*v1) or 1, math.hypot(*v2) or 1
        rr = min(r, l1 / 2, l2 / 2)
        a = (p1[0] + v1[0] / l1 * rr, p1[1] + v1[1] / l1 * rr)
        b = (p1[0] + v2[0] / l2 * rr, p1[1] + v2[1] / l2 * rr)
        d.append(("M" if i == 0 else "L") + f"{f(a[0])},{f(a[1])}")
        d.append(f"Q{f(p1[0])},{f(p1[1])} {f(b[0])},{f(b[1])}")
    return " ".join(d) + "Z"


def smooth_path(points, closed=False):
    """Catmull-Rom through the points, written as cubic Béziers."""
    if len(points) < 2:
        return ""
    p = list(points)
    if closed:
        p = [p[-1]] + p + [p[0], p[1]]
    else:
        p = [p[0]] + p + [p[-1]]
    d = [f"M{f(p[1][0])},{f(p[1][1])}"]
    for i in range(1, len(p) - 2):
        p0, p1, p2, p3 = p[i - 1], p[i], p[i + 1], p[i + 2]
        c1 = (p1[0] + (p2[0] - p0[0]) / 6, p1[1] + (p2[1] - p0[1]) / 6)
        c2 = (p2[0] - (p3[0] - p1[0]) / 6, p2[1] - (p3[1] - p1[1]) / 6)
        d.append(f"C{f(c1[0])},{f(c1[1])} {f(c2[0])},{f(c2[1])} {f(p2[0])},{f(p2[1])}")
    return " ".join(d) + ("Z" if closed else "")


def ridge(rng, x0, x1, base, amp, steps, bottom):
    """A hill or mountain line from x0 to x1 around height base, filled down to bottom."""
    xs = [x0 + (x1 - x0) * i / steps for i in range(steps + 1)]
    ys = [base - amp * (0.35 + 0.65 * rng.random()) for _ in xs]
    line_ = smooth_path(list(zip(xs, ys)))
    return line_ + f" L{f(x1)},{f(bottom)} L{f(x0)},{f(bottom)} Z"


def peaks(rng, x0, x1, base, amp, n, bottom, sharp=True):
    """Mountain silhouette with n peaks (polygon points)."""
    out = [(x0, base)]
    step = (x1 - x0) / n
    for i in range(n):
        px = x0 + step * (i + 0.3 + 0.4 * rng.random())
        out.append((px, base - amp * (0.55 + 0.45 * rng.random())))
        out.append((x0 + step * (i + 1), base - amp * 0.15 * rng.random()))
    out += [(x1, bottom), (x0, bottom)]
    return out


def star_points(cx, cy, r_out, r_in, n=5, rot=-90):
    out = []
    for i in range(n * 2):
        r = r_out if i % 2 == 0 else r_in
        a = math.radians(rot + i * 180 / n)
        out.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return out


def burst_points(cx, cy, r_out, r_in, n, rng=None, jitter=0.0, rot=0):
    out = []
    for i in range(n * 2):
        r = r_out if i % 2 == 0 else r_in
        if rng and jitter:
            r *= 1 - jitter * rng.random()
        a = math.radians(rot + i * 180 / n)
        out.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return out


def cloud(cx, cy, w, fill, shadow=None, rng=None):
    """A flat cloud: overlapping circles on a flat base, shaded underneath."""
    rng = rng or random.Random(int(cx * 7 + cy))
    h = w * 0.32
    parts = []
    bumps = []
    n = 4
    for i in range(n):
        bx = cx - w / 2 + w * (i + 0.5) / n
        br = h * (0.55 + 0.45 * rng.random()) * (1.25 if 0 < i < n - 1 else 0.9)
        bumps.append((bx, cy - br * 0.35, br))
    if shadow:
        for bx, by, br in bumps:
            parts.append(circle(bx + w * 0.02, by + h * 0.18, br, shadow))
        parts.append(rect(cx - w / 2, cy - h * 0.1, w, h * 0.55, shadow, rx=h * 0.27))
    for bx, by, br in bumps:
        parts.append(circle(bx, by, br, fill))
    parts.append(rect(cx - w / 2, cy - h * 0.2, w, h * 0.5, fill, rx=h * 0.25))
    return group(parts)


def arch_path(x, y, w, h):
    """Window or door with a round top: (x, y) top-left of the bounding box."""
    r = w / 2
    return (f"M{f(x)},{f(y + h)} L{f(x)},{f(y + r)} A{f(r)},{f(r)} 0 0 1 {f(x + w)},{f(y + r)} "
            f"L{f(x + w)},{f(y + h)} Z")
