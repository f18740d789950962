#!/usr/bin/env bash
# Runs every fuzz target for a bounded time, all at once, and fails if any of
# them finds an input that crashes, hangs, trips a sanitizer or breaks one of
# the properties it checks.
#
#   tests/fuzz/run.sh BUILD_DIR SECONDS
#
# BUILD_DIR is a clang tree configured with -DGEMSCRY_FUZZ=ON and built; each
# target runs for SECONDS. What a target learns is kept in
# BUILD_DIR/fuzz-runs/corpus, so the next run starts where this one stopped;
# an input that failed is saved there as <target>-crash-... (or -timeout-,
# -leak-, -oom-) and can be replayed by passing it to the target.
set -euo pipefail

if [ $# -ne 2 ]; then
    echo "usage: $0 BUILD_DIR SECONDS" >&2
    exit 2
fi
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
build=$(cd "$1" && pwd)
seconds=$2
targets=(fuzz_settingcodec fuzz_datetext fuzz_referraladdress)
runs="$build/fuzz-runs"

export ASAN_OPTIONS="halt_on_error=1:abort_on_error=1:detect_leaks=1:${ASAN_OPTIONS:-}"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1:${UBSAN_OPTIONS:-}"

pids=()
for name in "${targets[@]}"; do
    [ -x "$build/tests/fuzz/$name" ] || { echo "no fuzz target $build/tests/fuzz/$name" >&2; exit 2; }
    mkdir -p "$runs/corpus/$name"
    # New inputs go to the first directory only, so the committed seeds stay
    # as they are. -timeout makes one slow input count as a hang.
    "$build/tests/fuzz/$name" -max_total_time="$seconds" -timeout=10 \
        -artifact_prefix="$runs/$name-" \
        "$runs/corpus/$name" "$here/seeds/$name" >"$runs/$name.log" 2>&1 &
    pids+=($!)
done

failed=0
total=0
for index in "${!targets[@]}"; do
    name=${targets[$index]}
    log="$runs/$name.log"
    status=0
    wait "${pids[$index]}" || status=$?
    tried=$(sed -n 's/^Done \([0-9]*\) runs in \([0-9]*\) second.*/\1 inputs in \2 s/p' "$log")
    if [ "$status" -ne 0 ] || [ -z "$tried" ] || grep -qE 'ERROR: |runtime error: |property broken' "$log"; then
        failed=$((failed + 1))
        echo "$name: FAILED (status $status); from $log:"
        { grep -E -m1 -A30 'property broken|ERROR: |runtime error: ' "$log" || tail -n 30 "$log"; } | sed 's/^/    /'
        grep -E 'Test unit written' "$log" | sed 's/^/    /' || true
    else
        total=$((total + ${tried%% *}))
        echo "$name: $tried, nothing found"
    fi
done

if [ "$failed" -ne 0 ]; then
    echo "fuzz: $failed of ${#targets[@]} targets failed"
    exit 1
fi
echo "fuzz: ${#targets[@]} targets, $total inputs tried, nothing found"
