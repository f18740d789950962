#!/usr/bin/env bash
# One entry point for a fresh Debian 12 or 13 machine: installs whatever is
# missing, builds, then either starts Gemscry or runs every test.
#
#   tools/gemscry.sh run               build a Release binary and start it
#   tools/gemscry.sh test [STAGE...]   build and run the whole test suite
#
# The stages of `test`, in this order; without any named, all of them:
#   release    the Release build and every test of it (package checks too)
#   sanitize   the whole suite again in a build with the sanitizers
#   fuzz       each libFuzzer target for a minute
#   debian13   on Debian 12 only: the same command again in a minimal
#              Debian 13 tree (tools/debian13.sh), with the stages that
#              GEMSCRY_DEBIAN13_STAGES names (default all three)
#   packages   nothing but installing what the tests need
#
# Run it as root or as a user who may sudo; it only asks apt for packages
# that are not installed yet, so a second run goes straight to the build.
set -euo pipefail

top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build="${GEMSCRY_BUILD_DIR:-$top/build}"

build_packages=(cmake ninja-build g++ libxcb1-dev qt6-base-dev qt6-base-dev-tools fonts-dejavu-core)
# Names that exist on Debian 12 and 13 alike: libclang-rt-dev is the
# runtime of the release's default clang (14 on 12, 19 on 13).
test_packages=(xvfb xauth xdotool x11-utils python3-pyatspi at-spi2-core dbus-x11 desktop-file-utils appstream appstream-compose dpkg-dev file clang libclang-rt-dev x11-xkb-utils openbox wmctrl weston xwayland qt6-wayland kwin-wayland kwin-x11 kwin-style-breeze mutter xfwm4 python3-xlib lintian debootstrap git orca speech-dispatcher procps)

release=$(. /etc/os-release && echo "${VERSION_ID:-}")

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
    # dpkg reports every file of every package: the log is kept in a file
    # and shown only when something goes wrong.
    local log
    log=$(mktemp /tmp/gemscry-apt.XXXXXX)
    if ! { as_root apt-get update -qq &&
        as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"; } \
        >"$log" 2>&1; then
        cat "$log" >&2
        rm -f "$log"
        echo "apt could not install: ${missing[*]}" >&2
        exit 1
    fi
    rm -f "$log"
}

configure_and_build() {
    if [ ! -f "$build/build.ninja" ]; then
        cmake -S "$top" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release
    fi
    cmake --build "$build"
}

# One stage of the tests, in a shell of its own so that its first failing
# command ends it and nothing more (see `test` below).
run_stage() {
    case $1 in
    release)
        configure_and_build
        ctest --test-dir "$build" --output-on-failure --timeout 300 -j "$(nproc)"
        ;;
    sanitize)
        # The whole suite again with AddressSanitizer and UndefinedBehaviorSanitizer:
        # any report fails the test it shows up in. Now and then LeakSanitizer's
        # tracer crashes on a bogus dynamic-TLS range its own __tls_get_addr hook
        # recorded (seen with both gcc's and clang's runtime on this glibc), so
        # that hook is off; leaks in our code, which has no dynamic TLS, still show.
        local asan="$build-asan"
        if [ ! -f "$asan/build.ninja" ]; then
            cmake -S "$top" -B "$asan" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_COMPILER=clang++ \
                -DGEMSCRY_SANITIZE=ON -DGEMSCRY_BUILD_TOOLS=OFF
        fi
        cmake --build "$asan"
        ASAN_OPTIONS=halt_on_error=1:detect_leaks=1:intercept_tls_get_addr=0 \
            UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
            LSAN_OPTIONS="suppressions=$top/tests/lsan.supp:print_suppressions=0" \
            ctest --test-dir "$asan" --output-on-failure --timeout 300 -j "$(nproc)"
        ;;
    fuzz)
        # The fuzz targets, in a clang tree of their own, all at once for a
        # minute (GEMSCRY_FUZZ_SECONDS).
        local fuzz="$build-fuzz"
        if [ ! -f "$fuzz/build.ninja" ]; then
            cmake -S "$top" -B "$fuzz" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
                -DGEMSCRY_FUZZ=ON -DGEMSCRY_BUILD_TOOLS=OFF -DBUILD_TESTING=OFF
        fi
        cmake --build "$fuzz" --target gemscry_fuzzers
        "$top/tests/fuzz/run.sh" "$fuzz" "${GEMSCRY_FUZZ_SECONDS:-60}"
        ;;
    debian13)
        # The same command on Debian 13, in a tree of its own.
        local debian13_stages
        read -ra debian13_stages <<<"${GEMSCRY_DEBIAN13_STAGES:-release sanitize fuzz}"
        "$top/tools/debian13.sh" "${debian13_stages[@]}"
        ;;
    esac
}

case "${1:-}" in
run)
    install_missing "${build_packages[@]}"
    configure_and_build
    exec "$build/gemscry"
    ;;
stage)
    run_stage "$2"
    ;;
test)
    shift
    stages=("$@")
    if [ ${#stages[@]} -eq 0 ]; then
        stages=(release sanitize fuzz)
        [ "$release" != 12 ] || stages+=(debian13)
    fi
    wants() { [[ " ${stages[*]} " == *" $1 "* ]]; }
    for stage in "${stages[@]}"; do
        case $stage in
        release | sanitize | fuzz | packages) ;;
        debian13) [ "$release" = 12 ] || { echo "the debian13 stage runs on Debian 12 only" >&2; exit 2; } ;;
        *) echo "unknown stage: $stage" >&2; exit 2 ;;
        esac
    done
    extra=()
    # llvm brings llvm-symbolizer: sanitizer reports name functions, and
    # tests/lsan.supp can tell a leak by the function it comes from.
    wants sanitize && extra+=(llvm)
    install_missing "${build_packages[@]}" "${test_packages[@]}" "${extra[@]}"

    # Every stage runs even when one before it failed, so that one run shows
    # everything that fails; the command fails at the end if any did.
    failed=()
    for stage in release sanitize fuzz debian13; do
        wants "$stage" || continue
        started=$(date +%s)
        status=0
        "$top/tools/gemscry.sh" stage "$stage" || status=$?
        echo "== $stage: $(($(date +%s) - started)) s$([ "$status" -eq 0 ] || echo ", FAILED")"
        [ "$status" -eq 0 ] || failed+=("$stage")
    done
    if [ ${#failed[@]} -gt 0 ]; then
        echo "failed stages: ${failed[*]}" >&2
        exit 1
    fi
    ;;
*)
    echo "usage: $0 run | test [release|sanitize|fuzz|debian13|packages]..." >&2
    exit 2
    ;;
esac
