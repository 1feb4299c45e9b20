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
                   program's own requests only
  mutter-xwayland  the same, the program an X11 client of mutter's Xwayland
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

Every wait is bounded well inside ctest's 300 s: the desktop must be up within DESKTOP_SECONDS
of the start, the command must print its first line within FIRST_LINE_SECONDS of its own start
(a client stuck on its first connection says nothing), and everything must be over within
RUN_SECONDS of the start. What did not come is named; the desktop and the command are ended,
each with whatever it started.
"""

import errno
import glob
import os
import pwd
import select
import shutil
import signal
import subprocess
import sys
import tempfile
import threading
import time

WINDOW_MANAGERS = ("metacity", "openbox")
WAYLAND_FATAL = ("Protocol error", "The Wayland connection experienced a fatal error")

# The slowest row takes about 30 s to run and a desktop about 2 s to come up, on a loaded machine
# a few times that.
DESKTOP_SECONDS = 60
FIRST_LINE_SECONDS = 30
RUN_SECONDS = 240
# A short call to a desktop's own tool (its --help, wmctrl, dbus-send) that does not answer.
TOOL_SECONDS = 10
# Until the desktop's processes have ended after being asked to.
ENDING_SECONDS = 5


def screen(default):
    """The screen's width and height: BULLS_DESKTOP_SCREEN, else the desktop's own default."""
    size = os.environ.get("BULLS_DESKTOP_SCREEN")
    if not size:
        return default
    width, height = size.split("x")
    return int(width), int(height)


class DesktopMissing(Exception):
    """What the command needs of the desktop did not come."""


class Overdue(Exception):
    """The run as a whole took longer than it may, or was stopped."""


# When the desktop must be up, whichever of its waits it is in (set by main).
desktop_deadline = time.monotonic() + DESKTOP_SECONDS


def wait_for(predicate, seconds, what, helper=None):
    deadline = min(time.monotonic() + seconds, desktop_deadline)
    while True:
        if predicate():
            return
        if helper is not None and helper.poll() is not None:
            raise DesktopMissing(f"{what} did not come: the program ended with exit code "
                                 f"{helper.returncode}")
        if time.monotonic() >= deadline:
            break
        time.sleep(0.05)
    raise DesktopMissing(f"{what} did not come within {seconds} s" if deadline < desktop_deadline
                         else f"{what} did not come: the desktop was not up within "
                         f"{DESKTOP_SECONDS} s")


def start(command, log, **options):
    """A desktop's process, in a process group of its own so that whatever it starts ends with
    it; a program that is not there is named."""
    try:
        return subprocess.Popen(command, stdout=log, stderr=subprocess.STDOUT,
                                start_new_session=True, **options)
    except OSError as failed:
        raise DesktopMissing(f"{command[0]} could not be started: {failed.strerror}") from None


def answers(command, env):
    """Whether a desktop's tool ran and succeeded; one that hangs counts as a no."""
    try:
        return subprocess.run(command, capture_output=True, env=env,
                              timeout=TOOL_SECONDS).returncode == 0
    except subprocess.TimeoutExpired:
        return False
    except OSError as failed:
        raise DesktopMissing(f"{command[0]} could not be started: {failed.strerror}") from None


def read_line(fd, what, helper):
    """The first line a helper writes to the pipe `fd`, which it was given to tell its address
    or display on."""
    seen = b""
    with os.fdopen(fd, "rb") as pipe:
        while not seen.endswith(b"\n"):
            left = desktop_deadline - time.monotonic()
            if left <= 0:
                raise DesktopMissing(f"{what} did not come: the desktop was not up within "
                                     f"{DESKTOP_SECONDS} s")
            if select.select([pipe], [], [], left)[0]:
                part = os.read(fd, 256)
                if not part:
                    break
                seen += part
    line = seen.decode(errors="replace").strip()
    if not line:
        helper.poll()
        raise DesktopMissing(f"{what} did not come: the program ended with exit code "
                             f"{helper.returncode}" if helper.returncode is not None
                             else f"{what} did not come: the program closed its pipe")
    return line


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


def start_xvfb(env, log, helpers):
    read_end, write_end = os.pipe()
    try:
        xvfb = start(["Xvfb", "-displayfd", str(write_end), "-screen", "0",
                      "%dx%dx24" % screen((1280, 1024)), "-nolisten", "tcp"], log,
                     pass_fds=(write_end,), env=env)
    finally:
        os.close(write_end)
    helpers.append(xvfb)
    env["DISPLAY"] = ":" + read_line(read_end, "Xvfb's display", xvfb)


def weston_command(backend, env):
    try:
        help_text = subprocess.run(["weston", "--help"], capture_output=True, text=True, env=env,
                                   timeout=TOOL_SECONDS)
    except subprocess.TimeoutExpired:
        raise DesktopMissing(f"weston --help did not answer within {TOOL_SECONDS} s") from None
    except OSError as failed:
        raise DesktopMissing(f"weston could not be started: {failed.strerror}") from None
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


