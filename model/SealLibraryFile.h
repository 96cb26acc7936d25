#pragma once

#include <QList>
#include <QPixmap>
#include <QString>

class QGraphicsItem;

// Reads a template library (".kvzl": the magic "kvlib", a version, a 120 x 120 preview and an
// item list). The file comes from outside, so a library that does not read cleanly to its end
// counts as unreadable: the result is false, the preview null and no item is handed out. Either
// output may be null when the caller wants only the other; the caller owns the items.
bool readSealLibFile(const QString& path, QPixmap* preview, QList<QGraphicsItem*>* items);
