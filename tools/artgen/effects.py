"""Effects under Img_Effect/: frame sequences as sheets (frames in play order) and
single particle sprites. Frame sizes are equal within a sheet, and every frame is
centred on the effect's point, so an animator only swaps sprites.
"""
import math
import random

from catalogue import Asset
from pack import Piece
from svg import Doc, burst_points, circle, ellipse, group, path, poly, rect, star_points, tint


def _ease(t):
    return 1 - (1 - t) ** 2


def hit_frames(core, rim, spark, n=6, size=320, vertical=False):
    out = []
    rng = random.Random(7)
    rays = [(rng.uniform(0, 360), rng.uniform(0.7, 1.0)) for _ in range(10)]
    for k in range(n):
        t = (k + 1) / n
        e = _ease(t)
        d = Doc(size, size)
        c = size / 2
        fade = 1 - max(0, (t - 0.5) * 1.6)
        sy = 1.7 if vertical else 1.0
        tr = f"translate({c},{c}) scale({1 / sy:.2f},{sy:.2f}) translate({-c},{-c})"
        if t < 0.85:
            d.add(group([poly(burst_points(c, c, size * 0.46 * e, size * 0.2 * e, 9, rot=k * 7), rim,
                              opacity=0.9 * fade),
                         poly(burst_points(c, c, size * 0.3 * e, size * 0.13 * e, 9, rot=k * 7 + 20), core,
                              opacity=fade)], transform=tr))
        d.add(circle(c, c, size * 0.46 * e, "none", stroke=tint(rim, 0.4), stroke_width=max(1, 14 * (1 - t)),
                     opacity=0.8 * fade, transform=tr))
        for a, l in rays:
            r0, r1 = size * 0.18 * e + 10, size * 0.48 * e * l
            ra = math.radians(a)
            dx, dy = math.cos(ra), math.sin(ra) * (sy if vertical else 1)
            d.add(path(f"M{c + dx * r0:.0f},{c + dy * r0:.0f} L{c + dx * r1:.0f},{c + dy * r1:.0f}", stroke=spark,
                       stroke_width=max(1.5, 8 * (1 - t)), stroke_linecap="round", opacity=fade))
        out.append(Piece(f"frame{k}", d, f"frame {k + 1} of {n}"))
    return out


def splash_frames(n=6, size=320):
    out = []
    rng = random.Random(3)
    drops = [(rng.uniform(0, 360), rng.uniform(0.6, 1), rng.uniform(8, 16)) for _ in range(14)]
    for k in range(n):
        t = (k + 1) / n
        e = _ease(t)
        fade = 1 - max(0, (t - 0.55) * 1.7)
        d = Doc(size, size)
        c = size / 2
        d.add(circle(c, c, size * 0.42 * e, "none", stroke="#bff2ff", stroke_width=max(1, 22 * (1 - t)), opacity=fade))
        if t < 0.7:
            d.add(circle(c, c, size * 0.22 * (1 - t * 0.6), "#5fd4f0", opacity=0.85),
                  circle(c, c, size * 0.12 * (1 - t * 0.6), "#e8fbff"))
        for a, l, r in drops:
            ra = math.radians(a)
            dist = size * 0.44 * e * l
            x, y = c + math.cos(ra) * dist, c + math.sin(ra) * dist + 30 * t * t
            rr = r * (1 - t * 0.5)
            d.add(path(f"M{x:.0f},{y - rr * 1.8:.0f} Q{x + rr:.0f},{y - rr * 0.2:.0f} {x:.0f},{y + rr:.0f} "
                       f"Q{x - rr:.0f},{y - rr * 0.2:.0f} {x:.0f},{y - rr * 1.8:.0f}Z", "#7fe0f8", opacity=fade,
                       transform=f"rotate({a + 90:.0f} {x:.0f} {y:.0f})"))
        out.append(Piece(f"frame{k}", d, f"frame {k + 1} of {n}"))
    return out


def knife(w=240, h=64):
    d = Doc(w, h)
    c = h / 2
    d.add(poly([(8, c), (70, c - 14), (150, c - 12), (150, c + 12), (70, c + 12)], "#dfe6f2"),
          poly([(8, c), (70, c - 14), (150, c - 12), (150, c)], "#ffffff"),
          rect(150, c - 22, 14, 44, "#c9a24a", rx=4), rect(164, c - 9, 64, 18, "#6a3a2a", rx=8),
          rect(170, c - 9, 6, 18, "#c9a24a"), rect(200, c - 9, 6, 18, "#c9a24a"), circle(228, c, 9, "#c9a24a"))
    return d


