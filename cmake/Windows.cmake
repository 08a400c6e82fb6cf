# The Windows build's protections and stamps, for every target of the project
# (Qt is built apart, with its own options):
# - a stack protector in each function with an array or an address taken
#   (-fstack-protector-strong), and the checked forms of the C library's
#   copies and formats wherever the compiler knows the sizes
#   (_FORTIFY_SOURCE=2, which MinGW-w64's headers turn into calls of
#   __memcpy_chk and the like); both checks live in GCC's libssp-0.dll,
#   which ships beside the clock;
# - address space layout randomisation over the whole 64-bit range, and data
#   that cannot be run as code: the linker's defaults, asked for all the same
#   so that they do not hang on one;
# - the PE time stamp of each program linked is the release's moment from
#   debian/changelog rather than the moment of the link, so that the same
#   tree links the same bytes; the packages' strip stamps every file it
#   ships in the same way (app/windows/CPackZip.cmake); rcc, run as a custom
#   rule, gives each file it builds in (the icon, the translations) the same
#   moment rather than the file's own time.
# Control Flow Guard and CET compatibility would need linker options that
# MinGW-w64's GNU ld (binutils 2.40) does not have.
add_compile_options($<$<COMPILE_LANGUAGE:CXX>:-fstack-protector-strong>)
add_compile_definitions($<$<COMPILE_LANGUAGE:CXX>:_FORTIFY_SOURCE=2>)
add_link_options(-fstack-protector-strong LINKER:--dynamicbase,--high-entropy-va,--nxcompat)
set(CMAKE_CXX_LINKER_LAUNCHER ${CMAKE_COMMAND} -E env SOURCE_DATE_EPOCH=${TIKORA_RELEASE_EPOCH})
set_property(GLOBAL PROPERTY RULE_LAUNCH_CUSTOM
             "${CMAKE_COMMAND} -E env SOURCE_DATE_EPOCH=${TIKORA_RELEASE_EPOCH}")
