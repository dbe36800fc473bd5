// SPDX-License-Identifier: MIT
// Copyright 2026 The Kelmory developers

// kelmory-assets DIR: draws the game's splash picture and window icon with the game's own
// renderer, off screen, and writes them into DIR as splash.bmp (480 x 360) and icon.bmp
// (32 x 32), both 24-bit uncompressed bitmaps at 96 dots per inch; the splash for screens
// of twice the density as splash@2x.png (960 x 720); and the same icon for the desktop as
// icons/kelmory-N.png at 32, 48, 64, 128 and 256 pixels and as the drawing
// icons/kelmory.svg. Needs a display (xvfb-run -a).

#include "geometry/SliderConstruct.h"
#include "model/SliderHandling.h"
#include "render/MatrixBuilders.h"
#include "render/PuzzleRenderer.h"
#include "render/opengl/OffscreenTarget.h"
#include "render/opengl/OpenGLDirect3D.h"
#include "render/recording/RecordingDirect3D.h"

#include <QDir>
#include <QFile>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPolygonF>
#include <QRadialGradient>
#include <algorithm>
#include <cstdio>
#include <iostream>
#include <map>
#include <sstream>

namespace {

using namespace kelmory;

constexpr QRgb Background = 0xFF7F7F7F; // what the renderer clears to
constexpr QSize FrameSize(480, 360);    // the 3D view's size

// One frame of the puzzle, solved, in `mode`, seen from the given scroll-bar values, drawn
// at `scale` times the 3D view's size.
QImage DrawPuzzle(PuzzleMode mode, ViewValues view, MovingPart moving, float offset,
                  int scale = 1) {
    SliderHandling model;
    model.ResetPuzzle(mode);
    OffscreenTarget target(FrameSize * scale);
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

// The splash, laid out on 480 x 360 and drawn with `scale` pixels to each of those; the
// puzzles are frames drawn at that scale.
QImage Splash(const QImage& asps, const QImage& boa, int scale = 1) {
    QImage splash(FrameSize * scale, QImage::Format_RGB32);
    splash.setDevicePixelRatio(scale);
    QPainter painter(&splash);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    Backdrop(painter, QRect(QPoint(0, 0), FrameSize));

    // The two modes side by side, each cut to the puzzle itself and fitted below the title.
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const auto place = [&painter, scale](const QImage& puzzle, int centreX) {
        QImage fitted =
            puzzle.copy(Opaque(puzzle))
                .scaled(QSize(200, 232) * scale, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        fitted.setDevicePixelRatio(scale);
        const int width = fitted.width() / scale;
        painter.drawImage(QPoint(centreX - width / 2, 118), fitted);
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

// ---- The icon as a drawing -------------------------------------------------------------

// A triangle of the frame as it lands in the 3D view: corners in pixels, its depth, its
// colour.
struct ScreenTriangle {
    std::array<QPointF, 3> corners;
    std::array<double, 3> depths{}; // of each corner, 0 at the near plane to 1 at the far one
    double depth = 0;               // their mean
    QRgb colour = 0;
};

QPointF OnScreen(const Vector4& clip) {
    return QPointF((clip.x / clip.w + 1) / 2 * FrameSize.width(),
                   (1 - clip.y / clip.w) / 2 * FrameSize.height());
}

QRgb MeanColour(const PuzzleVertex& a, const PuzzleVertex& b, const PuzzleVertex& c) {
    const auto mean = [&](int shift) {
        return static_cast<int>(
            ((a.colour >> shift & 0xFF) + (b.colour >> shift & 0xFF) + (c.colour >> shift & 0xFF)) /
            3);
    };
    return qRgb(mean(16), mean(8), mean(0));
}

// The triangles the game draws for this frame, as its own frame drawer asks for them (its
// calls recorded), each one facing the eye: the device culls counter-clockwise triangles,
// and every other triangle of a strip runs the other way round.
std::vector<ScreenTriangle> FrameTriangles(const Frame& frame) {
    const auto log = std::make_shared<CallLog>();
    PuzzleRenderer renderer([log] { return std::make_unique<RecordingDirectX8>(log); });
    if (!renderer.Device().InitDirect3D(nullptr) || !renderer.Device().BuildVertexBuffer() ||
        renderer.RenderPuzzle(frame)) {
        return {};
    }
    const std::vector<PuzzleVertex> vertices = SliderConstruct().AssembleVertices();
    D3DMatrix view = MatrixIdentity();
    D3DMatrix projection = MatrixIdentity();
    std::vector<ScreenTriangle> triangles;
    for (const RecordedCall& call : log->calls) {
        if (call.name == "SetTransform" && call.args[0] == double(TransformState::View)) {
            view = call.matrix;
        } else if (call.name == "SetTransform" &&
                   call.args[0] == double(TransformState::Projection)) {
            projection = call.matrix;
        } else if (call.name == "DrawPrimitive") {
            const D3DMatrix transform =
                MatrixMultiply(MatrixMultiply(call.world, view), projection);
            const auto start = static_cast<std::size_t>(call.args[1]);
            const auto count = static_cast<std::size_t>(call.args[2]);
            for (std::size_t i = 0; i < count; ++i) {
                std::array<std::size_t, 3> at{start + i, start + i + 1, start + i + 2};
                if (i % 2 == 1) {
                    std::swap(at[0], at[1]);
                }
                ScreenTriangle triangle;
                for (std::size_t k = 0; k < 3; ++k) {
                    const PuzzleVertex& v = vertices.at(at[k]);
                    const Vector4 clip = TransformPoint(MakeVector(v.x, v.y, v.z), transform);
                    triangle.corners[k] = OnScreen(clip);
                    triangle.depths[k] = clip.z / clip.w;
                    triangle.depth += triangle.depths[k] / 3;
                }
                const QPointF ab = triangle.corners[1] - triangle.corners[0];
                const QPointF ac = triangle.corners[2] - triangle.corners[0];
                if (ab.x() * ac.y() - ab.y() * ac.x() <= 0) {
                    continue; // counter-clockwise on screen, or edge-on
                }
                triangle.colour =
                    MeanColour(vertices.at(at[0]), vertices.at(at[1]), vertices.at(at[2]));
                triangles.push_back(triangle);
            }
        }
    }
    return triangles;
}

// The triangles the device would show somewhere, in an order for painting them one over
// the other: each one is drawn into a depth buffer of `scale` times the view's size, those
// that win no pixel are dropped, and where two overlap, the one that is nearer on more of
// their common pixels is painted later. (Sorted by depth alone, long wall triangles would
// cover the faces beside them and the black column would show through the plates.)
std::vector<ScreenTriangle> PaintingOrder(const std::vector<ScreenTriangle>& triangles, int scale) {
    const int width = FrameSize.width() * scale;
    const int height = FrameSize.height() * scale;
    std::vector<float> depth(static_cast<std::size_t>(width * height), 2.0f);
    std::vector<int> winner(depth.size(), -1);
    // For a pair (a, b) with a < b: how many more pixels show b in front of a than behind.
    std::map<std::pair<int, int>, int> bInFront;
    for (std::size_t t = 0; t < triangles.size(); ++t) {
        const int index = static_cast<int>(t);
        std::array<QPointF, 3> p;
        for (std::size_t k = 0; k < 3; ++k) {
            p[k] = triangles[t].corners[k] * scale;
        }
        const QRectF bounds = QPolygonF({p[0], p[1], p[2]}).boundingRect();
        const double area = (p[1].x() - p[0].x()) * (p[2].y() - p[0].y()) -
                            (p[1].y() - p[0].y()) * (p[2].x() - p[0].x());
        for (int y = std::max(0, int(bounds.top()));
             y <= std::min(height - 1, int(bounds.bottom())); ++y) {
            for (int x = std::max(0, int(bounds.left()));
                 x <= std::min(width - 1, int(bounds.right())); ++x) {
                const QPointF at(x + 0.5, y + 0.5);
                // The pixel's centre inside the triangle: all three edge functions agree.
                const auto edge = [&at](const QPointF& a, const QPointF& b) {
                    return (b.x() - a.x()) * (at.y() - a.y()) - (b.y() - a.y()) * (at.x() - a.x());
                };
                const double w0 = edge(p[1], p[2]) / area;
                const double w1 = edge(p[2], p[0]) / area;
                const double w2 = edge(p[0], p[1]) / area;
                if (w0 < 0 || w1 < 0 || w2 < 0) {
                    continue;
                }
                const auto pixel = static_cast<std::size_t>(y * width + x);
                const std::array<double, 3>& z = triangles[t].depths;
                const auto here = static_cast<float>(w0 * z[0] + w1 * z[1] + w2 * z[2]);
                const bool nearer = here < depth[pixel];
                if (const int other = winner[pixel]; other >= 0 && other != index) {
                    // `index` is the larger of the two: it is b.
                    bInFront[{other, index}] += nearer ? 1 : -1;
                }
                if (nearer) {
                    depth[pixel] = here;
                    winner[pixel] = index;
                }
            }
        }
    }
    std::vector<bool> shown(triangles.size(), false);
    for (int w : winner) {
        if (w >= 0) {
            shown[static_cast<std::size_t>(w)] = true;
        }
    }

    // Painted after: for each triangle, those in front of it; and how many are behind it.
    std::vector<std::vector<std::size_t>> inFront(triangles.size());
    std::vector<int> behind(triangles.size(), 0);
    for (const auto& [pair, votes] : bInFront) {
        const auto a = static_cast<std::size_t>(pair.first);
        const auto b = static_cast<std::size_t>(pair.second);
        if (votes == 0 || !shown[a] || !shown[b]) {
            continue;
        }
        const auto [back, front] = votes > 0 ? std::pair{a, b} : std::pair{b, a};
        inFront[back].push_back(front);
        ++behind[front];
    }
    // Farthest first among those free to go; where the overlaps go round in a circle, the
    // farthest of the rest goes anyway.
    std::vector<std::size_t> waiting;
    for (std::size_t t = 0; t < triangles.size(); ++t) {
        if (shown[t]) {
            waiting.push_back(t);
        }
    }
    std::sort(waiting.begin(), waiting.end(), [&triangles](std::size_t a, std::size_t b) {
        return triangles[a].depth > triangles[b].depth;
    });
    std::vector<ScreenTriangle> ordered;
    std::vector<bool> painted(triangles.size(), false);
    while (ordered.size() < waiting.size()) {
        auto next = std::find_if(waiting.begin(), waiting.end(),
                                 [&](std::size_t t) { return !painted[t] && behind[t] == 0; });
        if (next == waiting.end()) {
            next = std::find_if(waiting.begin(), waiting.end(),
                                [&](std::size_t t) { return !painted[t]; });
        }
        painted[*next] = true;
        ordered.push_back(triangles[*next]);
        for (std::size_t front : inFront[*next]) {
            --behind[front];
        }
    }
    return ordered;
}

std::string Hex(QRgb colour) {
    char text[16];
    std::snprintf(text, sizeof text, "#%02x%02x%02x", qRed(colour), qGreen(colour), qBlue(colour));
    return text;
}

// The icon as an SVG drawing of `size` units: the backdrop of the bitmaps, and on it the
// frame's triangles in their painting order; fitted as the bitmaps fit the picture. Each is
// outlined in its own colour, so that no seam shows between neighbours.
std::string IconDrawing(const Frame& frame, int size) {
    const std::vector<ScreenTriangle> triangles = PaintingOrder(FrameTriangles(frame), 2);
    if (triangles.empty()) {
        return {};
    }
    QRectF box;
    for (const ScreenTriangle& triangle : triangles) {
        for (const QPointF& corner : triangle.corners) {
            box |= QRectF(corner, QSizeF(0, 0)).normalized().adjusted(0, 0, 1e-3, 1e-3);
        }
    }
    const double inner = size - size / 8.0;
    const double scale = inner / std::max(box.width(), box.height());
    const QPointF shift((size - box.width() * scale) / 2, (size - box.height() * scale) / 2);

    std::ostringstream svg;
    svg.precision(4);
    svg << "<svg xmlns='http://www.w3.org/2000/svg' width='" << size << "' height='" << size
        << "' viewBox='0 0 " << size << ' ' << size << "'>\n"
        << "<defs><radialGradient id='glow' cx='50%' cy='50%' r='75%'>"
        << "<stop offset='0' stop-color='#3c4a3a'/><stop offset='1' stop-color='#101612'/>"
        << "</radialGradient></defs>\n"
        << "<rect width='" << size << "' height='" << size << "' fill='url(#glow)'/>\n"
        << "<g stroke-width='" << size / 256.0 << "' stroke-linejoin='round'>\n";
    // Neighbours in the drawing order that share a colour share one path.
    for (std::size_t i = 0; i < triangles.size();) {
        const QRgb colour = triangles[i].colour;
        svg << "<path fill='" << Hex(colour) << "' stroke='" << Hex(colour) << "' d='";
        for (; i < triangles.size() && triangles[i].colour == colour; ++i) {
            char command = 'M';
            for (const QPointF& corner : triangles[i].corners) {
                const QPointF at = (corner - box.topLeft()) * scale + shift;
                svg << command << at.x() << ' ' << at.y();
                command = 'L';
            }
            svg << 'Z';
        }
        svg << "'/>\n";
    }
    svg << "</g>\n</svg>\n";
    return svg.str();
}

// ---- Bitmaps -----------------------------------------------------------------------------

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
    const ViewValues aspsView{250, 55};
    const MovingPart aspsMoving = MovingPart::TurningLayer(Layer::Bottom);
    const float aspsOffset = 0.4f;
    const ViewValues boaView{-200, 55};
    const QImage asps = DrawPuzzle(PuzzleMode::Asps, aspsView, aspsMoving, aspsOffset);
    const QImage boa = DrawPuzzle(PuzzleMode::Boa, boaView, MovingPart::Nothing(), 0);
    const QImage asps2 = DrawPuzzle(PuzzleMode::Asps, aspsView, aspsMoving, aspsOffset, 2);
    const QImage boa2 = DrawPuzzle(PuzzleMode::Boa, boaView, MovingPart::Nothing(), 0, 2);
    if (asps.isNull() || boa.isNull() || asps2.isNull() || boa2.isNull()) {
        std::cerr << "kelmory-assets: no OpenGL 3.3 device could be made\n";
        return 1;
    }
    const QImage aspsCut = CutOut(asps);
    const QImage boaCut = CutOut(boa);
    bool written =
        WriteBitmap(Splash(aspsCut, boaCut), dir.filePath(QStringLiteral("splash.bmp"))) &&
        Splash(CutOut(asps2), CutOut(boa2), 2)
            .save(dir.filePath(QStringLiteral("splash@2x.png")), "PNG") &&
        WriteBitmap(Icon(boaCut, 32), dir.filePath(QStringLiteral("icon.bmp"))) &&
        dir.mkpath(QStringLiteral("icons"));
    for (int size : {32, 48, 64, 128, 256}) {
        written = written &&
                  Icon(boaCut, size)
                      .save(dir.filePath(QStringLiteral("icons/kelmory-%1.png").arg(size)), "PNG");
    }
    SliderHandling solved;
    solved.ResetPuzzle(PuzzleMode::Boa);
    const std::string drawing = IconDrawing(
        Frame{BoardFrame{solved.Grid(), PuzzleMode::Boa, MovingPart::Nothing(), 0}, boaView}, 256);
    QFile svg(dir.filePath(QStringLiteral("icons/kelmory.svg")));
    written = written && !drawing.empty() && svg.open(QIODevice::WriteOnly) &&
              svg.write(drawing.data(), qint64(drawing.size())) == qint64(drawing.size());
    if (!written) {
        std::cerr << "kelmory-assets: cannot write into " << argv[1] << '\n';
        return 1;
    }
    return 0;
}
