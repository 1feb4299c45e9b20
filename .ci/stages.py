#!/usr/bin/env python3
"""CI's stages, side by side.

Every stage is one command: a stage of the README's test command on this machine, a build of the
package as a build daemon builds it, the whole test command in a fresh root of another release,
or one job of Debian's packaging pipeline. Stages run side by side in a few slots, the cores
shared out among them (BULLS_JOBS), the longest first; a stage that reads another's result (a
package build) starts when that one has passed. Each stage's output goes to its own log; the
summary at the end gives each stage's result and time, and the last lines of each that failed.

    .ci/run                 every stage
    .ci/run STAGE...        those stages, and the ones they read from
    .ci/run --list          the stages, with what each runs

BULLS_CI_SLOTS sets how many stages run at once (default a third of the cores, at least 2),
BULLS_CI_LOGS where the logs go (default build/ci).
"""

import os
import shlex
import shutil
import signal
import subprocess
import sys
import time
from pathlib import Path

TREE = Path(__file__).resolve().parent.parent
# A stage that runs longer is ended: CI as a whole has 90 minutes.
STAGE_LIMIT = 50 * 60
SHOWN_LINES = 60


class Stage:
    def __init__(self, key, title, command, after=(), needs=(), env=None):
        self.key = key
        self.title = title
        self.command = command
        self.after = list(after)  # must have ended first, whatever their result
        self.needs = list(needs)  # must have passed first
        self.env = env or {}
        self.process = None
        self.log = None
        self.begin = None
        self.seconds = None
        self.result = None  # "passed", "FAILED", "not run"


NAMES = {"bookworm": "Debian 12 (bookworm)", "trixie": "Debian 13 (trixie)",
         "forky": "Debian testing (forky)", "sid": "Debian unstable (sid)"}


def own_release():
    try:
        for line in Path("/etc/os-release").read_text().splitlines():
            if line.startswith("VERSION_CODENAME="):
                return line.split("=", 1)[1].strip('"')
    except OSError:
        pass
    return "bookworm"


def plan(logs):
    own = own_release()
    version = Path("/etc/debian_version").read_text().strip()
    builds = logs / "packages"
    stages = []

    def add(*args, **kwargs):
        stages.append(Stage(*args, **kwargs))

    # The package of each release, as its build daemons build it; the checks that read a package
    # (blhc, piuparts, nocheck's comparison, the Debian 12 package in Debian 13) share these.
    add(f"build-{own}", f"{NAMES.get(own, own)} as a build daemon builds it",
        ["bash", "scripts/build-in-root", own], env={"BULLS_OUT": str(builds / own)})
    # The longest stage first: every stage of scripts/test in a fresh testing root.
    add("root-forky", "Debian testing (forky) in a fresh root: scripts/test",
        ["bash", "scripts/test-in-root", "forky"])
    # scripts/test in a fresh Debian 13 root, with its own Qt, debhelper and lintian.
    add("root-trixie", f"{NAMES['trixie']} in a fresh root: scripts/test",
        ["bash", "scripts/test-in-root", "trixie"])
    # The README's test command on this machine, stage by stage, in its own two trees: the
    # sanitizer tree alone, the GCC tree's stages one after another.
    test_stages = subprocess.run(["bash", "scripts/test", "--list"], cwd=TREE, check=True,
                                 capture_output=True, text=True).stdout.split()
    previous = None
    for name in test_stages:
        add(f"host-{name}", f"Debian {version} (this machine): scripts/test {name}",
            ["bash", "scripts/test", name], after=[previous] if previous else [])
        if name != "unit-asan":
            previous = f"host-{name}"
    # This release's package in a fresh Debian 13 root, where Qt's libraries have other names
    # (libqt6core6t64): lintian on it, and apt refuses to install it, since it depends on its
    # own Qt's private ABI.
    add(f"{own}-in-trixie", f"the {NAMES.get(own, own)} package checked in {NAMES['trixie']}",
        ["bash", "-c", 'debs=("$BULLS_BUILD"/bulls-and-cows_*_amd64.deb) && '
         'BULLS_CARRY="${debs[0]}" exec bash scripts/test-in-root trixie "scripts/setup.sh package '
         '&& BULLS_DEB=/carry/$(basename "${debs[0]}") scripts/package-test"'],
        needs=[f"build-{own}"], env={"BULLS_BUILD": str(builds / own)})
    add("build-trixie", f"{NAMES['trixie']} as a build daemon builds it",
        ["bash", "scripts/build-in-root", "trixie"], env={"BULLS_OUT": str(builds / "trixie")})
    # Uploads go to unstable, and its build daemons build them there.
    add("build-sid", f"{NAMES['sid']} as a build daemon builds it",
        ["bash", "scripts/build-in-root", "sid"], env={"BULLS_OUT": str(builds / "sid")})
    # Debian's packaging pipeline, job by job, on this machine's release.
    shared = {"BULLS_CI_BUILD": str(builds / own)}
    for job, title, reads in [
        ("i386", "the package built and its suite run on i386", False),
        ("arm64-cross", "the arm64 cross build, its game run under qemu-user", False),
        ("reprotest", "the package built twice under reprotest's variations", False),
        ("twice", "two builds in a row in one tree", False),
        ("nocheck", "the nocheck build profile, its package compared", True),
        ("blhc", "blhc over the build daemon's log", True),
        ("piuparts", "piuparts: installed, removed and purged", True),
        ("wrap-and-sort", "debian/ as unstable's wrap-and-sort -ast writes it", False),
    ]:
        add(job, f"{NAMES.get(own, own)}: {title}", ["bash", f"scripts/ci/{job}", own],
            needs=[f"build-{own}"] if reads else [], env=shared if reads else {})
    # This machine's windows and screen reader last, on a machine no longer building: Qt 6.4's
    # Wayland plugin, under the load of the builds beside it, once crashed in its own event
    # thread (wl_proxy_unref's assertion, a sway row); the roots' desktops are later Qts.
    quiet = {"host-screen-reader", "host-desktop"}
    for stage in stages:
        if stage.key in quiet:
            stage.after += [s.key for s in stages if s.key not in quiet]
    return stages


