#include "questiontypes/polynomials/MWritingPolyFunctionsZPCGenerator.h"

#include "core/CArchive.h"
#include "core/MException.h"
#include "core/NumericUtilities.h"
#include "core/RandomHelpers.h"
#include "math/display/MEquation.h"
#include "math/values/MMathObject.h"
#include "model/MExpQuestion.h"
#include "questiontypes/sequences/SequenceGenerators.h"

#include <QString>

#include <algorithm>
#include <utility>
#include <vector>

IMPLEMENT_RUNTIME_CLASS(MWritingPolyFunctionsZPCGenerator, CObject, 1)

namespace writingpoly {

using Generator = MWritingPolyFunctionsZPCGenerator;
using Values = MWritingPolyFunctionsZPCOptionValues;
using Zero = Generator::Zero;

constexpr int kSimplify = MExpression::CommandSimplify;
constexpr int kDivideOut = MExpression::CommandDivideOut;
constexpr int kVariable = 'x';

// The chance of listing a conjugate for each conjugates-given value, and
// for a value no panel gives.
constexpr std::array<int, 3> kGivenChances = {0, 25, 100};
constexpr int kOtherGivenChance = 25;

// Degrees: the find kind draws 4 at the first chance, else 3 at the second;
// the write kind likewise with its own chances.
constexpr int kFindQuarticPercent = 50;
constexpr int kFindCubicPercent = 40;
constexpr int kWriteQuarticPercent = 20;
constexpr int kWriteCubicPercent = 95;
// Repeats: a polynomial repeats a zero at this chance; once one repeated,
// another repeats at the second; a repeated rational zero becomes triple
// at the third.
constexpr int kRepeatPercent = 30;
constexpr int kFurtherRepeatPercent = 30;
constexpr int kTriplePercent = 35;
// An integer rather than a fraction when both may be drawn; an irrational
// rather than a complex pair when both may; a pair centred on 0 in the
// write kind.
constexpr int kIntegerPercent = 55;
constexpr int kIrrationalPercent = 50;
constexpr int kCentredPairPercent = 40;

// Special wrong choices of the find kind.
constexpr int kNoneChoicePercent = 50;
constexpr int kMultiplicityChoicePercent = 50;
constexpr int kFirstZeroPercent = 50;
// Random wrong choices of the find kind: a rational given zero takes part
// at the first chance; a zero that takes part is listed at the second (a
// given one) or third (an additional one), as itself at the fourth, else
// negated; a new integer zero joins at the last.
constexpr int kRationalPartPercent = 15;
constexpr int kGivenListedPercent = 40;
constexpr int kAdditionalListedPercent = 90;
constexpr int kAsItselfPercent = 50;
constexpr int kNewIntegerPercent = 5;
// Random wrong choices of the write kind change one coefficient by this
// much at most.
constexpr int kCoefficientChange = 8;

const char* const kSeparator = ",   ";
const char* const kNone = "None";

struct KindTexts
{
    const char* questionText;
    const char* description;
};
constexpr std::array<KindTexts, 2> kKindTexts = {{
    {"Find additional zeros of the polynomial function: ", "Finding Conjugate Zeros of a Polynomial"},
    {"Write a polynomial function of least degree with the following zeros:  ",
     "Writing Polynomial Functions Given its Zeros"},
}};
const char* const kFindDirections =
    "A polynomial function with rational coefficients has the following zeros.  Find all additional zeros.";
const char* const kRealDirections = "Write a polynomial function of least degree that has real coefficients, the "
                                    "following zeros, and a leading coefficient of 1.";
// With irrational zeros the conjugates a - √t belong to the answer only
// when the coefficients are rational: a polynomial with real coefficients
// may have a + √t alone, and then the answer would not be of least degree.
const char* const kRationalLeadOneDirections = "Write a polynomial function of least degree that has rational "
                                               "coefficients, the following zeros, and a leading coefficient of 1.";
const char* const kIntegralDirections =
    "Write a polynomial function of least degree with integral coefficients that has the given zeros.";

MExpression simplified(MExpression expression, int command = kSimplify)
{
    expression.simplify(command);
    return expression;
}

// The distinct values of a list of zeros in order, each with the number of
// times it occurs there.
using Tally = std::vector<std::pair<Zero, int>>;

int occurrences(const Zero* zeros, int count, const Zero& zero)
{
    return int(std::count(zeros, zeros + count, zero));
}

bool tallyHolds(const Tally& tally, const Zero& zero)
{
    return std::any_of(tally.begin(), tally.end(), [&zero](const auto& entry) { return entry.first == zero; });
}

// The zeros listed, each value once, the multiplicity counted in `zeros`;
// negated when asked. A value already in the tally (a negation equal to
// another zero) is not listed twice.
void addTallied(Tally& tally, const Zero* zeros, int count, bool negate, bool (*takes)(const Zero&))
{
    for (int i = 0; i < count; ++i) {
        if (!takes(zeros[i]) || occurrences(zeros, i, zeros[i]) > 0)
            continue;
        const Zero shown = negate ? zeros[i].negated() : zeros[i];
        if (!tallyHolds(tally, shown))
            tally.emplace_back(shown, occurrences(zeros, count, zeros[i]));
    }
}

bool anyZero(const Zero&)
{
    return true;
}

bool nonRationalZero(const Zero& zero)
{
    return !zero.isRational();
}

MMathList tallyList(const Tally& tally)
{
    MMathList list;
    for (const auto& [zero, multiplicity] : tally) {
        if (!list.isEmpty())
            list.append(MMathObject(kSeparator));
        list.append(MMathObject(zero.expression()));
        if (multiplicity > 1)
            list.append(MMathObject(CString(QStringLiteral(" mult. %1").arg(multiplicity))));
    }
    return list;
}

// What a list of zeros means, however it is ordered: its values and
// multiplicities, sorted, after the tag 0.
std::vector<int> tallyMeaning(const Tally& tally)
{
    std::vector<std::array<int, 5>> entries;
    for (const auto& [zero, multiplicity] : tally)
        entries.push_back({int(zero.kind), zero.a, zero.b, zero.t, multiplicity});
    std::sort(entries.begin(), entries.end());
    std::vector<int> meaning = {0};
    for (const auto& entry : entries)
        meaning.insert(meaning.end(), entry.begin(), entry.end());
    return meaning;
}

Generator::Choice zeroChoice(const Tally& tally)
{
    if (tally.empty())
        return {MMathList(MMathObject(kNone)), {0}};
    return {tallyList(tally), tallyMeaning(tally)};
}

} // namespace writingpoly

