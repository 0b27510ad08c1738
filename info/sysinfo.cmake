# SPDX-License-Identifier: GPL-3.0-or-later
# The system-information launcher of the About box, and its tests.
# Included from the top-level CMakeLists.txt after find_package(Qt6 ... Test)
# and enable_testing().
#
# rachuski_sysinfo is plain C++ without Qt, so that its Windows part also
# builds with a bare MinGW cross compiler (scripts/test-windows).

add_library(rachuski_sysinfo STATIC
    ${CMAKE_CURRENT_LIST_DIR}/sysinfo.h
    ${CMAKE_CURRENT_LIST_DIR}/sysinfo.cpp
)
if(WIN32)
    target_sources(rachuski_sysinfo PRIVATE ${CMAKE_CURRENT_LIST_DIR}/sysinfo_win.cpp)
    target_link_libraries(rachuski_sysinfo PUBLIC advapi32)
else()
    target_sources(rachuski_sysinfo PRIVATE ${CMAKE_CURRENT_LIST_DIR}/sysinfo_none.cpp)
endif()
# Users include it as "info/sysinfo.h".
target_include_directories(rachuski_sysinfo PUBLIC ${CMAKE_CURRENT_LIST_DIR}/..)
target_compile_features(rachuski_sysinfo PUBLIC cxx_std_20)

add_executable(tst_sysinfo
    ${CMAKE_CURRENT_LIST_DIR}/../tests/tst_sysinfo.cpp
    ${CMAKE_CURRENT_LIST_DIR}/../tests/fakeregistry.h
    ${CMAKE_CURRENT_LIST_DIR}/../tests/fakeregistry.cpp
)
set_target_properties(tst_sysinfo PROPERTIES AUTOMOC ON)
target_link_libraries(tst_sysinfo PRIVATE rachuski_sysinfo Qt6::Test)
add_test(NAME tst_sysinfo COMMAND tst_sysinfo)
