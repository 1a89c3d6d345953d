// The two graph kinds of the inverse trigonometric functions and the texts
// of their domains and ranges.

#include "questiontypes/trigidentities/MInverseTrigFunctionsGenerator.h"

#include "core/ExactTrigValues.h"
#include "core/IntGeometry.h"
#include "core/RandomHelpers.h"
#include "geometry/MLabel.h"
#include "graphs/MGeometryGraph.h"
#include "math/display/MCompoundInequality.h"
#include "math/display/MEquation.h"
#include "math/display/MInequality.h"
#include "math/display/MMathList.h"
#include "math/display/MSolutionSet.h"
#include "math/values/MIntPolynomial.h"
#include "math/values/MMathObject.h"
#include "model/MExpQuestion.h"

#include <QCoreApplication>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <memory>
#include <numbers>
#include <vector>

namespace inversetriggraphs {

const char* const kContext = "MInverseTrigFunctionsGenerator";
constexpr int kSine = 0;
constexpr int kCosine = 1;
constexpr int kTangent = 2;
constexpr int kCosecant = 3;
constexpr int kSecant = 4;
constexpr int kCotangent = 5;
constexpr int kFunctionCount = 6;
constexpr int kRadiansDisplay = 91;

constexpr int kWindow = 6;
constexpr double kAnswerPlot = 1872.0;
constexpr double kWorkPlot = 2880.0;
constexpr int kCurveColour = 0xAA0000;
constexpr int kMarkColour = 0xFF0000;
constexpr int kKeyColour = 255;
constexpr double kSamplingStep = 0.01;
constexpr int kAlignPixels = 240;
constexpr int kLabelFontSize = 200;
constexpr int kLabelGap = 50;
constexpr int kKeyLabelGap = 100;
constexpr int kTopLeft = MLabel::AlignLeft | MLabel::AlignTop;
// A wrong answer of the function graph draws a new inverse function this
// often; otherwise it transforms the question's function another way.
constexpr int kNewFunctionPercent = 40;

CString tr(const char* text)
{
    return CString(QCoreApplication::translate(kContext, text));
}

MMathObject text(const char* words)
{
    return MMathObject(tr(words));
}

MExpression simplifiedCopy(MExpression e)
{
    e.simplify(MExpression::CommandSimplify);
    return e;
}

MExpression pi()
{
    return degreesToRadiansExpression(180.0);
}

// π/n and −π/n as quotients, left as written.
MExpression piOver(int n)
{
    return pi() / MExpression(n);
}

MExpression minusPiOver(int n)
{
    return degreesToRadiansExpression(-180.0) / MExpression(n);
}

MExpression threePiOverFour()
{
    return simplifiedCopy(MExpression(3) * pi() / MExpression(4));
}

// kπ, the period's multiple in the domains of the compositions.
MExpression multipleOfPi()
{
    return simplifiedCopy(MExpression("k") * pi());
}

MExpression plusMultiple(const MExpression& e)
{
    return e + multipleOfPi();
}

MExpression xVariable()
{
    return MExpression("x");
}

MExpression yVariable()
{
    return MExpression("y");
}

MMathList startedWith(const char* words)
{
    return MMathList(text(words));
}

// lo rel x rel hi, or y.
MMathObject between(const MExpression& lo, int relation, const MExpression& v, const MExpression& hi)
{
    return MMathObject(MCompoundInequality(lo, relation, v, relation, hi));
}

MMathObject outside(const MExpression& v, int lowRelation, const MExpression& lo, int highRelation,
                    const MExpression& hi)
{
    return MMathObject(MCompoundInequality(MInequality(v, lowRelation, lo), MInequality(v, highRelation, hi),
                                           MCompoundInequality::ConnectiveOr));
}

void appendNotEqual(MMathList& list, const MExpression& v, const MExpression& value)
{
    list.append(text(", "));
    list.append(MMathObject(MInequality(v, RelationNotEqual, value)));
}

void appendForAllIntegers(MMathList& list)
{
    list.append(text(" for all integers "));
    list.append(MMathObject(MExpression("k")));
}

// The number of relation signs of a typed inequality; "<=" and "<>" are one.
int relationSigns(const char* typed)
{
    int count = 0;
    for (const char* c = typed; *c; ++c) {
        if (*c != '<' && *c != '>')
            continue;
        ++count;
        if (c[1] == '=' || c[1] == '>')
            ++c;
    }
    return count;
}

MMathObject typedRelation(const char* typed)
{
    if (relationSigns(typed) >= 2 || std::strstr(typed, " or ") != nullptr)
        return MMathObject(MCompoundInequality(typed));
    return MMathObject(MInequality(typed));
}

// One entry of a range table: one typed relation, or two joined by ", " or
// " or "; "All reals", all reals except 0, or a set of two angles.
struct RangeEntry
{
    enum Kind { Relation, AllReals, ExceptZero, Pair };
    Kind kind = Relation;
    const char* first = nullptr;
    const char* second = nullptr;
    const char* joint = nullptr;
    int pairLow = 0; // the pair {−π/2, π/2} when 0, {0, π} when 1
};

constexpr RangeEntry one(const char* typed)
{
    return {RangeEntry::Relation, typed, nullptr, nullptr, 0};
}
constexpr RangeEntry comma(const char* a, const char* b)
{
    return {RangeEntry::Relation, a, b, ", ", 0};
}
constexpr RangeEntry either(const char* a, const char* b)
{
    return {RangeEntry::Relation, a, b, " or ", 0};
}
constexpr RangeEntry kAll{RangeEntry::AllReals, nullptr, nullptr, nullptr, 0};
constexpr RangeEntry kExceptZero{RangeEntry::ExceptZero, nullptr, nullptr, nullptr, 0};
constexpr RangeEntry kHalfTurns{RangeEntry::Pair, nullptr, nullptr, nullptr, 0};
constexpr RangeEntry kTurnEnds{RangeEntry::Pair, nullptr, nullptr, nullptr, 1};

// Inside, trig_d(inverse_c(x)): rows d, columns c.
constexpr std::array<std::array<RangeEntry, kFunctionCount>, kFunctionCount> kInsideRanges = {{
    {one("-1 <= y <= 1"), one("0 <= y <= 1"), one("-1 < y < 1"), comma("-1 <= y <= 1", "y <> 0"),
     one("0 <= y < 1"), one("0 < y <= 1")},
    {one("0 <= y <= 1"), one("-1 <= y <= 1"), one("0 < y <= 1"), one("0 <= y < 1"),
     comma("-1 <= y <= 1", "y <> 0"), one("-1 < y < 1")},
    {kAll, kAll, kAll, kExceptZero, kAll, kExceptZero},
    {one("y <= -1 or y >= 1"), one("y >= 1"), one("y < -1 or y > 1"), one("y <= -1 or y >= 1"), one("y > 1"),
     one("y >= 1")},
    {one("y >= 1"), one("y <= -1 or y >= 1"), one("y >= 1"), one("y > 1"), one("y <= -1 or y >= 1"),
     one("y < -1 or y > 1")},
    {kAll, kAll, kExceptZero, kAll, kExceptZero, kAll},
}};

// Outside, inverse_c(trig_d(x)): rows c (by function number), columns sine
// and cosine, tangent and cotangent, cosecant and secant.
constexpr std::array<std::array<RangeEntry, 3>, kFunctionCount> kOutsideRanges = {{
    {one("-PI/2 <= y <= PI/2"), one("-PI/2 <= y <= PI/2"), kHalfTurns},
    {one("0 <= y <= PI"), one("0 <= y <= PI"), kTurnEnds},
    {one("-PI/4 <= y <= PI/4"), one("-PI/2 < y < PI/2"), either("-PI/2 < y <= -PI/4", "PI/4 <= y < PI/2")},
    {kHalfTurns, comma("-PI/2 <= y <= PI/2", "y <> 0"), comma("-PI/2 <= y <= PI/2", "y <> 0")},
    {kTurnEnds, comma("0 <= y <= PI", "y <> PI/2"), comma("0 <= y <= PI", "y <> PI/2")},
    {one("PI/4 <= y <= (3*PI)/4"), one("0 < y < PI"), either("0 < y <= PI/4", "(3*PI)/4 <= y < PI")},
}};

void appendRangeEntry(MMathList& list, const RangeEntry& entry)
{
    switch (entry.kind) {
    case RangeEntry::AllReals:
        list.append(text("All reals"));
        return;
    case RangeEntry::ExceptZero:
        list.append(text("All reals except "));
        list.append(MMathObject(MExpression(0)));
        return;
    case RangeEntry::Pair: {
        MSolutionSet pair;
        if (entry.pairLow == 0) {
            pair.addSolution(minusPiOver(2));
            pair.addSolution(piOver(2));
        } else {
            pair.addSolution(MExpression(0));
            pair.addSolution(pi());
        }
        list.append(MMathObject(pair));
        return;
    }
    case RangeEntry::Relation:
        list.append(typedRelation(entry.first));
        if (entry.second) {
            list.append(text(entry.joint));
            list.append(typedRelation(entry.second));
        }
        return;
    }
}

// The columns of the outside table by the inner trigonometric function.
int outsideColumn(int trig)
{
    switch (trig) {
    case kSine:
    case kCosine:
        return 0;
    case kTangent:
    case kCotangent:
        return 1;
    default:
        return 2;
    }
}

bool validFunction(int f)
{
    return f >= 0 && f < kFunctionCount;
}

// The value of e at x, when it has a finite one.
struct Sampler
{
    MExpression::PointEvaluator evaluator;
    explicit Sampler(const MExpression& e) : evaluator(e, 'x') {}
    bool at(double x, double& value) const { return evaluator(x, value) && std::isfinite(value); }
};

std::vector<double> samplePoints(bool radianAxis)
{
    std::vector<double> points;
    // Twentieths across the window hit the ends of the inverse functions'
    // domains exactly; the offset points fall between the grid.
    for (int i = -20 * kWindow; i <= 20 * kWindow; ++i) {
        points.push_back(i / 20.0);
        points.push_back(i / 20.0 + 0.0123);
    }
    if (radianAxis) {
        const int n = int(kWindow * 12 / std::numbers::pi);
        for (int i = -n; i <= n; ++i)
            points.push_back(i * std::numbers::pi / 12.0);
    }
    return points;
}

// A plain x axis makes the plane read angles in degrees: the curve of an
// angle-valued function is plotted through its value in radians read in
// degrees, so that its heights are the radian values the y axis numbers.
MExpression readInDegrees(int function, const MExpression& argument, int verticalShift)
{
    MExpression e = pi() / MExpression(180) * MExpression::inverseTrigFunction(function, argument);
    return MExpression::addNonZero(e, MExpression(verticalShift));
}

// The stretches of the x axis where arcF(k·x + l) has values (k positive):
// [lo, hi] for the inverse sine and cosine, the rays beyond for the inverse
// cosecant and secant, with lo = (−1 − l)/k and hi = (1 − l)/k; empty for
// the whole window. The curve is sampled there only: outside, every sample
// would be searched for a jump that is not there.
std::vector<MSolveRange> definedStretches(int inverse, double shift, double coefficient)
{
    const double lo = (-1.0 - shift) / coefficient;
    const double hi = (1.0 - shift) / coefficient;
    const double left = -kWindow;
    const double right = kWindow;
    std::vector<MSolveRange> pieces;
    switch (inverse) {
    case kSine:
    case kCosine:
        if (lo < right && hi > left)
            pieces.emplace_back(std::max(lo, left), 1, std::min(hi, right), 1);
        break;
    case kCosecant:
    case kSecant:
        if (lo > left)
            pieces.emplace_back(left, 1, std::min(lo, right), 1);
        if (hi < right)
            pieces.emplace_back(std::max(hi, left), 1, right, 1);
        break;
    default:
        break;
    }
    return pieces;
}

void drawCurve(MGeometryGraph& graph, const MExpression& plotted, int colour, int markColour,
               const std::vector<MSolveRange>& pieces)
{
    if (pieces.empty()) {
        graph.graphFunction(plotted, colour, markColour, 1, 1, 1, 1, kSamplingStep);
        return;
    }
    for (const MSolveRange& piece : pieces)
        graph.graphFunction(plotted, colour, markColour, 1, 1, 1, 1, kSamplingStep, &piece);
}

// Labels of the two texts with their top-left corners at the anchor and
// the gap given below the first.
void addLabels(MShape& target, MMathList domain, MMathList range, const MPoint& anchor, int gap, bool key)
{
    domain.setFontSize(kLabelFontSize);
    range.setFontSize(kLabelFontSize);
    if (key) {
        domain.setColor(kKeyColour);
        range.setColor(kKeyColour);
    }
    auto first = std::make_unique<MLabel>(domain, anchor, kTopLeft, CString());
    const int height = first->extentSize().y;
    auto second = std::make_unique<MLabel>(range, MPoint(anchor.x, anchor.y - height - gap), kTopLeft, CString());
    target.addElement(std::move(first));
    target.addElement(std::move(second));
}

} // namespace inversetriggraphs

