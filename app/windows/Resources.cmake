# The Windows executable's resources: an icon rendered from the SVG at build
# time, the embedded manifest and the version information, all compiled by
# the resource compiler into tikora.exe.
find_program(TIKORA_RSVG_CONVERT rsvg-convert REQUIRED)
find_program(TIKORA_IMAGEMAGICK NAMES convert-im6.q16 magick convert REQUIRED)

# The sizes Explorer, the task bar and shortcuts ask for at 100 % to 200 %,
# each rendered from the vector rather than scaled from a bitmap.
set(icon_sizes 16 20 24 32 40 48 64 128 256)
set(icon_pngs)
foreach(size IN LISTS icon_sizes)
    set(png ${CMAKE_CURRENT_BINARY_DIR}/icon/tikora-${size}.png)
    add_custom_command(OUTPUT ${png}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_CURRENT_BINARY_DIR}/icon
        COMMAND ${TIKORA_RSVG_CONVERT} -w ${size} -h ${size} -o ${png} ${data}/${TIKORA_APP_ID}.svg
        DEPENDS ${data}/${TIKORA_APP_ID}.svg
        VERBATIM)
    list(APPEND icon_pngs ${png})
endforeach()
set(TIKORA_ICO ${CMAKE_CURRENT_BINARY_DIR}/tikora.ico)
add_custom_command(OUTPUT ${TIKORA_ICO}
    COMMAND ${TIKORA_IMAGEMAGICK} ${icon_pngs} ${TIKORA_ICO}
    DEPENDS ${icon_pngs}
    COMMENT "Making tikora.ico"
    VERBATIM)

# The copyright line and the publisher come from the licence, the version
# from the project.
file(STRINGS ${PROJECT_SOURCE_DIR}/LICENSE TIKORA_COPYRIGHT REGEX "^Copyright " LIMIT_COUNT 1)
string(REGEX REPLACE "^Copyright \\(c\\) [0-9, -]+ " "" TIKORA_PUBLISHER "${TIKORA_COPYRIGHT}")
set(TIKORA_COPYRIGHT_PLAIN "${TIKORA_COPYRIGHT}")
# The sign itself in the version information, as an octal escape for windres.
string(REPLACE "(c)" "\\251" TIKORA_COPYRIGHT "${TIKORA_COPYRIGHT}")
set(TIKORA_FILE_VERSION ${PROJECT_VERSION_MAJOR}.${PROJECT_VERSION_MINOR}.${PROJECT_VERSION_PATCH}.0)
string(REPLACE "." "," TIKORA_VERSION_COMMAS ${TIKORA_FILE_VERSION})
set(TIKORA_DESCRIPTION "${PROJECT_DESCRIPTION}")
set(TIKORA_FILE_DESCRIPTION "Tikora chess clock")
set(TIKORA_MANIFEST ${CMAKE_CURRENT_BINARY_DIR}/tikora.manifest)
configure_file(${CMAKE_CURRENT_LIST_DIR}/tikora.manifest.in ${TIKORA_MANIFEST} @ONLY)
configure_file(${CMAKE_CURRENT_LIST_DIR}/tikora.rc.in ${CMAKE_CURRENT_BINARY_DIR}/tikora.rc @ONLY)

set(rc ${CMAKE_CURRENT_BINARY_DIR}/tikora.rc)
set_source_files_properties(${rc} PROPERTIES OBJECT_DEPENDS "${TIKORA_ICO};${TIKORA_MANIFEST}")
target_sources(tikora PRIVATE ${rc})
