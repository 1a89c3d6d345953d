/*
 * Generates questions on finite series: writing a sigma sum out, evaluating it, or recovering the
 * sigma form from its terms. A build draws a summand and bounds, expands and evaluates the sum,
 * takes prompt, answer and signature from that, and then fills the wrong choices, first with near
 * misses of the answer and then with random ones. The bounds, summand, summation, expansion and
 * value are members that the random wrong choices overwrite, so whatever describes the right
 * answer must be taken before they start. Only m_answerValue and the saved bounds still describe
 * the original problem after that.
 */
#include "questiontypes/sequences/MGeneralSeriesZPCGenerator.h"

#include "core/CArchive.h"
#include "core/RandomHelpers.h"
#include "math/display/MEquation.h"
#include "math/display/MMathList.h"
#include "math/values/MMathObject.h"
#include "questiontypes/sequences/MGeneralSeriesZPCOptions.h"
#include "questiontypes/sequences/SequenceGenerators.h"

#include <cmath>
#include <utility>

IMPLEMENT_RUNTIME_CLASS(MGeneralSeriesZPCGenerator, CObject, 1)

namespace generalseries {

using Panel = MGeneralSeriesZPCOptionValues;

// The largest value of each option in saved order; all start at 0.

struct KindTexts
{
    const char* leadIn;
    const char* directions;
    const char* description;
};
// Indexed by m_nKind, so the rows must stay in the numeric order of the kinds.
constexpr std::array<KindTexts, Panel::kKindCount> kKindTexts = {{
    {"Write as a sum: ", "Rewrite each series as a sum.", "General Series: Expanding from Sigma Notation"},
    {"Evaluate: ", "Evaluate each series.", "Evaluating General Series"},
    {"Write using sigma notation: ", "Rewrite each series using sigma notation.",
     "Writing General Series Using Sigma Notation"},
}};

MMathList itemList(const MExpression& expression)
{
    return MMathList(MMathObject(expression));
}

// The value of a constant expression; none when it is undefined.
std::optional<double> valueOf(const MExpression& expression)
{
    // Starting from NAN means that a value left unwritten fails the isfinite test, just as an
    // infinite result does.
    double value = NAN;
    if (!expression.isValid() || !expression.evaluate(&value) || !std::isfinite(value))
        return std::nullopt;
    return value;
}

bool sameValue(double a, double b)
{
    // The tolerance is relative for large numbers and absolute for small ones: 5e-6 when a is
    // 5000, but 1e-9 when a is 0.2. This absorbs rounding between sums added up in different ways.
    return std::fabs(a - b) <= 1e-9 * std::max(1.0, std::fabs(a));
}

// The lower index when it may be 0 or 1 (long sums).
int zeroOrOneStart(bool startAtOne)
{
    if (startAtOne)
        return 1;
    return percentChance(50) ? 1 : 0;
}

} // namespace generalseries

namespace genser = generalseries;

MGeneralSeriesZPCGenerator::MGeneralSeriesZPCGenerator()
{
    pushOptions();
}

MGeneralSeriesZPCGenerator::~MGeneralSeriesZPCGenerator() = default;

int MGeneralSeriesZPCGenerator::takenSpacing() const
{
    // Free response keeps the set's spacing.
    return m_fields.m_bMultipleChoice ? kMultipleChoiceSpacing : spaceTrailing();
}

// Gives no value when the bounds are not an integer range, the expansion fails or a term is
// undefined. offerChoice accepts such a series only when the question asks for sigma notation.
std::optional<double> MGeneralSeriesZPCGenerator::seriesValue(const MSummation& series)
{
    MExpression sum;
    if (!series.hasIntegerRange() || !series.expand(sum, MExpression::CommandSimplify, false))
        return std::nullopt;
    return genser::valueOf(sum);
}

MSummation MGeneralSeriesZPCGenerator::seriesFrom(int start, int end) const
{
    // Takes the bounds as arguments but the index letter and summand from the members, so a caller
    // can try other bounds on the current summand without disturbing m_nStart and m_nEnd.
    return MSummation(MEquation(m_indexVariable, MExpression(start)), MExpression(end), m_summand);
}

// Moves a range that starts at 0 to a start from 1 to 5, for summands that divide by the index. A
// start already above 0 is left alone.
bool MGeneralSeriesZPCGenerator::startFix()
{
    if (m_nStart > 0)
        return true;
    // The end must be at least 4 for any start to pass the test below. A range 0 to 3 becomes 0 to
    // 4, and then only a start of 1 is accepted, since 1 + 2 < 4 but 2 + 2 is not.
    if (m_nEnd <= 3)
        m_nEnd = 4;
    for (int draw = 0; draw < kMaxDraws; ++draw) {
        m_nStart = pickWeighted5(30, 10, 10, 10, 15, 1, 2, 3, 4, 5);
        // Accepting only a start more than two below the end leaves at least four terms.
        if (m_nStart + 2 < m_nEnd)
            return true;
        ++m_nRejectedDraws;
    }
    return false;
}

