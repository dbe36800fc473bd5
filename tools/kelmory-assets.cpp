// SPDX-License-Identifier: MIT
// Copyright 2026 The Kelmory developers

// kelmory-assets DIR: draws the game's splash picture and window icon with the game's own
// renderer, off screen, and writes them into DIR as splash.bmp (480 x 360) and icon.bmp
// (32 x 32), both 24-bit uncompressed bitmaps at 96 dots per inch, and the same icon for the
// desktop as icons/kelmory-N.png at 32, 64, 128 and 256 pixels. Needs a display
// (xvfb-run -a).

#include "model/SliderHandling.h"
#include "render/PuzzleRenderer.h"
#include "render/opengl/OffscreenTarget.h"
#include "render/opengl/OpenGLDirect3D.h"

#include <QDir>
#include <QFile>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>
#include <iostream>

namespace {

using namespace kelmory;

constexpr QRgb Background = 0xFF7F7F7F; // what the renderer clears to

// One frame of the puzzle, solved, in `mode`, seen from the given scroll-bar values.
QImage DrawPuzzle(PuzzleMode mode, ViewValues view, MovingPart moving, float offset) {
    SliderHandling model;
    model.ResetPuzzle(mode);
    OffscreenTarget target(QSize(480, 360));
    PuzzleRenderer renderer([] { return std::make_unique<OpenGLDirectX8>(); });
    if (!renderer.Device().InitDirect3D(&target) || !renderer.Device().BuildVertexBuffer()) {
        return {};
    }
    if (renderer.RenderPuzzle(Frame{BoardFrame{model.Grid(), mode, moving, offset}, view})) {
        return {};
    }
    return GrabFrame(renderer.Device().D3DDevice());
}

// The picture with the renderer's grey turned transparent, so that it can be laid on a
// background of our own.
QImage CutOut(const QImage& frame) {
    QImage cut = frame.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < cut.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(cut.scanLine(y));
        for (int x = 0; x < cut.width(); ++x) {
            if (line[x] == Background) {
                line[x] = 0;
            }
        }
    }
    return cut;
}

QRect Opaque(const QImage& image) {
    QRect box;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(image.pixel(x, y)) != 0) {
                box |= QRect(x, y, 1, 1);
            }
        }
    }
    return box;
}

void Backdrop(QPainter& painter, QRect area) {
    QRadialGradient glow(area.center(), area.width() * 0.75);
    glow.setColorAt(0, QColor(0x3C, 0x4A, 0x3A));
    glow.setColorAt(1, QColor(0x10, 0x16, 0x12));
    painter.fillRect(area, glow);
}

