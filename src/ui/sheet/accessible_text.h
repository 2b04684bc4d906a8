#pragma once

#include <QAccessibleTextInterface>

namespace zelmor {

// The boundary and attribute answers of a one-line text for assistive
// technology, from its whole text (text(0, characterCount())). Every boundary
// type is answered at every offset from 0 to the length at once; any other
// offset gets an empty text at -1, -1. Qt 6.4's own answers loop for ever at
// the end of a text for words and sentences (its boundary finder gives -1
// there, and the loop waits for the length), and Qt's line edit reports empty
// attribute runs, after which a screen reader reads the text one letter
// short.
//
// A piece of the text is a grapheme (CharBoundary), a word or the blanks
// between words (WordBoundary), a sentence (SentenceBoundary), or the whole
// text (LineBoundary, ParagraphBoundary: the text is one line). At an offset,
// the piece that starts at or holds it; at the length, the empty piece there.
// Before it, the piece that ends where that one starts; after it, the piece
// that starts where it ends (empty at the ends). NoBoundary is the whole text
// at an offset, and the text before or after the offset.
class OneLineText : public QAccessibleTextInterface {
public:
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundary, int* start, int* end) const override;
    QString textAtOffset(int offset, QAccessible::TextBoundaryType boundary, int* start, int* end) const override;
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundary, int* start, int* end) const override;
    // One plain run over the whole text: the text has no attributes.
    QString attributes(int offset, int* start, int* end) const override;
};

} // namespace zelmor
