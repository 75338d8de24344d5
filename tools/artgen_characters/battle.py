"""The thirteen battle poses of an enemy, built from its description (assets/art/enemies/).

An enemy description names the character, how it holds its weapon (`hold`: the prop in
each hand at rest), what the striking hand carries (`strike`), its fighting `style`
(which arm shapes, weapon shapes and skill marks the poses use) and its `tell`:

- "pose": the left readiness pose is the mirror of the right one (the weapon changes hands),
- "colour": both readiness poses are the same; the weapon glows red for a strike from the
  right and blue for one from the left.

Right and left are the viewer's. A right strike is wound up on the right and swings in
from there; a right punch of the princess hits the enemy's face on the viewer's right
and knocks the head to the left. Every pose is written for the right side; the left one
is its mirror image (`mirror`). `poses` in the description is merged last, per pose name.
"""
import copy

RED = "#ff3b30"
BLUE = "#2f86ff"

# faces by the role of a pose; an enemy's `faces` overrides them key by key
FACES = {
    "idle": dict(eyes="narrow", mouth="smirk", brows="sly"),
    "ready": dict(eyes="glare", mouth="grit", brows="fierce"),
    "attack": dict(eyes="angry", mouth="shout", brows="fierce"),
    "block": dict(eyes="squeeze", mouth="grit", brows="angry"),
    "guard": dict(eyes="narrow", mouth="grit", brows="angry"),
    "hurt": dict(eyes="squeeze", mouth="ouch", brows="worried", sweat=True),
    "skill": dict(eyes="glare", mouth="grin", brows="fierce"),
    "groggy": dict(eyes="swirl", mouth="wavy", brows="worried"),
}

ROLE = {"00.idle": "idle", "01.readyR": "ready", "02.readyL": "ready", "03.attackR": "attack",
        "04.attackL": "attack", "05.shield": "block", "06.damageR": "hurt", "07.damageL": "hurt",
        "08.damageU": "hurt", "09.shieldR": "guard", "10.shieldL": "guard", "11.skill": "skill",
        "12.groggy": "groggy"}

GUARD = dict(up=28, fore=-158, hand="fist")


def merge(base, over):
    out = dict(base)
    for k, v in (over or {}).items():
        if isinstance(v, dict) and isinstance(out.get(k), dict):
            out[k] = merge(out[k], v)
        else:
            out[k] = v
    return out


# ---- mirroring --------------------------------------------------------------------------

def _mx(p):
    return (-p[0],) + tuple(p[1:])


def mirror_prop(p):
    if p is None:
        return None
    p = dict(kind=p) if isinstance(p, str) else dict(p)
    if "dir" in p:
        p["dir"] = -p["dir"]
    p["mirror"] = -p.get("mirror", 1)
    return p


def mirror_effect(e):
    e = copy.deepcopy(e)
    for k in ("at", "center"):
        if k in e:
            e[k] = _mx(e[k])
    if "arc" in e:
        e["arc"] = (180 - e["arc"][0], 180 - e["arc"][1])
    if "side" in e:
        e["side"] = -e["side"]
    if "dir" in e:
        e["dir"] = 180 - e["dir"]
    if "box" in e:
        x0, y0, x1, y1 = e["box"]
        e["box"] = (-x1, y0, -x0, y1)
    kind = e["kind"]
    if "items" in e:
        if kind == "shuriken":
            e["items"] = [(-x, y, r, -rot) for (x, y, r, rot) in e["items"]]
        elif kind == "knives":
            e["items"] = [(-x, y, -a, s) for (x, y, a, s) in e["items"]]
        else:
            e["items"] = [_mx(it) for it in e["items"]]
    if "drops" in e:
        e["drops"] = [(-x, y, -a) for (x, y, a) in e["drops"]]
    return e


