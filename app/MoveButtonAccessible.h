// SPDX-License-Identifier: MIT
// Copyright 2026 The Kelmory developers

#pragma once

// The move buttons ("L", "R", "Up", "Down", "Undo") as assistive technology reads them: push
// buttons that also speak, through a one-line text of their own (see SpokenText.h), what the
// move they made changed, since a screen reader follows the control that has the keyboard.
// Each advertises only an access key that leads to it: the "R" buttons none, since they have
// none of their own and their frame's Alt+R moves the focus to whichever control of the frame
// last had it.

class QObject;
class QWidget;

namespace kelmory {

// For the buttons named cmdTop_*, cmdBottom_*, cmdSlide_* and cmdUndo. Once for the
// application, after the QApplication is made; later calls change nothing.
void MakeMoveButtonsSpeak();
// Whether `control` is one of the move buttons.
bool IsMoveButton(const QWidget* control);
// Makes Qt read `object` afresh, through the factories: a button may have been read while it
// was being made (its caption is set then), before it had its name.
void ReadAfresh(QObject* object);

} // namespace kelmory
