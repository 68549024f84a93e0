#!/usr/bin/env python3
"""Desktop figures of the game in a real window on a virtual X display with Mesa GL:
idle CPU on the main menu, on an idle intro page, in a paused day, in a running one and in a
busy one played by the built-in player, against a bare SDL program that clears and presents at
60 fps (with the accelerated renderer, which is Mesa's llvmpipe here, and with SDL's software
renderer); frames presented while idle; start to the first presented frame (and, warm, against
a bare window's); memory: the peak resident set, and at the end of the idle time the
proportional share (Pss) and the private part (pages no other process maps, without the shared
libraries' code that every GL program holds).

  bench/desktop/desktop_figures.py [--game build/app/cakecafe] [--before OTHER_BUILD]
                                   [--seconds 20] [--starts 7] [--starts-only]

The warm start (the picture cache filled by an earlier run) is also set against a bare SDL
window (bare_window.c: it opens, clears with the software renderer and presents), started in
turns with it, as one ratio.

Needs Xvfb (Debian: xvfb), a C compiler and SDL2's headers for the present probe and the bare
window."""
import argparse
import os
import statistics
import subprocess
import sys
import tempfile
import time
from pathlib import Path

HERE = Path(__file__).resolve().parent
TICKS = os.sysconf("SC_CLK_TCK")
# Between two starts: the X server takes the last program's window down meanwhile, which a start
# right after it would wait for.
SETTLE_SECONDS = 0.3

FIRST_DAY_START = """wait-for bNewGame 20
tap bNewGame
wait-for IntroManager/bSkip 20
tap IntroManager/bSkip
wait-for Tutorial/bClose 20
tap Tutorial/bClose
wait-for wInitWnd 20
""" + "".join(f"tap bPositions{i}\ntap bNeedAssign{i}\ntap bConfirm\n" for i in range(6)) + """tap bStartGame
wait 3
"""

# Each scenario's script, and the seconds after the start by which it is surely in place (a
# screenshot as a marker would itself raise the peak memory by a canvas-sized picture).
SCENARIOS = {
    "main menu": ("wait-for bNewGame 20\nwait 1\n", 6),
    "intro page": ("wait-for bNewGame 20\ntap bNewGame\nwait-for IntroManager/bSkip 20\nwait 10\n",
                   16),
    "paused day": (FIRST_DAY_START + "tap bSettings\nwait-for bResume 10\nwait 1\n", 16),
    # Not idle: the first day's clock runs and its first customers come and go.
    "running day": (FIRST_DAY_START, 16),
    # Busy: the built-in player serves the first day at its real pace, the shop filling up
    # (no script: the player is the game's own).
    "busy day": (None, 50),
}


def cpu_seconds(pid):
    fields = Path(f"/proc/{pid}/stat").read_text().rsplit(")", 1)[1].split()
    return (int(fields[11]) + int(fields[12])) / TICKS


def status_kb(pid, key):
    for line in Path(f"/proc/{pid}/status").read_text().splitlines():
        if line.startswith(key + ":"):
            return int(line.split()[1])
    return 0


def smaps_kb(pid):
    figures = {}
    for line in Path(f"/proc/{pid}/smaps_rollup").read_text().splitlines()[1:]:
        key, _, value = line.partition(":")
        figures[key] = int(value.split()[0])
    return figures


def probe_figures(path):
    try:
        first, count = path.read_text().split()
        return float(first), int(count)
    except (OSError, ValueError):
        return -1.0, 0


