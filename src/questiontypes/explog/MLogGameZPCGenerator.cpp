/*
 * Makes questions that ask for a logarithm in terms of other logarithms that are given. drawGivens
 * picks a base and three numbers, and buildTarget then picks a product or quotient of placeholders
 * for them, from which it derives both the logarithm to find and its answer. The givens must be
 * drawn first, and the prompt and right answer must be taken before any wrong choice is made,
 * because wrong choices come from running buildTarget again over the same working members. The
 * loops that draw are bounded, and when one gives up the question is dropped as null.
 */
#include "questiontypes/explog/MLogGameZPCGenerator.h"

#include "core/NearbyValues.h"
#include "core/NumericUtilities.h"
#include "core/RandomExpressions.h"
#include "core/RandomHelpers.h"
#include "math/display/MApproximation.h"
#include "math/display/MEquation.h"
#include "math/display/MVerticalList.h"
#include "math/values/MMathObject.h"
#include "math/values/MNumber.h"
#include "model/MExpQuestion.h"
#include "questiontypes/SetDescriptions.h"
#include "questiontypes/sequences/SequenceGenerators.h"

#include <algorithm>
#include <cmath>
#include <utility>

IMPLEMENT_RUNTIME_CLASS(MLogGameZPCGenerator, CObject, 1)

namespace {

using LogGameValues = MLogGameZPCOptionValues;

constexpr int kLogGameSimplify = 600;
constexpr int kLogarithmKind = 17;

// The placeholders of the three given numbers and of the base.
constexpr std::array<const char*, MLogGameZPCGenerator::kMaxGivens> kPlaceholderTexts = {"a", "b", "c", "d"};
// Index i means the same given here, in the texts above, in m_givenNumbers and in m_givenValues.
// Index 3 is the base and takes part only while m_nGivenCount is 4.
constexpr std::array<char, MLogGameZPCGenerator::kMaxGivens> kPlaceholderCodes = {'a', 'b', 'c', 'd'};
constexpr int kNumberedGivens = 3;

// Any base: 10 with this chance, else an integer base in 2..9.
constexpr int kTenOfAnyBasePercent = 5;
constexpr int kSmallestBase = 2;
constexpr int kLargestSmallBase = 9;
constexpr int kCommonBase = 10;
// The given numbers.
constexpr int kSmallestGiven = 2;
// Every number from 2 to 12 is divisible by at least one of the primes below, so a given adds at
// least one prime, though perhaps one already counted.
constexpr int kLargestGiven = 12;
// The entries (the givens, and the base as a factor) must be divisible by
// at least as many of these primes as there are entries.
constexpr std::array<int, 5> kGivenPrimes = {2, 3, 5, 7, 11};
// Approximations are to tenths, compared as the tolerance helpers do.
constexpr int kTenths = 10;
constexpr double kIntegerFactor = 400.0;
constexpr double kEqualFactor = 4.0;
// Three letters in order, one of the pool's triples.
const char* const kLetterPool = "ABCABCABCXYZUVWXYZRSTRSTMPQXYZPQR";

// Wrong tenths near the calculator's value.
constexpr double kNearbyStep = 0.1;
constexpr double kNearbyBand = 0.1;
constexpr double kNearbyLower = -999.0;
constexpr double kNearbyUpper = 999.0;
constexpr double kNearbyTieFloor = 0.0;
constexpr int kNearbyLeastSteps = 4;
constexpr int kNearbyChoices = 2;
// With letters, the target with the letters put in is offered half the time.
constexpr int kLetterTargetPercent = 50;

const char* const kLogGameLabel = "Use properties of logarithms: ";
constexpr std::array<const char*, LogGameValues::kGivenCount> kLogGameDirections = {
    "Use the properties of logarithms and the values below to find the logarithm indicated.  Do not use a "
    "calculator to evaluate the logs.",
    "Use the properties of logarithms and the logarithms provided to rewrite each logarithm in terms of the "
    "variables given."};
constexpr std::array<const char*, LogGameValues::kOperationCount> kOperationWords = {"1-Operation", "2-Operations",
                                                                                     "3-Operations"};
constexpr int kMaxDescriptionBytes = 55;

// Works on its own copy, so the caller's expression stays as it was.
MExpression logGameSimplified(MExpression expression)
{
    expression.simplify(kLogGameSimplify);
    return expression;
}

// The value as the decimal on tenths that it is: the sums of tenths of the
// answers carry the binary fractions' last bits.
MExpression logGameTenths(double value)
{
    // + 0.0 turns a rounded -0 into 0.
    return MExpression(MNumber(roundToFraction(value, kTenths) + 0.0));
}

// Replaces the expression by its decimal, for example 1.4000000000000001 by 1.4. When there is no
// finite value it returns false and leaves the expression as it was.
bool roundedToTenths(MExpression& expression)
{
    double value = 0.0;
    if (!expression.evaluate(&value) || !std::isfinite(value))
        return false;
    expression = logGameTenths(value);
    return true;
}

// The given numbers and the base are 2 to 12 and 2 to 10: small enough to
// test for the primes directly.
int primesDividingSome(const std::array<int, MLogGameZPCGenerator::kMaxGivens>& entries, int count)
{
    // Counts primes, not entries: the break makes a prime count once however many entries it
    // divides. For 4, 6 and 9 the result is 2, from the primes 2 and 3.
    int primes = 0;
    for (int prime : kGivenPrimes) {
        for (int i = 0; i < count; ++i) {
            if (entries[size_t(i)] % prime == 0) {
                ++primes;
                break;
            }
        }
    }
    return primes;
}

} // namespace

