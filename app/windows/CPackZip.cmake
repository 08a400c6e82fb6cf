# Read by cpack for each package it makes: the zip is named for the platform
# and unpacks into a folder tikora, which holds what the installer installs.
if(CPACK_GENERATOR STREQUAL "ZIP")
    set(CPACK_PACKAGE_FILE_NAME tikora-windows-x86_64)
    set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY OFF)
    set(CPACK_PACKAGING_INSTALL_PREFIX /tikora)
endif()
# The release's moment, as SOURCE_DATE_EPOCH: binutils' strip, which the
# install runs, writes it as the PE time stamp of each program and DLL it
# ships, with the checksum that follows; and cpack gives it to every file of
# the zip as its time.
set(ENV{SOURCE_DATE_EPOCH} "${CPACK_TIKORA_RELEASE_EPOCH}")
