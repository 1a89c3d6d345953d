/*
 * Exercises the operations that the conic base class provides for its subclasses: normalising and
 * rotating coefficients, writing and reading equations, classifying, building planes and
 * archiving. A minimal subclass supplies the abstract functions and counts how often the base
 * calls its hooks. Coefficients are compared exactly where the result is known, and elsewhere the
 * polynomial is evaluated at sample points and compared with a tolerance. Six-value arrays hold
 * the coefficients in the order A, D, C, E, F, B, with the xy term last, so a row must not be read
 * as A, B, C.
 */
#include "core/CArchive.h"
#include "core/MException.h"
#include "graphs/MGeometryGraph.h"
#include "graphs/conics/MConicSection.h"
#include "platform/ThreadRandom.h"
#include "support/ArchiveTestSupport.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>

namespace {

// The smallest concrete conic: the base's own operations need one to run.
// drawOnGraph adds nothing and reports success only when told to.
class PlainConic : public MConicSection
{
public:
    PlainConic() = default;
    // The xy coefficient b comes last and defaults to 0, so five arguments describe a conic with
    // axes parallel to the coordinate axes.
    PlainConic(const char* a, const char* d, const char* c, const char* e, const char* f, const char* b = "0")
    {
        setCoefficients(MExpression(a), MExpression(d), MExpression(c), MExpression(e), MExpression(f),
                        MExpression(b));
    }

    // The base's assignment alone, without the counters below.
    void assignCoefficientsOf(const MConicSection& other) { MConicSection::operator=(other); }

    // Cleared by a test to make drawOnGraph report failure, which shows what the base does with a
    // plane on which nothing was drawn.
    bool drawable = true;
    // Mutable because drawOnGraph is const but still has to count its calls.
    mutable int draws = 0;
    int changes = 0;

