#!/usr/bin/env bash
# Rebuilds the picture generator and repaints everything under assets/.
# The output is committed; run this after changing tools/assetgen and commit
# the changed pictures with it. Running it twice must change nothing.
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${GEMSCRY_ASSETGEN_BUILD:-$root/build-assetgen}"

cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF >/dev/null
cmake --build "$build" --target gemscry-assetgen

tool="$build/tools/assetgen/gemscry-assetgen"
"$tool" "$root/assets"

# Determinism check: a second run into a scratch folder must give the same bytes.
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
"$tool" "$scratch"
first="$(cd "$root/assets" && find pictures icons cursors -type f -print0 | sort -z | xargs -0 sha256sum)"
second="$(cd "$scratch" && find pictures icons cursors -type f -print0 | sort -z | xargs -0 sha256sum)"
if [ "$first" != "$second" ]; then
    echo "make-assets: two runs gave different files:" >&2
    diff <(echo "$first") <(echo "$second") >&2 || true
    exit 1
fi
echo "make-assets: $(echo "$first" | wc -l) files written, second run identical"
