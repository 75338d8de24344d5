"""The places of Brawnelle. Each painter fills a 720 x 1280 Doc for one Light.

Options (from assets/art/world/backgrounds.json) tune a painter: "horizon",
"lit" (lamps on), "door", "star" and so on. Story backgrounds keep the busy parts
in the upper half and at the sides: portraits stand in the middle and the text box
covers the bottom 330 pixels.
"""
import math

from scenery import (H, W, banner, candle, carpet, castle, door, flowers, floor, ground, hills,
                     house, lantern, mountains, pillar, pine, reed, road, rock, round_tree, sea,
                     shooting_star, sky, sparkle_path, star_emblem, throne, trunk_column, tufts, wall,
                     window)
from svg import arch_path, circle, ellipse, group, mix, path, poly, rect, shade, star_points, tint


def _sun(L, o, x=520, y=260, r=56):
    if L.time in ("night",):
        return (o.get("moon_x", 560), o.get("moon_y", 190), 44)
    if L.time == "storm":
        return None
    if L.time in ("dusk", "blood"):
        return (o.get("sun_x", 200), o.get("sun_y", o.get("horizon", 700) - 60), 70)
    return (o.get("sun_x", x), o.get("sun_y", y), r)


def _sky(doc, L, rng, o, horizon):
    stars = 140 if L.time == "night" else (30 if L.time == "dusk" else 0)
    sky(doc, L, horizon, rng, sun=_sun(L, o), clouds=o.get("clouds", 3 if not L.dark else 2),
        stars=stars, moon=L.time == "night")


def _far_tower(doc, L, tx, base, s=1.0, light="lit"):
    """The Star Tower far out at sea on its rock: light "lit" (the Sea Star home) or "dark"."""
    doc.add(path(f"M{tx - 70 * s},{base + 20 * s} Q{tx},{base - 40 * s} {tx + 80 * s},{base + 20 * s}Z", L.c("rock2")))
    st = L.c("stone")
    doc.add(poly([(tx - 26 * s, base), (tx - 18 * s, base - 230 * s), (tx + 18 * s, base - 230 * s), (tx + 26 * s, base)], st))
    doc.add(poly([(tx + 2 * s, base - 230 * s), (tx + 18 * s, base - 230 * s), (tx + 26 * s, base), (tx + 4 * s, base)],
                 shade(st, 0.15)))
    doc.add(poly([(tx - 28 * s, base - 230 * s), (tx, base - 290 * s), (tx + 28 * s, base - 230 * s)], L.c("roof2")))
    if light == "lit":
        halo = doc.radial([(0, ("#fff3b0", 0.8)), (1, ("#fff3b0", 0))])
        doc.add(circle(tx, base - 250 * s, 50 * s, halo), poly(star_points(tx, base - 252 * s, 12 * s, 5 * s), "#fffbe0"))
    else:
        doc.add(circle(tx, base - 250 * s, 9 * s, shade(st, 0.45)))


# ================================================================ outdoors

def seaside_road(doc, L, rng, o):
    hz = o.get("horizon", 560)
    _sky(doc, L, rng, o, hz)
    sea(doc, L, hz, hz + 160, rng)
    s = _sun(L, o)
    if s:
        sparkle_path(doc, L, s[0], hz, hz + 150, tint(L.sun, 0.2))
    doc.add(path(f"M-20,{hz + 20} C120,{hz - 120} 220,{hz - 90} 300,{hz + 30} L300,{hz + 200} L-20,{hz + 200}Z",
                 L.haze("rock", 0.25)))
    doc.add(path(f"M-20,{hz + 20} C60,{hz - 60} 120,{hz - 90} 180,{hz - 40} L100,{hz + 200} L-20,{hz + 200}Z",
                 L.haze("grass2", 0.2)))
    hills(doc, L, rng, hz + 140, 60, "grass", 4)
    road(doc, L, 470, hz + 110, 560, bend=60)
    tufts(doc, L, rng, hz + 180, H, 40)
    flowers(doc, L, rng, hz + 200, H - 100, 34)
    doc.add(round_tree(80, hz + 330, 1.5, L), round_tree(660, hz + 250, 1.1, L, "leaf2"))
    if o.get("castle"):
        doc.add(castle(610, hz + 10, 0.35, L, lit=L.dark))
    if o.get("tower"):
        _far_tower(doc, L, o.get("tower_x", 420), hz + 4, o.get("tower_scale", 0.55), o["tower"])
    if o.get("balcony"):
        # seen from a castle balcony: a stone balustrade across the foreground
        st = L.c("stone")
        top = o.get("balcony_y", H - 420)
        doc.add(rect(0, top, W, 26, tint(st, 0.06)), rect(0, top + 22, W, 6, shade(st, 0.2)))
        for x in range(10, W, 58):
            doc.add(path(f"M{x + 8},{top + 28} Q{x - 4},{top + 80} {x + 10},{top + 130} L{x + 30},{top + 130} "
                         f"Q{x + 44},{top + 80} {x + 32},{top + 28}Z", st),
                    rect(x + 22, top + 28, 10, 102, shade(st, 0.12)))
        doc.add(rect(0, top + 130, W, 24, st), rect(0, top + 154, W, H - top - 154, L.c("stone2")),
                rect(0, top + 154, W, 8, L.sh("stone2", 0.2)))
        for x in (0, W - 70):
            doc.add(rect(x, top - 40, 70, H - top + 40, st), rect(x + 44, top - 40, 26, H - top + 40, shade(st, 0.14)),
                    rect(x - 8, top - 56, 86, 20, tint(st, 0.08), rx=4))


def forest_road(doc, L, rng, o):
    hz = o.get("horizon", 640)
    _sky(doc, L, rng, o, hz)
    for k, (depth, n, s) in enumerate(((0.55, 9, 0.9), (0.3, 7, 1.3))):
        for i in range(n):
            x = (i + rng.uniform(0.1, 0.9)) * W / n
            doc.add(group([round_tree(x, hz + 60 + k * 40, s, L, "leaf2" if i % 2 else "leaf")],
                          opacity=1 - depth * 0.6))
    ground(doc, L, hz + 40, "grass2")
    road(doc, L, 360, hz + 50, 440, bend=-30)
    for x, w in ((40, 70), (150, 40), (600, 56), (700, 80)):
        doc.add(trunk_column(x, w, -10, hz + 150 + w, L))
    doc.add(path(f"M-40,-20 Q200,140 380,60 T760,40 L760,-40 L-40,-40Z", L.c("leaf2")))
    doc.add(path(f"M-40,-20 Q160,200 260,90 Q330,160 420,80 Q520,190 760,80 L760,-40 L-40,-40Z", L.c("leaf")))
    if not L.dark:
        # Shafts of sun through the canopy fade out before the ground, and their
        # edges are soft: a battle on a wide screen shows them several times larger.
        shaft = doc.linear([(0, ("#fff8d8", 0.14)), (0.55, ("#fff8d8", 0.14)), (1, ("#fff8d8", 0))])
        soft = doc.blur(10)
        for x in (240, 420):
            doc.add(poly([(x, 0), (x + 70, 0), (x + 170, hz + 100), (x + 60, hz + 100)], shaft, filter=soft))
    tufts(doc, L, rng, hz + 60, H, 50, "leaf2")
    flowers(doc, L, rng, hz + 120, H - 60, 16, ("#ffffff", "#ffd45e"))
    if o.get("mist"):
        # low morning mist along the road
        for y, a in ((hz - 60, 0.5), (hz + 90, 0.6), (hz + 260, 0.35)):
            band = doc.linear([(0, ("#f4f6f8", 0)), (0.5, ("#f4f6f8", a)), (1, ("#f4f6f8", 0))])
            doc.add(rect(0, y - 90, W, 180, band))


