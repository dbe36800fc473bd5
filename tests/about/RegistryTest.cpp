// SPDX-License-Identifier: MIT
// Copyright 2026 The Kelmory developers

#include "about/Registry.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <map>
#include <optional>
#include <vector>

namespace kelmory {
namespace {

// A registry held in a table: key path -> value name -> (type, bytes). It remembers which
// values were read and whether every key opened was closed again.
class FakeRegistry final : public Registry {
public:
    struct Value {
        std::uint32_t type;
        // A string is used as a byte buffer here, so it may hold NULs anywhere.
        std::string bytes;
    };

    RegistryResult OpenKey(RegistryKey root, const std::string& subKey, std::uint32_t,
                           std::uint32_t access, RegistryKey& key) override {
        // Noted before the key is looked up, so failed attempts count too; the StartSysInfo cases
        // rely on that to see which keys were tried.
        opened.push_back(subKey);
        EXPECT_EQ(access, 0x2003Fu);
        const auto found = keys.find(subKey);
        if (root != LocalMachineKey || found == keys.end()) {
            return RegistryFileNotFound;
        }
        // The handle is the key's position in the sorted map plus 100. With both keys below
        // present, "Shared Tools Location" gets 100 and "Shared Tools\MSINFO" 101, as a space
        // sorts before a backslash. Adding a key while another is open could shift these.
        key = static_cast<RegistryKey>(std::distance(keys.begin(), found) + 100);
        // Counts successful opens only; a key that was not opened needs no closing.
        ++openKeys;
        return RegistrySuccess;
    }
    RegistryResult QueryValue(RegistryKey key, const std::string& valueName, std::uint32_t& type,
                              char* data, std::uint32_t& size) override {
        auto keyIt = keys.begin();
        std::advance(keyIt, static_cast<long>(key - 100));
        const auto found = keyIt->second.find(valueName);
        if (found == keyIt->second.end()) {
            return RegistryFileNotFound;
        }
        // On the way in, size is the room in the caller's buffer; on success it becomes the number
        // of bytes copied. A value that fills the buffer exactly still fits, and a longer one
        // leaves data and size untouched.
        if (found->second.bytes.size() > size) {
            return RegistryMoreData;
        }
        // Copies the stored bytes and adds no NUL, so the caller must go by size to find the end.
        found->second.bytes.copy(data, found->second.bytes.size());
        type = found->second.type;
        size = static_cast<std::uint32_t>(found->second.bytes.size());
        return RegistrySuccess;
    }
    RegistryResult CloseKey(RegistryKey) override {
        // The handle is not checked, but closing once too often shows as well: the count falls
        // below zero.
        --openKeys;
        return RegistrySuccess;
    }

