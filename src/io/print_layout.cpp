/*
 * Lays out printer text in one pass, splitting it at control characters and recording each visible
 * run as a piece with its page and top-left point. Write hands the runs to Draw, which breaks them
 * at the right edge. EndLine, EndPage and FormFeed move the shared position. The drawn flag sets
 * the line height, and the inked flag decides whether a form feed starts a new page.
 */
#include "io/print_layout.h"

#include <algorithm>

namespace zelmor {

PrintLayout::PrintLayout(const QFontMetrics& metrics, int charHeight, QSize area)
    : metrics(metrics), charHeight(charHeight), area(area)
{
}

void PrintLayout::Write(QStringView text)
{
    qsizetype start = 0;
    // The loop runs to i == size so that the text after the last control character is drawn too. A
    // '\r' only ends a run.
    for (qsizetype i = 0; i <= text.size(); ++i) {
        const bool end = i == text.size();
        const QChar c = end ? QChar() : text[i];
        if (!end && c != u'\n' && c != u'\t' && c != u'\f' && c != u'\r')
            continue;
        Draw(text.sliced(start, i - start));
        start = i + 1;
        if (c == u'\n') {
            EndLine();
        } else if (c == u'\t') {
            const int stop = 8 * metrics.averageCharWidth();
            // Moves to the next multiple of stop, even from a stop: with stop 40, x 45 becomes 80
            // and x 40 becomes 80.
            at.rx() = (at.x() / stop + 1) * stop;
            if (at.x() > area.width())
                EndLine();
        } else if (c == u'\f') {
            FormFeed();
        }
    }
}

void PrintLayout::Draw(QStringView run)
{
    while (!run.isEmpty()) {
        qsizetype fit = 0;
        int width = 0;
        for (; fit < run.size(); ++fit) {
            const int next = width + metrics.horizontalAdvance(run[fit]);
            if (at.x() + next > area.width())
                break;
            width = next;
        }
        // A character wider than the whole line still goes out, alone on its line.
        if (fit == 0 && at.x() == 0)
            width = metrics.horizontalAdvance(run[fit++]);
        if (fit > 0) {
            const QStringView piece = run.first(fit);
            inked = inked || std::any_of(piece.begin(), piece.end(), [](QChar c) { return !c.isSpace(); });
            pieces.push_back({page, at, piece.toString()});
            at.rx() += width;
            drawn = true;
            run = run.sliced(fit);
        }
        if (!run.isEmpty())
            EndLine();
    }
}

void PrintLayout::EndLine()
{
    // This is the height of the line being ended, and the page check below uses it too.
    const int height = drawn ? metrics.height() + 2 : charHeight;
    at = {0, at.y() + height};
    drawn = false;
    if (at.y() > area.height() - 2 * height)
        EndPage();
}

void PrintLayout::EndPage()
{
    ++page;
    at = {};
    drawn = false;
    inked = false;
}

void PrintLayout::FormFeed()
{
    if (inked) {
        EndPage();
        return;
    }
    // A page holding only blanks is reused: the position goes back to the top and the page number
    // stays.
    at = {};
    drawn = false;
}

} // namespace zelmor
