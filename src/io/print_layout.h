#pragma once

#include <QFontMetrics>
#include <QPoint>
#include <QSize>
#include <QString>
#include <QStringView>

#include <vector>

namespace zelmor {

// The printer as a text device: where each piece of text lands, page by page,
// in device units of the printable area. Writing starts at the top left
// corner; text that would pass the right edge is broken between any two
// characters and goes on at the left edge of the next line. A line is as high
// as its text plus 2, or the font's character height when nothing was drawn
// on it; a line that would start below the page height less twice the height
// of the line before it starts a new page.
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

    const std::vector<Piece>& Pieces() const { return pieces; }
    // Pages begun so far, the current one included.
    int Pages() const { return page + 1; }

private:
    void Draw(QStringView run);
    void EndLine();
    void EndPage();

    QFontMetrics metrics;
    int charHeight;
    QSize area;
    int page = 0;
    QPoint at;
    bool drawn = false; // whether the current line holds any text
    std::vector<Piece> pieces;
};

} // namespace zelmor
