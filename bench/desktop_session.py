#!/usr/bin/env python3
"""The desktop game as a player runs it, measured beside a bare SDL program.

    bench/desktop_session.py BUILD_BIN_DIR [--idle SECONDS] [--starts N] [--rounds N]

Starts its own Xvfb (1280x1024, Mesa's software GL) and runs, with the dummy
sound driver and a fresh preference folder:

  1. the bare program (brawnelle-minimal-window loop: clears and presents at
     60 frames a second) for the idle time: its CPU share and peak RSS; and
     briefly the same drawing one small picture (`picture`), whose peak RSS is
     what Mesa costs once anything is drawn from a texture (its shader compiler);
  2. the game through a scripted session: the main menu left still (CPU share and
     peak RSS over the idle time), then Part 1, the Prologue tapped through for a
     while and its line then left still (CPU share over the idle time: only the
     "next" arrow moves), Skip to chapter 1, Skip to the first battle, the tutorial closed and
     20 s of punches left and right; per-frame work times come from the game's
     BRAWNELLE_FRAME_LOG; then ROUNDS times back to the main menu from the
     battle's settings and on to the battle again, the resident memory taken at
     each menu and each battle (a play-through must not grow from scene to scene);
  3. start to first presented frame, N times each, game against the bare program
     presenting once: the game's black frame, and its first frame that shows a
     picture of its own (min/median/max, and the medians' ratios).

At every scene change the longest time the screen was held: the largest gap
between two loop turns that brought the screen up to date (presented a frame, or
had nothing new to show), from the last frame before the game was held for the
next scene to the third frame of the scene that comes; from the frame log's
times of every loop turn, those that held the game included.

Where to click comes from the same scenes run headless (brawnelle-driver's dump),
turned into window pixels through the 450x800 letterbox. Needs Xvfb and xdotool
(scripts/install-deps.sh installs both).
"""
import argparse
import json
import os
import signal
import statistics
import subprocess
import sys
import tempfile
import time
from pathlib import Path

CANVAS_W, CANVAS_H = 720, 1280
SCREEN = "1280x1024x24"
TICKS = os.sysconf("SC_CLK_TCK")


def world_positions(dump):
    """Canvas positions of every object of a driver dump (local x, y and scale)."""
    at = {}
    for o in dump["objects"]:
        parent = o["path"].rpartition("/")[0]
        px, py, sx, sy = at.get(parent, (0.0, 0.0, 1.0, 1.0))
        at[o["path"]] = (px + o["x"] * sx, py + o["y"] * sy, sx * o["sx"], sy * o["sy"])
    return {path: (v[0], v[1]) for path, v in at.items()}


def targets(bindir, work):
    """Canvas positions of the buttons the session presses, from a headless run."""
    script = work / "positions.txt"
    script.write_text("wait 4\ndump\ntap OnClickPart1\nwait 0.5\ndump\ntap GO_ListPart1/OnClickStart\nwait 3\n"
                      "dump\ntap OnClickSkip\nwait 3\ntap OnClickSkip\nwait 4\ndump\n"
                      "tap GO_Tutorial/OnClickClose\nwait 1\ntap OnClickSettings\nwait 1\ndump\n")
    log = work / "positions.log"
    subprocess.run([str(bindir / "brawnelle-driver"), str(script), "--log", str(log)], check=True)
    dumps = [json.loads(line) for line in log.read_text().splitlines() if '"event":"dump"' in line]
    menu, popup, story, battle, settings = (world_positions(d) for d in dumps)
    return {"part1": menu["OnClickPart1"], "start": popup["GO_ListPart1/OnClickStart"],
            "screen": story["OnClickScreen"], "skip": story["OnClickSkip"], "close": battle["GO_Tutorial/OnClickClose"],
            "left": battle["GO_HUD/OnClickLeftButton"], "right": battle["GO_HUD/OnClickRightButton"],
            "settings": battle["OnClickSettings"], "main": settings["GO_Setting/GO_Main"]}


def window_pixel(canvas, window=(450, 800)):
    scale = min(window[0] / CANVAS_W, window[1] / CANVAS_H)
    left = (window[0] - CANVAS_W * scale) / 2
    top = (window[1] - CANVAS_H * scale) / 2
    return int(left + (canvas[0] + CANVAS_W / 2) * scale), int(top + (CANVAS_H / 2 - canvas[1]) * scale)


