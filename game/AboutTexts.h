// SPDX-License-Identifier: MIT
// Copyright 2026 The Kelmory developers

#pragma once

// What the About box says, for the window and the page alike: its caption, the game's title
// and version, the credit, the warning under the line, and what System Info says where there
// is no system information to show. Each front end shows them translated as it shows the
// game's other texts; the buttons' captions belong to each front end's box.

#include "game/GameText.h"

namespace kelmory {

struct AboutTexts {
    GameText caption;               // "About Kelmory"
    GameText title;                 // "Kelmory"
    GameText version;               // "Version 1.0.0", from the build
    GameText credit;                // a few lines, CR LF between them
    GameText disclaimer;            // the warning under the line
    GameText systemInfoUnavailable; // System Info, with no tool to start
};

AboutTexts AboutBoxTexts();

} // namespace kelmory
