# The project's set-up: the Debian packages that building and checking need. Run it once as
#   scripts/setup.sh          # everything scripts/test needs
#   scripts/setup.sh run      # what scripts/run needs
# (as root, or through sudo); scripts/run and scripts/test run it first. The checks themselves
# (scripts/fuzz, scripts/package-test, ctest) install nothing: they only name what is missing.
# Sourced by the other scripts for the lists and the build helpers.

bulls_root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

# bulls_build_depends [CONTROL]: the Build-Depends of debian/control, the one list of what the
# build needs, one line each in the form the set-up installs: the version and the architecture
# qualifier left out, alternatives kept as "a|b" (the first is installed when none is there), and
# what the machine's architecture or the build profiles leave out dropped. The set-up builds with
# no profile, so "<!nocheck>" (the tests' needs) is in and "<nocheck>" out.
bulls_build_depends() {
  local control=${1:-$bulls_root/debian/control} arch
  arch=$(dpkg --print-architecture 2>/dev/null || echo amd64)
  awk -v arch="$arch" '
    # True when the architecture list in brackets keeps this machine.
    function arch_ok(list,  n, a, i, neg, hit) {
      n = split(list, a, " "); neg = 0; hit = 0
      for (i = 1; i <= n; i++) {
        if (a[i] ~ /^!/) { neg = 1; if (substr(a[i], 2) == arch || substr(a[i], 2) == "any") hit = 1 }
        else if (a[i] == arch || a[i] == "any" || a[i] == "linux-any" || a[i] == arch "-any") hit = 1
      }
      return neg ? !hit : hit
    }
    # True when one of the <...> lists holds with no profile active: each of its terms negated.
    function profiles_ok(spec,  rest, list, n, t, i, ok) {
      rest = spec
      while (match(rest, /<[^>]*>/)) {
        list = substr(rest, RSTART + 1, RLENGTH - 2); rest = substr(rest, RSTART + RLENGTH)
        n = split(list, t, " "); ok = 1
        for (i = 1; i <= n; i++) if (t[i] !~ /^!/) ok = 0
        if (ok) return 1
      }
      return 0
    }
    function one(dep,  alts, n, i, alt, name, out) {
      n = split(dep, alts, "|"); out = ""
      for (i = 1; i <= n; i++) {
        alt = alts[i]
        if (match(alt, /\[[^]]*\]/) && !arch_ok(substr(alt, RSTART + 1, RLENGTH - 2))) continue
        if (alt ~ /</ && !profiles_ok(alt)) continue
        sub(/^[ \t]+/, "", alt); split(alt, name, /[ \t(\[<]+/)
        sub(/:(any|native|[a-z0-9-]+)$/, "", name[1])
        if (name[1] != "") out = out (out == "" ? "" : "|") name[1]
      }
      if (out != "") print out
    }
    /^[^ \t#]/ { field = ($0 ~ /^Build-Depends(-Arch|-Indep)?:/) }
    /^[ \t]*$/ { if (field) exit; field = 0 }
    field {
      line = $0
      if (sub(/^Build-Depends(-Arch|-Indep)?:/, "", line)) line = "," line
      deps = deps " " line
    }
    END {
      n = split(deps, d, ","); for (i = 1; i <= n; i++) if (d[i] !~ /^[ \t]*$/) one(d[i])
    }
  ' "$control"
}

# The build's packages: debian/control's Build-Depends, less debhelper-compat (the packaging's
# own, whose debhelper the packaging group below installs), and what a developer's tree builds
# beyond the package: the compiler (build-essential's, which Build-Depends takes as given), the
# benchmarks (the package builds none), the SVG module and xauth for Xvfb.
mapfile -t BULLS_PACKAGES < <(bulls_build_depends | grep -v '^debhelper-compat$')
BULLS_PACKAGES+=(g++ libbenchmark-dev qt6-svg-dev xauth)

# What the checks beyond building need: the layout check, the fuzz targets (scripts/fuzz), the
# package itself (dpkg-buildpackage and debhelper; the rest of debian/control's Build-Depends is
# above) and its check (scripts/package-test); the screen reader check; the window-state check.
BULLS_FORMAT_PACKAGES=(clang-format)
# clang builds the sanitizer tree and the fuzz targets; llvm brings the symbolizer their
# reports need.
BULLS_FUZZ_PACKAGES=(clang libclang-rt-dev llvm)
BULLS_PACKAGING_PACKAGES=(dpkg-dev build-essential debhelper git)
# The package check: lintian, hardening-check (devscripts), the AppStream and desktop entry
# validators, and the throwaway roots that autopkgtest installs the package into (debootstrap,
# mount from util-linux, and slirp4netns, the way out of each root's own network namespace); what
# debian/tests needs is installed inside those roots.
BULLS_PACKAGE_CHECK_PACKAGES=(lintian devscripts appstream desktop-file-utils autopkgtest
  debootstrap slirp4netns)
# The screen reader check (scripts/screen-reader-test): Orca and the AT-SPI bus, speech-dispatcher
# with a voice (espeak-ng is only recommended), a window manager, the key presses of xdotool, and
# unshare and mount, which give the check a PID namespace and a /proc of its own, and pgrep,
# which Orca asks whether another Orca runs.
BULLS_SCREEN_READER_PACKAGES=(orca at-spi2-core python3-pyatspi speech-dispatcher
  speech-dispatcher-espeak-ng metacity xdotool util-linux mount procps)
# The window-state check (tests/desktop): weston with Qt's Wayland plugin, headless and inside
# Xvfb, whose keys xdotool presses; metacity and openbox under Xvfb, asked through wmctrl; sway
# (run as an unprivileged user through runuser) with its Xwayland, which lets the program's user
# in through xhost, and wtype's keyboard on its seat; KWin with its own title bars (Breeze) and
# Xwayland, on a session bus of its own (dbus-daemon, dbus-send); GNOME's mutter with its
# Xwayland, in a dbus-run-session; where a window manager put a window and its frame, as it tells
# it (xwininfo, xprop: x11-utils).
BULLS_DESKTOP_PACKAGES=(weston qt6-wayland xvfb xdotool metacity openbox wmctrl python3
  sway xwayland x11-xserver-utils x11-utils wtype util-linux kwin-wayland kwin-style-breeze dbus
  mutter)
BULLS_CHECK_PACKAGES=("${BULLS_FORMAT_PACKAGES[@]}" "${BULLS_FUZZ_PACKAGES[@]}"
  "${BULLS_PACKAGING_PACKAGES[@]}" "${BULLS_PACKAGE_CHECK_PACKAGES[@]}"
  "${BULLS_SCREEN_READER_PACKAGES[@]}" "${BULLS_DESKTOP_PACKAGES[@]}")

bulls_root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

# bulls_missing_packages PKG...: those not installed, a name provided by an installed package
# counting as installed; of alternatives "a|b" none of which is there, the first.
bulls_missing_packages() {
  local pkg alt installed found
  installed=$(dpkg-query -W -f='${Status}\t${Package}, ${Provides}\n' 2>/dev/null |
    awk -F '\t' '$1 ~ /install ok installed/ { n = split($2, p, ","); for (i = 1; i <= n; i++) {
      sub(/^ +/, "", p[i]); sub(/[ (].*/, "", p[i]); if (p[i] != "") print p[i] } }' | sort -u)
  for pkg in "$@"; do
    found=
    for alt in ${pkg//|/ }; do
      grep -qxF -- "$alt" <<<"$installed" && found=1 && break
    done
    [ -n "$found" ] || printf '%s\n' "${pkg%%|*}"
  done
}

# bulls_require_packages PKG...: fails, naming them and the set-up, when any is missing.
bulls_require_packages() {
  local missing
  mapfile -t missing < <(bulls_missing_packages "$@")
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "These Debian packages are missing: ${missing[*]}" >&2
  echo "Install them with the set-up (scripts/setup.sh, as root or through sudo) or: apt-get install ${missing[*]}" >&2
  return 1
}

bulls_install_packages() {
  local missing
  mapfile -t missing < <(bulls_missing_packages "$@")
  [ ${#missing[@]} -eq 0 ] && return 0
  local cmd=(apt-get -o DPkg::Lock::Timeout=600 install -y --no-install-recommends "${missing[@]}")
  echo "Installing the missing packages: ${missing[*]}"
  if [ "$(id -u)" -eq 0 ]; then
    DEBIAN_FRONTEND=noninteractive apt-get update -qq &&
      DEBIAN_FRONTEND=noninteractive "${cmd[@]}"
  elif command -v sudo >/dev/null 2>&1 &&
    sudo env DEBIAN_FRONTEND=noninteractive apt-get update -qq &&
    sudo env DEBIAN_FRONTEND=noninteractive "${cmd[@]}"; then
    :
  else
    echo "These Debian packages are missing and could not be installed (neither root nor sudo)." >&2
    echo "Install them as root with:  apt-get install ${missing[*]}" >&2
    exit 1
  fi
}

# bulls_jobs: how many jobs a build or a test run starts at once: BULLS_JOBS when it is set (CI
# runs its stages side by side and shares the cores out among them), else one a core.
bulls_jobs() { echo "${BULLS_JOBS:-$(nproc)}"; }

# bulls_build DIR [cmake options...]: configure once, then build what changed; BULLS_TARGET, when
# set, names the one target to build (scripts/run builds the game alone).
bulls_build() {
  local dir=$1
  shift
  if [ ! -f "$dir/build.ninja" ]; then
    cmake -S "$bulls_root" -B "$dir" -G Ninja "$@" || return 1
  fi
  cmake --build "$dir" -j "$(bulls_jobs)" ${BULLS_TARGET:+--target "$BULLS_TARGET"}
}

# bulls_copy_tree DEST: the working tree as it is, tracked and new files without what git
# ignores (the builds), copied into DEST with fresh file times, as a fresh clone has them.
bulls_copy_tree() {
  local dest=$1 files
  if files=$(cd "$bulls_root" && git ls-files -co --exclude-standard 2>/dev/null |
    while IFS= read -r f; do [ -e "$f" ] && printf '%s\n' "$f"; done) && [ -n "$files" ]; then
    (cd "$bulls_root" && printf '%s\n' "$files" | tar --no-recursion -T - -cf -) | tar -xmf - -C "$dest"
  else
    (cd "$bulls_root" && tar --exclude='./build' --exclude='./build-*' -cf - .) | tar -xmf - -C "$dest"
  fi
}

# bulls_build_failure LOG: why a package build failed, from its log: the step that failed and
# what it said, then the last lines. A failing ninja's last lines are the commands that ran beside
# it, and the reason is above them (the CI jobs of scripts/ci, which show their last lines).
bulls_build_failure() {
  {
    # A grep that finds nothing must not end a caller that runs under set -e.
    grep -E -A3 '^FAILED: ' "$1" | head -n 12 || true
    grep -E -A2 '^CMake Error' "$1" | head -n 9 || true
    grep -E -m 6 'error:|Error [0-9]+$|Exec format error|Unmet build dependencies|tests FAILED' "$1" || true
    echo "... the log's last lines:"
    tail -n 4 "$1"
  } | cut -c1-300
}

# bulls_first_error LOG: the first line of a failed build's log that says what went wrong.
bulls_first_error() {
  grep -E -m 1 'Exec format error|Unmet build dependencies|CMake Error|error:|tests FAILED' "$1" |
    cut -c1-200 || true
}

# bulls_deb_sources: "URI SUITE", one line for each suite of each deb source in this machine's apt
# sources (deb822 files first, then one-line ones; a root made by debootstrap has sources.list
# alone).
bulls_deb_sources() {
  local file lists=()
  for file in /etc/apt/sources.list.d/*.sources; do
    [ -f "$file" ] || continue
    awk '
      function flush(  i, n, s) {
        if (deb && uri != "") { n = split(suites, s, " "); for (i = 1; i <= n; i++) print uri, s[i] }
        deb = 0; suites = ""; uri = ""
      }
      /^[[:space:]]*$/ { flush(); next }
      /^Types:/ { for (i = 2; i <= NF; i++) if ($i == "deb") deb = 1 }
      /^Suites:/ { for (i = 2; i <= NF; i++) suites = suites " " $i }
      /^URIs:/ { uri = $2 }
      END { flush() }
    ' "$file"
  done
  # Only the files that are there: under pipefail a missing one would fail the whole line.
  for file in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
    [ -f "$file" ] && lists+=("$file")
  done
  [ ${#lists[@]} -gt 0 ] || return 0
  sed -nE 's/^deb[[:space:]]+(\[[^]]*\][[:space:]]+)?([^[:space:]]+)[[:space:]]+([^[:space:]]+)[[:space:]].*/\2 \3/p' "${lists[@]}"
}

# bulls_own_release: this machine's release, by the name its fresh roots take. A stable's is its
# codename. Testing and unstable (debian_version "forky/sid") both give testing's codename in
# os-release; their apt sources say which of the two the machine follows (sid, unstable, testing).
bulls_own_release() {
  local codename suites suite
  codename=$(. /etc/os-release && echo "${VERSION_CODENAME:-}")
  if grep -q '/sid$' /etc/debian_version 2>/dev/null; then
    suites=$(bulls_deb_sources | awk '{ print $2 }')
    for suite in $codename sid unstable testing; do
      grep -qx -- "$suite" <<<"$suites" && { echo "$suite"; return 0; }
    done
  fi
  [ -n "$codename" ] && echo "$codename"
}

# bulls_ci_build RELEASE: the release's package build, as the packaging jobs of scripts/ci/ read
# it (its .debs, .buildinfo, .changes and build.log), in the folder bulls_ci_build_dir names
# after the call: $BULLS_CI_BUILD when CI made the build for every job, else a build made now
# the same way (BULLS_OUT=... scripts/build-in-root RELEASE) in a scratch folder, which
# bulls_ci_scratch then names for the caller to remove. Fails, with the build's last lines, when
# that build fails or leaves no package.
bulls_ci_build_dir=
bulls_ci_scratch=
bulls_ci_build() {
  local release=$1
  if [ -n "${BULLS_CI_BUILD:-}" ]; then
    bulls_ci_build_dir=$BULLS_CI_BUILD
  else
    bulls_ci_scratch=$(mktemp -d "${BULLS_ROOT_WORK:-/var/tmp}/bulls-ci-build.XXXXXX") || return 1
    bulls_ci_build_dir=$bulls_ci_scratch/out
    echo "no shared build (BULLS_CI_BUILD): building the package for $release (scripts/build-in-root)"
    if ! BULLS_OUT=$bulls_ci_build_dir "$bulls_root/scripts/build-in-root" "$release" \
      >"$bulls_ci_scratch/build-in-root.log" 2>&1; then
      tail -n 30 "$bulls_ci_scratch/build-in-root.log"
      echo "the package build for $release failed (scripts/build-in-root $release)"
      return 1
    fi
  fi
  local debs=("$bulls_ci_build_dir"/*.deb)
  if [ ! -f "$bulls_ci_build_dir/build.log" ] || [ ! -f "${debs[0]}" ]; then
    echo "$bulls_ci_build_dir holds no package build (build.log and the .debs of scripts/build-in-root)"
    return 1
  fi
}

# Run rather than sourced: install what is missing.
if [ "${BASH_SOURCE[0]}" = "$0" ]; then
  set -euo pipefail
  case "${1:-test}" in
    run) bulls_install_packages "${BULLS_PACKAGES[@]}" ;;
    test) bulls_install_packages "${BULLS_PACKAGES[@]}" "${BULLS_CHECK_PACKAGES[@]}" ;;
    # What the package check alone needs (CI checks a package made elsewhere with it).
    package)
      bulls_install_packages "${BULLS_PACKAGES[@]}" "${BULLS_PACKAGING_PACKAGES[@]}" \
        "${BULLS_PACKAGE_CHECK_PACKAGES[@]}"
      ;;
    *) echo "usage: scripts/setup.sh [run|test|package]" >&2; exit 2 ;;
  esac
fi