// Draws m_nStart, m_nEnd and m_summand together; m_indexVariable must be set first. It returns
// false only when a summand that divides by the index finds no usable start.
bool MGeneralSeriesZPCGenerator::buildSummand()
{
    const genser::Panel& o = *m_options;
    const bool evaluate = o.m_nKind == genser::Panel::Evaluate;
    const MExpression& k = m_indexVariable;

    // A long sum ends either at 12 to 20 or at a multiple of 5 from 15 to 50. It returns at once,
    // since a plain index needs neither simplifying nor a start above 0.
    if (evaluate && o.m_bLongLinearSums && percentChance(25)) {
        m_nStart = genser::zeroOrOneStart(o.m_bStartAtOne != 0);
        m_nEnd = percentChance(50) ? randomIntInRange(12, 20, false) : randomIntInRange(3, 10, false) * 5;
        m_summand = k;
        return true;
    }
    // Reached only when the linear case was not taken. With both options on, its share is a
    // quarter of the remaining 75 percent, or 18.75 percent. The multiples of 5 stop at 40 here.
    if (evaluate && o.m_bLongQuadraticSums && percentChance(25)) {
        m_nStart = genser::zeroOrOneStart(o.m_bStartAtOne != 0);
        m_nEnd = percentChance(50) ? randomIntInRange(12, 20, false) : randomIntInRange(3, 8, false) * 5;
        m_summand = k ^ MExpression(2);
        return true;
    }

    m_nStart = o.m_bStartAtOne ? 1 : pickWeighted6(30, 30, 10, 10, 10, 15, 0, 1, 2, 3, 4, 5);
    // The offset is one less than the number of terms: evaluated sums start out with 5 to 7 terms,
    // the other kinds with 4 to 6. startFix may change that count later.
    m_nEnd = m_nStart + (evaluate ? randomIntInRange(4, 6, false) : randomIntInRange(3, 5, false));
    // Questions that ask for sigma notation use only this first family, whose terms are simple in
    // form; the other kinds use it 30 percent of the time.
    const bool familyA = o.m_nKind == genser::Panel::Write || percentChance(30);
    bool reciprocal = false;
    int command = MExpression::CommandSimplify;
    if (familyA) {
        // The negative cases are the ones with a division, so leaving them out keeps every term an
        // integer.
        int m = o.m_bIntegersOnly ? randomIntInRange(1, 5, false) : randomIntInRange(-4, 5, true);
        // c^k grows too fast from a later start.
        if (m == 5 && m_nStart > 1)
            m = randomIntInRange(1, 4, false);
        switch (m) {
        case 1:
            m_summand = k;
            break;
        case 2:
            m_summand = k * k;
            break;
        case 3:
            m_summand = MExpression(randomIntInRange(2, 5, false)) * k;
            break;
        case 4:
            m_summand = k + MExpression(randomIntInRange(1, 6, false) * 100);
            break;
        case 5:
            m_summand = MExpression(randomIntInRange(2, 5, false)) ^ k;
            break;
        case -1:
            m_summand = MExpression(1) / k;
            reciprocal = true;
            break;
        case -2:
            m_summand = MExpression(randomIntInRange(2, 10, false)) / k;
            reciprocal = true;
            break;
        case -3:
            // Not marked as reciprocal, because at index 0 the denominator is 1 and the term is
            // simply 0. The default case below is also defined there, as c^0 is 1.
            m_summand = k / (k + MExpression(1));
            break;
        default:
            m_summand = MExpression(1) / (MExpression(randomIntInRange(2, 5, false)) ^ k);
            break;
        }
    } else {
        const int m = o.m_bIntegersOnly ? randomIntInRange(1, 4, false) : randomIntInRange(-2, 4, true);
        auto tensOrHundreds = [] {
            return percentChance(50) ? randomIntInRange(1, 5, false) * 10 : randomIntInRange(1, 5, false) * 100;
        };
        switch (m) {
        case 1:
            m_summand = k * (k + MExpression(randomIntInRange(-2, 2, true)));
            command = MExpression::CommandNormalForm;
            break;
        case 2: {
            const int c = randomIntInRange(2, 5, false);
            const int d = randomIntInRange(-4, 4, false);
            m_summand = MExpression(c) * k * k + MExpression(d);
            break;
        }
        case 3:
            m_summand = MExpression(tensOrHundreds()) - k;
            break;
        case 4:
            m_summand = MExpression(tensOrHundreds()) - k * k;
            break;
        case -1:
            m_summand = k + MExpression(1) / k;
            reciprocal = true;
            break;
        default:
            // A multiple of 30 divides evenly by many small indices: 60 / k for k from 1 to 6
            // gives 60, 30, 20, 15, 12 and 10.
            m_summand = MExpression(randomIntInRange(2, 10, false) * 30) / k;
            reciprocal = true;
            break;
        }
    }
    // A reciprocal term never meets the index 0.
    if (reciprocal && !startFix())
        return false;
    m_summand.simplify(command);
    return true;
}

