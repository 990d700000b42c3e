#!/usr/bin/env python3
"""Installs the game into a scratch prefix, moves the whole tree elsewhere, and starts the moved program
from an unrelated folder in a real window under a virtual X server: it must find its data by itself,
show the title and then the main menu, leave the installed files as they were, and quit cleanly. Also
checks the desktop entry and the icons that the installation adds. Keeps a picture of the menu."""
import os, shutil, struct, subprocess, sys, tempfile, threading, time

build, picture = sys.argv[1], sys.argv[2]
ICON_SIZES = [16, 24, 32, 48, 64, 128, 256]


def png_size(path):
    with open(path, "rb") as f:
        head = f.read(24)
    assert head[:8] == b"\x89PNG\r\n\x1a\n", f"{path} is no PNG"
    return struct.unpack(">II", head[16:24])


def snapshot(root):
    """Every file below root with its size and modification time: what a run must not change."""
    return {os.path.relpath(os.path.join(d, n), root): (os.stat(os.path.join(d, n)).st_size,
                                                        os.stat(os.path.join(d, n)).st_mtime_ns)
            for d, _, names in os.walk(root) for n in names}


def check_layout(prefix):
    assert os.access(f"{prefix}/bin/brimvale", os.X_OK), "no program in bin/"
    assert os.path.isfile(f"{prefix}/share/brimvale/data/settings.json"), "no data in share/brimvale/data"
    assert not os.path.exists(f"{prefix}/share/brimvale/data/icons"), "the icons' sources were installed as data"
    entry = open(f"{prefix}/share/applications/brimvale.desktop").read().splitlines()
    fields = dict(line.split("=", 1) for line in entry if "=" in line)
    assert entry[0] == "[Desktop Entry]" and fields["Type"] == "Application", entry
    assert fields["Exec"] == "brimvale" and fields["Icon"] == "brimvale", fields
    for n in ICON_SIZES:
        icon = f"{prefix}/share/icons/hicolor/{n}x{n}/apps/brimvale.png"
        assert png_size(icon) == (n, n), f"{icon} is {png_size(icon)}"
    for licence in ("share/doc/brimvale/LICENSES/FluidR3_GM.txt", "share/brimvale/data/fonts/licences/GPL-3.txt"):
        assert os.path.isfile(f"{prefix}/{licence}"), f"{licence} is not installed"


def wait_for(pred, timeout):
    end = time.time() + timeout
    while time.time() < end:
        value = pred()
        if value:
            return value
        time.sleep(0.1)
    return None


class Log:
    """The program's standard error, read on a thread so that it never blocks on a full pipe."""

    def __init__(self, stream):
        self.lines = []
        threading.Thread(target=lambda: [self.lines.append(line) for line in stream], daemon=True).start()

    def has(self, text):
        return any(text in line for line in self.lines)


def run_installed(program, home, display):
    env = dict(os.environ, DISPLAY=display, SDL_AUDIODRIVER="dummy", HOME=home, XDG_DATA_HOME=f"{home}/share")
    # This test is about where things lie. In a sanitizer build, the real window's system libraries (D-Bus,
    # and the X11 pieces SDL loads and unloads) leave blocks whose stacks the leak checker cannot follow; the
    # game's own leaks are found by the tests that run it on the harness under the same sanitizers.
    env["ASAN_OPTIONS"] = ":".join(filter(None, [os.environ.get("ASAN_OPTIONS"), "detect_leaks=0"]))
    elsewhere = os.path.join(home, "elsewhere")
    os.makedirs(elsewhere)
    p = subprocess.Popen([program, "--size", "960x640"], cwd=elsewhere, env=env, stderr=subprocess.PIPE, text=True)
    log = Log(p.stderr)
    try:
        # The maker's mark moves on to the title by itself; a click on the title opens the menu.
        assert wait_for(lambda: log.has("Scene FrontEnd_TapAnywhere"), 30), "no title:\n" + "".join(log.lines)
        out = subprocess.run(["xdotool", "search", "--name", "^Brimvale$"], env=env, capture_output=True, text=True)
        wid = out.stdout.split()[0]
        # The title takes taps once it has faded in: click its middle until the menu opens.
        for _ in range(20):
            subprocess.run(["xdotool", "mousemove", "--window", wid, "480", "320", "click", "1"], env=env, check=True)
            if wait_for(lambda: log.has("Scene FrontEnd_MainMenu"), 1.0):
                break
        assert log.has("Scene FrontEnd_MainMenu"), "the title did not open the menu:\n" + "".join(log.lines)
        time.sleep(1.5)  # the menu's transition
        if shutil.which("import"):
            subprocess.run(["import", "-window", wid, picture], env=env, check=True)
            spread = subprocess.run(["convert", picture, "-format", "%[fx:standard_deviation]", "info:"],
                                    capture_output=True, text=True, check=True).stdout
            assert float(spread) > 0.02, f"the menu's window is one flat colour ({spread})"
        p.terminate()  # as a desktop's logout does: the game closes as from its window's close box
        assert p.wait(timeout=10) == 0, "the game did not quit cleanly:\n" + "".join(log.lines)
        assert not log.has("Cannot find"), "".join(log.lines)
    finally:
        if p.poll() is None:
            p.kill()
    assert os.listdir(f"{home}/share/brimvale"), "nothing was saved in the user's data folder"


def main():
    if not shutil.which("Xvfb") or not shutil.which("xdotool"):
        print("skipped: no Xvfb or xdotool")
        return 0
    scratch = tempfile.mkdtemp(prefix="brimvale-install-")
    try:
        prefix = os.path.join(scratch, "prefix")
        subprocess.run(["cmake", "--install", build, "--prefix", prefix], check=True, stdout=subprocess.DEVNULL)
        check_layout(prefix)
        # Moved after installing: the program must find its data from where it now lies.
        moved = os.path.join(scratch, "moved", "games")
        os.makedirs(os.path.dirname(moved))
        os.rename(prefix, moved)
        before = snapshot(moved)
        # The server picks a free display and writes its number down the pipe once it is ready.
        read, write = os.pipe()
        x = subprocess.Popen(["Xvfb", "-displayfd", str(write), "-screen", "0", "1280x800x24", "-nolisten", "tcp"],
                             pass_fds=(write,), stderr=subprocess.DEVNULL)
        os.close(write)
        try:
            with os.fdopen(read) as ready:
                display = ":" + ready.readline().strip()
            run_installed(os.path.join(moved, "bin", "brimvale"), os.path.join(scratch, "home"), display)
        finally:
            x.terminate()
            x.wait()
        assert snapshot(moved) == before, "the game wrote into its installed files"
        print("ok: installed, moved, found its data, showed the menu and quit")
    finally:
        shutil.rmtree(scratch, ignore_errors=True)
    return 0


sys.exit(main())
