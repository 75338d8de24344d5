"""The story screen under Img_Story/: text box, speaker box, next and end marks,
backlog, title card (backdrop per Part, line ornament, four corner patterns) and
the loading picture shown before a battle.
"""
import math

from catalogue import Asset
from fists import fist_sprite
from kit import ICONS
from palette import UI
from scenery import star_emblem
from svg import Doc, burst_points, circle, group, path, poly, rect, shade, star_points, tint

DATA = []

PART_COLOURS = {1: ("#1c3f7a", "#3fa6d0"), 2: ("#241a4e", "#7a5ad0"), 3: ("#3a1226", "#c8464a")}


def textbox():
    w, h = 720, 360
    d = Doc(w, h)
    d.add(rect(0, 18, w, h, UI["ink"], rx=34, opacity=0.86))
    d.add(rect(10, 28, w - 20, h, "none", rx=28, stroke=UI["gold"], stroke_width=3, opacity=0.8))
    d.add(rect(40, 18, w - 80, 6, tint(UI["navy2"], 0.3), rx=3, opacity=0.9))
    for x in (34, w - 34):
        d.add(poly(star_points(x, 48, 11, 4.5), UI["gold"]))
    return d


def namebox():
    w, h = 320, 84
    d = Doc(w, h)
    d.add(rect(4, 12, w - 8, h - 14, "#0b1024", rx=22, opacity=0.35), rect(4, 6, w - 8, h - 14, UI["coral2"], rx=22),
          rect(4, 2, w - 8, h - 16, UI["coral"], rx=22), rect(22, 8, w - 44, 7, tint(UI["coral"], 0.35), rx=3.5),
          rect(10, 8, w - 20, h - 28, "none", rx=17, stroke=UI["gold"], stroke_width=2.5, opacity=0.9))
    return d


def next_mark():
    d = Doc(56, 48)
    d.add(poly([(8, 10), (48, 10), (28, 40)], shade(UI["gold"], 0.3), transform="translate(0,3)"),
          poly([(8, 8), (48, 8), (28, 38)], UI["gold"]), poly([(14, 11), (42, 11), (28, 20)], tint(UI["gold"], 0.5)))
    return d


def end_mark():
    d = Doc(56, 56)
    d.add(circle(28, 30, 24, shade(UI["gold"], 0.3)), circle(28, 28, 24, UI["gold"]),
          poly(star_points(28, 29, 15, 6.5), "#ffffff"))
    return d


def log_background():
    w, h = 720, 1280
    d = Doc(w, h)
    d.add(rect(0, 0, w, h, UI["ink"], opacity=0.9))
    d.add(rect(30, 90, w - 60, h - 180, UI["navy"], rx=30, opacity=0.95),
          rect(44, 104, w - 88, h - 208, "none", rx=22, stroke=UI["gold"], stroke_width=3, opacity=0.7))
    d.add(rect(140, 60, w - 280, 76, UI["coral"], rx=18), rect(160, 66, w - 320, 8, tint(UI["coral"], 0.35), rx=4))
    d.add(ICONS["log"](w / 2, 98, 44, "#ffffff"))
    return d


def log_entry():
    w, h = 620, 160
    d = Doc(w, h)
    d.add(rect(0, 18, w, h - 18, UI["cream"], rx=18, opacity=0.96),
          rect(0, h - 24, w, 6, UI["paper2"], rx=3),
          rect(18, 0, 220, 44, UI["coral"], rx=14), rect(30, 5, 196, 6, tint(UI["coral"], 0.35), rx=3))
    return d


def cover(part):
    w, h = 720, 1280
    d = Doc(w, h)
    c1, c2 = PART_COLOURS[part]
    d.add(rect(0, 0, w, h, d.radial([(0, tint(c1, 0.25)), (0.7, c1), (1, shade(c1, 0.3))], cy=0.45, r=0.75)))
    rays = []
    for k in range(24):
        a, a2 = math.radians(k * 15), math.radians(k * 15 + 6)
        rays.append(poly([(360, 560), (360 + 1500 * math.cos(a), 560 + 1500 * math.sin(a)),
                          (360 + 1500 * math.cos(a2), 560 + 1500 * math.sin(a2))], "#ffffff", opacity=0.04))
    d.add(group(rays))
    for k in range(5):
        y = 1010 + k * 56
        d.add(path(f"M-20,{y} " + " ".join(f"q45,-26 90,0 t90,0" for _ in range(1)) +
                   "".join(" t90,0" for _ in range(8)), stroke=c2, stroke_width=6, opacity=0.35 - k * 0.05,
                   stroke_linecap="round"))
    d.add(group([star_emblem(360, 330, 90, "#ffffff", wave="#ffffff")], opacity=0.12))
    return d


def cover_line():
    w, h = 560, 32
    d = Doc(w, h)
    g = d.linear([(0, (UI["gold"], 0)), (0.25, UI["gold"]), (0.75, UI["gold"]), (1, (UI["gold"], 0))], x2=1, y2=0)
    d.add(rect(0, 14, w, 4, g), poly([(w / 2 - 40, 16), (w / 2 - 24, 8), (w / 2 - 8, 16), (w / 2 - 24, 24)], UI["gold"]),
          poly([(w / 2 + 40, 16), (w / 2 + 24, 8), (w / 2 + 8, 16), (w / 2 + 24, 24)], UI["gold"]),
          poly(star_points(w / 2, 17, 14, 6), "#fff3b0"))
    return d


