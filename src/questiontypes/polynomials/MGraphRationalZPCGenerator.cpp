/*
 * Makes questions on graphs and features of rational functions. randomFunction draws a function
 * either from sets of integer roots or as a / (x - h) + k, and keeps it both as an expression for
 * display and as integer coefficient lists for quick evaluation. buildFeatureList turns such a
 * function into the written answer, which answerWithFeatures returns alone or as a label beside
 * the plotted curve. buildQuestion drives this: a first call draws the function and fills prompt,
 * answer and reciprocal choices, and a call with keepParameters builds the answer of another
 * function as a wrong choice. Draws are bounded, and a failure requests a restart.
 */
#include "questiontypes/polynomials/MGraphRationalZPCGenerator.h"

#include "core/CArchive.h"
#include "core/MException.h"
#include "core/RandomHelpers.h"
#include "core/TextUtilities.h"
#include "geometry/MLabel.h"
#include "graphs/MGeometryGraph.h"
#include "math/display/MEquation.h"
#include "math/display/MMathList.h"
#include "math/display/MSolutionSet.h"
#include "math/display/MVerticalList.h"
#include "math/values/MMathObject.h"
#include "math/values/MPoint.h"
#include "math/values/MTerm.h"
#include "math/values/MVector.h"
#include "model/MExpQuestion.h"
#include "questiontypes/SetDescriptions.h"

#include <QCoreApplication>
#include <QStringList>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numeric>

IMPLEMENT_RUNTIME_CLASS(MGraphRationalZPCGenerator, CObject, 1)

namespace rationalgraphs {

const char* const kContext = "MGraphRationalZPCGenerator";
constexpr int kCurveColor = 0xAA0000;
constexpr int kMarkColor = 0xFF0000;
constexpr int kOverlayColor = 0x0000FF;
// The plane's white background keeps its colour in the red overlay.
constexpr int kKeptColor = 0xFFFEFE;
constexpr double kStep = 0.01;
constexpr int kAlignPixels = 240;
// The written answer beside a plane: 7 points, this far right of its edge.
constexpr int kLabelFontSize = -140;
constexpr int kLabelGap = 204;
// The one-sided limits are read off the values this far from the asymptote.
constexpr double kNear = 0.01;
constexpr double kNearer = 0.02;
constexpr int kPlainForm = 600;
constexpr int kDividedForm = 603;

CString tr(const char* text)
{
    return CString(QCoreApplication::translate(kContext, text));
}

MMathObject text(const char* value)
{
    return MMathObject(tr(value));
}

MExpression evaluation()
{
    return MExpression::makeEvaluation(MExpression("f"), MExpression("x"));
}

MExpression infinity(int sign)
{
    return MExpression(MTerm(SymbolCodeInfinity, 1, sign));
}

using Poly = std::vector<long long>;

// Coefficients are stored lowest power first, and neither list may be empty. {-2, 1} times {3, 1}
// gives {-6, 1, 1}, which is (x - 2)(x + 3) = x^2 + x - 6.
Poly times(const Poly& a, const Poly& b)
{
    Poly out(a.size() + b.size() - 1, 0);
    for (size_t i = 0; i < a.size(); ++i) {
        for (size_t j = 0; j < b.size(); ++j)
            out[i + j] += a[i] * b[j];
    }
    return out;
}

// Drops zero leading coefficients but keeps one entry, so the zero polynomial stays {0} and back()
// remains valid.
void trim(Poly& p)
{
    while (p.size() > 1 && p.back() == 0)
        p.pop_back();
}

double valueOf(const Poly& p, double x)
{
    double v = 0.0;
    // Horner's scheme from the highest power down: {-6, 1, 1} at x = 2 runs through 1, 3 and 0.
    for (size_t i = p.size(); i-- > 0;)
        v = v * x + double(p[i]);
    return v;
}

MExpression linear(int root)
{
    return MExpression("x") - MExpression(root);
}

bool contains(const std::vector<int>& list, int value)
{
    return std::find(list.begin(), list.end(), value) != list.end();
}

int drawRoot()
{
    return randomIntInRange(-MGraphRationalZPCGenerator::kRootBound, MGraphRationalZPCGenerator::kRootBound, false);
}

// Gives one form per value: the sign sits in the numerator, the terms are lowest, and zero becomes
// 0/1. 6/-4 turns into -3/2. findFeatures compares roots by equality and relies on this. q must
// not be zero.
MGraphRationalZPCGenerator::Fraction fraction(long long p, long long q)
{
    if (q < 0) {
        p = -p;
        q = -q;
    }
    const long long g = std::gcd(std::llabs(p), q);
    if (g > 1) {
        p /= g;
        q /= g;
    }
    return {p, q};
}

} // namespace rationalgraphs

namespace rg = rationalgraphs;

// --- Plain numbers ----------------------------------------------------------------------------

