#include "model/SealLibraryFile.h"

#include <QDataStream>
#include <QFile>
#include <QGraphicsItem>

#include "model/SealItemList.h"
#include "model/SealPlatform.h"

bool readSealLibFile(const QString& path, QPixmap* preview, QList<QGraphicsItem*>* items)
{
    if (preview)
        *preview = QPixmap();
    if (items)
        items->clear();

    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    QDataStream s(&file);
    s.setVersion(kSealStreamVersion);
    if (!bSealLibFile(s))
        return false;
    qint32 version = 0;  // written as 1; readers do not depend on it
    QPixmap picture;
    QList<QGraphicsItem*> read;
    s >> version >> picture;
    if (s.status() != QDataStream::Ok)
        return false;
    s >> read;
    // A preview without its items would promise a template that inserts something else.
    if (s.status() != QDataStream::Ok || !s.atEnd()) {
        qDeleteAll(read);
        return false;
    }
    if (preview)
        *preview = picture;
    if (items)
        *items = read;
    else
        qDeleteAll(read);
    return true;
}
