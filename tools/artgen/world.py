"""Story and battle backgrounds, 720 x 1280, described in assets/art/world/backgrounds.json.

Img_Background/<scene>_a is the first background (Background1) of a chapter scene and
<scene>_b its second (Background2); the story keeps busy parts in the upper half and
at the sides, where portraits and the text box do not cover them. Img_Battle/actNN is
the background of the battle scene NN.ActNN: the enemy's feet stand at y 850 on a
shadow, and below y 880 the picture darkens for the bars and buttons.
"""
import json
import random

from catalogue import Asset, data_path
from palette import Light
from places import PAINTERS
from svg import Doc, ellipse, group, path, rect

DATA = ["world/backgrounds.json"]


def painted(place, time, seed, opts, battle=False):
    doc = Doc(720, 1280)
    L = Light(time)
    rng = random.Random(seed)
    PAINTERS[place](doc, L, rng, opts)
    if opts.get("rain"):
        streaks = [path(f"M{x:.0f},{y:.0f} l-14,46", stroke="#d8e8ff", stroke_width=2.5, stroke_linecap="round",
                        opacity=round(rng.uniform(0.3, 0.7), 2))
                   for x, y in ((rng.uniform(0, 740), rng.uniform(-40, 1280)) for _ in range(opts["rain"]))]
        doc.add(group(streaks))
    if battle:
        # The enemy's feet stand at y 850; the buttons and bars live below 900.
        doc.add(ellipse(360, 858, 230, 34, "#000000", opacity=0.22))
        fade = doc.linear([(0, ("#0b1024", 0)), (0.55, ("#0b1024", 0.45)), (1, ("#0b1024", 0.8))])
        doc.add(rect(0, 880, 720, 400, fade))
        vign = doc.radial([(0.6, ("#0b1024", 0)), (1, ("#0b1024", 0.45))], r=0.75)
        doc.add(rect(0, 0, 720, 1280, vign))
    return doc


def _entries():
    with open(data_path(DATA[0]), encoding="utf-8") as fh:
        d = json.load(fh)
    out = []
    for name, place, time, seed, about, opts in d["story"]:
        out.append(Asset(f"Img_Background/{name}", "sprite",
                         lambda p=place, t=time, s=seed, o=opts: painted(p, t, s, o), about))
    for name, place, time, seed, about, opts in d["battle"]:
        out.append(Asset(f"Img_Battle/{name}", "sprite",
                         lambda p=place, t=time, s=seed, o=opts: painted(p, t, s, o, battle=True), about))
    return out


ASSETS = _entries()
