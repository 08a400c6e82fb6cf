# Runs at install time: writes the desktop entry from its template, with the
# installed program's absolute path as its command, so the menu entry works
# even when the prefix's bin/ is not on the search path.
cmake_path(GET tikora_desktop_template FILENAME name)
string(REGEX REPLACE "\\.in$" "" name "${name}")
set(entry "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}/share/applications/${name}")

# A desktop entry's command is quoted; inside the quotes \ " ` $ take a
# backslash, the value's own escaping doubles every backslash, and % doubles.
set(exec "${CMAKE_INSTALL_PREFIX}/bin/tikora")
string(REPLACE [[\]] [[\\\\]] exec "${exec}")
foreach(special [["]] [[`]] [[$]])
    string(REPLACE "${special}" "\\\\${special}" exec "${exec}")
endforeach()
string(REPLACE "%" "%%" exec "${exec}")
set(TIKORA_EXEC "\"${exec}\"")

message(STATUS "Installing: ${entry}")
configure_file("${tikora_desktop_template}" "${entry}" @ONLY)
list(APPEND CMAKE_INSTALL_MANIFEST_FILES "${entry}")
