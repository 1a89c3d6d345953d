#include "core/CString.h"

#include "core/CArchive.h"
#include "core/TextUtilities.h"
#include "platform/Windows1252.h"

#include <QByteArrayView>
#include <QHashFunctions>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

namespace {

// Shared by every string that owns no memory. Never written: a string on it
// has capacity 0, and every write path grows into an own buffer first.
constexpr char kSharedEmpty[1] = {'\0'};

// A string on the shared buffer asking for a tiny buffer gets this much room,
// so that a few appended bytes do not each cost a reallocation.
constexpr int kMinimumFreshBufferLength = 4;

constexpr qint64 kMaxBufferSize = qint64(CString::kMaxLength) + 1;
constexpr size_t kNotFound = std::string_view::npos;

char* sharedEmptyBuffer()
{
    return const_cast<char*>(kSharedEmpty);
}

// Lengths beyond the limit are treated like a failed allocation.
int checkedLength(qint64 length)
{
    if (length < 0 || length > CString::kMaxLength)
        qBadAlloc();
    return int(length);
}

unsigned char foldAscii(unsigned char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<unsigned char>(c - 'A' + 'a') : c;
}

bool inSet(const char* set, char c)
{
    return c != '\0' && std::strchr(set, c) != nullptr;
}

bool equalFolded(const char* a, const char* b, size_t count)
{
    for (size_t i = 0; i < count; ++i) {
        if (foldAscii(static_cast<unsigned char>(a[i])) != foldAscii(static_cast<unsigned char>(b[i])))
            return false;
    }
    return true;
}

size_t findFolded(std::string_view haystack, std::string_view needle, size_t from)
{
    if (needle.size() > haystack.size())
        return kNotFound;
    const size_t last = haystack.size() - needle.size();
    for (size_t at = from; at <= last; ++at) {
        if (equalFolded(haystack.data() + at, needle.data(), needle.size()))
            return at;
    }
    return kNotFound;
}

int indexOrNone(size_t position)
{
    return position == kNotFound ? -1 : int(position);
}

bool isContinuationByte(unsigned char byte)
{
    return (byte & 0xC0) == 0x80;
}

struct Utf8LeadForm
{
    unsigned char mask;
    unsigned char pattern;
    int length;
};

// 110xxxxx, 1110xxxx, 11110xxx, 111110xx, 1111110x.
constexpr std::array<Utf8LeadForm, 5> kUtf8LeadForms = {{
    {0xE0, 0xC0, 2},
    {0xF0, 0xE0, 3},
    {0xF8, 0xF0, 4},
    {0xFC, 0xF8, 5},
    {0xFE, 0xFC, 6},
}};

constexpr int kInvalidSequence = -1;
constexpr unsigned char kFirstNonAsciiByte = 0x80;

} // namespace

// --- Construction and assignment ------------------------------------------

CString::CString() noexcept
    : m_data(sharedEmptyBuffer())
{
}

CString::CString(const char* text)
    : m_data(sharedEmptyBuffer())
{
    if (text && *text)
        assignBytes(text, checkedLength(qint64(std::strlen(text))));
}

CString::CString(const char* text, int count)
    : m_data(sharedEmptyBuffer())
{
    if (text && count > 0) {
        const int copied = int(qstrnlen(text, size_t(count)));
        if (copied > 0)
            assignBytes(text, copied);
    }
}

CString::CString(char c)
    : m_data(sharedEmptyBuffer())
{
    if (c != '\0')
        assignBytes(&c, 1);
}

CString::CString(const QString& text)
    : m_data(sharedEmptyBuffer())
{
    const QByteArray utf8 = text.toUtf8();
    // An embedded U+0000 ends the text, as it would for any C string.
    const int copied = int(qstrnlen(utf8.constData(), size_t(checkedLength(utf8.size()))));
    if (copied > 0)
        assignBytes(utf8.constData(), copied);
}

