// SPDX-License-Identifier: MIT
// Copyright 2026 The Kelmory developers

#include "RecordsFile.h"

#include "savefile/PuzzleFile.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QStandardPaths>

namespace kelmory {

namespace {

// How long a game waits for another to finish adding its entry; a lock left by a game that
// ended without letting go is taken over after Qt's stale time.
constexpr int LockWaitMilliseconds = 5000;

} // namespace

RecordsFile::RecordsFile(QString path) : file_(std::move(path)), store_(file_) {}
RecordsFile::~RecordsFile() = default;

QString RecordsFile::PlayerRecordsFile() {
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    return folder.isEmpty() ? QString() : folder + QStringLiteral("/records.txt");
}

RecordsFile::File::File(QString path) : path_(std::move(path)) {}
RecordsFile::File::~File() = default;

std::optional<std::string> RecordsFile::File::Hold() {
    QDir().mkpath(QFileInfo(path_).absolutePath());
    lock_ = std::make_unique<QLockFile>(path_ + QStringLiteral(".lock"));
    if (lock_->tryLock(LockWaitMilliseconds)) {
        return std::nullopt;
    }
    const QLockFile::LockError error = lock_->error();
    lock_.reset();
    return error == QLockFile::LockFailedError ? "Another game kept the record busy"
                                               : "The record's lock file could not be made";
}

void RecordsFile::File::Release() {
    lock_.reset();
}

RecordPlace::Text RecordsFile::File::Read() {
    QFile file(path_);
    if (!file.exists()) {
        return {};
    }
    if (!file.open(QIODevice::ReadOnly)) {
        return {std::nullopt, file.errorString().toStdString()};
    }
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        return {std::nullopt, file.errorString().toStdString()};
    }
    return {bytes.toStdString(), std::nullopt};
}

std::optional<std::string> RecordsFile::File::Write(const std::string& text) {
    return WriteWholeFile(path_, text);
}

// Beside the record, under a name that says when: nothing of it is lost, and the player can
// look at it.
std::optional<std::string> RecordsFile::File::KeepAside() {
    const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    QString aside = path_ + QStringLiteral(".damaged-") + stamp;
    for (int more = 2; QFileInfo::exists(aside); ++more) {
        aside = path_ + QStringLiteral(".damaged-%1-%2").arg(stamp).arg(more);
    }
    if (!QFile::rename(path_, aside)) {
        return std::nullopt;
    }
    return QDir::toNativeSeparators(aside).toStdString();
}

} // namespace kelmory
