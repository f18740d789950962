#!/usr/bin/env bash
# The user's platform choice wins, and an X server that cannot be reached
# does not cost a Wayland user the program. On Weston with XWayland:
# QT_QPA_PLATFORM=wayland runs natively (no X window appears) and still ends
# cleanly with status 0; with DISPLAY naming a server that is not there the
# program falls back to Wayland, with Qt's lines about the display it could
# not reach on stderr and nothing else.
source "$(dirname "$0")/harness.sh"
harness_init "$1" --no-screen
tool=$2

start_weston --xwayland
start_accessibility_bus

# read_then_leave NAME: draws a reading in the copy $LAST_PID, sees that it
# runs on Wayland and shows no X window, and leaves through the exit screen;
# the copy must end with status 0.
read_then_leave() {
    local pid=$LAST_PID
    read_by_accessibility "$tool"
    platform_of "$pid" | grep -qx wayland-generic || fail "$1: runs on '$(platform_of "$pid")', not on Wayland"
    [ -z "$(windows_named 'Gemscry')" ] || fail "$1: an X window appeared"
    drive close-main || fail "$1: File > Exit did not bring the exit screen"
    drive press Exit || fail "$1: the exit screen's Exit could not be pressed"
    wait_for_exit "$pid" 10
    [ "$EXIT_STATUS" -eq 0 ] || fail "$1: ended with status $EXIT_STATUS"
}

start_gemscry_via chosen env QT_QPA_PLATFORM=wayland
read_then_leave chosen
expect_quiet_stderr chosen

# A display number that no server holds: X servers lock the ones in use.
unused=1000
while [ -e "/tmp/.X$unused-lock" ] || [ -e "/tmp/.X11-unix/X$unused" ]; do unused=$((unused + 1)); done
# In a sanitizer build this copy records whole call stacks (Qt has no frame
# pointers to walk), so that the one leak of Qt's own on this path is known
# by its frame in Qt (tests/lsan.supp) and any other leak still shows.
start_gemscry_via unreachable env DISPLAY=":$unused" \
    ${ASAN_OPTIONS:+ASAN_OPTIONS="$ASAN_OPTIONS:fast_unwind_on_malloc=0"}
read_then_leave unreachable
# Qt's own lines about the X server it could not reach are allowed, each
# by what it says, however many a Qt release prints (6.4 two, 6.8 three:
# it also names the cursor library the xcb plugin needs, installed or not);
# any other line, one of ours above all, fails.
qt_display_lines=(
    "qt\.qpa\.xcb: could not connect to display :$unused"
    'qt\.qpa\.plugin: Could not load the Qt platform plugin "xcb" in "" even though it was found\.'
    'qt\.qpa\.plugin: From 6\.5\.0, xcb-cursor0 or libxcb-cursor0 is needed to load the Qt xcb platform plugin\.'
    "${QT_OWN_LINES[@]}"
)
grep -qx "${qt_display_lines[0]}" "$H/unreachable.err" \
    || fail "unreachable: Qt did not say that it could not reach :$unused"
if grep -vx "${qt_display_lines[@]/#/-e}" "$H/unreachable.err" >&2; then
    fail "unreachable: more on stderr than Qt's lines about the display"
fi
echo "wayland_choice: ok"
