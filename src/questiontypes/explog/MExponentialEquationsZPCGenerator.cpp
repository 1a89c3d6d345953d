/*
 * Builds exponential equations a·b^(mx + n) + c = d, solves them with a logarithm, exactly or
 * rounded to ten-thousandths, and gathers wrong choices. buildQuestion has newProblem reset and
 * draw m_parameters, write the prompt and work out the answer, then places the answer with typical
 * mistakes and fills the remaining slots at random. These steps share m_parameters, and
 * m_choiceValues keeps the numbers already taken. The order matters: with exact answers the random
 * filling rearranges m_parameters, so whatever needs the drawn equation must come before it.
 */
#include "questiontypes/explog/MExponentialEquationsZPCGenerator.h"

#include "core/ExpressionBuilders.h"
#include "core/NearbyValues.h"
#include "core/NumericUtilities.h"
#include "core/RandomExpressions.h"
#include "core/RandomHelpers.h"
#include "math/display/MEquation.h"
#include "math/values/MMathObject.h"
#include "math/values/MNumber.h"
#include "model/MExpQuestion.h"
#include "questiontypes/explog/LogBaseDraws.h"
#include "questiontypes/sequences/SequenceGenerators.h"
#include "questiontypes/SetDescriptions.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numeric>
#include <utility>

IMPLEMENT_RUNTIME_CLASS(MExponentialEquationsZPCGenerator, CObject, 1)

namespace {

using ExpEquationsValues = MExponentialEquationsZPCOptionValues;

constexpr int kExpEquationsSimplify = 600;
constexpr int kExpEquationsDivideOut = 603;

// Numbers are integers with this chance (or always with integers only),
// else decimals with one place.
constexpr int kExpEqIntegerPercent = 85;
// Factors and terms are drawn from -10 to 10.
constexpr int kExpEqNumberBound = 10;
// With one step, a (or m) is drawn with this chance, else c (or n).
constexpr int kExpEqFactorOfOneStepPercent = 50;
// The whole bases of "any base": 2 to 20.
constexpr int kExpEqLargestWholeBase = 20;
static_assert(logbases::numbersChoicesAsDrawn<ExpEquationsValues>());
// With equations without solution asked, this share has none.
constexpr int kExpEqNoSolutionPercent = 9;
// The right side lies within this distance of c.
constexpr int kExpEqRightSideWidth = 100;
// "No solution." is offered as a mistake with this chance.
constexpr int kExpEqNoSolutionChoicePercent = 33;
// A wrong exact argument of 0 or 1 becomes a whole number in this range.
constexpr int kExpEqWrongArgumentLow = 2;
constexpr int kExpEqWrongArgumentHigh = 50;

// Rounded answers are on the ten-thousandths.
constexpr int kExpEqTenThousand = 10000;
// Wrong rounded answers: spread about 0.02 apart, on the ten-thousandths,
// inside [-999, 999].
constexpr double kExpEqSpreadStep = 0.01;
constexpr double kExpEqSpreadUnit = 0.0001;
constexpr double kExpEqSpreadBand = 0.2;
constexpr double kExpEqSpreadLowerBound = -999.0;
constexpr double kExpEqSpreadUpperBound = 999.0;
constexpr double kExpEqSpreadFloor = -999.0;
constexpr int kExpEqSpreadCount = 4;

// Two choice values this close are one number.
constexpr double kExpEqSameValueTolerance = 1e-9;
// An irrational solution this close to a half of a ten-thousandth (scaled)
// cannot be rounded reliably from its long double value.
constexpr long double kExpEqTieMargin = 1e-12L;
// The denominators a rational logarithm to a whole base up to 20 can have:
// 16 = 2^4 is the highest power among them.
constexpr int kExpEqLargestLogDenominator = 4;

// Takes its argument by value, so simplifying leaves the caller's expression, often a member of
// m_parameters, as it was.
MExpression expEquationsSimplified(MExpression expression, int command = kExpEquationsSimplify)
{
    expression.simplify(command);
    return expression;
}

// Fails for an expression that does not evaluate and for an infinite or undefined value, so
// callers can go on with a finite number.
bool expEquationsValue(const MExpression& expression, double& value)
{
    return expression.evaluate(&value) && std::isfinite(value);
}

// The value of a number drawn on the tenths, in tenths.
bool expEquationsTenths(const MExpression& expression, int64_t& tenths)
{
    double value = 0.0;
    if (!expEquationsValue(expression, value))
        return false;
    // The tolerance absorbs the error of binary fractions but refuses a value off the tenths: 0.25
    // gives 2.5, which is half a unit from the nearest integer.
    const double scaled = value * 10.0;
    tenths = std::llround(scaled);
    return std::fabs(scaled - double(tenths)) < 1e-6;
}

bool expEquationsEquals(const MExpression& expression, double target)
{
    // The comparison is exact, and an expression that does not evaluate counts as not equal.
    double value = 0.0;
    return expEquationsValue(expression, value) && value == target;
}

bool expEquationsIsE(const MExpression& expression)
{
    return expression == MExpression("e");
}

MMathList expEquationsText(const char* text)
{
    return MMathList(MMathObject(CString(text)));
}

MMathList expEquationsList(const MExpression& expression)
{
    return MMathList(MMathObject(expression));
}

// base^power into out; false when it would pass the bound.
bool expEquationsPower(int64_t base, int power, __int128& out)
{
    constexpr __int128 kExpEqBound = __int128(1) << 100;
    out = 1;
    for (int i = 0; i < power; ++i) {
        // The bound is checked after the multiplication, so the product itself has to fit: with
        // out at most 2^100, a base below 2^27 in size stays within 127 bits.
        out *= base;
        if (out > kExpEqBound || out < -kExpEqBound)
            return false;
    }
    return true;
}

// A ten-thousandths value as the decimal number it is.
MExpression expEquationsDecimal(int64_t tenThousandths)
{
    // + 0.0 turns a rounded -0 into 0; the rounding node makes a whole
    // value the integer it is.
    MExpression number(MNumber(double(tenThousandths) / kExpEqTenThousand + 0.0));
    number.roundToDecimal(kExpEqTenThousand);
    return number;
}

} // namespace

