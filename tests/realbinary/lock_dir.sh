#!/usr/bin/env bash
# The folder that holds the single-instance lock ($XDG_RUNTIME_DIR) missing,
# unusable or read-only: the program still starts with its main window and
# no box, and ends cleanly. Another user's files where the lock might go
# neither keep it from starting nor stop it turning away a second copy. Qt's own notes about a broken runtime folder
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
# Without XDG_RUNTIME_DIR, in a shared temporary folder of the test's own:
# another user's lasting lock at the name the lock once had there, and,
# at the name of the folder it takes now, another user's folder or one open
# to all. The program starts normally every time, and a second copy of the
# same user is still turned away.
uid=$(id -u)
digest=$(printf '%s' "$GEMSCRY" | sha1sum | cut -c1-16)
for name in foreign-old-lock foreign-folder open-folder; do
    tmp="$H/tmp-$name"
    mkdir -m 1777 "$tmp"
    case $name in
    foreign-old-lock)
        # Empty and dated ahead, a lock file never looks stale.
        touch -d '+1 day' "$tmp/gemscry-$uid-$digest.lock"
        chown nobody "$tmp/gemscry-$uid-$digest.lock"
        ;;
    foreign-folder)
        mkdir -m 700 "$tmp/gemscry-$uid"
        chown nobody "$tmp/gemscry-$uid"
        ;;
    open-folder)
        mkdir -m 777 "$tmp/gemscry-$uid"
        ;;
    esac
    start_gemscry_via "$name" env -u XDG_RUNTIME_DIR TMPDIR="$tmp"
    first=$LAST_PID
    wait_for_window '^Gemscry v1\.10$' 10 >/dev/null || fail "$name: no main window"
    [ -z "$(windows_named '^Gemscry$')" ] || fail "$name: the first copy was told another is running"
    start_gemscry_via "$name-second" env -u XDG_RUNTIME_DIR TMPDIR="$tmp"
    second=$LAST_PID
    box=$(wait_for_window '^Gemscry$' 10)
    answer_box "$box" Return
    wait_for_exit "$second" 5
    [ "$EXIT_STATUS" -eq 0 ] || fail "$name: the second copy ended with status $EXIT_STATUS"
    [ "$(windows_named '^Gemscry v1\.10$' | wc -l)" -eq 1 ] || fail "$name: the second copy showed a window"
    stop_gemscry "$first"
    for err in "$name" "$name-second"; do
        extra=$(grep -v '^QStandardPaths: ' "$H/$err.err" || true)
        [ -z "$extra" ] || fail "$err: said more than Qt's runtime-folder note: $extra"
    done
    started=$((started + 2))
done
echo "lock dir: ok ($started started)"
