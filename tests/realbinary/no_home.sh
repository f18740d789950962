#!/usr/bin/env bash
# Neither HOME nor XDG_CONFIG_HOME set: the user's own environment does not
# say where their settings belong, so the program keeps none. It starts and
# works, says nothing, and writes nothing anywhere; in particular not into
# the root folder's ".config", where Qt's defaults would put it. In a mount
# namespace of the program's own a scratch folder stands over that name, so
# anything written there is seen here and kept off the real disk.
source "$(dirname "$0")/harness.sh"
harness_init "$1"

made_mount_point=no
if [ ! -e /.config ]; then
    mkdir /.config
    made_mount_point=yes
fi
trap '[ "$made_mount_point" = no ] || rmdir /.config 2>/dev/null; harness_cleanup' EXIT
unshare -m true 2>/dev/null || fail "no mount namespace here"

mkdir "$H/spill"
home_before=$(ls -A "$H/home")
start_gemscry_via no-home env -u HOME -u XDG_CONFIG_HOME \
    unshare -m sh -c 'mount --bind "$0" /.config && exec "$1"' "$H/spill"
pid=$LAST_PID
main=$(wait_for_window '^Gemscry v1\.10$' 20)
[ -z "$(windows_named '^Gemscry$')" ] || fail "a message box came up"
# Readings work without a store.
PROBE=$(dirname "$2")/windowprobe
reading_and_refresh "$main" 5
stop_gemscry "$pid"
expect_quiet_stderr no-home
spilled=$(cd "$H/spill" && find . -mindepth 1)
[ -z "$spilled" ] || fail "settings were written under /.config: $spilled"
[ "$(ls -A "$H/home")" = "$home_before" ] || fail "something was written into the test's home: $(ls -A "$H/home")"
echo "no home: ok"
