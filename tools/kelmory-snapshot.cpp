// SPDX-License-Identifier: MIT
// Copyright 2026 The Kelmory developers

// kelmory-snapshot: draws one frame of the puzzle off screen with the OpenGL backend and
// writes it as a PNG.
//   --mode 0|1        Asps (default) or Boa
//   --grid solved     or 16 comma-separated codes, column by column, rows 0-3 in each
//   --hsb N --vsb N   the view scroll bars (default 0)
//   --code N --offset X  the moving part and its offset (default -1, 0)
//   --size WxH        default 480x360
//   --out FILE        the PNG to write (required)

#include "model/SliderHandling.h"
#include "render/PuzzleRenderer.h"
#include "render/opengl/OffscreenTarget.h"
#include "render/opengl/OpenGLDirect3D.h"

#include <QGuiApplication>
#include <QImage>
#include <QStringList>
#include <iostream>
#include <optional>

namespace {

using namespace kelmory;

struct Options {
    PuzzleMode mode = AspsMode;
    std::optional<TileGrid> grid; // none: the mode's solved layout
    std::int16_t hsb = 0;
    std::int16_t vsb = 0;
    std::int16_t code = NothingMoves;
    float offset = 0;
    QSize size{480, 360};
    QString out;
};

struct Snapshot final : FrameSource {
    const TileGrid& Grid() const override { return grid; }
    PuzzleMode Mode() const override { return options.mode; }
    std::int16_t RotateValue() const override { return options.hsb; }
    std::int16_t ViewValue() const override { return options.vsb; }
    Options options;
    TileGrid grid;
};

std::optional<TileGrid> ParseGrid(const QString& text) {
    const QStringList codes = text.split(',');
    TileGrid grid;
    if (codes.size() != 16) {
        return std::nullopt;
    }
    for (int i = 0; i < 16; ++i) {
        bool ok = false;
        const int code = codes[i].trimmed().toInt(&ok);
        if (!ok || code < 0 || code > 15) {
            return std::nullopt;
        }
        grid(i / 4, i % 4) = static_cast<std::uint8_t>(code);
    }
    return grid;
}

// Reads the options; an error message, or nothing when they are all good.
std::optional<QString> Parse(const QStringList& args, Options& options) {
    for (int i = 1; i < args.size(); i += 2) {
        const QString& name = args[i];
        if (i + 1 >= args.size()) {
            return name + " needs a value";
        }
        const QString& value = args[i + 1];
        bool ok = true;
        if (name == "--mode") {
            options.mode = static_cast<PuzzleMode>(value.toShort(&ok));
            ok = ok && (options.mode == AspsMode || options.mode == BoaMode);
        } else if (name == "--grid") {
            if (value != "solved") {
                options.grid = ParseGrid(value);
                ok = options.grid.has_value();
            }
        } else if (name == "--hsb") {
            options.hsb = value.toShort(&ok);
            ok = ok && options.hsb >= -314 && options.hsb <= 314;
        } else if (name == "--vsb") {
            options.vsb = value.toShort(&ok);
            ok = ok && options.vsb >= -105 && options.vsb <= 105;
        } else if (name == "--code") {
            options.code = value.toShort(&ok);
        } else if (name == "--offset") {
            options.offset = value.toFloat(&ok);
        } else if (name == "--size") {
            const QStringList parts = value.split('x');
            ok = parts.size() == 2;
            if (ok) {
                bool w = false, h = false;
                options.size = QSize(parts[0].toInt(&w), parts[1].toInt(&h));
                ok = w && h && options.size.width() > 0 && options.size.height() > 0 &&
                     options.size.width() <= 8192 && options.size.height() <= 8192;
            }
        } else if (name == "--out") {
            options.out = value;
        } else {
            return "unknown option " + name;
        }
        if (!ok) {
            return "bad value for " + name + ": " + value;
        }
    }
    if (options.out.isEmpty()) {
        return QString("--out FILE is required");
    }
    return std::nullopt;
}

} // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    Snapshot snapshot;
    if (const auto error = Parse(app.arguments(), snapshot.options)) {
        std::cerr << "kelmory-snapshot: " << error->toStdString() << '\n'
                  << "usage: kelmory-snapshot [--mode 0|1] [--grid solved|c,c,...] [--hsb N] "
                     "[--vsb N] [--code N] [--offset X] [--size WxH] --out FILE\n";
        return 2;
    }
    const Options& options = snapshot.options;
    if (options.grid) {
        snapshot.grid = *options.grid;
    } else {
        SliderHandling model;
        model.ResetPuzzle(options.mode);
        snapshot.grid = model.Grid();
    }

    OffscreenTarget target(options.size);
    PuzzleRenderer renderer([] { return std::make_unique<OpenGLDirectX8>(); }, snapshot);
    std::string failure;
    renderer.SetFailureHandler([&](const std::string& text) { failure = text; });
    if (!renderer.InitDirect3D(&target) || !renderer.BuildVertexBuffer()) {
        std::cerr << "kelmory-snapshot: no OpenGL 3.3 device could be made\n";
        return 1;
    }
    renderer.RenderPuzzle(options.code, options.offset);
    if (!failure.empty()) {
        std::cerr << "kelmory-snapshot: " << failure << '\n';
        return 1;
    }
    if (!GrabFrame(renderer.D3DDevice()).save(options.out, "PNG")) {
        std::cerr << "kelmory-snapshot: cannot write " << options.out.toStdString() << '\n';
        return 1;
    }
    return 0;
}
