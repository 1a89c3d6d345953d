#include "view/PdfCompleteness.h"

namespace {

constexpr QByteArrayView kHeader("%PDF-");
constexpr QByteArrayView kEndMarker("%%EOF");
constexpr QByteArrayView kStartXref("startxref");
constexpr QByteArrayView kXref("xref");
constexpr QByteArrayView kTrailer("trailer");
constexpr QByteArrayView kRoot("/Root");
// A cross-reference entry: a 10-digit offset, a space, a 5-digit generation,
// a space, 'n' (in use) or 'f' (free) and a two-byte line end.
constexpr qsizetype kEntrySize = 20;
constexpr qsizetype kOffsetDigits = 10;
constexpr qsizetype kGenerationDigits = 5;
constexpr qsizetype kGenerationAt = kOffsetDigits + 1;
constexpr qsizetype kKindAt = kGenerationAt + kGenerationDigits + 1;
// More digits than any offset or count of a file that fits in memory.
constexpr qsizetype kMaxNumberDigits = 12;

bool isPdfSpace(char c)
{
    return c == ' ' || c == '\n' || c == '\r' || c == '\t' || c == '\f' || c == '\0';
}

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

void skipSpace(QByteArrayView bytes, qsizetype& at)
{
    while (at < bytes.size() && isPdfSpace(bytes[at]))
        ++at;
}

bool startsWithAt(QByteArrayView bytes, qsizetype at, QByteArrayView word)
{
    return at >= 0 && at <= bytes.size() && bytes.sliced(at).startsWith(word);
}

// The run of digits at `at`, which moves past it; false when there is none
// or it is longer than any number of a PDF in memory.
bool readNumber(QByteArrayView bytes, qsizetype& at, qint64& value)
{
    const qsizetype start = at;
    value = 0;
    while (at < bytes.size() && isDigit(bytes[at])) {
        if (at - start == kMaxNumberDigits)
            return false;
        value = value * 10 + (bytes[at] - '0');
        ++at;
    }
    return at > start;
}

// A fixed-width field of digits.
bool fieldNumber(QByteArrayView field, qint64& value)
{
    qsizetype at = 0;
    return readNumber(field, at, value) && at == field.size();
}

bool isEntryEnd(char first, char second)
{
    return (first == ' ' && (second == '\n' || second == '\r')) || (first == '\r' && second == '\n');
}

// Checks the entries of one table section, from `at`, for objects numbered
// from `first`; counts the objects in use.
bool checkEntries(QByteArrayView bytes, qsizetype& at, qint64 first, qint64 count, qsizetype tableStart,
                  qsizetype tableEnd, int& inUse)
{
    if (count < 0 || count > (tableEnd - at) / kEntrySize)
        return false;
    for (qint64 i = 0; i < count; ++i, at += kEntrySize) {
        const QByteArrayView entry = bytes.sliced(at, kEntrySize);
        qint64 offset = 0;
        qint64 generation = 0;
        if (!fieldNumber(entry.first(kOffsetDigits), offset) || entry[kOffsetDigits] != ' '
            || !fieldNumber(entry.sliced(kGenerationAt, kGenerationDigits), generation)
            || entry[kKindAt - 1] != ' ' || !isEntryEnd(entry[kKindAt + 1], entry[kKindAt + 2]))
            return false;
        if (entry[kKindAt] == 'f')
            continue;
        if (entry[kKindAt] != 'n' || offset >= tableStart)
            return false;
        const QByteArray object = QByteArray::number(first + i) + ' ' + QByteArray::number(generation) + " obj";
        if (!startsWithAt(bytes, offset, object))
            return false;
        ++inUse;
    }
    return true;
}

} // namespace

bool isCompletePdf(QByteArrayView bytes)
{
    if (!bytes.startsWith(kHeader))
        return false;

    // The end: "startxref", the table's offset, the end marker and nothing
    // after it but a line end.
    qsizetype end = bytes.size();
    while (end > 0 && isPdfSpace(bytes[end - 1]))
        --end;
    if (!bytes.first(end).endsWith(kEndMarker))
        return false;
    const qsizetype markerAt = end - kEndMarker.size();
    const qsizetype startXrefAt = bytes.first(markerAt).lastIndexOf(kStartXref);
    if (startXrefAt < 0)
        return false;
    qsizetype at = startXrefAt + kStartXref.size();
    skipSpace(bytes, at);
    qint64 tableStart = 0;
    if (!readNumber(bytes, at, tableStart))
        return false;
    skipSpace(bytes, at);
    if (at != markerAt || tableStart <= 0 || tableStart >= startXrefAt || !startsWithAt(bytes, tableStart, kXref))
        return false;

    // The table's sections, each "first count" and its entries, up to the
    // trailer.
    at = tableStart + kXref.size();
    int inUse = 0;
    for (;;) {
        skipSpace(bytes, at);
        if (startsWithAt(bytes, at, kTrailer))
            break;
        qint64 first = 0;
        qint64 count = 0;
        if (!readNumber(bytes, at, first) || at >= startXrefAt || bytes[at] != ' ')
            return false;
        ++at;
        if (!readNumber(bytes, at, count))
            return false;
        skipSpace(bytes, at);
        if (!checkEntries(bytes, at, first, count, tableStart, startXrefAt, inUse))
            return false;
    }

    // The trailer's dictionary, which names the root, right before
    // "startxref".
    const QByteArrayView dictionary = bytes.sliced(at + kTrailer.size(), startXrefAt - at - kTrailer.size()).trimmed();
    return inUse > 0 && dictionary.startsWith("<<") && dictionary.endsWith(">>") && dictionary.contains(kRoot);
}