double MGraphRationalZPCGenerator::Rational::at(double x) const
{
    // An exact zero of the denominator gives NaN, at a hole as well as at an asymptote. Callers
    // test the result with isfinite, so they refuse such a point instead of dividing by zero.
    const double d = rg::valueOf(denominator, x);
    if (d == 0.0)
        return std::nan("");
    return rg::valueOf(numerator, x) / d;
}

MExpression MGraphRationalZPCGenerator::Fraction::expression() const
{
    if (q == 1)
        return MExpression(int(p));
    MExpression out = MExpression(int(p)) / MExpression(int(q));
    out.simplify(rg::kDividedForm);
    return out;
}

// Returns the quotient of numerator by denominator, lowest power first, and drops the remainder.
// For (2x^2 + 3x + 1) / (x - 1) the first step gives 2 and leaves 5x, the second gives 5, so the
// result is {5, 2}, or 2x + 5.
std::vector<MGraphRationalZPCGenerator::Fraction> MGraphRationalZPCGenerator::polynomialPart(const Rational& f)
{
    rg::Poly n = f.numerator;
    rg::Poly d = f.denominator;
    // Both lists may end in zeros: simpleRational with k = 0 stores the numerator {a, 0}, and a
    // reciprocal moves it to the denominator. Untrimmed, the leading coefficient divided by below
    // would be 0.
    rg::trim(n);
    rg::trim(d);
    // A numerator of lower degree has the polynomial part 0, which gives the asymptote y = 0
    // rather than no asymptote.
    if (n.size() < d.size())
        return {Fraction{0, 1}};
    // Long division on fractions: the remainder's coefficients are kept as
    // numerators over a common denominator, a power of the leading
    // coefficient of d.
    const size_t degree = n.size() - d.size();
    std::vector<Fraction> quotient(degree + 1);
    std::vector<Fraction> rest;
    for (long long c : n)
        rest.push_back({c, 1});
    const long long lead = d.back();
    for (size_t k = degree + 1; k-- > 0;) {
        const Fraction top = rest[k + d.size() - 1];
        const Fraction c = rg::fraction(top.p, top.q * lead);
        quotient[k] = c;
        for (size_t j = 0; j < d.size(); ++j) {
            Fraction& r = rest[k + j];
            // r - c·d[j]
            r = rg::fraction(r.p * c.q - c.p * d[j] * r.q, r.q * c.q);
        }
    }
    return quotient;
}

// After trimming, a quotient with more than one coefficient has a nonzero leading one, so the
// function grows without bound and has no horizontal asymptote. A single coefficient is the limit
// itself, 0 included.
std::optional<MGraphRationalZPCGenerator::Fraction> MGraphRationalZPCGenerator::limitAtInfinity(const Rational& f)
{
    const std::vector<Fraction> part = polynomialPart(f);
    if (part.size() > 1)
        return std::nullopt;
    return part[0];
}

// Builds the expression and the coefficient lists side by side, and the two must describe the same
// function. With hole 1, zero 2, pole -1 and lead 2 on the numerator, the lists are {4, -6, 2} and
// {-1, 0, 1}, for (2x^2 - 6x + 4) / (x^2 - 1).
MGraphRationalZPCGenerator::Rational MGraphRationalZPCGenerator::rationalFromRoots(const RootSets& sets, int lead,
                                                                                   bool leadOnNumerator)
{
    Rational out;
    MExpression n(1);
    MExpression d(1);
    rg::Poly np{1};
    rg::Poly dp{1};
    for (int r : sets.holes) {
        n *= rg::linear(r);
        d *= rg::linear(r);
        np = rg::times(np, {-r, 1});
        dp = rg::times(dp, {-r, 1});
    }
    for (int r : sets.zeros) {
        n *= rg::linear(r);
        np = rg::times(np, {-r, 1});
    }
    for (int r : sets.poles) {
        d *= rg::linear(r);
        dp = rg::times(dp, {-r, 1});
    }
    if (leadOnNumerator) {
        n *= MExpression(lead);
        np = rg::times(np, {lead});
    } else {
        d *= MExpression(lead);
        dp = rg::times(dp, {lead});
    }
    // The two sides are simplified apart and the quotient is left as it stands, so the common
    // factor of a hole is still in both.
    n.simplify(rg::kPlainForm);
    d.simplify(rg::kPlainForm);
    out.function = n / d;
    out.rootsKnown = true;
    // A hole goes into both root lists; findFeatures tells it from an asymptote by comparing the
    // counts.
    for (int r : sets.holes) {
        out.numeratorRoots.push_back({r, 1});
        out.denominatorRoots.push_back({r, 1});
    }
    for (int r : sets.zeros)
        out.numeratorRoots.push_back({r, 1});
    for (int r : sets.poles)
        out.denominatorRoots.push_back({r, 1});
    out.numerator = np;
    out.denominator = dp;
    return out;
}

