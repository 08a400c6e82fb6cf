# Runs at install time: warns when the installed clock may not be able to
# keep its settings. It keeps them beside its executable where a Varnel.ini
# stands or can be made, so once root starts a copy in a system prefix, root's
# file there is every player's, and no player can write it: the clock forgets
# every time control, silently. A system-wide package's build never looks
# there.
if(tikora_system_install)
    return()
endif()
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
    "Players keep their settings in their own ~/.config/tikora, but once root starts "
    "this clock, root's ${home}/Varnel.ini is every player's settings file, and a "
    "player who is not root cannot write it: the time control will then not be kept "
    "from one run to the next, and the clock does not say so. Install as the user "
    "who plays, without sudo (by default into that user's ~/.local), or build a "
    "system-wide package with -DTIKORA_SYSTEM_INSTALL=ON.")
