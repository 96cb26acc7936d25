#pragma once

#include <QBuffer>
#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QPainter>
#include <QtEndian>

#include <algorithm>
#include <cmath>
#include <cstring>

// Pictures for icons and ink maps in tests, drawn here so no file is needed, and the pictures
// hostile files hold.

// A black disc on white, 32 x 32: dark pixels to colour, light ones to make transparent.
inline QImage testDiscPicture()
{
    QImage img(32, 32, QImage::Format_ARGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    p.setBrush(Qt::black);
    p.setPen(Qt::NoPen);
    p.drawEllipse(QRect(6, 6, 20, 20));
    return img;
}

// An 8 x 8 ink-texture map of black and white specks.
inline QImage testInkMap()
{
    QImage img(8, 8, QImage::Format_RGB32);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x)
            img.setPixel(x, y, (x * 3 + y) % 4 ? qRgb(0, 0, 0) : qRgb(255, 255, 255));
    return img;
}

// The bytes of a picture file of the given format.
inline QByteArray pictureFileBytes(const QImage& picture, const char* format = "PNG")
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, format);
    return bytes;
}

// A black disc on white filling a grey picture of w x h, written row by row so even a picture
// of tens of megapixels is made at once.
inline QImage largeDiscPicture(int w, int h)
{
    QImage img(w, h, QImage::Format_Grayscale8);
    const double cx = w / 2.0, cy = h / 2.0, r = std::min(w, h) * 0.4;
    for (int y = 0; y < h; ++y) {
        uchar* line = img.scanLine(y);
        std::memset(line, 255, size_t(w));
        const double dy = y + 0.5 - cy;
        if (std::abs(dy) < r) {
            const double half = std::sqrt(r * r - dy * dy);
            const int from = std::max(0, int(cx - half)), to = std::min(w, int(cx + half));
            std::memset(line + from, 0, size_t(to - from));
        }
    }
    return img;
}

// A 5700 x 5700 PNG, 130 MB of pixels at 32 bits: what a photo or a scan of a page gives.
inline const QByteArray& largePngBytes()
{
    static const QByteArray bytes = pictureFileBytes(largeDiscPicture(5700, 5700));
    return bytes;
}

inline quint32 pngCrc(const QByteArray& data)
{
    quint32 crc = 0xffffffffu;
    for (char c : data) {
        crc ^= uchar(c);
        for (int k = 0; k < 8; ++k)
            crc = (crc >> 1) ^ (0xedb88320u & (0u - (crc & 1u)));
    }
    return crc ^ 0xffffffffu;
}

// A PNG whose header declares w x h pixels and whose pixel data is empty: reading its size
// costs nothing, decoding it would take w x h x 4 bytes.
inline QByteArray pngHeaderOnly(quint32 w, quint32 h, int bitsPerChannel = 8)
{
    auto chunk = [](const char* type, const QByteArray& body) {
        QByteArray typed = QByteArray(type) + body;
        QByteArray out(4, '\0');
        qToBigEndian(quint32(body.size()), out.data());
        out += typed;
        QByteArray crc(4, '\0');
        qToBigEndian(pngCrc(typed), crc.data());
        return out + crc;
    };
    QByteArray ihdr(13, '\0');
    qToBigEndian(w, ihdr.data());
    qToBigEndian(h, ihdr.data() + 4);
    ihdr[8] = char(bitsPerChannel);
    ihdr[9] = 6;  // RGBA
    return QByteArray("\x89PNG\r\n\x1a\n", 8) + chunk("IHDR", ihdr) + chunk("IDAT", QByteArray::fromHex("7801"))
           + chunk("IEND", QByteArray());
}

// A GIF of one pixel, 35 bytes, whose logical screen (which the decoder allocates) is w x h.
inline QByteArray onePixelGif(quint16 w, quint16 h)
{
    QByteArray screen(4, '\0');
    qToLittleEndian(w, screen.data());
    qToLittleEndian(h, screen.data() + 2);
    return QByteArray("GIF89a") + screen
           + QByteArray::fromHex("800000" "000000ffffff" "2c" "00000000" "0100" "0100" "00" "02" "024401" "00" "3b");
}

// The screen of 60000 x 60000 pixels would take 3.6 GB.
inline QByteArray gifBombBytes()
{
    return onePixelGif(60000, 60000);
}

inline QByteArray svgBytes()
{
    return QByteArrayLiteral("<?xml version=\"1.0\"?><svg xmlns=\"http://www.w3.org/2000/svg\" width=\"100\" "
                             "height=\"100\"><rect width=\"100\" height=\"100\"/></svg>");
}
