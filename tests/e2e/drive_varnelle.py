#!/usr/bin/env python3
"""Drives the built Varnelle.exe from outside, as a user would: xdotool moves and clicks the
pointer on the X display, ImageMagick's import reads the screen back."""
import argparse
import contextlib
import os
import re
import shutil
import subprocess
import sys
import tempfile
import time

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
MAIN_TITLE = "Varnelle(版本 1.0.0)"
BOX_TITLE = "Osterlind 提示"
ABOUT_TITLE = "软件简介"
FRAME_RGB = (0x1B, 0x8F, 0xD5)  # the skin's push-button frame, 0xD58F1B as a COLORREF

failures = []


def check(condition, what):
    print(("ok   " if condition else "FAIL ") + what, flush=True)
    if not condition:
        failures.append(what)
    return condition


def xdotool(*args):
    result = subprocess.run(["xdotool", *args], capture_output=True, text=True)
    return result.stdout.strip()


def find_window(title, timeout=20.0):
    deadline = time.time() + timeout
    while time.time() < deadline:
        ids = [w for w in xdotool("search", "--name", "^" + re.escape(title) + "$").split() if w]
        visible = [w for w in ids if geometry(w)[2] > 50]
        if visible:
            return visible[0]
        time.sleep(0.2)
    return None


def gone(title, timeout=10.0):
    deadline = time.time() + timeout
    while time.time() < deadline:
        if not xdotool("search", "--onlyvisible", "--name", "^" + re.escape(title) + "$"):
            return True
        time.sleep(0.2)
    return False


def geometry(window):
    """x, y, width, height of an X window."""
    values = {}
    for line in xdotool("getwindowgeometry", "--shell", window).splitlines():
        key, _, value = line.partition("=")
        values[key] = int(value) if value.lstrip("-").isdigit() else 0
    return values.get("X", 0), values.get("Y", 0), values.get("WIDTH", 0), values.get("HEIGHT", 0)


class Screen:
    """One screenshot of the root window."""

    def __init__(self):
        data = subprocess.run(["import", "-window", "root", "-depth", "8", "ppm:-"],
                              capture_output=True, check=True).stdout
        parts = data.split(b"\n", 3)
        self.width, self.height = map(int, parts[1].split())
        self.pixels = parts[3]

    def rgb(self, x, y):
        i = (y * self.width + x) * 3
        return tuple(self.pixels[i:i + 3])

    def boxes_of(self, rgb, region):
        """Bounding boxes of horizontal runs of a colour longer than 30 pixels, per row,
        merged into rectangles: the skinned buttons' top and bottom frame lines."""
        x0, y0, w, h = region
        rows = []
        for y in range(max(0, y0), min(self.height, y0 + h)):
            run = 0
            for x in range(max(0, x0), min(self.width, x0 + w)):
                run = run + 1 if self.rgb(x, y) == rgb else 0
                if run == 30:
                    rows.append((x - 29, y))
        return rows


def client_origin(window, client_width, client_height):
    """Wine draws the frame itself: the client area sits at the bottom centre of the window,
    inside equal left, right and bottom borders."""
    x, y, w, h = geometry(window)
    border = (w - client_width) // 2
    return x + border, y + h - border - client_height


@contextlib.contextmanager
def prepared_prefix(build, standin):
    """The build folder's Wine prefix, ready, with a recording stand-in in place of the system's
    powercfg.exe (exit code 0) for as long as the block runs. Yields the environment to start
    programs with and the stand-in's log file."""
    env = dict(os.environ, VARNELLE_BUILD_DIR=build)
    prefix = os.path.join(build, "wineprefix")
    subprocess.run([os.path.join(ROOT, "cmake", "wine-prefix.sh"), prefix], env=env, check=True)
    powercfg = os.path.join(prefix, "drive_c", "windows", "system32", "powercfg.exe")
    saved = powercfg + ".saved"
    if os.path.exists(powercfg):
        shutil.move(powercfg, saved)
    shutil.copy(standin, powercfg)
    log = tempfile.NamedTemporaryFile(prefix="varnelle-standin-", suffix=".log", delete=False).name
    env["VARNELLE_STANDIN_LOG"] = "Z:" + log.replace("/", "\\")
    env["VARNELLE_STANDIN_EXIT"] = "0"
    try:
        yield env, log
    finally:
        os.remove(powercfg)
        if os.path.exists(saved):
            shutil.move(saved, powercfg)
        os.remove(log)


def start(program, env):
    """Starts a Windows program under Wine in the prepared prefix."""
    return subprocess.Popen([os.path.join(ROOT, "cmake", "wine-run.sh"), program], env=env,
                            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)


def tools_of(prefix):
    """The power tools (stand-ins) that run in a prefix, as "pid command line"."""
    found = []
    for pid in filter(str.isdigit, os.listdir("/proc")):
        try:
            with open("/proc/%s/cmdline" % pid, "rb") as f:
                args = f.read().decode("utf-8", "replace").replace("\0", " ")
            with open("/proc/%s/environ" % pid, "rb") as f:
                environment = f.read().split(b"\0")
        except OSError:
            continue
        if "powercfg" in args and ("WINEPREFIX=" + prefix).encode() in environment:
            found.append(pid + " " + args.strip())
    return found


