/*
 * Moves numbers, strings, buffers and graphs of objects to and from one little-endian byte format,
 * over a byte array or a device. Typed values pass through writeBytes and readExactly, so the
 * choice of back end stays in a few functions at the bottom. Classes and objects draw their
 * indices from one shared sequence: storing and loading both number a class first, then the
 * object, then whatever its serialize meets, so both directions must make the same calls in the
 * same order. While loading, a nesting depth and a budget shared with nested archives limit the
 * work an input can cause.
 */
#include "core/CArchive.h"

#include "core/MException.h"
#include "core/MLogFile.h"
#include "core/StoredNumbers.h"

#include <QBuffer>
#include <QIODevice>
#include <QTransform>
#include <QtEndian>
#include <limits>
#include <memory>
#include <new>

namespace {

// String form: a length byte below this, else the escape and a wider length.
constexpr uint8_t kStringEscape = 0xFF;
// Read as length 0. The writer never produces it as a length: 65534 is already sent in the wide
// form.
constexpr uint16_t kStringEmptyWord = 0xFFFE;
constexpr uint16_t kStringWideWord = 0xFFFF;
constexpr int kStringShortLimit = 255;
constexpr int kStringWordLimit = 65534;
// The least a storing byte array grows by.
constexpr qsizetype kLeastGrowth = 256;

// Restores a value when the scope ends, also when an exception leaves it.
template <class T>
class ValueRestorer
{
public:
    // The initialisers save the old value before the body overwrites the target.
    ValueRestorer(T& target, T value) : m_target(target), m_saved(target) { m_target = value; }
    ~ValueRestorer() { m_target = m_saved; }
    ValueRestorer(const ValueRestorer&) = delete;
    ValueRestorer& operator=(const ValueRestorer&) = delete;

private:
    T& m_target;
    T m_saved;
};

} // namespace

// The array is not owned and must outlive the archive. Storing appends to whatever it already
// holds, while loading starts at its first byte. m_stream has no device here and is not used.
CArchive::CArchive(QByteArray* buffer, Mode mode)
    : m_mode(mode)
    , m_buffer(buffer)
{
}

CArchive::CArchive(QIODevice* device, Mode mode)
    : m_mode(mode)
    , m_device(device)
    , m_stream(device)
{
    // Only raw bytes pass through m_stream in this code; writeLittleEndian and readLittleEndian
    // fix the number format for both back ends.
    m_stream.setVersion(QDataStream::Qt_5_0 /* 13 */);
    m_stream.setByteOrder(QDataStream::LittleEndian);
    m_stream.setFloatingPointPrecision(QDataStream::DoublePrecision);
}

// Frees the maps only. The objects and class records they point to belong to others.
CArchive::~CArchive()
{
    delete m_storeMap;
    delete m_loadArray;
    delete m_loadKinds;
    delete m_loadedClassSchemas;
}

// Afterwards requireMode refuses both Store and Load, so reads and writes raise. The device itself
// is neither closed nor deleted.
void CArchive::close()
{
    m_stream.setDevice(nullptr);
    m_mode = Closed;
}

QByteArray* CArchive::storeBuffer() const
{
    return m_mode == Store ? m_buffer : nullptr;
}

bool CArchive::isInMemory() const
{
    return m_buffer != nullptr || qobject_cast<QBuffer*>(m_device) != nullptr;
}

// With the outer archive at byte 100 of its array and a length of 40, the nested one reads the
// window [100, 140) and the outer one goes on at 140, however much of the window is really read. A
// negative length, or one past the end, raises before anything moves.
std::unique_ptr<CArchive> CArchive::openNested(CArchive& outer, qint64 length)
{
    outer.requireMode(Load);
    outer.requireBytes(length);
    // Before the datum is passed over: counted afterwards, the budget would
    // allow only the bytes that follow it.
    outer.prepareBudget();
    // Taken before either branch moves the outer archive, since tracing needs the offset where the
    // nested bytes start.
    const qint64 offsetInOuter = outer.position();
    std::unique_ptr<CArchive> nested;
    if (outer.m_buffer) {
        nested = std::make_unique<CArchive>(outer.m_buffer, Load);
        // Shares ownership of a copy made from a device, so the bytes live as long as the last
        // archive reading them. It is null when the array belongs to the caller.
        nested->m_ownedBuffer = outer.m_ownedBuffer;
        nested->m_viewBegin = outer.m_readPosition;
        nested->m_viewEnd = outer.m_readPosition + length;
        nested->m_readPosition = nested->m_viewBegin;
        outer.m_readPosition += length;
    } else {
        auto bytes = std::make_shared<QByteArray>(qsizetype(length), Qt::Uninitialized);
        if (outer.readBytes(bytes->data(), length) != length)
            MArchiveEndOfData().raise();
        nested = std::make_unique<CArchive>(bytes.get(), Load);
        nested->m_ownedBuffer = std::move(bytes);
    }
    // Shared, not copied: a nested archive gets no fresh allowance, and what it spends or counts
    // as unreadable shows in the outer one.
    nested->m_budget = outer.m_budget;
    nested->inheritFrom(outer, offsetInOuter);
    return nested;
}

