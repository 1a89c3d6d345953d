// The average-rates questions: the functions and intervals drawn, the
// answers, the prompt's notation, the planes, the texts, the spacing and
// the bounded draws.

#include "geometry/MShape.h"
#include "graphs/MGeometryGraph.h"
#include "math/display/MVerticalList.h"
#include "math/values/MExtent.h"
#include "model/MExpQuestion.h"
#include "platform/ThreadRandom.h"
#include "questiontypes/functions/MDifferentiationSecantsZPCGenerator.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <set>
#include <string>

namespace secantsquestionstest {

using Generator = MDifferentiationSecantsZPCGenerator;
using Values = MDifferentiationSecantsZPCOptionValues;
using Problem = Generator::Problem;

// Turns an exact expression into a double for the comparisons. A failed evaluation is reported
// here but does not stop the caller, because a function that returns a value cannot use the fatal
// ASSERT macros.
double valueOf(const MExpression& expression)
{
    // Starting from NaN means that a value never written makes the later less-than and near checks
    // fail too, instead of comparing an arbitrary number.
    double value = NAN;
    EXPECT_TRUE(expression.evaluate(&value));
    return value;
}

// Gives a list's typed text as a std::string for searching and comparing. The text includes the
// list's brackets, so one half reads "[1 / 2]" and prefixes below start with "[".
std::string typed(const MMathList& list)
{
    return list.typedText().toQString().toStdString();
}

// The colours of every leaf element of a shape.
void collectColours(const MShape& shape, std::set<int>& colours)
{
    for (const auto& element : shape.elements()) {
        // A nested shape is entered and adds no colour of its own; elements that are not shapes
        // add theirs.
        if (const auto* inner = dynamic_cast<const MShape*>(element.get()))
            collectColours(*inner, colours);
        else
            colours.insert(element->style().colorRef());
    }
}

// A null shape gives an empty set, so a missing plane reads as one without colours.
std::set<int> coloursOf(const MShape* shape)
{
    std::set<int> colours;
    if (shape)
        collectColours(*shape, colours);
    return colours;
}

// The tests call the generator's building steps directly as well as through generateQuestion.
// Options set in a test stay in force for its later draws.
class DifferentiationSecantsQuestionsTest : public ::testing::Test
{
protected:
    Generator set;
    // The live options the builders read: the panel's.
    Values& live() { return *set.options(); }
    // Draws one problem in the order the steps depend on each other: the variable, the function
    // written in it, then an interval that suits that function. A failed interval draw marks the
    // test as failed but still returns the problem.
    Problem drawn()
    {
        Problem problem;
        problem.variable = MExpression("x");
        set.drawFunction(problem);
        EXPECT_TRUE(set.drawInterval(problem));
        return problem;
    }
};

TEST_F(DifferentiationSecantsQuestionsTest, WithNeitherKindSwitchedOnTheBuilderDrawsQuadratics)
{
    // Written straight into the live options, which passes by the panel's rule that one kind stays
    // checked, so the builder itself meets the empty choice.
    live().m_bIncludeQuadratic = 0;
    live().m_bIncludeRational = 0;
    // A fixed seed makes the draws on this thread repeat from run to run, so a failure can be
    // reproduced.
    threadSrand(3);
    for (int i = 0; i < 100; ++i) {
        Problem problem = drawn();
        EXPECT_FALSE(problem.rational);
        // The flag alone could disagree with the function, so the text is searched for a fraction
        // as well.
        EXPECT_EQ(typed(MMathList(MMathObject(problem.function))).find('/'), std::string::npos);
    }
}

TEST_F(DifferentiationSecantsQuestionsTest, BothKindsAreDrawnWhenBothAreOn)
{
    // The quadratics are on by default, so switching on the rationals gives both kinds.
    live().m_bIncludeRational = 1;
    threadSrand(5);
    int rationals = 0;
    for (int i = 0; i < 200; ++i)
        rationals += drawn().rational ? 1 : 0;
    // With an even chance 200 draws give about 100 rationals with a standard deviation near 7, so
    // 60 and 140 lie more than five deviations out.
    EXPECT_GT(rationals, 60);
    EXPECT_LT(rationals, 140);
}

// Left of a pole a > 0 the interval ends before a - 1; with a <= 0 it
// starts one or two units right of the pole. Either way the function is
// defined on the whole interval.
TEST_F(DifferentiationSecantsQuestionsTest, AReciprocalsIntervalStaysClearOfItsPole)
{
    // With the quadratics off each draw has to be a reciprocal, and problem.pole has a meaning.
    live().m_bIncludeQuadratic = 0;
    live().m_bIncludeRational = 1;
    threadSrand(7);
    std::set<int> poles;
    for (int i = 0; i < 400; ++i) {
        Problem problem = drawn();
        ASSERT_TRUE(problem.rational);
        poles.insert(problem.pole);
        const double l = valueOf(problem.left);
        const double h = valueOf(problem.right);
        const double a = problem.pole;
        ASSERT_LT(l, h);
        // For a pole at 2 the interval has to end below 1. For a pole at -1 it starts at 0 or 1,
        // to the right of the pole.
        if (a > 0) {
            EXPECT_LT(h, a - 1) << a;
        } else {
            // Exact comparison of doubles works here, since small whole numbers are represented
            // without rounding.
            EXPECT_TRUE(l == a + 1 || l == a + 2) << a << " " << l;
        }
        EXPECT_FALSE(l <= a && a <= h);
    }
    // Equality checks two things: no pole outside -3 to 3 was drawn, and 400 draws reached all
    // seven.
    EXPECT_EQ(poles, (std::set<int>{-3, -2, -1, 0, 1, 2, 3}));
}

// A quadratic's interval never reaches 5, and the widths 1/2, 1/3 and 1/4
// appear beside the whole ones.
TEST_F(DifferentiationSecantsQuestionsTest, AQuadraticsIntervalEndsBeforeFiveWithWholeAndFractionalWidths)
{
    // No option is changed, and the default is quadratics only.
    threadSrand(9);
    std::set<std::string> widths;
    for (int i = 0; i < 400; ++i) {
        Problem problem = drawn();
        const double l = valueOf(problem.left);
        const double h = valueOf(problem.right);
        EXPECT_LT(h, 5);
        EXPECT_GE(l, -5);
        // The width is subtracted as an expression, not as doubles, so a third stays exactly 1/3.
        // Simplifying then gives equal widths equal text: from 1/2 to 1 the set receives "[1 /
        // 2]".
        MExpression width = problem.right - problem.left;
        width.simplify(MExpression::CommandSimplify);
        widths.insert(typed(MMathList(MMathObject(width))));
        // Both ends and their values fit the plane.
        EXPECT_LT(std::fabs(valueOf(problem.leftValue)), 7.1);
        // Nothing in this test computes the end values; they come filled in from the draw.
        EXPECT_LT(std::fabs(valueOf(problem.rightValue)), 7.1);
    }
    // Each of the six widths has to turn up in the 400 draws, and no other may.
    EXPECT_EQ(widths, (std::set<std::string>{"[1]", "[2]", "[3]", "[1 / 2]", "[1 / 3]", "[1 / 4]"}));
}

// A function that never fits the plane: the interval draws give up after
// their bound instead of running on.
TEST_F(DifferentiationSecantsQuestionsTest, TheIntervalDrawsGiveUpOnAFunctionThatNeverFits)
{
    Problem problem;
    problem.variable = MExpression("x");
    // 50x² + 50 is never below 50, far above the 7.1 that the end values of a drawn quadratic stay
    // under, so no interval can be accepted.
    problem.function = MExpression(50) * problem.variable * problem.variable + MExpression(50);
    threadSrand(1);
    // A steady clock is used because changes to the system time do not move it.
    const auto start = std::chrono::steady_clock::now();
    EXPECT_FALSE(set.drawInterval(problem));
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(10));
}

