// The instantaneous-rates type: its saved record and the values it refuses,
// the functions and points drawn, the answers worked out again from the
// prompt, the planes and texts, the signature, the bounded draws and the
// panel's rules and presets.

#include "core/CArchive.h"
#include "core/MException.h"
#include "geometry/MShape.h"
#include "graphs/MGeometryGraph.h"
#include "math/display/MVerticalList.h"
#include "math/values/MExtent.h"
#include "model/MExpQuestion.h"
#include "platform/ThreadRandom.h"
#include "questiontypes/calculus/MDifferentiationInstROCZPCGenerator.h"
#include "questiontypes/calculus/MDifferentiationInstROCZPCOptions.h"
#include "support/ArchiveTestSupport.h"
#include "support/PanelTestFixture.h"

#include <QCheckBox>

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <set>
#include <string>

namespace instroctest {

using Generator = MDifferentiationInstROCZPCGenerator;
using Values = MDifferentiationInstROCZPCOptionValues;
using Problem = Generator::Problem;

// Evaluates an expression that should have no variable left. A failure is recorded with
// EXPECT_TRUE because ASSERT_TRUE can't be used in a function that returns a value. The start
// value of NaN keeps a failed call from looking like a real number.
double instrocValue(const MExpression& expression)
{
    double value = NAN;
    EXPECT_TRUE(expression.evaluate(&value));
    return value;
}

// Puts the number in place of the function's only variable and evaluates the result, so x^2 at 3
// gives 9. At a pole there is no value, and the calling test is marked as failed.
double instrocAt(const MExpression& f, double x)
{
    MExpression at;
    f.substituteSoleVariable(at, MExpression(x));
    return instrocValue(at);
}

// Turns a list into its typed text as a std::string, which the tests can search, compare and print
// in a failure message.
std::string instrocTyped(const MMathList& list)
{
    return list.typedText().toQString().toStdString();
}

// Walks a shape tree and gathers the colours of its leaves. An element that is itself an MShape is
// entered instead of counted, so a colour set only on such a group is not gathered. Repeated
// colours fall together in the set.
void instrocColours(const MShape& shape, std::set<int>& colours)
{
    for (const auto& element : shape.elements()) {
        if (const auto* inner = dynamic_cast<const MShape*>(element.get()))
            instrocColours(*inner, colours);
        else
            colours.insert(element->style().colorRef());
    }
}

// A null shape gives an empty set, so a plane that was not made counts as one without colours.
std::set<int> instrocColoursOf(const MShape* shape)
{
    std::set<int> colours;
    if (shape)
        instrocColours(*shape, colours);
    return colours;
}

// ---- Record ---------------------------------------------------------------

Values distinctOptions()
{
    // The two fields that are stored in reverse order, the complexity and the function-graph flag,
    // get different values here. If the record swapped them, the comparison with the expected
    // bytes would fail.
    Values values;
    values.m_nQuestionType = 1;
    values.m_nNotationFormat = Values::NotationEither;
    values.m_nReserved = 77;
    values.m_bQuadratic = 0;
    values.m_bQuotient = 1;
    values.m_bBlankGraph = 1;
    values.m_bGraphOfFunction = 0;
    values.m_nComplexity = Values::TangentLine;
    return values;
}

// The type's part of the record as written: the complexity comes before
// the function-graph flag, the reverse of the members' order.
QByteArray instrocOwnPart(int32_t schema, const Values& v)
{
    // The list spells out the stored order by hand, ending in the blank graph, the complexity and
    // the function graph. For distinctOptions() the last two ints are the tangent-line value and
    // then 0.
    return storeToBytes([&](CArchive& ar) {
        ar.writeInt(schema);
        for (int value : {v.m_nQuestionType, v.m_nNotationFormat, v.m_nReserved, v.m_bQuadratic, v.m_bQuotient,
                          v.m_bBlankGraph, v.m_nComplexity, v.m_bGraphOfFunction})
            ar.writeInt(value);
    });
}

// Replaces the type's own part at the end of the set's record with the given bytes and keeps the
// general part before it. The set is only the source of that general part, and loading is left to
// instrocLoad.
QByteArray instrocWithOwnPart(Generator& set, const QByteArray& own)
{
    QByteArray bytes = serializedBytes(set);
    const QByteArray current = set.settingsFingerprint();
    // The cut below counts bytes from the end, so it is right only if the record really ends in
    // the fingerprint.
    EXPECT_TRUE(bytes.endsWith(current));
    return bytes.left(bytes.size() - current.size()) + own;
}

// The bytes are taken by value because the archive works on a buffer it can change. The parameter
// lives until the function ends, so it outlasts the archive that points to it.
void instrocLoad(Generator& set, QByteArray bytes)
{
    CArchive ar(&bytes, CArchive::Load);
    set.serialize(ar);
}

TEST(DifferentiationInstROCRecordTest, TheRecordIsTheSchemaThenEightIntsAndReopensInSetAndPanel)
{
    Generator source;
    ASSERT_TRUE(source.setOptionValues(distinctOptions()));
    EXPECT_EQ(source.settingsFingerprint(), instrocOwnPart(1, distinctOptions()));
    Generator reopened;
    instrocLoad(reopened, serializedBytes(source));
    EXPECT_TRUE(reopened.savedOptions() == source.savedOptions());
    ASSERT_NE(reopened.options(), nullptr);
    EXPECT_TRUE(static_cast<const Values&>(*reopened.options()) == source.savedOptions());
    // Storing the reopened set again must give the same bytes, which also covers the general part
    // that the option comparisons don't look at.
    EXPECT_EQ(serializedBytes(reopened), serializedBytes(source));
}

// A value outside its range would pick a notation, a problem or a flag
// that no control offers: the record is refused and the set keeps its
// options. The reserved int may hold anything.
TEST(DifferentiationInstROCRecordTest, AValueOutOfRangeOrANewerSchemaIsRefusedAndTheReservedIntIsKept)
{
    struct Case
    {
        const char* what;
        int32_t schema;
        // Names the one field a row changes. The newer-schema row writes a notation of 1, which is
        // in range, so its refusal can only come from the schema.
        int Values::*field;
        int value;
        bool refused;
    };
    const Case cases[] = {
        {"newer schema", 2, &Values::m_nNotationFormat, 1, true},
        {"notation 3", 1, &Values::m_nNotationFormat, 3, true},
        {"notation -1", 1, &Values::m_nNotationFormat, -1, true},
        {"complexity 2", 1, &Values::m_nComplexity, 2, true},
        {"quadratic 2", 1, &Values::m_bQuadratic, 2, true},
        {"rational -1", 1, &Values::m_bQuotient, -1, true},
        {"blank graph 2", 1, &Values::m_bBlankGraph, 2, true},
        {"function graph 5", 1, &Values::m_bGraphOfFunction, 5, true},
        {"question type 2", 1, &Values::m_nQuestionType, 2, true},
        {"reserved -5", 1, &Values::m_nReserved, -5, false},
        {"reserved 123456", 1, &Values::m_nReserved, 123456, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new set for each row keeps a value loaded by an accepted row out of the next one.
        Generator set;
        const QByteArray before = set.settingsFingerprint();
        Values values = distinctOptions();
        // Starts from values that differ from the defaults, so a refused load that had copied even
        // some of them would show in the checks after the exception.
        values.*c.field = c.value;
        const QByteArray bytes = instrocWithOwnPart(set, instrocOwnPart(c.schema, values));
        // The reserved int is taken with any value, here -5 and 123456, and is written back
        // unchanged under schema 1.
        if (!c.refused) {
            instrocLoad(set, bytes);
            EXPECT_TRUE(set.savedOptions() == values);
            EXPECT_EQ(set.settingsFingerprint(), instrocOwnPart(1, values));
            continue;
        }
        if (c.schema > 1)
            EXPECT_THROW(instrocLoad(set, bytes), MLoadingFutureVersionException);
        else
            EXPECT_THROW(instrocLoad(set, bytes), MArchiveValueOutOfRange);
        EXPECT_EQ(set.settingsFingerprint(), before);
        // The fingerprint covers the stored options. This line checks the live ones as well, which
        // must still equal a freshly made Values.
        EXPECT_TRUE(set.liveOptions() == Values());
    }
}

TEST(DifferentiationInstROCRecordTest, OnlyTheTwoAnswerFormatsAreTaken)
{
    Generator set;
    // The answer format reaches the live options as 1 for multiple choice and 0 for free response.
    EXPECT_TRUE(set.setAnswerFormat(MQuestion::kMultipleChoice));
    EXPECT_EQ(set.liveOptions().m_nQuestionType, 1);
    EXPECT_TRUE(set.setAnswerFormat(MQuestion::kFreeResponse));
    EXPECT_EQ(set.liveOptions().m_nQuestionType, 0);
    const QByteArray before = set.settingsFingerprint();
    // A format outside the two is refused with false and must leave the stored options as they
    // were.
    EXPECT_FALSE(set.setAnswerFormat(10));
    EXPECT_EQ(set.settingsFingerprint(), before);
}

// ---- Questions ------------------------------------------------------------

class DifferentiationInstROCQuestionsTest : public ::testing::Test
{
protected:
    Generator set;
    // Gives the tests direct access to the live options, which the draws read, so a change takes
    // effect without being stored first. GoogleTest builds a new fixture for each test, so these
    // changes don't carry over.
    Values& live() { return *set.options(); }
    // Draws a function and then its point, in that order because the point has to fit the
    // function. A failed point draw marks the test as failed, yet the problem is still returned,
    // since a function with a result can't use ASSERT.
    Problem drawn()
    {
        Problem problem;
        problem.variable = MExpression("x");
        set.drawFunction(problem);
        EXPECT_TRUE(set.drawPoint(problem));
        return problem;
    }
};

TEST_F(DifferentiationInstROCQuestionsTest, WithNeitherKindSwitchedOnTheBuilderDrawsQuadratics)
{
    // Both kinds off is a state the panel doesn't allow, but the builder must still cope with it
    // by falling back to quadratics.
    live().m_bQuadratic = 0;
    live().m_bQuotient = 0;
    threadSrand(3);
    for (int i = 0; i < 100; ++i) {
        const Problem problem = drawn();
        EXPECT_FALSE(problem.rational);
        // The typed text is checked too, so the flag can't say quadratic while the function holds
        // a fraction.
        EXPECT_EQ(instrocTyped(MMathList(MMathObject(problem.function))).find('/'), std::string::npos);
    }
}

// A rational function's point lies 2 to 6 left of a positive pole, or 1 or
// 2 right of a pole at or below 0; a quadratic's lies in [-5, 3]. Either
// way the point and its value fit the plane.
TEST_F(DifferentiationInstROCQuestionsTest, ThePointKeepsClearOfThePoleAndFitsThePlane)
{
    live().m_bQuotient = 1;
    threadSrand(7);
    std::set<int> poles;
    for (int i = 0; i < 400; ++i) {
        const Problem problem = drawn();
        const double a = instrocValue(problem.point);
        // The height is checked for both kinds before they part, so the point stays on the plane
        // whatever was drawn.
        EXPECT_LT(std::fabs(instrocAt(problem.function, a)), 7.1);
        if (!problem.rational) {
            EXPECT_GE(a, -5);
            EXPECT_LE(a, 3);
            continue;
        }
        poles.insert(problem.pole);
        // The gap is negative when the point lies left of the pole. A pole at 3 allows points from
        // -3 to 1, and a pole at -1 allows 0 or 1.
        const double gap = a - problem.pole;
        if (problem.pole > 0) {
            EXPECT_TRUE(gap >= -6 && gap <= -2) << problem.pole << " " << a;
        } else {
            EXPECT_TRUE(gap == 1 || gap == 2) << problem.pole << " " << a;
        }
    }
    // Every pole from -3 to 3 must turn up in the 400 draws, so a draw that never reached one side
    // would fail here.
    EXPECT_EQ(poles, (std::set<int>{-3, -2, -1, 0, 1, 2, 3}));
}

// A function that never fits the plane: the point draws give up after
// their bound instead of running on, and so does the whole build.
TEST_F(DifferentiationInstROCQuestionsTest, ThePointDrawsGiveUpOnAFunctionThatNeverFits)
{
    Problem problem;
    problem.variable = MExpression("x");
    // 50x^2 + 50 is never below 50, far above the plane, so no point can be accepted and drawPoint
    // has to run out of tries.
    problem.function = MExpression(50) * problem.variable * problem.variable + MExpression(50);
    threadSrand(1);
    const auto start = std::chrono::steady_clock::now();
    EXPECT_FALSE(set.drawPoint(problem));
    // The limit is wide so that a slow machine passes. What matters is that the call returns false
    // after a bounded number of tries.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(10));
}

// The answer, worked out again from the prompt's function and point by a
// central difference: the rate, or a line through (a, f(a)) of that slope,
// always "y =", also under function notation.
TEST_F(DifferentiationInstROCQuestionsTest, TheAnswerIsTheDerivativesValueOrTheTangentLine)
{
    live().m_bQuotient = 1;
    live().m_nNotationFormat = Values::NotationEither;
    for (int complexity : {0, 1}) {
        SCOPED_TRACE(complexity);
        live().m_nComplexity = complexity;
        threadSrand(uint32_t(20 + complexity));
        for (int i = 0; i < 60; ++i) {
            Problem problem = drawn();
            const double a = instrocValue(problem.point);
            const double d = 1e-5;
            // The points drawn lie at least 1 away from a pole, so a step of 0.00001 to either
            // side stays on the same branch of the curve.
            const double rate = (instrocAt(problem.function, a + d) - instrocAt(problem.function, a - d)) / (2 * d);
            MExpression at;
            // The value and the slope are filled in here by hand, since drawn() stops after the
            // point. The line needs both, and the simplified slope is the exact number held
            // against the numeric rate.
            problem.value = problem.function.substituteSoleVariable(at, problem.point);
            problem.value.simplify(MExpression::CommandSimplify);
            problem.slope = problem.derivative.substituteSoleVariable(at, problem.point);
            problem.slope.simplify(MExpression::CommandSimplify);
            EXPECT_NEAR(instrocValue(problem.slope), rate, 1e-4);
            // Two checks fix the line: it passes through the point, and it rises by the rate over
            // one unit. For x^2 at 2 the slope is 4 and the line is 4x - 4, which gives 4 at 2 and
            // 8 at 3.
            const MEquation line = set.lineThroughPoint(problem, problem.slope);
            EXPECT_EQ(line.left, MExpression("y"));
            const double fa = instrocAt(problem.function, a);
            EXPECT_NEAR(instrocAt(line.right, a), fa, 1e-9);
            EXPECT_NEAR(instrocAt(line.right, a + 1) - instrocAt(line.right, a), rate, 1e-4);
        }
    }
}

TEST_F(DifferentiationInstROCQuestionsTest, ThePromptNamesTheFunctionAndShowsTheValueOrThePoint)
{
    struct Case
    {
        int notation;
        int complexity;
        const char* start;
        const char* separator;
    };
    // The separator tells the two problems apart: three spaces before a value in brackets for the
    // rate, two spaces before a point in parentheses for the tangent line.
    const Case cases[] = {
        {0, 0, "[y = ", ";   ["},
        {1, 0, "[eval(f, x) = ", ";   ["},
        {0, 1, "[y = ", ";  [("},
        {1, 1, "[eval(f, x) = ", ";  [("},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.notation << c.complexity);
        live().m_nNotationFormat = c.notation;
        live().m_nComplexity = c.complexity;
        threadSrand(31);
        for (int i = 0; i < 10; ++i) {
            std::unique_ptr<MExpQuestion> question = set.generateQuestion();
            ASSERT_NE(question, nullptr);
            const std::string prompt = instrocTyped(question->prompt());
            // The position must be 0, so the prompt opens with the function and has nothing in
            // front of it.
            EXPECT_EQ(prompt.find(c.start), 0u) << prompt;
            EXPECT_NE(prompt.find(c.separator), std::string::npos) << prompt;
            const std::string answer = instrocTyped(*question->choice(question->correctIndex()));
            // A tangent-line answer begins with y = even when the prompt uses f(x), and a rate
            // must not contain it anywhere.
            EXPECT_EQ(answer.find("[y = "), c.complexity ? 0u : std::string::npos) << answer;
        }
    }
}

// The planes and the sketching sentence follow the two graph options: the
// curve is blue on the student's plane or red on the key's, the tangent
// line always on the key's; a function graph without the blank graph
// makes no plane at all.
TEST_F(DifferentiationInstROCQuestionsTest, ThePlanesAndTheDirectionsFollowTheGraphOptions)
{
    const std::string rate =
        "For each problem, find the instantaneous rate of change of the function at the given value.";
    const std::string tangent =
        "For each problem, find the equation of the tangent line to the function at the given point.";
    // The two leading spaces belong to the text, because the sentence is joined straight onto the
    // period of the directions.
    const std::string sketch = "  You may use the provided graph to sketch the function.";
    struct Case
    {
        int graph;
        int function;
        int complexity;
        std::string directions;
        std::set<int> workColours;
        std::set<int> answerColours;
    };
    // The second row asks for the function graph without the blank graph and expects no plane. In
    // the last two rows the curve is already on the student's plane, so the key shows at most the
    // tangent line, and the sketching sentence is left out.
    const Case cases[] = {
        {0, 0, 0, rate, {}, {}},
        {0, 1, 1, tangent, {}, {}},
        {1, 0, 0, rate + sketch, {}, {0x0505F0}},
        {1, 0, 1, tangent + sketch, {}, {0x0505F0, 0x0F0FC8}},
        {1, 1, 0, rate, {0xAA0000}, {}},
        {1, 1, 1, tangent, {0xAA0000}, {0x0F0FC8}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.graph << c.function << c.complexity);
        live().m_bBlankGraph = c.graph;
        live().m_bGraphOfFunction = c.function;
        live().m_nComplexity = c.complexity;
        // Function notation is fixed so that the name of the y axis can be checked as f(x) below.
        live().m_nNotationFormat = Values::NotationF;
        threadSrand(41);
        std::unique_ptr<MExpQuestion> question = set.generateQuestion();
        ASSERT_NE(question, nullptr);
        EXPECT_EQ(set.effectiveDirections().toQString().toStdString(), c.directions);
        EXPECT_EQ(set.description(), CString("Instantaneous Rates of Change"));
        std::string own = c.directions;
        // Only the end is trimmed. With the sketching sentence the first period stays, and the
        // lead-in closes with "to sketch the function: ".
        while (!own.empty() && (own.back() == '.' || own.back() == ' '))
            own.pop_back();
        EXPECT_EQ(question->numberSuffix().toQString().toStdString(), own + ": ");
        // Without the blank graph both shapes must be null, and the checks on the plane are
        // skipped because there is nothing to look at.
        if (!c.graph) {
            EXPECT_EQ(question->workShape(), nullptr);
            EXPECT_EQ(question->answerShape(), nullptr);
            continue;
        }
        // The cast gives null both for a missing shape and for one of another type, so the
        // assertion below covers the two cases at once.
        const auto* plane = dynamic_cast<const MGeometryGraph*>(question->workShape());
        ASSERT_NE(plane, nullptr);
        ASSERT_NE(question->answerShape(), nullptr);
        EXPECT_EQ(plane->yAxisName(), CString("f(x)"));
        EXPECT_EQ(plane->plotWidth(), 2880);
        const std::set<int> work = instrocColoursOf(question->workShape());
        const std::set<int> answer = instrocColoursOf(question->answerShape());
        // Only the three colours of curves and line are compared, one by one. The axes and the
        // grid may add others without breaking the test.
        for (int colour : {0xAA0000, 0x0505F0, 0x0F0FC8}) {
            EXPECT_EQ(work.count(colour), c.workColours.count(colour)) << std::hex << colour;
            EXPECT_EQ(answer.count(colour), c.answerColours.count(colour)) << std::hex << colour;
        }
    }
}

// Every wrong choice differs from the answer, also when the slope is 0
// and the scaled candidates are ±k, ±1/k and 0.
TEST_F(DifferentiationInstROCQuestionsTest, WrongChoicesDifferFromTheAnswerEvenForAZeroSlope)
{
    for (int complexity : {0, 1}) {
        SCOPED_TRACE(complexity);
        live().m_nComplexity = complexity;
        Problem problem;
        problem.variable = MExpression("x");
        // x^2 at 0 has value 0 and slope 0, so multiples of the slope would all repeat the answer.
        // The problem is built by hand because a draw would reach this case only now and then.
        problem.function = problem.variable * problem.variable;
        problem.point = MExpression(0);
        problem.value = MExpression(0);
        problem.slope = MExpression(0);
        for (uint32_t seed = 1; seed <= 20; ++seed) {
            threadSrand(seed);
            MExpQuestion question;
            MVerticalList lines;
            // The answer is either the tangent line or the bare number 0, wrapped in a vertical
            // list before it is set as the right choice.
            lines.appendLine(complexity ? MMathList(MMathObject(set.lineThroughPoint(problem, problem.slope)))
                                        : MMathList(MMathObject(MExpression(0))));
            const MMathList answer{MMathObject(lines)};
            // The answer must be in place before the wrong choices are added, since these are to
            // differ from it. It takes index 0, and addWrongChoices fills 1 to 4.
            ASSERT_TRUE(question.setChoice(0, answer, true));
            ASSERT_TRUE(set.addWrongChoices(problem, question));
            std::set<std::string> seen = {instrocTyped(answer)};
            for (int i = 1; i <= 4; ++i) {
                ASSERT_NE(question.choice(i), nullptr);
                // insert reports false in second when the text is already in the set, so a repeat
                // of the answer or of an earlier wrong choice fails here.
                EXPECT_TRUE(seen.insert(instrocTyped(*question.choice(i))).second)
                    << instrocTyped(*question.choice(i));
            }
        }
    }
}

// Only what the student sees tells questions apart: the same function and
// point with another step h is the same question.
TEST_F(DifferentiationInstROCQuestionsTest, TheSignatureIgnoresTheUnseenStep)
{
    Problem problem;
    problem.variable = MExpression("x");
    problem.function = problem.variable * problem.variable;
    problem.point = MExpression(2);
    MExpQuestion first;
    MExpQuestion second;
    MExpQuestion third;
    // Steps of 1/2 and 1/4 with the same function and point must give equal signatures. Moving the
    // point from 2 to 3 must change the signature.
    problem.step = MExpression(1) / MExpression(2);
    Generator::signProblem(problem, first);
    problem.step = MExpression(1) / MExpression(4);
    Generator::signProblem(problem, second);
    problem.point = MExpression(3);
    Generator::signProblem(problem, third);
    EXPECT_EQ(first.signature(), second.signature());
    EXPECT_NE(first.signature(), third.signature());
    EXPECT_EQ(first.signature()[0], 522);
}

TEST_F(DifferentiationInstROCQuestionsTest, TheSpacingIsFourHundredInMultipleChoiceAndTheAnswerAndMoreInFreeResponse)
{
    live().m_bQuotient = 1;
    for (int complexity : {0, 1}) {
        live().m_nComplexity = complexity;
        for (int multipleChoice : {0, 1}) {
            SCOPED_TRACE(testing::Message() << complexity << multipleChoice);
            live().m_nQuestionType = multipleChoice;
            threadSrand(51);
            for (int i = 0; i < 20; ++i) {
                std::unique_ptr<MExpQuestion> question = set.generateQuestion();
                ASSERT_NE(question, nullptr);
                MExtent extent;
                // The answer is copied so that measuring works on the copy and leaves the question
                // alone.
                MMathList answer = *question->choice(question->correctIndex());
                answer.measure(extent);
                // The free-response space grows with the answer: a height of 300 gives 1300, and a
                // taller fraction gets more. Multiple choice keeps 400 whatever the height.
                EXPECT_EQ(question->spaceAfter(), multipleChoice ? 400 : extent.height() + 1000);
            }
        }
    }
}

// ---- Panel ----------------------------------------------------------------

class DifferentiationInstROCPanelTest : public paneltest::PanelFixture<Generator>
{
};

TEST_F(DifferentiationInstROCPanelTest, TheFunctionGraphNeedsTheBlankGraphAndAKindIsAlwaysTicked)
{
    // The states below are read in this order, with 1 for ticked, 0 for unticked and - for a
    // disabled box.
    const std::initializer_list<const char*> boxes = {"IDC_CHECK_QUADRATIC", "IDC_CHECK_QUOTIENT", "IDC_CHECK_GRAPH",
                                                      "IDC_CHECK_FUNCTION"};
    panel().updateData(false);
    // Called by hand once, because no box has been clicked yet and the function-graph box must
    // already be disabled while the blank graph is off.
    panel().optionsChanged();
    EXPECT_EQ(states(boxes), "100-");
    choose("IDC_CHECK_GRAPH");
    EXPECT_EQ(states(boxes), "1010");
    choose("IDC_CHECK_FUNCTION");
    EXPECT_EQ(states(boxes), "1011");
    // Clearing the blank graph also clears the function graph. The box comes back enabled but
    // unticked when the blank graph is ticked again, so the earlier tick is not remembered.
    choose("IDC_CHECK_GRAPH", false);
    EXPECT_EQ(states(boxes), "100-");
    choose("IDC_CHECK_GRAPH");
    EXPECT_EQ(states(boxes), "1010");
    // Quadratic is the only kind ticked at this point, so clearing it has no lasting effect. Once
    // rational is ticked as well, the same click goes through.
    choose("IDC_CHECK_QUADRATIC", false);
    EXPECT_EQ(states(boxes), "1010");
    choose("IDC_CHECK_QUOTIENT");
    choose("IDC_CHECK_QUADRATIC", false);
    EXPECT_EQ(states(boxes), "0110");
    EXPECT_EQ(panel().m_bQuadratic, 0);
    EXPECT_EQ(panel().m_bQuotient, 1);
}

// The presets set the kinds and the problem only: the notation, the graph
// options, the answer format and the reserved int stay.
TEST_F(DifferentiationInstROCPanelTest, ThePresetsSetTheKindsAndTheProblemOnly)
{
    struct Case
    {
        const char* button;
        int quadratic;
        int rational;
        int complexity;
    };
    const Case cases[] = {{"easy", 1, 0, 0}, {"medium", 0, 1, 0}, {"hard", 1, 1, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        Values start = distinctOptions();
        // Both graph boxes are on, a pair the panel allows, so the rule between them has no reason
        // to change anything during the click.
        start.m_bGraphOfFunction = 1;
        // Starts from the opposite of the value the preset should set, 0 for hard and 1 for the
        // others, so a preset that left the problem alone would fail.
        start.m_nComplexity = 1 - c.complexity;
        // The cast assigns the option values alone, straight into the panel's members, and
        // updateData(false) then brings the controls into line before the click.
        static_cast<Values&>(panel()) = start;
        panel().updateData(false);
        click(c.button);
        // Everything but the two kinds and the complexity must equal the start. Comparing the
        // whole record also catches a change to the notation, the graph options or the reserved
        // int.
        Values expected = start;
        expected.m_bQuadratic = c.quadratic;
        expected.m_bQuotient = c.rational;
        expected.m_nComplexity = c.complexity;
        EXPECT_TRUE(static_cast<const Values&>(panel()) == expected);
    }
}

// A stored set with the function graph and no blank graph opens with the
// second box unticked and disabled, and keeps it so when accepted.
TEST_F(DifferentiationInstROCPanelTest, AStoredFunctionGraphWithoutTheBlankGraphOpensUntickedAndDisabled)
{
    Values stored;
    // Stored options may hold this pair even though the panel can't produce it, and
    // setOptionValues accepts it.
    stored.m_bGraphOfFunction = 1;
    stored.m_nReserved = 9;
    ASSERT_TRUE(m_set.setOptionValues(stored));
    m_set.pushOptions();
    panel().updateData(false);
    panel().optionsChanged();
    EXPECT_EQ(states({"IDC_CHECK_GRAPH", "IDC_CHECK_FUNCTION"}), "0-");
    ASSERT_TRUE(m_set.pullOptions());
    // Accepting the panel writes its cleared flag back, so the stored 1 becomes 0, while the
    // reserved 9, which has no control, comes through unchanged.
    EXPECT_EQ(m_set.savedOptions().m_bGraphOfFunction, 0);
    EXPECT_EQ(m_set.savedOptions().m_nReserved, 9);
}

} // namespace instroctest
