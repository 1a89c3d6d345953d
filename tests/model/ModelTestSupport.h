#pragma once

#include "core/CArchive.h"
#include "core/CString.h"
#include "core/MLogFile.h"
#include "core/MSerializableData.h"
#include "math/display/MMathList.h"
#include "math/expression/MExpression.h"
#include "math/values/MMathObject.h"
#include "support/ArchiveTestSupport.h"

#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>
#include <cstdint>
#include <memory>
#include <ostream>

inline void PrintTo(const CString& text, std::ostream* out)
{
    *out << '"' << text.c_str() << '"';
}

// A run holding one expression read from typed text.
inline MMathList expressionList(const char* typed)
{
    return MMathList(MMathObject(MExpression(typed)));
}

// A run holding one plain text.
inline MMathList textList(const char* text)
{
    MMathList list;
    list.assignText(text);
    return list;
}

// Bytes of a record written by hand in the archive's forms, for records of
// older schemas and for damaged ones.
class RecordBytes
{
public:
    RecordBytes& int32(int32_t value)
    {
        for (int shift = 0; shift < 32; shift += 8)
            m_bytes.append(char((uint32_t(value) >> shift) & 0xFF));
        return *this;
    }
    RecordBytes& int64(int64_t value)
    {
        for (int shift = 0; shift < 64; shift += 8)
            m_bytes.append(char((uint64_t(value) >> shift) & 0xFF));
        return *this;
    }
    RecordBytes& byte(int value)
    {
        m_bytes.append(char(uint8_t(value)));
        return *this;
    }
    RecordBytes& text(const char* value)
    {
        const QByteArray utf8(value);
        byte(int(utf8.size()));
        m_bytes.append(utf8);
        return *this;
    }
    RecordBytes& raw(const QByteArray& bytes)
    {
        m_bytes.append(bytes);
        return *this;
    }
    // A keyed list: version 1 and the count; then each datum.
    RecordBytes& keyedListHeader(int count) { return int32(1).int32(count); }
    RecordBytes& keyedInt(const char* key, int32_t value)
    {
        return int32(1).int32(MSerializableData::TypeInt).text(key).int32(value);
    }
    RecordBytes& keyedString(const char* key, const char* value)
    {
        return int32(1).int32(MSerializableData::TypeString).text(key).text(value);
    }
    // Seconds since the epoch; 0xFFFFFFFF for no time.
    RecordBytes& keyedDateTime(const char* key, int64_t seconds)
    {
        return int32(1).int32(MSerializableData::TypeDateTime).text(key).int64(seconds);
    }
    // `nested`: the separate archive an OBJECT datum holds.
    RecordBytes& keyedObject(const char* key, const QByteArray& nested)
    {
        return int32(1).int32(MSerializableData::TypeObject).text(key).int64(nested.size()).raw(nested);
    }

    const QByteArray& bytes() const { return m_bytes; }

private:
    QByteArray m_bytes;
};

// Loads `bytes` into a fresh T through its own serialize.
template <class T>
std::unique_ptr<T> loadRecord(const QByteArray& bytes)
{
    QByteArray copy = bytes;
    auto object = std::make_unique<T>();
    CArchive ar(&copy, CArchive::Load);
    object->serialize(ar);
    return object;
}

// A copy of the question, read back from its record with the numbered flag
// changed (no operation of the system sets it).
template <class Q>
std::unique_ptr<Q> withNumberedFlag(Q& question, bool numbered)
{
    // Schema, spacing, number, format, shown (5 ints), five letters, an empty
    // suffix, two flags, the signature and the choices available come first.
    constexpr qsizetype kNumberedOffset = 5 * 4 + 5 + 1 + 2 * 4 + 7 * 4 + 4;
    QByteArray bytes = serializedBytes(question);
    bytes.replace(kNumberedOffset, 4, QByteArray::fromRawData(numbered ? "\1\0\0\0" : "\0\0\0\0", 4));
    return loadRecord<Q>(bytes);
}

// Points the application log at a file of its own while it lives.
class CapturedLog
{
public:
    CapturedLog() : m_saved(appLog().fileName())
    {
        appLog().setFileName(CString::fromQString(m_dir.path() + QStringLiteral("/debug.log")));
    }
    ~CapturedLog() { appLog().setFileName(m_saved); }
    CapturedLog(const CapturedLog&) = delete;
    CapturedLog& operator=(const CapturedLog&) = delete;

    QString text() const
    {
        QFile file(m_dir.path() + QStringLiteral("/debug.log"));
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }

private:
    QTemporaryDir m_dir;
    CString m_saved;
};
