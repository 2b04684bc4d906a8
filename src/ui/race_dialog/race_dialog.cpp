#include "ui/race_dialog/race_dialog.h"

#include "ui/common/look.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace zelmor {

RaceDialog::RaceDialog(QWidget* parent)
    : QDialog(parent, Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      Label1_(new QLabel(QStringLiteral("Wybierz rasę swojego bohatera"), this)), wrasy_(new QComboBox(this)),
      CZezwalaj_(new QCheckBox(QStringLiteral("Zezwalaj na wartości powyżej 4"), this)),
      BitBtn1_(new QPushButton(QStringLiteral("OK"), this))
{
    setObjectName(QStringLiteral("Frasa"));
    setWindowTitle(QStringLiteral("Wybór Rasy"));
    setFont(SheetFont());
    setFixedSize(298, 160);

    Label1_->setObjectName(QStringLiteral("Label1"));
    Label1_->move(75, 9);
    Label1_->adjustSize();

    wrasy_->setObjectName(QStringLiteral("wrasy"));
    wrasy_->setEditable(true);
    wrasy_->setCompleter(nullptr);
    wrasy_->setInsertPolicy(QComboBox::NoInsert);
    // Only a row picked from the list counts as chosen. QComboBox would also
    // select the row whose text was typed once editing ends (Enter or leaving
    // the box); cut that link.
    disconnect(wrasy_->lineEdit(), &QLineEdit::editingFinished, wrasy_, nullptr);
    for (std::string_view row : RaceRows())
        wrasy_->addItem(QString::fromUtf8(row.data(), static_cast<qsizetype>(row.size())));
    wrasy_->setMaxVisibleItems(kRaceRows);
    wrasy_->setGeometry(16, 40, 265, wrasy_->sizeHint().height());
    // Typing makes the text the user's own: no row stays selected.
    connect(wrasy_->lineEdit(), &QLineEdit::textEdited, this, [this](const QString& text) {
        if (wrasy_->currentIndex() < 0)
            return;
        const int cursor = wrasy_->lineEdit()->cursorPosition();
        wrasy_->setCurrentIndex(-1);
        wrasy_->setEditText(text);
        wrasy_->lineEdit()->setCursorPosition(cursor);
    });

    CZezwalaj_->setObjectName(QStringLiteral("CZezwalaj"));
    CZezwalaj_->setGeometry(61, 80, 177, 17);

    BitBtn1_->setObjectName(QStringLiteral("BitBtn1"));
    BitBtn1_->setGeometry(111, 118, 75, 25);
    BitBtn1_->setDefault(true);
    connect(BitBtn1_, &QPushButton::clicked, this, &QDialog::accept);

    SetChoice(RaceChoice{});
}

RaceChoice RaceDialog::Choice() const
{
    return {wrasy_->currentIndex(), wrasy_->currentText().toStdString(), CZezwalaj_->isChecked()};
}

void RaceDialog::SetChoice(const RaceChoice& choice)
{
    wrasy_->setCurrentIndex(choice.ItemIndex < wrasy_->count() ? choice.ItemIndex : -1);
    wrasy_->setEditText(QString::fromStdString(choice.Text));
    CZezwalaj_->setChecked(choice.CZezwalaj);
}

} // namespace zelmor