// The answer is the average rate, worked out here from the prompt's
// interval, or the secant line through both points, its left side y even
// in f(x) notation.
TEST_F(DifferentiationSecantsQuestionsTest, TheAnswerIsTheRateOrTheLineThroughBothPoints)
{
    live().m_bIncludeRational = 1;
    // The rate and the line are worked out here for both settings, so each pass checks both
    // whatever the problem asked for.
    for (int complexity : {0, 1}) {
        SCOPED_TRACE(complexity);
        live().m_nComplexity = complexity;
        threadSrand(uint32_t(20 + complexity));
        for (int i = 0; i < 60; ++i) {
            Problem problem = drawn();
            MExpression value;
            // The substitution returns its result and also takes an expression to write to. Here
            // the returned one is kept and value is only scratch; further down the written one is
            // read.
            problem.leftValue = problem.function.substituteSoleVariable(value, problem.left);
            problem.leftValue.simplify(MExpression::CommandSimplify);
            problem.rightValue = problem.function.substituteSoleVariable(value, problem.right);
            problem.rightValue.simplify(MExpression::CommandSimplify);
            const double l = valueOf(problem.left);
            const double h = valueOf(problem.right);
            const double fl = valueOf(problem.leftValue);
            const double fh = valueOf(problem.rightValue);
            // The slope in doubles checks the exact rate by a second route. For x² from 1 to 3 it
            // is (9 - 1) / (3 - 1) = 4.
            const double slope = (fh - fl) / (h - l);
            MExpression rate = (problem.rightValue - problem.leftValue) / (problem.right - problem.left);
            rate.simplify(MExpression::CommandSimplify);
            problem.rate = rate;
            // The line is built from the left point and the rate, so its passing through the right
            // point as well shows that the rate fits. For x² from 1 to 3 it is y = 4x - 3, which
            // gives 1 at 1 and 9 at 3.
            const MEquation line = set.lineThroughLeftPoint(problem, rate);
            EXPECT_EQ(line.left, MExpression("y"));
            EXPECT_NEAR(valueOf(rate), slope, 1e-9);
            // The ends stay exact expressions for the substitution, while the expected heights are
            // the doubles found above.
            for (auto [x, y] : {std::pair{problem.left, fl}, std::pair{problem.right, fh}}) {
                MExpression at;
                line.right.substituteSoleVariable(at, x);
                EXPECT_NEAR(valueOf(at), y, 1e-9);
            }
        }
    }
}

