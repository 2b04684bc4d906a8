// Draws the program's icon files from the same code that draws the windows'
// icon: for Linux desktops a scalable SVG and a PNG for each size, laid out as
// hicolor wants; for Windows zelmor.ico, which the program's resource and its
// installer carry.
//
//   zelmor_make_icons OUTPUT-FOLDER ICON-NAME
#include "ico_file.h"
#include "ui/program_icon.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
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

// The sizes in zelmor.ico, from dist/icons/CMakeLists.txt.
constexpr int kWindowsIconSizes[] = {ZELMOR_WINDOWS_ICON_SIZES};

QImage Drawn(int side)
{
    QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    zelmor::PaintProgramIcon(p, image.rect());
    p.end();
    return image;
}

QByteArray Png(int side)
{
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    return Drawn(side).save(&buffer, "PNG") ? png : QByteArray();
}

bool WriteIco(const QString& path)
{
    QList<IcoImage> images;
    for (const int side : kWindowsIconSizes)
        images.append({QSize(side, side), Png(side)});
    const QByteArray ico = IcoFile(images);
    QFile file(path);
    return !ico.isEmpty() && file.open(QIODevice::WriteOnly) && file.write(ico) == ico.size() && file.flush();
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
        if (!out.mkpath(folder) ||
            !Drawn(side).save(out.filePath(folder + u'/' + name + QStringLiteral(".png")), "PNG"))
            return 1;
    }
    return WriteIco(out.filePath(QStringLiteral("zelmor.ico"))) ? 0 : 1;
}
