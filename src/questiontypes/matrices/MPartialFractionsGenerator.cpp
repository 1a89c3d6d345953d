/*
 * Builds partial fraction questions backwards: it draws the denominators, then small whole
 * numerators, and adds the terms with whole-number polynomial arithmetic to get the single
 * fraction that is asked about. Entries, denominators and numerators share one index, valid below
 * m_nDenominators. A step that finds nothing suitable sets m_restartRequested, and buildQuestion
 * stops there. The same buildQuestion, called with keepParameters, supplies a further answer of
 * the same shape, and m_shownKeys keeps such an answer from repeating one already noted.
 */
#include "questiontypes/matrices/MPartialFractionsGenerator.h"

#include "core/CArchive.h"
#include "core/MException.h"
#include "core/NumericUtilities.h"
#include "core/RandomHelpers.h"
#include "math/values/MMathObject.h"
#include "model/MExpQuestion.h"

#include <QCoreApplication>

#include <algorithm>
#include <cstdlib>

IMPLEMENT_RUNTIME_CLASS(MPartialFractionsGenerator, CObject, 1)

namespace partialfractions {

using Set = MPartialFractionsGenerator;
using Fields = MPartialFractionsOptionFields;
using Polynomial = Set::Polynomial;

const char* const kContext = "MPartialFractionsGenerator";
// The question's numerator bound for two, three and four terms.
constexpr std::array<int, 3> kNumeratorBounds = {40, 150, 500};
// Numerators of the partial fractions, and the polynomial part.
constexpr int kMaxNumerator = 8;
constexpr int kMaxPolynomialPart = 2;
// Linear factors a x + b: a is 1, or a prime up to 5 with this chance.
constexpr int kLeadingPrimePercent = 12;
constexpr int kLeadingPrimeLimit = 6;
constexpr int kMaxConstant = 5;
// Chances that a candidate wrong answer redraws the polynomial part: the
// first, and each of the other three.
constexpr int kFirstCandidateRedrawPercent = 30;
constexpr int kCandidateRedrawPercent = 25;
constexpr int kCandidateCount = 4;

QString tr(const char* text)
{
    return QCoreApplication::translate(kContext, text);
}

bool levelHolds(int level)
{
    // Only Sometimes draws; a level the record check let through is one of
    // the three.
    if (level == Fields::Always)
        return true;
    if (level == Fields::Sometimes)
        return percentChance(50);
    return false;
}

MExpression variableX()
{
    return MExpression("x");
}

// A Polynomial lists its coefficients from the constant upwards, so {-2, 1} is x - 2. Multiplying
// {1, 1} by {-2, 1} gives {-2, -1, 1}, that is x^2 - x - 2. Neither operand may be empty, as the
// size of the product is computed from both.
Polynomial multiply(const Polynomial& p, const Polynomial& q)
{
    Polynomial product(p.size() + q.size() - 1, 0);
    for (size_t i = 0; i < p.size(); ++i)
        for (size_t j = 0; j < q.size(); ++j)
            product[i + j] += p[i] * q[j];
    return product;
}

// Returns p + scale * q and lengthens p where needed. Leading zeros can remain when terms cancel;
// combinedNumerator strips them.
Polynomial add(Polynomial p, const Polynomial& q, long long scale)
{
    if (p.size() < q.size())
        p.resize(q.size(), 0);
    for (size_t i = 0; i < q.size(); ++i)
        p[i] += scale * q[i];
    return p;
}

// A quadratic is x^2 + b and ignores a. Any kind other than the two named is the plain factor x,
// as in factorExpression, and the two functions must agree.
Polynomial factorPolynomial(const Set::Factor& f)
{
    switch (f.kind) {
    case Set::FactorLinear: return {f.b, f.a};
    case Set::FactorQuadratic: return {f.b, 0, 1};
    default: return {0, 1};
    }
}

// The highest power of each distinct factor among the entries.
std::vector<Set::Entry> highestPowers(const Set::Entry* entries, int count)
{
    // The entries x, x + 1 and (x + 1)^2 give x to the power 1 and x + 1 to the power 2, in the
    // order in which the factors first appear.
    std::vector<Set::Entry> highest;
    for (int i = 0; i < count; ++i) {
        auto found = std::find_if(highest.begin(), highest.end(),
                                  [&](const Set::Entry& e) { return e.factor == entries[i].factor; });
        if (found == highest.end())
            highest.push_back(entries[i]);
        else
            found->power = std::max(found->power, entries[i].power);
    }
    return highest;
}

// The product of the factors each to its power, leaving out `skip` times
// the power `skipPower` of one factor.
Polynomial productOf(const std::vector<Set::Entry>& powers, const Set::Factor* skip = nullptr, int skipPower = 0)
{
    // Starting from 1 makes an empty list give 1. With x and (x + 1)^2, skipping x + 1 once leaves
    // x(x + 1), which is what the numerator over x + 1 must be multiplied by.
    Polynomial product{1};
    for (const Set::Entry& e : powers) {
        const int power = e.power - (skip && *skip == e.factor ? skipPower : 0);
        for (int j = 0; j < power; ++j)
            product = multiply(product, factorPolynomial(e.factor));
    }
    return product;
}

// The polynomial as typed text, highest power first ("3x^2-x+4").
CString typedPolynomial(const Polynomial& p)
{
    QString text;
    for (int i = int(p.size()) - 1; i >= 0; --i) {
        const long long c = p[size_t(i)];
        if (c == 0)
            continue;
        // A minus sign is written even in front, a plus sign only between terms.
        if (c < 0)
            text += QLatin1Char('-');
        else if (!text.isEmpty())
            text += QLatin1Char('+');
        const long long size = std::llabs(c);
        // A coefficient of size 1 is left out except in the constant term, where nothing else
        // would be printed: {1, -1} becomes "-x+1".
        if (size != 1 || i == 0)
            text += QString::number(size);
        if (i >= 1)
            text += QLatin1Char('x');
        if (i >= 2)
            text += QLatin1Char('^') + QString::number(i);
    }
    return CString(text.isEmpty() ? QStringLiteral("0") : text);
}

MExpression factorExpression(const Set::Factor& f)
{
    MExpression factor;
    switch (f.kind) {
    case Set::FactorLinear: factor = MExpression(f.a) * variableX() + MExpression(f.b); break;
    case Set::FactorQuadratic: factor = (variableX() ^ MExpression(2)) + MExpression(f.b); break;
    default: return variableX();
    }
    factor.simplify(MExpression::CommandSimplify);
    return factor;
}

} // namespace partialfractions

