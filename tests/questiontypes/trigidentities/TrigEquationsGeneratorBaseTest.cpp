/*
 * Checks how a trigonometric equation is solved, rearranged, filtered for extraneous roots and
 * printed in degrees or radians. Most tests go through a harness that ties the code under test to
 * an owning generator and a signature, then solves and rearranges, applies the angle unit and
 * finishes the solution set, in that order. Results are mostly read back as doubles, so a
 * different but equal written form still passes. Wrong answers collect as candidates on the owner
 * and are read by filling a question's choices. Random steps are repeated many times and judged by
 * bounds or by the outcomes seen.
 */
#include "math/display/MEquation.h"
#include "math/display/MMathList.h"
#include "math/display/MSolutionSet.h"
#include "math/expression/MExpression.h"
#include "math/values/MMathObject.h"
#include "math/values/MTerm.h"
#include "math/values/MVariablePower.h"
#include "model/MExpQuestion.h"
#include "platform/ThreadRandom.h"
#include "questiontypes/trigidentities/MTrigEquationsGenerator.h"
#include "questiontypes/trigidentities/MTrigEquationsGeneratorBase.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

// Named: the suite's sources share one unity build.
namespace trigequationsbasetest {

using Base = MTrigEquationsGeneratorBase;

// Serves failure messages and, in the random-term test, as the key that tells distinct terms
// apart.
std::string exprText(const MExpression& e)
{
    CString s;
    e.toText(s);
    return s.c_str();
}

constexpr double kPi = 3.14159265358979323846;

// A base whose wrong answers go to a set of the harder equations.
struct Harness
{
    MTrigEquationsGenerator owner;
    Base base;
    int signature = 0;

    // base holds pointers to owner and signature of this very object, so a copied Harness would
    // still point into the first one. Construct it in place, one for each run that counts
    // candidates.
    explicit Harness(int unit)
    {
        base.owner = &owner;
        base.signatureTarget = &signature;
        base.angleUnit = unit;
        // Starts the count at zero; tests compare candidateCount with exact numbers.
        owner.clearCandidates();
    }

