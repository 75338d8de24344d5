"""Bodies: torso, outfit details, arms and hands, in the figure's own units.

The head centre is (0, 0); the shoulders sit near y 190, the waist at 400 and the hips
at 480. A portrait's body runs on below the bottom of the picture; a standing figure
(a battle enemy, "stand" set) ends its top at STAND_HEM and stands on two legs with its
soles at STAND_SOLE. x > 0 is the viewer's right.
"""
import math
from svg import INK, OUTLINE, LIGHT, shade, light, mix, f, poly, smooth, ellipse, capsule, rot_pt

BUILDS = {
    # shoulder half-width, neck, waist, hip, arm radii (shoulder, elbow, wrist), lengths
    "female": dict(sw=116, neck=25, waist=80, hip=106, arm=(26, 22, 19), ulen=128, flen=122, hand=1.05),
    "male":   dict(sw=140, neck=31, waist=100, hip=110, arm=(29, 25, 22), ulen=146, flen=134, hand=1.12),
    "big":    dict(sw=168, neck=40, waist=138, hip=142, arm=(36, 31, 27), ulen=146, flen=134, hand=1.25),
    "stout":  dict(sw=134, neck=32, waist=122, hip=132, arm=(30, 26, 22), ulen=134, flen=124, hand=1.1),
    "kid":    dict(sw=96, neck=22, waist=76, hip=86, arm=(20, 17, 15), ulen=110, flen=100, hand=0.85),
}


STAND_HEM = 700
STAND_SOLE = 940
SKIRT_HEM = 900
STAND_SKIRT_HEM = 770


def hem_of(ch):
    return STAND_HEM if ch.get("stand") else 1000


def build_of(ch):
    return BUILDS[ch.get("build", "female")]


def local_light(theta):
    """The shading offset seen from inside a part rotated by theta degrees."""
    a = math.radians(-theta)
    x, y = LIGHT
    return (x * math.cos(a) - y * math.sin(a), x * math.sin(a) + y * math.cos(a))


def torso_path(b, top=140, hem=1000):
    sw, w, h = b["sw"], b["waist"], b["hip"]
    n = b["neck"]
    pts = [(-n - 6, top), (-sw * 0.52, top + 14), (-sw + 16, top + 30), (-sw + 2, top + 60),
           (-sw + 4, top + 120), (-w - 6, 320), (-w, 400), (-h, 486), (-h - 6, 620), (-h - 4, hem),
           (h + 4, hem), (h + 6, 620), (h, 486), (w, 400), (w + 6, 320), (sw - 4, top + 120),
           (sw - 2, top + 60), (sw - 16, top + 30), (sw * 0.52, top + 14), (n + 6, top)]
    return smooth(pts, tension=0.5)


def shoulder(b, side):
    return (side * (b["sw"] - 26), 204)


def draw_neck(cv, ch, b):
    skin = ch["skin"]
    n = b["neck"]
    d = "M%s,60 L%s,165 L%s,165 L%s,60 Z" % (f(-n), f(-n), f(n), f(n))
    cv.blob(d, skin)
    # the chin's shadow on the neck
    cv.path("M%s,60 L%s,%s Q0,%s %s,%s L%s,60 Z" % (f(-n), f(-n), f(100), f(122), f(n), f(100), f(n)),
            shade(skin, 0.32))


NECKLINES = {
    "v": lambda d: [(-40, 140), (0, 150 + d), (40, 140)],
    "round": lambda d: [(-46, 140), (-34, 150 + d * 0.6), (0, 150 + d * 0.8), (34, 150 + d * 0.6), (46, 140)],
    "square": lambda d: [(-56, 140), (-56, 150 + d), (56, 150 + d), (56, 140)],
    "wide": lambda d: [(-100, 150), (-60, 170 + d * 0.5), (0, 176 + d * 0.6), (60, 170 + d * 0.5), (100, 150)],
}