namespace pf = partialfractions;

MPartialFractionsGenerator::MPartialFractionsGenerator()
{
    m_typeCode = kTypeCode;
    // Wrong choices come from buildQuestion called again with keepParameters, not from
    // makeWrongChoice.
    m_choiceSource = kFromRebuiltAnswers;
    m_deferredMode = kByChance;
    m_deferredPercent = 90;
    pushOptions();
}

MPartialFractionsGenerator::~MPartialFractionsGenerator() = default;

bool MPartialFractionsGenerator::pullOptions()
{
    if (!MDeclaredModernGenerator::pullOptions())
        return false;
    // Comes after the base class has pulled the options, because takeSpacing reads
    // m_multipleChoice. The same order holds in setAnswerFormat.
    takeSpacing();
    return true;
}

bool MPartialFractionsGenerator::setAnswerFormat(int format)
{
    if (!MModernGenerator::setAnswerFormat(format))
        return false;
    takeSpacing();
    return true;
}

void MPartialFractionsGenerator::takeSpacing()
{
    // A run builds its questions on copies of the set and then gives each
    // the set's spacing: multiple choice taken is the compact spacing at once.
    if (m_multipleChoice)
        setSpaceAfter(kCompactAnswerSpace);
}

int MPartialFractionsGenerator::numeratorBound(int terms)
{
    // Two, three and four terms map to indexes 0, 1 and 2. Counts outside that range use the
    // nearest bound, so 7 terms would be limited to 500.
    const int index = std::clamp(terms, 2, 2 + int(pf::kNumeratorBounds.size()) - 1) - 2;
    return pf::kNumeratorBounds[size_t(index)];
}

