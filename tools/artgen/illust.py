"""Illustrations of story moments under Img_Illust/, 720 x 1280, faded in over the
story stage (GO_Illur1..3). Named <scene>_<n>, n = the illustration slot of that
scene. The moment sits in the upper 950 pixels: the text box covers the rest.

Slots as the cue tables use them: ch02_1 and ch02_2 are Illur1 (the whistle) and
Illur2 (the punches) of 02.Ch2; ch04_1 Illur1 of 04.Ch4; ch06_1 (knives) and ch06_2
(arrows) of 06.Ch6; ch07_1 (Shrimp wounded), ch07_2 (the cage bars) and ch07_3
(Sima carried into the night) of 07.Ch7; ch08_1 of 08.Ch8; ch10_1 and ch10_2 of 10.Ch10; ch13_1 of
13.Ch13; ch16_1 (the wave) and ch16_2 (the rainbow) of 16.Ch16; epilogue_1 of
19.Epilogue.
"""
import math
import random

from catalogue import Asset
from figures import figure, shadow
from palette import Light
from places import PAINTERS
from scenery import H, W, castle, sea, sky
from svg import Doc, circle, ellipse, group, mix, path, poly, rect, shade, star_points, tint

DATA = []


# ---------------------------------------------------------------- pieces

def place(doc, name, time, seed, **opts):
    L = Light(time)
    PAINTERS[name](doc, L, random.Random(seed), opts)
    return L


def veil(doc, colour, top=0.0, bottom=0.55):
    g = doc.linear([(0, (colour, top)), (1, (colour, bottom))])
    doc.add(rect(0, 0, W, H, g))


def vignette(doc, colour="#0b1024", strength=0.55, r=0.75):
    g = doc.radial([(0.55, (colour, 0)), (1, (colour, strength))], cy=0.4, r=r)
    doc.add(rect(0, 0, W, H, g))


def speed_lines(doc, cx, cy, c1, c2, n=48, seed=1, r0=150):
    rng = random.Random(seed)
    doc.add(rect(0, 0, W, H, c1))
    rays = []
    for k in range(n):
        a = (k + rng.uniform(-0.3, 0.3)) * 2 * math.pi / n
        wd = rng.uniform(0.012, 0.05)
        r1 = r0 + rng.uniform(0, 120)
        rays.append(poly([(cx + r1 * math.cos(a), cy + r1 * math.sin(a)),
                          (cx + 1800 * math.cos(a - wd), cy + 1800 * math.sin(a - wd)),
                          (cx + 1800 * math.cos(a + wd), cy + 1800 * math.sin(a + wd))], c2,
                         opacity=round(rng.uniform(0.35, 0.9), 2)))
    doc.add(group(rays))
    halo = doc.radial([(0, ("#ffffff", 0.85)), (1, ("#ffffff", 0))])
    doc.add(circle(cx, cy, r0 * 1.6, halo))


def knife(x, y, angle, length=150, blade="#dfe6f0", trail=True):
    """A throwing knife pointing along angle (degrees, 0 = right), tip at (x, y)."""
    s = length / 150
    parts = []
    if trail:
        parts += [path(f"M{-150 - 160 * k},{(k - 1) * 9} L-150,{(k - 1) * 4}", stroke="#ffffff", stroke_width=3,
                       opacity=0.55, stroke_linecap="round") for k in range(3)]
    parts += [poly([(0, 0), (-70, -11), (-96, -9), (-96, 9), (-70, 11)], blade),
              poly([(0, 0), (-70, 11), (-96, 9), (-96, 0)], shade(blade, 0.22)),
              rect(-104, -16, 8, 32, "#c98f22", rx=3), rect(-150, -7, 48, 14, "#5a3a2a", rx=6),
              circle(-152, 0, 7, "#c98f22")]
    return group(parts, transform=f"translate({x:.0f},{y:.0f}) rotate({angle:.1f}) scale({s:.2f})")


