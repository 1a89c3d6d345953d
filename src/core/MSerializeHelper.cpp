#include "core/MSerializeHelper.h"

#include "core/CArchive.h"
#include "core/MException.h"
#include "core/MLogFile.h"

#include <QtEndian>

#include <new>

// List form:  int 1 (version), int n (a plain int), n data.
// Datum form: int 1 (version), int type code, key (string form), value.
// Values: INT, LONG int; STRING string form; DOUBLE double; RECT ints top,
// bottom, left, right; SIZE ints width, height; POINT ints x, y; BUFFER
// int64 length and bytes; OBJECT int64 length n and n bytes of a separate
// archive holding int 1 and one object reference; DATETIME int64 seconds
// since the epoch (kInvalidDateTime when invalid); LONG LONG int64; BOOL one
// byte. A reader skips an unknown type by its int64 length and bytes.

namespace {

using Data = MSerializableData;

constexpr int32_t kDatumVersion = 1;
constexpr int32_t kNestedArchiveVersion = 1;
// Stored for an invalid date-time (the 32-bit all-ones pattern, not -1).
constexpr int64_t kInvalidDateTime = 0xFFFFFFFFLL;
// The smallest datum: version, type code and an empty key.
constexpr qint64 kMinDatumBytes = 4 + 4 + 1;
const char* const kDateTimeLogPattern = "MM/dd/yy hh:mm:ss";
const char* const kLogIndent = "   ";

// Indents the application log's lines for a nested step, also when the step
// ends with an exception.
class LogIndent
{
public:
    LogIndent() { appLog().prefix() += kLogIndent; }
    ~LogIndent() { end(); }
    LogIndent(const LogIndent&) = delete;
    LogIndent& operator=(const LogIndent&) = delete;