def draw_torso(cv, ch, b):
    o = ch.get("outfit", {})
    top = o.get("top", "#888888")
    td = torso_path(b, hem=hem_of(ch))
    cv.blob(td, top, offset=(-14, -6))
    cid = cv.clip(td)
    cv.open(clip=cid)
    lower = o.get("lower")
    if lower and o.get("lower_kind", "skirt") in ("pants", "dress"):
        cv.blob("M-300,%s H300 V1100 H-300 Z" % f(o.get("waist_y", 410)), lower, outline=False, offset=(-14, -6))
    neck = o.get("neck")
    if neck:
        pts = NECKLINES[neck.get("shape", "v")](neck.get("depth", 50))
        d = smooth(pts + [(0, 100)], tension=0.3) if neck.get("shape") in ("round", "wide") else poly(pts + [(0, 100)])
        cv.path(d, ch["skin"], INK, 6)
        cv.path(d, ch["skin"])
        cv.path(d, shade(ch["skin"], 0.22), opacity=0.5)
        if neck.get("trim"):
            cv.line(poly(pts, closed=False) if neck.get("shape") not in ("round", "wide") else smooth(pts, False, 0.3),
                    neck["trim"], 9)
            cv.line(poly(pts, closed=False) if neck.get("shape") not in ("round", "wide") else smooth(pts, False, 0.3),
                    INK, 2.5)
    for det in o.get("details", []):
        DETAILS[det["kind"]](cv, ch, b, det, inside=True)
    cv.close()
    cv.path(td, "none", INK, OUTLINE)
    for det in o.get("details", []):
        fn = DETAILS_OVER.get(det["kind"])
        if fn:
            fn(cv, ch, b, det)
    if lower and o.get("lower_kind", "skirt") == "skirt":
        draw_skirt(cv, ch, b, lower, o)


def draw_skirt(cv, ch, b, col, o):
    w, h = b["waist"], b["hip"]
    y0 = o.get("waist_y", 404)
    hem = STAND_SKIRT_HEM if ch.get("stand") else SKIRT_HEM
    d = smooth([(-w - 4, y0), (-h - 24, 520), (-h - 60, 700), (-h - 80, hem), (h + 80, hem), (h + 60, 700),
                (h + 24, 520), (w + 4, y0)], tension=0.4)
    cv.blob(d, col, offset=(-14, -6))
    for x in (-50, 10, 60):
        cv.line("M%s,%s Q%s,640 %s,%s" % (f(x * 0.6), f(y0 + 40), f(x * 1.1), f(x * 1.6), f(hem)), shade(col, 0.45), 3)


def draw_legs(cv, ch, b):
    """A standing figure's legs and shoes, drawn behind its top: in the trousers' colour,
    or in dark stockings under a skirt or dress, with the soles on STAND_SOLE."""
    o = ch.get("outfit", {})
    h = b["hip"]
    pants = o.get("lower") and o.get("lower_kind", "skirt") == "pants"
    leg = o["lower"] if pants else o.get("legs", "#3a3344")
    shoe = o.get("shoes", "#35261f")
    r_top, r_ankle = h * 0.36, h * 0.22
    for side in (-1, 1):
        top = (side * h * 0.48, 560)
        ankle = (side * h * 0.44, STAND_SOLE - 38)
        cv.blob(capsule(top, ankle, r_top, r_ankle), leg, offset=(-12, -6))
        if pants:  # the crease down the front of the trouser leg
            cv.line("M%s,%s L%s,%s" % (f(top[0]), f(STAND_HEM + 10), f(ankle[0]), f(ankle[1])), shade(leg, 0.35), 3)
        toe = ankle[0] + side * 16
        cv.blob(smooth([(toe - 46, STAND_SOLE), (toe - 40, STAND_SOLE - 40), (toe + 10, STAND_SOLE - 46),
                        (toe + 50, STAND_SOLE - 22), (toe + 52, STAND_SOLE)], tension=0.3), shoe, offset=(-8, -4))


