"""Hairstyles, built from pointed locks around the head centre (0, 0).

A style gives three lists of lock paths: `back` (behind head and body), `front`
(the cap, fringe and side locks over the face) and `drape` (locks that fall in front
of the shoulders, drawn over the body). Locks of one list are drawn as one silhouette
(all outlines, then all fills), so they melt into one mass with a clean outer line.
"""
import math
from svg import smooth, ellipse, f


def lock(root, tip, w, bend=0.0):
    """A pointed lock from a root of width w to a sharp tip; bend curls it sideways."""
    (x0, y0), (x1, y1) = root, tip
    dx, dy = x1 - x0, y1 - y0
    L = math.hypot(dx, dy) or 1.0
    ux, uy = dx / L, dy / L
    nx, ny = -uy, ux
    a = (x0 + nx * w / 2, y0 + ny * w / 2)
    b = (x0 - nx * w / 2, y0 - ny * w / 2)
    mx, my = x0 + dx * 0.5 + nx * bend * L, y0 + dy * 0.5 + ny * bend * L
    c1 = (mx + nx * w * 0.48, my + ny * w * 0.48)
    c2 = (mx - nx * w * 0.48, my - ny * w * 0.48)
    return "M%s,%s Q%s,%s %s,%s Q%s,%s %s,%s Z" % (f(a[0]), f(a[1]), f(c1[0]), f(c1[1]), f(x1), f(y1),
                                                  f(c2[0]), f(c2[1]), f(b[0]), f(b[1]))


def mirror(locks):
    """Each lock given for the left side, plus its twin on the right."""
    res = []
    for (r, t, w, b) in locks:
        res.append((r, t, w, b))
        res.append(((-r[0], r[1]), (-t[0], t[1]), w, -b))
    return res


def cap(volume=1.0, top=-142):
    v = volume
    return smooth([(-104 * v, 0), (-110 * v, -58), (-90 * v, -112), (-44 * v, top + 4), (0, top),
                   (44 * v, top + 4), (90 * v, -112), (110 * v, -58), (104 * v, 0), (70, -72), (0, -84),
                   (-70, -72)])


def back_mass(width=118, bottom=40, top=-128):
    return smooth([(-width, bottom), (-width - 4, -40), (-86, -110), (0, top), (86, -110),
                   (width + 4, -40), (width, bottom), (0, bottom + 20)])


def fringe_full(depth=0.0, part=0.0):
    """Straight-cut fringe of overlapping locks; part shifts the crown parting sideways."""
    d = depth
    return [
        ((-78 + part, -100), (-96, -16 + d), 54, -0.10),
        ((-52 + part, -108), (-64, -30 + d), 52, -0.06),
        ((-20 + part, -112), (-30, -26 + d), 54, -0.05),
        ((10 + part, -112), (4, -22 + d), 54, 0.02),
        ((38 + part, -108), (38, -28 + d), 54, 0.06),
        ((66 + part, -100), (72, -26 + d), 52, 0.08),
        ((84 + part, -86), (98, -14 + d), 44, 0.10),
    ]


def fringe_swept(side=1, depth=0.0):
    """Bangs swept towards one side (side=1: towards the viewer's right)."""
    s = side
    L = [
        ((-70 * s, -108), (-96 * s, -20 + depth), 56, -0.1 * s),
        ((-40 * s, -116), (-20 * s, -34 + depth), 66, 0.12 * s),
        ((-6 * s, -118), (30 * s, -30 + depth), 64, 0.14 * s),
        ((26 * s, -116), (66 * s, -34 + depth), 58, 0.14 * s),
        ((56 * s, -106), (100 * s, -22 + depth), 50, 0.12 * s),
    ]
    return L


def side_locks(length=70, x=96, w=40, bend=0.06, root_y=-70):
    return mirror([((-x + 8, root_y), (-x - 6, length), w, bend)])


def spiky(n_up=0):
    locks = [
        ((-70, -100), (-104, -40), 56, -0.1),
        ((-44, -116), (-78, -52), 58, -0.05),
        ((-16, -122), (-40, -40), 58, -0.02),
        ((14, -122), (6, -44), 58, 0.05),
        ((40, -116), (52, -40), 58, 0.08),
        ((66, -104), (96, -44), 54, 0.1),
        ((84, -84), (106, -20), 40, 0.08),
        ((-84, -84), (-106, -20), 40, -0.08),
    ]
    crown = [((-40, -120), (-70, -162), 50, 0.1), ((0, -130), (10, -170), 56, 0.12),
             ((36, -124), (72, -156), 50, 0.1)][:n_up]
    return locks + crown