TEST_F(DifferentiationSecantsQuestionsTest, TheNotationNamesTheFunctionAndTheAxis)
{
    // The blank graph is needed for a plane whose axis names can be read, and the secant problem
    // for an answer that is an equation.
    live().m_bProvideGraph = 1;
    live().m_nComplexity = Values::SecantLine;
    struct Case
    {
        int notation;
        int lowestF; // of 100 questions in f(x) notation
        int highestF;
    };
    // A fixed notation has to hold for all 100 questions. With Either about 50 are expected with a
    // deviation of 5, so 30 to 70 leaves four deviations each way.
    for (const Case& c : {Case{0, 0, 0}, Case{1, 100, 100}, Case{2, 30, 70}}) {
        SCOPED_TRACE(c.notation);
        live().m_nNotation = c.notation;
        threadSrand(uint32_t(31 + c.notation));
        int f = 0;
        for (int i = 0; i < 100; ++i) {
            std::unique_ptr<MExpQuestion> question = set.generateQuestion();
            ASSERT_NE(question, nullptr);
            const std::string prompt = typed(question->prompt());
            // rfind with position 0 can match only at the start of the text, which makes it a
            // prefix test.
            const bool functionNotation = prompt.rfind("[eval(f, x) = ", 0) == 0;
            EXPECT_TRUE(functionNotation || prompt.rfind("[y = ", 0) == 0) << prompt;
            f += functionNotation ? 1 : 0;
            const auto* plane = dynamic_cast<const MGeometryGraph*>(question->workShape());
            // The cast gives null for a missing plane and for a shape of another kind, and either
            // ends the test before the axis names are read.
            ASSERT_NE(plane, nullptr);
            // The vertical axis has to follow the notation drawn for this very question, which
            // matters with Either, where it changes from one question to the next.
            EXPECT_EQ(plane->yAxisName(), CString(functionNotation ? "f(x)" : "y"));
            EXPECT_EQ(plane->xAxisName(), CString("x"));
            // The secant line's answer is y = ..., whatever the notation.
            EXPECT_EQ(typed(*question->choice(question->correctIndex())).rfind("[y = ", 0), 0u);
        }
        EXPECT_GE(f, c.lowestF);
        EXPECT_LE(f, c.highestF);
    }
}

