// SPDX-License-Identifier: MIT
// Copyright 2026 The Kelmory developers

#pragma once

// The system's requests that the game end: SIGTERM (a logout, a shutdown, `kill`), SIGHUP
// (the terminal it was started from closed) and SIGINT (Ctrl+C there). Left alone they end
// the game at once and an unsaved puzzle is gone; caught, they arrive in the event loop as
// `received`, where the game can keep its puzzle and end as it always does.
//
// A signal can come at any moment, in the middle of anything; all its handler does is write
// one byte into a socket pair, whose other end the event loop watches.

#include <QObject>

class QSocketNotifier;

namespace kelmory {

class TerminationSignals final : public QObject {
    Q_OBJECT
public:
    // Catches the signals until destroyed; then they do what they did before. A signal that
    // was ignored when the game started (as `nohup` ignores SIGHUP) stays ignored. One at a
    // time.
    explicit TerminationSignals(QObject* parent = nullptr);
    ~TerminationSignals() override;
    TerminationSignals(const TerminationSignals&) = delete;
    TerminationSignals& operator=(const TerminationSignals&) = delete;

    // Whether the signals are caught: false when the socket pair could not be made.
    bool Catching() const { return notifier_ != nullptr; }

signals:
    // One of the signals arrived; the number of the first, when several came together.
    void received(int signalNumber);

private:
    void ReadPending();

    int readEnd_ = -1;
    QSocketNotifier* notifier_ = nullptr;
};

} // namespace kelmory
