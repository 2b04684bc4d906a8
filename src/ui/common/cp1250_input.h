#pragma once

#include <QString>
#include <QValidator>

namespace zelmor {

// Replaces every character that Windows-1250 cannot hold with "?", one "?"
// for a character outside the basic plane too; pos follows the replacement.
// Returns whether anything was replaced.
bool FitToCp1250(QString& text, qsizetype* pos = nullptr);

// Keeps an edit box's text within Windows-1250 as it is typed or pasted, so
// what the user sees is what the files hold.
class Cp1250Validator : public QValidator {
    Q_OBJECT
public:
    using QValidator::QValidator;
    State validate(QString& input, int& pos) const override;
};

} // namespace zelmor
