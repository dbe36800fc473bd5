/*
 * Shows a text in a modal Qt message box, after turning its CR LF pairs into single line breaks,
 * and returns once the player has answered.
 */
#include "GameDialogs.h"

#include <QMessageBox>

namespace kelmory {

namespace {

QString ForDisplay(QString text) {
    return text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

} // namespace

void QtGameDialogs::ShowMessage(QWidget* owner, const QString& title, const QString& text) {
    QMessageBox box(QMessageBox::NoIcon, title, ForDisplay(text), QMessageBox::Ok, owner);
    // Otherwise Qt guesses the format, and a text that looks like HTML would be rendered as such.
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

bool QtGameDialogs::AskYesNo(QWidget* owner, const QString& title, const QString& text) {
    QMessageBox box(QMessageBox::NoIcon, title, ForDisplay(text),
                    QMessageBox::Yes | QMessageBox::No, owner);
    box.setTextFormat(Qt::PlainText);
    return box.exec() == QMessageBox::Yes;
}

} // namespace kelmory
