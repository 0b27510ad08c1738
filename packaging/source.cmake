# SPDX-License-Identifier: GPL-3.0-or-later
# The source archive, handed out beside the Windows program (the package preset
# windows-source, CPack's source generator): rachuski-VERSION-src.tar.gz with the files of the
# tree in one folder of the same name. In a clone, the files git tracks, as they are in the
# working tree (what is built); in an unpacked archive, which has no git, its own files again.
# Either way without what the builds and scripts make. Included from app/install.cmake.
set(CPACK_SOURCE_GENERATOR "TGZ")
set(CPACK_SOURCE_PACKAGE_FILE_NAME "${CPACK_PACKAGE_NAME}-${PROJECT_VERSION}-src")
# Paths CPack matches are absolute: anchored at the source folder, the build folders inside it
# are left out as a whole (and nothing of a build folder outside it). As in .gitignore.
string(REGEX REPLACE "([][+.*()^$?|\\\\])" "\\\\\\1" rachuski_source_re "${PROJECT_SOURCE_DIR}")
set(rachuski_source_ignored
    "^${rachuski_source_re}/\\.git(/|$)"
    "^${rachuski_source_re}/build[^/]*/"
    "^${rachuski_source_re}/out/"
    "^${rachuski_source_re}/screenshots/"
    "^${rachuski_source_re}/rachuski-menu\\.png$"
    "\\.user$"
    "/__pycache__/")
# CPack writes the value into CPackSourceConfig.cmake as it is: its backslashes doubled there.
string(REPLACE "\\" "\\\\" CPACK_SOURCE_IGNORE_FILES "${rachuski_source_ignored}")
# What CPack packs is settled just before it packs (packaging/source-commit.cmake): in a
# clone, only what git tracks, and the commit written into scripts/lib/source-commit.
set(CPACK_PRE_BUILD_SCRIPTS "${CMAKE_CURRENT_LIST_DIR}/source-commit.cmake")
set(CPACK_RACHUSKI_SOURCE_DIR "${PROJECT_SOURCE_DIR}")
