/*
 * Builds geometric series questions of five kinds: a finite sum, a number of terms, convergence,
 * an infinite sum, and a ratio found from the sum. buildProblem sets the flags for the given form,
 * lets drawSeries redraw until the terms and the sum are presentable, then renders prompt and
 * answer from the members. buildQuestion places the answer first and adds wrong choices, which
 * overwrite m_sum or m_progression, so prompt, answer and signature must be finished before that.
 * A null question means that a bounded draw ran out, and generateQuestion starts over.
 */
#include "questiontypes/sequences/MGeometricSeriesZPCGenerator.h"

#include "core/CArchive.h"
#include "core/MException.h"
#include "core/NearbyValues.h"
#include "core/RandomHelpers.h"
#include "math/display/MEquation.h"
#include "math/display/MMathList.h"
#include "math/values/MMathObject.h"
#include "model/MPreferences.h"
#include "questiontypes/sequences/MArithmeticProgression.h"
#include "questiontypes/sequences/MGeometricSeriesZPCOptions.h"
#include "questiontypes/sequences/SequenceGenerators.h"

#include <cmath>

IMPLEMENT_RUNTIME_CLASS(MGeometricSeriesZPCGenerator, CObject, 1)

namespace geometricseries {

using Panel = MGeometricSeriesZPCOptionValues;

// Option values (in saved order) and their largest values; all start at 0.

// Presentation indexes of the lists.
constexpr int kFiniteSequence = 0;
// The three lists number their entries separately: 1 means sigma notation for a finite sum but the
// beginning of the series for a length. Compare an index just with the constants of its own list.
constexpr int kFiniteSigma = 1;
constexpr int kFiniteFirstLastRatio = 2;
constexpr int kFiniteFirstLastRatioCount = 3;
constexpr int kFiniteFirstRatioCount = 4;
constexpr int kFiniteBeginning = 5;
constexpr int kLengthFirstRatio = 0;
constexpr int kLengthBeginning = 1;
constexpr int kLengthSigma = 2;
constexpr int kInfiniteFirstRatio = 0;
constexpr int kInfiniteBeginning = 1;
constexpr int kInfiniteSigma = 2;

const char* const kNoSum = "No sum";
const char* const kConverges = "Converges";
const char* const kDiverges = "Diverges";

struct KindTexts
{
    const char* leadIn;
    const char* directions;
    const char* description;
};
// Indexed by m_nKind. drawSeries relies on the same order, with the two finite kinds before the
// three infinite ones.
constexpr std::array<KindTexts, Panel::kKindCount> kKindTexts = {{
    {"Evaluate the series: ", "Evaluate each geometric series described.", "Evaluating Finite Geometric Series"},
    {"Determine the number of terms in the geometric series: ",
     "Determine the number of terms [n] in each geometric series.", "Find Length of Geometric Series"},
    {"Converge or diverge? : ", "Determine if each geometric series converges or diverges.",
     "Convergence of Infinite Geometric Series"},
    {"Evaluate the series: ", "Evaluate each infinite geometric series described.",
     "Evaluating Infinite Geometric Series"},
    {"Find the common ratio from the infinite geometric series: ",
     "Determine the common ratio of the infinite geometric series.", "Find Common Ratio of Infinite Geometric Series"},
}};

MMathObject seriesText(const char* value)
{
    return MMathObject(CString(value));
}

MMathObject equationItem(const MExpression& left, const MExpression& right)
{
    return MMathObject(MEquation(left, right));
}

// 1 / (1 - r) or a1 / (1 - r), simplified: the sum formula where it does not
// hold, or with the first term forgotten.
MExpression formulaSum(const MExpression& numerator, const MExpression& ratio)
{
    // With a1 = 3 and r = 2 this gives 3 / (1 - 2) = -3, a believable sum for a series that has
    // none.
    MExpression sum(ExpressionQuotient, new MExpression(numerator), new MExpression(MExpression(1) - ratio));
    sum.simplify(MExpression::CommandSimplify);
    MGeometricProgression::settleQuotient(sum, numerator, simplified(MExpression(1) - ratio));
    return sum;
}

// A sum that fails this test is not shown as an answer; drawSeries draws again.
bool tooLargeOrLong(const MExpression& value)
{
    return value.exceeds(MGeometricSeriesZPCGenerator::kSizeLimit) || value.isLongDecimal();
}

} // namespace geometricseries

