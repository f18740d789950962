#!/usr/bin/env bash
# window_manager_desktop.sh kwin|mutter|kwin_x11|xfwm4 GEMSCRY SETTINGSTOOL
#
# The windows on the X window managers of the big desktops: KDE's KWin and
# GNOME's mutter, each headless with XWayland as a Wayland session runs
# them, and KWin and Xfce's xfwm4 on an X screen as an X11 session runs
# them. At every start the frames of the main window, the About box and the
# exit screen open in the middle of the work area, whenever the manager
# gets round to publishing the frame's size; a window the user has moved
# stays where it was put; the exit screen is kept above a window activated
# after it; and every window names its desktop entry, which KWin, asked
# itself, has tied it to. A frame worked out before the manager has
# published its size comes out wrong in some starts only, so the program is
# started several times over.
manager=$1
shift
source "$(dirname "$0")/harness.sh"
case "$manager" in
kwin)
    harness_init "$1" --no-screen
    start_kwin
    ;;
mutter)
    harness_init "$1" --no-screen
    start_mutter
    ;;
kwin_x11)
    harness_init "$1"
    start_kwin_x11
    ;;
xfwm4)
    harness_init "$1"
    start_xfwm4
    ;;
*) fail "no such window manager: $manager" ;;
esac
starts=6
desktop_id=com.velmora.Gemscry

# check_window WINDOW WHAT [above]: the frame is centred, the window names
# the desktop entry and is kept above exactly when "above" is given; under
# KWin, KWin's own view of the window agrees.
check_window() {
    local window=$1 what=$2 above=false seen frame top
    [ "${3:-}" = above ] && above=true
    # Without a title bar there is no frame size to get wrong (KWin draws
    # none when its decoration plugin is missing).
    wait_for_frame "$window" "$what"
    read -r _ _ top _ <<<"$(xprop -id "$window" _NET_FRAME_EXTENTS | sed -n 's/.*= //p' | tr -d ,) 0 0 0 0"
    [ "$top" -gt 0 ] || fail "$what has no title bar: $(xprop -id "$window" _NET_FRAME_EXTENTS)"
    wait_centred "$window" "$what" frame
    names_desktop_entry "$window" "$what"
    if xprop -id "$window" _NET_WM_STATE | grep -qw _NET_WM_STATE_ABOVE; then
        [ "$above" = true ] || fail "$what is kept above"
    else
        [ "$above" = false ] || fail "$what is not kept above: $(xprop -id "$window" _NET_WM_STATE)"
    fi
    [[ "$manager" == kwin* ]] || return 0
    frame=$(window_box "$window" frame)
    known=$(kwin_windows)
    seen=$(awk -v id="$window" '$1 == id' <<<"$known")
    if [ -z "$seen" ]; then
        # KWin 6 names a window to scripts by its process only: the
        # program's window there with this frame, if KWin has one.
        seen=$(awk -v id="pid$(window_pid "$window")" -v frame="$frame" \
            '$1 == id && $3 " " $4 " " $5 " " $6 == frame { $1 = "'"$window"'"; print }' <<<"$known")
    fi
    [ "$seen" = "$window $desktop_id $frame $above" ] \
        || fail "$what: KWin sees '$seen', not '$window $desktop_id $frame $above'"
}

for start in $(seq "$starts"); do
    start_gemscry
    pid=$LAST_PID
    main=$(wait_for_window '^Gemscry v1\.10$')
    check_window "$main" "the main window (start $start)"
    if [ "$start" -eq 1 ]; then
        expect_stays_where_moved "$main" "the main window"
    fi

    menu_pick "$main" h a
    about=$(wait_for_new_window '^Gemscry v1\.10$' "$main") || fail "the About box did not open (start $start)"
    check_window "$about" "the About box (start $start)"
    press "$about" Escape
    wait_until_gone "$about" "the About box"

    exit_screen=$(open_exit_screen "$main")
    check_window "$exit_screen" "the exit screen (start $start)" above
    if [ "$start" -eq 1 ]; then
        # Another program's window, activated and raised as a click would,
        # stays below the exit screen.
        LC_ALL=C xmessage -geometry 400x200+440+412 "A window activated later" 2>"$H/xmessage.err" &
        other_pid=$!
        PIDS+=("$other_pid")
        other=$(wait_for_window '^xmessage$')
        activate "$other"
        stacked_above "$exit_screen" "$other" || fail "the other window rose above the exit screen"
        # Gone, it hands the focus on; a key typed meanwhile can go astray.
        kill "$other_pid"
        wait_until_gone "$other" "the other window"
        activate "$exit_screen"
    fi

    press "$exit_screen" alt+x
    wait_for_exit "$pid"
    [ "$EXIT_STATUS" -eq 0 ] || fail "ended with status $EXIT_STATUS (start $start)"
    expect_quiet_stderr
done
echo "window manager $manager: ok"
