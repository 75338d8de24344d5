"""Tutorial pages Img_Tutorial/1..6, 660 x 1040: pictures of the battle screen as the
battle scene lays it out, drawn from the battle sheet's own pieces and the enemy's own
pose pictures, with what each page explains ringed and pointed at in gold.

The popup shows a page at (0, 40) from the centre of the 720 x 1280 canvas, 660 x 1040,
and lays dark text plates (620 x 110, left edge at x 30 of the picture) over it at the
heights its pages name. In picture pixels (top = 0) the plates cover: page 1 at
165-275, 290-400, 495-605; page 2 at 575-685, 705-815; page 3 at 865-975; pages 4-5 at
65-175, 195-305 and 125-235; pages 6-7 at 50-160, 160-270, 275-385 and 180-290; page 8
at 595-705, 745-855, 900-1010 and 835-945. Nothing a page explains lies under its
plates: where the whole screen does not fit around them, smaller framed screens do.

The screen (canvas pixels, top-left origin), as the battle scene places it: enemy HP
bar (560 x 52) centred at (360, 40), enemy groggy gauge (440 x 34) at (360, 82), the
enemy's GROGGY! sign at (360, 135); settings and tutorial buttons (96) at (48, 135) and
(672, 135); the enemy's picture 620 x 720 centred at (360, 486); attack combo digits at
(575, 310) and (645, 310) with COMBO under them at (610, 380), counter combo at (75, 310)
and (145, 310) with COUNTER at (110, 380); counter prompt at (360, 810); princess HP bar
at (360, 940), her groggy gauge at (360, 982), her GROGGY! sign at (360, 880); side icons
at (60, 1060) and (660, 1060), the turn timer (320 x 30) at (360, 1060) between them; Left,
Up and Right buttons at (120, 1200), (360, 1200) and (600, 1200). Fists and guards stand
where the battle puts them in battle 1 (right fist on a landed punch at (500, 390), the
right guard at (585, 580)).

Numbered badges follow the page's text blocks from top to bottom (1 = the first block
shown). Picture 1 (page 1): the whole screen, the gauges haloed, both side icons ringed.
Picture 2 (page 2): a right and a left punch side by side, the buttons again large
below the plates. Picture 3 (page 3): a landed punch with its combo, the enemy guarding
its right (Right crossed out, Left ringed), the three fist strengths by combo; long
English text spills about 25 pixels above its plate, so nothing sits below 826.
Picture 4 (pages 4 and 5): battle 1's right and left wind-ups with their buttons, and
under them battle 2 (Olivia), whose two wind-ups differ only by the sword's red or blue
glow. Picture 5 (pages 6 and 7): a guarded strike with the counter prompt, the Up
button, the counter combo, the single press and the exchange that grows the combo.
Picture 6 (page 8): both groggy gauges, their GROGGY! signs, and what fills (red) and
empties (green) each.
"""
import glob
import json
import math
import os
import re
import subprocess
import sys
import tempfile

import battleui as B
import effects as E
from catalogue import Asset, data_path
from fists import fist_sprite, guard_sprite
from palette import UI
from svg import Doc, circle, group, path, poly, rect, uid
from world import painted

# the enemy pictures come from the character generator (tools/artgen_characters)
CHARACTERS = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "artgen_characters"))
DATA = ["world/backgrounds.json", "enemies/enemy1.json", "enemies/enemy2.json", "characters/leah.json",
        "characters/olivia.json"]
DATA += sorted(os.path.relpath(f, data_path("")) for f in glob.glob(os.path.join(CHARACTERS, "*.py")))
PW, PH = 660, 1040
GOLD = UI["gold"]
INK = "#0b1024"


# ---------------------------------------------------------------- pieces

def put(piece, cx, cy, scale=1.0, opacity=None, w=None, h=None):
    """A piece (a Doc) centred on (cx, cy); w, h stretch it to a box."""
    w = piece.w * scale if w is None else w
    h = piece.h * scale if h is None else h
    return group([f'<svg x="{cx - w / 2:.1f}" y="{cy - h / 2:.1f}" width="{w:.1f}" height="{h:.1f}" '
                  f'viewBox="0 0 {piece.w} {piece.h}" preserveAspectRatio="none" overflow="visible">'
                  f'{piece.inner()}</svg>'], opacity=opacity)