namespace wp = writingpoly;

// --- Zeros -------------------------------------------------------------------------------

MWritingPolyFunctionsZPCGenerator::Zero MWritingPolyFunctionsZPCGenerator::Zero::negated() const
{
    Zero out = *this;
    out.a = -a;
    if (kind != Rational)
        out.b = -b;
    return out;
}

MExpression MWritingPolyFunctionsZPCGenerator::Zero::expression() const
{
    switch (kind) {
    case Rational:
        if (b == 1)
            return wp::simplified(MExpression(a));
        return wp::simplified(MExpression(a) / MExpression(b));
    case Irrational: {
        // a + √t, or the conjugate a - √t.
        const MExpression radical = MExpression::root(MExpression(2), MExpression(t));
        if (a == 0)
            return wp::simplified(b < 0 ? -radical : radical);
        return wp::simplified(b < 0 ? MExpression(a) - radical : MExpression(a) + radical);
    }
    case Complex:
        break;
    }
    return wp::simplified(MExpression(a) + MExpression(b) * MExpression("i"));
}

// --- Options -----------------------------------------------------------------------------

MWritingPolyFunctionsZPCGenerator::MWritingPolyFunctionsZPCGenerator()
{
    m_integral = 1;
    m_polynomial = MExpression(0);
    setStandardDirections(CString("DIRECTIONS NOT SET"));
    setDescription(CString("DESCRIPTION NOT SET"));
    pushOptions();
}

MWritingPolyFunctionsZPCGenerator::~MWritingPolyFunctionsZPCGenerator() = default;

int MWritingPolyFunctionsZPCGenerator::takenSpacing() const
{
    return m_fields.multipleChoice ? kMultipleChoiceSpacing : kFreeResponseSpacing;
}

