// SPDX-License-Identifier: MIT
// Copyright 2026 The Kelmory developers

#include "PuzzleView.h"

#include "render/opengl/PuzzleWindow.h"

#include <QPainter>
#include <QStackedLayout>

namespace kelmory {

// Paints a picture at its natural size from the top left corner; what does not fit is
// clipped.
// On a high-density screen the picture drawn for it is painted, at the same size.
class SplashPage final : public QWidget {
public:
    explicit SplashPage(QWidget* parent) : QWidget(parent) {}
    void SetPictures(const SplashPictures& pictures) {
        pictures_ = pictures;
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.fillRect(rect(), QColor(128, 128, 128));
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawPixmap(0, 0, pictures_.For(painter.device()->devicePixelRatioF()));
    }

private:
    SplashPictures pictures_;
};

PuzzleView::PuzzleView(QWidget* parent)
    : QFrame(parent), pages_(new QStackedLayout(this)), splash_(new SplashPage(this)),
      window3D_(new PuzzleWindow) {
    setObjectName(QStringLiteral("picPuzzle"));
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setLineWidth(2);
    setFocusPolicy(Qt::TabFocus);
    // Mid grey behind everything, as the box is before anything is drawn in it.
    setAutoFillBackground(true);
    QPalette grey = palette();
    grey.setColor(QPalette::Window, QColor(128, 128, 128));
    setPalette(grey);

    container_ = QWidget::createWindowContainer(window3D_, this);
    container_->setObjectName(QStringLiteral("picPuzzle3D"));
    pages_->setContentsMargins(0, 0, 0, 0);
    pages_->addWidget(splash_);
    pages_->addWidget(container_);
    connect(window3D_, &PuzzleWindow::repaintNeeded, this, &PuzzleView::repaintNeeded);
}

// The 3D window takes the box's size at once, even while the splash hides it. Left to the
// stacked pages, its container would keep a hidden widget's 100 x 30 until it is shown, and
// the device made for it at start-up would draw its first frame into a buffer that small.
void PuzzleView::resizeEvent(QResizeEvent* event) {
    QFrame::resizeEvent(event);
    container_->setGeometry(contentsRect());
}

void PuzzleView::ShowSplash(const SplashPictures& pictures) {
    splash_->SetPictures(pictures);
    pages_->setCurrentWidget(splash_);
}

void PuzzleView::ShowPuzzle() {
    pages_->setCurrentWidget(container_);
}

bool PuzzleView::ShowingSplash() const {
    return pages_->currentWidget() == splash_;
}

} // namespace kelmory
