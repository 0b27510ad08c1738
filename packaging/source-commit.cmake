# SPDX-License-Identifier: GPL-3.0-or-later
# Run by CPack with the files of a package gathered, before it packs them
# (CPACK_PRE_BUILD_SCRIPTS, packaging/source.cmake); for the source archive only, the one
# package gathered from folders (CPACK_INSTALLED_DIRECTORIES) rather than install rules.
# In a clone it drops what git does not track and writes the commit into
# scripts/lib/source-commit (with a note when tracked files differ from it); an unpacked
# archive keeps the commit it came with.
if(NOT CPACK_INSTALLED_DIRECTORIES)
    return()
endif()
set(source "${CPACK_RACHUSKI_SOURCE_DIR}")
set(staged "${CPACK_TEMPORARY_INSTALL_DIRECTORY}")
set(commit_file "scripts/lib/source-commit")

find_program(GIT git)
set(toplevel "")
if(GIT)
    execute_process(COMMAND "${GIT}" -C "${source}" rev-parse --show-toplevel
                    OUTPUT_VARIABLE toplevel OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
endif()
file(REAL_PATH "${source}" source_real)
if(toplevel AND toplevel STREQUAL source_real)
    # One a line, as they are spelled (CMake's strings hold no NUL for -z).
    execute_process(COMMAND "${GIT}" -C "${source}" -c core.quotePath=false ls-files
                    OUTPUT_VARIABLE tracked COMMAND_ERROR_IS_FATAL ANY)
    string(REPLACE ";" "\\;" tracked "${tracked}")
    string(REPLACE "\n" ";" tracked "${tracked}")
    file(GLOB_RECURSE gathered LIST_DIRECTORIES false RELATIVE "${staged}" "${staged}/*")
    list(REMOVE_ITEM gathered ${tracked})
    foreach(untracked IN LISTS gathered)
        file(REMOVE "${staged}/${untracked}")
    endforeach()
    # Folders that held only such files; git keeps no empty folder.
    file(GLOB_RECURSE folders LIST_DIRECTORIES true "${staged}/*")
    list(SORT folders ORDER DESCENDING)
    foreach(folder IN LISTS folders)
        file(GLOB inside "${folder}/*")
        if(IS_DIRECTORY "${folder}" AND NOT inside)
            file(REMOVE_RECURSE "${folder}")
        endif()
    endforeach()
    execute_process(COMMAND "${GIT}" -C "${source}" rev-parse HEAD
                    OUTPUT_VARIABLE commit OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
    execute_process(COMMAND "${GIT}" -C "${source}" status --porcelain --untracked-files=no
                    OUTPUT_VARIABLE changed COMMAND_ERROR_IS_FATAL ANY)
    set(note "")
    if(changed)
        set(note "# with changes to tracked files not committed\n")
    endif()
    file(WRITE "${staged}/${commit_file}"
        "# SPDX-License-Identifier: GPL-3.0-or-later\n"
        "# The commit this source archive was made from.\n${note}${commit}\n")
else()
    file(STRINGS "${staged}/${commit_file}" commit REGEX "^[^#]")
    if(NOT commit MATCHES "^[0-9a-f]+$")
        message(FATAL_ERROR "${source} is neither a git clone nor an unpacked source archive")
    endif()
endif()
message(STATUS "Source archive of commit ${commit}")
