"""The battle screen: the sheet Img_ActionUI/UIAction (order below is the contract
with the battle code and scene), Eva's fists and guards, the damage flash and the
skill cut-in pictures under Img_Skill/.
"""
import math

from catalogue import Asset
from fists import fist_sprite, guard_sleeve_sprite, guard_sprite, sleeve_sprite
from kit import ICONS, bar, pill, round_button, word
from pack import Piece
from palette import UI
from svg import (Doc, burst_points, circle, group, path, poly, rect, shade, star_points, text, tint)

DATA = []

ATTACK_DIGIT = ("#ffd45e", "#b8441f")   # warm: the princess's punches
COUNTER_DIGIT = ("#8ff0ff", "#1d4f9a")  # cool: counter uppercuts

EHP_COLOURS = ["#e2434b", "#ff8a3c", "#f2c14e", "#5cc46a", "#3fa6e0", "#9a6ae0"]


def _doc(w, h):
    return Doc(w, h)


def side_button(direction, pressed=False, colour="teal"):
    w, h = 200, 190
    d = _doc(w, h)
    face = UI[colour]
    if pressed:
        d.add(rect(8, 22, w - 16, h - 30, shade(face, 0.35), rx=44))
        d.add(rect(8, 18, w - 16, h - 34, shade(face, 0.12), rx=44))
        cy = 18 + (h - 34) / 2
    else:
        cy = pill(d, w, h, face, r=44, depth=14)
    d.add(ICONS[direction](w / 2, cy, 96, "#ffffff"))
    return d


def up_button(state="normal"):
    s = 190
    d = _doc(s, s)
    face = {"normal": UI["gold"], "disabled": UI["grey"], "down": shade(UI["gold"], 0.12)}[state]
    if state == "down":
        d.add(circle(s / 2, s / 2 + 6, s / 2 - 6, shade(face, 0.3)), circle(s / 2, s / 2 + 2, s / 2 - 8, face))
        cy = s / 2 + 2
    else:
        cx, cy = round_button(d, s, face)
    d.add(ICONS["up"](s / 2, cy, 92, "#ffffff" if state != "disabled" else tint(UI["grey"], 0.4)))
    return d


def turn_icon(kind, lit):
    s = 100
    d = _doc(s, s)
    if kind == "sword":
        face, glow = UI["coral"], "#ffd45e"
    else:
        face, glow = UI["sky2"], "#8ff0ff"
    if lit:
        halo = d.radial([(0.5, (glow, 0.9)), (1, (glow, 0))])
        d.add(circle(s / 2, s / 2, s / 2, halo))
        d.add(circle(s / 2, s / 2, 38, face), circle(s / 2, s / 2, 38, "none", stroke="#ffffff", stroke_width=4))
        d.add(ICONS[kind](s / 2, s / 2, 52, "#ffffff"))
    else:
        d.add(circle(s / 2, s / 2, 38, UI["ink"], opacity=0.8), circle(s / 2, s / 2, 38, "none", stroke=UI["grey2"],
                                                                        stroke_width=3))
        d.add(ICONS[kind](s / 2, s / 2, 52, UI["grey2"]))
    return d


def small_round(icon, colour, s=96):
    d = _doc(s, s)
    round_button(d, s, UI[colour], icon)
    return d


def skip_pill():
    d = _doc(150, 72)
    cy = pill(d, 150, 72, UI["navy2"], border=tint(UI["navy2"], 0.25))
    d.add(ICONS["skip"](75, cy, 44, "#ffffff"))
    return d


def digit(n, colours):
    d = _doc(70, 96)
    fill, outline = colours
    word(d, 70, 96, str(n), fill, outline, size=84, italic=True, spacing=0)
    return d


def tag(s, w, colours):
    d = _doc(w, 56)
    fill, outline = colours
    word(d, w, 56, s, fill, outline, size=34, italic=True, spacing=2)
    return d


def bar_frame(w, h, icon=None):
    d = _doc(w, h)
    d.add(rect(0, 3, w, h - 3, "#0b1024", rx=h / 2, opacity=0.45), rect(0, 0, w, h - 4, UI["gold2"], rx=(h - 4) / 2),
          rect(4, 4, w - 8, h - 12, UI["ink"], rx=(h - 12) / 2), rect(10, 7, w - 20, 4, "#000000", rx=2, opacity=0.35))
    return d


