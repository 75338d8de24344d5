#!/usr/bin/env python3
"""The designer's report: one self-contained page from the balance simulation's CSV
(brawnelle-balance), the gallery's pictures (gallery.py) and the text-fit margins
(brawnelle-textfit). Charts are inline SVG drawn here; pictures are files beside the
page, linked relatively. No framework, no network.

    report.py --csv FIGHTS.csv [--previous OLD.csv] [--gallery DIR/gallery.json]
              [--textfit FILE.jsonl] [--note TEXT] --out DIR
"""

import argparse
import csv
import html
import json
import math
import os
import statistics
import sys
from collections import defaultdict

MODES = ["Easy", "Normal", "Hard"]
DEGENERATES = ["nothing", "hold", "mash", "random", "guard"]
DEGENERATE_NAMES = {
    "nothing": "presses nothing",
    "hold": "holds Right",
    "mash": "mashes at 10 Hz",
    "random": "presses at random",
    "guard": "only guards",
}
# The reference skill of the error-rate chart and the reaction heat map.
REF_REACTION = 400
REF_ERROR = 5
# Two win rates differ by more than chance when a two-proportion test gives a
# two-sided p below this (with hundreds of cells, one in a thousand by chance).
SIGNIFICANCE_Z = 3.29
TIGHTEST = 20


def esc(text):
    return html.escape(str(text), quote=True)


# ---------------------------------------------------------------- the fights

class Cell:
    """The fights of one battle, mode and player."""

    def __init__(self):
        self.results = []
        self.seconds = []
        self.hp = []
        self.enemy_hp = []
        self.hp_max = 1
        self.enemy_hp_max = 1

    @property
    def n(self):
        return len(self.results)

    @property
    def wins(self):
        return sum(r == "win" for r in self.results)

    @property
    def win_rate(self):
        return self.wins / self.n if self.n else 0.0

    def share(self, result):
        return sum(r == result for r in self.results) / self.n if self.n else 0.0


def player_key(row):
    if row["player"] in ("model", "guard"):
        return (row["player"], int(row["reaction_ms"]), int(row["error_pct"]))
    return (row["player"], None, None)


def read_cells(path):
    cells = defaultdict(Cell)
    with open(path, newline="") as f:
        for row in csv.DictReader(f):
            cell = cells[(row["mode"], int(row["battle"]), player_key(row))]
            cell.results.append(row["result"])
            cell.seconds.append(float(row["seconds"]))
            cell.hp.append(int(row["hp"]))
            cell.enemy_hp.append(int(row["enemy_hp"]))
            cell.hp_max = int(row["hp_max"])
            cell.enemy_hp_max = int(row["enemy_hp_max"])
    return cells


def z_two_proportions(a, b):
    """The two-proportion z statistic of two cells' win rates (0 when undefined)."""
    if not a.n or not b.n:
        return 0.0
    pooled = (a.wins + b.wins) / (a.n + b.n)
    spread = math.sqrt(pooled * (1 - pooled) * (1 / a.n + 1 / b.n))
    return (a.win_rate - b.win_rate) / spread if spread > 0 else 0.0


def changed(cells, previous, key):
    """+1 or -1 when the cell's win rate moved by more than chance since the previous CSV."""
    if previous is None or key not in previous or key not in cells:
        return 0
    z = z_two_proportions(cells[key], previous[key])
    return 0 if abs(z) < SIGNIFICANCE_Z else (1 if z > 0 else -1)


# ---------------------------------------------------------------- drawing

def win_colour(rate):
    """Red for no wins through yellow to green for all."""
    hue = 120 * rate
    return f"hsl({hue:.0f},65%,{78 - 18 * abs(rate - 0.5):.0f}%)"


LINE_COLOURS = ["#1b9e77", "#d95f02", "#7570b3", "#e7298a", "#66a61e", "#e6ab02", "#a6761d", "#666666"]


