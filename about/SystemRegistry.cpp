// SPDX-License-Identifier: MIT
// Copyright 2026 The Kelmory developers

// The registry of the system the game runs on.

#include "Registry.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <cstdlib>
#endif

namespace kelmory {

#ifdef _WIN32

namespace {

class WindowsRegistry final : public Registry {
public:
    RegistryResult OpenKey(RegistryKey root, const std::string& subKey, std::uint32_t options,
                           std::uint32_t access, RegistryKey& key) override {
        // RegOpenKeyExA fills an HKEY, so the handle lands in a local first and then goes out as
        // the integer type that the interface uses on every system.
        HKEY opened = nullptr;
        const LONG result =
            RegOpenKeyExA(reinterpret_cast<HKEY>(root), subKey.c_str(), options, access, &opened);
        key = reinterpret_cast<RegistryKey>(opened);
        return result;
    }
    RegistryResult QueryValue(RegistryKey key, const std::string& valueName, std::uint32_t& type,
                              char* data, std::uint32_t& size) override {
        // DWORD is unsigned long, a different type from std::uint32_t even at the same width, so
        // the call gets locals of its own and the caller's references are set from them.
        DWORD valueType = 0;
        DWORD valueSize = size;
        const LONG result =
            RegQueryValueExA(reinterpret_cast<HKEY>(key), valueName.c_str(), nullptr, &valueType,
                             reinterpret_cast<LPBYTE>(data), &valueSize);
        type = valueType;
        // Copied back on failure too: for a value too long for the buffer Windows gives the size
        // needed, which may exceed what the caller passed in.
        size = valueSize;
        return result;
    }
    RegistryResult CloseKey(RegistryKey key) override {
        return RegCloseKey(reinterpret_cast<HKEY>(key));
    }
};

} // namespace

std::unique_ptr<Registry> SystemRegistry() {
    return std::make_unique<WindowsRegistry>();
}

#else

std::unique_ptr<Registry> SystemRegistry() {
    // getenv gives null when PATH is not set, and a std::string must not be made from null.
    const char* path = std::getenv("PATH");
    return MakeStandInRegistry(path ? path : "");
}

#endif

} // namespace kelmory
