#!/usr/bin/env bash
# The .deb as a user receives it: CPack packs the built tree given as $1, the
# control data names the program and what it needs, the file list holds
# exactly what a desktop and Debian look for, the pieces agree on one desktop
# id, the manual page and changelog describe this build, and the binary
# unpacked into a private root, found the way the desktop entry finds it,
# starts, shows its main window and keeps its values where the manual page
# says. Nothing is installed on this machine.
source "$(dirname "$0")/packing.sh"
build=$(readlink -f "$1")

id=com.velmora.Gemscry
sizes=(16 22 24 32 48 64 128 256)
arch=$(dpkg --print-architecture)
host=$(sed -n 's/^GEMSCRY_SITE_HOST:[A-Z]*=//p' "$build/CMakeCache.txt")
source=$(sed -n 's/^CMAKE_HOME_DIRECTORY:[A-Z]*=//p' "$build/CMakeCache.txt")
work=$(mktemp -d /tmp/gemscry-package.XXXXXX)
trap 'rm -rf "$work"' EXIT

deb=$(pack_deb "$build" "$work/out")
[ "$(basename "$deb")" = "gemscry_1.10_${arch}.deb" ] || fail "the package is $(basename "$deb")"

# Control data.
field() { dpkg-deb -f "$deb" "$1"; }
dpkg-deb -I "$deb" >/dev/null || fail "dpkg-deb cannot read the control data"
[ "$(field Package)" = gemscry ] || fail "Package is '$(field Package)'"
[ "$(field Version)" = 1.10 ] || fail "Version is '$(field Version)'"
[ "$(field Architecture)" = "$arch" ] || fail "Architecture is '$(field Architecture)'"
[ "$(field Section)" = games ] || fail "Section is '$(field Section)'"
[ -n "$(field Maintainer)" ] || fail "no Maintainer"
depends=$(field Depends)
# One "name [(version)]" per line, alternatives split too.
depends_lines=$(tr ',|' '\n\n' <<<"$depends" | sed 's/^ *//; s/ *$//')
depends_on() { grep -Eq "^$1( \\(.*\\))?\$" <<<"$depends_lines"; }
# The Qt libraries come from dpkg-shlibdeps, which always adds a version,
# and name the packages that hold the libraries the binary links on the
# release it was built on (Debian 12's libqt6core6 is libqt6core6t64 on 13).
for soname in libQt6Core.so.6 libQt6Gui.so.6 libQt6Widgets.so.6; do
    library=$(ldd "$build/gemscry" | awk -v s="$soname" '$1 == s { print $3 }')
    [ -n "$library" ] || fail "the built binary does not link $soname"
    lib=$(dpkg-query -S "$(readlink -f "$library")" | sed -n 's/:.*//p' | head -n 1)
    [ -n "$lib" ] || fail "no installed package holds $library"
    grep -Eq "^$lib \\(>= [0-9][0-9A-Za-z.~+:-]*\\)\$" <<<"$depends_lines" \
        || fail "Depends lacks a versioned $lib: $depends"
done
# What the program runs or draws with but does not link: the opener it hands
# addresses to, and the fonts. Qt's X11 plugin comes with libqt6gui6;
# qt6-qpa-plugins only holds plugins the program never loads.
for pkg in xdg-utils fonts-dejavu-core; do
    depends_on "$pkg" || fail "Depends lacks $pkg: $depends"
done
! depends_on qt6-qpa-plugins || fail "Depends names qt6-qpa-plugins: $depends"

