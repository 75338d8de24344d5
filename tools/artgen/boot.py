"""Intro and ending: the title emblem, the intro background, the ending
backgrounds, each Part's end graphic and the to-be-continued plate.
"""
import math
import random

import illust
from catalogue import Asset
from fists import fist_sprite
from palette import UI, Light
from places import PAINTERS
from scenery import H, W, castle, sea, sky, sparkle_path
from svg import Doc, circle, group, path, poly, rect, shade, star_points, tint


def embed(doc, src, x, y, w, h, view, clip=None):
    vx, vy, vw, vh = view
    return group([f'<svg x="{x}" y="{y}" width="{w}" height="{h}" viewBox="{vx} {vy} {vw} {vh}" '
                  f'preserveAspectRatio="xMidYMid slice">{src.inner()}</svg>'], clip=clip)


def ribbon(d, cx, cy, w, h, face, edge, tail=True, t=None):
    """A banner across (cx, cy) with folded tails behind its ends."""
    x0, x1, y0, y1 = cx - w / 2, cx + w / 2, cy - h / 2, cy + h / 2
    if tail:
        t = t or h * 0.9
        for sx, xe in ((-1, x0), (1, x1)):
            d.add(poly([(xe - sx * 20, y0 + 18), (xe + sx * t, y0 + 18), (xe + sx * (t - 34), cy + 18),
                        (xe + sx * t, y1 + 18), (xe - sx * 20, y1 + 18)], shade(face, 0.35)))
            d.add(poly([(xe, y1), (xe - sx * 20, y1 + 18), (xe - sx * 20, y1)], shade(face, 0.6)))
    d.add(rect(x0, y0 + 6, w, h, "#0b1024", opacity=0.3, rx=10))
    d.add(rect(x0, y0, w, h, edge, rx=10), rect(x0 + 6, y0 + 6, w - 12, h - 12, face, rx=6))
    d.add(rect(x0 + 16, y0 + 12, w - 32, 5, tint(face, 0.3), rx=2, opacity=0.8))


def logo():
    w, h = 680, 420
    d = Doc(w, h)
    cx = w / 2
    # two of Eva's fists raised behind the shield's shoulders
    fist = fist_sprite("U", 1)
    for sx in (-1, 1):
        fx = cx + sx * 214
        d.add(group([f'<svg x="-90" y="-44" width="180" height="350" viewBox="0 0 360 700">{fist.inner()}</svg>'],
                    transform=f"translate({fx:.0f},56) rotate({sx * 30}) scale({-sx},1)"))
    shield = f"M{cx - 170},40 L{cx + 170},40 C{cx + 180},190 {cx + 150},300 {cx},404 C{cx - 150},300 {cx - 180},190 {cx - 170},40Z"
    d.add(path(shield, "#0b1024", opacity=0.3, transform="translate(0,8)"))
    d.add(path(shield, UI["gold2"]))
    d.add(path(shield, d.linear([(0, "#3fa6d0"), (1, "#1f2f5c")]), transform=f"translate({cx},222) scale(0.93) translate({-cx},-222)"))
    inner = d.clip(path(shield, "#000", transform=f"translate({cx},222) scale(0.93) translate({-cx},-222)"))
    d.add(group([path(f"M{cx - 160 + k * 10},{300 + k * 26} q22,-14 44,0" + " t44,0" * 7, stroke="#bfe9ff",
                      stroke_width=6, stroke_linecap="round", opacity=0.7 - k * 0.15) for k in range(3)], clip=inner))
    halo = d.radial([(0, ("#fff3b0", 0.9)), (1, ("#fff3b0", 0))])
    d.add(circle(cx, 90, 90, halo))
    d.add(poly(star_points(cx, 92, 56, 23), UI["gold"]), poly(star_points(cx, 92, 30, 12), "#fffbe0"))
    # the band the title text sits on
    ribbon(d, cx, 210, 540, 120, UI["navy"], UI["gold"], t=64)
    for x in (cx - 246, cx + 246):
        d.add(poly(star_points(x, 210, 12, 5), UI["gold"]))
    return d


