/*
 * Checks parametric curves from their random construction through drawing to the finished question
 * type. The family tests build pairs x(t), y(t) for many seeds and put sampled points into the
 * rectangular equation. The drawing tests count dots, arrows, labels and dashed shapes in the
 * element tree of a graph, mostly for curves written out by hand so that the counts can be worked
 * out. The generator tests load records made byte by byte and compare directions, spacing and work
 * graphs for each task. Random draws come from the thread's generator, so a seed is set before
 * each build or question.
 */
#include "core/CArchive.h"
#include "core/MException.h"
#include "geometry/MLabel.h"
#include "geometry/MPointElement.h"
#include "geometry/MSimplePolygon.h"
#include "graphs/MGeometryGraph.h"
#include "math/display/MMathList.h"
#include "math/expression/MExpression.h"
#include "model/MExpQuestion.h"
#include "platform/ThreadRandom.h"
#include "questiontypes/polar/MParametricCurveDrawing.h"
#include "questiontypes/polar/MParametricCurveFamilies.h"
#include "questiontypes/polar/MParametricEquationsGenerator.h"
#include "support/ArchiveTestSupport.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

// Named: the suite's sources share one unity build.
namespace parametricequationstest {

using Set = MParametricEquationsGenerator;
using Fields = MParametricEquationsOptionFields;
using parametriccurves::buildParametricCurve;

// Opens members the tests can't reach from outside: the using declaration makes
// setDefaultDirections() public, and the accessors read protected state.
class OpenSet : public MParametricEquationsGenerator
{
public:
    using MParametricEquationsGenerator::setDefaultDirections;
    int multipleChoice() const { return m_multipleChoice; }
    const MMathList& answerList() const { return m_answer; }
};

// The value of an expression in x and y at a point.
double valueAtPoint(const MExpression& e, double x, double y)
{
    const std::array<MExpression::VariableValue, 2> values = {{{'x', x}, {'y', y}}};
    // A failed evaluation gives NaN, which is near nothing, so the EXPECT_NEAR that receives it
    // fails instead of comparing a leftover number.
    double out = NAN;
    if (!e.evaluateWith(&out, values))
        return NAN;
    return out;
}

// Every element of the tree that passes the test.
void collect(const MShape& shape, const std::function<bool(const MGeometryElement&)>& test,
             std::vector<const MGeometryElement*>& out)
{
    // Walks the tree depth first. An element is tested before its children are visited, and a
    // shape that matches is still searched, so nested matches count too. The pointers collected
    // belong to the shape and are valid only while it lives.
    for (const auto& child : shape.elements()) {
        if (test(*child))
            out.push_back(child.get());
        if (const auto* nested = dynamic_cast<const MShape*>(child.get()))
            collect(*nested, test, out);
    }
}

int countOf(const MShape& shape, const std::function<bool(const MGeometryElement&)>& test)
{
    std::vector<const MGeometryElement*> found;
    collect(shape, test, found);
    return int(found.size());
}

// Arrow heads are recognised by their type alone: each simple polygon in the tree counts as one.
bool isArrow(const MGeometryElement& e)
{
    return dynamic_cast<const MSimplePolygon*>(&e) != nullptr;
}

bool isDot(const MGeometryElement& e)
{
    return dynamic_cast<const MPointElement*>(&e) != nullptr;
}

// Needs both a shape and pen style 1; a dashed element that is not a shape is not counted.
bool isDashedShape(const MGeometryElement& e)
{
    return dynamic_cast<const MShape*>(&e) != nullptr && e.style().penStyle() == MElementStyle::completePenStyle(1);
}

// A new square plane from -8 to 8 on both axes. Points outside that range are off the plane, which
// decides the dot and arrow counts below.
std::unique_ptr<MGeometryGraph> plane()
{
    return std::make_unique<MGeometryGraph>(-8, 8, -8, 8, 2880.0, 2880.0, CString("Parametric Graph"));
}

// --- Curve families ---------------------------------------------------------------------------

struct FamilyCase
{
    // The four values go to buildParametricCurve() in this order.
    int family;
    bool shifted;
    bool harder;
    bool showValues;
};

class ParametricCurveFamilyTest : public ::testing::TestWithParam<FamilyCase>
{
};

TEST_P(ParametricCurveFamilyTest, PairSatisfiesItsRectangularEquationAndTheFamilyRules)
{
    const FamilyCase fc = GetParam();
    for (uint32_t seed = 1; seed <= 60; ++seed) {
        threadSrand(seed);
        ParametricCurve c;
        // Building may fail for a seed, which is allowed here; the seed is skipped and nothing is
        // checked for it.
        if (!buildParametricCurve(fc.family, fc.shifted, fc.harder, fc.showValues, c))
            continue;
        EXPECT_EQ(c.family, fc.family);
        if (!fc.shifted) {
            EXPECT_EQ(c.h, 0) << seed;
            EXPECT_EQ(c.k, 0) << seed;
        }
        switch (fc.family) {
        case FamilyCircle:
            EXPECT_EQ(c.a, c.b) << seed;
            EXPECT_GE(c.a, 2);
            EXPECT_LE(c.a, 5);
            break;
        case FamilyEllipse:
            // Equal half-axes would make the ellipse a circle, which is a family of its own.
            EXPECT_NE(c.a, c.b) << seed;
            break;
        case FamilyHyperbola:
            // With parameter values shown, a and b may not both be small: when a is 1 or 2, b must
            // be at least 2.
            if (fc.showValues && c.a <= 2) {
                EXPECT_GE(c.b, 2) << seed;
            }
            // The hyperbola runs over one turn, or two when harder, in whole degrees with the last
            // one left out.
            EXPECT_EQ(c.tEnd, fc.harder ? 719.0 : 359.0);
            break;
        default:
            // The remaining families are the three parabolas, where a is only the direction of
            // opening.
            EXPECT_TRUE(c.a == 1 || c.a == -1);
            if (fc.shifted) {
                // The vertex moves against the opening: with a = 1, k is from -4 to -1, and with a
                // = -1 it is from 1 to 4.
                EXPECT_TRUE(c.a == 1 ? c.k < 0 && c.k >= -4 : c.k > 0 && c.k <= 4) << seed;
                if (fc.family == FamilyParabolaRestricted) {
                    EXPECT_TRUE(c.h == 1 || c.h == 2) << seed;
                }
            }
            EXPECT_LE(c.tStart, c.tEnd);
            // The interval search is bounded, so the ends of a parabola's interval stay within -99
            // to 99.
            EXPECT_GE(c.tStart, -99);
            EXPECT_LE(c.tEnd, 99);
            EXPECT_LE(c.low, c.high);
            break;
        }
        // Depends on the numeric order of the family constants, so inserting or moving one changes
        // which curves are checked here. Half a turn or two turns are allowed only for the harder
        // curves.
        if (fc.family <= FamilyEllipse) {
            EXPECT_TRUE(c.tEnd == 359.0 || (fc.harder && (c.tEnd == 179.0 || c.tEnd == 719.0))) << seed;
        }
        // x(t), y(t) lie on rectLeft = rectRight wherever the pair is
        // defined, inside the parameter interval.
        int checked = 0;
        // The added 0.01 keeps the step above zero even if both ends are equal, where the loop
        // would otherwise never finish. For 0 to 359 the step is about 21.13, which gives 17
        // samples, the last near 338.
        for (double t = c.tStart; t <= c.tEnd; t += (c.tEnd - c.tStart) / 17.0 + 0.01) {
            const std::optional<MPoint> p = parametriccurves::pointAt(c.xOfT, c.yOfT, t);
            // Places where the pair has no value, such as a secant at 90 degrees, are passed over
            // and not counted.
            if (!p)
                continue;
            const double left = valueAtPoint(c.rectLeft, p->x, p->y);
            const double right = valueAtPoint(c.rectRight, p->x, p->y);
            // The tolerance grows with the value: 2e-6 when the right side is 1, about 1e-4 when
            // it is 100.
            EXPECT_NEAR(left, right, 1e-6 * (1 + std::fabs(right))) << seed << " t=" << t;
            ++checked;
        }
        // Without this, a pair undefined almost everywhere would pass with hardly a point
        // compared.
        EXPECT_GT(checked, 2) << seed;
    }
}

// Shifted and harder are switched together in these rows, and parameter values are shown only for
// the hyperbolas, where they restrict a and b.
INSTANTIATE_TEST_SUITE_P(Families, ParametricCurveFamilyTest,
                         ::testing::Values(FamilyCase{FamilyCircle, false, false, false},
                                           FamilyCase{FamilyCircle, true, true, false},
                                           FamilyCase{FamilyEllipse, true, true, false},
                                           FamilyCase{FamilyHyperbola, false, false, true},
                                           FamilyCase{FamilyHyperbola, true, true, true},
                                           FamilyCase{FamilyParabola, true, true, false},
                                           FamilyCase{FamilyParabola, false, false, false},
                                           FamilyCase{FamilyParabolaInterval, true, true, false},
                                           FamilyCase{FamilyParabolaRestricted, true, true, false},
                                           FamilyCase{FamilyParabolaRestricted, false, false, false}));

// Dividing an inequality by a negative number turns it round, as -2t >= -6 becomes t <= 3, so the
// relation has to follow the sign of Q.
TEST(ParametricCurveFamilies, RestrictedParabolaWithNegativeFactorBoundsTFromAbove)
{
    int negative = 0;
    for (uint32_t seed = 1; seed <= 80; ++seed) {
        threadSrand(seed);
        ParametricCurve c;
        ASSERT_TRUE(buildParametricCurve(FamilyParabolaRestricted, true, true, false, c));
        double q = 0;
        ASSERT_TRUE(c.Q.evaluate(&q));
        // The restriction can hold more than one type, and get_if() gives null for the others; the
        // assertion has to come before r is used.
        const auto* r = std::get_if<MInequality>(&c.parameterRestriction);
        ASSERT_NE(r, nullptr);
        EXPECT_EQ(r->relation(), q > 0 ? RelationAtLeast : RelationAtMost) << seed;
        ASSERT_NE(std::get_if<MInequality>(&c.domainRestriction), nullptr);
        EXPECT_EQ(c.low, 0.0);
        negative += q < 0;
    }
    // Makes sure that a negative Q really occurred, since otherwise only the lower bound would
    // have been tested.
    EXPECT_GT(negative, 0);
}

TEST(ParametricCurveFamilies, IntervalSearchGivesUpOutsideTheWindow)
{
    // Never in -6.5..6.5: the search ends at its bound and fails.
    ParametricCurve far;
    // x is at least 7 for every t, so no value of t brings the point into the window.
    far.xOfT = MExpression("t^2 + 7");
    far.yOfT = MExpression("t");
    EXPECT_FALSE(parametriccurves::findParameterInterval(far));
    // Only t = 100 inside: the upward search reaches it, the downward one
    // (from 99) cannot, and the curve is refused rather than drawn backwards.
    ParametricCurve edge;
    // x is 0 at t = 100 but already 10 at t = 99, so one step below the only good value is outside
    // again.
    edge.xOfT = MExpression("10(t - 100)^2");
    edge.yOfT = MExpression("0");
    EXPECT_FALSE(parametriccurves::findParameterInterval(edge));
    ParametricCurve near;
    // x reaches 6.5 at t = 65, while y is only 3.25 there, so x alone sets both ends of the
    // interval.
    near.xOfT = MExpression("t/10");
    near.yOfT = MExpression("t/20");
    ASSERT_TRUE(parametriccurves::findParameterInterval(near));
    EXPECT_EQ(near.tStart, -65.0);
    EXPECT_EQ(near.tEnd, 65.0);
}

TEST(ParametricCurveFamilies, UndefinedPairGivesNoPoint)
{
    struct Row
    {
        const char* x;
        const char* y;
        double t;
        bool defined;
    };
    // Angles are in degrees: the cosine is zero at 90 and 270, so neither function has a value
    // there, while 45 gives about (4.24, 2). The root has 1 - 2 = -1 under it at t = 1 and gives 2
    // at t = 6.
    const Row rows[] = {
        {"3 sec(t)", "2 tan(t)", 90.0, false},
        {"3 sec(t)", "2 tan(t)", 270.0, false},
        {"3 sec(t)", "2 tan(t)", 45.0, true},
        {"sqrt(t - 2)", "t", 1.0, false},
        {"sqrt(t - 2)", "t", 6.0, true},
    };
    for (const Row& row : rows) {
        const std::optional<MPoint> p = parametriccurves::pointAt(MExpression(row.x), MExpression(row.y), row.t);
        EXPECT_EQ(p.has_value(), row.defined) << row.x << " at " << row.t;
        if (p) {
            // A point that is returned must be finite in both coordinates, so callers need only
            // test whether there is one.
            EXPECT_TRUE(std::isfinite(p->x) && std::isfinite(p->y));
        }
    }
}

// --- Drawing ----------------------------------------------------------------------------------

TEST(ParametricCurveDrawing, HyperbolaOpeningSidewaysDrawsYBranchesAndDashedAsymptotes)
{
    for (uint32_t seed = 1; seed <= 20; ++seed) {
        threadSrand(seed);
        ParametricCurve c;
        ASSERT_TRUE(buildParametricCurve(FamilyHyperbola, false, false, false, c));
        // The orientation is drawn at random; seeds are tried until one opens sideways, and only
        // that one is checked.
        if (c.orientation != 0)
            continue;
        // A sideways branch is no function of x, so it is stored as an expression in y.
        EXPECT_FALSE(c.branch1.containsVariable('x'));
        std::unique_ptr<MGeometryGraph> g = plane();
        drawParametricCurve(ParametricDrawingOptions{}, *g, c);
        int dashed = 0;
        // Counts only the direct children of the graph, unlike countOf(), which also searches
        // nested shapes.
        for (const auto& child : g->elements())
            dashed += isDashedShape(*child);
        EXPECT_EQ(dashed, 2) << seed;
        // The options are left at their defaults, which ask for neither parameter values nor
        // direction.
        EXPECT_EQ(countOf(*g, isArrow), 0) << seed;
        EXPECT_EQ(countOf(*g, isDot), 0) << seed;
        return;
    }
    // Reached only when no seed gave a sideways hyperbola, so the test can't pass without having
    // drawn one.
    FAIL() << "no sideways hyperbola drawn";
}

TEST(ParametricCurveDrawing, ParabolaOverMinusThreeToFourGetsDotsAtIntegersAndArrowsBetween)
{
    // Filled by hand with no call to the builder, so the counts rest on the interval alone and not
    // on a seed.
    ParametricCurve c;
    c.family = FamilyParabola;
    c.xOfT = MExpression("t");
    c.yOfT = MExpression("t^2/4 - 2");
    c.branch1 = MExpression("x^2/4 - 2");
    c.tStart = -3;
    c.tEnd = 4;
    ParametricDrawingOptions o;
    o.showParameterValues = true;
    o.indicateDirection = true;
    std::unique_ptr<MGeometryGraph> g = plane();
    drawParametricCurve(o, *g, c);
    // The integers from -3 to 4 are eight dots with a label each, and the seven gaps between them
    // take one arrow each.
    EXPECT_EQ(countOf(*g, isDot), 8);
    EXPECT_EQ(countOf(*g, isArrow), 7);
    EXPECT_EQ(countOf(*g, [](const MGeometryElement& e) { return dynamic_cast<const MLabel*>(&e) != nullptr; }), 8);
    // A graph given in the prompt keeps the dots and loses the arrows.
    o.promptGraph = true;
    // A second plane, because drawing adds to the graph it is given and the first one already has
    // its dots and arrows.
    std::unique_ptr<MGeometryGraph> prompt = plane();
    drawParametricCurve(o, *prompt, c);
    EXPECT_EQ(countOf(*prompt, isDot), 8);
    EXPECT_EQ(countOf(*prompt, isArrow), 0);
}

TEST(ParametricCurveDrawing, PointsWhereTheSecantIsUndefinedOrOffThePlaneAreSkipped)
{
    // An upright hyperbola, y^2/9 - x^2/4 = 1, whose branches are functions of x. At x = 2 they
    // give about 4.24 and -4.24, which agrees with 3 sec(t) at 45 degrees and its mirror points.
    ParametricCurve c;
    c.family = FamilyHyperbola;
    c.xOfT = MExpression("2 tan(t)");
    c.yOfT = MExpression("3 sec(t)");
    c.branch1 = MExpression("(-3 sqrt(4 + x^2))/2");
    c.branch2 = MExpression("(3 sqrt(4 + x^2))/2");
    c.tStart = 0;
    // Ending at 359 keeps 360 out, which would put a second dot on the one at 0.
    c.tEnd = 359;
    ParametricDrawingOptions o;
    o.showParameterValues = true;
    o.indicateDirection = true;
    std::unique_ptr<MGeometryGraph> g = plane();
    drawParametricCurve(o, *g, c);
    // Labels at 0, 45, ..., 315: 90 and 270 are undefined; 45, 135, 225
    // and 315 lie at |x| = 2, |y| = 4.24, inside; so six dots.
    EXPECT_EQ(countOf(*g, isDot), 6);
    std::vector<const MGeometryElement*> dots;
    collect(*g, isDot, dots);
    for (const MGeometryElement* d : dots) {
        // The cast needs no check of its own, because collect() kept only elements that isDot()
        // found to be points.
        const MPoint& p = static_cast<const MPointElement*>(d)->position();
        EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y));
    }
    // Arrows at 22.5, 67.5, ...: at 67.5 and 112.5 y = ±7.84, inside;
    // all eight are drawn.
    EXPECT_EQ(countOf(*g, isArrow), 8);
}