def mirror(pose):
    out = copy.deepcopy(pose)
    arms = pose.get("arms", {})
    out["arms"] = {}
    for a, b in (("L", "R"), ("R", "L")):
        if a in arms:
            spec = dict(arms[a])
            if "prop" in spec:
                spec["prop"] = mirror_prop(spec["prop"])
            if spec.get("hand_angle") is not None:
                spec["hand_angle"] = -spec["hand_angle"]
            out["arms"][b] = spec
    if "head" in pose:
        h = dict(pose["head"])
        for k in ("tilt", "dx", "turn"):
            if k in h:
                h[k] = -h[k]
        out["head"] = h
    if "lean" in pose:
        out["lean"] = -pose["lean"]
    if "shift" in pose:
        out["shift"] = _mx(pose["shift"])
    if "front_order" in pose:
        out["front_order"] = tuple("R" if k == "L" else "L" for k in pose["front_order"])
    out["effects"] = [mirror_effect(e) for e in pose.get("effects", [])]
    if "look" in out.get("face", {}):
        out["face"]["look"] = _mx(out["face"]["look"])
    return out


# ---- weapons ------------------------------------------------------------------------------

def prop(p, **over):
    if p is None:
        return None
    p = dict(kind=p) if isinstance(p, str) else dict(p)
    p.update(over)
    return p


def arm(spec, p):
    spec = dict(spec)
    if p is not None:
        spec["prop"] = p
    return spec


# Per style: how the striking hand shapes its weapon when winding up, striking and in the
# skill, and the marks of the skill. Weapon shapes of the whip and the chain are named in
# props.py.
STYLE_WEAPON = {
    "fists": {},
    "blade": {"ready": dict(dir=20), "attack": dict(dir=-120), "guard": dict(dir=-10)},
    "whip": {"idle": dict(lash="hang"), "ready": dict(lash="hang", dir=30, snap=True, size=0.9),
             "attack": dict(lash="overhead", snap=True, dir=-60), "skill": dict(lash="hang", snap=True, dir=20),
             "groggy": dict(lash="hang"), "guard": dict(lash="hang", dir=10), "block": dict(lash="hang")},
    "chain": {"idle": dict(chain="hang"), "ready": dict(chain="swing", mirror=-1),
              "attack": dict(chain="strike"), "skill": dict(chain="whirl", mirror=-1), "groggy": dict(chain="hang"),
              "guard": dict(chain="hang"), "block": dict(chain="hang")},
    "staff": {"idle": dict(dir=14), "block": dict(dir=34), "ready": dict(dir=2), "attack": dict(dir=-115),
              "guard": dict(dir=0), "skill": dict(dir=10)},
    "bomb": {"ready": dict(dir=15), "attack": dict(dir=-30)},
    "sword": {"block": dict(dir=40), "ready": dict(dir=35), "attack": dict(dir=-112), "guard": dict(dir=-5),
              "skill": dict(dir=0)},
}


def weapon(en, role, key, glow=None):
    """The prop in hand `key` (R is the striking hand) for a pose of the given role."""
    base = en.get("hold", {}).get(key)
    striking = key == "R" and role in ("ready", "attack", "skill")
    if striking and en.get("strike"):
        base = en["strike"]
    if base is None:
        return None
    over = STYLE_WEAPON.get(en.get("style", "blade"), {}).get(role, {})
    if key == "L" and role in ("ready", "attack"):
        over = {}  # the off hand keeps its weapon as it is
    p = prop(base, **over)
    if role == "groggy":
        p = prop(p, dir=170 if key == "R" else -170)
    if glow:
        p = prop(p, glow=glow)
    return p


# ---- the poses, right-handed ----------------------------------------------------------------