int MWritingPolyFunctionsZPCGenerator::givenChance(int conjugatesGiven)
{
    if (conjugatesGiven < 0 || conjugatesGiven >= int(wp::kGivenChances.size()))
        return wp::kOtherGivenChance;
    return wp::kGivenChances[size_t(conjugatesGiven)];
}

// --- Drawing zeros -----------------------------------------------------------------------

bool MWritingPolyFunctionsZPCGenerator::isNewZero(const Zero& zero) const
{
    return wp::occurrences(m_givenZeros.data(), m_givenZeroCount, zero) == 0
        && wp::occurrences(m_additionalZeros.data(), m_additionalZeroCount, zero) == 0;
}

void MWritingPolyFunctionsZPCGenerator::appendGiven(const Zero& zero)
{
    // The degree is at most 5, so the list never fills; the guard keeps a
    // miscount from writing past it.
    if (m_givenZeroCount < kMaxGivenZeros)
        m_givenZeros[size_t(m_givenZeroCount++)] = zero;
}

void MWritingPolyFunctionsZPCGenerator::appendAdditional(const Zero& zero)
{
    if (m_additionalZeroCount < kMaxAdditionalZeros)
        m_additionalZeros[size_t(m_additionalZeroCount++)] = zero;
}

bool MWritingPolyFunctionsZPCGenerator::drawIntegerZero(Zero& zero)
{
    for (int draw = 0; draw < m_maxZeroDraws; ++draw) {
        zero = Zero{Zero::Rational, randomIntInRange(-5, 5, false), 1, 0};
        if (isNewZero(zero))
            return true;
    }
    return false;
}

bool MWritingPolyFunctionsZPCGenerator::drawFractionZero(Zero& zero)
{
    for (int draw = 0; draw < m_maxZeroDraws; ++draw) {
        const int p = randomIntInRange(-5, 5, true);
        const int d = randomIntInRange(2, 5, false);
        if (gcd(p, d) != 1)
            continue;
        zero = Zero{Zero::Rational, p, d, 0};
        if (isNewZero(zero))
            return true;
    }
    return false;
}

int MWritingPolyFunctionsZPCGenerator::drawRealPart()
{
    if (m_options->questionKind == OptionValues::WritePolynomial && percentChance(wp::kCentredPairPercent))
        return 0;
    return randomIntInRange(-3, 3, false);
}

bool MWritingPolyFunctionsZPCGenerator::drawIrrationalPair(Zero& zero, Zero& conjugate)
{
    for (int draw = 0; draw < m_maxZeroDraws; ++draw) {
        const int a = drawRealPart();
        int t = randomIntInRange(2, 10, false);
        for (int square = 0; square < m_maxZeroDraws && isPerfectSquare(t); ++square)
            t = randomIntInRange(2, 10, false);
        if (isPerfectSquare(t))
            continue;
        zero = Zero{Zero::Irrational, a, 1, t};
        conjugate = Zero{Zero::Irrational, a, -1, t};
        if (isNewZero(zero) && isNewZero(conjugate))
            return true;
    }
    return false;
}

bool MWritingPolyFunctionsZPCGenerator::drawComplexPair(Zero& zero, Zero& conjugate)
{
    for (int draw = 0; draw < m_maxZeroDraws; ++draw) {
        const int a = drawRealPart();
        const int b = randomIntInRange(-3, 3, true);
        zero = Zero{Zero::Complex, a, b, 0};
        conjugate = Zero{Zero::Complex, a, -b, 0};
        if (isNewZero(zero) && isNewZero(conjugate))
            return true;
    }
    return false;
}

// --- The polynomial ----------------------------------------------------------------------

MExpression MWritingPolyFunctionsZPCGenerator::displayForm(const MIntPolynomial& integral) const
{
    // The integral polynomial is the product of the linear factors d·x - p
    // and the quadratic ones: the numerator of the product of the x - zero,
    // whose fraction zeros' denominators it has cleared. With real
    // coefficients it is divided by its leading coefficient again.
    MExpression form(integral, wp::kVariable, 0);
    if (m_options->realCoefficients && integral.leadingCoefficient() != 1) {
        form = form / MExpression(integral.leadingCoefficient());
        form.simplify(wp::kSimplify);
        form.simplify(wp::kDivideOut);
        form.splitCoefficientFractions(false);
    } else {
        form.simplify(wp::kSimplify);
    }
    form.sortTermsByDegree();
    return form;
}

