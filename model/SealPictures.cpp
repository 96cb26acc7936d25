#include "model/SealPictures.h"

#include <QDataStream>
#include <QFile>
#include <QImageReader>
#include <QIODevice>
#include <QtEndian>

#include <cstring>
#include <limits>

#include "model/SealDialogs.h"
#include "model/SealStreamUtil.h"

namespace {

// The open read's count; its `left` is negative while no read is open.
SealPictureBudget::State g_read;

// The first bytes decide the decoder. Anything else, whatever its name says, is no picture.
QByteArray rasterFormatOf(const QByteArray& head)
{
    if (head.startsWith("\x89PNG\r\n\x1a\n"))
        return QByteArrayLiteral("png");
    if (head.startsWith("BM"))
        return QByteArrayLiteral("bmp");
    if (head.startsWith("GIF87a") || head.startsWith("GIF89a"))
        return QByteArrayLiteral("gif");
    if (head.startsWith("\xff\xd8\xff"))
        return QByteArrayLiteral("jpeg");
    return QByteArray();
}

struct PictureBounds
{
    int maxSide = std::numeric_limits<int>::max();
    qint64 maxPixels = kMaxDecodedPicturePixels;
    qint64 maxBytes = 0;  // 0: bounded by pixels only
    QSize fit;            // invalid: decoded at its own size
    bool counted = false; // taken from the open read's budget
    bool decoded = true;  // false: checked by its header and passed over
};

// Moves the device past a PNG without decoding it, to where the decoder stops: the end of the
// IEND chunk, since it reads chunk by chunk. Every step passes at least a chunk's 12 bytes.
bool skipPng(QIODevice* device)
{
    if (device->skip(8) != 8)
        return false;
    for (;;) {
        char head[8];
        if (device->read(head, 8) != 8)
            return false;
        const quint32 length = qFromBigEndian<quint32>(head);
        if (length > 0x7fffffffu)  // the format's own bound; the decoder refuses more
            return false;
        const qint64 rest = qint64(length) + 4;  // the data and the checksum
        if (device->skip(rest) != rest)
            return false;
        if (std::memcmp(head + 4, "IEND", 4) == 0)
            return true;
    }
}

// What the picture will be decoded to, from its header alone. A GIF is decoded into its logical
// screen, which the reader's size (that of the first frame, and only when the GIF starts its
// device) does not show.
QSize declaredSize(QImageReader& reader, const QByteArray& format, const QByteArray& head)
{
    if (format != "gif")
        return reader.size();
    if (head.size() < 10)
        return QSize();
    QSize screen(uchar(head[6]) | uchar(head[7]) << 8, uchar(head[8]) | uchar(head[9]) << 8);
    const QSize frame = reader.size();
    if (frame.isValid())
        screen = screen.expandedTo(frame);
    return screen;
}

SealPictureResult decodePicture(QIODevice* device, const QByteArray& format, const QByteArray& head,
                                const PictureBounds& bounds, QImage* out)
{
    const qint64 start = device->pos();
    QImageReader reader(device, format);
    reader.setAutoDetectImageFormat(false);
    const QSize size = declaredSize(reader, format, head);
    if (!size.isValid() || size.isEmpty())
        return SealPictureResult::NotAPicture;
    const qint64 pixels = qint64(size.width()) * size.height();
    if (size.width() > bounds.maxSide || size.height() > bounds.maxSide || pixels > bounds.maxPixels)
        return SealPictureResult::TooLarge;
    if (bounds.maxBytes > 0) {
        // Only PNG holds more than 32 bits a pixel; everything else ends at 32 bits on drawing.
        int bits = 32;
        if (format == "png") {
            const QImage::Format f = reader.imageFormat();
            if (f != QImage::Format_Invalid)
                bits = qMax(bits, int(QImage::toPixelFormat(f).bitsPerPixel()));
        }
        if (pixels * (bits / 8) > bounds.maxBytes)
            return SealPictureResult::TooLarge;
    }
    if (bounds.counted && g_read.left >= 0) {
        if (pixels > g_read.left) {
            g_read.exceeded = true;
            return SealPictureResult::TooLarge;
        }
        g_read.left -= pixels;
    }
    if (!bounds.decoded && format == "png" && !device->isSequential()) {
        // The header was read to learn the size; the chunks are passed over from the start.
        const bool passed = device->seek(start) && skipPng(device);
        return passed ? SealPictureResult::Ok : SealPictureResult::NotAPicture;
    }
    if (bounds.fit.isValid() && (size.width() > bounds.fit.width() || size.height() > bounds.fit.height()))
        reader.setScaledSize(size.scaled(bounds.fit, Qt::KeepAspectRatio).expandedTo(QSize(1, 1)));
    // The other formats show their end only to their decoder (GIF and JPEG read ahead), so one
    // that is to be passed over is decoded and dropped: a single picture, bounded as above.
    *out = reader.read();
    const bool read = !out->isNull();
    if (!bounds.decoded)
        *out = QImage();
    return read ? SealPictureResult::Ok : SealPictureResult::NotAPicture;
}

// Reads one picture in its stored form with the given bounds.
QImage readStoredForm(QDataStream& s, PictureBounds bounds)
{
    qint32 marker = 0;
    s >> marker;
    if (!streamOk(s) || marker == 0)
        return QImage();
    QIODevice* device = s.device();
    const QByteArray head = device ? device->peek(10) : QByteArray();
    const QByteArray format = rasterFormatOf(head);
    if (format.isEmpty()) {
        s.setStatus(QDataStream::ReadCorruptData);
        return QImage();
    }
    bounds.maxSide = kMaxStoredPictureSide;
    bounds.maxPixels = qint64(kMaxStoredPictureSide) * kMaxStoredPictureSide;
    bounds.maxBytes = kMaxStoredPictureBytes;
    QImage image;
    switch (decodePicture(device, format, head, bounds, &image)) {
    case SealPictureResult::Ok:
        break;
    case SealPictureResult::TooLarge:
        s.setStatus(QDataStream::ReadCorruptData);
        break;
    default:
        // As the stream's own image reader reports a picture cut short.
        s.setStatus(QDataStream::ReadPastEnd);
        break;
    }
    return image;
}

}  // namespace