# ---- outfit details drawn inside the torso (clipped) ---------------------------------

def d_belt(cv, ch, b, det, inside):
    y = det.get("y", 400)
    col = det.get("colour", "#5b3a29")
    cv.path("M-300,%s H300 V%s H-300 Z" % (f(y - 16), f(y + 16)), col, INK, 4)
    cv.path("M-300,%s H300 V%s H-300 Z" % (f(y + 6), f(y + 16)), shade(col, 0.3))
    if det.get("buckle"):
        cv.path("M-20,%s h40 v36 h-40 Z" % f(y - 18), det["buckle"], INK, 4)
        cv.path("M-9,%s h18 v16 h-18 Z" % f(y - 8), col, INK, 3)


def d_sash(cv, ch, b, det, inside):
    col = det.get("colour", "#c0392b")
    s = det.get("side", 1)
    d = poly([(-s * 150, 150), (-s * 90, 150), (s * 160, 430), (s * 160, 500)])
    cv.path(d, col, INK, 4)
    cv.path(poly([(-s * 120, 150), (-s * 90, 150), (s * 160, 430), (s * 160, 470)]), light(col, 0.2), opacity=0.8)


def d_vertical(cv, ch, b, det, inside):
    """A front panel or placket down the middle (buttons, lacing, stripe)."""
    col = det.get("colour", "#ffffff")
    w = det.get("width", 40)
    y0 = det.get("from", 170)
    cv.path("M%s,%s H%s V1000 H%s Z" % (f(-w / 2), f(y0), f(w / 2), f(-w / 2)), col, INK, 4)
    if det.get("buttons"):
        for i in range(det.get("count", 4)):
            y = y0 + 40 + i * 58
            cv.path(ellipse(0, y, 8, 8), det["buttons"], INK, 3)
    if det.get("lace"):
        for i in range(6):
            y = y0 + 30 + i * 34
            cv.line("M%s,%s L%s,%s M%s,%s L%s,%s" % (f(-w / 2 + 4), f(y), f(w / 2 - 4), f(y + 22),
                                                  f(w / 2 - 4), f(y), f(-w / 2 + 4), f(y + 22)), det["lace"], 3)


def d_bodice(cv, ch, b, det, inside):
    col = det.get("colour")
    d = smooth([(-b["sw"] + 10, 250), (-70, 236), (0, 262), (70, 236), (b["sw"] - 10, 250), (b["sw"], 600),
                (-b["sw"], 600)], tension=0.3)
    cv.blob(d, col, offset=(-10, -6))
    if det.get("trim"):
        cv.line(smooth([(-b["sw"] + 10, 250), (-70, 236), (0, 262), (70, 236), (b["sw"] - 10, 250)], False, 0.3),
                det["trim"], 7)


def d_apron(cv, ch, b, det, inside):
    col = det.get("colour", "#ffffff")
    y = det.get("top", 300)
    d = smooth([(-70, y), (70, y), (92, 600), (96, 1000), (-96, 1000), (-92, 600)], tension=0.2)
    cv.blob(d, col, offset=(-10, -6))
    cv.path("M-60,%s Q0,%s 60,%s" % (f(y), f(y - 30), f(y)), "none", INK, 3)
    for s in (-1, 1):  # shoulder straps
        cv.path(poly([(s * 50, y + 4), (s * 70, y + 4), (s * 96, 160), (s * 72, 160)]), col, INK, 4)


def d_plate(cv, ch, b, det, inside):
    col = det.get("colour", "#b8c4d6")
    d = smooth([(-b["sw"] + 14, 200), (0, 186), (b["sw"] - 14, 200), (b["waist"] + 10, 380),
                (0, 410), (-b["waist"] - 10, 380)], tension=0.45)
    cv.blob(d, col, offset=(-16, -10))
    cv.line("M0,196 L0,400", shade(col, 0.35), 4)
    cv.path(ellipse(-44, 250, 26, 16), light(col, 0.5), opacity=0.7)
    if det.get("emblem"):
        cv.path(poly([(0, 240), (24, 262), (0, 300), (-24, 262)]), det["emblem"], INK, 4)


