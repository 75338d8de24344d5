"""Small full-figure people for illustrations and end graphics, in the flat
two-tone look of the world pictures. The colours follow the cast's portraits.

figure(x, y, height, who, pose, facing) returns an SVG group with the feet at
(x, y). Drawn in a local box 200 units tall (feet at 0, head top near -196), the
front arm is the one on the facing side.
"""
import re

from svg import circle, ellipse, group, path, poly, shade, tint

CAST = {
    # skin, hair, hair style, top, lower, lower kind, accent, extras
    "eva": ("#fbdcc6", "#ec5d52", "ponytail", "#f4f1ea", "#2a9d8f", "skirt", "#f2c14e", ("tiara", "wraps")),
    "sima": ("#f7d7c2", "#8a5436", "bun", "#3c4a78", "#3c4a78", "dress", "#fbfaf6", ("apron",)),
    "olivia": ("#f8e4d6", "#d8d4ec", "long", "#f4f2fa", "#7a5ab8", "dress", "#7a5ab8", ("sword",)),
    "rabbit": ("#f8e0d6", "#f4e8ee", "short", "#3a2a48", "#d45a8a", "skirt", "#d45a8a", ("rabbit_ears",)),
    "pig": ("#f8d2c4", "#f08aa8", "short", "#7a2e3a", "#3a2418", "trousers", "#f2c14e", ("pig_ears",)),
    "fiona": ("#f2dcd8", "#2f6f8f", "long", "#2b3f73", "#2b3f73", "dress", "#6fd0e0", ("hat",)),
    "linda": ("#f8d8c4", "#b8333f", "long", "#5b3a8c", "#5b3a8c", "dress", "#f2c14e", ("crown",)),
    "liam": ("#f5d3b8", "#e8c05a", "short", "#2f5aa8", "#c4cfdc", "trousers", "#c4cfdc", ()),
    "leah": ("#f2cfb6", "#2c3556", "ponytail", "#46566e", "#2b2b38", "trousers", "#c02e3e", ("mask",)),
    "rachel": ("#f4d0b4", "#3b2a2a", "short", "#b83a3a", "#2f2f46", "trousers", "#f2c14e", ("wraps",)),
    "ethan": ("#eec6a4", "#6a4a2a", "short", "#7a9a5a", "#5a4636", "trousers", "#f4f1ea", ()),
    "vodi": ("#efd2bc", "#2a2a3a", "short", "#24243a", "#24243a", "robe", "#c0c8d8", ()),
    "kid": ("#f6d2b6", "#7a4a2a", "short", "#e8a03c", "#4f7fc2", "trousers", "#ffffff", ()),
    "guard": ("#f0cdb2", "#5a3a2a", "short", "#c84a4a", "#3a3a52", "trousers", "#f2c14e", ("wraps",)),
}

POSES = {
    # front arm (elbow, hand), back arm (elbow, hand), relative to the shoulder; +x = facing
    "stand": (((4, 28), (6, 56)), ((-4, 28), (-6, 56))),
    "punch": (((34, -2), (70, -4)), ((16, 20), (26, 4))),
    "raise": (((14, -28), (18, -62)), ((12, 22), (22, 6))),
    "cheer": (((14, -28), (24, -58)), ((-12, -28), (-22, -58))),
    "whistle": (((18, 20), (-2, -26)), ((-4, 28), (-6, 56))),
    "throw": (((-12, -26), (10, -58)), ((16, 18), (36, 12))),
    "carry": (((26, 12), (50, 6)), ((22, 16), (44, 10))),
    "whip": (((-8, -28), (-30, -52)), ((14, 22), (26, 8))),
    "guard": (((20, 10), (14, -30)), ((18, 14), (2, -26))),
    "reach": (((30, 8), (60, 14)), ((-6, 28), (-8, 56))),
    "staff": (((20, -18), (30, -52)), ((10, 24), (16, 8))),
}


def _arm(sx, sy, elbow, hand, sleeve, skin, fist=False, wrap=None):
    ex, ey = sx + elbow[0], sy + elbow[1]
    hx, hy = sx + hand[0], sy + hand[1]
    parts = [path(f"M{sx},{sy} L{ex},{ey} L{hx},{hy}", stroke=shade(sleeve, 0.1), stroke_width=13,
                  stroke_linecap="round", stroke_linejoin="round"),
             path(f"M{sx},{sy} L{ex},{ey}", stroke=sleeve, stroke_width=13, stroke_linecap="round"),
             path(f"M{ex},{ey} L{hx},{hy}", stroke=skin, stroke_width=10, stroke_linecap="round")]
    if wrap:
        wx, wy = ex + (hx - ex) * 0.55, ey + (hy - ey) * 0.55
        parts.append(path(f"M{wx:.1f},{wy:.1f} L{hx},{hy}", stroke=wrap, stroke_width=11, stroke_linecap="round"))
        parts.append(circle(hx, hy, 10 if fist else 8, skin))
        parts.append(path(f"M{hx - 6},{hy - 3} l12,0", stroke=wrap, stroke_width=3, stroke_linecap="round"))
    else:
        parts.append(circle(hx, hy, 9 if fist else 7, skin))
    return group(parts)


