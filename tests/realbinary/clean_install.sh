#!/usr/bin/env bash
# The .deb of the built tree $1 on a freshly installed minimal Debian of the
# release this machine runs: apt installs it with its Depends alone (no
# Recommends), an ordinary user starts it from the menu entry with GLib's
# launcher and a bare PATH of /usr/bin:/bin, Help > Visit Us Online reaches
# the browser that the system's opener picks (a stand-in registered as
# x-www-browser, the way a browser package registers itself), and a purge
# leaves nothing of the package behind.
#
# The minimal tree is made once with debootstrap, from the mirror that this
# machine's apt uses, and kept in $GEMSCRY_CLEAN_INSTALL_CACHE (default
# /var/cache/gemscry/clean-install) with apt's package lists and downloads;
# each run works on an overlay of it that is thrown away afterwards. Needs
# root (debootstrap, mount, chroot); skipped otherwise.
source "$(dirname "$0")/packing.sh"
build=$(readlink -f "$1")
[ "$(id -u)" -eq 0 ] || { echo "skipped: the clean install needs root"; exit 77; }

id=com.velmora.Gemscry
host=$(sed -n 's/^GEMSCRY_SITE_HOST:[A-Z]*=//p' "$build/CMakeCache.txt")
codename=$(. /etc/os-release && echo "${VERSION_CODENAME:-}")
[ -n "$codename" ] || fail "/etc/os-release names no VERSION_CODENAME"
cache=${GEMSCRY_CLEAN_INSTALL_CACHE:-/var/cache/gemscry/clean-install}
pristine="$cache/$codename"
mkdir -p "$cache/$codename-apt/lists/partial" "$cache/$codename-apt/archives/partial"