CString::CString(const CString& other)
    : m_data(sharedEmptyBuffer())
{
    assignBytes(other.m_data, other.m_length);
}

CString::CString(CString&& other) noexcept
    : m_data(sharedEmptyBuffer())
{
    takeOver(other);
}

CString::~CString()
{
    if (!isShared())
        std::free(m_data);
}

CString& CString::operator=(const CString& other)
{
    if (this == &other || (isShared() && other.isShared()))
        return *this;
    unlock();
    assignBytes(other.m_data, other.m_length);
    return *this;
}

CString& CString::operator=(CString&& other) noexcept
{
    if (this == &other || (isShared() && other.isShared()))
        return *this;
    unlock();
    if (m_capacity < other.m_capacity) {
        if (!isShared())
            std::free(m_data);
        takeOver(other);
    } else {
        // The target already has room: no allocation can happen here.
        assignBytes(other.m_data, other.m_length);
    }
    return *this;
}

CString CString::fromQString(const QString& text)
{
    return CString(text);
}

void CString::serialize(CArchive& ar)
{
    if (ar.isStoring())
        ar.writeString(*this);
    else
        ar.readString(*this);
}

// --- Comparison and search --------------------------------------------------

int CString::compare(const char* text) const
{
    const int result = std::strcmp(m_data, text ? text : "");
    return (result > 0) - (result < 0);
}

int CString::compareNoCase(const char* text) const
{
    if (text == m_data)
        return 0;
    if (!text)
        return -1;
    const auto* a = reinterpret_cast<const unsigned char*>(m_data);
    const auto* b = reinterpret_cast<const unsigned char*>(text);
    for (;; ++a, ++b) {
        const int foldedA = foldAscii(*a);
        const int foldedB = foldAscii(*b);
        if (foldedA != foldedB || foldedA == 0)
            return foldedA - foldedB;
    }
}

bool CString::startsWith(const char* text) const
{
    return text && view().starts_with(text);
}

bool CString::endsWith(const char* text) const
{
    return text && view().ends_with(text);
}

char CString::charAt(int index) const
{
    return index < 0 || index > m_length ? '\0' : m_data[index];
}

int CString::findChar(char c, int start) const
{
    if (start < 0 || start >= m_length)
        return -1;
    return indexOrNone(view().find(c, size_t(start)));
}

int CString::find(const char* text, int start) const
{
    if (!text || start < 0 || start > m_length)
        return -1;
    return indexOrNone(view().find(text, size_t(start)));
}

int CString::findNoCase(const char* text, int start) const
{
    if (!text || start < 0 || start > m_length)
        return -1;
    return indexOrNone(findFolded(view(), text, size_t(start)));
}

int CString::findOneOf(const char* set) const
{
    return set ? indexOrNone(view().find_first_of(set)) : -1;
}

int CString::reverseFindChar(char c) const
{
    return indexOrNone(view().rfind(c));
}

size_t CString::hashValue(size_t seed) const noexcept
{
    return qHash(QByteArrayView(m_data, m_length), seed);
}

bool CString::beginsWith(const CString& prefix, bool caseSensitive) const
{
    if (prefix.m_length > m_length)
        return false;
    if (caseSensitive)
        return std::memcmp(m_data, prefix.m_data, size_t(prefix.m_length)) == 0;
    return left(prefix.m_length).compareNoCase(prefix) == 0;
}

bool CString::beginsWithUpper(CString prefix, bool caseSensitive) const
{
    CString text = *this;
    if (!caseSensitive) {
        text.makeUpper();
        prefix.makeUpper();
    }
    return text.beginsWith(prefix, true);
}

int CString::findText(CString text, int start, bool caseSensitive) const
{
    if (caseSensitive)
        return find(text, start);
    CString searched = *this;
    searched.makeUpper();
    text.makeUpper();
    return searched.find(text, start);
}