def start_sway(runtime, env, log, helpers, xwayland):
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
    if shutil.which("sway", path=sway_env["PATH"]) is None:
        # runuser would start and say it only in the log.
        raise DesktopMissing("sway could not be started: it is not on the PATH")
    sway = start(as_user(user, ["sway", "-c", config]), log, env=sway_env)
    helpers.append(sway)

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


def kwin_program(runtime):
    """kwin_wayland, or where the file capability it carries (cap_sys_resource) stops it from
    starting here, a copy without the capability under the same name."""
    try:
        subprocess.run(["kwin_wayland", "--version"], capture_output=True, check=False,
                       timeout=TOOL_SECONDS)
        return "kwin_wayland"
    except subprocess.TimeoutExpired:
        raise DesktopMissing(f"kwin_wayland --version did not answer within {TOOL_SECONDS} s") \
            from None
    except OSError as failed:
        if failed.errno != errno.EPERM:
            raise DesktopMissing(f"kwin_wayland could not be started: {failed.strerror}") \
                from None
    folder = private_folder(runtime, "kwin-bin")
    copy = os.path.join(folder, "kwin_wayland")
    shutil.copyfile(shutil.which("kwin_wayland"), copy)
    os.chmod(copy, 0o755)
    return copy


def make_x11_socket_folder():
    """/tmp/.X11-unix as systemd-tmpfiles makes it (x11.conf): everyone's, sticky."""
    folder = "/tmp/.X11-unix"
    try:
        os.mkdir(folder)
    except FileExistsError:
        return
    os.chmod(folder, 0o1777)


def start_kwin(runtime, env, log, helpers, xwayland):
    """A session bus of our own, then KWin on it with a virtual output; the command shares the
    bus, where KWin's scripting answers."""
    home = private_folder(runtime, "home")
    read_end, write_end = os.pipe()
    try:
        bus = start(["dbus-daemon", "--session", "--nofork", f"--print-address={write_end}"],
                    log, pass_fds=(write_end,), env=env)
    finally:
        os.close(write_end)
    helpers.append(bus)
    env["DBUS_SESSION_BUS_ADDRESS"] = read_line(read_end, "the session bus's address", bus)
    kwin_env = dict(env, HOME=home, XDG_CONFIG_HOME=os.path.join(home, ".config"))
    width, height = screen((1280, 1024))
    command = [kwin_program(runtime), "--virtual", "--width", str(width), "--height", str(height),
               "--socket", "wayland-bulls"]
    display_file = os.path.join(runtime, "x11-display")
    if xwayland:
        # KWin puts its Xwayland's sockets in /tmp/.X11-unix and will not make the folder
        # ("/tmp/.X11-unix does not exist"): a booted system has it (systemd-tmpfiles), and so
        # has a run whose earlier rows started an X server, but a fresh root running this row
        # alone has not.
        make_x11_socket_folder()
        # KWin starts the program it is given once its Xwayland is up, with DISPLAY set.
        script = os.path.join(runtime, "tell-display")
        with open(script, "w") as out:
            out.write(f'#!/bin/sh\necho "$DISPLAY" > {display_file}\n')
        os.chmod(script, 0o755)
        command += ["--xwayland", script]
    kwin = start(command, log, env=kwin_env)
    helpers.append(kwin)
    if xwayland:
        env["DISPLAY"] = read_when_written(display_file, 60, "KWin's Xwayland", kwin)
        env["QT_QPA_PLATFORM"] = "xcb"
    else:
        use_wayland(runtime, env, 60, "KWin", kwin)
    # Scripting is there once KWin has taken its name on the bus.
    wait_for(lambda: answers(
        ["dbus-send", "--session", "--print-reply", "--dest=org.kde.KWin", "/Scripting",
         "org.freedesktop.DBus.Peer.Ping"], env),
        60, "KWin's scripting on the session bus", kwin)


def start_mutter(runtime, env, log, helpers, xwayland):
    """GNOME's compositor with a virtual monitor, on a session bus of its own."""
    command = ["dbus-run-session", "--", "mutter", "--headless", "--wayland",
               "--virtual-monitor", "%dx%d" % screen((1280, 1024)),
               "--wayland-display", "wayland-bulls"]
    display_file = os.path.join(runtime, "x11-display")
    if xwayland:
        # mutter starts its Xwayland itself and then the command it is given, with the display
        # and its authority set; it ends when that command ends, so the command stays.
        command += ["--", "/bin/sh", "-c",
                    f'echo "$DISPLAY $XAUTHORITY" > {display_file}; exec sleep infinity']
    else:
        command.append("--no-x11")
    mutter = start(command, log, env=env)
    helpers.append(mutter)
    if xwayland:
        display, _, authority = read_when_written(display_file, 30, "mutter's Xwayland",
                                                  mutter).partition(" ")
        env["DISPLAY"] = display
        env["XAUTHORITY"] = authority
        env["QT_QPA_PLATFORM"] = "xcb"
    else:
        use_wayland(runtime, env, 30, "mutter", mutter)