// --- The question type ------------------------------------------------------------------------

QByteArray ownRecord(int multipleChoice, const std::array<int, 6>& families, int complexity, int shiftMode,
                     int parameterMode, const std::array<int, 3>& graphing, int schema = 1)
{
    // Writes the generator's own block in the order the loader reads it. A value added to or moved
    // in the saved format must be changed here too, or each later value is read from the wrong
    // place.
    return storeToBytes([&](CArchive& ar) {
        ar.writeInt(schema);
        ar.writeInt(multipleChoice);
        // Flags take one byte each and are written as given, so a row can store a 7 or a 2 where
        // only 0 or 1 is valid.
        for (int f : families)
            ar.writeByte(uint8_t(f));
        ar.writeInt(complexity);
        ar.writeInt(shiftMode);
        ar.writeInt(parameterMode);
        for (int f : graphing)
            ar.writeByte(uint8_t(f));
    });
}

// Loads a handmade block into a set. The front of the record comes from the set itself, and its
// last part, as long as the fingerprint, is replaced by the given bytes. Errors from serialize()
// go through to the caller.
void load(Set& set, const QByteArray& own)
{
    const QByteArray record = serializedBytes(set);
    QByteArray bytes = record.left(record.size() - set.settingsFingerprint().size()) + own;
    CArchive ar(&bytes, CArchive::Load);
    set.serialize(ar);
}

