# Shared by scripts/run and scripts/test: install the Debian packages that are missing and
# configure and build a CMake tree. Sourced, not run.

BULLS_PACKAGES=(
  g++ cmake ninja-build pkg-config
  qt6-base-dev libgl-dev qt6-svg-dev
  libgtest-dev libbenchmark-dev
  fonts-liberation2
  xvfb xauth
)

# What the checks beyond building need: the layout check, the fuzz targets (scripts/fuzz), the
# package itself (dpkg-buildflags, dpkg-shlibdeps) and its check (scripts/package-test): the
# distribution's checkers, man for the manual pages, and what starts the game under X11 (xprop)
# and under a headless Wayland compositor (weston, Qt's plugin); the screen reader check.
BULLS_FORMAT_PACKAGES=(clang-format)
BULLS_FUZZ_PACKAGES=(clang-14 libclang-rt-14-dev)
BULLS_PACKAGING_PACKAGES=(dpkg-dev)
BULLS_PACKAGE_CHECK_PACKAGES=(lintian appstream desktop-file-utils man-db x11-utils weston qt6-wayland)
# The screen reader check (scripts/screen-reader-test): Orca and the AT-SPI bus, speech-dispatcher
# with a voice (espeak-ng is only recommended), a window manager, the key presses of xdotool, and
# pgrep to see whether an Orca runs already.
BULLS_SCREEN_READER_PACKAGES=(orca at-spi2-core python3-pyatspi speech-dispatcher
  speech-dispatcher-espeak-ng metacity xdotool procps)
BULLS_CHECK_PACKAGES=("${BULLS_FORMAT_PACKAGES[@]}" "${BULLS_FUZZ_PACKAGES[@]}"
  "${BULLS_PACKAGING_PACKAGES[@]}" "${BULLS_PACKAGE_CHECK_PACKAGES[@]}"
  "${BULLS_SCREEN_READER_PACKAGES[@]}")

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

# bulls_build DIR [cmake options...]: configure once, then build what changed.
bulls_build() {
  local dir=$1
  shift
  if [ ! -f "$dir/build.ninja" ]; then
    cmake -S "$bulls_root" -B "$dir" -G Ninja "$@" || return 1
  fi
  cmake --build "$dir" -j "$(nproc)"
}

# The time every file of the Debian package carries, so that one commit gives one package: the
# caller's SOURCE_DATE_EPOCH, else the last commit's date, else (outside git) the date of the
# changelog's last entry.
bulls_source_date_epoch() {
  if [ -n "${SOURCE_DATE_EPOCH:-}" ]; then
    echo "$SOURCE_DATE_EPOCH"
  else
    git -C "$bulls_root" log -1 --format=%ct 2>/dev/null ||
      dpkg-parsechangelog -l "$bulls_root/data/changelog" -S Timestamp
  fi
}
