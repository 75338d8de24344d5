#!/usr/bin/env python3
"""Checks the generated character art.

    check_pictures.py assets ASSET_DIR   every portrait and enemy pose the game loads
                                         exists (PNG or SVG) with its standard size
    check_pictures.py errors GEN_PY      the generator names a broken picture and fails
"""
import os
import re
import shutil
import subprocess
import sys
import tempfile

sys.dont_write_bytecode = True  # nothing generated lands in the source tree
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools", "artgen"))
from check import png_frame  # noqa: E402

POSES = ["00.idle", "01.readyR", "02.readyL", "03.attackR", "04.attackL", "05.shield", "06.damageR",
         "07.damageL", "08.damageU", "09.shieldR", "10.shieldL", "11.skill", "12.groggy"]


def size_of(base):
    """The picture's size: a trimmed PNG's frame."""
    if os.path.exists(base + ".png"):
        frame = png_frame(base + ".png")
        return frame[2:] if frame else "not a PNG"
    if os.path.exists(base + ".svg"):
        with open(base + ".svg", encoding="utf-8") as fh:
            m = re.search(r'<svg[^>]*width="(\d+)" height="(\d+)"', fh.read(400))
        return (int(m.group(1)), int(m.group(2))) if m else "no size in the SVG"
    return "missing"


def check_assets(root):
    wanted = [("Img_Character/%02d" % n, (560, 800)) for n in range(50)]
    wanted += [("Img_Enemy%d/%s" % (n, p), (620, 720)) for n in range(1, 11) for p in POSES]
    bad = []
    for path, size in wanted:
        got = size_of(os.path.join(root, path))
        if got != size:
            bad.append("%s: %s (want %dx%d)" % (path, got, *size))
    for line in bad:
        print(line)
    return 1 if bad else 0


def check_errors(gen):
    """A character file that the generator cannot read must fail the build, naming the pictures."""
    art = os.path.normpath(os.path.join(os.path.dirname(gen), "..", "..", "assets", "art"))
    with tempfile.TemporaryDirectory() as tmp:
        copy = os.path.join(tmp, "art")
        for sub in ("characters", "enemies", "Img_Character"):
            shutil.copytree(os.path.join(art, sub), os.path.join(copy, sub))
        with open(os.path.join(copy, "characters", "clam.json"), "w") as fh:
            fh.write("{ broken")
        res = subprocess.run([sys.executable, gen, "--art", copy, "build", os.path.join(tmp, "out"),
                              os.path.join(tmp, "cache"), "-j", "1"], capture_output=True, text=True)
    if res.returncode == 0 or "portrait 16" not in res.stderr:
        print("a broken character file was not reported: rc=%d\n%s" % (res.returncode, res.stderr))
        return 1
    return 0


if __name__ == "__main__":
    if len(sys.argv) == 3 and sys.argv[1] == "assets":
        sys.exit(check_assets(sys.argv[2]))
    if len(sys.argv) == 3 and sys.argv[1] == "errors":
        sys.exit(check_errors(sys.argv[2]))
    sys.stderr.write(__doc__)
    sys.exit(2)
