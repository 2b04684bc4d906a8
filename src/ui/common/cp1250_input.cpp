#include "ui/common/cp1250_input.h"

#include "io/cp1250.h"

#include <QPlainTextEdit>
#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>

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

void KeepCp1250(QPlainTextEdit& memo)
{
    QTextDocument* doc = memo.document();
    QObject::connect(doc, &QTextDocument::contentsChange, &memo, [doc](int from, int, int added) {
        if (added <= 0)
            return;
        // The reported range may reach past the document's closing break.
        const int end = std::min(from + added, doc->characterCount() - 1);
        QTextCursor cursor(doc);
        cursor.setPosition(from);
        cursor.setPosition(end, QTextCursor::KeepAnchor);
        QString text = cursor.selectedText();
        if (!FitToCp1250(text))
            return;
        // Rewriting the range fires contentsChange again; the text fits now,
        // so that second call changes nothing.
        cursor.insertText(text);
    });
}

} // namespace zelmor