def bar(cx, cy, frame_w, frame_h, fill_w, fill_h, colour, frac):
    """A gauge as the scene builds it: the frame, and the fill stretched from its left end."""
    fill = B.bar_fill(fill_w, fill_h, colour)
    x0 = cx - fill_w / 2
    parts = [put(B.bar_frame(frame_w, frame_h), cx, cy)]
    if frac > 0:
        parts.append(put(fill, x0 + fill_w * frac / 2, cy, w=fill_w * frac, h=fill_h))
    return group(parts)


_ENEMIES = {}


def enemy_picture(n, pose, cx, cy, w=620, h=720):
    """The enemy's own pose picture (enemy n, pose such as "01.readyR"), centred on (cx, cy)."""
    if (n, pose) not in _ENEMIES:
        with tempfile.TemporaryDirectory() as tmp:
            out = os.path.join(tmp, "enemy.svg")
            subprocess.run([sys.executable, os.path.join(CHARACTERS, "gen.py"), "enemy", str(n), pose, out],
                           check=True, env=dict(os.environ, PYTHONDONTWRITEBYTECODE="1"))
            with open(out, encoding="utf-8") as fh:
                text = fh.read()
        m = re.match(r"\s*<svg[^>]*>(.*)</svg>\s*$", text, re.S)
        _ENEMIES[(n, pose)] = m.group(1)
    body = _ENEMIES[(n, pose)]
    p = uid("en") + "_"  # every copy gets ids of its own
    body = re.sub(r'id="([^"]+)"', lambda k: f'id="{p}{k.group(1)}"', body)
    body = re.sub(r'url\(#([^)]+)\)', lambda k: f'url(#{p}{k.group(1)})', body)
    body = re.sub(r'href="#([^"]+)"', lambda k: f'href="#{p}{k.group(1)}"', body)
    return (f'<svg x="{cx - w / 2:.1f}" y="{cy - h / 2:.1f}" width="{w}" height="{h}" '
            f'viewBox="0 0 620 720" preserveAspectRatio="none">{body}</svg>')


_BACKGROUNDS = {}


def background(name):
    if name not in _BACKGROUNDS:
        with open(data_path(DATA[0]), encoding="utf-8") as fh:
            rows = json.load(fh)["battle"]
        place, time, seed, _, opts = next(r[1:] for r in rows if r[0] == name)
        _BACKGROUNDS[name] = (place, time, seed, opts)
    place, time, seed, opts = _BACKGROUNDS[name]
    return painted(place, time, seed, opts, battle=True)


def hit_frame(kind, k=2):
    frames = {"R": lambda: E.hit_frames("#fff3b0", "#ff7a2e", "#ffd45e"), "L": E.splash_frames,
              "U": lambda: E.hit_frames("#ffffff", "#ffd45e", "#fff3b0", vertical=True)}[kind]()
    return frames[k].doc


# ---------------------------------------------------------------- the screen

ENEMY_AT = (360, 486)
RIGHT_FIST_AT, LEFT_FIST_AT = (500, 390), (220, 390)
RIGHT_HIT_AT, LEFT_HIT_AT = (310, 335), (410, 335)
RIGHT_GUARD_AT, LEFT_GUARD_AT = (585, 580), (140, 580)
ATTACK_COMBO = ((575, 310), (645, 310), (610, 380))
COUNTER_COMBO = ((75, 310), (145, 310), (110, 380))
COUNTER_PROMPT_AT = (360, 810)
EHP_AT, EGROGGY_AT, EGROGGY_SIGN_AT = (360, 40), (360, 82), (360, 135)
HP_AT, GROGGY_AT, GROGGY_SIGN_AT = (360, 940), (360, 982), (360, 880)
PRINCESS_ICON_AT, ENEMY_ICON_AT, TIMER_AT = (60, 1060), (660, 1060), (360, 1060)
LEFT_AT, UP_AT, RIGHT_AT = (120, 1200), (360, 1200), (600, 1200)


