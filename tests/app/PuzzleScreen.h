// SPDX-License-Identifier: MIT
// Copyright 2026 The Kelmory developers

#pragma once

// The game window with the mouse on its 3D view: where each cell shows, and clicks and
// drags there, as the window system delivers them.

#include "WindowFixture.h"
#include "render/MatrixBuilders.h"
#include "render/Picking.h"
#include "render/Placement.h"

#include <QWheelEvent>

namespace kelmory::testing {

class PuzzleScreenTest : public WindowTest {
protected:
    using WindowTest::Click;

    // A point of a cell's face, off its middle, in the 3D window's own coordinates.
    QPoint On(Cell cell) const {
        const D3DMatrix place =
            MatrixMultiply(MatrixTranslation(0, RowHeight(cell.row), PlateLift),
                           MatrixRotationYawPitchRoll(ColumnAngle(cell.column), 0, 0));
        const Vector4 face = TransformPoint(MakeVector(0.3f, 0.3f, 1), place);
        const QSize pixels = Window3D()->PixelSize();
        const ViewPoint at =
            Project(window->View(), ViewSize{double(pixels.width()), double(pixels.height())},
                    MakeVector(face.x, face.y, face.z));
        const qreal ratio = Window3D()->devicePixelRatio();
        return QPoint(int(at.x / ratio), int(at.y / ratio));
    }

    void Click(QPoint at) {
        QTest::mouseClick(Window3D(), Qt::LeftButton, Qt::NoModifier, at);
        QCoreApplication::processEvents();
    }

    // A drag with the left button, in a few steps.
    void Drag(QPoint from, QPoint by) {
        QTest::mousePress(Window3D(), Qt::LeftButton, Qt::NoModifier, from);
        constexpr int Steps = 6;
        for (int step = 1; step <= Steps; ++step) {
            QTest::mouseMove(Window3D(), from + by * step / Steps);
        }
        QTest::mouseRelease(Window3D(), Qt::LeftButton, Qt::NoModifier, from + by);
        QCoreApplication::processEvents();
    }

    // Moves the view scroll bars to these values (they hold them negated).
    void SetView(ViewValues view) {
        Find<QScrollBar>("hsbRotate")->setValue(-view.rotate);
        Find<QScrollBar>("vsbView")->setValue(-view.view);
    }
};

} // namespace kelmory::testing
