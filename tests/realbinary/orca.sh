#!/usr/bin/env bash
# What a blind user hears: Debian's screen reader Orca runs on the test's own
# accessibility bus and speaks through a speech-dispatcher whose only voice
# writes each utterance to a file (its sound goes to libao's null driver, so
# no sound card is needed). The program is worked with keys alone, and every
# step waits for what Orca says to it:
#
#   start                the crystal ball is spoken first, before Refresh
#   Space on the ball    the crystal's name as the window shows it, and its
#                        paragraph
#   Space on Refresh     the ball is spoken again
#   the exit screen      each field's name as Tab reaches it; typed text read
#                        back whole on Shift+Tab; Exit ends with status 0
#
# Orca's debug file (--debug-file) is written in blocks, so its last lines
# can lag by seconds; the voice's file has each utterance as it is spoken.
# Texts are matched, not role words, which differ between Orca's versions
# ("push button", "button").
source "$(dirname "$0")/harness.sh"
harness_init "$1"
here=$(dirname "$0")
settingstool=$2

for tool in orca speech-dispatcher; do
    command -v "$tool" >/dev/null || fail "$tool is not installed"
done

SPOKEN="$H/spoken.txt"
ORCA_LOG="$H/orca-debug.txt"

# fail with what was heard and what Orca was told last: the likeliest clues.
heard_fail() {
    echo "--- spoken so far:" >&2
    tr -s ' \n' ' ' <"$SPOKEN" | fold -s -w 100 >&2
    echo >&2
    echo "--- the last events Orca had from the program:" >&2
    tr -d '\r' <"$ORCA_LOG" | grep -a 'EVENT MANAGER: .* in \[application | gemscry\]' | tail -n 15 | cut -c1-160 >&2
    fail "$@"
}

start_speech() {
    local conf="$H/speechd" i
    mkdir -p "$conf/modules" "$H/speechd-log"
    : >"$SPOKEN"
    cat >"$conf/speechd.conf" <<CONF
AudioOutputMethod "libao"
AddModule "file" "sd_generic" "file.conf"
DefaultModule file
LogDir "$H/speechd-log"
CONF
    # The generic module hands each piece of text to a shell command, quoted
    # for it; the whole of its voice is one line added to a file.
    cat >"$conf/modules/file.conf" <<CONF
GenericExecuteSynth "printf '%s\\\\n' \\'\$DATA\\' >>'$SPOKEN'"
GenericMaxChunkLength 2000
AddVoice "en" "MALE1" "file"
GenericLanguage "en" "en" "utf-8"
CONF
    printf 'default_driver=null\n' >"$HOME/.libao"
    speech-dispatcher --run-single --timeout 0 --config-dir "$conf" \
        --pid-file "$H/speechd.pid" >"$H/speechd.out" 2>&1 &
    PIDS+=("$!")
    for i in $(seq 100); do
        [ -S "$XDG_RUNTIME_DIR/speech-dispatcher/speechd.sock" ] && return 0
        sleep 0.05
    done
    fail "speech-dispatcher did not start: $(cat "$H/speechd.out")"
}

# Orca allows one per user: it finds the others by name among the user's
# processes, and --replace kills them (without it, it gives way to them). Two
# test runs side by side would so kill each other's Orca, and a test whose
# Orca is gone waits in silence. So each test's Orca runs in a process
# namespace of its own, where it finds no other Orca and no other test's
# Orca finds it; --kill-child ends everything in it with the launcher. As
# root that needs nothing more; otherwise an unprivileged user namespace
# that maps the user to itself, where the system allows one. Where neither
# is allowed, Orca runs beside the user's processes, and the test is
# skipped while another Orca of the user runs, so as not to replace it.
if unshare --pid --fork --mount-proc true 2>/dev/null; then
    ISOLATE=(unshare --pid --fork --mount-proc --kill-child)
elif unshare --user --map-current-user --pid --fork --mount-proc true 2>/dev/null; then
    ISOLATE=(unshare --user --map-current-user --pid --fork --mount-proc --kill-child)
else
    ISOLATE=()
fi

