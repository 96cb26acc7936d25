#pragma once

#include <QtGlobal>

#ifdef Q_OS_UNIX
#include <csignal>
#include <sys/resource.h>
#endif

// A full disk without root and without a disk: while this lives, no file of the test process
// may grow beyond the given number of bytes. A write past the limit fails with EFBIG (the
// signal the kernel would send is ignored), as a write to a full disk fails with ENOSPC; files
// already there keep their size. The previous limit comes back when it goes, also when a check
// fails half way.
class FileSizeLimit
{
public:
    explicit FileSizeLimit(qint64 bytes)
    {
#ifdef Q_OS_UNIX
        m_previousHandler = std::signal(SIGXFSZ, SIG_IGN);
        if (m_previousHandler == SIG_ERR)
            m_previousHandler = SIG_DFL;
        if (getrlimit(RLIMIT_FSIZE, &m_previous) != 0)
            return;
        rlimit small = m_previous;
        small.rlim_cur = rlim_t(qMax<qint64>(0, bytes));
        m_active = setrlimit(RLIMIT_FSIZE, &small) == 0;
#else
        Q_UNUSED(bytes);
#endif
    }
    ~FileSizeLimit()
    {
#ifdef Q_OS_UNIX
        if (m_active)
            setrlimit(RLIMIT_FSIZE, &m_previous);
        std::signal(SIGXFSZ, m_previousHandler);
#endif
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

    // False where the system has no such limit: the caller skips its full-disk case.
    bool isActive() const { return m_active; }

private:
    bool m_active = false;
#ifdef Q_OS_UNIX
    rlimit m_previous{};
    void (*m_previousHandler)(int) = SIG_DFL;
#endif
};
