#pragma once

#include <QDataStream>
#include <QIODevice>
#include <QPointF>

#include <cmath>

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

// Texture-line counts are whole-number boxes of the property editor (-9999..9999); a stored
// count beyond that is damage, and drawing billions of lines would hang the program.
constexpr int kMaxTextureLineCount = 9999;

// Reads a texture-line count; one outside the editor's range marks the stream corrupt and
// reads as 0.
inline void readLineCount(QDataStream& s, int& n)
{
    qint32 v = 0;
    s >> v;
    if (v > kMaxTextureLineCount || v < -kMaxTextureLineCount) {
        v = 0;
        s.setStatus(QDataStream::ReadCorruptData);
    }
    n = v;
}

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
