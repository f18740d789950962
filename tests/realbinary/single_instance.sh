#!/usr/bin/env bash
# Two copies of the real program on one screen: the second shows the
# "already running" message and ends with status 0 once it is answered;
# the first keeps running with its window. Then a killed copy's lock must
# not block the next start, not even once its process id belongs to another
# program. (Ten copies at once: many_copies.sh.)
source "$(dirname "$0")/harness.sh"
harness_init "$1"

start_gemscry first
first=$LAST_PID
main=$(wait_for_window '^Gemscry v1\.10$')

start_gemscry second
second=$LAST_PID
box=$(wait_for_window '^Gemscry$')
[ "$(windows_named '^Gemscry v1\.10$' | wc -l)" -eq 1 ] || fail "the second copy showed a main window"
kill -0 "$second" || fail "the second copy ended before the message was answered"

answer_box "$box" Return
wait_for_exit "$second"
[ "$EXIT_STATUS" -eq 0 ] || fail "second copy ended with status $EXIT_STATUS"
expect_quiet_stderr second

kill -0 "$first" || fail "the first copy did not survive"
[ "$(windows_named '^Gemscry v1\.10$')" = "$main" ] || fail "the first copy's window changed"

# A copy that is killed leaves its lock file behind, unlocked; the next
# start simply locks it.
kill -KILL "$first"
wait "$first" 2>/dev/null || true
start_gemscry third
third=$LAST_PID
wait_for_window '^Gemscry v1\.10$' >/dev/null
[ -z "$(windows_named '^Gemscry$')" ] || fail "a stale lock was taken for a running copy"
kill -0 "$third" || fail "the copy after the killed one did not keep running"

# Killed again, with the lock file made to look like one left by an earlier
# version of the program: text naming a live process of another program.
# What the file holds means nothing; only a live copy's kernel lock does.
kill -KILL "$third"
wait "$third" 2>/dev/null || true
lock=$(echo "$XDG_RUNTIME_DIR"/gemscry-*.lock)
[ -f "$lock" ] || fail "the killed copy left no lock file to test with"
sleep 30 &
stranger=$!
PIDS+=("$stranger")
printf '%s\ngemscry\n%s\n' "$stranger" "$(uname -n)" >"$lock"
start_gemscry fourth
fourth=$LAST_PID
wait_for_window '^Gemscry v1\.10$' >/dev/null
[ -z "$(windows_named '^Gemscry$')" ] || fail "a lock file naming another program's live process refused the start"
stop_gemscry "$fourth"
expect_quiet_stderr fourth
echo "single instance: ok"
