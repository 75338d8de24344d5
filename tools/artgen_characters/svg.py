"""Small SVG toolkit for the character pictures: colours, shapes, two-tone shading.

Every picture is composed on a Canvas; parts are drawn in paint order. A filled
part is drawn as an outline underlay (a wide dark stroke) followed by its fill, so
neighbouring parts keep a clean dark edge where one overlaps another.
"""
import math

INK = "#2b2230"  # the outline colour shared by the whole cast
OUTLINE = 5.0    # silhouette line width at scale 1
LIGHT = (-9.0, -8.0)  # shading offset: light from the upper left


def rgb(h):
    h = h.lstrip("#")
    return tuple(int(h[i:i + 2], 16) for i in (0, 2, 4))


def hexc(c):
    return "#%02x%02x%02x" % tuple(max(0, min(255, int(round(v)))) for v in c)


def mix(a, b, t):
    ca, cb = rgb(a), rgb(b)
    return hexc(tuple(x + (y - x) * t for x, y in zip(ca, cb)))


def shade(c, t=0.30):
    """The shadow tone of a colour: darker and pulled towards violet, as a painter would."""
    return mix(c, "#3a2452", t)


def light(c, t=0.35):
    return mix(c, "#ffffff", t)


def f(v):
    """Compact number formatting keeps the sources readable and small."""
    s = "%.1f" % v
    return s[:-2] if s.endswith(".0") else s


def pts(points):
    return " ".join("%s,%s" % (f(x), f(y)) for x, y in points)


def poly(points, closed=True):
    d = "M" + " L".join("%s,%s" % (f(x), f(y)) for x, y in points)
    return d + ("Z" if closed else "")


def smooth(points, closed=True, tension=0.5):
    """A Catmull-Rom curve through the points, written as cubic Beziers."""
    n = len(points)
    if n < 3:
        return poly(points, closed)
    out = ["M%s,%s" % (f(points[0][0]), f(points[0][1]))]
    rng = range(n) if closed else range(n - 1)
    for i in rng:
        p0 = points[(i - 1) % n] if (closed or i > 0) else points[i]
        p1 = points[i]
        p2 = points[(i + 1) % n]
        p3 = points[(i + 2) % n] if (closed or i + 2 < n) else points[(i + 1) % n]
        k = tension / 3.0 * 2.0
        c1 = (p1[0] + (p2[0] - p0[0]) * k / 2, p1[1] + (p2[1] - p0[1]) * k / 2)
        c2 = (p2[0] - (p3[0] - p1[0]) * k / 2, p2[1] - (p3[1] - p1[1]) * k / 2)
        out.append("C%s,%s %s,%s %s,%s" % (f(c1[0]), f(c1[1]), f(c2[0]), f(c2[1]),
                                             f(p2[0]), f(p2[1])))
    return " ".join(out) + ("Z" if closed else "")


def ellipse_pts(cx, cy, rx, ry, n=24, rot=0.0):
    c, s = math.cos(math.radians(rot)), math.sin(math.radians(rot))
    res = []
    for i in range(n):
        a = 2 * math.pi * i / n
        x, y = rx * math.cos(a), ry * math.sin(a)
        res.append((cx + x * c - y * s, cy + x * s + y * c))
    return res


def ellipse(cx, cy, rx, ry):
    return ("M%s,%s A%s,%s 0 1,0 %s,%s A%s,%s 0 1,0 %s,%s Z" %
            (f(cx - rx), f(cy), f(rx), f(ry), f(cx + rx), f(cy), f(rx), f(ry),
             f(cx - rx), f(cy)))


