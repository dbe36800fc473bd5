// SPDX-License-Identifier: MIT
// Copyright 2026 The Kelmory developers

#include "AboutTexts.h"

#include "game/GameText.h"

namespace kelmory {

// Puts together the About box's texts from the game's title, the three version numbers and fixed
// wording, all returned by value.
AboutTexts PageAboutTexts() {
    const std::string title = ApplicationTitle;
    // The values fill the fields by position; all are strings, so a swapped pair would still
    // compile.
    return AboutTexts{
        "About " + title,
        title,
        "Version " + std::to_string(KELMORY_VERSION_MAJOR) + "." +
            std::to_string(KELMORY_VERSION_MINOR) + "." + std::to_string(KELMORY_VERSION_PATCH),
        "Morvane 3D Puzzles\r\n"
        "A cylinder of snakes to set right.\r\n"
        "\r\n"
        "Made by the Kelmory team.",
        "Warning:  The puzzles we have created are challenging beyond belief!  Play at your "
        "sanity's risk!",
        "System Information Is Unavailable At This Time",
    };
}

} // namespace kelmory
