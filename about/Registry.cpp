// SPDX-License-Identifier: MIT
// Copyright 2026 The Kelmory developers

#include "Registry.h"

#include <vector>

namespace kelmory {

namespace {

constexpr std::uint32_t ValueBufferSize = 1024;
// Query value, set value, create sub-key, enumerate sub-keys, notify, create link, read
// control: what the game has always asked for, though it only reads.
constexpr std::uint32_t KeyAccess = 0x2003F;

const std::string SysInfoKey = "SOFTWARE\\Microsoft\\Shared Tools\\MSINFO";
const std::string SysInfoValue = "PATH";
const std::string SharedToolsKey = "SOFTWARE\\Microsoft\\Shared Tools Location";
const std::string SharedToolsValue = "MSINFO";
const std::string SysInfoProgram = "\\MSINFO32.EXE";

} // namespace

bool GetKeyValue(Registry& registry, RegistryKey root, const std::string& keyName,
                 const std::string& valueName, std::string& value) {
    RegistryKey key = 0;
    if (registry.OpenKey(root, keyName, 0, KeyAccess, key) != RegistrySuccess) {
        value.clear();
        return false;
    }
    std::vector<char> buffer(ValueBufferSize, '\0');
    std::uint32_t size = ValueBufferSize;
    std::uint32_t type = 0;
    if (registry.QueryValue(key, valueName, type, buffer.data(), size) != RegistrySuccess ||
        size > ValueBufferSize) {
        value.clear();
        registry.CloseKey(key);
        return false;
    }
    // A string may be stored with its terminating NUL; exactly that one goes.
    const std::size_t length = size > 0 && buffer[size - 1] == '\0' ? size - 1 : size;
    if (type == StringValue) {
        value.assign(buffer.data(), length);
    } else if (type == NumberValue && size >= 4) {
        std::uint32_t number = 0;
        for (int i = 3; i >= 0; --i) {
            number = number << 8 | static_cast<unsigned char>(buffer[static_cast<std::size_t>(i)]);
        }
        value = std::to_string(number);
    }
    registry.CloseKey(key);
    return true;
}

bool StartSysInfo(SysInfoPlatform& platform) {
    std::string path;
    if (GetKeyValue(platform.registry, LocalMachineKey, SysInfoKey, SysInfoValue, path)) {
        return platform.startProgram(path);
    }
    if (!GetKeyValue(platform.registry, LocalMachineKey, SharedToolsKey, SharedToolsValue, path)) {
        return false;
    }
    path += SysInfoProgram;
    return platform.fileExists(path) && platform.startProgram(path);
}

} // namespace kelmory
