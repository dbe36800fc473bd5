# SPDX-License-Identifier: MIT
# Copyright 2026 The Kelmory developers

# Runs `kelmory-geometry --vertices` and checks the file it writes.
file(REMOVE "${OUT}")
execute_process(COMMAND "${TOOL}" --vertices "${OUT}" RESULT_VARIABLE result)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "kelmory-geometry --vertices failed: ${result}")
endif()
file(SIZE "${OUT}" size)
if(NOT size EQUAL EXPECTED_SIZE)
    message(FATAL_ERROR "vertex dump is ${size} bytes, expected ${EXPECTED_SIZE}")
endif()
# Vertex 0: the column's corner (0.75, 2, -0.75), normal +y, black; little-endian.
file(READ "${OUT}" first HEX LIMIT 28)
set(expected "0000403f00000040000040bf000000000000803f00000000000000ff")
if(NOT first STREQUAL expected)
    message(FATAL_ERROR "vertex 0 is ${first}, expected ${expected}")
endif()
