# Read by cpack for each package it makes: the zip is named for the platform
# and unpacks into a folder tikora, which holds what the installer installs.
if(CPACK_GENERATOR STREQUAL "ZIP")
    set(CPACK_PACKAGE_FILE_NAME tikora-windows-x86_64)
    set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY OFF)
    set(CPACK_PACKAGING_INSTALL_PREFIX /tikora)
endif()
