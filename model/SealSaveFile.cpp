#include "model/SealSaveFile.h"

#include <QDataStream>
#include <QSaveFile>

#include "model/SealPlatform.h"

bool writeFileSafely(const QString& path, const std::function<bool(QIODevice&)>& write)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    // Qt keeps up to 16 KiB before it hands anything to the system, and commit() flushes that
    // rest without reporting a failure: a small file on a full disk would replace the old one
    // with nothing. So the device is asked itself, after the last write and after the flush.
    const bool written = write(file) && file.error() == QFileDevice::NoError && file.flush() &&
                         file.error() == QFileDevice::NoError;
    if (!written) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

bool writeStreamFileSafely(const QString& path, const std::function<void(QDataStream&)>& write)
{
    return writeFileSafely(path, [&write](QIODevice& device) {
        QDataStream s(&device);
        s.setVersion(kSealStreamVersion);
        write(s);
        return s.status() == QDataStream::Ok;
    });
}
