/*
 * Draws a base, an exponent and a value, shows them as a logarithm or a power equation and takes
 * the other form as the right answer. buildQuestion drives the work: buildProblem fills m_base,
 * m_exponent and m_value, and the wrong choices then put those same members into other places
 * through orderedList and equationList. Because the members are shared state, addPermutedChoices
 * and randomWrongChoice have to run after a successful buildProblem. The redraw loops are bounded,
 * and giving up is reported as false or as a null question.
 */
#include "questiontypes/explog/MRewritingLogsZPCGenerator.h"

#include "core/RandomHelpers.h"
#include "math/display/MEquation.h"
#include "math/values/MMathObject.h"
#include "model/MExpQuestion.h"
#include "questiontypes/explog/LogarithmProblems.h"
#include "questiontypes/SetDescriptions.h"
#include "questiontypes/sequences/SequenceGenerators.h"

#include <algorithm>
#include <cmath>
#include <utility>

IMPLEMENT_RUNTIME_CLASS(MRewritingLogsZPCGenerator, CObject, 1)

namespace {

using RewritingLogsValues = MRewritingLogsZPCOptionValues;

// Numeric parts: bases up to 20, every form, nothing made undefined.
constexpr int kRewritingLargestBase = 20;
constexpr int kRewritingAllForms = 1;
constexpr int kRewritingSpoil = 0;
// Algebraic parts: numbers up to 20 (values up to 200).
constexpr int kRewritingAlgebraicLimit = 20;
// "Either" draws numeric parts with this chance.
constexpr int kRewritingNumericOfEitherPercent = 50;
// The changes of the value part of a further wrong choice.
constexpr int kRewritingValueChangePercent = 50;
// The second chance is rolled only when the first fails, so a changed value is 10 in 33%, e in
// half of the remaining 67% and a random number in the last 33.5%.
constexpr int kRewritingTenValuePercent = 33;
constexpr int kRewritingEValuePercent = 50;
constexpr int kRewritingLargestRandomProductValue = 20;
constexpr int kRewritingLargestRandomValue = 10;

// The value-type word of the description.
constexpr std::array<const char*, RewritingLogsValues::kValueTypeCount> kRewritingValueTypeWords = {
    "Numeric ", "Algebraic ", ""};

struct RewritingTexts
{
    const char* label;
    const char* directions;
    const char* descriptionEnd;
};
constexpr std::array<RewritingTexts, RewritingLogsValues::kTargetFormCount> kRewritingTexts = {{
    {"Rewrite in exponential form: ", "Rewrite each equation in exponential form.",
     "Logarithmic Equations in Exponential Form"},
    {"Rewrite in logarithmic form: ", "Rewrite each equation in logarithmic form.",
     "Exponential Equations in Logarithmic Form"},
}};

// The parts (p, q, r) in the places (X, Y, Z) of each ordering.
struct RewritingOrdering
{
    int x, y, z;
};
// For p = 2, q = 3, r = 8 and the power form, the rows give 2^8 = 3, 3^2 = 8, 3^8 = 2, 8^2 = 3 and
// 8^3 = 2. The unchanged order would be the answer itself, so it has no row, and a row's index is
// its ordering less kFirstOrdering.
constexpr std::array<RewritingOrdering, 5> kRewritingOrderings = {{
    {0, 2, 1}, // 2: p r q
    {1, 0, 2}, // 3: q p r
    {1, 2, 0}, // 4: q r p
    {2, 0, 1}, // 5: r p q
    {2, 1, 0}, // 6: r q p
}};

// base^exponent, or false when it does not fit in 64 bits.
bool rewritingPower(int64_t base, int64_t exponent, int64_t& power)
{
    power = 1;
    for (int64_t i = 0; i < exponent; ++i) {
        // On overflow the builtin stores the wrapped product, so `power` has no meaning once this
        // returns false.
        if (__builtin_mul_overflow(power, base, &power))
            return false;
    }
    return true;
}

// a^b >= bound for non-negative numbers; an overflow reaches it.
bool rewritingPowerReaches(double a, double b, int64_t bound)
{
    if (!std::isfinite(a) || !std::isfinite(b))
        return true;
    if (a <= 1.0 || b <= 0.0)
        return a >= double(bound);
    // Fractional arguments cannot be multiplied out in integers, so floating point decides; a
    // result too large for a double becomes infinity and still reaches the bound.
    if (a != std::floor(a) || b != std::floor(b))
        return std::pow(a, b) >= double(bound);
    // Here a is a whole number of at least 2, so an exponent of 64 gives at least 2^64, beyond any
    // int64_t bound. The limit on a keeps the cast below within the range of int64_t.
    if (b >= 64.0 || a >= 9.0e18)
        return true;
    int64_t power = 0;
    if (!rewritingPower(int64_t(a), int64_t(b), power))
        return true;
    // Against kLargestPowerBound, 10^9 = 1000000000 reaches the bound, while 9^9 = 387420489 stays
    // below it.
    return power >= bound;
}

double rewritingLargestNumber(const MExpression& part)
{
    double value = 0.0;
    // Negative numbers count by their size, and a part for which no number is reported counts as
    // 0, which sorts to the front in algebraicDrawRefused.
    return part.largestNumber(value) ? std::fabs(value) : 0.0;
}

} // namespace

