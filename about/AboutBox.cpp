// SPDX-License-Identifier: MIT
// Copyright 2026 The Kelmory developers

#include "AboutBox.h"

#include "about/Version.h"
#include "dialogs/GameDialogs.h"
#include "dialogs/WindowDesign.h"

#include <QLabel>
#include <QPainter>
#include <QPushButton>

namespace kelmory {

namespace {

QLabel* Label(QWidget* parent, const char* name, QRect geometry, const QFont& font) {
    auto* label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setGeometry(geometry);
    label->setFont(font);
    label->setWordWrap(true);
    return label;
}

QPushButton* Button(QWidget* parent, const char* name, const QString& caption, QRect geometry) {
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setGeometry(geometry);
    button->setFont(TahomaFont(CaptionPixels, true));
    return button;
}

// An etched line across the box: a grey line with a white one, two pixels wide, below it.
class EtchedSeparator final : public QWidget {
public:
    explicit EtchedSeparator(QWidget* parent) : QWidget(parent) {
        setObjectName(QStringLiteral("Line1"));
        setGeometry(0, 2685 / 15, 4950 / 15, 3);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setPen(QPen(QColor(128, 128, 128), 1));
        painter.drawLine(90 / 15, 0, 4844 / 15, 0);
        painter.fillRect(QRect(QPoint(105 / 15, 1), QPoint(4844 / 15, 2)), Qt::white);
    }
};

} // namespace

AboutBox::AboutBox(QWidget* owner, GameDialogs& dialogs, SysInfoPlatform& platform)
    : QDialog(owner, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                         Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      dialogs_(dialogs), platform_(platform) {
    setObjectName(QStringLiteral("frmAbout"));
    setFixedSize(4950 / 15, 3870 / 15);
    setWindowIcon(QIcon(QStringLiteral(":/assets/icon.bmp")));
    QPalette black = palette();
    black.setColor(QPalette::WindowText, Qt::black);

    picIcon_ = Label(this, "picIcon", Twips(532, 240, 540, 540), font());
    picIcon_->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    picIcon_->setLineWidth(2);
    picIcon_->setAlignment(Qt::AlignCenter);
    picIcon_->setPixmap(QPixmap(QStringLiteral(":/assets/icon.bmp")));
    lblTitle_ = Label(this, "lblTitle", Twips(1372, 240, 3045, 360), TahomaFont(16, true));
    lblVersion_ =
        Label(this, "lblVersion", Twips(1372, 600, 3045, 225), TahomaFont(CaptionPixels, true));
    lblDescription_ = Label(this, "lblDescription", Twips(532, 1125, 3885, 1410),
                            TahomaFont(CaptionPixels, true));
    lblDescription_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    lblDescription_->setPalette(black);
    new EtchedSeparator(this);
    lblDisclaimer_ = Label(this, "lblDisclaimer", Twips(240, 2918, 2610, 690),
                           TimesNewRomanFont(CaptionPixels, false));
    lblDisclaimer_->setPalette(black);
    lblDisclaimer_->setText(QStringLiteral("Warning:  The puzzles we have created are challenging "
                                           "beyond belief!  Play at your sanity's risk!"));
    cmdOK_ = Button(this, "cmdOK", QStringLiteral("OK"), Twips(3089, 2865, 1620, 345));
    cmdSysInfo_ =
        Button(this, "cmdSysInfo", QStringLiteral("&System Info..."), Twips(3089, 3315, 1620, 345));
    // OK is the default button, and Esc closes the box as it does.
    cmdOK_->setDefault(true);
    cmdSysInfo_->setAutoDefault(false);
    connect(cmdOK_, &QPushButton::clicked, this, &QDialog::accept);
    connect(cmdSysInfo_, &QPushButton::clicked, this, [this] { startSystemInfo(); });
    fillTexts();
}

QString AboutBox::CreditText() {
    return QStringLiteral("Morvane 3D Puzzles\r\n"
                          "A cylinder of snakes to set right.\r\n"
                          "\r\n"
                          "Made by the Kelmory team.");
}

void AboutBox::fillTexts() {
    const QString title = QString::fromLatin1(ApplicationTitle);
    setWindowTitle(QStringLiteral("About ") + title);
    lblVersion_->setText(QStringLiteral("Version %1.%2.%3")
                             .arg(VersionMajor)
                             .arg(VersionMinor)
                             .arg(VersionRevision));
    lblTitle_->setText(title);
    lblDescription_->setText(DisplayText(CreditText()));
}

void AboutBox::startSystemInfo() {
    if (!StartSysInfo(platform_)) {
        dialogs_.ShowMessage(this, QString::fromLatin1(ApplicationTitle),
                             QStringLiteral("System Information Is Unavailable At This Time"));
    }
}

} // namespace kelmory