def d_jacket(cv, ch, b, det, inside):
    """An open jacket or vest: two front panels leaving a gap down the middle."""
    col = det.get("colour")
    gap = det.get("gap", 40)
    for s in (-1, 1):
        d = poly([(s * 30, 150), (s * 300, 150), (s * 300, 1000), (s * gap, 1000), (s * gap, 420),
                  (s * (gap - 4), 300)])
        cv.blob(d, col, offset=(-12, -6))
        if det.get("lapel"):
            cv.path(poly([(s * 32, 152), (s * (gap + 34), 170), (s * (gap + 6), 300), (s * (gap - 4), 300)]),
                    det["lapel"], INK, 4)
    if det.get("dots"):
        for (x, y, r) in ((-90, 300, 9), (-70, 380, 7), (-100, 460, 8), (90, 320, 8), (76, 420, 9), (100, 520, 7),
                          (-80, 560, 9), (84, 600, 8)):
            cv.path(ellipse(x, y, r, r * 0.8), det["dots"])


def d_spots(cv, ch, b, det, inside):
    col = det.get("colour", INK)
    for (x, y, rx, ry) in ((-80, 260, 36, 26), (70, 330, 42, 30), (-30, 470, 34, 26), (96, 520, 30, 40),
                           (-110, 600, 40, 30), (20, 640, 36, 28)):
        cv.path(smooth([(x - rx, y), (x - rx * 0.4, y - ry), (x + rx * 0.7, y - ry * 0.8), (x + rx, y + ry * 0.2),
                        (x + rx * 0.2, y + ry), (x - rx * 0.8, y + ry * 0.7)]), col)


def d_stars(cv, ch, b, det, inside):
    from svg import star_pts
    col = det.get("colour", "#f2d16b")
    for (x, y, r) in ((-80, 270, 12), (60, 320, 9), (-30, 420, 10), (96, 470, 12), (-100, 520, 9), (30, 560, 11),
                      (-60, 640, 10), (80, 680, 9)):
        cv.path(poly(star_pts(x, y, r, r * 0.45)), col)


def d_stripes(cv, ch, b, det, inside):
    col = det.get("colour", "#ffffff")
    for i in range(12):
        y = 200 + i * 50
        cv.path("M-300,%s H300 v%s H-300 Z" % (f(y), f(det.get("width", 20))), col)


def d_panel_lower(cv, ch, b, det, inside):
    """A coloured band from a height down (coat skirt, tunic hem)."""
    y = det.get("y", 480)
    col = det.get("colour")
    cv.path("M-300,%s H300 V1000 H-300 Z" % f(y), col, INK, 4)
    if det.get("trim"):
        cv.path("M-300,%s H300 v10 H-300 Z" % f(y), det["trim"], INK, 2)


def d_robe(cv, ch, b, det, inside):
    """Crossed robe fronts (a wrap collar)."""
    col = det.get("colour")
    trim = det.get("trim", light(col, 0.4))
    for s in (1, -1):
        d = poly([(-s * 40, 150), (-s * 300, 150), (-s * 300, 1000), (s * 70, 1000), (s * 60, 470)])
        cv.blob(d, col, offset=(-12, -6))
        cv.line("M%s,150 L%s,470" % (f(-s * 40), f(s * 60)), trim, 12)
        cv.line("M%s,150 L%s,470" % (f(-s * 40), f(s * 60)), INK, 3)


def d_highcollar(cv, ch, b, det, inside):
    pass  # drawn over the neck in DETAILS_OVER


def d_none(cv, ch, b, det, inside):
    pass


