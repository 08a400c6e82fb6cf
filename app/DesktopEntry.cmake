# Runs at install time: writes the desktop entry from its template, with the
# installed program's absolute path as its command, so the menu entry works
# even when the prefix's bin/ is not on the search path; a system-wide install
# (tikora_exec_by_name) is on it, and its entry names the program alone.
cmake_path(GET tikora_desktop_template FILENAME name)
string(REGEX REPLACE "\\.in$" "" name "${name}")
cmake_path(ABSOLUTE_PATH tikora_datadir BASE_DIRECTORY "${CMAKE_INSTALL_PREFIX}" OUTPUT_VARIABLE datadir)
cmake_path(ABSOLUTE_PATH tikora_bindir BASE_DIRECTORY "${CMAKE_INSTALL_PREFIX}" OUTPUT_VARIABLE bindir)
set(entry "${datadir}/applications/${name}")

if(tikora_exec_by_name)
    set(TIKORA_EXEC tikora)
else()
    # A desktop entry's command is quoted; inside the quotes \ " ` $ take a
    # backslash, the value's own escaping doubles every backslash, and % doubles.
    set(exec "${bindir}/tikora")
    string(REPLACE [[\]] [[\\\\]] exec "${exec}")
    foreach(special [["]] [[`]] [[$]])
        string(REPLACE "${special}" "\\\\${special}" exec "${exec}")
    endforeach()
    string(REPLACE "%" "%%" exec "${exec}")
    set(TIKORA_EXEC "\"${exec}\"")
endif()

message(STATUS "Installing: $ENV{DESTDIR}${entry}")
configure_file("${tikora_desktop_template}" "$ENV{DESTDIR}${entry}" @ONLY)
list(APPEND CMAKE_INSTALL_MANIFEST_FILES "${entry}")
