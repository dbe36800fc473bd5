#pragma once

// The game's message boxes, behind a seam: the game shows Qt's, tests answer them from a
// script so that no modal box ever waits for a person.

#include <QString>

class QWidget;

namespace kelmory {

// The game's title: the title of its message boxes, and quoted in the close question.
inline const QString ApplicationTitle = QStringLiteral("Kelmory");

class GameDialogs {
public:
    virtual ~GameDialogs() = default;
    // A message with an OK button only.
    virtual void ShowMessage(QWidget* owner, const QString& title, const QString& text) = 0;
    // A question with Yes and No buttons; true for Yes.
    virtual bool AskYesNo(QWidget* owner, const QString& title, const QString& text) = 0;
};

// Qt's message boxes. Texts break lines with CR LF, as the game writes them; each box
// shows that as one line break.
class QtGameDialogs final : public GameDialogs {
public:
    void ShowMessage(QWidget* owner, const QString& title, const QString& text) override;
    bool AskYesNo(QWidget* owner, const QString& title, const QString& text) override;
};

} // namespace kelmory
