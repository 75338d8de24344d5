"""Eva's sea-creature companions: shrimp, clam, blowfish, jellyfish and tuna.

They share the people's eyes and mouths (face.py) so that the whole cast reads as one
family. Units are the portrait's figure units: (0, 0) is where a person's head centre
would be and the picture's bottom edge lies at y 550.
"""
import math
from svg import INK, shade, light, mix, f, poly, smooth, ellipse, capsule, star_pts
import face

BOTTOM = 550


def eyes(cv, ch, e, pts, size=1.0):
    """Two eyes at the given centres, drawn as a person's would be, scaled."""
    kind = e.get("eyes", "open")
    look = e.get("look", (0, 0))
    for side, (x, y) in zip((-1, 1), pts):
        cv.open(transform="translate(%s,%s) scale(%.2f)" % (f(x), f(y), size))
        k = "open" if (kind == "wink" and side < 0) else kind
        if k in face.LINE_EYES:
            face.draw_line_eye(cv, ch, side, 0, 0, k, False)
        else:
            face.draw_eye(cv, ch, side, 0, 0, k, look, False, ch.get("eyes", "#2b2230"))
        cv.close()


def brows(cv, ch, e, pts, size=1.0):
    kind = e.get("brows")
    if not kind:
        return
    inner, outer, arch = face.BROWS[kind]
    for side, (x, y) in zip((-1, 1), pts):
        xi, xo = x - side * 20 * size, x + side * 22 * size
        yi, yo = y - 44 * size + inner * size, y - 44 * size + outer * size
        cv.line("M%s,%s Q%s,%s %s,%s" % (f(xi), f(yi), f((xi + xo) / 2), f((yi + yo) / 2 - arch), f(xo), f(yo)),
                INK, 6 * size)


def mouth(cv, ch, e, x, y, size=1.0):
    cv.open(transform="translate(%s,%s) scale(%.2f)" % (f(x), f(y), size))
    face.draw_mouth(cv, ch, e.get("mouth", "smile"), 0, False)
    cv.close()


def marks(cv, ch, e, eye_pts, top):
    if e.get("blush"):
        for (x, y) in eye_pts:
            cv.path(ellipse(x + (-1 if x < 0 else 1) * 10, y + 40, 20, 9), "#ff7f8f", opacity=0.5)
    if e.get("tears"):
        for side, (x, y) in zip((-1, 1), eye_pts):
            xx = x + side * 16
            d = "M%s,%s C%s,%s %s,%s %s,%s C%s,%s %s,%s %s,%s Z" % (
                f(xx), f(y + 18), f(xx - 6), f(y + 46), f(xx - 7), f(y + 64), f(xx + side * 2), f(y + 72),
                f(xx + 9), f(y + 64), f(xx + 8), f(y + 44), f(xx), f(y + 18))
            cv.path(d, "#8fd6ff", "#3d7fb8", 2.5, opacity=0.9)
    if e.get("sweat"):
        x, y = top
        d = "M%s,%s C%s,%s %s,%s %s,%s C%s,%s %s,%s %s,%s Z" % (
            f(x), f(y), f(x - 12), f(y + 18), f(x - 10), f(y + 30), f(x), f(y + 30),
            f(x + 10), f(y + 30), f(x + 12), f(y + 18), f(x), f(y))
        cv.path(d, "#bfe9ff", INK, 3)
    if e.get("vein"):
        x, y = top
        for a in (0, 90, 180, 270):
            cv.raw('<path d="M4,-4 Q12,-6 14,-14" transform="translate(%s,%s) rotate(%d)" fill="none" '
                   'stroke="#d8283c" stroke-width="5" stroke-linecap="round"/>' % (f(x - 60), f(y), a))
    if e.get("bandage"):
        x, y = eye_pts[1]
        cv.raw('<g transform="translate(%s,%s) rotate(25)"><rect x="-26" y="-9" width="52" height="18" rx="6" '
               'fill="#f6dcc0" stroke="%s" stroke-width="3"/><path d="M-7,-9v18M7,-9v18" stroke="#d8b898" '
               'stroke-width="2"/></g>' % (f(x + 10), f(y - 50), INK))
    if e.get("zzz"):
        x, y = top
        for i, s in enumerate((1.0, 0.8, 0.6)):
            xx, yy = x + 40 + i * 34, y - 30 - i * 40
            cv.path("M%s,%s h%s l%s,%s h%s" % (f(xx), f(yy), f(26 * s), f(-26 * s), f(26 * s), f(26 * s)), "none",
                    INK, 10 * s)
            cv.path("M%s,%s h%s l%s,%s h%s" % (f(xx), f(yy), f(26 * s), f(-26 * s), f(26 * s), f(26 * s)), "none",
                    "#ffffff", 5 * s)
    if e.get("sparkle"):
        for (x, y, r) in ((-170, -40, 16), (160, 0, 12), (150, -120, 10)):
            cv.path(poly(star_pts(x, y, r, r * 0.3, 4, 0)), "#fff6b0", INK, 2.5)


