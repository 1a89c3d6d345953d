/*
 * Checks a hyperbola's exact algebra: the values derived from its centre and semi-axes, the same
 * values recovered from bare coefficients, and its archive record. A table of worked curves drives
 * the main test, which compares symbolic expressions rather than decimals and then repeats key
 * checks on an object given only the coefficients. Other tests pin the answers of invalid curves,
 * the range check, the focal property, rotation and copying. Several of them guard the cache of
 * derived values, which has to follow the coefficients when these are set, turned, copied or
 * loaded.
 */
#include "core/CArchive.h"
#include "core/MException.h"
#include "graphs/conics/MHyperbola.h"
#include "math/display/MEquation.h"
#include "support/ArchiveTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

// Named, so that its helpers stay apart from the other files of the
// suite when they are compiled as one.
namespace hyperbolatest {

CString textOf(const MExpression& expression)
{
    CString out;
    return expression.toText(out);
}

// Expression equality with a typed value, the texts in the message.
void expectValue(const MExpression& actual, const char* expected, const char* what)
{
    // The expected text is parsed and compared as an expression; the printed text serves only the
    // failure message.
    EXPECT_TRUE(actual == MExpression(expected)) << what << ": " << textOf(actual).data() << ", not " << expected;
}

void expectPair(const MOrderedPair& actual, const char* x, const char* y, const char* what)
{
    expectValue(actual.x, x, what);
    expectValue(actual.y, y, what);
}

// Both sides numerically equal to the typed sides at a few points of the
// plane, so that an equation built another way but meaning the same passes.
void expectEquation(const MEquation& actual, const char* left, const char* right, const char* what)
{
    const MExpression expectedLeft(left);
    const MExpression expectedRight(right);
    // Each side is compared with its own counterpart, so moving a factor across the equals sign
    // fails: 16x² - 9y² = 144 does not pass for x²/9 - y²/16 = 1.
    for (const auto& [x, y] : {std::pair{0.5, 1.25}, std::pair{-2.0, 3.5}, std::pair{7.0, -0.75}}) {
        const std::vector<MExpression::VariableValue> values = {{'x', x}, {'y', y}};
        // NaN is never near anything, so a value left unset cannot pass the comparisons below.
        double a = NAN, b = NAN, c = NAN, d = NAN;
        // A fatal failure here leaves only this helper; the calling test goes on with its next
        // check.
        ASSERT_TRUE(actual.left.evaluateWith(&a, values)) << what;
        ASSERT_TRUE(actual.right.evaluateWith(&b, values)) << what;
        ASSERT_TRUE(expectedLeft.evaluateWith(&c, values)) << what;
        ASSERT_TRUE(expectedRight.evaluateWith(&d, values)) << what;
        EXPECT_NEAR(a, c, 1e-9) << what << " left at (" << x << ", " << y << ")";
        EXPECT_NEAR(b, d, 1e-9) << what << " right at (" << x << ", " << y << ")";
    }
}

MOrderedPair pairOf(const char* x, const char* y)
{
    return MOrderedPair(MExpression(x), MExpression(y));
}

// The exact values of one hyperbola, as a table row.
struct ExactRow
{
    const char* name;
    const char* h;
    const char* k;
    const char* p;
    const char* q;
    int horizontal;
    const char* coefficients[5]; // A, D, C, E, F after normalisation
    const char* vertices[4];
    const char* coVertices[4];
    const char* foci[4];
    const char* focal;
    const char* eccentricity;
    const char* transverse;
    const char* conjugate;
    const char* latusRectum;
    const char* standardLeft;
    const char* asymptotes[2];
    const char* opening;
    const char* orientation;
    // The rows fit P·10000 + Q·10, then h·1000 + k·10, then the orientation, where P and Q are the
    // squared semi-axes. For h = -1, k = 3/2, P = 5, Q = 9 that gives 50090, -1000 + 15 = -985 and
    // 0.
    int hash[3];
};

// The coefficients are whole numbers with the denominators cleared. In the last row, multiplying
// by 45 gives -9x² - 18x + 5y² - 15y - 42.75 = 0, and a further 4 removes the fraction: -36, -72,
// 20, -60, -171. The transverse semi-axis is p in the horizontal rows and q in the vertical ones,
// which is why 3 and 4 give the eccentricity 5/3 in the first row and 5/4 in the second.
const ExactRow kExactRows[] = {
    {"horizontal at the origin", "0", "0", "3", "4", 1,
     {"16", "0", "-9", "0", "-144"},
     {"3", "0", "-3", "0"}, {"0", "4", "0", "-4"}, {"5", "0", "-5", "0"},
     "5", "5/3", "6", "8", "32/3", "x^2/9 - y^2/16", {"(4/3)x", "-(4/3)x"},
     "left/right", "horizontal", {90160, 0, 1}},
    {"vertical at the origin", "0", "0", "3", "4", 0,
     {"-16", "0", "9", "0", "-144"},
     {"0", "4", "0", "-4"}, {"3", "0", "-3", "0"}, {"0", "5", "0", "-5"},
     "5", "5/4", "8", "6", "9/2", "y^2/16 - x^2/9", {"(4/3)x", "-(4/3)x"},
     "up/down", "vertical", {90160, 0, 0}},
    {"horizontal off the origin", "2", "-1", "1", "2", 1,
     {"4", "-16", "-1", "-2", "11"},
     {"3", "-1", "1", "-1"}, {"2", "1", "2", "-3"}, {"2 + sqrt(5)", "-1", "2 - sqrt(5)", "-1"},
     "sqrt(5)", "sqrt(5)", "2", "4", "8", "(x - 2)^2 - (y + 1)^2/4", {"2x - 5", "-2x + 3"},
     "left/right", "horizontal", {10040, 1990, 1}},
    {"vertical with a radical semi-axis", "-1", "3/2", "sqrt(5)", "3", 0,
     {"-36", "-72", "20", "-60", "-171"},
     {"-1", "9/2", "-1", "-3/2"}, {"-1 + sqrt(5)", "3/2", "-1 - sqrt(5)", "3/2"},
     {"-1", "3/2 + sqrt(14)", "-1", "3/2 - sqrt(14)"},
     "sqrt(14)", "sqrt(14)/3", "6", "2 sqrt(5)", "10/3", "(y - 3/2)^2/9 - (x + 1)^2/5",
     {"(3 sqrt(5)/5)(x + 1) + 3/2", "-(3 sqrt(5)/5)(x + 1) + 3/2"},
     "up/down", "vertical", {50090, -985, 0}},
};

TEST(MHyperbolaTest, ExactValuesFromCentreAndSemiAxes)
{
    for (const ExactRow& row : kExactRows) {
        SCOPED_TRACE(row.name);
        // The constructor receives the centre and semi-axes directly; the second object further
        // down has to work them out.
        const MHyperbola hyperbola(pairOf(row.h, row.k), MExpression(row.p), MExpression(row.q), row.horizontal);
        ASSERT_TRUE(hyperbola.isValid());
        EXPECT_EQ(hyperbola.isHorizontal(), row.horizontal != 0);
        expectValue(hyperbola.A(), row.coefficients[0], "A");
        expectValue(hyperbola.D(), row.coefficients[1], "D");
        expectValue(hyperbola.C(), row.coefficients[2], "C");
        expectValue(hyperbola.E(), row.coefficients[3], "E");
        expectValue(hyperbola.F(), row.coefficients[4], "F");
        expectValue(hyperbola.B(), "0", "B");

        // The same two outputs are used for three calls, so each call must overwrite both points.
        MOrderedPair u, w;
        hyperbola.vertices(u, w);
        expectPair(u, row.vertices[0], row.vertices[1], "first vertex");
        expectPair(w, row.vertices[2], row.vertices[3], "second vertex");
        hyperbola.coVertices(u, w);
        expectPair(u, row.coVertices[0], row.coVertices[1], "first co-vertex");
        expectPair(w, row.coVertices[2], row.coVertices[3], "second co-vertex");
        hyperbola.foci(u, w);
        expectPair(u, row.foci[0], row.foci[1], "first focus");
        expectPair(w, row.foci[2], row.foci[3], "second focus");

        expectValue(hyperbola.focalDistance(), row.focal, "focal distance");
        expectValue(hyperbola.eccentricity(), row.eccentricity, "eccentricity");
        expectValue(hyperbola.transverseAxisLength(), row.transverse, "transverse axis");
        expectValue(hyperbola.conjugateAxisLength(), row.conjugate, "conjugate axis");
        expectValue(hyperbola.latusRectumLength(), row.latusRectum, "latus rectum");
        expectEquation(hyperbola.standardEquation(), row.standardLeft, "1", "standard equation");

        MEquation first, second;
        // The asymptote with the positive slope is expected first, in vertical rows too.
        hyperbola.asymptoteEquations(first, second);
        expectEquation(first, "y", row.asymptotes[0], "first asymptote");
        expectEquation(second, "y", row.asymptotes[1], "second asymptote");

        EXPECT_EQ(hyperbola.openingDirection(), CString(row.opening));
        EXPECT_EQ(hyperbola.transverseAxisOrientation(), CString(row.orientation));
        EXPECT_EQ(hyperbola.typeName(), CString("Hyperbola"));

        int h1 = 0, h2 = 0, h3 = 0;
        hyperbola.hashCoefficients(h1, h2, h3);
        EXPECT_EQ(h1, row.hash[0]);
        EXPECT_EQ(h2, row.hash[1]);
        EXPECT_EQ(h3, row.hash[2]);

        // The same values, derived afresh from the coefficients alone.
        MHyperbola fresh;
        // In the third row the centre is 16/8 = 2 and 2/(2·(-1)) = -1. Then A·h² + C·k² - F = 16 -
        // 1 - 11 = 4, which divided by A gives P = 1 and by -C gives Q = 4.
        fresh.setCoefficients(hyperbola.A(), hyperbola.D(), hyperbola.C(), hyperbola.E(), hyperbola.F());
        EXPECT_EQ(fresh.isHorizontal(), row.horizontal != 0);
        expectPair(fresh.centre(), row.h, row.k, "centre from coefficients");
        expectValue(fresh.xSemiAxis(), row.p, "p from coefficients");
        expectValue(fresh.ySemiAxis(), row.q, "q from coefficients");
        expectValue(fresh.eccentricity(), row.eccentricity, "eccentricity from coefficients");
        int f1 = 0, f2 = 0, f3 = 0;
        // The hash must not depend on how the object was built, so both routes have to give the
        // same three numbers.
        fresh.hashCoefficients(f1, f2, f3);
        EXPECT_EQ(f1, row.hash[0]);
        EXPECT_EQ(f2, row.hash[1]);
        EXPECT_EQ(f3, row.hash[2]);
    }
}

TEST(MHyperbolaTest, StandardFormLeavesUnitDenominatorsAndZeroShiftsOut)
{
    // P is 1 here, so the x term must appear without a fraction.
    const MHyperbola unit(pairOf("2", "-1"), MExpression(1), MExpression(2), 1);
    EXPECT_STREQ(unit.standardEquation().markup(1).data(), "(x-2)^2-(y+1)^2/4=1");
    // With the centre at 0 the terms read y^2 and x^2, not squares of a bracketed difference.
    const MHyperbola origin(pairOf("0", "0"), MExpression(3), MExpression(4), 0);
    EXPECT_STREQ(origin.standardEquation().markup(1).data(), "y^2/16-x^2/9=1");
    const MHyperbola radical(pairOf("-1", "3/2"), MExpression("sqrt(5)"), MExpression(3), 0);
    // An argument of 0 gives the TeX form, where the calls with 1 above give plain text. In TeX a
    // single-character argument needs no braces, hence \frac32 and the bare 9 and 5.
    EXPECT_STREQ(radical.standardEquation().markup(0).data(),
                 "\\frac{\\left(y-\\frac32\\right)^2}9-\\frac{(x+1)^2}5=1");
}

TEST(MHyperbolaTest, ValuesDoNotDependOnACommonFactorOfTheCoefficients)
{
    // 3·(16x² - 9y² - 144) and the same with every sign reversed.
    for (const char* factor : {"3", "-1", "-5/2"}) {
        SCOPED_TRACE(factor);
        const MExpression t(factor);
        MHyperbola scaled;
        scaled.setCoefficients(t * MExpression(16), MExpression(0), t * MExpression(-9), MExpression(0),
                               t * MExpression(-144));
        EXPECT_TRUE(scaled.isValid());
        EXPECT_TRUE(scaled.isHorizontal());
        expectValue(scaled.xSemiAxisSquared(), "9", "P");
        expectValue(scaled.ySemiAxisSquared(), "16", "Q");
        int h1 = 0, h2 = 0, h3 = 0;
        scaled.hashCoefficients(h1, h2, h3);
        EXPECT_EQ(h1, 90160);
        EXPECT_EQ(h3, 1);
    }
}

// The kinds of invalid coefficient sets, each with every invalid answer.
TEST(MHyperbolaTest, InvalidCoefficientsGiveTheFixedAnswers)
{
    struct Row
    {
        const char* name;
        const char* coefficients[5];
    };
    // The values stand in the order A, D, C, E, F. The crossing lines are (x - 1)² - y² = 0: A and
    // C differ in sign as they should, but the constant left after completing the squares is 0, so
    // there are no semi-axes.
    const Row rows[] = {
        {"an ellipse: A and C of one sign", {"4", "0", "9", "0", "-36"}},
        {"a parabola: A is 0", {"0", "1", "-1", "0", "0"}},
        {"C is 0", {"1", "0", "0", "1", "0"}},
        {"two crossing lines", {"1", "-2", "-1", "0", "1"}},
        {"nothing at all", {"0", "0", "0", "0", "0"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        MHyperbola hyperbola;
        hyperbola.setCoefficients(MExpression(row.coefficients[0]), MExpression(row.coefficients[1]),
                                  MExpression(row.coefficients[2]), MExpression(row.coefficients[3]),
                                  MExpression(row.coefficients[4]));
        EXPECT_FALSE(hyperbola.isValid());
        // False is also the answer for an upright hyperbola, so isHorizontal means something only
        // after isValid.
        EXPECT_FALSE(hyperbola.isHorizontal());
        // The stand-by values differ: -1 for the eccentricity and latus rectum, 0 for the two axis
        // lengths.
        expectValue(hyperbola.eccentricity(), "-1", "eccentricity");
        expectValue(hyperbola.latusRectumLength(), "-1", "latus rectum");
        expectValue(hyperbola.transverseAxisLength(), "0", "transverse axis");
        expectValue(hyperbola.conjugateAxisLength(), "0", "conjugate axis");
        EXPECT_EQ(hyperbola.openingDirection(), CString("Error 6691"));
        EXPECT_EQ(hyperbola.transverseAxisOrientation(), CString("Error 6692"));
        // The centre is (0, 0) even for the crossing lines, which meet at (1, 0).
        expectPair(hyperbola.centre(), "0", "0", "centre");
        const MEquation standard = hyperbola.standardEquation();
        expectValue(standard.left, "0", "standard left");
        expectValue(standard.right, "0", "standard right");

        // Values no method here would produce by itself, so an output that was written, even with
        // zeros, can be told from one left alone.
        const MOrderedPair marker = pairOf("7", "8");
        MOrderedPair u = marker, w = marker;
        // An invalid hyperbola leaves output arguments as they were, so a caller must check
        // validity or fill them beforehand.
        hyperbola.vertices(u, w);
        hyperbola.coVertices(u, w);
        hyperbola.foci(u, w);
        EXPECT_TRUE(u == marker && w == marker);
        const MEquation lineMarker("y = 7");
        MEquation first = lineMarker, second = lineMarker;
        hyperbola.asymptoteEquations(first, second);
        EXPECT_TRUE(first.equals(lineMarker) && second.equals(lineMarker));
    }
}

TEST(MHyperbolaTest, SetOperationsReportValidity)
{
    MHyperbola hyperbola;
    // The second and third arguments are the squares, not the semi-axes. With h = 2, k = 1 the
    // constant is 16·4 - 9·1 - 144 = -89.
    EXPECT_TRUE(hyperbola.setFromCentreAndSquares(pairOf("2", "1"), MExpression(9), MExpression(16), 1, true));
    const char* expected[] = {"16", "-64", "-9", "18", "-89"};
    const MExpression actual[] = {hyperbola.A(), hyperbola.D(), hyperbola.C(), hyperbola.E(), hyperbola.F()};
    for (int i = 0; i < 5; ++i)
        expectValue(actual[i], expected[i], "coefficient");
    // The magnitude ignores the sign: F = -89 outweighs D = -64.
    EXPECT_EQ(hyperbola.largestCoefficientMagnitude(), 89.0);

    // The object is used again on purpose: the semi-axes must come from the new squares, and
    // sqrt(20) must equal 2 sqrt(5).
    EXPECT_TRUE(hyperbola.setFromCentreAndSquares(pairOf("1", "2"), MExpression(5), MExpression(20), 1, true));
    expectValue(hyperbola.xSemiAxis(), "sqrt(5)", "p");
    expectValue(hyperbola.ySemiAxis(), "2 sqrt(5)", "q");
    // A semi-axis of 0 flattens the curve into its asymptotes.
    EXPECT_FALSE(hyperbola.setFromCentreAndSemiAxes(pairOf("1", "2"), MExpression(0), MExpression(3), 1, true));
    EXPECT_FALSE(hyperbola.isValid());
    // A zero square is refused in the same way, here on the transverse axis of a vertical curve.
    EXPECT_FALSE(hyperbola.setFromCentreAndSquares(pairOf("0", "0"), MExpression(4), MExpression(0), 0, true));
}

TEST(MHyperbolaTest, FitsInRangeKeepsTwoUnitsOfMarginStrictly)
{
    struct Row
    {
        const char* h;
        const char* k;
        int p;
        int q;
        int r;
        bool fits;
    };
    // The curve fits when centre ± (semi-axis + 2) stays strictly between -r and r on both axes.
    // The last row fails on the left: -3.5 - 3 = -6.5 lies beyond -6.
    const Row rows[] = {
        {"0", "0", 3, 4, 8, true},   // margins 5 and 6 inside -8..8
        {"3", "0", 3, 4, 8, false},  // 3 + 5 is not below 8
        {"0", "2", 3, 4, 8, false},  // 2 + 6 is not below 8
        {"0", "-1", 3, 4, 8, true},
        {"-5/2", "0", 1, 1, 6, true}, // -2.5 - 3 = -5.5 > -6
        {"-7/2", "0", 1, 1, 6, false},
    };
    for (const Row& row : rows) {
        const MHyperbola hyperbola(pairOf(row.h, row.k), MExpression(row.p), MExpression(row.q), 1);
        EXPECT_EQ(hyperbola.fitsInRange(row.r), row.fits) << row.h << ", " << row.k << " in " << row.r;
    }
}

TEST(MHyperbolaTest, KeyPointsLieOnTheCurveWithTheFocalProperty)
{
    // |d1 - d2| = 2a for a point on the curve and the two foci.
    const MHyperbola shapes[] = {
        MHyperbola(pairOf("-3", "1/2"), MExpression("sqrt(7)"), MExpression(2), 1),
        MHyperbola(pairOf("4", "-2"), MExpression(5), MExpression("3/2"), 0),
    };
    for (const MHyperbola& hyperbola : shapes) {
        MOrderedPair f1, f2, v1, v2;
        hyperbola.foci(f1, f2);
        hyperbola.vertices(v1, v2);
        // Half the transverse length is the right a for both orientations, where p or q would suit
        // only one.
        const double a = MConicSection::valueOf(hyperbola.transverseAxisLength()) / 2.0;
        // Evaluates Ax² + Cy² + Dx + Ey + F, which is zero exactly on the curve.
        auto polynomial = [&](double x, double y) {
            return MConicSection::valueOf(hyperbola.A()) * x * x + MConicSection::valueOf(hyperbola.C()) * y * y
                   + MConicSection::valueOf(hyperbola.D()) * x + MConicSection::valueOf(hyperbola.E()) * y
                   + MConicSection::valueOf(hyperbola.F());
        };
        for (const MOrderedPair* vertex : {&v1, &v2}) {
            const double x = MConicSection::valueOf(vertex->x);
            const double y = MConicSection::valueOf(vertex->y);
            EXPECT_NEAR(polynomial(x, y), 0.0, 1e-9);
            const double d1 = std::hypot(x - MConicSection::valueOf(f1.x), y - MConicSection::valueOf(f1.y));
            const double d2 = std::hypot(x - MConicSection::valueOf(f2.x), y - MConicSection::valueOf(f2.y));
            // At a vertex the distances to the foci are c - a and c + a, so their difference is
            // 2a; the absolute value makes the order of the foci irrelevant.
            EXPECT_NEAR(std::abs(d1 - d2), 2.0 * a, 1e-9);
        }
        const double e = MConicSection::valueOf(hyperbola.eccentricity());
        const double c = MConicSection::valueOf(hyperbola.focalDistance());
        EXPECT_NEAR(e, c / a, 1e-12);
        // e = c/a exceeds 1 because c² = a² + b² with b not zero.
        EXPECT_GT(e, 1.0);
    }
}

TEST(MHyperbolaTest, RotatingAQuarterTurnSwapsTheOrientation)
{
    // 16x² - 9y² = 144 turned by 90 degrees is 16y² - 9x² = 144: values
    // cached before the turn must not survive it.
    MHyperbola hyperbola(pairOf("0", "0"), MExpression(3), MExpression(4), 1);
    // This read makes sure P has been worked out before the turn, so a value wrongly kept would
    // show up as 9 below.
    expectValue(hyperbola.xSemiAxisSquared(), "9", "P before");
    hyperbola.rotateAxes(90);
    EXPECT_TRUE(hyperbola.isValid());
    EXPECT_FALSE(hyperbola.isHorizontal());
    expectValue(hyperbola.xSemiAxisSquared(), "16", "P after");
    expectValue(hyperbola.ySemiAxisSquared(), "9", "Q after");
    // Turning changes neither a nor c, so 5/3 stays while P and Q change places.
    expectValue(hyperbola.eccentricity(), "5/3", "eccentricity after");
}

TEST(MHyperbolaTest, CopiesCarryTheCoefficientsAndTheCachedValues)
{
    const MHyperbola original(pairOf("1", "-1"), MExpression("sqrt(3)"), MExpression(2), 0);
    const MHyperbola copy(original);
    MHyperbola assigned;
    assigned = original;
    // Both ways of copying go through the same checks; the cast only gives the list entries one
    // type.
    for (const MHyperbola* other : {&copy, static_cast<const MHyperbola*>(&assigned)}) {
        EXPECT_TRUE(other->A() == original.A() && other->F() == original.F());
        // The semi-axes come from the cache, exactly as they were given.
        EXPECT_TRUE(MExpression::isSameTree(other->xSemiAxis(), original.xSemiAxis()));
        EXPECT_EQ(other->standardEquation().plainText(), original.standardEquation().plainText());
    }
}

// --- Archive -------------------------------------------------------------------------------

QByteArray objectBytes(MHyperbola& hyperbola)
{
    // Stores through writeObject, the counterpart of readOwnedObject. The tests that call
    // serializedBytes look at the bare record that serialize writes.
    return storeToBytes([&](CArchive& ar) { ar.writeObject(&hyperbola); });
}

TEST(MHyperbolaTest, RecordRoundTripsByteForByteAndLeavesNothingCached)
{
    MHyperbola original(pairOf("1/2", "-3"), MExpression("sqrt(5)"), MExpression(4), 1);
    const QByteArray bytes = objectBytes(original);

    // The archive takes a pointer to a buffer it may change, so it works on a copy and the const
    // bytes stay available for comparison.
    QByteArray data(bytes);
    CArchive in(&data, CArchive::Load);
    std::unique_ptr<MHyperbola> loaded(readOwnedObject<MHyperbola>(in));
    ASSERT_NE(loaded, nullptr);
    // Nothing may be left over: a reader that stopped early would put the next object in an
    // archive out of step.
    EXPECT_EQ(in.bytesLeft(), 0);
    EXPECT_EQ(objectBytes(*loaded), bytes);
    // Derived afresh: the centre from -D/(2A), -E/(2C).
    expectPair(loaded->centre(), "1/2", "-3", "loaded centre");
    expectValue(loaded->xSemiAxis(), "sqrt(5)", "loaded p");
    EXPECT_EQ(loaded->standardEquation().plainText(), original.standardEquation().plainText());

    // Loading into a hyperbola with other cached values replaces them.
    MHyperbola target(pairOf("9", "9"), MExpression(1), MExpression(1), 0);
    QByteArray record = serializedBytes(original);
    CArchive again(&record, CArchive::Load);
    // serialize both stores and loads; the mode given to the archive decides which.
    target.serialize(again);
    expectPair(target.centre(), "1/2", "-3", "centre after loading over another");
    EXPECT_TRUE(target.isHorizontal());
}

TEST(MHyperbolaTest, ClassWordFollowsTheBaseRecordAndANewerOneIsRefused)
{
    MHyperbola original(pairOf("0", "0"), MExpression(3), MExpression(4), 1);
    QByteArray record = serializedBytes(original);
    // The base's schema 2 and six expressions, then the class word 1.
    const QByteArray two("\x02\x00\x00\x00", 4);
    const QByteArray one("\x01\x00\x00\x00", 4);
    ASSERT_TRUE(record.startsWith(two) && record.endsWith(one));
    // The words are stored lowest byte first, so the fourth byte from the end is the low byte of
    // the class word and this raises it from 1 to 2. The base record before it stays intact, which
    // leaves the newer class word as the reason for the refusal.
    record[record.size() - 4] = 2;
    MHyperbola target;
    CArchive ar(&record, CArchive::Load);
    EXPECT_THROW(target.serialize(ar), MLoadingFutureVersionException);
}

TEST(MHyperbolaTest, EveryTruncatedRecordIsRefused)
{
    MHyperbola original(pairOf("-1", "3/2"), MExpression("sqrt(5)"), MExpression(3), 0);
    const QByteArray record = serializedBytes(original);
    // Runs from the empty record to one that lacks only its last byte, so cuts inside the closing
    // class word are covered as well. The full length is left out because it would load.
    for (qsizetype length = 0; length < record.size(); ++length) {
        QByteArray cut = record.left(length);
        // A new target for each cut, so a partly loaded object cannot influence the next attempt.
        MHyperbola target;
        CArchive ar(&cut, CArchive::Load);
        EXPECT_THROW(target.serialize(ar), MArchiveException) << "cut at " << length;
    }
}

TEST(MHyperbolaTest, ClassRecordMakesADefaultHyperbola)
{
    // The class is looked up by its name as text, so renaming it would break this lookup.
    const CRuntimeClass* record = findRuntimeClass("MHyperbola");
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->baseClassName(), CString("MConicSection"));
    // The same number as the class word that closes the stored record.
    EXPECT_EQ(record->schema(), 1);
    // createObject returns an object the caller must delete; the unique_ptr owns it, and the cast
    // pointer below only borrows it.
    std::unique_ptr<CObject> made(record->createObject());
    auto* hyperbola = dynamic_cast<MHyperbola*>(made.get());
    ASSERT_NE(hyperbola, nullptr);
    // The new object has zero coefficients and stays invalid until it is loaded or set.
    EXPECT_FALSE(hyperbola->isValid());
    expectValue(hyperbola->A(), "0", "A");
}

} // namespace hyperbolatest
