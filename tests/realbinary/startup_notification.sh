#!/usr/bin/env bash
# Startup notification, which a launcher asks for because the menu entry says
# StartupNotify=true: it shows a busy pointer until the program says that it
# has come up.
#
# On X11 the launcher announces the start and hands the program its ID in
# DESKTOP_STARTUP_ID; the program sends "remove" for that ID once a window of
# its own shows, and hands the ID on to no program it starts (a browser that
# took it over would end, or hijack, a start that is not its own). A second
# copy, which only says that the program is running already, ends its own
# start too; a copy started without an ID sends nothing.
#
# On Wayland (mutter, headless) the launcher hands an activation token in
# XDG_ACTIVATION_TOKEN; the program gives it back to the compositor with the
# main window's surface once that surface shows.
source "$(dirname "$0")/harness.sh"
here=$(dirname "$0")
harness_init "$1"

# The opener notes the startup ID it inherited, if any.
mkdir "$H/sn-bin"
cat >"$H/sn-bin/xdg-open" <<STUB
#!/bin/sh
printf '%s|%s\n' "\$*" "\${DESKTOP_STARTUP_ID-none}" >>"$H/opener.log"
STUB
chmod +x "$H/sn-bin/xdg-open"

/usr/bin/python3 "$here/startupinfo.py" gemscry-start-1 gemscry-start-2 \
    >"$H/startup.log" 2>"$H/startup.err" &
PIDS+=("$!")
wait_for_line "$H/startup.log" ready "the launcher's part did not start"

# wait_for_message TEXT: waits up to five seconds for a startup message;
# prints its line (the message, then the windows shown when it came).
wait_for_message() {
    local i line
    for i in $(seq 100); do
        line=$(grep -F "$1 |" "$H/startup.log" || true)
        [ -n "$line" ] && { echo "$line"; return 0; }
        sleep 0.05
    done
    fail "no '$1' within 5s; the messages were: $(cat "$H/startup.log")"
}

start_gemscry_via first env DESKTOP_STARTUP_ID=gemscry-start-1 PATH="$H/sn-bin:$PATH"
first=$LAST_PID
main=$(wait_for_window '^Gemscry v1\.10$')
line=$(wait_for_message "remove: ID=gemscry-start-1")
[[ $line == *"shown: "*"Gemscry v1.10"* ]] || fail "the start ended before the main window showed: $line"

menu_pick "$main" h v
for i in $(seq 40); do
    [ -s "$H/opener.log" ] && break
    sleep 0.05
done
opened=$(cat "$H/opener.log" 2>/dev/null || true)
[[ $opened =~ ^http://[^/]+/gemscry/ssd\.php\?page=home-page\|none$ ]] \
    || fail "the opener was started as '$opened' (address|inherited startup ID)"

# A second copy's start ends with its message.
start_gemscry_via second env DESKTOP_STARTUP_ID=gemscry-start-2
second=$LAST_PID
box=$(wait_for_window '^Gemscry$')
line=$(wait_for_message "remove: ID=gemscry-start-2")
[[ $line == *"shown: "*"Gemscry,"* || $line == *"shown: "*"Gemscry" ]] \
    || fail "the second copy's start ended before its message showed: $line"
answer_box "$box" Return
wait_for_exit "$second"
[ "$EXIT_STATUS" -eq 0 ] || fail "the second copy ended with status $EXIT_STATUS"
stop_gemscry "$first"

# Without an ID, nothing is said; each start above was ended once.
start_gemscry third
third=$LAST_PID
wait_for_window '^Gemscry v1\.10$' >/dev/null
sleep 0.5 # time for a stray message to arrive
stop_gemscry "$third"
messages=$(sed 's/ | shown:.*//' "$H/startup.log" | grep -vx ready | sort)
expected=$(printf '%s\n' 'new: ID=gemscry-start-1 NAME="Gemscry" SCREEN=0' \
    'new: ID=gemscry-start-2 NAME="Gemscry" SCREEN=0' \
    'remove: ID=gemscry-start-1' 'remove: ID=gemscry-start-2' | sort)
[ "$messages" = "$expected" ] || fail "the startup messages were: $messages"
for name in first second third; do expect_quiet_stderr "$name"; done

# Wayland: the token comes back with the main window's surface once that
# window is shown. libwayland's protocol trace of the
# program (WAYLAND_DEBUG) shows the requests as they were sent.
command -v mutter >/dev/null || fail "mutter is not installed"
cat >"$H/wayland-client.sh" <<SH
#!/bin/sh
unset DISPLAY
XDG_ACTIVATION_TOKEN=gemscry-token-1 WAYLAND_DEBUG=client QT_QPA_PLATFORM=wayland \
    "$GEMSCRY" 2>"$H/wayland.trace" >/dev/null &
echo \$! >"$H/wayland.pid"
wait
SH
chmod +x "$H/wayland-client.sh"
# In a process group of its own, so that a failure stops mutter and its bus
# along with the session that started them.
setsid env -u DISPLAY dbus-run-session -- mutter --wayland --headless --no-x11 \
    --virtual-monitor 1280x1024 -- "$H/wayland-client.sh" >"$H/mutter.log" 2>&1 &
mutter_session=$!
trap 'kill -KILL -- "-$mutter_session" 2>/dev/null || true; harness_cleanup' EXIT
activated=""
for i in $(seq 200); do
    activated=$(grep -E 'xdg_activation_v1[@#][0-9]+\.activate\(' "$H/wayland.trace" 2>/dev/null || true)
    [ -n "$activated" ] && break
    kill -0 "$mutter_session" 2>/dev/null || fail "mutter ended: $(tail -n 5 "$H/mutter.log")"
    sleep 0.05
done
[ -n "$activated" ] || fail "the program gave no activation token back within 10s"
# The surface the token came with: the one whose toplevel is the main window,
# titled by then. (Qt 6.4 hands the token back after the window's first
# buffer, Qt 6.8 as soon as the window is shown, before that buffer.)
/usr/bin/python3 - "$H/wayland.trace" <<'PY' || fail "the token did not come back with the shown main window: $activated"
import re, sys
# libwayland writes an object as interface@id up to 1.22 and interface#id
# from 1.23 (Debian 13) on.
def id_of(interface):
    return interface + r"[@#](\d+)"
surface_of_xdg, xdg_of_toplevel, title = {}, {}, {}
for line in open(sys.argv[1], errors="replace"):
    if " -> " not in line:
        continue
    if m := re.search(r"get_xdg_surface\(new id " + id_of("xdg_surface") + ", " + id_of("wl_surface") + r"\)", line):
        surface_of_xdg[m[1]] = m[2]
    elif m := re.search(id_of("xdg_surface") + r"\.get_toplevel\(new id " + id_of("xdg_toplevel") + r"\)", line):
        xdg_of_toplevel[m[2]] = m[1]
    elif m := re.search(id_of("xdg_toplevel") + r'\.set_title\("(.*)"\)', line):
        title[surface_of_xdg.get(xdg_of_toplevel.get(m[1]))] = m[2]
    elif m := re.search(r'xdg_activation_v1[@#]\d+\.activate\("(.*)", ' + id_of("wl_surface") + r"\)", line):
        token, surface = m[1], m[2]
        sys.exit(0 if token == "gemscry-token-1" and title.get(surface) == "Gemscry v1.10" else 1)
sys.exit(1)
PY
kill -TERM "$(cat "$H/wayland.pid")"
wait_for_exit "$mutter_session" 10
echo "startup notification: ok"