def shrimp(cv, ch, e):
    col = ch.get("body", "#f47c5a")
    belly = ch.get("belly", "#ffc4a0")
    lean = e.get("lean", -6)
    cv.open(transform="rotate(%s,0,%s)" % (f(lean), f(BOTTOM)))
    # curled tail fan at the bottom, segmented body rising to the head
    cv.blob(smooth([(-40, BOTTOM - 10), (-110, BOTTOM - 60), (-130, BOTTOM - 10), (-90, BOTTOM + 20)]), col)
    cv.blob(smooth([(-30, BOTTOM - 10), (-60, BOTTOM - 90), (-20, BOTTOM - 40), (20, BOTTOM + 10)]), col)
    segs = [(20, 470, 74), (30, 400, 84), (30, 326, 92), (20, 250, 98)]
    for (x, y, r) in segs:
        cv.blob(ellipse(x, y, r, r * 0.62), col, offset=(-10, -8))
        cv.path("M%s,%s Q%s,%s %s,%s" % (f(x - r * 0.8), f(y + r * 0.3), f(x), f(y + r * 0.62), f(x + r * 0.8),
                                         f(y + r * 0.3)), "none", shade(col, 0.35), 4)
    cv.blob(ellipse(40, 380, 44, 120), belly, shadow=False)
    for y in (300, 360, 420, 480):  # little legs
        cv.blob(capsule((76, y), (112, y + 30), 8, 6), col)
    # head: a rounded carapace with a pointed rostrum
    head = smooth([(-110, 140), (-96, 60), (-40, 20), (40, 16), (110, 40), (180, 10), (130, 80), (120, 150),
                   (60, 200), (-60, 200)], tension=0.45)
    cv.blob(head, col, offset=(-12, -10))
    # antennae
    for (dx, ex, ey) in ((-20, -190, -260), (10, 60, -300)):
        cv.path("M%s,40 Q%s,%s %s,%s" % (f(dx), f(dx + (ex - dx) * 0.2), f(-120), f(ex), f(ey)), "none", INK, 9)
        cv.path("M%s,40 Q%s,%s %s,%s" % (f(dx), f(dx + (ex - dx) * 0.2), f(-120), f(ex), f(ey)), "none", col, 4)
    # arms with little claws: on the hips when bragging, drooping when hurt
    arm = e.get("arms", "hips")
    for s in (-1, 1):
        if arm == "hips":
            pts = [(s * 80, 260), (s * 150, 300), (s * 100, 350)]
        else:
            pts = [(s * 80, 260), (s * 120, 330), (s * 110, 400)]
        cv.blob(capsule(pts[0], pts[1], 14, 12), col)
        cv.blob(capsule(pts[1], pts[2], 12, 10), col)
        cx, cy = pts[2]
        cv.blob(smooth([(cx - 20, cy), (cx - 24, cy + 30), (cx - 4, cy + 40), (cx + 4, cy + 14), (cx + 20, cy + 36),
                        (cx + 24, cy + 6), (cx + 4, cy - 14)], tension=0.35), col)
    ep = [(-40, 100), (40, 100)]
    eyes(cv, ch, e, ep, 1.0)
    brows(cv, ch, e, ep, 1.0)
    mouth(cv, ch, e, 0, 90, 1.0)
    marks(cv, ch, e, ep, (100, 20))
    cv.close()


