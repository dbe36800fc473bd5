// SPDX-License-Identifier: MIT
// Copyright 2026 The Kelmory developers

#pragma once

// The puzzle in words, for a player who cannot see the picture: what lies in each cell of
// the side that faces the viewer, from the top down, and where the empty cell is; in "Boa",
// each piece by its place in the solved snake, and how many pieces on each side stand where
// they belong. A screen
// reader reads it as the 3D view's description; it changes with every move and every turn
// of the view. Pure logic.

#include "game/GameText.h"
#include "model/SliderHandling.h"

namespace kelmory {

// `facing` is the column that faces the viewer (0 to 3).
GameText DescribePuzzle(const TileGrid& grid, PuzzleMode mode, int facing);

} // namespace kelmory