def heat_map(title, rows, columns, cell_of, column_label, marks):
    """A table of cells coloured by win rate; each shows the rate, median length and HP left."""
    out = [f'<table class="heat"><caption>{esc(title)}</caption><tr><th>battle</th>']
    out += [f"<th>{esc(column_label(c))}</th>" for c in columns]
    out.append("</tr>")
    for r in rows:
        out.append(f"<tr><th>{r}</th>")
        for c in columns:
            cell = cell_of(r, c)
            if cell is None or not cell.n:
                out.append('<td class="empty">–</td>')
                continue
            mark = marks(r, c)
            cls = ' class="up"' if mark > 0 else ' class="down"' if mark < 0 else ""
            arrow = " ▲" if mark > 0 else " ▼" if mark < 0 else ""
            tip = (f"{cell.wins} of {cell.n} won, {cell.share('loss') * 100:.0f} % lost, "
                   f"{cell.share('timeout') * 100:.0f} % ran out of time")
            out.append(
                f'<td{cls} style="background:{win_colour(cell.win_rate)}" title="{esc(tip)}">'
                f'<b>{cell.win_rate * 100:.0f}%{arrow}</b><br>'
                f'<small>{statistics.median(cell.seconds):.0f} s · ♥{statistics.median(cell.hp):.0f}'
                f' · ☠{statistics.median(cell.enemy_hp):.0f}</small></td>')
        out.append("</tr>")
    out.append("</table>")
    return "".join(out)


def line_chart(title, xs, series, y_label="win rate"):
    """Win rate (0 to 1) against battle, one line a series: [(name, {x: rate})]."""
    width, height, left, right, top, bottom = 560, 280, 48, 130, 28, 36
    plot_w, plot_h = width - left - right, height - top - bottom

    def px(x):
        return left + (xs.index(x)) * plot_w / max(1, len(xs) - 1)

    def py(y):
        return top + (1 - y) * plot_h

    parts = [f'<svg class="chart" viewBox="0 0 {width} {height}" width="{width}" height="{height}" '
             f'role="img" aria-label="{esc(title)}"><title>{esc(title)}</title>',
             f'<text x="{left}" y="16" class="t">{esc(title)}</text>']
    for tick in range(0, 101, 25):
        y = py(tick / 100)
        parts.append(f'<line x1="{left}" x2="{left + plot_w}" y1="{y:.1f}" y2="{y:.1f}" class="grid"/>'
                     f'<text x="{left - 6}" y="{y + 4:.1f}" class="yl">{tick}%</text>')
    for x in xs:
        parts.append(f'<text x="{px(x):.1f}" y="{height - bottom + 16}" class="xl">{x}</text>')
    parts.append(f'<text x="{left + plot_w / 2}" y="{height - 4}" class="xl">battle</text>')
    parts.append(f'<text x="12" y="{top + plot_h / 2}" class="yl" transform="rotate(-90 12 {top + plot_h / 2})">'
                 f'{esc(y_label)}</text>')
    for i, (name, values) in enumerate(series):
        colour = LINE_COLOURS[i % len(LINE_COLOURS)]
        points = [(px(x), py(values[x])) for x in xs if x in values]
        if not points:
            continue
        path = " ".join(f"{x:.1f},{y:.1f}" for x, y in points)
        parts.append(f'<polyline points="{path}" fill="none" stroke="{colour}" stroke-width="2"/>')
        parts += [f'<circle cx="{x:.1f}" cy="{y:.1f}" r="3" fill="{colour}"/>' for x, y in points]
        ly = top + 8 + i * 18
        parts.append(f'<line x1="{width - right + 14}" x2="{width - right + 34}" y1="{ly}" y2="{ly}" '
                     f'stroke="{colour}" stroke-width="3"/><text x="{width - right + 40}" y="{ly + 4}" '
                     f'class="lg">{esc(name)}</text>')
    parts.append("</svg>")
    return "".join(parts)


# ---------------------------------------------------------------- sections

