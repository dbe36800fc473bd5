// SPDX-License-Identifier: MIT
// Copyright 2026 The Kelmory developers

#include "CommandLine.h"

#include "savefile/PuzzleLink.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFileInfo>
#include <QUrl>
#include <cstdio>
#include <cstdlib>

namespace kelmory {

namespace {

// The text, listed for the translation tools with QT_TRANSLATE_NOOP, in the player's
// language.
QString Translated(const char* text) {
    // The context has to be the same "CommandLine" that the QT_TRANSLATE_NOOP marks name; under
    // another one the lookup finds nothing and the English text comes back.
    return QCoreApplication::translate("CommandLine", text);
}

// The parser of the game's arguments, with its help and version options.
struct GameArguments {
    // Declared before the two options, because members are initialised in this order and both
    // options come from calls on the parser.
    QCommandLineParser parser;
    QCommandLineOption help;
    QCommandLineOption version;

    GameArguments() : help(parser.addHelpOption()), version(parser.addVersionOption()) {
        parser.setApplicationDescription(Translated(
            QT_TRANSLATE_NOOP("CommandLine", "A 3D cylindrical sliding puzzle: turn the layers and "
                                             "slide the tiles until the snakes are whole again.")));
        parser.addPositionalArgument(
            QStringLiteral("file | link"),
            Translated(QT_TRANSLATE_NOOP(
                "CommandLine", "A saved puzzle file, or a puzzle's link (https://...#mode=M&"
                               "grid=C0,...,C15, or just mode=M&grid=...), to open once the "
                               "splash is over.")),
            Translated(QT_TRANSLATE_NOOP("CommandLine", "[FILE | LINK]")));
    }

    // Parses the arguments; false when an option is not one of ours.
    bool Parse(const QStringList& arguments) { return parser.parse(arguments); }
    bool AsksForHelp() const {
        // Qt's help option brings --help-all with it, but the option object kept here stands for
        // --help alone, so the other is asked for by name.
        return parser.isSet(help) || parser.isSet(QStringLiteral("help-all"));
    }
};

// The name to show in messages, without its folders: /usr/bin/kelmory gives kelmory. An empty list
// has no first element to read, hence the fixed name.
QString ProgramName(const QStringList& arguments) {
    return arguments.isEmpty() ? QStringLiteral("kelmory")
                               : QFileInfo(arguments.first()).fileName();
}

// Both texts go into one arg() call, which fills the places in a single pass. With two chained
// calls, a %2 typed by the player inside the first text would be replaced as well.
CommandLine Mistake(const QStringList& arguments, const QString& what) {
    const QString program = ProgramName(arguments);
    return {
        CommandLine::Outcome::Mistake,
        {},
        Translated(QT_TRANSLATE_NOOP("CommandLine", "%1: %2\nTry '%1 --help' for what it takes.\n"))
            .arg(program, what),
        {}};
}

// A file named as a local file's address (file:///...) is that file; any other name is a
// path, absolute or from the folder the game was started in.
QString FullFileName(const QString& named) {
    if (named.startsWith(QStringLiteral("file://"))) {
        return QUrl(named).toLocalFile();
    }
    return QFileInfo(named).absoluteFilePath();
}

} // namespace

bool AsksForHelpOrVersion(const QStringList& arguments) {
    GameArguments game;
    (void)game.Parse(arguments); // Qt's own options are still among them: no mistake
    return game.AsksForHelp() || game.parser.isSet(game.version);
}

CommandLine ReadCommandLine(const QStringList& arguments) {
    GameArguments game;
    const bool understood = game.Parse(arguments);
    // Help and version are answered before the parse result is looked at, so --help together with
    // an unknown option still prints the help and not an error. Help wins when both are asked for.
    if (game.AsksForHelp()) {
        return {CommandLine::Outcome::ShowHelp, {}, game.parser.helpText(), {}};
    }
    if (game.parser.isSet(game.version)) {
        return {CommandLine::Outcome::ShowVersion,
                {},
                QStringLiteral("%1 %2\n").arg(QCoreApplication::applicationName(),
                                              QCoreApplication::applicationVersion()),
                {}};
    }
    if (!understood) {
        return Mistake(arguments, game.parser.errorText());
    }
    const QStringList files = game.parser.positionalArguments();
    if (files.size() > 1) {
        return Mistake(arguments, Translated(QT_TRANSLATE_NOOP(
                                      "CommandLine", "Only one saved puzzle file can be opened.")));
    }
    // An empty argument, as from an unset variable in quotes, is a mistake, while no argument at
    // all simply plays. Passed on, it could not be told from "no file".
    if (files.size() == 1 && files.first().isEmpty()) {
        return Mistake(arguments,
                       Translated(QT_TRANSLATE_NOOP("CommandLine", "The file name is empty.")));
    }
    if (files.isEmpty()) {
        return {CommandLine::Outcome::Play, {}, {}, {}};
    }
    // Tested before the argument is treated as a file name, since making it absolute would put a
    // folder in front of the link.
    if (LooksLikeLink(files.first().toStdString())) {
        return {CommandLine::Outcome::Play, {}, {}, files.first()};
    }
    return {CommandLine::Outcome::Play, FullFileName(files.first()), {}, {}};
}

int AnswerCommandLine(const CommandLine& line) {
    // Held in a variable because constData() points into it and must stay valid until the text is
    // printed.
    const QByteArray text = line.text.toLocal8Bit();
    switch (line.outcome) {
    case CommandLine::Outcome::Play:
        return EXIT_SUCCESS;
    case CommandLine::Outcome::ShowHelp:
    case CommandLine::Outcome::ShowVersion:
        std::fprintf(stdout, "%s", text.constData());
        return EXIT_SUCCESS;
    case CommandLine::Outcome::Mistake:
        // The text may quote what the player typed, so it is printed through "%s": a percent sign
        // in it must not be read as a format.
        std::fprintf(stderr, "%s", text.constData());
        return EXIT_FAILURE;
    }
    // Reached only with a value outside the enumeration; each named outcome returns above.
    return EXIT_FAILURE;
}

} // namespace kelmory
