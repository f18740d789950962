#!/usr/bin/env bash
# The refer-a-friend form of the real exit screen, filled from the keyboard
# with values a hostile or merely unusual user might type: separators of the
# address ("&", "=", "#", "?", "+", "%"), quotes and markup, shell syntax,
# letters beyond ASCII and a message over two lines. The launcher must get
# the page as one argument whose values decode back to exactly what was
# typed (less the spaces at either end, which the form trims), and the shell
# syntax must never run.
source "$(dirname "$0")/harness.sh"
harness_init "$1"

# A launcher that records how many arguments it got, then each one.
cat >"$H/bin/xdg-open" <<STUB
#!/bin/sh
printf '%s\n' "\$#" "\$@" >>"$OPENED"
STUB

nbsp=$'\u00a0'
# No-break spaces stay as typed: inside a value, at its end (the form trims
# plain spaces only) and in front of the message's prompt text.
name="  Zoë${nbsp}\"O'Brien\" & <b>Co</b> #1 + 50% = ?${nbsp}  "
email='a+b&c=d#e%f?g@x.example'
# The e-mail fields refuse a typed space, so the shell syntax there does
# without one.
friend_email="friend;\$(touch\${IFS}$H/pwned)|\`touch\${IFS}$H/pwned\`@y.example"
friend_name="Bob 日本 ünïcödé \$HOME %41%0A ~!*'();:@/ \$(touch $H/pwned)"
message_lines=("${nbsp}Your Message & two = 3?" "  #2: 100% + \"quotes\" \\ back  ")

trim() {
    local text=$1
    text=${text#"${text%%[! ]*}"}
    printf '%s' "${text%"${text##*[! ]}"}"
}

# Percent-decoding in bash: every %XX becomes the byte XX. Only unreserved
# characters and "@:/" stand bare in the values, so no other escape can slip
# through printf.
decode() {
    printf '%b' "${1//%/\\x}"
}

keymap_add "$name$email$friend_email$friend_name${message_lines[*]}"
start_gemscry
pid=$LAST_PID
main=$(wait_for_window '^Gemscry v1\.10$')
exit_screen=$(open_exit_screen "$main")

fill_referral_form "$exit_screen" "$name" "$email" "$friend_email" "$friend_name"
# Back into the friend's e-mail and on: entering a field by Tab selects
# nothing, so what is typed there is added, not put in place of the text.
xdotool key --clearmodifiers shift+Tab
xdotool type --delay 15 "z"
friend_email+="z"
xdotool key --clearmodifiers Tab
xdotool type --delay 15 "!"
friend_name+="!"
xdotool key --clearmodifiers Tab
# The message box keeps its prompt on focus (it is not only the prompt: it
# ends with a line break), so it is replaced as a whole.
xdotool key --clearmodifiers ctrl+a
xdotool type --delay 15 "${message_lines[0]}"
xdotool key --clearmodifiers Return
xdotool type --delay 15 "${message_lines[1]}"
press "$exit_screen" alt+n

for i in $(seq 60); do
    [ -s "$OPENED" ] && break
    sleep 0.05
done
[ -z "$(windows_named '^Gemscry$')" ] || fail "the form refused the values with a message box"
[ "$(head -n 1 "$OPENED")" = 1 ] || fail "the launcher got $(head -n 1 "$OPENED") arguments: $(cat "$OPENED")"
[ "$(wc -l <"$OPENED")" -eq 2 ] || fail "the address spans lines: $(cat "$OPENED")"
address=$(sed -n 2p "$OPENED")

pattern='^http://([^/?#]+)/gemscry/ssd\.php\?page=vlsw-refer-a-friend&taf1=([^&#]*)&taf2=([^&#]*)&taf3=([^&#]*)&taf4=([^&#]*)&taf5=([^&#]*)&taf6=([^&#]*)$'
[[ $address =~ $pattern ]] || fail "the address does not split into its six values: $address"
parts=("${BASH_REMATCH[@]}")
host=${parts[1]}
got=()
for i in 2 3 4 5 6 7; do
    value=${parts[i]}
    [[ $value =~ ^([A-Za-z0-9._~@:/-]|%[0-9A-F]{2})*$ ]] || fail "value $((i - 1)) holds bare reserved characters: $value"
    got+=("$(decode "$value")")
done

expected=(
    "$(trim "$name")"
    "$email"
    "$(trim "${message_lines[0]}"$'\r\n'"${message_lines[1]}")"
    "$(trim "$friend_name")"
    "$friend_email"
    "http://$host/gemscry/"
)
labels=(name e-mail message "friend's name" "friend's e-mail" "product folder")
for i in "${!expected[@]}"; do
    [ "${got[i]}" = "${expected[i]}" ] \
        || fail "the ${labels[i]} came back as '${got[i]}', typed '${expected[i]}'"
done
[ ! -e "$H/pwned" ] || fail "shell syntax in a value was run"

press "$exit_screen" alt+x
wait_for_exit "$pid" 5
[ "$EXIT_STATUS" -eq 0 ] || fail "ended with status $EXIT_STATUS"
expect_quiet_stderr
echo "refer a friend: ok"