namespace gser = geometricseries;

MGeometricSeriesZPCGenerator::MGeometricSeriesZPCGenerator()
{
    pushOptions();
}

MGeometricSeriesZPCGenerator::~MGeometricSeriesZPCGenerator() = default;

int MGeometricSeriesZPCGenerator::takenSpacing() const
{
    // Free response keeps the set's spacing.
    return m_fields.m_bMultipleChoice ? kMultipleChoiceSpacing : spaceTrailing();
}

// The last term has the most decimal places, a1's plus those of r once for each multiplication,
// and the sum needs no more. For 1.5 and 0.5 over four terms that is 1 + 3 · 1 = 4 places, and the
// sum is 2.8125. A fraction in either field reports -1 and the sum is left alone.
void MGeometricSeriesZPCGenerator::settleSum(MExpression& sum) const
{
    const int firstPlaces = MGeometricProgression::plainNumberPlaces(m_progression.m_firstTerm);
    const int ratioPlaces = MGeometricProgression::plainNumberPlaces(m_progression.m_ratio);
    if (firstPlaces >= 0 && ratioPlaces >= 0)
        MGeometricProgression::settleDecimal(sum, firstPlaces + std::max(0, m_nTerms - 1) * ratioPlaces);
}

bool MGeometricSeriesZPCGenerator::drawSeries()
{
    const gser::Panel& o = *m_options;
    const int kind = o.m_nKind;
    const bool infinite = kind >= gser::Panel::Convergence;
    // Drawn once a question: the share of convergent series.
    const bool convergent = kind == gser::Panel::Convergence    ? percentChance(50)
                            : kind == gser::Panel::InfiniteSum ? percentChance(85)
                                                               : kind == gser::Panel::RatioFromSum;
    // Whether the series should converge is settled before this loop. The test of the sum rejects
    // convergent series alone, so settling it again after each rejection would shift the shares
    // towards divergent ones.
    for (int draw = 0; draw < kMaxSeriesDraws; ++draw) {
        bool drawn = false;
        if (!infinite)
            drawn = m_progression.randomize(o.m_bIntegersOnly != 0);
        else if (kind == gser::Panel::RatioFromSum)
            drawn = m_progression.randomizeForSeries(false, true, true, true);
        else
            drawn = m_progression.randomizeForSeries(false, true, convergent, false);
        if (!drawn) {
            ++m_nRejectedDraws;
            continue;
        }
        // The explicit formula leaves out a first term of 1, so about half of the sigmas show a
        // bare power. This has to happen before the sum is worked out.
        if (m_bSigmaGiven && percentChance(50))
            m_progression.m_firstTerm = MExpression(1);

        if (infinite) {
            m_nTerms = 0;
            // An upper bound below 1 stands for infinity.
            m_summation = m_progression.summation(1, 0, m_indexLetter);
            // The ratio actually drawn decides, not the wish above. For a divergent series m_sum
            // keeps its earlier content, which is why the size test asks for convergence first.
            m_bConverges = m_progression.infiniteSum(m_sum, 1) ? 1 : 0;
            if (m_bConverges && gser::tooLargeOrLong(m_sum)) {
                ++m_nRejectedDraws;
                continue;
            }
            ++m_nAcceptedDraws;
            return true;
        }

        // Where the first four terms are shown the count starts at 5 or 6, so that something is
        // left out after them. A sequence written out in full stays at 4 or 5 terms.
        if (kind == gser::Panel::NumberOfTerms)
            m_nTerms = m_bBeginningGiven ? randomIntInRange(5, 9, false) : randomIntInRange(3, 7, false);
        else
            m_nTerms = m_bSequenceGiven    ? randomIntInRange(4, 5, false)
                       : m_bBeginningGiven ? randomIntInRange(6, 9, false)
                                           : randomIntInRange(7, 10, false);
        // Powers of one ratio either grow or shrink steadily in size, so testing the first and the
        // last term covers those between them.
        if (m_progression.termTooLarge(kSizeLimit, 1) || m_progression.termTooLarge(kSizeLimit, m_nTerms)) {
            ++m_nRejectedDraws;
            continue;
        }
        m_summation = m_progression.summation(1, m_nTerms, m_indexLetter);
        m_bConverges = 0;
        // The finite sum comes from adding the written terms, not from the closed formula.
        if (!m_summation.expand(m_sum, 0, false)) {
            ++m_nRejectedDraws;
            continue;
        }
        m_sum.simplify(MExpression::CommandSimplify);
        // Rounding comes before the test for long decimals: a sum such as 0.1 + 0.2 carries binary
        // noise and would be rejected for digits it does not really have.
        settleSum(m_sum);
        if (gser::tooLargeOrLong(m_sum)) {
            ++m_nRejectedDraws;
            continue;
        }
        ++m_nAcceptedDraws;
        return true;
    }
    return false;
}

