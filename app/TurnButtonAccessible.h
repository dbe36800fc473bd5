// SPDX-License-Identifier: MIT
// Copyright 2026 The Kelmory developers

#pragma once

// The two "R" buttons as assistive technology reads them: with no access key. Neither has
// one of its own, and Qt would offer them their frame's ("&Rotate"), whose Alt+R moves the
// focus to whichever control of the frame last had it, not to them.

class QObject;

namespace kelmory {

// For the buttons named cmdTop_1 and cmdBottom_1. Once for the application, after the
// QApplication is made; later calls change nothing.
void ReadTurnRightButtonsWithoutAccessKey();
// Makes Qt read `object` afresh, through the factories: a button may have been read while it
// was being made (its caption is set then), before it had its name.
void ReadAfresh(QObject* object);

} // namespace kelmory