int CString::simpleHash() const
{
    // Wraps like the 32-bit arithmetic the stored hashes came from.
    quint32 hash = 0;
    for (int i = 0; i < m_length; ++i) {
        const auto c = quint32(qint32(static_cast<signed char>(m_data[i])));
        hash = (i % 2 != 0) ? hash + c : 3 * hash + c;
    }
    return qint32(hash);
}

// --- Substrings ---------------------------------------------------------------

CString CString::left(int count) const
{
    return fromBytes(m_data, std::clamp(count, 0, m_length));
}

CString CString::right(int count) const
{
    const int taken = std::clamp(count, 0, m_length);
    return fromBytes(m_data + m_length - taken, taken);
}

CString CString::mid(int start, int count) const
{
    start = std::max(start, 0);
    count = std::max(count, 0);
    if (start >= m_length)
        return CString();
    return fromBytes(m_data + start, std::min(count, m_length - start));
}

CString CString::mid(int start) const
{
    return mid(start, start < 0 ? m_length : m_length - start);
}

CString CString::tokenize(const char* delimiters, int& position) const
{
    if (position < 0 || position > m_length) {
        position = -1;
        return CString();
    }
    const std::string_view set(delimiters ? delimiters : "");
    const size_t begin = std::min(view().find_first_not_of(set, size_t(position)), size_t(m_length));
    const size_t end = std::min(view().find_first_of(set, begin), size_t(m_length));
    const size_t next = end + 1;
    position = next >= size_t(m_length) ? -1 : int(next);
    return fromBytes(m_data + begin, int(end - begin));
}

// --- In-place editing ------------------------------------------------------------

int CString::insertChar(int index, char c)
{
    index = std::clamp(index, 0, m_length);
    if (c == '\0') {
        setLength(index);
        return index;
    }
    insertBytes(index, &c, 1);
    return m_length;
}

int CString::insert(int index, const char* text)
{
    if (!text || !*text)
        return m_length;
    insertBytes(std::clamp(index, 0, m_length), text, checkedLength(qint64(std::strlen(text))));
    return m_length;
}

void CString::deleteChars(int start, int count)
{
    start = std::max(start, 0);
    if (start >= m_length || count < 1)
        return;
    count = std::min(count, m_length - start);
    std::memmove(m_data + start, m_data + start + count, size_t(m_length - start - count));
    setLength(m_length - count);
}

void CString::setAt(int index, char c)
{
    // Writing at the terminator would leave the bytes unterminated, so only
    // the existing bytes can be set; NUL there was a no-op anyway.
    if (index < 0 || index >= m_length)
        return;
    m_data[index] = c;
    if (c == '\0')
        m_length = index;
}

int CString::removeChar(char c)
{
    const char* end = std::remove(m_data + 0, m_data + m_length, c);
    const int removed = m_length - int(end - m_data);
    if (removed > 0)
        setLength(m_length - removed);
    return removed;
}

int CString::replaceChar(char oldChar, char newChar)
{
    if (newChar == '\0') {
        const int first = findChar(oldChar);
        if (first < 0)
            return 0;
        setLength(first);
        return 1;
    }
    const int count = int(std::count(m_data + 0, m_data + m_length, oldChar));
    if (count > 0)
        std::replace(m_data, m_data + m_length, oldChar, newChar);
    return count;
}

int CString::replace(const char* oldText, const char* newText)
{
    return replaceOccurrences(oldText, newText, false);
}

int CString::replaceNoCase(const char* oldText, const char* newText)
{
    return replaceOccurrences(oldText, newText, true);
}

void CString::makeLower()
{
    std::transform(m_data + 0, m_data + m_length, m_data,
                   [](char c) { return char(foldAscii(static_cast<unsigned char>(c))); });
}

void CString::makeUpper()
{
    std::transform(m_data + 0, m_data + m_length, m_data, asciiUpper);
}

void CString::trimChar(char c)
{
    trimRightChar(c);
    trimLeftChar(c);
}

void CString::trimChars(const char* set)
{
    trimRightChars(set);
    trimLeftChars(set);
}

