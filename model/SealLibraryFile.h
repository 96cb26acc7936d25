#pragma once

#include <QList>
#include <QPixmap>
#include <QSize>
#include <QString>

#include "model/SealItemList.h"

class QGraphicsItem;

// Reads a template library (".kvzl": the magic "kvlib", a version, a preview of 120 x 120, or an
// embossed seal's own picture, and an item list). The file comes from outside, so a library that
// does not read cleanly to its end counts as unreadable: the result is false, the preview null
// and no item is handed out. The preview is bounded on its own; the items' pictures share the
// bound of one read, as a document's do. Either output may be null when the caller wants only the
// other (an unwanted preview is not decoded); the caller owns the items.
bool readSealLibFile(const QString& path, QPixmap* preview, QList<QGraphicsItem*>* items);

// Reads only a library's preview, decoded scaled down to fit `fit` (the size a list shows), and
// none of its items: what the library bar shows at start. Null when the file cannot be opened,
// lacks the magic or its preview does not read.
QPixmap readSealLibPreview(const QString& path, QSize fit);

// A library in its file form: the magic, version 1, the preview and the items.
QByteArray sealLibFileBytes(const QPixmap& preview, const QList<QGraphicsItem*>& items);
// What readSealLibFile would make of those bytes, found without decoding a picture.
SealFileVerdict checkSealLibFile(const QByteArray& bytes);