namespace itg = inversetriggraphs;

MMathList MInverseTrigFunctionsGenerator::functionDomain(int function, int shift, const MExpression& coefficient)
{
    MMathList list = itg::startedWith("Domain: ");
    const MExpression x = itg::xVariable();
    switch (function) {
    case itg::kTangent:
    case itg::kCotangent:
        list.append(itg::text("All reals"));
        return list;
    default:
        break;
    }
    const MExpression lo = itg::simplifiedCopy((MExpression(-1) - MExpression(shift)) / coefficient);
    const MExpression hi = itg::simplifiedCopy((MExpression(1) - MExpression(shift)) / coefficient);
    if (function == itg::kSine || function == itg::kCosine)
        list.append(itg::between(lo, RelationAtMost, x, hi));
    else
        list.append(itg::outside(x, RelationAtMost, lo, RelationAtLeast, hi));
    return list;
}

MMathList MInverseTrigFunctionsGenerator::functionRange(int function, int verticalShift)
{
    MMathList list = itg::startedWith("Range: ");
    const MExpression y = itg::yVariable();
    const MExpression h(verticalShift);
    const auto shifted = [&h](const MExpression& bound) { return MExpression::addNonZero(bound, h); };
    switch (function) {
    case itg::kSine:
    case itg::kCosecant:
        list.append(itg::between(shifted(itg::minusPiOver(2)), RelationAtMost, y, shifted(itg::piOver(2))));
        if (function == itg::kCosecant)
            itg::appendNotEqual(list, y, h);
        break;
    case itg::kCosine:
    case itg::kSecant:
        list.append(itg::between(h, RelationAtMost, y, shifted(itg::pi())));
        if (function == itg::kSecant)
            itg::appendNotEqual(list, y, shifted(itg::piOver(2)));
        break;
    case itg::kTangent:
        list.append(itg::between(shifted(itg::minusPiOver(2)), RelationLess, y, shifted(itg::piOver(2))));
        break;
    default:
        list.append(itg::between(h, RelationLess, y, shifted(itg::pi())));
        break;
    }
    return list;
}