MExponentialEquationsZPCGenerator::MExponentialEquationsZPCGenerator()
{
    pushOptions();
}

MExponentialEquationsZPCGenerator::~MExponentialEquationsZPCGenerator() = default;

// --- Rounding --------------------------------------------------------------------------------

bool MExponentialEquationsZPCGenerator::tenThousandths(int base, int64_t vNumerator, int64_t vDenominator,
                                                       int64_t nTenths, int64_t mTenths, int64_t& rounded)
{
    // Solves base^(m·x + n) = v for x = (log v − n)/m and returns x in ten-thousandths, with v
    // given as a fraction and n and m in tenths. Base 0 stands for the natural logarithm. A
    // rational logarithm is found and rounded wholly in integers, so halves are decided exactly;
    // others go through long double. A v that is not positive has no logarithm, and m = 0 leaves
    // no x to solve for.
    if (vNumerator <= 0 || vDenominator <= 0 || mTenths == 0 || (base != 0 && base < 2))
        return false;
    // Lowest terms keep the powers of p and q small enough for the bound in expEquationsPower.
    const int64_t common = std::gcd(vNumerator, vDenominator);
    const int64_t p = vNumerator / common;
    const int64_t q = vDenominator / common;
    const long double logarithm =
        std::log(static_cast<long double>(p) / static_cast<long double>(q))
        / (base == 0 ? 1.0L : std::log(static_cast<long double>(base)));

    // A rational logarithm k/j: base^k = v^j exactly. Then x is the
    // fraction (10k − j·n10)/(j·m10), rounded in integers.
    int64_t k = 0;
    int64_t j = 0;
    // For v = 1 the logarithm is 0 to every base. It is the one rational case of the natural
    // logarithm, as e to a rational power other than 0 is irrational, so base 0 skips the search
    // below.
    if (p == q) {
        k = 0;
        j = 1;
    } else if (base != 0) {
        // Tries the small denominators in rising order, so the first match is in lowest terms. For
        // base 4 and v = 8 the logarithm is 1.5: denominator 1 is passed over, denominator 2 gives
        // the guess 3, and 8^2 = 64 = 4^3 confirms k = 3, j = 2.
        for (int denominator = 1; denominator <= kExpEqLargestLogDenominator && j == 0; ++denominator) {
            const long double guess = logarithm * denominator;
            const int64_t numerator = std::llround(guess);
            // The floating guess just picks the candidate; the integer comparison further down
            // decides, so a logarithm that merely comes close to a fraction is not taken for one.
            if (std::fabs(guess - static_cast<long double>(numerator)) > 1e-6L || std::llabs(numerator) > 200)
                continue;
            __int128 left = 0;
            __int128 right = 0;
            __int128 pPower = 0;
            __int128 qPower = 0;
            if (!expEquationsPower(p, denominator, pPower) || !expEquationsPower(q, denominator, qPower))
                continue;
            __int128 basePower = 0;
            if (!expEquationsPower(base, int(std::llabs(numerator)), basePower))
                continue;
            // p^j / q^j = base^k: p^j = base^k · q^j, or p^j · base^-k = q^j.
            if (numerator >= 0) {
                // These products cannot overflow: the guess was close, so base^k · q^j is about
                // p^j, which has passed the bound. With a negative k the same holds for p^j ·
                // base^-k and q^j.
                left = pPower;
                right = basePower * qPower;
            } else {
                left = pPower * basePower;
                right = qPower;
            }
            if (left == right) {
                k = numerator;
                j = denominator;
            }
        }
    }
    if (j != 0) {
        // Multiplying by 10 twice clears the tenths of n and m. For 4^(2x + 1) = 8, with k = 3, j
        // = 2 and tenths 10 and 20, this is 10000 · (30 − 20) = 100000 over 40, so 2500, which is
        // x = 0.25.
        __int128 numerator = __int128(kExpEqTenThousand) * (10 * __int128(k) - __int128(j) * nTenths);
        __int128 denominator = __int128(j) * mTenths;
        // A negative m makes the denominator negative; moving the sign up lets the rounding work
        // on magnitudes.
        if (denominator < 0) {
            numerator = -numerator;
            denominator = -denominator;
        }
        const bool negative = numerator < 0;
        const __int128 magnitude = negative ? -numerator : numerator;
        // Rounds halves away from zero, as llround does on the other path: −5/2 has magnitude 5,
        // (10 + 2)/4 = 3, and the result is −3.
        const __int128 whole = (2 * magnitude + denominator) / (2 * denominator);
        rounded = int64_t(negative ? -whole : whole);
        return true;
    }
    const long double scaled =
        kExpEqTenThousand * (10.0L * logarithm - static_cast<long double>(nTenths)) / static_cast<long double>(mTenths);
    // Within this limit the value fits an int64_t, and the long double still has room for a
    // fraction to round by.
    if (!std::isfinite(scaled) || std::fabs(scaled) > 1e15L)
        return false;
    const long double below = std::floor(scaled);
    // Too close to a half, the error of the logarithm could tip the rounding either way, so the
    // value is refused. The margin grows with the size of the value, as the error does.
    if (std::fabs(scaled - below - 0.5L) < kExpEqTieMargin * std::max(1.0L, std::fabs(scaled)))
        return false;
    rounded = std::llround(scaled);
    return true;
}