def base_pose(en, name):
    style = en.get("style", "blade")
    role = ROLE[name]
    W = lambda key, g=None: weapon(en, role, key, g)  # noqa: E731
    if name == "00.idle":
        hold = en.get("idle_arms", {})
        return {"arms": {"R": arm(merge(GUARD, hold.get("R")), W("R")),
                         "L": arm(merge(GUARD, hold.get("L")), W("L"))},
                "head": {"tilt": 3}}
    if name == "01.readyR":
        if en.get("tell") == "colour":
            return colour_ready(en, RED)
        p = {"arms": {"R": arm(dict(up=84, fore=-162, hand="fist"), W("R")),
                      "L": arm(dict(up=24, fore=-150, hand="fist"), W("L"))},
             "head": {"tilt": 6, "dx": 8, "turn": 8}, "lean": 6, "shift": (22, 0),
             "effects": [dict(kind="speed", center=(150, 120), r=(120, 170), arc=(-150, -60), layer="back"),
                         dict(kind="sparkle", items=[(270, -120, 22), (220, -200, 14)])]}
        if style == "fists":
            p["arms"]["R"] = dict(up=86, fore=-158, hand="fist", scale=1.15)
            p["effects"] = [dict(kind="ring", at=(205, 100), r=80, colour="#ffb347", layer="back"),
                            dict(kind="speed", center=(120, 160), r=(170, 220), arc=(-100, -20), layer="back")]
        if style == "bomb":
            p["arms"]["R"] = arm(dict(up=92, fore=-170, hand="rest"), W("R"))
        return p
    if name == "03.attackR":
        if style == "fists":
            return {"arms": {"R": dict(up=42, fore=-76, hand="front", scale=2.0, lens=(0.85, 0.55)),
                             "L": dict(up=36, fore=-10, hand="fist")},
                    "head": {"tilt": -4, "dx": -8}, "lean": -6, "shift": (20, 0),
                    "effects": [dict(kind="impact", at=(150, 230), r=210, layer="back"),
                                dict(kind="lines", at=(170, 200), dir=200, length=150, layer="front")]}
        glow = en.get("tell") == "colour" and RED or None
        p = {"arms": {"R": arm(dict(up=40, fore=-112, hand="fist"), W("R", glow)),
                      "L": arm(dict(up=34, fore=-30, hand="fist"), W("L"))},
             "head": {"tilt": -5, "dx": -10, "turn": -8}, "lean": -5, "shift": (10, 0),
             "effects": [dict(kind="slash", center=(0, 150), r=320, arc=(-70, 110),
                              colour=glow and "#ffd0cc" or "#ffffff", layer="front"),
                         dict(kind="impact", at=(170, 330), r=90, seed=3, layer="front")]}
        if style == "bomb":
            p["effects"] = [dict(kind="blast", at=(150, 300), r=130, layer="front"),
                            dict(kind="lines", at=(90, 290), dir=20, length=120, layer="back")]
            p["arms"]["R"] = arm(dict(up=50, fore=-60, hand="open"), None)
        if style == "chain":
            p["arms"]["R"] = arm(dict(up=40, fore=-112, hand="fist"), W("R", glow))
            p["effects"] = [dict(kind="speed", center=(60, 250), r=(200, 290), arc=(-80, 20)),
                            dict(kind="impact", at=(250, 300), r=80, seed=4)]
        if style == "whip":
            p["effects"] = [dict(kind="speed", center=(60, 250), r=(200, 290), arc=(-80, 20)),
                            dict(kind="impact", at=(240, 300), r=70, seed=4)]
        return p
    if name == "05.shield":
        return {"arms": {"R": arm(dict(up=16, fore=-150, hand="front", scale=1.1), W("R")),
                         "L": arm(dict(up=16, fore=-150, hand="front", scale=1.1), W("L"))},
                "front_order": ("R", "L"), "head": {"dy": 10}, "lean": -1,
                "effects": [dict(kind="block", at=(20, 205), r=72), dict(kind="sparkle", items=[
                    (-150, 60, 18), (170, 110, 16), (90, 20, 12)])]}
    if name == "06.damageR":
        return {"arms": {"R": arm(dict(up=48, fore=55, hand="open"), W("R")),
                         "L": arm(dict(up=30, fore=-40, hand="open"), W("L"))},
                "head": {"tilt": -16, "dx": -26, "turn": -14}, "lean": -7, "shift": (-24, 6),
                "effects": [dict(kind="impact", at=(130, -20), r=85, layer="front"),
                            dict(kind="lines", at=(190, -20), dir=180, length=110, layer="back")]}
    if name == "08.damageU":
        return {"arms": {"R": arm(dict(up=70, fore=130, hand="open"), W("R")),
                         "L": arm(dict(up=70, fore=130, hand="open"), W("L"))},
                "head": {"dy": -18, "tilt": 4}, "shift": (0, -30),
                "effects": [dict(kind="impact", at=(0, 196), r=78, layer="front"),
                            dict(kind="lines", at=(0, 20), dir=-90, length=140, layer="back"),
                            dict(kind="sparkle", items=[(-180, -140, 20), (190, -110, 18), (-120, -230, 14)])]}
    if name == "09.shieldR":
        return {"arms": {"R": arm(dict(up=38, fore=-168, hand="front", scale=1.15), W("R")),
                         "L": arm(dict(up=26, fore=-70, hand="fist"), W("L"))},
                "head": {"tilt": -4, "dx": -10, "turn": -10}, "lean": 3,
                "effects": [dict(kind="sparkle", items=[(250, -10, 20), (230, 90, 14)])]}
    if name == "11.skill":
        return skill_pose(en)
    if name == "12.groggy":
        return {"arms": {"R": arm(dict(up=6, fore=8, hand="rest"), W("R")),
                         "L": arm(dict(up=6, fore=8, hand="rest"), W("L"))},
                "head": {"tilt": 10, "dy": 18, "dx": 6}, "lean": -4, "shift": (0, 16),
                "effects": [dict(kind="dizzy", at=(0, -150), r=(130, 36)),
                            dict(kind="sweat", drops=[(-130, -70, -30), (140, -40, 40)])]}
    raise KeyError(name)


