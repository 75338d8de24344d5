#!/usr/bin/env python3
"""The gallery of the designer's report: every scene and popup, each tutorial page,
each chapter's title card and first line, and each battle at its start, a wind-up,
a groggy, the finish, the victory and the game over, in every language at every
screen shape. Each picture is a `shot` of a driver script (brawnelle-driver), so a
picture here is what the game draws.

    gallery.py --bin build/bin --out build/report/gallery [--langs ...] [--shapes ...]

Writes the shots into OUT/LANG-SHAPE/NAME.png and OUT/gallery.json, the list the
report reads (name, group, language, shape, file relative to OUT's parent).
"""

import argparse
import concurrent.futures
import json
import os
import subprocess
import sys
import tempfile

LANGS = ["Korean", "Japanese", "English"]
# Portrait phones and a tablet, as the game stands on them: width x height pixels.
SHAPES = {"9x16": (450, 800), "20x9": (360, 800), "4x3": (600, 800)}
SHAPE_LABELS = {"9x16": "9:16", "20x9": "20:9", "4x3": "4:3"}
CHAPTERS = ["00.Prologue"] + [f"{c:02d}.Ch{c}" for c in range(1, 19)] + ["19.Epilogue"]
BATTLES = 10
TUTORIAL_PAGES = 8
FIGHT_MODE = "normal"
FIGHT_SEED = "1"


def first_stage(chapter):
    return 0 if chapter == 0 else 191 if chapter == 19 else chapter * 10 + 1


def menu_script(shot):
    """Boot, the main menu, its settings popup and the three chapter selects."""
    lines = ["pref MaxChapter 19", "pref First false", "wait 1", shot("intro", "scenes"),
             "wait 5", shot("menu", "scenes"),
             "tap OnClickSettings", "wait 1", shot("settings", "popups"), "tap GO_Setting/GO_Close", "wait 1"]
    for part, button in ((1, "OnClickPart1"), (2, "Btn_Part2"), (3, "Btn_Part3")):
        lines += [f"tap {button}", "wait 1", shot(f"chapter-select-{part}", "popups"),
                  f"tap GO_ListPart{part}/OnClickClose", "wait 1"]
    return lines


def tutorial_script(shot):
    """The tutorial's pages, opened from the first battle before its fight begins."""
    lines = ["pref First false", "frames 1", "stage 11", "load 01.Act1", "tap OnClickTutorial", "wait 1",
             shot("tutorial-1", "tutorial")]
    for page in range(2, TUTORIAL_PAGES + 1):
        lines += ["tap GO_Tutorial/OnClickNext", "wait 1", shot(f"tutorial-{page}", "tutorial")]
    return lines


def chapter_script(chapter, shot):
    name = CHAPTERS[chapter]
    lines = ["pref MaxChapter 19", "pref First false", "frames 1", f"stage {first_stage(chapter)}",
             f"load {name}", "wait 0.5", shot(f"{name}-title", "chapters"), "wait 2.5",
             shot(f"{name}-first-line", "chapters")]
    if chapter == 1:  # the backlog of the lines read, once
        lines += ["key space", "wait 1", "tap OnClickLog", "wait 1", shot("backlog", "popups")]
    return lines


def review_script(shot):
    """The review request: the end of chapter 11's second segment, read line by line;
    the ending of Part 1 after Skip at the end of chapter 7."""
    lines = ["pref First false", "frames 1", "stage 112", "load 11.Ch11", "wait 3"]
    lines += ["key space", "frames 12"] * 150
    return lines + [shot("review", "popups")]


def ending_script(shot):
    """The ending of each Part, reached by Skip at the end of its last chapter."""
    lines = ["pref MaxChapter 19", "pref First false", "frames 1"]
    for part, (stage, scene) in enumerate(((72, "07.Ch7"), (131, "13.Ch13"), (191, "19.Epilogue")), start=1):
        lines += [f"stage {stage}", f"load {scene}", "wait 3", "tap OnClickSkip", "wait 4",
                  shot(f"ending-part{part}", "scenes")]
    return lines


