# SPDX-License-Identifier: MIT
# Copyright 2026 The Kelmory developers

# Run by `cmake --install`: refreshes the desktop's caches of file types, desktop entries and
# icons under the prefix just installed into, so that saved puzzles open with the game at
# once. Only for an install into the live prefix; a tool that is missing, or a prefix that is
# not writable, leaves a note instead.
if(NOT "$ENV{DESTDIR}" STREQUAL "")
    return()
endif()

if(IS_ABSOLUTE "${KELMORY_DATADIR}")
    set(datadir "${KELMORY_DATADIR}")
else()
    set(datadir "${CMAKE_INSTALL_PREFIX}/${KELMORY_DATADIR}")
endif()

function(refresh tool)
    find_program(program ${tool} NO_CACHE)
    if(NOT program)
        message(STATUS "Not refreshed (${tool} is not installed): ${ARGN}")
        return()
    endif()
    execute_process(COMMAND "${program}" ${ARGN} RESULT_VARIABLE failed OUTPUT_QUIET
                    ERROR_VARIABLE error)
    if(failed)
        message(STATUS "Not refreshed (${tool}: ${error}): ${ARGN}")
    else()
        message(STATUS "Refreshed: ${ARGN}")
    endif()
endfunction()

refresh(update-mime-database "${datadir}/mime")
refresh(update-desktop-database -q "${datadir}/applications")
refresh(gtk-update-icon-cache -q -t -f "${datadir}/icons/hicolor")
