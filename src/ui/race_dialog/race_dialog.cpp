/*
 * Builds the race chooser: a fixed-size tool window holding a prompt, an editable combo box of
 * race rows, a checkbox and a default OK button that accepts the dialog. A choice is made of the
 * selected row's index (-1 for none), the box's text and the checkbox's state. SetChoice puts a
 * choice into the widgets and Choice reads it back. Typing into the box drops any selected row, so
 * text that only matches a row is never taken as that row chosen. The constructor ends by showing
 * an empty choice.
 */
#include "ui/race_dialog/race_dialog.h"

#include "core/window_texts.h"
#include "ui/common/look.h"
#include "ui/common/utf8_text.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace zelmor {

RaceDialog::RaceDialog(QWidget* parent)
    : QDialog(parent, Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      prompt_(new QLabel(FromUtf8(window_texts::kRacePrompt), this)), races_(new QComboBox(this)),
      allowAboveFour_(new QCheckBox(FromUtf8(window_texts::kRaceAboveFour), this)),
      okButton_(new QPushButton(QStringLiteral("OK"), this))
{
    setObjectName(QStringLiteral("Frasa"));
    setWindowTitle(FromUtf8(window_texts::kRaceTitle));
    setFont(SheetFont());
    // The window cannot be resized, and every widget below is placed at fixed pixel coordinates.
    setFixedSize(298, 160);

    prompt_->setObjectName(QStringLiteral("Label1"));
    prompt_->move(75, 9);
    prompt_->adjustSize();

    races_->setObjectName(QStringLiteral("wrasy"));
    races_->setEditable(true);
    // With no completer, typing never fills in a row's text.
    races_->setCompleter(nullptr);
    // With NoInsert, Enter never adds the typed text to the list as a new row.
    races_->setInsertPolicy(QComboBox::NoInsert);
    // Only a row picked from the list counts as chosen. QComboBox would also
    // select the row whose text was typed once editing ends (Enter or leaving
    // the box); cut that link.
    disconnect(races_->lineEdit(), &QLineEdit::editingFinished, races_, nullptr);
    for (std::string_view row : RaceRows())
        races_->addItem(FromUtf8(row));
    races_->setMaxVisibleItems(kRaceRows);
    races_->setGeometry(16, 40, 265, races_->sizeHint().height());
    // Typing makes the text the user's own: no row stays selected.
    connect(races_->lineEdit(), &QLineEdit::textEdited, this, [this](const QString& text) {
        // Once no row is selected, typing needs nothing more done.
        if (races_->currentIndex() < 0)
            return;
        // setEditText leaves the cursor at the end of the text, so its position is kept here and
        // put back.
        const int cursor = races_->lineEdit()->cursorPosition();
        races_->setCurrentIndex(-1);
        races_->setEditText(text);
        races_->lineEdit()->setCursorPosition(cursor);
    });

    allowAboveFour_->setObjectName(QStringLiteral("CZezwalaj"));
    allowAboveFour_->setGeometry(61, 80, 177, 17);

    okButton_->setObjectName(QStringLiteral("BitBtn1"));
    okButton_->setGeometry(111, 118, 75, 25);
    okButton_->setDefault(true);
    connect(okButton_, &QPushButton::clicked, this, &QDialog::accept);

    SetChoice(RaceChoice{});
}

RaceChoice RaceDialog::Choice() const
{
    // The text goes out as UTF-8 through toStdString.
    return {races_->currentIndex(), races_->currentText().toStdString(), allowAboveFour_->isChecked()};
}

void RaceDialog::SetChoice(const RaceChoice& choice)
{
    // An index past the rows, such as 99 when there are fewer, selects nothing. The text is set
    // after the index, so the choice's own text is what the box shows.
    races_->setCurrentIndex(choice.ItemIndex < races_->count() ? choice.ItemIndex : -1);
    races_->setEditText(QString::fromStdString(choice.Text));
    allowAboveFour_->setChecked(choice.CZezwalaj);
}

} // namespace zelmor
