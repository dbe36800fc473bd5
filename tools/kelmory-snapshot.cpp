// SPDX-License-Identifier: MIT
// Copyright 2026 The Kelmory developers

// kelmory-snapshot: draws one frame of the puzzle off screen with the OpenGL backend and
// writes it as a PNG.
//   --mode 0|1        Asps (default) or Boa
//   --grid solved     or 16 comma-separated codes, column by column, rows 0-3 in each
//   --hsb N --vsb N   the view scroll bars (default 0)
//   --code N --offset X  the moving part and its offset (default -1, 0): -1 nothing,
//                     4 * column + row one tile, 16 the top layer, 32 the bottom layer
//   --marks 0|1       the tiles' marks off (default) or on
//   --size WxH        default 480x360
//   --out FILE        the PNG to write (required)

#include "model/BoardFrame.h"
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
    PuzzleMode mode = PuzzleMode::Asps;
    std::optional<TileGrid> grid; // none: the mode's solved layout
    ViewValues view;
    MovingPart moving;
    float offset = 0;
    bool marks = false;
    QSize size{480, 360};
    QString out;
};

// The moving part a number names: -1 nothing, 4 * column + row a tile, 16 the top layer,
// 32 the bottom layer.
std::optional<MovingPart> MovingPartFromCode(int code) {
    if (code == -1) {
        return MovingPart::Nothing();
    }
    if (code >= 0 && code < 16) {
        return MovingPart::Tile(Cell{std::int16_t(code / 4), std::int16_t(code % 4)});
    }
    if (code == 16) {
        return MovingPart::TurningLayer(Layer::Top);
    }
    if (code == 32) {
        return MovingPart::TurningLayer(Layer::Bottom);
    }
    return std::nullopt;
}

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
            const std::optional<PuzzleMode> mode = ModeFromCode(value.toShort(&ok));
            ok = ok && mode.has_value();
            options.mode = mode.value_or(PuzzleMode::Asps);
        } else if (name == "--grid") {
            if (value != "solved") {
                options.grid = ParseGrid(value);
                ok = options.grid.has_value();
            }
        } else if (name == "--hsb") {
            options.view.rotate = value.toShort(&ok);
            ok = ok && options.view.rotate >= -314 && options.view.rotate <= 314;
        } else if (name == "--vsb") {
            options.view.view = value.toShort(&ok);
            ok = ok && options.view.view >= -105 && options.view.view <= 105;
        } else if (name == "--code") {
            const std::optional<MovingPart> moving = MovingPartFromCode(value.toInt(&ok));
            ok = ok && moving.has_value();
            options.moving = moving.value_or(MovingPart::Nothing());
        } else if (name == "--offset") {
            options.offset = value.toFloat(&ok);
        } else if (name == "--marks") {
            const int marks = value.toInt(&ok);
            ok = ok && (marks == 0 || marks == 1);
            options.marks = marks == 1;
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
    Options options;
    if (const auto error = Parse(app.arguments(), options)) {
        std::cerr << "kelmory-snapshot: " << error->toStdString() << '\n'
                  << "usage: kelmory-snapshot [--mode 0|1] [--grid solved|c,c,...] [--hsb N] "
                     "[--vsb N] [--code N] [--offset X] [--marks 0|1] [--size WxH] --out FILE\n";
        return 2;
    }
    Frame frame{BoardFrame{{}, options.mode, options.moving, options.offset}, options.view,
                options.marks};
    if (options.grid) {
        frame.board.grid = *options.grid;
    } else {
        SliderHandling model;
        model.ResetPuzzle(options.mode);
        frame.board.grid = model.Grid();
    }

    OffscreenTarget target(options.size);
    PuzzleRenderer renderer([] { return std::make_unique<OpenGLDirectX8>(); });
    if (!renderer.Device().InitDirect3D(&target) || !renderer.Device().BuildVertexBuffer()) {
        std::cerr << "kelmory-snapshot: no OpenGL 3.3 device could be made\n";
        return 1;
    }
    if (const std::optional<std::string> failure = renderer.RenderPuzzle(frame)) {
        std::cerr << "kelmory-snapshot: " << *failure << '\n';
        return 1;
    }
    if (!GrabFrame(renderer.Device().D3DDevice()).save(options.out, "PNG")) {
        std::cerr << "kelmory-snapshot: cannot write " << options.out.toStdString() << '\n';
        return 1;
    }
    return 0;
}
