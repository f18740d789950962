# Run by cpack once the .deb is made. CPack gives the archive's members the
# modes that the packer's umask gave their files, so one tree packed under
# umask 022 and under 002 would differ. ar's deterministic mode writes them
# again with mode 644, owner root and time 0.
foreach(deb IN LISTS CPACK_PACKAGE_FILES)
    set(members "${deb}.members")
    file(REMOVE_RECURSE "${members}")
    file(MAKE_DIRECTORY "${members}")
    execute_process(COMMAND "${CPACK_GEMSCRY_AR}" t "${deb}"
                    OUTPUT_VARIABLE names OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
    string(REPLACE "\n" ";" names "${names}")
    execute_process(COMMAND "${CPACK_GEMSCRY_AR}" x "${deb}"
                    WORKING_DIRECTORY "${members}" COMMAND_ERROR_IS_FATAL ANY)
    file(REMOVE "${deb}")
    # Members keep their order: dpkg wants debian-binary first.
    execute_process(COMMAND "${CPACK_GEMSCRY_AR}" rcD "${deb}" ${names}
                    WORKING_DIRECTORY "${members}" COMMAND_ERROR_IS_FATAL ANY)
    file(REMOVE_RECURSE "${members}")
endforeach()
