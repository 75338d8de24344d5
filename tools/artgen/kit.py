"""Interface kit: buttons, panels, bars and icons in the game's one look.

Flat shapes in two tones: a face colour and, under it, a darker lip that gives
the piece its thickness; a thin light line along the top edge; a soft drop shadow.
Icons are drawn in a box of size s centred on (cx, cy), in one colour.
"""
import math

from palette import UI
from svg import (FONT, circle, ellipse, group, path, poly, rect, rounded_poly_path, shade,
                 star_points, text, tint)


# ---------------------------------------------------------------- faces

def pill(doc, w, h, face, lip=None, r=None, depth=None, shadow=True, border=None):
    """A button or plate that fills a w x h box (lip and shadow included)."""
    r = h / 2 if r is None else r
    depth = max(4, h * 0.09) if depth is None else depth
    lip = lip or shade(face, 0.28)
    parts = []
    inset = 3
    if shadow:
        parts.append(rect(inset, inset + depth + 2, w - 2 * inset, h - 2 * inset - depth - 2, "#0b1024",
                          rx=r, opacity=0.28))
    body_h = h - 2 * inset - depth - 2
    parts.append(rect(inset, inset + depth, w - 2 * inset, body_h, lip, rx=min(r, body_h / 2)))
    parts.append(rect(inset, inset, w - 2 * inset, body_h, face, rx=min(r, body_h / 2)))
    hl = tint(face, 0.35)
    parts.append(rect(inset + r * 0.5, inset + 4, w - 2 * inset - r, max(3, body_h * 0.12), hl,
                      rx=max(1.5, body_h * 0.06), opacity=0.8))
    if border:
        parts.append(rect(inset + 1.5, inset + 1.5, w - 2 * inset - 3, body_h - 3, "none", rx=min(r, body_h / 2),
                          stroke=border, stroke_width=3))
    doc.add(group(parts))
    return inset + body_h / 2  # the face's vertical centre, for labels and icons


def round_button(doc, s, face, icon=None, icon_colour="#ffffff"):
    """A round icon button filling an s x s box."""
    depth = s * 0.07
    r = s / 2 - 3
    cx, cy = s / 2, s / 2 - depth / 2
    doc.add(circle(cx, cy + depth + 2, r, "#0b1024", opacity=0.28),
            circle(cx, cy + depth, r, shade(face, 0.28)), circle(cx, cy, r, face),
            path(f"M{cx - r * 0.62},{cy - r * 0.45} A{r * 0.78},{r * 0.78} 0 0 1 {cx + r * 0.62},{cy - r * 0.45}",
                 stroke=tint(face, 0.4), stroke_width=max(2, s * 0.04), stroke_linecap="round", opacity=0.8))
    if icon:
        doc.add(ICONS[icon](cx, cy, s * 0.5, icon_colour))
    return cx, cy


def plate(doc, x, y, w, h, face, edge, r=18, shadow=True):
    parts = []
    if shadow:
        parts.append(rect(x + 2, y + 8, w - 4, h - 4, "#0b1024", rx=r, opacity=0.3))
    parts += [rect(x, y, w, h, edge, rx=r), rect(x + 6, y + 6, w - 12, h - 12, face, rx=max(2, r - 5))]
    return group(parts)


def label(x, y, s, size, fill="#ffffff", outline=None, weight="bold", anchor="middle", spacing=None):
    kw = {}
    if outline:
        kw = dict(stroke=outline, stroke_width=max(2, size * 0.16), stroke_linejoin="round", paint_order="stroke")
    if spacing:
        kw["letter_spacing"] = spacing
    return text(x, y + size * 0.36, s, size, fill, weight=weight, anchor=anchor, **kw)


