#pragma once

#include <QWidget>

namespace zelmor {

// A read-only box of the sheet: a spinner's level, a counter or a derived
// value, drawn on the panel of a read-only edit box. It takes the focus
// (where a spinner's arrow keys step its level) and gives its text to the
// copy keys and to its context menu's "copy"; nothing can be typed into it.
// Assistive technology reads it through the interfaces of accessibility.h.
// The sheet has 116 of them, so each is a light widget rather than a line
// edit, which costs several times as much to make and show.
class ValueBox : public QWidget {
    Q_OBJECT
public:
    explicit ValueBox(QWidget* parent);

    QString text() const { return text_; }
    void setText(const QString& text);
    void setAlignment(Qt::Alignment alignment) { alignment_ = alignment; }

protected:
    void paintEvent(QPaintEvent*) override;
    void keyPressEvent(QKeyEvent* e) override;
    void contextMenuEvent(QContextMenuEvent* e) override;

private:
    void Copy() const;

    QString text_;
    Qt::Alignment alignment_ = Qt::AlignLeft;
};

} // namespace zelmor
