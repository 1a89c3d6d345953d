// The motion-along-a-line type: its saved record and the values it
// refuses, the positions drawn and their rest times, the planes' heights,
// the prompt, answer and signature, the planes and texts, and the panel's
// rules and presets.

#include "core/CArchive.h"
#include "core/MException.h"
#include "geometry/MShape.h"
#include "graphs/MGeometryGraph.h"
#include "model/MExpQuestion.h"
#include "platform/ThreadRandom.h"
#include "questiontypes/calculus/MDiffAppMotionLineZPCGenerator.h"
#include "questiontypes/calculus/MDiffAppMotionLineZPCOptions.h"
#include "support/ArchiveTestSupport.h"
#include "support/PanelTestFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>

namespace motiontest {

using Generator = MDiffAppMotionLineZPCGenerator;
using Values = MDiffAppMotionLineZPCOptionValues;
using Motion = Generator::Motion;

// Puts t into f as a constant and evaluates the result. The value starts as NaN, so a failed
// evaluation also fails any nearness check made on it. Callers pass a constant expression with t =
// 0 just to read its number.
double motionAt(const MExpression& f, double t)
{
    MExpression at;
    f.substituteSoleVariable(at, MExpression(t));
    double value = NAN;
    EXPECT_TRUE(at.evaluate(&value));
    return value;
}

std::string motionTyped(const MMathList& list)
{
    return list.typedText().toQString().toStdString();
}

MSolutionSet motionTimes(std::initializer_list<MExpression> times)
{
    MSolutionSet set;
    for (const MExpression& time : times)
        set.addSolution(time, 1);
    return set;
}

// ---- Record ---------------------------------------------------------------

QByteArray motionOwnPart(int32_t schema, const Values& v)
{
    // The record is written out by hand instead of through the generator, so a change in the
    // generator's field order or count shows up as a mismatch. The ints carry no names: position
    // alone tells one option from another.
    return storeToBytes([&](CArchive& ar) {
        ar.writeInt(schema);
        for (int value : {v.m_nQuestionType, v.m_bBlankGraphs, v.m_bGraphOfFunction, v.m_bQuadratic, v.m_bCubic,
                          v.m_bQuartic, v.m_nComplexity})
            ar.writeInt(value);
    });
}

void motionLoad(Generator& set, QByteArray bytes)
{
    CArchive ar(&bytes, CArchive::Load);
    set.serialize(ar);
}

TEST(DiffAppMotionLineRecordTest, TheRecordIsTheSchemaThenSevenIntsAndValuesOutOfRangeAreRefused)
{
    Values distinct;
    distinct.m_nQuestionType = 1;
    distinct.m_bBlankGraphs = 1;
    distinct.m_bQuadratic = 0;
    distinct.m_bQuartic = 1;
    distinct.m_nComplexity = 1;
    Generator source;
    ASSERT_TRUE(source.setOptionValues(distinct));
    EXPECT_EQ(source.settingsFingerprint(), motionOwnPart(1, distinct));
    Generator reopened;
    motionLoad(reopened, serializedBytes(source));
    // Loading has to fill both copies of the options, the saved one and the live one that the set
    // works from.
    EXPECT_TRUE(reopened.savedOptions() == distinct);
    EXPECT_TRUE(static_cast<const Values&>(*reopened.options()) == distinct);

    struct Case
    {
        const char* what;
        int32_t schema;
        int Values::*field;
        int value;
    };
    // Each row spoils one thing only. The newer schema comes with a cubic flag of 1, which is in
    // range, so the version alone can be the cause of that refusal.
    const Case cases[] = {
        {"newer schema", 2, &Values::m_bCubic, 1},       {"complexity 2", 1, &Values::m_nComplexity, 2},
        {"quartic -1", 1, &Values::m_bQuartic, -1},      {"blank graphs 2", 1, &Values::m_bBlankGraphs, 2},
        {"function graph 3", 1, &Values::m_bGraphOfFunction, 3}, {"question type 9", 1, &Values::m_nQuestionType, 9},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Generator set;
        const QByteArray before = set.settingsFingerprint();
        Values values = distinct;
        values.*c.field = c.value;
        // The set's own part is the tail of the stream and as long as its fingerprint. Cutting
        // that many bytes off the end keeps the part stored before it, and the spoiled record
        // takes the place of the tail.
        QByteArray bytes = serializedBytes(set);
        bytes = bytes.left(bytes.size() - before.size()) + motionOwnPart(c.schema, values);
        if (c.schema > 1)
            EXPECT_THROW(motionLoad(set, bytes), MLoadingFutureVersionException);
        else
            EXPECT_THROW(motionLoad(set, bytes), MArchiveValueOutOfRange);
        // A refused load must leave no half-read options behind: the values ahead of the bad one
        // were valid and differ in part from the set's own.
        EXPECT_EQ(set.settingsFingerprint(), before);
    }
}

// ---- Positions and planes -------------------------------------------------

// Half the height of a plane: four times the largest of 1, |f(0)| and |f|
// at the given times, or without times twice the largest of 1, |f(0)| and
// |f(16)|, each truncated.
TEST(DiffAppMotionLineGraphTest, TheYLimitFollowsTheValuesAtZeroAtTheGivenTimesOrAtSixteen)
{
    const MExpression t("t");
    struct Case
    {
        const char* what;
        MExpression f;
        MSolutionSet points;
        int limit;
    };
    // Traced through: t without times gives 2 * 16 = 32, and 1/2 is raised to 1, giving 2. For t -
    // 40, 40 at zero beats 24 at sixteen, giving 80. With times the factor is four: t^2 - 10t is
    // -25 at 5, giving 100, and t^2 - 30 has 30 at zero against 29 at 1, giving 120. The last is
    // -2.25 at 3/2, cut to 2 before the multiplication, so 8 and not 9.
    const Case cases[] = {
        {"line, no times", t, {}, 32},
        {"small constant", MExpression(1) / MExpression(2), {}, 2},
        {"value at 0 wins", MExpression(-40) + t, {}, 80},
        {"value at a time wins", t * t - MExpression(10) * t, motionTimes({MExpression(5)}), 100},
        {"value at 0 beats the times", t * t - MExpression(30), motionTimes({MExpression(1)}), 120},
        {"fractional time truncated", t * t - MExpression(3) * t, motionTimes({MExpression(3) / MExpression(2)}), 8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(Generator::graphYLimit(c.f, c.points), c.limit);
    }
}

// Every position drawn has integer roots as its degree asks, rest times
// free of square roots (a draw such as t(t - 1)(t - 8) is drawn again) and
// the derivative as its velocity.
TEST(DiffAppMotionLineGraphTest, PositionsHaveRationalRestTimesAndTheirDerivativeAsVelocity)
{
    // The degree is an index, not a power: 0 draws a quadratic, 1 a cubic and 2 a quartic.
    for (int degree : {0, 1, 2}) {
        SCOPED_TRACE(degree);
        threadSrand(uint32_t(3 + degree));
        for (int i = 0; i < 150; ++i) {
            Motion motion;
            ASSERT_TRUE(Generator::drawMotion(degree, motion));
            MExpression time;
            for (int k = 0; k < motion.restTimes.count(); ++k) {
                ASSERT_TRUE(motion.restTimes.solutionAt(k, time));
                // For t(t - 1)(t - 8) the velocity is 3t^2 - 18t + 8 with discriminant 228, no
                // square, so its rest times would hold a root. For t(t - 3)(t - 8) the
                // discriminant is 196 = 14^2, and the rest times are 4/3 and 6.
                EXPECT_FALSE(time.containsRoot());
                EXPECT_NEAR(motionAt(motion.velocity, motionAt(time, 0)), 0.0, 1e-6);
            }
            // The roots: s(0) is 0 for the cubic and quartic positions.
            if (degree > 0) {
                EXPECT_EQ(motionAt(motion.position, 0), 0.0);
            }
            // The velocity is compared with a central difference of the position, which needs no
            // symbolic derivative. The method's own error is tiny: for t^3 it is h^2 = 1e-8. The
            // tolerance grows with the slope, since steep positions lose more digits in the
            // subtraction.
            for (double t0 : {0.5, 3.0, 9.25}) {
                const double h = 1e-4;
                const double slope = (motionAt(motion.position, t0 + h) - motionAt(motion.position, t0 - h)) / (2 * h);
                EXPECT_NEAR(motionAt(motion.velocity, t0), slope, 1e-3 * std::max(1.0, std::fabs(slope)));
            }
        }
    }
}

// A quartic ±t³(t - b) rests at 0 and 3b/4; only 3b/4 lies on the plane.
TEST(DiffAppMotionLineGraphTest, AQuarticRestsAtZeroAndThreeQuartersOfItsRootAndOnlyTheSecondIsKept)
{
    threadSrand(17);
    for (int i = 0; i < 40; ++i) {
        Motion motion;
        ASSERT_TRUE(Generator::drawMotion(2, motion));
        // The derivative of t^3(t - b) is t^2(4t - 3b), which gives the two rest times. With b
        // from 8 to 15 the second runs from 6 to 11.25, inside a plane that ends at 16, so exactly
        // one time must be left.
        const MSolutionSet kept = Generator::timesOnThePlane(motion.restTimes);
        ASSERT_EQ(kept.count(), 1);
        MExpression time;
        kept.solutionAt(0, time);
        const double rest = motionAt(time, 0);
        // The root b is four thirds of the rest time, a whole number in [8, 15].
        const double b = rest * 4.0 / 3.0;
        EXPECT_NEAR(b, std::round(b), 1e-9);
        EXPECT_GE(b, 8);
        EXPECT_LE(b, 15);
        // The root worked back from the rest time must be a zero of the position itself, which
        // ties the two together.
        EXPECT_NEAR(motionAt(motion.position, b), 0.0, 1e-6);
    }
}

// ---- Questions ------------------------------------------------------------

class DiffAppMotionLineQuestionsTest : public ::testing::Test
{
protected:
    Generator set;
    // Tests write straight into the live options that question generation reads, so no push is
    // needed after a change. Each test gets a fixture, and so a set, of its own.
    Values& live() { return *set.options(); }
};

TEST_F(DiffAppMotionLineQuestionsTest, AGivenTimeIsAskedFromTwoToEightAndSigned)
{
    live().m_nComplexity = Values::VelocityAtTime;
    threadSrand(5);
    std::set<int> times;
    for (int i = 0; i < 80; ++i) {
        std::unique_ptr<MExpQuestion> question = set.generateQuestion();
        ASSERT_NE(question, nullptr);
        const std::string prompt = motionTyped(question->prompt());
        const size_t at = prompt.find(";  at [t] = [");
        ASSERT_NE(at, std::string::npos) << prompt;
        // The text searched for is 13 characters long, so the number starts at that offset, and
        // stoi stops at the first character that is no digit.
        const int d = std::stoi(prompt.substr(at + 13));
        times.insert(d);
        // The signature carries the time through its hash, so questions that differ in the time
        // asked can differ in signature. Without a given time the slot is 0, as checked further
        // down.
        EXPECT_EQ(question->signature()[3], int(MExpression(d).hashValue()));
        const std::string answer = motionTyped(*question->choice(question->correctIndex()));
        EXPECT_EQ(answer.find("[eval(v, " + std::to_string(d) + ") = "), 0u) << answer;
    }
    // The set must match exactly: a time outside the range fails, and so does one that never comes
    // up in the 80 draws. The fixed seed keeps the outcome repeatable.
    EXPECT_EQ(times, (std::set<int>{2, 3, 4, 5, 6, 7, 8}));

    live().m_nComplexity = Values::VelocityFunction;
    std::unique_ptr<MExpQuestion> question = set.generateQuestion();
    ASSERT_NE(question, nullptr);
    EXPECT_EQ(question->signature()[0], 525);
    EXPECT_EQ(question->signature()[3], 0);
    EXPECT_EQ(motionTyped(question->prompt()).find(";  at"), std::string::npos);
}

// The planes: the student's always holds the plane of s and the plane of
// v; the key holds the curve of v and, unless s is given, that of s; the
// sentence of the directions follows the options.
TEST_F(DiffAppMotionLineQuestionsTest, ThePlanesAndTheDirectionsFollowTheGraphOptions)
{
    const std::string opening = "A particle moves along a horizontal line.  Its position function is [eval(s,t)] for "
                                "[t>=0].  For each problem, find the velocity function [eval(v,t)].";
    struct Case
    {
        int graphs;
        int function;
        int keyPlanes;
        std::string sentence;
    };
    // The key holds the curves left for the student to sketch: both when the planes are blank,
    // only that of v when s is already drawn.
    const Case cases[] = {
        {0, 0, 0, ""},
        {1, 0, 2, "  You may use the blank graphs to sketch [eval(s,t)] and [eval(v,t)]."},
        {1, 1, 1, "  The graph of [eval(s,t)] is provided.  Use the blank graph to sketch [eval(v,t)]."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.graphs << c.function);
        live().m_bBlankGraphs = c.graphs;
        live().m_bGraphOfFunction = c.function;
        threadSrand(9);
        std::unique_ptr<MExpQuestion> question = set.generateQuestion();
        ASSERT_NE(question, nullptr);
        EXPECT_EQ(set.effectiveDirections().toQString().toStdString(), opening + c.sentence);
        EXPECT_EQ(set.description(), CString("Motion Along a Line"));
        if (!c.graphs) {
            EXPECT_EQ(question->workShape(), nullptr);
            continue;
        }
        const MShape* work = question->workShape();
        const MShape* key = question->answerShape();
        ASSERT_NE(work, nullptr);
        ASSERT_NE(key, nullptr);
        // The student's shape has two planes in both graph modes, s first and v second. The count
        // is asserted because the elements are indexed right after.
        ASSERT_EQ(work->elementCount(), 2);
        EXPECT_EQ(key->elementCount(), c.keyPlanes);
        const auto* sPlane = dynamic_cast<const MGeometryGraph*>(work->elements()[0].get());
        const auto* vPlane = dynamic_cast<const MGeometryGraph*>(work->elements()[1].get());
        ASSERT_NE(sPlane, nullptr);
        ASSERT_NE(vPlane, nullptr);
        EXPECT_EQ(sPlane->yAxisName(), CString("s(t)"));
        EXPECT_EQ(vPlane->yAxisName(), CString("v(t)"));
        EXPECT_EQ(sPlane->xMin(), 0);
        // The time axis ends at 16, the same point at which the height rule samples a position
        // that has no given times.
        EXPECT_EQ(sPlane->xMax(), 16);
        EXPECT_EQ(sPlane->yMin(), -sPlane->yMax());
        EXPECT_EQ(sPlane->plotWidth(), 2880);
    }
}

TEST_F(DiffAppMotionLineQuestionsTest, NoDegreeTickedGivesQuadratics)
{
    // Cubic and quartic are unticked by default, so clearing quadratic leaves no degree to choose
    // from, and the draw must fall back to index 0.
    live().m_bQuadratic = 0;
    threadSrand(2);
    for (int i = 0; i < 30; ++i) {
        EXPECT_EQ(set.drawDegree(), 0);
    }
}

// ---- Panel ----------------------------------------------------------------

class DiffAppMotionLinePanelTest : public paneltest::PanelFixture<Generator>
{
};

TEST_F(DiffAppMotionLinePanelTest, TheFunctionGraphNeedsTheBlankGraphsAndADegreeIsAlwaysTicked)
{
    const std::initializer_list<const char*> boxes = {"IDC_CHECK_QUADRATIC", "IDC_CHECK_CUBIC", "IDC_CHECK_QUARTIC",
                                                      "IDC_CHECK_GRAPH", "IDC_CHECK_GRAPH_FUNCTION"};
    // The fields go to the controls first, then the rules run on them to enable or lock the boxes.
    panel().updateData(false);
    panel().optionsChanged();
    EXPECT_EQ(states(boxes), "1000-");
    EXPECT_EQ(states({"IDC_RADIO_ALL_TIME", "IDC_RADIO_POINT_TIME"}), "10");
    choose("IDC_CHECK_GRAPH");
    EXPECT_EQ(states(boxes), "10010");
    choose("IDC_CHECK_GRAPH_FUNCTION");
    choose("IDC_CHECK_GRAPH", false);
    EXPECT_EQ(states(boxes), "1000-");
    // The function graph box comes back enabled but clear, which shows that clearing the blank
    // graphs dropped its tick and did not merely lock it.
    choose("IDC_CHECK_GRAPH");
    EXPECT_EQ(states(boxes), "10010");
    // Quadratic is the only degree ticked here, so clearing it has no lasting effect. Once quartic
    // is ticked as well, the same step does clear it.
    choose("IDC_CHECK_QUADRATIC", false);
    EXPECT_EQ(states(boxes), "10010");
    choose("IDC_CHECK_QUARTIC");
    choose("IDC_CHECK_QUADRATIC", false);
    EXPECT_EQ(states(boxes), "00110");
}

TEST_F(DiffAppMotionLinePanelTest, ThePresetsSetTheDegreesAndTheProblemOnly)
{
    struct Case
    {
        const char* button;
        const char* degrees;
        int complexity;
    };
    const Case cases[] = {{"easy", "100", 0}, {"medium", "010", 0}, {"hard", "010", 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        // The starting values differ from what a preset should set, so that it has to act: quartic
        // is ticked and must be cleared, and the complexity is the opposite of the one expected.
        // The format and both graph options are switched on to show that a preset leaves them as
        // they are.
        Values start;
        start.m_nQuestionType = 1;
        start.m_bBlankGraphs = 1;
        start.m_bGraphOfFunction = 1;
        start.m_bQuartic = 1;
        start.m_nComplexity = 1 - c.complexity;
        // Assigning through the options base replaces the option fields alone and leaves the rest
        // of the panel. They reach the controls only with the update that follows, which therefore
        // has to come before the click.
        static_cast<Values&>(panel()) = start;
        panel().updateData(false);
        click(c.button);
        EXPECT_EQ(states({"IDC_CHECK_QUADRATIC", "IDC_CHECK_CUBIC", "IDC_CHECK_QUARTIC"}), c.degrees);
        EXPECT_EQ(panel().m_nComplexity, c.complexity);
        EXPECT_EQ(panel().m_bBlankGraphs, 1);
        EXPECT_EQ(panel().m_bGraphOfFunction, 1);
        EXPECT_EQ(panel().m_nQuestionType, 1);
    }
}

} // namespace motiontest
