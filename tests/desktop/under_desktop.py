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
  sway             the tiling compositor, headless, as an unprivileged user (sway refuses root):
                   swaymsg asks for full screen and forces a tile; the program is a Wayland client
  sway-xwayland    the same, the program an X11 client of sway's Xwayland
  kwin             KDE's compositor with a virtual output, on a session bus of its own: its
                   scripting over D-Bus asks for maximize and full screen and tells what it allows
  kwin-xwayland    the same, the program an X11 client of KWin's Xwayland

BULLS_DESKTOP_SCREEN=WxH gives the desktop a screen of that size (weston's is 1200 x 960, every
other 1280 x 1024); QT_SCALE_FACTOR reaches the command as it is.

The command gets QT_QPA_PLATFORM, the display variables and BULLS_DESKTOP (the desktop's name),
and a runtime folder of its own, removed afterwards; under sway SWAYSOCK, under KWin the session
bus (DBUS_SESSION_BUS_ADDRESS) that KWin answers on. The folder is made in /tmp, whatever the
current folder: a Unix socket's path holds at most 107 bytes, and a build tree can be deep enough
that a compositor's socket inside it could not be made. When the desktop does not come, or the
command fails, the last lines of the desktop's own output say why.
"""

import errno
import glob
import os
import pwd
import shutil
import subprocess
import sys
import tempfile
import time

WINDOW_MANAGERS = ("metacity", "openbox")
WAYLAND_FATAL = ("Protocol error", "The Wayland connection experienced a fatal error")


def screen(default):
    """The screen's width and height: BULLS_DESKTOP_SCREEN, else the desktop's own default."""
    size = os.environ.get("BULLS_DESKTOP_SCREEN")
    if not size:
        return default
    width, height = size.split("x")
    return int(width), int(height)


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
        ["Xvfb", "-displayfd", str(write_end), "-screen", "0", "%dx%dx24" % screen((1280, 1024)),
         "-nolisten", "tcp"],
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
    width, height = screen((1200, 960))
    command = ["weston", f"--backend={backend}", "--socket=wayland-bulls", "--idle-time=0",
               f"--width={width}", f"--height={height}"]
    if backend == "x11-backend.so":
        # Software drawing: Xvfb has no GL.
        text = help_text.stdout + help_text.stderr
        command.append("--renderer=pixman" if "--renderer" in text else "--use-pixman")
    return command


def desktop_user():
    """Who runs a compositor that refuses root: BULLS_DESKTOP_USER, else nobody."""
    if os.getuid() != 0:
        return None
    return pwd.getpwnam(os.environ.get("BULLS_DESKTOP_USER", "nobody"))


def as_user(user, command):
    return command if user is None else ["runuser", "-u", user.pw_name, "--"] + command


def private_folder(parent, name, user=None):
    path = os.path.join(parent, name)
    os.mkdir(path, 0o700)
    if user is not None:
        os.chown(path, user.pw_uid, user.pw_gid)
    return path


def read_when_written(path, seconds, what, helper):
    wait_for(lambda: os.path.exists(path) and open(path).read().endswith("\n"), seconds, what,
             helper)
    return open(path).read().strip()


def start_sway(runtime, env, log, xwayland):
    """sway, headless, as an unprivileged user when run as root; its Xwayland lets the
    program's user in (X11 access is per user)."""
    user = desktop_user()
    if user is not None:
        # The user goes through the runtime folder to its own, and lists nothing there.
        os.chmod(runtime, 0o711)
    own = private_folder(runtime, "sway", user)
    display_file = os.path.join(own, "x11-display")
    config = os.path.join(own, "config")
    with open(config, "w") as out:
        out.write("output HEADLESS-1 resolution %dx%d\n" % screen((1280, 1024)))
        if xwayland:
            me = pwd.getpwuid(os.getuid()).pw_name
            out.write(f'exec "xhost +si:localuser:{me} && echo $DISPLAY > {display_file}"\n')
    sway_env = {"PATH": env.get("PATH", "/usr/bin:/bin"), "XDG_RUNTIME_DIR": own, "HOME": own,
                "WLR_BACKENDS": "headless", "WLR_RENDERER": "pixman",
                "WLR_LIBINPUT_NO_DEVICES": "1"}
    if user is not None:
        os.chown(config, user.pw_uid, user.pw_gid)
    sway = subprocess.Popen(as_user(user, ["sway", "-c", config]), stdout=log,
                            stderr=subprocess.STDOUT, env=sway_env)

    def ready():
        return ([p for p in glob.glob(os.path.join(own, "wayland-*")) if not p.endswith(".lock")]
                and glob.glob(os.path.join(own, "sway-ipc.*.sock")))
    wait_for(ready, 30, f"sway's sockets in {own}", sway)
    socket = sorted(p for p in glob.glob(os.path.join(own, "wayland-*"))
                    if not p.endswith(".lock"))[0]
    env["SWAYSOCK"] = glob.glob(os.path.join(own, "sway-ipc.*.sock"))[0]
    if xwayland:
        env["DISPLAY"] = read_when_written(display_file, 30, "sway's Xwayland", sway)
        env["QT_QPA_PLATFORM"] = "xcb"
    else:
        # The socket is the user's; the program reaches it by its path.
        env["WAYLAND_DISPLAY"] = socket
        env["QT_QPA_PLATFORM"] = "wayland"
    return sway


def kwin_program(runtime):
    """kwin_wayland, or where the file capability it carries (cap_sys_resource) stops it from
    starting here, a copy without the capability under the same name."""
    try:
        subprocess.run(["kwin_wayland", "--version"], capture_output=True, check=False)
        return "kwin_wayland"
    except OSError as failed:
        if failed.errno != errno.EPERM:
            raise
    folder = private_folder(runtime, "kwin-bin")
    copy = os.path.join(folder, "kwin_wayland")
    shutil.copyfile(shutil.which("kwin_wayland"), copy)
    os.chmod(copy, 0o755)
    return copy


def start_kwin(runtime, env, log, helpers, xwayland):
    """A session bus of our own, then KWin on it with a virtual output; the command shares the
    bus, where KWin's scripting answers."""
    home = private_folder(runtime, "home")
    read_end, write_end = os.pipe()
    bus = subprocess.Popen(["dbus-daemon", "--session", "--nofork", f"--print-address={write_end}"],
                           pass_fds=(write_end,), stdout=log, stderr=subprocess.STDOUT, env=env)
    helpers.append(bus)
    os.close(write_end)
    with os.fdopen(read_end) as pipe:
        address = pipe.readline().strip()
    if not address:
        raise DesktopMissing("the session bus did not start")
    env["DBUS_SESSION_BUS_ADDRESS"] = address
    kwin_env = dict(env, HOME=home, XDG_CONFIG_HOME=os.path.join(home, ".config"))
    width, height = screen((1280, 1024))
    command = [kwin_program(runtime), "--virtual", "--width", str(width), "--height", str(height),
               "--socket", "wayland-bulls"]
    display_file = os.path.join(runtime, "x11-display")
    if xwayland:
        # KWin starts the program it is given once its Xwayland is up, with DISPLAY set.
        script = os.path.join(runtime, "tell-display")
        with open(script, "w") as out:
            out.write(f'#!/bin/sh\necho "$DISPLAY" > {display_file}\n')
        os.chmod(script, 0o755)
        command += ["--xwayland", script]
    kwin = subprocess.Popen(command, stdout=log, stderr=subprocess.STDOUT, env=kwin_env)
    helpers.append(kwin)
    if xwayland:
        env["DISPLAY"] = read_when_written(display_file, 60, "KWin's Xwayland", kwin)
        env["QT_QPA_PLATFORM"] = "xcb"
    else:
        use_wayland(runtime, env, 60, "KWin", kwin)
    # Scripting is there once KWin has taken its name on the bus.
    wait_for(lambda: subprocess.run(
        ["dbus-send", "--session", "--print-reply", "--dest=org.kde.KWin", "/Scripting",
         "org.freedesktop.DBus.Peer.Ping"], capture_output=True, env=env).returncode == 0,
        60, "KWin's scripting on the session bus", kwin)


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
                 "--virtual-monitor", "%dx%d" % screen((1280, 1024)),
                 "--wayland-display", "wayland-bulls"],
                stdout=log, stderr=subprocess.STDOUT, env=env))
            use_wayland(runtime, env, 30, "mutter", helpers[-1])
        elif desktop in ("sway", "sway-xwayland"):
            helpers.append(start_sway(runtime, env, log, desktop == "sway-xwayland"))
        elif desktop in ("kwin", "kwin-xwayland"):
            start_kwin(runtime, env, log, helpers, desktop == "kwin-xwayland")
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
