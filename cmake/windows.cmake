# SPDX-License-Identifier: GPL-3.0-or-later
# The Windows build (MinGW-w64 against the static Qt of scripts/windows-qt): rachuski.exe as
# one self-contained file, and every test program ready to run under Wine (see
# rachuski_add_executable in the top CMakeLists.txt).
# Included from the top-level CMakeLists.txt after all targets exist.

# A manifest: per-monitor DPI awareness (v2) declared for the loader, so that Windows never
# bitmap-stretches the windows at 150 % or 200 % and Qt draws the 2x pictures instead; and the
# Windows versions the program knows, so that none of them applies compatibility shims.
target_sources(rachuski PRIVATE ${PROJECT_SOURCE_DIR}/packaging/windows/manifest.rc)
set_property(SOURCE ${PROJECT_SOURCE_DIR}/packaging/windows/manifest.rc APPEND PROPERTY
             INCLUDE_DIRECTORIES ${PROJECT_SOURCE_DIR}/packaging/windows)
set_property(SOURCE ${PROJECT_SOURCE_DIR}/packaging/windows/manifest.rc APPEND PROPERTY
             OBJECT_DEPENDS ${PROJECT_SOURCE_DIR}/packaging/windows/rachuski.manifest)
# Symbols stripped from the shipped program (35 MB to 14 MB). The linker's map says which of
# Qt's objects the program holds (tests/windows/check_notices.py holds the notices to it).
target_link_options(rachuski PRIVATE $<$<CONFIG:Release,MinSizeRel>:-s>
                    "-Wl,-Map=${CMAKE_BINARY_DIR}/rachuski.map")

# The start-up benchmark for Windows (scripts/bench-windows): the program and the bare window
# of bench/, each built as rachuski.exe is, with a first-paint probe linked in.
rachuski_add_executable(rachuski_bench_program PROGRAM WIN32 ${PROJECT_SOURCE_DIR}/app/main.cpp
                       ${PROJECT_SOURCE_DIR}/bench/firstpaint_win.cpp)
target_link_libraries(rachuski_bench_program PRIVATE rachuski_program)
rachuski_add_executable(rachuski_bench_baseline PROGRAM WIN32 ${PROJECT_SOURCE_DIR}/bench/baseline.cpp
                       ${PROJECT_SOURCE_DIR}/bench/firstpaint_win.cpp)
target_link_libraries(rachuski_bench_baseline PRIVATE Qt6::Widgets)
foreach(t rachuski_bench_program rachuski_bench_baseline)
    target_link_options(${t} PRIVATE $<$<CONFIG:Release,MinSizeRel>:-s>)
    set_target_properties(${t} PROPERTIES EXCLUDE_FROM_ALL ON)
endforeach()

# Tests of the Windows build beside the Qt Test suites, run by ctest as they are (under Wine,
# through the cross-compiling emulator).
# The system-information launcher against Wine's own registry, file system and program
# start. marker.exe stands in for the tool it starts and must lie beside it (the play-through
# starts it too). The values it reads back are written first with Wine's own "reg add".
rachuski_add_executable(marker PLAIN ${PROJECT_SOURCE_DIR}/tests/windows/marker.cpp)
rachuski_add_executable(sysinfo_wine PLAIN ${PROJECT_SOURCE_DIR}/tests/windows/sysinfo_wine.cpp)
target_link_libraries(sysinfo_wine PRIVATE rachuski_sysinfo)
add_dependencies(sysinfo_wine marker)
# A folder without a reg.exe or marker.exe of its own, so that neither is found there.
set(rachuski_sysinfo_work "${PROJECT_BINARY_DIR}/sysinfo_wine")
file(MAKE_DIRECTORY "${rachuski_sysinfo_work}")
add_test(NAME sysinfo_wine_registry
         COMMAND bash "${PROJECT_SOURCE_DIR}/tests/windows/sysinfo_registry.sh"
         WORKING_DIRECTORY "${rachuski_sysinfo_work}")
add_test(NAME sysinfo_wine COMMAND sysinfo_wine WORKING_DIRECTORY "${rachuski_sysinfo_work}")
set_tests_properties(sysinfo_wine_registry PROPERTIES FIXTURES_SETUP sysinfo_registry)
set_tests_properties(sysinfo_wine PROPERTIES FIXTURES_REQUIRED sysinfo_registry)

# The executable's resource script (icon and version record) compiled on its own, as the
# resource compiler hands it to the linker, and read back.
find_package(Python3 REQUIRED COMPONENTS Interpreter)
add_custom_command(OUTPUT "${PROJECT_BINARY_DIR}/rachuski.res"
    COMMAND ${CMAKE_RC_COMPILER} --include-dir "${RACHUSKI_ASSETS_DIR}" -O res
            -i "${PROJECT_BINARY_DIR}/app/rachuski.rc" -o "${PROJECT_BINARY_DIR}/rachuski.res"
    DEPENDS "${PROJECT_BINARY_DIR}/app/rachuski.rc" "${RACHUSKI_ASSETS_DIR}/rachuski.ico"
    VERBATIM)
add_custom_target(rachuski_res ALL DEPENDS "${PROJECT_BINARY_DIR}/rachuski.res")
add_test(NAME resources
         COMMAND ${Python3_EXECUTABLE} "${PROJECT_SOURCE_DIR}/tests/windows/check_resources.py"
                 "${PROJECT_BINARY_DIR}/rachuski.res" "${RACHUSKI_ASSETS_DIR}/rachuski.ico")
rachuski_on_wine(tests sysinfo_wine_registry sysinfo_wine)

