// Reading a term from typed text: [-] [number] (named symbol | letters),
// each variable with an optional subscript.

#include "math/values/MTerm.h"

#include "core/TextUtilities.h"
#include "math/expression/MExpression.h"
#include "math/expression/MExpressionParse.h"
#include "math/values/MMathObject.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <memory>

namespace {

struct NamedSymbol
{
    const char* name;
    int code;
};

// In the order they are tried: the first whose letters begin the text wins.
constexpr NamedSymbol kNamedSymbols[] = {
    {"pi", 1},        {"theta", 2},   {"ellipsis", 28}, {"raisedellipsis", 29}, {"infinity", 3},
    {"ALPHA", 4},     {"BETA", 5},    {"GAMMA", 6},     {"DELTA", 7},           {"EPSILON", 8},
    {"ZETA", 9},      {"ETA", 10},    {"IOTA", 11},     {"KAPPA", 12},          {"LAMBDA", 13},
    {"MU", 14},       {"NU", 15},     {"XI", 16},       {"OMICRON", 17},        {"RHO", 18},
    {"SIGMA", 19},    {"TAU", 20},    {"UPSILON", 21},  {"PHI", 22},            {"CHI", 23},
    {"PSI", 24},      {"OMEGA", 25},  {"BLANK", 26},    {"DEGREES", 27},        {"CAPDELTA", 30},
    {"BOX", 31},
};

// How deeply expression subscripts of typed terms nest. The bound is small:
// a subscript holder keeps a comparison copy beside its expression once it
// has been compared, so every level of nesting doubles what lies below it.
// It counts levels, not "_" marks: the typed text of a term writes x1 as
// x_1 and brackets what needs them, so a count of marks refused the text
// written for a term it had read. Each level is read by a fresh reader, so
// the depth is kept per thread.
constexpr int kMaxSubscriptNesting = 8;
thread_local int t_subscriptDepth = 0;

// Holds the reading depth at a level while a subscript is read.
class SubscriptLevel
{
public:
    explicit SubscriptLevel(int level) : m_outer(t_subscriptDepth) { t_subscriptDepth = level; }
    ~SubscriptLevel() { t_subscriptDepth = m_outer; }
    SubscriptLevel(const SubscriptLevel&) = delete;
    SubscriptLevel& operator=(const SubscriptLevel&) = delete;

private:
    int m_outer;
};

// The first name that begins text[position..] regardless of ASCII case.
const NamedSymbol* matchNamedSymbol(const char* text, int length, int position)
{
    for (const NamedSymbol& symbol : kNamedSymbols) {
        const int nameLength = int(std::strlen(symbol.name));
        if (nameLength > length - position)
            continue;
        bool matches = true;
        for (int i = 0; i < nameLength && matches; ++i)
            matches = asciiLower(text[position + i]) == asciiLower(symbol.name[i]);
        if (matches)
            return &symbol;
    }
    return nullptr;
}

// The subscript holder of typed mathematics; null when the text is not a
// valid expression or nests too deeply, which fails the term. Digits alone
// hold no subscript and add no level.
MMathObject* expressionSubscript(const char* text, int length)
{
    const bool digitsOnly = std::all_of(text, text + length, [](char c) { return isDigit(c); });
    const int level = t_subscriptDepth + (digitsOnly ? 0 : 1);
    if (level > kMaxSubscriptNesting)
        return nullptr;
    const SubscriptLevel scope(level);
    const MExpression expression(CString(text, length));
    return expression.isValid() ? new MMathObject(expression) : nullptr;
}

// The subscript after a variable whose last character is at `last`.
// Returns false when the subscript cannot be read; otherwise `next` is where
// reading goes on. A character that starts no subscript is left for the
// caller.
bool readSubscript(const char* text, int length, int last, MVariablePower& entry, int& next)
{
    entry.setSubscript(nullptr);
    next = last + 1;
    if (next >= length || isAlpha(text[next]))
        return true;
    const char c = text[next];
    if (isDigit(c)) {
        // A digit right after a letter is a subscript: x1 is x sub 1.
        int end = next;
        while (end < length && isDigit(text[end]))
            ++end;
        entry.setSubscript(expressionSubscript(text + next, end - next));
        next = end;
        return entry.subscript() != nullptr;
    }
    if (c != '_')
        return true;
    if (next + 1 >= length)
        return true; // a trailing "_" is left for the caller, which refuses it

    const int open = next + 1;
    if (text[open] == '"') {
        const char* close = static_cast<const char*>(std::memchr(text + open + 1, '"', size_t(length - open - 1)));
        if (!close)
            return false;
        const int closeIndex = int(close - text);
        entry.setSubscript(new MMathObject(CString(text + open + 1, closeIndex - open - 1)));
        next = closeIndex + 1;
        return true;
    }
    if (text[open] == '[') {
        const int close = matchingBracketIndex(text, open);
        if (close <= open)
            return false;
        entry.setSubscript(expressionSubscript(text + open + 1, close - open - 1));
        next = close + 1;
        return entry.subscript() != nullptr;
    }
    // Anything else: the whole rest of the text is the subscript (a_n+1).
    entry.setSubscript(expressionSubscript(text + open, length - open));
    next = length;
    return entry.subscript() != nullptr;
}

} // namespace

