// SPDX-License-Identifier: MIT
// Copyright 2026 The Kelmory developers

#pragma once

#include "app/GameWindow.h"

namespace kelmory {

// Plays the game in its window until it ends, in the running application's event loop, and
// gives the program's exit status: success when the player closed the game, failure when
// the 3D device could not be made or failed.
int RunGame(GameWindow::Options options = {});

} // namespace kelmory
