#pragma once

#include "sheet.h"

#include <QAbstractButton>
#include <QWidget>

class QLineEdit;

namespace zelmor {

// One arrow of an up-down control. It steps when pressed and again while
// held (auto-repeat), and reports the mouse release that ends a press.
class ArrowButton : public QAbstractButton {
    Q_OBJECT
public:
    ArrowButton(Direction direction, QWidget* parent);

signals:
    // Any mouse button pressed on the arrow, before the step it makes.
    void pressStarted();
    void mouseReleased();

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    Direction direction_;
    // The button pressed on this arrow, whose release runs the release rule.
    Qt::MouseButton pressed_ = Qt::NoButton;
};

// The up-down control: two arrows bound to a read-only value box. A press on
// an arrow steps at once and repeats while held; its release is reported
// after the steps. The up and down keys step while the value box has the
// focus and report no release. The control keeps no level of its own: the
// window applies each step to the sheet and shows the result.
class UpDown : public QWidget {
    Q_OBJECT
public:
    explicit UpDown(QWidget* parent);

    void setBuddy(QLineEdit* box);
    QLineEdit* buddy() const { return buddy_; }
    ArrowButton* upButton() const { return up_; }
    ArrowButton* downButton() const { return down_; }

signals:
    // A press on an arrow begins: the steps and the release that follow are
    // one gesture.
    void pressStarted();
    void step(zelmor::Direction direction);
    void mouseReleased();

protected:
    void resizeEvent(QResizeEvent*) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    ArrowButton* up_;
    ArrowButton* down_;
    QLineEdit* buddy_ = nullptr;
};

} // namespace zelmor
