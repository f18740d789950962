#!/usr/bin/env bash
# Gemscry's speed against the toolkit's floor, on this machine, in one run.
#
#   bench/startup.sh [BUILD_DIR] [RUNS]      (defaults: build-bench, 20)
#
# Start-up: on one private Xvfb screen, RUNS starts each of gemscry and of
# the floor, gemscry-bare --text (a Qt main window of the same size showing
# one line of text under a menu bar), alternated, each timed from process
# start to its window being mapped, with its peak resident memory at that
# moment. Alongside runs gemscry-bare without --text, the same window empty:
# not a target (it maps before Qt has read fontconfig's configuration, which
# every window with text must), it is reported for comparison.
#
# Every start gets a HOME, XDG_CONFIG_HOME and XDG_RUNTIME_DIR of its own;
# Gemscry's gets the settings file its own first start wrote, so each timed
# start is a plain one (no question, no lock left over). The runtime
# directory is on a tmpfs when there is one, as it is on a desktop, and all
# starts share one private D-Bus session bus, as desktop programs do; without
# one, every Qt program would first have dbus-launch find or start a bus, and
# that, not the program, would be measured.
#
# Reading: bench_reading, a reading and a Refresh 1,000 times in process.
#
# The starts run in rounds of one of each, so the i-th start of gemscry and
# the i-th of the floor ran side by side, under the same load; the ratio of
# each such pair says more on a busy machine than the ratio of two medians.
#
# Targets: the median of the paired ratios of start time, and of processor
# time, at most 1.10; peak memory at most 2 MiB above the floor's (medians);
# a reading and a Refresh under 2 ms (medians). Configures
# BUILD_DIR (Release) if it is not yet, and builds the four programs in it;
# nothing else builds them. Exit status 1 if a target is missed, 2 if the
# benchmark itself could not run.
set -euo pipefail

top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=$(readlink -f "${1:-$top/build-bench}")
runs=${2:-20}

gemscry="$build/gemscry"
bare="$build/bench/gemscry-bare"
mapwatch="$build/bench/mapwatch"
reading="$build/bench/bench_reading"
# quietly COMMAND...: runs COMMAND, showing its output only if it fails.
quietly() {
    local output
    output=$("$@" 2>&1) || { echo "$output" >&2; exit 2; }
}
[ -f "$build/build.ninja" ] || quietly cmake -S "$top" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release
quietly cmake --build "$build" --target gemscry gemscry-bare bench_reading mapwatch
for program in "$gemscry" "$bare" "$mapwatch" "$reading"; do
    [ -x "$program" ] || { echo "missing $program after the build" >&2; exit 2; }
done
command -v Xvfb >/dev/null || { echo "Xvfb is needed (Debian package xvfb)" >&2; exit 2; }

work=$(mktemp -d /tmp/gemscry-bench.XXXXXX)
runtime_base=$work
if [ "$(stat -f -c %T /dev/shm 2>/dev/null)" = tmpfs ] && [ -w /dev/shm ]; then
    runtime_base=$(mktemp -d /dev/shm/gemscry-bench.XXXXXX)
fi
xvfb_pid=""
bus_pid=""
cleanup() {
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
    [ -n "$bus_pid" ] && kill "$bus_pid" 2>/dev/null || true
    rm -rf "$work" "$runtime_base"
}
trap cleanup EXIT

unset BROWSER WAYLAND_DISPLAY SESSION_MANAGER QT_SCALE_FACTOR QT_SCREEN_SCALE_FACTORS
export QT_QPA_PLATFORM=xcb LC_ALL=C.UTF-8

Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" 2>/dev/null &
xvfb_pid=$!
for _ in $(seq 100); do
    [ -s "$work/display" ] && break
    sleep 0.05
done
[ -s "$work/display" ] || { echo "Xvfb did not start" >&2; exit 2; }
export DISPLAY=":$(cat "$work/display")"

unset DBUS_SESSION_BUS_ADDRESS
if command -v dbus-daemon >/dev/null; then
    dbus-daemon --session --fork --print-address=3 --print-pid=4 \
        3>"$work/bus.address" 4>"$work/bus.pid" 2>/dev/null
    bus_pid=$(cat "$work/bus.pid")
    DBUS_SESSION_BUS_ADDRESS=$(cat "$work/bus.address")
    export DBUS_SESSION_BUS_ADDRESS
fi

gemscry_title='Gemscry v1.10'
bare_title='Bare v1.10'

# start NAME: one start of gemscry, floor or empty in fresh directories,
# appending mapwatch's line to $work/NAME.runs.
start() {
    local name=$1 dir runtime
    dir=$(mktemp -d "$work/$name.XXXXXX")
    runtime=$(mktemp -d "$runtime_base/$name.XXXXXX")
    mkdir -p "$dir/home" "$dir/config/gemscry" "$dir/cache"
    local command=()
    case $name in
    first) command=("$gemscry_title" "$gemscry") ;;
    gemscry)
        cp "$work/seed.ini" "$dir/config/gemscry/gemscry.ini"
        command=("$gemscry_title" "$gemscry")
        ;;
    floor) command=("$bare_title" "$bare" --text) ;;
    empty) command=("$bare_title" "$bare") ;;
    esac
    HOME="$dir/home" XDG_CONFIG_HOME="$dir/config" XDG_CACHE_HOME="$dir/cache" \
        XDG_RUNTIME_DIR="$runtime" "$mapwatch" "${command[@]}" \
        >>"$work/$name.runs" 2>>"$work/$name.err" || true
    # The first start writes the settings file the others are seeded with.
    if [ "$name" = first ] && [ -f "$dir/config/gemscry/gemscry.ini" ]; then
        cp "$dir/config/gemscry/gemscry.ini" "$work/seed.ini"
    fi
    rm -rf "$dir" "$runtime"
}

