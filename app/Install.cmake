# How the clock is installed. Its settings file lives beside the executable,
# so the prefix defaults to the installing user's own (see the top-level
# CMakeLists.txt), and the install warns when it is run by root elsewhere.
if(NOT UNIX)
    install(TARGETS tikora RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
    return()
endif()

# The executable in a folder of its own, where its settings file sits beside it,
# and a relative link on the usual search path: the program finds its real
# folder through the link, so the settings never land in bin/.
set(home ${CMAKE_INSTALL_LIBDIR}/tikora)
file(RELATIVE_PATH link_target ${CMAKE_INSTALL_FULL_BINDIR} ${CMAKE_INSTALL_FULL_LIBDIR}/tikora/tikora)
install(TARGETS tikora RUNTIME DESTINATION ${home})
install(CODE "
    set(tikora_bindir [[${CMAKE_INSTALL_BINDIR}]])
    set(tikora_datadir [[${CMAKE_INSTALL_DATADIR}]])
    set(tikora_home [[${home}]])
    set(tikora_link_target [[${link_target}]])
    set(tikora_system_install [[${TIKORA_SYSTEM_INSTALL}]])
")
install(CODE [[
    cmake_path(ABSOLUTE_PATH tikora_bindir BASE_DIRECTORY "${CMAKE_INSTALL_PREFIX}" OUTPUT_VARIABLE bindir)
    set(link "${bindir}/tikora")
    message(STATUS "Installing: $ENV{DESTDIR}${link} -> ${tikora_link_target}")
    file(MAKE_DIRECTORY "$ENV{DESTDIR}${bindir}")
    file(CREATE_LINK "${tikora_link_target}" "$ENV{DESTDIR}${link}" SYMBOLIC)
    list(APPEND CMAKE_INSTALL_MANIFEST_FILES "${link}")
]])

# What removes it again, beside the program; the manifest it reads is written last.
install(FILES Uninstall.cmake DESTINATION ${home} RENAME uninstall.cmake)
add_custom_target(uninstall
    COMMAND ${CMAKE_COMMAND} -D "TIKORA_HOME=${CMAKE_INSTALL_FULL_LIBDIR}/tikora"
            -P ${CMAKE_CURRENT_SOURCE_DIR}/Uninstall.cmake
    COMMENT "Uninstalling the clock from ${CMAKE_INSTALL_PREFIX}"
    VERBATIM
)

if(NOT APPLE)
    # The desktop entry, its icon and the software centre's description. The
    # entry starts the program by its absolute path, which is known only once
    # the prefix is, so it is written at install time.
    set(datadir ${CMAKE_INSTALL_DATADIR})
    install(CODE "set(tikora_desktop_template [[${data}/${TIKORA_APP_ID}.desktop.in]])")
    install(SCRIPT ${CMAKE_CURRENT_SOURCE_DIR}/DesktopEntry.cmake)
    install(FILES ${data}/${TIKORA_APP_ID}.svg DESTINATION ${datadir}/icons/hicolor/scalable/apps)
    install(FILES ${data}/${TIKORA_APP_ID}.png DESTINATION ${datadir}/icons/hicolor/256x256/apps)
    install(FILES ${data}/${TIKORA_APP_ID}.metainfo.xml DESTINATION ${datadir}/metainfo)
endif()

install(SCRIPT ${CMAKE_CURRENT_SOURCE_DIR}/InstallManifest.cmake)
install(SCRIPT ${CMAKE_CURRENT_SOURCE_DIR}/InstallOwner.cmake)