// --- Problems --------------------------------------------------------------------------------

bool MExponentialEquationsZPCGenerator::drawFactor(MExpression& out, bool integers)
{
    // percentChance stands first, so it is drawn even when integers are required; swapping the two
    // conditions would change the draws that follow.
    if (percentChance(kExpEqIntegerPercent) || integers) {
        for (int draw = 0; draw < kMaxFactorDraws; ++draw) {
            const int value = randomIntInRange(-kExpEqNumberBound, kExpEqNumberBound, true);
            // A factor of 1 is no step: buildEquationPrompt would not even write it for a, and the
            // question would have fewer steps than asked. −1 is kept.
            if (value != 1) {
                out = MExpression(value);
                return true;
            }
        }
        return false;
    }
    randomNumberExpression(out, -kExpEqNumberBound, kExpEqNumberBound, RandomDecimal, true, 1, 0, 1);
    // A decimal is drawn once and not repeated: a 0, which could not be divided by, or a 1 makes
    // the whole problem fail.
    return out.isValid() && !expEquationsEquals(out, 0.0) && !expEquationsEquals(out, 1.0);
}

void MExponentialEquationsZPCGenerator::drawTerm(MExpression& out, bool integers)
{
    if (percentChance(kExpEqIntegerPercent) || integers)
        out = MExpression(randomIntInRange(-kExpEqNumberBound, kExpEqNumberBound, true));
    else
        randomNumberExpression(out, -kExpEqNumberBound, kExpEqNumberBound, RandomDecimal, true, 0, 0, 1);
}

