# Read by cpack before it packs. Every file in the .deb and every archive
# member get one date, so that two builds of one commit give the same bytes:
# a SOURCE_DATE_EPOCH already in the environment, else the date of the
# checked-out commit, else (outside a git checkout) the date of the newest
# changelog entry.
if(NOT "$ENV{SOURCE_DATE_EPOCH}" MATCHES "^[0-9]+$")
    set(source "${CPACK_GEMSCRY_SOURCE_DIR}")
    set(date "")
    # Only a checkout of this source tree counts, not one that merely holds
    # an unpacked copy of it.
    execute_process(COMMAND git -C "${source}" rev-parse --show-toplevel
                    OUTPUT_VARIABLE top OUTPUT_STRIP_TRAILING_WHITESPACE
                    RESULT_VARIABLE failed ERROR_QUIET)
    if(NOT failed)
        file(REAL_PATH "${top}" top)
        file(REAL_PATH "${source}" source)
    endif()
    if(NOT failed AND top STREQUAL source)
        execute_process(COMMAND git -C "${source}" log -1 --format=%ct
                        OUTPUT_VARIABLE date OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
    endif()
    if(NOT date MATCHES "^[0-9]+$")
        execute_process(COMMAND dpkg-parsechangelog -l "${source}/packaging/changelog" -STimestamp
                        OUTPUT_VARIABLE date OUTPUT_STRIP_TRAILING_WHITESPACE)
    endif()
    if(NOT date MATCHES "^[0-9]+$")
        message(FATAL_ERROR "no date for the package: neither git nor dpkg-parsechangelog gave one")
    endif()
    set(ENV{SOURCE_DATE_EPOCH} "${date}")
endif()
