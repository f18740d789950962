#!/usr/bin/env bash
# One entry point for a fresh Debian 12 machine: installs whatever is
# missing, builds, then either starts Gemscry or runs every test.
#
#   tools/gemscry.sh run    build a Release binary and start it
#   tools/gemscry.sh test   build and run the whole test suite
#
# Run it as root or as a user who may sudo; it only asks apt for packages
# that are not installed yet, so a second run goes straight to the build.
set -euo pipefail

top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build="${GEMSCRY_BUILD_DIR:-$top/build}"

build_packages=(cmake ninja-build g++ qt6-base-dev qt6-base-dev-tools qt6-qpa-plugins fonts-dejavu-core)
test_packages=(xvfb xauth xdotool x11-utils python3-pyatspi at-spi2-core dbus-x11 desktop-file-utils appstream dpkg-dev file x11-xkb-utils)

as_root() {
    if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi
}

install_missing() {
    local missing=() p
    for p in "$@"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    echo "Installing: ${missing[*]}"
    as_root apt-get update -qq
    as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

configure_and_build() {
    if [ ! -f "$build/build.ninja" ]; then
        cmake -S "$top" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release
    fi
    cmake --build "$build"
}

case "${1:-}" in
run)
    install_missing "${build_packages[@]}"
    configure_and_build
    exec "$build/gemscry"
    ;;
test)
    install_missing "${build_packages[@]}" "${test_packages[@]}"
    configure_and_build
    ctest --test-dir "$build" --output-on-failure --timeout 300 -j "$(nproc)"
    ;;
*)
    echo "usage: $0 run|test" >&2
    exit 2
    ;;
esac
