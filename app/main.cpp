// SPDX-License-Identifier: MIT
// Copyright 2026 The Kelmory developers

// Kelmory: a 3D cylindrical sliding puzzle of the Morvane 3D Puzzles family.
//   kelmory [FILE] | --help | --version   (see app/CommandLine.h)

#include "app/CommandLine.h"
#include "app/RunGame.h"
#include "app/Translations.h"

#include <QApplication>
#include <cstdio>
#include <cstdlib>

namespace {

// Without a display Qt would abort with several lines about platform plugins.
bool HaveDisplay() {
#if defined(Q_OS_LINUX) || defined(Q_OS_FREEBSD)
    return std::getenv("DISPLAY") != nullptr || std::getenv("WAYLAND_DISPLAY") != nullptr ||
           std::getenv("QT_QPA_PLATFORM") != nullptr;
#else
    return true;
#endif
}

QStringList ArgumentsOf(int argc, char** argv) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i) {
        arguments.append(QString::fromLocal8Bit(argv[i]));
    }
    return arguments;
}

// The game's name and version, and the desktop entry it is started from: the desktop
// matches its windows to the entry by this name (the Wayland app id) and finds its icon.
void NameTheApplication() {
    QCoreApplication::setApplicationName(QString::fromLatin1(kelmory::ApplicationTitle));
    QCoreApplication::setApplicationVersion(QStringLiteral(KELMORY_VERSION));
    QGuiApplication::setDesktopFileName(QStringLiteral("org.kelmory.Kelmory"));
}

} // namespace

int main(int argc, char** argv) {
    NameTheApplication();
    // Help, the version and a mistake on the command line are told without a window system,
    // in the player's language.
    if (kelmory::AsksForHelpOrVersion(ArgumentsOf(argc, argv)) || !HaveDisplay()) {
        QCoreApplication app(argc, argv);
        const auto translations = kelmory::InstallTranslations();
        const kelmory::CommandLine line = kelmory::ReadCommandLine(QCoreApplication::arguments());
        if (line.outcome != kelmory::CommandLine::Outcome::Play) {
            return kelmory::AnswerCommandLine(line);
        }
        std::fprintf(
            stderr, "%s",
            qPrintable(QCoreApplication::translate(
                "CommandLine", "kelmory: no display to show the game on (DISPLAY is not set).\n")));
        return EXIT_FAILURE;
    }
    QApplication app(argc, argv);
    const auto translations = kelmory::InstallTranslations();
    const kelmory::CommandLine line = kelmory::ReadCommandLine(QApplication::arguments());
    if (line.outcome != kelmory::CommandLine::Outcome::Play) {
        return kelmory::AnswerCommandLine(line);
    }
    kelmory::GameWindow::Options options;
    options.fileToOpen = line.fileToOpen;
    options.settingsFile = kelmory::GameWindow::PlayerSettingsFile();
    options.recordsFile = kelmory::RecordsFile::PlayerRecordsFile();
    return kelmory::RunGame(std::move(options));
}
