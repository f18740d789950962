#!/usr/bin/env bash
# Runs the test command again on Debian 13 "trixie", from a Debian 12 host:
# in a minimal Debian 13 tree (debootstrap --variant=minbase) that is kept
# between runs, with a copy of this source tree in it. The copy is built
# there by Debian 13's own compilers and Qt, in its own build/.
#
#   tools/debian13.sh [STAGE...]     the stages of `tools/gemscry.sh test`
#                                    to run there (default: all three)
#
# GEMSCRY_DEBIAN13_ROOT names the tree (default /var/cache/gemscry/trixie).
# The tree comes from the mirror the host's apt uses and is made once; later
# runs only install what the test command finds missing. It gets what a
# booted system has: its root is a mount point, with /proc, /sys, /dev,
# /dev/pts, a private /dev/shm, /run (with the user's runtime folder) and
# /tmp. Everything runs in a mount and process namespace of its own: the
# mounts are undone on the way out, whatever happens, and no process the
# tests leave behind outlives the run.
set -euo pipefail

top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
root="${GEMSCRY_DEBIAN13_ROOT:-/var/cache/gemscry/trixie}"
suite=trixie
ready="$root/.gemscry-tree-complete"

if [ "$(id -u)" -ne 0 ]; then
    exec sudo env GEMSCRY_DEBIAN13_ROOT="$root" ${GEMSCRY_FUZZ_SECONDS:+GEMSCRY_FUZZ_SECONDS="$GEMSCRY_FUZZ_SECONDS"} \
        "$0" "$@"
fi

# The inner half: runs as process 1 of its own process namespace, in a
# mount namespace of its own, and mounts what the tree needs.
if [ "${1:-}" = --inside ]; then
    shift
    mounted=()
    undo_mounts() {
        local i
        for ((i = ${#mounted[@]} - 1; i >= 0; i--)); do
            umount -l "${mounted[i]}" 2>/dev/null || true
        done
    }
    trap undo_mounts EXIT
    mount_at() { # mount_at TARGET MOUNT-ARGUMENTS...
        local target=$1
        shift
        mount "$@" "$target"
        mounted+=("$target")
    }
    # A real root file system is a mount point; unshare, mount --make-private
    # and the like rely on it.
    mount_at "$root" --bind "$root"
    mount_at "$root/proc" -t proc proc
    mount_at "$root/sys" -t sysfs -o ro sysfs
    mount_at "$root/dev" --bind /dev
    mount_at "$root/dev/pts" --bind /dev/pts
    mount_at "$root/dev/shm" -t tmpfs -o mode=1777,nosuid,nodev shm
    mount_at "$root/run" -t tmpfs -o mode=755,nosuid,nodev run
    mount_at "$root/tmp" -t tmpfs -o mode=1777,nosuid,nodev tmp
    mkdir -p -m 755 "$root/run/user" "$root/run/lock"
    # What systemd-tmpfiles makes at boot: X servers and XWayland put their
    # sockets there, and Weston's XWayland does not make the folder itself.
    mkdir -m 1777 "$root/tmp/.X11-unix" "$root/tmp/.ICE-unix"
    mkdir -m 700 "$root/run/user/0"
    cp -L /etc/resolv.conf "$root/etc/resolv.conf"

    # A clean environment, as a root login on the tree would have.
    chroot "$root" /usr/bin/env -i \
        HOME=/root USER=root LOGNAME=root SHELL=/bin/bash LANG=C.UTF-8 \
        PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin \
        XDG_RUNTIME_DIR=/run/user/0 TERM="${TERM:-dumb}" \
        ${GEMSCRY_FUZZ_SECONDS:+GEMSCRY_FUZZ_SECONDS="$GEMSCRY_FUZZ_SECONDS"} \
        /bin/bash -c 'cd /src/gemscry && exec tools/gemscry.sh test "$@"' gemscry "$@"
    exit
fi

stages=("$@")
[ ${#stages[@]} -gt 0 ] || stages=(release sanitize fuzz)

# The mirror that the host's apt already uses for its own release.
codename=$(. /etc/os-release && echo "${VERSION_CODENAME:-}")
mirror=$(apt-get indextargets --format '$(SITE) $(RELEASE) $(COMPONENT)' 'Identifier: Packages' 2>/dev/null \
    | awk -v c="$codename" '$2 == c && $3 == "main" { print $1; exit }')
[ -n "$mirror" ] || mirror=http://deb.debian.org/debian

started=$(date +%s)
if [ ! -e "$ready" ]; then
    # Made beside its final place and moved there only when complete, so a
    # run cut short never leaves a half-made tree to be reused.
    echo "debian13: making a minimal Debian 13 tree in $root from $mirror"
    command -v debootstrap >/dev/null || { echo "debian13: debootstrap is not installed" >&2; exit 1; }
    mkdir -p "$(dirname "$root")"
    rm -rf "$root.new"
    debootstrap --variant=minbase "$suite" "$root.new" "$mirror" >"$(dirname "$root")/debootstrap.log" 2>&1 \
        || { tail -n 20 "$(dirname "$root")/debootstrap.log" >&2; echo "debian13: debootstrap failed" >&2; exit 1; }
    rm -rf "$root"
    mv "$root.new" "$root"
    touch "$ready"
    echo "debian13: tree made in $(($(date +%s) - started)) s"
fi
grep -q '^VERSION_ID="13"' "$root/etc/os-release" || { echo "debian13: $root is not Debian 13" >&2; exit 1; }

# The source tree as it stands here, committed or not, copied into the tree
# as a git checkout of the same commit (the package takes its date from the
# commit, and the reproducibility check clones it). Build folders, ignored
# by git, stay in the copy between runs, so a later run builds only what
# changed.
src="$root/src/gemscry"
mkdir -p "$root/src"
# Run as root through sudo, git would not trust a checkout of the user's.
git() { command git -c safe.directory='*' "$@"; }
if git -C "$top" rev-parse -q --verify HEAD >/dev/null 2>&1; then
    [ -d "$src/.git" ] || git clone -q --no-checkout "$top" "$src"
    git -C "$src" fetch -q "$top" HEAD
    git -C "$src" checkout -q --force --detach FETCH_HEAD
    git -C "$src" clean -q -f -d
    git -C "$top" diff HEAD --binary >"$root/src/changes.diff"
    if [ -s "$root/src/changes.diff" ]; then
        git -C "$src" apply --binary "$root/src/changes.diff"
    fi
    rm -f "$root/src/changes.diff"
    git -C "$top" ls-files -z --others --exclude-standard | tar -C "$top" --null -T - -cf - | tar -C "$src" -xf -
else
    mkdir -p "$src"
    tar -C "$top" --exclude='./build' --exclude='./build-*' -cf - . | tar -C "$src" -xf -
fi

echo "debian13: tools/gemscry.sh test ${stages[*]} in $root"
status=0
unshare --mount --propagation private --pid --fork "$top/tools/debian13.sh" --inside "${stages[@]}" || status=$?
echo "debian13: finished with status $status after $(($(date +%s) - started)) s"
exit "$status"
