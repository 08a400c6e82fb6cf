# Runs at install time: warns when the installed clock will not be able to
# keep its settings. It writes them beside its executable and says nothing
# when that fails, so root installing into a system prefix gives players a
# clock that forgets every time control, silently.
execute_process(COMMAND id -u OUTPUT_VARIABLE uid OUTPUT_STRIP_TRAILING_WHITESPACE)
if(NOT uid STREQUAL "0")
    return()
endif()
set(root_home "$ENV{HOME}")
if(root_home AND NOT root_home STREQUAL "/")
    cmake_path(IS_PREFIX root_home "${CMAKE_INSTALL_PREFIX}" NORMALIZE in_home)
    if(in_home)
        return() # root's own clock, in root's home
    endif()
endif()

cmake_path(ABSOLUTE_PATH tikora_home BASE_DIRECTORY "${CMAKE_INSTALL_PREFIX}" OUTPUT_VARIABLE home)
message(WARNING
    "Installed as root into ${CMAKE_INSTALL_PREFIX}, outside root's home folder. "
    "The clock keeps its settings in ${home}/Varnel.ini, beside the program, and a "
    "player who is not root cannot write there: the time control will not be kept "
    "from one run to the next, and the clock does not say so. Install as the user "
    "who plays, without sudo (by default into that user's ~/.local).")