MRewritingLogsZPCGenerator::MRewritingLogsZPCGenerator()
{
    pushOptions();
}

MRewritingLogsZPCGenerator::~MRewritingLogsZPCGenerator() = default;

void MRewritingLogsZPCGenerator::setPartsForTesting(const MExpression& base, const MExpression& exponent,
                                                    const MExpression& value)
{
    m_base = base;
    m_exponent = exponent;
    m_value = value;
}

// --- Problems --------------------------------------------------------------------------------

bool MRewritingLogsZPCGenerator::eitherPowerReaches(double a, double b, int64_t bound)
{
    // Both directions are tried because neither is always the larger: 2^3 is below 3^2, but 2^10 =
    // 1024 is above 10^2 = 100.
    return rewritingPowerReaches(a, b, bound) || rewritingPowerReaches(b, a, bound);
}

bool MRewritingLogsZPCGenerator::algebraicDrawRefused(const MExpression& base, const MExpression& exponent,
                                                      const MExpression& value)
{
    if ((base + exponent + value).variableCount(kSkipE, kSkipPi) != 1)
        return false;
    if (base.kind() != ExpressionQuotient && exponent.kind() != ExpressionQuotient
        && value.kind() != ExpressionQuotient)
        return false;
    std::array<double, 3> largest = {rewritingLargestNumber(base), rewritingLargestNumber(exponent),
                                     rewritingLargestNumber(value)};
    // Ascending order puts the two larger numbers at indexes 1 and 2. Numbers 3, 20 and 7 compare
    // 7^20 and 20^7 and are refused; 1, 9 and 4 give at most 4^9 = 262144 and are kept.
    std::sort(largest.begin(), largest.end());
    return eitherPowerReaches(largest[1], largest[2], kLargestPowerBound);
}

bool MRewritingLogsZPCGenerator::buildProblem(MMathList& prompt, MMathList& answer, std::array<int, 3>& hashes)
{
    const OptionValues& o = *m_options;
    // Checked before anything is drawn, so an unknown target form leaves the working parts as they
    // were.
    if (o.m_nTargetForm < 0 || o.m_nTargetForm >= OptionValues::kTargetFormCount)
        return false;
    // The chance is rolled anew for each problem, and only for the "either" type. A value type
    // outside the enum ends up in the algebraic branch.
    const bool numeric =
        o.m_nValueType == OptionValues::Numeric
        || (o.m_nValueType == OptionValues::EitherValueType && percentChance(kRewritingNumericOfEitherPercent));
    if (numeric) {
        if (!randomLogTripleNumeric(m_base, m_exponent, m_value, kRewritingLargestBase, kRewritingAllForms,
                                    kRewritingSpoil))
            return false;
    } else {
        bool drawn = false;
        // A draw counts only if it succeeds and is not refused, and the refusal test is skipped
        // after a failed draw, whose parts need not belong together.
        for (int draw = 0; draw < kMaxAlgebraicDraws && !drawn; ++draw)
            drawn = randomLogTripleAlgebraic(m_base, m_exponent, m_value, kRewritingAlgebraicLimit)
                    && !algebraicDrawRefused(m_base, m_exponent, m_value);
        if (!drawn)
            return false;
    }
    // The prompt takes the form that equationList does not use for the answer: with 2, 3, 8 and
    // the exponential target, log_2(8) = 3 is shown and 2^3 = 8 is the answer.
    if (o.m_nTargetForm == OptionValues::ExponentialForm)
        prompt = MMathList(MMathObject(MEquation(MExpression::log(m_base, m_value), m_exponent)));
    else
        prompt = MMathList(MMathObject(MEquation(m_base ^ m_exponent, m_value)));
    answer = equationList(m_base, m_exponent, m_value);
    // The hashes come from the parts and not from the prompt, so one triple gives the same three
    // numbers in both target forms.
    hashes = {int(m_base.hashValue()), int(m_exponent.hashValue()), int(m_value.hashValue())};
    return true;
}

MMathList MRewritingLogsZPCGenerator::equationList(const MExpression& x, const MExpression& y,
                                                   const MExpression& z) const
{
    if (m_options->m_nTargetForm == OptionValues::LogarithmicForm)
        return MMathList(MMathObject(MEquation(MExpression::log(x, z), y)));
    return MMathList(MMathObject(MEquation(x ^ y, z)));
}