// Draws one problem and fills the three outputs only on success. A failed draw returns false and
// leaves it to the caller to try again.
bool MGeneralSeriesZPCGenerator::buildProblem(MMathList& prompt, MMathList& answer, std::array<int, 3>& signature)
{
    const genser::Panel& o = *m_options;
    if (o.m_nKind < 0 || o.m_nKind >= genser::Panel::kKindCount)
        return false;
    const char letter[2] = {randomVariableLetter("makn"), '\0'};
    m_indexVariable = MExpression(letter);
    if (!buildSummand()) {
        ++m_nRejectedDraws;
        return false;
    }
    // Kept as a member because the near-miss choices expand variants of this same sum.
    m_summation = seriesFrom(m_nStart, m_nEnd);
    if (!m_summation.expand(m_expandedSum, MExpression::CommandSimplify, true) || !m_expandedSum.isValid()) {
        ++m_nRejectedDraws;
        return false;
    }
    m_value = simplified(m_expandedSum);
    // A problem without a finite value is dropped even when the question never shows the value,
    // because offerChoice compares wrong choices with it. Every accepted problem therefore has
    // m_answerValue set, which buildQuestion relies on when it dereferences it.
    m_answerValue = genser::valueOf(m_value);
    if (!m_answerValue) {
        ++m_nRejectedDraws;
        return false;
    }
    ++m_nAcceptedDraws;
    // Sigma questions show the expansion and ask for the summation; the other two kinds show the
    // summation. makeAnswer supplies the matching half and needs the expansion and value computed
    // above.
    prompt = o.m_nKind == genser::Panel::Write ? genser::itemList(m_expandedSum) : genser::itemList(MExpression(m_summation));
    answer = makeAnswer();
    // Taken now because later wrong choices may replace the bounds and the summand.
    signature = {m_nStart, m_nEnd, int(m_summand.hashValue())};
    return true;
}

MMathList MGeneralSeriesZPCGenerator::makeAnswer() const
{
    switch (m_options->m_nKind) {
    case genser::Panel::Expand:
        return genser::itemList(m_expandedSum);
    case genser::Panel::Evaluate:
        return genser::itemList(m_value);
    default:
        return genser::itemList(MExpression(m_summation));
    }
}

void MGeneralSeriesZPCGenerator::setQuestionTexts(MExpQuestion& question)
{
    const int kind = m_options->m_nKind;
    if (kind < 0 || kind >= genser::Panel::kKindCount)
        return;
    const genser::KindTexts& texts = genser::kKindTexts[size_t(kind)];
    setStandardDirections(CString(texts.directions));
    setDescription(CString(texts.description));
    question.setNumberSuffix(CString(texts.leadIn));
}

// The single gate for wrong choices: it places a choice at the index and returns true, or returns
// false so that the caller can use the same slot again. Comparing values catches choices that look
// different but are right, such as k summed from 0 to 4 and from 1 to 4, both 10.
bool MGeneralSeriesZPCGenerator::offerChoice(MExpQuestion& question, int index, const MMathList& choice,
                                             std::optional<double> value)
{
    const int kind = m_options->m_nKind;
    // A sum written out or evaluated always has a value; a sigma choice may
    // run backwards.
    if (!value && kind != genser::Panel::Write)
        return false;
    // A series of the answer's value is right as well (a term that
    // vanishes at an added index 0, or at a dropped last index).
    if (value && m_answerValue && genser::sameValue(*value, *m_answerValue))
        return false;
    // The value is known to be present here, since the first test turned away a missing one for
    // this kind. Two evaluated choices with the same number would look identical, so earlier
    // values are compared as well.
    if (kind == genser::Panel::Evaluate) {
        for (double seen : m_choiceValues) {
            if (genser::sameValue(seen, *value))
                return false;
        }
    }
    if (!question.setChoice(index, choice, false))
        return false;
    // Recorded only after the choice has been placed, so a rejected one does not block later
    // values.
    if (value)
        m_choiceValues.push_back(*value);
    return true;
}

