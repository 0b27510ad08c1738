# SPDX-License-Identifier: GPL-3.0-or-later
# Installing rachuśki as a desktop program (GNUInstallDirs): the executable, its desktop
# entry, AppStream metainfo and icons; and its Debian package, built by scripts/package. On
# Windows the program's folder, its installer and zip (packaging/windows/package.cmake).
# Included from the top-level CMakeLists.txt after the targets exist.

include(GNUInstallDirs)

if(WIN32)
    set(rachuski_bindir .)
else()
    set(rachuski_bindir ${CMAKE_INSTALL_BINDIR})
endif()
install(TARGETS rachuski
    RUNTIME DESTINATION ${rachuski_bindir} COMPONENT program
    BUNDLE DESTINATION . COMPONENT program
)

if(UNIX AND NOT APPLE)
    set(rachuski_desktop "${PROJECT_SOURCE_DIR}/assets/desktop")
    install(FILES "${rachuski_desktop}/${RACHUSKI_APP_ID}.desktop"
            DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
    install(FILES "${rachuski_desktop}/${RACHUSKI_APP_ID}.metainfo.xml"
            DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
    # Rendered from assets/src/rachuski.svg by assets/render.sh; the source itself is the
    # scalable icon.
    # Sizes from assets/pictures.txt.
    foreach(size IN LISTS RACHUSKI_ICON_SIZES)
        install(FILES "${PROJECT_SOURCE_DIR}/assets/icons/rachuski-${size}.png"
                DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
                RENAME ${RACHUSKI_APP_ID}.png)
    endforeach()
    install(FILES "${PROJECT_SOURCE_DIR}/assets/src/rachuski.svg"
            DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
            RENAME ${RACHUSKI_APP_ID}.svg)

    # Debian keeps the copyright, the changelog and the manual page compressed as below.
    install(FILES "${PROJECT_SOURCE_DIR}/packaging/copyright" DESTINATION ${CMAKE_INSTALL_DOCDIR})
    find_program(RACHUSKI_GZIP gzip)
    if(RACHUSKI_GZIP)
        foreach(doc changelog rachuski.1)
            # -n: no name or time stamp, so the same sources give the same bytes.
            add_custom_command(OUTPUT "${PROJECT_BINARY_DIR}/packaging/${doc}.gz"
                COMMAND ${CMAKE_COMMAND} -E make_directory "${PROJECT_BINARY_DIR}/packaging"
                COMMAND ${RACHUSKI_GZIP} -9nc "${PROJECT_SOURCE_DIR}/packaging/${doc}"
                        > "${PROJECT_BINARY_DIR}/packaging/${doc}.gz"
                DEPENDS "${PROJECT_SOURCE_DIR}/packaging/${doc}"
                VERBATIM)
        endforeach()
        add_custom_target(rachuski_docs ALL DEPENDS
            "${PROJECT_BINARY_DIR}/packaging/changelog.gz"
            "${PROJECT_BINARY_DIR}/packaging/rachuski.1.gz")
        install(FILES "${PROJECT_BINARY_DIR}/packaging/changelog.gz"
                DESTINATION ${CMAKE_INSTALL_DOCDIR})
        install(FILES "${PROJECT_BINARY_DIR}/packaging/rachuski.1.gz"
                DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
    endif()

    # An install into a throw-away prefix holds exactly the files above, and the desktop
    # entry and metainfo pass the freedesktop and AppStream validators.
    add_test(NAME install_tree
        COMMAND bash "${PROJECT_SOURCE_DIR}/tests/install/check_install.sh"
                "${PROJECT_BINARY_DIR}" "${RACHUSKI_APP_ID}" "${PROJECT_SOURCE_DIR}")
endif()

# What every package says of the program.
set(CPACK_PACKAGE_NAME "rachuski")
set(CPACK_PACKAGE_VERSION "${PROJECT_VERSION}")
set(CPACK_PACKAGE_VENDOR "${RACHUSKI_PUBLISHER}")
# GPL-3.0-or-later. A Debian package carries its licence in the copyright file installed
# above, not in a control field; the licence text is the one CPack shows where it shows one.
set(CPACK_RESOURCE_FILE_LICENSE "${PROJECT_SOURCE_DIR}/LICENSE")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "mental arithmetic drill for young schoolchildren")

# What CPack makes lands here (and its working folder _CPack_Packages).
set(CPACK_PACKAGE_DIRECTORY "${PROJECT_BINARY_DIR}/dist")
include(${PROJECT_SOURCE_DIR}/packaging/source.cmake)

if(WIN32)
    include(${PROJECT_SOURCE_DIR}/packaging/windows/package.cmake)
else()
    # The Debian package (scripts/package): dependencies found from the binary by
    # dpkg-shlibdeps, plus the font that stands in for the designed "MS Sans Serif".
    set(CPACK_GENERATOR "DEB")
    # The project has no mail address that anyone reads. A Debian maintainer must have one, so
    # it is one under the reserved top-level domain "invalid" (RFC 2606), which no mail reaches
    # and which says so to whoever reads it.
    set(CPACK_PACKAGE_CONTACT "${RACHUSKI_PUBLISHER} <rachuski@no-address.invalid>")
    set(CPACK_PACKAGE_DESCRIPTION
"rachuśki lets young schoolchildren practise mental arithmetic on natural
numbers, one problem at a time: addition up to 110, subtraction within 100,
the multiplication table and division without remainder. Every correct
answer fills one of ten reward pictures; after the tenth the child gets a
school grade from 1 to 6. The whole game can be played with the keyboard
alone. The program speaks Polish.")
    set(CPACK_PACKAGING_INSTALL_PREFIX "/usr")
    set(CPACK_STRIP_FILES ON)
    set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
    set(CPACK_DEBIAN_PACKAGE_SECTION "education")
    set(CPACK_DEBIAN_PACKAGE_PRIORITY "optional")
    set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
    set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation2")
    set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
    # Folders as Debian wants them whatever the builder's umask.
    set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
        OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

    # The package made as it is handed out (the package preset's build), then checked: a
    # fixture makes it anew, so that a check never looks at an older one.
    option(RACHUSKI_CHECK_PACKAGE "Test the Debian package (the package preset)" OFF)
    if(RACHUSKI_CHECK_PACKAGE)
        add_test(NAME debian_package_made COMMAND bash -c [[rm -rf "$1" && "$2" --config "$3"]] _
                 "${CPACK_PACKAGE_DIRECTORY}" ${CMAKE_CPACK_COMMAND} "${PROJECT_BINARY_DIR}/CPackConfig.cmake")
        add_test(NAME debian_package COMMAND bash "${PROJECT_SOURCE_DIR}/tests/package/check_deb.sh"
                                             "${CPACK_PACKAGE_DIRECTORY}" "${RACHUSKI_APP_ID}")
        set_tests_properties(debian_package_made PROPERTIES FIXTURES_SETUP debian_package
                             LABELS package)
        set_tests_properties(debian_package PROPERTIES FIXTURES_REQUIRED debian_package
                             LABELS package)
    endif()
endif()
include(CPack)