// With a = 2, h = 1 and k = 3 the lists stand for (3x - 1) / (x - 1), and the zero is 1/3. With k
// = 0 there is no zero and no root is listed for the numerator, since a division by k would be
// undefined. a must not be 0.
MGraphRationalZPCGenerator::Rational MGraphRationalZPCGenerator::simpleRational(int a, int h, int k)
{
    Rational out;
    MExpression f = MExpression(a) / rg::linear(h);
    f.simplify(rg::kPlainForm);
    if (k != 0)
        f = f + MExpression(k);
    out.function = f;
    // The sum is undefined at h alone; it is zero where k·x + a - k·h is.
    out.rootsKnown = true;
    out.denominatorRoots.push_back({h, 1});
    if (k != 0)
        out.numeratorRoots.push_back(rg::fraction((long long)k * h - a, k));
    // a / (x - h) + k = (k·x + a - k·h) / (x - h)
    out.numerator = {(long long)a - (long long)k * h, k};
    out.denominator = {-h, 1};
    return out;
}

// The three counts are copies that run down as roots are placed. On false, out may be partly
// filled, so the caller must discard it. The midpoint is set when the function has two poles, and
// is the place where the caller tests the height of the branch between them.
bool MGraphRationalZPCGenerator::drawRootSets(int common, int poles, int zeros, RootSets& out)
{
    out = RootSets();
    int& c = common;
    int& v = poles;
    int& z = zeros;
    // A cubic numerator or denominator takes 0 as a root, so that its other
    // roots keep the curve in view.
    if (c + z == 3) {
        if (z == 0 || (c > 0 && percentChance(50))) {
            out.holes.push_back(0);
            --c;
        } else {
            out.zeros.push_back(0);
            --z;
        }
    }
    if (c + v == 3) {
        if (v == 0 || (c > 0 && percentChance(50))) {
            out.holes.push_back(0);
            --c;
        } else {
            out.poles.push_back(0);
            --v;
        }
    }
    const auto taken = [&out](int r) {
        return rg::contains(out.holes, r) || rg::contains(out.poles, r) || rg::contains(out.zeros, r);
    };
    // The budget covers the whole loop, not each root, and successful draws use it up too.
    for (int draw = 0; c > 0; ++draw) {
        if (draw >= kMaxRootDraws)
            return false;
        const int r = rg::drawRoot();
        if (!taken(r)) {
            out.holes.push_back(r);
            --c;
        }
    }
    if (v == 1) {
        const bool besideZero = rg::contains(out.poles, 0);
        int r = 0;
        bool found = false;
        for (int draw = 0; draw < kMaxRootDraws && !found; ++draw) {
            r = rg::drawRoot();
            // A second pole beside the one at 0 has to be 2 or 3 away from it, so that the branch
            // between them has some width. For r = 3 the midpoint is 1.5.
            found = !rg::contains(out.holes, r) && !rg::contains(out.poles, r)
                 && (!besideZero || (std::abs(r) >= 2 && std::abs(r) <= 3));
        }
        if (!found)
            return false;
        if (besideZero)
            out.midpoint = r / 2.0;
        out.poles.push_back(r);
    } else if (v == 2) {
        bool found = false;
        int r1 = 0;
        int r2 = 0;
        for (int draw = 0; draw < kMaxRootDraws && !found; ++draw) {
            r1 = rg::drawRoot();
            r2 = rg::drawRoot();
            // Poles such as -1 and 2 pass, with the midpoint 0.5; 1 and 3 are too close, and -4
            // and 2 reach too far out.
            found = std::abs(r1 - r2) >= 3 && std::abs(r1) <= 3 && std::abs(r2) <= 3
                 && !rg::contains(out.holes, r1) && !rg::contains(out.poles, r1) && !rg::contains(out.holes, r2)
                 && !rg::contains(out.poles, r2);
        }
        if (!found)
            return false;
        out.midpoint = (r1 + r2) / 2.0;
        out.poles.push_back(r1);
        out.poles.push_back(r2);
    }
    // These zeros come last, so that taken() sees the finished holes and poles. A zero drawn on a
    // pole would cancel it and turn the asymptote into a hole.
    for (int draw = 0; z > 0; ++draw) {
        if (draw >= kMaxRootDraws)
            return false;
        const int r = rg::drawRoot();
        if (!taken(r)) {
            out.zeros.push_back(r);
            --z;
        }
    }
    return true;
}

