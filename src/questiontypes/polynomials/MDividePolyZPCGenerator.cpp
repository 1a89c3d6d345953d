/*
 * Draws a divisor d, a quotient q and a remainder r and multiplies them out to the dividend f =
 * q·d + r, so the result is known without dividing. buildQuestion picks the degrees, then
 * makeDivisor and makeDividend redraw coefficients until the rules on missing powers and size
 * hold. The expressions made from the coefficient records are what the prompt and the answers
 * show. Wrong answers alter the same remainder and quotient members, so the right answer has to be
 * formed before them.
 */
#include "questiontypes/polynomials/MDividePolyZPCGenerator.h"

#include "core/CArchive.h"
#include "core/MException.h"
#include "core/RandomHelpers.h"
#include "math/display/MEquation.h"
#include "math/display/MMathList.h"
#include "math/values/MExtent.h"
#include "math/values/MIntPolynomial.h"
#include "math/values/MMathObject.h"
#include "model/MExpQuestion.h"

#include <QCoreApplication>

#include <algorithm>
#include <array>
#include <cstdlib>

IMPLEMENT_RUNTIME_CLASS(MDividePolyZPCGenerator, CObject, 1)

namespace dividepoly {

const char* const kContext = "MDividePolyZPCGenerator";
constexpr int kVariable = 'x';

// The coefficient bound of each number-size position.
constexpr std::array<int, 11> kBounds = {2, 3, 4, 5, 6, 7, 8, 9, 10, 12, 15};
constexpr int kOtherBound = 5;

// The wrong-answer steps, in the order they are taken: N negates the
// remainder with an even chance, R draws a new remainder, Q a new quotient
// with the old leading coefficient.
enum Step { N, R, Q };
// Nine N, seven R and two Q: R and Q each give a candidate and N gives one by chance, so a pass
// offers 9 to 18. The first Q is the seventh step, so the candidates before it keep the right
// quotient.
constexpr std::array<Step, 18> kWrongAnswerSteps = {N, R, N, R, N, R, Q, N, R, N, R, N, Q, N, R, N, R, N};

// Directions and description by problem kind and, when dividing, answer
// form. The bracketed parts are typed mathematics: d(x) and f(x).
struct Texts
{
    const char* directions;
    const char* description;
};
constexpr Texts kFactorTexts = {"Determine if [eval(d, x)] is a factor of [eval(f, x)].",
                                "Dividing Polynomials - Check Factor"};
constexpr std::array<Texts, 2> kDivideTexts = {{
    {"Divide.  Write your answer in fraction form.", "Dividing Polynomials - Divide (Fraction Form)"},
    {"Divide [eval(f, x)] by [eval(d, x)].  Express the result in polynomial form.",
     "Dividing Polynomials - Divide (Polynomial Form)"},
}};

MMathList wordList(const char* word)
{
    return MMathList(MMathObject(CString(QCoreApplication::translate(kContext, word))));
}

// The index in p.c is the power of x: degree 2 with c = {-3, 5, 2} gives 2x² + 5x - 3.
template <class Coefficients>
MExpression expressionOf(const Coefficients& p)
{
    MIntPolynomial polynomial(uint32_t(p.degree + 1));
    for (int i = 0; i <= p.degree; ++i)
        polynomial.setCoefficient(uint32_t(i), p.c[size_t(i)]);
    return MExpression(polynomial, kVariable, 0);
}

// Coefficients 0 .. degree, each in [-bound, bound], the top one never 0;
// with positiveLead a negative top one is negated.
template <class Coefficients>
void drawCoefficients(Coefficients& p, int degree, int bound, bool positiveLead)
{
    // Clears what a draw of higher degree may have left above `degree`.
    p.c.fill(0);
    p.degree = degree;
    for (int i = 0; i <= degree; ++i)
        p.c[size_t(i)] = randomIntInRange(-bound, bound, i == degree);
    if (positiveLead)
        p.c[size_t(degree)] = std::abs(p.c[size_t(degree)]);
}

// f(x) = ... as one line.
MMathList definition(const char* name, const MExpression& value)
{
    const MExpression left = MExpression::makeEvaluation(MExpression(name), MExpression("x"));
    return MMathList(MMathObject(MEquation(left, value)));
}

} // namespace dividepoly

