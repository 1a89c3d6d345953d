#pragma once

#include "core/CObject.h"
#include "core/CString.h"
#include "core/IntGeometry.h"
#include "core/MException.h"

#include <QDataStream>
#include <QHash>
#include <QList>
#include <cstdint>
#include <memory>

class QIODevice;
class QTransform;

// What an archive reports to a tracer while it loads: the developer probe
// prints these to show the structure of a file.
struct MArchiveEvent
{
    enum Kind {
        NullObject,   // the word 0
        NewClass,     // a new-class tag: name, schema, index
        ClassRef,     // a reference to a class already read: name, index
        NewObject,    // an object created from its class: name, index
        ObjectRef,    // a reference to an object already read: index
        Count,        // a count read by a container: value
        KeyedList,    // the start of a keyed list: value is its element count
        Datum,        // a keyed datum: name is the key, detail the type's name
        NestedBegin,  // a nested in-memory archive starts (value: its length)
        NestedEnd,
    };

    Kind kind;
    qint64 offset = 0;   // of the first byte of the item, from the start of the outermost archive
    int depth = 0;       // object nesting
    uint32_t index = 0;
    int64_t value = 0;
    CString name;
    CString detail;
};

class MArchiveTracer
{
public:
    virtual ~MArchiveTracer() = default;
    virtual void archiveEvent(const MArchiveEvent& event) = 0;
};

// The one serialisation stream of the system, in store or load mode, over a
// byte array or a device; both back ends produce the same bytes. Numbers are
// little-endian. Objects and classes are written in full the first time and
// as indices into a shared map afterwards.
//
// Loading treats its input as untrusted: a read past the end, a count or
// length larger than the bytes left, too deep a nesting of objects, or an
// object of a class the caller did not ask for raises an MArchiveException.
class CArchive : public CObject
{
public:
    enum Mode { Store = 0, Load = 1, Closed = 2 };

    // Nesting of objects and of records inside records beyond this is
    // refused on loading. Deep enough for any tree the program builds (typed
    // mathematics is bounded well below it), shallow enough for a worker's
    // stack.
    static constexpr int MaxObjectNesting = 1024;
    // The largest index the object map hands out.
    static constexpr int32_t MaxMapCount = 0x3FFFFFFD;
    // Counts below this are one word.
    static constexpr uint32_t CountEscape = 0xFFFF;
    // A load may create this many objects and records per byte of its
    // input, plus a floor for tiny inputs; more is refused, so that no input
    // makes work or memory grow faster than its size.
    static constexpr qint64 LoadBudgetPerByte = 1;
    static constexpr qint64 LoadBudgetFloor = 4096;
    // Loaded 64-bit buffers are limited to this length.
    static constexpr uint64_t MaxBufferLength = 0x7FFFFFFF;
    // Tag words.
    static constexpr uint16_t NullTag = 0;
    static constexpr uint16_t BigTag = 0x7FFF;
    static constexpr uint16_t ClassTagBit = 0x8000;
    static constexpr uint16_t NewClassTag = 0xFFFF;
    static constexpr uint32_t BigClassTagBit = 0x80000000u;
    static constexpr uint8_t TransformVersion = 1;
    // The smallest object reference is one tag word.
    static constexpr qint64 MinObjectReferenceBytes = 2;

    CArchive(QByteArray* buffer, Mode mode);
    CArchive(QIODevice* device, Mode mode);
    ~CArchive() override;

    // A loading archive over the next `length` bytes of `outer`, which
    // moves past them. Over a byte array it reads them in place; over a
    // device they are read once into memory, and archives nested in this one
    // read that copy in place. The nested archive keeps its own map of
    // objects and shares the outer one's nesting depth, tracer and budget.
    static std::unique_ptr<CArchive> openNested(CArchive& outer, qint64 length);

    CArchive(const CArchive&) = delete;
    CArchive& operator=(const CArchive&) = delete;

    Mode mode() const { return m_mode; }
    bool isStoring() const { return m_mode == Store; }
    bool isLoading() const { return m_mode == Load; }
    void close();
    bool isInMemory() const;
    // The byte array a storing archive appends to; null over a device or
    // when loading. Another storing archive may append to it in turn.
    QByteArray* storeBuffer() const;

    qint64 position() const;
    void seek(qint64 position);
    qint64 bytesLeft() const;
    // Reads up to n bytes without moving; returns the count read.
    qint64 peekBytes(void* destination, qint64 n);