bool MGeometricSeriesZPCGenerator::buildProblem(MMathList& prompt, MMathList& answer, std::array<int, 3>& signature)
{
    const gser::Panel& o = *m_options;
    const int kind = o.m_nKind;
    if (kind < 0 || kind >= gser::Panel::kKindCount)
        return false;
    // At most one of the three flags is set, since each looks at the list that belongs to the
    // current kind. drawSeries reads them for the first term and the number of terms, so they are
    // set before it runs.
    m_bSigmaGiven = (kind == gser::Panel::FiniteSum && o.m_nFiniteGiven == gser::kFiniteSigma)
                    || (kind == gser::Panel::NumberOfTerms && o.m_nLengthGiven == gser::kLengthSigma)
                    || (kind == gser::Panel::Convergence && o.m_nConvergeGiven == gser::kInfiniteSigma)
                    || (kind == gser::Panel::InfiniteSum && o.m_nInfiniteGiven == gser::kInfiniteSigma);
    m_bSequenceGiven = kind == gser::Panel::FiniteSum && o.m_nFiniteGiven == gser::kFiniteSequence;
    m_bBeginningGiven = (kind == gser::Panel::FiniteSum && o.m_nFiniteGiven == gser::kFiniteBeginning)
                        || (kind == gser::Panel::NumberOfTerms && o.m_nLengthGiven == gser::kLengthBeginning)
                        || (kind == gser::Panel::Convergence && o.m_nConvergeGiven == gser::kInfiniteBeginning)
                        || (kind == gser::Panel::InfiniteSum && o.m_nInfiniteGiven == gser::kInfiniteBeginning);

    // The letter n stands for the number of terms in that sigma.
    m_indexLetter = randomVariableLetter(kind == gser::Panel::NumberOfTerms && o.m_nLengthGiven == gser::kLengthSigma
                                             ? "ikm"
                                             : "iknm");
    if (!drawSeries())
        return false;

    // The first four terms, each written on its own.
    const MSummation beginning = m_progression.summation(1, 4, m_indexLetter);
    if (!beginning.expand(m_beginning, MExpression::CommandSimplify, false))
        return false;
    const int firstPlaces = MGeometricProgression::plainNumberPlaces(m_progression.m_firstTerm);
    const int ratioPlaces = MGeometricProgression::plainNumberPlaces(m_progression.m_ratio);
    if (firstPlaces >= 0 && ratioPlaces >= 0 && m_beginning.kind() == ExpressionSum) {
        // Child i is the term a1 · r^i, with i ratios multiplied in. For 0.5 and 0.3 the child at
        // index 2 is 0.045 and gets 1 + 2 · 1 = 3 places.
        for (int i = 0; i < m_beginning.childCount(); ++i)
            MGeometricProgression::settleDecimal(*m_beginning.child(i), firstPlaces + i * ratioPlaces);
    }

    prompt = makePrompt();
    answer = makeAnswer();
    // What is shown, not how it was drawn: the letter of the sum is drawn
    // even where the sum is not shown.
    signature = {sequencegenerators::shownSignature(prompt), sequencegenerators::shownSignature(answer), kind};
    return true;
}