bool MExponentialEquationsZPCGenerator::drawProblem()
{
    // Fills m_parameters from the options. The steps not asked for are left untouched and rely on
    // the neutral values newProblem has set. False means the options are out of range or a draw
    // failed, and m_parameters may then be half filled.
    const OptionValues& o = *m_options;
    std::array<int, kOptionCount> live{};
    {
        // The options are read through a copy, so the pointers handed out cannot change the live
        // ones.
        OptionValues copy = o;
        live = sequencegenerators::readOptions(copy.optionMembers());
    }
    if (!optionsAreValid(live))
        return false;
    // Exact answers are worked with integers only: a decimal inside the
    // logarithm would make the exact form a rounded one.
    const bool integers = o.integersOnly || o.exactAnswers;
    Parameters& p = m_parameters;

    // The function passed in supplies a whole base from 2 to 20 for the choice that needs one.
    p.b = logbases::drawn(o.logBase, [] { return logbases::wholeBase(2, kExpEqLargestWholeBase); });

    // Outside the exponent a and c, inside it m and n: two steps draw both,
    // one step one of them, half and half.
    const auto drawPair = [&](int steps, MExpression& factor, MExpression& term) {
        bool factorDrawn = false;
        // With no steps neither value is drawn, with two steps both. With one step the chance
        // decides for the factor, and factorDrawn then keeps the term from being drawn as well.
        if (steps == 2 || (steps == 1 && percentChance(kExpEqFactorOfOneStepPercent))) {
            if (!drawFactor(factor, integers))
                return false;
            factorDrawn = true;
        }
        if (steps == 2 || (steps == 1 && !factorDrawn))
            drawTerm(term, integers);
        return term.isValid();
    };
    if (!drawPair(o.stepsOutsideExponent, p.a, p.c) || !drawPair(o.stepsInsideExponent, p.m, p.n))
        return false;

    // This is an aim that steers the range of d below; buildSolutionAnswer settles from the
    // numbers whether there is a solution.
    m_noSolution = o.includeNoSolution && percentChance(kExpEqNoSolutionPercent) ? 1 : 0;
    double a = 0.0;
    double c = 0.0;
    if (!expEquationsValue(p.a, a) || !expEquationsValue(p.c, c))
        return false;
    // The power is positive, so a solution needs d on the side of c given by the sign of a.
    // Rounding c up here keeps d from starting below it: c = 2.5 gives the range 3 to 103.
    int low = ceilToInt(c);
    int high = low + kExpEqRightSideWidth;
    // The range lies below c for a negative a with a solution, or a positive a without one. With a
    // = −2 and c = 3 it is −97 to 3, and d = 1 gives the power (1 − 3)/(−2) = 1.
    if ((a > 0 && m_noSolution) || (a < 0 && !m_noSolution)) {
        high = floorToInt(c);
        low = high - kExpEqRightSideWidth;
    }
    if (percentChance(kExpEqIntegerPercent) || integers)
        p.d = MExpression(randomIntInRange(low, high, false));
    else
        randomNumberExpression(p.d, low, high, RandomDecimal, false, 0, 0, 1);
    return p.d.isValid();
}

