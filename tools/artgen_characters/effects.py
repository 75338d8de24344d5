"""Action marks: impact bursts, speed lines, guard flashes, dizzy stars, auras, storms.

Effects are drawn in figure units around the figure. Each effect names its kind and
its parameters; `layer` "back" puts it behind the figure (auras, storm clouds).
"""
import math
import random
from svg import INK, shade, light, mix, f, poly, smooth, ellipse, star_pts
from props import draw_shuriken


def e_impact(cv, e):
    x, y = e["at"]
    r = e.get("r", 80)
    col = e.get("colour", "#fff2a8")
    rng = random.Random(e.get("seed", 7))
    pts = []
    n = 14
    for i in range(2 * n):
        rr = r * (1.0 if i % 2 == 0 else 0.45) * (0.8 + 0.4 * rng.random())
        a = math.pi * i / n + 0.2
        pts.append((x + rr * math.cos(a), y + rr * math.sin(a)))
    cv.path(poly(pts), col, INK, 5)
    inner = [(x + (p[0] - x) * 0.55, y + (p[1] - y) * 0.55) for p in pts]
    cv.path(poly(inner), "#ffffff")


def e_speed(cv, e):
    """Curved speed lines along a swing, from a centre through an arc."""
    cx, cy = e["center"]
    r0, r1 = e.get("r", (160, 260))
    a0, a1 = e.get("arc", (-60, 20))
    col = e.get("colour", "#ffffff")
    for i, rr in enumerate((r0, (r0 + r1) / 2, r1)):
        da = (a1 - a0) * (0.15 * i)
        s0, s1 = math.radians(a0 + da), math.radians(a1)
        p0 = (cx + rr * math.cos(s0), cy + rr * math.sin(s0))
        p1 = (cx + rr * math.cos(s1), cy + rr * math.sin(s1))
        sweep = 1 if a1 > a0 else 0
        d = "M%s,%s A%s,%s 0 0,%d %s,%s" % (f(p0[0]), f(p0[1]), f(rr), f(rr), sweep, f(p1[0]), f(p1[1]))
        cv.path(d, "none", INK, 11 - i * 2)
        cv.path(d, "none", col, 6 - i)


def e_lines(cv, e):
    """Straight motion lines behind a moving part, pointing along dir."""
    x, y = e["at"]
    a = math.radians(e.get("dir", 0))
    L = e.get("length", 120)
    col = e.get("colour", "#ffffff")
    ux, uy = math.cos(a), math.sin(a)
    nx, ny = -uy, ux
    for k, off in enumerate((-40, -14, 12, 38)):
        sx, sy = x + nx * off - ux * (20 + k * 8), y + ny * off - uy * (20 + k * 8)
        ex, ey = sx - ux * L * (0.7 + 0.1 * k), sy - uy * L * (0.7 + 0.1 * k)
        d = "M%s,%s L%s,%s" % (f(sx), f(sy), f(ex), f(ey))
        cv.path(d, "none", INK, 9)
        cv.path(d, "none", col, 4.5)


def e_block(cv, e):
    x, y = e["at"]
    r = e.get("r", 60)
    cv.path(poly(star_pts(x, y, r, r * 0.3, 4, 0)), "#e8f6ff", INK, 4)
    cv.path(poly(star_pts(x, y, r * 0.6, r * 0.2, 4, 45)), "#ffffff", INK, 3)
    for a in (-30, 210, 150, 30):
        rad = math.radians(a)
        cv.line("M%s,%s l%s,%s" % (f(x + math.cos(rad) * r * 0.9), f(y + math.sin(rad) * r * 0.9),
                                   f(math.cos(rad) * 30), f(math.sin(rad) * 30)), INK, 6)


def e_dizzy(cv, e):
    x, y = e.get("at", (0, -170))
    rx, ry = e.get("r", (120, 34))
    cv.path(ellipse(x, y, rx, ry), "none", "#ffffff", 4, opacity=0.8,
            extra=' stroke-dasharray="14 10"')
    for i, a in enumerate((20, 140, 260)):
        rad = math.radians(a)
        sx, sy = x + rx * math.cos(rad), y + ry * math.sin(rad)
        cv.path(poly(star_pts(sx, sy, 22 - i * 2, 9)), "#ffe066", INK, 3.5)


def e_sweat(cv, e):
    for (x, y, a) in e.get("drops", [(-130, -60, -30), (130, -80, 30), (150, 0, 60)]):
        cv.raw('<g transform="translate(%s,%s) rotate(%d)">' % (f(x), f(y), a))
        d = "M0,-16 C-10,0 -10,12 0,14 C10,12 10,0 0,-16 Z"
        cv.path(d, "#bfe9ff", INK, 3)
        cv.close()


