# Removes the installed clock: every file that the installs into its prefix
# listed in installed-files.txt. The player's settings, Varnel.ini, are kept,
# and with them the program's folder. Installed beside the program as
# uninstall.cmake, so that
#     cmake -P PREFIX/lib/tikora/uninstall.cmake
# works without the build; the build's uninstall target runs it with
# TIKORA_HOME, the program's folder, set.
cmake_minimum_required(VERSION 3.25)
if(NOT DEFINED TIKORA_HOME)
    set(TIKORA_HOME "${CMAKE_CURRENT_LIST_DIR}")
endif()
set(manifest "${TIKORA_HOME}/installed-files.txt")
if(NOT EXISTS "${manifest}")
    message(FATAL_ERROR "The clock is not installed there: there is no ${manifest}")
endif()

file(STRINGS "${manifest}" entries)
foreach(entry IN LISTS entries)
    cmake_path(ABSOLUTE_PATH entry BASE_DIRECTORY "${TIKORA_HOME}" NORMALIZE OUTPUT_VARIABLE file)
    if(EXISTS "${file}" OR IS_SYMLINK "${file}")
        message(STATUS "Removing: ${file}")
        file(REMOVE "${file}")
    endif()
endforeach()

file(GLOB left LIST_DIRECTORIES true "${TIKORA_HOME}/*" "${TIKORA_HOME}/.*")
if(left)
    message(STATUS "Kept: ${TIKORA_HOME}, which holds the settings; remove it to forget them too")
else()
    file(REMOVE_RECURSE "${TIKORA_HOME}")
endif()