void CString::trimLeftChar(char c)
{
    if (c == '\0')
        return;
    const char* kept = std::find_if(m_data + 0, m_data + m_length, [c](char b) { return b != c; });
    keepRange(int(kept - m_data), m_length);
}

void CString::trimLeftChars(const char* set)
{
    if (!set || !*set)
        return;
    const char* kept = std::find_if(m_data + 0, m_data + m_length, [set](char b) { return !inSet(set, b); });
    keepRange(int(kept - m_data), m_length);
}

void CString::trimRightChar(char c)
{
    int end = m_length;
    while (c != '\0' && end > 0 && m_data[end - 1] == c)
        --end;
    keepRange(0, end);
}

void CString::trimRightChars(const char* set)
{
    if (!set)
        return;
    int end = m_length;
    while (end > 0 && inSet(set, m_data[end - 1]))
        --end;
    keepRange(0, end);
}

void CString::reserve(int size)
{
    growTo(size);
}

void CString::insertConjunction(CString word)
{
    const int lastComma = reverseFindChar(',');
    if (lastComma < 0)
        return;
    insert(lastComma + 1, (' ' + word).c_str());
    // Two items are joined by the word alone.
    if (std::count(view().begin(), view().end(), ',') == 1)
        deleteChars(lastComma, 1);
}

// --- Direct buffer access -----------------------------------------------------------

char* CString::getBuffer(int minLength)
{
    if (m_locked)
        return nullptr;
    if (isShared())
        minLength = std::max(minLength, kMinimumFreshBufferLength);
    if (m_capacity - 1 < minLength)
        growTo(qint64(minLength) + 1);
    m_locked = true;
    return m_data;
}

void CString::releaseBuffer(int newLength)
{
    if (!m_locked)
        return;
    Q_ASSERT(!isShared());
    m_locked = false;
    if (newLength >= 0)
        m_data[std::min(newLength, m_capacity - 1)] = '\0';
    settleLength();
}

// --- Formatting ---------------------------------------------------------------------

void CString::format(const char* formatText, ...)
{
    va_list args;
    va_start(args, formatText);
    formatV(formatText, args);
    va_end(args);
}

void CString::formatV(const char* formatText, va_list args)
{
    if (m_locked)
        return;
    int size = -1;
    if (formatText) {
        va_list measuring;
        va_copy(measuring, args);
        size = std::vsnprintf(nullptr, 0, formatText, measuring);
        va_end(measuring);
    }
    if (size < 0) {
        setLength(0);
        return;
    }
    // The arguments may point into this very buffer (s.format("%s!", s.c_str())),
    // so the text is written elsewhere first.
    std::string formatted(size_t(size), '\0');
    std::vsnprintf(formatted.data(), formatted.size() + 1, formatText, args);
    // A "%c" of NUL ends the text there.
    assignBytes(formatted.data(), int(qstrnlen(formatted.data(), size_t(size))));
}

// --- Conversions --------------------------------------------------------------------

QString CString::toQString() const
{
    return QString::fromUtf8(m_data, m_length);
}

QString CString::toQStringEncoded(const char* encoding) const
{
    if (encoding && std::strcmp(encoding, kEncodingWindows1252) == 0)
        return decodeWindows1252(m_data, m_length);
    return toQString();
}

bool CString::repairEncoding()
{
    const auto* bytes = reinterpret_cast<const unsigned char*>(m_data);
    for (int at = 0; at < m_length;) {
        if (bytes[at] < kFirstNonAsciiByte) {
            ++at;
            continue;
        }
        const int sequence = utf8SequenceLength(bytes + at, m_length - at);
        if (sequence <= 0) {
            const QByteArray utf8 = toQStringEncoded(kEncodingWindows1252).toUtf8();
            assignBytes(utf8.constData(), checkedLength(utf8.size()));
            return true;
        }
        at += sequence;
    }
    return false;
}