load_before=$(cut -d' ' -f1-3 /proc/loadavg)

# Untimed: the seed, and one start of each to bring the libraries, fonts and
# caches into memory.
start first
[ -f "$work/seed.ini" ] || { echo "Gemscry's first start wrote no settings file:" >&2; cat "$work/first.err" >&2; exit 2; }
for name in gemscry floor empty; do
    start "$name"
    : >"$work/$name.runs"
done

# Alternated, with the order turning every round, so that no program always
# runs in the same one's wake.
order=(gemscry floor empty)
for i in $(seq "$runs"); do
    for k in 0 1 2; do
        start "${order[$(((i + k) % 3))]}"
    done
done

for name in gemscry floor empty; do
    if [ "$(wc -l <"$work/$name.runs")" -ne "$runs" ]; then
        echo "some starts of $name failed:" >&2
        cat "$work/$name.err" >&2
        exit 2
    fi
done

# median NAME FIELD: the median of FIELD=value over NAME's starts.
median() {
    sed -n "s/.*\\b$2=\\([0-9.]*\\).*/\\1/p" "$work/$1.runs" | sort -n \
        | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}

for name in gemscry floor empty; do
    declare "${name}_ms=$(median "$name" ms)"
    declare "${name}_cpu=$(median "$name" cpu_ms)"
    declare "${name}_kib=$(median "$name" hwm_kib)"
    declare "${name}_faults=$(median "$name" minflt)"
    declare "${name}_user=$(median "$name" user_ms)"
    declare "${name}_sys=$(median "$name" sys_ms)"
done

# paired FIELD: the median over the rounds of gemscry's FIELD over the floor's.
paired() {
    paste -d' ' <(sed -n "s/.*\\b$1=\\([0-9.]*\\).*/\\1/p" "$work/gemscry.runs") \
        <(sed -n "s/.*\\b$1=\\([0-9.]*\\).*/\\1/p" "$work/floor.runs") \
        | awk '$2 > 0 { print $1 / $2 }' | sort -g \
        | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}
time_ratio=$(paired ms)
cpu_ratio=$(paired cpu_ms)

verdict() { if [ "$1" = 1 ]; then echo pass; else echo FAIL; fi; }

echo "Machine: $(nproc) cores, $(sed -n 's/^model name[[:space:]]*: //p' /proc/cpuinfo | head -n 1)," \
    "load average $load_before before, $(cut -d' ' -f1-3 /proc/loadavg) after"
[ -n "$bus_pid" ] || echo "(no D-Bus session bus: dbus-daemon is missing)"
[ "$runtime_base" != "$work" ] || echo "(no tmpfs for the runtime directory)"
echo "Start to window mapped, medians of $runs starts each, alternated:"
awk -v g="$gemscry_ms" -v f="$floor_ms" -v e="$empty_ms" \
    -v gc="$gemscry_cpu" -v fc="$floor_cpu" -v ec="$empty_cpu" \
    -v gk="$gemscry_kib" -v fk="$floor_kib" -v ek="$empty_kib" 'BEGIN {
    printf "  time:           gemscry %6.1f ms, floor %6.1f ms, ratio %.2f   (empty window %6.1f ms, ratio %.2f)\n", g, f, g / f, e, g / e
    printf "  processor time: gemscry %6.1f ms, floor %6.1f ms, ratio %.2f   (empty window %6.1f ms, ratio %.2f)\n", gc, fc, gc / fc, ec, gc / ec
    printf "  peak memory:    gemscry %6.1f MiB, floor %6.1f MiB, difference %.1f MiB   (empty window %.1f MiB, difference %.1f MiB)\n",
        gk / 1024, fk / 1024, (gk - fk) / 1024, ek / 1024, (gk - ek) / 1024
}'
printf '  minor page faults: gemscry %s, floor %s; user/kernel ms: gemscry %s/%s, floor %s/%s\n' \
    "$gemscry_faults" "$floor_faults" "$gemscry_user" "$gemscry_sys" "$floor_user" "$floor_sys"
printf '  paired ratios (median of %d rounds): time %.2f, processor time %.2f\n' "$runs" "$time_ratio" "$cpu_ratio"
time_ok=$(awk -v r="$time_ratio" 'BEGIN { print (r <= 1.10) ? 1 : 0 }')
cpu_ok=$(awk -v r="$cpu_ratio" 'BEGIN { print (r <= 1.10) ? 1 : 0 }')
memory_ok=$(awk -v g="$gemscry_kib" -v f="$floor_kib" 'BEGIN { print ((g - f) / 1024 <= 2) ? 1 : 0 }')
echo "  target paired time ratio <= 1.10: $(verdict "$time_ok")"
echo "  target paired processor time ratio <= 1.10: $(verdict "$cpu_ok")"
echo "  target memory difference <= 2 MiB: $(verdict "$memory_ok")"

echo "In process, offscreen:"
QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR="$runtime_base" "$reading" 1000 >"$work/reading.out" 2>"$work/reading.err" || {
    cat "$work/reading.err" >&2
    exit 2
}
sed 's/^/  /' "$work/reading.out"
reading_ok=$(awk '/ median / { for (i = 1; i <= NF; ++i) if ($i == "median" && $(i + 1) >= 2) bad = 1 }
                  END { print (NR >= 2 && !bad) ? 1 : 0 }' "$work/reading.out")
echo "  target reading and Refresh medians < 2 ms: $(verdict "$reading_ok")"

[ "$time_ok" = 1 ] && [ "$cpu_ok" = 1 ] && [ "$memory_ok" = 1 ] && [ "$reading_ok" = 1 ] || exit 1