namespace dpoly = dividepoly;

MDividePolyZPCGenerator::MDividePolyZPCGenerator()
{
    m_typeCode = kTypeCode;
    m_choiceSource = kFromRebuiltAnswers;
    pushOptions();
}

MDividePolyZPCGenerator::~MDividePolyZPCGenerator() = default;

int MDividePolyZPCGenerator::numberSize(int position)
{
    // The position indexes kBounds directly, so the two limits must stay within 0..10; kBounds[3],
    // for one, is 5.
    if (position < kMinNumberSize || position > kMaxNumberSize)
        return dpoly::kOtherBound;
    return dpoly::kBounds[size_t(position)];
}

void MDividePolyZPCGenerator::setDefaultDirections()
{
    const Values& o = *m_options;
    // The factor question takes its texts whatever the answer form is. Its directions and those of
    // the polynomial form name f and d, which the prompt in buildQuestion then has to define; the
    // fraction form shows the quotient itself.
    const dpoly::Texts& texts = o.m_nProblemKind == StateIfFactor ? dpoly::kFactorTexts
                                : o.m_nAnswerForm == PolynomialForm ? dpoly::kDivideTexts[1]
                                                                    : dpoly::kDivideTexts[0];
    setStandardDirections(CString(texts.directions));
    setDescription(CString(texts.description));
}

void MDividePolyZPCGenerator::makeWrongChoice(MMathList& out)
{
    out = MMathList(MMathObject("Temporary"));
}

void MDividePolyZPCGenerator::buildQuestion(bool keepParameters)
{
    const Values& o = *m_options;
    m_choiceSource = kFromRebuiltAnswers;
    const bool dividing = o.m_nProblemKind != StateIfFactor;

    // Degrees. A loaded record was repaired and the panel keeps a workable
    // pair checked; options set past both still end here.
    bool drawn = false;
    // The two degrees are drawn independently, so a pair such as 3 and 3 is refused and both are
    // drawn again. The divisor's must be the smaller, which gives the quotient a degree of at
    // least 1.
    for (int draw = 0; draw < kMaxDegreeDraws && !drawn; ++draw) {
        m_nDividendDegree = randomEnabledOf6(o.m_bDividendDegree2, o.m_bDividendDegree3, o.m_bDividendDegree4,
                                             o.m_bDividendDegree5, o.m_bDividendDegree6, o.m_bDividendDegree7)
                          + kMinDividendDegree;
        m_nDivisorDegree = randomEnabledOf4(o.m_bDivisorDegree1, o.m_bDivisorDegree2, o.m_bDivisorDegree3,
                                            o.m_bDivisorDegree4)
                         + kMinDivisorDegree;
        drawn = m_nDivisorDegree < m_nDividendDegree;
    }
    if (!drawn) {
        m_restartRequested = true;
        return;
    }

    // The chance is drawn before the degree is looked at.
    m_bDivisorMissingPower = !o.m_bDivisorNoMissingPowers && percentChance(50) && m_nDivisorDegree > 1;
    m_bDividendMissingPower = !o.m_bDividendNoMissingPowers && percentChance(50);
    m_bDivisorLeadOne = o.m_bDivisorLeadCoefIsOne || percentChance(50);

    bool made = false;
    // makeDividend works from the divisor just drawn, so when its rounds run out a new divisor is
    // drawn before it tries again.
    for (int divisor = 0; divisor < kMaxDivisors && !made; ++divisor)
        made = makeDivisor() && makeDividend();
    if (!made) {
        m_restartRequested = true;
        return;
    }

    if (dividing) {
        m_answer = makeAnswer();
    } else {
        m_answer = dpoly::wordList(m_remainder.equalsInteger(0) ? "Yes" : "No");
    }
    // With keepParameters the polynomials and m_answer are new, while the prompt, m_params and the
    // choices are left as they were.
    if (keepParameters)
        return;

    if (!dividing || o.m_nAnswerForm == PolynomialForm) {
        m_prompt = dpoly::definition("f", m_dividend);
        m_prompt.appendLine(dpoly::definition("d", m_divisor));
    } else {
        MExpression asked = m_dividend / m_divisor;
        asked.setDisplayCode(QuotientOnOneLine);
        m_prompt = MMathList(MMathObject(asked));
    }

    // The hash ignores the order of the terms: a repeat written in another
    // order is the same question.
    m_params[0] = o.m_nProblemKind + 1;
    m_params[1] = int(m_dividend.hashValue());
    m_params[2] = int(m_divisor.hashValue());

    if (dividing) {
        m_deferredMode = kByChance;
        m_deferredPercent = 85;
        m_choiceCount = 5;
        addWrongCandidates();
    } else {
        m_deferredMode = kInOrder;
        m_choiceCount = 2;
        addCandidate(dpoly::wordList("Yes"));
        addCandidate(dpoly::wordList("No"));
    }

    if (o.m_questionType != 0) {
        m_answerSpace = kCompactAnswerSpace;
    } else {
        // Question type 0 gets room measured from the answer: its height plus a margin.
        MExtent extent;
        m_answer.measure(extent);
        m_answerSpace = extent.height() + kFreeResponseMargin;
    }
}