    bool isValid() const override { return true; }
    bool fitsInRange(int) const override { return true; }
    CString typeName() const override { return CString("Plain"); }
    MEquation standardEquation() const override { return generalEquation(); }
    MExpression eccentricity() const override { return MExpression(0); }
    MShape* drawOnGraph(MGeometryGraph& graph) const override
    {
        // Counted before the outcome is decided, so failed attempts are included. The graph itself
        // serves as the non-null result; it is not a new shape, and the caller must not delete it.
        ++draws;
        return drawable ? &graph : nullptr;
    }
    std::unique_ptr<MGeometryGraph> makeFittedGraph(double size) const override
    {
        // Fixed limits whose x range leaves out 0, so that the planes test can see makeGraphAround
        // widen it.
        return makeGraphAround(2, 6, -1, 9, size);
    }

protected:
    // The base calls this when the coefficients may have changed; a subclass that keeps derived
    // values would drop them here.
    void coefficientsChanged() override { ++changes; }
};

// Returns copies, so a result stays valid after the conic changes. The order matches the names
// array in expectCoefficients, and the two must be changed together.
std::array<MExpression, 6> coefficientsOf(const MConicSection& conic)
{
    return {conic.A(), conic.D(), conic.C(), conic.E(), conic.F(), conic.B()};
}

void expectCoefficients(const MConicSection& conic, const std::array<const char*, 6>& expected, const char* what)
{
    const auto actual = coefficientsOf(conic);
    const char* names[] = {"A", "D", "C", "E", "F", "B"};
    for (int i = 0; i < 6; ++i) {
        CString text;
        // Written from a copy, because the conic's own coefficient must not be altered by
        // formatting it.
        MExpression(actual[i]).typedText(text);
        EXPECT_TRUE(actual[i] == MExpression(expected[i]))
            << what << ": " << names[i] << " is " << text.c_str() << ", expected " << expected[i];
    }
}

// The value of the conic's polynomial at (x, y).
double polynomialAt(const MConicSection& conic, double x, double y)
{
    // Works in doubles, so roots and fractions are rounded and callers compare with a tolerance.
    const double a = MConicSection::valueOf(conic.A()), b = MConicSection::valueOf(conic.B()),
                 c = MConicSection::valueOf(conic.C()), d = MConicSection::valueOf(conic.D()),
                 e = MConicSection::valueOf(conic.E()), f = MConicSection::valueOf(conic.F());
    return a * x * x + b * x * y + c * y * y + d * x + e * y + f;
}

// --- Normalisation --------------------------------------------------------------------------

TEST(MConicSectionTest, NormalisationClearsFractionsAndDividesOutTheCommonFactor)
{
    const struct {
        std::array<const char*, 6> given;
        // In the fourth row 6, 9, -12 and 3 share the factor 3, giving 2, 3, -4 and 1. In the
        // fifth, 1/4 and 1/6 need the multiple 12, so the constant -1 becomes -12. Signs are kept.
        std::array<const char*, 6> expected;
    } cases[] = {
        // The denominators' multiple is 6; 3, 2 and 6 share nothing.
        {{"1/2", "1/3", "0", "1", "0", "0"}, {"3", "2", "0", "6", "0", "0"}},
        // Without an x² term nothing is divided out.
        {{"0", "2", "4", "6", "8", "0"}, {"0", "2", "4", "6", "8", "0"}},
        {{"2", "4", "6", "8", "10", "12"}, {"1", "2", "3", "4", "5", "6"}},
        {{"6", "0", "9", "-12", "3", "0"}, {"2", "0", "3", "-4", "1", "0"}},
        {{"1/4", "0", "1/6", "0", "-1", "0"}, {"3", "0", "2", "0", "-12", "0"}},
        // Unsimplified input is simplified first.
        {{"2+2", "2*4", "0", "-(4)", "0", "0"}, {"1", "2", "0", "-1", "0", "0"}},
        // An empty conic stays empty.
        {{"0", "0", "0", "0", "0", "0"}, {"0", "0", "0", "0", "0", "0"}},
    };
    for (const auto& c : cases) {
        PlainConic conic(c.given[0], c.given[1], c.given[2], c.given[3], c.given[4], c.given[5]);
        conic.normalizeCoefficients();
        expectCoefficients(conic, c.expected, c.given[0]);
    }
}

// The checks ask for at least one report, not exactly one, so an operation may report several
// times along the way. A missing report is what would leave a subclass with outdated derived
// values.
TEST(MConicSectionTest, EveryChangeToTheCoefficientsIsReported)
{
    // These coefficients are whole and share no factor, so normalising them alters no value, yet
    // the call must still be reported.
    PlainConic conic("1", "2", "3", "4", "5");
    // Returns the increase caused by one step. The steps run on the same conic, so a total would
    // not show which of them failed to report.
    const auto changesBy = [&](auto&& change) {
        const int before = conic.changes;
        change();
        return conic.changes - before;
    };
    EXPECT_GE(changesBy([&] { conic.normalizeCoefficients(); }), 1);
    EXPECT_GE(changesBy([&] { conic.rotateAxes(30); }), 1);
    EXPECT_GE(changesBy([&] { conic.clearCoefficients(); }), 1);
    EXPECT_GE(changesBy([&] { conic.setFromEquation(MEquation("x^2+y^2=1")); }), 1);
    PlainConic other("7", "0", "1", "0", "0");
    // Plain assignment between two PlainConic objects would also copy the counter and spoil the
    // difference, hence the separate function.
    EXPECT_GE(changesBy([&] { conic.assignCoefficientsOf(other); }), 1);
    // The array must outlive the archive inside the lambda, which reads from it through a pointer.
    QByteArray bytes = serializedBytes(other);
    EXPECT_GE(changesBy([&] {
                  CArchive ar(&bytes, CArchive::Load);
                  conic.serialize(ar);
              }),
              1);
}

// --- Numbers --------------------------------------------------------------------------------

TEST(MConicSectionTest, SignatureAndLargestCoefficient)
{
    const struct {
        std::array<const char*, 6> coefficients;
        int h1, h2, h3;
        // The rows fit h1 = 100000A + 100D, h2 = 100000C + 100E and h3 = 1000F. In the first,
        // 100000 - 200 = 99800. In the third, h1 is 33333.33 - 0.5 = 33332.83, rounded to 33333;
        // rounding each term by itself would give 33332. There, h2 is -200000 + 12.5 = -199987.5,
        // which goes to -199988.
        double largest;
    } cases[] = {
        {{"1", "-2", "0", "4", "0", "0"}, 99800, 400, 0, 4.0},
        {{"0", "0", "0", "0", "0", "0"}, 0, 0, 0, 0.0},
        // B takes part in neither; halves round away from zero.
        {{"1/3", "-1/200", "-2", "1/8", "-7/2000", "99"}, 33333, -199988, -4, 2.0},
        {{"-3", "0", "1", "0", "-25", "0"}, -300000, 100000, -25000, 25.0},
    };
    for (const auto& c : cases) {
        const auto& k = c.coefficients;
        const PlainConic conic(k[0], k[1], k[2], k[3], k[4], k[5]);
        // Started at 1 so that an expected 0 proves the function wrote the value.
        int h1 = 1, h2 = 1, h3 = 1;
        conic.hashCoefficients(h1, h2, h3);
        EXPECT_EQ(h1, c.h1) << k[0];
        EXPECT_EQ(h2, c.h2) << k[0];
        EXPECT_EQ(h3, c.h3) << k[0];
        EXPECT_DOUBLE_EQ(conic.largestCoefficientMagnitude(), c.largest) << k[0];
    }
}

// --- Equations ------------------------------------------------------------------------------

TEST(MConicSectionTest, GeneralFormDropsZeroTermsAndUnitCoefficients)
{
    const struct {
        std::array<const char*, 6> coefficients;
        bool useUV;
        const char* expected;
    } cases[] = {
        {{"1", "0", "1", "-6", "5", "0"}, false, "x^2+y^2-6y+5"},
        {{"1", "0", "1", "-6", "5", "0"}, true, "u^2+v^2-6v+5"},
        {{"3", "-1", "0", "0", "0", "2"}, false, "3x^2+2xy-x"},
        {{"0", "0", "-1", "1", "0", "0"}, true, "-v^2+v"},
        {{"0", "0", "0", "0", "0", "0"}, false, "0"},
    };
    for (const auto& c : cases) {
        const auto& k = c.coefficients;
        const PlainConic conic(k[0], k[1], k[2], k[3], k[4], k[5]);
        const MEquation form = conic.generalForm(c.useUV);
        EXPECT_STREQ(form.left.markup(1).c_str(), c.expected);
        EXPECT_TRUE(form.right.equalsInteger(0));
    }
}

// The terms are checked by value, not by text, so their order does not matter. At (1.5, -2) both
// sides of the comparison should give 4.5 - 12 + 2 - 4.5 + 7 = -3.
TEST(MConicSectionTest, GeneralEquationHoldsEveryTermAndIsZeroForAnEmptyConic)
{
    const PlainConic conic("2", "-3", "1/2", "0", "7", "4");
    const MEquation equation = conic.generalEquation();
    EXPECT_TRUE(equation.right.equalsInteger(0));
    for (const auto& [x, y] : std::array<std::array<double, 2>, 3>{{{1.5, -2.0}, {-3.0, 0.25}, {4.0, 1.0}}}) {
        const MExpression::VariableValue values[] = {{'x', x}, {'y', y}};
        double value = 0.0;
        ASSERT_TRUE(equation.left.evaluateWith(&value, values));
        EXPECT_NEAR(value, polynomialAt(conic, x, y), 1e-9);
    }
    // A default-constructed conic has only zero coefficients and must read 0 = 0.
    const MEquation empty = PlainConic().generalEquation();
    EXPECT_TRUE(empty.left.equalsInteger(0));
    EXPECT_TRUE(empty.right.equalsInteger(0));
}

TEST(MConicSectionTest, ScrambledEquationMovesTermsButNeverWritesTheXYTerm)
{
    // B is nonzero on purpose: the scrambled equation has to leave the xy term out, and with B = 0
    // that could not be seen.
    const PlainConic conic("2", "-3", "5", "1", "-7", "4");
    bool sawTermOnRight = false;
    for (uint32_t seed = 1; seed <= 12; ++seed) {
        // Scrambling draws on the thread's random numbers, so a fixed seed makes each pass
        // repeatable.
        threadSrand(seed);
        const MEquation equation = conic.scrambledEquation();
        CString left, right;
        MExpression(equation.left).typedText(left);
        MExpression(equation.right).typedText(right);
        EXPECT_FALSE(left.find("xy") >= 0 || right.find("xy") >= 0) << left.c_str() << " = " << right.c_str();
        // A single seed may leave the right side at 0, so it is enough that one of the twelve
        // moves a term there.
        sawTermOnRight = sawTermOnRight || !equation.right.equalsInteger(0);
        // left − right is the polynomial without its x·y term.
        for (const auto& [x, y] : std::array<std::array<double, 2>, 2>{{{1.5, -2.0}, {-3.0, 0.5}}}) {
            const MExpression::VariableValue values[] = {{'x', x}, {'y', y}};
            double l = 0.0, r = 0.0;
            ASSERT_TRUE(equation.left.evaluateWith(&l, values));
            ASSERT_TRUE(equation.right.evaluateWith(&r, values));
            // The 4 is the B given at the start of the test and has to change with it.
            EXPECT_NEAR(l - r, polynomialAt(conic, x, y) - 4.0 * x * y, 1e-9);
        }
    }
    EXPECT_TRUE(sawTermOnRight);
}

// --- Rotation -------------------------------------------------------------------------------

TEST(MConicSectionTest, RotationByNinetyDegreesExchangesTheSquares)
{
    // x² + 4y² turns into 4x² + y². The comparison is exact, so B must be a true 0, not the tiny
    // remainder that a floating-point cosine of 90 degrees would leave.
    PlainConic conic("1", "0", "4", "0", "0");
    conic.rotateAxes(90);
    expectCoefficients(conic, {"4", "0", "1", "0", "0", "0"}, "90 degrees");
}

TEST(MConicSectionTest, RotatedConicIsTheSubstitutedOneUpToAFactor)
{
    const struct {
        std::array<const char*, 6> coefficients;
        double degrees;
        bool exact;
    } cases[] = {
        {{"1", "-2", "4", "3", "-5", "0"}, 30, true},
        {{"1", "0", "-1", "0", "-1", "0"}, 45, true},
        {{"0", "1", "1", "0", "2", "0"}, 60, true},
        {{"2", "0", "1", "-1", "0", "3"}, 135, true},
        {{"3", "1", "0", "0", "1", "1"}, -90, true},
        {{"1", "0", "2", "0", "-1", "0"}, 17, false},
    };
    for (const auto& c : cases) {
        const auto& k = c.coefficients;
        const PlainConic before(k[0], k[1], k[2], k[3], k[4], k[5]);
        // The original is kept, because the check below needs the polynomial from before the
        // rotation.
        PlainConic after = before;
        after.rotateAxes(c.degrees);
        // Products and sums from the substitution must be collected into a single term or a
        // constant.
        for (const MExpression& coefficient : coefficientsOf(after))
            EXPECT_EQ(coefficient.kind() == ExpressionTerm || coefficient.isConstant(), true);
        const double t = c.degrees * M_PI / 180.0;
        const double cs = std::cos(t), sn = std::sin(t);
        // The ratio of the new polynomial to the old one, substituted, is
        // the same at every point.
        double ratio = std::nan("");
        for (const auto& [u, v] : std::array<std::array<double, 2>, 4>{{{1.0, 2.0}, {-3.0, 0.5}, {2.5, -1.5}, {0.3, 4.0}}}) {
            // Evaluates the old polynomial at x = u cos t - v sin t, y = u sin t + v cos t, the
            // same point expressed in the old axes.
            const double oldValue = polynomialAt(before, u * cs - v * sn, u * sn + v * cs);
            const double newValue = polynomialAt(after, u, v);
            // A sample point on or near the curve would make the division meaningless, so the test
            // stops there.
            ASSERT_GT(std::abs(oldValue), 1e-6);
            if (std::isnan(ratio))
                ratio = newValue / oldValue;
            EXPECT_NEAR(newValue / oldValue, ratio, 1e-9) << c.degrees;
        }
        // Rescaling may not flip the signs of the whole equation.
        EXPECT_GT(ratio, 0.0) << c.degrees;
        if (c.exact) {
            // Special angles stay exact: no decimal crept in.
            for (const MExpression& coefficient : coefficientsOf(after))
                EXPECT_FALSE(coefficient.isDecimalConstant()) << c.degrees;
        }
    }
}

// --- Reading a typed equation and telling kinds apart --------------------------------------------

TEST(MConicSectionTest, KindOfTypedEquations)
{
    const struct {
        const char* equation;
        MConicKind kind;
    } cases[] = {
        {"y=x^2-4x+3", MConicKind::Parabola},
        {"x=-2y^2+1", MConicKind::Parabola},
        {"x^2+2xy+y^2=x", MConicKind::Parabola},
        {"x^2+y^2=4", MConicKind::Circle},
        {"(x-1)^2+(y+2)^2=9", MConicKind::Circle},
        {"x^2/9+y^2/4=1", MConicKind::Ellipse},
        {"x^2+xy+y^2=3", MConicKind::Ellipse},
        {"x^2-y^2=1", MConicKind::Hyperbola},
        {"xy=1", MConicKind::Hyperbola},
        {"y^2/4-x^2=1", MConicKind::Hyperbola},
        {"x^2+y^2=0", MConicKind::Point},
        {"(x-2)^2+3(y+1)^2=0", MConicKind::Point},
        {"x^2-y^2=0", MConicKind::CrossingLines},
        {"xy=0", MConicKind::CrossingLines},
        {"x^2=1", MConicKind::ParallelLines},
        {"(x+y)^2=4", MConicKind::ParallelLines},
        {"(x-1)^2=0", MConicKind::DoubleLine},
        {"x^2+y^2=-1", MConicKind::NoRealPoints},
        {"y^2=-4", MConicKind::NoRealPoints},
        {"2x+3y=1", MConicKind::Line},
        {"3=3", MConicKind::NotAConic},
    };
    for (const auto& c : cases) {
        PlainConic conic;
        // Reading succeeds even for 3=3, where all terms cancel; that the result is no conic is
        // said by its kind, not by a failed read.
        ASSERT_TRUE(conic.setFromEquation(MEquation(c.equation))) << c.equation;
        EXPECT_EQ(conic.conicKind(), c.kind) << c.equation << " read as "
                                             << MConicSection::conicKindName(conic.conicKind());
    }
}

TEST(MConicSectionTest, ReadingAnEquationGivesExactNormalisedCoefficientsOrRefuses)
{
    const struct {
        const char* equation;
        std::array<const char*, 6> expected;
    } cases[] = {
        {"y=1/2x^2-3", {"-1", "0", "0", "2", "6", "0"}},
        {"(x-2)^2+(y+3)^2=16", {"1", "-4", "1", "6", "-3", "0"}},
        {"x^2/9-y^2/4=1", {"4", "0", "-9", "0", "-36", "0"}},
        {"xy=sqrt(2)", {"0", "0", "0", "0", "-sqrt(2)", "1"}},
    };
    for (const auto& c : cases) {
        PlainConic conic;
        ASSERT_TRUE(conic.setFromEquation(MEquation(c.equation))) << c.equation;
        expectCoefficients(conic, c.expected, c.equation);
    }
    // These have a power or product above degree two, a third variable, a variable under a
    // fraction bar or root, or a function of x. The conic starts with other coefficients, and a
    // refusal must leave them alone.
    for (const char* refused : {"y=x^3", "x^2+z=1", "y=1/x", "y=sqrt(x)", "x^2*y=1", "y=sin(x)"}) {
        PlainConic conic("5", "0", "0", "-1", "0");
        EXPECT_FALSE(conic.setFromEquation(MEquation(refused))) << refused;
        expectCoefficients(conic, {"5", "0", "0", "-1", "0", "0"}, refused);
    }
}

// --- Planes ---------------------------------------------------------------------------------

TEST(MConicSectionTest, PlanesAreBuiltAsAskedAndDroppedWhenNothingIsDrawn)
{
    PlainConic conic("1", "0", "1", "0", "-1");
    // A reach of 10 means -10..10 on both axes, while the second argument is the side of the plot.
    const auto square = conic.makeSquareGraph(10, 2880);
    ASSERT_TRUE(square);
    int xMin = 0, xMax = 0, yMin = 0, yMax = 0;
    square->getRanges(xMin, xMax, yMin, yMax);
    EXPECT_EQ((std::array<int, 4>{xMin, xMax, yMin, yMax}), (std::array<int, 4>{-10, 10, -10, 10}));
    EXPECT_DOUBLE_EQ(square->plotWidth(), 2880);
    EXPECT_DOUBLE_EQ(square->plotHeight(), 2880);

    // The fitted frame makes its ranges straddle 0 and balances them.
    const auto fitted = conic.makeFittedGraph(1440);
    ASSERT_TRUE(fitted);
    fitted->getRanges(xMin, xMax, yMin, yMax);
    // The requested 2..6 is widened to -2..7 so that it contains 0, while -1..9 already does and
    // comes back unchanged.
    EXPECT_EQ((std::array<int, 4>{xMin, xMax, yMin, yMax}), (std::array<int, 4>{-2, 7, -1, 9}));

    // The options are passed on in order: height before width, then axis
    // names, grid, equal scaling and numbers.
    EXPECT_GT(square->xGridSpacing(), 0);
    // Height and width differ so that a mix-up of the two would show; with equal sizes it would
    // pass unnoticed.
    const auto bare = conic.makeGraph(-3, 3, -2, 2, 1000, 1500, false, false, false, false);
    ASSERT_TRUE(bare);
    EXPECT_DOUBLE_EQ(bare->plotHeight(), 1000);
    EXPECT_DOUBLE_EQ(bare->plotWidth(), 1500);
    EXPECT_EQ(bare->xGridSpacing(), MGeometryGraph::kNoSpacing);
    // Differs from the bare plane in the grid flag alone, so the spacing and the extra elements
    // come from the grid.
    const auto gridOnly = conic.makeGraph(-3, 3, -2, 2, 1000, 1500, false, true, false, false);
    EXPECT_GT(gridOnly->xGridSpacing(), 0);
    EXPECT_LT(bare->elementCount(), gridOnly->elementCount());

    // With drawing reported as failed, makeGraph must return null. The counter shows that it tried
    // to draw exactly once instead of giving up earlier.
    conic.drawable = false;
    const int before = conic.draws;
    EXPECT_FALSE(conic.makeGraph(-3, 3, -2, 2, 1000, 1500, false, false, false, false));
    EXPECT_EQ(conic.draws, before + 1);
}

// --- Archive --------------------------------------------------------------------------------

TEST(MConicSectionTest, RecordRoundTripsAndReadsTheOlderSchema)
{
    PlainConic conic("1/2", "-3", "sqrt(2)", "0", "7", "4");
    const QByteArray bytes = serializedBytes(conic);
    PlainConic loaded = reloaded(conic);
    EXPECT_EQ(serializedBytes(loaded), bytes);
    expectCoefficients(loaded, {"1/2", "-3", "sqrt(2)", "0", "7", "4"}, "round trip");

    // Schema 1 holds five coefficients; B becomes 0 and the next save is
    // schema 2 with six.
    QByteArray old = storeToBytes([](CArchive& ar) {
        ar.writeInt(1);
        for (const char* c : {"2", "0", "3", "-1", "5"})
            ar << MExpression(c);
    });
    // Filled with nines so that a B left over from before the load would be seen; the old record
    // holds no value to overwrite it.
    PlainConic fromOld("9", "9", "9", "9", "9", "9");
    {
        CArchive ar(&old, CArchive::Load);
        fromOld.serialize(ar);
    }
    expectCoefficients(fromOld, {"2", "0", "3", "-1", "5", "0"}, "schema 1");
    const QByteArray resaved = serializedBytes(fromOld);
    CArchive check(const_cast<QByteArray*>(&resaved), CArchive::Load);
    // The first number of the new record is the schema, so saving an old conic upgrades it.
    EXPECT_EQ(check.readInt(), 2);
}

TEST(MConicSectionTest, NewerOrBrokenSchemaIsRefusedAndLeavesTheConicAlone)
{
    // The current schema is 2, so 3 is one too new, while 0 and -1 are numbers no schema has.
    for (int32_t schema : {3, 0, -1}) {
        QByteArray bytes = storeToBytes([&](CArchive& ar) {
            ar.writeInt(schema);
            for (int i = 0; i < 6; ++i)
                ar << MExpression(i);
        });
        PlainConic conic("1", "2", "3", "4", "5", "6");
        CArchive ar(&bytes, CArchive::Load);
        // A newer schema raises its own exception type, which lets a caller tell a record from the
        // future from a damaged one.
        if (schema > 2)
            EXPECT_THROW(conic.serialize(ar), MLoadingFutureVersionException);
        else
            EXPECT_THROW(conic.serialize(ar), MArchiveException);
        expectCoefficients(conic, {"1", "2", "3", "4", "5", "6"}, "refused");
    }
    // A record cut short changes nothing either.
    PlainConic full("1", "2", "3", "4", "5", "6");
    QByteArray cut = serializedBytes(full);
    // Only the end is missing, so the first coefficients can still be read. Loading must therefore
    // not store any of them before the whole record has been read, or A would change from 7 to 1.
    cut.chop(3);
    PlainConic conic("7", "0", "0", "0", "0", "0");
    CArchive ar(&cut, CArchive::Load);
    EXPECT_THROW(conic.serialize(ar), MArchiveException);
    expectCoefficients(conic, {"7", "0", "0", "0", "0", "0"}, "cut");
}

} // namespace
