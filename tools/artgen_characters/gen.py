#!/usr/bin/env python3
"""Writes one character picture as SVG.

    gen.py portrait NN OUT.svg        story portrait NN (the table Img_Character/portraits.tsv)
    gen.py enemy N POSE OUT.svg       battle pose POSE (e.g. 05.shield) of enemy N
    gen.py list                       every picture, one "kind args" per line
    gen.py build ASSETS CACHE [--rsvg PATH] [--trim PATH] [-j N]
                                      every picture: SVGs into CACHE, PNGs (converted with
                                      rsvg-convert at PATH into CACHE, then trimmed to what
                                      they draw by the tool at --trim, tools/trim, or else
                                      copied) or else the SVGs into ASSETS
    gen.py sheet WHAT [OUT.svg]       contact sheet for review (WHAT: portraits, enemies, an enemy
                                      number, or a list such as 02,14,3/05.shield; OUT defaults to /tmp/brawnelle-characters-WHAT.svg);
                                      also OUT.png when rsvg-convert exists

Sources are read from assets/art (or --art DIR): characters/<name>.json describe each
person, Img_Character/portraits.tsv names who each portrait shows, enemies/enemyN.json
who fights as enemy N and how (see battle.py).
"""
import json
import os
import re
import shutil
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

from svg import Canvas, ellipse  # noqa: E402
import body  # noqa: E402
import figure  # noqa: E402
import creatures  # noqa: E402
import portrait_poses  # noqa: E402
import battle  # noqa: E402

ART = os.path.normpath(os.path.join(HERE, "..", "..", "assets", "art"))
PORTRAIT_SIZE = (560, 800)
ENEMY_SIZE = (620, 720)
# A standing enemy's size in the picture, and the room under its soles for its shadow.
STAND_SCALE = 0.6
STAND_MARGIN = 20
POSE_NAMES = ["00.idle", "01.readyR", "02.readyL", "03.attackR", "04.attackL", "05.shield", "06.damageR",
              "07.damageL", "08.damageU", "09.shieldR", "10.shieldL", "11.skill", "12.groggy"]


def char_file(name):
    return os.path.join(ART, "characters", name.lower().replace(" ", "_") + ".json")


def load_char(name, variant=None):
    with open(char_file(name), encoding="utf-8") as fh:
        ch = json.load(fh)
    if variant:
        ch = figure.merge(ch, ch.get("variants", {})[variant])
    return ch


def portrait_table():
    rows = {}
    with open(os.path.join(ART, "Img_Character", "portraits.tsv"), encoding="utf-8") as fh:
        for line in fh:
            line = line.rstrip("\n")
            if not line or line.startswith("#"):
                continue
            num, who, expr = line.split("\t")[:3]
            rows[num] = (who, expr)
    return rows


def portrait(num):
    who, expr_name = portrait_table()[num]
    ch = load_char(who)
    ex = ch["expressions"][expr_name]
    if ex.get("variant"):
        ch = figure.merge(ch, ch["variants"][ex["variant"]])
    cv = Canvas(*PORTRAIT_SIZE)
    place = ch.get("portrait", {})
    x, y, s = place.get("x", 280), place.get("y", 250), place.get("scale", 1.0)
    cv.open("translate(%g,%g) scale(%g)" % (x, y, s))
    if ch.get("kind") == "creature":
        creatures.draw(cv, ch, ex)
    else:
        pose = figure.merge(portrait_poses.preset(ex.get("pose", "rest")), ex.get("pose_over", {}))
        face = dict(ex.get("face", {}))
        for key in ("add", "drop"):  # accessories the expression puts on or takes off
            if key in ex:
                face[key] = ex[key]
        figure.draw_person(cv, ch, pose, face)
    cv.close()
    return cv.svg()


