#!/usr/bin/env python3
"""The measurements that need the real game in a real window: the release build of
brimvale, 960 by 640, under a virtual X server, with SDL's dummy sound driver, which
takes the mix at a sound card's pace, so that the music costs what it costs on a
machine with speakers.

    bench/window.py [--game build/release/brimvale] [--launches 10] [--idle 20]

first frame: from the launch of the process to the game's log line "First frame
shown", written when the window first presents a picture; the median and the worst
of several launches on a fresh save folder.
idle: the time the process's threads ran (the scheduler's count, from /proc) over some
seconds of a still screen with its music playing, as a share of one core: the main
menu, and the starting room reached by Continue.
"""
import argparse, os, shutil, statistics, subprocess, sys, tempfile, time, json

here = os.path.dirname(os.path.abspath(__file__))
root = os.path.dirname(here)


def start_x():
    for n in range(90, 99):
        display = f":{n}"
        if os.path.exists(f"/tmp/.X11-unix/X{n}"):
            continue
        x = subprocess.Popen(["Xvfb", display, "-screen", "0", "1280x800x24", "-nolisten", "tcp"],
                             stderr=subprocess.DEVNULL)
        time.sleep(0.5)
        if x.poll() is None:
            return x, display
    sys.exit("no free display for Xvfb")


class Game:
    """The game in its window, its log read line by line as it comes."""

    def __init__(self, game, display, saves):
        self.env = dict(os.environ, DISPLAY=display, SDL_AUDIODRIVER="dummy")
        self.launched = time.monotonic()
        self.p = subprocess.Popen([game, "--size", "960x640", "--save-dir", saves], env=self.env,
                                  stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True, bufsize=1)

    def wait_for(self, text, timeout=20):
        end = time.monotonic() + timeout
        while time.monotonic() < end:
            line = self.p.stderr.readline()
            if not line:
                break
            if text in line:
                return time.monotonic(), line.strip()
        raise RuntimeError(f"the game never logged {text!r}")

    def window(self):
        for _ in range(100):
            out = subprocess.run(["xdotool", "search", "--name", "^Brimvale$"], env=self.env,
                                 capture_output=True, text=True).stdout.split()
            if out:
                return out[0]
            time.sleep(0.05)
        raise RuntimeError("no window")

    def click(self, x, y):
        """A click at a point of the 480 by 320 content area (two pixels a unit)."""
        wid = self.window()
        subprocess.run(["xdotool", "mousemove", "--window", wid, str(int(x * 2)), str(int(y * 2)),
                        "click", "1"], env=self.env, check=True)

    def cpu_seconds(self):
        """The time the process's threads have run, to the nanosecond, from the scheduler's own count (the first
        field of each thread's schedstat). The clock ticks of /proc/PID/stat only sample, a hundred times a second,
        whether the process runs: over 20 s they move in steps of 0.05%. The game's threads live as long as the
        screen, so none is missed."""
        total = 0
        for task in os.listdir(f"/proc/{self.p.pid}/task"):
            try:
                with open(f"/proc/{self.p.pid}/task/{task}/schedstat") as f:
                    total += int(f.read().split()[0])
            except (FileNotFoundError, ProcessLookupError):
                pass  # a thread that ended as it was read
        return total / 1e9

    def idle_share(self, seconds):
        c0, t0 = self.cpu_seconds(), time.monotonic()
        time.sleep(seconds)
        return (self.cpu_seconds() - c0) / (time.monotonic() - t0)

    def close(self):
        self.p.terminate()
        try:
            self.p.wait(timeout=10)
        except subprocess.TimeoutExpired:
            self.p.kill()


def first_frames(game, display, launches):
    times = []
    for _ in range(launches):
        saves = tempfile.mkdtemp(prefix="brimvale-bench-")
        g = Game(game, display, saves)
        try:
            at, _ = g.wait_for("First frame shown")
            times.append((at - g.launched) * 1000)
        finally:
            g.close()
            shutil.rmtree(saves, ignore_errors=True)
    return times


def continue_point(drive, saves):
    """Plays to the starting room with the driver, which saves there, and finds where
    the menu's Continue button lies."""
    script = "wait 3000\ntap 240 160\nwait 2000\ntap 240 116\nwait 1500\n"
    # The opening and the chapter card play by themselves, then the room wakes.
    script += "wait 80000\nstate\nquit\n"
    out = subprocess.run([drive, "--save-dir", saves], input=script, capture_output=True, text=True).stdout
    scene = json.loads(out.strip().splitlines()[-2])["scene"]
    menu = subprocess.run([drive, "--save-dir", saves], input="wait 3000\ntap 240 160\nwait 2000\nstate\nquit\n",
                          capture_output=True, text=True).stdout
    for e in json.loads(menu.strip().splitlines()[-2])["elements"]:
        if e["name"] == "continueButton" and e["point"]:
            return scene, e["point"]
    raise RuntimeError("no Continue on the menu")


def idle(game, drive, display, seconds):
    saves = tempfile.mkdtemp(prefix="brimvale-bench-")
    try:
        room, cont = continue_point(drive, saves)
        g = Game(game, display, saves)
        try:
            g.wait_for("Scene FrontEnd_TapAnywhere")
            time.sleep(1)
            g.click(240, 160)
            g.wait_for("Scene FrontEnd_MainMenu")
            time.sleep(6)  # the menu's music fades in over five seconds
            menu = g.idle_share(seconds)
            g.click(*cont)
            g.wait_for("Scene " + room)
            time.sleep(3)
            inroom = g.idle_share(seconds)
        finally:
            g.close()
        return menu, room, inroom
    finally:
        shutil.rmtree(saves, ignore_errors=True)


def main():
    a = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    a.add_argument("--game", default=os.path.join(root, "build/release/brimvale"))
    a.add_argument("--drive", default=os.path.join(root, "build/release/brimvale-drive"))
    a.add_argument("--launches", type=int, default=10)
    a.add_argument("--idle", type=float, default=20, help="seconds of each still screen")
    args = a.parse_args()
    x, display = start_x()
    try:
        times = first_frames(args.game, display, args.launches)
        print(f"first frame: median {statistics.median(times):.0f} ms, worst {max(times):.0f} ms "
              f"over {len(times)} launches (target 200 ms)")
        menu, room, inroom = idle(args.game, args.drive, display, args.idle)
        print(f"idle, main menu with its music: {menu * 100:.2f}% of a core over {args.idle:.0f} s (target 1%)")
        print(f"idle, {room}: {inroom * 100:.2f}% of a core over {args.idle:.0f} s (target 1%)")
    finally:
        x.terminate()


if __name__ == "__main__":
    main()