    void end()
    {
        if (m_active) {
            m_active = false;
            appLog().removeFromPrefix(kLogIndent);
        }
    }

private:
    bool m_active = true;
};

void addDatum(CObList& list, Data::Type type, const CString& key, Data::Value value, bool ownsValue = true)
{
    auto datum = std::make_unique<Data>(type, key, std::move(value), ownsValue);
    list.addTail(datum.get());
    datum.release();
}

Data* findDatum(const CObList& list, const CString& key, Data::Type type)
{
    for (POSITION position = list.getHeadPosition(); position;) {
        auto* datum = static_cast<Data*>(list.getNextValue(position));
        if (datum && datum->type() == type && datum->key() == key)
            return datum;
    }
    return nullptr;
}

template <class T>
bool getValue(const CObList& list, const CString& key, Data::Type type, T& value)
{
    const Data* datum = findDatum(list, key, type);
    if (!datum)
        return false;
    value = *datum->valueAs<T>();
    return true;
}

void destroyData(CObList& list)
{
    while (!list.isEmpty())
        delete static_cast<Data*>(list.removeHead());
}

bool isStorableType(int32_t type)
{
    return type >= Data::TypeInt && type <= Data::TypeBool;
}

// Data that write nothing are left out of the stored count, so that the count
// always matches what follows.
int storableCount(const CObList& list)
{
    int count = 0;
    for (POSITION position = list.getHeadPosition(); position;) {
        const auto* datum = static_cast<const Data*>(list.getNextValue(position));
        if (datum && isStorableType(datum->type()))
            ++count;
    }
    return count;
}

void storeObjectValue(const Data& datum, CArchive& ar)
{
    appLog().addFormatted(MLogFile::Debug, "Helper - Storing datum {OBJECT %s going in buffer}", datum.key().c_str());
    LogIndent indent;
    const auto writeInner = [&datum](QByteArray* bytes) {
        CArchive inner(bytes, CArchive::Store);
        inner.writeInt(kNestedArchiveVersion);
        inner.writeObject(datum.object());
        inner.close();
    };
    QByteArray* buffer = ar.storeBuffer();
    if (!buffer) {
        QByteArray bytes;
        writeInner(&bytes);
        ar.writeInt64(bytes.size());
        ar.writeBytes(bytes.constData(), bytes.size());
        return;
    }
    // Over a byte array the nested archive is written in place behind its
    // length, which is filled in after: nested data are not copied once per
    // level. A write that fails leaves nothing of the datum behind.
    const qsizetype lengthAt = buffer->size();
    ar.writeInt64(0);
    try {
        writeInner(buffer);
    } catch (...) {
        buffer->truncate(lengthAt);
        throw;
    }
    const qint64 length = buffer->size() - lengthAt - qsizetype(sizeof(qint64));
    qToLittleEndian<qint64>(length, buffer->data() + lengthAt);
}

void storeValue(const Data& datum, CArchive& ar)
{
    MLogFile& log = appLog();
    const char* key = datum.key().c_str();
    switch (datum.type()) {
    case Data::TypeInt: {
        const int32_t value = *datum.valueAs<int32_t>();
        ar.writeInt(value);
        log.addFormatted(MLogFile::Debug, "Helper - Storing datum {INT %s = %i}", key, value);
        break;
    }
    case Data::TypeString: {
        const CString& value = *datum.valueAs<CString>();
        ar.writeString(value);
        log.addFormatted(MLogFile::Debug, "Helper - Storing datum {STRING %s = '%s'}", key, value.c_str());
        break;
    }
    case Data::TypeDouble: {
        const double value = *datum.valueAs<double>();
        ar.writeDouble(value);
        log.addFormatted(MLogFile::Debug, "Helper - Storing datum {DOUBLE %s = %g}", key, value);
        break;
    }
    case Data::TypeRect: {
        const IntRect& rect = *datum.valueAs<IntRect>();
        ar.writeInt(rect.top);
        ar.writeInt(rect.bottom);
        ar.writeInt(rect.left);
        ar.writeInt(rect.right);
        log.addFormatted(MLogFile::Debug, "Helper - Storing datum {RECT %s = {t:%i, b:%i, l:%i, r:%i}}", key, rect.top,
                         rect.bottom, rect.left, rect.right);
        break;
    }
    case Data::TypeSize: {
        const IntPoint& size = *datum.valueAs<IntPoint>();
        ar.writeIntPoint(size);
        log.addFormatted(MLogFile::Debug, "Helper - Storing datum {SIZE %s = {%i x %i}}", key, size.x, size.y);
        break;
    }
    case Data::TypeBuffer: {
        const QByteArray* bytes = datum.buffer();
        ar.writeBuffer64(bytes);
        log.addFormatted(MLogFile::Debug, "Helper - Storing datum {BUFFER %s of %lli bytes}", key,
                         static_cast<long long>(bytes->size()));
        break;
    }
    case Data::TypeObject:
        storeObjectValue(datum, ar);
        break;
    case Data::TypeDateTime: {
        const QDateTime& dateTime = *datum.valueAs<QDateTime>();
        ar.writeInt64(dateTime.isValid() ? dateTime.toSecsSinceEpoch() : kInvalidDateTime);
        log.addFormatted(MLogFile::Debug, "Helper - Storing datum {DATETIME %s = %s}", key,
                         dateTime.toString(kDateTimeLogPattern).toUtf8().constData());
        break;
    }
    case Data::TypeLongLong: {
        const int64_t value = *datum.valueAs<int64_t>();
        ar.writeInt64(value);
        log.addFormatted(MLogFile::Debug, "Helper - Storing datum {LONG LONG %s = %lli}", key,
                         static_cast<long long>(value));
        break;
    }
    case Data::TypeLong: {
        const int32_t value = *datum.valueAs<int32_t>();
        ar.writeLong(value);
        log.addFormatted(MLogFile::Debug, "Helper - Storing datum {LONG %s = %i}", key, value);
        break;
    }
    case Data::TypePoint: {
        const IntPoint& point = *datum.valueAs<IntPoint>();
        ar.writeIntPoint(point);
        log.addFormatted(MLogFile::Debug, "Helper - Storing datum {POINT %s = (%i, %i)}", key, point.x, point.y);
        break;
    }
    case Data::TypeBool: {
        const bool value = *datum.valueAs<bool>();
        ar.writeBool(value);
        log.addFormatted(MLogFile::Debug, "Helper - Storing datum {bool %s = %i}", key, value ? 1 : 0);
        break;
    }
    case Data::TypeNone:
        break;
    }
}

// Writes nothing for an empty datum, and for an unknown type, whose header
// alone would put the reader out of step.
bool storeDatum(const Data& datum, CArchive& ar)
{
    if (!ar.isStoring() || datum.isEmpty())
        return false;
    if (!isStorableType(datum.type())) {
        appLog().addFormatted(MLogFile::Warning, "Helper - Storing datum - ERROR unknown type (%i), name = %s",
                              int(datum.type()), datum.key().c_str());
        return false;
    }
    ar.writeInt(kDatumVersion);
    ar.writeInt(datum.type());
    ar.writeString(datum.key());
    storeValue(datum, ar);
    return true;
}

// The value of an OBJECT datum: an object in an archive of its own, so that
// nothing in it refers to objects outside it. The nested archive reads its
// bytes in place, so data nested in data cost no copy per level; depth
// limits, the load budget and tracing carry over from the outer archive.
//
// The datum owns the object, and a list there owns its elements: every one
// must have been made by the list itself (a list may name one twice).
std::unique_ptr<CObject> loadObjectValue(CArchive& ar)
{
    const qint64 lengthOffset = ar.position();
    const int64_t length = ar.readInt64();
    ar.requireBytes(length);
    ar.trace(MArchiveEvent::NestedBegin, lengthOffset, 0, length);

    std::unique_ptr<CArchive> inner = CArchive::openNested(ar, length);
    inner->setOwningListDepth(inner->depth() + 1);
    inner->readInt(); // the nested archive's version; any value is accepted
    std::unique_ptr<CObject> object(inner->readObject());
    inner->close();

    ar.trace(MArchiveEvent::NestedEnd, ar.position());
    return object;
}

// Same length and one byte apart. Keys are compared as they are stored: a
// damaged byte of 0x80 or more is not UTF-8, and the key that reading
// repairs from it is longer than the one it was damaged from.
bool isOneByteFrom(QByteArrayView stored, QByteArrayView known)
{
    if (stored.size() != known.size())
        return false;
    qsizetype differences = 0;
    for (qsizetype i = 0; i < known.size(); ++i) {
        if (stored[i] != known[i])
            ++differences;
    }
    return differences == 1;
}

// Whether a datum stored under the key bytes `stored` as `type` is where its
// record can place it.
bool datumFits(QByteArrayView stored, int32_t type, std::span<const MSerializeHelper::RecordKey> keys)
{
    for (const MSerializeHelper::RecordKey& known : keys) {
        if (stored == QByteArrayView(known.key))
            return type == known.type;
    }
    for (const MSerializeHelper::RecordKey& known : keys) {
        if (isOneByteFrom(stored, known.key))
            return false;
    }
    return true;
}

// Holds one record's data to the record's keys, noting on the archive, once,
// the first that does not fit. A loaded list is checked datum by datum as it
// is read, from the type and key in front of each value: a datum of a type
// this version does not know is skipped and never reaches the list, and one
// of a known type of another size puts the data after it out of step, which
// ends in an exception more often than not. Either was one of the record's
// fields, and the damage must be on the archive before that exception.
class RecordKeyCheck
{
public:
    explicit RecordKeyCheck(std::span<const MSerializeHelper::RecordKey> keys) : m_keys(keys) {}