def arrow(x, y, angle, length=220):
    s = length / 220
    parts = [path("M-220,0 L-10,0", stroke="#8a5a3c", stroke_width=6, stroke_linecap="round"),
             poly([(0, 0), (-26, -10), (-20, 0), (-26, 10)], "#c8ccd8"),
             poly([(-220, 0), (-196, -12), (-176, -12), (-196, 0)], "#f06a5a"),
             poly([(-220, 0), (-196, 12), (-176, 12), (-196, 0)], "#c44a44")]
    return group(parts, transform=f"translate({x:.0f},{y:.0f}) rotate({angle:.1f}) scale({s:.2f})")


def impact(x, y, r, fill="#fff3b0", rim="#ffb347", n=12, seed=3):
    rng = random.Random(seed)
    out = []
    for k, (rr, c) in enumerate(((r, rim), (r * 0.72, fill))):
        p = []
        for i in range(n * 2):
            a = i * math.pi / n + k * 0.2
            d = rr if i % 2 == 0 else rr * rng.uniform(0.42, 0.58)
            p.append((x + d * math.cos(a), y + d * math.sin(a)))
        out.append(poly(p, c))
    return group(out)


def sound_rings(x, y, colour, n=4, step=46, start=30, spread=50):
    parts = []
    for k in range(n):
        r = start + k * step
        parts.append(path(f"M{x + r * math.cos(math.radians(-spread)):.0f},{y + r * math.sin(math.radians(-spread)):.0f} "
                          f"A{r},{r} 0 0 1 {x + r * math.cos(math.radians(spread)):.0f},"
                          f"{y + r * math.sin(math.radians(spread)):.0f}", stroke=colour, stroke_width=8 - k,
                          stroke_linecap="round", opacity=round(0.95 - k * 0.18, 2)))
    return group(parts)


def note(x, y, s, colour):
    return group([ellipse(x, y, 13 * s, 9 * s, colour, transform=f"rotate(-20 {x} {y})"),
                  path(f"M{x + 11 * s:.0f},{y - 3 * s:.0f} l0,{-44 * s:.0f} l18,{10 * s:.0f}", stroke=colour,
                       stroke_width=5 * s, stroke_linecap="round", stroke_linejoin="round")])


def flames(cx, cy, r, seed=5, colours=("#c8101e", "#ff7a2e", "#ffd45e")):
    rng = random.Random(seed)
    parts = []
    for k, c in enumerate(colours):
        rr = r * (1 - k * 0.28)
        for i in range(9):
            a = rng.uniform(-math.pi, 0) - 0.2
            x, y = cx + rr * 0.5 * math.cos(a), cy + rr * 0.4 * math.sin(a)
            h = rr * rng.uniform(0.7, 1.2)
            parts.append(path(f"M{x - rr * 0.35:.0f},{y + rr * 0.3:.0f} Q{x - rr * 0.3:.0f},{y - h * 0.5:.0f} "
                              f"{x + rng.uniform(-20, 20):.0f},{y - h:.0f} Q{x + rr * 0.3:.0f},{y - h * 0.4:.0f} "
                              f"{x + rr * 0.35:.0f},{y + rr * 0.3:.0f}Z", c))
        parts.append(ellipse(cx, cy, rr * 0.62, rr * 0.5, c))
    return group(parts)


def big_fist(cx, cy, s, facing=1, wrap="#ffffff"):
    """Eva's wrapped fist seen from the side, knuckles toward facing."""
    parts = [rect(-150, -34, 120, 68, "#f2c29b", rx=30), rect(-110, -36, 60, 72, wrap, rx=14),
             path("M-100,-34 l0,68 M-80,-36 l0,72 M-62,-35 l0,70", stroke="#d8dde8", stroke_width=3),
             rect(-46, -60, 104, 112, "#f2c29b", rx=40), rect(28, -58, 34, 110, "#f9dcc4", rx=16),
             path("M30,-30 l30,0 M30,0 l32,0 M30,26 l30,0", stroke="#d99a74", stroke_width=5, stroke_linecap="round"),
             path("M-40,22 C-10,40 20,36 34,20", stroke="#d99a74", stroke_width=6, stroke_linecap="round"),
             rect(-38, -56, 60, 14, "#ffffff", rx=7, opacity=0.35)]
    return group(parts, transform=f"translate({cx},{cy}) scale({s * facing:.2f},{s:.2f})")