// Not const, because the sigma form of the length question changes m_summation. The common items
// are all built first, so the progression, the term count and the sum must be in place whatever
// the kind.
MMathList MGeometricSeriesZPCGenerator::makePrompt()
{
    const gser::Panel& o = *m_options;
    const MExpression n("n");
    const MMathObject separator = gser::seriesText(",  ");
    const MMathObject a1 =
        gser::equationItem(MArithmeticProgression::subscriptedSymbol(1), m_progression.nthTerm(1));
    const MMathObject ratio = gser::equationItem(MExpression("r"), m_progression.m_ratio);
    const MMathObject count = gser::equationItem(n, MExpression(m_nTerms));
    const MMathObject partialSum = gser::equationItem(MExpression('S', n, 1), m_sum);
    MMathList prompt;
    auto items = [&prompt](std::initializer_list<MMathObject> list) {
        for (const MMathObject& item : list)
            prompt.append(item);
    };
    switch (o.m_nKind) {
    case gser::Panel::FiniteSum:
        switch (o.m_nFiniteGiven) {
        case gser::kFiniteSequence:
            prompt = m_progression.termList(1, m_nTerms);
            break;
        case gser::kFiniteSigma:
            prompt.append(MMathObject(MExpression(m_summation)));
            break;
        case gser::kFiniteFirstLastRatio:
            // The subscript stays the letter n, so the count has to be worked out: a_1 = 2, r = 2
            // and a_n = 256 lead to n = 8. The next form writes the number in the subscript
            // instead.
            items({a1, separator,
                   gser::equationItem(MArithmeticProgression::subscriptedSymbol("n"), m_progression.nthTerm(m_nTerms)),
                   separator, ratio});
            break;
        case gser::kFiniteFirstLastRatioCount:
            items({a1, separator,
                   gser::equationItem(MArithmeticProgression::subscriptedSymbol(m_nTerms),
                                      m_progression.nthTerm(m_nTerms)),
                   separator, ratio});
            break;
        case gser::kFiniteFirstRatioCount:
            items({a1, separator, ratio, separator, count});
            break;
        default:
            items({MMathObject(m_beginning), gser::seriesText("...,  "), count});
            break;
        }
        break;
    case gser::Panel::NumberOfTerms:
        switch (o.m_nLengthGiven) {
        case gser::kLengthFirstRatio:
            items({a1, separator, ratio, separator, partialSum});
            break;
        case gser::kLengthBeginning:
            items({MMathObject(m_beginning), gser::seriesText("...,  "), partialSum});
            break;
        // The bound is replaced in the member itself. The count is not lost, since makeAnswer
        // takes it from m_nTerms.
        default:
            // The sigma runs to n: its upper bound is the question.
            m_summation.setUpperBound(n);
            prompt.append(gser::equationItem(MExpression(m_summation), m_sum));
            break;
        }
        break;
    case gser::Panel::Convergence:
    case gser::Panel::InfiniteSum: {
        // Both kinds number their given forms alike, so one set of constants serves the two lists.
        const int given = o.m_nKind == gser::Panel::Convergence ? o.m_nConvergeGiven : o.m_nInfiniteGiven;
        if (given == gser::kInfiniteFirstRatio)
            items({a1, separator, ratio});
        else if (given == gser::kInfiniteBeginning)
            items({MMathObject(m_beginning), gser::seriesText("... ")});
        else
            prompt.append(MMathObject(MExpression(m_summation)));
        break;
    }
    default:
        // First term and sum are enough to fix the ratio, as r = 1 - a1 / S: a1 = 3 and S = 5 give
        // 0.4.
        items({a1, separator, gser::equationItem(MExpression("S"), m_sum)});
        break;
    }
    return prompt;
}

MMathList MGeometricSeriesZPCGenerator::makeAnswer() const
{
    switch (m_options->m_nKind) {
    case gser::Panel::FiniteSum:
        return MMathList(MMathObject(m_sum));
    case gser::Panel::NumberOfTerms:
        return MMathList(MMathObject(MExpression(m_nTerms)));
    case gser::Panel::Convergence:
        return MMathList(gser::seriesText(m_bConverges ? gser::kConverges : gser::kDiverges));
    case gser::Panel::InfiniteSum:
        // m_sum is no sum of this series unless m_bConverges is set, so the flag is asked first.
        return m_bConverges ? MMathList(MMathObject(m_sum)) : MMathList(gser::seriesText(gser::kNoSum));
    default:
        return MMathList(MMathObject(m_progression.m_ratio));
    }
}

