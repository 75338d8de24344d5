"""Faces: head shape, eyes, brows, mouth and the little marks that sell an expression.

The head is drawn around its centre (0, 0); it is about 186 units wide. An expression
is a dict of named parts (see EXPRESSION_KEYS in the character files); every part has
a neutral default, so a character file only names what changes.
"""
import math
from svg import INK, shade, mix, light, f, poly, smooth, ellipse, star_pts

FACE_F = [(-88, -60), (-93, -8), (-86, 42), (-62, 86), (-28, 108), (0, 114), (28, 108),
          (62, 86), (86, 42), (93, -8), (88, -60), (60, -102), (0, -116), (-60, -102)]
FACE_M = [(-89, -60), (-93, -8), (-89, 48), (-70, 90), (-34, 111), (0, 117), (34, 111),
          (70, 90), (89, 48), (93, -8), (89, -60), (60, -102), (0, -116), (-60, -102)]
FACE_KID = [(-90, -55), (-95, -5), (-88, 45), (-60, 88), (-26, 106), (0, 110), (26, 106),
            (60, 88), (88, 45), (95, -5), (90, -55), (60, -100), (0, -114), (-60, -100)]

# eye shapes: visible fraction of the eye, lid slant (+ lowers the inner corner),
# size, iris size
EYES = {
    "open":    dict(open=1.0, slant=0.0, size=1.0, iris=1.0),
    "soft":    dict(open=0.82, slant=-0.08, size=1.0, iris=1.0),
    "wide":    dict(open=1.0, slant=0.0, size=1.14, iris=0.72),
    "angry":   dict(open=0.78, slant=0.42, size=1.0, iris=0.95),
    "glare":   dict(open=0.55, slant=0.45, size=1.0, iris=0.9),
    "sad":     dict(open=0.8, slant=-0.38, size=1.0, iris=1.0),
    "half":    dict(open=0.5, slant=0.05, size=1.0, iris=1.0),
    "sleepy":  dict(open=0.32, slant=-0.05, size=1.0, iris=1.0),
    "narrow":  dict(open=0.62, slant=0.18, size=0.96, iris=0.9),
}
LINE_EYES = ("happy", "closed", "squeeze", "swirl", "dot", "wink")


def face_shape(build):
    return {"male": FACE_M, "kid": FACE_KID}.get(build, FACE_F)


def draw_ears(cv, ch, kind="human"):
    skin = ch["skin"]
    for s in (-1, 1):
        d = ellipse(s * 88, 8, 15, 23)
        cv.blob(d, skin, offset=(-4 * s, -3))
        cv.line("M%s,0 Q%s,8 %s,20" % (f(s * 86), f(s * 94), f(s * 88)), shade(skin, 0.45), 3)


def eye_region(ex, ey, rx, ry, side, p):
    """Outline of one open eye: the ellipse cut by its upper lid, sampled as points."""
    top_pts, bot_pts = [], []
    n = 18
    openf = p["open"]
    for i in range(n + 1):
        t = -1 + 2 * i / n
        x = ex + t * rx
        half = ry * math.sqrt(max(0.0, 1 - t * t))
        etop, ebot = ey - half, ey + half
        # t_out runs from the nose (-1) to the temple (+1)
        t_out = t * side
        lid = ey - ry * (2 * openf - 1) - ry * 0.22 * (1 - t * t)
        lid += p["slant"] * ry * (-t_out) * 0.9
        lid -= ry * 0.12 * max(0.0, t_out)  # a lifted outer corner reads as lively
        top = max(etop, lid)
        if top < ebot - 1:
            top_pts.append((x, top))
            bot_pts.append((x, ebot))
    return top_pts, bot_pts


