/*
 * Evaluates the formulas by recursive descent, computing each value as the text is read instead of
 * building a tree first. sum calls product, product calls power and power calls primary, which
 * returns to sum for a parenthesis, so precedence follows from the call depth. One flag selects
 * the arithmetic: whole numbers throughout, or expression nodes as soon as a product, quotient or
 * power appears. drawCounts uses the whole-number mode for bounds and fixed values, evaluating
 * each against the counts defined before it.
 */
#include "questiontypes/probability/WordProblemFormula.h"

#include "core/RandomHelpers.h"

#include <cctype>
#include <stdexcept>
#include <variant>

namespace wordformula {

namespace {

// A parsed value: a whole number while only sums have been taken, an
// expression once a product, quotient or power has been formed.
using Value = std::variant<int, MExpression>;

MExpression asExpression(const Value& value)
{
    if (const int* number = std::get_if<int>(&value))
        return MExpression(*number);
    return std::get<MExpression>(value);
}

// Exponent 0 gives 1 for any base, as the loop does not run.
int integerPower(int base, int exponent)
{
    if (exponent < 0)
        throw std::invalid_argument("negative exponent");
    int result = 1;
    for (int i = 0; i < exponent; ++i)
        result *= base;
    return result;
}

// Serves one parse, since m_pos is not reset. The text and the counts are held by view and
// reference, so both must outlive the parser.
class Parser
{
public:
    Parser(std::string_view text, const Counts& counts, bool wholeNumbers)
        : m_text(text), m_counts(counts), m_wholeNumbers(wholeNumbers)
    {
    }

    // The whole text must be used up: "2 3" stops after the 2 and throws.
    Value parse()
    {
        Value value = sum();
        skipSpaces();
        if (m_pos != m_text.size())
            fail("trailing text");
        return value;
    }

private:
    [[noreturn]] void fail(const char* what) const
    {
        throw std::invalid_argument(std::string(what) + " in formula '" + std::string(m_text) + "'");
    }

    void skipSpaces()
    {
        while (m_pos < m_text.size() && m_text[m_pos] == ' ')
            ++m_pos;
    }

    // Moves past c on a match and otherwise skips just the blanks, so callers can test one
    // operator after another.
    bool accept(char c)
    {
        skipSpaces();
        if (m_pos < m_text.size() && m_text[m_pos] == c) {
            ++m_pos;
            return true;
        }
        return false;
    }

    // Cannot fail in whole-number mode. In expression mode it rejects a sum over a product or
    // quotient: "1-r/n" throws, while "r/(r+b)" passes because the sum holds plain counts.
    int wholeOf(const Value& value) const
    {
        if (const int* number = std::get_if<int>(&value))
            return *number;
        fail("a sum of non-integers");
    }

    Value sum()
    {
        Value value = product();
        for (;;) {
            if (accept('+'))
                value = wholeOf(value) + wholeOf(product());
            else if (accept('-'))
                value = wholeOf(value) - wholeOf(product());
            else
                return value;
        }
    }

    // Groups from the left: "6/2*3" is 3*3 = 9.
    Value product()
    {
        Value value = power();
        for (;;) {
            if (accept('*'))
                value = combine(value, power(), '*');
            else if (accept('/'))
                value = combine(value, power(), '/');
            else
                return value;
        }
    }

    // Recursing for the exponent groups from the right: "2^3^2" is 2^9 = 512.
    Value power()
    {
        Value base = primary();
        if (accept('^'))
            return combine(base, power(), '^');
        return base;
    }

    Value combine(const Value& left, const Value& right, char op) const
    {
        if (m_wholeNumbers) {
            const int a = wholeOf(left);
            const int b = wholeOf(right);
            switch (op) {
            case '*':
                return a * b;
            case '/':
                // The zero test must come first, as a % 0 is undefined. 6/2 gives 3; 7/2 throws
                // instead of truncating.
                if (b == 0 || a % b != 0)
                    fail("an inexact quotient");
                return a / b;
            default:
                return integerPower(a, b);
            }
        }
        const MExpression a = asExpression(left);
        const MExpression b = asExpression(right);
        switch (op) {
        case '*':
            return a * b;
        case '/':
            return a / b;
        default:
            return a ^ b;
        }
    }

    // There is no sign here, so "-3" fails as a missing operand. Names are letters alone: "n2"
    // reads n and then stops at the 2.
    Value primary()
    {
        skipSpaces();
        if (accept('(')) {
            Value value = sum();
            if (!accept(')'))
                fail("an unclosed parenthesis");
            return value;
        }
        const size_t start = m_pos;
        if (m_pos < m_text.size() && std::isdigit(static_cast<unsigned char>(m_text[m_pos]))) {
            int number = 0;
            while (m_pos < m_text.size() && std::isdigit(static_cast<unsigned char>(m_text[m_pos])))
                number = number * 10 + (m_text[m_pos++] - '0');
            return number;
        }
        while (m_pos < m_text.size() && std::isalpha(static_cast<unsigned char>(m_text[m_pos])))
            ++m_pos;
        if (m_pos == start)
            fail("a missing operand");
        const auto found = m_counts.find(m_text.substr(start, m_pos - start));
        if (found == m_counts.end())
            fail("an unknown count");
        return found->second;
    }

    std::string_view m_text;
    const Counts& m_counts;
    bool m_wholeNumbers;
    size_t m_pos = 0;
};

} // namespace

int integerValue(std::string_view formula, const Counts& counts)
{
    return std::get<int>(Parser(formula, counts, true).parse());
}

MExpression expressionValue(std::string_view formula, const Counts& counts)
{
    // A formula of sums alone arrives as an int and is wrapped here.
    return asExpression(Parser(formula, counts, false).parse());
}

Counts drawCounts(std::string_view definitions)
{
    Counts counts;
    while (!definitions.empty()) {
        // At the last definition find returns npos; the clamp turns that into the text's length,
        // which also keeps end + 1 below from wrapping.
        const size_t end = std::min(definitions.find(' '), definitions.size());
        const std::string_view definition = definitions.substr(0, end);
        definitions.remove_prefix(std::min(end + 1, definitions.size()));
        if (definition.empty())
            continue;
        const size_t equals = definition.find('=');
        if (equals == std::string_view::npos || equals == 0)
            throw std::invalid_argument("count without a name: " + std::string(definition));
        const std::string name(definition.substr(0, equals));
        const std::string_view value = definition.substr(equals + 1);
        const size_t dots = value.find("..");
        if (dots == std::string_view::npos) {
            // The right side is evaluated before the name is entered, so "n=n+1" throws unless an
            // earlier definition gave n.
            counts[name] = integerValue(value, counts);
            continue;
        }
        const int low = integerValue(value.substr(0, dots), counts);
        const int high = integerValue(value.substr(dots + 2), counts);
        // Equal bounds pass: "n=4..4" is a range of one value.
        if (high < low)
            throw std::invalid_argument("empty range: " + std::string(definition));
        counts[name] = randomIntInRange(low, high, false);
    }
    return counts;
}

} // namespace wordformula
