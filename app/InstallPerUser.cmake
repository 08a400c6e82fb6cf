# The per-user layout: the executable in a folder of its own, where its
# settings file sits beside it, and a relative link on the usual search path:
# the program finds its real folder through the link, so the settings never
# land in bin/. Paths below are relative to the prefix, which is known only
# at install time.
set(home ${CMAKE_INSTALL_LIBDIR}/tikora)
set(folders ${home} ${CMAKE_INSTALL_BINDIR} ${entries} ${icons}/scalable/apps ${metainfo} ${mandir}
            ${docdir})
foreach(size IN LISTS icon_sizes)
    list(APPEND folders ${icons}/${size}x${size}/apps)
endforeach()
install(CODE "
    set(tikora_folders [[${folders}]])
    set(tikora_home \"\${CMAKE_INSTALL_PREFIX}/${home}\")
    set(tikora_bin \"\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}\")
")
# First, before anything is installed: the folders this install creates, so
# that the uninstall removes them again when they are left empty, and no other.
# Into a DESTDIR the install stages the files for the machine they will be
# copied to, whose prefix and the folders above it are its own: only folders
# inside the prefix count then. The climb ends at the root in any case, which
# is its own parent.
install(CODE [[
    set(tikora_new_folders "")
    set(top "")
    if(NOT "$ENV{DESTDIR}" STREQUAL "")
        cmake_path(SET top NORMALIZE "${CMAKE_INSTALL_PREFIX}/")
        string(REGEX REPLACE "(.)/$" "\\1" top "${top}")
    endif()
    foreach(folder IN LISTS tikora_folders)
        cmake_path(ABSOLUTE_PATH folder BASE_DIRECTORY "${CMAKE_INSTALL_PREFIX}" NORMALIZE)
        while(NOT IS_DIRECTORY "$ENV{DESTDIR}${folder}" AND NOT folder STREQUAL top)
            list(APPEND tikora_new_folders "${folder}")
            cmake_path(GET folder PARENT_PATH parent)
            if(parent STREQUAL folder)
                break()
            endif()
            set(folder "${parent}")
        endwhile()
    endforeach()
]])

install(TARGETS tikora DESTINATION ${home})
file(RELATIVE_PATH target ${CMAKE_INSTALL_FULL_BINDIR} ${CMAKE_INSTALL_FULL_LIBDIR}/tikora/tikora)
file(MAKE_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}/link)
file(CREATE_LINK ${target} ${CMAKE_CURRENT_BINARY_DIR}/link/tikora SYMBOLIC)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/link/tikora DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES Uninstall.cmake DESTINATION ${home} RENAME uninstall.cmake)
add_custom_target(uninstall
    COMMAND ${CMAKE_COMMAND} -D "TIKORA_HOME=${CMAKE_INSTALL_FULL_LIBDIR}/tikora"
            -P ${CMAKE_CURRENT_SOURCE_DIR}/Uninstall.cmake
    COMMENT "Uninstalling the clock from ${CMAKE_INSTALL_PREFIX}"
    VERBATIM)

# The desktop entry starts the program by its absolute path, so that the menu
# entry works where bin/ is not on the search path. The command is quoted:
# inside the quotes \ " ` $ take a backslash, the value's own escaping doubles
# every backslash, and % doubles.
install(CODE "set(tikora_entry_template [[${data}/${id}.desktop.in]])
    set(tikora_entry \"\${CMAKE_INSTALL_PREFIX}/${entries}/${id}.desktop\")")
install(CODE [[
    string(REPLACE [=[\]=] [=[\\\\]=] exec "${tikora_bin}/tikora")
    foreach(special [=["]=] [=[`]=] [=[$]=])
        string(REPLACE "${special}" "\\\\${special}" exec "${exec}")
    endforeach()
    string(REPLACE "%" "%%" exec "${exec}")
    set(TIKORA_EXEC "\"${exec}\"")
    message(STATUS "Installing: $ENV{DESTDIR}${tikora_entry}")
    configure_file("${tikora_entry_template}" "$ENV{DESTDIR}${tikora_entry}" @ONLY)
    list(APPEND CMAKE_INSTALL_MANIFEST_FILES "${tikora_entry}")
]])

# Root installing into a system prefix is warned: the clock keeps its
# settings beside its executable where a Varnel.ini stands or can be made, so
# once root starts it there, root's file is every player's, which no player
# can write: the clock forgets every time control, silently.
install(CODE [[
    execute_process(COMMAND id -u OUTPUT_VARIABLE uid OUTPUT_STRIP_TRAILING_WHITESPACE)
    set(root_home "$ENV{HOME}")
    if(root_home AND NOT root_home STREQUAL "/")
        cmake_path(IS_PREFIX root_home "${CMAKE_INSTALL_PREFIX}" NORMALIZE in_home)
    endif()
    if(uid STREQUAL "0" AND NOT in_home)
        message(WARNING
            "Installed as root into ${CMAKE_INSTALL_PREFIX}, outside root's home folder. "
            "Players keep their settings in their own ~/.config/tikora, but once root starts "
            "this clock, root's ${tikora_home}/Varnel.ini is every player's settings file, and a "
            "player who is not root cannot write it: the time control will then not be kept "
            "from one run to the next, and the clock does not say so. Install as the user "
            "who plays, without sudo (by default into that user's ~/.local), or build a "
            "system-wide package with -DTIKORA_SYSTEM_INSTALL=ON.")
    endif()
]])
