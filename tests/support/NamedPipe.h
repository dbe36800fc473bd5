// SPDX-License-Identifier: MIT
// Copyright 2026 The Kelmory developers

#pragma once

// A named pipe (FIFO) that nothing writes to, for tests that the game never waits on one.
// Should the code under test open it for reading and wait, a watchdog sees the reader, opens
// the pipe for writing and closes it again at once: the wait ends with an empty read, and
// the test fails instead of hanging.

#include <QFile>
#include <QString>
#include <atomic>
#include <chrono>
#include <fcntl.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace kelmory::testing {

class NamedPipe {
public:
    explicit NamedPipe(QString path) : path_(std::move(path)) {
        made_ = ::mkfifo(QFile::encodeName(path_).constData(), 0600) == 0;
        if (made_) {
            watchdog_ = std::thread([this, native = QFile::encodeName(path_)] {
                // Without a reader this open fails at once; with one waiting, it frees it.
                while (!stop_) {
                    const int writer = ::open(native.constData(), O_WRONLY | O_NONBLOCK);
                    if (writer >= 0) {
                        ::close(writer);
                    }
                    std::this_thread::sleep_for(std::chrono::milliseconds(10));
                }
            });
        }
    }
    ~NamedPipe() {
        if (made_) {
            stop_ = true;
            watchdog_.join();
            ::unlink(QFile::encodeName(path_).constData());
        }
    }
    NamedPipe(const NamedPipe&) = delete;
    NamedPipe& operator=(const NamedPipe&) = delete;

    bool Made() const { return made_; }
    const QString& Path() const { return path_; }

private:
    QString path_;
    bool made_ = false;
    std::atomic<bool> stop_{false};
    std::thread watchdog_;
};

} // namespace kelmory::testing
