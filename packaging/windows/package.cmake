# SPDX-License-Identifier: GPL-3.0-or-later
# What is handed out for Windows, made by CPack (the "windows" package preset) from these
# install rules: the installer (NSIS, with our own template NSIS.template.in beside this file)
# and the portable zip. Both hold the program and its licences; each has its own read-me, as
# the installed copy is uninstalled and the portable one is not. Included from
# app/install.cmake on Windows.

# Text files as Windows' Notepad reads them everywhere: CRLF, and UTF-8 with its mark.
#   rachuski_windows_text(OUTPUT INPUT [COMMAND ...])   a COMMAND makes INPUT first
set(rachuski_windows_texts "${PROJECT_BINARY_DIR}/windows-texts")
set(rachuski_windows_text_outputs)
function(rachuski_windows_text output input)
    add_custom_command(OUTPUT "${rachuski_windows_texts}/${output}"
        ${ARGN}
        COMMAND ${CMAKE_COMMAND} -DINPUT=${input} -DOUTPUT=${rachuski_windows_texts}/${output}
                -P "${CMAKE_CURRENT_FUNCTION_LIST_DIR}/windows-text.cmake"
        DEPENDS "${CMAKE_CURRENT_FUNCTION_LIST_DIR}/windows-text.cmake"
        VERBATIM)
    set(rachuski_windows_text_outputs ${rachuski_windows_text_outputs}
        "${rachuski_windows_texts}/${output}" PARENT_SCOPE)
endfunction()

set(rachuski_windows_dir "${PROJECT_SOURCE_DIR}/packaging/windows")
rachuski_windows_text(CZYTAJ.txt "${rachuski_windows_dir}/CZYTAJ.txt"
    DEPENDS "${rachuski_windows_dir}/CZYTAJ.txt")
rachuski_windows_text(installed/CZYTAJ.txt "${rachuski_windows_dir}/CZYTAJ-zainstalowany.txt"
    DEPENDS "${rachuski_windows_dir}/CZYTAJ-zainstalowany.txt")
rachuski_windows_text(licencje/rachuski-GPL-3.0-or-later.txt "${PROJECT_SOURCE_DIR}/LICENSE"
    DEPENDS "${PROJECT_SOURCE_DIR}/LICENSE")
# Qt's licence and the notices of what the static Qt links into the exe, from the Qt source
# the Qt for Windows was built from (scripts/windows-qt).
set(RACHUSKI_WINDOWS_QT_SOURCE "" CACHE PATH "The qt6-base source the Qt for Windows was built from")
if(NOT EXISTS "${RACHUSKI_WINDOWS_QT_SOURCE}/LICENSES/LGPL-3.0-only.txt")
    message(FATAL_ERROR "RACHUSKI_WINDOWS_QT_SOURCE must name the qt6-base source (scripts/windows sets it)")
endif()
find_package(Python3 REQUIRED COMPONENTS Interpreter)
rachuski_windows_text(licencje/Qt-LGPL-3.0-only.txt
    "${RACHUSKI_WINDOWS_QT_SOURCE}/LICENSES/LGPL-3.0-only.txt"
    DEPENDS "${RACHUSKI_WINDOWS_QT_SOURCE}/LICENSES/LGPL-3.0-only.txt")
rachuski_windows_text(licencje/Qt-third-party.txt "${rachuski_windows_texts}/qt-notices.txt"
    COMMAND ${Python3_EXECUTABLE} "${rachuski_windows_dir}/qt_notices.py"
            "${RACHUSKI_WINDOWS_QT_SOURCE}" "${rachuski_windows_texts}/qt-notices.txt"
    DEPENDS "${rachuski_windows_dir}/qt_notices.py")
# The MinGW-w64 runtime and winpthreads, which the compiler links statically into every
# program: their notices, from the Debian copyright file of the package that ships them.
execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=libwinpthread.a
                OUTPUT_VARIABLE rachuski_winpthread OUTPUT_STRIP_TRAILING_WHITESPACE)
