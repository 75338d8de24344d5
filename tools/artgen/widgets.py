"""Shared interface pieces under Img_UI/: popup windows, buttons, sliders, the
vibration switch, chapter-select parts and icons. Text is never baked in: the
scenes lay their labels over these faces.
"""
from catalogue import Asset
from kit import ICONS, bar, pill, round_button
from palette import UI
from svg import Doc, circle, group, path, poly, rect, shade, star_points, tint

DATA = []


def white():
    d = Doc(8, 8)
    d.add(rect(0, 0, 8, 8, "#ffffff"))
    return d


def window(w, h, ribbon=True):
    """Cream paper in a deep blue frame with gold corner stars; a coral ribbon on top."""
    d = Doc(w, h)
    top = 40 if ribbon else 8
    d.add(rect(8, top + 12, w - 16, h - top - 14, "#0b1024", rx=40, opacity=0.35))
    d.add(rect(4, top, w - 8, h - top - 10, UI["navy"], rx=40))
    d.add(rect(4, top, w - 8, h - top - 22, UI["navy2"], rx=40))
    d.add(rect(20, top + 16, w - 40, h - top - 54, UI["cream"], rx=28))
    d.add(rect(20, h - 80, w - 40, 42, UI["paper"], rx=20), rect(20, h - 80, w - 40, 20, UI["paper"]))
    d.add(rect(32, top + 28, w - 64, h - top - 78, "none", rx=20, stroke=UI["gold"], stroke_width=3,
               stroke_dasharray="2 10", stroke_linecap="round"))
    for x, y in ((30, top + 24), (w - 30, top + 24), (30, h - 52), (w - 30, h - 52)):
        d.add(circle(x, y, 20, UI["navy"]), poly(star_points(x, y + 1, 15, 6.5), UI["gold"]))
    if ribbon:
        rw = min(440, w - 140)
        x0 = (w - rw) / 2
        d.add(poly([(x0 - 50, 24), (x0 + 10, 24), (x0 + 10, 84), (x0 - 50, 84), (x0 - 30, 54)], shade(UI["coral"], 0.3)))
        d.add(poly([(x0 + rw + 50, 24), (x0 + rw - 10, 24), (x0 + rw - 10, 84), (x0 + rw + 50, 84), (x0 + rw + 30, 54)],
                   shade(UI["coral"], 0.3)))
        d.add(rect(x0, 8, rw, 76, UI["coral2"], rx=14), rect(x0, 6, rw, 68, UI["coral"], rx=14),
              rect(x0 + 20, 12, rw - 40, 8, tint(UI["coral"], 0.35), rx=4, opacity=0.8))
    return d


def face(w, h, colour, border=None):
    d = Doc(w, h)
    pill(d, w, h, UI[colour], border=border)
    return d


def round_face(s, colour, icon=None):
    d = Doc(s, s)
    round_button(d, s, UI[colour], icon, "#ffffff")
    return d


def glyph(name, s=64, colour="navy"):
    d = Doc(s, s)
    d.add(ICONS[name](s / 2, s / 2, s * 0.9, UI[colour]))
    return d


def bar_piece(w, h, colour, kind):
    d = Doc(w, h)
    bar(d, w, h, UI[colour], kind)
    return d


def knob(s, colour="gold"):
    d = Doc(s, s)
    c = UI[colour]
    d.add(circle(s / 2, s / 2 + 4, s / 2 - 4, "#0b1024", opacity=0.3), circle(s / 2, s / 2 + 2, s / 2 - 4, shade(c, 0.3)),
          circle(s / 2, s / 2, s / 2 - 4, c), circle(s / 2, s / 2, s / 2 - 12, tint(c, 0.3)),
          poly(star_points(s / 2, s / 2 + 1, s * 0.22, s * 0.09), shade(c, 0.25)))
    return d


