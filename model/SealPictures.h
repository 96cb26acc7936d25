#pragma once

#include <QImage>
#include <QSize>
#include <QString>
#include <QtGlobal>

class QDataStream;
class QWidget;

// Every picture that comes from outside the program passes through here, checked by the size
// it declares before a single pixel is decoded: pictures stored in documents, template
// libraries and drag data, picture files the user loads and the files of "SealIcons". Only the
// raster formats the program reads and writes are decoded (BMP, PNG, GIF, JPEG), decided from
// the bytes, so no other image plugin (SVG above all) ever sees outside data.

// A picture stored in one of the program's streams may be at most this wide and high, and take
// at most this many bytes decoded (4096 x 4096 at 32 bits; pictures of 16 bits a channel must
// be smaller). A larger one is damage: it is refused, never scaled, since scaling would change
// what the next save writes. The program itself stores nothing larger than
// kMaxLoadedPictureSide.
constexpr int kMaxStoredPictureSide = 4096;
constexpr qint64 kMaxStoredPictureBytes = qint64(kMaxStoredPictureSide) * kMaxStoredPictureSide * 4;

// All pictures of one read (a document, a template library, a drop) together: far above any
// real page of seals, and it keeps what a hostile file can make the program hold to a few
// hundred megabytes.
constexpr qint64 kMaxReadPicturePixels = qint64(64) << 20;

// A picture file the user loads (icon, image element, ink-texture map, emboss background) is
// scaled down to fit this square on loading: it keeps an A3 page at the raster's 140 dpi and the
// built-in icons as they are, and sixteen such pictures still fit in one read's bound.
constexpr int kMaxLoadedPictureSide = 2048;
constexpr QSize kLoadedPictureFit(kMaxLoadedPictureSide, kMaxLoadedPictureSide);

// A picture file is decoded only up to this many pixels (128 MiB at 32 bits), the
// decoder's own allocation bound; JPEG decodes scaled down on the way and may declare more
// when a scaled picture is asked for.
constexpr qint64 kMaxDecodedPicturePixels = qint64(32) << 20;
constexpr qint64 kMaxScaledJpegPixels = qint64(256) << 20;

enum class SealPictureResult { Ok, CannotOpen, NotAPicture, TooLarge };

// Counts the picture pixels of one read against kMaxReadPicturePixels. The outermost scope
// opens the count; scopes opened while it lives (a group's members, a library's items after its
// preview) share it. Pictures read with no scope open are bounded one by one only.
class SealPictureBudget
{
public:
    SealPictureBudget();
    ~SealPictureBudget();
    SealPictureBudget(const SealPictureBudget&) = delete;
    SealPictureBudget& operator=(const SealPictureBudget&) = delete;

private:
    bool opened = false;
};

// Reads a picture in QImage's stream form, as the records store it: a 32-bit marker (0 for no
// picture) and the picture. A picture refused by its format or its declared size, past the
// read's budget, or that does not decode gives null and leaves the stream's status not Ok. A
// valid `fit` decodes it scaled down to fit that size, keeping its shape (previews).
QImage readStoredPicture(QDataStream& s, QSize fit = QSize());

// Reads a picture file, its format decided from its bytes, scaled down to fit `fit` keeping its
// shape (no scaling for an invalid `fit`). Null on failure, with the reason in *result.
QImage readPictureFile(const QString& path, QSize fit, SealPictureResult* result = nullptr);

// A picture file the user loads, scaled down to fit kLoadedPictureFit. One that cannot be
// read gives null, and the user is told: the path followed by the reason, under "警告".
QImage loadUserPicture(const QString& path, QWidget* parent = nullptr);
