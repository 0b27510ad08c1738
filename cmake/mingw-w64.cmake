# SPDX-License-Identifier: GPL-3.0-or-later
# Cross-building for 64-bit Windows with Debian's MinGW-w64 compilers. The posix flavour
# gives std::thread and friends the winpthreads implementation that static Qt expects.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(RACHUSKI_MINGW_TRIPLET x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${RACHUSKI_MINGW_TRIPLET}-gcc-posix)
set(CMAKE_CXX_COMPILER ${RACHUSKI_MINGW_TRIPLET}-g++-posix)
set(CMAKE_RC_COMPILER ${RACHUSKI_MINGW_TRIPLET}-windres)

# Headers and libraries come from the MinGW sysroot only; build tools from the host.
set(CMAKE_FIND_ROOT_PATH /usr/${RACHUSKI_MINGW_TRIPLET})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