MLogGameZPCGenerator::MLogGameZPCGenerator()
{
    // The placeholders are simplified once here and reused by buildTarget, both to form targets
    // and to find their logarithms in the expanded answer.
    for (size_t i = 0; i < m_placeholders.size(); ++i)
        m_placeholders[i] = logGameSimplified(MExpression(kPlaceholderTexts[i]));
    m_target = MExpression(-1);
    m_logToFind = MExpression(-1);
    m_answer = MExpression(-1);
    pushOptions();
}

MLogGameZPCGenerator::~MLogGameZPCGenerator() = default;

// Both drawing steps ask this first, since the options are read live and may have changed since
// the last question.
bool MLogGameZPCGenerator::liveOptionsAreValid() const
{
    return optionsAreValid(optionfields::read(*m_options, OptionValues::kFields));
}

// A budget of 0 makes its step fail at once: no givens, no target, or no round of further wrong
// choices.
void MLogGameZPCGenerator::setBudgetsForTesting(int givenDraws, int targetDraws, int wrongChoiceRounds)
{
    m_maxGivenDraws = givenDraws;
    m_maxTargetDraws = targetDraws;
    m_maxWrongChoiceRounds = wrongChoiceRounds;
}

// --- Givens ----------------------------------------------------------------------------------

bool MLogGameZPCGenerator::drawGivenNumber(int index)
{
    // Draws until the number neither divides nor is a multiple of the base or of an earlier given.
    // In base 10, 2, 5 and 10 are refused; once 4 is taken, 8 and 12 are refused too. Equal
    // numbers divide each other, so duplicates are ruled out by the same test.
    for (int draw = 0; draw < kMaxNumberDraws; ++draw) {
        const int n = randomIntInRange(kSmallestGiven, kLargestGiven, false);
        bool divides = dividesEitherWay(n, m_nBaseValue);
        // Reads the slots below index, so the givens must be drawn in the order 0, 1, 2.
        for (int earlier = 0; earlier < index && !divides; ++earlier)
            divides = dividesEitherWay(n, m_givenNumbers[size_t(earlier)]);
        if (!divides) {
            m_givenNumbers[size_t(index)] = n;
            return true;
        }
        ++m_drawCounts.redrawnNumbers;
    }
    return false;
}

