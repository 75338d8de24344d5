"""Things held in the hand: blades, whip, bombs, staves, a mug.

A prop is drawn at the wrist, pointing along `dir` (degrees: 0 up, 90 to the viewer's
right). `glow` colours the working part (the red or blue tell of a readied strike).
Each prop has an `under` part (behind the fist) and an `over` part (in front of it).
"""
import math
from svg import INK, shade, light, mix, f, poly, smooth, ellipse, star_pts, capsule

STEEL = "#dfe6ee"


def norm(prop):
    return dict(kind=prop) if isinstance(prop, str) else dict(prop)


def default_dir(theta, side):
    # a grip across the fist: the blade stands out past the thumb
    return theta + 180.0 - side * 20.0


def draw_prop(cv, ch, prop, w, theta, side, scale, layer):
    p = norm(prop)
    kind = p["kind"]
    d = p.get("dir")
    if d is None:
        d = default_dir(theta, side)
    fn = PROPS.get(kind)
    if not fn:
        raise KeyError("unknown prop %r" % kind)
    fn(cv, ch, p, w, d, side, scale, layer)


def at(cv, w, d, scale):
    cv.open(transform="translate(%s,%s) rotate(%s) scale(%.3f)" % (f(w[0]), f(w[1]), f(d), scale))


def glow_stroke(cv, d, col, width):
    cv.path(d, "none", col, width * 2.2, opacity=0.28)
    cv.path(d, "none", col, width * 1.4, opacity=0.45)


def p_dagger(cv, ch, p, w, d, side, scale, layer):
    at(cv, w, d, scale)
    blade = p.get("colour", STEEL)
    L = p.get("length", 110)
    if layer == "under":
        if p.get("glow"):
            glow_stroke(cv, "M0,-20 L0,%s" % f(-L), p["glow"], 16)
            blade = light(p["glow"], 0.35)
        cv.path("M-8,30 h16 v-40 h-16 Z", p.get("grip", "#6b4226"), INK, 4)
        b = "M-11,-14 L-9,%s L0,%s L9,%s L11,-14 Z" % (f(-L + 24), f(-L), f(-L + 24))
        cv.blob(b, blade, offset=(-3, 0))
        cv.line("M0,-16 L0,%s" % f(-L + 20), shade(blade, 0.25), 3)
        cv.path("M-24,-22 h48 v10 h-48 Z", p.get("guard", "#c9a040"), INK, 4)
    cv.close()


def p_kunai(cv, ch, p, w, d, side, scale, layer):
    p = dict(p, length=p.get("length", 96), guard=p.get("guard", "#5a5f70"), grip=p.get("grip", "#3a3f50"))
    p_dagger(cv, ch, p, w, d, side, scale, layer)
    if layer == "under":
        at(cv, w, d, scale)
        cv.path(ellipse(0, 40, 10, 10), "none", INK, 6)
        cv.path(ellipse(0, 40, 10, 10), "none", "#8a90a0", 3)
        cv.close()


def p_sword(cv, ch, p, w, d, side, scale, layer):
    at(cv, w, d, scale)
    blade = p.get("colour", STEEL)
    L = p.get("length", 330)
    if layer == "under":
        path = "M0,-26 L0,%s" % f(-L)
        if p.get("glow"):
            glow_stroke(cv, path, p["glow"], 24)
            blade = light(p["glow"], 0.45)
        cv.path("M-9,40 h18 v-66 h-18 Z", p.get("grip", "#4a3a6a"), INK, 4)
        b = "M-13,-26 L-13,%s Q-12,%s 0,%s Q4,%s 13,%s L13,-26 Z" % (f(-L + 40), f(-L + 10), f(-L), f(-L + 10),
                                                                     f(-L + 40))
        cv.blob(b, blade, offset=(-4, 0))
        cv.line("M-2,-30 L-2,%s" % f(-L + 30), "#ffffff", 3, opacity=0.8)
        cv.path("M-30,-34 h60 q6,0 6,6 q0,6 -6,6 h-60 q-6,0 -6,-6 q0,-6 6,-6 Z", p.get("guard", "#d8c070"), INK, 4)
        cv.path(ellipse(0, 44, 10, 10), p.get("guard", "#d8c070"), INK, 3)
    cv.close()


