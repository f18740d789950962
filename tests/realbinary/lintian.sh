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
echo "ok: lintian passes $(basename "$deb")"
