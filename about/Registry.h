// SPDX-License-Identifier: MIT
// Copyright 2026 The Kelmory developers

#pragma once

// The little of the Windows registry the About box needs: open a key, read a value, close
// the key. Windows has the real one; elsewhere a stand-in answers the one question the box
// asks first, where a system-information program is. Standard library only.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace kelmory {

using RegistryKey = std::uintptr_t;
inline constexpr RegistryKey LocalMachineKey = 0x80000002; // HKEY_LOCAL_MACHINE

// Results as the registry gives them: 0 for success.
using RegistryResult = long;
inline constexpr RegistryResult RegistrySuccess = 0;
inline constexpr RegistryResult RegistryFileNotFound = 2;
inline constexpr RegistryResult RegistryMoreData = 234;

inline constexpr std::uint32_t StringValue = 1; // REG_SZ
inline constexpr std::uint32_t NumberValue = 4; // REG_DWORD, little-endian

class Registry {
public:
    virtual ~Registry() = default;
    virtual RegistryResult OpenKey(RegistryKey root, const std::string& subKey,
                                   std::uint32_t options, std::uint32_t access,
                                   RegistryKey& key) = 0;
    // Reads the value into `data`, which holds `size` bytes; `size` becomes the value's.
    virtual RegistryResult QueryValue(RegistryKey key, const std::string& valueName,
                                      std::uint32_t& type, char* data, std::uint32_t& size) = 0;
    virtual RegistryResult CloseKey(RegistryKey key) = 0;
};

// The registry of this system: Windows' own, or the stand-in.
std::unique_ptr<Registry> SystemRegistry();
// The stand-in, looking for a system-information program in the folders of `searchPath`
// (separated by ':', as in PATH).
std::unique_ptr<Registry> MakeStandInRegistry(const std::string& searchPath);

// Reads one value of a key as text into `value`: a string without the one terminating NUL
// it may be stored with, or a number in decimal. Values of other types leave `value` as it
// was. False, with `value` emptied, when the key or the value cannot be read.
bool GetKeyValue(Registry& registry, RegistryKey root, const std::string& keyName,
                 const std::string& valueName, std::string& value);

// What starting the system-information tool needs of the system.
struct SysInfoPlatform {
    Registry& registry;
    std::function<bool(const std::string& path)> fileExists;
    std::function<bool(const std::string& program)> startProgram; // true once it runs
};

// Starts the system-information tool that the registry names. False when there is none or
// it would not start; the caller then says so.
bool StartSysInfo(SysInfoPlatform& platform);

} // namespace kelmory