# What is handed out, made as scripts/windows makes it (the package presets windows and
# windows-source) by a fixture, so that no check looks at an older one: the installer, the
# zip and the source archive in dist/.
add_test(NAME windows_packages_made COMMAND bash -c
         [[rm -rf "$1" && "$2" --config "$3" && "$2" --config "$4" && rm -rf "$1/_CPack_Packages"]]
         _ "${CPACK_PACKAGE_DIRECTORY}" ${CMAKE_CPACK_COMMAND}
         "${PROJECT_BINARY_DIR}/CPackConfig.cmake" "${PROJECT_BINARY_DIR}/CPackSourceConfig.cmake")
set_tests_properties(windows_packages_made PROPERTIES FIXTURES_SETUP windows_packages
                     LABELS package)
set(rachuski_dist "${CPACK_PACKAGE_DIRECTORY}/${CPACK_PACKAGE_NAME}-${PROJECT_VERSION}")

# The zip unpacks into its one folder rachuski-VERSION/.
add_test(NAME zip_one_folder COMMAND ${Python3_EXECUTABLE}
         "${PROJECT_SOURCE_DIR}/tests/windows/check_zip.py" "${rachuski_dist}-windows.zip"
         "${CPACK_PACKAGE_NAME}-${PROJECT_VERSION}")
set_tests_properties(zip_one_folder PROPERTIES FIXTURES_REQUIRED windows_packages LABELS package)

# The licence notices shipped are those of the third-party code in what is shipped: Qt's
# against rachuski.exe's link map, the compiler's runtime against both programs' maps.
target_link_options(rachuski_uninstall PRIVATE "-Wl,-Map=${PROJECT_BINARY_DIR}/uninstall.map")
add_test(NAME notices COMMAND ${Python3_EXECUTABLE}
         "${PROJECT_SOURCE_DIR}/tests/windows/check_notices.py"
         "${RACHUSKI_WINDOWS_QT_SOURCE}" "${QT6_INSTALL_PREFIX}" "${rachuski_windows_texts}/licencje"
         "${PROJECT_BINARY_DIR}/rachuski.map" "${PROJECT_BINARY_DIR}/uninstall.map")
set_tests_properties(notices PROPERTIES LABELS package)

# The source archive, unpacked where no git is, builds the same three files with
# scripts/windows, and its own source archive holds the same files (a whole Windows build).
add_test(NAME source_archive_builds COMMAND bash
         "${PROJECT_SOURCE_DIR}/tests/windows/check_source_archive.sh" "${rachuski_dist}")
set_tests_properties(source_archive_builds PROPERTIES FIXTURES_REQUIRED windows_packages
                     LABELS "package;long" TIMEOUT 3600)

# The installer and uninstaller under Wine as administrators and parents use them, on the
# desktop of the Windows tests, in a prefix of their own. The helpers are Windows programs.
foreach(helper run_command window_texts)
    rachuski_add_executable(${helper} PLAIN "${PROJECT_SOURCE_DIR}/tests/windows/${helper}.cpp")
    target_link_options(${helper} PRIVATE -municode)
endforeach()
rachuski_wine_prefix(installer LABELS installer long)
rachuski_desktop_test(installer wine bash "${PROJECT_SOURCE_DIR}/tests/windows/check_installer.sh"
    "${rachuski_dist}-setup.exe" "${PROJECT_VERSION}" $<TARGET_FILE:run_command>
    $<TARGET_FILE:window_texts>)
rachuski_on_wine(installer installer)
set_property(TEST installer APPEND PROPERTY FIXTURES_REQUIRED windows_packages)
set_property(TEST installer APPEND PROPERTY LABELS installer long)

# rachuski.exe played through with the real windows platform, driven by clicks and keys, and
# the main menu at 150 % and 200 %; each window's picture lands in playthrough/wine*/, and
# beside the Linux build's picture of it in playthrough/side-by-side/ for review.
rachuski_wine_prefix(play LABELS playthrough)
set(rachuski_shots "${PROJECT_BINARY_DIR}/playthrough")
set(rachuski_playthrough "${PROJECT_SOURCE_DIR}/tests/windows/playthrough.py")
rachuski_desktop_test(playthrough wine ${Python3_EXECUTABLE} "${rachuski_playthrough}"
    $<TARGET_FILE:rachuski> $<TARGET_FILE:marker> "${rachuski_shots}/wine")
set_tests_properties(playthrough PROPERTIES FIXTURES_SETUP playthrough)
foreach(dpi 144 192)
    rachuski_desktop_test(playthrough_${dpi}dpi wine ${Python3_EXECUTABLE} "${rachuski_playthrough}"
        --dpi ${dpi} $<TARGET_FILE:rachuski> "${rachuski_shots}/wine-${dpi}dpi")
endforeach()
rachuski_on_wine(play playthrough playthrough_144dpi playthrough_192dpi)
add_test(NAME playthrough_beside_linux COMMAND bash -c
         [[bash "$1/scripts/screenshots" "$2/linux" >/dev/null && "$3" "$1/tests/windows/compare_shots.py" "$2/wine" "$2/linux" "$2/side-by-side"]]
         _ "${PROJECT_SOURCE_DIR}" "${rachuski_shots}" ${Python3_EXECUTABLE})
set_tests_properties(playthrough_beside_linux PROPERTIES FIXTURES_REQUIRED playthrough)
set_property(TEST playthrough playthrough_144dpi playthrough_192dpi playthrough_beside_linux
             APPEND PROPERTY LABELS playthrough)
