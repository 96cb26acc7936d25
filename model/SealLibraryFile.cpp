#include "model/SealLibraryFile.h"

#include <QDataStream>
#include <QFile>
#include <QGraphicsItem>

#include "model/SealItemList.h"
#include "model/SealPictures.h"
#include "model/SealPlatform.h"

namespace {

// Opens the library and reads up to its preview; false when the stream is not a library.
bool readLibraryHead(QFile& file, QDataStream& s, QSize fit, QImage* preview)
{
    if (!file.open(QIODevice::ReadOnly))
        return false;
    s.setDevice(&file);
    s.setVersion(kSealStreamVersion);
    if (!bSealLibFile(s))
        return false;
    qint32 version = 0;  // written as 1; readers do not depend on it
    s >> version;
    *preview = readStoredPicture(s, fit);
    return s.status() == QDataStream::Ok;
}

}  // namespace

bool readSealLibFile(const QString& path, QPixmap* preview, QList<QGraphicsItem*>* items)
{
    if (preview)
        *preview = QPixmap();
    if (items)
        items->clear();

    // The preview and the items are pictures of one read.
    const SealPictureBudget pictures;
    QFile file(path);
    QDataStream s;
    QImage picture;
    if (!readLibraryHead(file, s, QSize(), &picture))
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
    if (!readLibraryHead(file, s, fit, &picture))
        return QPixmap();
    return QPixmap::fromImage(picture);
}