# File list: exactly these files, nothing of the tests or tools, nothing
# outside /usr. A game's binary goes to /usr/games.
{
    echo ./usr/games/gemscry
    echo "./usr/share/applications/$id.desktop"
    echo "./usr/share/metainfo/$id.metainfo.xml"
    echo ./usr/share/doc/gemscry/copyright
    echo ./usr/share/doc/gemscry/changelog.gz
    echo ./usr/share/man/man6/gemscry.6.gz
    echo ./usr/share/lintian/overrides/gemscry
    for n in "${sizes[@]}"; do echo "./usr/share/icons/hicolor/${n}x${n}/apps/$id.png"; done
} | sort >"$work/expected"
dpkg-deb -c "$deb" >"$work/contents" || fail "dpkg-deb cannot list the files"
awk '$1 !~ /^d/ { print $6 }' "$work/contents" | sort >"$work/files"
diff -u "$work/expected" "$work/files" >&2 || fail "the package holds other files than expected"
grep -Eq '^-rwxr-xr-x root/root .* \./usr/games/gemscry$' "$work/contents" \
    || fail "usr/games/gemscry is not an executable owned by root"

# Unpacked, the pieces point at each other.
root="$work/root"
dpkg-deb -x "$deb" "$root" || fail "dpkg-deb cannot extract the package"
desktop="$root/usr/share/applications/$id.desktop"
metainfo="$root/usr/share/metainfo/$id.metainfo.xml"
entry() { sed -n "s/^$1=//p" "$desktop"; }
# The entry names the program by its installed path, whatever PATH the
# launcher has, and asks for startup notification.
[ "$(entry Exec)" = /usr/games/gemscry ] || fail "Exec is '$(entry Exec)'"
[ "$(entry StartupNotify)" = true ] || fail "StartupNotify is '$(entry StartupNotify)'"
desktop-file-validate "$desktop" >&2 || fail "the packaged desktop entry does not validate"
[ "$(entry Icon)" = "$id" ] || fail "Icon is '$(entry Icon)'"
grep -q "<id>$id</id>" "$metainfo" || fail "the metainfo id is not $id"
grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$metainfo" \
    || fail "the metainfo does not launch $id.desktop"
grep -q '<release version="1.10"' "$metainfo" || fail "the metainfo lacks release 1.10"
# The screenshots are the pictures of docs/screenshots/, each once, as this
# build's site serves them.
shots=$(sed -n 's|^ *<image>\(.*\)</image>$|\1|p' "$metainfo")
[ -n "$shots" ] || fail "the metainfo names no screenshot"
while read -r url; do
    [[ $url == "http://$host/gemscry/screenshots/"* ]] || fail "screenshot $url is not on http://$host/"
    [ -f "$source/docs/screenshots/${url##*/}" ] || fail "screenshot $url is none of docs/screenshots/"
done <<<"$shots"
expected_shots=$(cd "$source/docs/screenshots" && ls -- *.png | sort)
[ "$(sed 's|.*/||' <<<"$shots" | sort)" = "$expected_shots" ] \
    || fail "the screenshots are $(sed 's|.*/||' <<<"$shots" | paste -sd ' '), docs/screenshots/ holds $(paste -sd ' ' <<<"$expected_shots")"
# Composed into a software centre's catalogue, as a distribution's archive
# does, the entry keeps its icon and every screenshot.
appstreamcli compose --no-net --origin gemscry --result-root="$work/catalogue" "$root" \
    >"$work/compose.log" 2>&1 || { cat "$work/compose.log" >&2; fail "appstreamcli compose failed"; }
catalogue=$(find "$work/catalogue" -name 'gemscry.xml.gz' -exec zcat {} +)
grep -q "<id>$id</id>" <<<"$catalogue" || fail "the catalogue has no entry for $id: $(cat "$work/compose.log")"
grep -q '<icon type="cached"' <<<"$catalogue" || fail "the catalogue entry has no icon"
[ "$(grep -c '<image type="source">' <<<"$catalogue")" -eq "$(wc -l <<<"$shots")" ] \
    || fail "the catalogue entry lacks screenshots: $(grep '<image' <<<"$catalogue")"

# Each icon is drawn at the size of its folder.
for n in "${sizes[@]}"; do
    icon="$root/usr/share/icons/hicolor/${n}x${n}/apps/$id.png"
    file -b "$icon" | grep -q "^PNG image data, $n x $n," \
        || fail "the ${n}x${n} icon is $(file -b "$icon")"
done

