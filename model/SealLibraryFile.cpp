#include "model/SealLibraryFile.h"

#include <QDataStream>
#include <QFile>
#include <QGraphicsItem>

#include "model/SealPictures.h"
#include "model/SealPlatform.h"

namespace {

// Reads a library up to its items; false when the stream is not a library or its preview does
// not read. The preview is decoded only when it is asked for.
bool readLibraryHead(QDataStream& s, QSize fit, QImage* preview)
{
    if (!bSealLibFile(s))
        return false;
    qint32 version = 0;  // written as 1; readers do not depend on it
    s >> version;
    const QImage picture = readStoredPreview(s, fit, preview != nullptr);
    if (preview)
        *preview = picture;
    return s.status() == QDataStream::Ok;
}

bool openLibrary(QFile& file, QDataStream& s)
{
    if (!file.open(QIODevice::ReadOnly))
        return false;
    s.setDevice(&file);
    s.setVersion(kSealStreamVersion);
    return true;
}

}  // namespace

bool readSealLibFile(const QString& path, QPixmap* preview, QList<QGraphicsItem*>* items)
{
    if (preview)
        *preview = QPixmap();
    if (items)
        items->clear();

    QFile file(path);
    QDataStream s;
    QImage picture;
    if (!openLibrary(file, s) || !readLibraryHead(s, QSize(), preview ? &picture : nullptr))
        return false;
    QList<QGraphicsItem*> read;
    s >> read;
    // A preview without its items would promise a template that inserts something else.
    if (s.status() != QDataStream::Ok || !s.atEnd()) {
        qDeleteAll(read);
        return false;
    }
    if (preview)
        *preview = QPixmap::fromImage(picture);
    if (items)
        *items = read;
    else
        qDeleteAll(read);
    return true;
}

QPixmap readSealLibPreview(const QString& path, QSize fit)
{
    QFile file(path);
    QDataStream s;
    QImage picture;
    if (!openLibrary(file, s) || !readLibraryHead(s, fit, &picture))
        return QPixmap();
    return QPixmap::fromImage(picture);
}

QByteArray sealLibFileBytes(const QPixmap& preview, const QList<QGraphicsItem*>& items)
{
    QByteArray bytes;
    QDataStream s(&bytes, QIODevice::WriteOnly);
    s.setVersion(kSealStreamVersion);
    s << QStringLiteral("kvlib") << qint32(1) << preview << items;
    return bytes;
}

SealFileVerdict checkSealLibFile(const QByteArray& bytes)
{
    QDataStream s(bytes);
    s.setVersion(kSealStreamVersion);
    if (!readLibraryHead(s, QSize(), nullptr))
        return SealFileVerdict::Unreadable;
    return checkSealFileList(s);
}
