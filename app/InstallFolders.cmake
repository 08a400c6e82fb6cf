# Runs at install time, before anything is installed: notes in
# tikora_new_folders every folder that this install is about to create, the
# folders it installs into (tikora_folders, relative to the prefix) and those
# above them, the prefix included, so that the uninstall removes them again
# when they are left empty, and no other.
set(tikora_new_folders "")
foreach(folder IN LISTS tikora_folders)
    cmake_path(ABSOLUTE_PATH folder BASE_DIRECTORY "${CMAKE_INSTALL_PREFIX}" NORMALIZE)
    string(REGEX REPLACE "(.)/+$" "\\1" folder "${folder}")
    cmake_path(GET folder PARENT_PATH parent)
    while(NOT IS_DIRECTORY "$ENV{DESTDIR}${folder}" AND NOT parent STREQUAL folder)
        list(APPEND tikora_new_folders "${folder}")
        set(folder "${parent}")
        cmake_path(GET folder PARENT_PATH parent)
    endwhile()
endforeach()
