#!/usr/bin/env python3
"""Checks the generated art against the catalogue.

  check.py ASSET_DIR [SOURCE_DIR...]

Every picture exists with its catalogue size; every sheet lists its sprites in
the catalogue's order, each box inside the atlas; and every whole resource path
of these folders that the game's sources name is a picture of the catalogue.
Prints each fault and exits 1 if there is one.
"""
import os
import re
import struct
import sys

sys.dont_write_bytecode = True  # nothing generated lands in the source tree
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import build  # noqa: E402
import catalogue  # noqa: E402


def png_size(fname):
    with open(fname, "rb") as fh:
        head = fh.read(24)
    if head[:8] != b"\x89PNG\r\n\x1a\n":
        return None
    return struct.unpack(">II", head[16:24])


def sheet_lines(fname):
    with open(fname, encoding="utf-8") as fh:
        return [ln.split() for ln in fh if ln.strip() and not ln.startswith("#")]


def check_assets(out):
    faults = []
    for _, a in catalogue.all_assets():
        _, lines, w, h, pieces = build.render(a)
        png = os.path.join(out, a.path + ".png")
        size = png_size(png) if os.path.exists(png) else None
        if size != (w, h):
            faults.append(f"{a.path}.png: expected {w} x {h}, found {size or 'nothing'}")
            continue
        if pieces is None:
            continue
        sheet = os.path.join(out, a.path + ".sheet")
        if not os.path.exists(sheet):
            faults.append(f"{a.path}.sheet: missing")
            continue
        got = sheet_lines(sheet)
        if [g[4] for g in got] != [p.name for p in pieces]:
            faults.append(f"{a.path}.sheet: sprites not in the catalogue's order")
        for g, p in zip(got, pieces):
            x, y, sw, sh = map(int, g[:4])
            if (sw, sh) != (p.w, p.h) or x < 0 or y < 0 or x + sw > w or y + sh > h:
                faults.append(f"{a.path}.sheet: box of {p.name} is wrong or outside the atlas")
    return faults


FOLDERS = ("Img_UI", "Img_End", "Img_Background", "Img_Battle", "Img_Tutorial", "Img_Main", "Img_ActionUI",
           "Img_Skill", "Img_Effect", "Img_Story", "Img_Illust")
LITERAL = re.compile(r'"((?:%s)/[A-Za-z0-9_.]+)"' % "|".join(FOLDERS))


def check_sources(roots):
    known = {a.path for _, a in catalogue.all_assets()}
    faults = []
    for root in roots:
        for dirpath, _, files in os.walk(root):
            for name in files:
                if not name.endswith((".cpp", ".h")):
                    continue
                fname = os.path.join(dirpath, name)
                with open(fname, encoding="utf-8", errors="replace") as fh:
                    for ref in LITERAL.findall(fh.read()):
                        if ref not in known:
                            faults.append(f"{fname}: names {ref}, which no generator draws")
    return faults


def main():
    if len(sys.argv) < 2:
        sys.exit(__doc__)
    faults = check_assets(sys.argv[1]) + check_sources(sys.argv[2:])
    for f in faults:
        print(f)
    sys.exit(1 if faults else 0)


if __name__ == "__main__":
    main()