def switch(on):
    w, h = 150, 72
    d = Doc(w, h)
    c = UI["green"] if on else UI["grey2"]
    d.add(rect(2, 6, w - 4, h - 8, shade(c, 0.3), rx=(h - 8) / 2), rect(2, 2, w - 4, h - 8, c, rx=(h - 8) / 2),
          rect(14, 6, w - 28, 6, shade(c, 0.25), rx=3, opacity=0.8))
    mark = "check" if on else "close"
    x = 44 if on else w - 44
    d.add(ICONS[mark](x, h / 2 - 2, 30, tint(c, 0.55)))
    return d


def chapter_button():
    w, h = 560, 92
    d = Doc(w, h)
    pill(d, w, h, UI["paper"], lip=UI["paper2"], r=24, border=None)
    d.add(circle(52, 40, 26, UI["navy2"]), poly(star_points(52, 41, 17, 7), UI["gold"]))
    return d


def chapter_selected():
    w, h = 580, 112
    d = Doc(w, h)
    d.add(rect(6, 6, w - 12, h - 20, "none", rx=32, stroke=UI["gold"], stroke_width=8))
    d.add(rect(12, 12, w - 24, h - 32, "none", rx=26, stroke=tint(UI["gold"], 0.5), stroke_width=3))
    for x in (24, w - 24):
        d.add(poly(star_points(x, 16, 16, 6.5), UI["gold"]), poly(star_points(x, 16, 8, 3.2), "#ffffff"))
    return d


def mode_check():
    s = 64
    d = Doc(s, s)
    d.add(circle(s / 2, s / 2 + 3, 28, "#0b1024", opacity=0.3), circle(s / 2, s / 2, 28, UI["gold"]),
          circle(s / 2, s / 2, 22, UI["gold2"]), ICONS["check"](s / 2, s / 2, 34, "#ffffff"))
    return d


def ribbon():
    w, h = 540, 110
    d = Doc(w, h)
    d.add(poly([(0, 30), (70, 30), (70, 100), (0, 100), (24, 65)], shade(UI["coral"], 0.3)),
          poly([(w, 30), (w - 70, 30), (w - 70, 100), (w, 100), (w - 24, 65)], shade(UI["coral"], 0.3)),
          rect(50, 10, w - 100, 84, UI["coral2"], rx=16), rect(50, 6, w - 100, 78, UI["coral"], rx=16),
          rect(72, 12, w - 144, 8, tint(UI["coral"], 0.35), rx=4))
    return d


def dark_plate(w, h):
    d = Doc(w, h)
    d.add(rect(0, 0, w, h, UI["ink"], rx=min(24, h / 2), opacity=0.78),
          rect(3, 3, w - 6, h - 6, "none", rx=min(21, h / 2 - 3), stroke=UI["gold"], stroke_width=2, opacity=0.6))
    return d


def review_art():
    """Five gold stars on an arc with a heart: the picture of the review request."""
    w, h = 480, 200
    d = Doc(w, h)
    halo = d.radial([(0, ("#fff3b0", 0.8)), (1, ("#fff3b0", 0))])
    d.add(circle(w / 2, 120, 150, halo))
    for k in range(5):
        x = 64 + k * 88
        y = 128 - [0, 34, 48, 34, 0][k]
        r = 34 if k == 2 else 30
        d.add(poly(star_points(x, y + 5, r, r * 0.45), UI["gold2"]), poly(star_points(x, y, r, r * 0.45), UI["gold"]),
              poly(star_points(x - 3, y - 3, r * 0.45, r * 0.2), "#fff8d8"))
    hx, hy = w / 2, 170
    d.add(path(f"M{hx},{hy + 22} C{hx - 40},{hy - 4} {hx - 30},{hy - 34} {hx},{hy - 16} "
               f"C{hx + 30},{hy - 34} {hx + 40},{hy - 4} {hx},{hy + 22}Z", UI["coral"]))
    return d


def _a(path_, build, about):
    return Asset("Img_UI/" + path_, "sprite", build, about)