def enemy(n, pose_name):
    with open(os.path.join(ART, "enemies", "enemy%d.json" % n), encoding="utf-8") as fh:
        en = json.load(fh)
    ch = load_char(en["character"], en.get("variant"))
    ch = figure.merge(ch, en.get("look", {}))
    # An enemy stands on the battle ground: the whole figure, soles near the picture's
    # foot over a shadow of its own (the battle places the foot on the ground).
    ch = figure.merge(ch, {"stand": True})
    cv = Canvas(*ENEMY_SIZE)
    pose, expr = battle.pose(en, ch, pose_name)
    place = en.get("stand", {})
    x, s = place.get("x", 310), place.get("scale", STAND_SCALE)
    ground = ENEMY_SIZE[1] - STAND_MARGIN
    y = ground - body.STAND_SOLE * s
    cv.path(ellipse(x, ground, 170 * s / STAND_SCALE, 13), "#000000", opacity=0.28)
    cv.open("translate(%g,%g) scale(%g)" % (x, y, s))
    figure.draw_person(cv, ch, pose, expr)
    cv.close()
    return cv.svg()


def picture(job):
    if job[0] == "portrait":
        return portrait(job[1])
    return enemy(int(job[1]), job[2])


def jobs():
    res = [("portrait", num) for num in sorted(portrait_table())]
    for n in range(1, 11):
        res += [("enemy", str(n), p) for p in POSE_NAMES]
    return res


def job_path(outdir, job):
    if job[0] == "portrait":
        return os.path.join(outdir, "Img_Character", job[1] + ".svg")
    return os.path.join(outdir, "Img_Enemy%s" % job[1], job[2] + ".svg")


def write(out, text):
    tmp = out + ".tmp"
    with open(tmp, "w", encoding="utf-8") as fh:
        fh.write(text)
    os.replace(tmp, out)