int CString::utf8SequenceLength(const unsigned char* p, qsizetype bytesLeft)
{
    if (bytesLeft <= 0 || p[0] < kFirstNonAsciiByte)
        return 0;
    if (bytesLeft == 1 || isContinuationByte(p[0]))
        return kInvalidSequence;
    const auto form = std::find_if(kUtf8LeadForms.begin(), kUtf8LeadForms.end(),
                                   [lead = p[0]](const Utf8LeadForm& f) { return (lead & f.mask) == f.pattern; });
    if (form == kUtf8LeadForms.end() || bytesLeft < form->length)
        return kInvalidSequence;
    const bool continued = std::all_of(p + 1, p + form->length, isContinuationByte);
    return continued ? form->length : kInvalidSequence;
}

// --- Operators ----------------------------------------------------------------------

CString& CString::operator+=(const CString& other)
{
    insertBytes(m_length, other.m_data, other.m_length);
    return *this;
}

CString& CString::operator+=(const char* text)
{
    if (text)
        insertBytes(m_length, text, checkedLength(qint64(std::strlen(text))));
    return *this;
}

CString& CString::operator+=(char c)
{
    // A NUL would end the text inside its own length.
    if (c != '\0')
        insertBytes(m_length, &c, 1);
    return *this;
}

CString operator+(const CString& a, const CString& b)
{
    return CString::concat(a.m_data, a.m_length, b.m_data, b.m_length);
}

CString operator+(const CString& a, const char* b)
{
    const char* text = b ? b : "";
    return CString::concat(a.m_data, a.m_length, text, checkedLength(qint64(std::strlen(text))));
}

CString operator+(const char* a, const CString& b)
{
    const char* text = a ? a : "";
    return CString::concat(text, checkedLength(qint64(std::strlen(text))), b.m_data, b.m_length);
}

CString operator+(const CString& a, char b)
{
    return CString::concat(a.m_data, a.m_length, &b, b != '\0' ? 1 : 0);
}

CString operator+(char a, const CString& b)
{
    return CString::concat(&a, a != '\0' ? 1 : 0, b.m_data, b.m_length);
}

// --- Internals ----------------------------------------------------------------------

std::string_view CString::view() const
{
    return std::string_view(m_data, size_t(m_length));
}

bool CString::ownsPointer(const char* p) const
{
    return !isShared() && std::greater_equal<const char*>()(p, m_data)
           && std::less<const char*>()(p, m_data + m_capacity);
}

// Exact growth to `size` bytes including the terminator; never shrinks.
void CString::growTo(qint64 size)
{
    if (size <= m_capacity)
        return;
    if (size > kMaxBufferSize)
        qBadAlloc();
    const bool fresh = isShared();
    auto* grown = static_cast<char*>(fresh ? std::malloc(size_t(size)) : std::realloc(m_data, size_t(size)));
    Q_CHECK_PTR(grown);
    if (fresh)
        grown[0] = '\0';
    m_data = grown;
    m_capacity = int(size);
}

void CString::setLength(int length)
{
    Q_ASSERT(length < m_capacity || (length == 0 && isShared()));
    m_length = length;
    if (!isShared())
        m_data[length] = '\0';
}

// After direct writes the length is whatever the terminated bytes say, bounded
// by the buffer so that a missing terminator cannot run past it.
void CString::settleLength()
{
    if (isShared()) {
        m_length = 0;
        return;
    }
    setLength(int(qstrnlen(m_data, size_t(m_capacity - 1))));
}

void CString::unlock()
{
    if (!m_locked)
        return;
    m_locked = false;
    settleLength();
}

void CString::assignBytes(const char* bytes, int count)
{
    // Bytes from this string's own buffer fit without reallocation.
    growTo(qint64(count) + 1);
    std::memmove(m_data, bytes, size_t(count));
    setLength(count);
}