def ship(x, y, s, hull="#141826", sail="#232a3e", light=None):
    parts = [path("M-170,0 L170,0 L130,60 L-140,60Z", hull),
             path("M-170,0 L-200,-26 L-150,-6Z", hull), rect(-6, -260, 10, 262, hull),
             path("M4,-250 C90,-200 100,-80 4,-30Z", sail), path("M-6,-240 C-100,-190 -110,-80 -6,-30Z", shade(sail, 0.2)),
             rect(-120, -22, 250, 24, hull)]
    if light:
        parts.insert(0, circle(-40, -30, 120, light, opacity=0.22))
        parts += [circle(-40, -30, 26, light, opacity=0.9), poly(star_points(-40, -30, 18, 7), "#e8fbff")]
    return group(parts, transform=f"translate({x},{y}) scale({s})")


def wave_wall(doc, x0, x1, base, top, colour, foam="#e9f8ff", seed=2):
    rng = random.Random(seed)
    pts = [(x0, base)]
    n = 7
    for i in range(n + 1):
        x = x0 + (x1 - x0) * i / n
        pts.append((x, top + rng.uniform(-40, 40)))
    pts.append((x1, base))
    d = "M" + " L".join(f"{x:.0f},{y:.0f}" for x, y in pts) + "Z"
    doc.add(path(d, colour))
    for x, y in pts[1:-1]:
        doc.add(path(f"M{x - 60:.0f},{y + 10:.0f} Q{x:.0f},{y - 40:.0f} {x + 50:.0f},{y + 20:.0f} "
                     f"Q{x + 10:.0f},{y + 6:.0f} {x - 10:.0f},{y + 30:.0f}Z", foam))


def drops(doc, cx, cy, r, n, seed, colour="#bfe9ff"):
    rng = random.Random(seed)
    for _ in range(n):
        a = rng.uniform(0, 2 * math.pi)
        d = rng.uniform(r * 0.3, r)
        x, y = cx + d * math.cos(a), cy + d * math.sin(a)
        s = rng.uniform(6, 16)
        rot = math.degrees(a) + 90
        doc.add(path(f"M{x:.0f},{y - s * 1.6:.0f} Q{x + s:.0f},{y:.0f} {x:.0f},{y + s * 0.6:.0f} "
                     f"Q{x - s:.0f},{y:.0f} {x:.0f},{y - s * 1.6:.0f}Z", colour,
                     transform=f"rotate({rot:.0f} {x:.0f} {y:.0f})", opacity=0.9))


# ---------------------------------------------------------------- the moments

def ch02_1():
    """Olivia's whistle echoes over the mountain bridge."""
    d = Doc(W, H)
    L = place(d, "rope_bridge", "day", 21)
    veil(d, "#2b3f73", 0.05, 0.35)
    d.add(shadow(250, 980, 220))
    d.add(figure(250, 980, 620, "olivia", "whistle", 1, light=L.c))
    d.add(sound_rings(300, 520, "#ffffff", n=5, step=55, start=50))
    for x, y, s in ((470, 380, 1.2), (560, 470, 1.0), (620, 330, 0.8), (420, 260, 0.7)):
        d.add(note(x, y, s, "#ffffff"))
    for y in (300, 420, 640):
        d.add(path(f"M-20,{y} C200,{y - 30} 400,{y + 30} 740,{y - 10}", stroke="#ffffff", stroke_width=4, opacity=0.5,
                   stroke_linecap="round"))
    return d


