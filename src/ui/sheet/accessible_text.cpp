#include "ui/sheet/accessible_text.h"

#include <QList>
#include <QTextBoundaryFinder>

#include <algorithm>

namespace zelmor {

namespace {

enum class Side { Before, At, After };

// Where the text's pieces of that kind start, then its length: piece k runs
// from edge k to edge k + 1. An empty text has the one edge 0.
QList<int> PieceEdges(const QString& text, QAccessible::TextBoundaryType boundary)
{
    const int length = static_cast<int>(text.size());
    QList<int> edges{0};
    QTextBoundaryFinder::BoundaryType type = QTextBoundaryFinder::Grapheme;
    if (boundary == QAccessible::WordBoundary)
        type = QTextBoundaryFinder::Word;
    else if (boundary == QAccessible::SentenceBoundary)
        type = QTextBoundaryFinder::Sentence;
    // A line or a paragraph is the whole text.
    if (boundary != QAccessible::LineBoundary && boundary != QAccessible::ParagraphBoundary) {
        QTextBoundaryFinder finder(type, text);
        // Past the last boundary the finder gives -1: the walk stops there.
        for (qsizetype at = finder.toNextBoundary(); at > 0 && at < length; at = finder.toNextBoundary()) {
            // A word boundary is a piece's edge where a word starts or ends.
            const bool edge =
                type != QTextBoundaryFinder::Word ||
                (finder.boundaryReasons() & (QTextBoundaryFinder::StartOfItem | QTextBoundaryFinder::EndOfItem));
            if (edge)
                edges << static_cast<int>(at);
        }
    }
    if (length > 0)
        edges << length;
    return edges;
}

QString Answer(const QString& text, QAccessible::TextBoundaryType boundary, Side side, int offset, int* start, int* end)
{
    const int length = static_cast<int>(text.size());
    *start = *end = -1;
    if (offset < 0 || offset > length)
        return {};
    if (boundary == QAccessible::NoBoundary) {
        *start = side == Side::After ? offset : 0;
        *end = side == Side::Before ? offset : length;
        return text.mid(*start, *end - *start);
    }
    const QList<int> edges = PieceEdges(text, boundary);
    const auto pieces = static_cast<int>(edges.size()) - 1;
    // The piece that starts at or holds the offset; at the length, the empty
    // piece there for characters, the last piece for the rest (a line or a
    // word that the cursor stands at the end of).
    int at = static_cast<int>(std::ranges::upper_bound(edges, offset) - edges.begin()) - 1;
    if (at == pieces && pieces > 0 && boundary != QAccessible::CharBoundary)
        --at;
    const int wanted = at + (side == Side::Before ? -1 : side == Side::After ? 1 : 0);
    if (wanted < 0) {
        *start = *end = 0;
    } else if (wanted >= pieces) {
        *start = *end = length;
    } else {
        *start = edges[wanted];
        *end = edges[wanted + 1];
    }
    return text.mid(*start, *end - *start);
}

} // namespace

QString OneLineText::textBeforeOffset(int offset, QAccessible::TextBoundaryType boundary, int* start, int* end) const
{
    return Answer(text(0, characterCount()), boundary, Side::Before, offset, start, end);
}

QString OneLineText::textAtOffset(int offset, QAccessible::TextBoundaryType boundary, int* start, int* end) const
{
    return Answer(text(0, characterCount()), boundary, Side::At, offset, start, end);
}

QString OneLineText::textAfterOffset(int offset, QAccessible::TextBoundaryType boundary, int* start, int* end) const
{
    return Answer(text(0, characterCount()), boundary, Side::After, offset, start, end);
}

QString OneLineText::attributes(int offset, int* start, int* end) const
{
    const int length = characterCount();
    const bool inside = offset >= 0 && offset <= length;
    *start = inside ? 0 : -1;
    *end = inside ? length : -1;
    return {};
}

} // namespace zelmor