void MGeometricSeriesZPCGenerator::setQuestionTexts(MExpQuestion& question)
{
    const gser::Panel& o = *m_options;
    const gser::KindTexts& texts = gser::kKindTexts[size_t(o.m_nKind)];
    QString description = QLatin1String(texts.description);
    if (m_bSigmaGiven)
        description += QStringLiteral(" Given Sigma Notation");
    else if (m_bSequenceGiven)
        description += QStringLiteral(" Given the Related Sequence");
    else if (m_bBeginningGiven)
        description += QStringLiteral(" Given the Series Beginning");
    // The longest descriptions lose their suffix rather than overflow.
    if (description.toUtf8().size() > kMaxDescriptionBytes)
        description = QLatin1String(texts.description);
    // This form shows terms separated by commas and not a series, hence its own directions.
    const char* directions = m_bSequenceGiven ? "Evaluate the related series of each sequence." : texts.directions;
    setStandardDirections(CString(directions));
    setDescription(CString::fromQString(description));
    question.setNumberSuffix(CString(texts.leadIn));
}

// Places a choice unless its value is already taken, so 1/2 is refused next to 0.5. `value` is
// null for a choice made of words; then, and for a value that is not a finite number, setChoice
// alone decides about repeats.
bool MGeometricSeriesZPCGenerator::offerChoice(MExpQuestion& question, int index, const MMathList& choice,
                                               const MExpression* value)
{
    double number = 0.0;
    const bool numeric = value && value->evaluate(&number) && std::isfinite(number);
    if (numeric) {
        for (double seen : m_choiceValues) {
            if (std::fabs(seen - number) <= 1e-9 * std::max(1.0, std::fabs(seen)))
                return false;
        }
    }
    if (!question.setChoice(index, choice, false))
        return false;
    // Recorded after setChoice has accepted it, so a refused choice does not block its value.
    if (numeric)
        m_choiceValues.push_back(number);
    return true;
}

// Adds the typical mistakes and returns the next free slot. An offer that is refused leaves `next`
// where it was, and randomWrongChoice fills the slot later.
int MGeometricSeriesZPCGenerator::addSpecialWrongChoices(MExpQuestion& question, int next)
{
    const int kind = m_options->m_nKind;
    auto offer = [this, &question, &next](const MMathList& choice, const MExpression* value) {
        if (next < kChoiceCount && offerChoice(question, next, choice, value))
            ++next;
    };
    // A divergent series has no sum of its own, so m_sum gets the value of the formula where it
    // does not hold. It serves as a wrong choice below and as the starting point for
    // randomWrongChoice. The answer must have been rendered by now.
    if (kind >= gser::Panel::Convergence && !m_bConverges)
        m_sum = gser::formulaSum(m_progression.m_firstTerm, m_progression.m_ratio);
    if (kind == gser::Panel::InfiniteSum) {
        if (percentChance(80)) {
            // When the answer itself is "No sum" this is refused as a repeat and the slot stays
            // free.
            offer(MMathList(gser::seriesText(gser::kNoSum)), nullptr);
            if (!m_bConverges)
                offer(MMathList(MMathObject(m_sum)), &m_sum);
        }
        if (percentChance(80)) {
            // The first term forgotten: for a1 = 3 and r = 1/2 this is 2 where the sum is 6. With
            // a1 = 1 it equals the right sum and is refused.
            const MExpression wrong = gser::formulaSum(MExpression(1), m_progression.m_ratio);
            offer(MMathList(MMathObject(wrong)), &wrong);
        }
    } else if (kind == gser::Panel::FiniteSum) {
        // The infinite formula applied to a finite series: a1 = 2 and r = 3 give 2 / (1 - 3) = -1.
        const MExpression wrong = gser::formulaSum(m_progression.m_firstTerm, m_progression.m_ratio);
        offer(MMathList(MMathObject(wrong)), &wrong);
    }
    return next;
}

