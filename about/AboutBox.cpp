// SPDX-License-Identifier: MIT
// Copyright 2026 The Kelmory developers

#include "AboutBox.h"

#include "game/AboutTexts.h"
#include "dialogs/GameDialogs.h"
#include "dialogs/WindowDesign.h"

#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <algorithm>
#include <cmath>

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

// The credits and the warning are black, as they have always been. On a dark theme black on
// the dialog's own background cannot be read: there such a label gets a light background of
// its own, so that black stays readable (at least 4.5 : 1, as the web's guidelines ask).
void KeepBlackTextReadable(QLabel* label) {
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, Qt::black);
    if (ContrastRatio(Qt::black, palette.color(QPalette::Window)) < 4.5) {
        palette.setColor(QPalette::Window, QColor(240, 240, 240));
        label->setAutoFillBackground(true);
    }
    label->setPalette(palette);
}

} // namespace

double ContrastRatio(const QColor& a, const QColor& b) {
    // Relative luminance of an sRGB colour.
    const auto luminance = [](const QColor& colour) {
        const auto linear = [](double channel) {
            return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) +
               0.0722 * linear(colour.blueF());
    };
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

AboutBox::AboutBox(QWidget* owner, GameDialogs& dialogs, SysInfoPlatform& platform)
    : QDialog(owner, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                         Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      dialogs_(dialogs), platform_(platform) {
    setObjectName(QStringLiteral("frmAbout"));
    setFixedSize(4950 / 15, 3870 / 15);
    setWindowIcon(GameIcon());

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
    KeepBlackTextReadable(lblDescription_);
    new EtchedSeparator(this);
    lblDisclaimer_ = Label(this, "lblDisclaimer", Twips(240, 2918, 2610, 690),
                           TimesNewRomanFont(CaptionPixels, false));
    KeepBlackTextReadable(lblDisclaimer_);
    cmdOK_ = Button(this, "cmdOK", tr("OK"), Twips(3089, 2865, 1620, 345));
    cmdSysInfo_ = Button(this, "cmdSysInfo", tr("&System Info..."), Twips(3089, 3315, 1620, 345));
    // OK is the default button, and Esc closes the box as it does.
    cmdOK_->setDefault(true);
    cmdSysInfo_->setAutoDefault(false);
    connect(cmdOK_, &QPushButton::clicked, this, &QDialog::accept);
    connect(cmdSysInfo_, &QPushButton::clicked, this, [this] { startSystemInfo(); });
    fillTexts();
}

void AboutBox::fillTexts() {
    const AboutTexts texts = AboutBoxTexts();
    setWindowTitle(ShownText(texts.caption));
    lblTitle_->setText(ShownText(texts.title));
    lblVersion_->setText(ShownText(texts.version));
    lblDescription_->setText(DisplayText(ShownText(texts.credit)));
    lblDisclaimer_->setText(ShownText(texts.disclaimer));
}

void AboutBox::startSystemInfo() {
    if (!StartSysInfo(platform_)) {
        dialogs_.ShowMessage(this, QString::fromLatin1(ApplicationTitle),
                             ShownText(AboutBoxTexts().systemInfoUnavailable));
    }
}

} // namespace kelmory