// The window is cut to the array's present size, so an array that has shrunk since the window was
// set is not read past its end.
qint64 CArchive::viewEnd() const
{
    return m_viewEnd < 0 ? qint64(m_buffer->size()) : qMin<qint64>(m_viewEnd, m_buffer->size());
}

// Over a byte array this is the read cursor counted from the start of the window, so a nested
// archive begins at 0. Writes append and do not move it.
qint64 CArchive::position() const
{
    if (m_buffer)
        return m_readPosition - m_viewBegin;
    return m_device ? m_device->pos() : 0;
}

// Takes the offsets that position returns. Over a byte array the range is not checked here; past
// the end, bytesLeft gives 0 and the next typed read raises.
void CArchive::seek(qint64 position)
{
    if (m_buffer)
        m_readPosition = m_viewBegin + position;
    else if (m_device)
        m_device->seek(position);
}

qint64 CArchive::bytesLeft() const
{
    if (m_buffer)
        return qMax<qint64>(0, viewEnd() - m_readPosition);
    return m_device ? qMax<qint64>(0, m_device->size() - m_device->pos()) : 0;
}

qint64 CArchive::peekBytes(void* destination, qint64 n)
{
    if (n <= 0)
        return 0;
    if (m_buffer) {
        // readBytes moves the cursor, so it is put back afterwards; a device has a peek of its
        // own.
        const qint64 saved = m_readPosition;
        const qint64 count = readBytes(destination, n);
        m_readPosition = saved;
        return count;
    }
    if (!m_device)
        return 0;
    const qint64 count = m_device->peek(static_cast<char*>(destination), n);
    return qMax<qint64>(0, count);
}

void CArchive::requireMode(Mode wanted) const
{
    if (m_mode != wanted)
        MArchiveWrongMode().raise();
}

void CArchive::requireBytes(qint64 n) const
{
    if (n < 0 || n > bytesLeft())
        MArchiveEndOfData().raise();
}

// Divides instead of multiplying, so a huge count cannot overflow. With 10 bytes left and 4 bytes
// each, 10 / 4 = 2, so a count of 3 is refused. A minBytesEach of 0 switches the check off.
void CArchive::requireCount(uint64_t count, qint64 minBytesEach) const
{
    const uint64_t left = uint64_t(bytesLeft());
    if (minBytesEach > 0 && count > left / uint64_t(minBytesEach))
        MArchiveEndOfData().raise();
}

// The data must not lie inside the archive's own array, because growing may move that array before
// the copy. The size is read anew on each call, which lets another archive append to the same
// array in between.
void CArchive::writeBytes(const void* data, qint64 n)
{
    requireMode(Store);
    if (n <= 0)
        return;
    if (m_buffer) {
        // Most writes are a few bytes: growing the array by itself, twice
        // over when full, spares the general insertion for each of them.
        const qsizetype size = m_buffer->size();
        // A full array of 1000 bytes that gets 4 more reserves 2 * 1000 + 256 = 2256 bytes, so the
        // next writes need no reallocation.
        if (m_buffer->capacity() - size < n)
            m_buffer->reserve(qMax(size + n, 2 * size + kLeastGrowth));
        m_buffer->resize(size + n);
        memcpy(m_buffer->data() + size, data, size_t(n));
    } else if (m_device)
        m_stream.writeRawData(static_cast<const char*>(data), int(n));
}

