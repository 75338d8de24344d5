#!/usr/bin/env python3
"""Checks the generated art against the catalogue.

  check.py ASSET_DIR [SOURCE_DIR...]

Every picture exists with its catalogue size (a trimmed one's frame); every sheet
lists its sprites in the catalogue's order, each of its catalogue size (its frame),
each box inside the atlas and its frame; and every whole resource path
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


def png_frame(fname):
    """(width, height, frame width, frame height) of a PNG, the frame a trimmed
    picture names in its vpAg chunk (the picture's own size without one); None
    for what is not a PNG."""
    with open(fname, "rb") as fh:
        head = fh.read(4096)
    if head[:8] != b"\x89PNG\r\n\x1a\n" or len(head) < 24:
        return None
    w, h = struct.unpack(">II", head[16:24])
    at = 8
    while at + 12 <= len(head) and head[at + 4:at + 8] != b"IDAT":
        length = struct.unpack(">I", head[at:at + 4])[0]
        if head[at + 4:at + 8] == b"vpAg" and length == 9:
            return (w, h) + struct.unpack(">II", head[at + 8:at + 16])
        at += 12 + length
    return w, h, w, h


def sheet_lines(fname):
    with open(fname, encoding="utf-8") as fh:
        return [ln.split() for ln in fh if ln.strip() and not ln.startswith("#")]


def check_assets(out):
    faults = []
    for _, a in catalogue.all_assets():
        _, lines, w, h, pieces = build.render(a)
        png = os.path.join(out, a.path + ".png")
        frame = png_frame(png) if os.path.exists(png) else None
        if pieces is None:
            # a single picture is its frame's size, trimmed or not
            if not frame or frame[2:] != (w, h):
                faults.append(f"{a.path}.png: expected {w} x {h}, found {frame[2:] if frame else 'nothing'}")
            continue
        if not frame:
            faults.append(f"{a.path}.png: missing")
            continue
        w, h = frame[:2]  # a trimmed sheet is packed again: its boxes lie in the atlas as it is
        sheet = os.path.join(out, a.path + ".sheet")
        if not os.path.exists(sheet):
            faults.append(f"{a.path}.sheet: missing")
            continue
        got = sheet_lines(sheet)
        if [g[4] for g in got] != [p.name for p in pieces]:
            faults.append(f"{a.path}.sheet: sprites not in the catalogue's order")
        for g, p in zip(got, pieces):
            x, y, sw, sh = map(int, g[:4])
            # a trimmed sprite's frame follows its name: offset and size
            ox, oy, fw, fh = map(int, g[5:9]) if len(g) >= 9 else (0, 0, sw, sh)
            if (fw, fh) != (p.w, p.h) or x < 0 or y < 0 or x + sw > w or y + sh > h:
                faults.append(f"{a.path}.sheet: box of {p.name} is wrong or outside the atlas")
            elif ox < 0 or oy < 0 or ox + sw > fw or oy + sh > fh:
                faults.append(f"{a.path}.sheet: box of {p.name} lies outside its frame")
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