def ch02_2():
    """Eva's flurry of punches; Olivia blocks every one with her sheath."""
    d = Doc(W, H)
    speed_lines(d, 430, 470, "#ffb347", "#fff3c0", seed=22)
    sheath = group([path("M40,-250 L40,-20", stroke="#3a2a4a", stroke_width=16, stroke_linecap="round"),
                    path("M40,-250 L40,-210", stroke="#c98f22", stroke_width=16, stroke_linecap="round")])
    d.add(figure(600, 1000, 600, "olivia", "guard", -1, props=[sheath]))
    for k, (x, y, a) in enumerate(((400, 330, -14), (430, 470, 0), (410, 610, 12))):
        d.add(group([big_fist(x, y, 0.9 + k * 0.05)], opacity=0.55 if k != 1 else 1,
                    transform=f"rotate({a} {x} {y})"))
        d.add(impact(x + 80, y, 62 if k == 1 else 44, seed=k))
    d.add(figure(150, 1010, 640, "eva", "punch", 1))
    return d


def ch04_1():
    """A warning poster torn from a tree in the deep forest: the five Knights Beast under their long-eared leader."""
    d = Doc(W, H)
    place(d, "forest_road", "golden", 41)
    veil(d, "#2a1a10", 0.15, 0.5)
    ink, paper = "#4a3020", "#efe0bc"
    # the poster, torn off its nail: ragged lower corner, a hole at the top
    px, py, pw, ph = 130, 110, 460, 640
    edge = [(px, py), (px + pw, py + 10), (px + pw - 6, py + ph - 90), (px + pw - 40, py + ph - 60),
            (px + pw - 70, py + ph - 10), (px + pw - 120, py + ph - 40), (px + pw - 170, py + ph)]
    edge += [(px + pw - 230 - k * 40, py + ph - (12 if k % 2 else 0)) for k in range(6)] + [(px + 4, py + ph - 20)]
    d.add(poly([(x + 14, y + 16) for x, y in edge], "#000000", opacity=0.3))
    d.add(poly(edge, paper), poly(edge, "none", stroke=shade(paper, 0.25), stroke_width=4))
    d.add(circle(px + pw / 2, py + 28, 9, shade(paper, 0.45)))
    # the warning: a red band with a warning sign either side
    d.add(rect(px + 30, py + 56, pw - 60, 86, "#c8414b", rx=8))
    for x in (px + 84, px + pw - 84):
        d.add(poly([(x, py + 66), (x + 36, py + 132), (x - 36, py + 132)], "#fff3c0"),
              rect(x - 4, py + 86, 8, 28, "#c8414b"), circle(x, py + 122, 5, "#c8414b"))
    for k, w in enumerate((170, 120)):
        d.add(rect(px + pw / 2 - w / 2, py + 80 + k * 30, w, 12, "#fff3c0", rx=6))

    def head(cx, cy, r, kind):
        parts = []
        if kind == "rabbit":
            parts += [ellipse(cx - r * 0.4, cy - r * 1.5, r * 0.28, r * 0.9, paper, stroke=ink, stroke_width=5),
                      ellipse(cx + r * 0.4, cy - r * 1.5, r * 0.28, r * 0.9, paper, stroke=ink, stroke_width=5)]
        if kind == "deer":
            parts += [path(f"M{cx - r * 0.5},{cy - r * 0.8} l{-r * 0.3},{-r * 0.7} m{r * 0.15},{r * 0.35} l{-r * 0.4},{-r * 0.1} "
                           f"M{cx + r * 0.5},{cy - r * 0.8} l{r * 0.3},{-r * 0.7} m{-r * 0.15},{r * 0.35} l{r * 0.4},{-r * 0.1}",
                           stroke=ink, stroke_width=5, stroke_linecap="round")]
        if kind == "cow":
            parts += [path(f"M{cx - r * 0.7},{cy - r * 0.6} q{-r * 0.5},{-r * 0.2} {-r * 0.4},{-r * 0.8} "
                           f"M{cx + r * 0.7},{cy - r * 0.6} q{r * 0.5},{-r * 0.2} {r * 0.4},{-r * 0.8}",
                           stroke=ink, stroke_width=6, stroke_linecap="round")]
        if kind == "pig":
            parts += [poly([(cx - r * 0.8, cy - r * 0.5), (cx - r * 0.6, cy - r * 1.2), (cx - r * 0.2, cy - r * 0.85)], paper,
                           stroke=ink, stroke_width=5),
                      poly([(cx + r * 0.8, cy - r * 0.5), (cx + r * 0.6, cy - r * 1.2), (cx + r * 0.2, cy - r * 0.85)], paper,
                           stroke=ink, stroke_width=5)]
        parts.append(circle(cx, cy, r, paper, stroke=ink, stroke_width=6))
        parts += [circle(cx - r * 0.35, cy - r * 0.1, r * 0.1, ink), circle(cx + r * 0.35, cy - r * 0.1, r * 0.1, ink)]
        if kind == "pig":
            parts += [ellipse(cx, cy + r * 0.35, r * 0.34, r * 0.24, "none", stroke=ink, stroke_width=4),
                      circle(cx - r * 0.1, cy + r * 0.35, r * 0.06, ink), circle(cx + r * 0.1, cy + r * 0.35, r * 0.06, ink)]
        elif kind == "duck":
            parts.append(ellipse(cx, cy + r * 0.38, r * 0.45, r * 0.18, "#f2c14e", stroke=ink, stroke_width=4))
        elif kind == "cow":
            parts += [ellipse(cx, cy + r * 0.45, r * 0.5, r * 0.28, "none", stroke=ink, stroke_width=4),
                      circle(cx + r * 0.5, cy - r * 0.5, r * 0.22, ink)]
        elif kind == "deer":
            parts.append(circle(cx + r * 0.62, cy - r * 0.72, r * 0.16, "#ff8fa3"))
        else:
            parts.append(path(f"M{cx - r * 0.25},{cy + r * 0.4} q{r * 0.25},{r * 0.2} {r * 0.5},0", stroke=ink,
                              stroke_width=4, stroke_linecap="round"))
        return group(parts)

    # the leader at the top, crowned; the four below her
    d.add(head(px + pw / 2, py + 290, 64, "rabbit"))
    d.add(poly([(px + pw / 2 - 30, py + 220), (px + pw / 2 - 20, py + 196), (px + pw / 2, py + 214),
                (px + pw / 2 + 20, py + 196), (px + pw / 2 + 30, py + 220)], "#f2c14e", stroke=ink, stroke_width=3))
    for k, kind in enumerate(("deer", "pig", "duck", "cow")):
        d.add(head(px + 80 + k * 100, py + 480, 40, kind))
    for k in range(3):
        d.add(rect(px + 70, py + 560 + k * 22, pw - 140 - k * 60, 8, shade(paper, 0.3), rx=4))
    return d