MMathList MInverseTrigFunctionsGenerator::compositionDomain(bool inside, int trig, int inverse)
{
    const MExpression x = itg::xVariable();
    if (inside) {
        // The outer function is undefined where the inner angle is an odd
        // multiple of π/2 (tangent, secant) or a multiple of π (cosecant,
        // cotangent): at ±1 for the inverse sine and cosecant, 0 for the
        // inverse cosine and cotangent (odd multiples); at 0 for the inverse
        // sine and tangent, ±1 for the inverse cosine and secant (multiples).
        const bool oddMultiples = trig == itg::kTangent || trig == itg::kSecant;
        const bool multiples = trig == itg::kCosecant || trig == itg::kCotangent;
        const bool endsExcluded = (oddMultiples && (inverse == itg::kSine || inverse == itg::kCosecant))
                               || (multiples && (inverse == itg::kCosine || inverse == itg::kSecant));
        if (endsExcluded) {
            MMathList list = itg::startedWith("Domain: ");
            const MExpression one(1);
            const MExpression minusOne(-1);
            if (inverse == itg::kSine || inverse == itg::kCosine)
                list.append(itg::between(minusOne, RelationLess, x, one));
            else
                list.append(itg::outside(x, RelationLess, minusOne, RelationGreater, one));
            return list;
        }
        MMathList list = functionDomain(inverse, 0, MExpression(1));
        if ((oddMultiples && inverse == itg::kCosine) || (multiples && inverse == itg::kSine))
            itg::appendNotEqual(list, x, MExpression(0));
        else if ((oddMultiples && inverse == itg::kCotangent) || (multiples && inverse == itg::kTangent))
            list.append(itg::text(" except 0"));
        return list;
    }

    MMathList list = itg::startedWith("Domain: ");
    const auto allReals = [&list]() { list.append(itg::text("All reals")); };
    const auto atPoints = [&list, &x](const MExpression& where) {
        list.append(MMathObject(MEquation(x, itg::plusMultiple(where))));
        itg::appendForAllIntegers(list);
    };
    const auto atMultiples = [&list, &x]() {
        list.append(MMathObject(MEquation(x, itg::multipleOfPi())));
        itg::appendForAllIntegers(list);
    };
    const auto except = [&list, &x](bool multiplesOnly) {
        list.append(itg::text("All reals except "));
        list.append(MMathObject(
            MEquation(x, multiplesOnly ? itg::multipleOfPi() : itg::plusMultiple(itg::piOver(2)))));
        itg::appendForAllIntegers(list);
    };
    const auto band = [&list, &x](const MExpression& lo, const MExpression& hi) {
        list.append(itg::between(itg::plusMultiple(lo), RelationAtMost, x, itg::plusMultiple(hi)));
    };
    switch (inverse) {
    case itg::kSine:
    case itg::kCosine:
        switch (trig) {
        case itg::kSine:
        case itg::kCosine:
            allReals();
            break;
        case itg::kTangent:
            band(itg::minusPiOver(4), itg::piOver(4));
            itg::appendForAllIntegers(list);
            break;
        case itg::kCosecant:
            atPoints(itg::piOver(2));
            break;
        case itg::kSecant:
            atMultiples();
            break;
        default:
            band(itg::piOver(4), itg::threePiOverFour());
            itg::appendForAllIntegers(list);
            break;
        }
        break;
    case itg::kTangent:
    case itg::kCotangent:
        if (trig == itg::kSine || trig == itg::kCosine)
            allReals();
        else
            except(trig == itg::kCosecant || trig == itg::kCotangent);
        break;
    default:
        switch (trig) {
        case itg::kSine:
            atPoints(itg::piOver(2));
            break;
        case itg::kCosine:
            atMultiples();
            break;
        case itg::kTangent:
            band(itg::piOver(4), itg::threePiOverFour());
            itg::appendNotEqual(list, x, itg::plusMultiple(itg::piOver(2)));
            break;
        case itg::kCosecant:
            except(true);
            break;
        case itg::kSecant:
            except(false);
            break;
        default:
            band(itg::minusPiOver(4), itg::piOver(4));
            itg::appendNotEqual(list, x, itg::multipleOfPi());
            break;
        }
        break;
    }
    return list;
}

