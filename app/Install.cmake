# How the clock is installed, in one of two layouts:
# - per user (the default): the settings file lives beside the executable, so
#   the prefix defaults to the installing user's own (see the top-level
#   CMakeLists.txt); the install leaves behind what removes it again, and
#   warns when it is run by root elsewhere;
# - system-wide (TIKORA_SYSTEM_INSTALL, as the Debian package is built): the
#   settings are in each user's configuration folder, the program goes on the
#   search path itself, and the package manager removes it.
if(NOT UNIX)
    install(TARGETS tikora RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
    return()
endif()

set(datadir ${CMAKE_INSTALL_DATADIR})
set(mandir ${CMAKE_INSTALL_MANDIR}/man1)
set(icons ${datadir}/icons/hicolor)
install(CODE "
    set(tikora_bindir [[${CMAKE_INSTALL_BINDIR}]])
    set(tikora_datadir [[${datadir}]])
    set(tikora_system_install [[${TIKORA_SYSTEM_INSTALL}]])
")
if(TIKORA_SYSTEM_INSTALL)
    set(settings_file "~/.config/tikora/Varnel.ini (\$XDG_CONFIG_HOME/tikora/ when that is set)")
    install(TARGETS tikora RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
    # On the search path, the desktop entry names the program alone.
    install(CODE "set(tikora_exec_by_name ON)")
else()
    set(home ${CMAKE_INSTALL_LIBDIR}/tikora)
    set(settings_file "lib/tikora/Varnel.ini under the install prefix (by default ~/.local), where it stands or can be made; else ~/.config/tikora/Varnel.ini")
    # First, before anything is installed: which folders this install creates.
    install(CODE "set(tikora_folders [[${home};${CMAKE_INSTALL_BINDIR};${datadir}/applications;${icons}/scalable/apps;${icons}/256x256/apps;${datadir}/metainfo;${mandir}]])")
    install(SCRIPT ${CMAKE_CURRENT_SOURCE_DIR}/InstallFolders.cmake)
    include(InstallPerUser.cmake)
endif()

if(NOT APPLE)
    # The desktop entry, its icon, the software centre's description and the
    # manual page. The entry starts the program by its absolute path where it
    # is not on the search path, which is known only once the prefix is, so it
    # is written at install time.
    install(CODE "set(tikora_desktop_template [[${data}/${TIKORA_APP_ID}.desktop.in]])")
    install(SCRIPT ${CMAKE_CURRENT_SOURCE_DIR}/DesktopEntry.cmake)
    install(FILES ${data}/${TIKORA_APP_ID}.svg DESTINATION ${icons}/scalable/apps)
    install(FILES ${data}/${TIKORA_APP_ID}.png DESTINATION ${icons}/256x256/apps)
    configure_file(${data}/${TIKORA_APP_ID}.metainfo.xml.in ${TIKORA_APP_ID}.metainfo.xml @ONLY)
    install(FILES ${CMAKE_CURRENT_BINARY_DIR}/${TIKORA_APP_ID}.metainfo.xml DESTINATION ${datadir}/metainfo)
endif()
set(TIKORA_SETTINGS_FILE "${settings_file}")
configure_file(${data}/tikora.1.in tikora.1 @ONLY)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/tikora.1 DESTINATION ${mandir})

if(NOT TIKORA_SYSTEM_INSTALL)
    install(SCRIPT ${CMAKE_CURRENT_SOURCE_DIR}/InstallManifest.cmake)
    install(SCRIPT ${CMAKE_CURRENT_SOURCE_DIR}/InstallOwner.cmake)
endif()
