// Draws the program's icon files from the same code that draws the windows'
// icon: a scalable SVG and a PNG for each size, laid out as hicolor wants.
//
//   zelmor_make_icons OUTPUT-FOLDER ICON-NAME
#include "program_icon.h"

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QSvgGenerator>

#include <cstdio>

namespace {

bool WriteSvg(const QString& path)
{
    constexpr int kSide = 256;
    QSvgGenerator svg;
    svg.setFileName(path);
    svg.setSize({kSide, kSide});
    svg.setViewBox(QRect(0, 0, kSide, kSide));
    svg.setTitle(QStringLiteral("Zelmor"));
    QPainter p;
    if (!p.begin(&svg))
        return false;
    zelmor::PaintProgramIcon(p, QRectF(0, 0, kSide, kSide));
    return p.end();
}

bool WritePng(const QString& path, int side)
{
    QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    zelmor::PaintProgramIcon(p, image.rect());
    p.end();
    return image.save(path, "PNG");
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc != 3) {
        std::fputs("usage: zelmor_make_icons OUTPUT-FOLDER ICON-NAME\n", stderr);
        return 2;
    }
    // Drawing needs no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QDir out(QString::fromLocal8Bit(argv[1]));
    const QString name = QString::fromLocal8Bit(argv[2]);

    const QString scalable = QStringLiteral("hicolor/scalable/apps");
    if (!out.mkpath(scalable) || !WriteSvg(out.filePath(scalable + u'/' + name + QStringLiteral(".svg"))))
        return 1;
    for (const int side : zelmor::kIconSizes) {
        const QString folder = QStringLiteral("hicolor/%1x%1/apps").arg(side);
        if (!out.mkpath(folder) || !WritePng(out.filePath(folder + u'/' + name + QStringLiteral(".png")), side))
            return 1;
    }
    return 0;
}