SealPictureBudget::SealPictureBudget(Pictures pictures)
{
    const bool declaredOnly = pictures == Pictures::DeclaredOnly;
    if (g_read.left < 0 || declaredOnly) {
        outer = g_read;
        g_read = State();
        g_read.left = kMaxReadPicturePixels;
        g_read.declaredOnly = declaredOnly;
        opened = true;
    }
}

SealPictureBudget::~SealPictureBudget()
{
    if (opened)
        g_read = outer;
}

bool SealPictureBudget::isOpen()
{
    return g_read.left >= 0;
}

void SealPictureBudget::checkBeforeFirstPicture(std::function<bool()> check)
{
    if (opened)
        g_read.beforeFirstPicture = std::move(check);
}

bool SealPictureBudget::exceeded() const
{
    return g_read.exceeded;
}

QImage readStoredPicture(QDataStream& s, QSize fit)
{
    if (g_read.beforeFirstPicture) {
        const std::function<bool()> check = std::move(g_read.beforeFirstPicture);
        g_read.beforeFirstPicture = nullptr;
        if (!check())
            return QImage();
    }
    PictureBounds bounds;
    bounds.fit = fit;
    bounds.counted = true;
    bounds.decoded = !g_read.declaredOnly;
    return readStoredForm(s, bounds);
}

QImage readStoredPreview(QDataStream& s, QSize fit, bool decode)
{
    PictureBounds bounds;
    bounds.fit = fit;
    bounds.decoded = decode;
    return readStoredForm(s, bounds);
}

QImage readPictureFile(const QString& path, QSize fit, SealPictureResult* result)
{
    SealPictureResult r = SealPictureResult::CannotOpen;
    QImage image;
    QFile file(path);
    if (!path.isEmpty() && file.open(QIODevice::ReadOnly)) {
        const QByteArray head = file.peek(10);
        const QByteArray format = rasterFormatOf(head);
        r = SealPictureResult::NotAPicture;
        if (!format.isEmpty()) {
            PictureBounds bounds;
            bounds.fit = fit;
            // A JPEG decodes scaled down on the way, so a small picture of a large one is cheap.
            if (format == "jpeg" && fit.isValid())
                bounds.maxPixels = kMaxScaledJpegPixels;
            r = decodePicture(&file, format, head, bounds, &image);
        }
    }
    if (result)
        *result = r;
    return r == SealPictureResult::Ok ? image : QImage();
}

QImage loadUserPicture(const QString& path, QWidget* parent)
{
    SealPictureResult result = SealPictureResult::Ok;
    const QImage image = readPictureFile(path, kLoadedPictureFit, &result);
    QString reason;
    switch (result) {
    case SealPictureResult::Ok:
        return image;
    case SealPictureResult::CannotOpen:
        reason = QStringLiteral("文件打开出错！");
        break;
    case SealPictureResult::NotAPicture:
        reason = QStringLiteral("文件格式不正确！");
        break;
    case SealPictureResult::TooLarge:
        reason = QStringLiteral("图像过大，无法载入！");
        break;
    }
    SealDialogs::instance().showMessage(parent, QMessageBox::Critical, QStringLiteral("警告"), path + reason);
    return QImage();
}