class Display:
    def __init__(self, number):
        self.name = f":{number}"
        self.server = subprocess.Popen(
            ["Xvfb", self.name, "-screen", "0", "1920x1080x24", "-nolisten", "tcp"],
            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        for _ in range(100):
            if Path(f"/tmp/.X11-unix/X{number}").exists():
                return
            time.sleep(0.05)
        raise SystemExit("Xvfb did not start")

    def close(self):
        self.server.terminate()
        self.server.wait()


def build_probe(folder):
    probe = folder / "present_probe.so"
    subprocess.run(["cc", "-O2", "-shared", "-fPIC", "-o", probe, HERE / "present_probe.c", "-ldl"],
                   check=True)
    return probe


def environment(display, probe, out, cache):
    env = dict(os.environ, DISPLAY=display.name, SDL_AUDIODRIVER="dummy",
               LD_PRELOAD=str(probe), PRESENT_PROBE_OUT=str(out), XDG_CACHE_HOME=str(cache))
    env.pop("SDL_VIDEODRIVER", None)
    return env


def idle(command, env, ready, seconds, server):
    """Starts `command`, waits until `ready()` holds, then measures `seconds` of it."""
    proc = subprocess.Popen(command, env=env, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
    try:
        deadline = time.monotonic() + 90
        while not ready():
            if proc.poll() is not None:
                raise SystemExit(f"{command[0]} ended early: {proc.stderr.read().decode()[-400:]}")
            if time.monotonic() > deadline:
                raise SystemExit(f"{command[0]} never got ready")
            time.sleep(0.05)
        time.sleep(2)
        out = Path(env["PRESENT_PROBE_OUT"])
        cpu0, server0, (_, presents0), t0 = cpu_seconds(proc.pid), cpu_seconds(server.pid), \
            probe_figures(out), time.monotonic()
        time.sleep(seconds)
        cpu1, server1, (_, presents1), t1 = cpu_seconds(proc.pid), cpu_seconds(server.pid), \
            probe_figures(out), time.monotonic()
        peak = status_kb(proc.pid, "VmHWM") / 1024
        smaps = smaps_kb(proc.pid)
        span = t1 - t0
        return {"cpu": 100 * (cpu1 - cpu0) / span, "server": 100 * (server1 - server0) / span,
                "fps": (presents1 - presents0) / span, "peak": peak, "pss": smaps["Pss"] / 1024,
                "private": (smaps["Private_Clean"] + smaps["Private_Dirty"]) / 1024,
                "dirty": smaps["Private_Dirty"] / 1024}
    finally:
        proc.terminate()
        try:
            proc.wait(5)
        except subprocess.TimeoutExpired:
            proc.kill()
            proc.wait()


def data_folder(folder):
    """A fresh data folder whose settings open the window at 1280 x 720, the size the figures
    are taken at (a build without the settings file opens at that size by itself)."""
    data = folder / "data"
    data.mkdir(parents=True, exist_ok=True)
    (data / "settings.json").write_text('{"windowWidth": 1280, "windowHeight": 720}')
    return str(data)


def game_idle(game, scenario, seconds, display, probe, work):
    script_text, settle = scenario
    folder = Path(tempfile.mkdtemp(dir=work))
    env = environment(display, probe, folder / "probe.txt", folder / "cache")
    command = [game, "--data-dir", data_folder(folder), "--seed", "7"]
    if script_text is None:
        command.append("--autoplay")
    else:
        script = folder / "scenario.script"
        # The long wait keeps the state; a step that fails ends the program, which stops the run.
        script.write_text(script_text + "wait 600\n")
        command += ["--script", str(script)]
    started = time.monotonic()
    return idle(command, env, lambda: time.monotonic() - started > settle, seconds,
                display.server)


def bare_idle(seconds, display, probe, work, software):
    folder = Path(tempfile.mkdtemp(dir=work))
    env = environment(display, probe, folder / "probe.txt", folder / "cache")
    started = time.monotonic()
    command = [sys.executable, HERE / "bare_present.py", str(seconds + 30)]
    return idle(command + ["--software"] if software else command, env,
                lambda: time.monotonic() - started > 1.5, seconds, display.server)


def first_frame(command, env):
    """Seconds from starting `command` to its first presented frame; None if it shows none."""
    out = Path(env["PRESENT_PROBE_OUT"])
    started = time.monotonic()
    proc = subprocess.Popen(command, env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    while probe_figures(out)[0] < 0 and proc.poll() is None and time.monotonic() - started < 30:
        time.sleep(0.001)
    first = probe_figures(out)[0]
    proc.terminate()
    proc.wait()
    return first - started if first > 0 else None


def start_times(programs, count, display, probe, work, cold):
    """Seconds from starting each program to its first presented frame, `count` starts each,
    taken in turns so that every program meets the machine's load alike. `programs` maps a
    name to a function of the start's data folder giving the command. Each start waits for
    the X server to have taken down the window of the one before (about 20 ms), as a player's
    start does."""
    times = {name: [] for name in programs}
    caches = {name: Path(tempfile.mkdtemp(dir=work)) / "cache" for name in programs}
    for i in range(count + (0 if cold else 1)):
        for name, command in programs.items():
            time.sleep(SETTLE_SECONDS)
            folder = Path(tempfile.mkdtemp(dir=work))
            env = environment(display, probe, folder / "probe.txt",
                              folder / "cache" if cold else caches[name])
            first = first_frame(command(folder), env)
            if first is not None and (cold or i > 0):  # a warm series skips the filling run
                times[name].append(first)
    return times


def build_bare_window(folder):
    bare = folder / "bare_window"
    flags = subprocess.run(["sdl2-config", "--cflags", "--libs"], check=True, capture_output=True,
                           text=True).stdout.split()
    subprocess.run(["cc", "-O2", "-o", bare, HERE / "bare_window.c", *flags], check=True)
    return lambda folder: [bare, "5"]


def game_start(game):
    return lambda folder: [game, "--data-dir", data_folder(folder)]


def summary(times):
    return (f"median {statistics.median(times)*1000:.0f} ms (min {min(times)*1000:.0f}, "
            f"max {max(times)*1000:.0f}, {len(times)} starts)")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--game", default="build/app/cakecafe")
    parser.add_argument("--before", help="another build whose starts are measured in turns "
                        "with the game's, to set the two side by side")
    parser.add_argument("--seconds", type=float, default=20)
    parser.add_argument("--starts", type=int, default=7)
    parser.add_argument("--starts-only", action="store_true",
                        help="only the start figures, without the idle ones")
    parser.add_argument("--display", type=int, default=97)
    args = parser.parse_args()
    game = str(Path(args.game).resolve())

    with tempfile.TemporaryDirectory(prefix="cc_desktop_") as tmp:
        work = Path(tmp)
        probe = build_probe(work)
        display = Display(args.display)
        try:
            try:
                renderer = subprocess.run(["glxinfo", "-B"],
                                          env=dict(os.environ, DISPLAY=display.name),
                                          capture_output=True, text=True).stdout
            except FileNotFoundError:
                renderer = ""
            gl = next((l.split(":", 1)[1].strip() for l in renderer.splitlines()
                       if "OpenGL renderer string" in l), "unknown (glxinfo missing)")
            print(f"game {game}\nGL renderer: {gl}; window 1280 x 720; {args.seconds:g} s each\n")
            if not args.starts_only:
                idle_figures(game, args.seconds, display, probe, work)
            bare = build_bare_window(work)
            games = {"game": game_start(game)}
            if args.before:
                games["before"] = game_start(str(Path(args.before).resolve()))
            for cold in (True, False):
                programs = dict(games) if cold else {"bare SDL, sw": bare, **games}
                times = start_times(programs, args.starts, display, probe, work, cold)
                label = "cold picture cache" if cold else "warm picture cache"
                for name, t in times.items():
                    if t and name in games:
                        print(f"\nstart to first frame, {label}, {name}: {summary(t)}")
                if not cold and times["bare SDL, sw"]:
                    bare_median = statistics.median(times["bare SDL, sw"])
                    print(f"\nbare SDL window (software renderer), started beside them: "
                          f"{summary(times['bare SDL, sw'])}")
                    for name in games:
                        if times[name]:
                            print(f"warm start against the bare window, {name}: "
                                  f"{statistics.median(times[name]) / bare_median:.2f} x")
        finally:
            display.close()


def idle_figures(game, seconds, display, probe, work):
    print(f"{'idle':<13} {'CPU % core':>10} {'X server %':>10} {'frames/s':>9} "
          f"{'peak MB':>8} {'Pss MB':>7} {'private MB':>10} {'dirty MB':>8}")
    rows = [("bare SDL, GL", bare_idle(seconds, display, probe, work, False)),
            ("bare SDL, sw", bare_idle(seconds, display, probe, work, True))]
    for name, scenario in SCENARIOS.items():
        rows.append((name, game_idle(game, scenario, seconds, display, probe, work)))
    for name, r in rows:
        print(f"{name:<13} {r['cpu']:>10.1f} {r['server']:>10.1f} {r['fps']:>9.1f} "
              f"{r['peak']:>8.1f} {r['pss']:>7.1f} {r['private']:>10.1f} {r['dirty']:>8.1f}")
    print("\n(the bare programs' memory includes the Python interpreter, about 10 MB)")


if __name__ == "__main__":
    main()