def aura_strong(glow):
    return dict(kind="ring", at=(0, 60), r=260, colour=glow, layer="back")


def colour_ready(en, glow):
    """The one readiness stance of a colour-telling enemy; only the glow says the side."""
    style = en.get("style")
    W = lambda key: weapon(en, "ready", key, glow)  # noqa: E731
    aura = dict(kind="aura", at=(0, 120), colour=glow, layer="back")
    if style == "sword":  # both hands on the hilt at the chest, the blade up over the shoulder
        return {"arms": {"R": arm(dict(up=14, fore=-140, hand="fist"), prop(W("R"), dir=28)),
                         "L": dict(up=14, fore=-126, hand="fist")}, "front_order": ("R", "L"),
                "head": {"tilt": 2}, "effects": [aura, aura_strong(glow)]}
    if style == "staff":  # the staff raised upright in front, orb over the head
        return {"arms": {"R": arm(dict(up=46, fore=-176, hand="fist"), prop(W("R"), dir=-6)),
                         "L": arm(dict(up=60, fore=150, hand="open"), None)},
                "head": {"tilt": -2},
                "effects": [aura, aura_strong(glow), dict(kind="ring", at=(146, -176), r=130, colour=glow, layer="back")]}
    # two blades crossed before the chest, both glowing
    return {"arms": {"R": arm(dict(up=20, fore=-128, hand="fist"), prop(W("R"), dir=-40)),
                     "L": arm(dict(up=20, fore=-128, hand="fist"), prop(weapon(en, "ready", "L", glow), dir=40))},
            "head": {"dy": 4}, "effects": [aura, aura_strong(glow)]}


