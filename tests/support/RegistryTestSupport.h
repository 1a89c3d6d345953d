#pragma once

#include "core/CObject.h"
#include "core/CString.h"

// A built type's class record taken out of the registry for the guard's
// life and put back after it, so that a test can treat a listed type as
// one not built yet, and register records of its own under that name,
// without the tests after it losing the real record.
class WithdrawnClassRecord
{
public:
    explicit WithdrawnClassRecord(const char* className)
        : m_name(className)
        , m_record(findRuntimeClass(m_name))
    {
        // A record of the same name takes the name over, and leaving the
        // registry takes the name with it.
        const CRuntimeClass standIn(className, "CObject", nullptr, 1);
    }
    ~WithdrawnClassRecord()
    {
        if (m_record)
            registerRuntimeClass(m_name, m_record);
    }
    WithdrawnClassRecord(const WithdrawnClassRecord&) = delete;
    WithdrawnClassRecord& operator=(const WithdrawnClassRecord&) = delete;

    const CRuntimeClass* record() const { return m_record; }

private:
    CString m_name;
    const CRuntimeClass* m_record;
};
