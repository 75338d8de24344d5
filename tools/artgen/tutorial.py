"""Tutorial pages Img_Tutorial/1..6, 660 x 1040: the battle screen drawn from the
battle sheet's own pieces, with the elements each page explains ringed in gold.

The tutorial lays dark text plates (620 x 110) over the picture at the heights its
pages name; every picture keeps what it explains out from under its page's plates.
In picture pixels (top = 0) the plates cover: page 1 at 165-275, 290-400, 495-605;
page 2 at 575-685, 705-815; page 3 at 865-975; pages 4-5 at 65-175, 195-305 and
125-235; pages 6-7 at 50-160, 160-270, 275-385 and 180-290; page 8 at 595-705,
745-855, 900-1010.

The screen they show (canvas pixels, top-left origin), which the battle scene follows:
enemy side icon (60, 70) and enemy HP bars from x 110 at y 46, enemy groggy gauge
under them at y 104; enemy standing in the middle, feet at y 850; attack combo on
the right (x 560, y 380), counter combo on the left (x 160, y 380); princess icon
(60, 950), her HP bar from x 110 at y 918, groggy gauge at y 976, turn timer at
y 1016; Left button (130, 1150), Up button (360, 1160), Right button (590, 1150).
"""
import math
import random

import battleui as B
from catalogue import Asset
from figures import figure
from fists import fist_sprite, guard_sprite
from palette import UI, Light
from svg import Doc, circle, group, path, poly, rect, shade, star_points
from world import painted

DATA = []
PW, PH = 660, 1040


def put(piece, cx, cy, scale=1.0, opacity=None):
    """A piece (a Doc) centred on (cx, cy)."""
    w, h = piece.w * scale, piece.h * scale
    return group([f'<svg x="{cx - w / 2:.1f}" y="{cy - h / 2:.1f}" width="{w:.1f}" height="{h:.1f}" '
                  f'viewBox="0 0 {piece.w} {piece.h}" overflow="visible">{piece.inner()}</svg>'], opacity=opacity)


def bar(x, y, frame_w, frame_h, fill_colour, frac, inset):
    fw, fh = frame_w - 2 * inset, frame_h - 2 * inset - 4
    frame = B.bar_frame(frame_w, frame_h)
    fill = B.bar_fill(max(8, int(fw * frac)), int(fh), fill_colour)
    return group([put(frame, x + frame_w / 2, y + frame_h / 2),
                  put(fill, x + inset + fill.w / 2, y + inset + fh / 2 - 1)])


