#!/usr/bin/env python3
"""The window as a player meets it: the release build's `adventure` under a virtual X server,
driven by X events (xdotool), timed from the window's own frame log (--frame-log) on the same
monotonic clock, its CPU read from /proc and its peak memory from the kernel's high-water mark.
By hand, through tools/bench --window; never part of the tests.

    bench/window_bench.py [--runs N] [--adventure build/release/frontends/adventure]
                          [--headless build/release/frontends/adventure-headless]

The late game is the whole game's walkthrough played by the headless driver to the bridge and saved
there, then continued in the window.

Every figure is the median of N runs (default 5) with the range beside it.
"""
import argparse
import os
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

# Stage points (800 x 500) of the buttons the player presses.
TITLE_PLAY = (400, 193)
INSTRUCTIONS_PLAY = (400, 353)
SETUP_BUTTON = (768, 32)
MENU_SAVE = (510, 289)
MENU_CONTINUE = (290, 289)
LAKE_FLOOR = (180, 330)
MUTANT_FLOOR_FAR = (100, 330)
MUTANT_FLOOR_NEAR = (560, 330)
CLK_TCK = os.sysconf("SC_CLK_TCK")


def now_ms():
    return time.monotonic() * 1000.0


class Xserver:
    def __init__(self):
        read, write = os.pipe()
        self.proc = subprocess.Popen(["Xvfb", "-displayfd", str(write), "-screen", "0", "1024x768x24", "-nolisten", "tcp"],
                                     pass_fds=[write], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(write)
        number = b""
        while not number.endswith(b"\n"):
            chunk = os.read(read, 16)
            if not chunk:
                raise RuntimeError("Xvfb did not start")
            number += chunk
        os.close(read)
        self.display = ":" + number.decode().strip()

    def close(self):
        self.proc.terminate()
        self.proc.wait()


class Window:
    """One run of the game's window with its own storage folder and frame log."""

    def __init__(self, adventure, display, storage, extra=(), env=None):
        self.log = os.path.join(storage, "frames.log")
        self.display = display
        environment = dict(os.environ, DISPLAY=display, SDL_AUDIODRIVER="dummy", **(env or {}))
        self.spawned = now_ms()
        self.proc = subprocess.Popen([adventure, "--storage", storage, "--frame-log", self.log, *extra], env=environment,
                                     stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self.origin = None

    def events(self):
        try:
            with open(self.log) as f:
                lines = f.read().splitlines()
        except FileNotFoundError:
            return []
        out = []
        for line in lines:
            parts = line.split()
            if len(parts) < 2 or not line.endswith(("=playing", "=paused", "=title", "=loading")):
                continue
            fields = dict(p.split("=", 1) for p in parts[2:])
            out.append((float(parts[0]), parts[1], fields))
        return out

    def wait_for(self, test, after=0.0, timeout=20.0):
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            for event in self.events():
                if event[0] >= after and test(event):
                    return event
            time.sleep(0.005)
        raise RuntimeError("timed out waiting in the window's frame log " + self.log)

    def find_origin(self):
        env = dict(os.environ, DISPLAY=self.display)
        out = subprocess.run(["xdotool", "search", "--sync", "--name", "Adventure", "getwindowgeometry", "--shell"], env=env,
                             capture_output=True, text=True, timeout=20).stdout
        values = dict(line.split("=", 1) for line in out.splitlines() if "=" in line)
        self.origin = (int(values["X"]), int(values["Y"]))

    def click(self, point):
        if self.origin is None:
            self.find_origin()
        env = dict(os.environ, DISPLAY=self.display)
        before = self.releases()
        subprocess.run(["xdotool", "mousemove", str(self.origin[0] + point[0]), str(self.origin[1] + point[1]), "click", "1"],
                       env=env, check=True)
        deadline = time.monotonic() + 10
        while len(self.releases()) == len(before):
            if time.monotonic() > deadline:
                raise RuntimeError("the window never saw the click")
            time.sleep(0.005)
        return self.releases()[-1]

    def releases(self):
        return [e[0] for e in self.events() if e[1] == "release"]

    def cpu_ms(self):
        with open(f"/proc/{self.proc.pid}/stat") as f:
            fields = f.read().rsplit(")", 1)[1].split()
        return (int(fields[11]) + int(fields[12])) * 1000.0 / CLK_TCK

    def peak_mib(self):
        with open(f"/proc/{self.proc.pid}/status") as f:
            for line in f:
                if line.startswith("VmHWM:"):
                    return int(line.split()[1]) / 1024.0
        return 0.0

    def ticks(self):
        return max((int(e[2].get("tick", 0)) for e in self.events()), default=0)

    def close(self):
        self.proc.terminate()
        try:
            self.proc.wait(5)
        except subprocess.TimeoutExpired:
            self.proc.kill()
            self.proc.wait()


def present_after(t, state=None):
    return lambda e: e[1] == "present" and e[0] > t and (state is None or e[2].get("state") == state)


def late_game_slot(headless, storage):
    """Plays the whole game's walkthrough headless to the bridge and saves it from the pause menu."""
    root = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
    lines = []
    with open(os.path.join(root, "tests", "rooms", "walkthroughs", "whole_game.txt")) as f:
        for line in f.read().splitlines():
            if line == "tap 250 282":
                break
            lines.append(line)
    lines += ["tap mcSetupGame", "frames 10", "tap mcExit.mcSave", "frames 120"]
    script = os.path.join(storage + "-script.txt")
    with open(script, "w") as f:
        f.write("\n".join(lines) + "\n")
    env = dict(os.environ, SDL_VIDEODRIVER="dummy", SDL_AUDIODRIVER="dummy")
    subprocess.run([headless, "--scene", "CUARTO_LAGUNA", "--character", "mcZarodod", "--language", "English",
                    "--storage", storage, "--script", script], env=env, check=True, stdout=subprocess.DEVNULL)


def late_game_run(adventure, display, slot, results, env):
    base = tempfile.mkdtemp(prefix="adv-window-bench-late-")
    try:
        storage = os.path.join(base, "storage")
        shutil.copytree(slot, storage)
        w = Window(adventure, display, storage, env=env)
        w.wait_for(present_after(0, "title"))
        time.sleep(1.0)
        tap = w.click(TITLE_PLAY)
        w.wait_for(present_after(tap, "playing"))
        time.sleep(4.0)
        results["peak memory of the late game continued at the bridge (MiB)"].append(w.peak_mib())
        w.close()
    finally:
        shutil.rmtree(base, ignore_errors=True)


def one_run(adventure, display, results, env):
    base = tempfile.mkdtemp(prefix="adv-window-bench-")
    try:
        storage = os.path.join(base, "storage")
        # A first start: the title on screen, then the new game's room after the instructions' PLAY.
        w = Window(adventure, display, storage, env=env)
        title = w.wait_for(present_after(0, "title"))
        opened = w.wait_for(lambda e: e[1] == "window")
        results["start to the title on screen"].append(title[0] - w.spawned)
        results["start to the window made (library read, SDL started)"].append(opened[0] - w.spawned)
        time.sleep(1.0)
        w.click(TITLE_PLAY)
        time.sleep(1.0)
        tap = w.click(INSTRUCTIONS_PLAY)
        room = w.wait_for(present_after(tap, "playing"))
        results["title's PLAY to the first room on screen"].append(room[0] - tap)
        time.sleep(3.0)
        w.click(LAKE_FLOOR)
        time.sleep(3.0)
        # The pause menu: it answers in the next picture; its SAVE is timed to the slot committed.
        tap = w.click(SETUP_BUTTON)
        shown = w.wait_for(present_after(tap, "paused"))
        results["setup button to the pause menu drawn"].append(shown[0] - tap)
        time.sleep(1.5)
        tap = w.click(MENU_SAVE)
        answer = w.wait_for(present_after(tap))
        saved = w.wait_for(lambda e: e[1] == "saved" and e[0] > tap)
        results["menu's SAVE to its first picture"].append(answer[0] - tap)
        results["menu's SAVE to the slot committed (first save, every file)"].append(saved[0] - tap)
        time.sleep(1.5)
        tap = w.click(MENU_CONTINUE)
        back = w.wait_for(present_after(tap, "playing"))
        results["menu's CONTINUE to the room drawn"].append(back[0] - tap)
        time.sleep(1.0)
        w.click((LAKE_FLOOR[0] + 200, LAKE_FLOOR[1]))
        time.sleep(3.0)
        tap = w.click(SETUP_BUTTON)
        time.sleep(1.5)
        tap = w.click(MENU_SAVE)
        saved = w.wait_for(lambda e: e[1] == "saved" and e[0] > tap)
        results["menu's SAVE to the slot committed (a later save)"].append(saved[0] - tap)
        time.sleep(1.0)
        w.click(MENU_CONTINUE)
        time.sleep(2.0)
        cpu0, t0 = w.cpu_ms(), now_ms()
        time.sleep(5.0)
        results["idle room, CPU (% of a core)"].append(100.0 * (w.cpu_ms() - cpu0) / (now_ms() - t0))
        results["peak memory of that session (MiB)"].append(w.peak_mib())
        w.close()

        # The next start continues that game from the title.
        w = Window(adventure, display, storage, env=env)
        w.wait_for(present_after(0, "title"))
        time.sleep(1.0)
        tap = w.click(TITLE_PLAY)
        back = w.wait_for(present_after(tap, "playing"))
        results["title's PLAY (continue) to the room drawn"].append(back[0] - tap)
        w.close()

        # A room started directly, and a walk there.
        shutil.rmtree(storage, ignore_errors=True)
        w = Window(adventure, display, storage, extra=["--scene", "CUARTO_MUTANTE"], env=env)
        room = w.wait_for(present_after(0, "playing"))
        results["start with --scene to the room on screen"].append(room[0] - w.spawned)
        time.sleep(3.0)
        results["peak memory of a start in CUARTO_MUTANTE (MiB)"].append(w.peak_mib())
        for target in (MUTANT_FLOOR_FAR, MUTANT_FLOOR_NEAR):
            w.click(target)
            cpu0, ticks0 = w.cpu_ms(), w.ticks()
            time.sleep(1.5)
            frames = w.ticks() - ticks0
            if frames > 0:
                results["walking frame in CUARTO_MUTANTE, CPU (ms)"].append((w.cpu_ms() - cpu0) / frames)
        w.close()
    finally:
        shutil.rmtree(base, ignore_errors=True)


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--runs", type=int, default=5)
    parser.add_argument("--adventure", default=os.path.join(os.path.dirname(__file__), "..", "build", "release", "frontends", "adventure"))
    parser.add_argument("--headless", default=os.path.join(os.path.dirname(__file__), "..", "build", "release", "frontends", "adventure-headless"))
    parser.add_argument("--env", action="append", default=[], help="NAME=VALUE for the game's environment (repeatable)")
    args = parser.parse_args()
    for tool in ("Xvfb", "xdotool"):
        if not shutil.which(tool):
            sys.exit(f"window_bench: {tool} is missing (tools/bench --window installs it)")
    env = dict(item.split("=", 1) for item in args.env)
    results = {}
    keys = ["start to the title on screen", "start to the window made (library read, SDL started)", "title's PLAY to the first room on screen", "setup button to the pause menu drawn",
            "menu's SAVE to its first picture", "menu's SAVE to the slot committed (first save, every file)",
            "menu's SAVE to the slot committed (a later save)", "menu's CONTINUE to the room drawn",
            "title's PLAY (continue) to the room drawn", "start with --scene to the room on screen",
            "walking frame in CUARTO_MUTANTE, CPU (ms)", "idle room, CPU (% of a core)", "peak memory of that session (MiB)",
            "peak memory of a start in CUARTO_MUTANTE (MiB)", "peak memory of the late game continued at the bridge (MiB)"]
    for key in keys:
        results[key] = []
    slots = tempfile.mkdtemp(prefix="adv-window-bench-slot-")
    server = Xserver()
    try:
        slot = os.path.join(slots, "late")
        late_game_slot(os.path.abspath(args.headless), slot)
        for run in range(args.runs):
            one_run(os.path.abspath(args.adventure), server.display, results, env)
            late_game_run(os.path.abspath(args.adventure), server.display, slot, results, env)
            print(f"run {run + 1} of {args.runs} done", file=sys.stderr)
    finally:
        server.close()
        shutil.rmtree(slots, ignore_errors=True)
    def unit(key):
        for suffix, shown in ((" (ms)", " ms"), ("(% of a core)", "%"), ("(MiB)", " MiB")):
            if key.endswith(suffix):
                return shown
        return " ms"
    print("| the window, as a player meets it | median | range |")
    print("|---|---|---|")
    for key in keys:
        values = results[key]
        if not values:
            print(f"| {key} | not measured | |")
            continue
        print(f"| {key} | {statistics.median(values):.1f}{unit(key)} | {min(values):.1f} to {max(values):.1f} |")


if __name__ == "__main__":
    main()