def style(name, p):
    """The locks of a named style. p holds the character's hair parameters."""
    g = globals().get("style_" + name)
    if g is None:
        raise KeyError("unknown hairstyle %r" % name)
    return g(p)


def build(locks):
    return [lock(*l) for l in locks]


def style_ponytail(p):
    s = p.get("tail_side", 1)
    back = [back_mass(112, -10)]
    # the tail springs from the crown on one side, swings out and falls behind the shoulder
    tail = [((46 * s, -130), (150 * s, 230), 100, -0.22 * s), ((56 * s, -128), (196 * s, 130), 76, -0.2 * s),
            ((40 * s, -124), (100 * s, 280), 70, -0.16 * s), ((60 * s, -130), (206 * s, 20), 50, -0.26 * s)]
    front = [cap(1.0)] + build(fringe_swept(-s, -2) + side_locks(46, 98, 36, 0.05))
    extra = {"tie": (58 * s, -126)}
    return dict(back=build(tail) + back, front=front, drape=[], extra=extra)


def style_bob(p):
    back = [back_mass(124, 84)] + build(mirror([((-100, 0), (-122, 100), 60, -0.05), ((-70, 20), (-90, 108), 60, 0)]))
    front = [cap(1.04)] + build(fringe_full(8) + side_locks(96, 100, 46, 0.02))
    return dict(back=back, front=front, drape=[], extra={})


def style_updo(p):
    back = [back_mass(110, -20), ellipse(0, -170, 70, 56)]
    front = [cap(1.02, -146)] + build([((-60, -108), (-100, -8), 70, -0.2), ((-20, -116), (-70, -40), 60, -0.2),
                                       ((20, -118), (70, -44), 66, 0.2), ((60, -108), (100, -10), 70, 0.2)])
    drape = build(mirror([((-98, -40), (-112, 210), 38, -0.08)]))
    return dict(back=back, front=front, drape=drape, extra={"bun": (0, -170)})


def style_slick(p):
    back = [back_mass(108, 30)]
    tail = [((0, -40), (-30, 330), 56, -0.05), ((10, -40), (30, 300), 50, 0.05)]
    front = [cap(1.0, -148)] + build([((-60, -100), (-108, -10), 60, -0.2), ((-10, -118), (-92, -50), 60, -0.2),
                                      ((30, -120), (96, -56), 64, 0.15), ((70, -100), (108, -12), 54, 0.2),
                                      ((30, -112), (26, -10), 22, 0.25)])
    return dict(back=build(tail) + back, front=front, drape=[], extra={})


def style_messy(p):
    back = [back_mass(108, -20)]
    front = [cap(1.02)] + build(spiky(3) + mirror([((-92, -60), (-104, 20), 30, -0.02)]))
    return dict(back=back, front=front, drape=[], extra={})


def style_short(p):
    back = [back_mass(106, -30)]
    front = [cap(1.0, -140)] + build([((-60, -104), (-100, -24), 64, -0.1), ((-20, -118), (-56, -44), 64, -0.05),
                                      ((20, -118), (40, -52), 66, 0.1), ((60, -104), (100, -28), 64, 0.12),
                                      ((-92, -60), (-100, 6), 28, -0.02), ((92, -60), (100, 6), 28, 0.02)])
    return dict(back=back, front=front, drape=[], extra={})


def style_braid(p):
    back = [back_mass(110, -10)]
    front = [cap(1.0)] + build(fringe_swept(1, -2) + side_locks(30, 96, 30, 0.03))
    return dict(back=back, front=front, drape=[], extra={"braid": (p.get("braid_side", -1), 90, 420)})


def style_twinbraids(p):
    back = [back_mass(110, -10)]
    front = [cap(1.0)] + build(fringe_full(0, 8))
    return dict(back=back, front=front, drape=[], extra={"braid": (-1, 96, 330), "braid2": (1, 96, 330)})


def style_hime(p):
    length = p.get("length", 420)
    back = [smooth([(-140, length), (-134, 40), (-118, -60), (-80, -120), (0, -134), (80, -120),
                    (118, -60), (134, 40), (140, length), (70, length - 30), (0, length + 10),
                    (-70, length - 30)])]
    front = [cap(1.04)] + build([((-84, -96), (-86, -30), 40, 0), ((-56, -108), (-56, -28), 40, 0),
                                 ((-28, -114), (-28, -26), 40, 0), ((0, -116), (0, -26), 40, 0),
                                 ((28, -114), (28, -26), 40, 0), ((56, -108), (56, -28), 40, 0),
                                 ((84, -96), (86, -30), 40, 0)])
    drape = build(mirror([((-100, -50), (-112, 250), 42, -0.03)]))
    return dict(back=back, front=front, drape=drape, extra={})