// Draws until a function passes its checks or the budget ends; out is written on success alone.
// forceGeneral overrides the option for the simple form, which buildQuestion uses when wrong
// choices are hard to find.
bool MGraphRationalZPCGenerator::randomFunction(bool forceGeneral, Rational& out)
{
    const Values& o = *m_options;
    // When the horizontal asymptote is the one thing asked, the odds move towards functions that
    // have one, and away from the plain y = 0 of a smaller numerator degree. Both choices are made
    // before the loop, so refused draws do not shift the odds between the kinds.
    const bool onlyHorizontal = m_nFeatureWeight == 1 && o.m_bHorizontalAsymptote;
    const bool notAbove = percentChance(onlyHorizontal ? 85 : 66);
    const bool below = percentChance(onlyHorizontal ? 15 : 40);
    for (int draw = 0; draw < kMaxFunctionDraws; ++draw) {
        Rational f;
        if (o.m_bGeneral || forceGeneral) {
            int d = 0;
            int n = 0;
            if (notAbove) {
                d = 1 + randomOfThree(28, 60);
                if (below) {
                    n = randomIntInRange(0, d - 1, false);
                    // A constant over a cubic would leave c = 0 as the sole choice below, so d - c
                    // would stay 3 and the redraws would run out.
                    if (n == 0 && d == 3)
                        d = 2;
                } else {
                    n = d;
                }
            } else {
                d = percentChanceNot(60) ? 2 : 1;
                // The numerator degree is above the denominator's here, so these functions have no
                // horizontal asymptote.
                n = randomIntInRange(d + 1, 3, false);
            }
            // The common factors stop at d - 1, which leaves at least one factor of the
            // denominator for a pole.
            int c = randomIntInRange(0, std::min(n, d - 1), false);
            // Redraws when three poles would be left, which happens with d = 3 and c = 0; at most
            // two remain.
            for (int redraw = 0; d - c > 2; ++redraw) {
                if (redraw >= kMaxCommonFactorDraws)
                    return false;
                c = randomIntInRange(0, std::min(n, d - 1), false);
            }
            RootSets sets;
            if (!drawRootSets(c, d - c, n - c, sets))
                continue;
            const int lead = randomIntInRange(1, 4, false) * randomIntInRange(-1, 1, true);
            // The side of the lead decides the asymptote for equal degrees: a lead of 2 gives y =
            // 2 on the numerator and y = 1/2 on the denominator.
            const bool onNumerator = percentChance(60);
            // The checks on plain numbers first: most draws are refused.
            Rational plain;
            rg::Poly np{1};
            rg::Poly dp{1};
            for (int r : sets.holes) {
                np = rg::times(np, {-r, 1});
                dp = rg::times(dp, {-r, 1});
            }
            for (int r : sets.zeros)
                np = rg::times(np, {-r, 1});
            for (int r : sets.poles)
                dp = rg::times(dp, {-r, 1});
            // A reference to one of the two lists, so the lead has to be multiplied in before they
            // are copied into plain. The products must match those of rationalFromRoots, or the
            // checks would judge another function than the one built.
            rg::Poly& scaled = onNumerator ? np : dp;
            scaled = rg::times(scaled, {lead});
            plain.numerator = np;
            plain.denominator = dp;
            const auto inBound = [&plain](double x) {
                const double v = plain.at(x);
                return std::isfinite(v) && std::fabs(v) <= kValueBound;
            };
            // Both ends of the window need a finite value within the bound, which also refuses a
            // hole or pole lying exactly there.
            if (!inBound(-kWindow) || !inBound(kWindow))
                continue;
            if (sets.midpoint) {
                // A hole at the midpoint leaves the function undefined there.
                const double m = *sets.midpoint;
                const bool onHole = std::any_of(sets.holes.begin(), sets.holes.end(), [m](int r) { return r == m; });
                if (onHole || !inBound(m))
                    continue;
            }
            f = rationalFromRoots(sets, lead, onNumerator);
        } else {
            const int a = randomIntInRange(-4, 4, true);
            // The larger |a| is, the smaller the shifts: a = -1 allows h and k from -4 to 4, a = 3
            // from -2 to 2.
            const int b = std::abs(a) == 1 ? 4 : std::abs(a) == 2 ? 3 : 2;
            const int h = randomIntInRange(-b, b, false);
            const int k = randomIntInRange(-b, b, false);
            f = simpleRational(a, h, k);
            const auto inBound = [&f](double x) {
                const double v = f.at(x);
                return std::isfinite(v) && std::fabs(v) <= kValueBound;
            };
            if (!inBound(-kWindow) || !inBound(kWindow))
                continue;
        }
        // The test for a remaining variable simplifies a copy, because f.function is shown in the
        // prompt and has to keep its factors and its form.
        MExpression copy = f.function;
        copy.simplify(rg::kPlainForm);
        if (copy.variableCount(kSkipE, kSkipPi) <= 0)
            continue;
        out = std::move(f);
        return true;
    }
    return false;
}

// --- The record -------------------------------------------------------------------------------

MGraphRationalZPCGenerator::MGraphRationalZPCGenerator()
{
    m_typeCode = kTypeCode;
    m_choiceSource = kFromRebuiltAnswers;
    // Both texts are placeholders until setDefaultDirections composes them from the options.
    setStandardDirections(CString("DIRECTIONS NOT SET"));
    setDescription(CString("DESCRIPTION NOT SET"));
    pushOptions();
}

MGraphRationalZPCGenerator::~MGraphRationalZPCGenerator() = default;

// --- Texts ------------------------------------------------------------------------------------