def check_quit_during_the_wait(exe, env, prefix):
    """Closed from outside while a hung tool runs, the program closes its window at once and
    ends only after the tool, which it ends at its time-out: no tool outlives it."""
    program = start(exe, dict(env, VARNELLE_STANDIN_DELAY_MS="30000"))
    try:
        main_window = find_window(MAIN_TITLE)
        if not check(main_window is not None, "the program starts again"):
            return
        time.sleep(1.0)
        cx, cy = client_origin(main_window, 290, 153)
        xdotool("mousemove", str(cx + 16 + 76), str(cy + 32 + 24))
        time.sleep(0.3)
        xdotool("click", "1")
        time.sleep(1.0)
        check(len(tools_of(prefix)) == 1, "a click on 安装 starts the hung tool")
        # As taskkill without /f: a WM_CLOSE to the program's windows.
        subprocess.run([os.path.join(ROOT, "cmake", "wine-run.sh"), "taskkill", "/im",
                        os.path.basename(exe)], env=env, stdout=subprocess.DEVNULL,
                       stderr=subprocess.DEVNULL)
        check(gone(MAIN_TITLE, timeout=3.0), "asked to quit, the program closes its window")
        check(program.poll() is None and len(tools_of(prefix)) == 1,
              "without its window, the program waits on for the tool")
        box_seen = False
        deadline = time.time() + 30
        while program.poll() is None and time.time() < deadline:
            box_seen = box_seen or find_window(BOX_TITLE, timeout=0.2) is not None
        check(program.poll() is not None, "the program ends after the tool's time-out")
        check(not box_seen, "no message box comes after the quit")
        left = tools_of(prefix)
        check(not left, "no tool outlives the program (%s)" % left)
    finally:
        if program.poll() is None:
            program.kill()


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--exe", required=True)
    parser.add_argument("--standin", required=True)
    parser.add_argument("--build", required=True)
    args = parser.parse_args()

    with prepared_prefix(args.build, args.standin) as (env, log):
        program = start(args.exe, env)
        try:
            run_checks(program, log)
        finally:
            if program.poll() is None:
                program.kill()
        check_quit_during_the_wait(args.exe, env, os.path.join(args.build, "wineprefix"))
    if failures:
        print("%d check(s) failed" % len(failures))
        return 1
    print("all checks passed")
    return 0


def run_checks(program, log):
    main_window = find_window(MAIN_TITLE)
    if not check(main_window is not None, "the main window is titled " + MAIN_TITLE):
        return
    time.sleep(1.0)
    cx, cy = client_origin(main_window, 290, 153)
    # "安装" is at (8 + 8, 8 + 24) in the client area, 153 x 32.
    install = (cx + 16 + 76, cy + 32 + 24)
    left_edge = (cx + 16 + 1, cy + 32 + 16)

    before = Screen().rgb(*left_edge)
    xdotool("mousemove", str(install[0]), str(install[1]))
    time.sleep(2.5)  # the fade takes 86 ticks of 15 ms
    hot = Screen().rgb(*left_edge)
    check(hot != before and hot[2] > 200 and hot[0] < 140,
          "the button under the pointer shows the hot face after the fade (%s -> %s)" %
          (before, hot))

    xdotool("click", "1")
    box = find_window(BOX_TITLE)
    if check(box is not None, "a click on 安装 brings a window titled " + BOX_TITLE):
        time.sleep(1.0)
        frames = Screen().boxes_of(FRAME_RGB, geometry(box))
        check(len(frames) >= 2, "the message box's OK button is drawn in the skin")
        with open(log, encoding="utf-8") as f:
            runs = [line.rstrip("\n").split("\t") for line in f if line.strip()]
        check(len(runs) == 1 and "/hibernate on" in runs[0][1],
              "the power tool was started once with /hibernate on")
        # The stand-in is a console program, as powercfg is; its last field says whether it
        # had a console window.
        check(len(runs) == 1 and runs[0][4] == "0", "the power tool runs without a console window")
        xdotool("key", "Return")
        check(gone(BOX_TITLE), "the message box closes")

    time.sleep(0.5)
    about_button = (cx + 16 + 168 + 40, cy + 32 + 36)  # "软件简介" at (176, 24) in the frame
    xdotool("mousemove", str(about_button[0]), str(about_button[1]))
    time.sleep(0.3)
    xdotool("click", "1")
    about = find_window(ABOUT_TITLE)
    check(about is not None, "软件简介 opens the about window")
    check(gone(MAIN_TITLE), "the about window replaces the main window")
    if about:
        xdotool("key", "alt+F4")
        main_again = find_window(MAIN_TITLE)
        check(main_again is not None, "closing the about window brings the main window back")
        if main_again:
            time.sleep(0.5)
            xdotool("key", "alt+F4")
    try:
        program.wait(timeout=20)
        check(True, "closing the main window ends the process")
    except subprocess.TimeoutExpired:
        check(False, "closing the main window ends the process")


if __name__ == "__main__":
    sys.exit(main())
