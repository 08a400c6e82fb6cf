# How the clock is installed. Its settings file lives beside the executable,
# so the executable goes where the user who installs it can write: by default
# a per-user prefix rather than a system folder.
if(CMAKE_INSTALL_PREFIX_INITIALIZED_TO_DEFAULT)
    if(WIN32 AND DEFINED ENV{LOCALAPPDATA})
        file(TO_CMAKE_PATH "$ENV{LOCALAPPDATA}/Programs/Tikora" user_prefix)
    elseif(UNIX AND DEFINED ENV{HOME})
        set(user_prefix "$ENV{HOME}/.local")
    endif()
    if(DEFINED user_prefix)
        set(CMAKE_INSTALL_PREFIX "${user_prefix}" CACHE PATH "Install path prefix" FORCE)
    endif()
endif()

if(NOT UNIX)
    install(TARGETS tikora RUNTIME DESTINATION bin)
    return()
endif()

# The executable in a folder of its own, where its settings file sits beside it,
# and a relative link on the usual search path: the program finds its real
# folder through the link, so the settings never land in bin/.
install(TARGETS tikora RUNTIME DESTINATION lib/tikora)
install(CODE [[
    set(link "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}/bin/tikora")
    message(STATUS "Installing: ${link} -> ../lib/tikora/tikora")
    file(MAKE_DIRECTORY "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}/bin")
    file(CREATE_LINK ../lib/tikora/tikora "${link}" SYMBOLIC)
    list(APPEND CMAKE_INSTALL_MANIFEST_FILES "${link}")
]])

if(APPLE)
    return()
endif()

# The desktop entry, its icon and the software centre's description. The
# entry starts the program by its absolute path, which is known only once the
# prefix is, so it is written at install time.
install(CODE "set(tikora_desktop_template [[${data}/${TIKORA_APP_ID}.desktop.in]])")
install(SCRIPT ${CMAKE_CURRENT_SOURCE_DIR}/DesktopEntry.cmake)
install(FILES ${data}/${TIKORA_APP_ID}.svg DESTINATION share/icons/hicolor/scalable/apps)
install(FILES ${data}/${TIKORA_APP_ID}.png DESTINATION share/icons/hicolor/256x256/apps)
install(FILES ${data}/${TIKORA_APP_ID}.metainfo.xml DESTINATION share/metainfo)
