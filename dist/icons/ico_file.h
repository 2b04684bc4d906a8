#pragma once

#include <QByteArray>
#include <QList>
#include <QSize>

// A Windows icon file (.ico) that holds each image as a PNG, as Windows reads
// them since Vista: a 6-byte header, a 16-byte directory entry per image, then
// the PNGs. Written here because Qt's own ICO writer stores bitmaps and is not
// part of every Qt.
struct IcoImage {
    QSize Size; // 1 to 256 pixels a side
    QByteArray Png;
};

// The file's bytes, or nothing when there is no image or one is too large.
QByteArray IcoFile(const QList<IcoImage>& images);