# Orca writes its default settings on a first start and then speaks; the
# first words in the file mean it listens to the bus. Its debug file is
# the terminal of a \`script\` session: Python writes a file in blocks but a
# terminal line by line, so the copy that \`script\` keeps is whole up to the
# moment a test fails.
start_orca() {
    local i pid
    "${ISOLATE[@]}" script -q -f -e -c "exec orca --replace --debug-file /dev/tty" "$ORCA_LOG" \
        </dev/null >/dev/null 2>&1 &
    LAUNCH_PID=$!
    # Orca is the first process named orca below the launcher.
    for i in $(seq 300); do
        pid=$LAUNCH_PID
        while pid=$(pgrep -P "$pid" | head -n 1) && [ -n "$pid" ]; do
            if [ "$(cat "/proc/$pid/comm" 2>/dev/null)" = orca ]; then
                ORCA_PID=$pid
                break 2
            fi
        done
        sleep 0.05
    done
    [ -n "${ORCA_PID:-}" ] || fail "orca did not start"
    for i in $(seq 300); do
        [ -s "$SPOKEN" ] && return 0
        orca_lives || fail "orca ended at start: $(tail -n 5 "$ORCA_LOG")"
        sleep 0.05
    done
    fail "orca said nothing within 15 s: $(tail -n 5 "$ORCA_LOG")"
}

orca_lives() {
    local state
    state=$(awk '{ print $3 }' "/proc/$ORCA_PID/stat" 2>/dev/null) && [ -n "$state" ] && [ "$state" != Z ]
}

# Orca does not end on SIGTERM here, so it is killed by its process id;
# \`script\`, its parent, then reaps it and ends. Killing \`script\` first
# would leave Orca unreaped, and the next Orca to start would find it. In a
# namespace of its own, killing the launcher takes everything in it along.
stop_orca() {
    [ -z "${ORCA_PID:-}" ] || kill -KILL "$ORCA_PID" 2>/dev/null || true
    if [ -n "${LAUNCH_PID:-}" ]; then
        if [ "${#ISOLATE[@]}" -gt 0 ] || [ -z "${ORCA_PID:-}" ]; then
            kill -KILL "$LAUNCH_PID" 2>/dev/null || true
        fi
        wait "$LAUNCH_PID" 2>/dev/null || true
    fi
    harness_cleanup
}
trap stop_orca EXIT

# Without a namespace of its own, Orca's --replace would kill every other
# Orca of the user: with one running, the test is skipped.
if [ "${#ISOLATE[@]}" -eq 0 ]; then
    others=$(pgrep -u "$(id -u)" -x orca || true)
    for other in $others; do
        if [ "$(awk '{ print $3 }' "/proc/$other/stat" 2>/dev/null)" != Z ]; then
            echo "SKIP: Orca is running already for this user (process $other); it is not replaced"
            exit 77
        fi
    done
fi

# What was spoken since MARK (a byte count of the file), as one line.
spoken_since() {
    tail -c "+$(($1 + 1))" "$SPOKEN" | tr -s ' \n' ' '
}

mark() {
    wc -c <"$SPOKEN"
}

# wait_spoken MARK TEXT WHAT: waits until TEXT (any letter case) has been
# spoken since MARK. A step takes well under a second on an idle machine;
# with the processors busy Orca can take ten.
wait_spoken() {
    local since=$1 text=$2 what=$3 i
    for i in $(seq 600); do
        if spoken_since "$since" | grep -qiF -- "$text"; then
            echo "$SECONDS s: $what: heard \"$text\""
            return 0
        fi
        orca_lives || heard_fail "$what: orca ended before it spoke"
        sleep 0.05
    done
    heard_fail "$what: \"$text\" was not spoken within 30 s"
}

# step KEY... : presses keys in the program's window and prints the mark
# from before them.
step() {
    local before
    before=$(mark)
    press "$window" "$@"
    echo "$before"
}

start_openbox
start_accessibility_bus
start_speech
start_orca

mapfile -t crystals < <("$settingstool" crystals)
[ "${#crystals[@]}" -eq 31 ] || fail "settingstool did not list the 31 crystals"

# In the sanitizer build this one copy runs without the leak check. With a
# screen reader listening, Qt 6.4's accessibility bridge holds a copy of
# each key event until the reader has answered for it, and frees none that
# is still waiting when the program ends: an 88-byte QKeyEvent made inside
# Qt Gui, seen now and then after Exit. Which key is still waiting depends
# only on when Orca answers. Every other sanitizer check stays on, and the
# accessibility walk runs the same windows with the leak check.
[ -z "${ASAN_OPTIONS:-}" ] || export ASAN_OPTIONS="$ASAN_OPTIONS:detect_leaks=0"
since=$(mark)
start_gemscry
pid=$LAST_PID
window=$(wait_for_window '^Gemscry v1\.10$')
main=$window