MMathList MInverseTrigFunctionsGenerator::compositionRange(bool inside, int trig, int inverse)
{
    MMathList list = itg::startedWith("Range: ");
    if (!itg::validFunction(trig) || !itg::validFunction(inverse))
        return list;
    if (inside)
        itg::appendRangeEntry(list, itg::kInsideRanges[size_t(trig)][size_t(inverse)]);
    else
        itg::appendRangeEntry(list, itg::kOutsideRanges[size_t(inverse)][size_t(itg::outsideColumn(trig))]);
    return list;
}

bool MInverseTrigFunctionsGenerator::sameGraph(const MExpression& a, const MExpression& b, bool radianAxis)
{
    const itg::Sampler f(a);
    const itg::Sampler g(b);
    for (double x : itg::samplePoints(radianAxis)) {
        double u = 0.0;
        double v = 0.0;
        const bool hasU = f.at(x, u);
        const bool hasV = g.at(x, v);
        if (hasU != hasV)
            return false;
        if (hasU && std::fabs(u - v) > 1e-9 * std::max(1.0, std::fabs(u)))
            return false;
    }
    return true;
}

void MInverseTrigFunctionsGenerator::buildFunctionGraph(bool keep)
{
    const Values& o = *m_options;
    if (!keep || percentChance(itg::kNewFunctionPercent))
        currentFunction = drawInverseFunction();
    const int f = currentFunction;
    int l = 0;
    int h = 0;
    MExpression k(1);
    switch (randomIntInRange(1, 3, false)) {
    case 1:
        l = randomIntInRange(-4, 4, true);
        break;
    case 2:
        h = randomIntInRange(-3, 3, true);
        break;
    default:
        k = MExpression(randomIntInRange(2, 3, false));
        if (percentChance(50))
            k = MExpression(1) / k;
        break;
    }
    const MExpression u = itg::simplifiedCopy(k * MExpression("x"));
    const MExpression argument = MExpression::addNonZero(u, MExpression(l));
    MExpression e = MExpression::addNonZero(MExpression::inverseTrigFunction(f, argument), MExpression(h));
    e.setDisplayCodeTree(itg::kRadiansDisplay);
    double coefficient = 1.0;
    k.evaluate(&coefficient);
    graphAnswer(e, itg::readInDegrees(f, argument, h), MGeometryGraph::UnitPlain, MGeometryGraph::UnitRadians,
                o.stateDomainRangeSimple, functionDomain(f, l, k), functionRange(f, h), keep,
                itg::definedStretches(f, double(l), coefficient));
    if (m_restartRequested || keep)
        return;
    m_params[0] = 1000 * l + h;
    m_params[1] = int(k.hashValue());
    m_params[2] = f;
}

