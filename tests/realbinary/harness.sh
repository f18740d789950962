# Drives the real gemscry binary the way a desktop does, for the tests in
# this folder (sourced, not run). Each test gets its own Xvfb screen, its own
# HOME, XDG_CONFIG_HOME and XDG_RUNTIME_DIR, and a stand-in xdg-open first on
# PATH that records every address it is handed, one per line, in $OPENED,
# and the folder it was started in, in $OPENED.cwd.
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
    # What the copies said is usually the quickest clue to a failure.
    local err
    for err in ${H:+"$H"/*.err}; do
        if [ -s "$err" ]; then
            echo "--- stderr of ${err##*/}:" >&2
            cat "$err" >&2
        fi
    done
    exit 1
}

harness_cleanup() {
    local pid
    # A compositor ends its XWayland server and removes its locks when it
    # is asked to stop, before the session bus it talks to goes.
    if [ -n "${COMPOSITOR_PID:-}" ]; then
        kill -TERM "$COMPOSITOR_PID" 2>/dev/null || true
        wait "$COMPOSITOR_PID" 2>/dev/null || true
    fi
    {
        for pid in "${PIDS[@]}"; do kill -KILL "$pid" || true; done
        for pid in "${PIDS[@]}"; do wait "$pid" || true; done
    } 2>/dev/null
    # The launcher may have gone already with the session bus it served; a
    # kill that finds nobody must not fail the test that has just passed.
    [ -z "${ATSPI_PID:-}" ] || kill -TERM -- "-$ATSPI_PID" 2>/dev/null || true
    # Weston ends the XWayland server it started and removes its locks.
    if [ -n "${WESTON_PID:-}" ]; then
        kill -TERM "$WESTON_PID" 2>/dev/null || true
        wait "$WESTON_PID" 2>/dev/null || true
    fi
    if [ -n "${XVFB_PID:-}" ]; then
        kill "$XVFB_PID" 2>/dev/null || true
        wait "$XVFB_PID" 2>/dev/null || true
    fi
    [ -n "$H" ] && rm -rf "$H"
}

# Starts Xvfb and exports DISPLAY. -noreset matters: by default the server
# resets whenever its last client leaves (an xdotool query, a copy that
# ended), and a program that connects during the reset is dropped at once
# ("could not connect to display").
start_xvfb() {
    local i
    Xvfb -displayfd 3 -noreset -screen 0 1280x1024x24 -nolisten tcp 3>"$H/display" 2>/dev/null &
    XVFB_PID=$!
    for i in $(seq 100); do
        [ -s "$H/display" ] && break
        sleep 0.05
    done
    [ -s "$H/display" ] || fail "Xvfb did not start"
    export DISPLAY=":$(cat "$H/display")"
}

