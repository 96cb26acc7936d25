#pragma once

#include <QByteArray>
#include <QMap>
#include <QString>

// The files inside a zip archive (the container of .docx, .xlsx and .pptx files), by name,
// read through its central directory; stored and deflated entries are taken. Empty when the
// bytes are no zip archive or an entry is damaged.
QMap<QString, QByteArray> readZipEntries(const QByteArray& archive);
