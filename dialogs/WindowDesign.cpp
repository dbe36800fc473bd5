// SPDX-License-Identifier: MIT
// Copyright 2026 The Kelmory developers

#include "WindowDesign.h"

#include <QFontDatabase>
#include <QPixmap>

namespace kelmory {

namespace {

// Builds the fonts and the icon that the game's windows share. The Tahoma family is settled once,
// on first use, and later fonts of that kind reuse the answer. The icon is made in two steps: the
// pictures are decoded as QImage, which may happen off the GUI thread, and then turned into
// pixmaps, which belongs on it.
QString TahomaFamily() {
    static const QString family = [] {
        for (const char* file :
             {"/usr/share/wine/fonts/tahoma.ttf", "/usr/share/wine/fonts/tahomabd.ttf"}) {
            QFontDatabase::addApplicationFont(QString::fromLatin1(file));
        }
        // Asked only after both files have been offered, so a Tahoma installed elsewhere counts
        // too, and a file that is absent needs no handling of its own.
        return QFontDatabase::hasFamily(QStringLiteral("Tahoma")) ? QStringLiteral("Tahoma")
                                                                  : QStringLiteral("DejaVu Sans");
    }();
    return family;
}

} // namespace

QFont TahomaFont(int pixels, bool bold) {
    QFont font(TahomaFamily());
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

QIcon GameIcon() {
    return GameIcon(ReadGameIconPictures());
}

std::vector<QImage> ReadGameIconPictures() {
    std::vector<QImage> pictures;
    for (int size : {32, 48, 64, 128, 256}) {
        pictures.emplace_back(QStringLiteral(":/assets/icons/kelmory-%1.png").arg(size));
    }
    return pictures;
}

QIcon GameIcon(const std::vector<QImage>& pictures) {
    QIcon icon;
    for (const QImage& picture : pictures) {
        icon.addPixmap(QPixmap::fromImage(picture));
    }
    return icon;
}

QFont TimesNewRomanFont(int pixels, bool italic) {
    QFont font(QStringLiteral("Times New Roman"));
    font.setStyleHint(QFont::Serif);
    font.setPixelSize(pixels);
    font.setItalic(italic);
    font.setBold(false);
    return font;
}

} // namespace kelmory