def forest_clearing(doc, L, rng, o):
    hz = o.get("horizon", 620)
    _sky(doc, L, rng, o, hz)
    for i in range(11):
        x = i * 72 + rng.uniform(-10, 10)
        doc.add(group([pine(x, hz + 40, 1.6 + rng.uniform(0, 0.6), L)], opacity=0.75))
    ground(doc, L, hz + 20, "grass")
    doc.add(ellipse(W / 2, hz + 330, 420, 150, L.hi("grass", 0.12)))
    for x, s in ((60, 2.1), (680, 2.3), (150, 1.6), (580, 1.5)):
        doc.add(round_tree(x, hz + 260 + s * 40, s, L, "leaf2"))
    doc.add(group([rect(470, hz + 260, 70, 30, L.c("wood")), ellipse(505, hz + 260, 35, 12, L.hi("wood", 0.2))]))
    doc.add(rock(220, hz + 300, 1.0, L))
    tufts(doc, L, rng, hz + 80, H, 46)
    flowers(doc, L, rng, hz + 120, H - 40, 40)


def mountain_path(doc, L, rng, o):
    hz = o.get("horizon", 700)
    _sky(doc, L, rng, o, hz)
    mountains(doc, L, rng, hz - 40, 380, 0.55, 3, snow=True)
    mountains(doc, L, rng, hz + 40, 260, 0.25, 4, colour="rock2")
    for i in range(8):
        doc.add(pine(30 + i * 95 + rng.uniform(-20, 20), hz + 120, 0.9, L))
    hills(doc, L, rng, hz + 110, 40, o.get("earth", "earth"), 5)
    road(doc, L, 300, hz + 100, 480, bend=80, colour="path")
    for x, y, s in ((90, hz + 330, 1.6), (640, hz + 260, 1.2), (560, H - 160, 2.2)):
        doc.add(rock(x, y, s, L))
    tufts(doc, L, rng, hz + 140, H, 24, "grass2")


def rope_bridge(doc, L, rng, o):
    hz = o.get("horizon", 600)
    _sky(doc, L, rng, o, hz)
    mountains(doc, L, rng, hz + 20, 340, 0.5, 3, snow=True)
    doc.add(rect(0, hz + 40, W, 400, L.haze("far2", 0.4)))
    mist = doc.linear([(0, (L.sky1, 0)), (1, (L.sky1, 0.9))])
    doc.add(rect(0, hz + 100, W, 300, mist))
    # cliffs left and right
    doc.add(path(f"M-10,{hz - 60} L170,{hz - 20} L230,{hz + 120} L200,{H} L-10,{H}Z", L.c("rock2")))
    doc.add(path(f"M170,{hz - 20} L230,{hz + 120} L200,{H} L150,{H} L160,{hz + 60}Z", L.sh("rock2", 0.18)))
    doc.add(path(f"M730,{hz - 100} L540,{hz - 30} L500,{hz + 140} L560,{H} L730,{H}Z", L.c("rock")))
    doc.add(path(f"M540,{hz - 30} L500,{hz + 140} L520,{H} L580,{H} L590,{hz + 60}Z", L.sh("rock", 0.16)))
    doc.add(path(f"M-10,{hz - 60} L170,{hz - 20} L200,{hz - 10} L-10,{hz - 20}Z", L.c("grass")))
    doc.add(path(f"M730,{hz - 100} L540,{hz - 30} L560,{hz - 20} L730,{hz - 70}Z", L.c("grass")))
    # the bridge, sagging from cliff to cliff
    wood, rope = L.c("wood"), L.c("#6b4a30")
    x0, x1, y0, sag = 180, 545, hz - 20, 70
    for i in range(0, 23):
        t = i / 22
        x = x0 + (x1 - x0) * t
        y = y0 + sag * 4 * t * (1 - t)
        doc.add(rect(x - 7, y, 14, 12, wood if i % 2 else shade(wood, 0.12), rx=2))
    doc.add(path(f"M{x0},{y0} Q{(x0 + x1) / 2},{y0 + sag * 2} {x1},{y0}", stroke=rope, stroke_width=4))
    doc.add(path(f"M{x0},{y0 - 50} Q{(x0 + x1) / 2},{y0 + sag * 2 - 60} {x1},{y0 - 50}", stroke=rope, stroke_width=4))
    for x in (x0, x1):
        doc.add(rect(x - 6, y0 - 60, 12, 64, L.c("wood2"), rx=3))
    for i in range(1, 12):
        t = i / 12
        x = x0 + (x1 - x0) * t
        y = y0 + sag * 4 * t * (1 - t)
        doc.add(path(f"M{x:.0f},{y:.0f} L{x:.0f},{y - 50 - 4 * t * (1 - t) * 10:.0f}", stroke=rope, stroke_width=2))
    doc.add(pine(60, hz - 20, 1.3, L), pine(660, hz - 60, 1.5, L))
    # near ledge where the travellers stand
    doc.add(path(f"M-10,{hz + 420} Q360,{hz + 360} 730,{hz + 430} L730,{H} L-10,{H}Z", L.c("earth")))
    doc.add(path(f"M-10,{hz + 520} Q360,{hz + 470} 730,{hz + 530} L730,{H} L-10,{H}Z", L.sh("earth", 0.1)))
    tufts(doc, L, rng, hz + 400, H, 20)


def canyon_road(doc, L, rng, o):
    hz = o.get("horizon", 660)
    _sky(doc, L, rng, o, hz)
    mountains(doc, L, rng, hz, 300, 0.45, 4, colour="#c98a6a")
    for side in (0, 1):
        x = -10 if side == 0 else 730
        dx = 1 if side == 0 else -1
        c = L.c("#d9896a") if side == 0 else L.c("#c4785e")
        doc.add(path(f"M{x},{hz - 320} L{x + dx * 200},{hz - 260} L{x + dx * 240},{hz + 80} L{x + dx * 180},{hz + 140} "
                     f"L{x + dx * 200},{H} L{x},{H}Z", c))
        for k in range(5):
            y = hz - 250 + k * 80
            doc.add(rect(min(x, x + dx * 210), y, 210, 6, shade(c, 0.14)))
    ground(doc, L, hz + 60, "earth")
    road(doc, L, 360, hz + 60, 420)
    for x, y, s in ((120, H - 280, 1.4), (600, H - 220, 1.8), (250, hz + 160, 0.7)):
        doc.add(rock(x, y, s, L, "#b98a72"))
    tufts(doc, L, rng, hz + 100, H, 18, "reed")


