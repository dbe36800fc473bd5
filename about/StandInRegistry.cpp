// SPDX-License-Identifier: MIT
// Copyright 2026 The Kelmory developers

// Where there is no Windows registry: a registry that knows one value, the full path of a
// system-information program installed here, under the key and name that the About box
// reads first. Every other key is missing.

#include "Registry.h"

#include <filesystem>
#include <optional>
#include <sstream>
#include <unistd.h>

namespace kelmory {

namespace {

constexpr RegistryKey SysInfoHandle = 1;

// Well-known system-information programs, the most thorough first.
const char* const SysInfoPrograms[] = {"hardinfo", "kinfocenter", "lshw-gtk"};

std::optional<std::string> FindProgram(const std::string& searchPath) {
    for (const char* program : SysInfoPrograms) {
        std::istringstream folders(searchPath);
        std::string folder;
        while (std::getline(folders, folder, ':')) {
            if (folder.empty()) {
                continue; // an empty entry would mean the working folder: never searched
            }
            const std::filesystem::path candidate = std::filesystem::path(folder) / program;
            std::error_code error;
            if (std::filesystem::is_regular_file(candidate, error) &&
                ::access(candidate.c_str(), X_OK) == 0) {
                return candidate.string();
            }
        }
    }
    return std::nullopt;
}

class StandInRegistry final : public Registry {
public:
    explicit StandInRegistry(std::optional<std::string> program) : program_(std::move(program)) {}

    RegistryResult OpenKey(RegistryKey root, const std::string& subKey, std::uint32_t,
                           std::uint32_t, RegistryKey& key) override {
        if (root != LocalMachineKey || subKey != "SOFTWARE\\Microsoft\\Shared Tools\\MSINFO" ||
            !program_) {
            return RegistryFileNotFound;
        }
        key = SysInfoHandle;
        return RegistrySuccess;
    }

    RegistryResult QueryValue(RegistryKey key, const std::string& valueName, std::uint32_t& type,
                              char* data, std::uint32_t& size) override {
        if (key != SysInfoHandle || valueName != "PATH") {
            return RegistryFileNotFound;
        }
        const std::size_t needed = program_->size() + 1; // stored with its NUL
        if (needed > size) {
            size = static_cast<std::uint32_t>(needed);
            return RegistryMoreData;
        }
        program_->copy(data, program_->size());
        data[program_->size()] = '\0';
        type = StringValue;
        size = static_cast<std::uint32_t>(needed);
        return RegistrySuccess;
    }

    RegistryResult CloseKey(RegistryKey) override { return RegistrySuccess; }

private:
    std::optional<std::string> program_;
};

} // namespace

std::unique_ptr<Registry> MakeStandInRegistry(const std::string& searchPath) {
    return std::make_unique<StandInRegistry>(FindProgram(searchPath));
}

} // namespace kelmory