bool MWritingPolyFunctionsZPCGenerator::makePolynomial()
{
    const OptionValues& o = *m_options;
    m_givenZeroCount = 0;
    m_additionalZeroCount = 0;
    const bool find = o.questionKind == OptionValues::FindAdditionalZeros;
    const bool rationalKinds = o.integerZeros || o.fractionZeros;
    const bool nonRationalKinds = o.irrationalZeros || o.imaginaryZeros;

    int n = 0;
    if (find)
        n = percentChance(wp::kFindQuarticPercent) || !rationalKinds ? 4 : percentChance(wp::kFindCubicPercent) ? 3 : 5;
    else
        n = percentChance(wp::kWriteQuarticPercent) || !rationalKinds ? 4 : percentChance(wp::kWriteCubicPercent) ? 3 : 5;

    int r = n;
    int q = 0;
    if (!nonRationalKinds) {
        r = n;
    } else if (!rationalKinds) {
        r = 0;
        q = n;
    } else {
        // A find question has at least one pair to complete.
        q = 2 * randomIntInRange(0, n / 2, find);
        r = n - q;
    }
    const bool rationalRepeat = o.rationalMultiplicities && r >= 2 && percentChance(wp::kRepeatPercent);
    const bool pairRepeat = o.nonRationalMultiplicities && q >= 4 && percentChance(wp::kRepeatPercent);
    const int chance = givenChance(o.conjugatesGiven);

    m_integral = 1;
    bool repeatUsed = false;
    while (r > 0) {
        Zero zero;
        MIntPolynomial factor;
        if (!o.fractionZeros || (o.integerZeros && percentChance(wp::kIntegerPercent))) {
            if (!drawIntegerZero(zero))
                return false;
            factor = MIntPolynomial(1, -zero.a);
        } else {
            if (!drawFractionZero(zero))
                return false;
            // d·x - p: the numerator of x - p/d.
            factor = MIntPolynomial(zero.b, -zero.a);
        }
        m_integral = m_integral * factor;
        appendGiven(zero);
        --r;
        if (rationalRepeat && r > 0 && (!repeatUsed || percentChance(wp::kFurtherRepeatPercent))) {
            m_integral = m_integral * factor;
            appendGiven(zero);
            --r;
            repeatUsed = true;
            if (r > 0 && percentChance(wp::kTriplePercent)) {
                m_integral = m_integral * factor;
                appendGiven(zero);
                --r;
            }
        }
    }

    bool pairRepeatUsed = false;
    while (q > 0) {
        Zero zero;
        Zero conjugate;
        MIntPolynomial factor;
        if (!o.imaginaryZeros || (o.irrationalZeros && percentChance(wp::kIrrationalPercent))) {
            if (!drawIrrationalPair(zero, conjugate))
                return false;
            factor = MIntPolynomial(1, -2 * zero.a, zero.a * zero.a - zero.t);
        } else {
            if (!drawComplexPair(zero, conjugate))
                return false;
            factor = MIntPolynomial(1, -2 * zero.a, zero.a * zero.a + zero.b * zero.b);
        }
        m_integral = m_integral * factor;
        appendGiven(zero);
        q -= 2;
        // The first conjugate of a find question is never listed, so that
        // there is always something to find.
        const bool listable = m_additionalZeroCount > 0 || !find;
        if (listable && percentChance(chance))
            appendGiven(conjugate);
        else
            appendAdditional(conjugate);
        if (pairRepeat && q >= 2 && (m_additionalZeroCount > 0 || !find)
            && (!pairRepeatUsed || percentChance(wp::kFurtherRepeatPercent))) {
            m_integral = m_integral * factor;
            appendGiven(zero);
            q -= 2;
            if (percentChance(chance))
                appendGiven(conjugate);
            else
                appendAdditional(conjugate);
            pairRepeatUsed = true;
        }
    }
    if (!m_integral.isValid())
        return false;
    m_polynomial = displayForm(m_integral);
    return true;
}