void MInverseTrigFunctionsGenerator::buildCompositionGraph(bool keep)
{
    const Values& o = *m_options;
    const bool inside = o.functionOrder == InverseInside || (o.functionOrder == EitherSide && percentChance(50));
    int d = 0;
    int c = 0;
    bool drawn = false;
    for (int draw = 0; draw < kMaxPairDraws && !drawn; ++draw) {
        d = randomIntInRange(0, 5, false);
        c = drawInverseFunction();
        drawn = !(o.avoidComposingInverses && d == c);
    }
    if (!drawn) {
        m_restartRequested = true;
        return;
    }
    const MExpression x("x");
    MExpression e = inside ? MExpression::trigFunction(d, MExpression::inverseTrigFunction(c, x))
                           : MExpression::inverseTrigFunction(c, MExpression::trigFunction(d, x));
    e.setDisplayCodeTree(itg::kRadiansDisplay);
    // The curve is sampled only where the inner function has values: the
    // inverse sine and cosine on [−1, 1], the inverse cosecant and secant
    // on the two rays beyond ±1. (A plain axis reads the inner angle in
    // degrees and the outer function reads it back alike.)
    const int units = inside ? MGeometryGraph::UnitPlain : MGeometryGraph::UnitRadians;
    graphAnswer(e, e, units, units, o.stateDomainRangeComposition, compositionDomain(inside, d, c),
                compositionRange(inside, d, c), keep,
                inside ? itg::definedStretches(c, 0.0, 1.0) : std::vector<MSolveRange>());
    if (m_restartRequested || keep)
        return;
    m_params[0] = inside ? 100 : 101;
    m_params[1] = d + 10;
    m_params[2] = c + 10;
}

