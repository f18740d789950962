#!/usr/bin/env bash
# The update reminder on the real binary with its own HOME: the first start
# records the date silently, under encoded key names only; a start within
# 14 days asks nothing; a start 20 days later asks, a key press answers Yes,
# the download page goes to the browser and the stored date becomes today.
source "$(dirname "$0")/harness.sh"
harness_init "$1"
tool=$2
ini="$XDG_CONFIG_HOME/gemscry/gemscry.ini"
today=$("$tool" date 0)

stop_copy() {
    kill -TERM "$1" 2>/dev/null || true
    wait "$1" 2>/dev/null || true
}

# First start.
start_gemscry first
wait_for_window '^Gemscry v1\.10$' >/dev/null
[ -z "$(windows_named '^Gemscry$')" ] || fail "the first start asked a question"
[ -f "$ini" ] || fail "no settings file at $ini"
grep -q '^\[Settings\]' "$ini" || fail "no Settings section"
if grep -q -e Duration -e Install "$ini"; then fail "plain key names in the file"; fi
[ "$("$tool" gemscry get Duration)" = "$today" ] || fail "Duration is not today's date"
[ "$("$tool" gemscry get Install)" = "1" ] || fail "Install is not 1"
stop_copy "$LAST_PID"

# Within 14 days: nothing asked, nothing changed.
"$tool" gemscry set-date Duration -14
before=$(cat "$ini")
start_gemscry second
wait_for_window '^Gemscry v1\.10$' >/dev/null
[ -z "$(windows_named '^Gemscry$')" ] || fail "asked within 14 days"
[ "$(cat "$ini")" = "$before" ] || fail "the file changed although nothing was due"
stop_copy "$LAST_PID"

# 20 days old: the question comes before the main window.
"$tool" gemscry set-date Duration -20
"$tool" gemscry set Install 7
start_gemscry third
box=$(wait_for_window '^Gemscry$')
[ -z "$(windows_named '^Gemscry v1\.10$')" ] || fail "the main window came before the answer"
# A message box belongs to the program's desktop entry as its windows do.
names_desktop_entry "$box" "the question"
answer_box "$box" Return
wait_for_window '^Gemscry v1\.10$' >/dev/null
[ "$("$tool" gemscry get Duration)" = "$today" ] || fail "Duration was not set to today"
[ "$("$tool" gemscry get Install)" = "7" ] || fail "Install was not written back"
grep -qx 'http://.*/gemscry/ssd.php?page=download-web-page' "$OPENED" || fail "download page not opened"
[ "$(wc -l <"$OPENED")" -eq 1 ] || fail "pages opened: $(cat "$OPENED")"
stop_copy "$LAST_PID"
echo "update reminder: ok"
