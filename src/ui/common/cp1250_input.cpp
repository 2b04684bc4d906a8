#include "ui/common/cp1250_input.h"

#include "io/cp1250.h"

namespace zelmor {

namespace {

// The memo stores its line breaks as these two separators; they are written
// to the file as line ends, never as characters.
bool IsMemoBreak(QChar c) { return c == QChar::ParagraphSeparator || c == QChar::LineSeparator; }

} // namespace

bool FitToCp1250(QString& text, qsizetype* pos)
{
    bool changed = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (FitsCp1250(c) || IsMemoBreak(c))
            continue;
        const bool pair = c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate();
        text.replace(i, pair ? 2 : 1, QStringLiteral("?"));
        if (pair && pos && *pos > i)
            --*pos;
        changed = true;
    }
    return changed;
}

QValidator::State Cp1250Validator::validate(QString& input, int& pos) const
{
    qsizetype p = pos;
    FitToCp1250(input, &p);
    pos = static_cast<int>(p);
    return Acceptable;
}

} // namespace zelmor