def knife_evade_frames(n=6):
    """A swoosh where the knife passes the dodging princess: a swelling, then thinning arc."""
    out = []
    for k in range(n):
        t = (k + 1) / n
        d = Doc(480, 300)
        sweep = 480 * min(1, t * 1.6)
        op = 1 - max(0, (t - 0.6) * 2.5)
        for j, (wd, col) in enumerate(((26, "#bcd4ff"), (12, "#ffffff"))):
            d.add(path(f"M{480 - sweep:.0f},{150 + 60 * math.sin(t * 3):.0f} Q240,{40 + j * 10} 480,120",
                       stroke=col, stroke_width=wd * (1 - t * 0.6), stroke_linecap="round", opacity=op))
        for j in range(3):
            y = 190 + j * 26
            d.add(rect(480 - sweep * (0.8 - j * 0.15), y, sweep * (0.5 - j * 0.1), 5, "#ffffff", rx=2.5,
                       opacity=op * 0.7))
        out.append(Piece(f"frame{k}", d, f"swoosh frame {k + 1} of {n}"))
    return out


def shuriken_frames():
    out = []
    for k in range(4):
        d = Doc(200, 200)
        rot = k * 22.5
        d.add(circle(100, 100, 86, "none", stroke="#c8d2e8", stroke_width=10, opacity=0.35,
                     stroke_dasharray="60 40", transform=f"rotate({rot * 2} 100 100)"))
        d.add(poly(star_points(100, 100, 78, 22, 4, rot), "#5a6488"),
              poly(star_points(100, 100, 70, 18, 4, rot), "#aab4cc"),
              poly([(100, 100)] + star_points(100, 100, 70, 18, 4, rot)[0:2], "#dfe6f2"),
              circle(100, 100, 16, "#3a4468"), circle(100, 100, 7, "#c8d2e8"))
        out.append(Piece(f"spin{k}", d, f"spinning shuriken {k + 1} of 4 (loop)"))
    for k in range(4):
        d = Doc(200, 200)
        t = (k + 1) / 4
        d.add(poly(burst_points(100, 100, 90 * _ease(t), 30 * _ease(t), 8, rot=k * 11), "#ffffff",
                   opacity=1 - t * 0.8))
        d.add(circle(100, 100, 80 * _ease(t), "none", stroke="#ffd45e", stroke_width=12 * (1 - t) + 1,
                     opacity=1 - t * 0.7))
        if k < 2:
            d.add(poly(star_points(100, 100, 60, 17, 4, 30), "#aab4cc", opacity=1 - t))
        out.append(Piece(f"hit{k}", d, f"shuriken strike {k + 1} of 4"))
    return out


def finish_frames(n=8, size=600):
    out = []
    for k in range(n):
        t = (k + 1) / n
        e = _ease(t)
        fade = 1 - max(0, (t - 0.6) * 1.9)
        d = Doc(size, size)
        c = size / 2
        d.add(circle(c, c, size * 0.48 * e, "#ffd45e", opacity=0.35 * fade))
        d.add(poly(burst_points(c, c, size * 0.47 * e, size * 0.22 * e, 16, rot=k * 5), "#ff7a2e", opacity=0.9 * fade))
        d.add(poly(burst_points(c, c, size * 0.34 * e, size * 0.16 * e, 16, rot=k * 5 + 11), "#ffd45e", opacity=fade))
        d.add(circle(c, c, size * 0.16 * (1.2 - t), "#fffbe8", opacity=fade))
        d.add(circle(c, c, size * 0.49 * e, "none", stroke="#ffffff", stroke_width=max(1, 24 * (1 - t)), opacity=fade))
        for j in range(5):
            a = math.radians(j * 72 + k * 9)
            r = size * 0.38 * e
            d.add(poly(star_points(c + r * math.cos(a), c + r * math.sin(a), 26 * (1 - t * 0.5), 10, 4, 0), "#ffffff",
                       opacity=fade))
        out.append(Piece(f"frame{k}", d, f"frame {k + 1} of {n}"))
    return out


def blow(kind):
    d = Doc(240, 200)
    if kind == "punch":
        d.add(poly(burst_points(120, 100, 96, 40, 10), "#ff5a4a", opacity=0.9),
              poly(burst_points(120, 100, 62, 26, 10, rot=18), "#ffd45e"), circle(120, 100, 18, "#ffffff"))
    elif kind == "whip":
        d.add(path("M10,170 Q100,40 230,30", stroke="#8a4a2a", stroke_width=10, stroke_linecap="round"),
              path("M10,170 Q100,40 230,30", stroke="#ffffff", stroke_width=3, stroke_linecap="round", opacity=0.7),
              poly(burst_points(224, 34, 30, 10, 7), "#ffd45e"))
    else:
        for j in range(3):
            d.add(path(f"M{20 + j * 24},{180 - j * 8} Q120,{60 - j * 10} {220 - j * 10},{20 + j * 12}",
                       stroke="#ffffff" if j == 1 else "#bcd4ff", stroke_width=16 - j * 4, stroke_linecap="round",
                       opacity=0.9))
    return d


