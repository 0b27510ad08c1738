# SPDX-License-Identifier: GPL-3.0-or-later
# Read by CPack for each generator it runs (CPACK_PROJECT_CONFIG_FILE): what each of the two
# Windows packages holds and what it is called.
set(rachuski_name "${CPACK_PACKAGE_NAME}-${CPACK_PACKAGE_VERSION}")
if(CPACK_GENERATOR STREQUAL "NSIS")
    # One staging folder with the program and the installed copy's read-me; the template
    # installs it whole and deletes exactly its files again.
    set(CPACK_PACKAGE_FILE_NAME "${rachuski_name}-setup")
    set(CPACK_COMPONENTS_ALL "")
    set(CPACK_INSTALL_CMAKE_PROJECTS
        "${CPACK_RACHUSKI_BUILD_DIR};rachuski;program;/"
        "${CPACK_RACHUSKI_BUILD_DIR};rachuski;installed;/")
elseif(CPACK_GENERATOR STREQUAL "ZIP")
    # One top folder rachuski-VERSION/ in rachuski-VERSION-windows.zip, so that unpacking it
    # puts nothing loose beside other files.
    set(CPACK_PACKAGE_FILE_NAME "${rachuski_name}")
    set(CPACK_ARCHIVE_FILE_NAME "${rachuski_name}-windows")
    set(CPACK_ARCHIVE_COMPONENT_INSTALL ON)
    set(CPACK_COMPONENTS_GROUPING ALL_COMPONENTS_IN_ONE)
    set(CPACK_COMPONENT_INCLUDE_TOPLEVEL_DIRECTORY ON)
    set(CPACK_COMPONENTS_ALL program portable)
endif()