def run_command(command, env):
    """Runs the command, its output passed on line by line as it comes; its exit code and its
    lines. Raises Overdue when it says nothing within FIRST_LINE_SECONDS."""
    try:
        program = subprocess.Popen(command, env=env, stdout=subprocess.PIPE,
                                   stderr=subprocess.STDOUT, text=True, errors="replace",
                                   start_new_session=True)
    except OSError as failed:
        raise DesktopMissing(f"{command[0]} could not be started: {failed.strerror}") from None
    lines = []
    spoke = threading.Event()

    def pass_on():
        for line in program.stdout:
            lines.append(line.rstrip("\n"))
            sys.stdout.write(line)
            sys.stdout.flush()
            spoke.set()
        spoke.set()
    reader = threading.Thread(target=pass_on, daemon=True)
    reader.start()
    try:
        if not spoke.wait(FIRST_LINE_SECONDS):
            raise Overdue(f"{command[0]} printed nothing within {FIRST_LINE_SECONDS} s of its "
                          "start (stuck on its first connection?)")
        program.wait()
        reader.join(TOOL_SECONDS)
        return program.returncode, lines
    except Overdue as late:
        if lines:
            late.args = (f"{late.args[0]}; its last line: {lines[-1]}",)
        raise
    finally:
        if program.poll() is None:
            end_groups([program], signal.SIGKILL)
            program.wait()


def end_groups(processes, how):
    for process in processes:
        try:
            os.killpg(process.pid, how)
        except OSError:
            pass


def end_desktop(helpers):
    """Asks each helper and whatever it started to end, at once, then makes them."""
    end_groups(helpers, signal.SIGTERM)
    deadline = time.monotonic() + ENDING_SECONDS
    for helper in helpers:
        try:
            helper.wait(timeout=max(0.1, deadline - time.monotonic()))
        except subprocess.TimeoutExpired:
            pass
    # Their groups, the helpers' children included, even where a helper has ended.
    end_groups(helpers, signal.SIGKILL)
    for helper in helpers:
        helper.wait()


def overdue(number, _frame):
    signal.alarm(0)
    if number == signal.SIGALRM:
        raise Overdue(f"the run did not end within {RUN_SECONDS} s of its start")
    raise Overdue(f"stopped by signal {signal.Signals(number).name}")


def main():
    global desktop_deadline
    if len(sys.argv) < 3:
        print(__doc__, file=sys.stderr)
        return 2
    desktop, command = sys.argv[1], sys.argv[2:]
    desktop_deadline = time.monotonic() + DESKTOP_SECONDS
    # The runner's own watchdog: whatever it waits in, it ends in time and cleans up.
    signal.signal(signal.SIGALRM, overdue)
    signal.signal(signal.SIGTERM, overdue)
    signal.alarm(RUN_SECONDS)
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
            start_xvfb(env, log, helpers)
        if desktop.startswith("weston"):
            backend = "headless-backend.so" if desktop == "weston-headless" else "x11-backend.so"
            helpers.append(start(weston_command(backend, env), log, env=env))
            use_wayland(runtime, env, 20, "weston", helpers[-1])
        elif desktop in ("mutter-headless", "mutter-xwayland"):
            start_mutter(runtime, env, log, helpers, desktop == "mutter-xwayland")
        elif desktop in ("sway", "sway-xwayland"):
            start_sway(runtime, env, log, helpers, desktop == "sway-xwayland")
        elif desktop in ("kwin", "kwin-xwayland"):
            start_kwin(runtime, env, log, helpers, desktop == "kwin-xwayland")
        elif desktop in WINDOW_MANAGERS:
            helpers.append(start([desktop, "--replace", "--sm-disable"], log, env=env))
            wait_for(lambda: answers(["wmctrl", "-m"], env), 20, desktop, helpers[-1])
            env["QT_QPA_PLATFORM"] = "xcb"
        else:
            print(f"under_desktop.py: no desktop called {desktop!r}", file=sys.stderr)
            return 2
        returncode, lines = run_command(command, env)
        ended = [line for line in lines if any(f in line for f in WAYLAND_FATAL)]
        if ended:
            print(f"under_desktop.py: the compositor ended the program's connection: {ended[0]}")
        else:
            status = returncode
        return status
    except DesktopMissing as missing:
        print(f"under_desktop.py: {desktop}: {missing}", file=sys.stderr)
        return 1
    except Overdue as late:
        print(f"under_desktop.py: {desktop}: {late}", file=sys.stderr)
        return 1
    finally:
        signal.alarm(0)
        # The cleaning up is bounded by itself, and not to be cut short.
        signal.signal(signal.SIGTERM, signal.SIG_IGN)
        end_desktop(helpers)
        log.close()
        seen = tail(log_path)
        if seen and (status != 0 or os.environ.get("BULLS_DESKTOP_LOG")):
            print("--- the desktop's own output, last lines:\n" + seen, file=sys.stderr)
        shutil.rmtree(runtime, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main())
