#include "core/TextUtilities.h"

#include "core/AngleUtilities.h"
#include "core/CStringArray.h"

#include <algorithm>
#include <array>
#include <cstdarg>
#include <cstring>
#include <string_view>

namespace {

constexpr int kDigitsPerGroup = 3;
constexpr char kGroupSeparator = ',';

bool isLocalPartCharacter(char c)
{
    return isAlpha(c) || isDigit(c) || c == '-' || c == '.' || c == '_';
}

bool isDomainCharacter(char c)
{
    return isAlpha(c) || isDigit(c) || c == '-' || c == '.';
}

// Index of the bracket that closes the one at `open`, counting only that
// bracket kind; -1 when it never closes.
int findClosingBracket(std::string_view text, int open, char opener, char closer)
{
    int depth = 0;
    for (int i = open; i < int(text.size()); ++i) {
        if (text[size_t(i)] == opener)
            ++depth;
        else if (text[size_t(i)] == closer && --depth == 0)
            return i;
    }
    return -1;
}

bool isEnclosedIn(const char* text, char opener, char closer)
{
    if (!text || text[0] != opener)
        return false;
    const std::string_view view(text);
    return findClosingBracket(view, 0, opener, closer) == int(view.size()) - 1;
}

// Puts a separator before every third digit counted leftward from `end`,
// never at the start and never right after a sign or other non-digit.
void insertGroupSeparators(CString& text, int end)
{
    for (int at = end - kDigitsPerGroup; at > 0 && isDigit(text.charAt(at - 1)); at -= kDigitsPerGroup)
        text.insertChar(at, kGroupSeparator);
}

// The copyright spellings looked for once spaces and punctuation are gone.
constexpr std::array<const char*, 26> kCopyrightMarks = {
    "COPYRIGHT", "\xC2\xA9", "(C)", "[C]", "{C}", "{C)", "{C]", "(C]", "(C}",
    "[C)", "[C}", "CPYRGHT", "CPYRHT", "COPYRITE", "COPYWRITE", "COPYWRIT",
    "CPYWRITE", "COPYWRTE", "COPYWRT", "CPYWRIT", "CPYWRT", "CPYRTE",
};
constexpr int kFirstCopyrightYear = 2007;
constexpr int kLastCopyrightYear = 2020;
constexpr char kCopyrightIgnoredCharacters[] = " -_.+";

} // namespace

// --- Tests and searches ------------------------------------------------------

int findTopLevelComma(const CString& text, int start)
{
    bool quoted = false;
    int brackets = 0;
    int parentheses = 0;
    for (int i = std::max(start + 1, 0); i < text.length(); ++i) {
        switch (text.charAt(i)) {
        case '"': quoted = !quoted; break;
        case '[': ++brackets; break;
        case ']': --brackets; break;
        case '(': ++parentheses; break;
        case ')': --parentheses; break;
        case ',':
            if (!quoted && brackets == 0 && parentheses == 0)
                return i;
            break;
        default: break;
        }
    }
    return -1;
}

int findWordBreak(const CString& text, int start)
{
    for (int i = std::max(start, 0); i < text.length(); ++i) {
        const char c = text.charAt(i);
        if (c == ' ' || c == '\n')
            return i;
    }
    return text.length();
}

bool findMarkupTag(const CString& text, const CString& keyword, int* open, int* close, int start)
{
    const int last = text.length() - (keyword.length() + 1);
    if (start >= last)
        return false;
    int depth = 0;
    int match = -1;
    for (int i = std::max(start, 0); i < last && match < 0; ++i) {
        const char c = text.charAt(i);
        if (c == '[')
            ++depth;
        else if (c == ']')
            --depth;
        if (depth != 0)
            continue;
        if (keyword.isEmpty() || text.mid(i, keyword.length()).compareNoCase(keyword) == 0)
            match = i;
    }
    if (match < 0)
        return false;
    const int opening = text.findChar('[', match + 1);
    if (opening < 0)
        return false;
    const int closing = findClosingBracket(std::string_view(text.data(), size_t(text.length())), opening, '[', ']');
    if (closing <= opening)
        return false;
    if (open)
        *open = opening;
    if (close)
        *close = closing;
    return true;
}

bool findBracketGroup(const CString& text, int* open, int* close, int start)
{
    return findMarkupTag(text, CString(), open, close, start);
}

bool isEnclosedInBraces(const char* text)
{
    return isEnclosedIn(text, '{', '}');
}

bool isEnclosedInBrackets(const char* text)
{
    return isEnclosedIn(text, '[', ']');
}

bool isEnclosedInParentheses(const char* text)
{
    return isEnclosedIn(text, '(', ')');
}

bool hasRepeatedCharacter(const CString& text)
{
    std::array<bool, 256> seen{};
    for (int i = 0; i < text.length(); ++i) {
        const auto c = static_cast<unsigned char>(text.charAt(i));
        if (seen[c])
            return true;
        seen[c] = true;
    }
    return false;
}

