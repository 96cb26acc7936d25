#include "model/SealSaveFile.h"

#include <QSaveFile>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <unistd.h>
#endif

namespace {

// Whether what was written reached the disk. A network or quota-bound file system may report a
// failed write only here; commit() syncs too but ignores what the system answers. A file system
// that cannot sync (EINVAL) has nothing more to say.
bool syncedToDisk(QSaveFile& file)
{
#ifdef Q_OS_UNIX
    const int fd = file.handle();
    if (fd < 0)
        return true;
    int result;
    do
        result = ::fsync(fd);
    while (result != 0 && errno == EINTR);
    return result == 0 || errno == EINVAL || errno == ENOTSUP;
#else
    Q_UNUSED(file);
    return true;
#endif
}

}  // namespace

bool writeFileSafely(const QString& path, const std::function<bool(QIODevice&)>& write)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    // Qt keeps up to 16 KiB before it hands anything to the system, and commit() flushes that
    // rest without reporting a failure: a small file on a full disk would replace the old one
    // with nothing. So the device is asked itself, after the last write, after the flush and
    // after the sync.
    const bool written = write(file) && file.error() == QFileDevice::NoError && file.flush() &&
                         file.error() == QFileDevice::NoError && syncedToDisk(file);
    if (!written) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}
