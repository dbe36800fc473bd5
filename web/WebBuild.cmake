# SPDX-License-Identifier: MIT
# Copyright 2026 The Kelmory developers

# What the page's build takes from this machine besides Emscripten, and the flags every one
# of its objects shares.

# The frame drawer reports a failed device call by throwing; WebAssembly's own exceptions
# carry it, in every object alike.
add_compile_options(-fwasm-exceptions)
add_link_options(-fwasm-exceptions)

# The page's program is optimised whole, at link time: a first visit downloads less.
add_compile_options(-flto)
add_link_options(-flto)

# GLM is header-only: the system's copy serves. Its folder is not added as it stands, for
# Emscripten's C and C++ headers must win over the system's; a folder holding nothing but
# GLM is, and as a system header, since GLM's code trips warnings of C++20 that we treat as
# errors (-Wdeprecated-volatile).
find_path(KELMORY_GLM_DIR glm/glm.hpp PATHS /usr/include NO_CMAKE_FIND_ROOT_PATH REQUIRED)
set(KELMORY_GLM_ONLY "${CMAKE_BINARY_DIR}/glm-include")
file(MAKE_DIRECTORY "${KELMORY_GLM_ONLY}")
file(CREATE_LINK "${KELMORY_GLM_DIR}/glm" "${KELMORY_GLM_ONLY}/glm" SYMBOLIC)
add_library(glm::glm INTERFACE IMPORTED)
set_target_properties(glm::glm PROPERTIES INTERFACE_INCLUDE_DIRECTORIES "${KELMORY_GLM_ONLY}")