def draw_eye(cv, ch, side, ex, ey, kind, look, male, iris_col):
    p = EYES.get(kind, EYES["open"])
    rx = (23 if male else 27) * p["size"]
    ry = (22 if male else 31) * p["size"]
    top, bot = eye_region(ex, ey, rx, ry, side, p)
    if len(top) < 3:
        return draw_line_eye(cv, ch, side, ex, ey, "closed", male)
    region = poly(top + bot[::-1])
    cv.path(region, "#ffffff")
    cid = cv.clip(region)
    ir = 0.64 * rx * p["iris"]
    iry = 0.84 * ry * p["iris"] if not male else 0.9 * ry * p["iris"]
    ix, iy = ex + look[0], ey + 3 + look[1]
    cv.open(clip=cid)
    cv.path(region, mix("#ffffff", "#b9c4e6", 0.35))  # eye-white shadow under the lid
    cv.path(poly([(x, y + 7) for x, y in top] + bot[::-1]), "#ffffff")
    cv.path(ellipse(ix, iy, ir, iry), shade(iris_col, 0.25))
    cv.path(ellipse(ix, iy + iry * 0.22, ir * 0.86, iry * 0.72), iris_col)
    cv.path(ellipse(ix, iy + iry * 0.45, ir * 0.6, iry * 0.35), light(iris_col, 0.35))
    cv.path(ellipse(ix, iy, ir * 0.42, iry * 0.48), mix(iris_col, INK, 0.75))
    cv.path(ellipse(ix - ir * 0.38, iy - iry * 0.38, ir * 0.32, ir * 0.32), "#ffffff")
    cv.path(ellipse(ix + ir * 0.4, iy + iry * 0.38, ir * 0.15, ir * 0.15), "#ffffff")
    cv.close()
    # upper lash along the lid, thicker for the ladies, with a flick at the temple
    lash = ch.get("lash", INK)
    cv.line(poly(top, closed=False), lash, 4.5 if male else 7.0)
    outer = top[0] if side < 0 else top[-1]
    if not male:
        ox, oy = outer
        cv.path(poly([(ox + side * 2, oy - 4), (ox + side * 12, oy - 9), (ox + side * 1, oy + 8)]),
                lash, lash, 2.5)
    # lower lash hint at the outer half
    b = bot[len(bot) // 2:] if side > 0 else bot[:len(bot) // 2 + 1]
    b = b[len(b) // 3:] if side > 0 else b[:2 * len(b) // 3]
    cv.line(poly(b, closed=False), lash, 2.5)


def draw_line_eye(cv, ch, side, ex, ey, kind, male):
    lash = ch.get("lash", INK)
    w = 22 if male else 25
    if kind == "happy":  # ^ ^
        cv.line("M%s,%s Q%s,%s %s,%s" % (f(ex - w), f(ey + 8), f(ex), f(ey - 22), f(ex + w), f(ey + 8)),
                lash, 6.5)
    elif kind == "closed":  # gentle downward arcs with lashes
        cv.line("M%s,%s Q%s,%s %s,%s" % (f(ex - w), f(ey + 2), f(ex), f(ey + 16), f(ex + w), f(ey + 2)),
                lash, 6)
        if not male:
            for k in (-0.5, 0.1, 0.6):
                x = ex + side * w * (0.5 + k * 0.6)
                cv.line("M%s,%s l%s,%s" % (f(x), f(ey + 10), f(side * 4), f(7)), lash, 2.5)
    elif kind == "squeeze":  # > <
        cv.line("M%s,%s L%s,%s L%s,%s" % (f(ex - side * w), f(ey - 14), f(ex + side * w * 0.7), f(ey + 2),
                                          f(ex - side * w), f(ey + 16)), lash, 6.5)
    elif kind == "wink":
        cv.line("M%s,%s Q%s,%s %s,%s" % (f(ex - w), f(ey + 4), f(ex), f(ey - 10), f(ex + w), f(ey + 4)),
                lash, 6.5)
    elif kind == "dot":
        cv.path(ellipse(ex, ey + 2, 7, 9), lash)
    elif kind == "swirl":
        pts = []
        for i in range(40):
            a = i * 0.5
            r = 2 + i * 0.55
            pts.append((ex + r * math.cos(a) * side, ey + 2 + r * math.sin(a)))
        cv.line(smooth(pts, closed=False), lash, 4)


BROWS = {  # inner / outer heights (negative is up) and arch
    "neutral": (0, 0, 5), "angry": (12, -8, 0), "worried": (-10, 6, 2), "raised": (-12, -8, 8),
    "flat": (2, 2, 0), "sly": (6, -10, 4), "sad": (-6, 8, 3), "fierce": (16, -10, -2),
}


def draw_brows(cv, ch, kind, male, dx=0, lift=0):
    inner, outer, arch = BROWS.get(kind, BROWS["neutral"])
    col = ch.get("brow", shade(ch["hair"], 0.5))
    y0 = -27 + lift
    w = 6 if male else 5
    for s in (-1, 1):
        xi, xo = s * 18 + dx, s * 64 + dx
        yi, yo = y0 + inner, y0 + outer
        cx, cy = (xi + xo) / 2, (yi + yo) / 2 - arch
        cv.line("M%s,%s Q%s,%s %s,%s" % (f(xi), f(yi), f(cx), f(cy), f(xo), f(yo)), col, w + 2)


def draw_mouth(cv, ch, kind, my, male, dx=0):
    red = "#8c2f3c"
    tongue = "#e0707a"
    lip = ch.get("lip", shade(ch["skin"], 0.55))
    x = dx
    if kind == "smile":
        cv.line("M%s,%s Q%s,%s %s,%s" % (f(x - 17), f(my - 3), f(x), f(my + 9), f(x + 17), f(my - 3)), INK, 4)
    elif kind == "flat":
        cv.line("M%s,%s L%s,%s" % (f(x - 12), f(my + 2), f(x + 12), f(my + 2)), INK, 4)
    elif kind == "frown":
        cv.line("M%s,%s Q%s,%s %s,%s" % (f(x - 15), f(my + 6), f(x), f(my - 4), f(x + 15), f(my + 6)), INK, 4)
    elif kind == "smirk":
        cv.line("M%s,%s Q%s,%s %s,%s" % (f(x - 14), f(my + 3), f(x + 4), f(my + 6), f(x + 18), f(my - 6)), INK, 4)
    elif kind == "wavy":
        cv.line("M%s,%s q5,-6 9,0 t9,0 t9,0 t9,0" % (f(x - 18), f(my + 2)), INK, 3.5)
    elif kind == "cat":
        cv.line("M%s,%s q7,8 12,0 q5,8 12,0" % (f(x - 12), f(my)), INK, 3.5)
    elif kind in ("grin", "open", "shout", "o", "ouch", "gasp"):
        if kind == "grin":
            d = "M%s,%s Q%s,%s %s,%s Q%s,%s %s,%s Z" % (f(x - 22), f(my - 6), f(x), f(my - 2), f(x + 22), f(my - 6),
                                                      f(x + 14), f(my + 22), f(x - 22), f(my - 6))
            d = "M%s,%s C%s,%s %s,%s %s,%s C%s,%s %s,%s %s,%s Z" % (
                f(x - 22), f(my - 6), f(x - 8), f(my - 2), f(x + 8), f(my - 2), f(x + 22), f(my - 6),
                f(x + 18), f(my + 24), f(x - 18), f(my + 24), f(x - 22), f(my - 6))
        elif kind == "open":
            d = "M%s,%s C%s,%s %s,%s %s,%s C%s,%s %s,%s %s,%s Z" % (
                f(x - 13), f(my - 2), f(x - 5), f(my + 1), f(x + 5), f(my + 1), f(x + 13), f(my - 2),
                f(x + 10), f(my + 15), f(x - 10), f(my + 15), f(x - 13), f(my - 2))
        elif kind == "shout":
            d = "M%s,%s C%s,%s %s,%s %s,%s C%s,%s %s,%s %s,%s Z" % (
                f(x - 24), f(my - 8), f(x - 8), f(my - 12), f(x + 8), f(my - 12), f(x + 24), f(my - 8),
                f(x + 16), f(my + 30), f(x - 16), f(my + 30), f(x - 24), f(my - 8))
        elif kind == "ouch":
            d = "M%s,%s Q%s,%s %s,%s Q%s,%s %s,%s Q%s,%s %s,%s Q%s,%s %s,%s Z" % (
                f(x - 22), f(my + 2), f(x - 11), f(my - 8), f(x), f(my - 2), f(x + 11), f(my - 8), f(x + 22), f(my + 2),
                f(x + 12), f(my + 18), f(x), f(my + 14), f(x - 12), f(my + 18), f(x - 22), f(my + 2))
        elif kind == "gasp":
            d = ellipse(x, my + 6, 13, 16)
        else:  # o
            d = ellipse(x, my + 4, 8, 10)
        cv.path(d, INK, INK, 6)
        cv.path(d, red)
        cid = cv.clip(d)
        cv.open(clip=cid)
        if kind in ("grin", "shout", "ouch"):
            cv.path("M%s,%s h%s v%s h%s Z" % (f(x - 30), f(my - 20), f(60), f(21 if kind != "ouch" else 20), f(-60)),
                    "#ffffff")
        if kind in ("grin", "open", "shout", "gasp"):
            cv.path(ellipse(x, my + (26 if kind == "shout" else 20 if kind == "grin" else 16), 14, 9), tongue)
        cv.close()
    elif kind == "grit":
        d = "M%s,%s h%s q4,0 4,4 v%s q0,4 -4,4 h%s q-4,0 -4,-4 v%s q0,-4 4,-4 Z" % (
            f(x - 18), f(my - 5), f(36), f(10), f(-36), f(-10))
        cv.path(d, INK, INK, 5)
        cv.path(d, "#ffffff")
        cv.line("M%s,%s h%s M%s,%s v14 M%s,%s v14 M%s,%s v14" % (f(x - 20), f(my + 2), f(40), f(x - 8), f(my - 5),
                                                              f(x + 2), f(my - 5), f(x + 12), f(my - 5)), INK, 2)
    elif kind == "pout":
        cv.line("M%s,%s q6,-5 10,0 q-4,5 -10,6" % (f(x - 4), f(my)), INK, 3.5)
    elif kind == "hidden":
        pass
    else:
        cv.line("M%s,%s Q%s,%s %s,%s" % (f(x - 14), f(my - 1), f(x), f(my + 6), f(x + 14), f(my - 1)), INK, 4)


def draw_marks(cv, ch, e, ex, ey, male):
    """Blush, tears, sweat, anger mark: drawn over the face."""
    if e.get("blush"):
        for s in (-1, 1):
            cv.path(ellipse(s * 54 + e.get("dx", 0) * 0.6, ey + 34, 20, 9), "#ff7f8f", opacity=0.45)
            for k in (-8, 0, 8):
                cv.line("M%s,%s l-4,7" % (f(s * 54 + k + 2), f(ey + 30)), "#e25a72", 2)
    if e.get("tears"):
        for s in (-1, 1):
            x = s * ex + s * 14
            d = "M%s,%s C%s,%s %s,%s %s,%s C%s,%s %s,%s %s,%s Z" % (
                f(x), f(ey + 22), f(x - 6), f(ey + 50), f(x - 7), f(ey + 70), f(x + s * 2), f(ey + 78),
                f(x + 9), f(ey + 70), f(x + 8), f(ey + 48), f(x), f(ey + 22))
            cv.path(d, "#8fd6ff", "#3d7fb8", 2.5, opacity=0.9)
    if e.get("sweat"):
        x, y = 74, -58
        d = "M%s,%s C%s,%s %s,%s %s,%s C%s,%s %s,%s %s,%s Z" % (
            f(x), f(y), f(x - 12), f(y + 18), f(x - 10), f(y + 30), f(x), f(y + 30),
            f(x + 10), f(y + 30), f(x + 12), f(y + 18), f(x), f(y))
        cv.path(d, INK, INK, 6)
        cv.path(d, "#bfe9ff")
        cv.path(ellipse(x - 3, y + 20, 3, 5), "#ffffff")
    if e.get("vein"):
        x, y = -66, -74
        for a in (0, 90, 180, 270):
            cv.raw('<path d="M4,-4 Q12,-6 14,-14 M-4,-4" transform="translate(%s,%s) rotate(%d)" '
                   'fill="none" stroke="#d8283c" stroke-width="5" stroke-linecap="round"/>' % (f(x), f(y), a))
    if e.get("bruise"):
        cv.path(ellipse(56, ey + 26, 14, 10), "#9a5fb0", opacity=0.45)
    if e.get("bandage"):
        cv.raw('<g transform="translate(-52,%s) rotate(-20)"><rect x="-22" y="-8" width="44" height="16" rx="6" '
               'fill="#f6dcc0" stroke="%s" stroke-width="3"/><path d="M-6,-8v16M6,-8v16" stroke="#d8b898" '
               'stroke-width="2"/></g>' % (f(ey + 40), INK))


def draw_face(cv, ch, e, jaw_clip=None):
    """Everything on the face, in front of the head shape. e is the expression."""
    male = ch.get("build") in ("male", "big")
    kid = ch.get("build") == "kid"
    dx = e.get("dx", 0.0)  # features slide when the head turns
    ex, ey = (38 if male else 40), (16 if male else 14)
    if kid:
        ey = 22
    iris = ch.get("eyes", "#5a3a2a")
    look = e.get("look", (0, 0))
    kind = e.get("eyes", "open")
    for s in (-1, 1):
        k = kind
        if kind == "wink" and s < 0:
            k = "open"
        x = s * ex + dx
        if k in LINE_EYES:
            draw_line_eye(cv, ch, s, x, ey, k, male)
        else:
            draw_eye(cv, ch, s, x, ey, k, look, male, iris)
    if e.get("shadow"):  # a menacing shade over the brow line
        face = cv.clip(smooth(face_shape(ch.get("build"))))
        cv.open(clip=face)
        cv.path("M-120,-120 H120 V%s Q0,%s -120,%s Z" % (f(ey - 4), f(ey + 18), f(ey - 4)), "#2a1840", opacity=0.42)
        cv.close()
    if e.get("glow"):
        for s in (-1, 1):
            cv.path(ellipse(s * ex + dx, ey + 2, 9, 7), e["glow"], opacity=0.95)
    # nose: a light touch
    ny = 52 if not kid else 56
    cv.line("M%s,%s q-4,6 1,9" % (f(dx * 1.2 + 2), f(ny)), shade(ch["skin"], 0.5), 3)
    if not e.get("mask"):
        draw_mouth(cv, ch, e.get("mouth", "smile"), 82 if not kid else 84, male, dx * 1.1)
    draw_marks(cv, ch, e, ex, ey, male)


def draw_face_brows(cv, ch, e):
    """Brows go over the fringe, as they would be drawn by hand."""
    male = ch.get("build") in ("male", "big")
    draw_brows(cv, ch, e.get("brows", "neutral"), male, e.get("dx", 0.0), -4 if ch.get("build") == "kid" else 0)


def head_outline(build):
    return smooth(face_shape(build))
