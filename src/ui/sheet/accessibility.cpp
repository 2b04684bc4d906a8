#include "ui/sheet/accessibility.h"

#include "core/layout_table.h"
#include "core/spoken_words.h"
#include "ui/sheet/accessible_text.h"
#include "ui/sheet/control_names.h"
#include "ui/sheet/sheet_view.h"
#include "ui/sheet/updown.h"
#include "ui/sheet/value_box.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QLineEdit>
#include <QStringList>
#include <QValidator>

#include <algorithm>
#include <cmath>
#include <string>

namespace zelmor {

namespace {

// A widget's text as a read-only text interface: a screen reader reads it
// whole or by characters, words or lines; nothing can be selected or typed.
class ReadOnlyText : public QAccessibleWidget, public OneLineText {
public:
    ReadOnlyText(QWidget* widget, QAccessible::Role role, QWidget* namedBy)
        : QAccessibleWidget(widget, role), namedBy_(namedBy)
    {
    }

    // The text shown.
    virtual QString Shown() const = 0;

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Value)
            return Shown();
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty())
            return ControlName(namedBy_->objectName());
        return QAccessibleWidget::text(t);
    }

    QString text(int start, int end) const override { return Shown().mid(start, end - start); }
    int characterCount() const override { return static_cast<int>(Shown().size()); }
    void selection(int, int* start, int* end) const override { *start = *end = 0; }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override {}

private:
    QWidget* namedBy_;
};

// A line edit as Qt's own interface shows it (an editable text, its text,
// cursor and selection), with the boundary and attribute answers of a
// one-line text. Only for a line edit that shows its text as typed.
class LineEditAccessible final : public QAccessibleWidget, public OneLineText, public QAccessibleEditableTextInterface {
public:
    explicit LineEditAccessible(QLineEdit* edit) : QAccessibleWidget(edit, QAccessible::EditableText)
    {
        addControllingSignal(QStringLiteral("returnPressed()"));
    }

    QLineEdit* Edit() const { return static_cast<QLineEdit*>(widget()); }

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        if (type == QAccessible::EditableTextInterface)
            return static_cast<QAccessibleEditableTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Value)
            return Edit()->text();
        QString text = QAccessibleWidget::text(t);
        if (text.isEmpty() && t == QAccessible::Description)
            text = Edit()->placeholderText();
        return text;
    }
    void setText(QAccessible::Text t, const QString& text) override
    {
        if (t != QAccessible::Value)
            return QAccessibleWidget::setText(t, text);
        QString wanted = text;
        int at = 0;
        if (!Edit()->validator() || Edit()->validator()->validate(wanted, at) == QValidator::Acceptable)
            Edit()->setText(wanted);
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.editable = !Edit()->isReadOnly();
        state.readOnly = Edit()->isReadOnly();
        state.selectableText = true;
        return state;
    }

    QString text(int start, int end) const override { return Edit()->text().mid(start, end - start); }
    int characterCount() const override { return static_cast<int>(Edit()->text().size()); }
    void selection(int index, int* start, int* end) const override
    {
        *start = *end = 0;
        if (index != 0 || !Edit()->hasSelectedText())
            return;
        *start = Edit()->selectionStart();
        *end = Edit()->selectionEnd();
    }
    int selectionCount() const override { return Edit()->hasSelectedText() ? 1 : 0; }
    void addSelection(int start, int end) override { setSelection(0, start, end); }
    void removeSelection(int index) override
    {
        if (index == 0)
            Edit()->deselect();
    }
    void setSelection(int index, int start, int end) override
    {
        if (index == 0)
            Edit()->setSelection(start, end - start);
    }
    int cursorPosition() const override { return Edit()->cursorPosition(); }
    void setCursorPosition(int position) override { Edit()->setCursorPosition(position); }
    QRect characterRect(int offset) const override
    {
        const QString character = text(offset, offset + 1);
        if (character.isEmpty())
            return {};
        // From where the cursor stands, which the line edit tells, along the
        // text in its font.
        const QFontMetrics metrics(Edit()->font());
        const QString shown = Edit()->text();
        const QRect cursor = Edit()->inputMethodQuery(Qt::ImCursorRectangle).toRect();
        const int x = cursor.x() + metrics.horizontalAdvance(shown.left(offset)) -
                      metrics.horizontalAdvance(shown.left(Edit()->cursorPosition()));
        return {Edit()->mapToGlobal(QPoint(x, cursor.y())),
                QSize(metrics.horizontalAdvance(character), metrics.height())};
    }
    int offsetAtPoint(const QPoint& point) const override
    {
        return Edit()->cursorPositionAt(Edit()->mapFromGlobal(point));
    }
    void scrollToSubstring(int start, int end) override
    {
        Edit()->setCursorPosition(end);
        Edit()->setCursorPosition(start);
    }

    void deleteText(int start, int end) override { Edit()->setText(Edit()->text().remove(start, end - start)); }
    void insertText(int offset, const QString& text) override { Edit()->setText(Edit()->text().insert(offset, text)); }
    void replaceText(int start, int end, const QString& text) override
    {
        Edit()->setText(Edit()->text().replace(start, end - start, text));
    }
};

// A value box of a derived value or a counter.
class ValueBoxAccessible final : public ReadOnlyText {
public:
    explicit ValueBoxAccessible(ValueBox* box) : ReadOnlyText(box, QAccessible::EditableText, box) {}

    QString Shown() const override { return static_cast<const ValueBox*>(widget())->text(); }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.readOnly = true;
        return state;
    }
};

