// SPDX-License-Identifier: MIT
// Copyright 2026 The Kelmory developers

#include "PuzzleView.h"

#include "render/opengl/PuzzleWindow.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QNativeGestureEvent>
#include <QPainter>
#include <QStackedLayout>
#include <QWheelEvent>
#include <cmath>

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
    setFocusPolicy(Qt::StrongFocus); // by Tab, and by a click on the puzzle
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
    // The native 3D window gets the pointer; the view takes it from there. The keyboard focus
    // stays with the view: the window system would give a clicked native window the focus
    // of its own, and with it the keys, Tab included, out of the widgets' reach.
    window3D_->setFlag(Qt::WindowDoesNotAcceptFocus);
    container_->setFocusPolicy(Qt::NoFocus);
    window3D_->installEventFilter(this);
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

ViewSize PuzzleView::PixelSize() const {
    const QSize pixels = window3D_->PixelSize();
    return ViewSize{double(pixels.width()), double(pixels.height())};
}

void PuzzleView::ShowPointerShape(PointerShape shape) {
    if (shape == shape_) {
        return;
    }
    shape_ = shape;
    switch (shape) {
    case PointerShape::Arrow:
        window3D_->unsetCursor();
        break;
    case PointerShape::PointingHand:
        window3D_->setCursor(Qt::PointingHandCursor);
        break;
    case PointerShape::SideArrows:
        window3D_->setCursor(Qt::SizeHorCursor);
        break;
    }
}

// The keyboard focus shows as a frame in the highlight colour over the sunken border: round
// the picture, never on it.
void PuzzleView::paintEvent(QPaintEvent* event) {
    QFrame::paintEvent(event);
    if (hasFocus()) {
        QPainter painter(this);
        QPen pen(palette().color(QPalette::Highlight), lineWidth());
        pen.setJoinStyle(Qt::MiterJoin);
        painter.setPen(pen);
        const qreal inset = lineWidth() / 2.0;
        painter.drawRect(QRectF(rect()).adjusted(inset, inset, -inset, -inset));
    }
}

void PuzzleView::focusInEvent(QFocusEvent* event) {
    QFrame::focusInEvent(event);
    update();
}

void PuzzleView::focusOutEvent(QFocusEvent* event) {
    QFrame::focusOutEvent(event);
    update();
}

void PuzzleView::keyPressEvent(QKeyEvent* event) {
    if (!ArrowKeyPressed(*event)) {
        QFrame::keyPressEvent(event);
    }
}

bool PuzzleView::ArrowKeyPressed(const QKeyEvent& event) {
    const Qt::KeyboardModifiers others =
        event.modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier);
    if (others != Qt::NoModifier) {
        return false;
    }
    ArrowKey key;
    switch (event.key()) {
    case Qt::Key_Left:
        key = ArrowKey::Left;
        break;
    case Qt::Key_Right:
        key = ArrowKey::Right;
        break;
    case Qt::Key_Up:
        key = ArrowKey::Up;
        break;
    case Qt::Key_Down:
        key = ArrowKey::Down;
        break;
    default:
        return false;
    }
    emit arrowKey(key, event.modifiers().testFlag(Qt::ShiftModifier));
    return true;
}

// The device pixel under a position in the 3D window's own coordinates.
bool PuzzleView::Pointer(PointerAction action, const QPointF& position, quint64 milliseconds) {
    const qreal ratio = window3D_->devicePixelRatio();
    emit pointer(PointerEvent{
        action,
        ViewPoint{std::floor(position.x() * ratio) + 0.5, std::floor(position.y() * ratio) + 0.5},
        0, static_cast<double>(milliseconds) / 1000});
    return true;
}

bool PuzzleView::eventFilter(QObject* watched, QEvent* event) {
    if (watched != window3D_) {
        return QFrame::eventFilter(watched, event);
    }
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick: {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() != Qt::LeftButton) {
            return false;
        }
        setFocus(Qt::MouseFocusReason);
        return Pointer(PointerAction::Down, mouse->position(), mouse->timestamp());
    }
    case QEvent::MouseMove: {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        return Pointer(PointerAction::Move, mouse->position(), mouse->timestamp());
    }
    case QEvent::MouseButtonRelease: {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        return mouse->button() == Qt::LeftButton &&
               Pointer(PointerAction::Up, mouse->position(), mouse->timestamp());
    }
    case QEvent::Wheel: {
        // 120 to a notch of an ordinary wheel; touchpads send parts of one.
        constexpr double NotchAngle = 120;
        const auto* wheel = static_cast<QWheelEvent*>(event);
        emit wheelTurned(wheel->angleDelta().y() / NotchAngle,
                         wheel->modifiers().testFlag(Qt::ControlModifier));
        return true;
    }
    case QEvent::NativeGesture: {
        const auto* gesture = static_cast<QNativeGestureEvent*>(event);
        if (gesture->gestureType() != Qt::ZoomNativeGesture) {
            return false;
        }
        emit pinched(1 + gesture->value()); // the change of scale since the last event
        return true;
    }
    case QEvent::KeyPress:
        return ArrowKeyPressed(*static_cast<QKeyEvent*>(event));
    default:
        return false;
    }
}

} // namespace kelmory