def _hair_back(style, hair, dark):
    if style == "ponytail":
        return path("M14,-186 C52,-196 62,-150 44,-118 C40,-140 30,-160 14,-170Z", hair, stroke=dark, stroke_width=2)
    if style == "long":
        return path("M-30,-172 C-34,-130 -30,-104 -22,-92 L22,-92 C30,-104 34,-130 30,-172Z", dark)
    if style == "bun":
        return circle(0, -198, 13, dark)
    return ""


def _hair_front(style, hair, dark):
    cap = path("M-29,-164 C-32,-206 32,-206 29,-164 C20,-178 0,-184 -22,-174 C-24,-170 -26,-166 -29,-164Z", hair)
    fringe = path("M-22,-176 C-12,-168 2,-172 8,-182 C12,-172 22,-170 28,-166", stroke=dark, stroke_width=2.5,
                  stroke_linecap="round")
    parts = [cap, fringe]
    if style == "long":
        parts += [path("M-29,-166 C-34,-140 -30,-118 -24,-104 L-18,-108 C-22,-130 -22,-150 -20,-166Z", hair),
                  path("M29,-166 C34,-140 30,-118 24,-104 L18,-108 C22,-130 22,-150 20,-166Z", hair)]
    if style == "bun":
        parts.append(circle(0, -199, 11, hair))
    if style == "ponytail":
        parts.append(path("M10,-190 l8,-4 l2,8z", "#f2c14e"))
    return group(parts)


def _extras(extras, accent, hair, dark):
    back, front = [], []
    for e in extras:
        if e == "tiara":
            front.append(poly([(-12, -190), (-6, -204), (0, -194), (6, -206), (12, -190)], "#ffd34a",
                              stroke="#c98f22", stroke_width=1.5))
            front.append(circle(0, -196, 3, "#5ec6d8"))
        elif e == "crown":
            front.append(poly([(-18, -192), (-18, -212), (-9, -202), (0, -216), (9, -202), (18, -212), (18, -192)],
                              "#f2c14e", stroke="#c98f22", stroke_width=2))
        elif e == "rabbit_ears":
            back += [ellipse(-12, -236, 8, 34, hair, transform="rotate(-12 -12 -236)"),
                     ellipse(14, -236, 8, 34, hair, transform="rotate(14 14 -236)"),
                     ellipse(-12, -232, 4, 24, "#f2a8c0", transform="rotate(-12 -12 -236)"),
                     ellipse(14, -232, 4, 24, "#f2a8c0", transform="rotate(14 14 -236)")]
        elif e == "pig_ears":
            back += [poly([(-26, -184), (-30, -204), (-12, -194)], hair), poly([(26, -184), (30, -204), (12, -194)], hair)]
        elif e == "hat":
            front += [ellipse(0, -188, 44, 9, shade(accent, 0.55)),
                      poly([(-22, -190), (22, -190), (10, -236), (26, -250)], shade(accent, 0.5))]
        elif e == "sword":
            back.append(group([path("M-40,-60 L44,-196", stroke="#3a2a4a", stroke_width=12, stroke_linecap="round"),
                               path("M30,-172 L44,-196", stroke="#c98f22", stroke_width=12, stroke_linecap="round"),
                               path("M20,-168 L40,-156", stroke="#c98f22", stroke_width=6, stroke_linecap="round")]))
        elif e == "mask":
            front.append(path("M-24,-156 C-10,-148 10,-148 24,-156 L22,-142 C8,-136 -8,-136 -22,-142Z", "#2b2b38"))
    return back, front