// --- Denominators ----------------------------------------------------------------------------

bool MPartialFractionsGenerator::holdsEntry(const Factor& factor) const
{
    // Looking at power 1 is enough, since addFactorPowers enters each factor with that power
    // first.
    for (int i = 0; i < m_nDenominators; ++i) {
        if (m_entries[size_t(i)].power == 1 && m_entries[size_t(i)].factor == factor)
            return true;
    }
    return false;
}

// Writes out only on success. On failure it has also asked for a restart, so callers just return.
bool MPartialFractionsGenerator::drawLinearFactor(Factor& out)
{
    for (int draw = 0; draw < kMaxFactorDraws; ++draw) {
        Factor f;
        f.kind = FactorLinear;
        f.a = percentChance(pf::kLeadingPrimePercent) ? randomPrimeBelow(pf::kLeadingPrimeLimit) : 1;
        f.b = randomIntInRange(-pf::kMaxConstant, pf::kMaxConstant, true);
        // The gcd test turns away factors such as 5x + 5, which hides the number 5 and has the
        // same root as x + 1. A repeated factor is refused because its powers would collide with
        // entries already there.
        if (gcd(f.a, f.b) != 1 || holdsEntry(f))
            continue;
        out = f;
        return true;
    }
    // With a limited number of draws the search cannot run for ever; the whole build starts over
    // instead.
    m_restartRequested = true;
    return false;
}

bool MPartialFractionsGenerator::drawQuadraticFactor(Factor& out)
{
    for (int draw = 0; draw < kMaxFactorDraws; ++draw) {
        Factor f;
        f.kind = FactorQuadratic;
        f.b = randomIntInRange(-pf::kMaxConstant, pf::kMaxConstant, true);
        // x^2 - 1 and x^2 - 4 factor over the integers.
        if ((f.b < 0 && isPerfectSquare(-f.b)) || holdsEntry(f))
            continue;
        out = f;
        return true;
    }
    m_restartRequested = true;
    return false;
}

void MPartialFractionsGenerator::addFactorX()
{
    // Relies on a default Factor being of the kind that factorPolynomial and factorExpression turn
    // into x.
    addFactorPowers(Factor{}, 1);
}

// Enters one denominator for each power from 1 to k, since a repeated factor needs a term for
// each: k = 3 gives f, f^2 and f^3. Entries past kMaxEntries are silently left out.
void MPartialFractionsGenerator::addFactorPowers(const Factor& factor, int k)
{
    const MExpression base = pf::factorExpression(factor);
    for (int j = 1; j <= k && m_nDenominators < kMaxEntries; ++j) {
        m_entries[size_t(m_nDenominators)] = Entry{factor, j};
        m_denominators[size_t(m_nDenominators)] = j == 1 ? base : (base ^ MExpression(j));
        ++m_nDenominators;
    }
}

