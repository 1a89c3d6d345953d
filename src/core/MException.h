#pragma once

#include "core/CString.h"

#include <exception>

// Failures of loading and saving. Each class carries one fixed message,
// translated in the context "CArchive" when the exception is made.
class MException : public std::exception
{
public:
    ~MException() override;

    const char* what() const noexcept override;
    // Throws a copy of the most-derived type.
    [[noreturn]] virtual void raise() const = 0;
    // A heap copy of the most-derived type; the caller owns it.
    virtual MException* clone() const = 0;

    const CString& message() const { return m_message; }

protected:
    explicit MException(const char* sourceText);
    MException(const MException&) = default;
    MException& operator=(const MException&) = default;

private:
    CString m_message;
};

class MArchiveException : public MException
{
protected:
    using MException::MException;
};

namespace detail {

// Supplies raise and clone for each concrete exception class.
template <class Derived>
class MArchiveExceptionImpl : public MArchiveException
{
public:
    [[noreturn]] void raise() const override { throw static_cast<const Derived&>(*this); }
    MException* clone() const override { return new Derived(static_cast<const Derived&>(*this)); }

protected:
    using MArchiveException::MArchiveException;
};

} // namespace detail

#define ZPC_ARCHIVE_EXCEPTION(Name, sourceText)                                  \
    class Name final : public detail::MArchiveExceptionImpl<Name>                \
    {                                                                            \
    public:                                                                      \
        Name() : detail::MArchiveExceptionImpl<Name>(sourceText) {}              \
        static const char* sourceMessage() { return sourceText; }                \
    };

ZPC_ARCHIVE_EXCEPTION(MArchiveWrongMode, "Attempting to read from archive in write mode or write in read mode")
ZPC_ARCHIVE_EXCEPTION(MArchiveMapFull, "Archive's object map is full")
ZPC_ARCHIVE_EXCEPTION(MArchiveNullClass, "Called WriteClass() with NULL value")
ZPC_ARCHIVE_EXCEPTION(MArchiveInvalidSchema, "Invalid schema: Attempt to read/write a class that is not serializable")
ZPC_ARCHIVE_EXCEPTION(MArchiveUnknownSchema, "Schema being loaded does not match that of runtime class and class is not versionable")
ZPC_ARCHIVE_EXCEPTION(MArchiveUnexpectedTagType, "Object tag found when class tag was expected")
ZPC_ARCHIVE_EXCEPTION(MArchiveUnknownClass, "Unknown class stored in archive")
ZPC_ARCHIVE_EXCEPTION(MArchiveInvalidIndex, "Class or object index not in array")
ZPC_ARCHIVE_EXCEPTION(MArchiveBadIndex, "Class or object index refers to incorrect type")
ZPC_ARCHIVE_EXCEPTION(MArchiveCreateObjectFailed, "Failed to create object from class name")
ZPC_ARCHIVE_EXCEPTION(MLoadingFutureVersionException, "Loading an assignment saved with a more recent version")
// A file is untrusted input: these refuse damaged data instead of reading
// zeros past its end, recursing without bound or adopting a foreign object.
ZPC_ARCHIVE_EXCEPTION(MArchiveEndOfData, "Archive ended before the end of its data")
ZPC_ARCHIVE_EXCEPTION(MArchiveNestingTooDeep, "Objects in archive are nested too deeply")
ZPC_ARCHIVE_EXCEPTION(MArchiveWrongClass, "Object in archive is not of the expected class")
ZPC_ARCHIVE_EXCEPTION(MArchiveSharedObject, "Object in archive is claimed by more than one owner")
ZPC_ARCHIVE_EXCEPTION(MArchiveLoadTooLarge, "Archive needs more objects or memory than its size allows")
ZPC_ARCHIVE_EXCEPTION(MArchiveValueOutOfRange, "A count or index in archive is out of its range")

#undef ZPC_ARCHIVE_EXCEPTION

// Refuses data written by a newer version of the system; never returns.
[[noreturn]] void throwFutureVersion();
