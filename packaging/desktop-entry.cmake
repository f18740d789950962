# Writes the menu entry for one install prefix (included, not run):
#   entry_template  the .desktop.in
#   entry_output    where the entry goes
#   entry_program   the program's absolute path once installed
#
# Exec names the program by that path, so the entry starts it whatever PATH
# the launcher has. A path with characters that the desktop entry format
# reserves is quoted the way the format asks.
set(exec "${entry_program}")
string(REPLACE "%" "%%" exec "${exec}")
if(exec MATCHES "[] \t\n\"'\\><~|&;$*?#()`[]")
    foreach(char IN ITEMS "\\" "\"" "`" "$")
        string(REPLACE "${char}" "\\${char}" exec "${exec}")
    endforeach()
    set(exec "\"${exec}\"")
endif()
# The entry's value is itself a string with backslash escapes.
string(REPLACE "\\" "\\\\" exec "${exec}")
string(REPLACE "\n" "\\n" exec "${exec}")
string(REPLACE "\t" "\\t" exec "${exec}")
file(READ "${entry_template}" entry)
string(REPLACE "@GEMSCRY_EXEC@" "${exec}" entry "${entry}")
file(WRITE "${entry_output}" "${entry}")