MMathList MRewritingLogsZPCGenerator::orderedList(int ordering, const MExpression& p, const MExpression& q,
                                                  const MExpression& r) const
{
    const std::array<const MExpression*, 3> parts = {&p, &q, &r};
    // Clamping keeps the table index within 0 to 4: an ordering of 0 is treated as 2 and one of 9
    // as 6.
    const RewritingOrdering& o =
        kRewritingOrderings[size_t(std::clamp(ordering, kFirstOrdering, kLastOrdering) - kFirstOrdering)];
    return equationList(*parts[size_t(o.x)], *parts[size_t(o.y)], *parts[size_t(o.z)]);
}

void MRewritingLogsZPCGenerator::addPermutedChoices(int& count, MExpQuestion& question)
{
    std::array<int, kRewritingOrderings.size()> orderings = {2, 3, 4, 5, 6};
    shuffleInts(orderings.data(), int(orderings.size()));
    for (int ordering : orderings) {
        if (count >= kChoiceCount)
            break;
        // A choice that is turned down leaves `count` alone, so the next ordering is offered for
        // the same slot. Equal parts make orderings coincide: 2^2 = 4 yields only 2^4 = 2 and 4^2
        // = 2 besides the answer, and buildQuestion has to fill the other slots.
        if (question.setChoice(count, orderedList(ordering, m_base, m_exponent, m_value), false))
            ++count;
    }
}

MMathList MRewritingLogsZPCGenerator::randomWrongChoice()
{
    // Works on copies, so that every offer starts from the drawn parts and not from an earlier
    // offer's changed value.
    const MExpression a = m_base;
    const MExpression b = m_exponent;
    MExpression c = m_value;
    if (b == MExpression(1) && percentChance(kRewritingValueChangePercent))
        c = MExpression(1);
    // For 3^3 = 27 the value becomes the product 9. Where the product already is the value, a
    // random number takes its place.
    if (a == b && percentChance(kRewritingValueChangePercent)) {
        const MExpression product = a * b;
        c = c != product ? product : MExpression(randomIntInRange(0, kRewritingLargestRandomProductValue, false));
    }
    // This tests c as the steps above left it, so a value that has just become 1 or the product
    // can be replaced once more.
    if ((a == b || a == c || b == c) && percentChance(kRewritingValueChangePercent)) {
        if (percentChance(kRewritingTenValuePercent))
            c = MExpression(10);
        else if (percentChance(kRewritingEValuePercent))
            c = MExpression("e");
        else
            c = MExpression(randomIntInRange(0, kRewritingLargestRandomValue, false));
    }
    return orderedList(randomIntInRange(kFirstOrdering, kLastOrdering, false), a, b, c);
}

void MRewritingLogsZPCGenerator::setTexts(MExpQuestion& question)
{
    const OptionValues& o = *m_options;
    if (o.m_nTargetForm < 0 || o.m_nTargetForm >= OptionValues::kTargetFormCount)
        return;
    const RewritingTexts& texts = kRewritingTexts[size_t(o.m_nTargetForm)];
    // A value type out of range gets the empty word, as "either" does. Numeric parts with the
    // exponential target give "Rewriting Numeric Logarithmic Equations in Exponential Form" before
    // fitting.
    const char* word = o.m_nValueType >= 0 && o.m_nValueType < OptionValues::kValueTypeCount
                           ? kRewritingValueTypeWords[size_t(o.m_nValueType)]
                           : "";
    question.setNumberSuffix(CString(texts.label));
    setStandardDirections(CString(texts.directions));
    setDescription(CString::fromQString(setdescriptions::fitted(QStringLiteral("Rewriting ") + QLatin1String(word)
                                                                + QLatin1String(texts.descriptionEnd))));
}

// --- Questions -------------------------------------------------------------------------------

std::unique_ptr<MExpQuestion> MRewritingLogsZPCGenerator::buildQuestion()
{
    MMathList prompt;
    MMathList answer;
    std::array<int, 3> hashes{};
    if (!buildProblem(prompt, answer, hashes))
        return nullptr;

    std::unique_ptr<MExpQuestion> question = startedQuestion({hashes[0], hashes[1], hashes[2], 0, 0, 0}, prompt);
    question->setChoice(0, answer, true);

    int count = 1;
    addPermutedChoices(count, *question);
    // Runs only for slots the permutations left open. A slot that takes no offer within the bound
    // abandons the whole question, and the unique_ptr frees the partly filled one.
    for (; count < kChoiceCount; ++count) {
        bool placed = false;
        for (int offer = 0; offer < m_maxChoiceOffers && !placed; ++offer)
            placed = question->setChoice(count, randomWrongChoice(), false);
        if (!placed)
            return nullptr;
    }

    return finishedQuestion(std::move(question));
}