def figure(x, y, height, who, pose="stand", facing=1, rotate=0, light=None, silhouette=None, props=()):
    skin, hair, style, top, lower, kind, accent, extras = CAST[who]
    if light:
        skin, hair, top, lower, accent = (light(c) for c in (skin, hair, top, lower, accent))
    if silhouette:
        skin = hair = top = lower = accent = silhouette
    dark = shade(hair, 0.3)
    wraps = "#ffffff" if "wraps" in extras else None
    if silhouette:
        wraps = silhouette if wraps else None
    front_arm, back_arm = POSES[pose]
    fist = pose in ("punch", "raise", "guard", "cheer")
    back_x, front_x = -18, 18
    parts = []
    eb, ef = _extras(extras, accent, hair, dark)
    if silhouette:
        eb, ef = ([re.sub(r'(fill|stroke)="#[0-9a-fA-F]{6}"', rf'\1="{silhouette}"', p) for p in side] for side in (eb, ef))
    parts += eb
    parts.append(_hair_back(style, hair, dark))
    # back arm behind the body
    parts.append(_arm(back_x, -130, back_arm[0], back_arm[1], shade(top, 0.18), shade(skin, 0.12), fist, wraps))
    # legs and shoes
    for lx in (-10, 10):
        parts.append(path(f"M{lx},-60 L{lx},-8", stroke=shade(skin, 0.05) if kind != "trousers" else lower,
                          stroke_width=12, stroke_linecap="round"))
        parts.append(ellipse(lx + 4, -5, 10, 6, shade(lower, 0.45)))
    # lower body
    if kind in ("skirt", "dress"):
        parts.append(poly([(-18, -98), (18, -98), (38, -50), (-38, -50)], lower))
        parts.append(poly([(6, -98), (18, -98), (38, -50), (16, -50)], shade(lower, 0.15)))
    elif kind == "robe":
        parts.append(poly([(-20, -98), (20, -98), (30, -6), (-30, -6)], lower))
        parts.append(poly([(4, -98), (20, -98), (30, -6), (10, -6)], shade(lower, 0.18)))
        parts.append(path("M0,-98 L0,-6", stroke=accent, stroke_width=3))
    else:
        parts.append(poly([(-17, -98), (17, -98), (18, -60), (-18, -60)], lower))
    # torso
    parts.append(path("M-22,-138 C-24,-120 -20,-104 -17,-94 L17,-94 C20,-104 24,-120 22,-138 "
                      "C10,-144 -10,-144 -22,-138Z", top))
    parts.append(path("M6,-142 C14,-141 20,-140 22,-138 C24,-120 20,-104 17,-94 L8,-94Z", shade(top, 0.12)))
    if who == "eva":
        parts.append(path("M-17,-120 L17,-120 L17,-96 L-17,-96Z", lower))
        parts.append(path("M-17,-100 L17,-100", stroke=accent, stroke_width=4))
    if "apron" in extras:
        parts.append(poly([(-12, -122), (12, -122), (22, -54), (-22, -54)], accent))
    parts.append(path("M-18,-96 L18,-96", stroke=shade(accent, 0.1), stroke_width=4))
    # head
    parts.append(path("M-5,-146 L5,-146 L5,-136 L-5,-136Z", shade(skin, 0.1)))
    parts.append(circle(0, -168, 28, skin))
    if not silhouette and "mask" not in extras:
        parts += [ellipse(9, -166, 3.6, 5, "#2a2436"), ellipse(-9, -166, 3.6, 5, "#2a2436"),
                  circle(10, -168, 1.3, "#ffffff"), circle(-8, -168, 1.3, "#ffffff"),
                  ellipse(16, -156, 5, 3, "#ff8f8f", opacity=0.45), ellipse(-14, -156, 5, 3, "#ff8f8f", opacity=0.45)]
        mouth = {"punch": "M0,-152 l6,0", "cheer": "M-5,-154 Q1,-146 7,-154Z", "raise": "M-5,-154 Q1,-146 7,-154Z",
                 "whistle": ""}.get(pose, "M-4,-153 Q1,-149 6,-153")
        if mouth:
            parts.append(path(mouth, "#b84a4a" if mouth.endswith("Z") else "none", stroke="#8a3a3a",
                              stroke_width=2, stroke_linecap="round"))
    elif "mask" in extras and not silhouette:
        parts += [path("M3,-170 l12,-3", stroke="#2a2436", stroke_width=3.5, stroke_linecap="round"),
                  path("M-3,-170 l-12,-3", stroke="#2a2436", stroke_width=3.5, stroke_linecap="round")]
    parts.append(_hair_front(style, hair, dark))
    parts += ef
    # props behind the front arm
    for p in props:
        parts.append(p)
    parts.append(_arm(front_x, -130, front_arm[0], front_arm[1], top, skin, fist, wraps))
    s = height / 200
    t = f"translate({x:.1f},{y:.1f}) rotate({rotate}) scale({s * facing:.3f},{s:.3f})"
    return group(parts, transform=t)


def shadow(x, y, w):
    return ellipse(x, y, w / 2, w / 10, "#0b1024", opacity=0.25)