ASSETS = [
    _a("white", white, "8 x 8 white: tint it for backdrop panels, the black cover and the result overlay"),
    _a("window_s", lambda: window(640, 560), "Popup window, small (review request)"),
    _a("window_m", lambda: window(640, 800), "Popup window, medium (settings)"),
    _a("window_l", lambda: window(640, 1080), "Popup window, large (chapter select)"),
    _a("window_tutorial", lambda: window(680, 1180, ribbon=False), "Tutorial window; the page picture sits inside"),
    _a("ribbon", ribbon, "Title ribbon plate for a popup or menu heading"),
    _a("plate_dark", lambda: dark_plate(600, 96), "Dark rounded label plate"),
    _a("review_art", review_art, "Review request picture: five gold stars on an arc and a heart"),
    _a("btn_gold", lambda: face(300, 104, "gold"), "Wide button face, gold (main action: Start, Next, Review)"),
    _a("btn_blue", lambda: face(300, 104, "sky2"), "Wide button face, blue (Close, Back, Main)"),
    _a("btn_coral", lambda: face(300, 104, "coral"), "Wide button face, coral (Retry)"),
    _a("btn_green", lambda: face(300, 104, "green"), "Wide button face, green"),
    _a("btn_grey", lambda: face(300, 104, "grey"), "Wide button face, grey (disabled)"),
    _a("btn_gold_s", lambda: face(220, 88, "gold"), "Medium button face, gold"),
    _a("btn_blue_s", lambda: face(220, 88, "sky2"), "Medium button face, blue (Prev, Close, Next in the tutorial)"),
    _a("mode_easy", lambda: face(180, 88, "green"), "Mode button face, Easy"),
    _a("mode_normal", lambda: face(180, 88, "sky2"), "Mode button face, Normal"),
    _a("mode_hard", lambda: face(180, 88, "coral"), "Mode button face, Hard"),
    _a("mode_check", mode_check, "Check badge of the chosen mode (GO_Check1..3)"),
    _a("chapter_button", chapter_button, "Chapter-select row face; the label goes right of the star"),
    _a("chapter_selected", chapter_selected, "Selection frame over a chapter row (GO_Selected)"),
    _a("slider_track", lambda: bar_piece(440, 34, "ink", "track"), "Volume slider groove"),
    _a("slider_fill", lambda: bar_piece(440, 34, "gold", "fill"), "Volume slider value, gold"),
    _a("slider_knob", lambda: knob(64), "Volume slider handle"),
    _a("switch_off", lambda: switch(False), "Vibration switch background, off (slider value 0)"),
    _a("switch_on", lambda: switch(True), "Vibration switch background, on (slider value 1)"),
    _a("switch_knob", lambda: knob(64, "cream"), "Vibration switch handle"),
    _a("scroll_track", lambda: bar_piece(20, 400, "ink", "track"), "Backlog scroll bar groove (vertical)"),
    _a("scroll_handle", lambda: bar_piece(20, 120, "gold", "fill"), "Backlog scroll bar handle"),
]

for _name, _colour, _icon, _about in (
        ("settings", "navy2", "gear", "Settings button"), ("log", "navy2", "log", "Backlog button"),
        ("skip", "navy2", "skip", "Skip button"), ("close", "coral", "close", "Close button (x)"),
        ("next", "sky2", "next", "Next-page arrow button"), ("prev", "sky2", "prev", "Previous-page arrow button"),
        ("tutorial", "teal", "question", "Tutorial button"), ("home", "sky2", "home", "Main-menu button"),
        ("store", "teal", "store", "Store-listing button (more games)"), ("exit", "coral", "exit", "Exit button"),
        ("retry", "coral", "retry", "Retry button"), ("share", "gold", "share", "Share button")):
    ASSETS.append(_a(f"btn_{_name}", lambda c=_colour, i=_icon: round_face(112, c, i), f"{_about}, round, 112 x 112"))

for _name in ("gear", "log", "skip", "close", "next", "prev", "lock", "check", "star", "music", "sound",
              "vibration", "question", "home", "play", "share"):
    ASSETS.append(_a(f"icon_{_name}", lambda n=_name: glyph(n), f"Icon '{_name}', navy on transparent, 64 x 64"))
    ASSETS.append(_a(f"icon_{_name}_w", lambda n=_name: glyph(n, colour="white"), f"Icon '{_name}', white, 64 x 64"))
