#!/usr/bin/env python3
"""Art generator front end.

  build.py --list                          family, kind and resource path of every picture
  build.py --out DIR --work DIR PATH...    write PATH.svg to work, PATH.png (+ .sheet) to out
  build.py --out DIR --work DIR --family F every picture of family F (--stamp FILE touched after)
  build.py --doc FILE                      write the catalogue (docs/art.md)
"""
import argparse
import os
import subprocess
import sys

sys.dont_write_bytecode = True  # nothing generated lands in the source tree
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import catalogue  # noqa: E402
import svg  # noqa: E402
import pack  # noqa: E402

RSVG = os.environ.get("RSVG_CONVERT", "rsvg-convert")


def write_if_changed(fname, text):
    """True when the file was (re)written."""
    os.makedirs(os.path.dirname(fname), exist_ok=True)
    if os.path.exists(fname):
        with open(fname, encoding="utf-8") as fh:
            if fh.read() == text:
                return False
    with open(fname, "w", encoding="utf-8") as fh:
        fh.write(text)
    return True


def render(asset):
    """(svg text, sheet lines or None, width, height, pieces or None)"""
    svg._next_id[0] = 0  # ids count from zero in every file: unchanged pictures keep unchanged SVG text
    made = asset.build()
    if asset.kind == "sheet":
        doc, lines = pack.atlas(made)
        return doc.text(), lines, doc.w, doc.h, made
    return made.text(), None, made.w, made.h, None


def build(asset, out, work):
    """Writes the SVG; returns the rasteriser command when the PNG is out of date."""
    path = asset.path
    svg_text, lines, _, _, _ = render(asset)
    svg_file = os.path.join(work, path + ".svg")
    changed = write_if_changed(svg_file, svg_text)
    png = os.path.join(out, path + ".png")
    os.makedirs(os.path.dirname(png), exist_ok=True)
    if lines is not None:
        head = [f"# {path}: {len(lines)} sprites, x y w h name"]
        write_if_changed(os.path.join(out, path + ".sheet"), "\n".join(head + lines) + "\n")
    if changed or not os.path.exists(png) or os.path.getmtime(png) < os.path.getmtime(svg_file):
        return [RSVG, "-o", png, svg_file]
    return None


def run_all(commands, jobs):
    """Rasterises with up to `jobs` rsvg-convert processes at once."""
    running = []
    for cmd in commands:
        while len(running) >= jobs:
            if running.pop(0).wait():
                sys.exit(1)
        running.append(subprocess.Popen(cmd))
    for p in running:
        if p.wait():
            sys.exit(1)


def listing():
    for fam, a in catalogue.all_assets():
        print(f"{fam}|{a.kind}|{a.path}")
    for fam in catalogue.FAMILIES:
        for rel in getattr(catalogue.family(fam), "DATA", []):
            print(f"{fam}|data|{catalogue.data_path(rel)}")


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--list", action="store_true")
    ap.add_argument("--doc")
    ap.add_argument("--out")
    ap.add_argument("--work")
    ap.add_argument("--family")
    ap.add_argument("--stamp")
    ap.add_argument("--rsvg")
    ap.add_argument("--jobs", type=int, default=int(os.environ.get("ARTGEN_JOBS", "1")))
    ap.add_argument("paths", nargs="*")
    a = ap.parse_args()
    global RSVG
    RSVG = a.rsvg or RSVG
    if a.list:
        listing()
    elif a.doc:
        import artdoc
        artdoc.write(a.doc, render)
    else:
        if not (a.out and a.work):
            ap.error("--out and --work are needed to build")
        assets = [catalogue.find(p)[1] for p in a.paths]
        if a.family:
            assets += list(catalogue.family(a.family).ASSETS)
        run_all([c for c in (build(x, a.out, a.work) for x in assets) if c], a.jobs)
        if a.stamp:
            write_if_changed(a.stamp, "")
            os.utime(a.stamp)


if __name__ == "__main__":
    main()
