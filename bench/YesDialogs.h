// SPDX-License-Identifier: MIT
// Copyright 2026 The Kelmory developers

#pragma once

// The dialogs of a game that plays on by itself in a benchmark: Yes to every question
// (another puzzle after a solve, a new puzzle, a change of mode), every file dialog and link cancelled.

#include "dialogs/GameDialogs.h"

namespace kelmory {

class YesDialogs final : public GameDialogs {
public:
    void ShowMessage(QWidget*, const QString&, const QString&) override {}
    bool AskYesNo(QWidget*, const QString&, const QString&) override { return true; }
    QString ChooseFileToSave(QWidget*) override { return {}; }
    QString ChooseFileToOpen(QWidget*) override { return {}; }
    QString AskForLink(QWidget*) override { return {}; }
};

} // namespace kelmory
