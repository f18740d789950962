#!/usr/bin/env bash
# The folder that holds the single-instance lock ($XDG_RUNTIME_DIR) missing,
# unusable or read-only: the program still starts with its main window and
# no box, and ends cleanly. Qt's own notes about a broken runtime folder
# (lines beginning "QStandardPaths:") are the only thing it may say.
source "$(dirname "$0")/harness.sh"
harness_init "$1"

# name|XDG_RUNTIME_DIR, or a command to run the program under
cases=(
    "missing|$H/missing"
    "missing-parent|$H/gone/runtime"
    "regular-file|$H/a-file"
    "loose-permissions|$H/loose"
    "read-only|$H/read-only"
)
: >"$H/a-file"
mkdir -m 755 "$H/loose"
mkdir -m 700 "$H/read-only"

can_mount=yes
unshare -m sh -c 'mount --bind -o ro "$0" "$0"' "$H/read-only" 2>/dev/null || can_mount=no

started=0
for row in "${cases[@]}"; do
    name=${row%%|*}
    dir=${row#*|}
    if [ "$name" = read-only ]; then
        if [ "$can_mount" = no ]; then
            echo "SKIP $name: no mount namespace here"
            continue
        fi
        # As root permission bits stop no write; a read-only bind mount, in a
        # mount namespace of the program's own, does.
        start_gemscry_via "$name" env XDG_RUNTIME_DIR="$dir" \
            unshare -m sh -c 'mount --bind -o ro "$0" "$0" && exec "$1"' "$dir"
    else
        start_gemscry_via "$name" env XDG_RUNTIME_DIR="$dir"
    fi
    pid=$LAST_PID
    wait_for_window '^Gemscry v1\.10$' 10 >/dev/null || fail "$name: no main window"
    [ -z "$(windows_named '^Gemscry$')" ] || fail "$name: a box came up"
    stop_gemscry "$pid"
    extra=$(grep -v '^QStandardPaths: ' "$H/$name.err" || true)
    [ -z "$extra" ] || fail "$name: said more than Qt's runtime-folder note: $extra"
    [ "$name" != read-only ] || [ -z "$(ls -A "$dir")" ] || fail "$name: something was written into the read-only folder"
    started=$((started + 1))
done
echo "lock dir: ok ($started started)"