def screen(st):
    """The battle screen in canvas pixels (720 x 1280) as one group. st keys: battle,
    pose, turn ('princess'|'enemy'), hp, groggy, ehp, egroggy, timer, fist ('R'|'L'), strength, hit, guard ('R'|'L'), combo, counter, prompt, press
    ('R'|'L'|'U'), signs ('princess', 'enemy')."""
    n = st.get("battle", 1)
    bg = background(f"act{n:02d}")
    parts = [bg.inner()]
    parts.append(enemy_picture(n, st.get("pose", "00.idle"), *ENEMY_AT))
    f = st.get("fist")
    strength = st.get("strength", 1)
    if st.get("hit") and f in ("R", "L"):
        parts.append(put(hit_frame(f), *(RIGHT_HIT_AT if f == "R" else LEFT_HIT_AT)))
    if f == "R":
        parts.append(put(fist_sprite("R", strength), *RIGHT_FIST_AT))
    elif f == "L":
        parts.append(put(fist_sprite("L", strength), *LEFT_FIST_AT))
    g = st.get("guard")
    if g == "R":
        parts.append(put(guard_sprite(True), *RIGHT_GUARD_AT))
    elif g == "L":
        parts.append(put(guard_sprite(False), *LEFT_GUARD_AT))
    for value, places, colours, label_w, label in ((st.get("combo", 0), ATTACK_COMBO, B.ATTACK_DIGIT, 190, "COMBO"),
                                                   (st.get("counter", 0), COUNTER_COMBO, B.COUNTER_DIGIT, 220,
                                                    "COUNTER")):
        if value:
            if value >= 10:
                parts.append(put(B.digit(value // 10, colours), *places[0]))
            parts += [put(B.digit(value % 10, colours), *places[1]), put(B.tag(label, label_w, colours), *places[2])]
    if st.get("prompt"):
        parts.append(put(B.counter_prompt(), *COUNTER_PROMPT_AT))
    # the interface; a halo marks a gauge too close to its neighbour for a ring
    turn = st.get("turn", "princess")
    for name in st.get("halo", ()):
        (hx, hy), (hw, hh) = {"hp": (HP_AT, (560, 48)), "groggy": (GROGGY_AT, (440, 30))}[name]
        parts.append(rect(hx - hw / 2 - 9, hy - hh / 2 - 11, hw + 18, hh + 18, GOLD, rx=(hh + 18) / 2,
                          stroke=INK, stroke_width=3))
    parts.append(bar(*EHP_AT, 560, 52, 536, 28, B.EHP_COLOURS[0], st.get("ehp", 0.85)))
    parts.append(bar(*EGROGGY_AT, 440, 34, 424, 18, "#ffb347", st.get("egroggy", 0)))
    parts.append(put(B.small_round("gear", "navy2"), 48, 135))
    parts.append(put(B.small_round("question", "teal"), 672, 135))
    if "enemy" in st.get("signs", ()):
        parts.append(put(B.groggy_sign("#ffe9a8", "#b8441f"), *EGROGGY_SIGN_AT))
    parts.append(bar(*HP_AT, 560, 52, 536, 28, "#5cc46a", st.get("hp", 0.8)))
    parts.append(bar(*GROGGY_AT, 440, 34, 424, 18, "#9a6ae0", st.get("groggy", 0)))
    if "princess" in st.get("signs", ()):
        parts.append(put(B.groggy_sign("#e8d8ff", "#5e3a9e"), *GROGGY_SIGN_AT))
    parts.append(put(B.turn_icon("sword", turn == "princess"), *PRINCESS_ICON_AT))
    parts.append(put(B.turn_icon("shield", turn == "enemy"), *ENEMY_ICON_AT))
    parts.append(bar(*TIMER_AT, 320, 30, 308, 18, UI["coral"] if turn == "princess" else UI["sky"],
                     st.get("timer", 0.7)))
    press = st.get("press")
    parts.append(put(B.side_button("left", press == "L"), *LEFT_AT))
    parts.append(put(B.up_button("down" if press == "U" else "normal"), *UP_AT))
    parts.append(put(B.side_button("right", press == "R", "coral"), *RIGHT_AT))
    return group(parts), bg


# ---------------------------------------------------------------- marks

def ring(x, y, rx, ry, label=None, r=None):
    """A gold ring round (x, y) of half sizes rx, ry, with an optional badge at its top left."""
    r = min(rx, ry) * 0.5 if r is None else r
    parts = [rect(x - rx, y - ry, 2 * rx, 2 * ry, "none", rx=r, stroke=INK, stroke_width=11, opacity=0.5),
             rect(x - rx, y - ry, 2 * rx, 2 * ry, "none", rx=r, stroke=GOLD, stroke_width=6)]
    if label:
        parts.append(badge(x - rx + 4, y - ry + 4, label))
    return group(parts)


def badge(x, y, label, colour=None):
    return group([circle(x, y, 21, INK, opacity=0.5), circle(x, y, 19, colour or UI["coral"]),
                  circle(x, y, 19, "none", stroke="#ffffff", stroke_width=3),
                  f'<text x="{x:.0f}" y="{y + 8:.0f}" font-family="Noto Sans CJK KR" font-size="23" '
                  f'font-weight="bold" text-anchor="middle" fill="#ffffff">{label}</text>'])


def arrow(x0, y0, x1, y1, bend=0.0, dashed=False):
    """A gold arrow from (x0, y0) to (x1, y1), bowed sideways by bend (a share of its length)."""
    mx, my = (x0 + x1) / 2, (y0 + y1) / 2
    dx, dy = x1 - x0, y1 - y0
    cx, cy = mx - dy * bend, my + dx * bend
    a = math.atan2(y1 - cy, x1 - cx)
    hx, hy = x1 - 24 * math.cos(a), y1 - 24 * math.sin(a)
    nx, ny = math.cos(a + math.pi / 2) * 14, math.sin(a + math.pi / 2) * 14
    d = f"M{x0:.0f},{y0:.0f} Q{cx:.0f},{cy:.0f} {hx:.0f},{hy:.0f}"
    dash = {"stroke_dasharray": "16 12"} if dashed else {}
    return group([path(d, stroke=INK, stroke_width=11, opacity=0.45, stroke_linecap="round", **dash),
                  path(d, stroke=GOLD, stroke_width=6, stroke_linecap="round", **dash),
                  poly([(x1, y1), (hx + nx, hy + ny), (hx - nx, hy - ny)], GOLD, stroke=INK, stroke_width=2)])


def cross(x, y, r):
    """A red cross over what not to press."""
    d = f"M{x - r},{y - r} L{x + r},{y + r} M{x + r},{y - r} L{x - r},{y + r}"
    return group([path(d, stroke=INK, stroke_width=17, stroke_linecap="round", opacity=0.5),
                  path(d, stroke="#ff4d5e", stroke_width=10, stroke_linecap="round")])


def updown(x, y, up, colour=None):
    """A small triangle: the gauge rises (up) or falls."""
    c = colour or ("#ff6b5e" if up else "#5cc46a")
    s = 22
    pts = [(x, y - s), (x + s, y + s * 0.7), (x - s, y + s * 0.7)] if up else \
        [(x, y + s), (x + s, y - s * 0.7), (x - s, y - s * 0.7)]
    return poly(pts, c, stroke="#ffffff", stroke_width=3)


class Page:
    """A page picture; screens are placed by scale and offset, marks go in picture pixels."""

    def __init__(self):
        self.d = Doc(PW, PH)
        self.d.add(rect(0, 0, PW, PH, "#14183a"))

    def screen(self, st, s, ox, oy, framed=True):
        g, src = screen(st)
        self.d.defs += src.defs
        clip = self.d.clip(rect(ox, oy, 720 * s, 1280 * s, "#000", rx=14 if framed else 0))
        self.d.add(group([group([g], transform=f"translate({ox:.1f},{oy:.1f}) scale({s:.4f})")], clip=clip))
        if framed:
            self.d.add(rect(ox - 3, oy - 3, 720 * s + 6, 1280 * s + 6, "none", stroke="#c8d2e8", stroke_width=4,
                            rx=16))
        return lambda x, y: (ox + x * s, oy + y * s)

    def add(self, *e):
        self.d.add(*e)


def full(page, st):
    """The whole screen, scaled to the page height and centred, as the popup shows it."""
    s = PH / 1280
    return page.screen(st, s, (PW - 720 * s) / 2, 0, framed=False), s


# ---------------------------------------------------------------- pages

def page1():
    """The princess's HP and groggy gauges; the turn icons, blade lit on her turn"""
    p = Page()
    at, s = full(p, {"turn": "princess", "hp": 0.7, "groggy": 0.45, "egroggy": 0.2, "ehp": 0.9,
                     "halo": ("hp", "groggy")})
    # plates at 165-275, 290-400, 495-605: the gauges and icons lie below 700
    hx, hy = at(*HP_AT)
    gx, gy = at(*GROGGY_AT)
    p.add(badge(hx - 560 * s / 2 - 14, hy - 4, "1"), badge(gx - 440 * s / 2 - 18, gy + 2, "2"))
    px, py = at(*PRINCESS_ICON_AT)
    ex, ey = at(*ENEMY_ICON_AT)
    p.add(ring(px, py, 44, 44, None, r=44), ring(ex, ey, 44, 44, None, r=44))
    p.add(badge(px - 38, py - 38, "3"), badge(ex + 38, ey - 38, "3"))
    return p.d


def page2():
    """Punching: the Left button throws the left fist, the Right button the right one"""
    p = Page()
    # plates at 575-685, 705-815: two screens above them, the two buttons below
    s = 0.445
    w = 720 * s
    for k, side in enumerate("LR"):
        ox = 6 + k * (PW - 12 - w)
        at = p.screen({"pose": "07.damageL" if side == "L" else "06.damageR", "fist": side, "hit": True,
                       "press": side, "ehp": 0.8 - 0.05 * k}, s, ox, 3)
        label = "1" if side == "R" else "2"
        bx, by = at(*(RIGHT_AT if side == "R" else LEFT_AT))
        p.add(ring(bx, by - 6, 50, 38, label))
        kx, ky = at(*(RIGHT_HIT_AT if side == "R" else LEFT_HIT_AT))
        p.add(ring(kx + (22 if side == "R" else -22), ky + 10, 58, 54, None, r=50))
        # the button again, large, under its screen
        btn = B.side_button("right", False, "coral") if side == "R" else B.side_button("left")
        cx = ox + w / 2
        p.add(put(btn, cx, 928, 0.9), badge(cx - 88, 858, label))
    return p.d


def page3():
    """The attack combo grows with each punch that lands and makes the fist stronger; a punch at the guarded side is blocked"""
    p = Page()
    # plate at 865-975 (five lines of English text spill out of it to about 840): two screens
    # side by side, the fist strengths under them, all above 826
    s = 0.445
    w, h = 720 * s, 1280 * s
    top = 8
    a = p.screen({"pose": "06.damageR", "fist": "R", "strength": 3, "hit": True, "combo": 7, "press": "R",
                  "ehp": 0.55, "egroggy": 0.4}, s, 8, top)
    b = p.screen({"pose": "09.shieldR", "ehp": 0.55, "egroggy": 0.3}, s, PW - 8 - w, top)
    cx, cy = a(610, 335)
    p.add(ring(cx, cy, 52, 44, "1"))
    # the enemy guards its right: the Right punch would hit the guard, the left side is open
    ex, ey = b(490, 470)
    p.add(ring(ex, ey, 62, 80, "2"))
    rx, ry = b(*RIGHT_AT)
    p.add(cross(rx, ry - 4, 30))
    lx, ly = b(*LEFT_AT)
    p.add(ring(lx, ly, 46, 42))
    p.add(arrow(lx + 6, ly - 46, *b(250, 560), bend=0.25))
    # combo 1-2, 3-4, 5 and on: the three strengths of the fist
    y = top + h + 16
    panel = (8, y, PW - 16, 826 - y)
    p.add(rect(*panel, "#0b1024", rx=16, opacity=0.6))
    row = []
    for k, (n, st) in enumerate(((1, 1), (3, 2), (5, 3))):
        x = 120 + k * 210
        row.append(put(fist_sprite("R", st), x + 92, y + 150, 0.46))
        row.append(put(B.digit(n, B.ATTACK_DIGIT), x - 50, y + 62, 0.85))
    p.add(group(row, clip=p.d.clip(rect(*panel, "#000", rx=16))))
    for k in (1, 2):
        x = 120 + k * 210
        p.add(arrow(x - 200, y + 62, x - 100, y + 62))
    return p.d


def page4():
    """Defence: the enemy's wind-up on the right or the left, and the red or blue weapon of the enemies whose two wind-ups look alike"""
    p = Page()
    # plates at 65-305 (125-235 on the next page): screens below 310
    s = 0.39
    w, h = 720 * s, 1280 * s
    top = 314
    gap = PW - 2 * 20 - 2 * w
    for k, side in enumerate("RL"):
        ox = 20 + k * (w + gap)
        at = p.screen({"turn": "enemy", "pose": "01.readyR" if side == "R" else "02.readyL", "press": side,
                       "timer": 0.8}, s, ox, top)
        wx, wy = at(590, 430) if side == "R" else at(125, 440)
        bx, by = at(*(RIGHT_AT if side == "R" else LEFT_AT))
        p.add(ring(wx, wy, 46, 62, "1" if side == "R" else "2"), ring(bx, by - 4, 44, 38))
        p.add(arrow(wx + (6 if side == "R" else -6), wy + 66, bx, by - 44, bend=0.12 if side == "R" else -0.12))
    # battle 2: one stance for both sides, the sword red for the right, blue for the left
    y0 = top + h + 14
    ch = PH - 6 - y0
    crop = (250, 250, 320, 400)  # canvas x, y, w, h: her shoulders and sword
    cs = ch / crop[3]
    cw = crop[2] * cs
    for k, (side, pose, colour) in enumerate((("R", "01.readyR", "#e2434b"), ("L", "02.readyL", "#3f7fe0"))):
        ox = 20 + k * (w + gap)
        g, src = screen({"battle": 2, "turn": "enemy", "pose": pose})
        p.d.defs += src.defs
        clip = p.d.clip(rect(ox, y0, cw, ch, "#000", rx=12))
        p.add(group([group([g], transform=f"translate({ox - crop[0] * cs:.1f},{y0 - crop[1] * cs:.1f}) "
                                         f"scale({cs:.4f})")], clip=clip))
        p.add(rect(ox - 3, y0 - 3, cw + 6, ch + 6, "none", stroke="#c8d2e8", stroke_width=4, rx=14))
        p.add(ring(ox + (455 - crop[0]) * cs, y0 + (470 - crop[1]) * cs, 40, 66, None, r=30),
              badge(ox + 14, y0 + 16, "3", colour))
        bx = ox + cw + (w - cw) / 2 + 4
        by = y0 + ch / 2 + 8
        btn = B.side_button("right", False, "coral") if side == "R" else B.side_button("left")
        p.add(put(btn, bx, by, 0.5))
        p.add(arrow(ox + cw - 20, y0 + 30, bx - 6, by - 52, bend=-0.3))
    return p.d


def page5():
    """Counterattack: the counter prompt while a guard is up, the Up button pressed once, the counter combo"""
    p = Page()
    # plates cover 50-385: the screen fills the part below
    s = 0.5
    w, h = 720 * s, 1280 * s
    ox, oy = (PW - w) / 2, PH - h - 6
    at = p.screen({"turn": "enemy", "pose": "03.attackR", "guard": "R", "prompt": True, "counter": 3, "press": "U",
                   "timer": 0.55, "groggy": 0.3}, s, ox, oy)
    px, py = at(*COUNTER_PROMPT_AT)
    ux, uy = at(*UP_AT)
    cx, cy = at(118, 335)
    p.add(ring(px, py, 86, 48, "1"), ring(ux, uy - 5, 50, 44, "2"), ring(cx, cy, 58, 50, "3"))
    p.add(arrow(px, py + 52, ux, uy - 52))
    # once, not over and over
    x = ox + w + (PW - ox - w) / 2
    p.add(put(B.up_button("down"), x, 600, 0.46))
    p.add(circle(x, 600, 52, "none", stroke=GOLD, stroke_width=5), circle(x, 600, 62, "none", stroke=GOLD,
                                                                         stroke_width=3, opacity=0.6))
    for k in range(3):
        p.add(put(B.up_button("normal"), x - 24 + k * 24, 800 - k * 16, 0.38, opacity=0.8))
    p.add(cross(x, 790, 52))
    # the exchange that grows the counter combo: the counter, the enemy's answer, a guard, a counter again
    x = ox / 2
    p.add(put(B.up_button("normal"), x, 440, 0.36), enemy_picture(1, "03.attackR", x, 560, 104, 120),
          put(B.side_button("right", False, "coral"), x, 680, 0.36), put(B.up_button("normal"), x, 790, 0.36))
    for y in (490, 622, 736):
        p.add(path(f"M{x},{y - 8} L{x},{y + 8}", stroke=GOLD, stroke_width=6, stroke_linecap="round"),
              poly([(x, y + 18), (x - 11, y + 4), (x + 11, y + 4)], GOLD))
    p.add(arrow(x + 30, 770, cx - 20, cy + 50, bend=0.25))
    return p.d


def page6():
    """Groggy: both gauges, what fills and empties them, and the GROGGY! signs when one is full"""
    p = Page()
    # plates cover 595-1010: the screen and the gauges sit in the top 590 pixels
    s = 0.45
    w, h = 720 * s, 1280 * s
    at = p.screen({"turn": "princess", "groggy": 0.85, "egroggy": 0.6, "pose": "00.idle"}, s, 8, 8)
    ex, ey = at(*EGROGGY_AT)
    gx, gy = at(*GROGGY_AT)
    p.add(ring(ex, ey, 440 * s / 2 + 8, 34 * s / 2 + 6), ring(gx, gy, 440 * s / 2 + 8, 34 * s / 2 + 6))
    x0, x1 = 8 + w + 18, PW - 8
    cw = x1 - x0
    mid = x0 + cw / 2
    cards = (("#ffb347", B.groggy_sign("#ffe9a8", "#b8441f"),
              put(fist_sprite("R", 1), 0, 0, 0.34), enemy_picture(1, "05.shield", -4, -18, 150, 174)),
             ("#9a6ae0", B.groggy_sign("#e8d8ff", "#5e3a9e"),
              enemy_picture(1, "03.attackR", -46, 2, 150, 174), put(fist_sprite("U", 1), 0, 0, 0.26)))
    for k, (colour, sign, fill_by, drop_by) in enumerate(cards):
        y = 8 + k * 294
        p.add(rect(x0, y, cw, 280, "#0b1024", rx=16, opacity=0.75))
        p.add(put(sign, mid, y + 42, 0.8))
        p.add(bar(mid, y + 100, 280, 34, 268, 18, colour, 1.0))
        # what fills it and what empties it
        tw, th = (cw - 30) / 2, 140
        for j, (content, up, dx, dy) in enumerate(((fill_by, True, 118, 80), (drop_by, False, 72, 112))):
            tx = x0 + 10 + j * (tw + 10)
            ty = y + 130
            clip = p.d.clip(rect(tx, ty, tw, th, "#000", rx=12))
            p.add(rect(tx, ty, tw, th, "#1c2250", rx=12),
                  group([group([content], transform=f"translate({tx + dx:.0f},{ty + dy:.0f})")], clip=clip),
                  updown(tx + tw - 26, ty + 28, up))
        sx, sy = (ex, ey) if k == 0 else (gx, gy)
        p.add(arrow(sx + 440 * s / 2 + 10, sy, x0 + 6, y + 100, bend=-0.1 if k else 0.1))
    return p.d


PAGES = [page1, page2, page3, page4, page5, page6]
ASSETS = [Asset(f"Img_Tutorial/{i + 1}", "sprite", fn, fn.__doc__.strip().rstrip("."))
          for i, fn in enumerate(PAGES)]