QString MGraphRationalZPCGenerator::featureNames() const
{
    const Values& o = *m_options;
    const std::array<std::pair<bool, const char*>, 7> names = {{
        {o.m_bDiscontinuities, "points of discontinuity"},
        {o.m_bHoles, "holes"},
        {o.m_bIntercepts, "intercepts"},
        {o.m_bHorizontalAsymptote, "horizontal asymptote"},
        {o.m_bDomain, "domain"},
        {o.m_bVerticalAsymptoteLimits, "limit behavior at all vertical asymptotes"},
        {o.m_bEndBehaviorAsymptote, "end behavior asymptote"},
    }};
    QStringList asked;
    for (const auto& [on, name] : names) {
        if (on)
            asked << QCoreApplication::translate(rg::kContext, name);
    }
    QString f = asked.join(QStringLiteral(", "));
    // The last comma is taken as the separator before the last name, so a name must not hold a
    // comma itself. Three names become "a, b, and c"; two first become "a, and b" and then lose
    // the comma. One name has no comma and stays as it is.
    const int last = f.lastIndexOf(QLatin1Char(','));
    if (last >= 0) {
        f.insert(last + 1, QStringLiteral(" and"));
        if (asked.size() == 2)
            f.remove(QLatin1Char(','));
    }
    return f;
}

CString MGraphRationalZPCGenerator::instructionText() const
{
    const Values& o = *m_options;
    const QString f = featureNames();
    if (!o.m_bGraph)
        return CString(QStringLiteral("Find the ") + f + QStringLiteral(": "));
    if (o.asksFeature())
        return CString(QStringLiteral("Find the ") + f + QStringLiteral(".  Then graph: "));
    return CString(QStringLiteral("Graph: "));
}

CString MGraphRationalZPCGenerator::directionsText() const
{
    const Values& o = *m_options;
    const QString f = featureNames();
    if (!o.m_bGraph)
        return CString(QStringLiteral("For each function, identify the ") + f + QStringLiteral("."));
    if (o.asksFeature())
        return CString(QStringLiteral("For each function, identify the ") + f
                       + QStringLiteral(".  Then sketch the graph."));
    return CString(QStringLiteral("Graph each function."));
}

// Names the features while they are short and falls back to "Properties" when they are long.
// "horizontal asymptote" has 20 characters, so it is spelled out without the graph, where the
// limit is 30, but not with it, where the limit is 15. The lengths are those of the translated
// text.
CString MGraphRationalZPCGenerator::descriptionText() const
{
    const Values& o = *m_options;
    const QString word = QLatin1String(o.m_bGeneral ? "General" : "Simple");
    const QString f = featureNames();
    QString capital = f;
    // With no feature asked the string is empty and has no first character to raise.
    if (!capital.isEmpty())
        capital[0] = capital[0].toUpper();
    if (!o.m_bGraph) {
        if (f.size() > 30)
            return CString(QStringLiteral("Properties of ") + word + QStringLiteral(" Rational Functions"));
        return CString(word + QStringLiteral(" Rational Functions: ") + capital);
    }
    if (o.asksFeature()) {
        if (f.size() > 15)
            return CString(QStringLiteral("Graphing & Properties of ") + word + QStringLiteral(" Rational Functions"));
        return CString(word + QStringLiteral(" Rational Functions: Graphing + Finding ") + capital);
    }
    return CString(QStringLiteral("Graphing ") + word + QStringLiteral(" Rational Functions"));
}

void MGraphRationalZPCGenerator::setDefaultDirections()
{
    setStandardDirections(directionsText());
    // The composed text can run past what a set description holds.
    setDescription(CString::fromQString(setdescriptions::fitted(descriptionText().toQString())));
}

// A filler: m_choiceSource is kFromRebuiltAnswers, and the wrong choices are made by
// addReciprocalChoices and by buildQuestion with keepParameters.
void MGraphRationalZPCGenerator::makeWrongChoice(MMathList& out)
{
    out = MMathList(MMathObject("Temporary"));
}

// --- The answer -------------------------------------------------------------------------------

bool MGraphRationalZPCGenerator::findFeatures(const Rational& f, MSolutionSet& holes, MSolutionSet& asymptotes,
                                              MSolutionSet& zeros)
{
    // Without known roots the expression itself has to be solved. This is the case for the
    // reciprocals of a sum, and it can fail, or give something other than finite lists, which the
    // rows below could not write out.
    if (!f.rootsKnown) {
        if (!f.function.discontinuities(holes, asymptotes, nullptr) || !f.function.solveForZero(zeros, nullptr))
            return false;
        if (holes.kind() != MSolutionSet::FiniteList || asymptotes.kind() != MSolutionSet::FiniteList
            || zeros.kind() != MSolutionSet::FiniteList)
            return false;
        zeros.removeNonReal();
    } else {
        // A root of the denominator is undefined: an asymptote where the
        // denominator holds more of its factor than the numerator, else a
        // hole; a root of the numerator alone is a zero.
        std::vector<Fraction> roots = f.numeratorRoots;
        roots.insert(roots.end(), f.denominatorRoots.begin(), f.denominatorRoots.end());
        // unique drops only equal neighbours, so the roots are sorted first.
        std::sort(roots.begin(), roots.end());
        roots.erase(std::unique(roots.begin(), roots.end()), roots.end());
        for (const Fraction& r : roots) {
            const auto inN = std::count(f.numeratorRoots.begin(), f.numeratorRoots.end(), r);
            const auto inD = std::count(f.denominatorRoots.begin(), f.denominatorRoots.end(), r);
            // The counts act as multiplicities. A root once in each list is a hole, and so is one
            // that is twice in the numerator and once in the denominator; a root of the
            // denominator alone is an asymptote.
            if (inD > inN)
                asymptotes.addSolution(r.expression());
            else if (inD > 0)
                holes.addSolution(r.expression());
            else
                zeros.addSolution(r.expression());
        }
    }
    holes.sort();
    asymptotes.sort();
    zeros.sort();
    return true;
}