// With approximations it also fills values with the rounded logarithms, which drawGivens then
// uses. They are complete only when the result is true; a refusal can leave some of them
// overwritten. With letters, values is not touched.
bool MLogGameZPCGenerator::givenNumbersPass(std::array<double, 3>& values) const
{
    const OptionValues& o = *m_options;
    const int a = m_givenNumbers[0];
    const int b = m_givenNumbers[1];
    const int c = m_givenNumbers[2];
    // At least one pair must share a factor: 4, 9, 7 is refused, while 4, 6, 7 goes on because 4
    // and 6 share 2.
    if (gcd(a, b) == 1 && gcd(a, c) == 1 && gcd(b, c) == 1)
        return false;
    // The base is stored in the last slot in either case, but entryCount leaves it out unless it
    // serves as a factor.
    std::array<int, kMaxGivens> entries = {a, b, c, m_nBaseValue};
    const int entryCount = o.m_bBaseAsFactor ? kMaxGivens : kNumberedGivens;
    // For 4, 6, 7 with base 10 as a factor the primes are 2, 3, 5 and 7, four for four entries, so
    // the set passes. With 9 in place of 7 there are three, and it is refused.
    if (primesDividingSome(entries, entryCount) < entryCount)
        return false;
    if (o.m_nGiven != OptionValues::Approximations)
        return true;
    for (int i = 0; i < kNumberedGivens; ++i) {
        // Change of base, then rounding to tenths. The tests below use the rounded value, since
        // that is what the student sees.
        const double v = roundToFraction(std::log(double(m_givenNumbers[size_t(i)])) / std::log(double(m_nBaseValue)),
                                         kTenths);
        // In base 10, 9 has the logarithm 0.954, which rounds to 1.0 and is refused.
        if (isNearInteger(v, kIntegerFactor))
            return false;
        // Two givens must not show the same decimal. In base 10, 6 and 7 both round to 0.8, so a
        // set holding them is refused. The earlier slots were filled in this same call.
        for (int earlier = 0; earlier < i; ++earlier) {
            if (nearlyEqual(v, values[size_t(earlier)], kEqualFactor))
                return false;
        }
        values[size_t(i)] = v;
    }
    return true;
}

// Draws the base and all three numbers afresh after each refusal. The base and the numbers are
// overwritten along the way, so after a false result they belong to no accepted set.
bool MLogGameZPCGenerator::drawGivens()
{
    const OptionValues& o = *m_options;
    if (!liveOptionsAreValid())
        return false;
    std::array<double, kNumberedGivens> approximations{};
    for (int draw = 0; draw < m_maxGivenDraws; ++draw) {
        if (o.m_nBase == OptionValues::BaseTen || percentChance(kTenOfAnyBasePercent))
            m_nBaseValue = kCommonBase;
        else
            m_nBaseValue = randomIntInRange(kSmallestBase, kLargestSmallBase, false);
        bool drawn = true;
        for (int i = 0; i < kNumberedGivens && drawn; ++i)
            drawn = drawGivenNumber(i);
        // A number without an admissible value is no draw of the givens:
        // the base is drawn again with the rest.
        if (!drawn || !givenNumbersPass(approximations)) {
            ++m_drawCounts.rejectedGivens;
            continue;
        }
        ++m_drawCounts.acceptedGivens;
        // buildTarget picks its placeholders below this count, so the base can enter a target only
        // when it is 4.
        m_nGivenCount = o.m_bBaseAsFactor ? kMaxGivens : kNumberedGivens;
        m_givenNumbers[3] = o.m_bBaseAsFactor ? m_nBaseValue : 0;
        // The logarithm of the base to itself is 1. It has to be set again for every question,
        // because addFirstWrongChoices puts the base's number here.
        m_givenValues[3] = MExpression(1);
        if (o.m_nGiven == OptionValues::Approximations) {
            for (int i = 0; i < kNumberedGivens; ++i)
                m_givenValues[size_t(i)] = logGameTenths(approximations[size_t(i)]);
        } else {
            randomVariableTriple(m_givenValues[0], m_givenValues[1], m_givenValues[2], kLetterPool);
        }
        return true;
    }
    return false;
}

// --- Targets ---------------------------------------------------------------------------------