def wanted(stages, keys):
    """The stages named, with every stage they wait for."""
    by_key = {s.key: s for s in stages}
    unknown = [k for k in keys if k not in by_key]
    if unknown:
        sys.exit(f".ci/run: no stage called {', '.join(unknown)}; .ci/run --list names them")
    chosen = set()
    todo = list(keys)
    while todo:
        key = todo.pop()
        if key in chosen:
            continue
        chosen.add(key)
        todo += by_key[key].needs
    return [s for s in stages if s.key in chosen]


def say(text):
    print(text, flush=True)


def start(stage, logs, jobs):
    stage.log = logs / f"{stage.key}.log"
    # What a stage leaves for others is its own run's alone.
    if "BULLS_OUT" in stage.env:
        shutil.rmtree(stage.env["BULLS_OUT"], ignore_errors=True)
    env = dict(os.environ, BULLS_JOBS=str(jobs), **stage.env)
    stage.begin = time.monotonic()
    with open(stage.log, "wb") as log:
        stage.process = subprocess.Popen(stage.command, cwd=TREE, env=env, stdout=log,
                                         stderr=subprocess.STDOUT, stdin=subprocess.DEVNULL,
                                         start_new_session=True)
    say(f"=== start {stage.key}: {stage.title}")


def end(stage, result):
    stage.result = result
    stage.seconds = round(time.monotonic() - stage.begin) if stage.begin else 0
    say(f"=== {stage.key} {result} in {stage.seconds} s")


def stop_group(stage):
    try:
        os.killpg(stage.process.pid, signal.SIGTERM)
        stage.process.wait(30)
    except (ProcessLookupError, subprocess.TimeoutExpired):
        try:
            os.killpg(stage.process.pid, signal.SIGKILL)
        except ProcessLookupError:
            pass
        stage.process.wait()


def run(stages, slots, jobs, logs):
    pending = list(stages)
    running = []
    done = {}
    while pending or running:
        for stage in list(pending):
            blocked = [k for k in stage.needs if done.get(k, "passed") != "passed" and k in done]
            if blocked:
                pending.remove(stage)
                stage.begin = None
                end(stage, "not run")
                stage.why = f"{', '.join(blocked)} did not pass"
                done[stage.key] = stage.result
        keys = {s.key for s in stages}
        for stage in list(pending):
            if len(running) >= slots:
                break
            waits = [k for k in stage.after + stage.needs if k in keys and k not in done]
            if not waits:
                pending.remove(stage)
                start(stage, logs, jobs)
                running.append(stage)
        time.sleep(1)
        for stage in list(running):
            code = stage.process.poll()
            if code is None and time.monotonic() - stage.begin > STAGE_LIMIT:
                stop_group(stage)
                with open(stage.log, "a") as log:
                    log.write(f"\n.ci/run: ended after {STAGE_LIMIT} s\n")
                code = -1
            if code is not None:
                running.remove(stage)
                end(stage, "passed" if code == 0 else "FAILED")
                done[stage.key] = stage.result


def main(argv):
    logs = Path(os.environ.get("BULLS_CI_LOGS", TREE / "build" / "ci"))
    stages = plan(logs)
    if argv[:1] == ["--list"]:
        for s in stages:
            say(f"{s.key:20} {s.title}\n{'':20} {shlex.join(s.command)}")
        return 0
    if argv:
        stages = wanted(stages, argv)
    cores = len(os.sched_getaffinity(0))
    # At least two. On two cores three stages at once leave the sanitizer tree's random play a
    # third of a core, and it outlasts its four minutes; two keep the cores busy (95 % of a run).
    slots = int(os.environ.get("BULLS_CI_SLOTS", max(2, cores // 3)))
    jobs = max(2, (2 * cores) // slots)
    logs.mkdir(parents=True, exist_ok=True)
    say(f"=== {len(stages)} stages, {slots} at a time, {jobs} jobs each, logs in {logs}")
    began = time.monotonic()

    def interrupted(signum, frame):
        for stage in stages:
            if stage.process and stage.process.poll() is None:
                stop_group(stage)
        sys.exit(130)

    signal.signal(signal.SIGTERM, interrupted)
    signal.signal(signal.SIGINT, interrupted)
    run(stages, slots, jobs, logs)

    failed = [s for s in stages if s.result != "passed"]
    for stage in failed:
        say(f"\n=== {stage.key} {stage.result}: {stage.title}")
        if stage.result == "not run":
            say(f"    not run: {stage.why}")
            continue
        lines = stage.log.read_text(errors="replace").splitlines()
        say(f"    its last {min(SHOWN_LINES, len(lines))} lines ({stage.log}):")
        for line in lines[-SHOWN_LINES:]:
            say(f"    {line}")
    say("\n=== every stage")
    for stage in stages:
        say(f"   {stage.key:18} {stage.result:8} {stage.seconds:5} s   {stage.title}")
    say(f"=== CI took {round(time.monotonic() - began)} s")
    say(f"stages: {len(stages) - len(failed)} passed, {len(failed)} failed")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