// A spinner, for its value box and for its arrows alike.
class SpinnerAccessible final : public ReadOnlyText, public QAccessibleValueInterface {
public:
    // The interface lives no longer than its widget, a child of the view.
    SpinnerAccessible(QWidget* widget, const SheetView& view, const SheetView::SpinnerControl& spinner)
        : ReadOnlyText(widget, QAccessible::SpinBox, spinner.Box), view_(view), spinner_(spinner)
    {
    }

    QString Shown() const override { return QString::number(spinner_.Shown.Position); }

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::ValueInterface)
            return static_cast<QAccessibleValueInterface*>(this);
        return ReadOnlyText::interface_cast(type);
    }

    QString text(QAccessible::Text t) const override
    {
        if (t != QAccessible::Description)
            return ReadOnlyText::text(t);
        // Each counter as its box shows it.
        return QString::fromStdString(layout::SpokenBudget(spinner_.Member, [this](CounterBox Sheet::*counter) {
            const layout::CounterRow* row = layout::CounterOf(counter);
            const auto* box = row ? view_.findChild<const ValueBox*>(QLatin1StringView(row->Name)) : nullptr;
            return box ? box->text().toStdString() : std::string();
        }));
    }

    QVariant currentValue() const override { return int{spinner_.Shown.Position}; }
    QVariant maximumValue() const override { return int{spinner_.Shown.Max}; }
    QVariant minimumValue() const override { return int{spinner_.Shown.Min}; }
    QVariant minimumStepSize() const override { return 1; }
    void setCurrentValue(const QVariant& value) override
    {
        const double wanted = std::clamp(value.toDouble(), -32768.0, 32767.0);
        Press(static_cast<int>(std::lround(wanted)));
    }

    QStringList actionNames() const override
    {
        return QStringList{increaseAction(), decreaseAction()} + QAccessibleWidget::actionNames();
    }
    void doAction(const QString& action) override
    {
        if (action == increaseAction())
            Press(spinner_.Shown.Position + 1);
        else if (action == decreaseAction())
            Press(spinner_.Shown.Position - 1);
        else
            QAccessibleWidget::doAction(action);
    }
    QStringList keyBindingsForAction(const QString& action) const override
    {
        // The value box steps on the arrow keys while it has the focus.
        if (action == increaseAction())
            return {QKeySequence(Qt::Key_Up).toString(QKeySequence::NativeText)};
        if (action == decreaseAction())
            return {QKeySequence(Qt::Key_Down).toString(QKeySequence::NativeText)};
        return QAccessibleWidget::keyBindingsForAction(action);
    }

private:
    // A press on the arrow towards target held until the level gets there
    // or stops moving, then released, as the arrows report a mouse's. None
    // where a mouse could not press: while a modal window keeps the window
    // waiting.
    void Press(int target) const
    {
        UpDown& arrows = *spinner_.Arrows;
        const QWidget* modal = QApplication::activeModalWidget();
        const int from = spinner_.Shown.Position;
        if (target == from || !arrows.isEnabled() || (modal && modal != arrows.window()))
            return;
        const Direction direction = target > from ? Direction::Up : Direction::Down;
        emit arrows.pressStarted();
        for (;;) {
            const int before = spinner_.Shown.Position;
            emit arrows.step(direction);
            if (spinner_.Shown.Position == before || spinner_.Shown.Position == target)
                break;
        }
        emit arrows.mouseReleased();
    }

    const SheetView& view_;
    const SheetView::SpinnerControl& spinner_;
};

// What a window says to assistive technology of its own accord: an empty
// widget known as a notification, named by the message and shown anew for
// each one. Qt 6.4's AT-SPI bridge sends a changed name or description as the
// object's path instead of its text, which a screen reader cannot speak; a
// notification that shows is read whole, the same message again included.
class Announcer final : public QWidget {
    Q_OBJECT
public:
    using QWidget::QWidget;
};

QAccessibleInterface* MakeInterface(const QString& className, QObject* object)
{
    if (className == QLatin1StringView(Announcer::staticMetaObject.className()))
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Notification);
    if (className == QLatin1StringView(QLineEdit::staticMetaObject.className())) {
        auto* edit = static_cast<QLineEdit*>(object);
        return edit->echoMode() == QLineEdit::Normal ? new LineEditAccessible(edit) : nullptr;
    }
    const bool box = className == QLatin1StringView(ValueBox::staticMetaObject.className());
    if (!box && className != QLatin1StringView(UpDown::staticMetaObject.className()))
        return nullptr;
    auto* widget = static_cast<QWidget*>(object);
    if (const auto* view = qobject_cast<const SheetView*>(widget->parentWidget()))
        if (const SheetView::SpinnerControl* spinner = view->SpinnerOf(widget))
            return new SpinnerAccessible(widget, *view, *spinner);
    return box ? new ValueBoxAccessible(static_cast<ValueBox*>(widget)) : nullptr;
}

// Says a message on behalf of the window through its announcer.
void Announce(QWidget& window, const QString& message)
{
    // Not only while a screen reader listens: one may start at any time, and
    // the platform's bridge drops what no one hears.
    auto* announcer = window.findChild<Announcer*>(QString(), Qt::FindDirectChildrenOnly);
    if (!announcer) {
        announcer = new Announcer(&window);
        announcer->resize(0, 0);
    }
    announcer->hide();
    announcer->setAccessibleName(message);
    announcer->show();
}

} // namespace

void InstallAccessibility()
{
    [[maybe_unused]] static const bool installed = (QAccessible::installFactory(&MakeInterface), true);
}

void AnnounceStep(const SheetView& view, const StepOutcome& outcome)
{
    Announce(*view.window(), QString::fromStdString(layout::SpokenStep(outcome)));
}

} // namespace zelmor

#include "accessibility.moc"
