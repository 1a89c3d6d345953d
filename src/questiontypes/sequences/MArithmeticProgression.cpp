/*
 * Draws a first term and a difference and derives terms, formulas and sums from these two fields.
 * randomize picks a form once and lets drawForm redraw numbers of that form until the bound is
 * met. nthTerm feeds the term lists, and the expanded explicitFormula supplies the body of
 * summation. Arithmetic on the fields is followed by simplification and then by roundDecimals,
 * with the number of places taken from the fields themselves. perturb overwrites the fields, so
 * whatever is built afterwards describes the changed sequence.
 */
#include "questiontypes/sequences/MArithmeticProgression.h"

#include "core/RandomExpressions.h"
#include "core/RandomHelpers.h"
#include "math/display/MVerticalList.h"
#include "math/values/MMathObject.h"
#include "math/values/MNumber.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int kAscendingPowers = 500;
constexpr const char* kTermSeparator = ",  ";

// The values match the results of randomOfThree(60, 13) in randomize, so the order ties each form
// to its share of the draws.
enum ProgressionForm : int {
    FormIntegers = 0,
    FormDecimals = 1,
    FormFractions = 2,
};

// The letter a term of a sum is written in, plain e not counted; 0 for
// none.
char summandLetter(const MExpression& summand)
{
    // Yields the first letter alone, which is enough for the linear sums in one variable built
    // here.
    CString letters;
    summand.variableString(letters, true);
    return letters.length() > 0 ? letters.data()[0] : 0;
}

// Constant first, (3/4)n rather than 3n/4.
void orderLinearSum(MExpression& expression)
{
    // The constant may stand at either end, so the last summand is tried when the first has no
    // letter. For 2 + 3n the letter comes from the second summand; a sum with no letter at either
    // end stays unsorted.
    if (expression.kind() == ExpressionSum && expression.childCount() > 0) {
        char letter = summandLetter(*expression.child(0));
        if (!letter)
            letter = summandLetter(*expression.child(expression.childCount() - 1));
        if (letter)
            expression.sortByPowers(letter, kAscendingPowers);
    }
    // Runs for a single term too: a1 = d = 3/4 leaves no constant, just (3/4)n.
    expression.splitCoefficientFractions(false);
}

// A non-integer difference of the form's kind, drawn again while it comes
// out whole; false when none came within the attempts.
bool drawFractionalDifference(MExpression& d, int type)
{
    const int places = type == RandomDecimal ? 1 : 0;
    for (int attempt = 0; attempt < MArithmeticProgression::kMaxDrawAttempts; ++attempt) {
        randomNumberExpression(d, 0, 3, type, true, 1, 0, places);
        if (!d.isInteger()) {
            // The sign is drawn after a value has been accepted, so rejected values use up no sign
            // draw. Moving it would change which question a given run of draws produces.
            d *= MExpression(randomIntInRange(-1, 1, true));
            return true;
        }
    }
    return false;
}

// The most decimal places of the decimals written in the expression.
int maxDecimalPlaces(const MExpression& expression)
{
    // A term answers for its own coefficient; any other node takes the largest answer among its
    // children, or 0 without children.
    if (expression.kind() == ExpressionTerm)
        return expression.term().coefficient().decimalPlaces();
    int places = 0;
    for (int i = 0; i < expression.childCount(); ++i)
        places = std::max(places, maxDecimalPlaces(*expression.child(i)));
    return places;
}

// Beyond this many places a power of ten times the value leaves the range
// in which doubles hold every integer.
constexpr int kMaxRoundedPlaces = 12;

} // namespace

bool MArithmeticProgression::drawForm(int form)
{
    switch (form) {
    case FormIntegers:
        m_firstTerm = MExpression(randomIntInRange(-40, 40, false));
        // The chances are nested: 60 % give ±2 to ±10, half of the remaining 40 % give ±10, ±20 or
        // ±30, and the last 20 % give ±100 or ±200.
        if (percentChance(60)) {
            const int c = randomIntInRange(2, 10, false);
            m_difference = MExpression(c * randomIntInRange(-1, 1, true));
        } else if (percentChance(50)) {
            m_difference = MExpression(randomIntInRange(-3, 3, true) * 10);
        } else {
            m_difference = MExpression(randomIntInRange(-2, 2, true) * 100);
        }
        return true;
    case FormDecimals:
        randomNumberExpression(m_firstTerm, -20, 20, RandomDecimal, false, 0, 0, 1);
        return drawFractionalDifference(m_difference, RandomDecimal);
    default:
        randomNumberExpression(m_firstTerm, -10, 10, RandomFraction, false, 0, 0, 0);
        return drawFractionalDifference(m_difference, RandomFraction);
    }
}

