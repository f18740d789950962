#!/usr/bin/env bash
# A screen reader's view of the real program: on a private D-Bus session with
# its own accessibility bus, draw a reading by the crystal ball's action and
# find the crystal's name and description (tests/realbinary/accessibility.py).
source "$(dirname "$0")/harness.sh"
harness_init "$1"
here=$(dirname "$0")

# The harness gives every test its own session bus. The accessibility bus
# launcher starts a bus daemon of its own: run it in a process group of its
# own and end the whole group, so no daemon outlives the test.
setsid /usr/libexec/at-spi-bus-launcher --launch-immediately >/dev/null 2>&1 &
launcher=$!
trap 'kill -TERM -- "-$launcher" 2>/dev/null; harness_cleanup' EXIT
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 NO_AT_BRIDGE=0

start_gemscry
wait_for_window '^Gemscry v1\.10$' >/dev/null

names=$(grep -o '^    {[0-9]*, "[^"]*"' "$(dirname "$here")/../divination/crystalcatalogue.cpp" | sed 's/.*, "//; s/"$//')
mapfile -t crystals <<<"$names"
[ "${#crystals[@]}" -eq 31 ] || fail "could not read the 31 crystal names"
/usr/bin/python3 "$here/accessibility.py" "${crystals[@]}" || fail "the accessibility bus did not show a reading"
echo "accessibility: ok"
