#pragma once

#include <QFontMetrics>
#include <QPoint>
#include <QSize>
#include <QString>
#include <QStringView>

#include <utility>
#include <vector>

namespace zelmor {

// The printer as a text device: where each piece of text lands, page by page,
// in device units of the printable area. Writing starts at the top left
// corner; text that would pass the right edge is broken between any two
// characters and goes on at the left edge of the next line. A line is as high
// as its text plus 2, or the font's character height when nothing was drawn
// on it; a line that would start below the page height less twice the height
// of the line before it starts a new page. A form feed ends the page, except
// on a page where nothing has been drawn but blanks: there it goes back to
// the page's top, so that no page is left empty and a run of form feeds
// costs one page.
class PrintLayout {
public:
    struct Piece {
        int Page = 0;
        QPoint TopLeft;
        QString Text;
        bool operator==(const Piece&) const = default;
    };

    // charHeight: the font's em height in device units.
    PrintLayout(const QFontMetrics& metrics, int charHeight, QSize area);

    // Text at the current position. '\n' ends the line, '\t' moves to the next
    // tab stop (every eight average character widths), '\f' ends the page,
    // '\r' draws nothing.
    void Write(QStringView text);

    // The pieces placed so far, page by page.
    const std::vector<Piece>& Pieces() const { return pieces; }
    // The pieces placed since the last call, which the layout then forgets:
    // a long text is drawn as it is laid out, never held whole.
    std::vector<Piece> TakePieces() { return std::exchange(pieces, {}); }
    // Pages begun so far, the current one included.
    int Pages() const { return page + 1; }

private:
    void Draw(QStringView run);
    void EndLine();
    void EndPage();
    void FormFeed();

    QFontMetrics metrics;
    int charHeight;
    QSize area;
    int page = 0;
    QPoint at;
    bool drawn = false; // whether the current line holds any text
    bool inked = false; // whether the current page holds any text but blanks
    std::vector<Piece> pieces;
};

} // namespace zelmor
