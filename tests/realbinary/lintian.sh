#!/usr/bin/env bash
# Debian's own checker on the .deb made of the built tree $1: no error and no
# warning. Info and pedantic notes are shown too, for whoever reads the log;
# they do not fail the test.
source "$(dirname "$0")/packing.sh"
build=$(readlink -f "$1")
work=$(mktemp -d /tmp/gemscry-lintian.XXXXXX)
trap 'rm -rf "$work"' EXIT

deb=$(pack_deb "$build" "$work/out")
status=0
lintian --display-info --pedantic --fail-on error,warning "$deb" >"$work/tags" 2>"$work/stderr" \
    || status=$?
cat "$work/tags"
# Lintian objects to being run as root, as CI runs it; that is no finding.
grep -v '^running with root privileges is not recommended!$' "$work/stderr" >&2 || true
[ "$status" -eq 0 ] || fail "lintian found errors or warnings (status $status)"

# The fortify override holds for what the binary calls now: of the functions
# lintian counts, read() alone, and no checking variant of any. Another
# unchecked call would hide behind the same override; a checking variant
# would leave the override stale.
dpkg-deb -x "$deb" "$work/root"
objdump -T "$work/root/usr/games/gemscry" | awk '/\*UND\*/ { print $NF }' | sort -u >"$work/imports"
grep -vE '^(#|$)' /usr/share/lintian/data/binaries/hardened-functions | sort -u >"$work/counted"
counted=$(comm -12 "$work/counted" "$work/imports" | paste -sd ' ')
[ "$counted" = read ] || fail "the binary calls these functions that lintian counts: '$counted'; the override names read() alone"
checked=$(grep -E '^__.+_chk$' "$work/imports" | grep -vx __stack_chk_fail | paste -sd ' ' || true)
[ -z "$checked" ] || fail "the binary now calls $checked, so the fortify override is stale"
echo "ok: lintian passes $(basename "$deb")"