def bar(doc, w, h, face, kind="fill", r=None):
    """Bar pieces for sliders and gauges: 'track' is the inset groove, 'fill' the
    coloured value (stretched by the slider along x: flat ends keep it clean)."""
    r = h / 2 if r is None else r
    if kind == "track":
        doc.add(rect(0, 0, w, h, shade(face, 0.35), rx=r), rect(2, 2, w - 4, h - 4, face, rx=r - 2),
                rect(r / 2, 3, w - r, max(2, h * 0.18), shade(face, 0.3), rx=h * 0.09, opacity=0.8))
    else:
        doc.add(rect(0, 0, w, h, face, rx=r), rect(0, h * 0.55, w, h * 0.45, shade(face, 0.18), rx=r),
                rect(0, h * 0.55, w, h * 0.2, shade(face, 0.18)),
                rect(r * 0.6, h * 0.16, w - r * 1.2, h * 0.18, tint(face, 0.45), rx=h * 0.09, opacity=0.9))


# ---------------------------------------------------------------- icons

def _gear(cx, cy, s, c):
    teeth = []
    n = 8
    for i in range(n * 2):
        a = math.pi * 2 * i / (n * 2)
        r = s * 0.48 if i % 2 == 0 else s * 0.36
        a2 = a + math.pi / (n * 2) * (0.55 if i % 2 == 0 else -0.55)
        teeth.append((cx + r * math.cos(a - 0.12), cy + r * math.sin(a - 0.12)))
        teeth.append((cx + r * math.cos(a + 0.12), cy + r * math.sin(a + 0.12)))
    d = rounded_poly_path(teeth, s * 0.03)
    hole = s * 0.15
    return path(d + f" M{cx + hole},{cy} A{hole},{hole} 0 1 0 {cx - hole},{cy} A{hole},{hole} 0 1 0 {cx + hole},{cy}Z",
                c, fill_rule="evenodd")


def _close(cx, cy, s, c):
    k = s * 0.34
    w = s * 0.16
    return group([path(f"M{cx - k},{cy - k} L{cx + k},{cy + k} M{cx + k},{cy - k} L{cx - k},{cy + k}",
                       stroke=c, stroke_width=w, stroke_linecap="round")])


def _chevron(cx, cy, s, c, direction=1):
    k = s * 0.22
    return path(f"M{cx - k * direction},{cy - k * 1.6} L{cx + k * direction},{cy} L{cx - k * direction},{cy + k * 1.6}",
                stroke=c, stroke_width=s * 0.16, stroke_linecap="round", stroke_linejoin="round")


def _next(cx, cy, s, c):
    return _chevron(cx + s * 0.04, cy, s, c, 1)


def _prev(cx, cy, s, c):
    return _chevron(cx - s * 0.04, cy, s, c, -1)


def _skip(cx, cy, s, c):
    k = s * 0.2
    return group([poly([(cx - k * 2.1, cy - k * 1.5), (cx, cy), (cx - k * 2.1, cy + k * 1.5)], c),
                  poly([(cx - k * 0.3, cy - k * 1.5), (cx + k * 1.8, cy), (cx - k * 0.3, cy + k * 1.5)], c),
                  rect(cx + k * 1.75, cy - k * 1.5, k * 0.55, k * 3, c, rx=k * 0.2)])


def _log(cx, cy, s, c):
    """The backlog: a page with lines of text."""
    w, h = s * 0.66, s * 0.8
    x, y = cx - w / 2, cy - h / 2
    parts = [rect(x, y, w, h, "none", rx=s * 0.08, stroke=c, stroke_width=s * 0.09)]
    for k in range(3):
        parts.append(rect(x + w * 0.2, y + h * (0.26 + k * 0.22), w * (0.6 if k < 2 else 0.4), s * 0.075, c, rx=s * 0.03))
    return group(parts)