    std::map<std::string, std::map<std::string, Value>> keys;
    std::vector<std::string> opened;
    int openKeys = 0;
};

const std::string SysInfoKey = "SOFTWARE\\Microsoft\\Shared Tools\\MSINFO";
// The first key's PATH value names the program itself. This one's MSINFO value names a folder:
// "D:\Shared" leads to "D:\Shared\MSINFO32.EXE".
const std::string SharedToolsKey = "SOFTWARE\\Microsoft\\Shared Tools Location";

TEST(GetKeyValue, ReadsEachKindOfValueAsText) {
    using namespace std::string_literals;
    struct Case {
        const char* name;
        bool keyPresent;
        std::optional<FakeRegistry::Value> value;
        bool read;
        std::string text; // what the value holds afterwards; it starts as "before"
    };
    // The s suffix keeps the NULs inside a literal, where a plain one would end at the first. The
    // number is stored lowest byte first: 0x2A + 0x01 * 256 = 42 + 256 = 298. Three outcomes are
    // told apart: a read value replaces the text, a failed read empties it, and an unhandled type
    // succeeds yet leaves "before" standing.
    const Case cases[] = {
        {"a string with its NUL loses exactly that", true, FakeRegistry::Value{1, "C:\\Tools\0"s},
         true, "C:\\Tools"},
        {"a string without it keeps every character", true, FakeRegistry::Value{1, "C:\\Tools"s},
         true, "C:\\Tools"},
        {"only one NUL goes", true, FakeRegistry::Value{1, "ab\0\0"s}, true, "ab\0"s},
        {"an empty string", true, FakeRegistry::Value{1, ""s}, true, ""},
        {"a number, in decimal", true, FakeRegistry::Value{4, "\x2A\x01\0\0"s}, true, "298"},
        {"another type leaves the text alone", true, FakeRegistry::Value{3, "\x01\x02"s}, true,
         "before"},
        {"a value too long for the buffer", true, FakeRegistry::Value{1, std::string(1025, 'x')},
         false, ""},
        {"no such value", true, std::nullopt, false, ""},
        {"no such key", false, std::nullopt, false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FakeRegistry registry;
        if (c.keyPresent) {
            // An empty key makes the open succeed, so that "no such value" fails in QueryValue,
            // not already in OpenKey.
            registry.keys[SysInfoKey] = {};
        }
        if (c.value) {
            registry.keys[SysInfoKey]["PATH"] = *c.value;
        }
        std::string text = "before";
        EXPECT_EQ(GetKeyValue(registry, LocalMachineKey, SysInfoKey, "PATH", text), c.read);
        EXPECT_EQ(text, c.text);
        EXPECT_EQ(registry.openKeys, 0) << "every key opened is closed again";
    }
}

TEST(StartSysInfo, StartsTheToolTheRegistryNames) {
    struct Case {
        const char* name;
        std::optional<std::string> path;        // under the first key
        std::optional<std::string> sharedTools; // under the second
        bool fileThere;
        bool starts;
        std::vector<std::string> opened;
        std::string started; // empty: nothing
    };
    // The last case shows that a program that fails to start does not lead on to the second key.
    // With no program at the second key's place, nothing may be started at all.
    const Case cases[] = {
        {"the first key: the second is never read",
         "C:\\Msinfo\\msinfo32.exe",
         "D:\\Other",
         true,
         true,
         {SysInfoKey},
         "C:\\Msinfo\\msinfo32.exe"},
        {"only the second key, the program there",
         std::nullopt,
         "D:\\Shared",
         true,
         true,
         {SysInfoKey, SharedToolsKey},
         "D:\\Shared\\MSINFO32.EXE"},
        {"only the second key, no program there",
         std::nullopt,
         "D:\\Shared",
         false,
         false,
         {SysInfoKey, SharedToolsKey},
         ""},
        {"neither key", std::nullopt, std::nullopt, true, false, {SysInfoKey, SharedToolsKey}, ""},
        {"the program will not start",
         "C:\\Broken.exe",
         std::nullopt,
         true,
         false,
         {SysInfoKey},
         "C:\\Broken.exe"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FakeRegistry registry;
        if (c.path) {
            // Stored with its closing NUL, which has to be gone again from the path that is
            // started.
            registry.keys[SysInfoKey]["PATH"] = {1, *c.path + '\0'};
        }
        if (c.sharedTools) {
            registry.keys[SharedToolsKey]["MSINFO"] = {1, *c.sharedTools + '\0'};
        }
        std::string started;
        SysInfoPlatform platform{registry, [&](const std::string&) { return c.fileThere; },
                                 [&](const std::string& program) {
                                     // Noted before the answer is given, so a failed start is
                                     // recorded too.
                                     started = program;
                                     return program != "C:\\Broken.exe";
                                 }};
        EXPECT_EQ(StartSysInfo(platform), c.starts);
        EXPECT_EQ(registry.opened, c.opened);
        EXPECT_EQ(started, c.started);
    }
}

// The stand-in registry of systems without one: it knows only where a system-information
// program is.
TEST(StandInRegistry, NamesASystemInformationProgramFoundOnThePath) {
    const auto folder = std::filesystem::temp_directory_path() / "kelmory-registry-test";
    // Clears what a broken-off earlier run may have left; the folder's name is the same each time.
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder / "bin");
    std::filesystem::create_directories(folder / "empty");
    const auto program = folder / "bin" / "hardinfo";
    std::ofstream(program) << "#!/bin/sh\n";
    // A newly written file is not executable, and the search is for a program that can be run.
    std::filesystem::permissions(program, std::filesystem::perms::owner_all);

    std::string path;
    // The program is in the last place, so the search has to get past a folder without it and the
    // empty entry between the two colons.
    auto withProgram =
        MakeStandInRegistry((folder / "empty").string() + "::" + (folder / "bin").string());
    EXPECT_TRUE(GetKeyValue(*withProgram, LocalMachineKey, SysInfoKey, "PATH", path));
    EXPECT_EQ(path, program.string());
    // Even with a program found, only the first key is answered.
    EXPECT_FALSE(GetKeyValue(*withProgram, LocalMachineKey, SharedToolsKey, "MSINFO", path));

    auto without = MakeStandInRegistry((folder / "empty").string());
    EXPECT_FALSE(GetKeyValue(*without, LocalMachineKey, SysInfoKey, "PATH", path));
    EXPECT_EQ(path, "");
    // Reached even when a check above fails, since EXPECT lets the test go on.
    std::filesystem::remove_all(folder);
}

} // namespace
} // namespace kelmory
