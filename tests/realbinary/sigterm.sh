#!/usr/bin/env bash
# The desktop session ending (SIGTERM) in every state the program can be in:
# with the main window, a modal box over it, the exit screen, the update
# question, the "already running" box. Each time the program ends within two
# seconds with status 0, says nothing on stderr, opens no page and leaves the
# settings file byte for byte as it was: an update question that nobody
# answered records nothing.
source "$(dirname "$0")/harness.sh"
harness_init "$1"
tool=$2
ini="$XDG_CONFIG_HOME/gemscry/gemscry.ini"
today=$("$tool" date 0)
old=$("$tool" date -20)

# state|how it is reached
cases=(
    "main|the main window, idle"
    "about|the About box open over the main window"
    "exit-screen|the exit screen"
    "form-box|a refer-a-friend message box over the exit screen"
    "reminder|the update question before the main window"
    "already-running|a second copy's 'already running' box"
)

for row in "${cases[@]}"; do
    state=${row%%|*}
    rm -rf "$XDG_CONFIG_HOME/gemscry"
    "$tool" gemscry set-date Duration -3
    "$tool" gemscry set Install 4
    : >"$OPENED"
    first=""
    [ "$state" = reminder ] && "$tool" gemscry set-date Duration -20

    start_gemscry "$state"
    pid=$LAST_PID
    case $state in
    main)
        wait_for_window '^Gemscry v1\.10$' >/dev/null
        ;;
    about)
        main=$(wait_for_window '^Gemscry v1\.10$')
        menu_pick "$main" h a
        for i in $(seq 60); do
            [ "$(windows_named '^Gemscry v1\.10$' | wc -l)" -eq 2 ] && break
            sleep 0.05
        done
        [ "$(windows_named '^Gemscry v1\.10$' | wc -l)" -eq 2 ] || fail "$state: the About box did not open"
        ;;
    exit-screen)
        main=$(wait_for_window '^Gemscry v1\.10$')
        open_exit_screen "$main" >/dev/null
        ;;
    form-box)
        main=$(wait_for_window '^Gemscry v1\.10$')
        exit_screen=$(open_exit_screen "$main")
        # The form still holds its prompts: both addresses are the same.
        press "$exit_screen" alt+n
        wait_for_window '^Gemscry$' >/dev/null
        ;;
    reminder)
        wait_for_window '^Gemscry$' >/dev/null
        [ -z "$(windows_named '^Gemscry v1\.10$')" ] || fail "$state: the main window came before the question"
        ;;
    already-running)
        wait_for_window '^Gemscry v1\.10$' >/dev/null
        first=$pid
        start_gemscry "$state-second"
        pid=$LAST_PID
        wait_for_window '^Gemscry$' >/dev/null
        ;;
    esac
    cp "$ini" "$H/before.ini"

    kill -TERM "$pid"
    started=$(date +%s%N)
    wait_for_exit "$pid" 5
    took=$((($(date +%s%N) - started) / 1000000))
    [ "$EXIT_STATUS" -eq 0 ] || fail "$state: ended with status $EXIT_STATUS"
    [ "$took" -le 2000 ] || fail "$state: took ${took}ms to end"
    [ ! -s "$OPENED" ] || fail "$state: a page was opened on the way out: $(cat "$OPENED")"

    if [ "$state" = reminder ]; then
        # Nobody answered the question, so nothing of it may be recorded.
        [ "$("$tool" gemscry get Duration)" = "$old" ] || fail "$state: Duration moved on an unanswered question"
        [ "$("$tool" gemscry get Install)" = 4 ] || fail "$state: Install changed"
        cmp -s "$ini" "$H/before.ini" || fail "$state: the settings file changed"
        expect_quiet_stderr "$state"
    elif [ -n "$first" ]; then
        cmp -s "$ini" "$H/before.ini" || fail "$state: the settings file changed"
        expect_quiet_stderr "$state-second"
        kill -0 "$first" || fail "$state: the first copy ended with the second"
        [ -n "$(windows_named '^Gemscry v1\.10$')" ] || fail "$state: the first copy lost its window"
        stop_gemscry "$first"
        expect_quiet_stderr "$state"
    else
        cmp -s "$ini" "$H/before.ini" || fail "$state: the settings file changed"
        expect_quiet_stderr "$state"
    fi
    echo "$state: ended in ${took}ms"
done
echo "sigterm: ok"