def fight_script(balance, battle, player, shot):
    """A fight played by the balance tool, its moments turned into shots."""
    out = subprocess.run([balance, "--fight", str(battle), FIGHT_MODE, player, FIGHT_SEED, "--moments"],
                         capture_output=True, text=True, check=True).stdout
    lines = []
    for line in out.splitlines():
        if line.startswith("# moment "):
            moment = line.split()[2]
            lines.append(shot(f"battle{battle:02d}-{moment}", "battles"))
        elif line and not line.startswith("#") and line != "dump":
            lines.append(line)
    return lines


def scripts(balance):
    """Every script as (name, lines using {shot:NAME:GROUP} placeholders)."""
    def shot(name, group):
        return "{shot:%s:%s}" % (name, group)
    found = [("menu", menu_script(shot)), ("tutorial", tutorial_script(shot)), ("review", review_script(shot)),
             ("ending", ending_script(shot))]
    found += [(f"chapter{c:02d}", chapter_script(c, shot)) for c in range(len(CHAPTERS))]
    for battle in range(1, BATTLES + 1):
        win = [l for l in fight_script(balance, battle, "model:200:0", shot) if "-gameover:" not in l]
        lose = [l for l in fight_script(balance, battle, "nothing", shot) if "-gameover:" in l or not l.startswith("{shot")]
        found += [(f"battle{battle:02d}-win", win), (f"battle{battle:02d}-lose", lose)]
    return found


def run_one(driver, lines, lang, shape, out, work):
    width, height = SHAPES[shape]
    folder = f"{lang}-{shape}"
    os.makedirs(os.path.join(out, folder), exist_ok=True)
    taken = []
    text = [f"lang {lang}", f"screen {width} {height}"]
    for line in lines:
        if line.startswith("{shot:"):
            name, group = line[6:-1].split(":")
            path = os.path.join(out, folder, name + ".png")
            text.append("shot " + os.path.abspath(path))
            taken.append({"name": name, "group": group, "lang": lang, "shape": SHAPE_LABELS[shape],
                          "file": os.path.relpath(path, os.path.dirname(os.path.abspath(out)))})
        else:
            text.append(line)
    with tempfile.NamedTemporaryFile("w", suffix=".txt", dir=work, delete=False) as script:
        script.write("\n".join(text) + "\n")
    result = subprocess.run([driver, script.name, "--log", os.devnull], capture_output=True, text=True)
    if result.returncode != 0:
        raise RuntimeError(f"{script.name}: {result.stderr.strip()}")
    os.remove(script.name)
    return [t for t in taken if os.path.exists(os.path.join(os.path.dirname(os.path.abspath(out)), t["file"]))]


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--bin", required=True, help="the folder of brawnelle-driver and brawnelle-balance")
    parser.add_argument("--out", required=True)
    parser.add_argument("--langs", default=",".join(LANGS))
    parser.add_argument("--shapes", default=",".join(SHAPES))
    parser.add_argument("--jobs", type=int, default=2)
    args = parser.parse_args()
    driver = os.path.join(args.bin, "brawnelle-driver")
    balance = os.path.join(args.bin, "brawnelle-balance")
    os.makedirs(args.out, exist_ok=True)
    work = tempfile.mkdtemp(prefix="brawnelle-gallery-")
    every = scripts(balance)
    jobs = [(lines, lang, shape) for lang in args.langs.split(",") for shape in args.shapes.split(",")
            for _, lines in every]
    shots = []
    with concurrent.futures.ThreadPoolExecutor(max_workers=args.jobs) as pool:
        for taken in pool.map(lambda job: run_one(driver, *job, args.out, work), jobs):
            shots += taken
    os.rmdir(work)
    with open(os.path.join(args.out, "gallery.json"), "w") as manifest:
        json.dump(shots, manifest, indent=0, ensure_ascii=False)
    print(f"gallery: {len(shots)} pictures from {len(jobs)} scripts in {args.out}", file=sys.stderr)


if __name__ == "__main__":
    main()