def p_staff(cv, ch, p, w, d, side, scale, layer):
    at(cv, w, d, scale)
    wood = p.get("wood", "#8a5a32")
    up, down = p.get("up", 260), p.get("down", 180)
    if layer == "under":
        cv.blob(capsule((0, down), (0, -up), 10, 10), wood, offset=(-3, 0))
        cv.line("M-3,%s L-3,%s" % (f(down - 10), f(-up + 10)), light(wood, 0.3), 3)
        top = p.get("top")
        if top == "orb":
            g = p.get("glow", "#7fd6ff")
            cv.path(ellipse(0, -up - 40, 56, 56), g, opacity=0.22)
            cv.path(ellipse(0, -up - 40, 42, 42), g, opacity=0.35)
            cv.path(smooth([(-12, -up + 6), (-34, -up - 30), (-24, -up - 70), (0, -up - 86), (24, -up - 70),
                            (34, -up - 30), (12, -up + 6)], tension=0.4), "none", INK, 12)
            cv.path(smooth([(-12, -up + 6), (-34, -up - 30), (-24, -up - 70), (0, -up - 86), (24, -up - 70),
                            (34, -up - 30), (12, -up + 6)], tension=0.4), "none", wood, 6)
            cv.blob(ellipse(0, -up - 40, 26, 26), light(g, 0.2), offset=(-5, -5))
            cv.path(ellipse(-8, -up - 50, 7, 7), "#ffffff")
        elif top == "leaves":
            for k, (x, y, a) in enumerate(((-22, -up + 4, -40), (20, -up - 6, 40), (0, -up - 24, 0))):
                cv.raw('<g transform="translate(%s,%s) rotate(%d)">' % (f(x), f(y), a))
                cv.blob(smooth([(0, 14), (-14, -8), (0, -36), (14, -8)], tension=0.4), p.get("leaf", "#6cb35a"))
                cv.close()
            if p.get("glow"):
                cv.path(ellipse(0, -up - 4, 44, 44), p["glow"], opacity=0.35)
        if p.get("end_glow"):
            cv.path(ellipse(0, down, 30, 30), p["end_glow"], opacity=0.45)
    cv.close()


def p_whip(cv, ch, p, w, d, side, scale, layer):
    """The whip's handle sits in the fist; its lash follows the named shape in world units."""
    col = p.get("colour", "#5a3322")
    if layer == "under":
        at(cv, w, d, scale)
        cv.path("M-9,40 h18 v-76 h-18 Z", p.get("grip", "#2b2230"), INK, 4)
        cv.path("M-13,-36 h26 v10 h-26 Z", p.get("band", "#d8b04a"), INK, 3)
        cv.close()
        return
    lash = p.get("lash", "hang")
    # the lash leaves the handle's tip, which is 40 units along dir from the wrist
    a = math.radians(d)
    tip = (w[0] + math.sin(a) * 40 * scale, w[1] - math.cos(a) * 40 * scale)
    x0, y0 = tip
    pts = {
        "hang": [(0, 0), (20, 60), (-10, 140), (30, 220), (70, 240), (90, 200)],
        "raised": [(0, 0), (-30, -80), (-90, -120), (-170, -90), (-210, -20), (-200, 60)],
        "crack": [(0, 0), (60, -30), (150, -10), (240, 30), (320, 10), (380, -30)],
        "overhead": [(0, 0), (50, -90), (150, -140), (250, -110), (300, -40), (280, 30), (230, 20)],
        "down": [(0, 0), (-80, 50), (-200, 70), (-280, 40), (-330, -20)],
    }[lash]
    mir, k = p.get("mirror", 1), p.get("size", 1.0)
    world = [(x0 + mir * x * k, y0 + y * k) for x, y in pts]
    path = smooth(world, closed=False, tension=0.6)
    if p.get("glow"):
        glow_stroke(cv, path, p["glow"], 12)
    cv.path(path, "none", INK, 14)
    cv.path(path, "none", p.get("glow") and light(p["glow"], 0.2) or col, 7)
    if lash == "crack" or p.get("snap"):
        ex, ey = world[-1]
        cv.path(poly(star_pts(ex, ey, 34, 12, 6)), "#fff3a0", INK, 4)


