"""A whole person: hair, body, arms, head and marks, composed in paint order.

`draw_person(cv, ch, pose, expr)` draws in figure units (head centre at 0, 0); the
caller places the figure with a transform. `ch` is a character file (see
assets/art/characters/), `pose` the arms, lean and effects, `expr` the face.
"""
import math
from svg import INK, OUTLINE, shade, light, mix, f, poly, smooth, ellipse
import body
import face
import hair as hairlib
import headwear
from props import draw_prop
from effects import draw_effects

ARMS_DOWN = {"L": dict(up=8, fore=4, hand="rest"), "R": dict(up=8, fore=4, hand="rest")}


def merge(base, over):
    out = dict(base)
    for k, v in (over or {}).items():
        if isinstance(v, dict) and isinstance(out.get(k), dict):
            out[k] = merge(out[k], v)
        else:
            out[k] = v
    return out


def draw_locks(cv, ds, col, sh=None):
    if ds:
        cv.group_blob(ds, col, sh, offset=(-10, -9))


def draw_braid(cv, col, side, x, length, top=40):
    n = max(3, int((length - top) / 44))
    segs = []
    for i in range(n):
        y = top + i * 44
        xx = side * (x + 8 * math.sin(i * 0.9))
        r = 28 - i * 1.2
        segs.append(ellipse(xx, y + 24, r, 30))
    for d in segs:
        cv.path(d, INK, INK, OUTLINE * 2)
    for d in segs:
        cv.blob(d, col, outline=False, offset=(-6, -6))
    for i in range(n):
        y = top + i * 44
        xx = side * (x + 8 * math.sin(i * 0.9))
        cv.line("M%s,%s Q%s,%s %s,%s" % (f(xx - 20), f(y + 10), f(xx), f(y + 36), f(xx + 20), f(y + 48)),
                shade(col, 0.4), 3)
    y = top + n * 44
    xx = side * (x + 8 * math.sin(n * 0.9))
    cv.path(ellipse(xx, y + 4, 16, 10), "#e8554e" if col != "#e8554e" else "#ffffff", INK, 4)
    cv.blob(hairlib.lock((xx - 2, y + 8), (xx + side * 6, y + 60), 30, 0.05), col)


def hair_shine(cv, ch, cap_d):
    col = light(ch["hair"], 0.45)
    cid = cv.clip(cap_d)
    cv.open(clip=cid)
    for x, w in ((-58, 18), (-20, 22), (22, 22), (58, 18)):
        cv.path(smooth([(x - w, -96), (x, -108), (x + w, -96), (x, -90)], tension=0.3), col, opacity=0.85)
    cv.close()


def head_transform(pose):
    h = pose.get("head", {})
    return "translate(%s,%s) rotate(%s,0,110)" % (f(h.get("dx", 0)), f(h.get("dy", 0)), f(h.get("tilt", 0)))


def accessory_list(ch, expr):
    acc = list(ch.get("accessories", []))
    acc += expr.get("add", [])
    drop = set(expr.get("drop", []))
    return [a for a in acc if a["kind"] not in drop]


def draw_head(cv, ch, pose, expr, hs, acc):
    """Ears, face, marks, accessories and front hair, in head units."""
    build = ch.get("build", "female")
    fbuild = "kid" if build == "kid" else ("male" if build in ("male", "big") else "female")
    if not ch.get("no_ears"):
        face.draw_ears(cv, ch)
    head = face.head_outline(fbuild)
    cv.blob(head, ch["skin"], offset=(-10, -4))
    e = dict(expr)
    e["dx"] = pose.get("head", {}).get("turn", 0) + expr.get("dx", 0)
    face.draw_face(cv, ch, e)
    for a in acc:
        if a["kind"] in headwear.ON_FACE:
            headwear.FRONT[a["kind"]](cv, ch, a)
    hc = ch["hair"]
    hsh = ch.get("hair_shade")
    fr = hs["front"]
    draw_locks(cv, fr, hc, hsh)
    if ch.get("hair_patches"):
        cid = cv.clip("".join(fr))
        cv.open(clip=cid)
        for (x, y, r) in ((-60, -110, 40), (50, -60, 32), (90, -120, 28), (-96, 20, 30)):
            cv.path(smooth([(x - r, y), (x - r * 0.3, y - r), (x + r, y - r * 0.6), (x + r * 0.8, y + r * 0.5),
                            (x - r * 0.2, y + r)]), ch["hair_patches"])
        cv.close()
    if fr and not hs["extra"].get("bald"):
        hair_shine(cv, ch, fr[0])
    ex = hs["extra"]
    if "tie" in ex:
        x, y = ex["tie"]
        cv.path(ellipse(x, y, 16, 12), ch.get("tie", "#f2c14e"), INK, 4)
    for (x, y) in ex.get("ties", []):
        cv.path(ellipse(x, y, 14, 14), ch.get("tie", "#f2c14e"), INK, 4)
    if not ch.get("brows_under_hair"):
        face.draw_face_brows(cv, ch, e)
    for a in acc:
        k = a["kind"]
        if k in headwear.FRONT and k not in headwear.ON_FACE:
            headwear.FRONT[k](cv, ch, a)


def draw_person(cv, ch, pose, expr):
    b = body.build_of(ch)
    lean = pose.get("lean", 0)
    sx, sy = pose.get("shift", (0, 0))
    T = "translate(%s,%s) rotate(%s,0,520)" % (f(sx), f(sy), f(lean))
    HT = head_transform(pose)
    hs = hairlib.style(ch.get("hairstyle", "short"), ch.get("hair_params", {}))
    acc = accessory_list(ch, expr)
    arms = merge(ARMS_DOWN, pose.get("arms"))
    effects = pose.get("effects", [])
    props_fn = draw_prop

    draw_effects(cv, effects, "back")
    # A standing figure's legs keep its feet on the ground whatever the pose does
    # with the rest of it (a lean, a sway, a groggy slump): they stay out of its move.
    if ch.get("stand"):
        body.draw_legs(cv, ch, b)
    cv.open(T)
    body.draw_cape(cv, ch, b)
    cv.open(HT)
    for a in acc:
        if a["kind"] == "hood" and a["kind"] in headwear.BEHIND:
            headwear.BEHIND[a["kind"]](cv, ch, a)
    draw_locks(cv, hs["back"], ch["hair"], ch.get("hair_shade"))
    for a in acc:
        if a["kind"] in headwear.BEHIND and a["kind"] != "hood":
            headwear.BEHIND[a["kind"]](cv, ch, a)
    cv.close()
    for side, key in ((-1, "L"), (1, "R")):
        if arms[key].get("layer") == "back":
            body.draw_arm(cv, ch, b, side, arms[key], props_fn)
    body.draw_neck(cv, ch, b)
    body.draw_torso(cv, ch, b)
    cv.open(HT)
    draw_head(cv, ch, pose, expr, hs, acc)
    cv.close()
    cv.open(HT)
    draw_locks(cv, hs["drape"], ch["hair"], ch.get("hair_shade"))
    ex = hs["extra"]
    for key in ("braid", "braid2"):
        if key in ex:
            side, x, length = ex[key]
            draw_braid(cv, ch["hair"], side, x, length)
    cv.close()
    order = pose.get("front_order", ("L", "R"))
    for key in order:
        side = -1 if key == "L" else 1
        if arms[key].get("layer", "front") == "front":
            body.draw_arm(cv, ch, b, side, arms[key], props_fn)
    cv.close()
    cv.open(T)
    draw_effects(cv, effects, "front_body")
    cv.close()
    draw_effects(cv, effects, "front")