TEST(ParametricEquationsGenerator, DamagedRecordsAreRefusedAndLeaveTheOptions)
{
    struct Row
    {
        QByteArray own;
        bool future;
    };
    const std::array<int, 6> on = {1, 0, 0, 1, 1, 1};
    const std::array<int, 3> off = {0, 0, 0};
    // Each row spoils one value. Schema 2 is newer than the loader knows and has its own
    // exception; the others are complexity 6 and -1, shift 3, parameter mode -1, question type 2,
    // a family byte of 7 and a graphing byte of 2.
    const Row rows[] = {
        {ownRecord(0, on, 1, 0, 0, off, 2), true},
        {ownRecord(0, on, 6, 0, 0, off), false},
        {ownRecord(0, on, -1, 0, 0, off), false},
        {ownRecord(0, on, 1, 3, 0, off), false},
        {ownRecord(0, on, 1, 0, -1, off), false},
        {ownRecord(2, on, 1, 0, 0, off), false},
        {ownRecord(0, {1, 0, 0, 7, 1, 1}, 1, 0, 0, off), false},
        {ownRecord(0, on, 1, 0, 0, {0, 2, 0}), false},
    };
    for (const Row& row : rows) {
        Set set;
        // Set before loading so that the check after the throw can tell whether the old option
        // survived.
        set.complexity = Fields::WriteParametric;
        if (row.future) {
            EXPECT_THROW(load(set, row.own), MLoadingFutureVersionException);
        }
        else
            EXPECT_THROW(load(set, row.own), MArchiveValueOutOfRange);
        // A refused record may not be half applied: even when the bad byte comes after the
        // complexity, as in the last row, the complexity must not have been stored yet.
        EXPECT_EQ(set.complexity, Fields::WriteParametric);
    }
}

