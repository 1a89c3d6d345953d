#pragma once

#include "core/CObject.h"
#include "core/CString.h"
#include "core/IntGeometry.h"

#include <QByteArray>
#include <QDateTime>

#include <cstdint>
#include <memory>
#include <variant>

// One entry of a keyed list: a key, a type code and a value of that type.
// Keyed lists (CObLists of these, built and read through MSerializeHelper)
// let records whose fields grow from version to version stay readable in
// both directions: readers take the keys they know and skip the rest.
class MSerializableData : public CObject
{
public:
    // Type codes, as stored. The system adds only Int, String, Rect, Size,
    // Buffer, Object, DateTime and Bool; the others are read when present.
    enum Type : int32_t {
        TypeNone = 0,
        TypeInt = 12001,
        TypeString = 12002,
        TypeDouble = 12003,
        TypeRect = 12004,
        TypeSize = 12005,
        TypeBuffer = 12006,
        TypeObject = 12007,
        TypeDateTime = 12008,
        TypeLongLong = 12009,
        TypeLong = 12010,
        TypePoint = 12011,
        TypeBool = 12012,
    };

    // The value of each type: Int and Long hold int32_t, Size and Point
    // IntPoint (a size as width, height), LongLong int64_t, Buffer an owned
    // array, Object an object owned when ownsValue() is set.
    using Value = std::variant<std::monostate, int32_t, int64_t, double, bool, CString, IntRect, IntPoint, QDateTime,
                               std::unique_ptr<QByteArray>, CObject*>;

    // An empty datum.
    MSerializableData() = default;
    // `value` must hold the alternative of `type`; a Buffer value is never
    // null. Only an Object datum may leave its value unowned.
    MSerializableData(Type type, const CString& key, Value value, bool ownsValue = true);
    ~MSerializableData() override;

    MSerializableData(const MSerializableData&) = delete;
    MSerializableData& operator=(const MSerializableData&) = delete;

    Type type() const { return m_type; }
    bool isEmpty() const { return m_type == TypeNone; }
    bool ownsValue() const { return m_ownsValue; }
    const CString& key() const { return m_key; }
    const Value& value() const { return m_value; }

    // The value when it is held as T, else null.
    template <class T>
    const T* valueAs() const
    {
        return std::get_if<T>(&m_value);
    }
    const QByteArray* buffer() const;
    CObject* object() const;

    // Hand the value over and empty the datum; null unless the datum is of
    // that type. An object the datum did not own stays its owner's.
    std::unique_ptr<QByteArray> takeBuffer();
    CObject* takeObject();

    // Forgets the value without freeing it: type none, empty key, owning.
    void detach();

    // "INT", "STRING", ...; "Unknown (n)" for any other code.
    static CString typeName(int32_t type);

private:
    // Releases an owned object; a list of objects goes with its elements.
    void releaseObject();

    Type m_type = TypeNone;
    bool m_ownsValue = true;
    CString m_key;
    Value m_value;
};