def river_bridge(doc, L, rng, o):
    hz = o.get("horizon", 620)
    _sky(doc, L, rng, o, hz)
    mountains(doc, L, rng, hz + 10, 220, 0.5, 4)
    hills(doc, L, rng, hz + 40, 50, "grass2", 5)
    water = doc.linear([(0, L.c("water")), (1, L.c("sea2"))])
    doc.add(path(f"M300,{hz + 60} L420,{hz + 60} L720,{H - 200} L720,{H} L0,{H} L0,{H - 200}Z", water))
    for k in range(10):
        y = hz + 90 + k * 45
        doc.add(rect(320 - k * 30 + rng.uniform(0, 200), y, 40 + k * 8, 3, L.hi("foam", 0), opacity=0.5, rx=1.5))
    # stone arch bridge across the river
    st = L.c("stone")
    by = hz + 170
    doc.add(path(f"M60,{by} L660,{by} L660,{by + 120} L520,{by + 120} Q360,{by - 10} 200,{by + 120} L60,{by + 120}Z", st))
    doc.add(rect(60, by - 40, 600, 40, tint(st, 0.06)))
    doc.add(rect(60, by - 40, 600, 8, shade(st, 0.14)))
    for x in range(80, 660, 60):
        doc.add(rect(x, by - 70, 30, 30, st, rx=4), rect(x + 16, by - 70, 14, 30, shade(st, 0.14)))
    doc.add(path(f"M200,{by + 120} Q360,{by - 10} 520,{by + 120} L500,{by + 120} Q360,{by + 20} 220,{by + 120}Z",
                 shade(st, 0.2)))
    ground(doc, L, H - 240, "grass")
    doc.add(path(f"M-10,{H - 240} Q200,{H - 290} 420,{H - 240} L420,{H} L-10,{H}Z", L.c("grass")))
    tufts(doc, L, rng, H - 240, H, 20)
    for x in (40, 690):
        doc.add(round_tree(x, hz + 150, 1.3, L))


def village(doc, L, rng, o):
    hz = o.get("horizon", 640)
    _sky(doc, L, rng, o, hz)
    if o.get("falling_star"):
        shooting_star(doc, 470, 260, 300, angle=150)
    hills(doc, L, rng, hz - 30, 60, "grass2", 4, shadow=False)
    # observatory on the hill top
    st = L.c("stone")
    ox, oy = 500, hz - 80
    doc.add(rect(ox - 50, oy - 120, 100, 140, st), rect(ox + 10, oy - 120, 40, 140, shade(st, 0.14)))
    doc.add(path(f"M{ox - 62},{oy - 118} A62,62 0 0 1 {ox + 62},{oy - 118}Z", L.c("#6d8fc8")))
    doc.add(path(f"M{ox},{oy - 180} A62,62 0 0 1 {ox + 62},{oy - 118} L{ox},{oy - 118}Z", L.sh("#6d8fc8", 0.15)))
    doc.add(rect(ox - 10, oy - 182, 20, 62, shade(st, 0.45)))
    doc.add(poly([(ox + 4, oy - 170), (ox + 90, oy - 230), (ox + 96, oy - 218), (ox + 10, oy - 158)], L.c("#c9b27a")))
    win = L.glow("#ffd98a") if L.dark or L.time == "dusk" else shade(st, 0.3)
    doc.add(rect(ox - 12, oy - 70, 24, 30, win, rx=12))
    if o.get("meadow"):
        # the meadow beyond the hill: open grass, the fallen star glowing blue in it
        ground(doc, L, hz + 20, "grass2")
        doc.add(path(f"M-10,{hz + 60} Q360,{hz + 10} 730,{hz + 70} L730,{H} L-10,{H}Z", L.c("grass")))
        gx, gy = o.get("glow_x", 360), o.get("glow_y", hz + 250)
        glow = doc.radial([(0, ("#bfe8ff", 0.95)), (0.35, ("#6ad8ff", 0.55)), (1, ("#6ad8ff", 0))])
        doc.add(ellipse(gx, gy, 330, 190, glow))
        for k in range(26):
            a = k * 2.4
            r = 40 + (k * 37) % 230
            doc.add(circle(gx + r * 1.4 * math.cos(a), gy - 20 + r * 0.5 * math.sin(a),
                           2 + k % 3, "#dff6ff", opacity=0.7))
        tufts(doc, L, rng, hz + 60, H, 46)
        return
    hills(doc, L, rng, hz + 40, 40, "grass", 5)
    for i, (x, w, h, roof) in enumerate(((40, 110, 90, "roof"), (170, 90, 80, "roof2"), (300, 120, 100, "roof"),
                                         (560, 100, 80, "roof2"))):
        doc.add(house(x, hz + 110 + (i % 2) * 16, w, h, L, roof=roof, lit=L.dark or L.time == "dusk"))
    ground(doc, L, hz + 130, "grass")
    road(doc, L, 380, hz + 130, 380, bend=20)
    doc.add(round_tree(660, hz + 300, 1.3, L))
    # fence
    for x in range(0, 240, 34):
        doc.add(rect(x, hz + 200, 8, 50, L.c("wood"), rx=2))
    doc.add(rect(0, hz + 214, 240, 7, L.c("wood")), rect(0, hz + 234, 240, 7, L.c("wood")))
    tufts(doc, L, rng, hz + 160, H, 30)
    flowers(doc, L, rng, hz + 220, H - 80, 18)


