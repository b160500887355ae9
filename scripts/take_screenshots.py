#!/usr/bin/env python3
"""Starts Varnelle and the skin fixture under Wine and saves their windows as PNG files."""
import argparse
import os
import subprocess
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "e2e"))
import drive_varnelle as ui  # noqa: E402



def shoot(window, path):
    subprocess.run(["import", "-window", window, path], check=True)
    print("wrote", path)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--build", required=True)
    parser.add_argument("--out", required=True)
    args = parser.parse_args()
    build = args.build
    with ui.prepared_prefix(build, os.path.join(build, "tests", "varnelle_console_standin.exe")) as (env, _):
        program = ui.start(os.path.join(build, "app", "Varnelle.exe"), env)
        try:
            main_window = ui.find_window(ui.MAIN_TITLE)
            time.sleep(1.5)
            shoot(main_window, os.path.join(args.out, "main_window.png"))
            cx, cy = ui.client_origin(main_window, 290, 153)
            ui.xdotool("mousemove", str(cx + 92), str(cy + 56))
            ui.xdotool("click", "1")
            box = ui.find_window(ui.BOX_TITLE)
            time.sleep(1.0)
            shoot(box, os.path.join(args.out, "message_box.png"))
            ui.xdotool("key", "Return")
            ui.gone(ui.BOX_TITLE)
            time.sleep(0.5)
            ui.xdotool("mousemove", str(cx + 224), str(cy + 68))
            ui.xdotool("click", "1")
            about = ui.find_window(ui.ABOUT_TITLE)
            ui.xdotool("mousemove", "1000", "700")
            time.sleep(1.5)
            shoot(about, os.path.join(args.out, "about_window.png"))
            ui.xdotool("key", "alt+F4")
            ui.find_window(ui.MAIN_TITLE)
            time.sleep(0.5)
            ui.xdotool("key", "alt+F4")
            program.wait(timeout=20)
        finally:
            if program.poll() is None:
                program.kill()

        fixture = ui.start(os.path.join(build, "tests", "fixtures", "skin_fixture.exe"), env)
        try:
            window = ui.find_window("Skin fixture")
            time.sleep(2.0)
            shoot(window, os.path.join(args.out, "skin_fixture.png"))
        finally:
            fixture.kill()
    return 0


if __name__ == "__main__":
    sys.exit(main())
