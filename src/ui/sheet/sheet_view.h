#pragma once

#include "ui/sheet/sheet_captions.h"
#include "ui/sheet/sheet_layout.h"
#include "model/sheet.h"
#include "model/zoom_steps.h"

#include <QWidget>

#include <functional>
#include <string>
#include <vector>

class QAbstractButton;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace zelmor {

class FocusFrame;
class UpDown;
class ValueBox;

using SpinnerMember = Spinner Sheet::*;
using TextMember = std::string Sheet::*;

// The character sheet as the user sees it: every control of the layout table,
// each named after the sheet member it shows. It shows a sheet and reports
// what the user does to it; it changes nothing itself.
class SheetView : public QWidget {
    Q_OBJECT
public:
    explicit SheetView(QWidget* parent);

    // Every control from the sheet; a control whose text already matches is
    // left alone, so typing and the cursor are never disturbed.
    void Show(const Sheet& sheet);

    // The push button of the layout row with that name.
    QAbstractButton* Button(const char* name) const;

    // Lays the sheet out again at a zoom step (percent, one of kZoomSteps):
    // every control from its layout row, its text and glyphs drawn afresh at
    // the new size.
    void SetZoom(int percent);
    int Zoom() const { return zoom_; }

    // The fixed captions, which the view draws itself.
    const SheetCaptions& captions() const { return captions_; }

    // A spinner as the view shows it: its arrows, its value box, and its
    // level with the range as last shown.
    struct SpinnerControl {
        SpinnerMember Member;
        UpDown* Arrows;
        ValueBox* Box;
        Spinner Shown = {};
    };
    // The spinner whose arrows or value box the widget is, or null.
    const SpinnerControl* SpinnerOf(const QWidget* widget) const;

    // What must be seen of a control that gets the focus: the control with
    // its caption, or a slot's level with the slot's name, in the view's
    // coordinates at the current zoom.
    QRect FocusArea(const QWidget& control) const;

    // The frame drawn over the control that has the focus.
    const FocusFrame& focusFrame() const { return *focusFrame_; }

    // The colour a counter box shows an overspent counter in: red, dark or
    // light enough to read on the box.
    QColor OverspentColour() const;

    // The box whose text is selected when it first gets the focus, so that
    // typing replaces it.
    void SelectAtFirstFocus(QLineEdit* box) { selectAtFocus_ = box; }

signals:
    // An arrow pressed or repeating, or an arrow key in the value box.
    void stepped(zelmor::SpinnerMember spinner, zelmor::Direction direction);
    // A mouse button pressed on the spinner's arrows, or an arrow key on its
    // value box, before its first step.
    void pressed(zelmor::SpinnerMember spinner);
    // The mouse or the arrow key released after that press.
    void released(zelmor::SpinnerMember spinner);
    // The user typed into (or pasted into) a text box.
    void textEdited(zelmor::TextMember box, const QString& text);
    // A text box the user types into lost the focus.
    void typingEnded();
    // CProfesja clicked, or the focus left it: its tick as it now stands.
    void professionClicked(bool ticked);

protected:
    void paintEvent(QPaintEvent* e) override;
    void changeEvent(QEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // What must be seen with a control that gets the focus: other widgets of
    // its row and the drawn captions that name it.
    struct FocusGroup {
        const QWidget* Control;
        std::vector<const QWidget*> With;
        std::vector<const char*> Captions;
    };
    struct TextControl { // a box the user types into
        TextMember Member;
        QLineEdit* Box;
    };
    struct DerivedControl {
        TextMember Member;
        ValueBox* Box;
    };
    struct CounterControl {
        CounterBox Sheet::*Member;
        ValueBox* Box;
        bool Red = false; // as last shown
    };
    struct LabelControl {
        zelmor::Label Sheet::*Member;
        QLabel* Label;
        QPoint At; // on the 100 % grid
    };

    // Every control of a layout row, with how it is placed at a scale and
    // what is seen with it when it has the focus.
    void Make(const layout::SheetRow& row);
    // Every control's geometry from its layout row.
    void Lay();
    QLabel* AddLabel(const char* name);
    // A box the user types a member's text into.
    QLineEdit* AddEdit(const char* name, TextMember member);
    ValueBox* AddValueBox(const char* name, Qt::Alignment alignment);
    // The spinner and its value box.
    SpinnerControl& AddSpinner(const char* name, const char* boxName, SpinnerMember member);
    // A shown or hidden label at its place for its current text.
    void PlaceFlag(const LabelControl& c);
    // A counter box's text in red while its counter is overspent.
    void Colour(const CounterControl& c) const;

    qreal Scale() const { return zoom_ / 100.0; }

    int zoom_ = 100;
    // Each layout row's placing at a scale, in the table's order.
    std::vector<std::function<void(qreal scale)>> lay_;
    std::vector<FocusGroup> focusGroups_;
    std::vector<QPushButton*> buttons_;
    std::vector<SpinnerControl> spinners_;
    std::vector<TextControl> texts_;
    std::vector<DerivedControl> derived_;
    std::vector<CounterControl> counters_;
    std::vector<LabelControl> labels_;
    SheetCaptions captions_;
    QLineEdit* selectAtFocus_ = nullptr;
    FocusFrame* focusFrame_ = nullptr;
    QLineEdit* EProfesja_ = nullptr;
    QCheckBox* CProfesja_ = nullptr;
};

} // namespace zelmor
