# How the clock is installed on Linux, in one of two layouts:
# - per user (the default): the settings file lives beside the executable, so
#   the prefix defaults to the installing user's own (see the top-level
#   CMakeLists.txt); the install leaves behind what removes it again, and
#   warns when it is run by root elsewhere;
# - system-wide (TIKORA_SYSTEM_INSTALL, as the Debian package is built): the
#   settings are in each user's configuration folder, the program goes on the
#   search path itself, and the package manager removes it.
set(id ${TIKORA_APP_ID})
set(icons ${CMAKE_INSTALL_DATADIR}/icons/hicolor)
set(entries ${CMAKE_INSTALL_DATADIR}/applications)
set(metainfo ${CMAKE_INSTALL_DATADIR}/metainfo)
set(mandir ${CMAKE_INSTALL_MANDIR}/man1)
set(docdir ${CMAKE_INSTALL_DATADIR}/doc/tikora)

# The theme's fixed-size icons, from 16 to 256 pixels, 48 (the theme's
# minimum) among them, each rendered from the SVG at build time rather than
# scaled from a bitmap. Without the renderer the scalable icon alone goes in.
find_program(TIKORA_RSVG_CONVERT rsvg-convert)
if(TIKORA_RSVG_CONVERT)
    set(icon_sizes 16 22 24 32 48 64 128 256)
else()
    set(icon_sizes)
    message(WARNING "rsvg-convert missing, so only the scalable icon is installed: "
                    "scripts/install-deps.sh installs it")
endif()
set(icon_pngs)
foreach(size IN LISTS icon_sizes)
    set(png ${CMAKE_CURRENT_BINARY_DIR}/icons/${size}x${size}/${id}.png)
    add_custom_command(OUTPUT ${png}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_CURRENT_BINARY_DIR}/icons/${size}x${size}
        COMMAND ${TIKORA_RSVG_CONVERT} -w ${size} -h ${size} -o ${png} ${data}/${id}.svg
        DEPENDS ${data}/${id}.svg
        VERBATIM)
    list(APPEND icon_pngs ${png})
endforeach()
add_custom_target(tikora_icons ALL DEPENDS ${icon_pngs})

if(TIKORA_SYSTEM_INSTALL)
    set(TIKORA_SETTINGS_FILE "~/.config/tikora/Varnel.ini (\$XDG_CONFIG_HOME/tikora/ when that is set)")
    set(TIKORA_DOC_FOLDER ${CMAKE_INSTALL_FULL_DATADIR}/doc/tikora)
    install(TARGETS tikora)
    # On the search path, the desktop entry names the program alone.
    set(TIKORA_EXEC tikora)
    configure_file(${data}/${id}.desktop.in ${id}.desktop @ONLY)
    install(FILES ${CMAKE_CURRENT_BINARY_DIR}/${id}.desktop DESTINATION ${entries})
else()
    set(TIKORA_SETTINGS_FILE "lib/tikora/Varnel.ini under the install prefix (by default ~/.local), where it stands or can be made; else ~/.config/tikora/Varnel.ini")
    set(TIKORA_DOC_FOLDER "share/doc/tikora under the install prefix (by default ~/.local)")
    include(InstallPerUser.cmake)
endif()

install(FILES ${data}/${id}.svg DESTINATION ${icons}/scalable/apps)
foreach(size IN LISTS icon_sizes)
    install(FILES ${CMAKE_CURRENT_BINARY_DIR}/icons/${size}x${size}/${id}.png
            DESTINATION ${icons}/${size}x${size}/apps)
endforeach()
configure_file(${data}/${id}.metainfo.xml.in ${id}.metainfo.xml @ONLY)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/${id}.metainfo.xml DESTINATION ${metainfo})
configure_file(${data}/tikora.1.in tikora.1 @ONLY)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/tikora.1 DESTINATION ${mandir})
# The short README and the player's manual, which the manual page points at.
install(FILES ${PROJECT_SOURCE_DIR}/README.md ${PROJECT_SOURCE_DIR}/docs/manual.md DESTINATION ${docdir})

if(NOT TIKORA_SYSTEM_INSTALL)
    # Last, once all is installed: the list the uninstall reads, which the
    # build's install_manifest.txt cannot be, since each install into another
    # prefix overwrites it and the build folder may be gone. It holds what
    # this install and the earlier ones into the same prefix put there, and
    # the folders they created.
    install(CODE [[
        set(list "${tikora_home}/installed-files.txt")
        set(paths "")
        if(EXISTS "$ENV{DESTDIR}${list}")
            file(STRINGS "$ENV{DESTDIR}${list}" paths)
        endif()
        list(APPEND paths ${CMAKE_INSTALL_MANIFEST_FILES} "${list}" ${tikora_new_folders})
        list(REMOVE_DUPLICATES paths)
        list(SORT paths)
        list(JOIN paths "\n" text)
        message(STATUS "Installing: $ENV{DESTDIR}${list}")
        file(WRITE "$ENV{DESTDIR}${list}" "${text}\n")
        list(APPEND CMAKE_INSTALL_MANIFEST_FILES "${list}")
    ]])
endif()
