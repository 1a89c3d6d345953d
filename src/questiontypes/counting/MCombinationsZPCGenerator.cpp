/*
 * Builds combinations questions: either a listing of every selection, or the value of C(n, r)
 * alone or inside an expression. buildQuestion resets the signature and candidates, runs the
 * builder for the kind and passes the filled m_work to assembleQuestion. The builders and
 * makeWrongCount share m_work, so its size must be set before a builder runs and its answer value
 * before a wrong count is made. A builder that returns false makes buildQuestion return null,
 * which marks that attempt as failed.
 */
#include "questiontypes/counting/MCombinationsZPCGenerator.h"

#include "core/NumericUtilities.h"
#include "core/RandomHelpers.h"
#include "math/expression/MExpression.h"
#include "math/values/MMathObject.h"
#include "model/MExpQuestion.h"
#include "questiontypes/sequences/SequenceGenerators.h"

#include <climits>
#include <tuple>

IMPLEMENT_RUNTIME_CLASS(MCombinationsZPCGenerator, CObject, 1)

namespace combinationsgen {

using Values = MCombinationsZPCOptionValues;

// Indexed by slider position, so position 6 gives size 10. In counting questions half the size
// sets the range of C(n, r), and the full size bounds the number added in a sum.
constexpr std::array<int, 10> kCountingSizes = {4, 5, 6, 7, 8, 9, 10, 15, 20, 25};
constexpr int kOtherSize = 12;
constexpr int kLargestN = 25;

} // namespace combinationsgen

namespace combgen = combinationsgen;

MCombinationsZPCGenerator::MCombinationsZPCGenerator()
{
    pushOptions();
}

MCombinationsZPCGenerator::~MCombinationsZPCGenerator() = default;

MCombinationsZPCGenerator::OptionInts MCombinationsZPCGenerator::clampedOptions(OptionInts values)
{
    // Saved order: multiple choice, size index, kind, expressions.
    values[0] = countingtwins::clampedInt(values[0], 0, 1);
    // The kind is clamped before the size index because the slider's maximum depends on it. In the
    // other order an out-of-range kind would reach sliderMaximum.
    values[2] = countingtwins::clampedInt(values[2], 0, Values::kKindCount - 1);
    values[1] = countingtwins::clampedInt(values[1], 0, countingtwins::sliderMaximum(values[2]));
    values[3] = countingtwins::clampedInt(values[3], 0, 1);
    return values;
}

int MCombinationsZPCGenerator::sizeForSlider(int kind, int sizeIndex)
{
    // Listing has no size table: the position itself is the size, and buildListingQuestion
    // switches on it.
    if (kind == countingtwins::Listing)
        return sizeIndex;
    if (kind == countingtwins::Counting && sizeIndex >= 0 && sizeIndex < int(combgen::kCountingSizes.size()))
        return combgen::kCountingSizes[size_t(sizeIndex)];
    return combgen::kOtherSize;
}

CString MCombinationsZPCGenerator::sizeLabel(int kind, int sizeIndex)
{
    return countingtwins::sizeLabel(kind, sizeIndex, sizeForSlider(kind, sizeIndex));
}

int MCombinationsZPCGenerator::kind() const
{
    return countingtwins::clampedInt(m_options->complexity, 0, Values::kKindCount - 1);
}

int MCombinationsZPCGenerator::sizeForSlider() const
{
    const int k = kind();
    // The index is clamped for the live kind, since a position that counting allows can lie past
    // the end of the listing slider.
    return sizeForSlider(k, countingtwins::clampedInt(m_options->sizeIndex, 0, countingtwins::sliderMaximum(k)));
}

CString MCombinationsZPCGenerator::sizeLabel() const
{
    const int k = kind();
    return sizeLabel(k, countingtwins::clampedInt(m_options->sizeIndex, 0, countingtwins::sliderMaximum(k)));
}

void MCombinationsZPCGenerator::setKindTexts()
{
    const CString label = sizeLabel();
    if (kind() == countingtwins::Listing) {
        setStandardDirections(CString("List all possible combinations."));
        setDescription(CString("List Combinations (") + label + ")");
        return;
    }
    setStandardDirections(CString("Evaluate each expression."));
    setDescription(CString("Calculating nCr (Size ") + label + ")"
                   + (m_options->andExpressions ? " + Expressions of" : ""));
}

bool MCombinationsZPCGenerator::buildListingQuestion()
{
    countingtwins::Scratch& w = m_work;
    // Counting questions put n in this slot, which is at most 25, so 1000 keeps the two kinds of
    // signature apart.
    w.signature[0] = 1000;
    w.signature[1] = countinglistings::chooseListItems(w.items, w.noun);
    // Larger sizes allow longer lists: at most 3 selections for size 0, 6 for size 1, up to 10 for
    // size 2 and 15 for the rest.
    switch (w.size) {
    case 0: {
        static constexpr std::array<std::pair<int, int>, 3> kPairs = {{{2, 2}, {3, 2}, {3, 3}}};
        std::tie(w.n, w.r) = kPairs[size_t(randomOfThree(10, 80))];
        break;
    }
    case 1:
        w.n = 4;
        w.r = 2;
        break;
    case 2: {
        static constexpr std::array<std::pair<int, int>, 3> kPairs = {{{4, 3}, {4, 4}, {5, 2}}};
        std::tie(w.n, w.r) = kPairs[size_t(randomOfThree(45, 10))];
        break;
    }
    default:
        w.n = 6;
        w.r = 2;
        break;
    }
    // Packs both numbers into one slot: 5 items taken 2 at a time give 5002.
    w.signature[2] = w.n * 1000 + w.r;
    countingtwins::buildListing(*this, w, false, true);
    return true;
}