// Draws whole sets of coefficients until the presence of a zero agrees with
// m_bDivisorMissingPower. Without a missing power no zero can be drawn, so the first set is taken;
// with one, the sets that happen to hold no zero are refused. Returns false when kMaxDivisorDraws
// runs out.
bool MDividePolyZPCGenerator::makeDivisor()
{
    const int n = numberSize(m_options->m_nNumberSize);
    const int degree = m_nDivisorDegree;
    Coefficients& d = m_divisorCoefficients;
    for (int draw = 0; draw < kMaxDivisorDraws; ++draw) {
        d.c.fill(0);
        d.degree = degree;
        bool lacksPower = false;
        for (int i = 0; i <= degree; ++i) {
            d.c[size_t(i)] = randomIntInRange(-n, n, !(m_bDivisorMissingPower && i < degree));
            lacksPower = lacksPower || d.c[size_t(i)] == 0;
        }
        if (m_bDivisorLeadOne)
            d.c[size_t(degree)] = 1;
        d.c[size_t(degree)] = std::abs(d.c[size_t(degree)]);
        if (lacksPower != m_bDivisorMissingPower)
            continue;
        m_divisor = dpoly::expressionOf(d);
        return true;
    }
    return false;
}

// Each round draws q, and r unless it is fixed, and multiplies out f; a round is refused when a
// coefficient passes the bound or the zeros disagree with m_bDividendMissingPower. Success also
// sets the term order of m_divisor, which makeDivisor left as built.
bool MDividePolyZPCGenerator::makeDividend()
{
    // With an even chance a factor question holds the default remainder through every round. A
    // drawn remainder has a nonzero lead, so the answer "Yes" can come only from this branch.
    const bool remainderFixed = m_options->m_nProblemKind == StateIfFactor && percentChance(50);
    if (remainderFixed) {
        m_nRemainderDegree = 0;
        m_remainderCoefficients = Coefficients();
    }
    const int n = numberSize(m_options->m_nNumberSize);
    const int64_t bound = int64_t(kDividendBoundFactor) * n;
    const Coefficients& d = m_divisorCoefficients;
    const Coefficients& q = m_quotientCoefficients;
    const Coefficients& r = m_remainderCoefficients;
    for (int round = 0; round < kMaxDividendRounds; ++round) {
        if (!remainderFixed)
            drawRemainder();
        drawQuotient();
        // f = q·d + r, whose degree is that of q·d: both leads are positive.
        Coefficients f;
        f.degree = q.degree + d.degree;
        bool lacksPower = false;
        bool withinBound = true;
        for (int k = 0; k <= f.degree; ++k) {
            int64_t value = k <= r.degree ? r.c[size_t(k)] : 0;
            // The range keeps both i and k - i inside their polynomials. With q of degree 2 and d
            // of degree 1, k = 2 runs i from 1 to 2 and adds q1·d1 + q2·d0.
            for (int i = std::max(0, k - d.degree); i <= std::min(k, q.degree); ++i)
                value += int64_t(q.c[size_t(i)]) * d.c[size_t(k - i)];
            lacksPower = lacksPower || value == 0;
            withinBound = withinBound && std::abs(value) <= bound;
            // A value past the bound is cut to one beyond it before the cast to 32 bits; such an f
            // is refused just below.
            f.c[size_t(k)] = int32_t(std::clamp<int64_t>(value, -bound - 1, bound + 1));
        }
        if (lacksPower != m_bDividendMissingPower || !withinBound)
            continue;
        // Most rounds are refused: the expressions are made for the one
        // that is taken.
        m_dividend = dpoly::expressionOf(f);
        m_quotient = dpoly::expressionOf(q);
        m_remainder = dpoly::expressionOf(r);
        if (m_options->m_bAllStandardForm || percentChance(65)) {
            m_divisor.sortTermsByDegree();
            m_dividend.sortTermsByDegree();
        } else {
            m_divisor.shuffleSumTerms();
            m_dividend.shuffleSumTerms();
        }
        return true;
    }
    return false;
}

