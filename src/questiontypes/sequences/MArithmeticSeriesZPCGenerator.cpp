/*
 * Builds questions on finite arithmetic series that ask either for the value of the sum or for the
 * number of terms. generateQuestion repeats buildQuestion until an attempt succeeds. Each attempt
 * turns the options into presentation flags, lets buildProblem draw the progression, the index
 * range and the sum into members, and then fills a question with the prompt, the texts and the
 * choices. Wrong sums are made by changing m_sum in place, so nothing that needs the true sum may
 * come after the first of them.
 */
#include "questiontypes/sequences/MArithmeticSeriesZPCGenerator.h"

#include "core/CArchive.h"
#include "core/MException.h"
#include "core/NearbyValues.h"
#include "core/RandomHelpers.h"
#include "math/display/MEquation.h"
#include "math/display/MMathList.h"
#include "math/values/MMathObject.h"
#include "model/MPreferences.h"
#include "questiontypes/sequences/MArithmeticSeriesZPCOptions.h"
#include "questiontypes/sequences/SequenceGenerators.h"

#include <cmath>

IMPLEMENT_RUNTIME_CLASS(MArithmeticSeriesZPCGenerator, CObject, 1)

namespace {

using SeriesOptions = MArithmeticSeriesZPCOptionValues;

// Option values (in saved order) and their largest values; all start at 0.

// Draws of a and d are kept to numbers no larger than this.
constexpr int kDrawBound = 10;
// Both chances are percentages. The second is how often a question about the value offers twice
// the sum as its first wrong choice.
constexpr int kAbsoluteDifferenceChance = 65;
constexpr int kDoubledValueChance = 75;
constexpr const char* kSeparator = ",  ";
// The written-out beginning goes on as a sum.
constexpr const char* kContinued = " + ...,  ";
// The value of a whole number of terms is told from a near one by this
// much: a and d are small decimals or fractions, so 1 - 2a/d is a ratio of
// small integers.
constexpr double kWholeTolerance = 1e-9;

MMathObject seriesText(const char* value)
{
    return MMathObject(CString(value));
}

MMathObject equationItem(const MExpression& left, const MExpression& right)
{
    return MMathObject(MEquation(left, right));
}

} // namespace

MArithmeticSeriesZPCGenerator::MArithmeticSeriesZPCGenerator()
{
    pushOptions();
}

MArithmeticSeriesZPCGenerator::~MArithmeticSeriesZPCGenerator() = default;

int MArithmeticSeriesZPCGenerator::takenSpacing() const
{
    // Free response keeps the set's spacing.
    return m_fields.m_bMultipleChoice ? kMultipleChoiceSpacing : spaceTrailing();
}

bool MArithmeticSeriesZPCGenerator::lengthAsked() const
{
    return m_options->m_nKind != 0;
}

// The two kinds of question keep their forms in separate options with separate enums, so the
// number means something only together with lengthAsked.
int MArithmeticSeriesZPCGenerator::formIndex() const
{
    return lengthAsked() ? m_options->m_nLengthGiven : m_options->m_nFiniteGiven;
}

// Translates both enums into one set of flags, so that the drawing, the prompt and the texts need
// not know which enum applied. A listed sequence is a form of value questions only, so its flag
// stays false when the length is asked.
void MArithmeticSeriesZPCGenerator::setPresentationFlags()
{
    const int form = formIndex();
    const bool length = lengthAsked();
    m_bSequenceGiven = !length && form == SeriesOptions::ValueGivenSequence;
    m_bSigmaGiven = length ? form == SeriesOptions::LengthGivenSigma : form == SeriesOptions::ValueGivenSigma;
    m_bEndTermsGiven = length ? form == SeriesOptions::LengthGivenEndTerms : form == SeriesOptions::ValueGivenEndTerms;
    m_bFirstTermAndDifferenceGiven = length ? form == SeriesOptions::LengthGivenFirstTermAndDifference
                                            : form == SeriesOptions::ValueGivenFirstTermAndDifference;
    m_bBeginningGiven = length ? form == SeriesOptions::LengthGivenBeginning : form == SeriesOptions::ValueGivenBeginning;
}