def spark():
    d = Doc(40, 40)
    d.add(poly(star_points(20, 20, 19, 5, 4, 0), "#fff3b0"), circle(20, 20, 5, "#ffffff"))
    return d


def star_particle():
    d = Doc(48, 48)
    d.add(poly(star_points(24, 25, 22, 9), "#ffd45e"), poly(star_points(24, 25, 12, 5), "#fff8d8"))
    return d


def ring():
    d = Doc(128, 128)
    d.add(circle(64, 64, 56, "none", stroke="#ffffff", stroke_width=10),
          circle(64, 64, 56, "none", stroke="#8ff0ff", stroke_width=4))
    return d


def shield_burst():
    d = Doc(256, 256)
    pts = [(128 + 110 * math.cos(math.radians(a)), 128 + 110 * math.sin(math.radians(a))) for a in range(-90, 270, 60)]
    d.add(poly(pts, "#8ff0ff", opacity=0.35), poly(pts, "none", stroke="#e8fbff", stroke_width=8),
          poly(burst_points(128, 128, 80, 30, 8), "#ffffff", opacity=0.85))
    return d


def puff():
    d = Doc(160, 160)
    for x, y, r, c in ((80, 92, 56, "#b8b4c8"), (56, 72, 40, "#d8d4e4"), (104, 70, 44, "#d8d4e4"), (80, 58, 38, "#ecebf4")):
        d.add(circle(x, y, r, c))
    return d


def raindrop():
    d = Doc(12, 56)
    d.add(rect(3, 0, 6, 56, "#d8e8f8", rx=3, opacity=0.75), rect(5, 4, 2, 30, "#ffffff", rx=1))
    return d


def smoke_screen():
    """The smoke cloud faded in over the stage after a bomb."""
    d = Doc(720, 1280)
    rng = random.Random(12)
    for layer, (col, op, n) in enumerate((("#8a86a0", 0.75, 16), ("#b8b4c8", 0.85, 20), ("#dcdae6", 0.9, 16))):
        for _ in range(n):
            x = rng.uniform(-60, 780)
            y = rng.uniform(260 + layer * 60, 1200)
            r = rng.uniform(110, 210) * (1 - layer * 0.15)
            d.add(circle(x, y, r, col, opacity=op))
    d.add(rect(0, 0, 720, 1280, "#f0eef6", opacity=0.15))
    return d


def _sheet(path_, frames, about):
    return Asset(path_, "sheet", frames, about)


ASSETS = [
    _sheet("Img_Effect/hit_fire", lambda: hit_frames("#fff3b0", "#ff7a2e", "#ffd45e"),
           "Right punch hit: fire burst, 6 frames of 320 x 320 (GO_PunchREffect)"),
    _sheet("Img_Effect/hit_water", splash_frames, "Left punch hit: water splash, 6 frames of 320 x 320 (GO_PunchLEffect)"),
    _sheet("Img_Effect/hit_up", lambda: hit_frames("#ffffff", "#ffd45e", "#fff3b0", vertical=True),
           "Uppercut hit: tall golden burst, 6 frames of 320 x 320 (GO_PunchUEffect)"),
    _sheet("Img_Effect/skill_finish", finish_frames, "Finishing blow of the skill, 8 frames of 600 x 600 (GO_SkillEffect)"),
    _sheet("Img_Effect/knife_evade", knife_evade_frames, "Knife-evade swoosh, 6 frames of 480 x 300 (GO_KnifeEvade)"),
    _sheet("Img_Effect/shuriken", shuriken_frames, "Shuriken: 4 spin frames (loop) then 4 strike frames, 200 x 200"),
    Asset("Img_Effect/knife", "sprite", knife, "Thrown knife, pointing left (GO_Knife); mirror for the other way"),
    Asset("Img_Effect/blow_punch", "sprite", lambda: blow("punch"), "Enemy special blow: impact (GO_SkillE1..4)"),
    Asset("Img_Effect/blow_whip", "sprite", lambda: blow("whip"), "Enemy special blow: whip crack (battle 3)"),
    Asset("Img_Effect/blow_knife", "sprite", lambda: blow("knife"), "Enemy special blow: knife slashes (battles 5, 9)"),
    Asset("Img_Effect/spark", "sprite", spark, "Spark particle (PS_Shield)"),
    Asset("Img_Effect/star", "sprite", star_particle, "Star particle (PS_Uppercut)"),
    Asset("Img_Effect/ring", "sprite", ring, "Shock ring particle"),
    Asset("Img_Effect/shield_burst", "sprite", shield_burst, "Flash of a blocked blow on the guard"),
    Asset("Img_Effect/puff", "sprite", puff, "Smoke puff particle"),
    Asset("Img_Effect/raindrop", "sprite", raindrop, "Rain drop particle (PS_Rain)"),
    Asset("Img_Effect/smoke", "sprite", smoke_screen, "Smoke cloud over the stage after a bomb (GO_Smoke), 720 x 1280"),
]
DATA = []
