// SPDX-License-Identifier: MIT
// Copyright 2026 The Kelmory developers

#include "GameDialogs.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QMessageBox>

namespace kelmory {

QString DisplayText(QString text) {
    return text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

QString ShownText(const GameText& text) {
    return QString::fromStdString(Translated(text, [](const char* source) {
        return QCoreApplication::translate("Game", source).toStdString();
    }));
}

QtGameDialogs::QtGameDialogs() = default;
QtGameDialogs::~QtGameDialogs() = default;

void QtGameDialogs::ShowMessage(QWidget* owner, const QString& title, const QString& text) {
    QMessageBox box(QMessageBox::NoIcon, title, DisplayText(text), QMessageBox::Ok, owner);
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

bool QtGameDialogs::AskYesNo(QWidget* owner, const QString& title, const QString& text) {
    QMessageBox box(QMessageBox::NoIcon, title, DisplayText(text),
                    QMessageBox::Yes | QMessageBox::No, owner);
    box.setTextFormat(Qt::PlainText);
    return box.exec() == QMessageBox::Yes;
}

QString QtGameDialogs::ChooseFileToSave(QWidget* owner) {
    return ChooseFile(owner, true);
}

QString QtGameDialogs::ChooseFileToOpen(QWidget* owner) {
    return ChooseFile(owner, false);
}

// File names are case-sensitive here, so the puzzle filter matches both spellings of the
// extension. A Save dialog asks before it replaces a file.
QString QtGameDialogs::ChooseFile(QWidget* owner, bool save) {
    if (!dlgFile_) {
        dlgFile_ = std::make_unique<QFileDialog>(owner);
        dlgFile_->setObjectName(QStringLiteral("dlgFile"));
        dlgFile_->setDefaultSuffix(QStringLiteral("mvn"));
        dlgFile_->setNameFilters(
            {tr("Morvane 3D Saved Puzzle Files (*.mvn *.MVN)"), tr("All Files (*)")});
    }
    dlgFile_->setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dlgFile_->setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    dlgFile_->selectFile(QString());
    if (dlgFile_->exec() != QDialog::Accepted || dlgFile_->selectedFiles().isEmpty()) {
        return {};
    }
    return dlgFile_->selectedFiles().constFirst();
}

} // namespace kelmory