// Fills the list with n entries for the traits already chosen, where a factor of power k counts as
// k of them. It appends, so m_nDenominators must be 0 on entry. After a failed draw the list may
// be only partly filled, and m_restartRequested says so.
void MPartialFractionsGenerator::buildDenominators()
{
    const int n = m_nFactors;
    Factor f;
    // Draws a new factor and appends its powers up to k; false (the build
    // restarting) when no new factor came.
    const auto linear = [&](int k) {
        if (!drawLinearFactor(f))
            return false;
        addFactorPowers(f, k);
        return true;
    };
    const auto quadratic = [&](int k) {
        if (!drawQuadraticFactor(f))
            return false;
        addFactorPowers(f, k);
        return true;
    };

    if (!m_bHasIrreducible && !m_bHasRepeated) {
        // The chance of a factor x grows with the number of terms: 50, 55 and 60 percent for two,
        // three and four.
        if (percentChance(5 * n + 40))
            addFactorX();
        while (m_nDenominators < n) {
            if (!linear(1))
                return;
        }
        return;
    }
    if (!m_bHasIrreducible) {
        if (n == 2) {
            linear(2);
            return;
        }
        if (n == 3) {
            switch (randomOfThree(32, 50)) {
            case 0: addFactorX(); linear(2); return;
            // The && skips the second draw once the first has failed, here and in the cases below.
            case 1: linear(1) && linear(2); return;
            default: linear(3); return;
            }
        }
        switch (randomOfFive(32, 32, 22, 4)) {
        case 0: addFactorX(); linear(1) && linear(2); return;
        case 1: addFactorX(); linear(3); return;
        case 2: linear(2) && linear(2); return;
        case 3: linear(1) && linear(3); return;
        default: linear(4); return;
        }
    }
    if (!m_bHasRepeated) {
        if (n == 2) {
            switch (randomOfThree(35, 45)) {
            case 0: addFactorX(); quadratic(1); return;
            case 1: linear(1) && quadratic(1); return;
            default: quadratic(1) && quadratic(1); return;
            }
        }
        // Every percentage draw comes before the factors are drawn.
        const bool withX = percentChance(35);
        // One place is held back for a quadratic, so at least one is present even if every free
        // place turns linear. With n = 4 and x included, free is 2; two linear factors then leave
        // one quadratic, and x, two linears and one quadratic make four.
        const int free = n - 1 - (withX ? 1 : 0);
        int linears = 0;
        for (int place = 0; place < free; ++place)
            linears += percentChance(80) ? 1 : 0;
        const int quadratics = free - linears + 1;
        if (withX)
            addFactorX();
        for (int i = 0; i < linears; ++i) {
            if (!linear(1))
                return;
        }
        for (int i = 0; i < quadratics; ++i) {
            if (!quadratic(1))
                return;
        }
        return;
    }
    // Repeated and irreducible: the quadratic comes first of all draws.
    Factor q;
    // Drawn first but entered after x and the linear factor, so the quadratic terms stand last in
    // the sum.
    if (!drawQuadraticFactor(q))
        return;
    if (n == 2) {
        addFactorPowers(q, 2);
        return;
    }
    if (n == 3) {
        switch (randomOfThree(25, 60)) {
        case 0: addFactorX(); addFactorPowers(q, 2); return;
        case 1: if (linear(1)) addFactorPowers(q, 2); return;
        default: addFactorPowers(q, 3); return;
        }
    }
    switch (randomOfFour(50, 15, 15)) {
    case 0: addFactorX(); if (linear(1)) addFactorPowers(q, 2); return;
    case 1: addFactorX(); addFactorPowers(q, 3); return;
    case 2: if (linear(1)) addFactorPowers(q, 3); return;
    // q has to be entered before the second quadratic is drawn, or holdsEntry could not keep the
    // two apart.
    default: addFactorPowers(q, 2); quadratic(2); return;
    }
}

// --- Numerators and the fraction -------------------------------------------------------------

MPartialFractionsGenerator::Polynomial MPartialFractionsGenerator::combinedDenominator() const
{
    // This is the least common denominator. The entries x, x + 1 and (x + 1)^2 give x(x + 1)^2,
    // not the product of all three.
    return pf::productOf(pf::highestPowers(m_entries.data(), m_nDenominators));
}

// Multiplies each numerator by the common denominator without that term's own power, and the
// polynomial part by the whole of it. For 2/x + 3/(x + 1) that is 2(x + 1) + 3x, or {2, 5}, read
// as 5x + 2. With a polynomial part of 1, x^2 + x is added and the result is x^2 + 6x + 2.
MPartialFractionsGenerator::Polynomial MPartialFractionsGenerator::combinedNumerator() const
{
    const std::vector<Entry> powers = pf::highestPowers(m_entries.data(), m_nDenominators);
    Polynomial numerator = pf::add(Polynomial{0}, pf::productOf(powers), m_nPolynomialPart);
    for (int i = 0; i < m_nDenominators; ++i) {
        const Entry& e = m_entries[size_t(i)];
        numerator = pf::add(numerator, pf::productOf(powers, &e.factor, e.power), m_numerators[size_t(i)]);
    }
    // Leading zeros appear when the polynomial part is 0 or high terms cancel. One coefficient
    // always stays, so zero is {0}.
    while (numerator.size() > 1 && numerator.back() == 0)
        numerator.pop_back();
    return numerator;
}

