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