// Writes one row or group of rows per asked feature, in a fixed order. It returns false as soon as
// a feature cannot be worked out, and out is assigned at the very end, so a failed call leaves it
// untouched.
bool MGraphRationalZPCGenerator::buildFeatureList(const Rational& f, MMathList& out)
{
    const Values& o = *m_options;
    MVerticalList rows;
    MMathList row;
    // Closes the current row and starts an empty one; without the reset the next feature would
    // repeat the text of this one.
    const auto endRow = [&rows, &row]() {
        rows.appendLine(row);
        row = MMathList();
    };
    MSolutionSet holes;
    MSolutionSet asymptotes;
    MSolutionSet zeros;
    if (!findFeatures(f, holes, asymptotes, zeros))
        return false;
    if (o.m_bDiscontinuities) {
        MSolutionSet all = holes.unionWith(asymptotes);
        all.sort();
        all.setMessage(rg::tr("None"));
        row.append(rg::text("Discontinuities: "));
        row.appendList(MMathList(all, MMathList::SolutionsInline));
        endRow();
    }
    if (o.m_bHoles) {
        row.append(rg::text("Holes: "));
        MExpression value;
        for (int i = 0; i < holes.count(); ++i) {
            if (i > 0)
                row.append(MMathObject(", "));
            if (holes.solutionAt(i, value))
                row.append(MMathObject(MEquation(MExpression("x"), value)));
        }
        if (holes.count() == 0)
            row.append(rg::text("None"));
        endRow();
    }
    if (o.m_bHorizontalAsymptote) {
        row.append(rg::text("Horz. Asym.: "));
        const std::optional<Fraction> limit = limitAtInfinity(f);
        if (limit)
            row.append(MMathObject(MEquation(MExpression("y"), limit->expression())));
        else
            row.append(rg::text("None"));
        endRow();
    }
    if (o.m_bIntercepts) {
        zeros.setMessage(rg::tr("None"));
        row.append(rg::text("x-intercepts: "));
        row.appendList(MMathList(zeros, MMathList::SolutionsInline));
        row.append(rg::text(", y-intercept: "));
        MExpression y;
        f.function.substituteSoleVariable(y, MExpression(0));
        y.simplify(rg::kDividedForm);
        // At a hole or asymptote at x = 0 there is no finite value, so the intercept is written
        // only if it evaluates to a finite number.
        double probe = 0.0;
        if (y.isValid() && y.evaluate(&probe) && std::isfinite(probe))
            row.append(MMathObject(y));
        else
            row.append(rg::text("None"));
        endRow();
    }
    if (o.m_bDomain) {
        MSolutionSet excluded = holes.unionWith(asymptotes);
        excluded.sort();
        // The same set serves as the list of exceptions: its kind is switched from a list of
        // solutions to all reals except them, or to all reals if nothing is excluded.
        if (excluded.count() > 0)
            excluded.setKind(MSolutionSet::AllRealsExcept);
        else
            excluded.setKind(MSolutionSet::AllReals);
        row.append(rg::text("Domain: "));
        // Beside a graph the domain moves to an indented row of its own, which keeps the label
        // narrower.
        if (o.m_bGraph) {
            endRow();
            row.append(MMathObject("  "));
        }
        row.appendList(MMathList(excluded, MMathList::SolutionsInline));
        endRow();
    }
    if (o.m_bVerticalAsymptoteLimits) {
        row.append(rg::text("Vert. Asym. behavior:"));
        endRow();
        MExpression a;
        for (int i = 0; i < asymptotes.count(); ++i) {
            double av = 0.0;
            if (!asymptotes.solutionAt(i, a) || !a.evaluate(&av))
                return false;
            // Two values on each side show the direction: the limit is plus infinity when the
            // value 0.01 away is above the one 0.02 away. For 1 / (x - 2) the left side has -100
            // and -50, so it falls, and the right side has 100 and 50, so it rises.
            const double l1 = f.at(av - rg::kNear);
            const double l2 = f.at(av - rg::kNearer);
            const double r1 = f.at(av + rg::kNear);
            const double r2 = f.at(av + rg::kNearer);
            // A sample that hits another undefined point would make the comparison meaningless, so
            // the whole list is given up.
            if (!std::isfinite(l1) || !std::isfinite(l2) || !std::isfinite(r1) || !std::isfinite(r2))
                return false;
            const auto limit = [&a](int side, bool up) {
                return MMathObject(MEquation(MExpression::makeLimit(MExpression("x"), a, rg::evaluation(), side),
                                             rg::infinity(up ? 1 : -1)));
            };
            row.append(MMathObject("  "));
            row.append(limit(MExpression::kLimitFromLeft, l1 > l2));
            row.append(MMathObject(", "));
            row.append(limit(MExpression::kLimitFromRight, r1 > r2));
            endRow();
        }
        if (asymptotes.count() == 0) {
            row.append(MMathObject("  "));
            row.append(rg::text("None"));
            endRow();
        }
    }
    if (o.m_bEndBehaviorAsymptote) {
        // The polynomial part of the division, whatever its degree: a line
        // for the quotients of the prompt, a parabola for a reciprocal's.
        const std::vector<Fraction> part = polynomialPart(f);
        MExpression q;
        bool any = false;
        // Runs from the highest power down and skips zero coefficients, so {5, 2} is written as 2x
        // + 5 and {0, 1} as x.
        for (size_t i = part.size(); i-- > 0;) {
            if (part[i].p == 0)
                continue;
            MExpression term = part[i].expression();
            if (i == 1)
                term = term * MExpression("x");
            else if (i > 1)
                term = term * (MExpression("x") ^ MExpression(int(i)));
            q = any ? q + term : term;
            any = true;
        }
        // A polynomial part of 0 leaves no term at all, yet its asymptote is y = 0 and must still
        // be written.
        if (!any)
            q = MExpression(0);
        q.simplify(rg::kPlainForm);
        if (!q.isValid())
            return false;
        row.append(rg::text("End behavior asym.: "));
        row.append(MMathObject(MEquation(MExpression("y"), q)));
        endRow();
    }
    out = MMathList(MMathObject(rows));
    return true;
}