def balance_section(cells, previous):
    battles = sorted({b for (_, b, _) in cells})
    models = {p for (_, _, p) in cells if p[0] == "model"}
    reactions = sorted({p[1] for p in models if p[2] == REF_ERROR})
    errors = sorted({p[2] for p in models if p[1] == REF_REACTION})
    out = ['<section id="balance"><h2>Balance</h2>',
           f'<p class="legend">Each cell: the share of fights won (colour: red none, green all), then the median '
           f'fight length, the princess\'s median HP left (♥) and the enemy\'s (☠). Hover a cell for the losses '
           f'and the fights that ran out of time. ▲/▼ and a thick border: the win rate differs from the previous '
           f'report\'s by more than chance (two-proportion test, |z| ≥ {SIGNIFICANCE_Z}).</p>']
    for mode in MODES:
        if not any(m == mode for (m, _, _) in cells):
            continue
        out.append(f'<h3>{mode}</h3><div class="row">')
        key = lambda b, c: (mode, b, ("model", c, REF_ERROR))
        out.append(heat_map(f"{mode}: win rate by battle and mean reaction time (errors {REF_ERROR} %)",
                            battles, reactions, lambda b, c: cells.get(key(b, c)), lambda c: f"{c} ms",
                            lambda b, c: changed(cells, previous, key(b, c))))
        series = [(f"{c} ms", {b: cells[key(b, c)].win_rate for b in battles if key(b, c) in cells})
                  for c in reactions]
        out.append(line_chart(f"{mode}: win rate against battle, by mean reaction", battles, series))
        out.append("</div><div class=\"row\">")
        ekey = lambda b, e: (mode, b, ("model", REF_REACTION, e))
        out.append(heat_map(f"{mode}: the error rate's effect at {REF_REACTION} ms", battles, errors,
                            lambda b, e: cells.get(ekey(b, e)), lambda e: f"{e} % wrong",
                            lambda b, e: changed(cells, previous, ekey(b, e))))
        series = [(f"{e} % wrong", {b: cells[ekey(b, e)].win_rate for b in battles if ekey(b, e) in cells})
                  for e in errors]
        out.append(line_chart(f"{mode}: win rate against battle, by error rate at {REF_REACTION} ms", battles, series))
        out.append("</div>")
        out.append(degenerate_table(cells, previous, mode, battles))
    out.append("</section>")
    return "".join(out)


def degenerate_table(cells, previous, mode, battles):
    players = sorted({p for (m, _, p) in cells if m == mode and p[0] in DEGENERATES},
                     key=lambda p: DEGENERATES.index(p[0]))
    if not players:
        return ""
    out = [f'<table class="degenerate"><caption>{mode}: degenerate players — won / lost / out of time, '
           f'median length</caption><tr><th>player</th>']
    out += [f"<th>{b}</th>" for b in battles]
    out.append("</tr>")
    for p in players:
        name = DEGENERATE_NAMES[p[0]] + (f" ({p[1]} ms, {p[2]} % wrong)" if p[1] is not None else "")
        out.append(f"<tr><th>{esc(name)}</th>")
        for b in battles:
            cell = cells.get((mode, b, p))
            if cell is None:
                out.append("<td>–</td>")
                continue
            mark = changed(cells, previous, (mode, b, p))
            cls = ' class="up"' if mark > 0 else ' class="down"' if mark < 0 else ""
            won = ' style="background:#f6c3c3"' if cell.wins else ""
            out.append(f'<td{cls}{won}>{cell.wins}/{sum(r == "loss" for r in cell.results)}/'
                       f'{sum(r == "timeout" for r in cell.results)}<br><small>'
                       f'{statistics.median(cell.seconds):.0f} s</small></td>')
        out.append("</tr>")
    out.append("</table>")
    return "".join(out)


def gallery_section(manifest_path, out_dir):
    with open(manifest_path) as f:
        shots = json.load(f)
    base = os.path.dirname(os.path.abspath(manifest_path))
    root = os.path.dirname(base)
    groups = defaultdict(lambda: defaultdict(list))
    for shot in shots:
        groups[shot["group"]][shot["name"]].append(shot)
    out = [f'<section id="gallery"><h2>Gallery</h2><p class="legend">{len(shots)} pictures drawn by the game '
           f'through the driver: every scene and popup in Korean, Japanese and English at 9:16, 20:9 and 4:3. '
           f'A thumbnail opens the full picture.</p>']
    for group in ["scenes", "popups", "tutorial", "chapters", "battles"]:
        if group not in groups:
            continue
        out.append(f"<h3>{esc(group)}</h3>")
        # In the gallery's own order: the road through the game, a fight's moments
        # as they come, the languages and shapes as listed.
        for name, views in groups[group].items():
            out.append(f'<div class="shots"><div class="name">{esc(name)}</div>')
            for shot in views:
                href = os.path.relpath(os.path.join(root, shot["file"]), out_dir)
                out.append(f'<a href="{esc(href)}"><img src="{esc(href)}" loading="eager" '
                           f'alt="{esc(name)} {esc(shot["lang"])} {esc(shot["shape"])}">'
                           f'<span>{esc(shot["lang"][:2])} {esc(shot["shape"])}</span></a>')
            out.append("</div>")
    out.append("</section>")
    return "".join(out)