void CString::insertBytes(int index, const char* bytes, int count)
{
    if (count <= 0)
        return;
    // The edit moves and may reallocate the buffer: text taken from it is
    // copied out first.
    std::string detached;
    if (ownsPointer(bytes)) {
        detached.assign(bytes, size_t(count));
        bytes = detached.data();
    }
    const int newLength = checkedLength(qint64(m_length) + count);
    growTo(qint64(newLength) + 1);
    std::memmove(m_data + index + count, m_data + index, size_t(m_length - index));
    std::memcpy(m_data + index, bytes, size_t(count));
    setLength(newLength);
}

// Keeps the bytes [begin, end).
void CString::keepRange(int begin, int end)
{
    if (begin == 0 && end == m_length)
        return;
    if (begin > 0)
        std::memmove(m_data, m_data + begin, size_t(end - begin));
    setLength(end - begin);
}

void CString::takeOver(CString& other) noexcept
{
    m_capacity = other.m_capacity;
    m_length = other.m_length;
    m_locked = other.m_locked;
    m_data = other.m_data;
    other.m_capacity = 0;
    other.m_length = 0;
    other.m_locked = false;
    other.m_data = sharedEmptyBuffer();
}

CString CString::fromBytes(const char* bytes, int count)
{
    CString result;
    if (count > 0)
        result.assignBytes(bytes, count);
    return result;
}

CString CString::concat(const char* a, int countA, const char* b, int countB)
{
    CString result;
    const int total = checkedLength(qint64(countA) + countB);
    if (total == 0)
        return result;
    result.growTo(qint64(total) + 1);
    std::memcpy(result.m_data, a, size_t(countA));
    std::memcpy(result.m_data + countA, b, size_t(countB));
    result.setLength(total);
    return result;
}

// Occurrences do not overlap, and the inserted text is never searched again:
// all matches are found first, the buffer grows once, and the bytes move in
// one pass (forwards when the text shrinks, backwards when it grows).
int CString::replaceOccurrences(const char* oldText, const char* newText, bool ignoreCase)
{
    if (!oldText || !*oldText)
        return 0;
    const std::string_view pattern(oldText);
    std::string_view replacement(newText ? newText : "");
    std::string detached;
    if (ownsPointer(replacement.data())) {
        detached.assign(replacement);
        replacement = detached;
    }

    // Only the search reads the old text, which may lie in this buffer too.
    std::vector<int> matches;
    const auto findFrom = [&](size_t from) {
        return ignoreCase ? findFolded(view(), pattern, from) : view().find(pattern, from);
    };
    for (size_t at = findFrom(0); at != kNotFound; at = findFrom(at + pattern.size()))
        matches.push_back(int(at));
    if (matches.empty())
        return 0;

    const int oldLength = int(pattern.size());
    const qint64 count = qint64(matches.size());
    const qint64 delta = qint64(replacement.size()) - oldLength;
    const int newLength = checkedLength(qint64(m_length) + delta * count);
    growTo(qint64(newLength) + 1);

    // The kept bytes after match k run from its end to the next match.
    const auto tailBegin = [&](size_t k) { return matches[k] + oldLength; };
    const auto tailEnd = [&](size_t k) { return k + 1 < matches.size() ? matches[k + 1] : m_length; };
    if (delta <= 0) {
        char* out = m_data + matches.front();
        for (size_t k = 0; k < matches.size(); ++k) {
            std::memcpy(out, replacement.data(), replacement.size());
            out += replacement.size();
            const int tail = tailEnd(k) - tailBegin(k);
            std::memmove(out, m_data + tailBegin(k), size_t(tail));
            out += tail;
        }
    } else {
        char* out = m_data + newLength;
        for (size_t k = matches.size(); k-- > 0;) {
            const int tail = tailEnd(k) - tailBegin(k);
            out -= tail;
            std::memmove(out, m_data + tailBegin(k), size_t(tail));
            out -= replacement.size();
            std::memcpy(out, replacement.data(), replacement.size());
        }
    }
    setLength(newLength);
    return int(count);
}