MExpression MExponentialEquationsZPCGenerator::buildEquationPrompt() const
{
    // Builds the left side alone; the callers set it equal to d. A factor a of 1 and a term c of 0
    // are left out, so an equation without outside steps shows just the power.
    const Parameters& p = m_parameters;
    MExpression exponent = expEquationsSimplified(p.m * m_variable + p.n, kExpEquationsDivideOut);
    exponent.splitCoefficientFractions(false);
    exponent.sortPositiveFirst();
    MExpression left = p.a != MExpression(1) ? p.a * (p.b ^ exponent) : (p.b ^ exponent);
    if (p.c != MExpression(0))
        left = left + p.c;
    return left;
}

bool MExponentialEquationsZPCGenerator::solutionFormula(const MExpression& base, MExpression& out)
{
    // The base is a parameter and not p.b, because typical mistakes are worked with the same
    // formula and another base.
    const Parameters& p = m_parameters;
    if (m_options->exactAnswers) {
        out = expEquationsSimplified((MExpression::log(base, (p.d - p.c) / p.a) - p.n) / p.m);
        return out.isValid();
    }
    // Rounded: worked from the exact value in tenths, so that a solution on
    // a half of a ten-thousandth rounds the way its exact value says.
    int code = 0;
    // Code 0 tells tenThousandths to use the natural logarithm. Any other base must be whole: 10
    // is 100 tenths and gives code 10, while 2.5 is 25 tenths and fails.
    if (!expEquationsIsE(base)) {
        int64_t baseTenths = 0;
        if (!expEquationsTenths(base, baseTenths) || baseTenths % 10 != 0)
            return false;
        code = int(baseTenths / 10);
    }
    int64_t a = 0;
    int64_t c = 0;
    int64_t d = 0;
    int64_t n = 0;
    int64_t m = 0;
    if (!expEquationsTenths(p.a, a) || !expEquationsTenths(p.c, c) || !expEquationsTenths(p.d, d)
        || !expEquationsTenths(p.n, n) || !expEquationsTenths(p.m, m) || a == 0)
        return false;
    // Both parts are in tenths, so the tens cancel. For 2·3^x + 0.5 = 18.5 this is 185 − 5 = 180
    // over 20, or 9, and x = 2 comes out as 20000 ten-thousandths.
    int64_t vNumerator = d - c;
    int64_t vDenominator = a;
    // tenThousandths wants both parts positive, so the sign of a negative a moves to the
    // numerator: −60 over −20 becomes 60 over 20.
    if (vDenominator < 0) {
        vNumerator = -vNumerator;
        vDenominator = -vDenominator;
    }
    int64_t rounded = 0;
    if (!tenThousandths(code, vNumerator, vDenominator, n, m, rounded))
        return false;
    out = expEquationsDecimal(rounded);
    m_answerValue = double(rounded) / kExpEqTenThousand;
    return true;
}

bool MExponentialEquationsZPCGenerator::buildSolutionAnswer(MMathList& answer)
{
    const Parameters& p = m_parameters;
    int64_t a = 0;
    int64_t c = 0;
    int64_t d = 0;
    if (!expEquationsTenths(p.a, a) || !expEquationsTenths(p.c, c) || !expEquationsTenths(p.d, d) || a == 0)
        return false;
    // (d − c)/a > 0, decided in tenths.
    const int64_t difference = d - c;
    // A power of the base is positive, so d = c or a quotient below zero has no solution. This
    // overrides what drawProblem aimed for, in either direction: with a = 3 and c = d = 5 the
    // difference is 0 and the answer is the no-solution text.
    if (difference == 0 || (difference > 0) != (a > 0)) {
        m_noSolution = 1;
        m_answerValue = 0.0;
        answer = expEquationsText(kNoSolutionText);
        return true;
    }
    m_noSolution = 0;
    MExpression solution;
    // An exact solution is an expression with a logarithm, so its number is worked out here, to be
    // compared with the other choices.
    if (!solutionFormula(p.b, solution) || !expEquationsValue(solution, m_answerValue))
        return false;
    answer = expEquationsList(solution);
    return true;
}