DETAILS = {
    "belt": d_belt, "sash": d_sash, "vertical": d_vertical, "bodice": d_bodice, "apron": d_apron,
    "plate": d_plate, "jacket": d_jacket, "spots": d_spots, "stars": d_stars, "stripes": d_stripes,
    "panel": d_panel_lower, "robe": d_robe, "highcollar": d_highcollar, "scarf": d_none, "collar": d_none,
    "bandolier": d_none, "bell": d_none, "straps": d_none, "pauldrons": d_none, "epaulettes": d_none,
    "cape": d_none, "necklace": d_none, "chain": d_none,
}


# ---- details drawn over the torso (not clipped) ------------------------------------------

def o_scarf(cv, ch, b, det):
    col = det.get("colour", "#c0392b")
    n = b["neck"]
    d = smooth([(-n - 30, 130), (0, 150), (n + 30, 130), (n + 44, 178), (0, 206), (-n - 44, 178)], tension=0.4)
    cv.blob(d, col)
    if det.get("tails", True):
        s = det.get("side", 1)
        t = smooth([(s * 20, 180), (s * 56, 190), (s * 70, 300), (s * 60, 360), (s * 40, 300), (s * 14, 200)],
                   tension=0.4)
        cv.blob(t, col)


def o_collar(cv, ch, b, det):
    col = det.get("colour", "#ffffff")
    kind = det.get("shape", "wide")
    if kind == "frill":
        pts = []
        for i in range(13):
            a = math.pi * i / 12
            r = 86 + (10 if i % 2 else 0)
            pts.append((-math.cos(a) * r, 150 + math.sin(a) * 44 * (1 if i % 2 else 0.8)))
        d = smooth([(-70, 140)] + pts + [(70, 140), (0, 168)], tension=0.4)
        cv.blob(d, col)
    elif kind == "sailor":
        for s in (-1, 1):
            cv.blob(poly([(s * 30, 146), (s * 130, 186), (s * 110, 236), (s * 10, 260)]), col)
        cv.path(poly([(-14, 250), (14, 250), (0, 290)]), det.get("tie", "#c0392b"), INK, 4)
    elif kind == "high":
        n = b["neck"]
        d = "M%s,112 Q0,124 %s,112 L%s,170 Q0,186 %s,170 Z" % (f(-n - 8), f(n + 8), f(n + 14), f(-n - 14))
        cv.blob(d, col)
        if det.get("trim"):
            cv.line("M%s,116 Q0,128 %s,116" % (f(-n - 8), f(n + 8)), det["trim"], 5)
    elif kind == "standing":  # a tall open collar like a cape's
        for s in (-1, 1):
            cv.blob(poly([(s * 40, 170), (s * 120, 70), (s * 150, 90), (s * 96, 196)]), col)
    else:  # wide flat collar
        for s in (-1, 1):
            cv.blob(smooth([(s * 26, 146), (s * 110, 168), (s * 100, 214), (s * 20, 200)], tension=0.3), col)


def o_bandolier(cv, ch, b, det):
    col = det.get("colour", "#6b4a2f")
    s = det.get("side", 1)
    d = poly([(-s * 120, 180), (-s * 84, 170), (s * 110, 470), (s * 80, 490)])
    cv.path(d, col, INK, 4)
    items = det.get("items", "bombs")
    for i in range(4):
        t = 0.2 + i * 0.2
        x = -s * 100 + (s * 195) * t
        y = 178 + 300 * t
        if items == "bombs":
            cv.path(ellipse(x, y, 18, 18), "#33344a", INK, 4)
            cv.path(ellipse(x - 5, y - 6, 5, 5), "#8a8fb0")
            cv.line("M%s,%s q4,-10 10,-12" % (f(x + 6), f(y - 14)), "#a07a40", 3)
        else:  # knives
            cv.path(poly([(x - 5, y - 26), (x + 5, y - 26), (x + 4, y + 6), (x - 4, y + 6)]), "#d9e2ec", INK, 3)
            cv.path("M%s,%s h18 v6 h-18 Z" % (f(x - 9), f(y + 6)), "#7a5232", INK, 3)


