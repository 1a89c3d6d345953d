#include "core/CObject.h"

#include "core/CArchive.h"
#include "core/Compression.h"
#include "core/MException.h"

#include <QHash>

namespace {

using Registry = QHash<CString, const CRuntimeClass*>;

// Written only during static initialisation and at shutdown; read-only while
// threads run.
Registry* g_registry = nullptr;

} // namespace

void registerRuntimeClass(const CString& name, const CRuntimeClass* record)
{
    if (!g_registry)
        g_registry = new Registry;
    g_registry->insert(name, record);
}

const CRuntimeClass* findRuntimeClass(const CString& name)
{
    if (!g_registry)
        return nullptr;
    return g_registry->value(name, nullptr);
}

void releaseRuntimeClassRegistry()
{
    delete g_registry;
    g_registry = nullptr;
}

QList<const CRuntimeClass*> registeredRuntimeClasses()
{
    return g_registry ? g_registry->values() : QList<const CRuntimeClass*>();
}

CRuntimeClass::CRuntimeClass(const char* className, const char* baseClassName, Factory factory, int32_t schema)
    : m_className(className)
    , m_baseClassName(baseClassName)
    , m_schema(schema)
    , m_factory(factory)
{
    registerRuntimeClass(m_className, this);
}

CRuntimeClass::~CRuntimeClass()
{
    // A record that goes away must not stay reachable by name.
    if (g_registry && g_registry->value(m_className, nullptr) == this)
        g_registry->remove(m_className);
}

CString CRuntimeClass::className() const
{
    return m_className;
}

CString CRuntimeClass::baseClassName() const
{
    return m_baseClassName;
}

CObject* CRuntimeClass::createObject() const
{
    return m_factory ? m_factory() : nullptr;
}

bool CRuntimeClass::isDerivedFrom(const CRuntimeClass* base) const
{
    if (!base)
        return false;
    // Bounded: a chain of base names never needs more steps than there are
    // records, and a cycle of names must not hang the loader.
    const CRuntimeClass* record = this;
    for (int steps = 0; record && steps < 256; ++steps) {
        if (record == base || record->m_className == base->m_className)
            return true;
        if (record->m_baseClassName.isEmpty())
            return false;
        record = findRuntimeClass(record->m_baseClassName);
    }
    return false;
}

void CRuntimeClass::store(CArchive& ar) const
{
    ar.writeWord(static_cast<uint16_t>(m_schema & 0xFFFF));
    ar.writeWord(static_cast<uint16_t>(m_className.length()));
    ar.writeBytes(m_className.c_str(), m_className.length());
}

const CRuntimeClass* CRuntimeClass::load(CArchive& ar, int32_t* schema)
{
    const uint16_t storedSchema = ar.readWord();
    const uint16_t length = ar.readWord();
    if (schema)
        *schema = storedSchema;
    if (length >= MaxStoredNameLength)
        return nullptr;
    char name[MaxStoredNameLength];
    if (ar.readBytes(name, length) != length)
        return nullptr;
    return findRuntimeClass(CString(name, length));
}

const CRuntimeClass CObject::classCObject("CObject", "", nullptr, -1);

CObject::~CObject() = default;

void CObject::serialize(CArchive&) {}

const CRuntimeClass* CObject::runtimeClass() const
{
    return &classCObject;
}

void CObject::debugCheck() const {}

bool CObject::isKindOf(const CRuntimeClass* record) const
{
    return runtimeClass()->isDerivedFrom(record);
}

QByteArray CObject::toByteArray(bool compress, int level) const
{
    QByteArray bytes;
    {
        CArchive ar(&bytes, CArchive::Store);
        // Storing never changes the object; serialize serves both directions.
        const_cast<CObject*>(this)->serialize(ar);
        ar.close();
    }
    return compress ? compressBytes(bytes, level) : bytes;
}

CObject* cloneObject(const CObject* object)
{
    QByteArray bytes;
    {
        CArchive out(&bytes, CArchive::Store);
        out.writeObject(object);
        out.close();
    }
    CArchive in(&bytes, CArchive::Load);
    CObject* copy = in.readObject();
    in.close();
    return copy;
}
