// SPDX-License-Identifier: MIT
// Copyright 2026 The Kelmory developers

#pragma once

// The items of the drop-down menus as assistive technology reads them. Each advertises the
// keys that lead to it: its access key as the bare letter, which works only while its menu
// is open, and its shortcut (Ctrl+S) where it has one. Qt offers the access key with Alt
// ("Alt+S" for Solve), as if it worked from the window, where Alt+S goes to the "Slide"
// frame instead.

namespace kelmory {

// Once for the application, after the QApplication is made; later calls change nothing.
void ReadMenuItemsWithTheirOwnKeys();

} // namespace kelmory
