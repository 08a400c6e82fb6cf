# The clock's version and the day it was released, written once: in the top
# entry of debian/changelog, which `dch -v VERSION` adds. The project's
# version, the program's --version, the metainfo's release, the manual page
# and the Debian package all take them from there. The package is native, so
# its version is the clock's own and has to be a CMake version (0.1.0).
set(tikora_changelog ${CMAKE_CURRENT_LIST_DIR}/../debian/changelog)

# The entry's first line: `tikora (0.1.0) unstable; urgency=medium`.
file(STRINGS ${tikora_changelog} tikora_heading LIMIT_COUNT 1 REGEX "^[a-z0-9]")
if(NOT tikora_heading MATCHES "^tikora \\(([^)]*)\\) ")
    message(FATAL_ERROR "debian/changelog does not begin with an entry of tikora: ${tikora_heading}")
endif()
set(TIKORA_VERSION ${CMAKE_MATCH_1})
if(NOT TIKORA_VERSION MATCHES "^[0-9]+(\\.[0-9]+)?(\\.[0-9]+)?(\\.[0-9]+)?$")
    message(FATAL_ERROR "debian/changelog's version ${TIKORA_VERSION} is not a CMake version "
                        "(up to four numbers joined by dots)")
endif()

# Its closing line, whose date (RFC 5322) is the release day, in ISO form
# for the metainfo and the manual page: ` -- Name <mail>  Mon, 21 Dec 2026 ...`.
file(STRINGS ${tikora_changelog} tikora_trailer LIMIT_COUNT 1 REGEX "^ -- ")
set(tikora_months Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
if(NOT tikora_trailer MATCHES ">  ([A-Z][a-z][a-z], )?([0-9]?[0-9]) ([A-Z][a-z][a-z]) ([0-9][0-9][0-9][0-9]) ")
    message(FATAL_ERROR "debian/changelog's first entry has no date: ${tikora_trailer}")
endif()
set(tikora_day ${CMAKE_MATCH_2})
set(tikora_year ${CMAKE_MATCH_4})
list(FIND tikora_months ${CMAKE_MATCH_3} tikora_month)
if(tikora_month LESS 0)
    message(FATAL_ERROR "debian/changelog's first entry has no month: ${tikora_trailer}")
endif()
math(EXPR tikora_month "${tikora_month} + 1")
string(REGEX REPLACE "^([0-9])$" "0\\1" tikora_month ${tikora_month})
string(REGEX REPLACE "^([0-9])$" "0\\1" tikora_day ${tikora_day})
set(TIKORA_RELEASE_DATE ${tikora_year}-${tikora_month}-${tikora_day})

# The entry's changes, as the metainfo's release description: each `  * `
# item, its continuation lines joined to it, becomes a list item, or the one
# paragraph when it stands alone. Written as XML, its text escaped.
file(READ ${tikora_changelog} tikora_entry)
string(FIND "${tikora_entry}" "\n -- " tikora_entry_end)
string(SUBSTRING "${tikora_entry}" 0 ${tikora_entry_end} tikora_entry)
string(REPLACE "&" "&amp;" tikora_entry "${tikora_entry}")
string(REPLACE "<" "&lt;" tikora_entry "${tikora_entry}")
string(REPLACE ">" "&gt;" tikora_entry "${tikora_entry}")
string(REGEX REPLACE "\n    +" " " tikora_entry "${tikora_entry}")
# Each item's leading `\n  * ` has no `;`, so its matches count the items.
string(REGEX MATCHALL "\n  \\* " tikora_items "${tikora_entry}")
list(LENGTH tikora_items tikora_item_count)
if(tikora_item_count EQUAL 0)
    message(FATAL_ERROR "debian/changelog's first entry lists no change (`  * ` lines)")
endif()
string(REGEX REPLACE "\n  \\* ([^\n]*)" "\n<li>\\1</li>" tikora_entry "${tikora_entry}")
# What is left: the heading, blank lines, and lines such as `  [ Name ]`.
string(REGEX REPLACE "^[^\n]+" "" tikora_entry "${tikora_entry}")
string(REGEX REPLACE "\n[^<\n][^\n]*" "" tikora_entry "${tikora_entry}")
string(REPLACE "\n" "" TIKORA_RELEASE_NOTES "${tikora_entry}")
if(tikora_item_count EQUAL 1)
    string(REGEX REPLACE "^<li>(.*)</li>$" "<p>\\1</p>" TIKORA_RELEASE_NOTES "${TIKORA_RELEASE_NOTES}")
else()
    set(TIKORA_RELEASE_NOTES "<ul>${TIKORA_RELEASE_NOTES}</ul>")
endif()

if(CMAKE_SCRIPT_MODE_FILE STREQUAL CMAKE_CURRENT_LIST_FILE)
    # `cmake -P cmake/Release.cmake` prints them, for the scripts that package the clock.
    execute_process(COMMAND ${CMAKE_COMMAND} -E echo "${TIKORA_VERSION} ${TIKORA_RELEASE_DATE}")
else()
    # A new entry configures the build again.
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${tikora_changelog})
endif()
