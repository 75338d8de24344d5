"""Things on and around the head: crowns, hats, hoods, animal ears, horns, glasses, beards.

Each accessory is drawn in head units (head centre at 0, 0) by the function of its
kind. `BEHIND` kinds go behind the head, `FRONT` kinds over face and hair.
"""
import math
from svg import INK, shade, light, mix, f, poly, smooth, ellipse, star_pts


def a_tiara(cv, ch, a):
    col = a.get("colour", "#f2c14e")
    gem = a.get("gem", "#e8554e")
    y = a.get("y", -112)
    d = smooth([(-62, y + 20), (-40, y + 2), (-22, y - 8), (0, y - 40), (22, y - 8), (40, y + 2), (62, y + 20),
                (40, y + 10), (0, y + 4), (-40, y + 10)], tension=0.35)
    cv.blob(d, col, offset=(-4, -4))
    cv.path(poly(star_pts(0, y - 8, 15, 7)), gem, INK, 3)
    for s in (-1, 1):
        cv.path(ellipse(s * 36, y + 4, 6, 6), a.get("gem2", "#5ec6d8"), INK, 2.5)


def a_crown(cv, ch, a):
    col = a.get("colour", "#f2c14e")
    y = a.get("y", -150)
    pts = [(-60, y + 46), (-66, y - 4), (-38, y + 20), (-20, y - 26), (0, y + 10), (20, y - 26), (38, y + 20),
           (66, y - 4), (60, y + 46)]
    cv.blob(poly(pts), col, offset=(-5, -5))
    cv.path("M-60,%s Q0,%s 60,%s" % (f(y + 34), f(y + 46), f(y + 34)), "none", shade(col, 0.35), 4)
    for x, yy in ((-66, y - 4), (-20, y - 26), (20, y - 26), (66, y - 4)):
        cv.path(ellipse(x, yy, 7, 7), light(col, 0.5), INK, 3)
    cv.path(poly([(0, y + 14), (10, y + 28), (0, y + 40), (-10, y + 28)]), a.get("gem", "#7e3fbf"), INK, 3)


def a_headband(cv, ch, a):
    """The maid's frilled headband."""
    col = a.get("colour", "#ffffff")
    pts = []
    for i in range(15):
        t = i / 14
        ang = math.pi * (1.05 + t * 0.9)
        r = 118 + (10 if i % 2 else 0)
        pts.append((math.cos(ang) * r, -20 + math.sin(ang) * r * 0.95))
    inner = [(math.cos(math.pi * (1.95 - t * 0.9)) * 104, -20 + math.sin(math.pi * (1.95 - t * 0.9)) * 100)
             for t in (0, 0.25, 0.5, 0.75, 1)]
    cv.blob(smooth(pts + inner, tension=0.4), col, offset=(-3, -4))


def a_bandana(cv, ch, a):
    col = a.get("colour", "#c0392b")
    d = smooth([(-112, -40), (-100, -104), (-50, -142), (0, -150), (50, -142), (100, -104), (112, -40),
                (60, -76), (0, -86), (-60, -76)], tension=0.45)
    cv.blob(d, col)
    s = a.get("side", 1)
    cv.blob(smooth([(s * 100, -70), (s * 150, -40), (s * 170, 10), (s * 130, -10), (s * 104, -44)]), col)
    if a.get("dots"):
        for (x, y) in ((-60, -110), (-10, -128), (40, -118), (80, -94), (-88, -80)):
            cv.path(ellipse(x, y, 7, 6), a["dots"])


def a_beret(cv, ch, a):
    col = a.get("colour", "#3f8f5a")
    d = smooth([(-120, -86), (-80, -150), (10, -170), (100, -140), (124, -96), (60, -100), (-40, -100)], tension=0.45)
    cv.blob(d, col)
    cv.path("M-116,-90 Q0,-112 122,-96", "none", shade(col, 0.4), 6)
    if a.get("pin"):
        cv.path(poly(star_pts(64, -126, 14, 6)), a["pin"], INK, 3)


def a_witchhat(cv, ch, a):
    col = a.get("colour", "#2b3f73")
    band = a.get("band", "#6fd0e0")
    tilt = a.get("tilt", -8)
    cv.open(transform="rotate(%s,0,-110)" % f(tilt))
    brim = ellipse(0, -104, 190, 42)
    cv.blob(brim, col, offset=(-6, -8))
    cone = smooth([(-88, -110), (-70, -200), (-30, -290), (40, -350), (130, -330), (60, -310), (30, -240),
                   (80, -110)], tension=0.4)
    cv.blob(cone, col, offset=(-10, -6))
    cv.path("M-86,-124 Q0,-150 82,-124 L80,-146 Q0,-172 -82,-148 Z", band, INK, 4)
    cv.path(poly(star_pts(30, -140, 16, 7)), a.get("pin", "#f2d16b"), INK, 3)
    cv.close()