bool isAllLetters(const CString& text)
{
    for (int i = 0; i < text.length(); ++i) {
        if (!isAlpha(text.charAt(i)))
            return false;
    }
    return true;
}

bool isAlpha(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

int utf8SequenceLength(const char* data, int start, int end)
{
    if (!data || start < 0 || end <= start)
        return 0;
    return CString::utf8SequenceLength(reinterpret_cast<const unsigned char*>(data) + start, end - start);
}

bool containsCopyrightNotice(const CString& text)
{
    CString folded = text;
    folded.makeUpper();
    for (const char* c = kCopyrightIgnoredCharacters; *c; ++c)
        folded.removeChar(*c);

    for (const char* mark : kCopyrightMarks) {
        if (folded.find(mark) >= 0)
            return true;
    }
    for (int year = kFirstCopyrightYear; year <= kLastCopyrightYear; ++year) {
        if (folded.find(formatToString("C%d", year)) >= 0 || folded.find(formatToString("%dC", year)) >= 0)
            return true;
    }
    return false;
}

// --- Editing and formatting ---------------------------------------------------

CString capitalizeFirst(const CString& text)
{
    CString result = text;
    if (!result.isEmpty())
        result.setAt(0, asciiUpper(result.charAt(0)));
    return result;
}

CString groupDigits(CString numeral)
{
    int zeros = 0;
    while (zeros < numeral.length() - 1 && numeral.charAt(zeros) == '0' && numeral.charAt(zeros + 1) != '.')
        ++zeros;
    numeral.deleteChars(0, zeros);

    const int point = numeral.findChar('.');
    insertGroupSeparators(numeral, point < 0 ? numeral.length() : point);
    return numeral;
}

CString formatIntGrouped(int value, bool grouped)
{
    CString text = formatToString("%i", value);
    if (grouped)
        insertGroupSeparators(text, text.length());
    return text;
}

CString formatIntDegrees(int value, bool degrees)
{
    CString text = formatToString("%i", value);
    if (degrees)
        text += kDegreeSign;
    return text;
}

CString formatDouble(double value, bool degrees)
{
    CString text = formatToString("%g", value);
    if (degrees)
        text += kDegreeSign;
    return text;
}

CString formatToString(const char* format, ...)
{
    CString text;
    va_list args;
    va_start(args, format);
    text.formatV(format, args);
    va_end(args);
    return text;
}

CString colorToCssText(int colour)
{
    constexpr int kPureRed = 0x0000FF;
    constexpr int kShortHexStep = 17; // 0x11: the byte repeats one hex digit
    const int red = colour & 0xFF;
    const int green = (colour >> 8) & 0xFF;
    const int blue = (colour >> 16) & 0xFF;

    if ((colour & 0xFFFFFF) == kPureRed)
        return "red";
    if (red % kShortHexStep == 0 && green % kShortHexStep == 0 && blue % kShortHexStep == 0)
        return formatToString("#%X%X%X", red / kShortHexStep, green / kShortHexStep, blue / kShortHexStep);
    return formatToString("#%02X%02X%02X", red, green, blue);
}

void splitString(const CString& delimiters, const CString& text, CStringArray& out)
{
    out = CStringArray();
    int position = 0;
    while (position >= 0) {
        const CString token = text.tokenize(delimiters.c_str(), position);
        if (!token.isEmpty())
            out.add(token);
    }
}

void deleteCharAt(char* text, int position)
{
    if (!text || position < 0)
        return;
    const size_t length = std::strlen(text);
    if (size_t(position) >= length)
        return;
    std::memmove(text + position, text + position + 1, length - size_t(position));
}

void insertCharAt(char* text, char c, int position)
{
    if (!text || position < 0)
        return;
    const size_t length = std::strlen(text);
    // Past the terminator there is no text to make room in.
    if (size_t(position) > length)
        return;
    std::memmove(text + position + 1, text + position, length - size_t(position) + 1);
    text[position] = c;
}

void extractEmailAddresses(CString text, CStringArray& out)
{
    out = CStringArray();
    // Every pass deletes at least the "@" it found, so the loop ends.
    for (int at = text.findChar('@'); at >= 0; at = text.findChar('@')) {
        int begin = at;
        while (begin > 0 && isLocalPartCharacter(text.charAt(begin - 1)))
            --begin;
        int end = at + 1;
        while (end < text.length() && isDomainCharacter(text.charAt(end)))
            ++end;

        bool accepted = false;
        CString address;
        if (begin < at && end > at + 1) {
            CString local = text.mid(begin, at - begin);
            local.trimLeftChar('.');
            CString domain = text.mid(at + 1, end - at - 1);
            domain.trimRightChar('.');
            const bool localValid = !local.isEmpty() && local.find("..") < 0 && !local.endsWith(".");
            const bool domainValid = domain.length() > 2 && domain.find("..") < 0 && domain.findChar('.', 1) >= 0;
            accepted = localValid && domainValid;
            if (accepted)
                address = local + "@" + domain;
        }
        if (accepted) {
            out.add(address);
            text.deleteChars(begin, end - begin);
        } else {
            text.deleteChars(at, 1);
        }
    }
}