def p_bomb(cv, ch, p, w, d, side, scale, layer):
    if layer != "over":
        return
    r = p.get("r", 44) * scale
    a = math.radians(d)
    c = (w[0] + math.sin(a) * r * 0.7, w[1] - math.cos(a) * r * 0.7)
    col = p.get("colour", "#3a3d55")
    if p.get("glow"):
        cv.path(ellipse(c[0], c[1], r * 1.7, r * 1.7), p["glow"], opacity=0.25)
        cv.path(ellipse(c[0], c[1], r * 1.35, r * 1.35), p["glow"], opacity=0.35)
        col = mix(col, p["glow"], 0.75)
    cv.blob(ellipse(c[0], c[1], r, r), col, offset=(-8, -8))
    cv.path(ellipse(c[0] - r * 0.35, c[1] - r * 0.35, r * 0.22, r * 0.16), "#ffffff", opacity=0.7)
    cap = (c[0] + math.sin(a) * r * 0.9, c[1] - math.cos(a) * r * 0.9)
    cv.path(capsule((cap[0] - 12, cap[1]), (cap[0] + 12, cap[1]), 9, 9), "#8a8fa8", INK, 4)
    fx, fy = cap[0] + 8, cap[1] - 26
    cv.line("M%s,%s Q%s,%s %s,%s" % (f(cap[0]), f(cap[1] - 6), f(cap[0] + 2), f(cap[1] - 20), f(fx), f(fy)),
            "#a07a40", 4)
    cv.path(poly(star_pts(fx, fy, 16, 7, 8)), "#ffd34a", "#e8602c", 3)


def p_shuriken(cv, ch, p, w, d, side, scale, layer):
    if layer != "over":
        return
    n = p.get("count", 3)
    col = p.get("colour", "#c8d0dc")
    for i in range(n):
        a = math.radians(d - 30 + i * 30)
        c = (w[0] + math.sin(a) * 50 * scale, w[1] - math.cos(a) * 50 * scale)
        if p.get("glow"):
            cv.path(ellipse(c[0], c[1], 40, 40), p["glow"], opacity=0.35)
        draw_shuriken(cv, c, 30 * scale, d + i * 20, col)


def draw_shuriken(cv, c, r, rot, col):
    pts = star_pts(c[0], c[1], r, r * 0.32, 4, rot)
    cv.path(poly(pts), col, INK, 4)
    cv.path(ellipse(c[0], c[1], r * 0.18, r * 0.18), INK)