def e_aura(cv, e):
    col = e.get("colour", "#7b5cff")
    x, y = e.get("at", (0, 200))
    for k, (rx, ry, op) in enumerate(((300, 420, 0.12), (240, 360, 0.16), (190, 300, 0.18))):
        pts = []
        n = 18
        for i in range(n):
            a = 2 * math.pi * i / n
            wob = 1 + 0.08 * math.sin(i * 2.7 + k)
            pts.append((x + rx * wob * math.cos(a), y + ry * wob * math.sin(a)))
        cv.path(smooth(pts), col, opacity=op)


def e_slash(cv, e):
    """A crescent swoosh of a blade's path."""
    cx, cy = e["center"]
    r = e.get("r", 220)
    a0, a1 = [math.radians(v) for v in e.get("arc", (-150, -30))]
    col = e.get("colour", "#ffffff")
    n = 16
    outer = [(cx + r * math.cos(a0 + (a1 - a0) * i / n), cy + r * math.sin(a0 + (a1 - a0) * i / n)) for i in
             range(n + 1)]
    inner = []
    for i in range(n + 1):
        t = i / n
        rr = r - 36 * math.sin(math.pi * t)
        a = a0 + (a1 - a0) * t
        inner.append((cx + rr * math.cos(a), cy + rr * math.sin(a)))
    d = poly(outer + inner[::-1])
    cv.path(d, col, INK, 4, opacity=0.95)
    cv.path(poly(outer[3:-3] + [(cx + (r - 14) * math.cos(a0 + (a1 - a0) * i / n),
                                 cy + (r - 14) * math.sin(a0 + (a1 - a0) * i / n)) for i in range(n - 3, 2, -1)]),
            "#ffffff", opacity=0.9)


def e_rain(cv, e):
    rng = random.Random(e.get("seed", 3))
    x0, y0, x1, y1 = e.get("box", (-340, -420, 340, 560))
    col = e.get("colour", "#9fd8ff")
    for _ in range(e.get("count", 40)):
        x = rng.uniform(x0, x1)
        y = rng.uniform(y0, y1)
        cv.line("M%s,%s l-10,34" % (f(x), f(y)), col, 4, opacity=0.75)


def e_cloud(cv, e):
    x, y = e.get("at", (0, -330))
    col = e.get("colour", "#4a5478")
    w = e.get("w", 260)
    d = smooth([(x - w, y + 30), (x - w * 0.9, y - 30), (x - w * 0.5, y - 60), (x - w * 0.1, y - 80), (x + w * 0.35, y - 66),
                (x + w * 0.8, y - 44), (x + w, y + 20), (x + w * 0.5, y + 50), (x - w * 0.4, y + 54)], tension=0.45)
    cv.blob(d, col, offset=(-14, -12))


def e_bolt(cv, e):
    x, y = e.get("at", (0, -300))
    L = e.get("length", 300)
    s = e.get("side", 1)
    col = e.get("colour", "#fff27a")
    pts = [(x, y), (x + s * 40, y + L * 0.3), (x + s * 10, y + L * 0.34), (x + s * 60, y + L * 0.7),
           (x + s * 24, y + L * 0.72), (x + s * 80, y + L), (x + s * 4, y + L * 0.62), (x + s * 36, y + L * 0.6),
           (x - s * 14, y + L * 0.26), (x + s * 14, y + L * 0.24)]
    cv.path(poly(pts), col, opacity=0.35, extra="")
    cv.path(poly(pts), col, INK, 4)


def e_blast(cv, e):
    """A cartoon explosion cloud."""
    x, y = e["at"]
    r = e.get("r", 120)
    col = e.get("colour", "#ff9a3c")
    rng = random.Random(e.get("seed", 5))
    pts = []
    for i in range(22):
        rr = r * (1.0 if i % 2 == 0 else 0.72) * (0.85 + 0.3 * rng.random())
        a = 2 * math.pi * i / 22
        pts.append((x + rr * math.cos(a), y + rr * math.sin(a)))
    cv.path(smooth(pts, tension=0.3), col, INK, 5)
    cv.path(smooth([(x + (p[0] - x) * 0.62, y + (p[1] - y) * 0.62) for p in pts], tension=0.3), "#ffd94a")
    cv.path(smooth([(x + (p[0] - x) * 0.3, y + (p[1] - y) * 0.3) for p in pts], tension=0.3), "#fff7c8")