def style_wavylong(p):
    length = p.get("length", 380)
    back = [back_mass(124, 60)] + build(mirror([((-110, -20), (-170, length * 0.7), 90, -0.12),
                                                ((-90, 40), (-120, length), 90, 0.1),
                                                ((-50, 60), (-60, length * 0.9), 80, -0.1)]))
    front = [cap(1.04)] + build(fringe_swept(p.get("sweep", 1), 6) + mirror([((-96, -60), (-120, 120), 44, 0.12)]))
    return dict(back=back, front=front, drape=[], extra={})


def style_wavymid(p):
    back = [back_mass(122, 60)] + build(mirror([((-110, -20), (-150, 170), 80, -0.15), ((-70, 40), (-96, 200), 70, 0.1)]))
    front = [cap(1.04)] + build(fringe_swept(p.get("sweep", -1), 0) + mirror([((-96, -60), (-112, 80), 40, 0.1)]))
    return dict(back=back, front=front, drape=[], extra={})


def style_pigtails(p):
    back = [back_mass(106, -20)]
    tails = mirror([((-100, -30), (-190, 150), 80, 0.2), ((-104, -20), (-160, 180), 60, 0.05)])
    front = [cap(1.0)] + build(fringe_full(-4))
    return dict(back=build(tails) + back, front=front, drape=[], extra={"ties": [(-100, -34), (100, -34)]})


def style_buns(p):
    back = [back_mass(108, 20), ellipse(-84, -124, 44, 42), ellipse(84, -124, 44, 42)]
    front = [cap(1.02)] + build(fringe_full(-6) + side_locks(40, 98, 30, 0.04))
    return dict(back=back, front=front, drape=[], extra={"buns": [(-84, -124), (84, -124)]})


def style_fluffy(p):
    back = [back_mass(118, 40)] + build(mirror([((-100, 0), (-130, 70), 50, -0.2), ((-80, 20), (-100, 90), 50, 0.1)]))
    front = [cap(1.06)] + build(fringe_full(-2, -6) + [((0, -130), (30, -190), 40, 0.35), ((-8, -130), (-34, -180), 34, -0.3)]
                                + side_locks(60, 100, 40, 0.1))
    return dict(back=back, front=front, drape=[], extra={})


def style_bald(p):
    front = [smooth([(-100, 10), (-104, -40), (-92, -80), (-70, -60), (-88, 0)]),
             smooth([(100, 10), (104, -40), (92, -80), (70, -60), (88, 0)])]
    return dict(back=[], front=front, drape=[], extra={"bald": True})


def style_kidspiky(p):
    back = [back_mass(104, -30)]
    front = [cap(1.0)] + build(spiky(3))
    return dict(back=back, front=front, drape=[], extra={})


def style_hood(p):
    """Hair mostly under a hood: only a fringe shows."""
    front = build(fringe_full(-4, 6) + side_locks(50, 90, 34, 0.05))
    return dict(back=[], front=front, drape=[], extra={})


def style_witch(p):
    length = p.get("length", 460)
    back = [back_mass(126, 60)] + build(mirror([((-110, -20), (-186, length * 0.75), 96, -0.16),
                                                ((-90, 40), (-140, length), 90, 0.1),
                                                ((-50, 60), (-70, length * 0.92), 80, -0.1)]))
    front = [cap(1.04)] + build(fringe_swept(-1, 6) + mirror([((-96, -60), (-124, 170), 46, 0.14)]))
    return dict(back=back, front=front, drape=[], extra={})


def style_asym(p):
    """A short cut with one long bang swept across the brow and down past the cheek."""
    back = [back_mass(112, 40)] + build(mirror([((-96, 0), (-112, 84), 54, -0.05)]))
    front = [cap(1.02)] + build([((-80, -100), (-100, -10), 50, -0.1), ((-50, -112), (-40, -44), 60, 0.1),
                                 ((-20, -118), (30, -40), 66, 0.18), ((10, -118), (70, -30), 66, 0.2),
                                 ((40, -110), (104, 20), 60, 0.16), ((70, -96), (112, 110), 50, 0.08),
                                 ((-94, -60), (-106, 60), 34, -0.04)])
    return dict(back=back, front=front, drape=[], extra={})
