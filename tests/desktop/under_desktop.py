#!/usr/bin/python3
"""Runs a command on a desktop of its own and fails when the command fails or the window system
ended its connection.

    under_desktop.py DESKTOP COMMAND...

DESKTOP is one of
  weston-headless  a Wayland compositor with no screen: the program's own requests only
  weston-x11       weston inside Xvfb, whose key bindings (Super+Shift+M, Super+Shift+F) a test
                   presses with xdotool: the compositor's own requests as well
  metacity         X11 under Xvfb with the metacity window manager, asked through wmctrl
  openbox          the same with openbox
  mutter-headless  GNOME's compositor with a virtual monitor, on a session bus of its own: the
                   program's own requests only (not in the suite: mutter is a large package)

The command gets QT_QPA_PLATFORM, the display variables and BULLS_DESKTOP (the desktop's name),
and a runtime folder of its own, removed afterwards. The folder is made in /tmp, whatever the
current folder: a Unix socket's path holds at most 107 bytes, and a build tree can be deep enough
that a compositor's socket inside it could not be made. When the desktop does not come, or the
command fails, the last lines of the desktop's own output say why.
"""

import os
import shutil
import subprocess
import sys
import tempfile
import time

WINDOW_MANAGERS = ("metacity", "openbox")
WAYLAND_FATAL = ("Protocol error", "The Wayland connection experienced a fatal error")


class DesktopMissing(Exception):
    """What the command needs of the desktop did not come."""


def wait_for(predicate, seconds, what, helper=None):
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        if predicate():
            return
        if helper is not None and helper.poll() is not None:
            raise DesktopMissing(f"{what} did not come: the program ended with exit code "
                                 f"{helper.returncode}")
        time.sleep(0.05)
    raise DesktopMissing(f"{what} did not come within {seconds} s")


def tail(path, lines=30):
    try:
        with open(path, errors="replace") as seen:
            return "\n".join(seen.read().splitlines()[-lines:])
    except OSError:
        return ""


def use_wayland(runtime, env, seconds, compositor, helper):
    """Waits for the compositor's socket and points the command at it."""
    socket = os.path.join(runtime, "wayland-bulls")
    wait_for(lambda: os.path.exists(socket), seconds, f"{compositor}'s socket {socket}", helper)
    env["WAYLAND_DISPLAY"] = "wayland-bulls"
    env["QT_QPA_PLATFORM"] = "wayland"


def start_xvfb(env, log):
    read_end, write_end = os.pipe()
    xvfb = subprocess.Popen(
        ["Xvfb", "-displayfd", str(write_end), "-screen", "0", "1280x1024x24", "-nolisten", "tcp"],
        pass_fds=(write_end,), stdout=log, stderr=subprocess.STDOUT, env=env)
    os.close(write_end)
    with os.fdopen(read_end) as pipe:
        number = pipe.readline().strip()
    if not number:
        raise DesktopMissing("Xvfb did not start")
    env["DISPLAY"] = f":{number}"
    return xvfb


def weston_command(backend, env):
    help_text = subprocess.run(["weston", "--help"], capture_output=True, text=True, env=env)
    command = ["weston", f"--backend={backend}", "--socket=wayland-bulls", "--idle-time=0",
               "--width=1200", "--height=960"]
    if backend == "x11-backend.so":
        # Software drawing: Xvfb has no GL.
        text = help_text.stdout + help_text.stderr
        command.append("--renderer=pixman" if "--renderer" in text else "--use-pixman")
    return command


def main():
    if len(sys.argv) < 3:
        print(__doc__, file=sys.stderr)
        return 2
    desktop, command = sys.argv[1], sys.argv[2:]
    runtime = tempfile.mkdtemp(prefix="bulls-desktop.", dir="/tmp")
    os.chmod(runtime, 0o700)
    env = {k: v for k, v in os.environ.items()
           if k not in ("DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "WAYLAND_SOCKET")}
    env["XDG_RUNTIME_DIR"] = runtime
    env["BULLS_DESKTOP"] = desktop
    helpers = []
    log_path = os.path.join(runtime, "desktop.log")
    log = open(log_path, "w")
    status = 1
    try:
        if desktop in ("weston-x11",) + WINDOW_MANAGERS:
            helpers.append(start_xvfb(env, log))
        if desktop.startswith("weston"):
            backend = "headless-backend.so" if desktop == "weston-headless" else "x11-backend.so"
            helpers.append(subprocess.Popen(weston_command(backend, env), stdout=log,
                                            stderr=subprocess.STDOUT, env=env))
            use_wayland(runtime, env, 20, "weston", helpers[-1])
        elif desktop == "mutter-headless":
            helpers.append(subprocess.Popen(
                ["dbus-run-session", "--", "mutter", "--headless", "--wayland", "--no-x11",
                 "--virtual-monitor", "1280x1024", "--wayland-display", "wayland-bulls"],
                stdout=log, stderr=subprocess.STDOUT, env=env))
            use_wayland(runtime, env, 30, "mutter", helpers[-1])
        elif desktop in WINDOW_MANAGERS:
            helpers.append(subprocess.Popen([desktop, "--replace", "--sm-disable"], stdout=log,
                                            stderr=subprocess.STDOUT, env=env))
            wait_for(lambda: subprocess.run(["wmctrl", "-m"], capture_output=True,
                                            env=env).returncode == 0, 20, desktop, helpers[-1])
            env["QT_QPA_PLATFORM"] = "xcb"
        else:
            print(f"under_desktop.py: no desktop called {desktop!r}", file=sys.stderr)
            return 2
        run = subprocess.run(command, env=env, stdout=subprocess.PIPE, stderr=subprocess.STDOUT,
                             text=True, timeout=600)
        sys.stdout.write(run.stdout)
        ended = [line for line in run.stdout.splitlines() if any(f in line for f in WAYLAND_FATAL)]
        if ended:
            print(f"under_desktop.py: the compositor ended the program's connection: {ended[0]}")
        else:
            status = run.returncode
        return status
    except DesktopMissing as missing:
        print(f"under_desktop.py: {desktop}: {missing}", file=sys.stderr)
        return 1
    finally:
        for helper in reversed(helpers):
            helper.terminate()
            try:
                helper.wait(timeout=10)
            except subprocess.TimeoutExpired:
                helper.kill()
                helper.wait()
        log.close()
        seen = tail(log_path)
        if seen and (status != 0 or os.environ.get("BULLS_DESKTOP_LOG")):
            print("--- the desktop's own output, last lines:\n" + seen, file=sys.stderr)
        shutil.rmtree(runtime, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main())
