# SPDX-License-Identifier: MIT
# Copyright 2026 The Kelmory developers

# Writes a script of the page without its comments and blanks, as Emscripten writes its own
# (its JavaScript optimiser does it), under the licence line:
#   cmake -DNODE=... -DOPTIMIZER=.../acorn-optimizer.js -DINPUT=... -DOUTPUT=... -P MinifyScript.cmake
# (with NODE_PATH naming where the optimiser's parser, acorn, is kept).
execute_process(COMMAND "${NODE}" "${OPTIMIZER}" "${INPUT}" minifyWhitespace
                OUTPUT_VARIABLE minified RESULT_VARIABLE result)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "${INPUT} could not be minified")
endif()
file(WRITE "${OUTPUT}" "// SPDX-License-Identifier: MIT\n${minified}")