    // `stored` is the key's bytes as the archive holds them, `key` the key
    // as read.
    void see(QByteArrayView stored, const CString& key, int32_t type, CArchive& ar)
    {
        if (!m_fits || datumFits(stored, type, m_keys))
            return;
        appLog().addFormatted(MLogFile::Warning, "Helper - Loading - key '%s' (%s) has no place in its record",
                              key.c_str(), Data::typeName(type).c_str());
        refuse(ar);
    }

    // Whether the whole list fits: every datum seen did, and every required
    // key is in it with its type.
    bool finish(const CObList& list, CArchive& ar)
    {
        for (const MSerializeHelper::RecordKey& known : m_keys) {
            if (m_fits && known.required && !findDatum(list, known.key, known.type)) {
                appLog().addFormatted(MLogFile::Warning, "Helper - Loading - record lacks its key '%s'", known.key);
                refuse(ar);
            }
        }
        return m_fits;
    }

private:
    void refuse(CArchive& ar)
    {
        m_fits = false;
        ar.noteUnreadableRecord();
    }

    std::span<const MSerializeHelper::RecordKey> m_keys;
    bool m_fits = true;
};

void skipValue(CArchive& ar)
{
    const int64_t length = ar.readInt64();
    ar.requireBytes(length);
    ar.seek(ar.position() + length);
}

// One datum as loadSerializableDatum reads it; `check`, where there is one,
// sees its type and key before its value is read.
std::unique_ptr<Data> readDatum(CArchive& ar, RecordKeyCheck* check)
{
    if (!ar.isLoading())
        return nullptr;
    MLogFile& log = appLog();
    log.addFormatted(MLogFile::Debug, "Loading datum");

    const qint64 offset = ar.position();
    const int32_t version = ar.readInt();
    if (version != kDatumVersion) {
        log.addFormatted(MLogFile::Warning, "%s: Can't load datum because version (%i) is not 1",
                         "loadSerializableDatum", version);
        ar.noteUnreadableRecord();
        return nullptr;
    }
    const int32_t type = ar.readInt();
    const QByteArray storedKey = ar.readStoredString();
    const CString key = CArchive::stringFromStored(storedKey);
    const CString name = Data::typeName(type);
    log.addFormatted(MLogFile::Debug, "Loading {%s, %s}", name.c_str(), key.c_str());
    ar.trace(MArchiveEvent::Datum, offset, 0, type, key, name);
    if (check)
        check->see(storedKey, key, type, ar);

    const auto make = [&key](Data::Type dataType, Data::Value value) {
        return std::make_unique<Data>(dataType, key, std::move(value));
    };
    switch (type) {
    case Data::TypeInt:
        return make(Data::TypeInt, ar.readInt());
    case Data::TypeString:
        return make(Data::TypeString, ar.readString());
    case Data::TypeDouble:
        return make(Data::TypeDouble, ar.readDouble());
    case Data::TypeRect: {
        IntRect rect;
        rect.top = ar.readInt();
        rect.bottom = ar.readInt();
        rect.left = ar.readInt();
        rect.right = ar.readInt();
        return make(Data::TypeRect, rect);
    }
    case Data::TypeSize:
        return make(Data::TypeSize, ar.readIntPoint());
    case Data::TypeBuffer: {
        auto bytes = std::make_unique<QByteArray>();
        QByteArray* target = bytes.get();
        ar.readBuffer64(target);
        return make(Data::TypeBuffer, std::move(bytes));
    }
    case Data::TypeObject: {
        std::unique_ptr<CObject> object = loadObjectValue(ar);
        auto datum = make(Data::TypeObject, object.get());
        object.release();
        return datum;
    }
    case Data::TypeDateTime: {
        const int64_t seconds = ar.readInt64();
        return make(Data::TypeDateTime,
                    seconds == kInvalidDateTime ? QDateTime() : QDateTime::fromSecsSinceEpoch(seconds));
    }
    case Data::TypeLongLong:
        return make(Data::TypeLongLong, ar.readInt64());
    case Data::TypeLong:
        return make(Data::TypeLong, ar.readLong());
    case Data::TypePoint:
        return make(Data::TypePoint, ar.readIntPoint());
    case Data::TypeBool:
        return make(Data::TypeBool, ar.readBool());
    default:
        skipValue(ar);
        return nullptr;
    }
}

// The list as MSerializeHelper::load reads it, each datum held to the
// record's keys by `check` where there is one.
bool loadList(CObList& list, CArchive& ar, RecordKeyCheck* check)
{
    if (!ar.isLoading())
        return false;
    MLogFile& log = appLog();
    log.addFormatted(MLogFile::Debug, "Helper - Loading - Begin");
    LogIndent indent;
    destroyData(list);

    const qint64 listOffset = ar.position();
    const int32_t version = ar.readInt();
    if (version != MSerializeHelper::kListVersion) {
        log.addFormatted(MLogFile::Warning, "%s: Can't load data because version is %i", "MSerializeHelper::load",
                         version);
        ar.noteUnreadableRecord();
        return false;
    }
    const int32_t count = ar.readInt();
    ar.trace(MArchiveEvent::KeyedList, listOffset, 0, count);
    if (count < 0)
        MArchiveEndOfData().raise();
    ar.requireCount(uint64_t(count), kMinDatumBytes);

    try {
        for (int32_t i = 0; i < count; ++i) {
            if (std::unique_ptr<Data> datum = readDatum(ar, check)) {
                list.addTail(datum.get());
                datum.release();
            }
        }
    } catch (const std::bad_alloc&) {
        destroyData(list);
        MArchiveLoadTooLarge().raise();
    } catch (...) {
        destroyData(list);
        throw;
    }
    indent.end();
    log.addFormatted(MLogFile::Debug, "Helper - Loading - Finished");
    return true;
}

} // namespace