// The reading of parse below, up to the named symbol.
bool MTerm::readsLeadingSymbol(const char* text, int length)
{
    int position = 0;
    if (position < length && text[position] == '-')
        ++position;
    while (position < length && (isDigit(text[position]) || text[position] == '.'))
        ++position;
    const NamedSymbol* symbol = position < length ? matchNamedSymbol(text, length, position) : nullptr;
    if (!symbol)
        return false;
    const int end = position + int(std::strlen(symbol->name));
    return end >= length || !isAlpha(text[end]);
}

bool MTerm::parse(const char* text)
{
    if (!text || !*text)
        return false;
    const int length = int(strnlen(text, size_t(kMaxTextLength) + 1));
    if (length > kMaxTextLength)
        return false;
    m_state = UnnormalizedState;
    m_layoutCached = false;

    int position = 0;
    const bool negative = text[0] == '-';
    if (negative)
        ++position;

    // The numeral is converted as a whole, to the double nearest its
    // decimal value: a term's typed text then reads back to the same
    // coefficient, however many digits it was written with.
    const int numeralStart = position;
    bool anyDigit = false;
    bool nonZeroWhole = false;
    for (; position < length && isDigit(text[position]); ++position) {
        anyDigit = true;
        nonZeroWhole = nonZeroWhole || text[position] != '0';
    }
    if (position < length && text[position] == '.') {
        ++position;
        for (; position < length && isDigit(text[position]); ++position)
            anyDigit = true;
    }
    double value = 0.0;
    if (anyDigit) {
        const auto [end, error] = std::from_chars(text + numeralStart, text + position, value);
        if (error == std::errc::result_out_of_range) {
            // Too large is no number; too small to tell from zero is zero.
            if (nonZeroWhole)
                return false;
            value = 0.0;
        } else if (error != std::errc() || end != text + position) {
            return false;
        }
    }
    if (!std::isfinite(value))
        return false;
    if (anyDigit) {
        m_coefficient = MNumber(value);
        m_coefficient.reduce();
    } else {
        m_coefficient = 1;
    }
    if (negative)
        m_coefficient = -m_coefficient;

    m_variables.reserve(length - position + 1);
    if (position == length)
        return true;

    // A named symbol ends the term: nothing after it and its subscript is read.
    if (const NamedSymbol* symbol = matchNamedSymbol(text, length, position)) {
        const int end = position + int(std::strlen(symbol->name));
        if (end >= length || !isAlpha(text[end])) {
            MVariablePower entry(char(symbol->code), 1);
            int next = end;
            if (readSubscript(text, length, end - 1, entry, next)) {
                m_variables.append(std::move(entry));
                return true;
            }
        }
    }

    while (position < length) {
        if (!isAlpha(text[position]))
            return false;
        MVariablePower entry(text[position], 1);
        int next = position + 1;
        if (!readSubscript(text, length, position, entry, next))
            return false;
        m_variables.append(std::move(entry));
        position = next;
    }
    return true;
}