qint64 CArchive::readBytes(void* destination, qint64 n)
{
    requireMode(Load);
    if (n <= 0)
        return 0;
    if (m_buffer) {
        const qint64 count = qMin(n, bytesLeft());
        if (count > 0)
            memcpy(destination, m_buffer->constData() + m_readPosition, size_t(count));
        m_readPosition += count;
        return count;
    }
    if (!m_device)
        return 0;
    // At most INT_MAX bytes are taken in one call, so the count can be short even when more are
    // there. An error result of -1 becomes 0 below.
    const int count = m_stream.readRawData(static_cast<char*>(destination), int(qMin<qint64>(n, INT_MAX)));
    return qMax(0, count);
}

// The check comes first, so a shortage raises before any byte is consumed. The second test catches
// a device that delivers less than its size announced.
void CArchive::readExactly(void* destination, qint64 n)
{
    requireMode(Load);
    requireBytes(n);
    if (readBytes(destination, n) != n)
        MArchiveEndOfData().raise();
}

// 0x12345678 is stored as 78 56 34 12 on any machine.
template <class T>
void CArchive::writeLittleEndian(T value)
{
    unsigned char bytes[sizeof(T)];
    qToLittleEndian(value, bytes);
    writeBytes(bytes, sizeof(T));
}

template <class T>
T CArchive::readLittleEndian()
{
    unsigned char bytes[sizeof(T)];
    readExactly(bytes, sizeof(T));
    return qFromLittleEndian<T>(bytes);
}

void CArchive::writeByte(uint8_t value) { writeLittleEndian(value); }
uint8_t CArchive::readByte() { return readLittleEndian<uint8_t>(); }
void CArchive::writeWord(uint16_t value) { writeLittleEndian(value); }
uint16_t CArchive::readWord() { return readLittleEndian<uint16_t>(); }
void CArchive::writeInt(int32_t value) { writeLittleEndian(value); }
int32_t CArchive::readInt() { return readLittleEndian<int32_t>(); }
void CArchive::writeLong(int32_t value) { writeLittleEndian(value); }
int32_t CArchive::readLong() { return readLittleEndian<int32_t>(); }
void CArchive::writeInt64(int64_t value) { writeLittleEndian(value); }
int64_t CArchive::readInt64() { return readLittleEndian<int64_t>(); }
void CArchive::writeDouble(double value) { writeLittleEndian(value); }
double CArchive::readDouble() { return readLittleEndian<double>(); }
void CArchive::writeBool(bool value) { writeByte(value ? 1 : 0); }
// Any byte other than 0 reads as true.
bool CArchive::readBool() { return readByte() != 0; }

void CArchive::writeIntPoint(const IntPoint& point)
{
    writeInt(point.x);
    writeInt(point.y);
}

IntPoint CArchive::readIntPoint()
{
    IntPoint point;
    // Separate statements fix the order, x before y; two reads passed as function arguments could
    // run in either order.
    point.x = readInt();
    point.y = readInt();
    return point;
}

void CArchive::writeIntRect(const IntRect& rect)
{
    writeInt(rect.left);
    writeInt(rect.top);
    writeInt(rect.right);
    writeInt(rect.bottom);
}

IntRect CArchive::readIntRect()
{
    IntRect rect;
    rect.left = readInt();
    rect.top = readInt();
    rect.right = readInt();
    rect.bottom = readInt();
    return rect;
}

// Length 0-254: one byte; 255-65533: FF and a word; longer: FF FFFF and a
// 32-bit length. No terminator.
void CArchive::writeString(const CString& string)
{
    // Length 254 is the single byte FE; 255 becomes FF, then the word FF 00; 65534 becomes FF, FF
    // FF and four length bytes, because its word form would read back as empty.
    const int32_t length = string.length();
    if (length < kStringShortLimit) {
        writeByte(uint8_t(length));
    } else {
        writeByte(kStringEscape);
        if (length < kStringWordLimit) {
            writeWord(uint16_t(length));
        } else {
            writeWord(kStringWideWord);
            writeInt(length);
        }
    }
    writeBytes(string.c_str(), length);
}

void CArchive::readString(CString& string)
{
    // The bytes are read in full before the assignment, so a read that raises leaves the caller's
    // string as it was.
    string = stringFromStored(readStoredString());
}