// Offers choices that follow from likely slips with the bounds, starting at index next, and
// returns the first index still free. It must run before randomWrongChoice, which reads the bounds
// saved at its end.
int MGeneralSeriesZPCGenerator::addSpecialWrongChoices(MExpQuestion& question, int next)
{
    const int kind = m_options->m_nKind;
    // The index moves on only when a choice is accepted, and offers made once all slots are full
    // have no effect.
    auto offer = [this, &question, &next](const MMathList& choice, std::optional<double> value) {
        if (next < kChoiceCount && offerChoice(question, next, choice, value))
            ++next;
    };
    auto offerSigma = [this, &offer](int start, int end) {
        const MSummation series = seriesFrom(start, end);
        offer(genser::itemList(MExpression(series)), seriesValue(series));
    };

    for (int mode : {MSummation::VariantFirstAndLast, MSummation::VariantFromOne, MSummation::VariantShifted}) {
        MExpression variant;
        // Each variant that expands is still skipped 30 percent of the time, so the same set of
        // near misses does not turn up in every question.
        if (!m_summation.expandVariant(variant, mode, MExpression::CommandSimplify, true) || percentChance(30))
            continue;
        if (kind == genser::Panel::Expand)
            offer(genser::itemList(variant), genser::valueOf(variant));
        else if (kind == genser::Panel::Evaluate)
            offer(genser::itemList(simplified(variant)), genser::valueOf(variant));
    }

    if (kind == genser::Panel::Expand) {
        m_nSavedStart = m_nStart;
        m_nSavedEnd = m_nEnd;
        for (int copy = 0; copy < 2; ++copy) {
            bool shifted = false;
            for (int draw = 0; draw < kMaxDraws && !shifted; ++draw) {
                // The start is held at 1 or more, so a summand that divides by the index stays
                // defined. From 3 to 7, moves of +1 and -1 give 4 to 6, which has three terms and
                // is accepted.
                m_nStart = std::max(1, m_nSavedStart + randomIntInRange(-2, 2, false));
                m_nEnd = m_nSavedEnd + randomIntInRange(-2, 2, false);
                const int terms = m_nEnd - m_nStart + 1;
                shifted = (m_nStart != m_nSavedStart || m_nEnd != m_nSavedEnd) && terms >= 2 && terms <= 5;
            }
            MExpression expanded;
            if (shifted && seriesFrom(m_nStart, m_nEnd).expand(expanded, MExpression::CommandSimplify, true))
                offer(genser::itemList(expanded), genser::valueOf(expanded));
        }
        // Without this the shifted bounds would be saved below as if they were the original ones.
        m_nStart = m_nSavedStart;
        m_nEnd = m_nSavedEnd;
    } else if (kind == genser::Panel::Evaluate) {
        // Stops one term early or one term late: for k from 1 to 4, whose sum is 10, these give 6
        // and 15.
        for (int end : {m_nEnd - 1, m_nEnd + 1}) {
            MExpression expanded;
            if (percentChance(80) && seriesFrom(m_nStart, end).expand(expanded, MExpression::CommandSimplify, true)) {
                const MExpression value = simplified(expanded);
                offer(genser::itemList(value), genser::valueOf(value));
            }
        }
    } else {
        // Confuses the number of terms with the upper index. The range 3 to 7 has five terms, so
        // the offers are 3 to 5, 1 to 7 and 1 to 5. With a start of 1 the count equals the end,
        // and offerChoice rejects the first offer as the answer itself.
        const int terms = m_nEnd - m_nStart + 1;
        if (percentChance(65))
            offerSigma(m_nStart, terms);
        if (m_nStart != 1) {
            if (percentChance(65))
                offerSigma(1, m_nEnd);
            if (percentChance(65))
                offerSigma(1, terms);
        }
        if (percentChance(65)) {
            const int start = randomIntInRange(0, 4, false);
            offerSigma(start, randomIntInRange(5, 10, false));
        }
    }
    m_nSavedStart = m_nStart;
    m_nSavedEnd = m_nEnd;
    return next;
}