bool MGeometricSeriesZPCGenerator::randomWrongChoice(MMathList& choice, MExpression& value)
{
    const int kind = m_options->m_nKind;
    if (kind == gser::Panel::NumberOfTerms) {
        // The result may equal the true count or an earlier choice; the caller's offer is then
        // refused and it draws again.
        value = MExpression(int(std::lround(randomNearbyValue(m_nTerms, 1, 0.25, 4, 999, false, 4, 4))));
        choice = MMathList(MMathObject(value));
        return true;
    }
    if (kind == gser::Panel::RatioFromSum) {
        // Some changes move the first term and leave the ratio as it was. The ratio then repeats a
        // value already taken, and the caller tries again with the changes kept.
        if (!m_progression.perturb())
            return false;
        value = m_progression.m_ratio;
        choice = MMathList(MMathObject(value));
        return true;
    }
    const MExpression before = m_sum;
    // Wrong sums are rounded to the decimal places of the sum they start from, so extra digits do
    // not give them away. A negative count means that it is no plain number and is not rounded.
    const int places = MGeometricProgression::plainNumberPlaces(before);
    for (int draw = 0; draw < kMaxWrongDraws; ++draw) {
        // m_sum is not restored on success, so the next call starts from this wrong value and the
        // choices drift away from the answer. A malformed result goes back to `before`, fails the
        // comparison below and costs one draw.
        m_sum.perturbByPercent(20, 3, 50, false);
        m_sum.simplify(MExpression::CommandSimplify);
        if (!m_sum.isWellFormed())
            m_sum = before;
        else if (places >= 0)
            MGeometricProgression::settleDecimal(m_sum, places);
        if (m_sum != before) {
            value = m_sum;
            choice = MMathList(MMathObject(value));
            return true;
        }
    }
    return false;
}

std::unique_ptr<MExpQuestion> MGeometricSeriesZPCGenerator::generateQuestion()
{
    return sequencegenerators::firstBuilt(kMaxBuildAttempts, [this] { return buildQuestion(); });
}

std::unique_ptr<MExpQuestion> MGeometricSeriesZPCGenerator::buildQuestion()
{
    const gser::Panel& o = *m_options;
    MMathList prompt;
    MMathList answer;
    std::array<int, 3> signature{};
    if (!buildProblem(prompt, answer, signature))
        return nullptr;

    std::unique_ptr<MExpQuestion> question = sequencegenerators::newQuestion(o.m_bMultipleChoice, answersRevealed());
    question->setSignature(kTypeCode, signature[0], signature[1], signature[2], 0, 0, 0);
    setQuestionTexts(*question);
    question->setPrompt(prompt);
    // The answer goes in before the wrong choices, since a repeat can be refused just when the
    // original is already there.
    question->setChoice(0, answer, true);
    // The answer's value, which no wrong choice may repeat in another form.
    m_choiceValues.clear();
    // Points into the members, so it is evaluated at once, before the wrong choices change them.
    // It stays null for answers in words and for the number of terms, where setChoice is left to
    // refuse a repeat.
    const MExpression* answerValue = o.m_nKind == gser::Panel::RatioFromSum ? &m_progression.m_ratio
                                     : o.m_nKind == gser::Panel::FiniteSum
                                             || (o.m_nKind == gser::Panel::InfiniteSum && m_bConverges)
                                         ? &m_sum
                                         : nullptr;
    double answerNumber = 0.0;
    if (answerValue && answerValue->evaluate(&answerNumber))
        m_choiceValues.push_back(answerNumber);

    if (o.m_nKind == gser::Panel::Convergence) {
        // The one equal to the answer is refused, so the other stays.
        question->setChoiceObject(1, gser::seriesText(gser::kDiverges), false);
        question->setChoiceObject(1, gser::seriesText(gser::kConverges), false);
        question->setNumChoicesAvailable(2);
        question->setNumChoicesShown(2);
    } else {
        int next = addSpecialWrongChoices(*question, 1);
        while (next < kChoiceCount) {
            bool placed = false;
            // Two bounds are nested here: randomWrongChoice limits its own draws for a sum, and
            // this loop limits the offers per slot. When a slot stays empty the whole question is
            // dropped.
            for (int tries = 0; tries < kMaxWrongDraws && !placed; ++tries) {
                MMathList choice;
                MExpression value;
                placed = randomWrongChoice(choice, value) && offerChoice(*question, next, choice, &value);
            }
            if (!placed)
                return nullptr;
            ++next;
        }
    }

    if (o.m_bMultipleChoice && sequencegenerators::panelHoldsSetOptions(*this, *m_options))
        setSpaceAfter(kMultipleChoiceSpacing);
    question->setSpaceAfter(o.m_bMultipleChoice ? kMultipleChoiceSpacing : spaceTrailing());
    // Comes last, because until now slot 0 is known to hold the answer.
    question->scrambleChoices(true);
    return question;
}