QImage Splash(const QImage& asps, const QImage& boa) {
    QImage splash(480, 360, QImage::Format_RGB32);
    QPainter painter(&splash);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    Backdrop(painter, splash.rect());

    // The two modes side by side, each cut to the puzzle itself and fitted below the title.
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const auto place = [&painter](const QImage& puzzle, int centreX) {
        const QImage fitted = puzzle.copy(Opaque(puzzle))
                                  .scaled(200, 232, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        painter.drawImage(QPoint(centreX - fitted.width() / 2, 118), fitted);
    };
    place(asps, 135);
    place(boa, 345);

    painter.setPen(QColor(0xE8, 0xD8, 0x9A));
    QFont family(QStringLiteral("DejaVu Sans"));
    family.setPixelSize(15);
    family.setLetterSpacing(QFont::AbsoluteSpacing, 3);
    painter.setFont(family);
    painter.drawText(QRect(0, 18, 480, 22), Qt::AlignCenter, QStringLiteral("MORVANE 3D PUZZLES"));

    QFont title(QStringLiteral("Liberation Serif"));
    title.setPixelSize(56);
    title.setBold(true);
    title.setItalic(true);
    painter.setFont(title);
    painter.setPen(QColor(0, 0, 0, 140));
    painter.drawText(QRect(3, 43, 480, 66), Qt::AlignCenter, QStringLiteral("Kelmory"));
    painter.setPen(QColor(0xF4, 0xC8, 0x3C));
    painter.drawText(QRect(0, 40, 480, 66), Qt::AlignCenter, QStringLiteral("Kelmory"));
    return splash;
}

// The Boa puzzle on the backdrop, `size` pixels square with a margin of one in sixteen.
QImage Icon(const QImage& boa, int size) {
    QImage icon(size, size, QImage::Format_RGB32);
    QPainter painter(&icon);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    Backdrop(painter, icon.rect());
    const int inner = size - size / 8;
    const QImage puzzle =
        boa.copy(Opaque(boa)).scaled(inner, inner, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    painter.drawImage(QPoint((size - puzzle.width()) / 2, (size - puzzle.height()) / 2), puzzle);
    return icon;
}

void PutLittleEndian(QByteArray& bytes, quint32 value, int size) {
    for (int i = 0; i < size; ++i) {
        bytes.append(static_cast<char>((value >> (8 * i)) & 0xFF));
    }
}

// A Windows bitmap: 14-byte file header, 40-byte information header, 24 bits per pixel,
// uncompressed, rows bottom-up and padded to four bytes, 3780 pixels per metre.
bool WriteBitmap(const QImage& image, const QString& path) {
    const int rowBytes = (image.width() * 3 + 3) / 4 * 4;
    const auto pixelBytes = static_cast<quint32>(rowBytes * image.height());
    QByteArray bytes;
    bytes.append("BM");
    PutLittleEndian(bytes, 54 + pixelBytes, 4);
    PutLittleEndian(bytes, 0, 4);
    PutLittleEndian(bytes, 54, 4);
    PutLittleEndian(bytes, 40, 4);
    PutLittleEndian(bytes, static_cast<quint32>(image.width()), 4);
    PutLittleEndian(bytes, static_cast<quint32>(image.height()), 4);
    PutLittleEndian(bytes, 1, 2);  // planes
    PutLittleEndian(bytes, 24, 2); // bits per pixel
    PutLittleEndian(bytes, 0, 4);  // no compression
    PutLittleEndian(bytes, pixelBytes, 4);
    PutLittleEndian(bytes, 3780, 4);
    PutLittleEndian(bytes, 3780, 4);
    PutLittleEndian(bytes, 0, 4);
    PutLittleEndian(bytes, 0, 4);
    for (int y = image.height() - 1; y >= 0; --y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            bytes.append(static_cast<char>(qBlue(pixel)));
            bytes.append(static_cast<char>(qGreen(pixel)));
            bytes.append(static_cast<char>(qRed(pixel)));
        }
        bytes.append(QByteArray(rowBytes - image.width() * 3, '\0'));
    }
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

} // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::cerr << "usage: kelmory-assets DIR\n";
        return 2;
    }
    const QDir dir(QString::fromLocal8Bit(argv[1]));
    // Turned so that the empty cell, at the top of column 0, faces away.
    const QImage asps = DrawPuzzle(PuzzleMode::Asps, ViewValues{250, 55},
                                   MovingPart::TurningLayer(Layer::Bottom), 0.4f);
    const QImage boa = DrawPuzzle(PuzzleMode::Boa, ViewValues{-200, 55}, MovingPart::Nothing(), 0);
    if (asps.isNull() || boa.isNull()) {
        std::cerr << "kelmory-assets: no OpenGL 3.3 device could be made\n";
        return 1;
    }
    const QImage aspsCut = CutOut(asps);
    const QImage boaCut = CutOut(boa);
    bool written =
        WriteBitmap(Splash(aspsCut, boaCut), dir.filePath(QStringLiteral("splash.bmp"))) &&
        WriteBitmap(Icon(boaCut, 32), dir.filePath(QStringLiteral("icon.bmp"))) &&
        dir.mkpath(QStringLiteral("icons"));
    for (int size : {32, 64, 128, 256}) {
        written = written &&
                  Icon(boaCut, size)
                      .save(dir.filePath(QStringLiteral("icons/kelmory-%1.png").arg(size)), "PNG");
    }
    if (!written) {
        std::cerr << "kelmory-assets: cannot write into " << argv[1] << '\n';
        return 1;
    }
    return 0;
}
