#include "model/SealPictures.h"

#include <QDataStream>
#include <QFile>
#include <QImageReader>
#include <QIODevice>

#include <limits>

#include "model/SealDialogs.h"
#include "model/SealStreamUtil.h"

namespace {

// Pixels the open read may still decode; negative while no read is open.
qint64 g_budgetLeft = -1;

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
};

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
    if (bounds.counted && g_budgetLeft >= 0) {
        if (pixels > g_budgetLeft)
            return SealPictureResult::TooLarge;
        g_budgetLeft -= pixels;
    }
    if (bounds.fit.isValid() && (size.width() > bounds.fit.width() || size.height() > bounds.fit.height()))
        reader.setScaledSize(size.scaled(bounds.fit, Qt::KeepAspectRatio).expandedTo(QSize(1, 1)));
    *out = reader.read();
    return out->isNull() ? SealPictureResult::NotAPicture : SealPictureResult::Ok;
}

}  // namespace

SealPictureBudget::SealPictureBudget()
{
    if (g_budgetLeft < 0) {
        g_budgetLeft = kMaxReadPicturePixels;
        opened = true;
    }
}

SealPictureBudget::~SealPictureBudget()
{
    if (opened)
        g_budgetLeft = -1;
}

QImage readStoredPicture(QDataStream& s, QSize fit)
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
    PictureBounds bounds;
    bounds.maxSide = kMaxStoredPictureSide;
    bounds.maxPixels = qint64(kMaxStoredPictureSide) * kMaxStoredPictureSide;
    bounds.maxBytes = kMaxStoredPictureBytes;
    bounds.fit = fit;
    bounds.counted = true;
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
