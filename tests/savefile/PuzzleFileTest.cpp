// SPDX-License-Identifier: MIT
// Copyright 2026 The Kelmory developers

// Saved puzzle files on a real disk: what a full disk, a file-size limit and files that are
// not plain files do to a save and a load.

#include "savefile/PuzzleFile.h"

#include "tests/support/NamedPipe.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <csignal>
#include <cstring>
#include <gtest/gtest.h>
#include <optional>
#include <sched.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>

namespace kelmory {
namespace {

const PuzzleFileBytes boaSolved = {0xAF, 0x7A, 0x0F, 0x00, 0x01, 0x00, 0x00, 0x01,
                                   0x02, 0x03, 0x04, 0x05, 0x06, 0x07, 0x08, 0x09,
                                   0x0A, 0x0B, 0x0C, 0x0D, 0x0E, 0x0F};

QByteArray Contents(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void Write(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

// Everything in the folder, hidden files too: a temporary file left behind shows here.
QStringList Entries(const QString& folder) {
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System |
                                  QDir::NoDotAndDotDot);
}

// Saves in a child process that may write no byte to any file (the limit a quota or a
// file-size limit sets), and gives back what the save said.
std::optional<std::string> SaveUnderNoFileSpace(const QString& path) {
    int channel[2];
    if (::pipe(channel) != 0) {
        ADD_FAILURE() << "no pipe";
        return std::nullopt;
    }
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(channel[0]);
        std::signal(SIGXFSZ, SIG_IGN); // a write past the limit fails instead of killing
        const rlimit none{0, 0};
        ::setrlimit(RLIMIT_FSIZE, &none);
        const std::optional<std::string> error = SavePuzzleFile(path, boaSolved);
        // A pipe is no file: the answer gets through the limit.
        const std::string answer = error ? "failed:" + *error : "saved";
        const bool sent = ::write(channel[1], answer.data(), answer.size()) ==
                          static_cast<ssize_t>(answer.size());
        ::_exit(sent ? 0 : 1);
    }
    ::close(channel[1]);
    std::string answer;
    char buffer[256];
    for (ssize_t got; (got = ::read(channel[0], buffer, sizeof buffer)) > 0;) {
        answer.append(buffer, static_cast<std::size_t>(got));
    }
    ::close(channel[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the saving child failed";
    if (answer.rfind("failed:", 0) == 0) {
        return answer.substr(7);
    }
    EXPECT_EQ(answer, "saved");
    return std::nullopt;
}

// ---- A save that does not fit ------------------------------------------------------------

TEST(FullDisk, ASaveOverAnOldFileFailsAndLeavesItWhole) {
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("game.mvn"));
    Write(path, "the old puzzle");
    const std::optional<std::string> error = SaveUnderNoFileSpace(path);
    ASSERT_TRUE(error.has_value()) << "the failed save is reported";
    EXPECT_EQ(*error, "File too large");
    EXPECT_EQ(Contents(path), "the old puzzle");
    EXPECT_EQ(Entries(folder.path()), QStringList{QStringLiteral("game.mvn")})
        << "no temporary file is left behind";
}

TEST(FullDisk, ASaveToANewFileFailsAndLeavesNoFile) {
    QTemporaryDir folder;
    const std::optional<std::string> error =
        SaveUnderNoFileSpace(folder.filePath(QStringLiteral("game.mvn")));
    ASSERT_TRUE(error.has_value());
    EXPECT_EQ(*error, "File too large");
    EXPECT_EQ(Entries(folder.path()), QStringList{});
}

// A small tmpfs of our own, filled up; mounting it needs root, and a mount namespace of
// this test's own so that the mount is seen by nothing else and goes when the test ends.
class FullTmpfs : public ::testing::Test {
protected:
    void SetUp() override {
        if (::geteuid() != 0) {
            GTEST_SKIP() << "mounting a tmpfs needs root";
        }
        if (::unshare(CLONE_NEWNS) != 0 ||
            ::mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
            ::mount("tmpfs", QFile::encodeName(folder_.path()).constData(), "tmpfs",
                    MS_NOSUID | MS_NODEV, "size=64k,mode=0700") != 0) {
            GTEST_SKIP() << "no tmpfs can be mounted here: " << std::strerror(errno);
        }
        mounted_ = true;
    }
    void TearDown() override {
        if (mounted_) {
            ::umount2(QFile::encodeName(folder_.path()).constData(), MNT_DETACH);
        }
    }

    QString Path(const char* name) const { return folder_.filePath(QString::fromLatin1(name)); }
    QString Folder() const { return folder_.path(); }

    // Fills what is left of the disk.
    void Fill() {
        QFile filler(Path("filler"));
        ASSERT_TRUE(filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
        const QByteArray block(4096, 'x');
        while (filler.write(block) == block.size()) {
        }
        for (char byte = 'x'; filler.write(&byte, 1) == 1;) {
        }
    }

private:
    QTemporaryDir folder_;
    bool mounted_ = false;
};

TEST_F(FullTmpfs, ASaveOverAnOldFileFailsAndLeavesItWhole) {
    Write(Path("game.mvn"), "the old puzzle");
    Fill();
    const std::optional<std::string> error = SavePuzzleFile(Path("game.mvn"), boaSolved);
    ASSERT_TRUE(error.has_value());
    EXPECT_EQ(*error, "No space left on device");
    EXPECT_EQ(Contents(Path("game.mvn")), "the old puzzle");
    EXPECT_EQ(Entries(Folder()), (QStringList{"filler", "game.mvn"}));
}

TEST_F(FullTmpfs, ASaveToANewFileFailsAndLeavesNoFile) {
    Fill();
    const std::optional<std::string> error = SavePuzzleFile(Path("game.mvn"), boaSolved);
    ASSERT_TRUE(error.has_value());
    EXPECT_EQ(*error, "No space left on device");
    EXPECT_EQ(Entries(Folder()), QStringList{"filler"});
}

// ---- Things that are not files -----------------------------------------------------------

class NotAFile : public ::testing::Test {
protected:
    QString Path(const char* name) const { return folder.filePath(QString::fromLatin1(name)); }

    // A Unix socket bound at the path, as a running program leaves one.
    void BindSocket(const QString& path) {
        socket_ = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        const QByteArray native = QFile::encodeName(path);
        ASSERT_LT(static_cast<std::size_t>(native.size()), sizeof address.sun_path);
        std::copy(native.begin(), native.end(), address.sun_path);
        ASSERT_EQ(::bind(socket_, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    }
    void TearDown() override {
        if (socket_ >= 0) {
            ::close(socket_);
        }
    }

    // In the folder: a named pipe "pipe.mvn", a link to it "link-to-pipe.mvn", and a bound
    // socket "socket.mvn".
    void MakeThingsThatAreNotFiles() {
        pipe.emplace(Path("pipe.mvn"));
        ASSERT_TRUE(pipe->Made());
        ASSERT_TRUE(QFile::link(pipe->Path(), Path("link-to-pipe.mvn")));
        BindSocket(Path("socket.mvn"));
    }

    QTemporaryDir folder;
    std::optional<testing::NamedPipe> pipe; // gone before the folder
    int socket_ = -1;
};

TEST_F(NotAFile, IsRefusedByALoadWithTheReasonAndWithoutWaiting) {
    ASSERT_NO_FATAL_FAILURE(MakeThingsThatAreNotFiles());
    struct Case {
        QString path;
        std::string reason;
    };
    const Case cases[] = {
        {pipe->Path(), "Is a named pipe, not a file"},
        {Path("link-to-pipe.mvn"), "Is a named pipe, not a file"},
        {QStringLiteral("/dev/zero"), "Is a device, not a file"},
        {Path("socket.mvn"), "Is a socket, not a file"},
        {folder.path(), "Is a directory"},
        {Path("missing.mvn"), "No such file or directory"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        const LoadedFile loaded = LoadPuzzleFile(c.path);
        EXPECT_EQ(loaded.readError, c.reason);
    }
}

TEST_F(NotAFile, ALinkToAPuzzleFileLoadsAsTheFileDoes) {
    Write(Path("game.mvn"), QByteArray(reinterpret_cast<const char*>(boaSolved.data()), 22));
    ASSERT_TRUE(QFile::link(Path("game.mvn"), Path("link.mvn")));
    const LoadedFile loaded = LoadPuzzleFile(Path("link.mvn"));
    EXPECT_EQ(loaded.readError, std::nullopt);
    EXPECT_EQ(loaded.decoded.outcome, DecodeOutcome::Puzzle);
    EXPECT_EQ(loaded.decoded.puzzle.mode, PuzzleMode::Boa);
}

TEST_F(NotAFile, IsNeverReplacedByASave) {
    ASSERT_NO_FATAL_FAILURE(MakeThingsThatAreNotFiles());
    struct Case {
        QString path;
        std::string reason;
    };
    const Case cases[] = {
        {pipe->Path(), "Is a named pipe, not a file"},
        {Path("link-to-pipe.mvn"), "Is a named pipe, not a file"},
        {Path("socket.mvn"), "Is a socket, not a file"},
        {folder.path(), "Is a directory"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        EXPECT_EQ(SavePuzzleFile(c.path, boaSolved), c.reason);
    }
    struct stat status {};
    ASSERT_EQ(::stat(QFile::encodeName(pipe->Path()).constData(), &status), 0);
    EXPECT_TRUE(S_ISFIFO(status.st_mode)) << "the pipe is still a pipe";
    ASSERT_EQ(::lstat(QFile::encodeName(Path("socket.mvn")).constData(), &status), 0);
    EXPECT_TRUE(S_ISSOCK(status.st_mode));
}

TEST_F(NotAFile, ASaveThroughALinkReplacesTheFileItPointsTo) {
    Write(Path("game.mvn"), "the old puzzle");
    ASSERT_TRUE(QFile::link(Path("game.mvn"), Path("link.mvn")));
    EXPECT_EQ(SavePuzzleFile(Path("link.mvn"), boaSolved), std::nullopt);
    EXPECT_EQ(Contents(Path("game.mvn")),
              QByteArray(reinterpret_cast<const char*>(boaSolved.data()), 22));
    EXPECT_TRUE(QFileInfo(Path("link.mvn")).isSymLink()) << "the link stays a link";
}

} // namespace
} // namespace kelmory
