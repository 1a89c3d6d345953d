#pragma once

#include <QByteArray>
#include <QString>
#include <QtGlobal>

#include <cstdarg>
#include <cstddef>
#include <functional>
#include <string_view>

class CArchive;

// The system's 8-bit string: a NUL-terminated byte buffer with an explicit
// length and capacity, holding UTF-8 text. Class names, keys, question text,
// directions, log lines and exception messages are all CStrings.
//
// Every empty string made from nothing (or from null or "") shares one
// read-only buffer and owns no memory. Growth is exact and nothing ever
// shrinks a buffer, which keeps the many small strings tight. Characters are
// bytes: case folding touches only the ASCII letters.
//
// Parameters named `text` accept a C string; null counts as no text, as each
// operation states. Indices are byte offsets.
class CString
{
public:
    static constexpr int kMaxLength = 0x7FFFFFFE;

    CString() noexcept;
    CString(const char* text);
    CString(const char* text, int count);
    explicit CString(char c);
    explicit CString(const QString& text);
    CString(const CString& other);
    CString(CString&& other) noexcept;
    virtual ~CString();

    CString& operator=(const CString& other);
    CString& operator=(CString&& other) noexcept;

    static CString fromQString(const QString& text);

    virtual void serialize(CArchive& ar);

    // --- Observers ------------------------------------------------------------

    int length() const { return m_length; }
    bool isEmpty() const { return m_length == 0; }
    int capacity() const { return m_capacity; }
    // The terminated bytes; never null.
    const char* c_str() const { return m_data; }
    const char* data() const { return m_data; }
    QByteArray toByteArray() const { return QByteArray(m_data, m_length); }

    // --- Comparison and search ------------------------------------------------

    int compare(const char* text) const;
    int compare(const CString& other) const { return compare(other.m_data); }
    int compareNoCase(const char* text) const;
    int compareNoCase(const CString& other) const { return compareNoCase(other.m_data); }
    bool startsWith(const char* text) const;
    bool startsWith(const CString& other) const { return startsWith(other.m_data); }
    bool endsWith(const char* text) const;
    bool endsWith(const CString& other) const { return endsWith(other.m_data); }

    char charAt(int index) const;
    int findChar(char c, int start = 0) const;
    int find(const char* text, int start = 0) const;
    int find(const CString& other, int start = 0) const { return find(other.m_data, start); }
    int findNoCase(const char* text, int start = 0) const;
    int findNoCase(const CString& other, int start = 0) const { return findNoCase(other.m_data, start); }
    int findOneOf(const char* set) const;
    int reverseFindChar(char c) const;

    size_t hashValue(size_t seed = 0) const noexcept;

    // Whether the string starts with `prefix`; without caseSensitive, ASCII
    // letter case is ignored. beginsWithUpper compares upper-cased copies.
    bool beginsWith(const CString& prefix, bool caseSensitive) const;
    bool beginsWithUpper(CString prefix, bool caseSensitive) const;
    // The index of `text` at or after `start`, -1 when absent.
    int findText(CString text, int start, bool caseSensitive) const;
    // A small 32-bit hash of the bytes; its values are relied on, so the
    // recurrence must not change.
    int simpleHash() const;

    // --- Substrings -----------------------------------------------------------

    CString left(int count) const;
    CString right(int count) const;
    CString mid(int start, int count) const;
    CString mid(int start) const;
    // Returns the next token at or after `position` and moves `position` past
    // it; `position` becomes -1 once the string is used up.
    CString tokenize(const char* delimiters, int& position) const;

    // --- In-place editing -----------------------------------------------------

