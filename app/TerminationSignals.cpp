// SPDX-License-Identifier: MIT
// Copyright 2026 The Kelmory developers

#include "app/TerminationSignals.h"

#include <QSocketNotifier>
#include <array>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <sys/socket.h>
#include <unistd.h>

namespace kelmory {

namespace {

constexpr std::array<int, 3> CaughtSignals = {SIGTERM, SIGHUP, SIGINT};

// The socket end the handler writes to; -1 while nothing is caught.
std::atomic<int> writeEnd{-1};
static_assert(std::atomic<int>::is_always_lock_free, "read inside a signal handler");

// What each signal did before it was caught, given back afterwards.
std::array<struct sigaction, CaughtSignals.size()> previousActions;
std::array<bool, CaughtSignals.size()> installed{};

// Only what is safe inside a signal handler: one write, errno as it was found. The socket
// does not block, so a flood of signals only fills it; one byte is enough to be heard.
extern "C" void WriteSignalByte(int signalNumber) {
    const int savedErrno = errno;
    const auto byte = static_cast<unsigned char>(signalNumber);
    [[maybe_unused]] const ssize_t written = ::write(writeEnd.load(), &byte, 1);
    errno = savedErrno;
}

} // namespace

TerminationSignals::TerminationSignals(QObject* parent) : QObject(parent) {
    int ends[2];
    if (writeEnd.load() != -1 ||
        ::socketpair(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0, ends) != 0) {
        return;
    }
    readEnd_ = ends[0];
    writeEnd.store(ends[1]);
    notifier_ = new QSocketNotifier(readEnd_, QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, &TerminationSignals::ReadPending);

    struct sigaction action {};
    action.sa_handler = WriteSignalByte;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART; // the game's own system calls go on undisturbed
    for (std::size_t i = 0; i < CaughtSignals.size(); ++i) {
        struct sigaction& previous = previousActions[i];
        if (::sigaction(CaughtSignals[i], nullptr, &previous) != 0 ||
            previous.sa_handler == SIG_IGN) {
            continue;
        }
        installed[i] = ::sigaction(CaughtSignals[i], &action, nullptr) == 0;
    }
}

TerminationSignals::~TerminationSignals() {
    if (notifier_ == nullptr) {
        return;
    }
    for (std::size_t i = 0; i < CaughtSignals.size(); ++i) {
        if (installed[i]) {
            ::sigaction(CaughtSignals[i], &previousActions[i], nullptr);
            installed[i] = false;
        }
    }
    ::close(writeEnd.exchange(-1));
    ::close(readEnd_);
}

void TerminationSignals::ReadPending() {
    unsigned char bytes[16];
    const ssize_t got = ::read(readEnd_, bytes, sizeof bytes);
    if (got > 0) {
        emit received(bytes[0]);
    }
}

} // namespace kelmory
