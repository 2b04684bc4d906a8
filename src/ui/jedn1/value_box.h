#pragma once

#include <QWidget>

namespace zelmor {

// A spinner's value box: its level as one or two digits, centred on the panel
// of a read-only edit box. It takes the focus, where the spinner's arrow keys
// step it, and gives its text to the copy keys; nothing can be typed into it.
// The sheet has 94 of them, so each is a light widget rather than a line
// edit, which costs several times as much to make and show.
class ValueBox : public QWidget {
    Q_OBJECT
public:
    explicit ValueBox(QWidget* parent);

    QString text() const { return text_; }
    void setText(const QString& text);

protected:
    void paintEvent(QPaintEvent*) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    QString text_;
};

} // namespace zelmor
