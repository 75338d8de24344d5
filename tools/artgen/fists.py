"""Eva's fists, guards and their power stages, seen from behind her shoulders.

The arm is drawn in a local frame whose origin is the front of the knuckles and
whose forearm runs down +y; a sprite places that frame with a rotation so the
knuckles land where the battle puts the hit effect:
  punch:    sprite centre + (-190, +55) canvas units (right fist; left mirrored)
  uppercut: sprite centre + (-15, +270)

The sleeve runs on past a sprite's edge in a picture of its own (sleeve_sprite),
centred where the sprite is: on a screen wider or taller than the canvas the arm
reaches the screen's edge instead of ending in mid-air.
"""
import math

from palette import FIST, UI
from svg import Doc, circle, ellipse, group, path, poly, rect, shade, star_points, tint


# How far a long sleeve runs down the local frame: past the edge of any screen.
LONG_SLEEVE = 2600
# The sleeve pictures are drawn at half resolution (the battle doubles their scale):
# flat colours that only need to reach the screen's edge.
SLEEVE_RESOLUTION = 0.5


def _along(y, at420, at720):
    """A point of the sleeve's edge line through its two ends at y 420 and y 720."""
    return at420 + (at720 - at420) * (y - 420) / 300


def sleeve(start=420, end=720):
    """The sleeve between two heights of the arm's frame; it widens towards the viewer,
    and a longer one carries on along the same edges."""
    return [poly([(_along(start, -80, -96), start), (_along(start, 80, 96), start), (_along(end, 80, 96), end),
                  (_along(end, -80, -96), end)], UI["navy2"]),
            poly([(_along(start, 18, 26), start), (_along(start, 80, 96), start), (_along(end, 80, 96), end),
                  (_along(end, 18, 26), end)], UI["navy"])]


def arm(stage_glow=None, blur=None):
    s = FIST
    skin, skin2 = s["skin"], s["skin2"]
    parts = []
    if stage_glow:
        parts.append(group([rect(-96, -22, 192, 160, stage_glow, rx=60),
                            poly([(-80, 120), (80, 120), (108, 720), (-108, 720)], stage_glow)], opacity=0.75,
                           filter=blur))
    # forearm, then sleeve cuff
    parts.append(poly([(-60, 150), (60, 150), (84, 720), (-84, 720)], skin))
    parts.append(poly([(10, 150), (60, 150), (84, 720), (20, 720)], skin2))
    parts += sleeve()
    parts.append(rect(-86, 404, 172, 34, UI["cream"], rx=16))
    parts.append(rect(-86, 424, 172, 14, UI["paper2"], rx=7))
    # royal wrist wraps
    parts.append(rect(-64, 104, 128, 84, s["wrap"], rx=18))
    parts.append(rect(12, 104, 52, 84, s["wrap2"], rx=14))
    for y in (126, 156):
        parts.append(path(f"M-62,{y} L62,{y - 16}", stroke=s["wrap2"], stroke_width=5))
    parts.append(rect(-66, 176, 132, 16, s["band"], rx=8))
    # the fist: palm block, four finger rolls, thumb across
    parts.append(rect(-78, 2, 156, 124, skin, rx=40))
    parts.append(rect(8, 2, 70, 124, skin2, rx=34))
    for i, x in enumerate((-54, -18, 18, 54)):
        c = skin if x < 0 else shade(skin, 0.06)
        parts.append(circle(x, 24, 24, c))
        parts.append(ellipse(x - 5, 14, 10, 6, s["nail"], opacity=0.9))
    for x in (-36, 0, 36):
        parts.append(path(f"M{x},14 L{x},56", stroke=skin2, stroke_width=4, stroke_linecap="round"))
    parts.append(path("M-72,70 Q-20,58 34,80 Q40,96 20,100 Q-30,92 -74,98 Z", skin2))
    parts.append(path("M-72,66 Q-20,52 30,74 Q36,88 18,92 Q-30,84 -74,92 Z", tint(skin, 0.06)))
    return group(parts)


def flames(front=False):
    """Fire trailing back along the arm: big tongues behind it, small licks in front."""
    parts = []
    spots = ((-44, 250, 0.55), (40, 300, 0.5), (-70, 200, 0.45)) if front else (
        (-96, 30, 1.3), (96, 40, 1.3), (-110, 150, 1.1), (110, 170, 1.1), (0, -60, 1.1),
        (-70, -30, 1.0), (70, -30, 1.0), (-90, 280, 0.9), (90, 300, 0.9))
    for i, (x, y, s) in enumerate(spots):
        h = 150 * s
        parts.append(path(f"M{x - 30 * s},{y} Q{x - 36 * s},{y + h * 0.7} {x + 6 * s},{y + h} "
                          f"Q{x - 4 * s},{y + h * 0.6} {x + 34 * s},{y + h * 0.45} Q{x + 32 * s},{y} {x},{y - 24 * s} "
                          f"Q{x - 20 * s},{y - 6 * s} {x - 30 * s},{y} Z", "#ff7a2e", opacity=0.92))
        parts.append(path(f"M{x - 14 * s},{y + 10 * s} Q{x - 16 * s},{y + h * 0.5} {x + 4 * s},{y + h * 0.62} "
                          f"Q{x + 18 * s},{y + h * 0.3} {x},{y - 6 * s} Z", "#ffd45e"))
    return group(parts)


