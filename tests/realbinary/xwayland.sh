#!/usr/bin/env bash
# A Wayland desktop with XWayland (Weston, headless) and no platform chosen:
# the program is an X client, so it can ask for what Wayland refuses. Its
# windows are X windows of its own; the main window asks for its place, and
# the exit screen asks, as it maps, to be kept above the others. Weston's X
# window manager grants neither (it places X windows itself and rewrites
# _NET_WM_STATE to the states it knows), so the requests are read from the
# X server's record of them, not from the windows afterwards. A reading
# works through the accessibility bus, and Exit ends the program with
# status 0 and nothing on stderr.
source "$(dirname "$0")/harness.sh"
harness_init "$1" --no-screen
here=$(dirname "$0")

start_weston --xwayland
start_accessibility_bus
/usr/bin/python3 "$here/netwmstate.py" >"$H/netwmstate.log" 2>"$H/netwmstate.err" &
PIDS+=("$!")
wait_for_line "$H/netwmstate.log" recording "could not record X requests"

start_gemscry
pid=$LAST_PID
main=$(wait_for_window '^Gemscry v1\.10$')
[ "$(window_pid "$main")" = "$pid" ] || fail "the window 'Gemscry v1.10' is not the program's"
platform=$(platform_of "$pid")
[ "$platform" = xcb ] || fail "runs on '$platform', not on X11"
xprop -id "$main" WM_NORMAL_HINTS | grep -q 'user specified location' \
    || fail "the main window did not ask for its place"

read_by_accessibility "$2"
drive close-main || fail "File > Exit did not bring the exit screen"
# The window manager maps the window a moment after the program shows it.
for i in $(seq 50); do
    exit_screen=$(windows_named '^Gemscry v1\.10$')
    [ "$exit_screen" != "$main" ] && [ "$(wc -w <<<"$exit_screen")" -eq 1 ] && break
    sleep 0.1
done
[ "$(wc -w <<<"$exit_screen")" -eq 1 ] || fail "expected the exit screen alone, found windows: $exit_screen"
[ "$exit_screen" != "$main" ] || fail "the main window is still showing"
[ "$(window_pid "$exit_screen")" = "$pid" ] || fail "the exit screen is not the program's"
asked() {
    grep -i "^$(printf '0x%x' "$1") .*_NET_WM_STATE_ABOVE" "$H/netwmstate.log" >/dev/null
}
asked "$exit_screen" || fail "the exit screen did not ask to be kept above: $(cat "$H/netwmstate.log")"
! asked "$main" || fail "the main window asked to be kept above"

drive press Exit || fail "the exit screen's Exit could not be pressed"
wait_for_exit "$pid" 10
[ "$EXIT_STATUS" -eq 0 ] || fail "ended with status $EXIT_STATUS"
expect_quiet_stderr
echo "xwayland: ok"