bool MLogGameZPCGenerator::buildTarget()
{
    // Draws a form and its placeholders until the target suits. Rejected draws also write
    // m_target, m_logToFind and m_answer, so these may be used only after a true result.
    const OptionValues& o = *m_options;
    if (!liveOptionsAreValid() || m_nGivenCount < kNumberedGivens || m_nGivenCount > kMaxGivens)
        return false;
    const int k = m_nGivenCount;
    const MExpression base(m_nBaseValue);
    const MExpression two(2);
    const MExpression one(1);
    for (int draw = 0; draw < m_maxTargetDraws; ++draw) {
        std::array<int, 5> index{};
        // These three are independent and may coincide: p0 · p1 can come out as a · a.
        for (int i = 0; i < 3; ++i)
            index[size_t(i)] = randomIntInRange(1, k, false) - 1;
        bool drawn = false;
        // p3 stands below p0 in the quotients, so it must differ from it, or a / a would cancel.
        for (int tries = 0; tries < kMaxIndexDraws && !drawn; ++tries) {
            index[3] = randomIntInRange(1, k, false) - 1;
            drawn = index[3] != index[0];
        }
        if (!drawn)
            return false;
        drawn = false;
        // p4 divides products of p0 and p1 and must differ from both. With at least three
        // placeholders one is left to find, so running out of tries takes bad luck, and it ends
        // the whole call.
        for (int tries = 0; tries < kMaxIndexDraws && !drawn; ++tries) {
            index[4] = randomIntInRange(1, k, false) - 1;
            drawn = index[4] != index[0] && index[4] != index[1];
        }
        if (!drawn)
            return false;
        const MExpression& p0 = m_placeholders[size_t(index[0])];
        const MExpression& p1 = m_placeholders[size_t(index[1])];
        const MExpression& p2 = m_placeholders[size_t(index[2])];
        const MExpression& p3 = m_placeholders[size_t(index[3])];
        const MExpression& p4 = m_placeholders[size_t(index[4])];

        // Marks the forms meant to hold a single placeholder, which the test for two different
        // ones below must let through.
        bool singlePlaceholder = false;
        switch (o.m_nOperations) {
        // The option counts from 0, so this case holds the targets of one operation.
        case 0:
            switch (randomIntInRange(1, 5, false)) {
            case 1: m_target = p0 * p1; break;
            case 2: m_target = p0 ^ two; singlePlaceholder = true; break;
            case 3: m_target = p0 / p3; break;
            case 4: m_target = one / p0; singlePlaceholder = true; break;
            default: m_target = one / (p0 ^ two); singlePlaceholder = true; break;
            }
            break;
        case 1:
            switch (randomIntInRange(1, 6, false)) {
            case 1: m_target = (p0 * p1) * p2; break;
            case 2: m_target = (p0 * p1) / p4; break;
            case 3: m_target = p0 / (p3 * p4); break;
            case 4: m_target = p0 * (p1 ^ two); break;
            case 5: m_target = p0 / (p3 ^ two); break;
            default: m_target = (p0 ^ two) / p3; break;
            }
            break;
        default:
            switch (randomIntInRange(1, 6, false)) {
            case 1: m_target = (p0 * p1) * (p2 ^ two); break;
            case 2: m_target = (p0 * (p1 ^ two)) / p4; break;
            case 3: m_target = (p0 * p1) / (p4 ^ two); break;
            case 4: m_target = p0 / (p3 * (p4 ^ two)); break;
            case 5: m_target = (p0 ^ two) / (p3 * p4); break;
            default: m_target = one / ((p0 * p1) * p2); break;
            }
            break;
        }
        m_target.simplify(kLogGameSimplify);

        // Finds out whether a numbered given, and not just the base, is in the target. With the
        // base as a factor, d² would ask for the logarithm of the base squared, which is 2
        // whatever the givens are.
        bool numbered = false;
        int present = 0;
        for (int i = 0; i < k; ++i) {
            if (m_target.containsVariable(kPlaceholderCodes[size_t(i)])) {
                ++present;
                numbered = numbered || i < kNumberedGivens;
            }
        }
        // A product that came out as a · a has one placeholder and no mark, so it is refused here;
        // the square has its own form above.
        const bool passes = numbered && (singlePlaceholder || present >= 2);

        // Puts the numbers in for the placeholders: a · b with 4 and 6 becomes 24, and the
        // question asks for the logarithm of 24.
        MExpression number = m_target;
        for (int i = 0; i < k; ++i)
            number.substitute(kPlaceholderCodes[size_t(i)], MExpression(m_givenNumbers[size_t(i)]), false);
        m_logToFind = MExpression::log(base, number);
        m_logToFind.simplify(kLogGameSimplify);

        // The expansion must come before the replacement, which looks for logarithms of single
        // placeholders. In base 10, log(a · b) becomes log a + log b, and with 4 and 6 that is 0.6
        // + 0.8 = 1.4.
        m_answer = MExpression::log(base, m_target);
        m_answer.expandLogarithms();
        for (int i = 0; i < k; ++i)
            m_answer.replaceAll(MExpression::log(base, m_placeholders[size_t(i)]), m_givenValues[size_t(i)]);
        m_answer.simplify(kLogGameSimplify);
        // A sum of tenths in binary fractions is a tenth and some last
        // bits, which the typed text would show.
        if (o.m_nGiven == OptionValues::Approximations)
            roundedToTenths(m_answer);

        MExpression logarithm;
        // Some logarithm must be left to find. In base 6, for instance, 4 · 9 = 36 has the plain
        // value 2, and a target that simplifies to a number is drawn again.
        if (passes && m_logToFind.findKind(kLogarithmKind, logarithm, false))
            return true;
    }
    return false;
}

