#pragma once

#include <QString>

#include <cerrno>
#include <cstring>
#include <sys/resource.h>

// Makes every write of this process past `bytes` into any file fail, as a
// full disk makes it fail, until the limit goes: the kernel cuts a write at
// the limit and refuses the next one with EFBIG. Needs no privileges: a
// process may always lower its own limit and raise it again up to the hard
// limit.
//
// The signal the kernel sends with the refusal is left as the suite's
// start-up left it, which is the program's start-up: were it not ignored
// there, the suite would end with it here, as the program would.
class FileSizeLimit
{
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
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
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

    bool isActive() const { return m_active; }

    // The system's reason for a write refused at the limit.
    static QString refusalText() { return QString::fromLocal8Bit(std::strerror(EFBIG)); }

private:
    rlimit m_previous{};
    bool m_active = false;
};