    // zeroForm and displayForm from typed text, then solved, rearranged
    // and finished on one turn.
    void build(const char* zero, const char* display, int maxAddedTerms = 0)
    {
        // The two forms may differ. Candidates come from zeroForm, and those that fail displayForm
        // end up in rejectedSolutions, as happens when zeroForm is the squared equation.
        base.zeroForm = MExpression(zero);
        base.displayForm = MExpression(display);
        base.solveAndRearrange(maxAddedTerms);
        base.applyAngleUnit();
        base.finishSolutionSet(true);
    }
};

// Keeps the order of the set, so callers that expect ascending values sort first where the order
// is not given.
std::vector<double> valuesOf(const MSolutionSet& set)
{
    std::vector<double> values;
    for (int i = 0; i < set.count(); ++i) {
        MExpression e;
        set.solutionAt(i, e);
        // A printed angle in degrees carries its degree sign.
        e.removeDegreeSymbols();
        // Comparisons with NaN are false, so an expression that leaves v untouched fails the near
        // and range checks instead of passing as 0.
        double v = NAN;
        e.evaluate(&v);
        values.push_back(v);
    }
    return values;
}

// Compares position by position, so the order counts as well as the values.
void expectValues(const MSolutionSet& set, const std::vector<double>& expected)
{
    const std::vector<double> actual = valuesOf(set);
    // Must be an ASSERT: the loop indexes actual by the size of expected. It leaves this helper
    // only, and the calling test goes on.
    ASSERT_EQ(actual.size(), expected.size()) << set.plainText().c_str();
    for (size_t i = 0; i < expected.size(); ++i)
        EXPECT_NEAR(actual[i], expected[i], 1e-9) << set.plainText().c_str();
}

// The value of an expression in θ at an angle in the unit of its display
// code.
double valueAt(MExpression e, double angle)
{
    // Works on the by-value copy, so the caller's expression keeps its θ and can be evaluated at
    // further angles.
    e.substitute(char(SymbolCodeTheta), MExpression(angle), false);
    double v = NAN;
    return e.evaluate(&v) ? v : NAN;
}

// The wrong answers queued on a set, as the question's choices take them.
std::vector<std::string> queuedTexts(MTrigEquationsGenerator& owner)
{
    // Choice 0 is taken by a placeholder answer, so the queued ones start at 1.
    // fillDeferredChoices moves index past the last one it places: two queued answers leave index
    // at 3, and choices 1 and 2 are read.
    MExpQuestion question;
    question.setChoice(0, MMathList(MMathObject(CString("answer"))), true);
    int index = 1;
    owner.fillDeferredChoices(index, &question, MDeferredChoicesGenerator::kInOrder, 100);
    std::vector<std::string> texts;
    for (int i = 1; i < index; ++i)
        texts.emplace_back(question.choice(i)->plainText().c_str());
    return texts;
}

TEST(TrigEquationsGeneratorBaseTest, FunctionCodesSelectTheirTables)
{
    struct Case
    {
        int code;
        size_t functions, linear, square;
    };
    // The group rows are sums of the single ones: for -1 the linear forms are 12 + 12 + 10 + 12 +
    // 12 + 10 = 68 and the squares 4 + 4 + 3 + 4 + 4 + 3 = 22. Codes outside -3 to 5 give empty
    // tables.
    const Case cases[] = {
        {-1, 6, 68, 22}, {-2, 3, 34, 11}, {-3, 3, 34, 11}, {0, 1, 12, 4}, {1, 1, 12, 4}, {2, 1, 10, 3},
        {3, 1, 12, 4},   {4, 1, 12, 4},   {5, 1, 10, 3},   {6, 0, 0, 0},   {-4, 0, 0, 0}, {99, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        EXPECT_EQ(Base::basicTrigFunctions(c.code).size(), c.functions);
        EXPECT_EQ(Base::linearZeroForms(c.code).size(), c.linear);
        EXPECT_EQ(Base::squareZeroForms(c.code).size(), c.square);
    }
    // Secant only for code 4, every function in the order sine, cosine,
    // tangent, secant, cosecant, cotangent (bits of trigFunctionsUsed).
    for (const MExpression& e : Base::linearZeroForms(4))
        EXPECT_EQ(e.trigFunctionsUsed(), 16) << exprText(e);
    const std::vector<MExpression> functions = Base::basicTrigFunctions(-1);
    // Not ascending: secant comes before cosecant in the list, but its bit is 16 and cosecant's is
    // 8.
    const int bits[] = {1, 2, 4, 16, 8, 32};
    for (size_t i = 0; i < functions.size(); ++i)
        EXPECT_EQ(functions[i].trigFunctionsUsed(), bits[i]) << i;
    // The checked positions are block starts. Sine and cosine take 12 forms each, so tangent
    // starts at 24; its 10 forms put secant at 34, whose 12 put cosecant at 46. A changed table
    // size shifts all the blocks after it.
    const std::vector<MExpression> linear = Base::linearZeroForms(-1);
    EXPECT_EQ(linear.front().trigFunctionsUsed(), 1);
    EXPECT_EQ(linear[24].trigFunctionsUsed(), 4);
    EXPECT_EQ(linear[34].trigFunctionsUsed(), 16);
    EXPECT_EQ(linear[46].trigFunctionsUsed(), 8);
    EXPECT_EQ(linear.back().trigFunctionsUsed(), 32);
}

TEST(TrigEquationsGeneratorBaseTest, EveryTableFormSolvesToSpecialAnglesInBothUnits)
{
    // All 68 linear and 22 square forms, each solved in both units.
    std::vector<MExpression> forms = Base::linearZeroForms(-1);
    for (const MExpression& e : Base::squareZeroForms(-1))
        forms.push_back(e);
    for (const int unit : {Base::kDegrees, Base::kRadians}) {
        for (const MExpression& form : forms) {
            SCOPED_TRACE(exprText(form));
            Harness h(unit);
            // The steps of Harness::build by hand, because the forms are ready expressions and not
            // text. Both forms are the same, so no root may be rejected.
            h.base.zeroForm = form;
            h.base.displayForm = form;
            h.base.solveAndRearrange(0);
            h.base.applyAngleUnit();
            h.base.finishSolutionSet(true);
            ASSERT_GT(h.base.solutions.count(), 0);
            EXPECT_EQ(h.base.rejectedSolutions.count(), 0);
            const double turn = unit == Base::kDegrees ? 360.0 : 2 * kPi;
            for (const double v : valuesOf(h.base.solutions)) {
                EXPECT_GE(v, 0.0);
                EXPECT_LT(v, turn);
                const double degrees = unit == Base::kDegrees ? v : v * 180.0 / kPi;
                // std::remainder measures to the nearest multiple, so a value just below 30 gives
                // a tiny negative number, where fmod would give almost 30. For 135 the distance to
                // a multiple of 30 is 15, but to a multiple of 45 it is 0, so it passes.
                const bool special = std::fabs(std::remainder(degrees, 30.0)) < 1e-9
                                     || std::fabs(std::remainder(degrees, 45.0)) < 1e-9;
                EXPECT_TRUE(special) << degrees;
                // Each value is a zero of the form.
                EXPECT_NEAR(valueAt(h.base.equation.left - h.base.equation.right, v), 0.0, 1e-9);
            }
        }
    }
}

TEST(TrigEquationsGeneratorBaseTest, OneTurnIncludesZeroAndExcludesTheFullTurn)
{
    struct Case
    {
        int unit;
        const char* zero;
        std::vector<double> expected;
    };
    // The turn is half open. sec²θ = 1 holds at 0°, 180° and 360°, and the last must be missing:
    // {0, 180}. 4·sin²θ = 1 means sin θ = ±1/2, which gives all four angles.
    const Case cases[] = {
        {Base::kDegrees, "tan(THETA)^2 - 1", {45, 135, 225, 315}},
        {Base::kDegrees, "sec(THETA)^2 - 1", {0, 180}},
        {Base::kRadians, "sec(THETA)^2 - 1", {0, kPi}},
        {Base::kRadians, "sin(THETA) + 1", {3 * kPi / 2}},
        {Base::kDegrees, "4*sin(THETA)^2 - 1", {30, 150, 210, 330}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.zero);
        Harness h(c.unit);
        h.build(c.zero, c.zero);
        expectValues(h.base.solutions, c.expected);
    }
}

TEST(TrigEquationsGeneratorBaseTest, SquaringRejectsExtraneousCandidatesAndMayOfferThemAll)
{
    struct Case
    {
        int unit;
        const char* zero;
        const char* display;
        std::vector<double> answer;
        std::vector<double> rejected;
    };
    // Squaring sin θ + 1 = −cos θ gives 2·sin θ·(sin θ + 1) = 0, with roots 0°, 180° and 270°. In
    // the display form 0° yields 0 + 1 + 1 = 2 and is rejected, while 180° yields 0 + 1 − 1 = 0.
    // The tangent pair shares one squared form, so flipping the sign swaps answer and rejected
    // roots.
    const Case cases[] = {
        {Base::kDegrees, "2*sin(THETA)*(sin(THETA) + 1)", "sin(THETA) + 1 + cos(THETA)", {180, 270}, {0}},
        {Base::kRadians, "2*sin(THETA)*(sin(THETA) + 1)", "sin(THETA) + 1 + cos(THETA)", {kPi, 3 * kPi / 2}, {0}},
        {Base::kDegrees, "tan(THETA)^2 - 1/3", "2*tan(THETA) - sec(THETA)", {30, 150}, {210, 330}},
        {Base::kDegrees, "tan(THETA)^2 - 1/3", "-2*tan(THETA) - sec(THETA)", {210, 330}, {30, 150}},
        {Base::kDegrees, "(2sin(x) + 1)(2sin(x) - 1)", "sqrt(3)*sin(THETA) - cos(THETA)", {30, 210}, {150, 330}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.display);
        int offered = 0;
        // At three in four, 200 runs should offer about 150. The limits of 120 and 180 lie nearly
        // five standard deviations away, so chance alone hardly ever breaks them.
        constexpr int kRuns = 200;
        for (int run = 0; run < kRuns; ++run) {
            Harness h(c.unit);
            h.build(c.zero, c.display, 1);
            expectValues(h.base.solutions, c.answer);
            // Sorted on a copy, since the comparison goes by position and the harness must keep
            // its own set as it was.
            MSolutionSet rejected = h.base.rejectedSolutions;
            rejected.sort();
            expectValues(rejected, c.rejected);
            if (h.owner.candidateCount() == 1) {
                ++offered;
                // The unfiltered set, sorted.
                const std::vector<std::string> texts = queuedTexts(h.owner);
                ASSERT_EQ(texts.size(), 1u);
                // Rebuilds the expected choice: answer and rejected roots together, {0, 180, 270}
                // in the first case. It is sorted and printed like a real answer, because the
                // texts must match exactly.
                MSolutionSet all = h.base.solutions;
                all.unite(h.base.rejectedSolutions);
                all.sort();
                EXPECT_EQ(texts.front(), std::string(h.base.printedSolutions(all).plainText().c_str()));
            }
        }
        // About three in four.
        EXPECT_GT(offered, kRuns * 6 / 10);
        EXPECT_LT(offered, kRuns * 9 / 10);
    }
}

// In degrees every number of an answer carries the degree sign, the step
// of a general solution too and a quotient's on its numerator only; in
// radians the set prints as it is.
TEST(TrigEquationsGeneratorBaseTest, DegreeAnswersCarryTheDegreeSignOnEachNumber)
{
    struct Case
    {
        int unit;
        std::vector<const char*> values;
        const char* printed; // nullptr: as the plain set prints
    };
    // These texts are compared literally, brackets and spaces included. In 45/2 + 90n the sign
    // goes on 45 and 90, but not on the denominator 2 or the parameter n.
    const Case cases[] = {
        {Base::kDegrees, {"30", "150"}, "{[ 30DEGREES ], [ 150DEGREES ]}"},
        {Base::kDegrees, {"60n"}, "{[ 60DEGREES * n ]}"},
        {Base::kDegrees, {"45 + 90n"}, "{[ 45DEGREES + (90DEGREES * n) ]}"},
        {Base::kDegrees, {"45/2 + 90n"}, "{[ (45DEGREES / 2) + (90DEGREES * n) ]}"},
        {Base::kDegrees, {"90/7 + 180n/7"}, "{[ (90DEGREES / 7) + ((180DEGREES / 7) * n) ]}"},
        {Base::kRadians, {"PI/6", "5PI/6"}, nullptr},
        {Base::kRadians, {"PI/4 + PI*n/2"}, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.values.front());
        Harness h(c.unit);
        MSolutionSet set;
        for (const char* value : c.values)
            set.appendSolution(MExpression(value));
        const QString printed = h.base.printedSolutions(set).typedText().toQString();
        // Without a given text the plain set, wrapped in a list, is the expectation, so the radian
        // rows prove that printedSolutions adds nothing.
        const QString expected =
            c.printed ? QString::fromLatin1(c.printed) : MMathList(MMathObject(set)).typedText().toQString();
        EXPECT_EQ(printed.toStdString(), expected.toStdString());
    }
}

TEST(TrigEquationsGeneratorBaseTest, ARebuildOffersNoWrongAnswers)
{
    // An ordinary build offers the unfiltered set in about three of four runs, so a single silent
    // run would prove little; fifty in a row cannot be luck.
    for (int run = 0; run < 50; ++run) {
        Harness h(Base::kDegrees);
        // Set before build, because build itself may already queue a wrong answer.
        h.base.rebuilding = true;
        h.build("2*sin(THETA)*(sin(THETA) + 1)", "sin(THETA) + 1 + cos(THETA)", 1);
        h.base.addAlteredSolutionChoice(false);
        // Rebuilding silences the offers only: the extraneous root 0 is still found and rejected.
        EXPECT_EQ(h.base.rejectedSolutions.count(), 1);
        EXPECT_EQ(h.owner.candidateCount(), 0);
    }
}

TEST(TrigEquationsGeneratorBaseTest, ATrueRootWithinRoundingIsKeptAndAnExtraneousOneIsNot)
{
    // cos 270° and cos(3π/2) come out about 1e-16 from 0: the check takes
    // them as roots, while 0, which only the squared equation has, fails by 2.
    struct Case
    {
        int unit;
        double root;
        double extraneous;
    };
    const Case cases[] = {{Base::kDegrees, 270.0, 0.0}, {Base::kRadians, 3 * kPi / 2, 0.0}};
    for (const Case& c : cases) {
        MEquation shown(MExpression("sin(THETA) + 1 + cos(THETA)"), MExpression(0));
        // The display option decides whether 270 is read as degrees or radians, so it has to be
        // set before anything is evaluated.
        shown.setDisplayOption(c.unit);
        // Proves that the case is a real one: were the value exactly 0, the check would pass even
        // without a tolerance.
        EXPECT_NE(valueAt(shown.left, c.root), 0.0); // not exactly 0 in doubles
        EXPECT_NEAR(valueAt(shown.left, c.root), 0.0, 1e-12);
        MSolutionSet candidates;
        candidates.addSolution(MExpression(c.root));
        candidates.addSolution(MExpression(c.extraneous));
        MSolutionSet rejected;
        ASSERT_TRUE(shown.checkSolutions(candidates, rejected));
        expectValues(rejected, {c.extraneous});
    }
    // Off by more than the check's 1e-11 is no root.
    MEquation shown(MExpression("THETA"), MExpression(0));
    // With θ = 0 as the equation, a candidate's error is the candidate itself. 2e-11 and 5e-12 lie
    // on either side of the limit, so only the first is rejected.
    MSolutionSet candidates;
    candidates.addSolution(MExpression(2e-11));
    candidates.addSolution(MExpression(5e-12));
    MSolutionSet rejected;
    ASSERT_TRUE(shown.checkSolutions(candidates, rejected));
    expectValues(rejected, {2e-11});
}

TEST(TrigEquationsGeneratorBaseTest, TheShownEquationKeepsTheDisplayFormsZeros)
{
    // Moving terms, exchanging sides and adding a term to both leaves
    // L − R equal to ± the display form.
    const char* const displays[] = {"2*sin(THETA)*cos(THETA) + sin(THETA)", "4*sin(THETA)^2 - 1",
                                    "sqrt(3)*sin(THETA) - cos(THETA)", "tan(THETA) + 1 + sec(THETA)"};
    // The ratio below divides by the display form at the first angle, so none of the displays may
    // be zero at 10°. None of the angles is 90° or 270°, where tangent and secant have no value.
    const double angles[] = {10.0, 47.0, 123.0, 301.0};
    for (const char* display : displays) {
        for (int run = 0; run < 40; ++run) {
            SCOPED_TRACE(display);
            Harness h(Base::kDegrees);
            h.base.zeroForm = MExpression(display);
            h.base.displayForm = MExpression(display);
            // Even runs only move terms and exchange sides; odd runs may also add up to two terms
            // to both sides, which cancel in the difference.
            h.base.solveAndRearrange(run % 2 == 0 ? 0 : 2);
            h.base.applyAngleUnit();
            const MExpression difference = h.base.equation.left - h.base.equation.right;
            const MExpression original = h.base.displayForm;
            // Either 1, or −1 after an exchange of sides. The first angle fixes the sign, and the
            // same sign must then hold at all four, which a lost or altered term would break.
            const double ratio = valueAt(difference, angles[0]) / valueAt(original, angles[0]);
            EXPECT_NEAR(std::fabs(ratio), 1.0, 1e-9) << h.base.equation.plainText().c_str();
            for (const double a : angles)
                EXPECT_NEAR(valueAt(difference, a), ratio * valueAt(original, a), 1e-9);
        }
    }
}

TEST(TrigEquationsGeneratorBaseTest, WithoutAddedTermsTheShownSidesHoldOnlyTheDisplayFormsTerms)
{
    // solveAndRearrange(0): the terms of both sides, signs aside, are the
    // three of the simplified display form, never one more.
    for (int run = 0; run < 60; ++run) {
        Harness h(Base::kDegrees);
        h.base.zeroForm = MExpression("2*sin(THETA)*cos(THETA) + sin(THETA) - 1");
        h.base.displayForm = h.base.zeroForm;
        h.base.solveAndRearrange(0);
        // Counts the summands of one side. A bare 0 counts as none, so three terms against 0 make
        // 3 + 0, and two terms against one make 2 + 1.
        const auto terms = [](const MExpression& side) {
            if (side.kind() == ExpressionSum)
                return side.childCount();
            return side == MExpression(0) ? 0 : 1;
        };
        EXPECT_EQ(terms(h.base.equation.left) + terms(h.base.equation.right), 3)
            << h.base.equation.plainText().c_str();
    }
}

TEST(TrigEquationsGeneratorBaseTest, TheSignatureIsTheZeroFormsHash)
{
    Harness h(Base::kDegrees);
    // Up to two random terms may be added here, yet the signature must depend on the zero form
    // alone.
    h.build("4*sin(THETA)^2 - 1", "4*sin(THETA)^2 - 1", 2);
    EXPECT_EQ(h.signature, int(MExpression("4*sin(THETA)^2 - 1").hashValue()));
    // Saved because the second build on the same harness overwrites the signature through base's
    // pointer.
    const int first = h.signature;
    h.build("4*cos(THETA)^2 - 1", "4*cos(THETA)^2 - 1", 2);
    EXPECT_NE(h.signature, first);
}

TEST(TrigEquationsGeneratorBaseTest, RandomTermsImitateTheSource)
{
    // No constant: only k·sin θ or k·cos θ, k in ±1 .. ±3.
    const MExpression source = simplified(MExpression("sqrt(3)*sin(THETA) - cos(THETA)"));
    // Two functions times the six values −3, −2, −1, 1, 2, 3 make the 12 distinct terms expected
    // after the loop. With equal chances, 300 draws miss one with negligible probability.
    std::set<std::string> seen;
    for (int run = 0; run < 300; ++run) {
        const MExpression t = Base::randomTermLike(source);
        const int used = t.trigFunctionsUsed();
        ASSERT_TRUE(used == 1 || used == 2) << exprText(t);
        // Reads k off the value: sin 90° = 1 gives it for a sine term and cos 0° = 1 for a cosine
        // term. A coefficient √3 copied from the source would fail the rounding check.
        const double at = valueAt(t, 90.0);
        const double k = used == 1 ? at : valueAt(t, 0.0);
        EXPECT_NEAR(k, std::round(k), 1e-9);
        EXPECT_GE(std::fabs(k), 1.0);
        EXPECT_LE(std::fabs(k), 3.0);
        seen.insert(exprText(t));
    }
    EXPECT_EQ(seen.size(), 12u);

    // A constant summand and a square: integers −5 .. 5 without 0, or k·sin²θ
    // taken whole.
    const MExpression withConstant = simplified(MExpression("4*sin(THETA)^2 - 1"));
    bool sawInteger = false;
    bool sawSquare = false;
    for (int run = 0; run < 200; ++run) {
        const MExpression t = Base::randomTermLike(withConstant);
        // No function bit means the term is the constant kind, which evaluates without a value for
        // θ.
        if (t.trigFunctionsUsed() == 0) {
            double v = 0;
            ASSERT_TRUE(t.evaluate(&v));
            EXPECT_NE(v, 0.0);
            EXPECT_LE(std::fabs(v), 5.0);
            sawInteger = true;
        } else {
            // k·sin²θ gives k at both 90° and 270°, whereas k·sin θ would give k and −k, so this
            // tells a whole square from a bare sine.
            EXPECT_NEAR(valueAt(t, 90.0), valueAt(t, 270.0), 1e-9) << exprText(t);
            sawSquare = true;
        }
    }
    EXPECT_TRUE(sawInteger);
    EXPECT_TRUE(sawSquare);

    // Neither a constant nor a function: the integer 1, at once.
    for (const char* text : {"abs(abs(THETA))", "abs(sqrt(THETA))"}) {
        const MExpression t = Base::randomTermLike(MExpression(text));
        EXPECT_TRUE(t == MExpression(1)) << text;
    }
}

TEST(TrigEquationsGeneratorBaseTest, AlteredAnswersDifferFromTheAnswerAndAreEmptyOnlyWhenAllowed)
{
    struct Case
    {
        const char* zero;
        bool allowEmpty;
    };
    // sin θ + 1 has the single root 270°, so dropping it leaves the empty set, acceptable only
    // with allowEmpty. sin θ + 2 has no root to drop, and tan²θ − 1 has four.
    const Case cases[] = {{"sin(THETA) + 1", false}, {"sin(THETA) + 1", true}, {"sin(THETA) + 2", false},
                          {"sin(THETA) + 2", true},  {"tan(THETA)^2 - 1", false}};
    for (const Case& c : cases) {
        for (const int unit : {Base::kDegrees, Base::kRadians}) {
            SCOPED_TRACE(testing::Message() << c.zero << " " << c.allowEmpty << " " << unit);
            bool sawEmpty = false;
            for (int run = 0; run < 150; ++run) {
                Harness h(unit);
                h.build(c.zero, c.zero);
                h.base.addAlteredSolutionChoice(c.allowEmpty);
                // Both forms are equal, so build rejects nothing and queues nothing; the one
                // candidate is the altered answer.
                ASSERT_EQ(h.owner.candidateCount(), 1);
                MExpQuestion question;
                // The answer goes in as printed, degree signs included, the way the altered choice
                // is written; otherwise the comparison of the two sets would say little.
                const MMathList answer = h.base.printedSolutions(h.base.solutions);
                question.setChoice(0, answer, true);
                int index = 1;
                h.owner.fillDeferredChoices(index, &question, MDeferredChoicesGenerator::kInOrder, 100);
                // The question refuses a choice equal to the answer.
                ASSERT_EQ(index, 2);
                const MMathObject* item = question.choice(1)->itemAt(0);
                // A null here means that the choice holds something other than a solution set, so
                // it is asserted before use.
                const auto* set = item ? item->payloadAs<MSolutionSet>() : nullptr;
                ASSERT_NE(set, nullptr);
                EXPECT_FALSE(set->equals(*answer.itemAt(0)->payloadAs<MSolutionSet>()));
                if (set->count() == 0)
                    sawEmpty = true;
                EXPECT_TRUE(c.allowEmpty || set->count() > 0);
                for (const double v : valuesOf(*set)) {
                    EXPECT_GE(v, 0.0);
                    EXPECT_LT(v, unit == Base::kDegrees ? 360.0 : 2 * kPi);
                }
            }
            // sin θ + 2 has no solution: an altered answer must add an angle.
            if (std::string(c.zero) == "sin(THETA) + 2") {
                // The right answer is itself the empty set here, so an empty choice would repeat
                // it even with allowEmpty true.
                EXPECT_FALSE(sawEmpty);
            }
        }
    }
}

TEST(TrigEquationsGeneratorBaseTest, ProductsReadNumbersThenRootsThenTheRest)
{
    MExpression e("sin(THETA)*sqrt(3)*2");
    ASSERT_EQ(e.kind(), ExpressionProduct);
    // The later call ends up in front, so roots are moved before numbers: sin θ, √3, 2 becomes √3,
    // sin θ, 2 and then 2, √3, sin θ. The other way round √3 would lead.
    Base::moveFactorsOfKindToFront(e, ExpressionRoot);
    Base::moveFactorsOfKindToFront(e, ExpressionTerm);
    ASSERT_EQ(e.childCount(), 3);
    EXPECT_EQ(e.child(0)->kind(), ExpressionTerm);
    EXPECT_EQ(e.child(1)->kind(), ExpressionRoot);
    EXPECT_EQ(e.child(2)->kind(), ExpressionSin);
}

} // namespace trigequationsbasetest