def ch06_1():
    """Pig laughs up on the ceiling beams of the Gull's Nest, and knives rain down at Eva."""
    d = Doc(W, H)
    L = place(d, "inn", "dusk", 61, harbour=True)
    veil(d, "#2a1020", 0.2, 0.5)
    beam = L.c("wood2")
    d.add(rect(-10, 300, W + 20, 46, beam), rect(-10, 336, W + 20, 10, shade(beam, 0.25)))
    d.add(figure(560, 302, 250, "pig", "throw", -1, light=L.c))
    d.add(shadow(330, 1010, 220))
    d.add(figure(330, 1010, 560, "eva", "guard", 1, light=L.c))
    d.add(figure(140, 1040, 470, "ethan", "reach", 1, light=L.c))
    for x, y, a in ((250, 560, 118), (420, 470, 104), (150, 420, 125), (520, 690, 110), (330, 330, 112)):
        d.add(knife(x, y, a, 150))
    for x, y, a in ((620, 980, 95), (80, 900, 100)):
        d.add(knife(x, y, a, 130, trail=False))
    return d


def ch06_2():
    """Black-hooded archers line the rooftops round the inn, the Knights Beast below, arrows pouring in."""
    d = Doc(W, H)
    L = place(d, "alley", "night", 62)
    veil(d, "#0b1024", 0.2, 0.5)
    hood = "#10121e"
    for x, y, f in ((70, 520, 1), (190, 440, 1), (560, 470, -1), (660, 560, -1), (300, 380, 1), (440, 380, -1)):
        bow = path(f"M40,-150 Q90,-110 40,-60", stroke="#3a2a2a", stroke_width=5)
        d.add(figure(x, y, 150, "vodi", "reach", f, silhouette=hood, props=[bow]))
    rng = random.Random(62)
    for _ in range(22):
        x, y = rng.uniform(200, 520), rng.uniform(380, 900)
        a = 62 + rng.uniform(-8, 8) if x < 360 else 118 + rng.uniform(-8, 8)
        d.add(arrow(x, y, a, rng.uniform(120, 190)))
    beast = "#1c1a2a"
    for who, x, f in (("rabbit", 110, 1), ("pig", 250, 1), ("rabbit", 470, -1), ("pig", 610, -1)):
        d.add(figure(x, 1040, 330, who, "stand", f, silhouette=beast))
    vignette(d, strength=0.5)
    return d


