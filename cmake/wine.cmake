# SPDX-License-Identifier: GPL-3.0-or-later
# Tests of the Windows build run under Wine (the cross-compiling emulator, scripts/lib/wine-run,
# for the test programs), each in a Wine prefix made afresh for the run: a CTest fixture.
#   rachuski_wine_prefix(NAME [FONTS] [LABELS LABEL...])   the fixture wine_NAME (labelled as
#                                       the tests that need it), the prefix wine/NAME; FONTS
#                                       also gives the offscreen platform its fonts there
#   rachuski_on_wine(NAME [TEST...] [EXCEPT TEST...])   the tests run in it (label wine);
#                                       without TEST, every test of the calling folder but the
#                                       fixtures of desktops and prefixes and the EXCEPT ones
# Included from tests/CMakeLists.txt in the Windows build.
function(rachuski_wine_prefix name)
    cmake_parse_arguments(W "FONTS" "" "LABELS" ${ARGN})
    set(script "${PROJECT_SOURCE_DIR}/tests/windows/wine_prefix.sh")
    set(prefix "${PROJECT_BINARY_DIR}/wine/${name}")
    set(fonts)
    if(W_FONTS)
        set(fonts "${PROJECT_BINARY_DIR}/wine/${name}-fonts")
    endif()
    add_test(NAME wine_${name}_made COMMAND bash "${script}" make "${prefix}" ${fonts})
    add_test(NAME wine_${name}_ended COMMAND bash "${script}" end "${prefix}")
    set(labels wine ${W_LABELS})
    set_tests_properties(wine_${name}_made PROPERTIES FIXTURES_SETUP wine_${name}
                         LABELS "${labels}")
    set_tests_properties(wine_${name}_ended PROPERTIES FIXTURES_CLEANUP wine_${name}
                         LABELS "${labels}")
    # What the tests in it are given (Wine passes no QT_* variable from Linux to a program:
    # scripts/lib/wine-run writes them into the prefix's registry). One at a time: they share
    # the prefix's registry.
    set(environment "WINEPREFIX=${prefix}" "WINEDEBUG=-all")
    if(W_FONTS)
        string(REPLACE "/" "\\" windows_fonts "${fonts}")
        list(APPEND environment "QT_QPA_FONTDIR=Z:${windows_fonts}")
    endif()
    set_property(GLOBAL PROPERTY rachuski_wine_${name} "${environment}")
endfunction()

function(rachuski_on_wine name)
    cmake_parse_arguments(W "" "" "EXCEPT" ${ARGN})
    set(tests ${W_UNPARSED_ARGUMENTS})
    if(NOT tests)
        get_property(tests DIRECTORY PROPERTY TESTS)
        list(FILTER tests EXCLUDE REGEX "^(desktop|wine)_.*_(start|stop|made|ended)$")
        list(REMOVE_ITEM tests ${W_EXCEPT})
    endif()
    get_property(environment GLOBAL PROPERTY rachuski_wine_${name})
    foreach(test IN LISTS tests)
        set_property(TEST ${test} APPEND PROPERTY ENVIRONMENT ${environment})
        set_property(TEST ${test} APPEND PROPERTY FIXTURES_REQUIRED wine_${name})
        set_property(TEST ${test} APPEND PROPERTY RESOURCE_LOCK wine_${name})
        set_property(TEST ${test} APPEND PROPERTY LABELS wine)
    endforeach()
endfunction()