# Installed from the build tree, the entry names the program under the prefix
# given to "cmake --install", quoted where the path holds a space.
for row in "/usr/local|/usr/local/games/gemscry" "/opt/Gem Scry|\"/opt/Gem Scry/games/gemscry\""; do
    IFS='|' read -r prefix expected <<<"$row"
    rm -rf "$work/dest"
    DESTDIR="$work/dest" cmake --install "$build" --prefix "$prefix" >"$work/install.log" 2>&1 \
        || { cat "$work/install.log" >&2; fail "cmake --install --prefix '$prefix' failed"; }
    installed="$work/dest$prefix/share/applications/$id.desktop"
    [ "$(sed -n 's/^Exec=//p' "$installed")" = "$expected" ] \
        || fail "installed to $prefix, Exec is '$(sed -n 's/^Exec=//p' "$installed")'"
    desktop-file-validate "$installed" >&2 || fail "the entry installed to $prefix does not validate"
    [ -x "$work/dest$prefix/games/gemscry" ] || fail "no program at $prefix/games/gemscry"
done

# The changelog's newest entry is this version; the manual page names this
# version and this build's site, with nothing left unfilled.
zcat "$root/usr/share/doc/gemscry/changelog.gz" >"$work/changelog"
changelog_version=$(dpkg-parsechangelog -l "$work/changelog" -SVersion)
[ "$changelog_version" = "$(field Version)" ] \
    || fail "the changelog's newest entry is $changelog_version, the package $(field Version)"
zcat "$root/usr/share/man/man6/gemscry.6.gz" >"$work/gemscry.6"
grep -q '^\.TH GEMSCRY 6 .* "Gemscry 1\.10"' "$work/gemscry.6" \
    || fail "the manual page's title line is $(grep '^\.TH' "$work/gemscry.6")"
grep -qF "http://$host/gemscry/ssd.php" "$work/gemscry.6" \
    || fail "the manual page does not lead to http://$host/"
if grep -n '@[A-Za-z_]*@' "$work/gemscry.6" >&2; then
    fail "the manual page has placeholders left"
fi

program="$root$(entry Exec)"
[ -x "$program" ] || fail "Exec=$(entry Exec) is no program of the package"

# Every library the program needs is a system library, so neither the
# packaged binary nor the one in the build tree carries a run path: one into
# the build tree would work there and nowhere else, $ORIGIN would send the
# loader through /usr/games first, and an empty entry (as CMake pads a run
# path it means to rewrite) stands for whatever folder the program is
# started from.
for binary in "$program" "$build/gemscry"; do
    if readelf -d "$binary" | grep -E '\(R(UN)?PATH\)' >&2; then
        fail "$binary has a library run path"
    fi
done

# The unpacked binary runs, shows the main window, and the window's class is
# the one the desktop entry expects. Its first start stores the reminder's two
# values in the file that the manual page names.
harness_init "$program"
trap 'harness_cleanup; rm -rf "$work"' EXIT
start_gemscry
window=$(wait_for_window '^Gemscry v1\.10$')
wm_class=$(xprop -id "$window" WM_CLASS | sed -n 's/.* = //p')
[[ "$wm_class" == *"\"$(entry StartupWMClass)\""* ]] \
    || fail "window class $wm_class does not match StartupWMClass=$(entry StartupWMClass)"
relative=$(sed -n 's|^\.I \$XDG_CONFIG_HOME/||p' "$work/gemscry.6" | head -n 1)
[ -n "$relative" ] || fail "the manual page names no file under \$XDG_CONFIG_HOME"
documented="$XDG_CONFIG_HOME/$relative"
[ -f "$documented" ] || fail "no $documented after the first start; found: $(find "$XDG_CONFIG_HOME" -type f)"
grep -qx '\[Settings\]' "$documented" || fail "$documented has no [Settings] group"
[ "$(grep -c '=' "$documented")" -eq 2 ] || fail "$documented does not hold two values: $(cat "$documented")"
expect_quiet_stderr
echo "ok: $(basename "$deb") packs, unpacks and starts"
