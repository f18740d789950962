#!/usr/bin/env bash
# The way out of the real program: closing the main window opens the exit
# screen (kept above other windows), the refer-a-friend form sends its values
# to the browser as one address whose values survive "&", "#" and "+", and
# the exit screen's Exit ends the process with status 0.
source "$(dirname "$0")/harness.sh"
harness_init "$1"

start_gemscry
pid=$LAST_PID
main=$(wait_for_window '^Gemscry v1\.10$')

# File > Exit; the menu gets a moment to open before its entry's key, and a
# missed key is retried once the menu is closed again.
exit_screen=""
for attempt in 1 2 3; do
    press "$main" alt+f
    sleep 0.3
    xdotool key --clearmodifiers x
    for i in $(seq 30); do
        ids=$(windows_named '^Gemscry v1\.10$')
        if [ -n "$ids" ] && ! grep -qx "$main" <<<"$ids"; then
            exit_screen=$(head -n 1 <<<"$ids")
            break 2
        fi
        sleep 0.1
    done
    xdotool key --clearmodifiers Escape
done
[ -n "$exit_screen" ] || fail "the exit screen did not replace the main window"
[ "$(windows_named '^Gemscry v1\.10$' | wc -l)" -eq 1 ] || fail "more than one window is showing"
kill -0 "$pid" || fail "the program ended with the main window"
xdotool getwindowgeometry "$exit_screen" | grep -q 'Geometry: 741x315' || fail "the exit screen is not 741x315"
xprop -id "$exit_screen" _NET_WM_STATE | grep -q _NET_WM_STATE_ABOVE || fail "the exit screen is not kept above"

fill_referral_form "$exit_screen" 'Ann Lee' 'ann+gems@x.example' 'bo@y.example' 'Bo & Co #1'
press "$exit_screen" alt+n

for i in $(seq 50); do
    [ -s "$OPENED" ] && break
    sleep 0.1
done
[ "$(wc -l <"$OPENED")" -eq 1 ] || fail "expected one address, got: $(cat "$OPENED")"
address=$(head -n 1 "$OPENED")
pattern='^http://([^/?#]+)/gemscry/ssd\.php\?page=vlsw-refer-a-friend&taf1=Ann%20Lee&taf2=ann%2Bgems@x\.example&taf3=Your%20Message%0D%0A&taf4=Bo%20%26%20Co%20%231&taf5=bo@y\.example&taf6=http://([^/?#]+)/gemscry/$'
[[ $address =~ $pattern ]] || fail "unexpected address: $address"
[ "${BASH_REMATCH[1]}" = "${BASH_REMATCH[2]}" ] || fail "taf6 names another host: $address"

# A second submission opens the page again; the screen stays open.
press "$exit_screen" alt+n
for i in $(seq 50); do
    [ "$(wc -l <"$OPENED")" -ge 2 ] && break
    sleep 0.1
done
[ "$(wc -l <"$OPENED")" -eq 2 ] || fail "the second submission did not open the page"
[ "$(sed -n 2p "$OPENED")" = "$address" ] || fail "the second address differs"

press "$exit_screen" alt+x
# Waited for here rather than in a command substitution: a subshell cannot
# collect the status of a copy that is still running when it starts.
for i in $(seq 200); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
done
kill -0 "$pid" 2>/dev/null && fail "still running after Exit"
status=0
wait "$pid" || status=$?
[ "$status" -eq 0 ] || fail "ended with status $status"
expect_quiet_stderr
echo "exit screen: ok"