def o_bell(cv, ch, b, det):
    n = b["neck"]
    col = det.get("colour", "#e8b830")
    cv.path("M%s,140 Q0,160 %s,140" % (f(-n - 4), f(n + 4)), "none", INK, 14)
    cv.path("M%s,140 Q0,160 %s,140" % (f(-n - 4), f(n + 4)), "none", det.get("strap", "#b03030"), 9)
    d = "M-18,150 Q-20,182 -30,196 H30 Q20,182 18,150 Z"
    cv.blob(d, col)
    cv.path(ellipse(0, 198, 7, 6), INK)


def o_straps(cv, ch, b, det):
    col = det.get("colour", "#7a5232")
    for s in (-1, 1):
        cv.path(poly([(s * 60, 166), (s * 86, 170), (s * 80, 420), (s * 56, 420)]), col, INK, 4)


def o_pauldrons(cv, ch, b, det):
    col = det.get("colour", "#b8c4d6")
    for s in (-1, 1):
        x, y = shoulder(b, s)
        d = smooth([(x - s * 40, y - 30), (x + s * 10, y - 44), (x + s * 50, y - 16), (x + s * 56, y + 30),
                    (x + s * 16, y + 20), (x - s * 30, y + 10)], tension=0.4)
        cv.blob(d, col, offset=(-10, -8))
        cv.line("M%s,%s Q%s,%s %s,%s" % (f(x - s * 20), f(y + 2), f(x + s * 20), f(y - 10), f(x + s * 50), f(y + 16)),
                shade(col, 0.35), 3)


def o_epaulettes(cv, ch, b, det):
    col = det.get("colour", "#e0b040")
    for s in (-1, 1):
        x, y = shoulder(b, s)
        d = smooth([(x - s * 34, y - 26), (x + s * 30, y - 30), (x + s * 46, y - 8), (x - s * 30, y - 4)], tension=0.3)
        cv.blob(d, col)
        for k in range(5):
            xx = x - s * 24 + s * k * 16
            cv.line("M%s,%s v16" % (f(xx), f(y - 4)), col, 6)
            cv.line("M%s,%s v16" % (f(xx), f(y - 4)), INK, 1.5)


def o_necklace(cv, ch, b, det):
    col = det.get("colour", "#f2c14e")
    cv.line("M-44,150 Q0,200 44,150", INK, 7)
    cv.line("M-44,150 Q0,200 44,150", col, 4)
    gem = det.get("gem")
    if gem:
        cv.path(poly([(0, 172), (12, 186), (0, 204), (-12, 186)]), gem, INK, 3.5)


def o_chain(cv, ch, b, det):
    """The chancellor's chain of office."""
    col = det.get("colour", "#e0b040")
    for i in range(9):
        t = i / 8.0
        x = -90 + 180 * t
        y = 190 + 80 * math.sin(math.pi * t)
        cv.path(ellipse(x, y, 10, 7), col, INK, 3)
    cv.path(ellipse(0, 290, 22, 22), col, INK, 4)
    cv.path(ellipse(0, 290, 10, 10), det.get("gem", "#5a2a7a"), INK, 3)


def o_highcollar(cv, ch, b, det):
    o_collar(cv, ch, b, dict(det, shape="high"))


DETAILS_OVER = {
    "scarf": o_scarf, "collar": o_collar, "bandolier": o_bandolier, "bell": o_bell, "straps": o_straps,
    "pauldrons": o_pauldrons, "epaulettes": o_epaulettes, "necklace": o_necklace, "chain": o_chain,
    "highcollar": o_highcollar,
}


