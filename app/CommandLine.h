// SPDX-License-Identifier: MIT
// Copyright 2026 The Kelmory developers

#pragma once

// The game's command line:
//   kelmory [FILE]       play, and open the saved puzzle FILE once the splash is over
//   kelmory [LINK]       the same with the puzzle of a link (see LooksLikeLink)
//   kelmory --help       print a summary of the command line
//   kelmory --version    print the game's name and version
// FILE is only ever opened to be read, as Load Puzzle reads a file; a LINK is only read, never
// fetched and never a file's name. Nothing of either reaches a shell or any other program.

#include <QString>
#include <QStringList>

namespace kelmory {

struct CommandLine {
    enum class Outcome {
        Play,        // start the game
        ShowHelp,    // print `text` and end, successfully
        ShowVersion, // the same
        Mistake,     // print `text` as an error and end with a failure
    };
    Outcome outcome = Outcome::Play;
    QString fileToOpen; // Play: the full name of the saved puzzle to open; empty for none
    QString text;       // what to print for the other outcomes, one line break at its end
    QString linkToOpen; // Play: or the link of the puzzle to open, as given; empty for none
};

// True when the arguments ask only for --help or --version, which need no window system.
// Needs no application object; the arguments come as the program got them, its name first.
bool AsksForHelpOrVersion(const QStringList& arguments);

// What the arguments ask for, the program's name first and Qt's own options (such as
// -platform) already taken out, as the application object does. The texts are in the
// language of the translations installed; the application's name and version must be set.
CommandLine ReadCommandLine(const QStringList& arguments);

// Prints the text of an outcome other than Play, on standard output or for a mistake on
// standard error, and gives the program's exit status.
int AnswerCommandLine(const CommandLine& line);

} // namespace kelmory