def textfit_section(path):
    with open(path) as f:
        boxes = [json.loads(line) for line in f if line.strip()]
    # One entry a label and language: the same label repeats on every page of a walk.
    unique = {}
    for box in boxes:
        key = (box["language"], box["path"], box["text"])
        if key not in unique or box["margin"] < unique[key]["margin"]:
            unique[key] = box
    tightest = sorted(unique.values(), key=lambda b: b["margin"])[:TIGHTEST]
    out = [f'<section id="textfit"><h2>The {TIGHTEST} tightest text boxes</h2><p class="legend">'
           f'{len(unique)} labels measured with the game\'s font against their boxes; the margin is the room a '
           f'longer text runs out of, in canvas units: across for a text on one line, down for one that wraps '
           f'(negative: the text spills over).</p>'
           '<table class="fit"><tr><th>margin</th><th>language</th><th>where</th><th>object</th><th>text</th>'
           '<th>box</th><th>text takes</th></tr>']
    for b in tightest:
        cls = ' class="over"' if b["margin"] < 0 else ""
        out.append(f'<tr{cls}><td>{b["margin"]:.1f}</td><td>{esc(b["language"])}</td><td>{esc(b["where"])}</td>'
                   f'<td>{esc(b["path"])}</td><td>{esc(b["text"])}</td><td>{b["box_w"]:.0f} × {b["box_h"]:.0f}</td>'
                   f'<td>{b["used_w"]:.0f} × {b["used_h"]:.0f}</td></tr>')
    out.append("</table></section>")
    return "".join(out)


STYLE = """
body{font:14px/1.4 system-ui,sans-serif;margin:24px;color:#222}
h2{border-bottom:2px solid #ccc;margin-top:40px}
.legend{color:#555;max-width:70em}
.row{display:flex;flex-wrap:wrap;gap:24px;align-items:flex-start;margin:12px 0}
table{border-collapse:collapse;margin:8px 0}
caption{font-weight:600;text-align:left;padding:4px 0}
th,td{border:1px solid #ddd;padding:3px 6px;text-align:center}
.heat td{min-width:64px}
td.up,td.down{outline:3px solid #111;outline-offset:-3px}
td.empty{color:#aaa}
tr.over td{background:#f6c3c3}
.fit td:nth-child(5){text-align:left;max-width:30em}
.chart .grid{stroke:#e4e4e4}.chart text{font-size:11px;fill:#444}
.chart .t{font-size:13px;font-weight:600}.chart .xl{text-anchor:middle}.chart .yl{text-anchor:end}
.shots{display:flex;flex-wrap:wrap;gap:6px;align-items:flex-end;margin:6px 0 14px}
.shots .name{width:10em;font-weight:600;align-self:center}
.shots a{display:flex;flex-direction:column;align-items:center;text-decoration:none;color:#555;font-size:11px}
.shots img{height:120px;border:1px solid #ccc}
"""


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--csv", required=True)
    parser.add_argument("--previous")
    parser.add_argument("--gallery")
    parser.add_argument("--textfit")
    parser.add_argument("--note", default="", help="a line under the title (the commit, the run time)")
    parser.add_argument("--out", required=True)
    args = parser.parse_args()
    os.makedirs(args.out, exist_ok=True)
    cells = read_cells(args.csv)
    previous = read_cells(args.previous) if args.previous else None
    fights = sum(c.n for c in cells.values())
    sections = [balance_section(cells, previous)]
    if args.gallery:
        sections.append(gallery_section(args.gallery, args.out))
    if args.textfit:
        sections.append(textfit_section(args.textfit))
    compared = f", compared with {esc(os.path.basename(args.previous))}" if args.previous else ""
    page = (f'<!doctype html><html lang="en"><head><meta charset="utf-8"><title>Brawnelle: the designer\'s report'
            f'</title><style>{STYLE}</style></head><body><h1>Brawnelle: the designer\'s report</h1>'
            f'<p>{fights} simulated fights in {len(cells)} cells{compared}. {esc(args.note)}</p>'
            f'<nav><a href="#balance">Balance</a> · <a href="#gallery">Gallery</a> · '
            f'<a href="#textfit">Text fit</a></nav>{"".join(sections)}</body></html>')
    with open(os.path.join(args.out, "index.html"), "w") as f:
        f.write(page)
    print(f"report: {os.path.join(args.out, 'index.html')} ({fights} fights)", file=sys.stderr)


if __name__ == "__main__":
    main()