def _lock(cx, cy, s, c):
    w, h = s * 0.62, s * 0.46
    return group([path(f"M{cx - s * 0.2},{cy - s * 0.02} L{cx - s * 0.2},{cy - s * 0.2} A{s * 0.2},{s * 0.2} 0 0 1 "
                       f"{cx + s * 0.2},{cy - s * 0.2} L{cx + s * 0.2},{cy - s * 0.02}", stroke=c, stroke_width=s * 0.1),
                  rect(cx - w / 2, cy - s * 0.04, w, h, c, rx=s * 0.08),
                  circle(cx, cy + h * 0.35, s * 0.06, "#0b1024", opacity=0.45),
                  rect(cx - s * 0.025, cy + h * 0.35, s * 0.05, h * 0.3, "#0b1024", opacity=0.45)])


def _question(cx, cy, s, c):
    return group([path(f"M{cx - s * 0.18},{cy - s * 0.15} A{s * 0.19},{s * 0.19} 0 1 1 {cx + s * 0.05},{cy + s * 0.04} "
                       f"Q{cx},{cy + s * 0.07} {cx},{cy + s * 0.16}", stroke=c, stroke_width=s * 0.14,
                       stroke_linecap="round"),
                  circle(cx, cy + s * 0.36, s * 0.085, c)])


def _check(cx, cy, s, c):
    return path(f"M{cx - s * 0.32},{cy + s * 0.02} L{cx - s * 0.08},{cy + s * 0.26} L{cx + s * 0.34},{cy - s * 0.26}",
                stroke=c, stroke_width=s * 0.17, stroke_linecap="round", stroke_linejoin="round")


def _star(cx, cy, s, c):
    return poly(star_points(cx, cy + s * 0.03, s * 0.48, s * 0.2), c)


def _home(cx, cy, s, c):
    return group([poly([(cx - s * 0.44, cy - s * 0.02), (cx, cy - s * 0.42), (cx + s * 0.44, cy - s * 0.02)], c),
                  rect(cx - s * 0.3, cy - s * 0.08, s * 0.6, s * 0.46, c, rx=s * 0.04),
                  rect(cx - s * 0.09, cy + s * 0.12, s * 0.18, s * 0.26, "#0b1024", opacity=0.4, rx=s * 0.03)])


def _retry(cx, cy, s, c):
    r = s * 0.3
    return group([path(f"M{cx + r},{cy} A{r},{r} 0 1 1 {cx + r * 0.3},{cy - r * 0.95}", stroke=c, stroke_width=s * 0.13,
                       stroke_linecap="round"),
                  poly([(cx + r * 0.05, cy - r * 1.45), (cx + r * 0.9, cy - r * 0.95), (cx + r * 0.1, cy - r * 0.4)], c)])


def _play(cx, cy, s, c):
    return poly([(cx - s * 0.22, cy - s * 0.32), (cx + s * 0.34, cy), (cx - s * 0.22, cy + s * 0.32)], c,
                stroke=c, stroke_width=s * 0.08, stroke_linejoin="round")


def _store(cx, cy, s, c):
    """More games: a gift box with a star."""
    return group([rect(cx - s * 0.38, cy - s * 0.12, s * 0.76, s * 0.5, c, rx=s * 0.05),
                  rect(cx - s * 0.44, cy - s * 0.26, s * 0.88, s * 0.16, c, rx=s * 0.04),
                  rect(cx - s * 0.05, cy - s * 0.26, s * 0.1, s * 0.64, "#0b1024", opacity=0.35),
                  path(f"M{cx},{cy - s * 0.26} q{-s * 0.3},{-s * 0.24} {-s * 0.22},{-s * 0.02} M{cx},{cy - s * 0.26} "
                       f"q{s * 0.3},{-s * 0.24} {s * 0.22},{-s * 0.02}", stroke=c, stroke_width=s * 0.07)])


def _share(cx, cy, s, c):
    """Share: three linked dots."""
    a, b, d = (cx + s * 0.26, cy - s * 0.3), (cx - s * 0.28, cy), (cx + s * 0.26, cy + s * 0.3)
    return group([path(f"M{a[0]},{a[1]} L{b[0]},{b[1]} L{d[0]},{d[1]}", stroke=c, stroke_width=s * 0.09,
                       stroke_linejoin="round"),
                  circle(*a, s * 0.16, c), circle(*b, s * 0.16, c), circle(*d, s * 0.16, c)])


