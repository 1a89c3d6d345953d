#include "questiontypes/explog/LogarithmProblems.h"

#include "core/ExpressionBuilders.h"
#include "core/NumericUtilities.h"
#include "core/RandomExpressions.h"
#include "core/RandomHelpers.h"

#include <array>
#include <cmath>
#include <cstdint>

namespace {

constexpr int kLogSimplify = 600;

// The odds of the exponents 0 and 1, drawn once per problem: without them
// most problems would be log_b(b) = 1 and log_b(1) = 0.
constexpr int kExponentOnePercent = 10;
constexpr int kExponentZeroPercent = 10;
// The power b^p stays at most this many times the largest base.
constexpr int64_t kPowerBoundFactor = 50;
// The odds of forms 0 to 3 (form 4 takes the rest).
constexpr std::array<int, 4> kFormPercents = {60, 18, 12, 6};
// Form 2 raises the argument to a power k in 2..p-1 with this chance.
constexpr int kRaisedArgumentPercent = 20;
// Undefined problems: a negative argument with this chance, else the base 0
// with half the rest, else the base 1.
constexpr int kNegativeArgumentPercent = 90;
constexpr int kZeroBasePercent = 50;

enum LogarithmForm {
    PlainForm = 0,           // log_b(n) = p
    ReciprocalArgument = 1,  // log_b(1/n) = -p
    RootForm = 2,            // log_n(b^k) = k/p
    ReciprocalRootForm = 3,  // log_n(1/b) = -1/p
    ReciprocalBase = 4,      // log_(1/b)(1/n) = p
};

// Whether a form can be written for the power n = b^p.
bool formFits(int form, int b, int p, int n)
{
    switch (form) {
    case ReciprocalArgument:
        return n != 0;
    case RootForm:
        return n >= 2 && p != 0;
    case ReciprocalRootForm:
        return n >= 2 && p != 0 && b != 0;
    case ReciprocalBase:
        return b >= 2 && n != 0;
    default:
        return true;
    }
}

MExpression integer(int value)
{
    return MExpression(value);
}

MExpression reciprocal(int value)
{
    return integer(1) / integer(value);
}

// Parts of randomLogarithmParts: whole with this chance, else a fraction.
constexpr int kWholePartPercent = 80;
// The value is never 1: log_b(x) = 1 would give the argument away.
constexpr int kAvoidedValue = 1;
constexpr int kArgumentLimitFactor = 10;
// Letters: two with this chance, else one with kOneLetterPercent of the
// rest, else three.
constexpr int kTwoLettersPercent = 70;
constexpr int kOneLetterPercent = 90;

bool drawLogarithmPart(MExpression& out, int min, int max, int avoid)
{
    const int type = percentChance(kWholePartPercent) ? RandomInteger : RandomFraction;
    randomNumberExpression(out, min, max, type, true, avoid, 0, 0);
    return out.isValid();
}

} // namespace

int largestExponentForBase(int base)
{
    switch (base) {
    case 2:
        return 6;
    case 3:
        return 5;
    case 5:
        return 4;
    case 10:
        return 10;
    case 4:
    case 6:
    case 7:
    case 20:
    case 30:
    case 50:
    case 100:
        return 3;
    default:
        return 2;
    }
}

bool randomExactLogarithm(MExpression& base, MExpression& value, MExpression& argument, int maxBase,
                          int allowReciprocalForms, int makeUndefined)
{
    if (maxBase < 2)
        return false;
    const bool exponentOneAllowed = percentChance(kExponentOnePercent);
    const bool exponentZeroAllowed = percentChance(kExponentZeroPercent);
    const int64_t powerBound = kPowerBoundFactor * int64_t(maxBase);

    int b = 0;
    int p = 0;
    int n = 0;
    bool drawn = false;
    for (int draw = 0; draw < kMaxLogarithmPowerDraws && !drawn; ++draw) {
        b = randomIntInRange(2, maxBase, false);
        bool allowed = false;
        for (int exponentDraw = 0; exponentDraw < kMaxLogarithmExponentDraws && !allowed; ++exponentDraw) {
            p = randomIntInRange(0, largestExponentForBase(b), false);
            allowed = !(p == 1 && !exponentOneAllowed) && !(p == 0 && !exponentZeroAllowed);
        }
        if (!allowed)
            return false;
        const double power = std::pow(double(b), double(p));
        // Compared as a double first: a power past the int range must not
        // reach roundToInt.
        if (power > 2147483647.0)
            continue;
        n = roundToInt(power);
        drawn = int64_t(n) <= powerBound;
    }
    if (!drawn)
        return false;

    int form = -1;
    for (int draw = 0; draw < kMaxLogarithmFormDraws && form < 0; ++draw) {
        const int drawnForm = randomOfFive(kFormPercents[0], kFormPercents[1], kFormPercents[2], kFormPercents[3]);
        if (!allowReciprocalForms && drawnForm >= RootForm)
            continue;
        if (formFits(drawnForm, b, p, n))
            form = drawnForm;
    }
    if (form < 0)
        return false;

    switch (form) {
    case PlainForm:
        base = integer(b);
        argument = integer(n);
        value = integer(p);
        break;
    case ReciprocalArgument:
        base = integer(b);
        argument = reciprocal(n);
        value = -integer(p);
        break;
    case RootForm: {
        // log_n(b^k) = k/p since n = b^p.
        int k = 1;
        if (percentChance(kRaisedArgumentPercent) && p > 2) {
            k = randomIntInRange(2, p - 1, false);
            b = roundToInt(std::pow(double(b), double(k)));
        }
        base = integer(n);
        argument = integer(b);
        value = integer(k) / integer(p);
        break;
    }
    case ReciprocalRootForm:
        base = integer(n);
        argument = reciprocal(b);
        value = (-integer(1)) / integer(p);
        break;
    default:
        base = reciprocal(b);
        argument = reciprocal(n);
        value = integer(p);
        break;
    }

    if (makeUndefined) {
        if (percentChance(kNegativeArgumentPercent))
            argument = -argument;
        else if (percentChance(kZeroBasePercent))
            base = integer(0);
        else
            base = integer(1);
    }
    base.simplify(kLogSimplify);
    value.simplify(kLogSimplify);
    argument.simplify(kLogSimplify);
    return true;
}

bool randomLogarithmParts(MExpression& base, MExpression& value, MExpression& argument, int limit)
{
    if (!drawLogarithmPart(base, 2, limit, 0) || !drawLogarithmPart(value, -limit, limit, kAvoidedValue)
        || !drawLogarithmPart(argument, 2, kArgumentLimitFactor * limit, 0))
        return false;

    std::array<int, 3> order = {0, 1, 2};
    shuffleInts(order.data(), int(order.size()));
    std::array<MExpression, 3> letters;
    int letterCount = 0;
    if (percentChance(kTwoLettersPercent)) {
        randomVariablePair(letters[0], letters[1]);
        letterCount = 2;
    } else if (percentChance(kOneLetterPercent)) {
        randomVariable(letters[0]);
        letterCount = 1;
    } else {
        randomVariableTriple(letters[0], letters[1], letters[2]);
        letterCount = 3;
    }
    const std::array<MExpression*, 3> parts = {&base, &value, &argument};
    for (int i = 0; i < letterCount; ++i)
        *parts[size_t(order[size_t(i)])] = letters[size_t(i)];
    return true;
}
