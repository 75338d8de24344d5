"""The main menu: the sheet Img_Main/UIMain (its order is the contract with the
menu scene; elements 7 and 8 are the open pictures of the Part 2 and Part 3
buttons, the scene gives those buttons elements 4 and 5 while they are locked).
"""
import random

import boot
import illust
from catalogue import Asset
from kit import ICONS, round_button
from pack import Piece
from palette import UI, Light
from places import PAINTERS
from figures import figure
from scenery import H, W, castle, sea, sky
from svg import Doc, circle, group, path, poly, rect, shade, star_points, tint, uid

DATA = []

CARD_W, CARD_H = 620, 180

def _strip(n):
    """The Part's world around its horizon, as (doc, view, accent)."""
    d = Doc(W, H)
    if n == 1:
        L = Light("morning")
        PAINTERS["seaside_road"](d, L, random.Random(3), {"castle": True})
        d.add(figure(470, 616, 130, "eva", "raise", 1, light=L.c))
        return d, (0, 470, 720, 150), UI["coral"]
    if n == 2:
        L = Light("night")
        rng = random.Random(202)
        sky(d, L, 640, rng, sun=None, clouds=2, stars=120)
        sea(d, L, 640, H, rng, waves=16)
        d.add(castle(650, 640, 0.36, L, lit=False))
        d.add(illust.ship(470, 630, 0.36, light="#6ad8ff"))
        return d, (0, 500, 720, 150), UI["violet"]
    L = Light("storm")
    PAINTERS["marsh"](d, L, random.Random(203), {})
    rng = random.Random(204)
    for _ in range(60):
        x, y = rng.uniform(0, W), rng.uniform(450, 700)
        d.add(path(f"M{x:.0f},{y:.0f} l-8,26", stroke="#cfe4ff", stroke_width=2, opacity=0.6))
    return d, (0, 470, 720, 150), UI["teal"]


def part_card(n, locked):
    """A Part button: a strip of the Part's world in a gold frame, a navy plate on
    the left for the label (x 24..300, the whole height's middle)."""
    w, h = CARD_W, CARD_H
    d = Doc(w, h)
    src, view, accent = _strip(n)
    d.add(rect(6, 14, w - 12, h - 14, "#0b1024", rx=28, opacity=0.35))
    frame = UI["grey2"] if locked else UI["gold2"]
    d.add(rect(4, 4, w - 8, h - 14, frame, rx=28),
          rect(10, 10, w - 20, h - 26, tint(frame, 0.25), rx=24))
    clip = d.clip(rect(18, 18, w - 36, h - 42, "#000", rx=18))
    inner = boot.embed(d, src, 18, 18, w - 36, h - 42, view, clip=clip)
    if locked:
        fid = uid("gr")
        d.defn(f'<filter id="{fid}"><feColorMatrix type="saturate" values="0.05"/></filter>')
        inner = group([inner], filter=f"url(#{fid})")
    d.add(inner)
    shade_rect = d.linear([(0, ("#0b1024", 0.75)), (0.55, ("#0b1024", 0.1)), (1, ("#0b1024", 0))], x2=1, y2=0)
    d.add(rect(18, 18, w - 36, h - 42, shade_rect, rx=18))
    if locked:
        d.add(rect(18, 18, w - 36, h - 42, "#1a2340", rx=18, opacity=0.45))
    plate_c = UI["ink"] if locked else UI["navy"]
    d.add(rect(30, 44, 280, 80, "#0b1024", rx=40, opacity=0.3),
          rect(28, 38, 280, 80, tint(accent, 0.1) if not locked else UI["grey2"], rx=40),
          rect(34, 44, 268, 68, plate_c, rx=34))
    star = UI["gold"] if not locked else UI["grey"]
    d.add(poly(star_points(58, 78, 16, 6.5), star))
    return d


def lock_mark():
    s = 120
    d = Doc(s, s)
    d.add(circle(60, 66, 54, "#0b1024", opacity=0.35), circle(60, 60, 54, UI["ink"]),
          circle(60, 60, 54, "none", stroke=UI["grey"], stroke_width=5))
    d.add(ICONS["lock"](60, 60, 64, UI["white"]))
    return d


def round_icon(icon, colour):
    d = Doc(112, 112)
    round_button(d, 112, UI[colour], icon)
    return d


def flourish():
    w, h = 460, 60
    d = Doc(w, h)
    for sx in (-1, 1):
        x0 = w / 2 + sx * 36
        d.add(path(f"M{x0},30 q{sx * 40},-18 {sx * 80},0 t{sx * 80},0 t{sx * 60},-4", stroke=UI["gold"],
                   stroke_width=5, stroke_linecap="round"))
        d.add(circle(w / 2 + sx * 210, 24, 6, UI["gold"]))
    d.add(poly(star_points(w / 2, 30, 24, 10), UI["gold"]), poly(star_points(w / 2, 30, 11, 4.5), "#fff8d8"))
    return d


def band(w, h, face, opacity):
    d = Doc(w, h)
    d.add(rect(0, 0, w, h, face, rx=h / 2, opacity=opacity))
    return d


def subtitle_ribbon():
    d = Doc(560, 90)
    boot.ribbon(d, 280, 40, 440, 64, UI["coral"], UI["coral2"], t=50)
    return d


def menu_background():
    d = Doc(W, H)
    PAINTERS["harbour"](d, Light("golden"), random.Random(200), {})
    g = d.linear([(0, ("#1f2f5c", 0.15)), (0.45, ("#1f2f5c", 0.05)), (1, ("#1f2f5c", 0.7))])
    d.add(rect(0, 0, W, H, g))
    return d


def main_sheet():
    P = []

    def add(name, doc, about):
        P.append(Piece(name, doc, about))

    add("background", menu_background(), "Menu background: the harbour of Brawnelle in golden light, darker toward the bottom")
    add("title", boot.logo(), "Title emblem (the same drawing as Img_UI/logo); the title text sits on its band")
    add("title_flourish", flourish(), "Gold flourish shown with the rights notice (GO_2)")
    add("part1", part_card(1, False), "Part 1 button: Eva on the coast road; label plate x 28..308, y 38..118")
    add("part2_locked", part_card(2, True), "Part 2 button, locked: greyed")
    add("part3_locked", part_card(3, True), "Part 3 button, locked: greyed")
    add("lock", lock_mark(), "Lock mark over a locked Part button (GO_Lock2, GO_Lock3)")
    add("part2", part_card(2, False), "Part 2 button, open (element 7): the black ship carrying off the Star at night")
    add("part3", part_card(3, False), "Part 3 button, open (element 8): the rainy western marsh")
    add("btn_settings", round_icon("gear", "navy2"), "Settings button")
    add("btn_store", round_icon("store", "teal"), "Store-listing button")
    add("btn_exit", round_icon("exit", "coral"), "Exit button")
    add("copyright_band", band(620, 48, "#0b1024", 0.45), "Dark band behind the rights notice")
    add("subtitle_ribbon", subtitle_ribbon(), "Coral ribbon behind the subtitle")
    add("btn_share", round_icon("share", "gold"), "Share button")
    assert P[7].name == "part2" and P[8].name == "part3", "the menu reads these elements by number"
    return P


ASSETS = [Asset("Img_Main/UIMain", "sheet", main_sheet, "The main menu sheet")]
