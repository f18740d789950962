#!/usr/bin/env bash
# Ten copies released at the same instant, as a double-clicking user or a
# session restoring itself might start them: exactly one shows the main
# window; each of the other nine shows "Application is already running" and
# ends with status 0 once it is answered, and the one that won goes on
# working. Then, round after round, ten more wait at the gate, the last
# winner is killed with SIGKILL, and the gate opens: the moment a lock that
# can go stale is fought over. Again exactly one wins, every round. Two busy
# loops keep both processors loaded throughout. MANY_COPIES_ROUNDS sets the
# rounds (3).
source "$(dirname "$0")/harness.sh"
harness_init "$1"
PROBE=$(dirname "$2")/windowprobe
copies=10
rounds=${MANY_COPIES_ROUNDS:-3}

# start_together ROUND: $copies copies wait at a gate until all are ready;
# then the last round's winner, if any, is killed, and they go at once.
# Their pids land in COPIES.
start_together() {
    local round=$1 n i
    COPIES=()
    rm -f "$H/gate" "$H"/ready.*
    for n in $(seq "$copies"); do
        (
            : >"$H/ready.$n"
            until [ -e "$H/gate" ]; do sleep 0.002; done
            exec "$GEMSCRY"
        ) 2>"$H/round$round-copy$n.err" >/dev/null &
        COPIES+=("$!")
        PIDS+=("$!")
    done
    for i in $(seq 200); do
        [ "$(ls "$H"/ready.* 2>/dev/null | wc -l)" -eq "$copies" ] && break
        sleep 0.01
    done
    if [ -n "${WINNER:-}" ]; then
        kill -KILL "$WINNER"
        wait "$WINNER" 2>/dev/null || true
    fi
    : >"$H/gate"
}

# One round: prints nothing, leaves the winner's pid in WINNER and its
# window in WINNER_WINDOW.
race() {
    local round=$1 i mains boxes box pid owners=()
    start_together "$round"
    for i in $(seq 300); do
        mains=$(windows_named '^Gemscry v1\.10$')
        boxes=$(windows_named '^Gemscry$')
        [ $(($(grep -c . <<<"$mains") + $(grep -c . <<<"$boxes"))) -ge "$copies" ] && break
        sleep 0.1
    done
    [ "$(grep -c . <<<"$mains")" -eq 1 ] || fail "round $round: $(grep -c . <<<"$mains") main windows"
    [ "$(grep -c . <<<"$boxes")" -eq $((copies - 1)) ] \
        || fail "round $round: $(grep -c . <<<"$boxes") 'already running' boxes for $((copies - 1)) losers"
    WINNER_WINDOW=$mains
    WINNER=$(window_pid "$WINNER_WINDOW")
    printf '%s\n' "${COPIES[@]}" | grep -qx "$WINNER" || fail "round $round: the main window is no copy of this round"

    for box in $boxes; do
        pid=$(window_pid "$box")
        [ "$pid" != "$WINNER" ] || fail "round $round: the winner also says it is already running"
        owners+=("$pid")
        answer_box "$box" Return
    done
    [ "$(printf '%s\n' "${owners[@]}" | sort -u | wc -l)" -eq $((copies - 1)) ] \
        || fail "round $round: a copy showed more than one box"
    for pid in "${owners[@]}"; do
        wait_for_exit "$pid" 10
        [ "$EXIT_STATUS" -eq 0 ] || fail "round $round: a refused copy ended with status $EXIT_STATUS"
    done
    for i in $(seq "$copies"); do
        expect_quiet_stderr "round$round-copy$i"
    done

    # The winner is untouched: alive, the same window, and still answering.
    kill -0 "$WINNER" || fail "round $round: the winner ended"
    [ "$(windows_named '^Gemscry v1\.10$')" = "$WINNER_WINDOW" ] || fail "round $round: the main window changed"
    [ -z "$(windows_named '^Gemscry$')" ] || fail "round $round: a box is still showing"
    local offset before
    offset=$(($(xdotool getwindowgeometry "$WINNER_WINDOW" | sed -n 's/.*Geometry: [0-9]*x//p') - 365))
    before=$(window_hash "$WINNER_WINDOW" 232 $((offset + 100)) 300 100)
    click_at "$WINNER_WINDOW" 70 $((offset + 110))
    for i in $(seq 40); do
        [ "$(window_hash "$WINNER_WINDOW" 232 $((offset + 100)) 300 100)" != "$before" ] && return 0
        sleep 0.05
    done
    fail "round $round: the winner did not show a reading when its ball was clicked"
}

for n in 1 2; do
    sh -c 'while :; do :; done' &
    PIDS+=("$!")
done
WINNER=
for round in $(seq "$rounds"); do
    race "$round"
done
stop_gemscry "$WINNER"
echo "many copies: ok ($rounds rounds)"