def _exit(cx, cy, s, c):
    return group([path(f"M{cx + s * 0.05},{cy - s * 0.38} L{cx - s * 0.34},{cy - s * 0.38} L{cx - s * 0.34},{cy + s * 0.38} "
                       f"L{cx + s * 0.05},{cy + s * 0.38}", stroke=c, stroke_width=s * 0.1, stroke_linejoin="round"),
                  path(f"M{cx - s * 0.08},{cy} L{cx + s * 0.38},{cy}", stroke=c, stroke_width=s * 0.11,
                       stroke_linecap="round"),
                  poly([(cx + s * 0.46, cy), (cx + s * 0.22, cy - s * 0.2), (cx + s * 0.22, cy + s * 0.2)], c)])


def _music(cx, cy, s, c):
    return group([ellipse(cx - s * 0.2, cy + s * 0.26, s * 0.14, s * 0.11, c),
                  ellipse(cx + s * 0.22, cy + s * 0.18, s * 0.14, s * 0.11, c),
                  path(f"M{cx - s * 0.07},{cy + s * 0.26} L{cx - s * 0.07},{cy - s * 0.3} L{cx + s * 0.35},{cy - s * 0.38} "
                       f"L{cx + s * 0.35},{cy + s * 0.18}", stroke=c, stroke_width=s * 0.08)])


def _sound(cx, cy, s, c):
    return group([poly([(cx - s * 0.4, cy - s * 0.13), (cx - s * 0.22, cy - s * 0.13), (cx, cy - s * 0.34),
                        (cx, cy + s * 0.34), (cx - s * 0.22, cy + s * 0.13), (cx - s * 0.4, cy + s * 0.13)], c),
                  path(f"M{cx + s * 0.12},{cy - s * 0.14} q{s * 0.12},{s * 0.14} 0,{s * 0.28} M{cx + s * 0.22},{cy - s * 0.28} "
                       f"q{s * 0.24},{s * 0.28} 0,{s * 0.56}", stroke=c, stroke_width=s * 0.07, stroke_linecap="round")])


def _vibration(cx, cy, s, c):
    return group([rect(cx - s * 0.16, cy - s * 0.34, s * 0.32, s * 0.68, "none", rx=s * 0.06, stroke=c,
                       stroke_width=s * 0.08),
                  path(f"M{cx - s * 0.3},{cy - s * 0.16} l-{s * 0.08},{s * 0.08} l{s * 0.08},{s * 0.08} l-{s * 0.08},{s * 0.08} "
                       f"M{cx + s * 0.3},{cy - s * 0.16} l{s * 0.08},{s * 0.08} l-{s * 0.08},{s * 0.08} l{s * 0.08},{s * 0.08}",
                       stroke=c, stroke_width=s * 0.06, stroke_linecap="round", stroke_linejoin="round")])


def _fist(cx, cy, s, c):
    """The princess's side: a raised fist (the attack icon)."""
    return group([rect(cx - s * 0.3, cy - s * 0.22, s * 0.6, s * 0.42, c, rx=s * 0.12),
                  rect(cx - s * 0.3, cy - s * 0.34, s * 0.16, s * 0.2, c, rx=s * 0.07),
                  rect(cx - s * 0.13, cy - s * 0.38, s * 0.16, s * 0.22, c, rx=s * 0.07),
                  rect(cx + s * 0.04, cy - s * 0.36, s * 0.16, s * 0.2, c, rx=s * 0.07),
                  rect(cx - s * 0.18, cy + s * 0.16, s * 0.36, s * 0.28, c, rx=s * 0.05)])