void MPartialFractionsGenerator::buildDecomposition()
{
    MExpression sum;
    for (int i = 0; i < m_nDenominators; ++i) {
        const MExpression term = MExpression(m_numerators[size_t(i)]) / m_denominators[size_t(i)];
        // The polynomial part goes in front, and is left out when it is 0 so that no "0 +" enters
        // the answer.
        if (i == 0)
            sum = m_nPolynomialPart != 0 ? MExpression(m_nPolynomialPart) + term : term;
        else
            sum += term;
    }
    m_decomposition = sum;
}

// Draws numerators until the combined numerator is small enough, then rebuilds m_decomposition
// from them. Without redrawPolynomialPart the present polynomial part is kept. The denominators
// must already be in place.
void MPartialFractionsGenerator::drawNumerators(bool redrawPolynomialPart)
{
    const int bound = numeratorBound(m_nFactors);
    for (int tries = 1;; ++tries) {
        if (redrawPolynomialPart)
            m_nPolynomialPart =
                m_bIsProper ? 0 : randomIntInRange(-pf::kMaxPolynomialPart, pf::kMaxPolynomialPart, true);
        for (int i = 0; i < m_nDenominators; ++i)
            m_numerators[size_t(i)] = randomIntTriangular(-pf::kMaxNumerator, pf::kMaxNumerator, true);
        // The try that reaches the limit is given up untested, which leaves m_decomposition as it
        // was.
        if (tries >= kMaxNumeratorTries) {
            m_restartRequested = true;
            return;
        }
        // The sum as one fraction: its numerator must stay readable. Its
        // exponents are at most 8, well under every bound.
        const Polynomial numerator = combinedNumerator();
        // For two terms the bound is 40: 8/(x + 5) + 7/(x + 4) adds up to 15x + 67 over the common
        // denominator and is drawn again because of the 67.
        const bool fits = std::all_of(numerator.begin(), numerator.end(),
                                      [bound](long long c) { return std::llabs(c) <= bound; });
        if (fits) {
            buildDecomposition();
            return;
        }
        ++m_rejectedDraws;
    }
}

MExpression MPartialFractionsGenerator::buildQuestionFraction(const Fields& options) const
{
    MExpression numerator(pf::typedPolynomial(combinedNumerator()));
    numerator.simplify(MExpression::CommandSimplify);
    MExpression denominator;
    if (options.m_bFactored) {
        // Each entry gives its factor once: a factor of multiplicity k
        // enters k times.
        denominator = MExpression(1);
        // The entries x, x + 1 and (x + 1)^2 multiply to x(x + 1)^2 here. The other branch shows
        // the same denominator as x^3 + 2x^2 + x.
        for (int i = 0; i < m_nDenominators; ++i)
            denominator *= pf::factorExpression(m_entries[size_t(i)].factor);
        denominator.simplify(MExpression::CommandNormalForm);
    } else {
        denominator = MExpression(pf::typedPolynomial(combinedDenominator()));
        denominator.simplify(MExpression::CommandSimplify);
    }
    return numerator / denominator;
}

// Two decompositions get the same key when they have the same polynomial part and the same terms
// in whatever order: 2/x + 3/(x + 1) and 3/(x + 1) + 2/x match. The terms are sorted whole, before
// flattening, so a numerator stays with its denominator.
MPartialFractionsGenerator::Key MPartialFractionsGenerator::decompositionKey() const
{
    std::vector<std::array<long long, 5>> terms;
    for (int i = 0; i < m_nDenominators; ++i) {
        const Entry& e = m_entries[size_t(i)];
        terms.push_back({e.factor.kind, e.factor.a, e.factor.b, e.power, m_numerators[size_t(i)]});
    }
    std::sort(terms.begin(), terms.end());
    Key key{m_nPolynomialPart};
    for (const auto& t : terms)
        key.insert(key.end(), t.begin(), t.end());
    return key;
}

// --- The question ----------------------------------------------------------------------------