def harbour(doc, L, rng, o):
    hz = o.get("horizon", 600)
    _sky(doc, L, rng, o, hz)
    sea(doc, L, hz, H, rng, waves=20)
    s = _sun(L, o)
    if s:
        sparkle_path(doc, L, s[0], hz, hz + 300, tint(L.sun, 0.2))
    # star tower on its rock out at sea
    tx = 600
    doc.add(path(f"M{tx - 70},{hz + 20} Q{tx},{hz - 40} {tx + 80},{hz + 20}Z", L.c("rock2")))
    st = L.c("stone")
    doc.add(poly([(tx - 26, hz), (tx - 18, hz - 230), (tx + 18, hz - 230), (tx + 26, hz)], st))
    doc.add(poly([(tx + 2, hz - 230), (tx + 18, hz - 230), (tx + 26, hz), (tx + 4, hz)], shade(st, 0.15)))
    doc.add(poly([(tx - 28, hz - 230), (tx, hz - 290), (tx + 28, hz - 230)], L.c("roof2")))
    if o.get("star", True):
        halo = doc.radial([(0, ("#fff3b0", 0.8)), (1, ("#fff3b0", 0))])
        doc.add(circle(tx, hz - 250, 50, halo), poly(star_points(tx, hz - 252, 12, 5), "#fffbe0"))
    # town on the left shore
    for i, (x, w, h, roof) in enumerate(((-10, 120, 170, "roof"), (100, 100, 130, "roof2"), (190, 110, 190, "roof"),
                                         (290, 90, 120, "roof2"))):
        doc.add(house(x, hz + 150, w, h, L, roof=roof, lit=L.dark or L.time == "dusk"))
    doc.add(rect(-10, hz + 150, 420, 40, L.c("stone2")), rect(-10, hz + 150, 420, 8, L.hi("stone2", 0.1)))
    # boats
    for x, y, s_ in ((470, hz + 90, 0.7), (330, hz + 260, 1.1)):
        doc.add(_boat(x, y, s_, L))
    # near quay
    doc.add(rect(0, H - 330, W, 330, L.c("stone2")))
    for x in range(0, W, 90):
        doc.add(rect(x, H - 330, 88, 40, L.hi("stone2", 0.1)), rect(x + 88, H - 330, 2, 330, L.sh("stone2", 0.1)))
    doc.add(rect(0, H - 330, W, 6, L.sh("stone2", 0.25)))
    for x in (80, 640):
        doc.add(lantern(x, H - 470, L, 1.3, lit=L.dark or L.time == "dusk"),
                rect(x - 5, H - 470, 10, 140, L.c("#3a3440")))


def _boat(x, y, s, L):
    hull = L.c("wood")
    return group([path(f"M{x - 80 * s},{y} L{x + 80 * s},{y} L{x + 56 * s},{y + 34 * s} L{x - 56 * s},{y + 34 * s}Z", hull),
                  rect(x - 80 * s, y, 160 * s, 8 * s, L.c("red")),
                  rect(x - 3 * s, y - 150 * s, 6 * s, 150 * s, L.c("wood2")),
                  poly([(x + 3 * s, y - 140 * s), (x + 70 * s, y - 20 * s), (x + 3 * s, y - 20 * s)], L.c("plaster")),
                  poly([(x - 3 * s, y - 120 * s), (x - 56 * s, y - 24 * s), (x - 3 * s, y - 24 * s)],
                       shade(L.c("plaster"), 0.1))])


def docks(doc, L, rng, o):
    hz = o.get("horizon", 620)
    _sky(doc, L, rng, o, hz)
    sea(doc, L, hz, H, rng, waves=16)
    # ships at anchor
    for x, s in ((140, 1.2), (560, 1.5)):
        doc.add(group([_boat(x, hz + 40, s, L)], opacity=0.9))
    # pier in perspective
    wood = L.c("wood")
    doc.add(poly([(300, hz + 110), (420, hz + 110), (W + 200, H), (-200, H)], wood))
    y, step = hz + 110, 12
    while y < H:
        t = (y - hz - 110) / (H - hz - 110)
        doc.add(rect(0, y, W, 2 + 3 * t, shade(wood, 0.22)))
        y += step
        step *= 1.18
    for t in (0.2, 0.45, 0.8):
        y = hz + 110 + (H - hz - 110) * t
        for side in (-1, 1):
            x = W / 2 + side * (60 + 460 * t)
            doc.add(rect(x - 8 - 10 * t, y - 90 - 120 * t, 16 + 20 * t, 100 + 120 * t, L.c("wood2"), rx=4))
            doc.add(lantern(x, y - 130 - 150 * t, L, 0.7 + 0.8 * t, lit=L.dark or L.time == "dusk"))
    # crates and barrels near the viewer
    for x, y, s in ((60, H - 200, 1.5), (620, H - 260, 1.2)):
        c = L.c("#c9935c")
        doc.add(rect(x - 50 * s, y - 90 * s, 100 * s, 90 * s, c, rx=4), rect(x + 10 * s, y - 90 * s, 40 * s, 90 * s, shade(c, 0.15)),
                rect(x - 50 * s, y - 50 * s, 100 * s, 8 * s, shade(c, 0.25)))
    doc.add(ellipse(150, H - 140, 50, 16, L.c("wood2")), rect(100, H - 260, 100, 120, L.c("wood2"), rx=20),
            rect(100, H - 230, 100, 8, L.c("#4a4048")), rect(100, H - 170, 100, 8, L.c("#4a4048")))


def alley(doc, L, rng, o):
    hz = o.get("horizon", 700)
    _sky(doc, L, rng, o, 420)
    lit = L.dark or L.time == "dusk"
    far = L.haze("stone2", 0.3)
    doc.add(rect(200, 380, 320, hz - 300, far), rect(330, hz - 120, 60, 110, shade(far, 0.3), rx=28))
    for side in (-1, 1):
        for k in range(3):
            w = 220 - k * 50
            x = (0 if side < 0 else W - w) + side * (-k * 50)
            x = k * 70 if side < 0 else W - k * 70 - w
            doc.add(house(x, hz + 80 - k * 40, w, 600 - k * 120, L, roof="roof" if (k + side) % 2 else "roof2", lit=lit,
                          door=False))
    doc.add(path(f"M210,0 Q360,80 510,0", stroke=L.c("#5a4a50"), stroke_width=2))
    for i, x in enumerate((250, 290, 340, 400, 450)):
        doc.add(rect(x, 20 + (x - 360) ** 2 / 400, 26, 34, L.c(("plaster", "red", "cloth")[i % 3]), rx=3))
    floor(doc, L, hz + 80, "stone2", tiles=True)
    doc.add(lantern(150, 430, L, 1.2, lit=lit), lantern(570, 460, L, 1.2, lit=lit))
    for x, y in ((90, H - 240), (650, H - 300)):
        doc.add(rect(x - 45, y - 100, 90, 100, L.c("wood2"), rx=24), rect(x - 45, y - 80, 90, 7, L.c("#4a4048")))


def courtyard(doc, L, rng, o):
    hz = o.get("horizon", 700)
    _sky(doc, L, rng, o, hz)
    doc.add(castle(360, hz - 40, 1.2, L, lit=L.dark))
    st = L.c("stone2")
    doc.add(rect(0, hz - 120, W, 160, st))
    for x in range(0, W, 60):
        doc.add(rect(x, hz - 150, 34, 30, st))
    doc.add(rect(0, hz - 120, W, 10, shade(st, 0.2)))
    for x in (90, 630):
        doc.add(banner(x - 30, hz - 110, 60, 130, "cloth", L=L))
    floor(doc, L, hz + 40, "stone", tiles=True)
    # fountain
    fc = L.c("stone")
    doc.add(ellipse(360, hz + 190, 170, 40, shade(fc, 0.15)), rect(190, hz + 150, 340, 40, fc),
            ellipse(360, hz + 150, 170, 36, L.c("water")), rect(346, hz + 50, 28, 100, fc),
            ellipse(360, hz + 50, 50, 14, fc), poly(star_points(360, hz + 20, 22, 9), L.c("gold")))
    if not L.dark:
        for x in (-60, 760):
            doc.add(round_tree(x, hz + 120, 2.0, L))