std::unique_ptr<MGeometryGraph> MInverseTrigFunctionsGenerator::planeWithAxes(double plot, int xUnits, int yUnits)
{
    const MPreferences& preferences = currentPreferences();
    if (!m_planesUnder || !(*m_planesUnder == preferences)) {
        m_planes.clear();
        m_planesUnder = preferences;
    }
    std::unique_ptr<MGeometryGraph>& plane = m_planes[int(plot) * 100 + xUnits * 10 + yUnits];
    if (!plane) {
        plane = std::make_unique<MGeometryGraph>(-itg::kWindow, itg::kWindow, -itg::kWindow, itg::kWindow, plot, plot,
                                                 CString());
        plane->buildAxes(1, 1, 0, 1, xUnits, yUnits, 0);
    }
    return std::make_unique<MGeometryGraph>(*plane);
}

void MInverseTrigFunctionsGenerator::graphAnswer(const MExpression& e, const MExpression& plotted, int xUnits,
                                                 int yUnits, bool domainRange, MMathList domain, MMathList range,
                                                 bool keep, const std::vector<MSolveRange>& pieces)
{
    const bool radianAxis = xUnits == MGeometryGraph::UnitRadians;
    if (keep) {
        // Another composition or transformation may have the question's
        // very graph (sin(cos⁻¹(x)) and cos(sin⁻¹(x)) are both √(1 − x²)):
        // a choice must look different, not only be written differently.
        if (sameGraph(e, m_graphed, radianAxis)) {
            m_restartRequested = true;
            return;
        }
        // Nor may two wrong answers have one graph.
        const auto repeats = [&](const OfferedGraph& offered) {
            return offered.xUnits == xUnits && offered.yUnits == yUnits
                && sameGraph(e, offered.function, radianAxis);
        };
        if (std::any_of(m_offeredGraphs.begin(), m_offeredGraphs.end(), repeats)) {
            m_rebuiltRepeat = true;
            return;
        }
        m_offeredGraphs.push_back({e, xUnits, yUnits});
    } else {
        m_graphed = e;
        m_offeredGraphs.clear();
    }

    std::unique_ptr<MGeometryGraph> graph = planeWithAxes(itg::kAnswerPlot, xUnits, yUnits);
    itg::drawCurve(*graph, plotted, itg::kCurveColour, itg::kMarkColour, pieces);
    graph->alignWithText(itg::kAlignPixels);
    if (domainRange) {
        const IntRect box = graph->boundingRect(IntPoint());
        itg::addLabels(*graph, domain, range, MPoint(box.right + itg::kLabelGap, box.top), itg::kLabelGap, false);
    }
    m_answer.appendShape(graph.release());
    if (keep)
        return;
    m_prompt = MMathList(MMathObject(MEquation(itg::yVariable(), e)));
    m_choiceSource = kFromRebuiltAnswers;
    clearCandidates();
    if (!m_options->provideBlankGraph)
        return;

    // The key is drawn on a plane of its own, whose axes and grid are then
    // taken away: the student's plane stays untouched (its description says
    // it is empty), and the key keeps a description of the curve.
    std::unique_ptr<MGeometryGraph> work = planeWithAxes(itg::kWorkPlot, xUnits, yUnits);
    auto key = std::make_unique<MGeometryGraph>(*work);
    const int axes = key->elementCount();
    itg::drawCurve(*key, plotted, itg::kKeyColour, itg::kKeyColour, pieces);
    for (int i = 0; i < axes; ++i)
        key->deleteElementAt(0);
    if (domainRange) {
        const IntRect box = work->boundingRect(IntPoint());
        itg::addLabels(*key, domain, range, MPoint(box.left, box.bottom - itg::kLabelGap), itg::kKeyLabelGap, true);
    }
    m_question->setWorkShape(std::unique_ptr<MShape>(work.release()));
    m_question->setAnswerShape(std::unique_ptr<MShape>(key.release()));
}