    // Primitives. Every read raises MArchiveEndOfData when the value is not
    // there in full.
    void writeByte(uint8_t value);
    uint8_t readByte();
    void writeWord(uint16_t value);
    uint16_t readWord();
    void writeInt(int32_t value);
    int32_t readInt();
    // Fields declared long in saved records: always 32 bits.
    void writeLong(int32_t value);
    int32_t readLong();
    void writeInt64(int64_t value);
    int64_t readInt64();
    void writeDouble(double value);
    double readDouble();
    void writeBool(bool value);
    bool readBool();
    void writeIntPoint(const IntPoint& point);
    IntPoint readIntPoint();
    void writeIntRect(const IntRect& rect);
    IntRect readIntRect();
    void writeBytes(const void* data, qint64 n);
    // Reads what is there, up to n bytes; returns the count read. Never raises.
    qint64 readBytes(void* destination, qint64 n);

    void writeString(const CString& string);
    // Text that is not valid UTF-8 is read as Windows-1252 (older versions
    // stored it so) and held as UTF-8; a NUL ends it.
    void readString(CString& string);
    CString readString();
    // The bytes of a string as they are stored, neither repaired nor cut at
    // a NUL; stringFromStored makes of them what readString gives.
    QByteArray readStoredString();
    static CString stringFromStored(const QByteArray& stored);

    void writeCount(uint32_t count);
    uint32_t readCount();

    void writeBuffer64(const QByteArray* bytes);
    // Makes a new array when `bytes` is null.
    void readBuffer64(QByteArray*& bytes);
    void writeBuffer32(const QByteArray& bytes);
    void readBuffer32(QByteArray& bytes);
    void writeTransform(const QTransform& transform);
    void readTransform(QTransform& transform);

    // Object references and class tags.
    void writeObject(const CObject* object);
    // Tells whether an object may stand where the reader expects it; for a
    // family whose base has no class record of its own.
    using ObjectCheck = bool (*)(const CObject*);
    // With a requested class, an object of any class outside its family is
    // refused before it is created. An object that `accepts` refuses is
    // refused before it reads its fields, so it has made nothing that its
    // release would leave behind.
    CObject* readObject(const CRuntimeClass* requested = nullptr, ObjectCheck accepts = nullptr);
    void WriteClass(const CRuntimeClass* record);
    // Whether a storing archive has written anything through its map of
    // objects and classes (an object, a class tag, a null object). Bytes
    // written without it mean the same wherever they are put in another
    // archive, since they refer to nothing written before them.
    bool usedObjectMap() const { return m_storeMap != nullptr; }
    const CRuntimeClass* readClass(const CRuntimeClass* requested, int32_t* schema, uint32_t* tag);
    void mapObject(const void* pointer);

    CArchive& writeObjectPtr(const CObject* object);
    CArchive& readObjectPtr(CObject*& object);

    // While an object read by readObject runs its serialize: the schema of
    // its class tag; -1 otherwise.
    int32_t loadSchema() const { return m_loadSchema; }
    // Whether the last readObject created its object (rather than returning
    // null or one read before). Loaders that do not own what they read use
    // it to release what a failed load made.
    bool lastReadCreatedObject() const { return m_lastReadCreated; }

    // Where the map of loaded objects stands, and the release of every
    // object mapped since: the caller frees objects it read and will not
    // keep (a stale copy read past), and a later reference to one of them
    // is refused with MArchiveBadIndex instead of reaching freed memory.
    int32_t loadMark() const { return m_loadArray ? int32_t(m_loadArray->size()) : 1; }
    void forgetObjectsSince(int32_t mark);

    // The list read as the root object of this archive (at nesting depth
    // `depth`) owns its elements: it may repeat an element it created, but a
    // reference to any other object (one that another element owns, or the
    // list itself) is refused with MArchiveSharedObject.
    void setOwningListDepth(int depth) { m_owningListDepth = depth; }
    int owningListDepth() const { return m_owningListDepth; }
    bool listOwnsElements() const { return m_depth == m_owningListDepth; }

    // Counts a record or object that a load makes against the budget the
    // outermost archive's size allows; MArchiveLoadTooLarge when spent.
    void chargeLoadBudget(qint64 items = 1);

    // A record that could not be read although loading goes on: a keyed
    // list or datum of a version no reader knows, which the keyed-list
    // reader passes over rather than raising. Counted for the archive and
    // every archive nested in it, so that whoever loads a whole file can
    // refuse one that lost a record instead of opening what was left of it.
    void noteUnreadableRecord();
    int unreadableRecords() const;

