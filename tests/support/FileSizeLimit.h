#pragma once

#include <csignal>
#include <sys/resource.h>

// Makes every write of this process past `bytes` into any file fail, as a
// full disk makes it fail, until the limit goes: the kernel cuts a write at
// the limit and refuses the next one with EFBIG. The signal the kernel
// would send for it is ignored meanwhile, so that the write returns its
// error. Needs no privileges: a process may always lower its own limit and
// raise it again up to the hard limit.
class FileSizeLimit
{
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        m_previousHandler = std::signal(SIGXFSZ, SIG_IGN);
        m_active = getrlimit(RLIMIT_FSIZE, &m_previous) == 0;
        if (m_active) {
            rlimit lowered = m_previous;
            lowered.rlim_cur = bytes;
            m_active = setrlimit(RLIMIT_FSIZE, &lowered) == 0;
        }
    }
    ~FileSizeLimit()
    {
        if (m_active)
            setrlimit(RLIMIT_FSIZE, &m_previous);
        std::signal(SIGXFSZ, m_previousHandler);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

    bool isActive() const { return m_active; }

private:
    rlimit m_previous{};
    void (*m_previousHandler)(int) = SIG_DFL;
    bool m_active = false;
};
