#pragma once

#include <QList>
#include <QPixmap>
#include <QSize>
#include <QString>

class QGraphicsItem;

// Reads a template library (".kvzl": the magic "kvlib", a version, a 120 x 120 preview and an
// item list). The file comes from outside, so a library that does not read cleanly to its end
// counts as unreadable: the result is false, the preview null and no item is handed out. Either
// output may be null when the caller wants only the other; the caller owns the items.
bool readSealLibFile(const QString& path, QPixmap* preview, QList<QGraphicsItem*>* items);

// Reads only a library's preview, decoded scaled down to fit `fit` (the size a list shows), and
// none of its items: what the library bar shows at start. Null when the file cannot be opened,
// lacks the magic or its preview does not read.
QPixmap readSealLibPreview(const QString& path, QSize fit);