bool MWritingPolyFunctionsZPCGenerator::drawSmallPolynomial()
{
    for (int draw = 0; draw < kMaxPolynomialDraws; ++draw) {
        if (!makePolynomial())
            continue;
        double largest = 0.0;
        if (m_polynomial.largestNumber(largest) && largest <= kLargestCoefficient)
            return true;
    }
    return false;
}

// --- Lists -------------------------------------------------------------------------------

MMathList MWritingPolyFunctionsZPCGenerator::givenZerosList() const
{
    wp::Tally tally;
    wp::addTallied(tally, m_givenZeros.data(), m_givenZeroCount, false, &wp::anyZero);
    return wp::tallyList(tally);
}

MWritingPolyFunctionsZPCGenerator::Choice
MWritingPolyFunctionsZPCGenerator::polynomialChoice(const MIntPolynomial& integral) const
{
    const MExpression left = MExpression::makeEvaluation(MExpression("f"), MExpression("x"));
    Choice choice{MMathList(MMathObject(MEquation(left, displayForm(integral)))), {1}};
    for (int i = 0; i <= integral.degree(); ++i)
        choice.meaning.push_back(integral[uint32_t(i)]);
    return choice;
}

MWritingPolyFunctionsZPCGenerator::Choice MWritingPolyFunctionsZPCGenerator::answerChoice() const
{
    if (m_options->questionKind != OptionValues::FindAdditionalZeros)
        return polynomialChoice(m_integral);
    wp::Tally tally;
    wp::addTallied(tally, m_additionalZeros.data(), m_additionalZeroCount, false, &wp::anyZero);
    return wp::zeroChoice(tally);
}

MMathList MWritingPolyFunctionsZPCGenerator::answerList() const
{
    return answerChoice().list;
}

// --- Wrong choices -----------------------------------------------------------------------

bool MWritingPolyFunctionsZPCGenerator::offerChoice(MExpQuestion& question, int& next, const Choice& choice)
{
    if (next >= kChoiceCount || choice.list.isEmpty())
        return false;
    if (std::find(m_choiceMeanings.begin(), m_choiceMeanings.end(), choice.meaning) != m_choiceMeanings.end())
        return false;
    if (!question.setChoice(next, choice.list, next == 0))
        return false;
    m_choiceMeanings.push_back(choice.meaning);
    ++next;
    return true;
}

void MWritingPolyFunctionsZPCGenerator::addSpecialWrongChoices(int& next, MExpQuestion& question)
{
    if (m_options->questionKind != OptionValues::FindAdditionalZeros)
        return;
    const Zero* additional = m_additionalZeros.data();
    const int additionalCount = m_additionalZeroCount;
    if (percentChance(wp::kNoneChoicePercent))
        offerChoice(question, next, wp::zeroChoice({}));

    // The answer's multiplicity left out, or a multiplicity it does not have.
    if (additionalCount == 2 && additional[0] == additional[1]) {
        offerChoice(question, next, wp::zeroChoice({{additional[0], 1}}));
    } else if (percentChance(wp::kMultiplicityChoicePercent) && m_options->nonRationalMultiplicities
               && additionalCount > 0) {
        const Zero& zero = additionalCount == 1 || percentChance(wp::kFirstZeroPercent) ? additional[0] : additional[1];
        offerChoice(question, next, wp::zeroChoice({{zero, 2}}));
    }

    wp::Tally tally;
    wp::addTallied(tally, additional, additionalCount, true, &wp::anyZero);
    offerChoice(question, next, wp::zeroChoice(tally));
    tally.clear();
    wp::addTallied(tally, m_givenZeros.data(), m_givenZeroCount, true, &wp::nonRationalZero);
    if (!tally.empty())
        offerChoice(question, next, wp::zeroChoice(tally));
    tally.clear();
    wp::addTallied(tally, m_givenZeros.data(), m_givenZeroCount, true, &wp::anyZero);
    offerChoice(question, next, wp::zeroChoice(tally));
}