bool MExponentialEquationsZPCGenerator::newProblem(MMathList& prompt, MMathList& answer, std::array<int, 3>& hashes)
{
    // Starts from neutral values, factors of 1 and terms of 0, so that a step left undrawn does
    // not alter the equation and nothing remains from the problem before.
    m_parameters = {MExpression(1), MExpression(0), MExpression(0),
                    MExpression(0), MExpression(1), MExpression(0)};
    m_noSolution = 0;
    m_answerValue = 0.0;
    randomVariable(m_variable);
    if (!drawProblem())
        return false;
    prompt = MMathList(MMathObject(MEquation(buildEquationPrompt(), m_parameters.d)));
    if (!buildSolutionAnswer(answer))
        return false;
    const Parameters& p = m_parameters;
    const auto pair = [](const MExpression& first, const MExpression& second) {
        // The factor 100 makes the order count, so that swapping the two values generally gives
        // another hash.
        return int(int32_t(first.hashValue() * 100u + second.hashValue()));
    };
    hashes = {pair(p.a, p.b), pair(p.c, p.d), pair(p.m, p.n)};
    return true;
}

bool MExponentialEquationsZPCGenerator::setProblemForTesting(const Parameters& parameters,
                                                             const MExpression& variable, MMathList& prompt,
                                                             MMathList& answer)
{
    // Takes the same path as newProblem after the draw. The options still decide between an exact
    // and a rounded answer, so they must be set first.
    m_parameters = parameters;
    m_variable = variable;
    m_noSolution = 0;
    m_answerValue = 0.0;
    prompt = MMathList(MMathObject(MEquation(buildEquationPrompt(), m_parameters.d)));
    return buildSolutionAnswer(answer);
}

void MExponentialEquationsZPCGenerator::setTexts(MExpQuestion& question)
{
    const OptionValues& o = *m_options;
    static constexpr std::array<const char*, OptionValues::kLogBaseCount> kExpEqBaseWords = {
        "Common ", "Natural ", "Common or Natural ", ""};
    // The option is checked against the table before it is used as an index; a value outside gets
    // no word.
    const char* baseWord = o.logBase >= 0 && o.logBase < OptionValues::kLogBaseCount ? kExpEqBaseWords[size_t(o.logBase)] : "";
    if (o.exactAnswers) {
        question.setQuestionText(CString("Solve: "));
        setStandardDirections(CString("Solve each equation."));
    } else {
        question.setQuestionText(CString("Solve.  Round to the ten-thousandths place: "));
        setStandardDirections(CString("Solve each equation.  Round your answers to the nearest ten-thousandth."));
    }
    CString description;
    // The 1 added is the step of taking the logarithm: one step inside and two outside give
    // "4-Step". Each base word brings its own trailing space, so the sentence has no double space
    // when there is none.
    description.format("%i-Step Exponential Equations Requiring %sLogs",
                       o.stepsInsideExponent + o.stepsOutsideExponent + 1, baseWord);
    setDescription(CString::fromQString(
        setdescriptions::fitted(description.toQString(), kMaxDescriptionBytes)));
}

// --- Questions -------------------------------------------------------------------------------

std::unique_ptr<MExpQuestion> MExponentialEquationsZPCGenerator::buildQuestion()
{
    MMathList prompt;
    MMathList answer;
    std::array<int, 3> hashes{};
    // A failure at any stage gives up the whole question and returns null; the question goes out
    // once all its slots are filled.
    if (!newProblem(prompt, answer, hashes))
        return nullptr;

    std::unique_ptr<MExpQuestion> question = startedQuestion({hashes[0], hashes[1], hashes[2], 0, 0, 0}, prompt);
    const int next = addAnswerAndTypicalMistakes(*question, answer);
    if (next < 0 || !fillWrongChoices(*question, next))
        return nullptr;

    return finishedQuestion(std::move(question));
}