void MDividePolyZPCGenerator::makeRemainder()
{
    drawRemainder();
    m_remainder = dpoly::expressionOf(m_remainderCoefficients);
}

// Dividend degree 5 and divisor degree 2 give a quotient of degree 3; with a number size of 5 its
// coefficients lie in -10..10 and its lead in 1..10.
void MDividePolyZPCGenerator::drawQuotient()
{
    dpoly::drawCoefficients(m_quotientCoefficients, m_nDividendDegree - m_nDivisorDegree,
                            2 * numberSize(m_options->m_nNumberSize), true);
}

// The degree stays below the divisor's, as a remainder's must; a divisor of degree 1 always gets a
// nonzero constant.
void MDividePolyZPCGenerator::drawRemainder()
{
    m_nRemainderDegree = randomIntInRange(0, m_nDivisorDegree - 1, false);
    dpoly::drawCoefficients(m_remainderCoefficients, m_nRemainderDegree, 2 * numberSize(m_options->m_nNumberSize),
                            false);
}

// With the lead kept, q·d still begins with the dividend's leading term, so the first term does
// not give the wrong quotient away.
void MDividePolyZPCGenerator::replaceQuotientKeepLead()
{
    Coefficients& q = m_quotientCoefficients;
    const int32_t lead = q.c[size_t(q.degree)];
    drawQuotient();
    q.c[size_t(q.degree)] = lead;
    m_quotient = dpoly::expressionOf(q);
}

// When dividing, the remainder is always a drawn one with a nonzero lead, so the negated one
// differs from it.
void MDividePolyZPCGenerator::negateRemainder()
{
    Coefficients& r = m_remainderCoefficients;
    for (int j = 0; j <= r.degree; ++j)
        r.c[size_t(j)] = -r.c[size_t(j)];
    m_remainder = dpoly::expressionOf(r);
}

// Reads the current expressions, so the same code gives the right answer and, once a step has
// changed m_remainder or m_quotient, a wrong one.
MMathList MDividePolyZPCGenerator::makeAnswer() const
{
    if (m_options->m_nAnswerForm == PolynomialForm) {
        // The remainder's terms join the sum after the product, so that a
        // remainder such as -8x - 3 reads q·d - 8x - 3, not q·d + -8x - 3.
        MExpression right(ExpressionSum, new MExpression(m_quotient * m_divisor));
        if (m_remainder.kind() == ExpressionSum) {
            for (int i = 0; i < m_remainder.childCount(); ++i)
                right.appendChild(new MExpression(*m_remainder.child(i)));
        } else {
            // A remainder of one term, such as 7, is no sum and is added whole.
            right.appendChild(new MExpression(m_remainder));
        }
        return MMathList(MMathObject(MEquation(m_dividend, right)));
    }
    return MMathList(MMathObject(m_quotient + m_remainder / m_divisor));
}

// The steps build on each other: R replaces a remainder that N may have negated, and a quotient
// from Q serves the later steps until the next Q. On return the members hold the values of the
// last step, not those m_answer was made from.
void MDividePolyZPCGenerator::addWrongCandidates()
{
    for (const dpoly::Step step : dpoly::kWrongAnswerSteps) {
        switch (step) {
        case dpoly::N:
            // The continue goes on to the next step, so a skipped N adds no candidate.
            if (!percentChance(50))
                continue;
            negateRemainder();
            break;
        case dpoly::R:
            makeRemainder();
            break;
        case dpoly::Q:
            replaceQuotientKeepLead();
            break;
        }
        addCandidate(makeAnswer());
    }
}
