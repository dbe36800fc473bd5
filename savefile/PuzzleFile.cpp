// SPDX-License-Identifier: MIT
// Copyright 2026 The Kelmory developers

#include "PuzzleFile.h"

#include <QFile>
#include <QSaveFile>
#include <array>
#include <span>
#include <system_error>
#include <variant>

#if defined(Q_OS_UNIX)
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#else
#include <QFileInfo>
#endif

namespace kelmory {

namespace {

std::string SystemMessage(int error) {
    return std::system_category().message(error);
}

#if defined(Q_OS_UNIX)

// Why a thing of this type is no puzzle file to read or to replace, when it is not a plain
// file: a named pipe would hold the game until something wrote to it, a device would give
// endless bytes, and a save would put a plain file in its place.
std::optional<std::string> NotAFile(mode_t type) {
    if (S_ISREG(type)) {
        return std::nullopt;
    }
    if (S_ISDIR(type)) {
        return SystemMessage(EISDIR);
    }
    if (S_ISFIFO(type)) {
        return "Is a named pipe, not a file";
    }
    if (S_ISCHR(type) || S_ISBLK(type)) {
        return "Is a device, not a file";
    }
    if (S_ISSOCK(type)) {
        return "Is a socket, not a file";
    }
    return "Not a regular file";
}

// What stands at `path` (a link is followed), if it is there but is no file.
std::optional<std::string> ExistingNonFile(const QString& path) {
    struct stat status {};
    if (::stat(QFile::encodeName(path).constData(), &status) != 0) {
        return std::nullopt; // nothing there yet, or the save itself will say what is wrong
    }
    return NotAFile(status.st_mode);
}

// Reads until `bytes` is full or the file ends: how many bytes, or why not.
std::variant<std::size_t, std::string> ReadUpTo(int file, std::span<char> bytes) {
    std::size_t got = 0;
    while (got < bytes.size()) {
        const ssize_t read = ::read(file, bytes.data() + got, bytes.size() - got);
        if (read < 0 && errno != EINTR) {
            return SystemMessage(errno);
        }
        if (read == 0) {
            break; // the file ends here
        }
        got += read > 0 ? static_cast<std::size_t>(read) : 0;
    }
    return got;
}

// Reads up to `bytes.size()` bytes from the start of the file; how many, or why not. The file
// is opened without waiting for anything, and only a plain file (or a link to one) is read.
std::variant<std::size_t, std::string> ReadStart(const QString& path, std::span<char> bytes) {
    if (const std::optional<std::string> refused = ExistingNonFile(path)) {
        return *refused; // a socket, say, which could not even be opened
    }
    const int file =
        ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (file < 0) {
        return SystemMessage(errno);
    }
    // Checked again on what was opened: the path may have changed hands in between.
    struct stat status {};
    std::variant<std::size_t, std::string> result;
    if (::fstat(file, &status) != 0) {
        result = SystemMessage(errno);
    } else if (const std::optional<std::string> refused = NotAFile(status.st_mode)) {
        result = *refused;
    } else {
        result = ReadUpTo(file, bytes);
    }
    ::close(file);
    return result;
}

#else

std::optional<std::string> ExistingNonFile(const QString& path) {
    const QFileInfo info(path);
    if (!info.exists() || info.isFile()) {
        return std::nullopt;
    }
    return info.isDir() ? "Is a directory" : "Not a regular file";
}

std::variant<std::size_t, std::string> ReadStart(const QString& path, std::span<char> bytes) {
    if (const std::optional<std::string> refused = ExistingNonFile(path)) {
        return *refused;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return file.errorString().toStdString();
    }
    const qint64 got = file.read(bytes.data(), static_cast<qint64>(bytes.size()));
    if (got < 0) {
        return file.errorString().toStdString();
    }
    return static_cast<std::size_t>(got);
}

#endif

} // namespace

std::optional<std::string> SavePuzzleFile(const QString& path, const PuzzleFileBytes& bytes) {
    if (const std::optional<std::string> refused = ExistingNonFile(path)) {
        return refused;
    }
    return WriteWholeFile(
        path, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

// Written beside the old file and put in its place only when whole: a failed write leaves the
// old file as it was and no new one. Unbuffered, so that a write that does not fit (a full
// disk, a quota, a file-size limit) fails here: Qt 6.4's QSaveFile would hold the bytes back,
// fail to write them at commit() and still put the empty file in place.
std::optional<std::string> WriteWholeFile(const QString& path, std::string_view bytes) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        return file.errorString().toStdString();
    }
    const auto size = static_cast<qint64>(bytes.size());
    if (file.write(bytes.data(), size) != size || !file.flush()) {
        const std::string error = file.errorString().toStdString();
        file.cancelWriting();
        return error;
    }
    if (!file.commit()) {
        return file.errorString().toStdString();
    }
    return std::nullopt;
}

LoadedFile LoadPuzzleFile(const QString& path) {
    LoadedFile loaded;
    // Whatever follows the puzzle's 22 bytes is never read.
    std::array<char, PuzzleFileSize> bytes{};
    const std::variant<std::size_t, std::string> read = ReadStart(path, bytes);
    if (const std::string* error = std::get_if<std::string>(&read)) {
        loaded.readError = *error;
        return loaded;
    }
    loaded.decoded = DecodePuzzle(std::span<const std::uint8_t>(
        reinterpret_cast<const std::uint8_t*>(bytes.data()), std::get<std::size_t>(read)));
    return loaded;
}

} // namespace kelmory