MWritingPolyFunctionsZPCGenerator::Choice MWritingPolyFunctionsZPCGenerator::randomWrongChoice()
{
    if (m_options->questionKind != OptionValues::FindAdditionalZeros) {
        // One coefficient below the leading one changed by a small integer:
        // in the form with a leading coefficient of 1 the change is c, so
        // the integral polynomial changes by c times its leading coefficient.
        MIntPolynomial changed = m_integral;
        const int degree = changed.degree();
        const int k = randomIntInRange(0, degree - 1, false);
        int c = randomIntInRange(-wp::kCoefficientChange, wp::kCoefficientChange, true);
        if (m_options->realCoefficients)
            c *= changed.leadingCoefficient();
        changed.setCoefficient(uint32_t(k), changed[uint32_t(k)] + c);
        return polynomialChoice(changed);
    }

    const Zero* given = m_givenZeros.data();
    const Zero* additional = m_additionalZeros.data();
    for (int round = 0; round < kMaxEmptyChoiceRounds; ++round) {
        wp::Tally tally;
        const auto add = [&tally](const Zero& zero, int multiplicity) {
            if (!wp::tallyHolds(tally, zero))
                tally.emplace_back(zero, multiplicity);
        };
        for (int i = 0; i < m_givenZeroCount; ++i) {
            const Zero& g = given[i];
            if (g.isRational() && !percentChance(wp::kRationalPartPercent))
                continue;
            if (wp::occurrences(given, i, g) > 0)
                continue;
            if (percentChance(wp::kGivenListedPercent) && (g.isRational() || g.isTwoTerm()))
                add(percentChance(wp::kAsItselfPercent) ? g : g.negated(), wp::occurrences(given, m_givenZeroCount, g));
        }
        for (int i = 0; i < m_additionalZeroCount; ++i) {
            const Zero& z = additional[i];
            if (wp::occurrences(additional, i, z) > 0)
                continue;
            if (percentChance(wp::kAdditionalListedPercent) && (z.isRational() || z.isTwoTerm()))
                add(percentChance(wp::kAsItselfPercent) ? z : z.negated(),
                    wp::occurrences(additional, m_additionalZeroCount, z));
        }
        if (percentChance(wp::kNewIntegerPercent)) {
            Zero zero;
            if (drawIntegerZero(zero))
                add(zero, 1);
        }
        if (!tally.empty())
            return wp::zeroChoice(tally);
    }
    return Choice();
}

// --- Questions ---------------------------------------------------------------------------

std::unique_ptr<MExpQuestion> MWritingPolyFunctionsZPCGenerator::generateQuestion()
{
    return sequencegenerators::firstBuilt(kMaxBuildAttempts, [this] { return buildQuestion(); });
}

std::unique_ptr<MExpQuestion> MWritingPolyFunctionsZPCGenerator::buildQuestion()
{
    const OptionValues& o = *m_options;
    m_givenZeroCount = 0;
    m_additionalZeroCount = 0;
    m_polynomial = MExpression(0);
    if (!drawSmallPolynomial())
        return nullptr;

    const bool find = o.questionKind == OptionValues::FindAdditionalZeros;
    std::unique_ptr<MExpQuestion> question = sequencegenerators::newQuestion(o.multipleChoice, answersRevealed());
    question->setSignature(kTypeCode, int(m_polynomial.hashValue()), 0, 0, 0, 0, 0);
    const wp::KindTexts& texts = wp::kKindTexts[find ? 0 : 1];
    question->setQuestionText(CString(texts.questionText));
    const char* directions = wp::kIntegralDirections;
    if (find)
        directions = wp::kFindDirections;
    else if (o.realCoefficients)
        directions = o.irrationalZeros ? wp::kRationalLeadOneDirections : wp::kRealDirections;
    setStandardDirections(CString(directions));
    setDescription(CString(texts.description));
    question->setPrompt(givenZerosList());

    m_choiceMeanings.clear();
    int next = 0;
    if (!offerChoice(*question, next, answerChoice()))
        return nullptr;
    addSpecialWrongChoices(next, *question);
    while (next < kChoiceCount) {
        bool placed = false;
        for (int offer = 0; offer < m_maxChoiceOffers && !placed; ++offer)
            placed = offerChoice(*question, next, randomWrongChoice());
        if (!placed)
            return nullptr;
    }

    const int spacing = o.multipleChoice ? kMultipleChoiceSpacing : kFreeResponseSpacing;
    if (sequencegenerators::panelHoldsSetOptions(*this, *m_options))
        setSpaceAfter(spacing);
    question->setSpaceAfter(spacing);
    question->scrambleChoices(true);
    return question;
}