def ch07_1():
    """In the dark alley Eva holds the wounded Shrimp tight, an arrow in his tail."""
    d = Doc(W, H)
    L = place(d, "alley", "night", 71)
    veil(d, "#0b1024", 0.35, 0.6)
    smoke = d.linear([(0, ("#8a90a8", 0.45)), (1, ("#8a90a8", 0))])
    d.add(rect(0, 0, W, 420, smoke))
    for x, y, a in ((150, 520, 20), (600, 610, 160), (560, 380, 170)):
        d.add(group([arrow(x, y, a, 150)], opacity=0.9))
    d.add(shadow(360, 1010, 360))
    d.add(figure(360, 1010, 600, "eva", "carry", 1, light=lambda c: mix(c, "#6a7ab0", 0.3)))
    # Shrimp curled in her arms
    sx, sy = 440, 720
    body = "#f28a5a"
    for k in range(5):
        d.add(ellipse(sx - 10 + k * 22, sy - abs(k - 2) * 8 - k * 4, 26 - k * 3, 20 - k * 2, shade(body, 0.06 * (k % 2))))
    d.add(circle(sx - 22, sy - 4, 26, body), circle(sx - 32, sy - 12, 6, "#1a2340"),
          path(f"M{sx - 40},{sy - 26} q-30,-40 -70,-44 M{sx - 34},{sy - 28} q-10,-50 -50,-70", stroke=body,
               stroke_width=3, fill="none"),
          poly([(sx + 92, sy - 30), (sx + 124, sy - 56), (sx + 120, sy - 14)], body))
    d.add(group([arrow(sx + 116, sy - 34, 35, 110)]))
    rng = random.Random(7)
    for _ in range(30):
        x, y = rng.uniform(0, W), rng.uniform(0, 950)
        d.add(ellipse(x, y, 3, 3, "#ffffff", opacity=round(rng.uniform(0.15, 0.5), 2)))
    return d


def ch07_2():
    """In the warehouse Eva's blazing fist bends the iron bars of Olivia's cage."""
    d = Doc(W, H)
    speed_lines(d, 480, 470, "#5a0c14", "#ff7a2e", seed=72)
    d.add(flames(520, 470, 300, 72))
    iron = "#3a3440"
    for k, x in enumerate((380, 460, 560, 640)):
        bend = (-70, -40, 40, 70)[k]
        d.add(path(f"M{x},-20 L{x},330 Q{x + bend},470 {x},610 L{x},980", stroke=iron, stroke_width=18,
                   stroke_linecap="round", fill="none"))
    d.add(rect(340, 120, 340, 18, iron), rect(340, 820, 340, 18, iron))
    d.add(big_fist(480, 470, 1.5))
    d.add(impact(620, 470, 80, "#fffbe0", "#ffd45e", 12, 9))
    d.add(figure(640, 960, 380, "olivia", "stand", -1, silhouette="#2a1018"))
    d.add(figure(130, 1030, 620, "eva", "punch", 1))
    return d