CString CArchive::readString()
{
    CString string;
    readString(string);
    return string;
}

QByteArray CArchive::readStoredString()
{
    uint32_t length = readByte();
    if (length == kStringEscape) {
        const uint16_t word = readWord();
        if (word == kStringEmptyWord)
            length = 0;
        else if (word == kStringWideWord)
            length = uint32_t(readInt());
        else
            length = word;
    }
    // Checked before anything is allocated: a damaged length must not ask
    // for gigabytes.
    requireBytes(qint64(length));
    QByteArray bytes(qsizetype(length), Qt::Uninitialized);
    readExactly(bytes.data(), qint64(length));
    return bytes;
}

CString CArchive::stringFromStored(const QByteArray& stored)
{
    // Like any C text, a stored NUL ends the string.
    CString string(stored.constData(), int(stored.size()));
    string.repairEncoding();
    return string;
}

// 65534 takes one word. 65535 equals the escape itself, so it takes the escape and then 32 bits.
void CArchive::writeCount(uint32_t count)
{
    if (count < CountEscape) {
        writeWord(uint16_t(count));
    } else {
        writeWord(uint16_t(CountEscape));
        writeInt(int32_t(count));
    }
}

uint32_t CArchive::readCount()
{
    const uint16_t word = readWord();
    if (word != CountEscape)
        return word;
    return uint32_t(readInt());
}

// Null writes nothing at all, not even a length, while an empty array writes a length of 0.
void CArchive::writeBuffer64(const QByteArray* bytes)
{
    if (!bytes)
        return;
    writeInt64(bytes->size());
    if (bytes->size() > 0)
        writeBytes(bytes->constData(), bytes->size());
}

// A new array is handed to the caller's pointer before the length is checked, so the caller has to
// release it even when this raises. On a refused length the array is left empty.
void CArchive::readBuffer64(QByteArray*& bytes)
{
    // Read as unsigned, a negative length becomes enormous and fails the MaxBufferLength test.
    const uint64_t length = uint64_t(readInt64());
    if (!bytes)
        bytes = new QByteArray;
    if (length > MaxBufferLength) {
        appLog().addFormatted(MLogFile::Warning, "Loading buffer - implausible length (%llu bytes, max %i); treating as empty",
                              static_cast<unsigned long long>(length), int(MaxBufferLength));
        bytes->clear();
        // The bytes it announces cannot be skipped, so the rest is unreadable.
        MArchiveEndOfData().raise();
    }
    if (qint64(length) > bytesLeft()) {
        appLog().addFormatted(MLogFile::Warning, "Loading buffer - archive ended early (wanted %llu bytes, got %u)",
                              static_cast<unsigned long long>(length), unsigned(bytesLeft()));
        bytes->clear();
        MArchiveEndOfData().raise();
    }
    bytes->resize(qsizetype(length));
    if (length > 0)
        readExactly(bytes->data(), qint64(length));
}

void CArchive::writeBuffer32(const QByteArray& bytes)
{
    writeInt(int32_t(bytes.size()));
    writeBytes(bytes.constData(), bytes.size());
}

// The old contents are dropped before the length is checked. A zero or negative length gives an
// empty array without raising.
void CArchive::readBuffer32(QByteArray& bytes)
{
    const int32_t length = readInt();
    bytes.clear();
    if (length <= 0)
        return;
    requireBytes(length);
    bytes.resize(length);
    readExactly(bytes.data(), length);
}

// Version byte, then m11 m12 m13 m21 m22 m23 m31 (dx) m32 (dy) m33.
void CArchive::writeTransform(const QTransform& t)
{
    writeByte(TransformVersion);
    for (double value : {t.m11(), t.m12(), t.m13(), t.m21(), t.m22(), t.m23(), t.m31(), t.m32(), t.m33()})
        writeDouble(value);
}

void CArchive::readTransform(QTransform& transform)
{
    // Versions 0 and 1 are read with the same layout.
    if (readByte() > TransformVersion)
        throwFutureVersion();
    // All nine values are collected first, so a read that raises leaves the caller's transform
    // unchanged.
    double m[9];
    for (double& value : m)
        value = readBoundedDouble(*this);
    transform.setMatrix(m[0], m[1], m[2], m[3], m[4], m[5], m[6], m[7], m[8]);
}

