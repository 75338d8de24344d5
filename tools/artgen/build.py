#!/usr/bin/env python3
"""Art generator front end.

  build.py --list                          family, kind and resource path of every picture
  build.py --out DIR --work DIR PATH...    write PATH.svg to work, PATH.png (+ .sheet) to out
  build.py --out DIR --work DIR --family F every picture of family F (--stamp FILE touched after)
  build.py --doc FILE                      write the catalogue (docs/art.md)

A picture is rasterised into work (PATH.png, a sheet's layout beside it) and from
there trimmed to what it draws into out by --trim TOOL (tools/trim); without a
tool it is copied untrimmed.
"""
import argparse
import concurrent.futures
import os
import shutil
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


def older(fname, *than):
    """True when the file is missing or older than any existing file of `than`."""
    if not os.path.exists(fname):
        return True
    return any(t and os.path.exists(t) and os.path.getmtime(fname) < os.path.getmtime(t) for t in than)


def build(asset, out, work, trim):
    """Writes the SVG (and a sheet's layout) to work; returns the steps that bring
    the picture in out up to date, or None when it is."""
    path = asset.path
    svg_text, lines, _, _, _ = render(asset)
    svg_file = os.path.join(work, path + ".svg")
    changed = write_if_changed(svg_file, svg_text)
    raw = os.path.join(work, path + ".png")
    png = os.path.join(out, path + ".png")
    os.makedirs(os.path.dirname(png), exist_ok=True)
    pairs = [(raw, png)]
    if lines is not None:
        head = [f"# {path}: {len(lines)} sprites, x y w h name [offsetX offsetY frameW frameH]"]
        layout = os.path.join(work, path + ".sheet")
        write_if_changed(layout, "\n".join(head + lines) + "\n")
        pairs.append((layout, os.path.join(out, path + ".sheet")))
    steps = []
    if changed or older(raw, svg_file):
        steps.append([RSVG, "-o", raw, svg_file])
    if steps or any(older(to, made, trim) for made, to in pairs):
        if trim:
            kind = "sheet" if lines is not None else "picture"
            steps.append([trim, kind] + [made for made, _ in pairs] + [to for _, to in pairs])
        else:
            steps.append(pairs)
    return steps or None


def run(steps):
    """Runs one picture's steps in order: commands, or pairs of files to copy."""
    for step in steps:
        if isinstance(step[0], tuple):
            for made, to in step:
                shutil.copyfile(made, to)
        elif subprocess.run(step).returncode:
            return False
    return True


def run_all(jobs, workers):
    """Brings the pictures up to date with up to `workers` of them at once."""
    with concurrent.futures.ThreadPoolExecutor(max(1, workers)) as pool:
        if not all(pool.map(run, jobs)):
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
    ap.add_argument("--trim")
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
        run_all([c for c in (build(x, a.out, a.work, a.trim) for x in assets) if c], a.jobs)
        if a.stamp:
            write_if_changed(a.stamp, "")
            os.utime(a.stamp)


if __name__ == "__main__":
    main()