def draw_cape(cv, ch, b):
    o = ch.get("outfit", {})
    cape = o.get("cape")
    if not cape:
        return
    col = cape if isinstance(cape, str) else cape["colour"]
    sw = b["sw"]
    hem = hem_of(ch) + (60 if ch.get("stand") else 0)
    d = smooth([(-sw + 10, 170), (-sw - 40, 300), (-sw - 80, 600), (-sw - 110, hem), (sw + 110, hem),
                (sw + 80, 600), (sw + 40, 300), (sw - 10, 170), (0, 150)], tension=0.4)
    cv.blob(d, col, offset=(-16, -8))
    inner = o.get("cape_inner")
    if inner:
        for s in (-1, 1):
            cv.path(smooth([(s * (sw + 30), 300), (s * (sw + 76), 600), (s * (sw + 104), hem), (s * (sw + 30), hem),
                            (s * (sw + 20), 600)], tension=0.4), inner, INK, 4)


# ---- arms and hands ------------------------------------------------------------------------

def arm_points(b, side, up, fore, lens=(1.0, 1.0)):
    """Shoulder, elbow and wrist for an arm: angles from straight down, + turns outward."""
    s = shoulder(b, side)
    a1, a2 = math.radians(up), math.radians(fore)
    e = (s[0] + side * math.sin(a1) * b["ulen"] * lens[0], s[1] + math.cos(a1) * b["ulen"] * lens[0])
    w = (e[0] + side * math.sin(a2) * b["flen"] * lens[1], e[1] + math.cos(a2) * b["flen"] * lens[1])
    return s, e, w


def draw_arm(cv, ch, b, side, spec, props_fn=None):
    """One arm with sleeve, hand and whatever it holds. spec: up, fore, hand, scale, lens, prop."""
    s, e, w = arm_points(b, side, spec.get("up", 10), spec.get("fore", 5), spec.get("lens", (1.0, 1.0)))
    r0, r1, r2 = b["arm"]
    hs = spec.get("scale", 1.0)
    r2 = r2 * (1 + (hs - 1) * 0.7)
    skin = ch["skin"]
    sl = ch.get("sleeve", {})
    slen = sl.get("len", "long")
    scol = sl.get("colour", ch.get("outfit", {}).get("top", "#888888"))
    upper = capsule(s, e, r0, r1)
    forearm = capsule(e, w, r1, r2)
    ucol = scol if slen in ("long", "short", "puff", "elbow") else skin
    fcol = scol if slen == "long" else skin
    for d in (upper, forearm):
        cv.path(d, INK, INK, OUTLINE * 2)
    if fcol != ucol:
        cv.blob(upper, ucol, outline=False)
        cv.blob(forearm, fcol, outline=False)
    else:
        cv.blob(forearm, fcol, outline=False)
        cv.blob(upper, ucol, outline=False)
    if slen == "short":
        cv.blob(upper, skin, outline=False)
        m = (s[0] + (e[0] - s[0]) * 0.55, s[1] + (e[1] - s[1]) * 0.55)
        cv.blob(capsule(s, m, r0 + 3, r0 + 2), scol)
    elif slen == "puff":
        cv.blob(upper, skin, outline=False)
        cv.blob(ellipse(s[0] + side * 6, s[1] + 8, r0 + 9, r0 + 8), scol)
    elif slen == "elbow":
        cv.blob(capsule(e, w, r1, r2), skin, outline=False)
        cv.blob(capsule(s, e, r0 + 2, r1 + 4), scol)
    cuff = sl.get("cuff")
    if slen == "long" and cuff:
        dx, dy = w[0] - e[0], w[1] - e[1]
        L = math.hypot(dx, dy) or 1
        c = (w[0] - dx / L * 14, w[1] - dy / L * 14)
        cv.blob(capsule(c, (c[0] + dx / L * 8, c[1] + dy / L * 8), r2 + 6, r2 + 6), cuff)
    wraps = ch.get("wraps")
    if wraps and slen != "long":
        dx, dy = w[0] - e[0], w[1] - e[1]
        L = math.hypot(dx, dy) or 1
        c = (w[0] - dx / L * 34, w[1] - dy / L * 34)
        cv.blob(capsule(c, w, r2 + 2, r2 + 2), wraps)
        for k in (10, 22):
            p = (w[0] - dx / L * k, w[1] - dy / L * k)
            nx, ny = -dy / L, dx / L
            cv.line("M%s,%s L%s,%s" % (f(p[0] + nx * (r2 + 2)), f(p[1] + ny * (r2 + 2)),
                                       f(p[0] - nx * (r2 + 2)), f(p[1] - ny * (r2 + 2) + 6)), shade(wraps, 0.4), 2.5)
    theta = math.degrees(math.atan2(-(w[0] - e[0]), (w[1] - e[1])))
    if spec.get("hand_angle") is not None:
        theta = spec["hand_angle"]
    kind = spec.get("hand", "fist")
    prop = spec.get("prop")
    if prop and props_fn:
        props_fn(cv, ch, prop, w, theta, side, hs * b["hand"], "under")
    draw_hand(cv, ch, w, theta, kind, hs * b["hand"], side)
    if prop and props_fn:
        props_fn(cv, ch, prop, w, theta, side, hs * b["hand"], "over")
    return s, e, w