def bar_fill(w, h, colour):
    d = _doc(w, h)
    bar(d, w, h, colour, "fill")
    return d


def counter_prompt():
    w, h = 320, 170
    d = _doc(w, h)
    d.add(poly(burst_points(w / 2, h / 2, 150, 100, 14), "#1d4f9a", transform=f"scale(1,0.55) translate(0,{h * 0.41:.0f})"))
    d.add(poly(burst_points(w / 2, h / 2, 136, 92, 14, rot=12), "#3fd0f0", transform=f"scale(1,0.52) translate(0,{h * 0.46:.0f})"))
    word(d, w, h, "COUNTER!", "#ffffff", "#1d4f9a", size=46, italic=True, spacing=1)
    d.add(ICONS["up"](w / 2, 22, 34, "#ffd45e"))
    return d


def sign(s, w, h, fill, outline, burst=None, size=None):
    d = _doc(w, h)
    if burst:
        d.add(poly(burst_points(w / 2, h / 2, w * 0.48, w * 0.34, 18), burst,
                   transform=f"translate(0,{h / 2:.0f}) scale(1,{h / w * 0.95:.2f}) translate(0,{-h / 2:.0f})"))
    word(d, w, h, s, fill, outline, size=size or h * 0.52, italic=True, spacing=2)
    return d


def miss_sign():
    w, h = 280, 120
    d = _doc(w, h)
    d.add(path(f"M20,{h - 26} Q{w / 2},{h - 60} {w - 20},{h - 30}", stroke="#c8d2e8", stroke_width=10,
               stroke_linecap="round", opacity=0.7))
    word(d, w, h, "MISS", "#e8eef8", "#3a4468", size=64, italic=True, spacing=4)
    return d


def groggy_sign(fill, outline):
    w, h = 330, 110
    d = _doc(w, h)
    word(d, w, h, "GROGGY!", fill, outline, size=52, italic=True, spacing=1)
    for x, y, r in ((26, 22, 13), (w - 24, 24, 12), (w - 50, 92, 9)):
        d.add(poly(star_points(x, y, r, r * 0.42), "#ffe14d"))
    return d


def laurel(cx, cy, side, colour):
    parts = []
    for k in range(7):
        a = math.radians(200 - k * 22) if side < 0 else math.radians(-20 + k * 22)
        r = 110
        x, y = cx + r * math.cos(a) * side * (1 if side > 0 else -1), cy + r * math.sin(a) * 0.9
        rot = math.degrees(a) + (90 if side > 0 else -90)
        parts.append(f'<ellipse cx="{x:.0f}" cy="{y:.0f}" rx="13" ry="28" fill="{colour}" '
                     f'transform="rotate({rot:.0f} {x:.0f} {y:.0f})"/>')
    return group(parts)


def victory_banner():
    w, h = 660, 280
    d = _doc(w, h)
    halo = d.radial([(0, ("#fff3b0", 0.9)), (1, ("#fff3b0", 0))])
    d.add(circle(w / 2, h / 2, 190, halo))
    d.add(poly(burst_points(w / 2, h / 2 - 10, 170, 120, 16), "#ffb347", opacity=0.6,
               transform=f"translate(0,{h / 2:.0f}) scale(1,0.6) translate(0,{-h / 2:.0f})"))
    # ribbon under the word
    d.add(poly([(40, 150), (120, 150), (120, 230), (40, 230), (70, 190)], shade(UI["coral"], 0.3)),
          poly([(w - 40, 150), (w - 120, 150), (w - 120, 230), (w - 40, 230), (w - 70, 190)], shade(UI["coral"], 0.3)),
          rect(100, 140, w - 200, 84, UI["coral2"], rx=12), rect(100, 136, w - 200, 78, UI["coral"], rx=12))
    for x in (190, 330, 470):
        d.add(poly(star_points(x, 176, 14, 6), "#ffe9a8"))
    d.add(poly([(w / 2 - 60, 48), (w / 2 - 40, 10), (w / 2 - 14, 36), (w / 2, 0), (w / 2 + 14, 36), (w / 2 + 40, 10),
                (w / 2 + 60, 48)], UI["gold"]), rect(w / 2 - 60, 44, 120, 16, UI["gold2"], rx=4))
    word(d, w, 190, "VICTORY", "#ffe14d", "#8a3a10", size=104, italic=True, spacing=4, glow="#fff3b0")
    return d