bool MExponentialEquationsZPCGenerator::offerChoice(MExpQuestion& question, int& next, const MMathList& choice,
                                                    const MExpression* number)
{
    // The number is checked first and the question's own verdict comes after. `next` and
    // m_choiceValues change when both agree, so the slots fill without gaps and a refused choice
    // leaves no trace in the list.
    if (next >= kChoiceCount)
        return false;
    double value = 0.0;
    if (number) {
        // A number that is not finite is no choice; one of the value of a
        // choice taken is that choice written another way.
        if (!expEquationsValue(*number, value))
            return false;
        // Compares values and not spelling, so log_2 4 is refused when 2 is already there. The
        // tolerance is relative for values above 1 in size and absolute below.
        if (std::any_of(m_choiceValues.begin(), m_choiceValues.end(), [value](double taken) {
                return std::fabs(taken - value) <= kExpEqSameValueTolerance * std::max(1.0, std::fabs(value));
            }))
            return false;
    }
    if (!question.setChoice(next, choice, false))
        return false;
    if (number)
        m_choiceValues.push_back(value);
    ++next;
    return true;
}

int MExponentialEquationsZPCGenerator::addAnswerAndTypicalMistakes(MExpQuestion& question, const MMathList& answer)
{
    const OptionValues& o = *m_options;
    const Parameters& p = m_parameters;
    question.setChoice(0, answer, true);
    m_choiceValues.clear();
    if (!m_noSolution)
        m_choiceValues.push_back(m_answerValue);
    // Kept because the random exact choices move p.b elsewhere, and wrongSolution falls back on
    // this base.
    m_originalBase = p.b;
    int next = 1;
    // Without a solution the formula has no logarithm to take, so all the other slots are left to
    // fillWrongChoices.
    if (m_noSolution)
        return next;
    // The result of the offer is ignored on purpose of this design: a mistake that cannot be
    // worked out or repeats a number leaves its slot to a random choice.
    const auto offerFormula = [&](const MExpression& base) {
        MExpression mistake;
        if (solutionFormula(base, mistake))
            offerChoice(question, next, expEquationsList(mistake), &mistake);
    };
    if (o.exactAnswers) {
        // log_|d| |b| for b^x = d: base and argument exchanged.
        if (o.stepsInsideExponent == 0 && o.stepsOutsideExponent == 0 && !expEquationsEquals(p.d, 0.0)
            && !expEquationsEquals(p.d, 1.0) && !expEquationsEquals(p.d, -1.0)) {
            // With no other steps the formula is just log_base d, so putting |b| in place of d and
            // passing |d| as the base exchanges them: 5^x = 12 gives log_12 5 instead of log_5 12.
            // A d of 0, 1 or −1 cannot be a base. The parameters are put back because
            // fillWrongChoices starts from them.
            Parameters kept = m_parameters;
            m_parameters.d = MExpression::abs(kept.b);
            offerFormula(MExpression::abs(kept.d));
            m_parameters = kept;
        }
    } else {
        // The answer worked with the common and with the natural logarithm.
        if (p.b != MExpression(10))
            offerFormula(MExpression(10));
        // A base that is already the right one is skipped, as it would repeat the answer. For 2^x
        // = 8 the two mistakes are 0.9031 and 2.0794 beside the answer 3.
        if (!expEquationsIsE(p.b))
            offerFormula(MExpression("e"));
    }
    // Reached for equations with a solution, so this text is wrong here. It has no number to
    // compare, hence the null pointer.
    if (percentChance(kExpEqNoSolutionChoicePercent))
        offerChoice(question, next, expEquationsText(kNoSolutionText), nullptr);
    return next;
}