// Produces one random candidate without judging it; offerChoice does that. It overwrites the
// problem's members as it works, so each call starts from what the previous one left.
bool MGeneralSeriesZPCGenerator::randomWrongChoice(MMathList& choice, std::optional<double>& value)
{
    const int kind = m_options->m_nKind;
    if (kind == genser::Panel::Evaluate) {
        // Changes m_value in place, so repeated calls move on from the last number, not from the
        // right answer. The comparison in offerChoice uses m_answerValue, which stays fixed.
        m_value.perturbByPercent(30, 5, 75, true);
        choice = genser::itemList(m_value);
        value = genser::valueOf(m_value);
        return true;
    }
    if (kind == genser::Panel::Expand) {
        if (percentChance(40)
            && m_summation.expandVariant(m_expandedSum, randomIntInRange(1, 3, false), MExpression::CommandSimplify,
                                         true)) {
            choice = genser::itemList(m_expandedSum);
            value = genser::valueOf(m_expandedSum);
            return true;
        }
        for (int draw = 0; draw < kMaxDraws; ++draw) {
            if (!buildSummand())
                continue;
            // Each bound usually goes back to the original one, so most candidates cover a range
            // like the prompt's and differ in their terms.
            if (percentChance(80))
                m_nStart = m_nSavedStart;
            if (percentChance(80))
                m_nEnd = m_nSavedEnd;
            // Mixing old and new bounds can reverse them: a new start of 5 with a saved end of 4
            // becomes 4 to 5.
            if (m_nEnd < m_nStart)
                std::swap(m_nStart, m_nEnd);
            // Mixing can also stretch the range, so it is cut to six terms: 1 to 10 becomes 1 to
            // 6.
            if (m_nEnd - m_nStart + 1 > 6)
                m_nEnd = m_nStart + 5;
            m_summation = seriesFrom(m_nStart, m_nEnd);
            // A reciprocal term moved back to the index 0 is undefined there.
            if (m_summation.expand(m_expandedSum, MExpression::CommandSimplify, true) && m_expandedSum.isValid()) {
                choice = genser::itemList(m_expandedSum);
                value = genser::valueOf(m_expandedSum);
                return true;
            }
            ++m_nRejectedDraws;
        }
        return false;
    }
    // For sigma notation the bounds are neither swapped nor cut, so a candidate may run backwards
    // and have no value.
    if (!buildSummand())
        return false;
    if (percentChance(20))
        m_nStart = m_nSavedStart;
    if (percentChance(20))
        m_nEnd = m_nSavedEnd;
    m_summation = seriesFrom(m_nStart, m_nEnd);
    choice = genser::itemList(MExpression(m_summation));
    value = seriesValue(m_summation);
    return true;
}

std::unique_ptr<MExpQuestion> MGeneralSeriesZPCGenerator::generateQuestion()
{
    // A null result from buildQuestion counts as a failed attempt, after which the next one draws
    // a new problem.
    return sequencegenerators::firstBuilt(kMaxBuildAttempts, [this] { return buildQuestion(); });
}

std::unique_ptr<MExpQuestion> MGeneralSeriesZPCGenerator::buildQuestion()
{
    const genser::Panel& o = *m_options;
    MMathList prompt;
    MMathList answer;
    std::array<int, 3> signature{};
    if (!buildProblem(prompt, answer, signature))
        return nullptr;

    std::unique_ptr<MExpQuestion> question = sequencegenerators::newQuestion(o.m_bMultipleChoice, answersRevealed());
    question->setSignature(kTypeCode, signature[0], signature[1], signature[2], 0, 0, 0);
    setQuestionTexts(*question);
    question->setPrompt(prompt);
    question->setChoice(0, answer, true);
    // The values belong to one question, so those left from an earlier build or attempt are
    // dropped before any choice is offered.
    m_choiceValues.clear();
    if (o.m_nKind == genser::Panel::Evaluate)
        m_choiceValues.push_back(*m_answerValue);

    // Index 0 already holds the answer, so wrong choices start at 1.
    int next = addSpecialWrongChoices(*question, 1);
    while (next < kChoiceCount) {
        bool placed = false;
        // Each slot has its own limit of draws, and one that stays empty discards the whole
        // question. This loop also runs for free response.
        for (int tries = 0; tries < kMaxWrongDraws && !placed; ++tries) {
            MMathList choice;
            std::optional<double> value;
            placed = randomWrongChoice(choice, value) && offerChoice(*question, next, choice, value);
        }
        if (!placed)
            return nullptr;
        ++next;
    }

    if (o.m_bMultipleChoice && sequencegenerators::panelHoldsSetOptions(*this, *m_options))
        setSpaceAfter(kMultipleChoiceSpacing);
    question->setSpaceAfter(o.m_bMultipleChoice ? kMultipleChoiceSpacing : spaceTrailing());
    // Comes last because the filling above relies on the answer being at index 0 and the free
    // slots following in order.
    question->scrambleChoices(true);
    return question;
}