def p_chainbell(cv, ch, p, w, d, side, scale, layer):
    """A cowbell on a chain: swung in a circle, hanging, or thrown out."""
    if layer != "over":
        return
    shape = p.get("chain", "hang")
    col = p.get("colour", "#e8b830")
    x0, y0 = w
    mir = p.get("mirror", 1)
    pts = {
        "hang": [(0, 0), (6, 50), (4, 110), (0, 150)],
        "swing": [(0, 0), (-30, -50), (-70, -80), (-110, -85)],
        "throw": [(0, 0), (-60, 10), (-150, 10), (-240, -10)],
        "strike": [(0, 0), (70, -50), (170, -60), (250, -10)],
        "whirl": [(0, 0), (20, -60), (10, -130), (-30, -190)],
    }[shape]
    world = [(x0 + mir * x, y0 + y) for x, y in pts]
    path = smooth(world, closed=False, tension=0.5)
    if p.get("glow"):
        glow_stroke(cv, path, p["glow"], 10)
    cv.path(path, "none", INK, 12)
    cv.path(path, "none", "#9aa0b0", 6, extra=' stroke-dasharray="10 6"')
    bx, by = world[-1]
    bcol = mix(col, p["glow"], 0.6) if p.get("glow") else col
    bell = smooth([(bx - 20, by - 16), (bx + 20, by - 16), (bx + 26, by + 26), (bx + 38, by + 46), (bx - 38, by + 46),
                   (bx - 26, by + 26)], tension=0.25)
    cv.blob(bell, bcol, offset=(-6, -4))
    cv.path(ellipse(bx, by + 50, 9, 8), INK)


def p_mug(cv, ch, p, w, d, side, scale, layer):
    if layer != "under":
        return
    x, y = w[0] - side * 4, w[1] - 20
    cv.blob("M%s,%s h56 v70 q0,10 -10,10 h-36 q-10,0 -10,-10 Z" % (f(x - 28), f(y - 40)), "#b57a3c")
    cv.path("M%s,%s q30,0 30,26 q0,26 -30,26" % (f(x - side * 28), f(y - 24)), "none", INK, 12)
    cv.path("M%s,%s q30,0 30,26 q0,26 -30,26" % (f(x - side * 28), f(y - 24)), "none", "#b57a3c", 6)
    cv.blob(smooth([(x - 34, y - 40), (x - 20, y - 60), (x, y - 54), (x + 20, y - 62), (x + 34, y - 40)]), "#fff6e0")


def p_telescope(cv, ch, p, w, d, side, scale, layer):
    if layer != "under":
        return
    at(cv, w, d, scale)
    cv.blob(capsule((0, 60), (0, -150), 18, 26), "#b8863c", offset=(-4, 0))
    cv.path("M-28,-150 h56 v16 h-56 Z", "#e0c070", INK, 4)
    cv.path("M-20,40 h40 v12 h-40 Z", "#e0c070", INK, 4)
    cv.close()


def p_notebook(cv, ch, p, w, d, side, scale, layer):
    if layer != "under":
        return
    x, y = w[0] - side * 20, w[1] - 40
    cv.blob("M%s,%s h90 v110 h-90 Z" % (f(x - 45), f(y - 40)), "#f5f0e2", offset=(-4, -4))
    for k in range(4):
        cv.line("M%s,%s h60" % (f(x - 30), f(y - 10 + k * 22)), "#9aa0c0", 3)


def p_letter(cv, ch, p, w, d, side, scale, layer):
    if layer != "under":
        return
    x, y = w[0], w[1] - 30
    cv.blob("M%s,%s h100 v66 h-100 Z" % (f(x - 50), f(y - 33)), "#f7f0dc", offset=(-4, -4))
    cv.line("M%s,%s l50,34 l50,-34" % (f(x - 50), f(y - 33)), INK, 3)
    cv.path(ellipse(x, y + 4, 10, 10), "#c0392b", INK, 3)


def p_star(cv, ch, p, w, d, side, scale, layer):
    """The Sea Star itself, glowing in a hand."""
    if layer != "over":
        return
    x, y = w[0], w[1] - 50
    cv.path(ellipse(x, y, 70, 70), "#bff0ff", opacity=0.3)
    cv.path(poly(star_pts(x, y, 46, 20)), "#fff3a0", INK, 4)


PROPS = {"dagger": p_dagger, "kunai": p_kunai, "sword": p_sword, "staff": p_staff, "whip": p_whip, "bomb": p_bomb,
         "shuriken": p_shuriken, "chainbell": p_chainbell, "mug": p_mug, "telescope": p_telescope,
         "notebook": p_notebook, "letter": p_letter, "star": p_star}