def water():
    parts = []
    for k, (y, rx, ry, a) in enumerate(((70, 130, 46, -8), (150, 110, 38, 10), (240, 100, 32, -6))):
        parts.append(ellipse(0, y, rx, ry, "none", stroke="#5fd4f0", stroke_width=14 - k * 3, opacity=0.85,
                             transform=f"rotate({a} 0 {y})"))
        parts.append(ellipse(0, y, rx, ry, "none", stroke="#e8fbff", stroke_width=4, opacity=0.9,
                             transform=f"rotate({a} 0 {y})", stroke_dasharray="40 30"))
    for x, y, r in ((-110, 10, 14), (104, -10, 12), (-80, -40, 9), (70, -50, 10), (0, -60, 12), (120, 80, 8)):
        parts.append(path(f"M{x},{y - r * 1.8} Q{x + r},{y - r * 0.2} {x},{y + r} Q{x - r},{y - r * 0.2} {x},{y - r * 1.8}Z",
                          "#7fe0f8"))
        parts.append(circle(x - r * 0.3, y - r * 0.1, r * 0.3, "#ffffff"))
    return group(parts)


def lightning():
    parts = []
    for x, s, a in ((-100, 1.0, -14), (96, 0.9, 12), (-60, 0.7, -30), (70, 0.8, 30)):
        parts.append(poly([(x, -40), (x + 26 * s, 30), (x + 6 * s, 34), (x + 30 * s, 110), (x - 16 * s, 24),
                           (x + 4 * s, 20)], "#ffe14d", transform=f"rotate({a} {x} 40)"))
    for x, y, r in ((-120, -30, 16), (120, -40, 14), (0, -70, 20), (-60, -90, 10), (70, -96, 12)):
        parts.append(poly(star_points(x, y, r, r * 0.36, 4, 0), "#fff6b8"))
    return group(parts)


GLOW = {"R": "#ffb86b", "L": "#8fe4ff", "U": "#ffe88a"}


def _fist_frame(side):
    """The fist sprite's size and the transform that places the arm's frame in it."""
    if side == "U":
        w, h = 360, 700
        kx, ky = w / 2 - 15, h / 2 - 270
        angle = 6
    else:
        w, h = 560, 560
        kx, ky = w / 2 - 190, h / 2 - 55
        angle = -52
    t = f"translate({kx:.0f},{ky:.0f}) rotate({angle})"
    if side == "L":
        t = f"translate({w},0) scale(-1,1) " + t
    return w, h, t


def _guard_frame(right):
    # Tall enough (empty above, trimmed away) to hold the forearm down to its cuff,
    # where the long sleeve takes over.
    w, h = 300, 980
    t = f"translate({w / 2 - 10:.0f},370) rotate(-12)"
    if not right:
        t = f"translate({w},0) scale(-1,1) " + t
    return w, h, t


def fist_sprite(side, stage):
    """side 'R', 'L' or 'U'; stage 1 plain, 2 glowing, 3 fire / water / lightning."""
    w, h, t = _fist_frame(side)
    d = Doc(w, h)
    glow = GLOW[side] if stage >= 2 else None
    layers = []
    if stage >= 2:
        for k in range(3):
            layers.append(path(f"M{-70 + k * 70},-40 L{-90 + k * 70},-120", stroke="#ffffff", stroke_width=6,
                               stroke_linecap="round", opacity=0.7))
    if stage == 3 and side == "R":
        layers.append(flames())
    layers.append(arm(glow, d.blur(16) if glow else None))
    if stage == 3:
        layers.append({"R": lambda: flames(front=True), "L": water, "U": lightning}[side]())
    d.add(group(layers, transform=t))
    return d


def _sleeve_beyond(w, h, t, frame_w, frame_h):
    """A long sleeve from under the cuff, in a frame_w x frame_h frame centred on a
    w x h sprite. It lies over the sprite's own sleeve, so the two meet without a
    seam: its one cut edge is hidden along the foot of the cuff."""
    ox, oy = (frame_w - w) / 2, (frame_h - h) / 2
    d = Doc(round(frame_w * SLEEVE_RESOLUTION), round(frame_h * SLEEVE_RESOLUTION))
    body = group(sleeve(438, LONG_SLEEVE), transform=f"translate({ox:.0f},{oy:.0f}) " + t)
    d.add(group([body], transform=f"scale({SLEEVE_RESOLUTION})"))
    return d


# The sleeve frames: wide enough for a 2.4:1 screen beside the side punches, tall
# enough for a 9:21 phone under the uppercut and the guards.
def sleeve_sprite(side):
    w, h, t = _fist_frame(side)
    return _sleeve_beyond(w, h, t, *((800, 2400) if side == "U" else (2400, 2000)))


def guard_sleeve_sprite(right):
    return _sleeve_beyond(*_guard_frame(right), 800, 2400)


def guard_sprite(right):
    """A forearm raised in a block, with a shield of light in front of it."""
    w, h, t = _guard_frame(right)
    d = Doc(w, h)
    shield = group([path("M-120,-30 Q0,-110 120,-30 L110,70 Q0,20 -110,70 Z", "#8fe4ff", opacity=0.38),
                    path("M-120,-30 Q0,-110 120,-30", stroke="#e8fbff", stroke_width=8, stroke_linecap="round"),
                    path("M-100,0 Q0,-70 100,0", stroke="#bff2ff", stroke_width=4, opacity=0.8)])
    d.add(group([arm(), shield], transform=t))
    return d