def _sword(cx, cy, s, c):
    """The attack turn: a blade pointing up (the tutorial calls it the knife icon)."""
    return group([poly([(cx, cy - s * 0.48), (cx + s * 0.1, cy - s * 0.34), (cx + s * 0.1, cy + s * 0.12),
                        (cx - s * 0.1, cy + s * 0.12), (cx - s * 0.1, cy - s * 0.34)], c),
                  rect(cx - s * 0.3, cy + s * 0.1, s * 0.6, s * 0.1, c, rx=s * 0.05),
                  rect(cx - s * 0.06, cy + s * 0.2, s * 0.12, s * 0.2, c, rx=s * 0.03),
                  circle(cx, cy + s * 0.44, s * 0.07, c)])


def _shield(cx, cy, s, c):
    return path(f"M{cx},{cy - s * 0.46} L{cx + s * 0.38},{cy - s * 0.32} L{cx + s * 0.36},{cy + s * 0.02} "
                f"Q{cx + s * 0.3},{cy + s * 0.32} {cx},{cy + s * 0.48} Q{cx - s * 0.3},{cy + s * 0.32} {cx - s * 0.36},{cy + s * 0.02} "
                f"L{cx - s * 0.38},{cy - s * 0.32} Z", c)


def _arrow_up(cx, cy, s, c):
    return group([poly([(cx, cy - s * 0.46), (cx + s * 0.4, cy - s * 0.02), (cx + s * 0.16, cy - s * 0.02),
                        (cx + s * 0.16, cy + s * 0.42), (cx - s * 0.16, cy + s * 0.42), (cx - s * 0.16, cy - s * 0.02),
                        (cx - s * 0.4, cy - s * 0.02)], c, stroke=c, stroke_width=s * 0.06, stroke_linejoin="round")])


def _arrow_side(cx, cy, s, c, d=1):
    p = [(cx + s * 0.46 * d, cy), (cx + s * 0.02 * d, cy - s * 0.4), (cx + s * 0.02 * d, cy - s * 0.16),
         (cx - s * 0.42 * d, cy - s * 0.16), (cx - s * 0.42 * d, cy + s * 0.16), (cx + s * 0.02 * d, cy + s * 0.16),
         (cx + s * 0.02 * d, cy + s * 0.4)]
    return poly(p, c, stroke=c, stroke_width=s * 0.06, stroke_linejoin="round")


ICONS = {
    "gear": _gear, "close": _close, "next": _next, "prev": _prev, "skip": _skip, "log": _log, "lock": _lock,
    "question": _question, "check": _check, "star": _star, "home": _home, "retry": _retry, "play": _play,
    "store": _store, "share": _share, "exit": _exit, "music": _music, "sound": _sound, "vibration": _vibration, "fist": _fist,
    "sword": _sword, "shield": _shield, "up": _arrow_up, "left": lambda cx, cy, s, c: _arrow_side(cx, cy, s, c, -1),
    "right": lambda cx, cy, s, c: _arrow_side(cx, cy, s, c, 1),
}


def word(doc, w, h, s, fill, outline, size=None, italic=False, spacing=2, glow=None):
    """A title word filling a w x h box: thick outline, light top tone."""
    size = size or h * 0.62
    y = h / 2
    kw = dict(font_style="italic") if italic else {}
    if glow:
        doc.add(text(w / 2, y + size * 0.36, s, size, glow, stroke=glow, stroke_width=size * 0.34,
                     stroke_linejoin="round", opacity=0.45, letter_spacing=spacing, **kw))
    doc.add(text(w / 2, y + size * 0.36 + size * 0.06, s, size, shade(outline, 0.3), stroke=shade(outline, 0.3),
                 stroke_width=size * 0.2, stroke_linejoin="round", letter_spacing=spacing, **kw))
    doc.add(text(w / 2, y + size * 0.36, s, size, fill, stroke=outline, stroke_width=size * 0.2,
                 stroke_linejoin="round", paint_order="stroke", letter_spacing=spacing, **kw))
    clip = doc.clip(rect(0, 0, w, y + size * 0.05, "#000"))
    doc.add(group([text(w / 2, y + size * 0.36, s, size, tint(fill, 0.45), letter_spacing=spacing, **kw)],
                  clip=clip))
