/*
 * Draws two related event probabilities by trial and rejection, then derives further probabilities
 * from them and lays each out as a prompt line. The draw works on whole numbers and stores just
 * P(A), P(B) and P(A and B) as exact expressions; conditionals, union and complements are computed
 * from these three on request. The statement methods pass such a value, or a marker for the
 * unknown, through line to statement, which does the formatting. The values mean something only
 * after a successful draw, so drawn() has to be checked first.
 */
#include "questiontypes/probability/MEventProbabilities.h"

#include "core/RandomHelpers.h"
#include "math/values/MMathObject.h"

#include <cstdio>
#include <cstring>

namespace eventprobabilities {

// The drawn values in units of 1/400 (P(A) and P(B) are twentieths, so
// their product is a multiple of 1/400): the checks run on whole numbers
// and the expressions are built only for the draw taken.
constexpr int kUnitsPerTwentieth = 20;
// 20 twentieths times 20, so a product of two counts of twentieths is already in these units.
constexpr int kUnitsPerWhole = 400;
// P(A or B) at most 0.9, P(A and B) at least 0.1 below P(A) and P(B).
constexpr int kMostUnionUnits = 360;
constexpr int kLeastGapUnits = 40;

const char* const kAnd = " and ";
const char* const kOr = " or ";
const char* const kNot = "not ";
const char* const kCap = " \u2229 ";
const char* const kCup = " \u222A ";

MExpression normalForm(MExpression value)
{
    value.simplify(MExpression::CommandNormalForm);
    return value;
}

// Both numbers become expressions before the division, which keeps it exact; dividing the ints
// would turn 7/20 into 0.
MExpression ratio(int numerator, int denominator)
{
    return normalForm(MExpression(numerator) / MExpression(denominator));
}

// Whether "%g" writes the double in at most `most` characters.
bool printsShort(double value, int most)
{
    // "%g" writes at most six significant digits, so 64 characters are ample. 0.35 takes 4
    // characters, while a third becomes 0.333333 and takes 8.
    char text[64];
    std::snprintf(text, sizeof text, "%g", value);
    return int(std::strlen(text)) <= most;
}

} // namespace eventprobabilities

namespace evp = eventprobabilities;

MEventProbabilities::MEventProbabilities(int relation, int decimals, int symbols, MExpression nameA, MExpression nameB)
    : eventA(std::move(nameA))
    , eventB(std::move(nameB))
    , useDecimals(decimals)
    , useSymbols(symbols)
{
    // Runs in the body, when all members have their initial values, so no default initialiser can
    // overwrite what the draw stores.
    m_drawn = draw(relation);
}

// Tries pairs until one passes the checks. Independent events with k = 8 and m = 10 give 80 units
// for both, P(A|B) = 80/200 = 0.4 and a union of 160 + 200 - 80 = 280 units, which passes; stored
// are 2/5, 1/2 and 1/5.
bool MEventProbabilities::draw(int relation)
{
    for (int attempt = 0; attempt < kMaxDraws; ++attempt) {
        const int k = randomIntInRange(kLeastTwentieths, kMostTwentieths, false);
        const int m = randomIntInRange(kLeastTwentieths, kMostTwentieths, false);
        // P(B|A) in twentieths.
        int bGivenA = m;
        bool independent = relation == Independent;
        if (relation == IndependentOrDependent)
            independent = percentChance(50);
        // The shift is at least 1, so P(B|A) really differs from P(B). With m from 4 to 16 and a
        // shift of at most 3, the result stays between 1 and 19 twentieths, a proper probability.
        if (relation != Independent && relation != MutuallyExclusive && !independent) {
            const bool up = percentChance(50);
            const int d = randomIntInRange(1, kMostShift, false);
            bGivenA = up ? m + d : m - d;
        }
        const int andUnits = relation == MutuallyExclusive ? 0 : k * bGivenA;
        // P(A and B) / P(B) is (andUnits/400) / (m/20), or andUnits / (20m); m is at least 4, so
        // the divisor is not zero. P(B|A) needs no such test, since a whole number of twentieths
        // prints in at most four characters.
        const double aGivenB = double(andUnits) / double(evp::kUnitsPerTwentieth * m);
        if (!evp::printsShort(aGivenB, kMostConditionalChars))
            continue;
        const int aUnits = evp::kUnitsPerTwentieth * k;
        const int bUnits = evp::kUnitsPerTwentieth * m;
        // The gap below P(B) also keeps P(A|B) under 1: k = 16, m = 4 and P(B|A) = 7/20 would give
        // 112/80 = 1.4, and is rejected here because 112 exceeds 80 - 40.
        if (aUnits + bUnits - andUnits > evp::kMostUnionUnits || andUnits > aUnits - evp::kLeastGapUnits
            || andUnits > bUnits - evp::kLeastGapUnits)
            continue;
        // Members are written only for an accepted draw, so rejected attempts leave no partial
        // values behind.
        pA = evp::ratio(k, evp::kUnitsPerTwentieth);
        pB = evp::ratio(m, evp::kUnitsPerTwentieth);
        pAandB = evp::ratio(andUnits, evp::kUnitsPerWhole);
        m_independent = independent;
        return true;
    }
    return false;
}

