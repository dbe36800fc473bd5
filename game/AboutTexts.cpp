// SPDX-License-Identifier: MIT
// Copyright 2026 The Kelmory developers

#include "AboutTexts.h"

#include "game/Version.h"

#include <string>

namespace kelmory {

// Fills the texts by position, so their order has to follow the fields of AboutTexts. The title
// and version numbers go in as arguments, which keeps each English source constant and matching
// its entry in dialogs/GameTextSources.cpp; reworded here, it must be reworded there.
AboutTexts AboutBoxTexts() {
    return AboutTexts{
        GameText{"About %1", {ApplicationTitle}},
        GameText{"%1", {ApplicationTitle}},
        GameText{"Version %1.%2.%3",
                 {std::to_string(VersionMajor), std::to_string(VersionMinor),
                  std::to_string(VersionRevision)}},
        GameText{"Morvane 3D Puzzles\r\n"
                 "A cylinder of snakes to set right.\r\n"
                 "\r\n"
                 "Made by the Kelmory team."},
        GameText{"Warning:  The puzzles we have created are challenging beyond belief!  Play "
                 "at your sanity's risk!"},
        GameText{"System Information Is Unavailable At This Time"},
    };
}

} // namespace kelmory
