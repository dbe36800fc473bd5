// SPDX-License-Identifier: MIT
// Copyright 2026 The Kelmory developers

#include "GameDialogs.h"

#include "savefile/PuzzleLink.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QClipboard>
#include <QCompleter>
#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>
#include <functional>

namespace kelmory {

QString DisplayText(QString text) {
    return text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

QString ShownText(const GameText& text) {
    return QString::fromStdString(Translated(text, [](const char* source) {
        return QCoreApplication::translate("Game", source).toStdString();
    }));
}

namespace {

// The file dialog, which puts its name completion away as it closes (see
// PutAwayNameCompletion).
class FileDialog final : public QFileDialog {
public:
    FileDialog(QWidget* owner, std::function<void()> closing)
        : QFileDialog(owner), closing_(std::move(closing)) {}

    void done(int result) override {
        closing_();
        QFileDialog::done(result);
    }

private:
    std::function<void()> closing_;
};

// A box open over the game, modal, with the keyboard given back as it closes.
template <typename Box> int ExecAndReturnKeyboard(Box& box, QWidget* owner) {
    const QPointer<QWidget> focused = QApplication::focusWidget();
    const int result = box.exec();
    ReturnKeyboard(owner, focused);
    return result;
}

} // namespace

void ReturnKeyboard(QWidget* owner, QWidget* focused) {
    if (owner == nullptr) {
        return;
    }
    QWidget* window = owner->window();
    if (!window->isVisible()) {
        return;
    }
    if (QApplication::activeWindow() != window) {
        window->activateWindow();
    }
    if (focused != nullptr && focused->window() == window && focused->isEnabled() &&
        focused->isVisible()) {
        focused->setFocus(Qt::ActiveWindowFocusReason);
    }
}

QtGameDialogs::QtGameDialogs() = default;
QtGameDialogs::~QtGameDialogs() = default;

void QtGameDialogs::ShowMessage(QWidget* owner, const QString& title, const QString& text) {
    QMessageBox box(QMessageBox::NoIcon, title, DisplayText(text), QMessageBox::Ok, owner);
    box.setTextFormat(Qt::PlainText);
    ExecAndReturnKeyboard(box, owner);
}

bool QtGameDialogs::AskYesNo(QWidget* owner, const QString& title, const QString& text) {
    QMessageBox box(QMessageBox::NoIcon, title, DisplayText(text),
                    QMessageBox::Yes | QMessageBox::No, owner);
    box.setTextFormat(Qt::PlainText);
    return ExecAndReturnKeyboard(box, owner) == QMessageBox::Yes;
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
        dlgFile_ = std::make_unique<FileDialog>(owner, [this] { PutAwayNameCompletion(); });
        dlgFile_->setObjectName(QStringLiteral("dlgFile"));
        dlgFile_->setDefaultSuffix(QStringLiteral("mvn"));
        dlgFile_->setNameFilters(
            {tr("Morvane 3D Saved Puzzle Files (*.mvn *.MVN)"), tr("All Files (*)")});
    }
    dlgFile_->setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dlgFile_->setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    dlgFile_->selectFile(QString());
    const QPointer<QWidget> focused = QApplication::focusWidget();
    const bool chosen =
        dlgFile_->exec() == QDialog::Accepted && !dlgFile_->selectedFiles().isEmpty();
    PutAwayNameCompletion();
    ReturnKeyboard(owner, focused);
    return chosen ? dlgFile_->selectedFiles().constFirst() : QString();
}

QString QtGameDialogs::AskForLink(QWidget* owner) {
    QDialog dialog(owner);
    dialog.setObjectName(QStringLiteral("dlgLink"));
    dialog.setWindowTitle(tr("Open Puzzle Link"));
    auto* line = new QLineEdit(&dialog);
    line->setObjectName(QStringLiteral("txtLink"));
    line->setMaxLength(static_cast<int>(LongestLink));
    line->setPlaceholderText(QStringLiteral("https://…#mode=0&grid=…"));
    line->setMinimumWidth(line->fontMetrics().averageCharWidth() * 96); // a whole link
    auto* label = new QLabel(tr("Paste or type the &link to a puzzle:"), &dialog);
    label->setBuddy(line);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Open | QDialogButtonBox::Cancel,
                                         &dialog);
    QPushButton* open = buttons->button(QDialogButtonBox::Open);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    QObject::connect(line, &QLineEdit::textChanged, open,
                     [open](const QString& text) { open->setEnabled(!text.trimmed().isEmpty()); });
    auto* layout = new QVBoxLayout(&dialog);
    layout->addWidget(label);
    layout->addWidget(line);
    layout->addWidget(buttons);
    const QString offered = QGuiApplication::clipboard()->text().trimmed();
    if (offered.size() <= qsizetype(LongestLink) && LooksLikeLink(offered.toStdString())) {
        line->setText(offered);
        line->selectAll();
    }
    open->setEnabled(!line->text().trimmed().isEmpty());
    return ExecAndReturnKeyboard(dialog, owner) == QDialog::Accepted ? line->text() : QString();
}

// A name typed in the dialog opens the completion's pop-up; Return takes the name completed,
// which opens it again, and the folder, still being read when the dialog closes, may open it
// once more afterwards. Left open over the game, it holds the keyboard until Esc; closed only
// after the dialog, it leaves no window active (the window manager hands the focus back
// before it goes). So as the dialog closes, and again once it has, the completion forgets the
// name typed (so that what is read later reopens nothing) and its pop-up goes.
void QtGameDialogs::PutAwayNameCompletion() {
    for (QCompleter* completion : dlgFile_->findChildren<QCompleter*>()) {
        completion->setCompletionPrefix(QString());
        if (QAbstractItemView* popup = completion->popup()) {
            popup->hide();
        }
    }
}

} // namespace kelmory
