#!/usr/bin/env bash
# A screen reader's view of the real program, on a private D-Bus session with
# its own accessibility bus: every window is a frame or dialog named by its
# caption, every control a user can reach has a role and a name of its own,
# and every link, button, menu entry and the tick box works through its own
# accessible action (tests/realbinary/accessibility.py walks each window).
source "$(dirname "$0")/harness.sh"
harness_init "$1"
here=$(dirname "$0")
settingstool=$2

start_accessibility_bus

walk() {
    /usr/bin/python3 "$here/accessibility.py" "$@" || fail "the screen reader's walk of the $1 window failed"
}

mapfile -t crystals < <("$settingstool" crystals)
[ "${#crystals[@]}" -eq 31 ] || fail "settingstool did not list the 31 crystals"

# Started from a folder of its own, which no browser it starts may keep busy.
mkdir "$H/started-here"
cd "$H/started-here"
start_gemscry
pid=$LAST_PID
cd - >/dev/null
main=$(wait_for_window '^Gemscry v1\.10$')
walk main "$OPENED" "${crystals[@]}"

# The About box is modal: an action that opens it would hold the bus call
# until the box closed, so it is opened from the keyboard.
menu_pick "$main" h a
walk about "$OPENED"

exit_screen=$(open_exit_screen "$main")
walk exit "$OPENED"
wait_for_exit "$pid" 10
[ "$EXIT_STATUS" -eq 0 ] || fail "Exit through its action ended the program with status $EXIT_STATUS"
[ "$(sort -u "$OPENED.cwd")" = / ] || fail "the browser was started in $(sort -u "$OPENED.cwd" | tr '\n' ' ')"
[ "$(wc -l <"$OPENED.cwd")" -eq "$(wc -l <"$OPENED")" ] || fail "not every address was handed over"
echo "accessibility: ok"
