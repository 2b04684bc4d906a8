#include "updown.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QStyleOptionButton>

#include <algorithm>

namespace zelmor {

namespace {

// The repeat timing of a held arrow: a pause, then a steady rate.
constexpr int kRepeatDelayMs = 400;
constexpr int kRepeatIntervalMs = 100;

} // namespace

ArrowButton::ArrowButton(Direction direction, QWidget* parent)
    : QAbstractButton(parent), direction_(direction)
{
    setAutoRepeat(true);
    setAutoRepeatDelay(kRepeatDelayMs);
    setAutoRepeatInterval(kRepeatIntervalMs);
    // Clicking an arrow leaves the focus where it was, as on a scroll bar.
    setFocusPolicy(Qt::NoFocus);
}

void ArrowButton::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    QStyleOptionButton option;
    option.initFrom(this);
    option.state |= isDown() ? QStyle::State_Sunken : QStyle::State_Raised;
    style()->drawPrimitive(QStyle::PE_PanelButtonBevel, &option, &p, this);

    // A small solid triangle, centred, as wide as 7 of the arrow's 15 pixels
    // at any zoom; one pixel lower while pressed.
    const QRectF r(rect());
    const qreal w = r.width() * 7 / 15;
    const qreal h = std::min(r.height() - 3, w / 2 + 0.5);
    const QPointF c = r.center() + (isDown() ? QPointF(0.5, 0.5) : QPointF(0, 0));
    const qreal tip = direction_ == Direction::Up ? -h / 2 : h / 2;
    QPainterPath path;
    path.moveTo(c.x() - w / 2, c.y() - tip);
    path.lineTo(c.x() + w / 2, c.y() - tip);
    path.lineTo(c.x(), c.y() + tip);
    path.closeSubpath();
    p.setRenderHint(QPainter::Antialiasing);
    p.fillPath(path, palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled,
                                     QPalette::ButtonText));
}

// Only the left button steps (QAbstractButton takes no other), but a release
// of any button pressed on the arrow runs the release rule, stepped or not.
void ArrowButton::mousePressEvent(QMouseEvent* e)
{
    if (hitButton(e->position().toPoint())) {
        pressed_ = e->button();
        emit pressStarted();
    }
    QAbstractButton::mousePressEvent(e);
}

void ArrowButton::mouseReleaseEvent(QMouseEvent* e)
{
    QAbstractButton::mouseReleaseEvent(e);
    // The press grabbed the mouse, so the release arrives wherever it happens.
    if (e->button() == pressed_) {
        pressed_ = Qt::NoButton;
        emit mouseReleased();
    }
}

UpDown::UpDown(QWidget* parent)
    : QWidget(parent), up_(new ArrowButton(Direction::Up, this)),
      down_(new ArrowButton(Direction::Down, this))
{
    up_->setObjectName(QStringLiteral("up"));
    down_->setObjectName(QStringLiteral("down"));
    // pressed() comes at the press and again at every repeat while held.
    connect(up_, &QAbstractButton::pressed, this, [this] { emit step(Direction::Up); });
    connect(down_, &QAbstractButton::pressed, this, [this] { emit step(Direction::Down); });
    connect(up_, &ArrowButton::pressStarted, this, &UpDown::pressStarted);
    connect(down_, &ArrowButton::pressStarted, this, &UpDown::pressStarted);
    connect(up_, &ArrowButton::mouseReleased, this, &UpDown::mouseReleased);
    connect(down_, &ArrowButton::mouseReleased, this, &UpDown::mouseReleased);
}

void UpDown::setBuddy(QLineEdit* box)
{
    if (buddy_)
        buddy_->removeEventFilter(this);
    buddy_ = box;
    if (buddy_)
        buddy_->installEventFilter(this);
}

void UpDown::resizeEvent(QResizeEvent*)
{
    const int half = height() / 2;
    up_->setGeometry(0, 0, width(), half);
    down_->setGeometry(0, half, width(), height() - half);
}

bool UpDown::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == buddy_ && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Up || key == Qt::Key_Down) {
            emit step(key == Qt::Key_Up ? Direction::Up : Direction::Down);
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace zelmor