// The planes and the sentence about sketching follow the two graph
// options; the function's curve is blue on the student's plane or red on
// the key's, with the secant line in red on the key's.
TEST_F(DifferentiationSecantsQuestionsTest, ThePlanesAndTheDirectionsFollowTheGraphOptions)
{
    const std::string rate =
        "For each problem, find the average rate of change of the function over the given interval.";
    const std::string secant = "For each problem, find the equation of the secant line that intersects the given "
                               "points on the function.";
    // The leading spaces belong to the text: this sentence is appended directly to the first one.
    const std::string sketch = "  You may use the provided graph to sketch the function.";
    struct Case
    {
        int graph;
        int function;
        int complexity;
        std::string directions;
        std::set<int> workColours;   // besides the axes' own
        std::set<int> answerColours;
    };
    // The sketch sentence appears only with a blank plane, since a plane that already shows the
    // curve leaves nothing to sketch. The key then gets the curve in red. With the curve given,
    // the key's only red is the secant line, so a rate question has none.
    const Case cases[] = {
        {0, 0, 0, rate, {}, {}},
        {0, 0, 1, secant, {}, {}},
        {1, 0, 0, rate + sketch, {}, {0x0505F0}},
        {1, 0, 1, secant + sketch, {}, {0x0505F0}},
        {1, 1, 0, rate, {0xAA0000}, {}},
        {1, 1, 1, secant, {0xAA0000}, {0x0505F0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.graph << c.function << c.complexity);
        live().m_bProvideGraph = c.graph;
        live().m_bProvideFunction = c.function;
        live().m_nComplexity = c.complexity;
        // The same seed before each row keeps the random start equal, so the rows differ by their
        // options.
        threadSrand(41);
        std::unique_ptr<MExpQuestion> question = set.generateQuestion();
        ASSERT_NE(question, nullptr);
        EXPECT_EQ(set.effectiveDirections().toQString().toStdString(), c.directions);
        EXPECT_EQ(set.description(), CString("Average Rates of Change"));
        std::string own = c.directions;
        // Only the end of the text is trimmed, so the full stop between two sentences stays. "...
        // over the given interval." becomes "... over the given interval: " once the colon is
        // added.
        while (!own.empty() && (own.back() == '.' || own.back() == ' '))
            own.pop_back();
        EXPECT_EQ(question->numberSuffix().toQString().toStdString(), own + ": ");
        if (!c.graph) {
            EXPECT_EQ(question->workShape(), nullptr);
            EXPECT_EQ(question->answerShape(), nullptr);
            // Without a graph there are no shapes, and the colour checks below would have nothing
            // to read.
            continue;
        }
        ASSERT_NE(question->workShape(), nullptr);
        ASSERT_NE(question->answerShape(), nullptr);
        const std::set<int> work = coloursOf(question->workShape());
        // The colour values hold blue in the high byte and red in the low one, so 0xAA0000 is the
        // blue and 0x0505F0 the red. Only these two are compared, which leaves the axes free to
        // use others. In a set the count is 0 or 1.
        for (int colour : {0xAA0000, 0x0505F0})
            EXPECT_EQ(work.count(colour), c.workColours.count(colour)) << std::hex << colour;
        const std::set<int> answer = coloursOf(question->answerShape());
        for (int colour : {0xAA0000, 0x0505F0})
            EXPECT_EQ(answer.count(colour), c.answerColours.count(colour)) << std::hex << colour;
        // The secant line is the second red curve of the key.
        if (c.complexity == 1 && c.function == 0) {
            // A set holds red once however many curves use it, so the colours cannot tell the
            // function alone from the function with its secant line. The element count can.
            EXPECT_GE(question->answerShape()->elementCount(), 2);
        }
    }
}

// Wrong rates are the rate scaled by 2 to 4 up or down, perhaps negated,
// now and then 0; none is the answer, even when the rate is 0.
TEST_F(DifferentiationSecantsQuestionsTest, WrongChoicesDifferFromTheAnswerEvenForAZeroRate)
{
    live().m_bMultipleChoice = 1;
    Problem problem;
    problem.variable = MExpression("x");
    // x² has the value 1 at both -1 and 1, so the rate is (1 - 1) / (1 - (-1)) = 0. The problem is
    // filled in by hand because no draw sets it up here.
    problem.function = problem.variable * problem.variable;
    problem.left = MExpression(-1);
    problem.right = MExpression(1);
    problem.leftValue = MExpression(1);
    problem.rightValue = MExpression(1);
    problem.rate = MExpression(0);
    // Scaling 0 gives 0 again, so the wrong choices for a zero rate have to come from elsewhere:
    // these are the values that 1 gives when scaled by 2 to 4 up or down, with either sign. The 0
    // in the list is ruled out separately below.
    const std::set<std::string> allowed = {"[0]",     "[2]",      "[-2]",     "[3]",      "[-3]",
                                           "[4]",     "[-4]",     "[1 / 2]",  "[-1 / 2]", "[1 / 3]",
                                           "[-1 / 3]", "[1 / 4]", "[-1 / 4]"};
    // The wrong choices are random, so several seeds are tried for a clash with the answer or with
    // each other.
    for (uint32_t seed = 1; seed <= 20; ++seed) {
        threadSrand(seed);
        MExpQuestion question;
        // The answer as the builder writes it: one line of a vertical list.
        MVerticalList answer;
        answer.appendLine(MMathList(MMathObject(MExpression(0))));
        // The correct answer takes index 0 before the wrong ones are added, and those are then
        // read from 1 to 4.
        ASSERT_TRUE(question.setChoice(0, MMathList(MMathObject(answer)), true));
        ASSERT_TRUE(set.addWrongChoices(problem, question));
        std::set<std::string> seen;
        for (int i = 1; i <= 4; ++i) {
            ASSERT_NE(question.choice(i), nullptr);
            std::string text = typed(*question.choice(i));
            EXPECT_NE(text, "[0]");
            // insert reports false for a text already in the set, which catches two equal wrong
            // choices.
            EXPECT_TRUE(seen.insert(text).second) << text;
            EXPECT_TRUE(allowed.count(text)) << text;
        }
    }
}

TEST_F(DifferentiationSecantsQuestionsTest, TheSpacingIsFourHundredInMultipleChoiceAndTheAnswerAndMoreInFreeResponse)
{
    live().m_bIncludeRational = 1;
    for (int complexity : {0, 1}) {
        live().m_nComplexity = complexity;
        for (int multipleChoice : {0, 1}) {
            SCOPED_TRACE(testing::Message() << complexity << multipleChoice);
            live().m_bMultipleChoice = multipleChoice;
            threadSrand(51);
            // Gathers the distinct spacings of the 30 questions; its size tells whether they all
            // got the same room.
            std::set<int> spacings;
            for (int i = 0; i < 30; ++i) {
                std::unique_ptr<MExpQuestion> question = set.generateQuestion();
                ASSERT_NE(question, nullptr);
                EXPECT_EQ(question->answerFormat(),
                          multipleChoice ? MQuestion::kMultipleChoice : MQuestion::kFreeResponse);
                // The answer is measured from a local list, so the question's own choice is left
                // alone.
                const int answerHeight = [&] {
                    MExtent extent;
                    MMathList answer = *question->choice(question->correctIndex());
                    answer.measure(extent);
                    return extent.height();
                }();
                if (multipleChoice) {
                    EXPECT_EQ(question->spaceAfter(), 400);
                } else {
                    // The room has to grow with the answer: one of height 300 needs a spacing of
                    // at least 1300.
                    EXPECT_GE(question->spaceAfter(), answerHeight + 1000);
                }
                spacings.insert(question->spaceAfter());
            }
            // Whole and fractional answers get the same room.
            if (complexity == 0) {
                // Checked for rates only. A whole rate such as 3 is lower than a fraction such as
                // 1/2, yet one distinct spacing means both get the same. Secant lines are held
                // only to the minimum above.
                EXPECT_EQ(spacings.size(), 1u);
            }
        }
    }
}

TEST_F(DifferentiationSecantsQuestionsTest, TheSignatureNamesTheTypeFunctionAndInterval)
{
    threadSrand(61);
    std::unique_ptr<MExpQuestion> question = set.generateQuestion();
    ASSERT_NE(question, nullptr);
    // The first entry identifies the question type. Entries 1 and 2 depend on the question drawn
    // and are not compared, and from 3 on the rest has to be zero.
    EXPECT_EQ(question->signature()[0], 523);
    for (size_t i = 3; i < question->signature().size(); ++i)
        EXPECT_EQ(question->signature()[i], 0);
}

} // namespace secantsquestionstest