    int insertChar(int index, char c);
    int insert(int index, const char* text);
    void deleteChars(int start, int count);
    void setAt(int index, char c);
    int removeChar(char c);
    int replaceChar(char oldChar, char newChar);
    int replace(const char* oldText, const char* newText);
    int replaceNoCase(const char* oldText, const char* newText);
    void makeLower();
    void makeUpper();
    void trimChar(char c);
    void trimChars(const char* set);
    void trimLeftChar(char c);
    void trimLeftChars(const char* set);
    void trimRightChar(char c);
    void trimRightChars(const char* set);
    void reserve(int size);
    // Joins the last item of a comma-separated list with `word`: "a, b, c"
    // becomes "a, b, and c" and "a, b" becomes "a and b"; no comma, no change.
    void insertConjunction(CString word);

    // --- Direct buffer access -------------------------------------------------

    // Hands out room for at least `minLength` bytes plus the terminator and
    // locks the string; null while it is already locked.
    char* getBuffer(int minLength);
    // Unlocks; a non-negative `newLength` places the terminator first.
    void releaseBuffer(int newLength = -1);

    // --- Formatting (no effect while locked) -----------------------------------

    void format(const char* formatText, ...) __attribute__((format(printf, 2, 3)));
    void formatV(const char* formatText, va_list args) __attribute__((format(printf, 2, 0)));

    // --- Conversions ----------------------------------------------------------

    static constexpr const char* kEncodingWindows1252 = "Windows-1252";

    QString toQString() const;
    // Decodes as Windows-1252 for kEncodingWindows1252, else as UTF-8.
    QString toQStringEncoded(const char* encoding = nullptr) const;
    // Turns text written in Windows-1252 into UTF-8: when the bytes are not
    // valid UTF-8, the whole string is re-read as Windows-1252. Returns
    // whether the content changed.
    bool repairEncoding();

    // The length of the UTF-8 sequence starting at `p` (2 to 6), 0 for an
    // ASCII byte or when no bytes are left, -1 when the sequence is invalid.
    // Overlong forms and surrogates are accepted.
    static int utf8SequenceLength(const unsigned char* p, qsizetype bytesLeft);

    // --- Operators ------------------------------------------------------------

    CString& operator+=(const CString& other);
    CString& operator+=(const char* text);
    CString& operator+=(char c);

    friend CString operator+(const CString& a, const CString& b);
    friend CString operator+(const CString& a, const char* b);
    friend CString operator+(const char* a, const CString& b);
    friend CString operator+(const CString& a, char b);
    friend CString operator+(char a, const CString& b);

    friend bool operator==(const CString& a, const CString& b) { return a.compare(b.m_data) == 0; }
    friend bool operator==(const CString& a, const char* b) { return a.compare(b) == 0; }
    friend bool operator==(const char* a, const CString& b) { return b.compare(a) == 0; }
    friend bool operator!=(const CString& a, const CString& b) { return !(a == b); }
    friend bool operator!=(const CString& a, const char* b) { return !(a == b); }
    friend bool operator!=(const char* a, const CString& b) { return !(a == b); }

    // Unsigned byte order, for sorted containers.
    bool operator<(const CString& other) const { return compare(other.m_data) < 0; }

private:
    bool isShared() const { return m_capacity == 0; }
    std::string_view view() const;
    bool ownsPointer(const char* p) const;
    void growTo(qint64 size);
    void setLength(int length);
    void settleLength();
    void unlock();
    void assignBytes(const char* bytes, int count);
    void insertBytes(int index, const char* bytes, int count);
    void takeOver(CString& other) noexcept;
    void resetToShared() noexcept;
    static CString fromBytes(const char* bytes, int count);
    static CString concat(const char* a, int countA, const char* b, int countB);
    int replaceOccurrences(const char* oldText, const char* newText, bool ignoreCase);
    void keepRange(int begin, int end);

    int m_capacity = 0;
    int m_length = 0;
    bool m_locked = false;
    char* m_data;
};

inline size_t qHash(const CString& key, size_t seed = 0) noexcept
{
    return key.hashValue(seed);
}

template<>
struct std::hash<CString>
{
    size_t operator()(const CString& key) const noexcept { return key.hashValue(); }
};