// Finds a second number of terms with the same sum, or 0 if there is none. The sum n(2a + (n -
// 1)d)/2 is quadratic in n, and two counts with equal sums add up to 1 - 2a/d. For a = 9, d = -2
// and 4 terms the other count is 1 + 9 - 4 = 6: 9 + 7 + 5 + 3 is 24, and adding 1 and -1 leaves it
// there.
int MArithmeticSeriesZPCGenerator::otherTermCount(const MExpression& first, const MExpression& difference, int terms)
{
    double a = 0.0;
    double d = 0.0;
    // The formula divides by d, so a difference of 0 has to leave here, as does a value that
    // cannot be evaluated.
    if (!first.evaluate(&a) || !difference.evaluate(&d) || d == 0.0)
        return 0;
    const double other = 1.0 - 2.0 * a / d - terms;
    const double whole = std::round(other);
    // The other solution matters only if it is a whole count of at least 1 and not the question's
    // own: a = 9, d = -2 with 5 terms gives 5 again, so that sum belongs to one count alone.
    if (std::fabs(other - whole) > kWholeTolerance || whole < 1.0 || whole == double(terms))
        return 0;
    return int(whole);
}

bool MArithmeticSeriesZPCGenerator::termCountIsFixed(const MExpression& first, const MExpression& last,
                                                     const MExpression& difference, int terms, bool endTermsGiven)
{
    // With both end terms shown, n follows from 2S divided by their sum, which works unless that
    // sum is 0. A series from -6 to 6 adds up to 0 with any number of terms. The other forms show
    // the start and the difference, so there the quadratic decides.
    if (endTermsGiven)
        return !(simplified(first + last) == expressionZero);
    return otherTermCount(first, difference, terms) == 0;
}

bool MArithmeticSeriesZPCGenerator::buildProblem(MMathList& prompt, MMathList& answer, std::array<int, 4>& signature)
{
    const SeriesOptions& o = *m_options;
    // Puts the live options back into their saved order, so that they pass the same check as a
    // saved record.
    if (!optionsAreValid({o.m_bMultipleChoice, o.m_nKind, o.m_nFiniteGiven, o.m_nLengthGiven, o.m_bIntegersOnly,
                          o.m_bSigmaStartsAtOne}))
        return false;
    const bool length = lengthAsked();
    const bool absolute = percentChance(kAbsoluteDifferenceChance);
    if (!m_progression.randomize(o.m_bIntegersOnly != 0, kDrawBound, absolute))
        return false;
    // Kept in a member because the wrong sums are rounded later and have to show the same number
    // of places as the answer.
    m_nDecimalPlaces = m_progression.decimalPlaces();

    // A sigma question about the length shows n as its upper bound, and n equals the number of
    // terms only if the index starts at 1: five terms from index 3 would end at 7.
    m_nFirstIndex = m_bSigmaGiven && (length || o.m_bSigmaStartsAtOne) ? 1 : randomIntInRange(2, 5, false);
    // A listed sequence writes out every term, so it stays at 4 to 7. The beginning form shows
    // four terms before the dots, and at least 7 leaves some to stand behind them. The remaining
    // forms draw 5 to 15 terms or, in about a third of the cases, a multiple of 5 from 10 to 50.
    if (m_bSequenceGiven)
        m_nTerms = randomIntInRange(4, 7, false);
    else if (m_bBeginningGiven)
        m_nTerms = randomIntInRange(7, 20, false);
    else if (percentChance(65))
        m_nTerms = randomIntInRange(5, 15, false);
    else
        m_nTerms = 5 * randomIntInRange(2, 10, false);
    m_nLastIndex = m_nFirstIndex + m_nTerms - 1;
    // In sigma notation n is the upper bound of a number-of-terms question,
    // so it cannot be the index.
    m_indexLetter = randomVariableLetter(length && m_bSigmaGiven ? "ikm" : "iknm");

    m_summation = m_progression.summation(m_nFirstIndex, m_nLastIndex, m_indexLetter);
    if (!m_summation.expand(m_sum, 0, false))
        return false;
    m_sum.simplify(MExpression::CommandSimplify);
    MArithmeticProgression::roundDecimals(m_sum, m_nDecimalPlaces);
    // Each term simplified on its own stands as its own summand; grouping
    // would wrap every one as (1 * term).
    const MSummation beginning = m_progression.summation(m_nFirstIndex, m_nFirstIndex + 3, m_indexLetter);
    if (!beginning.expand(m_beginning, MExpression::CommandSimplify, false))
        return false;
    MArithmeticProgression::roundDecimals(m_beginning, m_nDecimalPlaces);

    // Drops a draw whose sum fits another number of terms too, since the question would then have
    // two right answers. A value question needs no such test: its prompt settles how many terms
    // there are.
    if (length && !termCountIsFixed(m_progression.nthTerm(m_nFirstIndex), m_progression.nthTerm(m_nLastIndex),
                                    m_progression.m_difference, m_nTerms, m_bEndTermsGiven))
        return false;

    prompt = makePrompt();
    answer = MMathList(length ? MMathObject(MExpression(m_nTerms)) : MMathObject(m_sum));
    // What is shown, not how it was drawn: terms shown as a list are the
    // same terms from other first terms and first indices.
    signature = {sequencegenerators::shownSignature(prompt), sequencegenerators::shownSignature(answer), o.m_nKind,
                 formIndex()};
    return true;
}

