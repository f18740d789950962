# Drives the real gemscry binary the way a desktop does, for the tests in
# this folder (sourced, not run). Each test gets its own Xvfb screen, its own
# HOME, XDG_CONFIG_HOME and XDG_RUNTIME_DIR, and a stand-in xdg-open first on
# PATH that records every address it is handed, one per line, in $OPENED.
#
#   harness_init /path/to/gemscry
#   start_gemscry; wait_for_window '^Gemscry v1\.10$'; ...
#
# Everything started here is stopped again when the test script exits.

set -euo pipefail

GEMSCRY=""
H=""
OPENED=""
PIDS=()

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

harness_cleanup() {
    local pid
    for pid in "${PIDS[@]}"; do kill -KILL "$pid" 2>/dev/null || true; done
    [ -n "${XVFB_PID:-}" ] && kill "$XVFB_PID" 2>/dev/null || true
    [ -n "$H" ] && rm -rf "$H"
}

harness_init() {
    GEMSCRY=$(readlink -f "$1")
    [ -x "$GEMSCRY" ] || fail "no binary at $1"
    H=$(mktemp -d /tmp/gemscry-test.XXXXXX)
    trap harness_cleanup EXIT
    mkdir -p "$H/home" "$H/config" "$H/bin"
    mkdir -m 700 "$H/runtime"
    OPENED="$H/opened.log"
    : >"$OPENED"
    cat >"$H/bin/xdg-open" <<STUB
#!/bin/sh
printf '%s\n' "\$*" >>"$OPENED"
STUB
    chmod +x "$H/bin/xdg-open"

    export HOME="$H/home" XDG_CONFIG_HOME="$H/config" XDG_RUNTIME_DIR="$H/runtime"
    export PATH="$H/bin:$PATH"
    unset BROWSER WAYLAND_DISPLAY QT_QPA_PLATFORM SESSION_MANAGER
    export QT_QPA_PLATFORM=xcb LC_ALL=C.UTF-8

    Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$H/display" 2>/dev/null &
    XVFB_PID=$!
    local i
    for i in $(seq 100); do
        [ -s "$H/display" ] && break
        sleep 0.05
    done
    [ -s "$H/display" ] || fail "Xvfb did not start"
    export DISPLAY=":$(cat "$H/display")"
}

# start_gemscry [name]: starts a copy in the background; its pid goes to
# $LAST_PID and its stderr to $H/<name>.err.
start_gemscry() {
    local name=${1:-gemscry}
    "$GEMSCRY" 2>"$H/$name.err" >/dev/null &
    LAST_PID=$!
    PIDS+=("$LAST_PID")
}

# windows_named REGEX: ids of the visible windows whose title matches.
windows_named() {
    xdotool search --onlyvisible --name "$1" 2>/dev/null || true
}

# wait_for_window REGEX [seconds]: prints the id of the first such window.
wait_for_window() {
    local regex=$1 limit=${2:-20} ids i
    for i in $(seq $((limit * 10))); do
        ids=$(windows_named "$regex")
        if [ -n "$ids" ]; then
            echo "$ids" | head -n 1
            return 0
        fi
        sleep 0.1
    done
    fail "no window matching '$regex' within ${limit}s"
}

# press WINDOW KEY...: gives WINDOW the keyboard focus and types the keys.
press() {
    local window=$1
    shift
    xdotool windowfocus --sync "$window" 2>/dev/null || xdotool windowfocus "$window"
    xdotool key --clearmodifiers "$@"
}

# wait_for_exit PID [seconds]: prints the exit status; fails on a time-out.
wait_for_exit() {
    local pid=$1 limit=${2:-20} i
    for i in $(seq $((limit * 10))); do
        if ! kill -0 "$pid" 2>/dev/null; then
            local status=0
            wait "$pid" || status=$?
            echo "$status"
            return 0
        fi
        sleep 0.1
    done
    fail "process $pid still running after ${limit}s"
}

# The copy may print nothing on stderr but what the test allows.
expect_quiet_stderr() {
    local name=${1:-gemscry}
    if [ -s "$H/$name.err" ]; then
        cat "$H/$name.err" >&2
        fail "$name wrote to stderr"
    fi
}