namespace MSerializeHelper {

void addInt(CObList& list, const CString& key, int value)
{
    addDatum(list, Data::TypeInt, key, int32_t(value));
}

void addString(CObList& list, const CString& key, const CString& value)
{
    addDatum(list, Data::TypeString, key, value);
}

void addBuffer(CObList& list, const CString& key, const QByteArray& bytes)
{
    addDatum(list, Data::TypeBuffer, key, std::make_unique<QByteArray>(bytes));
}

void addBuffer(CObList& list, const CString& key, QByteArray* bytes, bool copy)
{
    std::unique_ptr<QByteArray> value;
    if (!bytes)
        value = std::make_unique<QByteArray>();
    else if (copy)
        value = std::make_unique<QByteArray>(*bytes);
    else
        value.reset(bytes);
    addDatum(list, Data::TypeBuffer, key, std::move(value));
}

void addObject(CObList& list, const CString& key, CObject* object, bool copy, bool owns)
{
    if (copy) {
        std::unique_ptr<CObject> clone(cloneObject(object));
        addDatum(list, Data::TypeObject, key, clone.get());
        clone.release();
    } else {
        addDatum(list, Data::TypeObject, key, object, owns);
    }
}

void addRect(CObList& list, const CString& key, const IntRect& rect)
{
    addDatum(list, Data::TypeRect, key, rect);
}

void addSize(CObList& list, const CString& key, const IntPoint& size)
{
    addDatum(list, Data::TypeSize, key, size);
}

void addDateTime(CObList& list, const CString& key, const QDateTime& dateTime)
{
    addDatum(list, Data::TypeDateTime, key, dateTime);
}

void addBool(CObList& list, const CString& key, bool value)
{
    addDatum(list, Data::TypeBool, key, value);
}

bool getInt(const CObList& list, const CString& key, int& value)
{
    return getValue(list, key, Data::TypeInt, value);
}

bool getString(const CObList& list, const CString& key, CString& value)
{
    return getValue(list, key, Data::TypeString, value);
}

bool getRect(const CObList& list, const CString& key, IntRect& rect)
{
    return getValue(list, key, Data::TypeRect, rect);
}

bool getSize(const CObList& list, const CString& key, IntPoint& size)
{
    return getValue(list, key, Data::TypeSize, size);
}

bool getDateTime(const CObList& list, const CString& key, QDateTime& dateTime)
{
    return getValue(list, key, Data::TypeDateTime, dateTime);
}

bool getBool(const CObList& list, const CString& key, bool& value)
{
    return getValue(list, key, Data::TypeBool, value);
}

std::unique_ptr<QByteArray> getBuffer(CObList& list, const CString& key, bool take)
{
    Data* datum = findDatum(list, key, Data::TypeBuffer);
    if (!datum)
        return nullptr;
    if (take)
        return datum->takeBuffer();
    return std::make_unique<QByteArray>(*datum->buffer());
}

bool getBuffer(CObList& list, const CString& key, QByteArray& bytes, bool take)
{
    std::unique_ptr<QByteArray> found = getBuffer(list, key, take);
    if (!found)
        return false;
    bytes = std::move(*found);
    return true;
}

std::unique_ptr<CObject> getObject(CObList& list, const CString& key, bool take)
{
    Data* datum = findDatum(list, key, Data::TypeObject);
    if (!datum || !datum->object())
        return nullptr;
    if (take && datum->ownsValue())
        return std::unique_ptr<CObject>(datum->takeObject());
    return std::unique_ptr<CObject>(cloneObject(datum->object()));
}

bool checkRecordKeys(const CObList& list, std::span<const RecordKey> keys, CArchive& ar)
{
    RecordKeyCheck check(keys);
    for (POSITION position = list.getHeadPosition(); position;) {
        const auto* datum = static_cast<const Data*>(list.getNextValue(position));
        if (datum && !datum->isEmpty())
            check.see(QByteArrayView(datum->key().c_str(), datum->key().length()), datum->key(), datum->type(), ar);
    }
    return check.finish(list, ar);
}

bool loadRecord(CObList& list, std::span<const RecordKey> keys, CArchive& ar)
{
    RecordKeyCheck check(keys);
    return loadList(list, ar, &check) && check.finish(list, ar);
}

bool loadFinalRecord(CObList& list, std::span<const RecordKey> keys, CArchive& ar)
{
    if (!loadRecord(list, keys, ar))
        return false;
    const qint64 unread = ar.bytesLeft();
    if (unread == 0)
        return true;
    appLog().addFormatted(MLogFile::Warning, "Helper - Loading - %lli bytes follow the last datum of the list",
                          static_cast<long long>(unread));
    ar.noteUnreadableRecord();
    return false;
}

bool store(const CObList& list, CArchive& ar)
{
    if (!ar.isStoring())
        return false;
    MLogFile& log = appLog();
    const int count = storableCount(list);
    log.addFormatted(MLogFile::Debug, "Helper - Storing %i elements", count);
    LogIndent indent;
    ar.writeInt(kListVersion);
    ar.writeInt(count);
    for (POSITION position = list.getHeadPosition(); position;) {
        if (const auto* datum = static_cast<const Data*>(list.getNextValue(position)))
            storeDatum(*datum, ar);
    }
    indent.end();
    log.addFormatted(MLogFile::Debug, "Helper - Finished storing");
    return true;
}

bool load(CObList& list, CArchive& ar)
{
    return loadList(list, ar, nullptr);
}

} // namespace MSerializeHelper

std::unique_ptr<MSerializableData> loadSerializableDatum(CArchive& ar)
{
    return readDatum(ar, nullptr);
}