MMathList MArithmeticSeriesZPCGenerator::makePrompt() const
{
    // The shown series counts from its own start, so the term at m_nFirstIndex is written as term
    // 1 and the one at m_nLastIndex as term n, whatever indexes were drawn.
    const MMathObject firstTerm = equationItem(MArithmeticProgression::subscriptedSymbol(1),
                                               m_progression.nthTerm(m_nFirstIndex));
    const MMathObject lastTerm = equationItem(MArithmeticProgression::subscriptedSymbol("n"),
                                              m_progression.nthTerm(m_nLastIndex));
    const MMathObject difference = equationItem(MExpression("d"), m_progression.m_difference);
    const MMathObject count = equationItem(MExpression("n"), MExpression(m_nTerms));
    const MMathObject value = equationItem(MArithmeticProgression::subscriptedSymbol("n", 'S'), m_sum);

    MMathList list;
    auto items = [&list](std::initializer_list<const MMathObject*> parts) {
        bool separate = false;
        for (const MMathObject* part : parts) {
            if (separate)
                list.append(seriesText(kSeparator));
            list.append(*part);
            separate = true;
        }
    };
    // The last item supplies the quantity that is not asked: the sum when the length is wanted,
    // the number of terms when the value is.
    const MMathObject& closing = lengthAsked() ? value : count;
    if (m_bSequenceGiven) {
        list = m_progression.termList(m_nFirstIndex, m_nLastIndex);
    } else if (m_bSigmaGiven && !lengthAsked()) {
        list.append(MMathObject(MExpression(m_summation)));
    } else if (m_bSigmaGiven) {
        // A copy takes the symbolic bound, so m_summation keeps its numeric one.
        MSummation toN = m_summation;
        toN.setUpperBound(MExpression("n"));
        list.append(MMathObject(MEquation(MExpression(toN), m_sum)));
    } else if (m_bEndTermsGiven) {
        items({&firstTerm, &lastTerm, &closing});
    } else if (m_bFirstTermAndDifferenceGiven) {
        items({&firstTerm, &difference, &closing});
    } else {
        list.append(MMathObject(m_beginning));
        list.append(seriesText(kContinued));
        list.append(closing);
    }
    return list;
}

void MArithmeticSeriesZPCGenerator::setQuestionTexts(MExpQuestion& question)
{
    const bool length = lengthAsked();
    QString suffix;
    if (m_bSigmaGiven) {
        suffix = QStringLiteral("Sigma Notation");
    } else if (m_bSequenceGiven) {
        suffix = QStringLiteral("the Related Sequence");
    } else {
        // These three beginnings end in "and " because the name of the prompt's closing item is
        // added below. The sigma and sequence forms have no such item and are already complete.
        if (m_bEndTermsGiven)
            suffix = QStringLiteral("the End Terms and ");
        else if (m_bFirstTermAndDifferenceGiven)
            suffix = QStringLiteral("the 1st Term, Common Difference, and ");
        else
            suffix = QStringLiteral("the Series Beginning and ");
        suffix += length ? QStringLiteral("Series Value") : QStringLiteral("Number of Terms");
    }
    const QString base = length ? QStringLiteral("Find Length of Arithmetic Series")
                                : QStringLiteral("Evaluating Arithmetic Series");
    // The full text names the form; most forms make it longer than a
    // description may be, and those keep the plain one.
    QString description = base + QStringLiteral(" Given ") + suffix;
    if (description.toUtf8().size() > kMaxDescriptionBytes)
        description = base;

    QString directions;
    QString leadIn;
    if (length) {
        directions = QStringLiteral("Determine the number of terms [n] in each arithmetic series.");
        leadIn = QStringLiteral("Determine the number of terms in the arithmetic series: ");
    } else {
        directions = m_bSequenceGiven ? QStringLiteral("Evaluate the related series of each sequence.")
                                      : QStringLiteral("Evaluate each arithmetic series described.");
        leadIn = QStringLiteral("Evaluate the series: ");
    }
    setStandardDirections(CString::fromQString(directions));
    setDescription(CString::fromQString(description));
    question.setNumberSuffix(CString::fromQString(leadIn));
}

