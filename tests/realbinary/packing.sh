# Makes the .deb of a built tree, for the package tests in this folder
# (sourced, not run).
#
#   deb=$(pack_deb BUILD_DIR OUT_DIR)
#
# With Ninja, CPack installs the built tree without building it, so the
# tree must be built already. CPack's output goes to OUT_DIR.log.
source "$(dirname "${BASH_SOURCE[0]}")/harness.sh"

pack_deb() {
    local build=$1 out=$2 debs
    [ -f "$build/CPackConfig.cmake" ] || fail "no CPack configuration in $build"
    if ! cpack -G DEB --config "$build/CPackConfig.cmake" -B "$out" >"$out.log" 2>&1; then
        cat "$out.log" >&2
        fail "cpack failed for $build"
    fi
    debs=("$out"/*.deb)
    [ ${#debs[@]} -eq 1 ] && [ -f "${debs[0]}" ] || fail "cpack made no single .deb: $(ls "$out")"
    echo "${debs[0]}"
}