def rooftops(doc, L, rng, o):
    hz = o.get("horizon", 780)
    _sky(doc, L, rng, o, hz)
    doc.add(castle(520, 520, 0.7, L, lit=True))
    lit = L.dark or L.time == "dusk"
    for i in range(8):
        x = -40 + i * 100 + rng.uniform(-10, 10)
        doc.add(house(x, 640 + (i % 3) * 20, 110, 120, L, roof="roof2" if i % 2 else "roof", lit=lit, door=False))
    # near roof the fight stands on
    rc = L.c("roof")
    doc.add(poly([(-20, hz), (W + 20, hz - 40), (W + 20, H), (-20, H)], rc))
    for k in range(12):
        y = hz + k * 45
        doc.add(rect(0, y - 40 * (1 - k / 12) * 0.5, W, 6, shade(rc, 0.18)))
    doc.add(rect(90, hz - 150, 70, 150, L.c("stone2")), rect(130, hz - 150, 30, 150, L.sh("stone2", 0.15)),
            rect(80, hz - 165, 90, 20, L.c("stone")))


def marsh(doc, L, rng, o):
    hz = o.get("horizon", 640)
    _sky(doc, L, rng, o, hz)
    doc.add(path(f"M-10,{hz} Q200,{hz - 70} 420,{hz - 10} T730,{hz - 30} L730,{hz + 40} L-10,{hz + 40}Z",
                 L.haze("marsh", 0.45)))
    # the witch's hut far away
    hx = 520
    doc.add(group([rect(hx - 40, hz - 90, 80, 70, L.c("wood2")),
                   poly([(hx - 56, hz - 88), (hx, hz - 160), (hx + 56, hz - 88)], L.c("purple")),
                   rect(hx - 8, hz - 70, 16, 20, L.glow("#c7f0a0"), rx=3),
                   rect(hx - 44, hz - 22, 6, 40, L.c("wood2")), rect(hx + 38, hz - 22, 6, 40, L.c("wood2"))],
                  opacity=0.85))
    water = doc.linear([(0, L.c("water")), (1, L.sh("water", 0.2))])
    doc.add(rect(0, hz + 20, W, H - hz, water))
    for _ in range(18):
        x, y = rng.uniform(0, W), rng.uniform(hz + 40, H)
        doc.add(ellipse(x, y, 30 + (y - hz) * 0.12, 4, L.hi("water", 0.3), opacity=0.5))
    for x, y, w in ((-40, hz + 120, 300), (460, hz + 260, 320), (-60, H - 260, 420)):
        doc.add(ellipse(x + w / 2, y, w / 2, 36, L.c("marsh")), ellipse(x + w / 2 + 30, y + 10, w / 2.4, 22, L.sh("marsh", 0.1)))
    for _ in range(30):
        x = rng.uniform(0, W)
        y = rng.choice((hz + 120, hz + 260, H - 260)) + rng.uniform(-10, 10)
        doc.add(reed(x, y, 0.6 + (y - hz) / 900, L))
    # dead tree
    tc = L.c("#5a4a46")
    doc.add(path("M90,1000 L110,560 L60,470 M110,560 L170,470 L200,430 M108,700 L40,640", stroke=tc, stroke_width=22,
                 stroke_linecap="round", stroke_linejoin="round"))
    fog = doc.linear([(0, (L.sky1, 0)), (0.5, (L.sky1, 0.55)), (1, (L.sky1, 0))])
    doc.add(rect(0, hz - 40, W, 160, fog))


def tower_cliff(doc, L, rng, o):
    hz = o.get("horizon", 760)
    _sky(doc, L, rng, o, hz)
    sea(doc, L, hz, H, rng, waves=18)
    first = len(doc.body)
    rk = L.c("rock2")
    doc.add(path(f"M180,{H} L230,{hz - 60} L300,{hz - 140} L460,{hz - 150} L520,{hz - 40} L560,{H}Z", rk))
    doc.add(path(f"M460,{hz - 150} L520,{hz - 40} L560,{H} L440,{H} L470,{hz - 40}Z", shade(rk, 0.16)))
    doc.add(path(f"M300,{hz - 140} L460,{hz - 150} L470,{hz - 130} L290,{hz - 122}Z", L.c("grass2")))
    st = L.c("stone")
    tx, ty = 380, hz - 140
    doc.add(poly([(tx - 60, ty), (tx - 44, ty - 470), (tx + 44, ty - 470), (tx + 60, ty)], st))
    doc.add(poly([(tx + 6, ty - 470), (tx + 44, ty - 470), (tx + 60, ty), (tx + 8, ty)], shade(st, 0.15)))
    for k in range(4):
        doc.add(rect(tx - 56 + k * 4, ty - 110 - k * 110, 112 - k * 8, 10, shade(st, 0.1)))
        doc.add(rect(tx - 8, ty - 80 - k * 110, 16, 26, L.glow("#ffd98a") if L.dark else shade(st, 0.35), rx=8))
    doc.add(rect(tx - 60, ty - 500, 120, 34, st), poly([(tx - 66, ty - 500), (tx, ty - 600), (tx + 66, ty - 500)], L.c("roof2")))
    star = o.get("star", "home")
    if star == "home":
        halo = doc.radial([(0, ("#fff3b0", 0.9)), (1, ("#fff3b0", 0))])
        doc.add(circle(tx, ty - 640, 90, halo), poly(star_points(tx, ty - 640, 26, 10), "#fffbe0"))
    elif star == "red":
        halo = doc.radial([(0, ("#ff6a5a", 0.8)), (1, ("#ff6a5a", 0))])
        doc.add(circle(tx, ty - 640, 110, halo), poly(star_points(tx, ty - 640, 24, 9), "#ffd0c0"))
    elif star == "lamp":
        # no star, only a lamp burning in the room under the roof
        halo = doc.radial([(0, ("#ffd98a", 0.9)), (1, ("#ffd98a", 0))])
        doc.add(circle(tx, ty - 470, 70, halo), rect(tx - 12, ty - 496, 24, 30, "#fff0c0", rx=10))
    if o.get("tower_x"):
        # the rock and its tower moved sideways, out from behind the portraits
        doc.body[first:] = [group(doc.body[first:], transform=f"translate({o['tower_x'] - tx},0)")]
    doc.add(path(f"M-10,{H - 260} Q200,{H - 330} 420,{H - 250} L420,{H} L-10,{H}Z", L.c("grass")),
            path(f"M-10,{H - 200} Q200,{H - 250} 400,{H - 190} L400,{H} L-10,{H}Z", L.sh("grass", 0.08)))
    tufts(doc, L, rng, H - 250, H, 14)