# The ball has the focus from the start: it is spoken before Refresh.
wait_spoken "$since" "Crystal ball" "at start"
start_text=$(spoken_since "$since")
before_ball=${start_text%%[Cc]rystal ball*}
[[ "$before_ball" != *Refresh* ]] || heard_fail "Refresh was spoken before the ball at start"

# Space draws a reading; the focus goes on to Refresh, and the reading is
# spoken with no further key.
since=$(step space)
mapfile -t reading < <(/usr/bin/python3 "$here/drive_by_accessibility.py" shown "${crystals[@]}") \
    || fail "the window showed no reading"
name=${reading[0]}
paragraph_start=${reading[1]:0:60}
wait_spoken "$since" "$paragraph_start" "after Space on the ball"
heard=$(spoken_since "$since")
grep -qF -- "$name" <<<"$heard" || heard_fail "the crystal shown, $name, was not spoken"
heard_after_name=${heard#*"$name"}
grep -qF -- "$paragraph_start" <<<"$heard_after_name" \
    || heard_fail "the paragraph was not spoken after the name $name"
count=$(grep -oF -- "$paragraph_start" <<<"$heard" | wc -l)
[ "$count" -eq 1 ] || heard_fail "the paragraph was spoken $count times"

# Refresh keeps the focus; the ball coming back is spoken all the same.
since=$(step space)
wait_spoken "$since" "crystal ball" "after Space on Refresh"

# The exit screen, by File > Exit: Alt+F opens the menu, which Orca reads,
# and X picks Exit. The exit screen's first focus is its Exit button.
#
# Alt is held down until Orca has echoed it, as a user holds it, before F
# is pressed. While a screen reader listens to the keyboard, Qt hands each
# key to it first and to the window only when it has answered, but a
# shortcut (Alt+F) goes to the window at once; an Alt answered after the
# shortcut reaches the menu bar after it, and letting Alt go then toggles
# the menu bar instead of leaving the File menu open.
since=$(mark)
xdotool windowfocus --sync "$window" 2>/dev/null || true
xdotool keydown Alt_L
wait_spoken "$since" "alt" "on pressing Alt"
xdotool key f
xdotool keyup Alt_L
wait_spoken "$since" "Exit" "when the File menu opened"
since=$(step x)
window=$(wait_for_new_window '^Gemscry v1\.10$' "$main") || fail "the exit screen did not open"
wait_spoken "$since" "Exit" "when the exit screen opened"
since=$(step Tab)
wait_spoken "$since" "Click Here To Visit Velmora Now" "on Tab to the tick box"
since=$(step Tab)
wait_spoken "$since" "Gemscry icon" "on Tab to the icon"
since=$(step Tab)
wait_spoken "$since" "Your Name" "on Tab to the name field"

# Typed characters are echoed one by one, as Orca's key echo asks; the
# field then reads back its whole text.
for key in A n n space L e e; do
    since=$(mark)
    xdotool key --clearmodifiers "$key"
    for i in $(seq 600); do
        grep -qw -- "$key" <<<"$(spoken_since "$since")" && break
        orca_lives || heard_fail "orca ended before it echoed $key"
        sleep 0.05
    done
    grep -qw -- "$key" <<<"$(spoken_since "$since")" || heard_fail "the typed key $key was not echoed"
done
since=$(step Tab)
wait_spoken "$since" "Refer A Friend Now" "on Tab to the button"
since=$(step shift+Tab)
wait_spoken "$since" "Ann Lee" "on Shift+Tab back to the name field"
wait_spoken "$since" "Your Name" "on Shift+Tab back to the name field"

since=$(step Tab)
wait_spoken "$since" "Refer A Friend Now" "on Tab to the button again"
for field in "Your Email Address" "Friend's Email Address" "Friend's Name" "Your Message"; do
    since=$(step Tab)
    wait_spoken "$since" "$field" "on Tab to that field"
done

# Exit, from the keyboard.
since=$(step Tab)
wait_spoken "$since" "Exit" "on Tab to Exit"
press "$window" space
wait_for_exit "$pid" 10
[ "$EXIT_STATUS" -eq 0 ] || fail "Exit ended the program with status $EXIT_STATUS"

# Orca itself stays; it does not end on SIGTERM, so the clean-up ends it
# by its process id.
orca_lives || fail "orca ended during the test: $(tail -n 5 "$ORCA_LOG")"
echo "orca: ok"
