#!/usr/bin/env python3
"""Contact sheets for reviewing art: one PNG per asset family.

  contact_sheet.py ASSET_DIR OUT_DIR [--only PREFIX] [--thumb 220] [--cols 4]

Every PNG under ASSET_DIR is shown as a thumbnail with its resource path and size;
PNGs are grouped by their first folder ("Img_Background", "Img_Character", ...) and
each group becomes OUT_DIR/<folder>.png. An atlas with a .sheet beside it is shown
with every sprite's box and index drawn over it, so the documented order can be
checked by eye. Works on any folder of PNGs (standard library + rsvg-convert).
"""
import argparse
import base64
import os
import struct
import subprocess
import sys
from collections import defaultdict


def png_size(fname):
    with open(fname, "rb") as fh:
        head = fh.read(24)
    if head[:8] != b"\x89PNG\r\n\x1a\n":
        raise ValueError(f"{fname}: not a PNG")
    return struct.unpack(">II", head[16:24])


def read_sheet(fname):
    boxes = []
    with open(fname, encoding="utf-8") as fh:
        for ln in fh:
            ln = ln.strip()
            if not ln or ln.startswith("#"):
                continue
            x, y, w, h, *name = ln.split()
            boxes.append((int(x), int(y), int(w), int(h), " ".join(name)))
    return boxes


def data_uri(fname):
    # rsvg-convert only follows file links below the SVG's own folder; inline data always works.
    with open(fname, "rb") as fh:
        return "data:image/png;base64," + base64.b64encode(fh.read()).decode("ascii")


def esc(s):
    return s.replace("&", "&amp;").replace("<", "&lt;").replace('"', "&quot;")


def family_svg(root, files, thumb, cols):
    label_h, gap = 34, 16
    cells = []
    for rel in files:
        full = os.path.join(root, rel)
        w, h = png_size(full)
        s = min(1.0, thumb / max(w, h))
        sheet = full[:-4] + ".sheet"
        boxes = read_sheet(sheet) if os.path.exists(sheet) else None
        if boxes is not None:
            s = min(1.0, (thumb * 2.2) / max(w, h))  # atlases get more room: the indices must read
        cells.append((rel, full, w, h, s, boxes))
    # rows of variable height
    out, x, y, row_h, width = [], gap, gap, 0, 0
    col = 0
    for rel, full, w, h, s, boxes in cells:
        tw, th = w * s, h * s
        span = 2 if boxes is not None else 1
        if col + span > cols:
            x, y, row_h, col = gap, y + row_h + label_h + gap, 0, 0
        cw = max(tw, thumb * span)
        out.append(f'<rect x="{x:.0f}" y="{y:.0f}" width="{tw:.0f}" height="{th:.0f}" fill="url(#chk)"/>')
        out.append(f'<image x="{x:.0f}" y="{y:.0f}" width="{tw:.1f}" height="{th:.1f}" xlink:href="{data_uri(full)}"/>')
        if boxes:
            for i, (bx, by, bw, bh, _name) in enumerate(boxes):
                out.append(f'<rect x="{x + bx * s:.1f}" y="{y + by * s:.1f}" width="{bw * s:.1f}" height="{bh * s:.1f}" '
                           f'fill="none" stroke="#ff2d6f" stroke-width="1"/>')
                out.append(f'<text x="{x + bx * s + 2:.1f}" y="{y + by * s + 11:.1f}" font-family="Noto Sans CJK KR" '
                           f'font-size="11" font-weight="bold" fill="#ff2d6f" stroke="#ffffff" stroke-width="3" '
                           f'paint-order="stroke">{i}</text>')
        name = rel[:-4]
        out.append(f'<text x="{x:.0f}" y="{y + th + 15:.0f}" font-family="Noto Sans CJK KR" font-size="13" '
                   f'font-weight="bold" fill="#1a2340">{esc(name)}</text>')
        out.append(f'<text x="{x:.0f}" y="{y + th + 30:.0f}" font-family="Noto Sans CJK KR" font-size="11" '
                   f'fill="#5a6380">{w} x {h}{"  " + str(len(boxes)) + " sprites" if boxes is not None else ""}</text>')
        row_h = max(row_h, th)
        x += cw + gap
        col += span
        width = max(width, x)
    height = y + row_h + label_h + gap
    return (f'<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" '
            f'width="{width:.0f}" height="{height:.0f}">'
            '<defs><pattern id="chk" width="16" height="16" patternUnits="userSpaceOnUse">'
            '<rect width="16" height="16" fill="#d8dbe4"/><rect width="8" height="8" fill="#eef0f5"/>'
            '<rect x="8" y="8" width="8" height="8" fill="#eef0f5"/></pattern></defs>'
            f'<rect width="100%" height="100%" fill="#f7f8fb"/>{"".join(out)}</svg>')


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("assets")
    ap.add_argument("out")
    ap.add_argument("--only", default="", help="only resource paths starting with this")
    ap.add_argument("--thumb", type=int, default=220, help="longest side of a thumbnail")
    ap.add_argument("--cols", type=int, default=4)
    a = ap.parse_args()
    root = os.path.abspath(a.assets)
    groups = defaultdict(list)
    for dirpath, _, names in os.walk(root):
        for n in sorted(names):
            if n.endswith(".png"):
                rel = os.path.relpath(os.path.join(dirpath, n), root)
                if rel.startswith(a.only):
                    groups[rel.split(os.sep)[0] if os.sep in rel else "_top"].append(rel)
    if not groups:
        sys.exit(f"no PNG under {root}")
    os.makedirs(a.out, exist_ok=True)
    for fam, files in sorted(groups.items()):
        files.sort()
        svg = os.path.join(a.out, fam + ".svg")
        with open(svg, "w", encoding="utf-8") as fh:
            fh.write(family_svg(root, files, a.thumb, a.cols))
        png = os.path.join(a.out, fam + ".png")
        subprocess.run(["rsvg-convert", "-o", png, svg], check=True)
        os.remove(svg)
        print(png)


if __name__ == "__main__":
    main()
