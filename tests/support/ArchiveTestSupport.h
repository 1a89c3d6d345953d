#pragma once

#include "core/CArchive.h"
#include "core/CObject.h"

#include <QByteArray>
#include <functional>

// The bytes that `write` stores through an in-memory archive.
inline QByteArray storeToBytes(const std::function<void(CArchive&)>& write)
{
    QByteArray bytes;
    CArchive ar(&bytes, CArchive::Store);
    write(ar);
    ar.close();
    return bytes;
}

// The bytes of the object's own record.
template <typename T>
QByteArray serializedBytes(T& object)
{
    return storeToBytes([&](CArchive& ar) { object.serialize(ar); });
}

// A fresh object loaded from the object's own record.
template <typename T>
T reloaded(T& original)
{
    QByteArray bytes = serializedBytes(original);
    T loaded;
    CArchive ar(&bytes, CArchive::Load);
    loaded.serialize(ar);
    return loaded;
}

// A small saved class that counts its live instances, so that tests see what
// a load creates and releases.
class CountedTestItem : public CObject
{
    DECLARE_RUNTIME_CLASS(CountedTestItem)

public:
    static inline int live = 0;

    explicit CountedTestItem(int32_t value = 0) : m_value(value) { ++live; }
    ~CountedTestItem() override { --live; }

    int32_t value() const { return m_value; }

    void serialize(CArchive& ar) override
    {
        if (ar.isStoring())
            ar.writeInt(m_value);
        else
            m_value = ar.readInt();
    }

private:
    int32_t m_value;
};