def beach(doc, L, rng, o):
    hz = o.get("horizon", 620)
    _sky(doc, L, rng, o, hz)
    sea(doc, L, hz, hz + 320, rng, waves=16)
    s = _sun(L, o)
    if s:
        sparkle_path(doc, L, s[0], hz, hz + 300, tint(L.sun, 0.25))
    doc.add(group([_boat(430, hz + 70, 0.6, L)]))
    sd = L.c("sand")
    doc.add(path(f"M-10,{hz + 300} Q360,{hz + 250} 730,{hz + 320} L730,{H} L-10,{H}Z", sd))
    doc.add(path(f"M-10,{hz + 300} Q360,{hz + 250} 730,{hz + 320} L730,{hz + 340} Q360,{hz + 270} -10,{hz + 320}Z",
                 L.hi("foam", 0.0), opacity=0.8))
    doc.add(path(f"M-10,{hz + 500} Q360,{hz + 420} 730,{hz + 520} L730,{H} L-10,{H}Z", shade(sd, 0.08)))
    doc.add(path(f"M-10,{hz - 240} L150,{hz - 180} L240,{hz + 40} L260,{hz + 330} L-10,{hz + 330}Z", L.c("rock2")))
    doc.add(path(f"M150,{hz - 180} L240,{hz + 40} L260,{hz + 330} L190,{hz + 330}Z", L.sh("rock2", 0.16)))
    for _ in range(8):
        x, y = rng.uniform(300, W), rng.uniform(hz + 380, H - 40)
        doc.add(ellipse(x, y, 10, 6, L.c("#f6c1a8")))


def cliff_path(doc, L, rng, o):
    hz = o.get("horizon", 600)
    _sky(doc, L, rng, o, hz)
    sea(doc, L, hz, H, rng, waves=20)
    s = _sun(L, o)
    if s:
        sparkle_path(doc, L, s[0], hz, hz + 300, tint(L.sun, 0.2))
    g = L.c("grass")
    doc.add(path(f"M730,{hz - 40} C560,{hz - 20} 460,{hz + 160} 420,{H} L730,{H}Z", L.c("rock")))
    doc.add(path(f"M730,{hz - 40} C560,{hz - 20} 470,{hz + 100} 450,{hz + 200} L730,{hz + 200}Z", g))
    doc.add(path(f"M-10,{hz + 260} C200,{hz + 200} 300,{hz + 330} 460,{H} L-10,{H}Z", L.c("rock2")))
    doc.add(path(f"M-10,{hz + 260} C200,{hz + 200} 290,{hz + 300} 360,{hz + 420} L-10,{hz + 520}Z", g))
    doc.add(path(f"M720,{hz + 20} C600,{hz + 60} 560,{hz + 140} 520,{hz + 220}", stroke=L.c("path"), stroke_width=26,
                 stroke_linecap="round"))
    doc.add(round_tree(640, hz + 40, 0.9, L, "leaf2"))
    tufts(doc, L, rng, hz + 260, hz + 500, 14)


# ================================================================ rooms

def throne_room(doc, L, rng, o):
    fy = o.get("floor", 820)
    wall(doc, L, "stone", fy)
    for x in (110, 610):
        window(doc, L, x - 60, 140, 120, 320, view="sea", rng=rng)
    for x in (20, 250, 470, 700):
        doc.add(pillar(x, 56, 0, fy, L))
    doc.add(banner(300, 60, 120, 300, "cloth", L=L))
    floor(doc, L, fy, "stone2")
    carpet(doc, L, fy, 520, 160)
    doc.add(throne(360, fy + 6, 1.25, L))
    dr = o.get("door")
    if dr:
        door(doc, L, 40, fy - 300, 150, 300, open_=dr == "open")
    if L.dark or L.time == "dusk":
        for x in (220, 500):
            doc.add(rect(x - 4, fy - 150, 8, 150, L.c("gold")), candle(x, fy - 150, L, 1.2))
        shade_ = doc.linear([(0, ("#0a0820", 0.0)), (1, ("#0a0820", 0.35))])
        doc.add(rect(0, 0, W, H, shade_))
    if o.get("festive"):
        for i in range(9):
            x = i * 90
            doc.add(path(f"M{x},{30} Q{x + 45},{90} {x + 90},{30}", stroke=L.c("gold"), stroke_width=5))
            doc.add(poly([(x + 30, 62), (x + 60, 62), (x + 45, 96)], L.c(("red", "roof2", "gold")[i % 3])))
        for _ in range(40):
            doc.add(circle(rng.uniform(0, W), rng.uniform(100, fy), rng.uniform(3, 6),
                           L.c(rng.choice(("#ff8fa3", "#ffd45e", "#ffffff"))), opacity=0.8))


def corridor(doc, L, rng, o):
    fy = o.get("floor", 860)
    wall(doc, L, "stone", fy)
    for i, x in enumerate((40, 280, 520)):
        window(doc, L, x, 160, 160, 400, view="sea" if i == 1 else "hills", rng=rng)
        light = "#dfe8ff" if L.dark else "#fff6d0"
        doc.add(poly([(x, 580), (x + 160, 580), (x + 260, H), (x + 40, H)], light, opacity=0.12))
    for x in (0, 240, 480, 720):
        doc.add(pillar(x, 44, 0, fy, L))
    floor(doc, L, fy, "stone2")
    carpet(doc, L, fy, 720, 720, colour="cloth")
    doc.add(rect(0, fy, W, H, "#000", opacity=0.0))
    for x in (120, 600):
        doc.add(rect(x - 40, fy - 140, 80, 140, L.c("wood")), rect(x - 50, fy - 150, 100, 14, L.c("wood2")))
        doc.add(ellipse(x, fy - 175, 22, 28, L.c("roof2")), circle(x - 8, fy - 206, 10, L.c("#ff8fa3")),
                circle(x + 10, fy - 212, 10, L.c("#ffd45e")))
    if L.dark:
        doc.add(candle(240, fy - 240, L, 1.3), candle(480, fy - 240, L, 1.3))