TEST(ParametricEquationsGenerator, RecordRoundTripsEveryField)
{
    OpenSet set;
    // The three numbers 4, 2 and 1 differ, so reading two of them in the wrong order shows. The
    // last three flags are blank graph, direction and parameter values.
    load(set, ownRecord(1, {0, 1, 1, 0, 1, 0}, 4, 2, 1, {1, 0, 1}));
    EXPECT_EQ(set.multipleChoice(), 1);
    EXPECT_FALSE(set.useParabolas);
    EXPECT_TRUE(set.useParabolasOverIntervals);
    EXPECT_TRUE(set.useParabolasRestricted);
    EXPECT_FALSE(set.useCircles);
    EXPECT_TRUE(set.useEllipses);
    EXPECT_FALSE(set.useHyperbolas);
    EXPECT_EQ(set.complexity, 4);
    EXPECT_EQ(set.shiftMode, 2);
    EXPECT_EQ(set.parameterMode, 1);
    EXPECT_TRUE(set.provideBlankGraph);
    EXPECT_FALSE(set.indicateDirection);
    EXPECT_TRUE(set.showParameterValues);
}

// A record may have all six families off, which the loader accepts; the generator then falls back
// to circles and still returns a question.
TEST(ParametricEquationsGenerator, NoFamilyCheckedBuildsCircles)
{
    Set set;
    load(set, ownRecord(0, {0, 0, 0, 0, 0, 0}, 1, 0, 0, {0, 0, 0}));
    for (uint32_t seed = 1; seed <= 10; ++seed) {
        threadSrand(seed);
        std::unique_ptr<MExpQuestion> q = set.generateQuestion();
        ASSERT_NE(q, nullptr);
        EXPECT_EQ(q->numChoicesAvailable(), Set::kFewCirclesChoiceCount);
        EXPECT_EQ(set.curveFamily, FamilyCircle);
        // The set holds the curve of its latest question, so it is read after generateQuestion();
        // equal a and b confirm a circle.
        EXPECT_EQ(set.curve().a, set.curve().b);
    }
}

