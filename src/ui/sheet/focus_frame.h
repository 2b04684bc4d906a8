#pragma once

#include <QPointer>
#include <QWidget>

namespace zelmor {

// The frame that shows which control of the sheet has the focus: a ring just
// inside the control's edge, at least two pixels wide at every zoom, in the
// palette's highlight colour made to stand out from the window at 3:1. A
// widget of its own over the control, so that every kind of control (boxes,
// text boxes, the tick, the buttons) shows it alike while their own looks,
// shared by many, stay as they are; it takes no mouse and no focus, and the
// paper page leaves it out.
class FocusFrame : public QWidget {
    Q_OBJECT
public:
    explicit FocusFrame(QWidget* view);

    // The ring's width at a zoom scale: 2 pixels, 3 from 250 %.
    static int Width(qreal scale);

    // Frames the control (a child of the view), or nothing when null; again
    // after the control moved or the zoom changed.
    void Follow(QWidget* control, qreal scale);
    QWidget* target() const { return target_; }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QPointer<QWidget> target_;
};

} // namespace zelmor