def glove(ch):
    return ch.get("gloves") or ch["skin"]


def draw_hand(cv, ch, w, theta, kind, scale, side):
    col = glove(ch)
    off = local_light(theta)
    cv.open(transform="translate(%s,%s) rotate(%s) scale(%s)" % (f(w[0]), f(w[1]), f(theta), "%.3f" % scale))
    if kind == "fist":  # seen from the side, knuckles leading
        d = "M-24,2 Q-26,-8 -14,-10 H14 Q26,-8 24,2 L22,40 Q20,52 8,52 H-8 Q-20,52 -22,40 Z"
        cv.blob(d, col, offset=off)
        for x in (-10, 2, 13):
            cv.line("M%s,34 L%s,50" % (f(x - side * 1), f(x)), shade(col, 0.45), 2.5)
        cv.line("M%s,10 Q%s,28 %s,34" % (f(-side * 22), f(-side * 6), f(side * 8)), shade(col, 0.5), 3)
    elif kind == "front":  # a fist coming at the viewer
        d = "M-30,-6 Q-32,-22 -16,-24 H16 Q32,-22 30,-6 L30,28 Q28,44 12,44 H-12 Q-28,44 -30,28 Z"
        cv.blob(d, col, offset=off)
        for x in (-15, 0, 15):
            cv.line("M%s,-22 L%s,6" % (f(x), f(x)), shade(col, 0.45), 3)
        cv.line("M-26,14 Q0,8 24,20", shade(col, 0.5), 3.5)
    elif kind in ("open", "palm", "wave"):
        palm = "M-20,0 Q-22,-6 -12,-8 H12 Q22,-6 20,0 L20,30 Q18,40 8,42 H-8 Q-18,40 -20,30 Z"
        fingers = [capsule((x, 34), (x * 1.25, 62 - abs(x) * 0.35), 6, 5.5) for x in (-13, -4, 5, 14)]
        thumb = capsule((-side * 18, 14), (-side * 32, 34), 7, 6)
        cv.group_blob([palm, thumb] + fingers, col, width=4)
        cv.line("M-8,24 Q0,30 10,24", shade(col, 0.45), 2)
    elif kind == "point":
        d = "M-20,2 Q-22,-8 -12,-9 H12 Q22,-8 20,2 L20,36 Q18,46 6,46 H-8 Q-20,46 -20,36 Z"
        finger = capsule((10, 40), (12, 78), 6.5, 6)
        cv.group_blob([d, finger], col, width=4)
        cv.line("M-8,36 L8,38", shade(col, 0.45), 2.5)
    else:  # relaxed hand
        d = "M-18,0 Q-20,-6 -10,-8 H10 Q20,-6 18,0 L18,38 Q14,50 0,50 Q-14,50 -18,38 Z"
        cv.blob(d, col, offset=off)
        cv.line("M%s,30 Q%s,40 %s,44" % (f(-side * 10), f(0), f(side * 6)), shade(col, 0.45), 2)
    cv.close()