SKILLS = {
    "fists": [dict(kind="aura", colour="#ff7043", layer="back"),
              dict(kind="fists", items=[(-225, -40, 1.0), (225, 10, 1.1), (-215, 220, 0.9), (215, 250, 1.0)])],
    "blade": [dict(kind="aura", colour="#6a3b8f", layer="back"),
              dict(kind="knives", items=[(-215, -60, 210, 1.0), (220, -90, 150, 1.0), (-250, 240, 235, 1.1),
                                         (255, 220, 125, 1.1), (0, -250, 180, 0.9)])],
    "whip": [dict(kind="aura", colour="#d04a8a", layer="back"), dict(kind="whirl", at=(0, -40), r=(290, 250)),
             dict(kind="impact", at=(-230, 250), r=60, seed=11), dict(kind="impact", at=(-170, -170), r=50, seed=12)],
    "chain": [dict(kind="aura", colour="#3a4a7a", layer="back"), dict(kind="whirl", at=(0, -210), r=(250, 70))],
    "staff": [dict(kind="aura", colour="#6cb35a", layer="back"),
              dict(kind="whirl", at=(0, 40), r=(280, 230), colour="#c8f59a"),
              dict(kind="sparkle", colour="#c8f59a", items=[(-200, -150, 26), (210, -60, 22), (-170, 170, 20),
                                                           (190, 230, 24), (0, -260, 18)])],
    "bomb": [dict(kind="blast", at=(-180, 260), r=110, layer="back"), dict(kind="blast", at=(200, 330), r=90, seed=9,
                                                                         layer="back")],
    "sword": [dict(kind="aura", colour="#9a7ad8", layer="back"),
              dict(kind="slash", center=(0, 120), r=330, arc=(-160, -20)),
              dict(kind="slash", center=(0, 200), r=300, arc=(200, 340))],
}


def skill_pose(en):
    style = en.get("style", "blade")
    W = lambda key: weapon(en, "skill", key)  # noqa: E731
    if style == "fists":
        arms = {"R": dict(up=40, fore=-70, hand="front", scale=1.8, lens=(0.85, 0.55)),
                "L": dict(up=40, fore=-80, hand="front", scale=1.6, lens=(0.8, 0.5))}
    elif style == "bomb":
        arms = {"R": arm(dict(up=100, fore=175, hand="rest"), W("R")),
                "L": arm(dict(up=100, fore=175, hand="rest"), W("L"))}
    else:
        arms = {"R": arm(dict(up=96, fore=-178, hand="fist"), W("R")),
                "L": arm(dict(up=60, fore=140, hand="open"), W("L") if style in ("blade",) else None)}
    return {"arms": arms, "head": {"tilt": 0, "dy": -4}, "shift": (0, -10),
            "effects": copy.deepcopy(en.get("skill_effects", SKILLS.get(style, [])))}


def pose(en, ch, name):
    """(pose, face) of pose `name` ("00.idle" ... "12.groggy") for the enemy description."""
    role = ROLE[name]
    mirrored = {"02.readyL": "01.readyR", "04.attackL": "03.attackR", "07.damageL": "06.damageR",
                "10.shieldL": "09.shieldR"}
    if name == "02.readyL" and en.get("tell") == "colour":
        p = colour_ready(en, BLUE)
    elif name == "04.attackL" and en.get("tell") == "colour":
        p = mirror(base_pose(en, "03.attackR"))
        recolour(p, BLUE)
    elif name in mirrored:
        p = mirror(base_pose(en, mirrored[name]))
    else:
        p = base_pose(en, name)
    face = merge(FACES[role], en.get("faces", {}).get(role))
    over = en.get("poses", {}).get(name, {})
    p = merge(p, {k: v for k, v in over.items() if k != "face"})
    face = merge(face, over.get("face"))
    return p, face


def recolour(p, glow):
    for spec in p.get("arms", {}).values():
        if spec.get("prop") and isinstance(spec["prop"], dict) and spec["prop"].get("glow"):
            spec["prop"]["glow"] = glow
    for e in p.get("effects", []):
        if e["kind"] == "slash":
            e["colour"] = "#cfe2ff"