std::unique_ptr<MExpQuestion> MArithmeticSeriesZPCGenerator::generateQuestion()
{
    // A refused or abandoned build fails only its own attempt.
    for (m_nLastBuildAttempts = 1; m_nLastBuildAttempts <= kMaxBuildAttempts; ++m_nLastBuildAttempts) {
        if (std::unique_ptr<MExpQuestion> question = buildQuestion())
            return question;
    }
    // The loop leaves the counter one above the limit, so it is set back to the number of attempts
    // really made. On success it already holds the number of the attempt that worked.
    m_nLastBuildAttempts = kMaxBuildAttempts;
    return nullptr;
}

std::unique_ptr<MExpQuestion> MArithmeticSeriesZPCGenerator::buildQuestion()
{
    const SeriesOptions& o = *m_options;
    // Has to come before buildProblem, which chooses the first index, the number of terms and the
    // index letter by these flags.
    setPresentationFlags();
    MMathList prompt;
    MMathList answer;
    std::array<int, 4> signature{};
    if (!buildProblem(prompt, answer, signature))
        return nullptr;

    std::unique_ptr<MExpQuestion> question = sequencegenerators::newQuestion(o.m_bMultipleChoice, answersRevealed());
    question->setSignature(kTypeCode, signature[0], signature[1], signature[2], signature[3], 0, 0);
    setQuestionTexts(*question);
    question->setPrompt(prompt);
    // The right answer goes into slot 0 before any wrong one, so that later choices can be
    // compared with it. From here on m_sum may change.
    question->setChoice(0, answer, true);

    int next = 1;
    if (!lengthAsked() && percentChance(kDoubledValueChance)) {
        // Twice the sum is what comes out when the half in n(a1 + an)/2 is forgotten. It is worked
        // out in a copy, so m_sum stays the true value. The slot number moves on only if the
        // choice is accepted, which matters for a sum of 0, whose double is the answer itself.
        MExpression doubled = m_sum * MExpression(2);
        doubled.simplify(MExpression::CommandSimplify);
        MArithmeticProgression::roundDecimals(doubled, m_nDecimalPlaces);
        if (question->setChoiceObject(next, MMathObject(doubled), false))
            ++next;
    }
    while (next < kChoiceCount) {
        bool placed = false;
        for (int tries = 0; tries < kMaxChoiceTries && !placed; ++tries) {
            MMathList choice;
            placed = randomWrongChoice(choice) && question->setChoice(next, choice, false);
        }
        // One slot that cannot be filled gives up the whole question, and generateQuestion starts
        // over with a new draw.
        if (!placed)
            return nullptr;
        ++next;
    }

    if (o.m_bMultipleChoice && sequencegenerators::panelHoldsSetOptions(*this, *m_options))
        setSpaceAfter(kMultipleChoiceSpacing);
    question->setSpaceAfter(o.m_bMultipleChoice ? kMultipleChoiceSpacing : spaceTrailing());
    // Comes last, because until now the slot numbers tell the right answer from the wrong ones.
    question->scrambleChoices(true);
    return question;
}

bool MArithmeticSeriesZPCGenerator::randomWrongChoice(MMathList& choice)
{
    if (lengthAsked()) {
        const double near = randomNearbyValue(m_nTerms, 1, 0.25, 4, 999, false, 4, 4);
        // Drawing the true count is only a failed try: the loop in buildQuestion calls again.
        if (near == double(m_nTerms))
            return false;
        choice = MMathList(MMathObject(MExpression(int(std::lround(near)))));
        return true;
    }
    // Each wrong value is a change of the one before, the first of the
    // answer: m_sum keeps every change.
    const MExpression before = m_sum;
    // Remembered so that an invalid result can be turned down below, unless the value was already
    // invalid on entry; then insisting on a valid one could use up all the tries.
    const bool beforeValid = before.isValid();
    for (int tries = 0; tries < kMaxChoiceTries; ++tries) {
        // An invalid value left by the previous try is no basis for the next, so the change starts
        // again from the value on entry.
        if (!m_sum.isValid())
            m_sum = before;
        m_sum.perturbNumbers(10, 50, false, false);
        if (percentChance(40))
            m_sum *= MExpression(2);
        m_sum.simplify(MExpression::CommandSimplify);
        MArithmeticProgression::roundDecimals(m_sum, m_nDecimalPlaces);
        // The result only has to differ from the value on entry. Whether it repeats the answer or
        // an earlier choice is left to setChoice in buildQuestion, and after a refusal the next
        // call goes on from the changed m_sum.
        if (!(m_sum == before) && (m_sum.isValid() || !beforeValid)) {
            choice = MMathList(MMathObject(m_sum));
            return true;
        }
    }
    return false;
}
