#include "ui/sheet/value_box.h"

#include "ui/sheet/announce.h"
#include "ui/sheet/shared_look.h"

#include <QClipboard>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFrame>

#include <utility>

namespace zelmor {

ValueBox::ValueBox(QWidget* parent) : QWidget(parent)
{
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_InputMethodEnabled, false);
}

void ValueBox::setText(const QString& text)
{
    if (text == text_)
        return;
    const QString old = std::exchange(text_, text);
    update();
    AnnounceValue(*this, old, text_);
}

void ValueBox::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    // The panel as a read-only line edit has it, focus frame included.
    QStyleOptionFrame panel;
    panel.initFrom(this);
    panel.lineWidth = style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &panel, this);
    panel.state |= QStyle::State_Sunken | QStyle::State_ReadOnly;
    PaintBoxPanel(p, panel, *style(), this);
    // A line edit's margins: two pixels at the sides, one above and below.
    const QRect text = style()->subElementRect(QStyle::SE_LineEditContents, &panel, this).adjusted(2, 1, -2, -1);
    p.setPen(palette().color(QPalette::Text));
    p.drawText(text, alignment_ | Qt::AlignVCenter, text_);
}

void ValueBox::keyPressEvent(QKeyEvent* e)
{
    if (e->matches(QKeySequence::Copy)) {
        Copy();
        return;
    }
    QWidget::keyPressEvent(e);
}

void ValueBox::Copy() const { QGuiApplication::clipboard()->setText(text_); }

void ValueBox::contextMenuEvent(QContextMenuEvent* e)
{
    // The line edit's own wording, which Qt's translation gives in Polish.
    auto* menu = new QMenu(this);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    QAction* copy = menu->addAction(QCoreApplication::translate("QLineEdit", "&Copy"), this, &ValueBox::Copy);
    copy->setShortcut(QKeySequence::Copy);
    copy->setEnabled(!text_.isEmpty());
    menu->popup(e->globalPos());
}

} // namespace zelmor
