/*
 * Keeps a type code, a key and a variant value in agreement, and settles who frees the value. The
 * constructor turns a value that does not match its type into an empty datum, so code that
 * switches on the type finds the alternative it expects. The variant frees buffers itself, while
 * an object is a raw pointer that the destructor deletes only when the datum owns it. The take
 * methods hand a value out and then detach, which leaves the datum empty.
 */
#include "core/MSerializableData.h"

#include "core/CObList.h"


namespace {

// Whether `value` holds the alternative that `type` stores.
bool holdsValueOf(MSerializableData::Type type, const MSerializableData::Value& value)
{
    switch (type) {
    case MSerializableData::TypeNone:
        return std::holds_alternative<std::monostate>(value);
    case MSerializableData::TypeInt:
    case MSerializableData::TypeLong:
        return std::holds_alternative<int32_t>(value);
    case MSerializableData::TypeString:
        return std::holds_alternative<CString>(value);
    case MSerializableData::TypeDouble:
        return std::holds_alternative<double>(value);
    case MSerializableData::TypeRect:
        return std::holds_alternative<IntRect>(value);
    case MSerializableData::TypeSize:
    case MSerializableData::TypePoint:
        return std::holds_alternative<IntPoint>(value);
    case MSerializableData::TypeBuffer: {
        const auto* bytes = std::get_if<std::unique_ptr<QByteArray>>(&value);
        // A null array counts as a mismatch, because storeValue dereferences buffer() unchecked; a
        // null object pointer passes.
        return bytes && *bytes;
    }
    case MSerializableData::TypeObject:
        return std::holds_alternative<CObject*>(value);
    case MSerializableData::TypeDateTime:
        return std::holds_alternative<QDateTime>(value);
    case MSerializableData::TypeLongLong:
        return std::holds_alternative<int64_t>(value);
    case MSerializableData::TypeBool:
        return std::holds_alternative<bool>(value);
    }
    return false;
}

} // namespace

MSerializableData::MSerializableData(Type type, const CString& key, Value value, bool ownsValue)
    : m_type(type)
    , m_ownsValue(ownsValue || type != TypeObject)
    , m_key(key)
    , m_value(std::move(value))
{
    // The assertion is compiled out of release builds, so the test is repeated below. There,
    // TypeInt given a double ends as TypeNone with an empty key.
    Q_ASSERT_X(holdsValueOf(m_type, m_value), "MSerializableData", "value does not match the type");
    // A mismatch must never reach the writer, which trusts the type.
    if (!holdsValueOf(m_type, m_value)) {
        m_value = std::monostate();
        m_type = TypeNone;
        m_key = CString();
    }
}

MSerializableData::~MSerializableData()
{
    releaseObject();
}

void MSerializableData::releaseObject()
{
    CObject* const* held = std::get_if<CObject*>(&m_value);
    if (!held || !*held || !m_ownsValue)
        return;
    CObject* object = *held;
    // Cleared before anything is deleted, so the datum never points at an object being destroyed.
    m_value = std::monostate();
    // The datum owns the list and each of its elements, and those of lists
    // among them (loading refuses any element that another object owns).
    if (auto* list = dynamic_cast<CObList*>(object))
        deleteOwnedElements(*list);
    delete object;
}

const QByteArray* MSerializableData::buffer() const
{
    const auto* bytes = std::get_if<std::unique_ptr<QByteArray>>(&m_value);
    return bytes ? bytes->get() : nullptr;
}

CObject* MSerializableData::object() const
{
    CObject* const* held = std::get_if<CObject*>(&m_value);
    return held ? *held : nullptr;
}

std::unique_ptr<QByteArray> MSerializableData::takeBuffer()
{
    auto* bytes = std::get_if<std::unique_ptr<QByteArray>>(&m_value);
    if (!bytes)
        return nullptr;
    std::unique_ptr<QByteArray> taken = std::move(*bytes);
    detach();
    return taken;
}

CObject* MSerializableData::takeObject()
{
    CObject* taken = object();
    if (m_type != TypeObject)
        return nullptr;
    // Sets m_ownsValue back to true, so a caller that must know whether the object was owned asks
    // ownsValue() first, as getObject does.
    detach();
    return taken;
}

void MSerializableData::detach()
{
    // Assigning monostate destroys the unique_ptr and would free its array, so the pointer is let
    // go first. When takeBuffer calls, it has already been moved out and is null.
    if (auto* bytes = std::get_if<std::unique_ptr<QByteArray>>(&m_value))
        (void)bytes->release();
    m_value = std::monostate();
    m_type = TypeNone;
    m_key = CString();
    m_ownsValue = true;
}

CString MSerializableData::typeName(int32_t type)
{
    switch (type) {
    case TypeInt:
        return "INT";
    case TypeString:
        return "STRING";
    case TypeDouble:
        return "DOUBLE";
    case TypeRect:
        return "RECT";
    case TypeSize:
        return "SIZE";
    case TypeBuffer:
        return "BUFFER";
    case TypeObject:
        return "OBJECT";
    case TypeDateTime:
        return "DATETIME";
    case TypeLongLong:
        return "LONG LONG";
    case TypeLong:
        return "LONG";
    case TypePoint:
        return "POINT";
    case TypeBool:
        return "BOOL";
    default:
        break;
    }
    CString name;
    // readDatum passes codes straight from the archive, so any int can arrive: 12013 gives
    // "Unknown (12013)", and TypeNone gives "Unknown (0)".
    name.format("Unknown (%i)", type);
    return name;
}