def capsule(a, b, ra, rb):
    """A tapered limb: two circles joined by their outer tangents."""
    (ax, ay), (bx, by) = a, b
    dx, dy = bx - ax, by - ay
    L = math.hypot(dx, dy)
    if L < 1e-3:
        return ellipse(ax, ay, max(ra, rb), max(ra, rb))
    ux, uy = dx / L, dy / L
    nx, ny = -uy, ux
    sphi = max(-0.95, min(0.95, (ra - rb) / L))
    cphi = math.sqrt(1 - sphi * sphi)
    m1 = (nx * cphi + ux * sphi, ny * cphi + uy * sphi)
    m2 = (-nx * cphi + ux * sphi, -ny * cphi + uy * sphi)
    p1 = (ax + ra * m1[0], ay + ra * m1[1])
    p2 = (bx + rb * m1[0], by + rb * m1[1])
    p3 = (bx + rb * m2[0], by + rb * m2[1])
    p4 = (ax + ra * m2[0], ay + ra * m2[1])
    # the cap of the thinner end spans less than half a turn
    large_b = 1 if sphi < 0 else 0
    large_a = 1 - large_b
    return ("M%s,%s L%s,%s A%s,%s 0 %d,0 %s,%s L%s,%s A%s,%s 0 %d,0 %s,%s Z" %
            (f(p1[0]), f(p1[1]), f(p2[0]), f(p2[1]), f(rb), f(rb), large_b, f(p3[0]), f(p3[1]),
             f(p4[0]), f(p4[1]), f(ra), f(ra), large_a, f(p1[0]), f(p1[1])))


def star_pts(cx, cy, r_out, r_in, n=5, rot=-90.0):
    res = []
    for i in range(2 * n):
        r = r_out if i % 2 == 0 else r_in
        a = math.radians(rot + 180.0 * i / n)
        res.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return res


def rot_pt(p, center, deg):
    a = math.radians(deg)
    c, s = math.cos(a), math.sin(a)
    x, y = p[0] - center[0], p[1] - center[1]
    return (center[0] + x * c - y * s, center[1] + x * s + y * c)


class Canvas:
    """One picture: a list of SVG elements plus their shared definitions."""

    def __init__(self, w, h):
        self.w, self.h = w, h
        self.defs = []
        self.out = []
        self.stack = []
        self.n = 0

    def uid(self, prefix):
        self.n += 1
        return "%s%d" % (prefix, self.n)

    def raw(self, s):
        self.out.append(s)

    def open(self, transform=None, opacity=None, clip=None):
        attrs = ""
        if transform:
            attrs += ' transform="%s"' % transform
        if opacity is not None:
            attrs += ' opacity="%.2f"' % opacity
        if clip:
            attrs += ' clip-path="url(#%s)"' % clip
        self.raw("<g%s>" % attrs)

    def close(self):
        self.raw("</g>")

    def path(self, d, fill="none", stroke=None, width=None, opacity=None, extra=""):
        a = '<path d="%s" fill="%s"' % (d, fill)
        if stroke:
            a += ' stroke="%s" stroke-width="%s" stroke-linejoin="round" stroke-linecap="round"' % (
                stroke, f(width if width is not None else OUTLINE))
        if opacity is not None:
            a += ' opacity="%.2f"' % opacity
        self.raw(a + extra + "/>")

    def line(self, d, color=INK, width=3.0, opacity=None):
        self.path(d, "none", color, width, opacity)

    def clip(self, d):
        cid = self.uid("c")
        self.defs.append('<clipPath id="%s"><path d="%s"/></clipPath>' % (cid, d))
        return cid

    def blob(self, d, fill, shadow=None, outline=True, width=OUTLINE, offset=LIGHT, ink=INK):
        """A filled part with its outline and a two-tone shadow on the side away from the light."""
        if outline:
            self.path(d, ink, ink, width * 2)
        if shadow is False:
            self.path(d, fill)
            return
        sh = shadow or shade(fill)
        cid = self.clip(d)
        self.path(d, sh)
        # the clip sits on a group: on the moved path itself it would move along
        self.raw('<g clip-path="url(#%s)"><path d="%s" fill="%s" transform="translate(%s,%s)"/></g>'
                 % (cid, d, fill, f(offset[0]), f(offset[1])))

    def group_blob(self, ds, fill, shadow=None, width=OUTLINE, offset=LIGHT):
        """Several parts sharing one silhouette: all outlines first, then all fills."""
        for d in ds:
            self.path(d, INK, INK, width * 2)
        for d in ds:
            self.blob(d, fill, shadow, outline=False, offset=offset)

    def svg(self):
        head = ('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" '
                'viewBox="0 0 %d %d">' % (self.w, self.h, self.w, self.h))
        defs = "<defs>%s</defs>" % "".join(self.defs) if self.defs else ""
        return head + defs + "\n".join(self.out) + "</svg>\n"
