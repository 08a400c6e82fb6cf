# Removes the installed clock: every file that the installs into its prefix
# listed in installed-files.txt, and then the folders listed there (with a
# trailing slash) that the installs created, when they are left empty. The
# player's settings, Varnel.ini, are kept, and with them the program's folder
# and those above it. Installed beside the program as uninstall.cmake, so that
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

# remove_if_empty(FOLDER): removes FOLDER if it is a folder and empty.
function(remove_if_empty folder)
    file(GLOB left LIST_DIRECTORIES true "${folder}/*" "${folder}/.*")
    if(IS_DIRECTORY "${folder}" AND NOT IS_SYMLINK "${folder}" AND NOT left)
        message(STATUS "Removing: ${folder}")
        file(REMOVE_RECURSE "${folder}")
    endif()
endfunction()

file(STRINGS "${manifest}" entries)
set(folders "")
foreach(entry IN LISTS entries)
    cmake_path(ABSOLUTE_PATH entry BASE_DIRECTORY "${TIKORA_HOME}" NORMALIZE OUTPUT_VARIABLE file)
    if(entry MATCHES "/$")
        list(APPEND folders "${file}")
    elseif(EXISTS "${file}" OR IS_SYMLINK "${file}")
        message(STATUS "Removing: ${file}")
        file(REMOVE "${file}")
    endif()
endforeach()

remove_if_empty("${TIKORA_HOME}")
if(EXISTS "${TIKORA_HOME}")
    message(STATUS "Kept: ${TIKORA_HOME}, which holds the settings; remove it to forget them too")
endif()
# A folder sorts after the folders above it, so in reverse order it goes first.
list(SORT folders)
list(REVERSE folders)
foreach(folder IN LISTS folders)
    remove_if_empty("${folder}")
endforeach()
