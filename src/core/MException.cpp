/*
 * The message is translated once, at construction, so what() just hands out a pointer valid while
 * the exception lives.
 */
#include "core/MException.h"

#include <QCoreApplication>

MException::MException(const char* sourceText)
    : m_message(CString::fromQString(QCoreApplication::translate("CArchive", sourceText)))
{
}

MException::~MException() = default;

const char* MException::what() const noexcept
{
    return m_message.c_str();
}

void throwFutureVersion()
{
    MLoadingFutureVersionException().raise();
}
