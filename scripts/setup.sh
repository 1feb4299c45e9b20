# Shared by scripts/run and scripts/test: install the Debian packages that are missing and
# configure and build a CMake tree. Sourced, not run.

BULLS_PACKAGES=(
  g++ cmake ninja-build pkg-config
  qt6-base-dev libgl-dev qt6-svg-dev
  qt6-base-private-dev
  libgtest-dev libbenchmark-dev
  fonts-liberation2
  xvfb xauth
)

# What the checks beyond building need: the layout check, the fuzz targets (scripts/fuzz), the
# package itself (dpkg-buildpackage and debhelper; the rest of debian/control's Build-Depends is
# above) and its check (scripts/package-test): the distribution's checkers, autopkgtest and what
# debian/tests needs, man for the manual pages, and what starts the game under X11 (xprop) and
# under a headless Wayland compositor (weston, Qt's plugin); the screen reader check.
BULLS_FORMAT_PACKAGES=(clang-format)
# clang builds the sanitizer tree and the fuzz targets; llvm brings the symbolizer their
# reports need.
BULLS_FUZZ_PACKAGES=(clang libclang-rt-dev llvm)
BULLS_PACKAGING_PACKAGES=(dpkg-dev build-essential debhelper git)
BULLS_PACKAGE_CHECK_PACKAGES=(lintian autopkgtest python3-xlib appstream desktop-file-utils man-db
  x11-utils weston qt6-wayland)
# The screen reader check (scripts/screen-reader-test): Orca and the AT-SPI bus, speech-dispatcher
# with a voice (espeak-ng is only recommended), a window manager, the key presses of xdotool, and
# unshare and mount, which give the check a PID namespace and a /proc of its own, and pgrep,
# which Orca asks whether another Orca runs.
BULLS_SCREEN_READER_PACKAGES=(orca at-spi2-core python3-pyatspi speech-dispatcher
  speech-dispatcher-espeak-ng metacity xdotool util-linux mount procps)
# The window-state check (tests/desktop): weston with Qt's Wayland plugin, headless and inside
# Xvfb, whose keys xdotool presses; metacity and openbox under Xvfb, asked through wmctrl.
BULLS_DESKTOP_PACKAGES=(weston qt6-wayland xvfb xdotool metacity openbox wmctrl python3)
BULLS_CHECK_PACKAGES=("${BULLS_FORMAT_PACKAGES[@]}" "${BULLS_FUZZ_PACKAGES[@]}"
  "${BULLS_PACKAGING_PACKAGES[@]}" "${BULLS_PACKAGE_CHECK_PACKAGES[@]}"
  "${BULLS_SCREEN_READER_PACKAGES[@]}" "${BULLS_DESKTOP_PACKAGES[@]}")

bulls_root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

bulls_missing_packages() {
  local pkg
  for pkg in "$@"; do
    if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed'; then
      printf '%s\n' "$pkg"
    fi
  done
}

bulls_install_packages() {
  local missing
  mapfile -t missing < <(bulls_missing_packages "$@")
  [ ${#missing[@]} -eq 0 ] && return 0
  local cmd=(apt-get install -y --no-install-recommends "${missing[@]}")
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

# bulls_build DIR [cmake options...]: configure once, then build what changed; BULLS_TARGET, when
# set, names the one target to build (scripts/run builds the game alone).
bulls_build() {
  local dir=$1
  shift
  if [ ! -f "$dir/build.ninja" ]; then
    cmake -S "$bulls_root" -B "$dir" -G Ninja "$@" || return 1
  fi
  cmake --build "$dir" -j "$(nproc)" ${BULLS_TARGET:+--target "$BULLS_TARGET"}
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
