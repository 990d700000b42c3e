#!/usr/bin/env python3
"""Opens the probe in a real window under a virtual X server at three sizes and
clicks the middle of each box: each click must land on its box, through the
letterbox, whatever the window's shape. Also keeps a picture of each window."""
import os, subprocess, sys, time, shutil

probe, picture = sys.argv[1], sys.argv[2]
# Boxes of the starting room's things, as projected from its model.
boxes = {"mainDoor": (200, 85, 278, 238), "bathroomDoor": (372, 76, 440, 273), "mattress": (14, 199, 171, 265),
         "vent": (304, 106, 346, 135)}
sizes = [(960, 640), (1440, 960), (800, 700)]


def wait_for(pred, timeout=10.0):
    end = time.time() + timeout
    while time.time() < end:
        value = pred()
        if value:
            return value
        time.sleep(0.05)
    return None


def window_id(env):
    out = subprocess.run(["xdotool", "search", "--name", "^probe$"], env=env, capture_output=True, text=True)
    ids = out.stdout.split()
    return ids[0] if ids else None


def check(display, size):
    env = dict(os.environ, DISPLAY=display, SDL_AUDIODRIVER="dummy")
    args = [probe, "--picture", picture, "--size", f"{size[0]}x{size[1]}"]
    args += [f"--box={n}:{l},{t},{r},{b}" for n, (l, t, r, b) in boxes.items()]
    p = subprocess.Popen(args, env=env, stdout=subprocess.PIPE, text=True)
    try:
        assert p.stdout.readline().strip() == "ready"
        wid = wait_for(lambda: window_id(env))
        assert wid, "no window"
        geometry = subprocess.run(["xdotool", "getwindowgeometry", "--shell", wid], env=env,
                                  capture_output=True, text=True).stdout
        g = dict(line.split("=") for line in geometry.split())
        w, h = int(g["WIDTH"]), int(g["HEIGHT"])
        # The 480 by 320 area letterboxed in the window.
        s = min(w / 480, h / 320)
        ox, oy = (w - 480 * s) / 2, (h - 320 * s) / 2
        if os.environ.get("BRIMVALE_WINDOW_SHOTS"):
            time.sleep(1.0)  # the first frame decodes the room
            subprocess.run(["import", "-window", wid, f"{os.environ['BRIMVALE_WINDOW_SHOTS']}/window-{w}x{h}.png"],
                           env=env, check=False)
        for name, (l, t, r, b) in boxes.items():
            cx, cy = (l + r) / 2, (t + b) / 2
            subprocess.run(["xdotool", "mousemove", "--window", wid, str(int(ox + cx * s)), str(int(oy + cy * s)),
                            "click", "1"], env=env, check=True)
            line = p.stdout.readline().split()
            assert line[:2] == ["hit", name], f"{size}: clicked {name}, got {line}"
        subprocess.run(["xdotool", "key", "--window", wid, "Escape"], env=env, stderr=subprocess.DEVNULL)
        p.wait(timeout=5)
    finally:
        if p.poll() is None:
            p.kill()


def main():
    if not shutil.which("Xvfb") or not shutil.which("xdotool"):
        print("skipped: no Xvfb or xdotool")
        return 0
    display = ":97"
    x = subprocess.Popen(["Xvfb", display, "-screen", "0", "1600x1200x24", "-nolisten", "tcp"],
                         stderr=subprocess.DEVNULL)
    try:
        time.sleep(0.5)
        for size in sizes:
            check(display, size)
            print(f"ok {size[0]}x{size[1]}")
    finally:
        x.terminate()
    return 0


sys.exit(main())
