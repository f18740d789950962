#!/usr/bin/env bash
# Two builds of one commit, in two folders, make the same .deb byte for byte,
# and neither the binaries nor any packaged file name a folder they were
# built in. One build is the built tree given as $1. The other is a fresh
# clone of the same commit with the working files' changes, configured like
# $1, built (the program alone) and packed in a temporary folder under
# another umask.
source "$(dirname "$0")/packing.sh"
build=$(readlink -f "$1")
started=$SECONDS
cache() { sed -n "s/^$1:[A-Z]*=//p" "$build/CMakeCache.txt"; }
source_dir=$(cache Gemscry_SOURCE_DIR)
case "$(cache CMAKE_BUILD_TYPE)" in
Debug)
    # Debug builds keep full source paths for the debugger.
    echo "skipped: $build is a Debug build"
    exit 77
    ;;
esac
git -C "$source_dir" rev-parse -q --verify HEAD >/dev/null \
    || fail "$source_dir is not a git checkout; the package date comes from the commit"
work=$(mktemp -d /tmp/gemscry-repro.XXXXXX)
trap 'rm -rf "$work"' EXIT

a=$(umask 0022 && pack_deb "$build" "$work/a")

git clone -q --shared --no-checkout "$source_dir" "$work/src"
git -C "$work/src" checkout -q --detach "$(git -C "$source_dir" rev-parse HEAD)"
# The built tree was built from the working files: the changes not yet
# committed and new files not yet added come along.
git -C "$source_dir" diff HEAD --binary >"$work/changes.diff"
if [ -s "$work/changes.diff" ]; then
    git -C "$work/src" apply --binary "$work/changes.diff" || fail "the uncommitted changes do not apply"
fi
git -C "$source_dir" ls-files -z --others --exclude-standard \
    | (cd "$source_dir" && xargs -0 -r cp --parents -t "$work/src")
settings=()
for name in CMAKE_BUILD_TYPE CMAKE_CXX_COMPILER CMAKE_CXX_FLAGS CMAKE_EXE_LINKER_FLAGS \
            GEMSCRY_SITE_HOST GEMSCRY_PACKAGE_MAINTAINER; do
    settings+=("-D$name=$(cache "$name")")
done
umask 0002
cmake -S "$work/src" -B "$work/build" -G Ninja "${settings[@]}" \
    -DBUILD_TESTING=OFF -DGEMSCRY_BUILD_TOOLS=OFF >"$work/configure.log" 2>&1 \
    || { cat "$work/configure.log" >&2; fail "the second tree does not configure"; }
# Lowest priority: the other tests of the suite run beside this build.
nice -n 19 cmake --build "$work/build" --target gemscry >"$work/build.log" 2>&1 \
    || { tail -n 40 "$work/build.log" >&2; fail "the second tree does not build"; }
b=$(pack_deb "$work/build" "$work/b")

# No folder of either build is named in the unstripped binaries or in any
# packaged file.
dpkg-deb -x "$a" "$work/root-a"
dpkg-deb -x "$b" "$work/root-b"
for path in "$source_dir" "$build" "$work"; do
    for binary in "$build/gemscry" "$work/build/gemscry"; do
        if strings -a "$binary" | grep -F "$path" >&2; then
            fail "$binary names $path"
        fi
    done
    if grep -rlF "$path" "$work/root-a" "$work/root-b" >&2; then
        fail "packaged files name $path"
    fi
done
if ! cmp "$a" "$b" >&2; then
    # Say what differs: the listing (names, modes, owners, dates), then the
    # files themselves.
    diff <(dpkg-deb -c "$a") <(dpkg-deb -c "$b") >&2 || true
    dpkg-deb -R "$a" "$work/unpacked-a" && dpkg-deb -R "$b" "$work/unpacked-b" \
        && diff -r --brief "$work/unpacked-a" "$work/unpacked-b" >&2
    fail "two builds of one commit made different packages"
fi

echo "ok: $(basename "$a") is the same from $build and $work/build ($((SECONDS - started)) s)"