// Runs once, at the first object, record or nested archive, and measures the bytes left at that
// moment: 1000 bytes allow 1000 * 1 + 4096 = 5096 items. The comparison keeps the sum from
// overflowing for a giant input.
void CArchive::prepareBudget()
{
    if (m_budget)
        return;
    m_budget = std::make_shared<LoadBudget>();
    const qint64 size = bytesLeft();
    m_budget->left = size > (std::numeric_limits<qint64>::max() - LoadBudgetFloor) / LoadBudgetPerByte
                         ? std::numeric_limits<qint64>::max()
                         : size * LoadBudgetPerByte + LoadBudgetFloor;
}

void CArchive::noteUnreadableRecord()
{
    if (m_mode != Load)
        return;
    prepareBudget();
    ++m_budget->unreadableRecords;
}

int CArchive::unreadableRecords() const
{
    return m_budget ? m_budget->unreadableRecords : 0;
}

// Does nothing while storing, so a serialize that serves both directions can call it freely. Once
// overspent, the budget stays at 0 and further items are refused, in nested archives too.
void CArchive::chargeLoadBudget(qint64 items)
{
    if (m_mode != Load)
        return;
    prepareBudget();
    if (items > m_budget->left) {
        m_budget->left = 0;
        MArchiveLoadTooLarge().raise();
    }
    m_budget->left -= items;
}

// Entries are marked, not removed, because removal would shift the indices that later tags use.
// Class entries stay valid, and starting at 1 keeps the null entry.
void CArchive::forgetObjectsSince(int32_t mark)
{
    if (!m_loadArray)
        return;
    for (qsizetype index = qMax(1, mark); index < m_loadArray->size(); ++index) {
        if ((*m_loadKinds)[index] == KindObject) {
            (*m_loadArray)[index] = nullptr;
            (*m_loadKinds)[index] = KindReleased;
        }
    }
}

// m_mapCount is the index about to be handed out, so MaxMapCount itself can still be used.
void CArchive::checkMapCapacity() const
{
    if (m_mapCount > MaxMapCount)
        MArchiveMapFull().raise();
}

void CArchive::prepareMap()
{
    if (m_mode == Store) {
        if (!m_storeMap) {
            m_storeMap = new QHash<const void*, uint32_t>;
            // Null has index 0 from the start, so writeObject finds it like an object already
            // stored and writes the word 0. Real entries begin at 1, as in the load arrays below.
            m_storeMap->insert(nullptr, 0);
            m_mapCount = 1;
        }
    } else if (!m_loadArray) {
        prepareBudget();
        m_loadArray = new QList<void*>{nullptr};
        m_loadKinds = new QList<int32_t>{KindNull};
        m_loadedClassSchemas = new QHash<const CRuntimeClass*, int32_t>;
        m_mapCount = 1;
    }
}

// Gives the pointer the next index. For the first object of a new class, the class takes 1 and the
// object 2; a second object of that class refers to class 1 and takes 3. A null pointer takes no
// index.
void CArchive::mapObject(const void* pointer)
{
    prepareMap();
    if (!pointer)
        return;
    checkMapCapacity();
    if (m_mode == Store) {
        m_storeMap->insert(pointer, uint32_t(m_mapCount));
    } else {
        m_loadArray->append(const_cast<void*>(pointer));
        m_loadKinds->append(KindObject);
    }
    ++m_mapCount;
}

void CArchive::writeIndexTag(uint32_t index, bool isClass)
{
    // Class 5 is written as 0x8005 and object 5 as 0x0005. The short form must stop below 0x7FFF:
    // that index would be read as BigTag for an object and, with the class bit, as NewClassTag for
    // a class.
    if (index < BigTag) {
        writeWord(uint16_t(isClass ? (index | ClassTagBit) : index));
    } else {
        writeWord(BigTag);
        writeInt(int32_t(isClass ? (index | BigClassTagBit) : index));
    }
}

void CArchive::writeObject(const CObject* object)
{
    requireMode(Store);
    prepareMap();
    // Null is found here as well, so the object is not null when it is used below.
    if (const auto found = m_storeMap->constFind(object); found != m_storeMap->constEnd()) {
        writeIndexTag(found.value(), false);
        return;
    }
    WriteClass(object->runtimeClass());
    // Mapped before its fields are written, so a cycle leading back to this object becomes an
    // index instead of endless recursion.
    mapObject(object);
    // Storing never changes the object; serialize serves both directions.
    const_cast<CObject*>(object)->serialize(*this);
}

