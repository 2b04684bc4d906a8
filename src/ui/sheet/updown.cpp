#include "ui/sheet/updown.h"

#include "ui/sheet/shared_look.h"
#include "ui/sheet/value_box.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <qdrawutil.h>

#include <algorithm>

namespace zelmor {

UpDown::UpDown(QWidget* parent) : QWidget(parent)
{
    // Clicking an arrow leaves the focus where it was, as on a scroll bar.
    setFocusPolicy(Qt::NoFocus);
    connect(&repeat_, &QTimer::timeout, this, &UpDown::Repeat);
}

QRect UpDown::ArrowRect(Direction direction) const
{
    const int half = height() / 2;
    return direction == Direction::Up ? QRect(0, 0, width(), half) : QRect(0, half, width(), height() - half);
}

void UpDown::setBuddy(ValueBox* box)
{
    if (buddy_)
        buddy_->removeEventFilter(this);
    buddy_ = box;
    if (buddy_)
        buddy_->installEventFilter(this);
}

void UpDown::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    // The 94 spinners of the sheet share a few looks.
    PaintSharedLook(p, rect(), "zelmor-updown", {static_cast<int>(Down()), isEnabled(), palette().cacheKey()},
                    [this](QPainter& painter, const QRect&) { Draw(painter); });
}

void UpDown::Draw(QPainter& p) const
{
    // The bevel is one grid pixel wide at every zoom.
    const int line = std::max(1, width() / 15);
    for (const Direction direction : {Direction::Up, Direction::Down}) {
        const bool down = Down() == direction;
        // A plain bevel: the style's rounded, shaded button panel costs many
        // times as much to draw, and the sheet has an arrow pair on every row.
        const QRect area = ArrowRect(direction);
        p.setRenderHint(QPainter::Antialiasing, false);
        qDrawShadePanel(&p, area, palette(), down, line, &palette().brush(QPalette::Button));

        // A small solid triangle, centred, as wide as 7 of the arrow's 15
        // pixels at any zoom; half a pixel lower while pressed.
        const QRectF r(area);
        const qreal w = r.width() * 7 / 15;
        const qreal h = std::min(r.height() - 3, w / 2 + 0.5);
        const QPointF c = r.center() + (down ? QPointF(0.5, 0.5) : QPointF(0, 0));
        const qreal tip = direction == Direction::Up ? -h / 2 : h / 2;
        QPainterPath path;
        path.moveTo(c.x() - w / 2, c.y() - tip);
        path.lineTo(c.x() + w / 2, c.y() - tip);
        path.lineTo(c.x(), c.y() + tip);
        path.closeSubpath();
        p.setRenderHint(QPainter::Antialiasing);
        p.fillPath(path, palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText));
    }
}

// Only the left button steps, but a release of any button pressed on the
// control runs the release rule, stepped or not.
void UpDown::mousePressEvent(QMouseEvent* e)
{
    if (pressed_ != Qt::NoButton || !rect().contains(e->position().toPoint()))
        return;
    pressed_ = e->button();
    // Its window losing the activation ends the press.
    window()->installEventFilter(this);
    emit pressStarted();
    if (pressed_ != Qt::LeftButton)
        return;
    held_ = ArrowRect(Direction::Up).contains(e->position().toPoint()) ? Direction::Up : Direction::Down;
    over_ = true;
    update();
    emit step(held_);
    repeat_.start(kRepeatDelayMs);
}

void UpDown::mouseMoveEvent(QMouseEvent* e)
{
    if (held_ == Direction::None)
        return;
    // Off its arrow a held press stops repeating; back over it, it starts
    // again after the first pause.
    const bool over = ArrowRect(held_).contains(e->position().toPoint());
    if (over == over_)
        return;
    over_ = over;
    if (over_)
        repeat_.start(kRepeatDelayMs);
    else
        repeat_.stop();
    update();
}

void UpDown::Repeat()
{
    // A menu or another window that took the mouse keeps the release from
    // ever arriving here: the press is over.
    if (QApplication::activePopupWidget() || (mouseGrabber() && mouseGrabber() != this))
        return EndPress();
    repeat_.start(kRepeatIntervalMs);
    emit step(held_);
}

void UpDown::mouseReleaseEvent(QMouseEvent* e)
{
    // The press grabbed the mouse, so the release arrives wherever it happens.
    if (e->button() == pressed_)
        EndPress();
}

void UpDown::EndPress()
{
    if (pressed_ == Qt::NoButton)
        return;
    repeat_.stop();
    window()->removeEventFilter(this);
    pressed_ = Qt::NoButton;
    held_ = Direction::None;
    over_ = false;
    update();
    emit mouseReleased();
}

// The release of a press may never come: the window lost the activation, or
// the control was hidden or disabled. The press ends there, as if released.
void UpDown::changeEvent(QEvent* e)
{
    if (e->type() == QEvent::EnabledChange && !isEnabled()) {
        EndPress();
        EndKeyPress();
    }
    QWidget::changeEvent(e);
}

void UpDown::hideEvent(QHideEvent* e)
{
    EndPress();
    EndKeyPress();
    QWidget::hideEvent(e);
}

bool UpDown::ArrowKey(const QKeyEvent& key)
{
    if (key.key() != Qt::Key_Up && key.key() != Qt::Key_Down)
        return false;
    const Direction direction = key.key() == Qt::Key_Up ? Direction::Up : Direction::Down;
    if (key.type() == QEvent::KeyRelease) {
        // A held key repeats its releases on X11 too: only the last one,
        // which is no repeat, ends the press.
        if (!key.isAutoRepeat() && direction == key_)
            EndKeyPress();
        return true;
    }
    // A repeat of the held key steps within its press; any other press
    // begins a press of its own, as a click does.
    if (!key.isAutoRepeat() || direction != key_) {
        EndKeyPress();
        key_ = direction;
        emit pressStarted();
    }
    emit step(direction);
    return true;
}

void UpDown::EndKeyPress()
{
    if (key_ == Direction::None)
        return;
    key_ = Direction::None;
    emit keyReleased();
}

bool UpDown::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == window() && event->type() == QEvent::WindowDeactivate)
        EndPress();
    if (watched == buddy_) {
        switch (event->type()) {
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
            if (ArrowKey(*static_cast<QKeyEvent*>(event)))
                return true;
            break;
        case QEvent::FocusOut:
            // The release of the key then goes elsewhere: the press ends here.
            EndKeyPress();
            break;
        default:
            break;
        }
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace zelmor