# The Debian suites of this release that the machine's apt reads (the
# release, its updates, its security fixes), main only, one "deb" line each,
# the release's own first: from deb822 .sources files and one-line lists.
debian_sources() {
    /usr/bin/python3 - "$codename" /etc/apt/sources.list /etc/apt/sources.list.d/* <<'PY'
import re, sys
codename, files = sys.argv[1], sys.argv[2:]
wanted = [codename, codename + "-updates", codename + "-security"]
found = []
for name in files:
    try:
        text = open(name, encoding="utf-8").read()
    except OSError:
        continue
    if name.endswith(".sources"):
        for stanza in re.split(r"\n\s*\n", text):
            fields = {}
            for line in stanza.splitlines():
                match = re.match(r"([A-Za-z-]+):\s*(.*)", line)
                if match:
                    fields[match[1].lower()] = match[2].split()
            if "deb" not in fields.get("types", []) or "no" in fields.get("enabled", []):
                continue
            if "main" not in fields.get("components", []):
                continue
            for uri in fields.get("uris", [])[:1]:
                found += [(uri, suite) for suite in fields.get("suites", [])]
    elif name.endswith(".list"):
        for line in text.splitlines():
            words = re.sub(r"\[[^]]*\]", "", line.split("#")[0]).split()
            if len(words) >= 4 and words[0] == "deb" and "main" in words[3:]:
                found.append((words[1], words[2]))
for suite in wanted:
    for uri, seen in found:
        if seen == suite:
            print(f"deb {uri} {suite} main")
            break
PY
}
sources=$(debian_sources)
mirror=$(awk -v c="$codename" '$3 == c { print $2; exit }' <<<"$sources")
[ -n "$mirror" ] || fail "this machine's apt reads no mirror of $codename main"

# The pristine tree, made once. A lock keeps two runs from making it, or
# from filling the shared lists and downloads, at the same time.
exec {lock}>"$cache/lock"
flock "$lock"
if [ ! -d "$pristine" ]; then
    rm -rf --one-file-system "$pristine.new"
    echo "making a minimal $codename tree from $mirror (a few minutes, once)"
    debootstrap --variant=minbase "$codename" "$pristine.new" "$mirror" >"$cache/$codename.log" 2>&1 \
        || { tail -n 20 "$cache/$codename.log" >&2; fail "debootstrap failed; see $cache/$codename.log"; }
    printf '%s\n' "$sources" >"$pristine.new/etc/apt/sources.list"
    chroot "$pristine.new" apt-get clean
    mv "$pristine.new" "$pristine"
fi
flock -u "$lock"

# This run's tree: an overlay whose changes go to a folder of its own.
work=$(mktemp -d /var/tmp/gemscry-clean-install.XXXXXX)
root="$work/root"
mkdir "$work/upper" "$work/overlay-work" "$root"
mounted=()
mount_in() { # mount_in TARGET MOUNT-ARGS...
    local target=$1
    shift
    mount "$@" "$target" || fail "could not mount $target"
    mounted=("$target" "${mounted[@]}")
}
unmount_all() {
    local target proc
    # Whatever still runs inside the tree (a program the launcher started
    # and a failure left behind) would keep it busy.
    for proc in /proc/[0-9]*; do
        [ "$(readlink "$proc/root" 2>/dev/null)" = "$root" ] && kill -KILL "${proc#/proc/}" 2>/dev/null
    done
    sleep 0.2
    for target in "${mounted[@]}"; do
        umount "$target" 2>/dev/null || umount -l "$target" || true
    done
    mounted=()
    # Only a tree with nothing mounted in it any more is removed, and never
    # across into another file system.
    if ! grep -qF " $work/" /proc/self/mounts; then
        rm -rf --one-file-system "$work"
    else
        echo "left $work behind: something is still mounted in it" >&2
    fi
}
# The screen and the program run outside and inside the tree; the program is
# stopped first, then the tree is taken apart.
harness_init "$build/gemscry"
trap 'harness_cleanup; unmount_all' EXIT

mount_in "$root" -t overlay overlay \
    -o "lowerdir=$pristine,upperdir=$work/upper,workdir=$work/overlay-work"
mount_in "$root/proc" -t proc proc
mount_in "$root/dev" --bind /dev
mount_in "$root/dev/pts" --bind /dev/pts
mount_in "$root/var/lib/apt/lists" --bind "$cache/$codename-apt/lists"
mount_in "$root/var/cache/apt/archives" --bind "$cache/$codename-apt/archives"
mkdir -p "$root/tmp/.X11-unix"
mount_in "$root/tmp/.X11-unix" --bind /tmp/.X11-unix
in_tree() { chroot "$root" env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin LC_ALL=C.UTF-8 \
    DEBIAN_FRONTEND=noninteractive "$@"; }
# The tree is thrown away after the run, so dpkg need not sync every file it
# writes to the disk, which is most of the time an install takes.
apt_options=(-q -o Dpkg::Options::=--force-unsafe-io)

# The user's browser, as far as the system's opener can tell: a program
# registered under the name x-www-browser. It notes what it was handed.
cat >"$root/usr/local/bin/stand-in-browser" <<'SH'
#!/bin/sh
printf '%s\n' "$*" >>/tmp/stand-in-browser.log
SH
chmod 755 "$root/usr/local/bin/stand-in-browser"
in_tree update-alternatives --quiet --install /usr/bin/x-www-browser x-www-browser \
    /usr/local/bin/stand-in-browser 10 || fail "could not register the stand-in browser"
in_tree useradd --create-home --shell /bin/sh player || fail "could not add a user"
uid=$(in_tree id -u player)
gid=$(in_tree id -g player)

# The package with its Depends only, as "apt install ./gemscry.deb" does.
deb=$(pack_deb "$build" "$work/out")
cp "$deb" "$root/tmp/"
flock "$lock"
in_tree apt-get update -q >"$work/apt.log" 2>&1 || { cat "$work/apt.log" >&2; fail "apt-get update failed"; }
in_tree apt-get install -y "${apt_options[@]}" --no-install-recommends "/tmp/$(basename "$deb")" >>"$work/apt.log" 2>&1 \
    || { cat "$work/apt.log" >&2; fail "apt could not install $(basename "$deb")"; }
# Downloads that the mirror no longer offers go, so the cache stays small.
in_tree apt-get autoclean -q >>"$work/apt.log" 2>&1 || true
flock -u "$lock"
in_tree dpkg-query -W -f='${Status}\n' gemscry | grep -qx 'install ok installed' \
    || fail "gemscry is not installed after apt's run"
# Nothing more than the Depends: Qt's X11 plugin is in libqt6gui6.
for pkg in qt6-qpa-plugins qt6-wayland; do
    ! in_tree dpkg-query -W -f='${Status}\n' "$pkg" 2>/dev/null | grep -q 'ok installed' \
        || fail "apt installed $pkg with the package"
done
in_tree dpkg-query -L gemscry | grep -vx '/\.' | sort >"$work/files"
grep -qx /usr/games/gemscry "$work/files" || fail "dpkg lists no /usr/games/gemscry: $(cat "$work/files")"

# The menu entry started by GLib's launcher, the one GNOME and others use,
# as the user, with a bare PATH: the entry must name a program that it finds
# there. (The launcher comes in only now, after the check of what the
# package alone brought.)
in_tree apt-get install -y "${apt_options[@]}" --no-install-recommends libglib2.0-bin >>"$work/apt.log" 2>&1 \
    || { cat "$work/apt.log" >&2; fail "apt could not install GLib's launcher"; }
mkdir -p "$root/run/user/$uid"
chmod 700 "$root/run/user/$uid"
chown "$uid:$gid" "$root/run/user/$uid"
chroot --userspec="$uid:$gid" "$root" env -i PATH=/usr/bin:/bin HOME=/home/player USER=player \
    LANG=C.UTF-8 DISPLAY="$DISPLAY" XDG_RUNTIME_DIR="/run/user/$uid" \
    gio launch "/usr/share/applications/$id.desktop" >"$H/launcher.out" 2>"$H/installed.err" \
    || fail "GLib's launcher could not start the menu entry: $(cat "$H/launcher.out" "$H/installed.err")"
main=$(wait_for_window '^Gemscry v1\.10$' 30)
pid=$(window_pid "$main")
[ -n "$pid" ] && [ "$(readlink "/proc/$pid/exe")" = "$root/usr/games/gemscry" ] \
    || fail "the window is not the installed program's"
[ "$(stat -c %u "/proc/$pid")" = "$uid" ] || fail "the program does not run as the user"

menu_pick "$main" h v
log="$root/tmp/stand-in-browser.log"
for i in $(seq 100); do
    [ -s "$log" ] && break
    sleep 0.05
done
[ -s "$log" ] || fail "Help > Visit Us Online reached no browser"
[ "$(cat "$log")" = "http://$host/gemscry/ssd.php?page=home-page" ] \
    || fail "the browser was handed '$(cat "$log")'"
# The launcher has handed the program over to the system, so it is not this
# script's child: it must end on SIGTERM, its status is not to be had.
kill -TERM "$pid"
for i in $(seq 100); do
    [ -d "/proc/$pid" ] && [ "$(awk '{ print $3 }' "/proc/$pid/stat" 2>/dev/null)" != Z ] || break
    sleep 0.05
done
[ -d "/proc/$pid" ] && [ "$(awk '{ print $3 }' "/proc/$pid/stat" 2>/dev/null)" != Z ] \
    && fail "the program did not end within 5s of SIGTERM"
expect_quiet_stderr installed

# Purged, the package leaves nothing: each of its paths is gone, unless it
# is a folder that another package still holds.
in_tree apt-get purge -y "${apt_options[@]}" gemscry >>"$work/apt.log" 2>&1 || { cat "$work/apt.log" >&2; fail "apt could not purge gemscry"; }
! in_tree dpkg-query -W gemscry >/dev/null 2>&1 || fail "dpkg still knows gemscry after the purge"
while read -r path; do
    [ -e "$root$path" ] || [ -L "$root$path" ] || continue
    [ -d "$root$path" ] && in_tree dpkg-query -S "$path" >/dev/null 2>&1 && continue
    fail "the purge left $path"
done <"$work/files"
echo "ok: $(basename "$deb") installs on a minimal $codename, opens the browser and purges cleanly"
