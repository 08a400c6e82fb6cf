# The per-user layout: the executable in a folder of its own, where its
# settings file sits beside it, and a relative link on the usual search path:
# the program finds its real folder through the link, so the settings never
# land in bin/.
file(RELATIVE_PATH link_target ${CMAKE_INSTALL_FULL_BINDIR} ${CMAKE_INSTALL_FULL_LIBDIR}/tikora/tikora)
install(TARGETS tikora RUNTIME DESTINATION ${home})
install(CODE "
    set(tikora_home [[${home}]])
    set(tikora_link_target [[${link_target}]])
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