def ch07_3():
    """Eva carries the wounded Sima away from the inn on the hill, into the dark night mist."""
    d = Doc(W, H)
    L = place(d, "seaside_road", "night", 73)
    veil(d, "#0b1024", 0.1, 0.4)
    for y, a in ((560, 0.45), (760, 0.35), (900, 0.5)):
        band = d.linear([(0, ("#aeb8d8", 0)), (0.5, ("#aeb8d8", a)), (1, ("#aeb8d8", 0))])
        d.add(rect(0, y - 110, W, 220, band))
    d.add(ellipse(300, 1000, 260, 26, "#0b1024", opacity=0.3))
    d.add(figure(320, 1000, 560, "eva", "carry", 1, light=L.c))
    d.add(figure(210, 630, 400, "sima", "stand", 1, rotate=96, light=L.c))
    return d


def ch08_1():
    """On the misty forest road Pig's fan of knives flies straight at Eva."""
    d = Doc(W, H)
    L = place(d, "forest_road", "morning", 81, mist=True)
    veil(d, "#3a1020", 0.05, 0.4)
    d.add(figure(560, 640, 300, "pig", "throw", -1, light=L.c))
    for k in range(7):
        a = 128 + k * 7
        r = 200 + ((k * 3) % 7) * 45
        x, y = 560 + r * math.cos(math.radians(a)), 470 + r * math.sin(math.radians(a))
        d.add(knife(x, y, a, 110 + r * 0.25))
    d.add(figure(160, 1040, 520, "eva", "guard", 1))
    return d


def ch10_1():
    """The black ship carries the blue light off across the moonless sea."""
    d = Doc(W, H)
    L = Light("night")
    sky(d, L, 640, random.Random(101), sun=None, clouds=3, stars=90)
    sea(d, L, 640, H, random.Random(102), waves=16)
    d.add(castle(600, 640, 0.5, L, lit=False))
    d.add(path("M600,440 L600,180", stroke="#2a3050", stroke_width=12))
    d.add(ship(260, 640, 0.9, light="#6ad8ff"))
    glow = d.linear([(0, ("#6ad8ff", 0.5)), (1, ("#6ad8ff", 0))])
    d.add(poly([(170, 660), (230, 660), (120, 980), (20, 980)], glow))
    vignette(d, strength=0.6)
    return d


def ch10_2():
    """The Star Tower sinks into darkness; the sea rises and roars."""
    d = Doc(W, H)
    L = place(d, "tower_cliff", "night", 103, star="none")
    veil(d, "#0b1024", 0.35, 0.3)
    wave_wall(d, -20, 740, H, 760, shade("#2d5a7a", 0.1), seed=4)
    wave_wall(d, -40, 760, H, 900, "#2d6a8a", seed=6)
    drops(d, 360, 800, 360, 40, 10)
    return d


def ch13_1():
    """Eva at the archive window gazes at the dark Star Tower."""
    d = Doc(W, H)
    d.add(rect(0, 0, W, H, "#3a2e3a"))
    # the window and what it shows
    clip = d.clip(path("M120,980 L120,300 A240,240 0 0 1 600,300 L600,980Z", "#000"))
    L = Light("night")
    inner = Doc(W, H)
    sky(inner, L, 760, random.Random(131), sun=None, clouds=2, stars=80)
    sea(inner, L, 760, H, random.Random(132))
    tx, base = 500, 780
    st = L.c("stone")
    inner.add(path(f"M{tx - 110},{base + 20} Q{tx},{base - 50} {tx + 120},{base + 20}Z", L.c("rock2")),
              poly([(tx - 40, base), (tx - 28, base - 360), (tx + 28, base - 360), (tx + 40, base)], st),
              poly([(tx + 4, base - 360), (tx + 28, base - 360), (tx + 40, base), (tx + 6, base)], shade(st, 0.15)),
              poly([(tx - 44, base - 360), (tx, base - 450), (tx + 44, base - 360)], L.c("roof2")),
              circle(tx, base - 390, 14, shade(st, 0.45)))
    d.defs += inner.defs
    d.add(group(inner.body, clip=clip))
    d.add(path("M120,980 L120,300 A240,240 0 0 1 600,300 L600,980", stroke="#6a5a4a", stroke_width=28))
    d.add(path("M360,62 L360,980 M120,520 L600,520", stroke="#6a5a4a", stroke_width=14))
    d.add(rect(80, 970, 560, 50, "#5a4a3a"))
    d.add(figure(330, 1220, 820, "eva", "stand", 1, silhouette="#1a1626"))
    vignette(d, strength=0.6)
    return d


