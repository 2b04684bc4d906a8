#pragma once

#include "model/race.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;

namespace zelmor {

// The race chooser (the form once called TFrasa). Created once and only hidden between showings, so it
// keeps the row, the typed text and the check box the user left there.
class RaceDialog : public QDialog {
    Q_OBJECT
public:
    explicit RaceDialog(QWidget* parent = nullptr);

    // wrasy's selected row (-1: none), its text and CZezwalaj, as the reset
    // reads them; SetChoice puts back what the reset leaves.
    RaceChoice Choice() const;
    void SetChoice(const RaceChoice& choice);

    QComboBox* races() const { return races_; }
    QCheckBox* allowAboveFour() const { return allowAboveFour_; }
    QPushButton* okButton() const { return okButton_; }

private:
    QLabel* prompt_;
    QComboBox* races_;
    QCheckBox* allowAboveFour_;
    QPushButton* okButton_;
};

} // namespace zelmor
