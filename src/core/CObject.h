#pragma once

#include "core/CString.h"

#include <QByteArray>
#include <cstdint>

class CArchive;
class CObject;

// The record of a saved class: its name, its base's name, its schema word and
// its factory. Records are static objects that enter themselves into the one
// registry by name before main runs; the archive creates every loaded object
// through them.
class CRuntimeClass
{
public:
    using Factory = CObject* (*)();

    // Schema of a class that must never be written or read.
    static constexpr int32_t NotSerializable = 0xFFFF;
    // With this bit set a stored schema may differ from the record's.
    static constexpr uint32_t VersionableBit = 0x80000000u;
    // Class names in archives are shorter than this.
    static constexpr int MaxStoredNameLength = 64;

    CRuntimeClass(const char* className, const char* baseClassName, Factory factory, int32_t schema);
    virtual ~CRuntimeClass();

    CRuntimeClass(const CRuntimeClass&) = delete;
    CRuntimeClass& operator=(const CRuntimeClass&) = delete;

    virtual CString className() const;
    virtual CString baseClassName() const;
    virtual CObject* createObject() const;

    const CString& name() const { return m_className; }
    int32_t schema() const { return m_schema; }
    Factory factory() const { return m_factory; }

    // True when this class is `base` or derives from it through the base
    // names of registered records.
    bool isDerivedFrom(const CRuntimeClass* base) const;

    // The class part of a new-class tag: 16-bit schema, 16-bit name length,
    // the name bytes.
    void store(CArchive& ar) const;
    // Reads that part and returns the registered record, or null.
    static const CRuntimeClass* load(CArchive& ar, int32_t* schema);

private:
    CString m_className;
    CString m_baseClassName;
    int32_t m_schema;
    Factory m_factory;
};

// The registry: created by the first registration, released at shutdown by
// the application-wide object. The last registration of a name wins.
void registerRuntimeClass(const CString& name, const CRuntimeClass* record);
const CRuntimeClass* findRuntimeClass(const CString& name);
void releaseRuntimeClassRegistry();
// Every registered record, for tests that walk the whole list of saved classes.
QList<const CRuntimeClass*> registeredRuntimeClasses();

// Base of every class whose instances are saved.
class CObject
{
public:
    static const CRuntimeClass classCObject;

    CObject() = default;
    virtual ~CObject();

    virtual void serialize(CArchive& ar);
    virtual const CRuntimeClass* runtimeClass() const;
    virtual void debugCheck() const;

    bool isKindOf(const CRuntimeClass* record) const;

    // The fields as serialize writes them, without a class tag; compressed
    // with compressBytes when asked.
    QByteArray toByteArray(bool compress = false, int level = -1) const;

protected:
    CObject(const CObject&) = default;
    CObject& operator=(const CObject&) = default;
};

// A deep copy through an in-memory archive; the caller owns the result.
CObject* cloneObject(const CObject* object);

template <class T>
T* cloneAs(const T* object)
{
    return static_cast<T*>(cloneObject(object));
}

// Gives a saved class its record, its factory and its runtimeClass.
#define DECLARE_RUNTIME_CLASS(Class)                                     \
public:                                                                  \
    static const CRuntimeClass classRecord;                              \
    static CObject* createObject();                                      \
    const CRuntimeClass* runtimeClass() const override;                  \
                                                                         \
private:

#define IMPLEMENT_RUNTIME_CLASS(Class, Base, schemaNumber)               \
    CObject* Class::createObject() { return new Class; }                 \
    const CRuntimeClass Class::classRecord(#Class, #Base, &Class::createObject, schemaNumber); \
    const CRuntimeClass* Class::runtimeClass() const { return &classRecord; }
