// SPDX-License-Identifier: MIT
// Copyright 2026 The Kelmory developers

#pragma once

// The game's message boxes and its file dialog, behind a seam: the game shows Qt's, tests
// answer them from a script so that no modal box ever waits for a person.

#include "game/GameText.h"

#include <QCoreApplication>
#include <QString>
#include <memory>
#include <vector>

class QFileDialog;
class QWidget;

namespace kelmory {

// The game writes its texts with CR LF line breaks; shown on screen, each is one break.
QString DisplayText(QString text);

// A text of the game's as the player reads it: translated where a translation is loaded,
// with its arguments filled in.
QString ShownText(const GameText& text);

// The English source of every text of the game's, for the translation tools (see
// GameTextSources.cpp).
const std::vector<const char*>& GameTextSources();

// After a box over the game has closed: the keyboard goes back to the owner's window, to the
// control that had it before (if it can still take it), even where the window manager, or
// a pop-up that the box left, has not given the window back its activation.
void ReturnKeyboard(QWidget* owner, QWidget* focused);

class GameDialogs {
public:
    virtual ~GameDialogs() = default;
    // A message with an OK button only.
    virtual void ShowMessage(QWidget* owner, const QString& title, const QString& text) = 0;
    // A question with Yes and No buttons; true for Yes.
    virtual bool AskYesNo(QWidget* owner, const QString& title, const QString& text) = 0;
    // The saved puzzle file chosen to write or to read; empty when the player cancels.
    virtual QString ChooseFileToSave(QWidget* owner) = 0;
    virtual QString ChooseFileToOpen(QWidget* owner) = 0;
    // A puzzle's link, pasted or typed by the player; empty when the player cancels.
    virtual QString AskForLink(QWidget* owner) = 0;
};

// Qt's message boxes, and one file dialog, `dlgFile`, for both saving and loading.
class QtGameDialogs final : public GameDialogs {
    Q_DECLARE_TR_FUNCTIONS(QtGameDialogs)

public:
    QtGameDialogs();
    ~QtGameDialogs() override;
    void ShowMessage(QWidget* owner, const QString& title, const QString& text) override;
    bool AskYesNo(QWidget* owner, const QString& title, const QString& text) override;
    QString ChooseFileToSave(QWidget* owner) override;
    QString ChooseFileToOpen(QWidget* owner) override;
    // "Open Puzzle Link", `dlgLink`: a line to paste the link into, offering the one on the
    // clipboard if it is one.
    QString AskForLink(QWidget* owner) override;

private:
    QString ChooseFile(QWidget* owner, bool save);
    void PutAwayNameCompletion();
    std::unique_ptr<QFileDialog> dlgFile_;
};

} // namespace kelmory