TEST(ParametricEquationsGenerator, DirectionsAndSpacingFollowTheTask)
{
    struct Row
    {
        int complexity;
        bool restrictions;
        bool blank;
        const char* directions;
        int spacing;
    };
    // A sketch needs 3000 below the question, or 500 when a blank graph is provided; tasks 1, 3
    // and 5 have no sketch and take 1000 whatever the graph option says. The sentence on
    // restrictions speaks of the domain in task 1 and of the parameter in task 4, where it stands
    // before the sketching sentence; task 5 gets none even with restricted parabolas on.
    const Row rows[] = {
        {0, false, false, "Sketch the curve for each pair of parametric equations.", 3000},
        {0, false, true, "Sketch the curve for each pair of parametric equations.", 500},
        {1, true, true, "Write each pair of parametric equations in rectangular form.  State any restrictions on the domain.",
         1000},
        {2, false, true, "Write each pair of parametric equations in rectangular form.  Then sketch the curve.", 500},
        {3, false, false, "Use the parameter to write each rectangular equation as a pair of parametric equations.",
         1000},
        {4, true, false,
         "Use the parameter to write each rectangular equation as a pair of parametric equations.  State any "
         "restrictions on the parameter.  Then sketch the curve.",
         3000},
        {5, true, true, "Write a pair of parametric equations for each conic section.", 1000},
    };
    for (const Row& row : rows) {
        OpenSet set;
        set.complexity = row.complexity;
        set.useParabolasRestricted = row.restrictions;
        set.provideBlankGraph = row.blank;
        // The options are pushed before the directions are made, since the text depends on the
        // task and on the restricted parabolas.
        set.pushOptions();
        set.setDefaultDirections();
        EXPECT_EQ(std::string(set.directions().c_str()), row.directions) << row.complexity;
        EXPECT_EQ(std::string(set.description().c_str()), "Parametric Equations");
        threadSrand(3);
        std::unique_ptr<MExpQuestion> q = set.generateQuestion();
        ASSERT_NE(q, nullptr);
        EXPECT_EQ(q->spaceAfter(), row.spacing) << row.complexity;
        // A work graph comes with the question only when both hold, so tasks 1 and 5 have none
        // although their rows ask for a blank graph.
        EXPECT_EQ(q->workShape() != nullptr, row.blank && Fields::isSketchTask(row.complexity)) << row.complexity;
    }
}

} // namespace parametricequationstest