bool MArithmeticProgression::randomize(bool integersOnly, int bound, bool absoluteDifference)
{
    // Drawn even when integersOnly discards the result, so both settings use the same draw at this
    // point.
    int form = randomOfThree(60, 13);
    if (integersOnly)
        form = FormIntegers;
    for (int attempt = 0; attempt < kMaxDrawAttempts; ++attempt) {
        // A failure here has already used up the inner attempts for the difference, so it ends the
        // search at once instead of starting another round.
        if (!drawForm(form))
            return false;
        if (absoluteDifference)
            m_difference = MExpression::abs(m_difference);
        // Simplifying first lets the bound test see the numbers in the form they will be kept in.
        m_firstTerm.simplify(MExpression::CommandSimplify);
        m_difference.simplify(MExpression::CommandSimplify);
        if (bound == 0 || (!m_firstTerm.exceeds(bound) && !m_difference.exceeds(bound)))
            return true;
    }
    return false;
}

// n is not checked: 1 gives a1, and 0 steps back to a1 - d. The places come from the two fields,
// not from the computed term, whose binary noise would count as extra digits.
MExpression MArithmeticProgression::nthTerm(int n) const
{
    MExpression term = m_firstTerm + MExpression(n - 1) * m_difference;
    term.simplify(MExpression::CommandSimplify);
    roundDecimals(term, decimalPlaces());
    return term;
}

MMathList MArithmeticProgression::termList(int start, int end) const
{
    MMathList list;
    for (int i = start; i <= end; ++i) {
        if (i > start)
            list.append(MMathObject(kTermSeparator));
        list.append(MMathObject(nthTerm(i)));
    }
    return list;
}

MMathList MArithmeticProgression::firstFourTerms() const
{
    MMathList list = termList(1, 4);
    list.append(MMathObject(", ..."));
    return list;
}

MMathList MArithmeticProgression::nthTermEquation(int k, char letter) const
{
    return subscriptedEquation(k, nthTerm(k), letter);
}

MEquation MArithmeticProgression::explicitFormula(int expand) const
{
    MExpression right = m_firstTerm + MExpression("n - 1") * m_difference;
    if (expand == 1) {
        // Rounding has to follow the dividing out, which is where a1 - d is formed: a1 = 0.3 and d
        // = 0.1 give 0.19999999999999998, and one place turns it back into 0.2. Ordering comes
        // last, on the final numbers.
        right.simplify(MExpression::CommandDivideOut);
        roundDecimals(right, decimalPlaces());
        orderLinearSum(right);
    }
    return MEquation(subscriptedSymbol("n"), right);
}

MEquation MArithmeticProgression::recursiveEquation(bool form) const
{
    const MExpression left = subscriptedSymbol(form ? "n + 1" : "n");
    const MExpression previous = subscriptedSymbol(form ? "n" : "n - 1");
    return MEquation(left, previous + m_difference);
}

MMathList MArithmeticProgression::recursiveFormula(bool form) const
{
    auto lines = new MVerticalList;
    lines->appendItemLine(MMathObject(recursiveEquation(form)));
    lines->appendItemLine(MMathObject(MEquation(subscriptedSymbol(1), m_firstTerm)));
    // The holder takes the list over.
    return MMathList(MMathObject(lines));
}

MSummation MArithmeticProgression::summation(int lower, int upper, char letter) const
{
    // A one-letter text with its terminating zero, because the index is built from a string.
    const char name[2] = {letter, 0};
    const MExpression index(name);
    MExpression body = explicitFormula(1).right;
    body.sortPositiveFirst();
    // The explicit formula is written in n, so another letter has to be substituted: 2 + 3n
    // becomes 2 + 3k. Simplifying afterwards reworks the expression, hence the repeated rounding,
    // sorting and fraction splitting.
    if (letter != 'n') {
        body.substitute('n', index, false);
        body.simplify(MExpression::CommandDivideOut);
        roundDecimals(body, decimalPlaces());
        body.sortPositiveFirst();
        body.splitCoefficientFractions(false);
    }
    MSummation sum;
    sum.set(MEquation(index, MExpression(lower)), MExpression(upper), body);
    return sum;
}

