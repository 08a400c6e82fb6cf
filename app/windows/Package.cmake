# The Windows zip and installer, made by CPack (ZIP and NSIS) from these
# install rules: tikora.exe with the Qt and MinGW libraries it loads, the
# platform plugin and the style plugin (from which Qt takes the native look by
# itself), and the texts a player reads, with Windows line ends as Notepad
# expects. Debian's files give the libraries' notices.
set(TIKORA_QT_SOURCE_VERSION "" CACHE STRING "Version of Debian's qt6-base source that the shipped Qt is built from")
install(TARGETS tikora RUNTIME DESTINATION .)

# The libraries: those that tikora.exe and the plugins load, found in Qt's
# folder and the compiler's, and followed through their own imports; the rest
# are Windows' own. CMake looks them up by their names in lowercase, as
# Windows may write them, where case does not matter; here it does, so the
# lookup goes through a folder of links by those names.
set(names ${CMAKE_CURRENT_BINARY_DIR}/library-names)
file(REMOVE_RECURSE ${names})
file(MAKE_DIRECTORY ${names})
foreach(folder IN ITEMS ${QT6_INSTALL_PREFIX}/${QT6_INSTALL_BINS} LISTS CMAKE_CXX_IMPLICIT_LINK_DIRECTORIES)
    file(GLOB dlls ${folder}/*.dll)
    foreach(dll IN LISTS dlls)
        cmake_path(GET dll FILENAME name)
        string(TOLOWER ${name} name)
        if(NOT EXISTS ${names}/${name})
            file(CREATE_LINK ${dll} ${names}/${name} SYMBOLIC)
        endif()
    endforeach()
endforeach()

set(texts ${CMAKE_CURRENT_BINARY_DIR}/texts)
install(CODE "
    set(tikora_exe [[$<TARGET_FILE:tikora>]])
    set(tikora_plugins [[$<TARGET_FILE:Qt6::QWindowsIntegrationPlugin>;$<TARGET_FILE:Qt6::QWindowsVistaStylePlugin>]])
    set(tikora_names [[${names}]])
    set(tikora_notices [[${texts}/licences/README.txt]])
    set(tikora_strip [[${CMAKE_STRIP}]])
    set(CMAKE_GET_RUNTIME_DEPENDENCIES_PLATFORM windows+pe)
    set(CMAKE_GET_RUNTIME_DEPENDENCIES_TOOL objdump)
    set(CMAKE_GET_RUNTIME_DEPENDENCIES_COMMAND [[${CMAKE_OBJDUMP}]])
")
install(CODE [[
    file(GET_RUNTIME_DEPENDENCIES EXECUTABLES "${tikora_exe}" MODULES ${tikora_plugins}
         DIRECTORIES "${tikora_names}" RESOLVED_DEPENDENCIES_VAR dlls
         UNRESOLVED_DEPENDENCIES_VAR windows_own)
    set(shipped "")
    foreach(dll IN LISTS dlls)
        file(REAL_PATH "${dll}" dll) # by its own name, in its own case
        file(INSTALL "${dll}" DESTINATION "${CMAKE_INSTALL_PREFIX}")
        cmake_path(GET dll FILENAME name)
        list(APPEND shipped "${name}")
    endforeach()
    foreach(plugin IN LISTS tikora_plugins)
        # In a folder named as in Qt's own: platforms, styles.
        cmake_path(GET plugin PARENT_PATH folder)
        cmake_path(GET folder FILENAME folder)
        file(INSTALL "${plugin}" DESTINATION "${CMAKE_INSTALL_PREFIX}/${folder}")
        cmake_path(GET plugin FILENAME name)
        list(APPEND shipped "${folder}/${name}")
    endforeach()
    if(CMAKE_INSTALL_DO_STRIP)
        list(TRANSFORM shipped PREPEND "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}/" OUTPUT_VARIABLE paths)
        execute_process(COMMAND "${tikora_strip}" --strip-unneeded ${paths} COMMAND_ERROR_IS_FATAL ANY)
    endif()
    # Each library shipped must be named in the notices.
    file(READ "${tikora_notices}" notices)
    foreach(name IN LISTS shipped)
        string(REPLACE "/" "\\" name "${name}")
        string(FIND "${notices}" "${name}" at)
        if(at EQUAL -1)
            message(FATAL_ERROR "${name} is shipped but not named in app/windows/THIRD-PARTY.txt.in")
        endif()
    endforeach()
]])

# Qt's own texts in German and French (a field's menu, the boxes' buttons),
# from Debian's translations of the same Qt, in the translations folder
# beside the program, where Qt looks when its libraries lie there too.
install(FILES /usr/share/qt6/translations/qtbase_de.qm /usr/share/qt6/translations/qtbase_fr.qm
        DESTINATION translations)

# The texts: the README, the project's licence, and the licences and notices
# of the libraries shipped: Debian's copyright files of the very packages they
# were built from, and the licence texts those name.
configure_file(${CMAKE_CURRENT_LIST_DIR}/README.txt.in ${texts}/README.txt @ONLY NEWLINE_STYLE CRLF)
configure_file(${CMAKE_CURRENT_LIST_DIR}/THIRD-PARTY.txt.in ${texts}/licences/README.txt @ONLY NEWLINE_STYLE CRLF)
set(notices
    LICENSE.txt ${PROJECT_SOURCE_DIR}/LICENSE
    licences/LGPL-3.0.txt /usr/share/common-licenses/LGPL-3
    licences/GPL-3.0.txt /usr/share/common-licenses/GPL-3
    licences/Qt-copyright.txt /usr/share/doc/libqt6core6/copyright
    licences/GCC-runtime-copyright.txt /usr/share/doc/gcc-mingw-w64-x86-64-posix-runtime/copyright
    licences/MinGW-w64-copyright.txt /usr/share/doc/mingw-w64-x86-64-dev/copyright)
while(notices)
    list(POP_FRONT notices name source)
    file(READ ${source} text)
    string(REPLACE "\n" "\r\n" text "${text}")
    file(WRITE ${texts}/${name} "${text}")
endwhile()
install(DIRECTORY ${texts}/ DESTINATION .)

# The installer: per user, without administrator rights, into
# %LOCALAPPDATA%\Programs\Tikora, where the settings file beside the program
# stays writable. CMake's own NSIS template installs for all users whenever
# the account may, so the project has its own, in this folder.
set(CPACK_PACKAGE_NAME Tikora)
set(CPACK_PACKAGE_VENDOR "${TIKORA_PUBLISHER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${TIKORA_FILE_DESCRIPTION}")
set(CPACK_TIKORA_COPYRIGHT "${TIKORA_COPYRIGHT_PLAIN}")
set(CPACK_PACKAGE_INSTALL_DIRECTORY Tikora)
set(CPACK_PACKAGE_INSTALL_REGISTRY_KEY Tikora)
set(CPACK_PACKAGE_FILE_NAME tikora-setup-${PROJECT_VERSION}-x86_64)
set(CPACK_RESOURCE_FILE_LICENSE ${texts}/LICENSE.txt)
set(CPACK_NSIS_MUI_ICON ${TIKORA_ICO})
set(CPACK_TIKORA_RUNNING_MARK ${TIKORA_RUNNING_MARK})
set(CPACK_NSIS_EXECUTABLE_PRE_ARGUMENTS -V2 -INPUTCHARSET UTF8)
set(CPACK_MODULE_PATH ${CMAKE_CURRENT_LIST_DIR})
set(CPACK_GENERATOR ZIP NSIS)
set(CPACK_STRIP_FILES ON)
# The zip unpacks into a folder of its own, tikora; every file shipped in
# either package is stamped with the release's moment, and the zip is made
# again in the order of the files' names, so that the same tree gives the
# same bytes.
set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_CURRENT_LIST_DIR}/CPackZip.cmake)
set(CPACK_TIKORA_RELEASE_EPOCH ${TIKORA_RELEASE_EPOCH})
set(CPACK_POST_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/ZipInOrder.cmake)
include(CPack)