void MGraphRationalZPCGenerator::plotWithFeatures(MGeometryGraph& graph, const Rational& f, int plotSize,
                                                  const MMathList* features)
{
    if (m_options->m_bGraph)
        graph.graphFunction(f.function, rg::kCurveColor, rg::kMarkColor, 1, 1, 1, 1, rg::kStep);
    // The label is added when some feature is asked and a list was passed; the curve above depends
    // on the graph option alone. The font size is set on a copy, so the caller's list can be used
    // again.
    if (m_nFeatureWeight > 0 && features) {
        MMathList written = *features;
        written.setFontSize(rg::kLabelFontSize);
        auto label = std::make_unique<MLabel>(written, MPoint(plotSize / 2 + rg::kLabelGap, plotSize / 2),
                                              MVector(0.0, 0.0), CString());
        label->setAlignment(0);
        graph.addElement(std::move(label));
    }
}

bool MGraphRationalZPCGenerator::buildAnswer(const Rational& f, MMathList& out)
{
    MMathList features;
    // With no feature asked, the list is not built and cannot fail, and the answer is the graph
    // alone.
    if (m_nFeatureWeight > 0 && !buildFeatureList(f, features))
        return false;
    answerWithFeatures(f, features, out);
    return true;
}

void MGraphRationalZPCGenerator::answerWithFeatures(const Rational& f, const MMathList& features, MMathList& out)
{
    if (!m_options->m_bGraph) {
        out = features;
        return;
    }
    std::unique_ptr<MGeometryGraph> plane = answerPlane();
    plotWithFeatures(*plane, f, kAnswerPlaneTwips, &features);
    plane->alignWithText(rg::kAlignPixels);
    out = MMathList();
    // The list takes a raw pointer, so the plane is released from its unique_ptr at the same
    // moment.
    out.appendShape(plane.release());
}

// Besides returning the prompt, this sets the work and answer shapes of m_question when a blank
// plane is offered. It reads m_function, so the function has to be drawn before the call.
MMathList MGraphRationalZPCGenerator::buildPrompt(const MMathList& features)
{
    const Values& o = *m_options;
    MMathList prompt(MMathObject(MEquation(rg::evaluation(), m_function.function)));
    if (o.m_bGraph && o.m_bProvideBlankGraph) {
        std::unique_ptr<MGeometryGraph> work = makePlane(kWorkPlaneTwips);
        std::unique_ptr<MGeometryGraph> overlay = makePlane(kWorkPlaneTwips);
        // Counted before the curve and label are added, since the count tells how many elements at
        // the front belong to the bare plane.
        const int planeElements = overlay->elementCount();
        plotWithFeatures(*overlay, m_function, kWorkPlaneTwips, &features);
        overlay->setColorRecursively(rg::kOverlayColor, rg::kKeptColor, true);
        // The axes, grid and numbers go: the student's blank plane shows
        // them under the red curve and its label.
        for (int i = 0; i < planeElements; ++i)
            overlay->deleteElementAt(0);
        m_question->setWorkShape(std::move(work));
        m_question->setAnswerShape(std::move(overlay));
    }
    if (o.m_bGraphOfFunction) {
        std::unique_ptr<MGeometryGraph> given = makePlane(kGivenPlaneTwips);
        given->graphFunction(m_function.function, rg::kCurveColor, rg::kMarkColor, 1, 1, 1, 1, rg::kStep);
        MMathList line;
        line.appendShape(given.release());
        prompt.appendLine(line);
    }
    return prompt;
}