file(REAL_PATH "${rachuski_winpthread}" rachuski_winpthread)
execute_process(COMMAND dpkg-query -S "${rachuski_winpthread}"
                OUTPUT_VARIABLE rachuski_mingw_package OUTPUT_STRIP_TRAILING_WHITESPACE)
string(REGEX REPLACE ":.*" "" rachuski_mingw_package "${rachuski_mingw_package}")
set(rachuski_mingw_copyright "/usr/share/doc/${rachuski_mingw_package}/copyright")
if(NOT rachuski_mingw_package OR NOT EXISTS "${rachuski_mingw_copyright}")
    message(FATAL_ERROR "No Debian copyright file for ${rachuski_winpthread}")
endif()
rachuski_windows_text(licencje/MinGW-w64.txt "${rachuski_windows_texts}/mingw-notices.txt"
    COMMAND ${Python3_EXECUTABLE} "${rachuski_windows_dir}/mingw_notices.py"
            "${rachuski_mingw_copyright}" "${rachuski_windows_texts}/mingw-notices.txt"
    DEPENDS "${rachuski_windows_dir}/mingw_notices.py" "${rachuski_mingw_copyright}")
add_custom_target(rachuski_windows_texts ALL DEPENDS ${rachuski_windows_text_outputs})

# The exe itself is installed by app/install.cmake (component "program").
install(DIRECTORY "${rachuski_windows_texts}/licencje" DESTINATION . COMPONENT program)
install(FILES "${rachuski_windows_texts}/CZYTAJ.txt" DESTINATION . COMPONENT portable)
install(FILES "${rachuski_windows_texts}/installed/CZYTAJ.txt" DESTINATION . COMPONENT installed)

# uninstall.exe of the installed copy: runs the NSIS uninstaller (uninstall-nsis.exe, written
# by the installer) in place and waits for it, whatever command line it is given.
rachuski_add_executable(rachuski_uninstall PLAIN PROGRAM WIN32
    "${rachuski_windows_dir}/uninstall.cpp" "${rachuski_windows_dir}/uninstall.rc")
set_target_properties(rachuski_uninstall PROPERTIES OUTPUT_NAME uninstall)
target_link_options(rachuski_uninstall PRIVATE -municode $<$<CONFIG:Release,MinSizeRel>:-s>)
set_property(SOURCE "${rachuski_windows_dir}/uninstall.rc" APPEND PROPERTY
             INCLUDE_DIRECTORIES "${rachuski_windows_dir}" "${RACHUSKI_ASSETS_DIR}")
set_property(SOURCE "${rachuski_windows_dir}/uninstall.rc" APPEND PROPERTY
             OBJECT_DEPENDS "${rachuski_windows_dir}/uninstall.manifest")
install(TARGETS rachuski_uninstall RUNTIME DESTINATION . COMPONENT installed)

set(CPACK_GENERATOR "NSIS;ZIP")
# Which components, names and folders each generator takes (read when CPack runs).
set(CPACK_PROJECT_CONFIG_FILE "${rachuski_windows_dir}/cpack-generators.cmake")
set(CPACK_RACHUSKI_BUILD_DIR "${PROJECT_BINARY_DIR}")
# Our NSIS.template.in in place of CPack's own.
set(CPACK_MODULE_PATH "${rachuski_windows_dir}")
set(CPACK_NSIS_EXECUTABLE_PRE_ARGUMENTS "-INPUTCHARSET UTF8" -V2)
set(CPACK_NSIS_PACKAGE_NAME "rachuśki")
set(CPACK_PACKAGE_INSTALL_DIRECTORY "rachuski")
set(CPACK_NSIS_MUI_ICON "${RACHUSKI_ASSETS_DIR}/rachuski.ico")
# The program, which also holds the icon that the list of installed programs shows.
set(CPACK_NSIS_INSTALLED_ICON_NAME "rachuski${CMAKE_EXECUTABLE_SUFFIX}")