def clam(cv, ch, e):
    col = ch.get("body", "#c9a6e0")
    inner = ch.get("inner", "#5a3a6a")
    w = 230
    base = BOTTOM
    lower = smooth([(-w, base - 150), (-w + 20, base - 40), (-100, base + 10), (100, base + 10), (w - 20, base - 40),
                    (w, base - 150), (0, base - 120)], tension=0.4)
    gap = e.get("gap", 90)
    top_y = base - 150 - gap
    upper = smooth([(-w, base - 150), (-w + 10, top_y - 60), (-120, top_y - 170), (0, top_y - 200), (120, top_y - 170),
                    (w - 10, top_y - 60), (w, base - 150), (0, top_y + 10)], tension=0.4)
    # the dark inside between the shells, where the eyes look out
    cv.path(smooth([(-w + 6, base - 150), (-150, top_y - 20), (0, top_y - 30), (150, top_y - 20), (w - 6, base - 150),
                    (0, base - 110)], tension=0.4), inner, INK, 10)
    cv.path(ellipse(90, base - 150, 30, 24), "#fff6f0", INK, 4)  # a pearl
    cv.path(ellipse(82, base - 158, 8, 6), "#ffffff")
    cv.blob(lower, col, offset=(-12, -10))
    cv.blob(upper, col, offset=(-14, -12))
    cv.open(clip=cv.clip(upper))
    for k in range(-3, 4):  # shell ridges fanning from the hinge
        cv.line("M%s,%s Q%s,%s %s,%s" % (f(k * 14), f(top_y + 6), f(k * 40), f(top_y - 90), f(k * 62), f(top_y - 170)),
                shade(col, 0.3), 4)
    cv.close()
    ep = [(-60, base - 150 - gap * 0.45), (60, base - 150 - gap * 0.45)]
    ch2 = dict(ch, lash="#ffffff")
    eyes(cv, ch2, e, ep, 0.9)
    mouth(cv, ch, dict(e, mouth=e.get("mouth", "smile")), 0, base - 90, 1.0)
    marks(cv, ch, e, ep, (120, top_y - 160))


def blowfish(cv, ch, e):
    col = ch.get("body", "#f4c542")
    belly = ch.get("belly", "#fff0b8")
    cx, cy, r = -20, 340, 180 if e.get("puffed", True) else 140
    # spikes all round, then the body
    spikes = []
    n = 22
    for i in range(n):
        a = 2 * math.pi * i / n
        spikes.append(poly([(cx + (r - 10) * math.cos(a - 0.12), cy + (r - 10) * math.sin(a - 0.12)),
                            (cx + (r + 34) * math.cos(a), cy + (r + 34) * math.sin(a)),
                            (cx + (r - 10) * math.cos(a + 0.12), cy + (r - 10) * math.sin(a + 0.12))]))
    for d in spikes:
        cv.path(d, "#f7e8a8", INK, 4)
    cv.blob(smooth([(cx + r - 20, cy + 40), (cx + r + 60, cy - 20), (cx + r + 46, cy + 50), (cx + r + 60, cy + 120)],
                   tension=0.3), ch.get("fin", "#e89a2c"))
    cv.blob(ellipse(cx, cy, r, r * 0.96), col, offset=(-20, -18))
    cv.path(ellipse(cx, cy + r * 0.45, r * 0.7, r * 0.42), belly, opacity=0.9)
    for (x, y) in ((-110, 240), (-60, 200), (90, 230), (-130, 320), (120, 320)):
        cv.path(ellipse(x, y, 10, 8), shade(col, 0.3))
    for s in (-1, 1):  # side fins as little arms
        cv.blob(smooth([(cx + s * (r - 20), cy + 40), (cx + s * (r + 40), cy + 10), (cx + s * (r + 30), cy + 80)],
                       tension=0.3),
                ch.get("fin", "#e89a2c"))
    ep = [(cx - 70, cy - 40), (cx + 70, cy - 40)]
    eyes(cv, ch, e, ep, 1.25)
    brows(cv, ch, e, ep, 1.25)
    mouth(cv, ch, e, cx, cy + 60, 1.4)
    marks(cv, ch, e, ep, (150, cy - 180))