// Needs a successful draw, which makes P(B) at least 1/5 and the division defined.
MExpression MEventProbabilities::valueAgivenB() const
{
    return evp::normalForm(pAandB / pB);
}

MExpression MEventProbabilities::valueBgivenA() const
{
    return evp::normalForm(pAandB / pA);
}

// The overlap is counted in both events and so is taken off once: 2/5 + 1/2 - 1/5 = 7/10. For
// mutually exclusive events it is zero and the plain sum remains.
MExpression MEventProbabilities::valueAorB() const
{
    return evp::normalForm((pA + pB) - pAandB);
}

MExpression MEventProbabilities::valueNotA() const
{
    return evp::normalForm(MExpression(1) - pA);
}

MExpression MEventProbabilities::valueNotB() const
{
    return evp::normalForm(MExpression(1) - pB);
}

// A symbol rather than a number, so it cannot equal a drawn probability.
MExpression MEventProbabilities::askedMarker()
{
    return MExpression("u");
}

// Conversion happens at display time, so the derived values are still computed from exact
// fractions.
MExpression MEventProbabilities::shownValue(const MExpression& value, bool decimals)
{
    if (!decimals)
        return value;
    double number = 0.0;
    value.evaluate(&number);
    return MExpression(number);
}

// The symbols choice comes from the caller, but decimals follow the object's own flag. Single
// events and complements ignore `second`.
MMathList MEventProbabilities::statement(int kind, int symbols, MExpression value, MExpression first,
                                         MExpression second) const
{
    MMathList out;
    out.append(MMathObject(MExpression("P")));
    out.append(MMathObject("("));
    switch (kind) {
    case SingleEvent:
        out.append(MMathObject(first));
        break;
    case Intersection:
        out.append(MMathObject(first));
        out.append(MMathObject(symbols == 0 ? evp::kAnd : evp::kCap));
        out.append(MMathObject(second));
        break;
    case Conditional:
        out.append(MMathObject(first));
        out.append(MMathObject("|"));
        out.append(MMathObject(second));
        break;
    case Complement:
        if (symbols == 0) {
            out.append(MMathObject(evp::kNot));
            out.append(MMathObject(first));
        } else if (symbols == 1) {
            // The complement is the event with a superscript c.
            out.append(MMathObject(first ^ MExpression("c")));
        }
        break;
    case Union:
        out.append(MMathObject(first));
        out.append(MMathObject(symbols == 0 ? evp::kOr : evp::kCup));
        out.append(MMathObject(second));
        break;
    default:
        break;
    }
    out.append(MMathObject(") = "));
    // Tested before shownValue, which with decimals on would try to evaluate the marker as a
    // number.
    if (value == askedMarker())
        out.append(MMathObject("?"));
    else
        out.append(MMathObject(shownValue(value, useDecimals != 0)));
    // Lines joined into one prompt are kept apart by two spaces.
    out.append(MMathObject("  "));
    return out;
}

MMathList MEventProbabilities::line(int kind, const MExpression& value, const MExpression& first,
                                    const MExpression& second, bool asked) const
{
    return statement(kind, useSymbols, asked ? askedMarker() : value, first, second);
}

MMathList MEventProbabilities::statementA(bool asked) const
{
    return line(SingleEvent, valueA(), eventA, MExpression(), asked);
}

MMathList MEventProbabilities::statementB(bool asked) const
{
    return line(SingleEvent, valueB(), eventB, MExpression(), asked);
}

MMathList MEventProbabilities::statementAandB(bool asked) const
{
    return line(Intersection, valueAandB(), eventA, eventB, asked);
}

MMathList MEventProbabilities::statementAgivenB(bool asked) const
{
    return line(Conditional, valueAgivenB(), eventA, eventB, asked);
}

MMathList MEventProbabilities::statementBgivenA(bool asked) const
{
    // The events are swapped because statement prints the first one before the bar and the
    // condition after it.
    return line(Conditional, valueBgivenA(), eventB, eventA, asked);
}

MMathList MEventProbabilities::statementNotA(bool asked) const
{
    return line(Complement, valueNotA(), eventA, MExpression(), asked);
}

MMathList MEventProbabilities::statementNotB(bool asked) const
{
    return line(Complement, valueNotB(), eventB, MExpression(), asked);
}

MMathList MEventProbabilities::statementAorB(bool asked) const
{
    return line(Union, valueAorB(), eventA, eventB, asked);
}
