#pragma once

#include <QDataStream>
#include <QIODevice>
#include <QPointF>
#include <QString>

#include <cmath>

#include "model/SealValueBounds.h"

// Readers for values that come from files. A non-finite number would reach integer
// conversions and layout loops later, so it marks the stream corrupt and reads as 0.
inline void readFinite(QDataStream& s, double& v)
{
    s >> v;
    if (!std::isfinite(v)) {
        v = 0;
        s.setStatus(QDataStream::ReadCorruptData);
    }
}

inline void readFinite(QDataStream& s, QPointF& p)
{
    double x = 0, y = 0;
    readFinite(s, x);
    readFinite(s, y);
    p = QPointF(x, y);
}

inline void markCorrupt(QDataStream& s)
{
    s.setStatus(QDataStream::ReadCorruptData);
}

// A finite number within +-bound; one past it marks the stream corrupt and reads as 0.
inline void readBounded(QDataStream& s, double& v, double bound)
{
    readFinite(s, v);
    if (!(std::fabs(v) <= bound)) {
        v = 0;
        markCorrupt(s);
    }
}

inline void readLength(QDataStream& s, double& v)
{
    readBounded(s, v, kMaxFileLength);
}

inline void readAngle(QDataStream& s, double& v)
{
    readBounded(s, v, kMaxFileAngle);
}

inline void readBounded(QDataStream& s, QPointF& p, double bound)
{
    double x = 0, y = 0;
    readBounded(s, x, bound);
    readBounded(s, y, bound);
    p = QPointF(x, y);
}

// A 32-bit whole number within +-bound; past it the stream is corrupt and the value 0.
inline void readBounded(QDataStream& s, int& n, int bound)
{
    qint32 v = 0;
    s >> v;
    if (v > bound || v < -bound) {
        v = 0;
        markCorrupt(s);
    }
    n = v;
}

// A string of at most maxLength UTF-16 code units; a longer one marks the stream corrupt and
// reads as empty. Reading it whole costs only its bytes; what would cost is laying it out.
inline void readBounded(QDataStream& s, QString& text, int maxLength)
{
    s >> text;
    if (text.size() > maxLength) {
        text.clear();
        markCorrupt(s);
    }
}

// Texture-line counts are whole-number boxes of the property editor (-9999..9999); a stored
// count beyond that is damage, and drawing billions of lines would hang the program.
constexpr int kMaxTextureLineCount = 9999;

inline bool streamOk(const QDataStream& s)
{
    return s.status() == QDataStream::Ok;
}

// Number of bytes the stream can still deliver, or -1 when the device cannot tell
// (a sequential device).
inline qint64 streamBytesLeft(const QDataStream& s)
{
    const QIODevice* d = s.device();
    if (!d || d->isSequential())
        return -1;
    return d->bytesAvailable();
}