void CArchive::WriteClass(const CRuntimeClass* record)
{
    requireMode(Store);
    if (!record)
        MArchiveNullClass().raise();
    // A class without a factory, or with a name too long to be read back,
    // would give a file that cannot be reopened: refuse it now.
    if (record->schema() == CRuntimeClass::NotSerializable || !record->factory()
        || record->name().length() >= CRuntimeClass::MaxStoredNameLength)
        MArchiveInvalidSchema().raise();
    prepareMap();
    if (const auto found = m_storeMap->constFind(record); found != m_storeMap->constEnd()) {
        writeIndexTag(found.value(), true);
        return;
    }
    writeWord(NewClassTag);
    record->store(*this);
    checkMapCapacity();
    m_storeMap->insert(record, uint32_t(m_mapCount++));
}

// Reads one tag. For a class tag it returns the record; for an object reference it returns null
// and puts the object's index in tag, and raises if the caller passed no tag. The requested class
// is tested only for being serialisable: whether the record belongs to its family is for the
// caller to check, as readObject does.
const CRuntimeClass* CArchive::readClass(const CRuntimeClass* requested, int32_t* schema, uint32_t* tag)
{
    requireMode(Load);
    if (requested && requested->schema() == CRuntimeClass::NotSerializable)
        MArchiveInvalidSchema().raise();
    prepareMap();

    const qint64 offset = position();
    // Both widths are brought to one form, with the class bit at the top: 0x8005 becomes
    // 0x80000005. BigTag is tested first because the 32 bits after it already carry that bit.
    const uint16_t word = readWord();
    uint32_t t = word;
    if (word == BigTag)
        t = uint32_t(readInt());
    else if (word & ClassTagBit)
        t = (word & ~ClassTagBit) | BigClassTagBit;

    if (!(t & BigClassTagBit)) {
        if (!tag)
            MArchiveUnexpectedTagType().raise();
        *tag = t;
        return nullptr;
    }

    const CRuntimeClass* record = nullptr;
    int32_t classSchema = 0;
    if (word == NewClassTag) {
        int32_t stored = 0;
        record = CRuntimeClass::load(*this, &stored);
        if (!record)
            MArchiveUnknownClass().raise();
        // A versionable class may differ from the stored schema. The stored number is then
        // remembered, so later references to the class report it too; when the two agree, the
        // lookup falls back to the record's own schema.
        const int32_t own = int32_t(uint32_t(record->schema()) & ~CRuntimeClass::VersionableBit);
        if (stored != own) {
            if (!(uint32_t(record->schema()) & CRuntimeClass::VersionableBit))
                MArchiveUnknownSchema().raise();
            m_loadedClassSchemas->insert(record, stored);
        }
        checkMapCapacity();
        m_loadArray->append(const_cast<CRuntimeClass*>(record));
        m_loadKinds->append(KindClass);
        trace(MArchiveEvent::NewClass, offset, uint32_t(m_mapCount), stored, record->name());
        ++m_mapCount;
        classSchema = stored;
    } else {
        const uint32_t index = t & ~BigClassTagBit;
        if (index == 0 || index >= uint32_t(m_loadArray->size()))
            MArchiveInvalidIndex().raise();
        // Classes and objects share one array of untyped pointers, so the kind must be checked
        // before the cast.
        if (m_loadKinds->at(index) != KindClass)
            MArchiveBadIndex().raise();
        record = static_cast<const CRuntimeClass*>(m_loadArray->at(index));
        classSchema = m_loadedClassSchemas->value(
            record, int32_t(uint32_t(record->schema()) & ~CRuntimeClass::VersionableBit));
        trace(MArchiveEvent::ClassRef, offset, index, classSchema, record->name());
    }
    if (schema)
        *schema = classSchema;
    if (tag)
        *tag = t;
    return record;
}