def intro_background():
    d = Doc(W, H)
    L = Light("dawn")
    rng = random.Random(900)
    hz = 860
    sky(d, L, hz, rng, sun=(360, hz - 30, 70), clouds=4, stars=20)
    sea(d, L, hz, H, rng, waves=20)
    sparkle_path(d, L, 360, hz, H, tint(L.sun, 0.3))
    rk = L.c("rock2")
    d.add(path(f"M420,{H} L470,{hz + 40} L560,{hz - 40} L740,{hz - 60} L740,{H}Z", rk),
          path(f"M560,{hz - 40} L740,{hz - 60} L740,{hz - 30} L560,{hz - 14}Z", L.c("grass2")))
    d.add(castle(600, hz - 40, 0.75, L, lit=True))
    halo = d.radial([(0, ("#fff3b0", 0.95)), (1, ("#fff3b0", 0))])
    d.add(circle(600, hz - 380, 70, halo), poly(star_points(600, hz - 380, 20, 8), "#fffbe0"))
    d.add(path(f"M-20,{H} L-20,{hz + 80} L120,{hz + 20} L240,{hz + 140} L300,{H}Z", shade(rk, 0.1)))
    return d


def end_background(part3):
    d = Doc(W, H)
    if part3:
        L = Light("day")
        PAINTERS["courtyard"](d, L, random.Random(951), {})
        for k, c in enumerate(("#e2434b", "#ff9a3c", "#ffe14d", "#5cc46a", "#3fa6e0", "#8a5ad0")):
            r = 560 - k * 24
            d.add(path(f"M{360 - r},700 A{r},{r} 0 0 1 {360 + r},700", stroke=c, stroke_width=24, opacity=0.45))
        g = d.linear([(0, ("#ffffff", 0)), (1, ("#fff3d0", 0.6))])
    else:
        L = Light("dusk")
        PAINTERS["beach"](d, L, random.Random(950), {})
        g = d.linear([(0, ("#1f2f5c", 0.1)), (1, ("#1f2f5c", 0.75))])
    d.add(rect(0, 0, W, H, g))
    return d


FRAMES = {1: (illust.ch07_3, (0, 340, 720, 550), "#f06a5a"),
          2: (illust.ch13_1, (0, 380, 720, 550), "#8a5ad0"),
          3: (illust.epilogue_1, (0, 100, 720, 550), "#f2c14e")}


def end_part(n):
    """The Part's last moment in a gold frame with stars at its corners."""
    w, h = 600, 480
    d = Doc(w, h)
    scene, view, accent = FRAMES[n]
    d.add(rect(12, 20, w - 24, h - 24, "#0b1024", rx=56, opacity=0.35))
    d.add(rect(8, 8, w - 16, h - 24, UI["gold2"], rx=56), rect(14, 14, w - 28, h - 36, UI["gold"], rx=50))
    clip = d.clip(rect(30, 30, w - 60, h - 68, "#000", rx=36))
    d.add(embed(d, scene(), 30, 30, w - 60, h - 68, view, clip=clip))
    d.add(rect(30, 30, w - 60, h - 68, "none", rx=36, stroke=shade(UI["gold2"], 0.2), stroke_width=4))
    for x, y in ((22, 22), (w - 22, 22), (22, h - 38), (w - 22, h - 38)):
        d.add(circle(x, y, 20, accent), poly(star_points(x, y, 16, 6.5), "#fff8d8"))
    return d


def continued():
    w, h = 620, 120
    d = Doc(w, h)
    ribbon(d, w / 2, 54, 480, 84, UI["navy2"], UI["gold"], t=60)
    for x in (w / 2 - 220, w / 2 + 220):
        d.add(poly(star_points(x, 54, 11, 4.5), UI["gold"]))
    return d


ASSETS = [
    Asset("Img_UI/logo", "sprite", logo,
          "Title emblem: shield with the Sea Star, two raised fists; navy band across y 150..270 for the title text"),
    Asset("Img_Background/intro", "sprite", intro_background,
          "Intro: the castle of Brawnelle on its cliff over a calm sea at dawn, the Sea Star over the tower"),
    Asset("Img_End/background1", "sprite", lambda: end_background(False),
          "Ending of Parts 1 and 2: the beach at dusk, darkening toward the bottom"),
    Asset("Img_End/background2", "sprite", lambda: end_background(True),
          "Ending of Part 3: the castle courtyard by day under a rainbow"),
    Asset("Img_End/part1", "sprite", lambda: end_part(1), "End of Part 1: Eva carries Sima home at sunset, gold frame"),
    Asset("Img_End/part2", "sprite", lambda: end_part(2),
          "End of Part 2: Eva at the archive window, the dark Star Tower, gold frame"),
    Asset("Img_End/part3", "sprite", lambda: end_part(3),
          "End of Part 3: Eva raises her fist under the Star among her friends, gold frame"),
    Asset("Img_End/continued", "sprite", continued, "Navy ribbon with gold trim behind the to-be-continued text"),
]
