#!/usr/bin/env bash
# Links on a desktop without a browser, and with one that hangs.
#
# First every link of every window is used with the recording stand-in: each
# key and click must reach its page. The same inputs then go to a copy whose
# PATH holds no xdg-open (and no BROWSER is set): nothing may show up, no
# box, no window, not a word on stderr, and the windows keep working (the
# first pass showed that the same inputs reach their links). Last, a
# launcher that hangs for
# a minute must not hold the window up: the next link and Refresh are
# handled at once, and SIGTERM still ends the program promptly.
source "$(dirname "$0")/harness.sh"
harness_init "$1"
PROBE=$(dirname "$2")/windowprobe
mkdir -p "$H/empty" "$H/hang"
site='http://[^/]+/gemscry/ssd\.php\?page='

# window|input|page the link must open (a|b: either; the main window shows
# one of two brand links, drawn at random)
actions=(
    "main|menu h o|help-web-page"
    "main|menu h v|home-page"
    "main|menu h u|download-web-page"
    "main|key alt+d|donate"
    "main|click 150 15|home-page"
    "main|click 60 340|co-brand|fully-branded"
    "about|click 207 105|home-page"
    "about|click 320 163|fully-branded"
    "exit|click 40 154|home-page"
    "exit|click 513 298|velmorasoftwares"
)

# act WINDOW INPUT: gives one input to one window.
act() {
    local window=$1 top=0
    shift
    [ "$window" = "$main" ] && top=$(menu_height "$window")
    set -- $*
    case $1 in
    menu) menu_pick "$window" "$2" "$3" ;;
    key) press "$window" "$2" ;;
    click) click_at "$window" "$2" $(($3 + top)) ;;
    esac
}

# run_all NAME MODE: every action on the copy just started, then Exit. In
# "record" mode each input must reach the stand-in at once; in "silent" mode
# it must reach Qt's complaint and nothing may show.
run_all() {
    local name=$1 mode=$2 pid row where input pages window seen before log lines i
    local about="" exit_screen=""
    pid=$LAST_PID
    main=$(wait_for_window '^Gemscry v1\.10$')
    for row in "${actions[@]}"; do
        IFS='|' read -r where input pages <<<"$row"
        case $where in
        about)
            if [ -z "$about" ]; then
                menu_pick "$main" h a
                for i in $(seq 60); do
                    about=$(windows_named '^Gemscry v1\.10$' | grep -vx "$main" | head -n 1 || true)
                    [ -n "$about" ] && break
                    sleep 0.05
                done
                [ -n "$about" ] || fail "$name: the About box did not open"
            fi
            window=$about
            ;;
        exit)
            if [ -z "$exit_screen" ]; then
                answer_box "$about" Return
                reading_and_refresh "$main" 2
                exit_screen=$(open_exit_screen "$main")
            fi
            window=$exit_screen
            ;;
        *) window=$main ;;
        esac
        before=$(visible_windows)
        if [ "$mode" = record ]; then
            lines=$(wc -l <"$OPENED")
            act "$window" "$input"
            for i in $(seq 40); do
                [ "$(wc -l <"$OPENED")" -gt "$lines" ] && break
                sleep 0.05
            done
            seen=$(tail -n +$((lines + 1)) "$OPENED")
            [ -n "$seen" ] || fail "$name: '$input' on $where reached no link"
            [[ $seen =~ ^${site}($pages)$ ]] || fail "$name: '$input' on $where opened '$seen', expected $pages"
        else
            act "$window" "$input"
            sleep 0.3 # time for anything that might pop up
            [ -z "$(windows_named '^Gemscry$')" ] || fail "$name: '$input' on $where brought up a box"
            [ "$(visible_windows)" = "$before" ] || fail "$name: '$input' on $where changed the windows"
            kill -0 "$pid" || fail "$name: '$input' on $where ended the program"
            expect_quiet_stderr "$name"
        fi
    done
    press "$exit_screen" alt+x
    wait_for_exit "$pid" 5
    [ "$EXIT_STATUS" -eq 0 ] || fail "$name: ended with status $EXIT_STATUS"
    expect_quiet_stderr "$name"
}

# With the stand-in: each input reaches its page.
start_gemscry calibrate
run_all calibrate record
[ "$(wc -l <"$OPENED")" -eq "${#actions[@]}" ] || fail "expected ${#actions[@]} addresses, got: $(cat "$OPENED")"

# No browser at all.
: >"$OPENED"
start_gemscry_via no-browser env PATH="$H/empty"
run_all no-browser silent
[ ! -s "$OPENED" ] || fail "something was opened without a browser: $(cat "$OPENED")"

# A launcher that records the address, then hangs for a minute.
cat >"$H/hang/xdg-open" <<STUB
#!/bin/sh
printf '%s\n' "\$*" >>"$OPENED"
echo \$\$ >>"$H/hung.pids"
exec sleep 60
STUB
chmod +x "$H/hang/xdg-open"
stop_hung() {
    local pid
    [ -f "$H/hung.pids" ] || return 0
    while read -r pid; do kill "$pid" 2>/dev/null || true; done <"$H/hung.pids"
}
trap 'stop_hung; harness_cleanup' EXIT
: >"$OPENED"
start_gemscry_via hanging env PATH="$H/hang:$PATH"
pid=$LAST_PID
main=$(wait_for_window '^Gemscry v1\.10$')
for item in o v; do
    lines=$(wc -l <"$OPENED")
    menu_pick "$main" h "$item"
    for i in $(seq 20); do
        [ "$(wc -l <"$OPENED")" -gt "$lines" ] && break
        sleep 0.05
    done
    [ "$(wc -l <"$OPENED")" -gt "$lines" ] || fail "with a launcher hanging, Help $item was not handled within 1s"
done
reading_and_refresh "$main" 1
[ "$(wc -l <"$H/hung.pids")" -eq 2 ] || fail "expected two hanging launchers"
while read -r hung; do kill -0 "$hung" || fail "a launcher did not hang as it should"; done <"$H/hung.pids"
stop_gemscry "$pid" 2
expect_quiet_stderr hanging
echo "no browser: ok"