CObject* CArchive::readObject(const CRuntimeClass* requested, ObjectCheck accepts)
{
    requireMode(Load);
    // Cleared first, so a null, a repeated reference or a read that raises does not count as
    // created.
    m_lastReadCreated = false;
    const qint64 offset = position();
    int32_t schema = 0;
    uint32_t tag = 0;
    const CRuntimeClass* record = readClass(requested, &schema, &tag);

    if (!record) {
        if (tag >= uint32_t(m_loadArray->size()))
            MArchiveInvalidIndex().raise();
        // A class, or an object freed since it was read.
        if (m_loadKinds->at(tag) == KindClass || m_loadKinds->at(tag) == KindReleased)
            MArchiveBadIndex().raise();
        auto* object = static_cast<CObject*>(m_loadArray->at(tag));
        // A null object passes whatever class was asked for.
        if (object && ((requested && !object->isKindOf(requested)) || (accepts && !accepts(object))))
            MArchiveWrongClass().raise();
        trace(object ? MArchiveEvent::ObjectRef : MArchiveEvent::NullObject, offset, tag);
        return object;
    }

    if (requested && !record->isDerivedFrom(requested))
        MArchiveWrongClass().raise();
    if (m_depth >= MaxObjectNesting)
        MArchiveNestingTooDeep().raise();
    try {
        return readNewObject(record, schema, offset, accepts);
    } catch (const std::bad_alloc&) {
        // Loading promises archive exceptions: memory a damaged file asked
        // for is one more reason to refuse it.
        MArchiveLoadTooLarge().raise();
    }
}

CObject* CArchive::readNewObject(const CRuntimeClass* record, int32_t schema, qint64 offset, ObjectCheck accepts)
{
    // Charged before the object is made, so a spent budget prevents the allocation.
    chargeLoadBudget();
    std::unique_ptr<CObject> object(record->createObject());
    if (!object)
        MArchiveCreateObjectFailed().raise();
    // Still empty: refusing it now releases all it holds. Refused once its
    // fields were read, a list would go without the elements it made.
    if (accepts && !accepts(object.get()))
        MArchiveWrongClass().raise();
    trace(MArchiveEvent::NewObject, offset, uint32_t(m_mapCount), schema, record->name());
    // Taken before the object is mapped, so that a failure below marks this object as released
    // along with those read inside it.
    const int32_t mark = loadMark();
    // Mapped before serialize, as when storing, so the object's own fields can refer back to it
    // and the indices agree.
    mapObject(object.get());
    try {
        // An object whose fields fail to load is released here; the ones it
        // already adopted go with it, so none of them stays in the map.
        ValueRestorer<int32_t> schemaScope(m_loadSchema, schema);
        ValueRestorer<int> depthScope(m_depth, m_depth + 1);
        object->serialize(*this);
    } catch (...) {
        forgetObjectsSince(mark);
        throw;
    }
    // Set last, because objects read inside serialize change the flag too.
    m_lastReadCreated = true;
    return object.release();
}

CArchive& CArchive::writeObjectPtr(const CObject* object)
{
    writeObject(object);
    return *this;
}

CArchive& CArchive::readObjectPtr(CObject*& object)
{
    object = readObject();
    return *this;
}

// Depth is raised only after both checks: when a constructor raises, the destructor does not run,
// and an earlier increment would never be undone. The depth limit applies when storing too; the
// charge counts only on loading.
CArchive::NestingScope::NestingScope(CArchive& ar)
    : m_archive(ar)
{
    if (m_archive.m_depth >= MaxObjectNesting)
        MArchiveNestingTooDeep().raise();
    m_archive.chargeLoadBudget();
    ++m_archive.m_depth;
}

CArchive::NestingScope::~NestingScope()
{
    --m_archive.m_depth;
}

// The depth is copied, so nesting inside the new archive counts on from the outer level without
// changing it. Trace offsets add up: an archive at offset 30 of one that itself starts at 100 gets
// a base of 130.
void CArchive::inheritFrom(const CArchive& outer, qint64 offsetInOuter)
{
    m_depth = outer.m_depth;
    m_tracer = outer.m_tracer;
    m_traceBase = outer.traceOffset(offsetInOuter);
}

void CArchive::trace(MArchiveEvent::Kind kind, qint64 offset, uint32_t index, int64_t value, const CString& name,
                     const CString& detail) const
{
    if (!m_tracer)
        return;
    m_tracer->archiveEvent(MArchiveEvent{kind, traceOffset(offset), m_depth, index, value, name, detail});
}
