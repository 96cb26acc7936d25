#pragma once

#include <QImage>
#include <QSize>
#include <QString>
#include <QtGlobal>

#include <functional>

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

// All pictures of one read (a document, the items of a template library, a drop) together: far
// above any real page of seals, and it keeps what a hostile file can make the program hold to a
// few hundred megabytes. The program refuses to save what would pass it (checkSealFileList).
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
// opens the count; scopes opened while it lives (a group's members) share it. Pictures read with
// no scope open are bounded one by one only.
//
// A scope that takes the pictures by their declared size only opens a read of its own (whatever
// read is open meanwhile): every picture is checked by its header, counted and passed over, none
// is decoded. It tells whether a read would succeed, and costs what the file's bytes cost to
// pass over, not what its pictures would take decoded.
class SealPictureBudget
{
public:
    enum class Pictures { Decoded, DeclaredOnly };

    explicit SealPictureBudget(Pictures pictures = Pictures::Decoded);
    ~SealPictureBudget();
    SealPictureBudget(const SealPictureBudget&) = delete;
    SealPictureBudget& operator=(const SealPictureBudget&) = delete;

    // Whether a read is open.
    static bool isOpen();
    // Has the read this scope opened run `check` when it meets its first picture, before that
    // picture is read: false refuses it (check leaves the stream's status saying why). A read
    // without pictures never runs it.
    void checkBeforeFirstPicture(std::function<bool()> check);
    // Whether a picture of the open read was refused because the read's pictures together would
    // pass kMaxReadPicturePixels.
    bool exceeded() const;

    struct State
    {
        qint64 left = -1;  // pixels the read may still take; negative while no read is open
        bool declaredOnly = false;
        bool exceeded = false;
        std::function<bool()> beforeFirstPicture;
    };

private:
    State outer;  // the read this scope stood in for, put back when it ends
    bool opened = false;
};

// Reads a picture in QImage's stream form, as the records store it: a 32-bit marker (0 for no
// picture) and the picture. A picture refused by its format or its declared size, past the
// read's budget, or that does not decode gives null and leaves the stream's status not Ok. A
// valid `fit` decodes it scaled down to fit that size, keeping its shape (previews). In a read
// that takes pictures by their declared size only, the result is null.
QImage readStoredPicture(QDataStream& s, QSize fit = QSize());

// A template library's preview, in the same stored form and bounded as any one stored picture,
// but outside the budget of the read it belongs to: it shows the library's items and is none of
// them, so a library holds as many pictures as a document. With `decode` false it is checked by
// its declared size and passed over (null is returned).
QImage readStoredPreview(QDataStream& s, QSize fit, bool decode);

// Reads a picture file, its format decided from its bytes, scaled down to fit `fit` keeping its
// shape (no scaling for an invalid `fit`). Null on failure, with the reason in *result.
QImage readPictureFile(const QString& path, QSize fit, SealPictureResult* result = nullptr);

// A picture file the user loads, scaled down to fit kLoadedPictureFit. One that cannot be
// read gives null, and the user is told: the path followed by the reason, under "警告".
QImage loadUserPicture(const QString& path, QWidget* parent = nullptr);
