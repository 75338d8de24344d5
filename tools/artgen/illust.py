"""Illustrations of story moments under Img_Illust/, 720 x 1280, faded in over the
story stage (GO_Illur1..3). Named <scene>_<n>, n = the illustration slot of that
scene. The moment sits in the upper 950 pixels: the text box covers the rest.

Slots as the cue tables use them: ch02_1 and ch02_2 are Illur1 (the whistle) and
Illur2 (the punches) of 02.Ch2; ch04_1 Illur1 of 04.Ch4; ch06_1 (knives) and ch06_2
(arrows) of 06.Ch6; ch07_1 (Sima struck), ch07_2 (the fire fist) and ch07_3 (home
at sunset) of 07.Ch7; ch08_1 of 08.Ch8; ch10_1 and ch10_2 of 10.Ch10; ch13_1 of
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
    """Rabbit cracks her whip in the forest."""
    d = Doc(W, H)
    L = place(d, "forest_clearing", "golden", 41)
    veil(d, "#3a1a3a", 0.1, 0.5)
    d.add(shadow(470, 1000, 240))
    d.add(figure(470, 1000, 640, "rabbit", "whip", -1, light=L.c))
    d.add(path("M520,490 C640,380 700,240 560,170 C430,110 250,230 150,160 C90,120 80,80 60,60",
               stroke="#5a3a2a", stroke_width=9, stroke_linecap="round"))
    d.add(path("M520,490 C640,380 700,240 560,170", stroke="#8a5a3c", stroke_width=4, stroke_linecap="round"))
    d.add(impact(60, 60, 90, "#fffbe0", "#ffd45e", 10, 4))
    for k in range(5):
        d.add(path(f"M{90 + k * 26},{130 + k * 18} l{40 + k * 6},{12 - k * 4}", stroke="#ffffff", stroke_width=5,
                   stroke_linecap="round", opacity=0.8))
    return d


def ch06_1():
    """Knives fly through Ethan's inn."""
    d = Doc(W, H)
    L = place(d, "inn", "dusk", 61)
    veil(d, "#2a1020", 0.15, 0.5)
    d.add(shadow(520, 1010, 220))
    d.add(figure(520, 1010, 560, "eva", "guard", -1, light=L.c))
    d.add(figure(150, 1040, 470, "ethan", "guard", 1, light=L.c, rotate=-8))
    for x, y, a in ((420, 300, 160), (640, 220, 150), (330, 520, 170), (700, 430, 165)):
        d.add(knife(x - 300, y, a - 180 + 360, 170))
    for x, y, a in ((70, 260, 195), (40, 640, 185)):
        d.add(knife(x, y, a - 180, 150, trail=False))
    return d


def ch06_2():
    """Arrows rain on the docks."""
    d = Doc(W, H)
    L = place(d, "docks", "dusk", 62)
    veil(d, "#2a1020", 0.25, 0.55)
    rng = random.Random(62)
    for _ in range(26):
        x, y = rng.uniform(80, 900), rng.uniform(-60, 760)
        d.add(arrow(x, y, 62 + rng.uniform(-5, 5), rng.uniform(150, 240)))
    d.add(shadow(360, 1020, 360))
    d.add(figure(300, 1020, 520, "eva", "guard", 1, light=L.c))
    d.add(figure(460, 1030, 420, "rachel", "guard", -1, light=L.c))
    for x, y in ((140, 960), (610, 880), (250, 900)):
        d.add(arrow(x, y, 70, 170))
    return d


def ch07_1():
    """Sima falls, struck while shielding Eva."""
    d = Doc(W, H)
    L = place(d, "docks", "night", 71)
    veil(d, "#0b1024", 0.35, 0.6)
    rays = [poly([(360, -40), (360 + k * 120 - 60, 1100), (360 + k * 120 + 20, 1100)], "#cfe4ff", opacity=0.08)
            for k in range(-3, 4)]
    d.add(group(rays))
    d.add(shadow(360, 1000, 420))
    d.add(figure(470, 1000, 580, "eva", "carry", -1, light=lambda c: mix(c, "#6a7ab0", 0.3)))
    d.add(figure(590, 640, 400, "sima", "stand", 1, rotate=-96, light=lambda c: mix(c, "#6a7ab0", 0.25)))
    rng = random.Random(7)
    for _ in range(40):
        x, y = rng.uniform(0, W), rng.uniform(0, 950)
        d.add(ellipse(x, y, 3, 3, "#ffffff", opacity=round(rng.uniform(0.2, 0.7), 2)))
    return d


def ch07_2():
    """Eva's fist bursts into flame."""
    d = Doc(W, H)
    speed_lines(d, 480, 470, "#5a0c14", "#ff7a2e", seed=72)
    d.add(flames(520, 470, 300, 72))
    d.add(big_fist(500, 470, 1.6))
    d.add(impact(650, 470, 90, "#fffbe0", "#ffd45e", 12, 9))
    d.add(figure(130, 1030, 620, "eva", "punch", 1))
    return d


def ch07_3():
    """Eva carries Sima home along the coast road at sunset."""
    d = Doc(W, H)
    L = place(d, "seaside_road", "dusk", 73, castle=True)
    veil(d, "#3a1a3a", 0.0, 0.35)
    d.add(ellipse(300, 1000, 260, 26, "#0b1024", opacity=0.3))
    d.add(figure(320, 1000, 560, "eva", "carry", 1, light=L.c))
    d.add(figure(210, 630, 400, "sima", "stand", 1, rotate=96, light=L.c))
    return d


def ch08_1():
    """Pig's fan of knives flies straight at Eva."""
    d = Doc(W, H)
    L = place(d, "canyon_road", "day", 81)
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
    L = place(d, "tower_cliff", "storm", 103, star="none")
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
    inner.add(castle(420, 780, 0.9, L, lit=False))
    d.defs += inner.defs
    d.add(group(inner.body, clip=clip))
    d.add(path("M120,980 L120,300 A240,240 0 0 1 600,300 L600,980", stroke="#6a5a4a", stroke_width=28))
    d.add(path("M360,62 L360,980 M120,520 L600,520", stroke="#6a5a4a", stroke_width=14))
    d.add(rect(80, 970, 560, 50, "#5a4a3a"))
    d.add(figure(330, 1220, 820, "eva", "stand", 1, silhouette="#1a1626"))
    d.add(ellipse(600, 860, 10, 5, "#c0c8d8"), circle(606, 858, 5, "none", stroke="#e8ecf4", stroke_width=2))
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