def a_hood_back(cv, ch, a):
    col = a.get("colour", "#3a3350")
    d = smooth([(-138, 140), (-146, 0), (-124, -110), (-60, -162), (0, -170), (60, -162), (124, -110),
                (146, 0), (138, 140)], tension=0.4)
    cv.blob(d, col, offset=(-10, -6))


def a_hood_front(cv, ch, a):
    col = a.get("colour", "#3a3350")
    d = ("M-138,140 C-150,0 -130,-150 0,-166 C130,-150 150,0 138,140 L112,140 C118,40 112,-100 0,-130 "
         "C-112,-100 -118,40 -112,140 Z")
    cv.blob(d, col, offset=(-8, -6))
    if a.get("trim"):
        cv.line("M-112,140 C-118,40 -112,-100 0,-130 C112,-100 118,40 112,140", a["trim"], 6)


def a_rabbit_ears(cv, ch, a):
    col = a.get("colour", "#f4eef2")
    inner = a.get("inner", "#f3a6bd")
    k = a.get("length", 1.0)  # ears shorter or taller above their roots at y -110

    def ear(pts):
        return smooth([(x, -110 + (y + 110) * k) for x, y in pts], tension=0.45)
    for s, bend in ((-1, 0), (1, 1)):
        if bend:  # the right ear flops over at the tip
            d = ear([(s * 22, -110), (s * 30, -220), (s * 56, -290), (s * 100, -300), (s * 128, -270),
                     (s * 90, -250), (s * 76, -200), (s * 70, -110)])
            di = ear([(s * 36, -120), (s * 44, -210), (s * 62, -270), (s * 64, -230), (s * 58, -130)])
        else:
            d = ear([(s * 20, -110), (s * 30, -260), (s * 50, -340), (s * 74, -330), (s * 80, -250), (s * 68, -110)])
            di = ear([(s * 34, -130), (s * 42, -260), (s * 56, -316), (s * 64, -250), (s * 56, -130)])
        cv.blob(d, col, offset=(-6, -4))
        cv.path(di, inner)


def a_deer_ears(cv, ch, a):
    col = a.get("colour", "#c98a52")
    inner = a.get("inner", "#f2d3b0")
    for s in (-1, 1):
        d = smooth([(s * 90, -80), (s * 150, -110), (s * 186, -96), (s * 150, -60), (s * 100, -50)], tension=0.4)
        cv.blob(d, col)
        cv.path(smooth([(s * 106, -74), (s * 150, -94), (s * 166, -90), (s * 140, -68)], tension=0.4), inner)


def a_antlers(cv, ch, a):
    col = a.get("colour", "#e8d2a8")
    for s in (-1, 1):
        parts = [
            "M%s,-112 Q%s,-170 %s,-230" % (f(s * 50), f(s * 60), f(s * 96)),
            "M%s,-160 Q%s,-180 %s,-196" % (f(s * 58), f(s * 80), f(s * 108)),
            "M%s,-200 Q%s,-230 %s,-262" % (f(s * 74), f(s * 70), f(s * 62)),
            "M%s,-214 Q%s,-226 %s,-226" % (f(s * 88), f(s * 110), f(s * 132)),
        ]
        for p in parts:
            cv.path(p, "none", INK, 22)
        for p in parts:
            cv.path(p, "none", col, 12)
        cv.path(parts[0], "none", shade(col, 0.25), 4)


def a_pig_ears(cv, ch, a):
    col = a.get("colour", "#f4a3b4")
    inner = a.get("inner", "#e07890")
    for s in (-1, 1):
        d = smooth([(s * 50, -120), (s * 100, -170), (s * 130, -150), (s * 110, -96)], tension=0.4)
        cv.blob(d, col)
        cv.path(smooth([(s * 70, -124), (s * 104, -154), (s * 116, -140), (s * 102, -110)], tension=0.4), inner)


def a_cow_ears(cv, ch, a):
    col = a.get("colour", "#f4f0ea")
    inner = a.get("inner", "#f2a8b4")
    for s in (-1, 1):
        d = smooth([(s * 96, -74), (s * 160, -80), (s * 186, -60), (s * 150, -40), (s * 100, -46)], tension=0.4)
        cv.blob(d, col)
        cv.path(smooth([(s * 112, -66), (s * 156, -70), (s * 168, -60), (s * 140, -52)], tension=0.4), inner)


