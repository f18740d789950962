#!/usr/bin/env bash
# The .deb as a user receives it: CPack packs the built tree given as $1, the
# control data names the program and what it needs, the file list holds
# exactly what a desktop looks for, the pieces agree on one desktop id, and
# the binary unpacked into a private root starts and shows its main window.
# Nothing is installed on this machine.
source "$(dirname "$0")/harness.sh"
build=$(readlink -f "$1")
[ -f "$build/CPackConfig.cmake" ] || fail "no CPack configuration in $1"

id=com.velmora.Gemscry
sizes=(16 22 24 32 48 64 128 256)
arch=$(dpkg --print-architecture)
work=$(mktemp -d /tmp/gemscry-package.XXXXXX)
trap 'rm -rf "$work"' EXIT

# Packing. With Ninja, CPack installs the built tree without building it.
if ! cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work/out" >"$work/cpack.log" 2>&1; then
    cat "$work/cpack.log" >&2
    fail "cpack failed"
fi
deb="$work/out/gemscry_1.10_${arch}.deb"
[ -f "$deb" ] || fail "no $(basename "$deb"); made: $(ls "$work/out")"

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
# The Qt libraries come from dpkg-shlibdeps, which always adds a version.
for lib in libqt6core6 libqt6gui6 libqt6widgets6; do
    grep -Eq "^$lib \\(>= [0-9.]+\\)\$" <<<"$depends_lines" \
        || fail "Depends lacks a versioned $lib: $depends"
done
# What the binary loads or draws with at run time but does not link.
for pkg in fonts-dejavu-core qt6-qpa-plugins; do
    depends_on "$pkg" || fail "Depends lacks $pkg: $depends"
done

# File list: exactly these files, nothing of the tests or tools, nothing
# outside /usr.
{
    echo ./usr/bin/gemscry
    echo "./usr/share/applications/$id.desktop"
    echo "./usr/share/metainfo/$id.metainfo.xml"
    echo ./usr/share/doc/gemscry/copyright
    for n in "${sizes[@]}"; do echo "./usr/share/icons/hicolor/${n}x${n}/apps/$id.png"; done
} | sort >"$work/expected"
dpkg-deb -c "$deb" >"$work/contents" || fail "dpkg-deb cannot list the files"
awk '$1 !~ /^d/ { print $6 }' "$work/contents" | sort >"$work/files"
diff -u "$work/expected" "$work/files" >&2 || fail "the package holds other files than expected"
grep -Eq '^-rwxr-xr-x root/root .* \./usr/bin/gemscry$' "$work/contents" \
    || fail "usr/bin/gemscry is not an executable owned by root"

# Unpacked, the pieces point at each other.
root="$work/root"
dpkg-deb -x "$deb" "$root" || fail "dpkg-deb cannot extract the package"
desktop="$root/usr/share/applications/$id.desktop"
metainfo="$root/usr/share/metainfo/$id.metainfo.xml"
entry() { sed -n "s/^$1=//p" "$desktop"; }
[ "$(entry Exec)" = gemscry ] || fail "Exec is '$(entry Exec)'"
[ "$(entry Icon)" = "$id" ] || fail "Icon is '$(entry Icon)'"
grep -q "<id>$id</id>" "$metainfo" || fail "the metainfo id is not $id"
grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$metainfo" \
    || fail "the metainfo does not launch $id.desktop"
grep -q '<release version="1.10"' "$metainfo" || fail "the metainfo lacks release 1.10"
# Each icon is drawn at the size of its folder.
for n in "${sizes[@]}"; do
    icon="$root/usr/share/icons/hicolor/${n}x${n}/apps/$id.png"
    file -b "$icon" | grep -q "^PNG image data, $n x $n," \
        || fail "the ${n}x${n} icon is $(file -b "$icon")"
done

# A run path into the build tree would work here and nowhere else.
if readelf -d "$root/usr/bin/gemscry" | grep -E 'R(UN)?PATH' | grep -qF "$build"; then
    fail "the packaged binary looks for libraries in $build"
fi

# The unpacked binary runs, shows the main window, and the window's class is
# the one the desktop entry expects.
harness_init "$root/usr/bin/gemscry"
trap 'harness_cleanup; rm -rf "$work"' EXIT
start_gemscry
window=$(wait_for_window '^Gemscry v1\.10$')
wm_class=$(xprop -id "$window" WM_CLASS | sed -n 's/.* = //p')
[[ "$wm_class" == *"\"$(entry StartupWMClass)\""* ]] \
    || fail "window class $wm_class does not match StartupWMClass=$(entry StartupWMClass)"
expect_quiet_stderr
echo "ok: $(basename "$deb") packs, unpacks and starts"