void MPartialFractionsGenerator::buildQuestion(bool keepParameters)
{
    const Values& o = *m_options;
    m_nDenominators = 0;
    if (!keepParameters) {
        // The draw gives the position of an enabled box, 0 to 2, and adding 2 turns it into the
        // number of terms.
        m_nFactors = 2 + randomEnabledOf3(o.m_bTwoFactors, o.m_bThreeFactors, o.m_bFourFactors);
        m_bHasIrreducible = pf::levelHolds(o.m_nIrreducible);
        m_bHasRepeated = pf::levelHolds(o.m_nRepeated);
        m_bIsProper = pf::levelHolds(o.m_nProper);
    }
    buildDenominators();
    if (m_restartRequested)
        return;
    drawNumerators(true);
    if (m_restartRequested)
        return;
    m_answer.append(MMathObject(m_decomposition));
    if (keepParameters) {
        // A rebuilt problem is a wrong answer only when it means something
        // the question does not offer yet: the same terms in another order
        // are the same function.
        const Key key = decompositionKey();
        if (std::find(m_shownKeys.begin(), m_shownKeys.end(), key) != m_shownKeys.end()) {
            m_restartRequested = true;
            return;
        }
        m_shownKeys.push_back(key);
        return;
    }
    // Starts the list afresh with the right answer, which drops the keys of an earlier question.
    m_shownKeys.assign(1, decompositionKey());

    const MExpression fraction = buildQuestionFraction(o);
    m_prompt.append(MMathObject(fraction));
    m_params[0] = int(fraction.hashValue());

    // Candidates over the same denominators; the working state then goes
    // back to the question's own problem.
    const int polynomialPart = m_nPolynomialPart;
    const std::array<int, kMaxEntries> numerators = m_numerators;
    const MExpression decomposition = m_decomposition;
    for (int c = 0; c < pf::kCandidateCount; ++c) {
        // Put back on each pass, so that a polynomial part redrawn for one candidate does not
        // carry over to the next.
        m_nPolynomialPart = polynomialPart;
        drawNumerators(percentChance(c == 0 ? pf::kFirstCandidateRedrawPercent : pf::kCandidateRedrawPercent));
        // Nothing in the loop clears the flag, so after one failed draw the remaining passes add
        // no candidate either.
        if (m_restartRequested)
            continue;
        addExpressionCandidate(m_decomposition);
        m_shownKeys.push_back(decompositionKey());
    }
    m_nPolynomialPart = polynomialPart;
    m_numerators = numerators;
    m_decomposition = decomposition;

    if (o.m_questionType != 0) {
        m_answerSpace = kCompactAnswerSpace;
    } else {
        // Free response gets room according to the height of the printed answer, so this has to
        // follow the append to m_answer.
        MExtent extent;
        m_answer.measure(extent);
        m_answerSpace = extent.height() + kFreeResponseMargin;
    }
}

void MPartialFractionsGenerator::makeWrongChoice(MMathList& out)
{
    // Wrong answers are rebuilt problems; this source is never asked.
    out = MMathList(MMathObject(CString("Temporary")));
}

// --- Texts -----------------------------------------------------------------------------------

QString MPartialFractionsGenerator::directionsText()
{
    return pf::tr("Find the partial fraction decomposition of each.");
}

QString MPartialFractionsGenerator::descriptionFor(const Fields& o)
{
    CString counts;
    const std::pair<bool, const char*> parts[] = {
        {o.m_bTwoFactors, "2"}, {o.m_bThreeFactors, "3"}, {o.m_bFourFactors, "4"}};
    for (const auto& [on, text] : parts) {
        if (!on)
            continue;
        // The comma goes in front of each count but the first, so counts two and four give "2, 4"
        // before the conjunction is put in.
        if (!counts.isEmpty())
            counts += ", ";
        counts += text;
    }
    counts.insertConjunction(CString("or"));
    return QStringLiteral("Partial Fractions - ") + counts.toQString() + QStringLiteral(" Factors");
}

// The description depends on the options held at this moment, so it has to be set again after the
// factor counts change.
void MPartialFractionsGenerator::setDefaultDirections()
{
    setStandardDirections(CString(directionsText()));
    setDescription(CString(descriptionFor(*m_options)));
}
