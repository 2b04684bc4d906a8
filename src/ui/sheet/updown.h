#pragma once

#include "model/sheet.h"

#include <QTimer>
#include <QWidget>

class QKeyEvent;

namespace zelmor {

class ValueBox;

// The up-down control: one widget drawing two arrows, bound to a read-only
// value box. A press on an arrow steps at once and repeats while held over
// it; its release is reported after the steps, whichever mouse button made
// the press (only the left one steps), or when the press can no longer end
// with a release (the window deactivated, the control hidden or disabled, the
// mouse taken by a menu or another window). The up and down keys step while the
// value box has the focus, each press a gesture like a click: its release
// (after the last of its repeats) is reported as a mouse's is, or when the
// box loses the focus first. The control keeps no level of its own: the
// window applies each step to the sheet and shows the result.
class UpDown : public QWidget {
    Q_OBJECT
public:
    // The repeat timing of a held arrow: a pause, then a steady rate.
    static constexpr int kRepeatDelayMs = 400;
    static constexpr int kRepeatIntervalMs = 100;

    explicit UpDown(QWidget* parent);

    void setBuddy(ValueBox* box);
    ValueBox* buddy() const { return buddy_; }

    // Where each arrow is drawn and takes presses: the upper and lower half.
    QRect ArrowRect(Direction direction) const;

signals:
    // A press on an arrow or of an arrow key begins: the steps and the
    // release that follow are one gesture.
    void pressStarted();
    void step(zelmor::Direction direction);
    void mouseReleased();
    // The arrow key of the press is released, after its last step.
    void keyReleased();

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void changeEvent(QEvent* e) override;
    void hideEvent(QHideEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Both arrows as they stand, with the painter's own device.
    void Draw(QPainter& p) const;
    void Repeat();
    // Ends the press in progress, if any, and reports its release.
    void EndPress();
    // The arrow keys on the value box: a press steps (its repeats too), a
    // release ends the key's gesture. True when the event was one of them.
    bool ArrowKey(const QKeyEvent& key);
    // Ends the arrow key's press in progress, if any, and reports its release.
    void EndKeyPress();
    // The arrow drawn pressed: the held one while the mouse is over it.
    Direction Down() const { return over_ ? held_ : Direction::None; }

    ValueBox* buddy_ = nullptr;
    // The mouse button of the press in progress, whose release is reported.
    Qt::MouseButton pressed_ = Qt::NoButton;
    // The arrow the left button holds, and whether the mouse is still over it.
    Direction held_ = Direction::None;
    bool over_ = false;
    // The arrow key held on the value box, or none.
    Direction key_ = Direction::None;
    QTimer repeat_;
};

} // namespace zelmor