    // Raises MArchiveEndOfData unless n more bytes can be read.
    void requireBytes(qint64 n) const;
    // Raises MArchiveEndOfData when `count` items of at least `minBytesEach`
    // bytes cannot fit in what is left.
    void requireCount(uint64_t count, qint64 minBytesEach) const;

    // Tracing, and the limits a nested archive inherits from its outer one
    // (nesting depth, tracer and the offset of its bytes in the outer input).
    void setTracer(MArchiveTracer* tracer) { m_tracer = tracer; }
    MArchiveTracer* tracer() const { return m_tracer; }
    void inheritFrom(const CArchive& outer, qint64 offsetInOuter);
    void trace(MArchiveEvent::Kind kind, qint64 offset, uint32_t index = 0, int64_t value = 0,
               const CString& name = CString(), const CString& detail = CString()) const;
    qint64 traceOffset(qint64 localPosition) const { return m_traceBase + localPosition; }
    int depth() const { return m_depth; }

    // Counts one level of nesting for a record that loads records of its own
    // without class tags (which readObject would count): refuses to go deeper
    // than MaxObjectNesting.
    class NestingScope
    {
    public:
        explicit NestingScope(CArchive& ar);
        ~NestingScope();
        NestingScope(const NestingScope&) = delete;
        NestingScope& operator=(const NestingScope&) = delete;

    private:
        CArchive& m_archive;
    };

private:
    friend struct CArchiveTestAccess;

    // KindReleased: an object freed after it was mapped.
    enum LoadKind { KindNull = 0, KindClass = 1, KindObject = 2, KindReleased = 3 };

    // What a loading archive shares with the archives nested in it.
    struct LoadBudget
    {
        qint64 left = 0;
        int unreadableRecords = 0;
    };

    void requireMode(Mode wanted) const;
    void readExactly(void* destination, qint64 n);
    template <class T> void writeLittleEndian(T value);
    template <class T> T readLittleEndian();
    void prepareMap();
    void checkMapCapacity() const;
    void writeIndexTag(uint32_t index, bool isClass);
    qint64 viewEnd() const;
    void prepareBudget();
    CObject* readNewObject(const CRuntimeClass* record, int32_t schema, qint64 offset, ObjectCheck accepts);

    Mode m_mode;
    int32_t m_mapCount = 0;
    int32_t m_loadSchema = -1;
    bool m_lastReadCreated = false;
    QHash<const void*, uint32_t>* m_storeMap = nullptr;
    QList<void*>* m_loadArray = nullptr;
    QList<int32_t>* m_loadKinds = nullptr;
    QHash<const CRuntimeClass*, int32_t>* m_loadedClassSchemas = nullptr;
    QIODevice* m_device = nullptr;
    QDataStream m_stream;
    QByteArray* m_buffer = nullptr;
    // Over a byte array: the absolute read position and the window
    // [m_viewBegin, m_viewEnd) that this archive reads (m_viewEnd -1: to
    // the end of the array).
    qint64 m_readPosition = 0;
    qint64 m_viewBegin = 0;
    qint64 m_viewEnd = -1;
    // Bytes a nested archive over a device read into memory.
    std::shared_ptr<QByteArray> m_ownedBuffer;
    std::shared_ptr<LoadBudget> m_budget;
    int m_owningListDepth = -1;

    int m_depth = 0;
    MArchiveTracer* m_tracer = nullptr;
    qint64 m_traceBase = 0;
};

// Reads an object that must be a T (or null); anything else is refused with
// MArchiveWrongClass before it reads its fields. A T without a class record
// of its own (an abstract base) is told by the created object's type, since
// its family cannot be looked up among the records.
template <class T>
T* readObjectOf(CArchive& ar)
{
    const CRuntimeClass* requested = nullptr;
    if constexpr (requires { T::classRecord; })
        requested = &T::classRecord;
    CObject* object = ar.readObject(requested, [](const CObject* o) { return dynamic_cast<const T*>(o) != nullptr; });
    return object ? dynamic_cast<T*>(object) : nullptr;
}

// Reads an object the caller will own. A reference to an object read before
// already has an owner: taking it too would free it twice, so it is refused.
template <class T>
T* readOwnedObject(CArchive& ar)
{
    T* object = readObjectOf<T>(ar);
    if (object && !ar.lastReadCreatedObject())
        MArchiveSharedObject().raise();
    return object;
}
