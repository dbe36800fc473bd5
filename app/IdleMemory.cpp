// SPDX-License-Identifier: MIT
// Copyright 2026 The Kelmory developers

#include "app/IdleMemory.h"

#include "solver/OperatingSystem.h"

#include <cstdint>
#include <fstream>
#include <sstream>
#include <string>

#if defined(__linux__)
#include <sys/mman.h>
#endif

namespace kelmory {

namespace {

// The shader compiler's and the 3D driver's code and constant data are mapped from their
// library files: the system reads the pages again from the file (or its file cache) when a
// shader is next compiled or a frame next drawn. (Pages that the loader wrote, their
// relocations, are the process's own: the system keeps them.)
void GiveBackGraphicsCode() {
#if defined(__linux__) && defined(MADV_PAGEOUT)
    std::ifstream maps("/proc/self/maps");
    for (std::string line; std::getline(maps, line);) {
        std::istringstream fields(line);
        std::uintptr_t from = 0, to = 0;
        char dash = 0;
        std::string permissions, offset, device, inode, path;
        if (!(fields >> std::hex >> from >> dash >> to >> permissions >> offset >> device >>
              inode >> path) ||
            permissions.size() < 3 || permissions[1] == 'w' ||
            (path.find("/libLLVM") == std::string::npos &&
             path.find("_dri.so") == std::string::npos)) {
            continue;
        }
        ::madvise(reinterpret_cast<void*>(from), to - from, MADV_PAGEOUT);
    }
#endif
}

} // namespace

void GiveBackIdleMemory() {
    ReturnFreeHeap();
    GiveBackGraphicsCode();
}

} // namespace kelmory
