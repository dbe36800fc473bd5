// SPDX-License-Identifier: MIT
// Copyright 2026 The Kelmory developers

#include "RecordsFile.h"

#include "records/RecordsFormat.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QSaveFile>
#include <QStandardPaths>

namespace kelmory {

namespace {

// How long a game waits for another to finish adding its entry; a lock left by a game that
// ended without letting go is taken over after Qt's stale time.
constexpr int LockWaitMilliseconds = 5000;

} // namespace

RecordsFile::RecordsFile(QString path) : path_(std::move(path)) {}

QString RecordsFile::PlayerRecordsFile() {
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    return folder.isEmpty() ? QString() : folder + QStringLiteral("/records.txt");
}

void RecordsFile::Add(const RecordEntry& entry) {
    waiting_.push_back(entry);
    WriteWaiting();
}

void RecordsFile::WriteWaiting() {
    if (waiting_.empty()) {
        return;
    }
    QDir().mkpath(QFileInfo(path_).absolutePath());
    QLockFile lock(path_ + QStringLiteral(".lock"));
    if (!lock.tryLock(LockWaitMilliseconds)) {
        NotWritten(lock.error() == QLockFile::LockFailedError
                       ? "Another game kept the record busy"
                       : "The record's lock file could not be made");
        return;
    }
    Read read = ReadFile(true);
    if (read.error) {
        NotWritten(*read.error); // never written over what could not be read
        return;
    }
    read.entries.insert(read.entries.end(), waiting_.begin(), waiting_.end());
    if (const std::optional<std::string> error = WriteFile(read.entries)) {
        NotWritten(*error);
        return;
    }
    waiting_.clear();
    toldNotWritten_ = false;
}

std::vector<RecordEntry> RecordsFile::Entries() {
    QLockFile lock(path_ + QStringLiteral(".lock"));
    const bool locked =
        QFileInfo(path_).absoluteDir().exists() && lock.tryLock(LockWaitMilliseconds);
    std::vector<RecordEntry> entries = ReadFile(locked).entries;
    entries.insert(entries.end(), waiting_.begin(), waiting_.end());
    return entries;
}

std::optional<RecordNotice> RecordsFile::TakeNotice() {
    if (notices_.empty()) {
        return std::nullopt;
    }
    RecordNotice notice = std::move(notices_.front());
    notices_.pop_front();
    return notice;
}

RecordsFile::Read RecordsFile::ReadFile(bool locked) {
    QFile file(path_);
    if (!file.exists()) {
        return {}; // no puzzle solved yet
    }
    if (!file.open(QIODevice::ReadOnly)) {
        return {{}, file.errorString().toStdString()};
    }
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        return {{}, file.errorString().toStdString()};
    }
    file.close();
    ReadRecords read = ParseRecords(std::string_view(bytes.constData(), std::size_t(bytes.size())));
    if (read.outcome == RecordsReading::Whole) {
        return {std::move(read.entries), std::nullopt};
    }
    if (!locked) {
        return {{}, "The record is busy"}; // left for the game that holds the lock
    }
    KeepAside();
    return {};
}

// Beside the record, under a name that says when: nothing of it is lost, and the player can
// look at it.
void RecordsFile::KeepAside() {
    const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    QString aside = path_ + QStringLiteral(".damaged-") + stamp;
    for (int more = 2; QFileInfo::exists(aside); ++more) {
        aside = path_ + QStringLiteral(".damaged-%1-%2").arg(stamp).arg(more);
    }
    if (!QFile::rename(path_, aside)) {
        NotWritten("The damaged record could not be kept aside");
        return;
    }
    notices_.push_back(
        RecordNotice{RecordNotice::Kind::KeptAside, QDir::toNativeSeparators(aside).toStdString()});
}

// Unbuffered, and flushed before the commit: Qt 6.4's QSaveFile, buffered, can fail to write
// at commit() and still put the empty file in place of the old one.
std::optional<std::string> RecordsFile::WriteFile(const std::vector<RecordEntry>& entries) {
    const std::string text = RecordsText(entries);
    QSaveFile file(path_);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        return file.errorString().toStdString();
    }
    const auto size = static_cast<qint64>(text.size());
    if (file.write(text.data(), size) != size || !file.flush()) {
        const std::string error = file.errorString().toStdString();
        file.cancelWriting();
        return error;
    }
    if (!file.commit()) {
        return file.errorString().toStdString();
    }
    return std::nullopt;
}

void RecordsFile::NotWritten(const std::string& reason) {
    if (toldNotWritten_) {
        return;
    }
    toldNotWritten_ = true;
    notices_.push_back(RecordNotice{RecordNotice::Kind::NotWritten, reason});
}

} // namespace kelmory