# harness_init BINARY [--no-screen]: with --no-screen no Xvfb starts and no
# display is named; the test brings its own (start_weston).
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
pwd >>"$OPENED.cwd"
STUB
    chmod +x "$H/bin/xdg-open"

    export HOME="$H/home" XDG_CONFIG_HOME="$H/config" XDG_RUNTIME_DIR="$H/runtime"
    export PATH="$H/bin:$PATH"
    unset BROWSER WAYLAND_DISPLAY QT_QPA_PLATFORM SESSION_MANAGER
    export QT_QPA_PLATFORM=xcb LC_ALL=C.UTF-8

    if [ "${2:-}" = --no-screen ]; then
        unset DISPLAY QT_QPA_PLATFORM
    else
        start_xvfb
    fi

    # A session bus of the test's own. Without one the program's D-Bus
    # library has dbus-launch start a bus for the screen, which outlives
    # the test.
    if command -v dbus-launch >/dev/null 2>&1; then
        eval "$(dbus-launch --sh-syntax)"
        PIDS+=("$DBUS_SESSION_BUS_PID")
    fi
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
# mutter 44 and later draw the frames of X windows in a client of their own
# (mutter-x11-frames), whose frame windows carry the framed window's title;
# they are the window manager's, not the program's, and are left out.
windows_named() {
    local window
    for window in $(xdotool search --onlyvisible --name "$1" 2>/dev/null || true); do
        xprop -id "$window" WM_CLASS 2>/dev/null | grep -q '"mutter-x11-frames"' || echo "$window"
    done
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

# fill_referral_form EXIT_SCREEN NAME EMAIL FRIEND_EMAIL FRIEND_NAME: types
# into the four visible fields of a freshly opened exit screen. Exit has the
# focus; Tab goes Check1, the icon, then the form in its designed order:
# name, the button, e-mail, friend's e-mail, friend's name (and the hidden
# message after that, where the focus is left).
fill_referral_form() {
    local window=$1
    press "$window" Tab Tab Tab
    xdotool type --delay 15 "$2"
    xdotool key --clearmodifiers Tab Tab
    xdotool type --delay 15 "$3"
    xdotool key --clearmodifiers Tab
    xdotool type --delay 15 "$4"
    xdotool key --clearmodifiers Tab
    xdotool type --delay 15 "$5"
}

# answer_box WINDOW KEY: answers a message box with a key press. A box that
# has only just been mapped may not take the key yet (busy machine), so the
# key is pressed again until the box has gone.
answer_box() {
    local window=$1 key=$2 i j
    for i in $(seq 10); do
        press "$window" "$key" 2>/dev/null || true
        for j in $(seq 20); do
            xdotool getwindowname "$window" >/dev/null 2>&1 || return 0
            [ -n "$(xdotool search --onlyvisible --name '.' 2>/dev/null | grep -x "$window")" ] || return 0
            sleep 0.05
        done
    done
    fail "the message box did not take the key $key"
}

# wait_for_exit PID [seconds]: sets EXIT_STATUS to the copy's exit status;
# fails on a time-out. Call it directly, never inside $(...): only the shell
# that started the copy can collect its status.
wait_for_exit() {
    local pid=$1 limit=${2:-20} i
    [ "$BASHPID" = "$$" ] || fail "wait_for_exit must not run in a subshell"
    for i in $(seq $((limit * 10))); do
        if ! kill -0 "$pid" 2>/dev/null; then
            EXIT_STATUS=0
            wait "$pid" || EXIT_STATUS=$?
            return 0
        fi
        sleep 0.1
    done
    fail "process $pid still running after ${limit}s"
}

# Lines that Qt may print on a copy's stderr about something other than the
# program, each a pattern of the whole line; expect_quiet_stderr lets them
# pass by what they say, however many there are (start_accessibility_bus
# adds one).
QT_OWN_LINES=()

# The copy may print nothing on stderr but what the test allows.
expect_quiet_stderr() {
    local name=${1:-gemscry} ours
    [ -s "$H/$name.err" ] || return 0
    ours=$(cat "$H/$name.err")
    if [ ${#QT_OWN_LINES[@]} -gt 0 ]; then
        ours=$(grep -vx "${QT_OWN_LINES[@]/#/-e}" "$H/$name.err" || true)
    fi
    if [ -n "$ours" ]; then
        cat "$H/$name.err" >&2
        fail "$name wrote to stderr"
    fi
}

# start_gemscry_via NAME COMMAND...: like start_gemscry, with COMMAND in
# front of the binary, which gets the binary as its last argument: env with
# a changed environment, or unshare with a private mount. COMMAND must exec
# the binary so that $LAST_PID is the program's own.
start_gemscry_via() {
    local name=$1
    shift
    "$@" "$GEMSCRY" 2>"$H/$name.err" >/dev/null &
    LAST_PID=$!
    PIDS+=("$LAST_PID")
}

# stop_gemscry PID [seconds]: ends a copy the way the desktop does (SIGTERM)
# and expects status 0 within the time.
stop_gemscry() {
    kill -TERM "$1" 2>/dev/null || fail "process $1 was not running any more"
    wait_for_exit "$1" "${2:-5}"
    [ "$EXIT_STATUS" -eq 0 ] || fail "process $1 ended with status $EXIT_STATUS after SIGTERM"
}

# window_pid WINDOW: the process that shows WINDOW.
window_pid() {
    xdotool getwindowpid "$1" 2>/dev/null || true
}

# visible_windows: ids of every mapped top-level window on the screen.
visible_windows() {
    xdotool search --onlyvisible --name '' 2>/dev/null | sort || true
}

# Whether a menu of the program is showing. Qt's menus carry no WM_NAME, the
# name xdotool matches, nor always their window type; they are the program's
# popups, which bypass the window manager.
menu_open() {
    local window
    for window in $(xdotool search --onlyvisible --classname '^gemscry$' 2>/dev/null || true); do
        xwininfo -id "$window" 2>/dev/null | grep -q 'Override Redirect State: yes' && return 0
    done
    return 1
}

# menu_pick WINDOW MENU ITEM: opens a menu of WINDOW with alt+MENU and picks
# ITEM by its key, waiting for the menu to open first and to close after.
menu_pick() {
    local window=$1 menu=$2 item=$3 attempt i
    for attempt in 1 2 3; do
        press "$window" "alt+$menu"
        for i in $(seq 40); do
            menu_open && break
            sleep 0.025
        done
        if menu_open; then
            xdotool key --clearmodifiers "$item"
            for i in $(seq 40); do
                menu_open || return 0
                sleep 0.025
            done
        fi
        xdotool key --clearmodifiers Escape
    done
    fail "menu alt+$menu then $item did not work"
}

# click_at WINDOW X Y: a left click at X,Y in WINDOW's own coordinates.
click_at() {
    xdotool mousemove --window "$1" "$2" "$3" click 1
}

# window_hash WINDOW X Y W H: a digest of what that part of WINDOW shows.
# Needs $PROBE, the windowprobe tool (built beside settingstool).
window_hash() {
    "$PROBE" hash "$@" || fail "could not read window $1"
}

# open_exit_screen MAIN: closes the main window with File > Exit and prints
# the id of the exit screen that takes its place.
open_exit_screen() {
    local main=$1 i ids
    menu_pick "$main" f x
    for i in $(seq 60); do
        ids=$(windows_named '^Gemscry v1\.10$')
        if [ -n "$ids" ] && ! grep -qx "$main" <<<"$ids"; then
            head -n 1 <<<"$ids"
            return 0
        fi
        sleep 0.05
    done
    fail "the exit screen did not replace the main window"
}

# wait_until_gone WINDOW WHAT: waits up to three seconds for WINDOW to be
# shown no more; fails naming WHAT otherwise.
wait_until_gone() {
    local i
    for i in $(seq 60); do
        visible_windows | grep -qx "$1" || return 0
        sleep 0.05
    done
    fail "$2 did not close"
}

# wait_for_new_window REGEX KNOWN...: prints the id of a visible window whose
# title matches and that is none of the KNOWN ones; returns 1 if none shows
# within three seconds.
wait_for_new_window() {
    local regex=$1 i id
    shift
    for i in $(seq 60); do
        for id in $(windows_named "$regex"); do
            [[ " $* " == *" $id "* ]] || { echo "$id"; return 0; }
        done
        sleep 0.05
    done
    return 1
}

# keymap_add TEXT: puts each non-ASCII character of TEXT on a key of its own
# on the test screen; call it before starting the program. Otherwise xdotool
# remaps a spare key for each such character while it types, and a program
# that reads the key before the new mapping, or after it is undone, loses
# the character.
keymap_add() {
    local keymap="$H/keymap.xkb" character code free used symbols="" i=0
    xkbcomp "$DISPLAY" "$keymap" 2>/dev/null || fail "could not read the keymap"
    used=$(grep -oE 'key +<[A-Z0-9]+>' "$keymap" | grep -oE '<[A-Z0-9]+>' | sort -u)
    mapfile -t free < <(sed -n '/^xkb_keycodes/,/^};/p' "$keymap" \
        | sed -nE 's/^ *(<[A-Z0-9]+>) *= *([0-9]+);.*/\1 \2/p' | awk '$2 > 150 { print $1 }' \
        | grep -vxF -e "$used")
    while IFS= read -r character; do
        [ -n "$character" ] || continue
        [ "$i" -lt "${#free[@]}" ] || fail "no free key left for '$character'"
        printf -v code '%d' "'$character"
        # Latin-1 has keysyms of its own; the rest are Unicode keysyms.
        [ "$code" -lt 256 ] || code=$((code | 0x1000000))
        printf -v code '0x%x' "$code"
        symbols+="    key ${free[i]} { [ $code ] };"$'\n'
        i=$((i + 1))
    done < <(printf '%s' "$1" | grep -oP '[^\x00-\x7F]' | sort -u)
    ADD="$symbols" awk '/^xkb_symbols/ { inside = 1 } inside && /^};/ { printf "%s", ENVIRON["ADD"]; inside = 0 } { print }' \
        "$keymap" >"$keymap.new"
    xkbcomp "$keymap.new" "$DISPLAY" 2>/dev/null || fail "could not load the keymap"
}

# menu_height MAIN: the main window's layout starts below its menu bar.
menu_height() {
    echo $(($(xdotool getwindowgeometry "$1" | sed -n 's/.*Geometry: [0-9]*x//p') - 365))
}

# reading_and_refresh MAIN SECONDS: a click on the ball shows a reading and
# Refresh (alt+r) brings the ball back, each within the time.
reading_and_refresh() {
    local main=$1 limit=$2 top idle i
    top=$(menu_height "$main")
    idle=$(window_hash "$main" 232 $((top + 100)) 300 100)
    click_at "$main" 70 $((top + 110))
    for i in $(seq $((limit * 20))); do
        [ "$(window_hash "$main" 232 $((top + 100)) 300 100)" != "$idle" ] && break
        sleep 0.05
    done
    [ "$(window_hash "$main" 232 $((top + 100)) 300 100)" != "$idle" ] || fail "no reading within ${limit}s"
    press "$main" alt+r
    for i in $(seq $((limit * 20))); do
        [ "$(window_hash "$main" 232 $((top + 100)) 300 100)" = "$idle" ] && return 0
        sleep 0.05
    done
    fail "Refresh was not handled within ${limit}s"
}

# start_openbox: puts a standard EWMH window manager (Openbox) on the test's
# screen and waits until it manages it. It reads a configuration of the
# test's own, never a user's or the system's, and is stopped with the rest.
start_openbox() {
    cat >"$H/openbox-rc.xml" <<'XML'
<?xml version="1.0" encoding="UTF-8"?>
<openbox_config xmlns="http://openbox.org/3.4/rc">
  <theme><name>Clearlooks</name><titleLayout>NLIMC</titleLayout></theme>
  <desktops><number>1</number></desktops>
  <placement><policy>Smart</policy><center>yes</center></placement>
</openbox_config>
XML
    openbox --sm-disable --config-file "$H/openbox-rc.xml" >/dev/null 2>"$H/openbox.log" &
    PIDS+=("$!")
    wait_for_manager openbox
}

# wait_for_line FILE LINE WHAT: waits up to ten seconds for a helper that
# writes LINE to FILE once it is ready; fails with WHAT and its stderr
# (FILE with .err for .log) if it never does.
wait_for_line() {
    local i
    for i in $(seq 200); do
        grep -qx "$2" "$1" && return 0
        sleep 0.05
    done
    fail "$3: $(cat "${1%.log}.err" 2>/dev/null)"
}

# wait_for_manager NAME: waits until the window manager NAME, started with
# its stderr in $H/NAME.log, has taken the screen.
wait_for_manager() {
    local i
    for i in $(seq 200); do
        xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && return 0
        sleep 0.05
    done
    fail "$1 did not take the screen: $(cat "$H/$1.log")"
}

# hex NUMBER: the number as X tools print window ids.
hex() { printf '0x%x' "$1"; }

# stacked_above UPPER LOWER: whether UPPER comes after LOWER in the
# manager's stacking order, which lists the windows bottom first.
stacked_above() {
    local order
    order=$(xprop -root _NET_CLIENT_LIST_STACKING | sed 's/.*# //' | tr -d ' ' | tr ',' '\n')
    grep -qx "$(hex "$2")" <<<"$order" || fail "window $2 is not in the stacking order"
    sed -n "/^$(hex "$2")\$/,\$p" <<<"$order" | grep -qx "$(hex "$1")"
}

# activate WINDOW: activates and raises WINDOW as a pager or a click would.
activate() {
    xdotool windowactivate --sync "$1" 2>/dev/null || xdotool windowactivate "$1"
    xdotool windowraise "$1"
    for i in $(seq 40); do
        # The first of the window ids the manager lists (xfwm4 adds a 0x0).
        xprop -root _NET_ACTIVE_WINDOW | grep -qE "# $(hex "$1")(,|\$)" && return 0
        sleep 0.05
    done
    fail "window $1 could not be activated"
}

# expect_stays_where_moved WINDOW WHAT: a window the user moves stays where
# it was put, also once it has been activated again (a window that centres
# itself late must not jump back).
expect_stays_where_moved() {
    local moved i
    xdotool windowmove "$1" 20 40
    for i in $(seq 40); do
        moved=$(window_box "$1")
        [ "${moved%% *}" -lt 100 ] && break
        sleep 0.05
    done
    [ "${moved%% *}" -lt 100 ] || fail "$2 did not move: $moved"
    activate "$1"
    sleep 0.3
    [ "$(window_box "$1")" = "$moved" ] || fail "$2 went back from $moved to $(window_box "$1")"
}

# names_desktop_entry WINDOW WHAT: the window names the program's desktop
# entry the ways X window managers look for it.
names_desktop_entry() {
    local property seen
    for property in _KDE_NET_WM_DESKTOP_FILE _GTK_APPLICATION_ID; do
        seen=$(xprop -id "$1" "$property")
        [ "$seen" = "$property(UTF8_STRING) = \"com.velmora.Gemscry\"" ] \
            || fail "$2 names no desktop entry: $seen"
    done
}

# window_box WINDOW [frame]: "x y width height" of WINDOW's client area on
# the screen or, with "frame", of the frame that the window manager draws
# around it (from the extents it announces in _NET_FRAME_EXTENTS).
window_box() {
    local info x y w h l=0 r=0 t=0 b=0 extents
    info=$(xwininfo -id "$1" 2>/dev/null) || fail "window $1 is gone"
    x=$(sed -n 's/^ *Absolute upper-left X: *//p' <<<"$info")
    y=$(sed -n 's/^ *Absolute upper-left Y: *//p' <<<"$info")
    w=$(sed -n 's/^ *Width: *//p' <<<"$info")
    h=$(sed -n 's/^ *Height: *//p' <<<"$info")
    if [ "${2:-}" = frame ]; then
        extents=$(xprop -id "$1" _NET_FRAME_EXTENTS 2>/dev/null | sed -n 's/.*= //p' | tr -d ,)
        [ -n "$extents" ] || fail "window $1 has no frame"
        read -r l r t b <<<"$extents"
    fi
    echo "$((x - l)) $((y - t)) $((w + l + r)) $((h + t + b))"
}

# work_area: "x y width height" of the part of the screen that windows may
# take, as the window manager publishes it (_NET_WORKAREA, the current
# desktop's); the whole screen where no manager publishes one.
work_area() {
    local area root
    area=$(xprop -root _NET_WORKAREA 2>/dev/null | sed -n 's/^_NET_WORKAREA(CARDINAL) = //p' | tr -d ,)
    if [ -n "$area" ]; then
        cut -d' ' -f1-4 <<<"$area"
    else
        root=$(xwininfo -root)
        echo "0 0 $(sed -n 's/^ *Width: *//p' <<<"$root") $(sed -n 's/^ *Height: *//p' <<<"$root")"
    fi
}

# wait_for_frame WINDOW WHAT: waits up to three seconds for the window
# manager to publish the size of WHAT's frame (_NET_FRAME_EXTENTS), which
# KWin does only after it has mapped the window.
wait_for_frame() {
    local i
    for i in $(seq 60); do
        xprop -id "$1" _NET_FRAME_EXTENTS 2>/dev/null | grep -q '= ' && return 0
        sleep 0.05
    done
    fail "$2: the window manager published no frame size"
}

# wait_centred WINDOW WHAT [frame]: waits up to three seconds for the box of
# window_box to stand in the middle of the work area, to within a pixel
# either way; fails with where WHAT stands otherwise.
wait_centred() {
    local window=$1 what=$2 part=${3:-} area_x area_y area_w area_h box x y w h i
    [ "$part" != frame ] || wait_for_frame "$window" "$what"
    read -r area_x area_y area_w area_h <<<"$(work_area)"
    for i in $(seq 60); do
        box=$(window_box "$window" $part) || exit 1
        read -r x y w h <<<"$box"
        # Twice the distance between the centres, so that odd sizes stay whole.
        if (( (2 * (x - area_x) + w - area_w) ** 2 <= 4 && (2 * (y - area_y) + h - area_h) ** 2 <= 4 )); then
            return 0
        fi
        sleep 0.05
    done
    fail "$what: ${part:-client area} at $x,$y (${w}x$h) is not centred on the work area $area_x,$area_y (${area_w}x$area_h)"
}

# start_weston [--xwayland]: starts Weston, the reference Wayland compositor,
# headless on a 1280x1024 output in the test's own runtime folder, and
# exports WAYLAND_DISPLAY. With --xwayland it serves X clients too and
# exports the DISPLAY of its XWayland server, which it starts when the first
# X client connects. Fails if Weston does not come up: a test that needs it
# must not pass without it.
start_weston() {
    local socket=gemscry-wayland i display=""
    command -v weston >/dev/null || fail "weston is not installed"
    weston --backend=headless-backend.so --socket="$socket" --no-config --idle-time=0 \
        --width=1280 --height=1024 --log="$H/weston.log" "$@" >/dev/null 2>&1 &
    WESTON_PID=$!
    for i in $(seq 200); do
        kill -0 "$WESTON_PID" 2>/dev/null || fail "weston ended at start: $(cat "$H/weston.log")"
        if [ -S "$XDG_RUNTIME_DIR/$socket" ]; then
            [ "${1:-}" = --xwayland ] || break
            display=$(sed -n 's/.*xserver listening on display \(:[0-9]*\)$/\1/p' "$H/weston.log")
            [ -n "$display" ] && break
        fi
        sleep 0.05
    done
    [ -S "$XDG_RUNTIME_DIR/$socket" ] || fail "weston did not start: $(cat "$H/weston.log")"
    export WAYLAND_DISPLAY=$socket
    if [ "${1:-}" = --xwayland ]; then
        [ -n "$display" ] || fail "weston started no XWayland: $(cat "$H/weston.log")"
        export DISPLAY=$display
    fi
}

# xwayland_display ENVFILE WHAT: waits up to ten seconds for a compositor to
# have started its first client, which wrote its environment to ENVFILE,
# and for the X window manager to have taken XWayland's screen; then exports
# the DISPLAY (and XAUTHORITY) that the client was given.
xwayland_display() {
    local env=$1 what=$2 i display="" auth=""
    for i in $(seq 200); do
        kill -0 "$COMPOSITOR_PID" 2>/dev/null || fail "$what ended at start: $(cat "$H/$what.log")"
        if [ -s "$env" ]; then
            display=$(sed -n 's/^DISPLAY=//p' "$env")
            auth=$(sed -n 's/^XAUTHORITY=//p' "$env")
            [ -n "$display" ] && DISPLAY=$display XAUTHORITY=$auth xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null \
                | grep -q 'window id' && break
        fi
        sleep 0.05
    done
    [ -n "$display" ] || fail "$what started no XWayland: $(cat "$H/$what.log")"
    export DISPLAY=$display
    if [ -n "$auth" ]; then export XAUTHORITY=$auth; else unset XAUTHORITY; fi
    xprop -root _NET_SUPPORTING_WM_CHECK | grep -q 'window id' || fail "$what did not manage XWayland's screen"
}

# start_kwin: starts KDE's compositor and window manager (KWin) headless on
# a 1280x1024 output with XWayland, in the test's own runtime folder and on
# its session bus, and exports the DISPLAY of its XWayland. The installed
# binary carries a file capability that a container may refuse to run, so a
# plain copy runs; KWin takes its own platform plugin only under its own
# file name. Options that a KWin release no longer has are left out.
start_kwin() {
    local kwin=/usr/bin/kwin_wayland help flag flags=()
    [ -x "$kwin" ] || fail "kwin_wayland is not installed"
    mkdir -p "$H/kwin"
    cp "$kwin" "$H/kwin/kwin_wayland"
    help=$("$H/kwin/kwin_wayland" --help 2>&1) || true
    for flag in --no-lockscreen --no-global-shortcuts --no-kactivities; do
        grep -q -- "$flag\b" <<<"$help" && flags+=("$flag")
    done
    env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM KWIN_COMPOSE=Q \
        QT_LOGGING_RULES='kwin_scripting.debug=true' \
        "$H/kwin/kwin_wayland" --virtual --xwayland --socket gemscry-kwin --width 1280 --height 1024 \
        "${flags[@]}" "sh -c 'env >$H/kwin.env.new && mv $H/kwin.env.new $H/kwin.env'" \
        >"$H/kwin.log" 2>&1 &
    COMPOSITOR_PID=$!
    xwayland_display "$H/kwin.env" kwin
}

# kwin_windows: what KWin itself knows of every window it manages, one line
# each: the X window id in decimal (KWin 6: "pid" and the process id), the desktop entry it has tied the window
# to (or "-"), the frame's x, y, width and height, and whether it keeps the
# window above ("true"/"false"). Asked through KWin's scripting interface
# on the session bus; KWin prints what the script prints in its log.
kwin_windows() {
    local token="q$RANDOM$RANDOM" id i
    cat >"$H/$token.js" <<JS
var list = workspace.windowList ? workspace.windowList() : workspace.clientList();
for (var i = 0; i < list.length; ++i) {
    var w = list[i], f = w.frameGeometry;
    // KWin 6 no longer shows scripts a window's X id: "pid<process id>".
    var id = w.windowId !== undefined ? w.windowId : "pid" + w.pid;
    print("$token " + id + " " + (w.desktopFileName || "-") + " " + f.x + " " + f.y + " "
          + f.width + " " + f.height + " " + w.keepAbove);
}
print("$token end");
JS
    id=$(dbus-send --session --print-reply=literal --dest=org.kde.KWin /Scripting \
        org.kde.kwin.Scripting.loadScript "string:$H/$token.js" "string:$token" | awk '{ print $2 }') \
        || fail "KWin did not load a script"
    # KWin 5 names a loaded script /<id>; KWin 6 /Scripting/Script<id>.
    dbus-send --session --print-reply --dest=org.kde.KWin "/Scripting/Script$id" org.kde.kwin.Script.run \
        >/dev/null 2>&1 \
        || dbus-send --session --print-reply --dest=org.kde.KWin "/$id" org.kde.kwin.Script.run >/dev/null \
        || fail "KWin did not run its script"
    for i in $(seq 100); do
        grep -q "$token end" "$H/kwin.log" && break
        sleep 0.05
    done
    grep -q "$token end" "$H/kwin.log" || fail "KWin's script printed nothing: $(tail -n 5 "$H/kwin.log")"
    dbus-send --session --print-reply --dest=org.kde.KWin /Scripting org.kde.kwin.Scripting.unloadScript \
        "string:$token" >/dev/null
    sed -n "s/.*$token \(\(pid\)\?[0-9].*\)/\1/p" "$H/kwin.log"
}

# Xfce's window manager on the test's Xvfb screen, its compositor off as on
# a machine without 3D. Its settings come from xfconf over the session bus;
# with no Xfce session they are xfwm4's defaults.
start_xfwm4() {
    command -v xfwm4 >/dev/null || fail "xfwm4 is not installed"
    xfwm4 --compositor=off --sm-client-disable >/dev/null 2>"$H/xfwm4.log" &
    PIDS+=("$!")
    wait_for_manager xfwm4
}

# KDE's window manager for X11 sessions on the test's Xvfb screen, without
# compositing as on a machine without 3D; its log is where kwin_windows
# reads what KWin's scripts print.
start_kwin_x11() {
    command -v kwin_x11 >/dev/null || fail "kwin_x11 is not installed"
    KWIN_COMPOSE=N QT_LOGGING_RULES='kwin_scripting.debug=true' \
        kwin_x11 --replace >/dev/null 2>"$H/kwin.log" &
    PIDS+=("$!")
    wait_for_manager kwin
}

# start_mutter: starts GNOME's compositor and window manager (mutter)
# headless on a 1280x1024 virtual monitor with XWayland, in the test's own
# runtime folder and on its session bus, and exports the DISPLAY of its
# XWayland. Mutter runs as long as the command it starts, which waits here
# until the clean-up ends it.
start_mutter() {
    command -v mutter >/dev/null || fail "mutter is not installed"
    env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM \
        mutter --wayland --headless --virtual-monitor 1280x1024 --wayland-display gemscry-mutter \
        -- sh -c "echo \$\$ >$H/mutter.child; env >$H/mutter.env.new && mv $H/mutter.env.new $H/mutter.env && exec sleep 3600" \
        >"$H/mutter.log" 2>&1 &
    COMPOSITOR_PID=$!
    xwayland_display "$H/mutter.env" mutter
    PIDS+=("$(cat "$H/mutter.child")")
}

# start_accessibility_bus: an accessibility bus beside the test's session
# bus, which every Qt program started afterwards speaks to. The launcher
# starts a bus daemon and a registry of its own, so it runs in a process
# group of its own that the clean-up ends whole.
start_accessibility_bus() {
    setsid /usr/libexec/at-spi-bus-launcher --launch-immediately >/dev/null 2>&1 &
    ATSPI_PID=$!
    export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 NO_AT_BRIDGE=0
    # A reader that walks the tree while a window closes can ask for one of
    # its objects just after it has gone; Qt answers with an error and logs
    # this line (seen with Qt 6.8). It is about the reader's question, not
    # about anything the program did.
    QT_OWN_LINES+=('qt\.accessibility\.atspi: Could not find accessible on path: "/org/a11y/atspi/accessible/[0-9]*"')
}

# read_by_accessibility SETTINGSTOOL: draws a reading by the crystal ball's
# accessible action, reads it back and puts the ball back (accessibility.py).
read_by_accessibility() {
    local crystals
    mapfile -t crystals < <("$1" crystals)
    [ "${#crystals[@]}" -eq 31 ] || fail "settingstool did not list the 31 crystals"
    /usr/bin/python3 "$(dirname "${BASH_SOURCE[0]}")/accessibility.py" reading "${crystals[@]}" \
        || fail "the accessibility bus did not show a reading"
}

# drive COMMAND...: works the program through the accessibility bus, as
# drive_by_accessibility.py describes.
drive() {
    /usr/bin/python3 "$(dirname "${BASH_SOURCE[0]}")/drive_by_accessibility.py" "$@"
}

# platform_of PID: the Qt platform plugins the copy has loaded (xcb,
# wayland-generic), one a line.
platform_of() {
    awk '{ print $6 }' "/proc/$1/maps" 2>/dev/null | sed -n 's#.*/platforms/libq\(.*\)\.so$#\1#p' | sort -u
}
