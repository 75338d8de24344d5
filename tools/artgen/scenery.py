"""Building blocks of the world pictures: sky, land, sea, plants, houses and the
pieces of castle rooms. Each returns SVG text (or adds to a Doc) in canvas pixels
(720 x 1280, y down). Light comes from the upper left: the second tone of every
shape sits on its right or lower side.
"""
import math

from svg import (circle, ellipse, group, mix, path, peaks, poly, rect, ridge, shade,
                 smooth_path, star_points, tint, cloud, arch_path)

W, H = 720, 1280


# ---------------------------------------------------------------- sky

def sky(doc, L, horizon, rng, sun=None, clouds=3, stars=0, moon=False):
    fill = doc.linear([(0, L.sky0), (1, L.sky1)], y2=1)
    doc.add(rect(0, 0, W, horizon + 40, fill))
    if stars:
        for _ in range(stars):
            x, y = rng.uniform(0, W), rng.uniform(0, horizon * 0.8)
            r = rng.choice((1.2, 1.6, 2.2, 3.0))
            doc.add(circle(x, y, r, "#fff8e0", opacity=round(rng.uniform(0.5, 1), 2)))
        for _ in range(stars // 12):
            x, y = rng.uniform(30, W - 30), rng.uniform(20, horizon * 0.6)
            doc.add(poly(star_points(x, y, 7, 2.2, 4, 0), "#fffbe8"))
    if sun:
        x, y, r = sun
        halo = doc.radial([(0, (L.sun, 0.55)), (1, (L.sun, 0))])
        doc.add(circle(x, y, r * 2.6, halo))
        if moon:
            doc.add(circle(x, y, r, L.sun), circle(x + r * 0.35, y - r * 0.2, r * 0.85, mix(L.sky0, L.sun, 0.12)))
            doc.add(circle(x - r * 0.3, y + r * 0.25, r * 0.14, shade(L.sun, 0.08)))
        else:
            doc.add(circle(x, y, r, L.sun))
    for i in range(clouds):
        cx = rng.uniform(-40, W + 40)
        cy = rng.uniform(horizon * 0.12, horizon * 0.62)
        w = rng.uniform(150, 280)
        doc.add(group([cloud(cx, cy, w, L.cloud, shade(L.cloud, 0.12), rng)],
                      opacity=0.92 if not L.dark else 0.55))


def shooting_star(doc, x, y, length, angle=150, colour="#fff3c0"):
    a = math.radians(angle)
    tx, ty = x + length * math.cos(a), y - length * math.sin(a)
    trail = doc.linear([(0, (colour, 0.0)), (1, (colour, 0.95))], x1=tx, y1=ty, x2=x, y2=y,
                       units="userSpaceOnUse")
    nx, ny = -math.sin(a) * 7, -math.cos(a) * 7
    doc.add(poly([(tx, ty), (x + nx, y + ny), (x - nx, y - ny)], trail))
    halo = doc.radial([(0, (colour, 0.9)), (1, (colour, 0))])
    doc.add(circle(x, y, 40, halo), poly(star_points(x, y, 16, 6, 5), "#fffdf2"))


# ---------------------------------------------------------------- land

def mountains(doc, L, rng, base, amp, depth, n=4, snow=False, colour="far"):
    p = peaks(rng, -20, W + 20, base, amp, n, H)
    body = L.haze(colour, depth)
    doc.add(poly(p, body))
    # shadow side: right flank of every peak
    for i in range(1, len(p) - 3, 2):
        top, foot = p[i], p[i + 1]
        mid = ((top[0] + foot[0]) / 2, max(top[1], foot[1]) + 10)
        doc.add(poly([top, foot, (foot[0], base + 40), (top[0] + 8, base + 40), mid], shade(body, 0.12)))
        if snow:
            sx, sy = top
            h = (base - sy) * 0.28
            doc.add(poly([(sx, sy), (sx + h * 0.7, sy + h), (sx + h * 0.2, sy + h * 0.8),
                          (sx - h * 0.15, sy + h * 1.05), (sx - h * 0.6, sy + h)], L.hi("#ffffff", 0)))


def hills(doc, L, rng, base, amp, colour, steps=5, shadow=True):
    d = ridge(rng, -30, W + 30, base, amp, steps, H)
    doc.add(path(d, L.c(colour)))
    if shadow:
        d2 = ridge(rng, -30, W + 30, base + amp * 0.55, amp * 0.35, steps + 1, H)
        doc.add(path(d2, L.sh(colour, 0.1), opacity=0.6))


def sea(doc, L, top, bottom, rng, waves=14):
    fill = doc.linear([(0, L.c("sea")), (1, L.c("sea2"))])
    doc.add(rect(0, top, W, bottom - top, fill))
    doc.add(rect(0, top, W, 5, L.hi("sea", 0.4)))
    for _ in range(waves):
        y = rng.uniform(top + 12, bottom - 10)
        x = rng.uniform(-20, W)
        w = 30 + (y - top) * 0.5 * rng.uniform(0.6, 1.2)
        doc.add(path(f"M{x:.0f},{y:.0f} q{w / 4:.0f},-6 {w / 2:.0f},0 t{w / 2:.0f},0",
                     stroke=L.hi("foam", 0.0), stroke_width=3, stroke_linecap="round", opacity=0.55))


def sparkle_path(doc, L, x, top, bottom, colour):
    """Sun or moon glitter on water: a column of short flat dashes."""
    y = top + 8
    k = 0
    while y < bottom:
        w = 14 + (y - top) * 0.25
        doc.add(rect(x - w / 2 + (k % 3 - 1) * 8, y, w, 3, colour, rx=1.5, opacity=0.7))
        y += 9 + (y - top) * 0.06
        k += 1


def ground(doc, L, top, colour="grass", colour2=None, rng=None):
    doc.add(rect(0, top, W, H - top, L.c(colour)))
    if colour2:
        doc.add(rect(0, top + (H - top) * 0.45, W, H, L.c(colour2)))


def road(doc, L, horizon_x, horizon_y, bottom_w=520, bend=0, colour="path"):
    """A path leaving the viewer towards a point on the horizon."""
    x0 = W / 2 + bend
    d = (f"M{horizon_x - 6},{horizon_y} C{horizon_x - 40},{horizon_y + 200} {x0 - bottom_w * 0.3},{H - 300} "
         f"{x0 - bottom_w / 2},{H} L{x0 + bottom_w / 2},{H} C{x0 + bottom_w * 0.3},{H - 300} "
         f"{horizon_x + 40},{horizon_y + 200} {horizon_x + 6},{horizon_y} Z")
    doc.add(path(d, L.c(colour)))
    d2 = (f"M{horizon_x + 4},{horizon_y} C{horizon_x + 30},{horizon_y + 200} {x0 + bottom_w * 0.22},{H - 300} "
          f"{x0 + bottom_w * 0.36},{H} L{x0 + bottom_w / 2},{H} C{x0 + bottom_w * 0.3},{H - 300} "
          f"{horizon_x + 40},{horizon_y + 200} {horizon_x + 6},{horizon_y} Z")
    doc.add(path(d2, L.sh(colour, 0.1)))


def tuft(x, y, s, col):
    return path(f"M{x - 9 * s:.0f},{y:.0f} q{3 * s:.0f},{-14 * s:.0f} {6 * s:.0f},{-20 * s:.0f} "
                f"q0,{12 * s:.0f} {3 * s:.0f},{14 * s:.0f} q{3 * s:.0f},{-12 * s:.0f} {7 * s:.0f},{-16 * s:.0f} "
                f"q-1,{12 * s:.0f} {2 * s:.0f},{22 * s:.0f} Z", col)


def tufts(doc, L, rng, y0, y1, n, colour="grass2"):
    for _ in range(n):
        y = rng.uniform(y0, y1)
        s = 0.6 + (y - y0) / max(1, y1 - y0) * 1.2
        doc.add(tuft(rng.uniform(0, W), y, s, L.sh(colour, 0.08)))


def flowers(doc, L, rng, y0, y1, n, colours=("#ffffff", "#ffd45e", "#ff8fa3")):
    for _ in range(n):
        x, y = rng.uniform(0, W), rng.uniform(y0, y1)
        r = 3 + (y - y0) / max(1, y1 - y0) * 5
        c = L.c(rng.choice(colours))
        doc.add(circle(x, y, r, c), circle(x, y, r * 0.4, L.c("#f2a33a")))


def rock(x, y, s, L, colour="rock"):
    body = L.c(colour)
    pts_ = [(x - 40 * s, y), (x - 30 * s, y - 28 * s), (x - 5 * s, y - 40 * s), (x + 28 * s, y - 30 * s),
            (x + 42 * s, y)]
    return group([poly(pts_, body),
                  poly([(x - 5 * s, y - 40 * s), (x + 28 * s, y - 30 * s), (x + 42 * s, y), (x + 4 * s, y)],
                       shade(body, 0.16))])


# ---------------------------------------------------------------- plants

def round_tree(x, y, s, L, leaf="leaf", rng=None):
    """y is the foot of the trunk."""
    t = L.c("trunk")
    lf = L.c(leaf)
    parts = [rect(x - 7 * s, y - 70 * s, 14 * s, 70 * s, t), rect(x, y - 70 * s, 7 * s, 70 * s, shade(t, 0.2))]
    blobs = [(0, -110, 52), (-38, -82, 38), (36, -84, 40), (-12, -150, 40), (22, -132, 36)]
    for dx, dy, r in blobs:
        parts.append(circle(x + dx * s, y + dy * s, r * s, lf))
    for dx, dy, r in blobs[1:]:
        if dx > 0 or dy > -100:
            parts.append(circle(x + (dx + 10) * s, y + (dy + 10) * s, r * 0.75 * s, shade(lf, 0.16)))
    parts.append(circle(x - 22 * s, y - 128 * s, 14 * s, tint(lf, 0.22 if not L.dark else 0.06)))
    return group(parts)


def pine(x, y, s, L, colour="pine"):
    c = L.c(colour)
    c2 = shade(c, 0.2)
    parts = [rect(x - 5 * s, y - 30 * s, 10 * s, 30 * s, L.c("trunk"))]
    for i, (wd, top) in enumerate(((60, 150), (48, 115), (36, 80))):
        by = y - 20 * s - i * 38 * s
        parts.append(poly([(x - wd * s, by), (x, by - top * s * 0.8), (x + wd * s, by)], c))
        parts.append(poly([(x, by - top * s * 0.8), (x + wd * s, by), (x, by)], c2))
    return group(parts)


def trunk_column(x, w, top, bottom, L, colour="trunk"):
    c = L.c(colour)
    return group([rect(x - w / 2, top, w, bottom - top, c),
                  rect(x + w * 0.1, top, w * 0.4, bottom - top, shade(c, 0.18)),
                  path(f"M{x - w / 2},{bottom} q{-w * 0.4},0 {-w * 0.7},{w * 0.25} L{x + w * 1.2},{bottom + w * 0.25} "
                       f"q{-w * 0.3},{-w * 0.25} {-w * 0.7},{-w * 0.25} Z", c)])


def reed(x, y, s, L):
    c = L.c("reed")
    return group([path(f"M{x},{y} q{4 * s},{-60 * s} {-2 * s},{-120 * s}", stroke=c, stroke_width=3 * s,
                       stroke_linecap="round"),
                  rect(x - 4 * s, y - 130 * s, 8 * s, 28 * s, L.c("wood2"), rx=4 * s)])


# ---------------------------------------------------------------- buildings

def house(x, y, w, h, L, roof="roof", wall="plaster", lit=False, rng=None, door=True):
    """y is the ground line; roof sits on top of the walls."""
    wc, rc = L.c(wall), L.c(roof)
    rh = w * 0.45
    parts = [rect(x, y - h, w, h, wc), rect(x + w * 0.62, y - h, w * 0.38, h, shade(wc, 0.12)),
             poly([(x - 10, y - h), (x + w / 2, y - h - rh), (x + w + 10, y - h)], rc),
             poly([(x + w / 2, y - h - rh), (x + w + 10, y - h), (x + w / 2, y - h)], shade(rc, 0.15))]
    win = L.glow("#ffd98a") if lit else L.c("#6f8fb8")
    cols = max(1, int(w // 46))
    for i in range(cols):
        wx = x + w * (i + 0.5) / cols - 9
        parts.append(rect(wx, y - h * 0.72, 18, 22, win, rx=3))
    if door:
        parts.append(rect(x + w * 0.5 - 12, y - 40, 24, 40, L.c("wood2"), rx=4))
    return group(parts)


def castle(x, y, s, L, colour="stone", lit=False):
    """A distant castle whose gate foot is at (x, y)."""
    c, c2 = L.c(colour), L.sh(colour, 0.16)
    roof = L.c("roof2")
    parts = []
    towers = [(-120, 150, 34), (-60, 210, 40), (0, 280, 50), (60, 200, 40), (120, 140, 34)]
    parts.append(rect(x - 140 * s, y - 110 * s, 280 * s, 110 * s, c))
    parts.append(rect(x + 40 * s, y - 110 * s, 100 * s, 110 * s, c2))
    for dx, h, w in towers:
        tx = x + dx * s
        parts.append(rect(tx - w / 2 * s, y - h * s, w * s, h * s, c if dx <= 0 else c2))
        parts.append(poly([(tx - w * 0.62 * s, y - h * s), (tx, y - (h + w * 1.2) * s),
                           (tx + w * 0.62 * s, y - h * s)], roof))
        parts.append(poly([(tx, y - (h + w * 1.2) * s), (tx + w * 0.62 * s, y - h * s), (tx, y - h * s)],
                          shade(roof, 0.18)))
        wc = L.glow("#ffd98a") if lit else shade(c, 0.35)
        parts.append(rect(tx - 4 * s, y - (h - 22) * s, 8 * s, 14 * s, wc, rx=4 * s))
    parts.append(path(arch_path(x - 22 * s, y - 60 * s, 44 * s, 60 * s), shade(c, 0.4)))
    parts.append(poly([(x, y - 330 * s - 60 * s), (x + 36 * s, y - 330 * s - 50 * s), (x, y - 330 * s - 40 * s)],
                      L.glow("#f06a5a")))
    parts.append(rect(x - 1.5 * s, y - 390 * s, 3 * s, 60 * s, c2))
    return group(parts)


def star_emblem(cx, cy, r, fill, wave=None):
    """The Sea Star over a wave: the kingdom's emblem."""
    parts = [poly(star_points(cx, cy - r * 0.15, r, r * 0.45), fill)]
    if wave:
        parts.append(path(f"M{cx - r},{cy + r * 0.75} q{r / 4},{-r * 0.3} {r / 2},0 t{r / 2},0 t{r / 2},0 t{r / 2},0",
                          stroke=wave, stroke_width=max(2, r * 0.16), stroke_linecap="round"))
    return group(parts)


def banner(x, y, w, h, colour, emblem="#f2c14e", L=None):
    c = L.c(colour) if L else colour
    return group([rect(x - 6, y - 8, w + 12, 10, L.c("gold") if L else "#f2c14e", rx=4),
                  poly([(x, y), (x + w, y), (x + w, y + h), (x + w / 2, y + h - w * 0.35), (x, y + h)], c),
                  poly([(x + w * 0.6, y), (x + w, y), (x + w, y + h), (x + w * 0.6, y + h - w * 0.2)], shade(c, 0.14)),
                  star_emblem(x + w / 2, y + h * 0.38, w * 0.28, L.c(emblem) if L else emblem)])


def lantern(x, y, L, s=1.0, lit=True):
    glow = L.glow("#ffcf6a")
    parts = []
    if lit:
        halo = f'<circle cx="{x:.0f}" cy="{y + 18 * s:.0f}" r="{60 * s:.0f}" fill="{glow}" opacity="0.18"/>'
        parts.append(halo)
    parts += [rect(x - 2 * s, y - 20 * s, 4 * s, 20 * s, L.c("#3a3440")),
              rect(x - 14 * s, y, 28 * s, 36 * s, glow if lit else L.c("#c9b27a"), rx=6 * s),
              rect(x - 16 * s, y - 4 * s, 32 * s, 8 * s, L.c("#3a3440"), rx=3 * s),
              rect(x - 16 * s, y + 34 * s, 32 * s, 6 * s, L.c("#3a3440"), rx=3 * s)]
    return group(parts)


def candle(x, y, L, s=1.0):
    glow = L.glow("#ffd27a")
    return group([f'<circle cx="{x:.0f}" cy="{y - 30 * s:.0f}" r="{34 * s:.0f}" fill="{glow}" opacity="0.22"/>',
                  rect(x - 6 * s, y - 26 * s, 12 * s, 26 * s, L.glow("#fff3dc"), rx=2 * s),
                  ellipse(x, y - 34 * s, 5 * s, 9 * s, L.glow("#ffb347")),
                  ellipse(x, y - 32 * s, 2.5 * s, 5 * s, L.glow("#fff6c8"))])


# ---------------------------------------------------------------- rooms

def wall(doc, L, colour, floor_y, blocks=True, rng=None):
    c = L.c(colour)
    doc.add(rect(0, 0, W, floor_y, c))
    if blocks:
        line_c = shade(c, 0.08)
        for row, y in enumerate(range(40, int(floor_y), 64)):
            doc.add(rect(0, y, W, 3, line_c))
            off = 0 if row % 2 else 60
            for x in range(off, W, 120):
                doc.add(rect(x, y - 61, 3, 61, line_c))


def pillar(x, w, top, bottom, L, colour="stone"):
    c = L.c(colour)
    return group([rect(x - w / 2, top, w, bottom - top, c),
                  rect(x + w * 0.15, top, w * 0.35, bottom - top, shade(c, 0.14)),
                  rect(x - w / 2 - 10, top, w + 20, 26, tint(c, 0.1)),
                  rect(x - w / 2 - 10, bottom - 30, w + 20, 30, tint(c, 0.06)),
                  rect(x - w / 2 - 10, bottom - 30, w + 20, 6, shade(c, 0.12))])


def window(doc, L, x, y, w, h, view="sky", frame="stone", rng=None, bars=True):
    """An arched window: the sky of the light inside, stone frame around."""
    clip = doc.clip(path(arch_path(x, y, w, h), "#000"))
    inner = [rect(x, y, w, h, doc.linear([(0, L.sky0), (1, L.sky1)]))]
    if L.dark and rng:
        for _ in range(int(w * h / 1800)):
            inner.append(circle(rng.uniform(x, x + w), rng.uniform(y, y + h * 0.7), 1.6, "#fff8e0"))
    if view == "sea":
        inner.append(rect(x, y + h * 0.68, w, h * 0.32, L.c("sea")))
        inner.append(rect(x, y + h * 0.68, w, 3, L.hi("sea", 0.4)))
    elif view == "hills":
        inner.append(path(f"M{x},{y + h * 0.75} q{w * 0.3},{-h * 0.12} {w * 0.6},{-h * 0.04} t{w * 0.5},0 "
                          f"L{x + w},{y + h} L{x},{y + h}Z", L.c("grass2")))
    doc.add(group(inner, clip=clip))
    fc = L.c(frame)
    doc.add(path(arch_path(x - 12, y - 12, w + 24, h + 24), "none", stroke=fc, stroke_width=16))
    doc.add(path(arch_path(x - 4, y - 4, w + 8, h + 8), "none", stroke=shade(fc, 0.15), stroke_width=4))
    if bars:
        doc.add(rect(x + w / 2 - 3, y, 6, h, fc), rect(x, y + h * 0.55, w, 6, fc))
    doc.add(rect(x - 22, y + h + 6, w + 44, 18, tint(fc, 0.05), rx=4))


def floor(doc, L, top, colour="stone2", tiles=True, colour2=None):
    c = L.c(colour)
    doc.add(rect(0, top, W, H - top, c))
    if tiles:
        c2 = L.c(colour2) if colour2 else shade(c, 0.1)
        vx = W / 2
        for i in range(-9, 10):
            doc.add(path(f"M{vx + i * 30},{top} L{vx + i * 220},{H}", stroke=c2, stroke_width=3))
        y, step = top, 18
        while y < H:
            doc.add(rect(0, y, W, 3, c2))
            y += step
            step *= 1.35
    doc.add(rect(0, top, W, 10, shade(c, 0.2)))


def carpet(doc, L, top, near_w=460, far_w=110, colour="red"):
    c = L.c(colour)
    doc.add(poly([(W / 2 - far_w / 2, top), (W / 2 + far_w / 2, top), (W / 2 + near_w / 2, H),
                  (W / 2 - near_w / 2, H)], c))
    g = L.c("gold")
    doc.add(poly([(W / 2 - far_w / 2 + 6, top), (W / 2 - far_w / 2 + 10, top), (W / 2 - near_w / 2 + 34, H),
                  (W / 2 - near_w / 2 + 22, H)], g))
    doc.add(poly([(W / 2 + far_w / 2 - 6, top), (W / 2 + far_w / 2 - 10, top), (W / 2 + near_w / 2 - 34, H),
                  (W / 2 + near_w / 2 - 22, H)], g))


def throne(x, y, s, L):
    """y is the floor line under the throne."""
    gold, red = L.c("gold"), L.c("red")
    return group([
        rect(x - 150 * s, y - 30 * s, 300 * s, 30 * s, L.c("stone")),
        rect(x - 120 * s, y - 52 * s, 240 * s, 24 * s, tint(L.c("stone"), 0.1)),
        path(f"M{x - 70 * s},{y - 52 * s} L{x - 70 * s},{y - 250 * s} Q{x},{y - 330 * s} {x + 70 * s},{y - 250 * s} "
             f"L{x + 70 * s},{y - 52 * s} Z", gold),
        path(f"M{x - 50 * s},{y - 110 * s} L{x - 50 * s},{y - 240 * s} Q{x},{y - 300 * s} {x + 50 * s},{y - 240 * s} "
             f"L{x + 50 * s},{y - 110 * s} Z", red),
        rect(x - 84 * s, y - 120 * s, 168 * s, 40 * s, gold, rx=8 * s),
        rect(x + 10 * s, y - 120 * s, 74 * s, 40 * s, shade(gold, 0.15), rx=8 * s),
        poly(star_points(x, y - 275 * s, 22 * s, 9 * s), L.glow("#fff3b0")),
    ])


def door(doc, L, x, y, w, h, open_=False):
    c = L.c("wood")
    doc.add(path(arch_path(x - 14, y - 14, w + 28, h + 14), L.c("stone2")))
    if open_:
        doc.add(path(arch_path(x, y, w, h), L.glow("#ffe6a8")))
    else:
        doc.add(path(arch_path(x, y, w, h), c))
        doc.add(rect(x + w / 2 - 2, y, 4, h, shade(c, 0.3)))
        for k in (0.35, 0.7):
            doc.add(rect(x, y + h * k, w, 8, shade(c, 0.2)))
        doc.add(circle(x + w / 2 - 14, y + h * 0.55, 6, L.c("gold")), circle(x + w / 2 + 14, y + h * 0.55, 6, L.c("gold")))