namespace {

// Rearranges three expressions in place by a draw from 1 to 6.
void expEquationsPermuteThree(MExpression& p, MExpression& q, MExpression& r)
{
    // The six draws are the six orders of three things. From (1, 2, 3), draw 4 gives (2, 3, 1),
    // draw 5 gives (3, 1, 2), and draw 1 falls to the default and changes nothing.
    switch (randomIntInRange(1, 6, false)) {
    case 2:
        std::swap(q, r);
        break;
    case 3:
        std::swap(p, q);
        break;
    case 4: {
        MExpression oldP = p;
        p = q;
        q = r;
        r = oldP;
        break;
    }
    case 5: {
        MExpression oldR = r;
        r = q;
        q = p;
        p = oldR;
        break;
    }
    case 6:
        std::swap(p, r);
        break;
    default:
        break;
    }
}

} // namespace

bool MExponentialEquationsZPCGenerator::wrongSolution(MExpression& out)
{
    // Applies the solution formula to rearranged parameters and repairs what would leave it
    // undefined. With a = 4, b = 3, c = −1, d = 7, m = 1 and n = 2 it gives (7 + 1)/4 = 2 and so
    // log_3 2 − 2.
    const Parameters& p = m_parameters;
    MExpression w = p.d - p.c;
    // Rearranging can bring a 0 into a, so the division is skipped then, as it is for m below.
    if (!expEquationsEquals(p.a, 0.0))
        w = w / p.a;
    w = expEquationsSimplified(MExpression::abs(w));
    // 0 has no logarithm, and that of 1 is 0, which would make the logarithm vanish from the
    // choice; a whole number from 2 to 50 takes its place.
    if (expEquationsEquals(w, 0.0) || expEquationsEquals(w, 1.0))
        w = MExpression(randomIntInRange(kExpEqWrongArgumentLow, kExpEqWrongArgumentHigh, false));
    const bool unusableBase =
        expEquationsEquals(p.b, 0.0) || expEquationsEquals(p.b, 1.0) || expEquationsEquals(p.b, -1.0);
    // A base of 0, 1 or −1 has no logarithm, so the base saved before the rearranging is used.
    // Other negative bases lose their sign.
    w = MExpression::log(unusableBase ? m_originalBase : MExpression::abs(p.b), w);
    w = w - p.n;
    if (!expEquationsEquals(p.m, 0.0))
        w = w / p.m;
    out = expEquationsSimplified(w);
    return out.isValid();
}

bool MExponentialEquationsZPCGenerator::randomWrongChoice(MExpression& out)
{
    if (m_options->exactAnswers) {
        // Works on m_parameters themselves, so the changes build up from one offer to the next and
        // a refused offer still leads to a new arrangement. All three groups contain a, which lets
        // values pass between the inside and the outside of the exponent.
        Parameters& p = m_parameters;
        expEquationsPermuteThree(p.a, p.b, p.c);
        expEquationsPermuteThree(p.m, p.n, p.a);
        expEquationsPermuteThree(p.a, p.b, p.d);
        return wrongSolution(out);
    }
    const double wrong = randomNearbyValueSpread(m_answerValue, kExpEqSpreadStep, kExpEqSpreadUnit, kExpEqSpreadBand,
                                                 kExpEqSpreadLowerBound, kExpEqSpreadUpperBound, kExpEqSpreadFloor, kExpEqSpreadCount);
    if (!std::isfinite(wrong))
        return false;
    // Goes through whole ten-thousandths, so a wrong choice is written in the same form as a
    // rounded answer.
    out = expEquationsDecimal(std::llround(wrong * kExpEqTenThousand));
    return true;
}

bool MExponentialEquationsZPCGenerator::fillWrongChoices(MExpQuestion& question, int next)
{
    // Each slot gets its own count of offers, and `next` moves on when one is taken. A slot that
    // stays empty ends the loop with false, so it cannot run forever when the possible choices are
    // used up.
    while (next < kChoiceCount) {
        bool placed = false;
        for (int offer = 0; offer < m_maxChoiceOffers && !placed; ++offer) {
            MExpression wrong;
            if (randomWrongChoice(wrong))
                placed = offerChoice(question, next, expEquationsList(wrong), &wrong);
        }
        if (!placed)
            return false;
    }
    return true;
}
