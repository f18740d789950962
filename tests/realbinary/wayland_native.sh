#!/usr/bin/env bash
# A Wayland desktop without any X server (Weston, headless, no XWayland,
# DISPLAY unset): the program runs as a native Wayland client, and all but
# the placement and the keep-above works. Through the accessibility bus the
# update question is answered, a reading is drawn and read back, File > Exit
# brings the exit screen and its Exit ends the program with status 0. The
# program asks Wayland for nothing it cannot do, so Qt has nothing to warn
# about: stderr stays empty.
source "$(dirname "$0")/harness.sh"
harness_init "$1" --no-screen
tool=$2

start_weston
start_accessibility_bus
# An old reminder date, so that a message box is shown on Wayland too.
"$tool" gemscry set-date Duration -20
"$tool" gemscry set Install 4

start_gemscry
pid=$LAST_PID
drive press No || fail "the update question was not answered"
drive find "Crystal ball" || fail "no main window after the question"
platform=$(platform_of "$pid")
[ "$platform" = wayland-generic ] || fail "runs on '$platform', not on Wayland"
read_by_accessibility "$2"
drive close-main || fail "File > Exit did not bring the exit screen"
drive press Exit || fail "the exit screen's Exit could not be pressed"
wait_for_exit "$pid" 10
[ "$EXIT_STATUS" -eq 0 ] || fail "ended with status $EXIT_STATUS"
expect_quiet_stderr
[ "$("$tool" gemscry get Duration)" = "$("$tool" date 0)" ] || fail "the answered question did not store today's date"
echo "wayland_native: ok"
