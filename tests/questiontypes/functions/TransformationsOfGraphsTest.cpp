/*
 * Checks a question generator that turns a parent function f into g(x) = a·f(b(x + c)) + d, from
 * the random draw to the finished prompt, answer, wrong choices and saved record. TransformsSet
 * opens the generator's steps to the tests. Problems arise in two ways: by take(), a seed and
 * draw() or makeQuestion(), where the outcome is random but repeatable, or by setProblem(), where
 * the parameters are given and texts can be compared exactly. Functions are compared by sampling
 * them, not by their written form. Seeding comes before each random build, since the draws read
 * the thread's random state.
 */
#include "core/CArchive.h"
#include "core/MException.h"
#include "geometry/MSimplePolyLine.h"
#include "graphs/MGeometryGraph.h"
#include "math/display/MMathList.h"
#include "math/values/MMathObject.h"
#include "model/MExpQuestion.h"
#include "platform/ThreadRandom.h"
#include "questiontypes/functions/MTransformationsOfGraphsGenerator.h"
#include "support/ArchiveTestSupport.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <memory>
#include <set>
#include <vector>

// Named: the suite's sources share one unity build.
namespace transformsgraphstest {

using Values = MTransformationsOfGraphsOptionValues;

// The set with its protected steps reachable.
class TransformsSet : public MTransformationsOfGraphsGenerator
{
public:
    using MTransformationsOfGraphsGenerator::buildQuestion;
    using MTransformationsOfGraphsGenerator::makeWrongChoice;
    using MTransformationsOfGraphsGenerator::setDefaultDirections;