def a_horns(cv, ch, a):
    col = a.get("colour", "#f2e6c8")
    for s in (-1, 1):
        d = smooth([(s * 56, -112), (s * 96, -150), (s * 128, -200), (s * 122, -150), (s * 96, -110)], tension=0.4)
        cv.blob(d, col)
        cv.line("M%s,-138 l%s,-6" % (f(s * 90), f(s * 14)), shade(col, 0.4), 3)


def a_duck_tuft(cv, ch, a):
    pass  # the duck's tuft is part of her hairstyle


def a_goggles(cv, ch, a):
    col = a.get("colour", "#8a5a2b")
    lens = a.get("lens", "#9ee3f0")
    y = a.get("y", -96)
    cv.path("M-112,%s Q0,%s 112,%s" % (f(y + 10), f(y - 20), f(y + 10)), "none", INK, 16)
    cv.path("M-112,%s Q0,%s 112,%s" % (f(y + 10), f(y - 20), f(y + 10)), "none", col, 10)
    for s in (-1, 1):
        cv.path(ellipse(s * 36, y - 6, 30, 24), "#b08a50", INK, 5)
        cv.path(ellipse(s * 36, y - 6, 20, 15), lens)
        cv.path(ellipse(s * 36 - 7, y - 11, 6, 4), "#ffffff")


def a_glasses(cv, ch, a):
    col = a.get("colour", "#4a3a30")
    y = a.get("y", 16)
    r = a.get("r", 28)
    for s in (-1, 1):
        cv.path(ellipse(s * 40, y, r, r * 0.85), "none", col, 5)
        cv.path("M%s,%s l10,-10" % (f(s * 40 - 12), f(y - 6)), "none", "#ffffff", 3)
    cv.line("M-12,%s Q0,%s 12,%s" % (f(y - 4), f(y - 10), f(y - 4)), col, 4)
    for s in (-1, 1):
        cv.line("M%s,%s L%s,%s" % (f(s * (40 + r)), f(y - 4), f(s * 92), f(y - 10)), col, 4)


def a_monocle(cv, ch, a):
    col = a.get("colour", "#e0b040")
    cv.path(ellipse(40, 16, 30, 28), "none", col, 5)
    cv.path(ellipse(40, 16, 30, 28), "none", INK, 1.5)
    cv.line("M64,34 Q80,90 60,150", col, 3)


def a_beard(cv, ch, a):
    col = a.get("colour", ch["hair"])
    kind = a.get("shape", "full")
    if kind == "goatee":
        d = smooth([(-16, 100), (0, 96), (16, 100), (8, 140), (0, 148), (-8, 140)], tension=0.4)
        cv.blob(d, col)
        cv.path("M-30,70 Q-10,62 0,68 Q10,62 30,70 Q20,76 0,74 Q-20,76 -30,70 Z", col, INK, 3)
    else:
        d = smooth([(-92, 0), (-86, 60), (-50, 120), (0, 150), (50, 120), (86, 60), (92, 0), (70, 50), (40, 96),
                    (0, 104), (-40, 96), (-70, 50)], tension=0.4)
        cv.blob(d, col)
        cv.path("M-34,74 Q-12,60 0,70 Q12,60 34,74 Q16,82 0,78 Q-16,82 -34,74 Z", col, INK, 3)


def a_moustache(cv, ch, a):
    col = a.get("colour", ch["hair"])
    cv.path("M-30,72 Q-14,58 0,68 Q14,58 30,72 Q34,80 24,78 Q12,70 0,76 Q-12,70 -24,78 Q-34,80 -30,72 Z", col,
            INK, 3)


def a_freckles(cv, ch, a):
    col = a.get("colour", shade(ch["skin"], 0.45))
    for s in (-1, 1):
        for (x, y) in ((50, 44), (62, 50), (56, 58), (70, 42)):
            cv.path(ellipse(s * x, y, 2.6, 2.6), col)


def a_scar(cv, ch, a):
    s = a.get("side", 1)
    cv.line("M%s,-52 L%s,4" % (f(s * 46), f(s * 58)), "#c46a6a", 4)
    cv.line("M%s,-34 l%s,4 M%s,-16 l%s,4" % (f(s * 44), f(s * 16), f(s * 47), f(s * 16)), "#c46a6a", 3)


