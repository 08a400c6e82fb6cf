# The clock's version and the day it was released, written here alone: the
# project's version, the program's --version, the metainfo's release, the
# manual page and the Debian changelog all take them from here. Change both
# together.
set(TIKORA_VERSION 0.1.0)
set(TIKORA_RELEASE_DATE 2026-12-21)

# `cmake -P cmake/Release.cmake` prints them, for the scripts that package the clock.
if(CMAKE_SCRIPT_MODE_FILE STREQUAL CMAKE_CURRENT_LIST_FILE)
    execute_process(COMMAND ${CMAKE_COMMAND} -E echo "${TIKORA_VERSION} ${TIKORA_RELEASE_DATE}")
endif()
