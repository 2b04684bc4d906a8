#include "ui/sheet/accessibility.h"

#include "ui/sheet/control_names.h"
#include "ui/sheet/sheet_view.h"
#include "ui/sheet/updown.h"
#include "ui/sheet/value_box.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QStringList>

#include <algorithm>
#include <cmath>
#include <span>

namespace zelmor {

namespace {

// A widget's text as a read-only text interface: a screen reader reads it
// whole or by characters, words or lines; nothing can be selected or typed.
class ReadOnlyText : public QAccessibleWidget, public QAccessibleTextInterface {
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
    QString attributes(int, int* start, int* end) const override
    {
        *start = 0;
        *end = characterCount();
        return {};
    }

private:
    QWidget* namedBy_;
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

// The counters each kind of spinner spends from.
std::span<const char* const> BudgetOf(Spinner Sheet::*member)
{
    static const char* const traits[] = {"EPozostalo"};
    static const char* const skills[] = {"EIloscU", "EUmiejetnosci"};
    const Sheet::Kind kind = Sheet::Info(member).Type;
    if (kind == Sheet::Kind::Trait || kind == Sheet::Kind::Pool)
        return traits;
    return skills;
}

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
        QStringList budget;
        for (const char* counter : BudgetOf(spinner_.Member)) {
            const auto* box = view_.findChild<const ValueBox*>(QString::fromLatin1(counter));
            budget << ControlName(box->objectName()) + QStringLiteral(": ") + box->text();
        }
        return budget.join(QStringLiteral("; "));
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

QAccessibleInterface* MakeInterface(const QString& className, QObject* object)
{
    const bool box = className == QLatin1StringView(ValueBox::staticMetaObject.className());
    if (!box && className != QLatin1StringView(UpDown::staticMetaObject.className()))
        return nullptr;
    auto* widget = static_cast<QWidget*>(object);
    if (const auto* view = qobject_cast<const SheetView*>(widget->parentWidget()))
        if (const SheetView::SpinnerControl* spinner = view->SpinnerOf(widget))
            return new SpinnerAccessible(widget, *view, *spinner);
    return box ? new ValueBoxAccessible(static_cast<ValueBox*>(widget)) : nullptr;
}

} // namespace

void InstallAccessibility()
{
    [[maybe_unused]] static const bool installed = (QAccessible::installFactory(&MakeInterface), true);
}

} // namespace zelmor
