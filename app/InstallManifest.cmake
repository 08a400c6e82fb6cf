# Runs at install time, after everything else is installed: records what this
# install and the earlier ones into the same prefix put there, beside the
# program, for uninstall.cmake. The build's install_manifest.txt is no good for
# that: each install overwrites it, and the build folder may be gone.
# Like install_manifest.txt, the list of installed files leaves DESTDIR out.
# The folders the installs created (tikora_new_folders) are listed too, each
# with a trailing slash.
cmake_path(ABSOLUTE_PATH tikora_home BASE_DIRECTORY "${CMAKE_INSTALL_PREFIX}" OUTPUT_VARIABLE home)
set(manifest "${home}/installed-files.txt")
set(written "$ENV{DESTDIR}${manifest}")

# Paths relative to the program's folder, so that they hold wherever the
# prefix is found when the clock is removed.
set(entries "")
if(EXISTS "${written}")
    file(STRINGS "${written}" entries)
endif()
foreach(file IN LISTS CMAKE_INSTALL_MANIFEST_FILES manifest)
    file(RELATIVE_PATH entry "${home}" "${file}")
    list(APPEND entries "${entry}")
endforeach()
foreach(folder IN LISTS tikora_new_folders)
    file(RELATIVE_PATH entry "${home}" "${folder}")
    string(REGEX REPLACE "/$" "" entry "${entry}") # a folder above is ../../
    if(entry) # the program's folder itself is removed in any case when empty
        list(APPEND entries "${entry}/")
    endif()
endforeach()
list(REMOVE_DUPLICATES entries)
list(SORT entries)
list(JOIN entries "\n" text)

message(STATUS "Installing: ${written}")
file(WRITE "${written}" "${text}\n")
list(APPEND CMAKE_INSTALL_MANIFEST_FILES "${manifest}")