    // Parents by index, kinds (translations, dilations, reflections), level
    // and form, taken as the panel would give them.
    void take(std::array<bool, 6> parents, std::array<bool, 3> kinds, int level, int form, bool blank = false)
    {
        // The flags are read by position, so callers depend on this order. pushOptions() comes
        // last: it takes no arguments, so a member assigned after it would be missed by this call.
        m_bFxSquared = parents[0];
        m_bFxCubed = parents[1];
        m_bFxReciprocal = parents[2];
        m_bFxSquareRoot = parents[3];
        m_bFxAbsoluteValue = parents[4];
        m_bFxGreatestInteger = parents[5];
        m_bUseTranslations = kinds[0];
        m_bUseDilations = kinds[1];
        m_bUseReflections = kinds[2];
        m_bProvideGraph = blank;
        m_nNumTransformations = level;
        m_nComplexity = form;
        pushOptions();
    }
    // One model draw, as buildQuestion starts.
    void draw()
    {
        // The working flags are refilled from the options first, so what an earlier draw left in
        // them cannot carry over. The steps then run in order: the count depends on the parent
        // (with every kind on, x² allows at most 4 and √x 5), the transformations need the count,
        // and transformed() is current only after computeTransformed().
        m_bWorkTranslations = m_bUseTranslations;
        m_bWorkDilations = m_bUseDilations;
        m_bWorkReflections = m_bUseReflections;
        chooseParent();
        chooseTransformationCount();
        chooseTransformations();
        computeTransformed();
    }
};

// The index is not checked, so parent must be 0 to 5. The generator's parent constants have to be
// numbered in the order take() reads its flags: kOnly(3) turns on m_bFxSquareRoot and nothing
// else.
constexpr std::array<bool, 6> kOnly(int parent)
{
    std::array<bool, 6> flags = {};
    flags[size_t(parent)] = true;
    return flags;
}
constexpr std::array<bool, 6> kAllParents = {true, true, true, true, true, true};
constexpr std::array<bool, 3> kAllKinds = {true, true, true};

// A failed evaluation comes back as NAN, whatever evaluate() left in value, so callers can treat
// "undefined at x" as an ordinary result and test it with isnan.
double valueAt(const MExpression& e, double x)
{
    double value = NAN;
    return e.evaluate(&value, 'x', x) ? value : NAN;
}

// Text of every line of a list, one string a line.
std::vector<std::string> linesOf(MMathList list)
{
    std::vector<std::string> lines;
    for (int n = 0; n < list.lineCount(); ++n) {
        lines.push_back(list.lineAt(n)->typedText().data());
    }
    return lines;
}

// Decides by sampling, so two expressions written differently still count as the same function.
// Points where both are undefined agree, and a point where just one is undefined tells them apart.
// Two functions undefined at all seven points would therefore be called the same.
bool sameFunction(const MExpression& a, const MExpression& b)
{
    // No sample is a multiple of 1/2 or 1/3. With whole shifts and factors of 1, 2, 3, 1/2 or 1/3,
    // b(x + c) then never lands on an integer, where int(x) jumps and rounding could decide the
    // value. Both signs are present so that √x and |x| show their reflections.
    for (double x : {-5.3, -2.7, -0.4, 0.6, 1.9, 3.3, 7.1}) {
        const double u = valueAt(a, x);
        const double v = valueAt(b, x);
        // The isnan comparison has to come first: any comparison with NAN is false, so the
        // difference test alone would let a defined and an undefined value pass as equal.
        if (std::isnan(u) != std::isnan(v) || (!std::isnan(u) && std::fabs(u - v) > 1e-9))
            return false;
    }
    return true;
}

// Recomputes g from the four parameters and the parent, independently of the expression the
// generator built, and compares the two at sample points.
TEST(TransformationsOfGraphsTest, EveryDrawIsTheParentMovedByItsFourParameters)
{
    TransformsSet set;
    set.take(kAllParents, kAllKinds, 3, Values::TwoEquationsDescribe);
    std::set<int> parents;
    for (int seed = 1; seed <= 300; ++seed) {
        threadSrand(uint32_t(seed));
        set.draw();
        parents.insert(set.parent());
        const auto [a, b, c, d] = set.parameterValues();
        // Magnitudes 1, 2, 3 and 0.5 are exact in binary and can be looked up in a set. One third
        // is not, so it gets a tolerance instead.
        for (double factor : {a, b})
            EXPECT_TRUE(std::set<double>({1, 2, 3, 0.5}).count(std::fabs(factor)) ||
                        std::fabs(std::fabs(factor) - 1.0 / 3) < 1e-12)
                << factor;
        // Shifts are whole numbers from -3 to 3, zero included, which means no shift in that
        // direction.
        EXPECT_TRUE(c == std::round(c) && std::fabs(c) <= 3);
        EXPECT_TRUE(d == std::round(d) && std::fabs(d) <= 3);
        const MExpression& f = set.parentExpression();
        for (double x : {-5.3, -0.4, 0.6, 2.2, 7.1}) {
            // The shift applies before the factor. With b = 2 and c = 1, x = 0.6 gives 2 · 1.6 =
            // 3.2, not 2.2, and a positive c moves the graph left.
            const double inner = b * (x + c);
            const double expected = a * valueAt(f, inner) + d;
            const double actual = valueAt(set.transformed(), x);
            // Where the parent is undefined, as √x is for a negative inner value, g must be
            // undefined too. EXPECT_NEAR cannot express this, because NAN is not near anything,
            // itself included.
            if (std::isnan(expected))
                EXPECT_TRUE(std::isnan(actual));
            else
                EXPECT_NEAR(actual, expected, 1e-9) << seed << " at " << x;
        }
    }
    // Guards the loop above: with a parent that never came up, its formula would have gone
    // untested.
    EXPECT_EQ(parents.size(), 6u);
}

TEST(TransformationsOfGraphsTest, TheCountFollowsTheLevelAndTheParentsMaximum)
{
    // low and high are the smallest and largest counts that the draws must actually reach, not
    // mere bounds.
    struct Case
    {
        int parent;
        std::array<bool, 3> kinds;
        int level;
        int form;
        int low;
        int high;
    };
    const Case cases[] = {
        // √x with every kind: maximum 5.
        {MTransformationsOfGraphsGenerator::SquareRoot, kAllKinds, 0, 2, 1, 1},
        {MTransformationsOfGraphsGenerator::SquareRoot, kAllKinds, 1, 2, 2, 3},
        {MTransformationsOfGraphsGenerator::SquareRoot, kAllKinds, 2, 2, 3, 4},
        {MTransformationsOfGraphsGenerator::SquareRoot, kAllKinds, 3, 2, 5, 5},
        // x² with every kind: maximum 4.
        {MTransformationsOfGraphsGenerator::Squared, kAllKinds, 1, 2, 2, 2},
        {MTransformationsOfGraphsGenerator::Squared, kAllKinds, 2, 2, 3, 3},
        {MTransformationsOfGraphsGenerator::Squared, kAllKinds, 3, 2, 4, 4},
        // x² with dilations alone: one.
        {MTransformationsOfGraphsGenerator::Squared, {false, true, false}, 3, 2, 1, 1},
        // int(x) with translations alone: one, vertical in the graph forms.
        {MTransformationsOfGraphsGenerator::GreatestInteger, {true, false, false}, 3, 0, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.parent << " level " << c.level);
        TransformsSet set;
        // Switching on a single parent makes the maximum count known, so each row isolates the
        // effect of kinds, level and form.
        set.take(kOnly(c.parent), c.kinds, c.level, c.form);
        std::set<int> counts;
        for (int seed = 1; seed <= 60; ++seed) {
            threadSrand(uint32_t(seed));
            set.draw();
            counts.insert(set.transformCount());
        }
        // std::set keeps its values sorted, so the first and last elements are the extremes. For
        // √x at level 1, a run that gave only 2 would fail on high = 3, and a single 4 would fail
        // as well.
        EXPECT_EQ(*counts.begin(), c.low);
        EXPECT_EQ(*counts.rbegin(), c.high);
    }
}

TEST(TransformationsOfGraphsTest, DrawsKeepTheRulesOfTheParentAndForm)
{
    // fits is a plain function pointer, so the lambdas in the table may not capture anything. Each
    // one states what every draw of its row must satisfy.
    struct Case
    {
        int parent;
        std::array<bool, 3> kinds;
        int form;
        // Which parameter values may occur.
        bool (*fits)(double a, double b, double c, double d);
    };
    const Case cases[] = {
        // int(x) read off a graph: vertical translations only.
        {MTransformationsOfGraphsGenerator::GreatestInteger, {true, false, false}, 0,
         [](double, double, double c, double d) { return c == 0 && d != 0; }},
        {MTransformationsOfGraphsGenerator::GreatestInteger, {true, false, false}, 4,
         [](double, double, double c, double) { return c == 0; }},
        // ... and only expansions: |B| at most 1, |A| at least 1.
        {MTransformationsOfGraphsGenerator::GreatestInteger, {false, true, false}, 0,
         [](double a, double b, double, double) { return std::fabs(b) <= 1 && std::fabs(a) >= 1; }},
        // x² dilated once: one factor moved, never both.
        {MTransformationsOfGraphsGenerator::Squared, {false, true, false}, 2,
         [](double a, double b, double, double) { return (a == 1) != (b == 1); }},
        // 1/x expanded horizontally is written as the vertical stretch.
        {MTransformationsOfGraphsGenerator::Reciprocal, {false, true, false}, 2,
         [](double a, double b, double, double) { return std::fabs(b) >= 1 && std::fabs(a) >= 1; }},
        // Only x² reflected: across the x-axis.
        {MTransformationsOfGraphsGenerator::Squared, {false, false, true}, 2,
         [](double a, double b, double c, double d) { return a == -1 && b == 1 && c == 0 && d == 0; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.parent << " form " << c.form);
        TransformsSet set;
        // Level 3 is used throughout because it reaches the maximum count, which puts the rules
        // under the most transformations the kinds allow.
        set.take(kOnly(c.parent), c.kinds, 3, c.form);
        for (int seed = 1; seed <= 80; ++seed) {
            threadSrand(uint32_t(seed));
            set.draw();
            // x and y here are the shifts c and d of the table's lambdas; c already names the
            // loop's case.
            const auto [a, b, x, y] = set.parameterValues();
            // Worked for the 1/x row: f(x/2) = 1/(x/2) = 2/x, so the draw has to arrive as a = 2,
            // b = 1. The equal function written with a = 1, b = 1/2 would fail the row.
            EXPECT_TRUE(c.fits(a, b, x, y)) << a << " " << b << " " << x << " " << y;
        }
    }
    // int(x) sketched from its equation may move sideways too.
    TransformsSet sketch;
    // Same parent and kinds as the first row of the table, with only the form changed, so a
    // sideways shift here comes from the form.
    sketch.take(kOnly(MTransformationsOfGraphsGenerator::GreatestInteger), {true, false, false}, 3, 3);
    bool sideways = false;
    for (int seed = 1; seed <= 40 && !sideways; ++seed) {
        threadSrand(uint32_t(seed));
        sketch.draw();
        // Index 2 is c, the horizontal shift. One nonzero value is enough, and the loop stops
        // there.
        sideways = sketch.parameterValues()[2] != 0;
    }
    EXPECT_TRUE(sideways);
}

// Pins the wording and its order: horizontal factor, reflection across the y-axis, vertical
// factor, reflection across the x-axis, then the sideways and the upward or downward shift.
// Parameters that change nothing (a factor of 1, a shift of 0) produce no line.
TEST(TransformationsOfGraphsTest, DescriptionsAndEquationsInTermsOfFReadAsTheParametersSay)
{
    using G = MTransformationsOfGraphsGenerator;
    struct Case
    {
        // The denominator of b stands before that of a, matching the argument order of
        // setProblem(). In the √x row, 3 and 2 mean b = -1/3 and a = 1/2. A fraction is described
        // by its reciprocal, so 1/3 reads as an expansion by 3 and 1/2 as a compression by 2.
        int parent, a, b, c, d, bDenominator, aDenominator;
        std::vector<std::string> description;
        const char* inTermsOfF;
    };
    const Case cases[] = {
        {G::Squared, 1, 2, 1, -3, 1, 1,
         {"compress horizontally by a factor of [2]", "translate left [1] unit", "translate down [3] units"},
         "[eval(g, x) = eval(f, 2 (x + 1)) - 3]"},
        {G::AbsoluteValue, -2, 1, 0, 1, 1, 1,
         {"expand vertically by a factor of [2]", "reflect across the x-axis", "translate up [1] unit"},
         "[eval(g, x) = (-2 * eval(f, x)) + 1]"},
        {G::SquareRoot, 1, -1, 3, 0, 3, 2,
         {"expand horizontally by a factor of [3]", "reflect across the y-axis", "compress vertically by a factor of [2]",
          "translate left [3] units"},
         "[eval(g, x) = (1 / 2) * eval(f, (-1 / 3) (x + 3))]"},
        {G::Squared, 2, 1, -3, 1, 1, 1, {"expand vertically by a factor of [2]", "translate right [3] units",
                                         "translate up [1] unit"},
         "[eval(g, x) = (2 * eval(f, x - 3)) + 1]"},
        {G::Cubed, -1, -1, 0, 0, 1, 1, {"reflect across the y-axis", "reflect across the x-axis"},
         "[eval(g, x) = -1 * eval(f, -1 * x)]"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.inTermsOfF);
        TransformsSet set;
        set.setProblem(c.parent, c.a, c.b, c.c, c.d, c.bDenominator, c.aDenominator);
        // Comparing whole vectors checks the number and order of the lines as well as their text.
        EXPECT_EQ(linesOf(set.describeTransformations()), c.description);
        EXPECT_EQ(linesOf(set.writeInTermsOfF()), std::vector<std::string>{c.inTermsOfF});
    }
}

TEST(TransformationsOfGraphsTest, TheGraphFormsDrawFSolidBlueAndGDashedGreenInTheirWindows)
{
    using G = MTransformationsOfGraphsGenerator;
    // One parent with a smooth curve and one made of steps, which also use different windows. The
    // casts give the loop variable type int.
    for (int parent : {int(G::Squared), int(G::GreatestInteger)}) {
        SCOPED_TRACE(parent);
        TransformsSet set;
        set.take(kOnly(parent), kAllKinds, 1, Values::TwoGraphsDescribe);
        // x² gets c = -2, so g(x) = (x - 2)² and the answer is a move to the right by 2. int(x) is
        // given a vertical shift instead, which is the kind the graph forms draw for it.
        set.setProblem(parent, 1, 1, parent == G::Squared ? -2 : 0, parent == G::Squared ? 0 : 2);
        MMathList prompt = set.buildPrompt();
        ASSERT_EQ(prompt.itemCount(), 1);
        auto* graph = dynamic_cast<MGeometryGraph*>(prompt.singleShape());
        ASSERT_NE(graph, nullptr);
        EXPECT_EQ(graph->plotWidth(), 2736);
        EXPECT_EQ(graph->plotHeight(), 2736);
        EXPECT_EQ(graph->xMin(), parent == G::GreatestInteger ? -6 : -8);
        EXPECT_EQ(graph->yMax(), parent == G::GreatestInteger ? 6 : 8);
        std::vector<MSimplePolyLine*> lines;
        G::collectPolyLines(*graph, lines);
        int blueSolid = 0;
        int greenDashed = 0;
        int other = 0;
        for (MSimplePolyLine* line : lines) {
            const int color = line->style().colorRef();
            // The mask leaves only the dash bits of the pen style, so other bits set in it cannot
            // upset the comparison.
            const int dash = line->style().penStyle() & MElementStyle::DashMask;
            if (color == G::kBlue && dash == MElementStyle::DashSolid)
                ++blueSolid;
            else if (color == G::kGreen && dash == MElementStyle::DashDash)
                ++greenDashed;
            else if (color == G::kBlue || color == G::kGreen)
                ++other;
        }
        // The counts are only required to be positive, since one graph may consist of several
        // polylines. other catches blue or green lines with the wrong dash, while lines of further
        // colors are ignored.
        EXPECT_GT(blueSolid, 0);
        EXPECT_GT(greenDashed, 0);
        EXPECT_EQ(other, 0);
        if (parent == G::Squared) {
            EXPECT_EQ(linesOf(set.buildAnswer()), std::vector<std::string>{"translate right [2] units"});
        }

        // The next problem of the parent starts from the plane kept with f
        // on it, and shows what a set building it first shows.
        set.setProblem(parent, -2, 1, 3, -1);
        MMathList again = set.buildPrompt();
        // A second set that has built nothing yet gives the reference: anything left over from the
        // earlier problem in the first set would make the bytes differ.
        TransformsSet first;
        first.take(kOnly(parent), kAllKinds, 1, Values::TwoGraphsDescribe);
        first.setProblem(parent, -2, 1, 3, -1);
        MMathList fresh = first.buildPrompt();
        ASSERT_NE(again.singleShape(), nullptr);
        ASSERT_NE(fresh.singleShape(), nullptr);
        EXPECT_EQ(serializedBytes(*again.singleShape()), serializedBytes(*fresh.singleShape()));
        // Without this check, a prompt that ignored its parameters would pass the comparison
        // above.
        EXPECT_NE(serializedBytes(*again.singleShape()), serializedBytes(*prompt.singleShape()));
    }
}

TEST(TransformationsOfGraphsTest, ASketchOnABlankPlaneKeepsTheRedCurveForTheKeyAndTheCompactSpace)
{
    struct Case
    {
        bool blank;
        int questionType;
    };
    // The cases cover a free response with a blank plane, a free response without one, and
    // multiple choice without one. A nonzero questionType stands for multiple choice.
    for (const Case c : {Case{true, 0}, Case{false, 0}, Case{false, 1}}) {
        SCOPED_TRACE(testing::Message() << c.blank << " " << c.questionType);
        TransformsSet set;
        set.take(kAllParents, kAllKinds, 1, Values::EquationSketchGraph, c.blank);
        set.setAnswerFormat(c.questionType ? MQuestion::kMultipleChoice : MQuestion::kFreeResponse);
        threadSrand(11);
        std::unique_ptr<MExpQuestion> question = set.makeQuestion();
        ASSERT_NE(question, nullptr);
        // Both shapes belong to the blank plane: the one to work on and the one for the key come
        // together or not at all.
        EXPECT_EQ(question->workShape() != nullptr, c.blank);
        EXPECT_EQ(question->answerShape() != nullptr, c.blank);
        if (c.blank) {
            const auto* plane = dynamic_cast<const MGeometryGraph*>(question->workShape());
            ASSERT_NE(plane, nullptr);
            EXPECT_EQ(plane->plotWidth(), 2880);
            std::vector<MSimplePolyLine*> onPlane;
            // collectPolyLines() takes a non-const reference while the question hands out const
            // shapes, hence the casts. The lines are only read here.
            TransformsSet::collectPolyLines(const_cast<MGeometryGraph&>(*plane), onPlane);
            for (MSimplePolyLine* line : onPlane)
                EXPECT_NE(line->style().colorRef(), TransformsSet::kRed);
            std::vector<MSimplePolyLine*> key;
            TransformsSet::collectPolyLines(const_cast<MShape&>(*question->answerShape()), key);
            // An empty key would let the color loop below pass without testing anything.
            ASSERT_FALSE(key.empty());
            for (MSimplePolyLine* line : key)
                EXPECT_EQ(line->style().colorRef(), TransformsSet::kRed);
        }
        // Space for a sketch is reserved only when the student has to draw one and no plane is
        // given, and it must then exceed 2272. With a plane, or with choices to pick from, the
        // compact 250 applies.
        if (c.blank || c.questionType)
            EXPECT_EQ(question->spaceAfter(), 250);
        else
            EXPECT_GT(question->spaceAfter(), 1872 + 400);
    }
}

TEST(TransformationsOfGraphsTest, EveryWrongChoiceIsAnotherFunctionThanTheAnswerAndTheParent)
{
    // Only x² reflected has one answer, -x², and one near miss, x² itself,
    // which is refused: the other kinds must join in for the choices.
    struct Case
    {
        std::array<bool, 6> parents;
        std::array<bool, 3> kinds;
        int level;
    };
    const Case cases[] = {
        {kOnly(MTransformationsOfGraphsGenerator::Squared), {false, false, true}, 0},
        {kOnly(MTransformationsOfGraphsGenerator::GreatestInteger), {true, false, false}, 3},
        {kAllParents, kAllKinds, 3},
    };
    for (const Case& c : cases) {
        // Every form is run with every row, because how a wrong choice is written depends on the
        // form while the rule that it must be a different function does not.
        for (int form = 0; form < Values::kFormCount; ++form) {
            TransformsSet set;
            set.take(c.parents, c.kinds, c.level, form);
            set.setAnswerFormat(MQuestion::kMultipleChoice);
            for (int seed = 1; seed <= 8; ++seed) {
                // Each pair of seed and form gets its own random sequence, as there are far fewer
                // than 31 forms: seed 2 with form 3 gives 65.
                threadSrand(uint32_t(seed * 31 + form));
                std::unique_ptr<MExpQuestion> question = set.makeQuestion();
                ASSERT_NE(question, nullptr) << form << " " << seed;
                EXPECT_FALSE(question->choice(4)->isEmpty());
            }
            // The wrong answers' functions, straight from the model.
            threadSrand(uint32_t(form + 1));
            set.buildFresh(false);
            // Kept as a separate value because makeWrongChoice() replaces what transformed()
            // returns with the wrong answer's function.
            const MExpression answer = set.transformed();
            // Nor the function of an earlier wrong answer: ⌊x − 1⌋ − 3 is
            // ⌊x − 3⌋ − 1.
            std::vector<MExpression> earlier;
            for (int n = 0; n < 4; ++n) {
                MMathList wrong;
                set.makeWrongChoice(wrong);
                EXPECT_FALSE(sameFunction(set.transformed(), answer));
                // The parent itself is refused as a choice, since it would amount to no
                // transformation at all.
                EXPECT_FALSE(sameFunction(set.transformed(), set.parentExpression()));
                // Comparing parameters would not do. At x = 0.6, ⌊x - 1⌋ - 3 is -1 - 3 = -4 and ⌊x
                // - 3⌋ - 1 is -3 - 1 = -4: different shifts, same function.
                for (const MExpression& other : earlier)
                    EXPECT_FALSE(sameFunction(set.transformed(), other)) << form << " wrong answer " << n;
                earlier.push_back(set.transformed());
            }
        }
    }
}

TEST(TransformationsOfGraphsTest, DirectionsAndDescriptionsFollowTheForm)
{
    TransformsSet set;
    set.take(kAllParents, kAllKinds, 1, Values::EquationSketchGraph);
    // The directions are set after take() in both halves, because they are derived from the form
    // chosen there. The same set is reused, so the second half also shows that the first form's
    // texts are replaced.
    set.setDefaultDirections();
    EXPECT_EQ(set.directions(), CString("Sketch the graph of each function."));
    EXPECT_EQ(set.description(), CString("Transformations of Graphs - Graphing"));
    set.take(kAllParents, kAllKinds, 1, Values::TwoGraphsWriteEquation);
    set.setDefaultDirections();
    EXPECT_EQ(set.directions(), CString("Write [eval(g, x)] (dashed line) in terms of [eval(f, x)] (solid line)."));
    EXPECT_EQ(set.description(), CString("Transformations of Graphs - Write g in Terms of f"));
}

// Bytes of the type's own record after the base part.
QByteArray ownRecord(int multipleChoice, std::array<int, 10> flags, int level, int form, int schema = 1)
{
    // The order and widths are the stored format: the schema and the multiple choice value as
    // ints, ten flags of one byte each, then level and form as ints. The last flag is
    // m_bProvideGraph. A changed order would misread existing records.
    return storeToBytes([&](CArchive& ar) {
        ar.writeInt(schema);
        ar.writeInt(multipleChoice);
        for (int flag : flags)
            ar.writeByte(uint8_t(flag));
        ar.writeInt(level);
        ar.writeInt(form);
    });
}

TEST(TransformationsOfGraphsTest, TheRecordRoundTripsAndRefusesDamagedValues)
{
    TransformsSet fresh;
    const QByteArray record = serializedBytes(fresh);
    const QByteArray own = fresh.settingsFingerprint();
    // Ties the hand-written layout to what the type really stores. The tests below rely on it when
    // they put their own bytes in place of this part.
    ASSERT_EQ(own, ownRecord(0, {1, 1, 1, 1, 1, 0, 1, 1, 1, 0}, 1, 2));
    // The type's own part is the tail of the record, so cutting its length off the end leaves the
    // base part to prepend to each altered record.
    const QByteArray prefix = record.left(record.size() - own.size());

    struct Damaged
    {
        int multipleChoice, level, form, schema;
    };
    // Each row puts one value just outside its range and keeps the rest valid: form 6 and -1,
    // level 4 and -1, multiple choice 2. The exception can then only come from that value.
    for (const Damaged& d : {Damaged{0, 1, 6, 1}, Damaged{0, 1, -1, 1}, Damaged{0, 4, 2, 1}, Damaged{0, -1, 2, 1},
                             Damaged{2, 1, 2, 1}}) {
        SCOPED_TRACE(testing::Message() << d.multipleChoice << " " << d.level << " " << d.form);
        TransformsSet loaded;
        const QByteArray before = loaded.settingsFingerprint();
        // The flags differ from the defaults on purpose. If loading stored them before finding the
        // bad value, the fingerprint check below would notice the half-loaded state.
        QByteArray bytes = prefix + ownRecord(d.multipleChoice, {0, 0, 0, 1, 0, 0, 0, 1, 0, 1}, d.level, d.form, d.schema);
        CArchive ar(&bytes, CArchive::Load);
        EXPECT_THROW(loaded.serialize(ar), MArchiveValueOutOfRange);
        EXPECT_EQ(loaded.settingsFingerprint(), before);
    }
    {
        TransformsSet loaded;
        // All values are the valid defaults except the schema, 2 instead of 1, so a newer record
        // is reported as such and not as a value out of range.
        QByteArray bytes = prefix + ownRecord(0, {1, 1, 1, 1, 1, 0, 1, 1, 1, 0}, 1, 2, 2);
        CArchive ar(&bytes, CArchive::Load);
        EXPECT_THROW(loaded.serialize(ar), MLoadingFutureVersionException);
    }
    // A record with every kind off reads as translations on, and builds.
    TransformsSet loaded;
    QByteArray bytes = prefix + ownRecord(1, {1, 0, 0, 0, 0, 0, 0, 0, 0, 1}, 3, 5);
    CArchive ar(&bytes, CArchive::Load);
    loaded.serialize(ar);
    EXPECT_TRUE(loaded.m_bUseTranslations);
    EXPECT_FALSE(loaded.m_bUseDilations);
    // The correction has to reach the options record as well as the set's own member, or the two
    // would disagree after loading.
    EXPECT_TRUE(loaded.options()->m_bUseTranslations);
    EXPECT_TRUE(loaded.m_bProvideGraph);
    EXPECT_EQ(loaded.m_nComplexity, 5);
    threadSrand(5);
    std::unique_ptr<MExpQuestion> question = loaded.makeQuestion();
    ASSERT_NE(question, nullptr);
    EXPECT_FALSE(question->choice(4)->isEmpty());
}

TEST(TransformationsOfGraphsTest, LiveOptionsOutOfRangeBuildNoQuestionAndEnd)
{
    // Values set on the record directly, never by the panel: no empty
    // question comes out, and generation ends.
    TransformsSet set;
    set.setAnswerFormat(MQuestion::kMultipleChoice);
    // Writes to the options record behind the set's back. The set's own m_nComplexity still holds
    // its previous value, which is what the check after pullOptions() relies on.
    set.options()->m_nComplexity = 6;
    threadSrand(3);
    EXPECT_EQ(set.makeQuestion(), nullptr);
    // A refused pull leaves the set's members as they were, so the bad form does not replace the
    // good one.
    EXPECT_FALSE(set.pullOptions());
    EXPECT_EQ(set.m_nComplexity, Values::TwoEquationsDescribe);

    // Every kind off on the live record: translations are drawn.
    set.options()->m_nComplexity = Values::TwoEquationsDescribe;
    // The form was put back in range first, since the record would otherwise still be refused and
    // the kinds would never be looked at.
    set.options()->m_nNumTransformations = 3;
    set.options()->m_bUseTranslations = false;
    set.options()->m_bUseDilations = false;
    set.options()->m_bUseReflections = false;
    std::unique_ptr<MExpQuestion> question = set.makeQuestion();
    ASSERT_NE(question, nullptr);
    EXPECT_FALSE(question->choice(4)->isEmpty());
    // Unlike a form out of range, a record without any kind is accepted, and the set turns
    // translations on for itself.
    EXPECT_TRUE(set.pullOptions());
    EXPECT_TRUE(set.m_bUseTranslations);
}

} // namespace transformsgraphstest