// Values outside the int range are dropped silently, because groupedNumber is given an int.
// Arrangement counts soon outgrow it: 24 items taken 12 at a time have about 1.3 quadrillion.
void MCombinationsZPCGenerator::addCountCandidate(int64_t value)
{
    if (value >= INT_MIN && value <= INT_MAX)
        addCandidate(countingtwins::groupedNumber(int(value)));
}

bool MCombinationsZPCGenerator::buildCountingQuestion()
{
    countingtwins::Scratch& w = m_work;
    // m_work outlives a build and the prompt is filled by appending, so old contents would
    // otherwise stay in front of the new expression.
    w.prompt.removeAll();
    w.answer.removeAll();
    const bool allTaken = percentChance(5);
    const bool oneTaken = percentChance(5);
    // The size picks a window for the count, not n or r directly. Size 10 gives C(24, 5) = 42504
    // as the top and 4250 as the bottom. The halving is integer division, so sizes 4 and 5 share
    // the window 27 to 276.
    const int64_t ceiling = binomialCoefficient(24, w.size / 2);
    const int64_t floor = ceiling / 10;
    int64_t value = 0;
    bool drawn = false;
    // Pairs are redrawn until the count lands in the window. For size 4, C(8, 2) = 28 passes,
    // while C(7, 2) = 21 and C(25, 2) = 300 do not.
    for (int draw = 0; draw < countingtwins::kMaxCountDraws && !drawn; ++draw) {
        w.n = randomIntInRange(2, combgen::kLargestN, false);
        w.r = randomIntInRange(2, w.n, false);
        if (percentChance(20))
            w.r = 1;
        value = binomialCoefficient(w.n, w.r);
        drawn = value > 0 && value >= floor && value <= ceiling && (allTaken || w.n != w.r)
                && (oneTaken || w.r != 1);
    }
    if (!drawn)
        return false;
    w.signature[0] = w.n;
    w.signature[1] = w.r;
    const int64_t arrangements = permutationCount(w.n, w.r);

    const MExpression node = MExpression::comb(MExpression(w.n), MExpression(w.r));
    MExpression shown = node;
    if (m_options->andExpressions && percentChance(50)) {
        // A quotient whose divisor does not come is drawn again as another
        // variant; the rounds are bounded.
        bool placed = false;
        for (int round = 0; round < kMaxVariantRounds && !placed; ++round) {
            const int variant = randomOfThree(40, 30);
            // Overwritten on each round, so the signature names the variant finally placed. The
            // count changes only when a variant is placed, so a failed round hands it on intact.
            w.signature[2] = variant;
            if (variant == 0) {
                const int e = randomIntInRange(-w.size, w.size, true);
                value += e;
                shown = percentChance(50) ? node + MExpression(e) : MExpression(e) + node;
                // The wrong answer gets the same wrapping as the right one: for C(8, 2) + 3 the
                // answer is 31 and this candidate is 56 + 3 = 59.
                addCountCandidate(e + arrangements);
                placed = true;
            } else if (variant == 1) {
                const int m = randomIntInRange(2, 5, false);
                value *= m;
                shown = MExpression(m) * node;
                addCountCandidate(m * arrangements);
                placed = true;
            } else {
                for (int draw = 0; draw < countingtwins::kMaxDivisorDraws && !placed; ++draw) {
                    const int d = randomIntInRange(2, 12, false);
                    // Only a divisor that leaves a whole number is used: 28 accepts 7 and becomes
                    // 4, while 5 is drawn again.
                    if (value % d == 0) {
                        value /= d;
                        shown = node / MExpression(d);
                        addCountCandidate(arrangements / d);
                        placed = true;
                    }
                }
            }
        }
        if (!placed)
            return false;
    }
    // The count is 64-bit up to here; this check keeps the narrowing below from changing it.
    if (value < INT_MIN || value > INT_MAX)
        return false;
    w.answerValue = int(value);
    w.signature[3] = w.answerValue;
    w.prompt.append(MMathObject(shown));
    w.answer = countingtwins::groupedNumber(w.answerValue);
    // Counting arrangements instead of selections.
    if (arrangements > 0)
        addCountCandidate(arrangements);
    return true;
}

// Works from the answer value and size that the last build left in m_work, so a counting question
// has to be built first.
MMathList MCombinationsZPCGenerator::makeWrongCount() const
{
    return countingtwins::makeWrongCount(m_work.answerValue, m_work.size, kWrongCountRounding);
}

std::unique_ptr<MExpQuestion> MCombinationsZPCGenerator::generateQuestion()
{
    return sequencegenerators::firstBuilt(countingtwins::kMaxBuildAttempts, [this] { return buildQuestion(); });
}

std::unique_ptr<MExpQuestion> MCombinationsZPCGenerator::buildQuestion()
{
    const Values& o = *m_options;
    const int k = kind();
    m_work.size = sizeForSlider();
    m_work.signature = {};
    clearCandidates();
    const bool built = k == countingtwins::Listing ? buildListingQuestion() : buildCountingQuestion();
    if (!built)
        return nullptr;
    std::unique_ptr<MExpQuestion> question = countingtwins::assembleQuestion(
        *this, m_work, {kTypeCode, k, o.multipleChoice != 0, answersRevealed()}, kWrongCountRounding);
    if (!question)
        return nullptr;
    // Set only after a question exists, so a failed attempt leaves the current directions and
    // description in place.
    setKindTexts();
    // Samples of options not taken leave the set's spacing alone.
    if (sequencegenerators::panelHoldsSetOptions(*this, *m_options))
        setSpaceAfter(question->spaceAfter());
    return question;
}