def ch16_1():
    """Eva punches straight through the heart of the falling wave."""
    d = Doc(W, H)
    L = place(d, "marsh", "storm", 161)
    wave_wall(d, -40, 760, H, 180, "#2d6a8a", seed=16)
    burst = d.radial([(0, ("#e9f8ff", 1)), (0.6, ("#bfe9ff", 0.7)), (1, ("#bfe9ff", 0))])
    d.add(circle(380, 470, 260, burst))
    drops(d, 380, 470, 340, 70, 161)
    d.add(impact(380, 470, 110, "#ffffff", "#9fe0ff", 14, 16))
    d.add(figure(300, 1050, 640, "eva", "raise", 1))
    return d


def ch16_2():
    """A great rainbow rises over the western marsh."""
    d = Doc(W, H)
    L = place(d, "marsh", "morning", 162, sun_x=600, sun_y=200)
    for k, c in enumerate(("#e2434b", "#ff9a3c", "#ffe14d", "#5cc46a", "#3fa6e0", "#8a5ad0")):
        r = 620 - k * 26
        d.add(path(f"M{360 - r},{760} A{r},{r} 0 0 1 {360 + r},{760}", stroke=c, stroke_width=26, opacity=0.55))
    d.add(shadow(330, 1000, 200))
    d.add(figure(330, 1000, 600, "fiona", "staff", 1, light=L.c,
                 props=[path("M50,-200 L30,-10", stroke="#8a5a3c", stroke_width=8, stroke_linecap="round"),
                        circle(50, -204, 12, "#6fd0e0")]))
    return d


def epilogue_1():
    """Everyone cheers the new Brawnelle; the Star shines above the tower."""
    d = Doc(W, H)
    L = place(d, "courtyard", "day", 191)
    halo = d.radial([(0, ("#fff3b0", 1)), (1, ("#fff3b0", 0))])
    d.add(circle(360, 150, 140, halo), poly(star_points(360, 150, 40, 16), "#fffbe0"))
    rng = random.Random(191)
    for _ in range(70):
        x, y = rng.uniform(0, W), rng.uniform(0, 900)
        c = rng.choice(("#f06a5a", "#f2c14e", "#5bc0eb", "#5cc46a", "#ffffff"))
        d.add(rect(x, y, 10, 16, c, transform=f"rotate({rng.uniform(0, 180):.0f} {x:.0f} {y:.0f})"))
    for who, x, pose, f in (("sima", 110, "cheer", 1), ("liam", 230, "cheer", 1), ("rachel", 500, "cheer", -1),
                            ("linda", 620, "stand", -1)):
        d.add(figure(x, 960, 420, who, pose, f, light=L.c))
    d.add(shadow(360, 1040, 240))
    d.add(figure(360, 1040, 600, "eva", "raise", 1))
    return d


MOMENTS = [ch02_1, ch02_2, ch04_1, ch06_1, ch06_2, ch07_1, ch07_2, ch07_3, ch08_1, ch10_1, ch10_2, ch13_1,
           ch16_1, ch16_2, epilogue_1]

ASSETS = [Asset(f"Img_Illust/{fn.__name__}", "sprite", fn, fn.__doc__.strip().rstrip(".")) for fn in MOMENTS]
