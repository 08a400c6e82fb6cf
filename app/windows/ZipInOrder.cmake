# Run by cpack once it has made a package: the zip is made again from the
# same staged files, in the order of their names, since cpack adds them in
# the order the file system lists them, which differs from one build folder
# to another. The files get fixed permissions and keep the times of
# SOURCE_DATE_EPOCH (CPackZip.cmake), so that two builds of the same tree
# give the same zip.
if(NOT CPACK_GENERATOR STREQUAL "ZIP")
    return()
endif()
set(staged "${CPACK_TEMPORARY_DIRECTORY}")
file(CHMOD_RECURSE "${staged}" FILE_PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ
     DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE
     WORLD_READ WORLD_EXECUTE)
file(GLOB_RECURSE files LIST_DIRECTORIES false RELATIVE "${staged}" "${staged}/*")
list(SORT files)
foreach(zip IN LISTS CPACK_PACKAGE_FILES)
    file(REMOVE "${zip}")
    execute_process(COMMAND ${CMAKE_COMMAND} -E tar cf "${zip}" --format=zip -- ${files}
                    WORKING_DIRECTORY "${staged}" COMMAND_ERROR_IS_FATAL ANY)
endforeach()