def e_shuriken(cv, e):
    """Shuriken flying at the viewer, with short trails."""
    col = e.get("colour", "#c8d0dc")
    for (x, y, r, rot) in e.get("items", [(-120, -40, 34, 10), (40, -120, 40, 30), (150, 20, 30, 0)]):
        if e.get("glow"):
            cv.path(ellipse(x, y, r * 1.5, r * 1.5), e["glow"], opacity=0.35)
        draw_shuriken(cv, (x, y), r, rot, col)


def e_knives(cv, e):
    col = e.get("colour", "#dfe6ee")
    for (x, y, a, s) in e.get("items", [(-160, -60, 160, 1.0), (150, -90, 200, 1.0), (0, -200, 180, 1.1)]):
        cv.raw('<g transform="translate(%s,%s) rotate(%s) scale(%.2f)">' % (f(x), f(y), f(a), s))
        cv.path("M-8,40 h16 v-36 h-16 Z", "#6b4226", INK, 4)
        cv.path("M-11,4 L-9,-60 L0,-84 L9,-60 L11,4 Z", col, INK, 4)
        cv.path("M-22,0 h44 v10 h-44 Z", "#c9a040", INK, 3)
        cv.close()


def e_fists(cv, e):
    """Ghost fists of a rapid barrage."""
    col = e.get("colour", "#f1c7a5")
    for (x, y, s) in e.get("items", [(-150, 40, 0.9), (130, -10, 1.0), (-40, 120, 1.1), (60, 170, 0.85)]):
        cv.raw('<g transform="translate(%s,%s) scale(%.2f)" opacity="0.75">' % (f(x), f(y), s))
        d = "M-30,-6 Q-32,-22 -16,-24 H16 Q32,-22 30,-6 L30,28 Q28,44 12,44 H-12 Q-28,44 -30,28 Z"
        cv.path(d, col, INK, 4)
        for xx in (-15, 0, 15):
            cv.line("M%s,-22 L%s,6" % (f(xx), f(xx)), shade(col, 0.45), 3)
        cv.close()


def e_sparkle(cv, e):
    col = e.get("colour", "#fff6b0")
    for (x, y, r) in e.get("items", [(-150, -120, 18), (160, -60, 14), (120, 120, 12)]):
        cv.path(poly(star_pts(x, y, r, r * 0.3, 4, 0)), col, INK, 2.5)


def e_whirl(cv, e):
    """A circle of motion: a chain or staff spun overhead."""
    x, y = e["at"]
    rx, ry = e.get("r", (200, 60))
    col = e.get("colour", "#ffffff")
    d = "M%s,%s A%s,%s 0 1,1 %s,%s" % (f(x - rx), f(y), f(rx), f(ry), f(x + rx * 0.7), f(y + ry * 0.7))
    cv.path(d, "none", INK, 12)
    cv.path(d, "none", col, 6)


def e_ring(cv, e):
    """The glowing ring of a charged attack."""
    x, y = e["at"]
    r = e.get("r", 80)
    col = e.get("colour", "#ff4a4a")
    cv.path(ellipse(x, y, r, r), col, opacity=0.25)
    cv.path(ellipse(x, y, r * 0.7, r * 0.7), col, opacity=0.35)


def e_wave(cv, e):
    """A rush of water (the rain witch's blast)."""
    x, y = e["at"]
    col = e.get("colour", "#5fc4ee")
    s = e.get("side", 1)
    d = smooth([(x, y - 60), (x + s * 120, y - 110), (x + s * 240, y - 60), (x + s * 300, y + 30), (x + s * 250, y + 20),
                (x + s * 200, y + 70), (x + s * 120, y + 40), (x + s * 40, y + 70), (x - s * 20, y + 10)], tension=0.45)
    cv.path(d, col, INK, 5, opacity=0.9)
    cv.path(smooth([(x + s * 40, y - 40), (x + s * 130, y - 80), (x + s * 220, y - 44), (x + s * 140, y - 40)]),
            "#e6f8ff", opacity=0.85)


EFFECTS = {"impact": e_impact, "speed": e_speed, "lines": e_lines, "block": e_block, "dizzy": e_dizzy,
           "sweat": e_sweat, "aura": e_aura, "slash": e_slash, "rain": e_rain, "cloud": e_cloud, "bolt": e_bolt,
           "blast": e_blast, "shuriken": e_shuriken, "knives": e_knives, "fists": e_fists, "sparkle": e_sparkle,
           "whirl": e_whirl, "ring": e_ring, "wave": e_wave}


def draw_effects(cv, effects, layer):
    for e in effects:
        if e.get("layer", "front") == layer:
            EFFECTS[e["kind"]](cv, e)
