#pragma once

#include "core/CObject.h"
#include "core/CString.h"
#include "model/MGenerator.h"

#include <memory>

// A new set of the registered question type, made through its class record
// as a document or the catalogue makes one; null when the class is not
// registered or is no question set.
inline std::unique_ptr<MGenerator> createRegisteredSet(const char* className)
{
    const CRuntimeClass* record = findRuntimeClass(CString(className));
    if (!record)
        return nullptr;
    std::unique_ptr<CObject> object(record->createObject());
    auto* set = dynamic_cast<MGenerator*>(object.get());
    if (set)
        object.release();
    return std::unique_ptr<MGenerator>(set);
}
