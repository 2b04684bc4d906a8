#pragma once

// Reading a PDF back with poppler's pdfinfo and pdftotext, as a user's viewer
// would see it: its metadata, its page sizes and the text on each page.

#include <QProcess>
#include <QRectF>
#include <QRegularExpression>
#include <QSizeF>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace zelmor::test {

inline QString RunPoppler(const QString& tool, const QStringList& arguments)
{
    QProcess process;
    process.start(tool, arguments);
    EXPECT_TRUE(process.waitForFinished(60000)) << tool.toStdString();
    EXPECT_EQ(process.exitCode(), 0) << tool.toStdString() << ": " << process.readAllStandardError().toStdString();
    return QString::fromUtf8(process.readAllStandardOutput());
}

struct PdfInfo {
    QString Title;
    QString Creator;
    int Pages = 0;
    std::vector<QSizeF> Sizes; // of every page, in points
};

inline PdfInfo ReadPdfInfo(const QString& path)
{
    // Asking for every page makes pdfinfo list each page's size.
    const QString text = RunPoppler(QStringLiteral("pdfinfo"), {QStringLiteral("-f"), QStringLiteral("1"),
                                                                QStringLiteral("-l"), QStringLiteral("100000"), path});
    PdfInfo info;
    static const QRegularExpression field(QStringLiteral("^([A-Za-z ]+\\d*[a-z ]*):\\s+(.*)$"),
                                          QRegularExpression::MultilineOption);
    static const QRegularExpression size(QStringLiteral("^([\\d.]+) x ([\\d.]+) pts"));
    for (auto it = field.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        const QString key = m.captured(1).trimmed();
        const QString value = m.captured(2).trimmed();
        if (key == QStringLiteral("Title"))
            info.Title = value;
        else if (key == QStringLiteral("Creator"))
            info.Creator = value;
        else if (key == QStringLiteral("Pages"))
            info.Pages = value.toInt();
        else if (key.startsWith(QStringLiteral("Page")) && key.endsWith(QStringLiteral("size"))) {
            const QRegularExpressionMatch s = size.match(value);
            if (s.hasMatch())
                info.Sizes.emplace_back(s.captured(1).toDouble(), s.captured(2).toDouble());
        }
    }
    return info;
}

// The lines of each page that hold any text, trimmed at both ends; in
// -layout mode with columns of the report font's width (6 points), so the
// spaces inside a line stay as drawn.
inline std::vector<QStringList> PdfPageLines(const QString& path)
{
    const QString text = RunPoppler(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), QStringLiteral("-fixed"),
                                                                  QStringLiteral("6"), path, QStringLiteral("-")});
    QStringList pages = text.split(u'\f');
    pages.removeLast(); // after the last page's form feed
    std::vector<QStringList> result;
    for (const QString& page : pages) {
        result.emplace_back();
        for (const QString& line : page.split(u'\n'))
            if (!line.trimmed().isEmpty())
                result.back().push_back(line.trimmed());
    }
    return result;
}

// Every word on one page (1-based), in reading order.
inline QStringList PdfPageWords(const QString& path, int page)
{
    const QString number = QString::number(page);
    const QString text = RunPoppler(QStringLiteral("pdftotext"), {QStringLiteral("-f"), number, QStringLiteral("-l"),
                                                                  number, path, QStringLiteral("-")});
    return text.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
}

// Every word on one page (1-based) with its box, in points from the page's
// top left corner, in reading order.
struct PdfWord {
    QString text;
    QRectF box;
};

inline std::vector<PdfWord> PdfPlacedWords(const QString& path, int page)
{
    const QString number = QString::number(page);
    const QString html = RunPoppler(QStringLiteral("pdftotext"),
                                    {QStringLiteral("-bbox"), QStringLiteral("-f"), number, QStringLiteral("-l"),
                                     number, path, QStringLiteral("-")});
    static const QRegularExpression word(QStringLiteral(
        "<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" xMax=\"([\\d.]+)\" yMax=\"([\\d.]+)\">([^<]*)</word>"));
    std::vector<PdfWord> words;
    for (auto it = word.globalMatch(html); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        // The words come as HTML text.
        QString text = m.captured(5);
        for (const auto& [entity, character] :
             {std::pair{"&lt;", "<"}, {"&gt;", ">"}, {"&quot;", "\""}, {"&amp;", "&"}})
            text.replace(QLatin1StringView(entity), QLatin1StringView(character));
        words.push_back({text, QRectF(QPointF(m.captured(1).toDouble(), m.captured(2).toDouble()),
                                      QPointF(m.captured(3).toDouble(), m.captured(4).toDouble()))});
    }
    return words;
}

// The box of every word on one page (1-based), in points from the page's
// top left corner.
inline std::vector<QRectF> PdfWordBoxes(const QString& path, int page)
{
    std::vector<QRectF> boxes;
    for (const PdfWord& word : PdfPlacedWords(path, page))
        boxes.push_back(word.box);
    return boxes;
}

} // namespace zelmor::test
