#!/usr/bin/env bash
# Photographs the three windows (main, About, exit screen) on a private Xvfb
# screen, with a light and a dark desktop theme, at scale 1 and 2, into
# docs/screenshots/themes/; then once more under the Openbox window manager,
# frames included, into docs/screenshots/wm/, with a view of the whole
# screen around the main window. Needs xvfb, xdotool, imagemagick and
# openbox; the dark theme comes from Qt's GTK platform theme
# (qt6-gtk-platformtheme) with GTK's Adwaita:dark.
#   tools/screenshots.sh [path/to/gemscry]
set -euo pipefail
top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
gemscry=$(readlink -f "${1:-$top/build/gemscry}")
out="$top/docs/screenshots/themes"
mkdir -p "$out" "$top/docs/screenshots/wm"
frame=() # import's options for a window; -frame once a manager draws frames

work=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$work"' EXIT
Xvfb -displayfd 3 -noreset -screen 0 2000x1400x24 -nolisten tcp 3>"$work/display" 2>/dev/null &
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.05; done
export DISPLAY=":$(cat "$work/display")"

window_with_size() { # title, width: the visible window with that title and client width
    local id
    for _ in $(seq 100); do
        for id in $(xdotool search --onlyvisible --name "$1" 2>/dev/null); do
            eval "$(xdotool getwindowgeometry --shell "$id")"
            if [ "$WIDTH" -eq "$2" ]; then echo "$id"; return 0; fi
        done
        sleep 0.1
    done
    echo "no window '$1' of width $2" >&2
    return 1
}

shoot() { # theme scale
    local theme=$1 scale=$2 pid main about nag
    mkdir -p "$work/home-$theme-$scale/runtime"
    chmod 700 "$work/home-$theme-$scale/runtime"
    (
        export HOME="$work/home-$theme-$scale" XDG_RUNTIME_DIR="$work/home-$theme-$scale/runtime"
        export XDG_CONFIG_HOME="$HOME/.config" QT_SCALE_FACTOR="$scale" PATH="$work:$PATH"
        if [ "$theme" = dark ]; then
            export QT_QPA_PLATFORMTHEME=gtk3 GTK_THEME=Adwaita:dark
        fi
        exec "$gemscry"
    ) 2>/dev/null &
    pid=$!
    main=$(window_with_size '^Gemscry v1\.10$' $((608 * scale)))
    sleep 0.5
    import "${frame[@]}" -window "$main" "$out/main-$theme-x$scale.png"
    if [ ${#frame[@]} -gt 0 ]; then
        # Half size: where the window stands on the screen is the point.
        import -window root -resize 50% -depth 8 "$out/screen-$theme-x$scale.png"
    fi
    xdotool windowfocus --sync "$main"; xdotool key alt+h a
    about=$(window_with_size '^Gemscry v1\.10$' $((469 * scale)))
    sleep 0.3
    import "${frame[@]}" -window "$about" "$out/about-$theme-x$scale.png"
    xdotool windowfocus --sync "$about"; xdotool key Escape
    sleep 0.3
    xdotool windowfocus --sync "$main"; xdotool key alt+f x
    nag=$(window_with_size '^Gemscry v1\.10$' $((741 * scale)))
    sleep 0.3
    import "${frame[@]}" -window "$nag" "$out/exit-screen-$theme-x$scale.png"
    kill -TERM "$pid"
    wait "$pid" || true
}

printf '#!/bin/sh\nexit 0\n' >"$work/xdg-open"
chmod +x "$work/xdg-open"
for theme in light dark; do
    for scale in 1 2; do
        shoot "$theme" "$scale"
    done
done
ls "$out"

# The same windows as a desktop shows them, in Openbox's frames, with a
# configuration of the script's own rather than the user's.
cat >"$work/openbox-rc.xml" <<'XML'
<?xml version="1.0" encoding="UTF-8"?>
<openbox_config xmlns="http://openbox.org/3.4/rc">
  <theme><name>Clearlooks</name><titleLayout>NLIMC</titleLayout></theme>
  <desktops><number>1</number></desktops>
</openbox_config>
XML
openbox --sm-disable --config-file "$work/openbox-rc.xml" >/dev/null 2>&1 &
for _ in $(seq 100); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
    sleep 0.05
done
out="$top/docs/screenshots/wm"
frame=(-frame)
shoot light 1
ls "$out"