// Shows the slip of putting the given logarithms into the product itself instead of adding them.
// For a · b with 0.6 and 0.8 it gives 0.48, rounded to 0.5, where the answer is 1.4.
MExpression MLogGameZPCGenerator::targetWithValues() const
{
    MExpression combined = m_target;
    for (int i = 0; i < m_nGivenCount; ++i)
        combined.substitute(kPlaceholderCodes[size_t(i)], m_givenValues[size_t(i)], false);
    combined.simplify(kLogGameSimplify);
    if (m_options->m_nGiven == OptionValues::Approximations)
        roundedToTenths(combined);
    return combined;
}

// --- Prompt and texts ------------------------------------------------------------------------

MMathList MLogGameZPCGenerator::promptList() const
{
    // Needs a finished target: without the extra-information option, a given that the target
    // doesn't use is left out. The loop ends at the three numbers, so the base's own logarithm
    // isn't listed even when the target uses it.
    const OptionValues& o = *m_options;
    const MExpression base(m_nBaseValue);
    MVerticalList lines;
    for (int i = 0; i < kNumberedGivens; ++i) {
        if (!o.m_bExtraInfo && !m_target.containsVariable(kPlaceholderCodes[size_t(i)]))
            continue;
        const MExpression given = MExpression::log(base, MExpression(m_givenNumbers[size_t(i)]));
        if (o.m_nGiven == OptionValues::Approximations)
            lines.appendItemLine(MMathObject(MApproximation(given, m_givenValues[size_t(i)])));
        else
            lines.appendItemLine(MMathObject(MEquation(given, m_givenValues[size_t(i)])));
    }
    MMathList find(MMathObject(CString("Find ")));
    find.append(MMathObject(m_logToFind));
    lines.appendLine(find);
    return MMathList(MMathObject(lines));
}

void MLogGameZPCGenerator::setTexts(MExpQuestion& question)
{
    const OptionValues& o = *m_options;
    question.setNumberSuffix(CString(kLogGameLabel));
    // The range test guards the array access; a value outside it leaves the directions as they
    // were.
    if (o.m_nGiven >= 0 && o.m_nGiven < OptionValues::kGivenCount)
        setStandardDirections(CString(kLogGameDirections[size_t(o.m_nGiven)]));
    if (o.m_nOperations < 0 || o.m_nOperations >= OptionValues::kOperationCount)
        return;
    const QString description = QStringLiteral("Rewriting ")
                                + (o.m_nBase == OptionValues::BaseTen ? QStringLiteral("Common ") : QString())
                                + QStringLiteral("Logarithms in Terms of Another (")
                                + QLatin1String(kOperationWords[size_t(o.m_nOperations)]) + QLatin1Char(')');
    // The limit matters: with "Common " and "3-Operations" the text has 62 bytes against the 55
    // allowed, while without "Common " it has exactly 55.
    setDescription(CString::fromQString(setdescriptions::fitted(description, kMaxDescriptionBytes)));
}

