#!/usr/bin/env bash
# Where the windows open on a screen without a window manager, where the
# client area is all there is: the main window, the About box and the exit
# screen each open in the middle of the screen, at their designed sizes.
source "$(dirname "$0")/harness.sh"
harness_init "$1"

# expect_size WINDOW WHAT WIDTH [HEIGHT]: the client area's size.
expect_size() {
    local w h
    read -r _ _ w h <<<"$(window_box "$1")"
    [ "$w" -eq "$3" ] && [ "$h" -eq "${4:-$h}" ] || fail "$2 is ${w}x$h, not $3x${4:-$h}"
}

start_gemscry
pid=$LAST_PID
main=$(wait_for_window '^Gemscry v1\.10$')
# The height is the design's plus the menu bar's, which the font decides.
expect_size "$main" "the main window" 608
wait_centred "$main" "the main window"

menu_pick "$main" h a
about=$(wait_for_new_window '^Gemscry v1\.10$' "$main") || fail "the About box did not open"
expect_size "$about" "the About box" 469 217
wait_centred "$about" "the About box"
press "$about" Escape
wait_until_gone "$about" "the About box"

exit_screen=$(open_exit_screen "$main")
expect_size "$exit_screen" "the exit screen" 741 315
wait_centred "$exit_screen" "the exit screen"

press "$exit_screen" alt+x
wait_for_exit "$pid"
[ "$EXIT_STATUS" -eq 0 ] || fail "ended with status $EXIT_STATUS"
expect_quiet_stderr
echo "window placement: ok"