def screen(st):
    """The battle screen in canvas pixels (720 x 1280) as one group.
    st: turn ('princess'|'enemy'), enemy pose, fist, guard, combo, counter, ..."""
    d = painted("forest_road", "day", 41, {}, battle=True)
    parts = [d.inner()]
    # enemy (battle 1: Leah) standing in the middle
    pose = st.get("enemy", "stand")
    weapon = st.get("weapon")
    props = []
    if weapon:
        props.append(group([circle(0, -60, 70, weapon, opacity=0.25),
                            rect(-6, -8, 12, 30, "#3a2a2a", rx=4), rect(-18, -14, 36, 8, "#c98f22", rx=3),
                            poly([(-11, -14), (0, -120), (11, -14)], weapon),
                            poly([(0, -14), (0, -120), (11, -14)], shade(weapon, 0.25))],
                           transform="translate(28,-188) rotate(20)"))
    parts.append(figure(360, 850, 640, "leah", pose, st.get("enemy_facing", -1), props=props))
    # top: enemy side
    parts.append(put(B.turn_icon("shield", st.get("turn") == "enemy"), 60, 72))
    parts.append(bar(110, 46, 500, 52, B.EHP_COLOURS[0], st.get("ehp", 0.8), 12))
    parts.append(bar(110, 104, 400, 34, "#ffb347", st.get("egroggy", 0.3), 8))
    parts.append(put(B.small_round("question", "teal", 80), 660, 130))
    parts.append(put(B.small_round("gear", "navy2", 80), 660, 46))
    # combos
    if st.get("combo"):
        n = st["combo"]
        parts += [put(B.digit(n // 10, B.ATTACK_DIGIT), 530, 380), put(B.digit(n % 10, B.ATTACK_DIGIT), 596, 380),
                  put(B.tag("COMBO", 190, B.ATTACK_DIGIT), 563, 452)]
    if st.get("counter"):
        n = st["counter"]
        parts += [put(B.digit(n // 10, B.COUNTER_DIGIT), 128, 380), put(B.digit(n % 10, B.COUNTER_DIGIT), 194, 380),
                  put(B.tag("COUNTER", 220, B.COUNTER_DIGIT), 161, 452)]
    if st.get("counter_prompt"):
        parts.append(put(B.counter_prompt(), 360, 300))
    # fists and guards
    f = st.get("fist")
    if f == "R":
        parts.append(put(fist_sprite("R", st.get("stage", 1)), 540, 700))
    elif f == "L":
        parts.append(put(fist_sprite("L", st.get("stage", 1)), 180, 700))
    elif f == "U":
        parts.append(put(fist_sprite("U", 1), 375, 780))
    g = st.get("guard")
    if g == "R":
        parts.append(put(guard_sprite(True), 520, 720))
    elif g == "L":
        parts.append(put(guard_sprite(False), 200, 720))
    # bottom: princess side
    parts.append(put(B.turn_icon("sword", st.get("turn", "princess") == "princess"), 60, 950))
    parts.append(bar(110, 918, 560, 52, "#5cc46a", st.get("hp", 0.75), 12))
    parts.append(bar(110, 976, 440, 34, "#9a6ae0", st.get("groggy", 0.4), 8))
    turn_c = UI["coral"] if st.get("turn", "princess") == "princess" else UI["sky"]
    parts.append(bar(110, 1016, 320, 30, turn_c, st.get("timer", 0.6), 6))
    parts.append(put(B.side_button("left", st.get("press") == "L"), 130, 1150))
    parts.append(put(B.side_button("right", st.get("press") == "R", "coral"), 590, 1150))
    parts.append(put(B.up_button("down" if st.get("press") == "U" else st.get("up", "normal")), 360, 1160))
    return group(parts), d


def ring(x, y, rx, ry, label=None):
    parts = [rect(x - rx, y - ry, 2 * rx, 2 * ry, "none", rx=min(rx, ry) * 0.5, stroke="#0b1024", stroke_width=12,
                  opacity=0.45),
             rect(x - rx, y - ry, 2 * rx, 2 * ry, "none", rx=min(rx, ry) * 0.5, stroke=UI["gold"], stroke_width=7)]
    if label:
        parts.append(circle(x - rx, y - ry, 22, UI["coral"]))
        parts.append(circle(x - rx, y - ry, 22, "none", stroke="#ffffff", stroke_width=3))
        parts.append(f'<text x="{x - rx:.0f}" y="{y - ry + 9:.0f}" font-family="Noto Sans CJK KR" font-size="26" '
                     f'font-weight="bold" text-anchor="middle" fill="#ffffff">{label}</text>')
    return group(parts)


def arrow_to(x0, y0, x1, y1):
    a = math.atan2(y1 - y0, x1 - x0)
    hx, hy = x1 - 26 * math.cos(a), y1 - 26 * math.sin(a)
    n = (math.cos(a + math.pi / 2) * 14, math.sin(a + math.pi / 2) * 14)
    return group([path(f"M{x0:.0f},{y0:.0f} L{hx:.0f},{hy:.0f}", stroke="#0b1024", stroke_width=12, opacity=0.4,
                       stroke_linecap="round"),
                  path(f"M{x0:.0f},{y0:.0f} L{hx:.0f},{hy:.0f}", stroke=UI["gold"], stroke_width=7,
                       stroke_linecap="round"),
                  poly([(x1, y1), (hx + n[0], hy + n[1]), (hx - n[0], hy - n[1])], UI["gold"])])


class Page:
    """A page picture: screens placed by (scale, x offset, y offset), rings in picture pixels."""

    def __init__(self):
        self.d = Doc(PW, PH)
        self.d.add(rect(0, 0, PW, PH, "#14183a"))

    def screen(self, st, s, ox, oy, clip=None):
        g, src = screen(st)
        self.d.defs += src.defs
        inner = group([g], transform=f"translate({ox},{oy}) scale({s})")
        self.d.add(group([inner], clip=clip) if clip else inner)
        return lambda x, y: (ox + x * s, oy + y * s)

    def frame(self, x, y, w, h):
        self.d.add(rect(x - 4, y - 4, w + 8, h + 8, "none", stroke="#ffffff", stroke_width=4, rx=14, opacity=0.7))

    def dim(self, keep=()):
        """Darkens everything but the rectangles in keep (x, y, w, h)."""
        holes = "".join(f"M{x},{y} h{w} v{h} h{-w}Z" for x, y, w, h in keep)
        self.d.add(path(f"M0,0 H{PW} V{PH} H0Z {holes}", "#0b1024", opacity=0.5, fill_rule="evenodd"))

    def add(self, *e):
        self.d.add(*e)


def full(page, st):
    """The whole screen, scaled to the page height and centred."""
    s = PH / 1280
    ox = (PW - 720 * s) / 2
    return page.screen(st, s, ox, 0), s


def page1():
    """HP and groggy gauges; the turn icons."""
    p = Page()
    at, s = full(p, {"turn": "princess", "hp": 0.7, "groggy": 0.45})
    # plates cover 165-275, 290-400, 495-605: the gauges are shown enlarged above and between them
    p.dim()
    # enlarged HP gauge at the top, groggy gauge between the first two plates
    p.add(rect(20, 20, 620, 130, "#14183a", rx=18, opacity=0.92))
    p.add(put(B.turn_icon("sword", True), 74, 86), bar(130, 60, 490, 52, "#5cc46a", 0.7, 12))
    p.add(ring(375, 86, 260, 42))
    p.add(rect(20, 406, 620, 84, "#14183a", rx=18, opacity=0.92))
    p.add(bar(130, 430, 440, 34, "#9a6ae0", 0.45, 8))
    p.add(ring(350, 447, 236, 30))
    # turn icons ringed on the screen below
    x, y = at(60, 950)
    p.add(ring(x, y, 52, 52))
    x2, y2 = at(60, 72)
    p.add(ring(x2, y2, 46, 46))
    hx, hy = at(390, 944)
    p.add(ring(hx, hy, 236, 18, "1"), ring(*at(330, 993), 186, 14, "2"))
    p.add(put(B.turn_icon("sword", True), 120, 700, 1.3), put(B.turn_icon("shield", False), 230, 700, 1.3))
    p.add(arrow_to(120, 760, x + 4, y - 46))
    return p.d


def page2():
    """Punching: the Right and Left buttons."""
    p = Page()
    at, s = full(p, {"fist": "R", "press": "R"})
    # plates at 575-685 and 705-815: the buttons sit below them (y about 935)
    bx, by = at(590, 1150)
    lx, ly = at(130, 1150)
    p.add(ring(bx, by, 92, 86, "R"), ring(lx, ly, 92, 86, "L"))
    # hit star where the right fist lands
    kx, ky = at(350, 600)
    p.add(poly(star_points(kx, ky, 60, 24, 8), "#fff3b0"), poly(star_points(kx, ky, 30, 12, 8), "#ffb347"))
    p.add(arrow_to(bx - 20, by - 90, kx + 40, ky + 50))
    return p.d


def page3():
    """The attack combo on the princess's turn; the enemy's guard."""
    p = Page()
    at, s = full(p, {"fist": "R", "stage": 2, "combo": 12, "press": "R", "enemy": "guard", "enemy_facing": -1})
    cx, cy = at(563, 405)
    p.add(ring(cx, cy, 100, 80, "1"))
    gx, gy = at(330, 560)
    p.add(ring(gx, gy, 100, 120, "2"))
    # stronger punches as the combo grows: the three strengths of the right fist
    for k in range(3):
        p.add(put(fist_sprite("R", k + 1), 92, 420 + k * 130, 0.24))
    p.add(arrow_to(30, 400, 30, 700))
    return p.d


def page4():
    """Defence: the enemy's wind-up, red weapon for the right, blue for the left."""
    p = Page()
    # plates cover 65-305 (and 125-235 on the next page): two screens side by side below them
    s = 0.44
    h = 1280 * s
    top = PH - h - 20
    w = 720 * s
    for k, (side, col, pose_f) in enumerate((("R", "#e2434b", -1), ("L", "#3f7fe0", 1))):
        ox = 10 + k * (w + 30)
        clip = p.d.clip(rect(ox, top, w, h, "#000", rx=12))
        at = p.screen({"turn": "enemy", "enemy": "throw", "enemy_facing": pose_f, "weapon": col, "guard": side,
                       "press": side}, s, ox, top, clip)
        p.frame(ox, top, w, h)
        bx, by = at(590 if side == "R" else 130, 1150)
        p.add(ring(bx, by, 50, 46, side))
        wx, wy = at(360 + (-60 if pose_f < 0 else 60), 620)
        p.add(ring(wx, wy, 90, 130))
    # the two weapon colours, big, above the screens
    for k, (col, label) in enumerate((("#e2434b", "R"), ("#3f7fe0", "L"))):
        x = 165 + k * 330
        p.add(circle(x, 360, 44, col), circle(x, 360, 44, "none", stroke="#ffffff", stroke_width=5))
        p.add(put(B.side_button("right" if label == "R" else "left", False, "coral" if label == "R" else "teal"),
                  x + 80, 360, 0.42))
    return p.d


def page5():
    """Counterattack: the counter icon, the Up button, the counter combo."""
    p = Page()
    # plates cover 50-385: the screen fills the lower part
    s = 0.5
    at = p.screen({"turn": "enemy", "guard": "R", "counter_prompt": True, "counter": 3, "fist": "U", "press": "U"},
                  s, (PW - 720 * s) / 2 + 0, PH - 1280 * s)
    p.frame((PW - 720 * s) / 2, PH - 1280 * s, 720 * s, 1280 * s - 4)
    px, py = at(360, 300)
    ux, uy = at(360, 1160)
    cx, cy = at(161, 405)
    p.add(ring(px, py, 86, 48, "1"), ring(ux, uy, 52, 52, "2"), ring(cx, cy, 66, 50, "3"))
    p.add(put(B.counter_prompt(), 130, 460, 0.55), put(B.up_button("normal"), 540, 460, 0.55))
    p.add(arrow_to(130, 510, px - 40, py - 10), arrow_to(540, 520, ux + 40, uy - 40))
    return p.d


def page6():
    """Groggy: both gauges, and the groggy signs when one fills."""
    p = Page()
    # plates cover 595-1010: the picture sits in the top 590 pixels
    s = 0.46
    w, h = 720 * s, 1280 * s
    at = p.screen({"turn": "princess", "groggy": 0.9, "egroggy": 0.55}, s, 20, 20)
    p.frame(20, 20, w, h - 4)
    ex, ey = at(310, 121)
    gx, gy = at(330, 993)
    p.add(ring(ex, ey, 100, 14), ring(gx, gy, 110, 14))
    # the two gauges enlarged on the right with what lowers them
    x0 = 380
    p.add(put(B.groggy_sign("#e8d8ff", "#5e3a9e"), x0 + 125, 70, 0.7))
    p.add(bar(x0, 110, 250, 30, "#9a6ae0", 0.9, 7))
    p.add(put(B.groggy_sign("#ffe9a8", "#b8441f"), x0 + 125, 230, 0.7))
    p.add(bar(x0, 270, 250, 30, "#ffb347", 0.55, 7))
    p.add(put(guard_sprite(True), x0 + 60, 440, 0.42), put(fist_sprite("U", 1), x0 + 190, 440, 0.3))
    for x in (x0 + 60, x0 + 190):
        p.add(path(f"M{x},{350} l0,-30 m-14,14 l14,16 l14,-16", stroke="#5cc46a", stroke_width=7,
                   stroke_linecap="round", stroke_linejoin="round"))
    p.add(arrow_to(ex + 100, ey, x0 - 6, 285), arrow_to(gx + 110, gy, x0 - 6, 125))
    return p.d


PAGES = [page1, page2, page3, page4, page5, page6]
ASSETS = [Asset(f"Img_Tutorial/{i + 1}", "sprite", fn, fn.__doc__.strip().rstrip("."))
          for i, fn in enumerate(PAGES)]