int32_t MArithmeticProgression::hashValue() const
{
    // Hashing simplified values makes 2/4 and 1/2 count as the same field. The unsigned type
    // matters: the product may exceed 32 bits, and unsigned arithmetic wraps where signed overflow
    // would be undefined.
    const uint32_t first = simplified(m_firstTerm).hashValue();
    const uint32_t difference = simplified(m_difference).hashValue();
    return static_cast<int32_t>(first * 10000u + difference);
}

bool MArithmeticProgression::perturb()
{
    // Overall, a1 moves by d in 25 % of calls and by ±1 or ±2 in 25 %; d is negated in 15 % and
    // shifted in 35 %. Moving a1 by d drops the first term: 2, 5, 8 becomes 5, 8, 11.
    if (!percentChance(50)) {
        if (percentChance(50))
            m_firstTerm += m_difference;
        else
            m_firstTerm += MExpression(randomIntInRange(-2, 2, true));
        m_firstTerm.simplify(MExpression::CommandSimplify);
        // The places are counted after a1 has changed, so noise in the new value can raise the
        // count. The cap in roundDecimals still removes it: 23.299999999999997 rounded to 12
        // places is 23.3.
        roundDecimals(m_firstTerm, decimalPlaces());
        return true;
    }
    if (percentChance(30)) {
        m_difference = -m_difference;
    } else {
        int attempt = 0;
        do {
            if (++attempt > kMaxDrawAttempts)
                return false;
            // Steps add up instead of restarting from the old d: d = 2 with a step of -2 reaches
            // 0, and the next step leaves 0 again.
            m_difference += MExpression(randomIntInRange(-2, 2, true));
        } while (m_difference == expressionZero);
    }
    m_difference.simplify(MExpression::CommandSimplify);
    roundDecimals(m_difference, decimalPlaces());
    return true;
}

// The larger count covers both fields: a1 = 2.5 and d = 0.25 give 2, enough for every a1 + kd with
// whole k.
int MArithmeticProgression::decimalPlaces() const
{
    return std::max(maxDecimalPlaces(m_firstTerm), maxDecimalPlaces(m_difference));
}

void MArithmeticProgression::roundDecimals(MExpression& expression, int places)
{
    if (places <= 0)
        return;
    places = std::min(places, kMaxRoundedPlaces);
    if (expression.kind() == ExpressionTerm) {
        MTerm& term = expression.term();
        // Whole numbers and fractions are exact and stay untouched.
        if (term.coefficient().kind() != MNumber::Decimal)
            return;
        const double value = term.coefficient().decimalValue();
        const double scale = std::pow(10.0, places);
        // Dividing the whole number of units by the power of ten rounds
        // once, to the double nearest the decimal.
        const double rounded = std::round(value * scale) / scale;
        // Skips values that are already round, and those whose scaling overflowed: 1e300 times
        // 1e12 is infinite, and storing that would destroy the number.
        if (rounded == value || !std::isfinite(rounded))
            return;
        term.setCoefficient(MNumber(rounded));
        // Rounding can leave a whole value, as when 3.0000000000000004 becomes 3, so the term is
        // normalized again before its cached layout is dropped.
        term.normalize(MExpression::CommandSimplest);
        expression.clearLayoutCache();
        return;
    }
    for (int i = 0; i < expression.childCount(); ++i)
        roundDecimals(*expression.child(i), places);
    // A parent's layout depends on its children, so it is cleared after they have been rounded.
    expression.clearLayoutCache();
}

MExpression MArithmeticProgression::subscriptedSymbol(int k, char letter)
{
    return MExpression(letter, MExpression(k), 1);
}

// The subscript text is turned into an expression, so "n - 1" becomes a difference and not a plain
// label.
MExpression MArithmeticProgression::subscriptedSymbol(const char* subscript, char letter)
{
    return MExpression(letter, MExpression(subscript), 1);
}

MMathList MArithmeticProgression::subscriptedEquation(int k, const MExpression& value, char letter)
{
    return MMathList(MMathObject(MEquation(subscriptedSymbol(k, letter), value)));
}