def bedroom(doc, L, rng, o):
    fy = o.get("floor", 860)
    wall(doc, L, "plaster", fy, blocks=False)
    doc.add(rect(0, fy - 200, W, 200, L.c("#c9b8d8")), rect(0, fy - 206, W, 10, L.c("wood")))
    window(doc, L, 430, 170, 200, 360, view="sea", rng=rng, frame="wood")
    if o.get("tower"):
        # the Star Tower out across the water, seen through the window
        clip = doc.clip(path(arch_path(430, 170, 200, 360), "#000"))
        sub = []
        tx, base = 575, 170 + 360 * 0.68 + 6
        st = L.c("stone")
        sub.append(poly([(tx - 12, base), (tx - 8, base - 110), (tx + 8, base - 110), (tx + 12, base)], shade(st, 0.25)))
        sub.append(poly([(tx - 13, base - 110), (tx, base - 138), (tx + 13, base - 110)], L.sh("roof2", 0.2)))
        if o["tower"] == "lit":
            sub.append(circle(tx, base - 120, 22, "#fff3b0", opacity=0.6))
        doc.add(group(sub, clip=clip))
        doc.add(rect(430 + 97, 170, 6, 360, L.c("wood")), rect(430, 170 + 360 * 0.55, 200, 6, L.c("wood")))
    cur = L.c("#e07a8a")
    doc.add(path("M400,150 Q440,360 420,560 L380,560 L380,150Z", cur), path("M660,150 Q620,360 640,560 L680,560 L680,150Z", cur))
    if o.get("broken"):
        doc.add(poly([(470, 250), (520, 300), (500, 330), (560, 350), (520, 380), (590, 420), (470, 420)], L.c("#0a0a20"),
                     opacity=0.5))
    # bed
    doc.add(rect(30, fy - 60, 360, 260, L.c("wood2"), rx=12), rect(30, fy - 260, 30, 400, L.c("wood")),
            rect(40, fy - 80, 340, 120, L.c("plaster"), rx=20), rect(120, fy - 60, 270, 160, L.c("#7fa8e0"), rx=16),
            rect(120, fy - 60, 270, 30, L.hi("#7fa8e0", 0.2), rx=12), ellipse(95, fy - 60, 50, 28, L.c("white")))
    floor(doc, L, fy, "wood", tiles=False)
    doc.add(rect(30, fy - 60, 360, 260, L.c("wood2"), rx=12), rect(40, fy - 80, 340, 120, L.c("plaster"), rx=20),
            rect(120, fy - 60, 270, 160, L.c("#7fa8e0"), rx=16), ellipse(95, fy - 60, 50, 28, L.c("white")))
    doc.add(rect(560, fy - 20, 120, 160, L.c("wood")), candle(620, fy - 20, L, 1.4))
    if L.dark:
        doc.add(rect(0, 0, W, H, "#0a0820", opacity=0.22))


def archive(doc, L, rng, o):
    fy = o.get("floor", 860)
    wall(doc, L, "stone2", fy)
    # the tapestry of the old war
    tx, ty, tw, th = 150, 110, 420, 470
    red = L.c("#8a2a3a")
    doc.add(rect(tx - 20, ty - 24, tw + 40, 20, L.c("gold"), rx=8), rect(tx, ty, tw, th, red))
    doc.add(rect(tx + 14, ty + 14, tw - 28, th - 28, "none", stroke=L.c("gold"), stroke_width=6))
    doc.add(castle(tx + tw / 2, ty + 330, 0.55, L, colour="#e8c8a0"))
    doc.add(circle(tx + tw / 2, ty + 110, 50, L.c("#f2c14e")))
    for k in range(7):
        x = tx + 40 + k * 56
        doc.add(path(f"M{x},{ty + th - 40} L{x + 8},{ty + 340} L{x + 16},{ty + th - 40}", L.c("#e8c8a0")),
                poly([(x + 8, ty + 340), (x - 4, ty + 360), (x + 20, ty + 360)], L.c("#e8c8a0")))
    for k in range(6):
        doc.add(poly([(tx + k * 70, ty + th), (tx + k * 70 + 35, ty + th + 30), (tx + k * 70 + 70, ty + th)], red))
    for x in (10, 590):
        doc.add(rect(x, 120, 120, fy - 120, L.c("wood2")))
        for k in range(6):
            y = 150 + k * 110
            doc.add(rect(x, y + 90, 120, 12, L.c("wood")))
            for b in range(5):
                doc.add(rect(x + 8 + b * 22, y + 20 + (b % 2) * 10, 18, 70 - (b % 2) * 10,
                             L.c(("red", "cloth", "gold", "grass2", "purple")[(b + k) % 5]), rx=2))
    floor(doc, L, fy, "wood", tiles=False)
    doc.add(candle(150, fy - 40, L, 1.4), candle(570, fy - 40, L, 1.4))
    doc.add(rect(0, 0, W, H, "#120818", opacity=0.28))


def war_room(doc, L, rng, o):
    fy = o.get("floor", 800)
    wall(doc, L, "stone", fy)
    window(doc, L, 280, 90, 160, 300, view="sea", rng=rng)
    for x in (60, 660):
        doc.add(banner(x - 40, 90, 80, 220, "cloth", L=L))
    # wall map of the coast
    doc.add(rect(120, 430, 480, 250, L.c("paper2") if False else L.c("#f0dcb0"), rx=6),
            path("M150,560 Q250,470 330,540 T520,500 L580,520 L580,660 L150,660Z", L.c("#9cc48a")),
            path("M150,560 Q250,470 330,540 T520,500 L580,520", stroke=L.c("#5a8ab0"), stroke_width=5),
            poly(star_points(470, 520, 14, 6), L.c("red")))
    floor(doc, L, fy, "stone2")
    # table with papers in front
    wd = L.c("wood")
    doc.add(poly([(60, fy + 120), (660, fy + 120), (720, fy + 300), (0, fy + 300)], wd),
            rect(0, fy + 300, W, 40, shade(wd, 0.2)),
            poly([(220, fy + 150), (420, fy + 140), (440, fy + 250), (200, fy + 260)], L.c("#f4e4c0")),
            poly([(420, fy + 170), (560, fy + 180), (560, fy + 260), (430, fy + 250)], L.c("#e8d3ab")))
    for x in (100, 620):
        doc.add(candle(x, fy + 200, L, 1.4))


def tower_room(doc, L, rng, o):
    fy = o.get("floor", 860)
    wall(doc, L, "stone", fy)
    for x in (60, 500):
        window(doc, L, x, 120, 160, 380, view="sea", rng=rng)
    floor(doc, L, fy, "stone2", tiles=False)
    doc.add(ellipse(360, fy + 150, 300, 90, L.sh("stone2", 0.08)))
    for k in range(12):
        doc.add(rect(60 + k * 50, fy + 140, 3, 14, L.c("gold")))
    # pedestal
    st = L.c("stone")
    doc.add(ellipse(360, fy + 60, 120, 30, shade(st, 0.2)), rect(300, fy - 150, 120, 210, st),
            rect(360, fy - 150, 60, 210, shade(st, 0.15)), ellipse(360, fy - 150, 90, 24, tint(st, 0.1)),
            rect(270, fy - 10, 180, 40, tint(st, 0.05), rx=6))
    star = o.get("star", "home")
    if star == "home":
        halo = doc.radial([(0, ("#fff3b0", 0.95)), (0.4, ("#fff3b0", 0.4)), (1, ("#fff3b0", 0))])
        doc.add(circle(360, fy - 230, 200, halo), poly(star_points(360, fy - 232, 48, 20), "#fffbe0"))
    elif star == "gone":
        doc.add(ellipse(360, fy - 160, 40, 10, shade(st, 0.4)))
        for ang in range(0, 360, 45):
            doc.add(path(f"M360,{fy - 200} l{30 * (1 if ang < 180 else -1)},{-20}", stroke=L.c("rock2"), stroke_width=3))
    doc.add(rect(0, 0, W, H, "#0a0a28", opacity=0.15 if L.dark else 0))


