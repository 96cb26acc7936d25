/*
 * Turns the bytes of a zip archive held in memory into a map from entry name to content. It finds
 * the end record at the tail, walks the central directory that record points to, and follows each
 * directory entry to its local header and the data behind it. Stored data is copied and deflated
 * data goes through zlib. One bad record makes the whole result empty, so a caller gets no partial
 * map.
 */
#include "ZipEntries.h"

#include <QtEndian>

#include <zlib.h>

namespace {

quint16 u16(const QByteArray& b, qint64 at)
{
    return qFromLittleEndian<quint16>(b.constData() + at);
}

quint32 u32(const QByteArray& b, qint64 at)
{
    return qFromLittleEndian<quint32>(b.constData() + at);
}

bool inflateRaw(const QByteArray& in, qint64 expected, QByteArray& out)
{
    out.resize(expected);
    z_stream z{};
    // Negative window bits select raw deflate, since zip entries carry no zlib header or trailer.
    if (inflateInit2(&z, -MAX_WBITS) != Z_OK)
        return false;
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(in.constData()));
    z.avail_in = uInt(in.size());
    z.next_out = reinterpret_cast<Bytef*>(out.data());
    z.avail_out = uInt(expected);
    const int result = inflate(&z, Z_FINISH);
    // Both tests count: the stream must end, and it must yield exactly the size the directory
    // states.
    const bool ok = result == Z_STREAM_END && qint64(z.total_out) == expected;
    inflateEnd(&z);
    return ok;
}

}  // namespace

QMap<QString, QByteArray> readZipEntries(const QByteArray& archive)
{
    // End of central directory: signature, then the entry count at 10 and the directory's
    // offset at 16; it stands in the last 64 KiB + 22 bytes.
    qint64 eocd = -1;
    for (qint64 at = archive.size() - 22; at >= 0 && at >= archive.size() - 22 - 65535; --at) {
        if (u32(archive, at) == 0x06054b50) {
            eocd = at;
            break;
        }
    }
    if (eocd < 0)
        return {};
    const int count = u16(archive, eocd + 10);
    qint64 at = u32(archive, eocd + 16);
    QMap<QString, QByteArray> entries;
    for (int i = 0; i < count; ++i) {
        if (at + 46 > archive.size() || u32(archive, at) != 0x02014b50)
            return {};
        const int method = u16(archive, at + 10);
        const qint64 packed = u32(archive, at + 20);
        const qint64 size = u32(archive, at + 24);
        const int nameLength = u16(archive, at + 28);
        const int extraLength = u16(archive, at + 30);
        const int commentLength = u16(archive, at + 32);
        const qint64 local = u32(archive, at + 42);
        const QString name = QString::fromUtf8(archive.mid(at + 46, nameLength));
        at += 46 + nameLength + extraLength + commentLength;

        if (local + 30 > archive.size() || u32(archive, local) != 0x04034b50)
            return {};
        // The local header's own lengths are used here, as its extra field may differ in length
        // from the directory's.
        const qint64 data = local + 30 + u16(archive, local + 26) + u16(archive, local + 28);
        if (data + packed > archive.size())
            return {};
        const QByteArray raw = archive.mid(data, packed);
        QByteArray content;
        if (method == 0)
            content = raw;
        else if (method != 8 || !inflateRaw(raw, size, content))
            return {};
        entries.insert(name, content);
    }
    return entries;
}
