/*
 * A focusable read-only box that paints its text in a line edit's sunken panel, copies it by the
 * copy key or a context menu, and tells assistive technology of it. The first box made installs a
 * factory that gives each ValueBox a ValueBoxAccessible, which reads text, caption and read-only
 * state straight from the box. setText repaints and raises an accessible value change only when
 * the text really changes.
 */
#include "value_box.h"

#include "main_window/shared_look.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFrame>

namespace zelmor {

namespace {

// What assistive technology learns of a value box: a read-only text, named
// by its caption, whose value is the text shown.
class ValueBoxAccessible : public QAccessibleWidget {
public:
    explicit ValueBoxAccessible(ValueBox* box) : QAccessibleWidget(box, QAccessible::EditableText) {}

    // The value is the shown text; the name falls back to the caption only when no accessible name
    // has been set.
    QString text(QAccessible::Text t) const override
    {
        const auto* box = static_cast<const ValueBox*>(widget());
        if (t == QAccessible::Value)
            return box->text();
        if (t == QAccessible::Name && box->accessibleName().isEmpty())
            return box->caption();
        return QAccessibleWidget::text(t);
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.readOnly = true;
        return state;
    }
};

// Any other class gets null, which leaves it to Qt's other factories.
QAccessibleInterface* MakeAccessible(const QString& className, QObject* object)
{
    if (className == QLatin1StringView(ValueBox::staticMetaObject.className()) && object->isWidgetType())
        return new ValueBoxAccessible(static_cast<ValueBox*>(object));
    return nullptr;
}

} // namespace

ValueBox::ValueBox(QWidget* parent) : QWidget(parent)
{
    // The static's initializer runs only once, on the first box made, so the factory goes in once
    // however many boxes exist.
    [[maybe_unused]] static const bool installed = (QAccessible::installFactory(&MakeAccessible), true);
    setFocusPolicy(Qt::StrongFocus);
    // The box takes no typing, so no input method is offered to it.
    setAttribute(Qt::WA_InputMethodEnabled, false);
}

void ValueBox::setText(const QString& text)
{
    // An unchanged text neither repaints nor sends an accessibility event.
    if (text == text_)
        return;
    text_ = text;
    update();
    if (QAccessible::isActive()) {
        QAccessibleValueChangeEvent changed(this, text_);
        QAccessible::updateAccessibility(&changed);
    }
}

// Either line may be null; the pointers are kept, not the text, so the strings must outlive the
// box.
void ValueBox::setCaption(const char16_t* line, const char16_t* secondLine)
{
    caption_[0] = line;
    caption_[1] = secondLine;
}

QString ValueBox::caption() const
{
    QString caption;
    // Non-null lines joined by one space: "a" and "b" give "a b", "a" and null give "a".
    for (const char16_t* line : caption_)
        if (line)
            caption += (caption.isEmpty() ? QString() : QStringLiteral(" ")) + QString::fromUtf16(line);
    return caption;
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
    // A plain widget does nothing on the copy key, so the box handles it itself.
    if (e->matches(QKeySequence::Copy)) {
        Copy();
        return;
    }
    QWidget::keyPressEvent(e);
}

void ValueBox::Copy() const
{
    QGuiApplication::clipboard()->setText(text_);
}

void ValueBox::contextMenuEvent(QContextMenuEvent* e)
{
    // The line edit's own wording, which Qt's translation gives in Polish.
    auto* menu = new QMenu(this);
    // The menu deletes itself once closed, since popup returns at once and nothing else holds it.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    QAction* copy = menu->addAction(QCoreApplication::translate("QLineEdit", "&Copy"), this, &ValueBox::Copy);
    copy->setShortcut(QKeySequence::Copy);
    // Nothing to copy from an empty box.
    copy->setEnabled(!text_.isEmpty());
    menu->popup(e->globalPos());
}

} // namespace zelmor