def a_mask(cv, ch, a):
    """A cloth over nose and mouth (the assassin's) or a veil (the lady of silence)."""
    col = a.get("colour", "#2f3546")
    d = smooth([(-96, 30), (-40, 40), (0, 36), (40, 40), (96, 30), (90, 70), (56, 104), (0, 122), (-56, 104),
                (-90, 70)], tension=0.4)
    cv.blob(d, col, offset=(-8, -6))
    cv.line("M-60,70 Q0,84 60,70", shade(col, 0.4), 3)


def a_eyemask(cv, ch, a):
    col = a.get("colour", "#222233")
    d = smooth([(-100, 0), (-70, -20), (-20, -6), (0, 4), (20, -6), (70, -20), (100, 0), (80, 36), (30, 40),
                (0, 28), (-30, 40), (-80, 36)], tension=0.4)
    cv.path(d, col, INK, 4, opacity=0.55)


def a_earrings(cv, ch, a):
    col = a.get("colour", "#f2c14e")
    for s in (-1, 1):
        cv.path(ellipse(s * 90, 40, 6, 6), col, INK, 2.5)
        if a.get("drop"):
            cv.path(poly([(s * 90, 46), (s * 96, 60), (s * 90, 72), (s * 84, 60)]), a["drop"], INK, 2.5)


def a_flower(cv, ch, a):
    col = a.get("colour", "#f58fb0")
    x, y = a.get("at", (-86, -92))
    for k in range(5):
        ang = math.radians(k * 72 - 90)
        cv.path(ellipse(x + math.cos(ang) * 14, y + math.sin(ang) * 14, 12, 12), col, INK, 3)
    for k in range(5):
        ang = math.radians(k * 72 - 90)
        cv.path(ellipse(x + math.cos(ang) * 14, y + math.sin(ang) * 14, 12, 12), col)
    cv.path(ellipse(x, y, 8, 8), "#f7d76a", INK, 2.5)


def a_ribbon(cv, ch, a):
    col = a.get("colour", "#e8554e")
    x, y = a.get("at", (60, -130))
    for s in (-1, 1):
        cv.blob(smooth([(x, y), (x + s * 40, y - 26), (x + s * 46, y + 18)], tension=0.3), col)
    cv.path(ellipse(x, y, 10, 10), col, INK, 3)


def a_snout(cv, ch, a):
    col = a.get("colour", "#f4a3b4")
    cv.blob(ellipse(0, 56, 20, 15), col, offset=(-3, -3))
    for s in (-1, 1):
        cv.path(ellipse(s * 7, 57, 3.5, 5), shade(col, 0.55))


def a_soot(cv, ch, a):
    for (x, y, rx, ry) in ((-56, 50, 18, 10), (50, -40, 14, 8), (20, 96, 12, 7)):
        cv.path(ellipse(x, y, rx, ry), "#4a4050", opacity=0.5)


def a_wet(cv, ch, a):
    """Rain drops caught in the hair."""
    for (x, y, r) in ((-80, -100, 7), (-30, -130, 6), (40, -120, 7), (90, -70, 6), (-104, -20, 6), (70, 20, 5)):
        d = "M%s,%s C%s,%s %s,%s %s,%s C%s,%s %s,%s %s,%s Z" % (
            f(x), f(y - r * 2), f(x - r), f(y - r * 0.4), f(x - r), f(y + r), f(x), f(y + r),
            f(x + r), f(y + r), f(x + r), f(y - r * 0.4), f(x), f(y - r * 2))
        cv.path(d, "#dff4ff", INK, 2.5)


BEHIND = {"rabbit_ears": a_rabbit_ears, "deer_ears": a_deer_ears, "antlers": a_antlers, "pig_ears": a_pig_ears,
          "cow_ears": a_cow_ears, "horns": a_horns, "hood": a_hood_back}
FRONT = {"tiara": a_tiara, "crown": a_crown, "headband": a_headband, "bandana": a_bandana, "beret": a_beret,
         "witchhat": a_witchhat, "goggles": a_goggles, "glasses": a_glasses, "monocle": a_monocle,
         "beard": a_beard, "moustache": a_moustache, "freckles": a_freckles, "scar": a_scar, "mask": a_mask,
         "eyemask": a_eyemask, "earrings": a_earrings, "flower": a_flower, "ribbon": a_ribbon,
         "hood": a_hood_front, "duck_tuft": a_duck_tuft, "snout": a_snout, "soot": a_soot, "wet": a_wet}
# drawn on the face, under the hair
ON_FACE = ("freckles", "scar", "beard", "moustache", "mask", "eyemask", "glasses", "monocle", "earrings", "snout",
           "soot")