// --- Questions -------------------------------------------------------------------------------

std::unique_ptr<MExpQuestion> MLogGameZPCGenerator::buildQuestion()
{
    // The order is required: buildTarget works on the givens, and the short circuit skips it when
    // they could not be drawn.
    if (!drawGivens() || !buildTarget())
        return nullptr;
    // Prompt and answer are taken now, since the wrong choices below overwrite the members they
    // are made from.
    const MMathList prompt = promptList();
    const MMathList answer{MMathObject(m_answer)};

    // Sorts copies, so the same three numbers drawn in another order give the same signature
    // entries. The members keep their order, which ties them to their placeholders and values.
    int a = m_givenNumbers[0];
    int b = m_givenNumbers[1];
    int c = m_givenNumbers[2];
    sort3Ints(a, b, c);
    std::unique_ptr<MExpQuestion> question =
        startedQuestion({m_nBaseValue, a, b, c, int(m_logToFind.hashValue()), 0}, prompt);
    question->setChoice(0, answer, true);

    int next = 1;
    addFirstWrongChoices(next, *question);
    // A round may add nothing when the question refuses its offers, so the rounds are bounded. A
    // question that can't fill its choices is given up as a whole.
    for (int round = 0; next < kChoiceCount; ++round) {
        if (round >= m_maxWrongChoiceRounds || !addMoreWrongChoices(next, *question))
            return nullptr;
    }

    return finishedQuestion(std::move(question));
}

void MLogGameZPCGenerator::addFirstWrongChoices(int& next, MExpQuestion& question)
{
    const OptionValues& o = *m_options;
    // next moves on only when the question takes the choice, so a refused offer leaves no gap.
    auto offer = [&](const MExpression& choice) {
        if (next < kChoiceCount && question.setChoiceObject(next, MMathObject(choice), false))
            ++next;
    };
    // From here on the base's own logarithm is taken to be the base: a
    // student's slip that the later wrong answers show.
    m_givenValues[3] = MExpression(m_nBaseValue);
    if (o.m_nGiven == OptionValues::Approximations) {
        // What a calculator gives, to tenths, and two tenths near it.
        if (roundedToTenths(m_logToFind)) {
            offer(m_logToFind);
            double calculated = 0.0;
            m_logToFind.evaluate(&calculated);
            for (int i = 0; i < kNearbyChoices; ++i) {
                const double nearby = randomNearbyValue(calculated, kNearbyStep, kNearbyBand, kNearbyLower,
                                                        kNearbyUpper, false, kNearbyTieFloor, kNearbyLeastSteps);
                offer(logGameTenths(nearby));
            }
        }
    }
    // At this point m_target is still the one asked about, so this choice shows the slip on the
    // question itself, not on another target.
    if (o.m_nGiven == OptionValues::Approximations || percentChance(kLetterTargetPercent))
        offer(targetWithValues());
}

bool MLogGameZPCGenerator::addMoreWrongChoices(int& next, MExpQuestion& question)
{
    // Takes a new target for the same givens, so its answer is built from the same numbers but
    // belongs to another question. The base's slot now holds the base's number: in base 10, d · a
    // with a worth 0.6 gives 10.6 instead of 1.6.
    if (!buildTarget())
        return false;
    // 1 offers the new target's answer, 3 the target with the values put in, and 2 both. The
    // second offer checks the count again because the first may have filled the last slot.
    const int r = randomIntInRange(1, 3, false);
    if (r <= 2 && next < kChoiceCount && question.setChoice(next, MMathList(MMathObject(m_answer)), false))
        ++next;
    if (r >= 2 && next < kChoiceCount && question.setChoiceObject(next, MMathObject(targetWithValues()), false))
        ++next;
    // True means that a target was found, not that a choice was added; the caller sees that from
    // next.
    return true;
}