// --- The question -----------------------------------------------------------------------------

void MGraphRationalZPCGenerator::addReciprocalChoices()
{
    const Rational& f = m_function;
    MExpression n;
    MExpression d;
    f.function.splitFraction(n, d);
    // The reciprocal-type functions with their plain numbers: D / N, then
    // without the graph 1 / N and 1 / D.
    std::vector<Rational> offers;
    // A sum (the simple form) is its own numerator over 1: its D / N and
    // 1 / N are both 1 / f, and its 1 / D is 1.
    const bool quotient = !(d == MExpression(1));
    Rational flipped;
    flipped.function = d / n;
    flipped.numerator = f.denominator;
    flipped.denominator = f.numerator;
    // For a sum the swapped lists would call h a zero of the reciprocal, although its expression
    // is undefined there, so findFeatures is made to solve the expression instead.
    flipped.rootsKnown = quotient && f.rootsKnown;
    flipped.numeratorRoots = f.denominatorRoots;
    flipped.denominatorRoots = f.numeratorRoots;
    offers.push_back(flipped);
    if (!m_options->m_bGraph) {
        Rational overN;
        overN.function = MExpression(1) / n;
        overN.numerator = quotient ? rg::Poly{1} : f.denominator;
        overN.denominator = f.numerator;
        overN.rootsKnown = quotient && f.rootsKnown;
        overN.denominatorRoots = f.numeratorRoots;
        offers.push_back(overN);
        Rational overD;
        overD.function = MExpression(1) / d;
        overD.numerator = {1};
        overD.denominator = quotient ? f.denominator : rg::Poly{1};
        // For a sum 1 / D is the constant 1. It has no roots, and the empty lists are then already
        // right.
        overD.rootsKnown = f.rootsKnown;
        if (quotient)
            overD.denominatorRoots = f.denominatorRoots;
        offers.push_back(overD);
    }
    for (const Rational& offer : offers) {
        MMathList answer;
        // A reciprocal whose features cannot be worked out is passed over, so fewer choices may be
        // offered than were prepared.
        if (buildAnswer(offer, answer))
            addCandidate(answer);
    }
}

void MGraphRationalZPCGenerator::buildQuestion(bool keepParameters)
{
    const Values& o = *m_options;
    m_choiceSource = kFromRebuiltAnswers;
    // Set before anything is drawn, because randomFunction, buildAnswer and plotWithFeatures read
    // it.
    m_nFeatureWeight = o.featureWeight();
    if (keepParameters) {
        // Another function's answer; general ones come in when the simple
        // form keeps giving answers already shown.
        Rational other;
        // Only m_answer is replaced here; the prompt and m_function stay those of the question. If
        // the draw fails, buildAnswer is not reached with an empty function.
        if (!randomFunction(m_wrongChoiceTries > kForceGeneralAfterTries, other) || !buildAnswer(other, m_answer))
            m_restartRequested = true;
        return;
    }
    if (!o.m_bGraph && !o.asksFeature()) {
        // A record past the panel's rule: nothing to ask.
        m_restartRequested = true;
        return;
    }
    if (!randomFunction(false, m_function)) {
        m_restartRequested = true;
        return;
    }
    // The features are written once: the answer and the red overlay both
    // show them.
    MMathList features;
    // This has to succeed before the prompt is built, since buildPrompt already places the
    // features in the overlay.
    if (m_nFeatureWeight > 0 && !buildFeatureList(m_function, features)) {
        m_restartRequested = true;
        return;
    }
    m_prompt = buildPrompt(features);
    answerWithFeatures(m_function, features, m_answer);
    m_question->setQuestionText(instructionText());
    m_params[0] = int(m_function.function.hashValue());
    m_params[1] = m_function.function.degree();

    m_deferredMode = kInOrder;
    m_choiceCount = 5;
    addReciprocalChoices();

    if (!o.m_bGraph)
        m_answerSpace = kSpacePerWeight * m_nFeatureWeight;
    else if (!o.m_bProvideBlankGraph)
        m_answerSpace = std::max(kGraphSpace, kSpacePerWeight * m_nFeatureWeight);
    else
        m_answerSpace = kBlankPlaneSpace;
    // The set's spacing follows only its own options, never a sample's.
    const bool ownOptions = std::all_of(flags().begin(), flags().end(), [this, &o](Flag flag) {
        return this->*flag == o.*flag;
    });
    if (ownOptions)
        setSpaceAfter(m_answerSpace);
}