def jellyfish(cv, ch, e):
    col = ch.get("body", "#f59ac8")
    cx, top = 0, 40
    # tentacles wave down to the bottom edge
    for i, x in enumerate((-120, -70, -20, 30, 80, 130)):
        pts = [(x, 260)]
        for k in range(1, 7):
            pts.append((x + 22 * math.sin(k * 1.3 + i), 260 + k * 50))
        d = smooth(pts, closed=False)
        cv.path(d, "none", INK, 22)
        cv.path(d, "none", light(col, 0.3), 12)
    for x in (-40, 40):
        d = smooth([(x - 30, 250), (x - 40, 380), (x - 10, 480), (x + 20, 380), (x + 30, 250)])
        cv.blob(d, light(col, 0.55), offset=(-6, -4))
    bell = smooth([(-190, 250), (-190, 140), (-140, 60), (-60, top), (60, top), (140, 60), (190, 140), (190, 250),
                   (150, 270), (110, 250), (70, 275), (30, 252), (-10, 276), (-50, 252), (-90, 274), (-130, 252),
                   (-160, 272)], tension=0.4)
    cv.path(bell, INK, INK, 10)
    cv.path(bell, col, opacity=0.92)
    cid = cv.clip(bell)
    cv.open(clip=cid)
    cv.path(ellipse(-60, 100, 90, 50), light(col, 0.5), opacity=0.6)
    cv.path(ellipse(60, 270, 220, 60), shade(col, 0.2), opacity=0.5)
    cv.close()
    for (x, y, r) in ((-110, 110, 14), (120, 90, 10), (90, 190, 8)):
        cv.path(ellipse(x, y, r, r), "#ffffff", opacity=0.7)
    ep = [(-62, 170), (62, 170)]
    eyes(cv, ch, e, ep, 1.0)
    mouth(cv, ch, e, 0, 222, 1.0)
    marks(cv, ch, e, ep, (160, 60))


def tuna(cv, ch, e):
    col = ch.get("body", "#3f6fb0")
    belly = ch.get("belly", "#dfe8f2")
    fin = ch.get("fin", "#f2c14e")
    # the fish stands on its tail: tail fan at the bottom, body up to the head
    cv.blob(smooth([(-20, BOTTOM - 40), (-170, BOTTOM + 10), (-120, BOTTOM - 60), (-150, BOTTOM - 150),
                    (0, BOTTOM - 90)], tension=0.3), fin)
    body = smooth([(0, -150), (140, -90), (210, 60), (200, 260), (120, 420), (20, BOTTOM - 60), (-100, 420),
                   (-190, 260), (-200, 60), (-150, -90)], tension=0.45)
    cv.blob(body, col, offset=(-18, -14))
    cid = cv.clip(body)
    cv.open(clip=cid)
    cv.path(smooth([(-60, 60), (160, 100), (220, 300), (60, 500), (-140, 360), (-120, 200)], tension=0.4), belly)
    cv.close()
    cv.path(body, "none", INK, 5)
    for k in range(5):  # the little yellow finlets along the back
        y = 160 + k * 50
        cv.path(poly([(-196 + k * 14, y), (-236 + k * 10, y + 14), (-190 + k * 16, y + 30)]), fin, INK, 3)
    cv.blob(smooth([(-40, -150), (10, -240), (60, -130)], tension=0.3), fin)
    for s in (-1, 1):  # pectoral fins as arms; one holds a fork
        cv.blob(smooth([(s * 150, 170), (s * 250, 190), (s * 200, 250), (s * 150, 230)], tension=0.3), col)
    cv.path("M230,90 L236,230", "none", INK, 12)
    cv.path("M230,90 L236,230", "none", "#d8dde6", 6)
    cv.path("M212,60 L214,100 M230,56 L230,100 M248,60 L246,100 M212,100 H248", "none", INK, 8)
    cv.path("M212,60 L214,100 M230,56 L230,100 M248,60 L246,100 M212,100 H248", "none", "#d8dde6", 4)
    cv.path("M-150,160 Q-80,320 40,330", "none", shade(col, 0.4), 5)  # gill line
    ep = [(-60, 20), (60, 20)]
    eyes(cv, ch, e, ep, 1.2)
    brows(cv, ch, e, ep, 1.2)
    mouth(cv, ch, e, 0, 120, 1.5)
    if e.get("drool"):
        cv.path("M22,150 q-6,30 4,46 q10,-16 4,-46 Z", "#bfe9ff", INK, 3)
    marks(cv, ch, e, ep, (150, -40))


KINDS = {"shrimp": shrimp, "clam": clam, "blowfish": blowfish, "jellyfish": jellyfish, "tuna": tuna}


def draw(cv, ch, ex):
    KINDS[ch["shape"]](cv, ch, ex.get("face", {}))