def pattern(corner):
    """Corner flourish of waves, a star and sparkles; corner 1 TL, 2 TR, 3 BL, 4 BR."""
    s = 300
    d = Doc(s, s)
    parts = []
    for k in range(4):
        r = 90 + k * 46
        parts.append(path(f"M0,{r} A{r},{r} 0 0 0 {r},0", stroke=UI["gold"], stroke_width=6 - k, opacity=0.9 - k * 0.18))
    for k in range(3):
        x = 40 + k * 60
        parts.append(path(f"M{x},{250 - k * 40} q15,-12 30,0 t30,0", stroke=UI["gold"], stroke_width=4, opacity=0.6,
                          stroke_linecap="round"))
    parts.append(poly(star_points(62, 62, 34, 14), UI["gold"]))
    parts.append(poly(star_points(62, 62, 16, 6.5), "#fff3b0"))
    for x, y, r in ((150, 40, 9), (40, 160, 8), (200, 120, 6), (120, 190, 5)):
        parts.append(poly(star_points(x, y, r, r * 0.38, 4, 0), "#fff3b0"))
    sx = -1 if corner in (2, 4) else 1
    sy = -1 if corner in (3, 4) else 1
    d.add(group(parts, transform=f"translate({s if sx < 0 else 0},{s if sy < 0 else 0}) scale({sx},{sy})"))
    return d


def loading():
    """Before a battle: the Sea Star flares between two fists."""
    w, h = 720, 1280
    d = Doc(w, h)
    d.add(rect(0, 0, w, h, d.radial([(0, "#2b4180"), (1, "#0b1024")], cy=0.42, r=0.7)))
    rays = []
    for k in range(32):
        a, a2 = math.radians(k * 11.25), math.radians(k * 11.25 + 4)
        rays.append(poly([(360, 540), (360 + 1500 * math.cos(a), 540 + 1500 * math.sin(a)),
                          (360 + 1500 * math.cos(a2), 540 + 1500 * math.sin(a2))], "#ffd45e", opacity=0.07))
    d.add(group(rays))
    d.add(circle(360, 540, 220, d.radial([(0, ("#fff3b0", 0.8)), (1, ("#fff3b0", 0))])))
    d.add(poly(burst_points(360, 540, 190, 120, 12), UI["coral"], opacity=0.9))
    d.add(poly(star_points(360, 548, 130, 56), UI["gold"]), poly(star_points(360, 548, 70, 30), "#fff8d8"))
    for side, x in (("R", 600), ("L", 120)):
        f = fist_sprite(side, 3)
        d.add(f'<svg x="{x - 280}" y="600" width="560" height="560" viewBox="0 0 560 560">{f.inner()}</svg>')
    for k in range(5):
        y = 1040 + k * 50
        d.add(path(f"M-20,{y} q45,-24 90,0" + "".join(" t90,0" for _ in range(8)), stroke="#3fa6d0", stroke_width=7,
                   opacity=0.5 - k * 0.08, stroke_linecap="round"))
    return d


def loading_star():
    d = Doc(96, 96)
    d.add(circle(48, 48, 44, "none", stroke=UI["gold"], stroke_width=6, stroke_dasharray="20 12"),
          poly(star_points(48, 50, 28, 12), UI["gold"]))
    return d


ASSETS = [
    Asset("Img_Story/textbox", "sprite", textbox, "Dialogue text box across the bottom, 720 x 360"),
    Asset("Img_Story/namebox", "sprite", namebox, "Speaker name box (GO_Talker)"),
    Asset("Img_Story/next", "sprite", next_mark, "Next-line mark (GO_Next)"),
    Asset("Img_Story/end", "sprite", end_mark, "Last-line mark (GO_End)"),
    Asset("Img_Story/log_background", "sprite", log_background, "Backlog backdrop (GO_LogBackground)"),
    Asset("Img_Story/log_entry", "sprite", log_entry, "Backlog entry plate: speaker on the coral tab, line below"),
    Asset("Img_Story/cover_line", "sprite", cover_line, "Title card line ornament (GO_CoverLine)"),
    Asset("Img_Story/loading", "sprite", loading, "Loading picture before a battle (GO_Loading)"),
    Asset("Img_Story/loading_star", "sprite", loading_star, "Small spinning star for the loading picture"),
]
for _p in (1, 2, 3):
    ASSETS.append(Asset(f"Img_Story/cover_part{_p}", "sprite", lambda p=_p: cover(p),
                        f"Title card backdrop of Part {_p} (GO_CoverBackground)"))
for _c, _where in ((1, "top left"), (2, "top right"), (3, "bottom left"), (4, "bottom right")):
    ASSETS.append(Asset(f"Img_Story/pattern{_c}", "sprite", lambda c=_c: pattern(c),
                        f"Title card corner pattern, {_where} (GO_Pattern{_c})"))