def cpu_seconds(pid):
    fields = Path(f"/proc/{pid}/stat").read_text().rsplit(")", 1)[1].split()
    return (int(fields[11]) + int(fields[12])) / TICKS


def peak_rss_mib(pid):
    for line in Path(f"/proc/{pid}/status").read_text().splitlines():
        if line.startswith("VmHWM:"):
            return int(line.split()[1]) / 1024
    return 0.0


def cpu_share(pid, seconds):
    start_cpu, start = cpu_seconds(pid), time.monotonic()
    time.sleep(seconds)
    return 100 * (cpu_seconds(pid) - start_cpu) / (time.monotonic() - start)


class Display:
    def __init__(self):
        self.number = 90 + os.getpid() % 500
        self.proc = subprocess.Popen(["Xvfb", f":{self.number}", "-screen", "0", SCREEN, "-nolisten", "tcp"],
                                     stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        time.sleep(1.0)
        self.env = dict(os.environ, DISPLAY=f":{self.number}", SDL_AUDIODRIVER="dummy")

    def close(self):
        self.proc.terminate()
        self.proc.wait()


def spawn(cmd, env, stderr):
    return subprocess.Popen(cmd, env=env, stdout=subprocess.DEVNULL, stderr=stderr)


def stop(proc):
    proc.send_signal(signal.SIGTERM)
    try:
        proc.wait(timeout=10)
    except subprocess.TimeoutExpired:
        proc.kill()
        proc.wait()


def wait_for_line(path, text, timeout):
    end = time.monotonic() + timeout
    while time.monotonic() < end:
        if path.exists() and text in path.read_text(errors="replace"):
            return True
        time.sleep(0.05)
    raise SystemExit(f"timed out waiting for {text!r} in {path}")


def wait_for_count(path, text, count, timeout):
    end = time.monotonic() + timeout
    while time.monotonic() < end:
        if path.exists() and path.read_text(errors="replace").count(text) >= count:
            return
        time.sleep(0.05)
    raise SystemExit(f"timed out waiting for {text!r} the {count}. time in {path}")


def resident_mib(pid):
    for line in Path(f"/proc/{pid}/status").read_text().splitlines():
        if line.startswith("VmRSS:"):
            return int(line.split()[1]) / 1024
    return 0.0


def xdotool(env, *args):
    subprocess.run(["xdotool", *args], env=env, check=True, stdout=subprocess.DEVNULL)


def click(env, window, canvas):
    x, y = window_pixel(canvas)
    xdotool(env, "mousemove", "--window", window, str(x), str(y), "click", "1")


def bare_idle(bindir, display, seconds, mode="loop"):
    proc = spawn([str(bindir / "brawnelle-minimal-window"), mode], display.env, subprocess.DEVNULL)
    time.sleep(1.0)
    share = cpu_share(proc.pid, seconds)
    rss = peak_rss_mib(proc.pid)
    stop(proc)
    return share, rss


def punch(env, window, at, seconds):
    """Punches left and right at a brisk pace for a while."""
    end = time.monotonic() + seconds
    side = 0
    while time.monotonic() < end:
        click(env, window, at["left" if side % 2 == 0 else "right"])
        side += 1
        time.sleep(0.35)


def rounds(env, window, trace, pid, at, count):
    """Menu and battle again and again: the resident memory at each."""
    taken = []
    for round_ in range(2, count + 2):
        taken.append(("battle", resident_mib(pid)))
        click(env, window, at["settings"])
        time.sleep(1)
        click(env, window, at["main"])
        wait_for_count(trace, '"name":"02.Menu"', round_, 20)
        time.sleep(3)
        taken.append(("menu", resident_mib(pid)))
        click(env, window, at["part1"])
        time.sleep(0.8)
        click(env, window, at["start"])
        # The chapter list starts where the player left off: skip stories until the battle.
        for _ in range(4):
            time.sleep(3)
            if trace.read_text(errors="replace").count('"name":"01.Act1"') >= round_:
                break
            click(env, window, at["skip"])
        wait_for_count(trace, '"name":"01.Act1"', round_, 30)
        time.sleep(3)
        punch(env, window, at, 5)
    taken.append(("battle", resident_mib(pid)))
    return taken


def session(bindir, display, work, idle, at, count):
    home = work / "home"
    home.mkdir(exist_ok=True)
    trace, frames = work / "trace.log", work / "frames.log"
    env = dict(display.env, HOME=str(home), XDG_DATA_HOME=str(home), BRAWNELLE_TRACE="1",
               BRAWNELLE_FRAME_LOG=str(frames))
    with trace.open("w") as err:
        proc = spawn([str(bindir / "brawnelle")], env, err)
    result = {}
    try:
        window = subprocess.run(["xdotool", "search", "--sync", "--onlyvisible", "--name", "^Brawnelle$"],
                                env=env, check=True, capture_output=True, text=True).stdout.split()[0]
        wait_for_line(trace, '"name":"02.Menu"', 30)
        time.sleep(3)  # the menu's entrance settles
        result["menu_idle_cpu"] = cpu_share(proc.pid, idle)
        result["menu_idle_rss"] = peak_rss_mib(proc.pid)
        click(env, window, at["part1"])
        time.sleep(0.8)
        click(env, window, at["start"])
        wait_for_line(trace, '"name":"00.Prologue"', 20)
        time.sleep(2.5)
        for _ in range(14):  # lines read at a brisk pace
            click(env, window, at["screen"])
            time.sleep(0.7)
        time.sleep(2)  # the line is written out; only the "next" arrow moves
        result["story_idle_cpu"] = cpu_share(proc.pid, idle)
        click(env, window, at["skip"])
        wait_for_line(trace, '"name":"01.Ch1"', 20)
        time.sleep(2.5)
        click(env, window, at["skip"])
        wait_for_line(trace, '"name":"01.Act1"', 30)
        time.sleep(3)
        click(env, window, at["close"])
        time.sleep(1)
        punch(env, window, at, 20)
        result["session_rss"] = peak_rss_mib(proc.pid)
        (work / "smaps.txt").write_text(Path(f"/proc/{proc.pid}/smaps").read_text())
        result["rounds"] = rounds(env, window, trace, proc.pid, at, count)
    finally:
        stop(proc)
    result["frames"] = frame_rows(frames)
    return result


def frame_rows(path):
    """The frame log's lines as lists of fields; a line with no scene name (as
    older builds wrote before the first scene) gets "-"."""
    rows = []
    for line in path.read_text().splitlines():
        if line.strip():
            rows.append(line.split() if not line.startswith(" ") else ["-", *line.split()])
    return rows


def stepped(rows):
    """The rows of frames the game stepped (not the turns that held it for a scene)."""
    return [r for r in rows if len(r) < 6 or r[5] == "frame"]


def frame_stats(rows, scenes):
    """Work per frame in the scenes named, skipping each scene's first frame."""
    times, previous = [], None
    for scene, ms, *_ in stepped(rows):
        if scene in scenes and scene == previous:
            times.append(float(ms))
        previous = scene
    if not times:
        return None
    times.sort()
    return statistics.median(times), times[min(len(times) - 1, int(len(times) * 0.99))], times[-1], len(times)


def scene_change_gaps(rows):
    """For every scene change, the longest time the screen stood still against the
    game's will: between two loop turns that brought it up to date (a stepped
    frame presented, or one with nothing new to show; a held turn that presented
    the held frame again), from the last stepped frame before the game was held
    for the next scene to the third frame of the new one. A held turn that
    presents nothing holds the screen."""
    gaps = []
    for i in range(1, len(rows)):
        if rows[i][0] == rows[i - 1][0] or len(rows[i]) < 6:
            continue
        start = i - 1
        while start > 0 and rows[start][5] == "held":
            start -= 1
        current = [float(r[4]) for r in rows[start:i + 3] if r[5] == "frame" or r[2] == "1"]
        gap = max((b - a for a, b in zip(current, current[1:])), default=0.0)
        gaps.append((rows[i - 1][0], rows[i][0], gap))
    return gaps


def switch_frames(rows, before, after):
    """The work of the frames around the switch from one scene to the next."""
    rows = stepped(rows)
    for i in range(1, len(rows)):
        if rows[i - 1][0] == before and rows[i][0] == after:
            return [float(r[1]) for r in rows[max(0, i - 2):i + 3]]
    return []


def seconds_to_events(program, env, events):
    """Seconds from the spawn to the first trace line of each event named."""
    start = time.monotonic()
    proc = subprocess.Popen([str(program)], env=env, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True)
    seen = {}
    for line in proc.stderr:
        for event in events:
            if f'"event":"{event}"' in line and event not in seen:
                seen[event] = time.monotonic() - start
    proc.wait()
    return seen


def startup(bindir, display, work, runs):
    """Milliseconds to the game's black frame, to its first drawn frame (a picture
    of its own on the screen) and to the bare program's first present."""
    home = work / "start-home"
    home.mkdir(exist_ok=True)
    # Frames enough for the intro's first pictures to be read and drawn.
    env = dict(display.env, HOME=str(home), XDG_DATA_HOME=str(home), BRAWNELLE_TRACE="1", BRAWNELLE_FRAMES="30")
    black, drawn, bare = [], [], []
    for _ in range(runs):  # interleaved, so both see the same machine
        game = seconds_to_events(bindir / "brawnelle", env, ("presented", "drawn"))
        black.append(game["presented"] * 1000)
        if "drawn" in game:
            drawn.append(game["drawn"] * 1000)
        bare.append(seconds_to_events(bindir / "brawnelle-minimal-window", env, ("presented",))["presented"] * 1000)
    return black, drawn, bare


def spread(values):
    values = sorted(values)
    return f"{values[0]:.0f}/{statistics.median(values):.0f}/{values[-1]:.0f}" if values else "-"


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("bindir", type=Path)
    parser.add_argument("--idle", type=float, default=15)
    parser.add_argument("--starts", type=int, default=10)
    parser.add_argument("--rounds", type=int, default=3)
    args = parser.parse_args()
    bindir = args.bindir.resolve()
    work = Path(tempfile.mkdtemp(prefix="brawnelle-session-"))
    at = targets(bindir, work)
    display = Display()
    try:
        bare_cpu, bare_rss = bare_idle(bindir, display, args.idle)
        _, picture_rss = bare_idle(bindir, display, 3, "picture")
        run = session(bindir, display, work, args.idle, at, args.rounds)
        black, drawn, bare_start = startup(bindir, display, work, args.starts)
    finally:
        display.close()

    rows = run["frames"]
    print(f"{'measure':44} {'game':>10} {'bare SDL':>10}")
    print(f"{'CPU, menu still (% of a core)':44} {run['menu_idle_cpu']:10.1f} {bare_cpu:10.1f}")
    print(f"{'peak RSS, menu still (MiB)':44} {run['menu_idle_rss']:10.1f} {bare_rss:10.1f}")
    print(f"{'peak RSS, menu..battle (MiB)':44} {run['session_rss']:10.1f} {bare_rss:10.1f}")
    print(f"{'peak RSS, bare SDL drawing one picture (MiB)':44} {'':10} {picture_rss:10.1f}")
    print(f"{'CPU, story line still (% of a core)':44} {run['story_idle_cpu']:10.1f} {bare_cpu:10.1f}"
          f"   ratio {run['story_idle_cpu'] / bare_cpu:.2f}")
    bare_median = statistics.median(bare_start)
    print(f"{'start to black frame (ms, min/median/max)':44} {spread(black):>10} {spread(bare_start):>10}"
          f"   ratio {statistics.median(black) / bare_median:.2f}")
    if drawn:
        print(f"{'start to first drawn frame (ms)':44} {spread(drawn):>10} {spread(bare_start):>10}"
              f"   ratio {statistics.median(drawn) / bare_median:.2f}")
    gaps = scene_change_gaps(rows)
    if gaps:
        print("longest time between two presents at each scene change (ms):")
        for before, after, gap in gaps:
            print(f"  {before:>12} -> {after:12} {gap:7.1f}")
        print(f"  longest {max(g for _, _, g in gaps):.1f}")
    for label, scenes in (("story", {"00.Prologue", "01.Ch1"}), ("battle", {"01.Act1"})):
        stats = frame_stats(rows, scenes)
        if stats:
            print(f"frame work, {label:7} median {stats[0]:6.2f} ms  p99 {stats[1]:6.2f} ms  max {stats[2]:6.2f} ms"
                  f"  ({stats[3]} frames)")
    presented = sum(1 for r in rows if len(r) > 2 and r[2] == "1")
    print(f"loop turns {len(rows)}, frames {len(stepped(rows))}, presented {presented}")
    switch = switch_frames(rows, "02.Menu", "00.Prologue")
    print("menu -> prologue switch, frames around it (ms): " + " ".join(f"{t:.1f}" for t in switch))
    print("resident memory, battle and menu again and again (MiB): " +
          " ".join(f"{where} {mib:.1f}" for where, mib in run["rounds"]))
    print(f"(logs in {work})")


if __name__ == "__main__":
    sys.exit(main())