def gameover_banner():
    w, h = 660, 260
    d = _doc(w, h)
    d.add(rect(60, 150, w - 120, 64, "#2a3050", rx=12, opacity=0.85))
    for i, (x, y, a) in enumerate(((130, 70, -20), (540, 60, 25), (200, 215, 10), (470, 220, -15))):
        d.add(poly(star_points(x, y, 22, 9), "#8a93b5", transform=f"rotate({a} {x} {y})", opacity=0.8))
    word(d, w, 180, "GAME OVER", "#c8d2e8", "#1a2340", size=92, italic=True, spacing=3)
    d.add(path(f"M{w / 2 - 150},182 L{w / 2 + 150},182", stroke="#8a93b5", stroke_width=4, stroke_linecap="round"))
    return d


def result_button(colour, icon):
    d = _doc(300, 104)
    cy = pill(d, 300, 104, UI[colour])
    d.add(ICONS[icon](46, cy, 40, "#ffffff"))
    return d


def action_sheet():
    P = []

    def add(name, doc, about):
        P.append(Piece(name, doc, about))

    add("btn_left", side_button("left"), "Left button (left punch, left guard), normal")
    add("btn_left_down", side_button("left", True), "Left button, pressed")
    add("btn_right", side_button("right", colour="coral"), "Right button (right punch, right guard), normal")
    add("btn_right_down", side_button("right", True, "coral"), "Right button, pressed")
    add("icon_princess", turn_icon("sword", False), "Princess's side icon: the blade, unlit (GO_PrincessIcon)")
    add("icon_princess_turn", turn_icon("sword", True), "Princess's turn: the blade lit (GO_PrincessTurnIcon)")
    add("icon_enemy", turn_icon("shield", False), "Enemy's side icon: the shield, unlit (GO_EnemyIcon)")
    add("icon_enemy_turn", turn_icon("shield", True), "Enemy's turn: the shield lit (GO_EnemyTurnIcon)")
    add("btn_settings", small_round("gear", "navy2"), "Settings button")
    add("btn_tutorial", small_round("question", "teal"), "Tutorial button")
    add("btn_skip", skip_pill(), "Skip-battle button (GO_Skip)")
    for n in range(10):
        add(f"digit_a{n}", digit(n, ATTACK_DIGIT), f"Attack combo digit {n}")
    for n in range(10):
        add(f"digit_c{n}", digit(n, COUNTER_DIGIT), f"Counter combo digit {n}")
    add("label_combo", tag("COMBO", 190, ATTACK_DIGIT), "Caption beside the attack combo digits")
    add("label_counter", tag("COUNTER", 220, COUNTER_DIGIT), "Caption beside the counter combo digits")
    add("hp_frame", bar_frame(560, 52), "Princess HP bar background; the fill sits 12 px in from each end")
    add("hp_fill", bar_fill(536, 28, "#5cc46a"), "Princess HP bar fill (Sli_HP)")
    add("ehp_frame", bar_frame(560, 52), "Enemy HP bar background (one for the stack)")
    for i, c in enumerate(EHP_COLOURS):
        add(f"ehp_fill{i}", bar_fill(536, 28, c), f"Enemy HP bar {i} fill (Sli_EHP[{i}]); each bar a new colour")
    add("groggy_frame", bar_frame(440, 34), "Groggy gauge background; the fill sits 8 px in")
    add("groggy_fill", bar_fill(424, 18, "#9a6ae0"), "Princess's groggy gauge fill (Sli_Groggy)")
    add("egroggy_fill", bar_fill(424, 18, "#ffb347"), "Enemy's groggy gauge fill (Sli_EGroggy)")
    add("turn_frame", bar_frame(320, 30), "Turn timer background; the fill sits 6 px in")
    add("turn_fill_princess", bar_fill(308, 18, UI["coral"]), "Princess's turn timer fill (Sli_PrincessTurn)")
    add("turn_fill_enemy", bar_fill(308, 18, UI["sky"]), "Enemy's turn timer fill (Sli_EnemyTurn)")
    add("counter_prompt", counter_prompt(), "Counter prompt shown while the counter window is open (GO_CounterAttack)")
    add("btn_up", up_button("normal"), "Up button, normal face (entry 49)")
    add("btn_up_disabled", up_button("disabled"), "Up button, disabled face after a miss (entry 50)")
    add("btn_up_down", up_button("down"), "Up button, pressed")
    add("sign_miss", miss_sign(), "Miss sign (GO_Miss)")
    add("sign_fight", sign("FIGHT!", 560, 220, "#ffffff", UI["coral2"], burst="#ffd45e"), "Start sign (GO_Action)")
    add("sign_groggy", groggy_sign("#e8d8ff", "#5e3a9e"), "Princess's groggy sign (GO_GroggyReady)")
    add("sign_groggy_enemy", groggy_sign("#ffe9a8", "#b8441f"), "Enemy's groggy sign (GO_GroggyEReady)")
    add("sign_finish", sign("FINISH!", 600, 220, "#fff3b0", "#b8441f", burst="#ff7a2e"),
        "Finishing-blow sign (GO_SkillFinish)")
    add("banner_victory", victory_banner(), "Victory banner (GO_Victory)")
    add("banner_gameover", gameover_banner(), "Game-over banner (GO_GameOver)")
    add("btn_next", result_button("gold", "next"), "Next chapter button face; label right of the arrow")
    add("btn_retry", result_button("coral", "retry"), "Retry button face")
    add("btn_main", result_button("sky2", "home"), "Main-menu button face")
    assert P[11].name == "digit_a0" and P[21].name == "digit_c0" and P[49].name == "btn_up" \
        and P[50].name == "btn_up_disabled", "the battle code reads these entries by number"
    return P


