#pragma once

#include "core/CObList.h"
#include "core/MSerializableData.h"

// A keyed list (CObList of MSerializableData) that destroys its data, and
// the objects they own, when it goes.
class ScopedKeyedList
{
public:
    ScopedKeyedList() = default;
    ~ScopedKeyedList()
    {
        while (!list.isEmpty())
            delete static_cast<MSerializableData*>(list.removeHead());
    }
    ScopedKeyedList(const ScopedKeyedList&) = delete;
    ScopedKeyedList& operator=(const ScopedKeyedList&) = delete;

    CObList list;
};