def inn(doc, L, rng, o):
    fy = o.get("floor", 840)
    wd = L.c("wood")
    doc.add(rect(0, 0, W, fy, wd))
    for x in range(0, W, 60):
        doc.add(rect(x, 0, 4, fy, shade(wd, 0.12)))
    doc.add(rect(0, 120, W, 34, L.c("wood2")))
    for x in range(40, W, 140):
        doc.add(rect(x, 150, 30, 40, L.c("wood2")))
    # fireplace
    st = L.c("stone")
    doc.add(rect(420, 360, 260, fy - 360, st), rect(450, 560, 200, fy - 560, "#2a1a18"),
            path(arch_path_(450, 520, 200, 120), "#2a1a18"))
    fire = L.glow("#ff9a3c")
    doc.add(ellipse(550, fy - 60, 80, 60, fire), ellipse(550, fy - 50, 40, 40, L.glow("#ffd27a")))
    doc.add(circle(550, fy - 80, 180, L.glow("#ffb347"), opacity=0.14))
    # shelf with bottles and barrels
    doc.add(rect(40, 300, 300, 16, L.c("wood2")), rect(40, 460, 300, 16, L.c("wood2")))
    for i in range(6):
        x = 60 + i * 46
        doc.add(rect(x, 240 - (i % 2) * 20, 24, 60 + (i % 2) * 20, L.c(("#6fb0a0", "#c8414b", "#f2c14e")[i % 3]), rx=8))
        doc.add(ellipse(x + 12, 420, 20, 40, L.c("wood")))
    floor(doc, L, fy, "wood2", tiles=False)
    # table and stools
    doc.add(ellipse(200, fy + 200, 180, 50, L.c("wood")), rect(180, fy + 200, 40, 140, L.c("wood2")),
            ellipse(200, fy + 190, 180, 44, L.hi("wood", 0.1)), rect(150, fy + 150, 30, 40, L.c("#e8e0d0"), rx=6),
            rect(230, fy + 160, 26, 34, L.c("#e8e0d0"), rx=6))
    doc.add(lantern(330, 200, L, 1.3))
    if o.get("harbour"):
        # a harbour inn: a ship's wheel over the fireplace, a fishing net under the beam
        wc = L.c("wood2")
        for k in range(8):
            ang = k * math.pi / 4
            doc.add(path(f"M550,270 l{62 * math.cos(ang):.1f},{62 * math.sin(ang):.1f}", stroke=wc, stroke_width=9,
                         stroke_linecap="round"))
        doc.add(circle(550, 270, 44, "none", stroke=wc, stroke_width=10), circle(550, 270, 12, wc))
        nc = L.c("#d8c8a0")
        for k in range(7):
            doc.add(path(f"M{20 + k * 40},154 Q{40 + k * 40},{200 + (k % 3) * 10} {60 + k * 40},154", stroke=nc,
                         stroke_width=2), path(f"M{20 + k * 40},154 L{36 + k * 36},{230 - abs(k - 3) * 12}", stroke=nc,
                                               stroke_width=2))
        doc.add(path("M20,190 Q150,240 300,190", stroke=nc, stroke_width=2), circle(150, 236, 12, L.c("#6fb0a0")))
    doc.add(rect(0, 0, W, H, "#200c04", opacity=0.12 if L.dark else 0.0))


def arch_path_(x, y, w, h):
    from svg import arch_path
    return arch_path(x, y, w, h)


def hut(doc, L, rng, o):
    fy = o.get("floor", 840)
    wd = L.c("#7a5a48")
    doc.add(rect(0, 0, W, fy, wd))
    for x in range(0, W, 80):
        doc.add(rect(x, 0, 6, fy, shade(wd, 0.15)))
    # round window with rain outside
    doc.add(circle(360, 260, 130, L.c("wood2")))
    doc.add(circle(360, 260, 110, doc.linear([(0, "#3c4654"), (1, "#7b8593")])))
    for k in range(14):
        x = 270 + (k * 37) % 180
        y = 170 + (k * 53) % 170
        doc.add(path(f"M{x},{y} l-6,18", stroke="#c8d8e8", stroke_width=2, opacity=0.8))
    doc.add(rect(354, 150, 12, 220, L.c("wood2")), rect(250, 254, 220, 12, L.c("wood2")))
    # shelves with jars and herbs
    for side in (0, 1):
        x = 30 if side == 0 else 510
        for k in range(3):
            y = 200 + k * 170
            doc.add(rect(x, y, 180, 14, L.c("wood2")))
            for j in range(4):
                jc = L.c(("#9ad08a", "#b07ad0", "#f0a05a", "#6ab0d0")[(j + k + side) % 4])
                doc.add(rect(x + 10 + j * 42, y - 56 + (j % 2) * 10, 32, 56 - (j % 2) * 10, jc, rx=10, opacity=0.9),
                        rect(x + 14 + j * 42, y - 62 + (j % 2) * 10, 24, 10, L.c("wood"), rx=3))
    for x in (240, 300, 420, 480):
        doc.add(path(f"M{x},0 L{x},{60 + x % 40}", stroke=L.c("#4a3a30"), stroke_width=2),
                ellipse(x, 80 + x % 40, 14, 26, L.c("reed")))
    floor(doc, L, fy, "wood2", tiles=False)
    # cauldron
    doc.add(ellipse(360, fy + 180, 170, 40, "#000", opacity=0.25), ellipse(360, fy + 100, 150, 110, L.c("#3a3440")),
            ellipse(360, fy + 20, 150, 30, L.c("#4a4450")), ellipse(360, fy + 22, 130, 22, L.glow("#7ad08a")))
    for k in range(5):
        doc.add(circle(300 + k * 30, fy - 20 - (k % 2) * 30, 10 + k % 3 * 4, L.glow("#b8f0b0"), opacity=0.6))
    doc.add(rect(0, 0, W, H, "#102010", opacity=0.15))


PAINTERS = {f.__name__: f for f in (seaside_road, forest_road, forest_clearing, mountain_path, rope_bridge,
                                    canyon_road, river_bridge, village, harbour, docks, alley, courtyard,
                                    rooftops, marsh, tower_cliff, beach, cliff_path, throne_room, corridor,
                                    bedroom, archive, war_room, tower_room, inn, hut)}
