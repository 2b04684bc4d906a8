/*
 * Builds an .ico in memory. Every image is checked first, then the header, one directory entry per
 * image giving its PNG's size and position, and the PNGs in the same order after the directory.
 */
#include "ico_file.h"

#include <QtEndian>

namespace {

void Append16(QByteArray& out, quint16 value)
{
    char bytes[2];
    qToLittleEndian(value, bytes);
    out.append(bytes, 2);
}

void Append32(QByteArray& out, quint32 value)
{
    char bytes[4];
    qToLittleEndian(value, bytes);
    out.append(bytes, 4);
}

// A side as the directory holds it: one byte, 0 for 256.
char Side(int pixels) { return static_cast<char>(pixels == 256 ? 0 : pixels); }

} // namespace

QByteArray IcoFile(const QList<IcoImage>& images)
{
    constexpr int kHeader = 6;
    constexpr int kEntry = 16;
    // The image count is a 16-bit field. Any failed check returns an empty array, which callers
    // treat as failure.
    if (images.isEmpty() || images.size() > 0xFFFF)
        return {};
    for (const IcoImage& image : images)
        if (image.Size.width() < 1 || image.Size.width() > 256 || image.Size.height() < 1 ||
            image.Size.height() > 256 || image.Png.isEmpty())
            return {};

    QByteArray out;
    Append16(out, 0); // reserved
    Append16(out, 1); // an icon, not a cursor
    Append16(out, static_cast<quint16>(images.size()));
    // The first PNG starts right after the header and directory: with three images, 6 + 16 * 3 =
    // 54, and each later offset adds the previous PNG's size.
    qsizetype offset = kHeader + kEntry * images.size();
    for (const IcoImage& image : images) {
        out.append(Side(image.Size.width()));
        out.append(Side(image.Size.height()));
        out.append('\0');  // no palette
        out.append('\0');  // reserved
        Append16(out, 1);  // colour planes
        Append16(out, 32); // bits per pixel: the PNGs are RGBA
        Append32(out, static_cast<quint32>(image.Png.size()));
        Append32(out, static_cast<quint32>(offset));
        offset += image.Png.size();
    }
    for (const IcoImage& image : images)
        out += image.Png;
    return out;
}
