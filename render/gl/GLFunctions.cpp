// SPDX-License-Identifier: MIT
// Copyright 2026 The Kelmory developers

#include "GLFunctions.h"

namespace kelmory {

// Asks the caller's lookup for one listed function after another and stops at the first that comes
// back null, so a caller gets a full table or none; `missing` is written only in that case.
std::optional<GLFunctions> GLFunctionsByName(const std::function<GLProc(const char*)>& lookup,
                                             std::string& missing) {
    GLFunctions functions;
// The member's own declared type drives the cast, so pointer and signature cannot drift apart.
#define KELMORY_GL_LOOK_UP(name)                                                                   \
    functions.name = reinterpret_cast<decltype(functions.name)>(lookup(#name));                    \
    if (functions.name == nullptr) {                                                               \
        missing = #name;                                                                           \
        return std::nullopt;                                                                       \
    }
    KELMORY_GL_FUNCTIONS(KELMORY_GL_LOOK_UP)
#undef KELMORY_GL_LOOK_UP
    return functions;
}

} // namespace kelmory