def damage_flash():
    d = Doc(720, 1280)
    g = d.radial([(0.55, ("#ff2a3a", 0)), (0.85, ("#ff2a3a", 0.45)), (1, ("#c8101e", 0.75))], r=0.62)
    d.add(rect(0, 0, 720, 1280, g))
    for x, y, a in ((0, 120, 20), (720, 300, 160), (0, 1000, -25), (720, 1150, 200)):
        d.add(path(f"M{x},{y} l{70 * math.cos(math.radians(a)):.0f},{70 * math.sin(math.radians(a)):.0f} "
                   f"l20,30 l50,-10", stroke="#ffffff", stroke_width=5, opacity=0.6, stroke_linejoin="round"))
    return d


# ---------------------------------------------------------------- skill cut-in

def band(c1, c2, c3):
    """The band that slides in behind a face: fast diagonal stripes between torn edges."""
    w, h = 720, 440
    d = Doc(w, h)
    top = [(0, 40), (90, 16), (200, 34), (330, 6), (470, 28), (600, 4), (720, 22)]
    bot = [(720, 404), (610, 430), (480, 410), (350, 436), (210, 414), (90, 438), (0, 412)]
    shape = top + bot
    d.add(poly([(x, y + 10) for x, y in shape], "#000000", opacity=0.35))
    d.add(poly(shape, d.linear([(0, c1), (1, c2)], x2=1, y2=0)))
    clip = d.clip(poly(shape, "#000"))
    stripes = []
    for k in range(14):
        x = -200 + k * 70
        stripes.append(poly([(x, 0), (x + 22 + (k % 3) * 10, 0), (x + 160 + (k % 3) * 10, h), (x + 138, h)], c3,
                            opacity=0.35 + 0.1 * (k % 3)))
    d.add(group(stripes, clip=clip))
    d.add(poly(top + [(720, 60), (0, 78)], "#ffffff", opacity=0.18))
    d.add(path("M0,46 L90,22 L200,40 L330,12 L470,34 L600,10 L720,28", stroke="#ffffff", stroke_width=5, opacity=0.8))
    d.add(path("M0,406 L90,432 L210,408 L350,430 L480,404 L610,424 L720,398", stroke="#ffffff", stroke_width=5,
               opacity=0.8))
    return d


