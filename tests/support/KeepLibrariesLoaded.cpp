// SPDX-License-Identifier: MIT
// Copyright 2026 The Kelmory developers

// Linked into the programs of the sanitizer build only: no library is unloaded before the
// program ends. LeakSanitizer looks for leaks at exit, and names the library each one was
// made in only if that library is still loaded then. The OpenGL driver is unloaded when
// the display connection closes; its blocks, still held by its own globals, would then show
// as leaks of "<unknown module>", which no suppression by library name can reach.

#include <dlfcn.h>

extern "C" int dlclose(void*) noexcept {
    return 0;
}
