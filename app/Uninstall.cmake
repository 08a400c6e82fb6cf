# Removes the installed clock: every file listed in installed-files.txt, the
# list the installs into its prefix wrote beside the program, and then the
# folders listed there, which the installs created, when they are left empty.
# The player's settings, Varnel.ini, are kept, and with them the program's
# folder and those above it. Installed beside the program as uninstall.cmake,
# so that
#     cmake -P PREFIX/lib/tikora/uninstall.cmake
# works without the build; the build's uninstall target runs it with
# TIKORA_HOME, the program's folder, set.
cmake_minimum_required(VERSION 3.25)
if(NOT DEFINED TIKORA_HOME)
    set(TIKORA_HOME "${CMAKE_CURRENT_LIST_DIR}")
endif()
set(list "${TIKORA_HOME}/installed-files.txt")
if(NOT EXISTS "${list}")
    message(FATAL_ERROR "The clock is not installed there: there is no ${list}")
endif()

file(STRINGS "${list}" paths)
set(folders "${TIKORA_HOME}")
foreach(path IN LISTS paths)
    if(IS_DIRECTORY "${path}" AND NOT IS_SYMLINK "${path}")
        list(APPEND folders "${path}")
    elseif(EXISTS "${path}" OR IS_SYMLINK "${path}")
        message(STATUS "Removing: ${path}")
        file(REMOVE "${path}")
    endif()
endforeach()

# A folder sorts after the folders above it, so in reverse order it goes first.
list(REMOVE_DUPLICATES folders)
list(SORT folders)
list(REVERSE folders)
foreach(folder IN LISTS folders)
    file(GLOB left LIST_DIRECTORIES true "${folder}/*" "${folder}/.*")
    if(NOT left)
        message(STATUS "Removing: ${folder}")
        file(REMOVE_RECURSE "${folder}")
    endif()
endforeach()
if(EXISTS "${TIKORA_HOME}")
    message(STATUS "Kept: ${TIKORA_HOME}, which holds the settings; remove it to forget them too")
endif()