def skill_background():
    d = Doc(720, 1280)
    d.add(rect(0, 0, 720, 1280, "#0b1024", opacity=0.82))
    cx, cy = 360, 480
    rays = []
    for k in range(36):
        a = math.radians(k * 10)
        a2 = math.radians(k * 10 + 3.5)
        r = 1600
        rays.append(poly([(cx, cy), (cx + r * math.cos(a), cy + r * math.sin(a)), (cx + r * math.cos(a2), cy + r * math.sin(a2))],
                         "#ffffff", opacity=0.08 if k % 2 else 0.14))
    d.add(group(rays))
    return d


def light_streak():
    w, h = 800, 440
    d = Doc(w, h)
    for x, wd, op in ((120, 40, 0.5), (190, 12, 0.8), (420, 70, 0.3), (520, 16, 0.7), (660, 30, 0.45)):
        d.add(poly([(x, 0), (x + wd, 0), (x + wd - 120, h), (x - 120, h)], "#ffffff", opacity=op))
    return d


ASSETS = [Asset("Img_ActionUI/UIAction", "sheet", action_sheet, "The battle interface sheet")]
for _lvl, _stage in ((0, 1), (1, 2), (2, 3)):
    for _side, _what in (("RP", "right fist"), ("LP", "left fist"), ("UP", "uppercut fist")):
        _size = "360 x 700" if _side == "UP" else "560 x 560"
        ASSETS.append(Asset(f"Img_ActionUI/{_lvl}.{_side}{_stage}", "sprite",
                            lambda s=_side[0], st=_stage: fist_sprite(s, st),
                            f"Eva's {_what}, strength {_stage}" + (
                                {1: "", 2: ": glowing", 3: {"R": ": on fire", "L": ": in water", "U": ": lightning"}[_side[0]]}[_stage])))
ASSETS += [
    Asset("Img_ActionUI/ShieldR", "sprite", lambda: guard_sprite(True), "Eva's right guard (GO_ShieldR)"),
    Asset("Img_ActionUI/ShieldL", "sprite", lambda: guard_sprite(False), "Eva's left guard (GO_ShieldL)"),
    Asset("Img_ActionUI/SleeveR", "sprite", lambda: sleeve_sprite("R"),
          "The right punch's sleeve past its picture's edge, at half resolution"),
    Asset("Img_ActionUI/SleeveL", "sprite", lambda: sleeve_sprite("L"),
          "The left punch's sleeve past its picture's edge, at half resolution"),
    Asset("Img_ActionUI/SleeveU", "sprite", lambda: sleeve_sprite("U"),
          "The uppercut's sleeve past its picture's edge, at half resolution"),
    Asset("Img_ActionUI/SleeveShieldR", "sprite", lambda: guard_sleeve_sprite(True),
          "The right guard's sleeve past its picture's edge, at half resolution"),
    Asset("Img_ActionUI/SleeveShieldL", "sprite", lambda: guard_sleeve_sprite(False),
          "The left guard's sleeve past its picture's edge, at half resolution"),
    Asset("Img_ActionUI/damaged", "sprite", damage_flash, "Red damage flash over the whole screen (GO_Damaged)"),
    Asset("Img_Skill/0", "sprite", lambda: band("#c8101e", "#ff7a2e", "#ffd45e"),
          "Enemy special cut-in band, fire red (battles 1-3, 5-7, 9)"),
    Asset("Img_Skill/1", "sprite", lambda: band("#1d8583", "#f2c14e", "#ffffff"),
          "Princess skill cut-in band, sea teal and gold"),
    Asset("Img_Skill/2", "sprite", lambda: band("#3a1a7a", "#9a6ae0", "#8ff0ff"),
          "Enemy special cut-in band, storm violet (battles 4, 8, 10)"),
    Asset("Img_Skill/background", "sprite", skill_background, "Darkened rays behind the cut-in (GO_SkillBackground)"),
    Asset("Img_Skill/light", "sprite", light_streak, "Light streak that sweeps the band (GO_AniFaceLight1/2)"),
]
