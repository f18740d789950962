#!/usr/bin/env bash
# The windows under a standard EWMH window manager (Openbox), as on a
# desktop: each opens with its frame in the middle of the screen and is then
# left where the user puts it; none can be resized or maximised, whether the
# manager is asked or the window is; the About box is modal over the main
# window, which takes no click while it is open; the exit screen stays
# above a window that is activated and raised after it; and every window
# names the program's desktop entry.
source "$(dirname "$0")/harness.sh"
harness_init "$1"
PROBE=$(dirname "$2")/windowprobe
start_openbox

# expect_fixed WINDOW WHAT: the window announces one size as its least and
# greatest, the manager offers neither resizing nor maximising, and a
# request for either, from the manager's side or from the window's, leaves
# the size as it is.
expect_fixed() {
    local window=$1 what=$2 hints least most actions action before after
    hints=$(xprop -id "$window" WM_NORMAL_HINTS)
    least=$(sed -n 's/.*minimum size: //p' <<<"$hints")
    most=$(sed -n 's/.*maximum size: //p' <<<"$hints")
    before=$(window_box "$window")
    read -r _ _ w h <<<"$before"
    [ -n "$least" ] && [ "$least" = "$most" ] && [ "$least" = "$w by $h" ] \
        || fail "$what: size ${w}x$h, hints least '$least', greatest '$most'"
    actions=$(xprop -id "$window" _NET_WM_ALLOWED_ACTIONS)
    grep -qw _NET_WM_ACTION_MOVE <<<"$actions" || fail "$what: the manager offers no actions: $actions"
    for action in RESIZE MAXIMIZE_HORZ MAXIMIZE_VERT; do
        ! grep -qw "_NET_WM_ACTION_$action" <<<"$actions" || fail "$what: the manager offers $action"
    done
    wmctrl -i -r "$window" -b add,maximized_vert,maximized_horz
    xdotool windowsize "$window" 900 700
    sleep 0.3
    after=$(window_box "$window")
    [ "${after#* * }" = "${before#* * }" ] || fail "$what: went from $before to $after"
    ! xprop -id "$window" _NET_WM_STATE | grep -q MAXIMIZED || fail "$what: the manager maximised it"
}

start_gemscry
pid=$LAST_PID
main=$(wait_for_window '^Gemscry v1\.10$')
wait_centred "$main" "the main window" frame
names_desktop_entry "$main" "the main window"
expect_fixed "$main" "the main window"

expect_stays_where_moved "$main" "the main window"

# The About box: centred, fixed, transient for the main window and modal.
menu_pick "$main" h a
about=$(wait_for_new_window '^Gemscry v1\.10$' "$main") || fail "the About box did not open"
wait_centred "$about" "the About box" frame
names_desktop_entry "$about" "the About box"
expect_fixed "$about" "the About box"
xprop -id "$about" WM_TRANSIENT_FOR | grep -q "# $(hex "$main")\$" \
    || fail "the About box is not transient for the main window: $(xprop -id "$about" WM_TRANSIENT_FOR)"
xprop -id "$about" _NET_WM_STATE | grep -qw _NET_WM_STATE_MODAL || fail "the About box is not modal"

# While it is open, neither a click on the crystal ball nor one on the
# menu bar's Donate reaches the main window; once it has closed, both do.
top=$(($(window_box "$main" | cut -d' ' -f4) - 365))
ball() { window_hash "$main" 4 $((top + 50)) 60 200; }
idle=$(ball)
click_at "$main" 30 $((top + 110))
click_at "$main" 100 $((top / 2))
sleep 0.5
[ "$(ball)" = "$idle" ] || fail "the main window drew a reading while the About box was open"
[ ! -s "$OPENED" ] || fail "the main window opened a page while the About box was open: $(cat "$OPENED")"
[ -n "$(windows_named '^Gemscry v1\.10$' | grep -x "$about")" ] || fail "the About box closed"
press "$about" Escape
wait_until_gone "$about" "the About box"
click_at "$main" 30 $((top + 110))
for i in $(seq 60); do
    [ "$(ball)" != "$idle" ] && break
    sleep 0.05
done
[ "$(ball)" != "$idle" ] || fail "no reading after the About box closed"
click_at "$main" 100 $((top / 2))
for i in $(seq 60); do
    [ -s "$OPENED" ] && break
    sleep 0.05
done
grep -q 'page=donate$' "$OPENED" || fail "Donate did not open its page after the About box closed: $(cat "$OPENED")"

# Another program's window, over the middle of the screen. Activated, it
# rises above the main window, as it would above any ordinary window...
LC_ALL=C xmessage -geometry 400x200+440+412 "A window activated later" 2>"$H/xmessage.err" &
PIDS+=("$!")
other=$(wait_for_window '^xmessage$')
activate "$other"
stacked_above "$other" "$main" || fail "the other window did not rise above the main window"

# ... but not above the exit screen.
exit_screen=$(open_exit_screen "$main")
wait_centred "$exit_screen" "the exit screen" frame
names_desktop_entry "$exit_screen" "the exit screen"
expect_fixed "$exit_screen" "the exit screen"
xprop -id "$exit_screen" _NET_WM_STATE | grep -qw _NET_WM_STATE_ABOVE || fail "the exit screen is not kept above"
activate "$other"
stacked_above "$exit_screen" "$other" || fail "the other window rose above the exit screen"

press "$exit_screen" alt+x
wait_for_exit "$pid"
[ "$EXIT_STATUS" -eq 0 ] || fail "ended with status $EXIT_STATUS"
expect_quiet_stderr
echo "window manager: ok"
