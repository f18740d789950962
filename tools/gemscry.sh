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
test_packages=(xvfb xauth xdotool x11-utils python3-pyatspi at-spi2-core dbus-x11 desktop-file-utils appstream dpkg-dev file clang libclang-rt-14-dev x11-xkb-utils openbox wmctrl weston xwayland qt6-wayland python3-xlib lintian orca speech-dispatcher procps)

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

    # The whole suite again with AddressSanitizer and UndefinedBehaviorSanitizer:
    # any report fails the test it shows up in. Now and then LeakSanitizer's
    # tracer crashes on a bogus dynamic-TLS range its own __tls_get_addr hook
    # recorded (seen with both gcc's and clang's runtime on this glibc), so
    # that hook is off; leaks in our code, which has no dynamic TLS, still show.
    asan="$build-asan"
    if [ ! -f "$asan/build.ninja" ]; then
        cmake -S "$top" -B "$asan" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_COMPILER=clang++ \
            -DGEMSCRY_SANITIZE=ON -DGEMSCRY_BUILD_TOOLS=OFF
    fi
    cmake --build "$asan"
    ASAN_OPTIONS=halt_on_error=1:detect_leaks=1:intercept_tls_get_addr=0 \
        UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
        LSAN_OPTIONS="suppressions=$top/tests/lsan.supp:print_suppressions=0" \
        ctest --test-dir "$asan" --output-on-failure --timeout 300 -j "$(nproc)"

    # The fuzz targets, in a clang tree of their own, all at once for a
    # minute (GEMSCRY_FUZZ_SECONDS).
    fuzz="$build-fuzz"
    if [ ! -f "$fuzz/build.ninja" ]; then
        cmake -S "$top" -B "$fuzz" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
            -DGEMSCRY_FUZZ=ON -DGEMSCRY_BUILD_TOOLS=OFF -DBUILD_TESTING=OFF
    fi
    cmake --build "$fuzz" --target gemscry_fuzzers
    "$top/tests/fuzz/run.sh" "$fuzz" "${GEMSCRY_FUZZ_SECONDS:-60}"
    ;;
*)
    echo "usage: $0 run|test" >&2
    exit 2
    ;;
esac