def contact_sheet(what, out):
    """All pictures of one kind side by side, small, with their names, to judge at a glance."""
    if what == "portraits":
        sel = [j for j in jobs() if j[0] == "portrait"]
        cols, w, h = 10, 560, 800
    elif what == "enemies":
        sel = [j for j in jobs() if j[0] == "enemy"]
        cols, w, h = 13, 620, 720
    elif "," in what or "/" in what:  # a chosen few: "02,14,3/05.shield", shown larger
        sel = [("enemy",) + tuple(x.split("/")) if "/" in x else ("portrait", x) for x in what.split(",")]
        cols, w, h = min(4, len(sel)), 620, 800
    else:
        sel = [j for j in jobs() if j[0] == "enemy" and j[1] == what]
        cols, w, h = 7, 620, 720
    sc = 0.3 if len(sel) > 4 else 0.6
    tw, th = w * sc, h * sc + 22
    rows = (len(sel) + cols - 1) // cols
    parts = ['<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d">' % (cols * tw, rows * th),
             '<rect width="100%" height="100%" fill="#c9c3b8"/>']
    for i, job in enumerate(sel):
        x, y = (i % cols) * tw, (i // cols) * th
        body = picture(job)
        body = re.sub(r'id="([a-z]+\d+)"', r'id="t%d_\1"' % i, body)
        body = re.sub(r'url\(#([a-z]+\d+)\)', r'url(#t%d_\1)' % i, body)
        body = body.replace("<svg ", '<svg x="%g" y="%g" ' % (x, y + 20), 1)
        body = re.sub(r'width="\d+" height="\d+"', 'width="%g" height="%g"' % (w * sc, h * sc), body, 1)
        label = " ".join(job[1:])
        parts.append('<rect x="%g" y="%g" width="%g" height="%g" fill="#e8e2d6" stroke="#998"/>'
                     % (x + 1, y + 20, w * sc - 2, h * sc - 2))
        parts.append(body)
        parts.append('<text x="%g" y="%g" font-family="sans-serif" font-size="15">%s</text>'
                     % (x + 4, y + 16, label))
    parts.append("</svg>\n")
    write(out, "\n".join(parts))
    if shutil.which("rsvg-convert") and out.endswith(".svg"):
        subprocess.run(["rsvg-convert", "-o", out[:-4] + ".png", out], check=True)


def older(fname, *than):
    """True when the file is missing or older than any existing file of `than`."""
    if not os.path.exists(fname):
        return True
    return any(t and os.path.exists(t) and os.path.getmtime(fname) < os.path.getmtime(t) for t in than)


def build_one(arg):
    """Writes one picture: the SVG into the cache, and the PNG (or, without a converter, the
    SVG) into the asset folder. The PNG is rasterised into the cache beside its SVG and
    trimmed from there. An unchanged SVG whose output exists is left alone."""
    job, assets, cache, rsvg, trim = arg
    try:
        text = picture(job)
        svg = job_path(cache, job)
        out = job_path(assets, job)
        raw = svg[:-4] + ".png"
        if rsvg:
            out = out[:-4] + ".png"
        old = None
        if os.path.exists(svg) and os.path.exists(raw if rsvg else out):
            with open(svg, encoding="utf-8") as fh:
                old = fh.read()
        if old != text:
            write(svg, text)
        if not rsvg:
            if old != text:
                write(out, text)
            return None
        if old != text:
            tmp = raw + ".tmp.png"
            res = subprocess.run([rsvg, "-o", tmp, svg], capture_output=True, text=True)
            if res.returncode != 0:
                os.remove(svg)  # so that the next build tries again
                return "%s: rsvg-convert failed: %s" % (" ".join(job), res.stderr.strip())
            os.replace(tmp, raw)
        if old != text or older(out, raw, trim):
            if not trim:
                shutil.copyfile(raw, out)
                return None
            res = subprocess.run([trim, "picture", raw, out], capture_output=True, text=True)
            if res.returncode != 0:
                return "%s: %s" % (" ".join(job), res.stderr.strip())
        return None
    except Exception as exc:  # every broken picture is reported, not only the first
        return "%s: %s: %s" % (" ".join(job), type(exc).__name__, exc)


def build(assets, cache, rsvg, trim, njobs):
    todo = jobs()
    for root in (assets, cache):
        for d in {os.path.dirname(job_path(root, j)) for j in todo}:
            os.makedirs(d, exist_ok=True)
    args = [(j, assets, cache, rsvg, trim) for j in todo]
    if njobs > 1:
        import concurrent.futures
        with concurrent.futures.ProcessPoolExecutor(njobs) as pool:
            failed = [r for r in pool.map(build_one, args, chunksize=4) if r]
    else:
        failed = [r for r in map(build_one, args) if r]
    for msg in failed:
        sys.stderr.write("artgen_characters: %s\n" % msg)
    return 1 if failed else 0


def main(argv):
    global ART
    if len(argv) > 2 and argv[1] == "--art":
        ART = os.path.abspath(argv[2])
        argv = argv[:1] + argv[3:]
    if len(argv) >= 2 and argv[1] == "list":
        for job in jobs():
            print(" ".join(job))
        return 0
    if len(argv) >= 4 and argv[1] == "build":
        opts = dict(zip(argv[4::2], argv[5::2]))
        rsvg = opts.get("--rsvg") or None
        trim = opts.get("--trim") or None
        return build(argv[2], argv[3], rsvg, trim, int(opts.get("-j", os.cpu_count() or 1)))
    if len(argv) in (3, 4) and argv[1] == "sheet":
        out = argv[3] if len(argv) == 4 else "/tmp/brawnelle-characters-%s.svg" % argv[2]
        contact_sheet(argv[2], out)
        print(out)
        return 0
    if len(argv) == 4 and argv[1] == "portrait":
        svg, out = portrait(argv[2]), argv[3]
    elif len(argv) == 5 and argv[1] == "enemy":
        svg, out = enemy(int(argv[2]), argv[3]), argv[4]
    else:
        sys.stderr.write(__doc__)
        return 2
    write(out, svg)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
