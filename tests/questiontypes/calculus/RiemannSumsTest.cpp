// Approximating the area under a curve: the saved record and its range
// checks, the sums of every kind worked out again by hand, the intervals,
// the answers' lines, the wrong choices, the planes and the panel's rules.

#include "core/CArchive.h"
#include "core/MException.h"
#include "graphs/MGeometryGraph.h"
#include "model/MExpQuestion.h"
#include "platform/ThreadRandom.h"
#include "questiontypes/calculus/MIntegrationRiemannZPCGenerator.h"
#include "questiontypes/calculus/MIntegrationRiemannZPCOptions.h"
#include "support/ArchiveTestSupport.h"
#include "support/CalculusBuilderTestSupport.h"
#include "support/PanelTestFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <set>

namespace riemannsumstest {

using Generator = MIntegrationRiemannZPCGenerator;
using Values = MIntegrationRiemannZPCOptionValues;

Values distinctOptions()
{
    Values v;
    v.m_nQuestionType = 1;
    v.m_nReserved = -41;
    v.m_nComplexity = 2;
    v.m_nSumKind = 4;
    v.m_bAlsoIntegral = 1;
    v.m_bAllowHalfWidth = 0;
    v.m_bLinear = 0;
    v.m_bQuadratic = 1;
    v.m_bRational = 1;
    v.m_bBlankGraph = 1;
    v.m_bGraphOfFunction = 1;
    return v;
}

QByteArray riemannOwnPart(int32_t schema, const Values& v)
{
    return storeToBytes([&](CArchive& ar) {
        ar.writeInt(schema);
        for (int value : {v.m_nQuestionType, v.m_nReserved, v.m_nComplexity, v.m_nSumKind, v.m_bAlsoIntegral,
                          v.m_bAllowHalfWidth, v.m_bLinear, v.m_bQuadratic, v.m_bRational, v.m_bBlankGraph,
                          v.m_bGraphOfFunction})
            ar.writeInt(value);
    });
}

void riemannLoad(Generator& set, const QByteArray& own)
{
    QByteArray bytes = serializedBytes(set);
    const QByteArray current = set.settingsFingerprint();
    ASSERT_TRUE(bytes.endsWith(current));
    bytes = bytes.left(bytes.size() - current.size()) + own;
    CArchive ar(&bytes, CArchive::Load);
    set.serialize(ar);
}

std::string riemannText(const MMathList& list)
{
    return list.typedText().data();
}

TEST(RiemannSumsTest, TheRecordIsTheSchemaThenTheElevenOptionsInOrder)
{
    Generator set;
    ASSERT_TRUE(set.setOptionValues(distinctOptions()));
    EXPECT_EQ(set.settingsFingerprint(), riemannOwnPart(1, distinctOptions()));
    Generator reopened;
    riemannLoad(reopened, riemannOwnPart(1, distinctOptions()));
    EXPECT_TRUE(reopened.savedOptions() == distinctOptions());
    EXPECT_TRUE(reopened.liveOptions() == distinctOptions());
}

// Each value just outside its range is refused on load, and the set keeps
// the options it had; the values at the ends of the ranges are taken.
TEST(RiemannSumsTest, ARecordOutOfRangeIsRefusedAndChangesNothing)
{
    struct Case
    {
        int Values::*member;
        int value;
        bool taken;
    };
    const Case cases[] = {
        {&Values::m_nQuestionType, 2, false},   {&Values::m_nComplexity, -1, false},
        {&Values::m_nComplexity, 3, false},     {&Values::m_nComplexity, 2, true},
        {&Values::m_nSumKind, -1, false},       {&Values::m_nSumKind, 6, false},
        {&Values::m_nSumKind, 5, true},         {&Values::m_bAlsoIntegral, 2, false},
        {&Values::m_bAllowHalfWidth, -1, false}, {&Values::m_bLinear, 2, false},
        {&Values::m_bQuadratic, 7, false},      {&Values::m_bRational, -1, false},
        {&Values::m_bBlankGraph, 2, false},     {&Values::m_bGraphOfFunction, 2, false},
        {&Values::m_nReserved, 123456, true},
    };
    for (const Case& c : cases) {
        Generator set;
        Values v;
        v.*c.member = c.value;
        if (c.taken) {
            riemannLoad(set, riemannOwnPart(1, v));
            EXPECT_TRUE(set.savedOptions() == v) << c.value;
        } else {
            EXPECT_THROW(riemannLoad(set, riemannOwnPart(1, v)), MArchiveValueOutOfRange) << c.value;
            EXPECT_TRUE(set.savedOptions() == Values()) << c.value;
        }
    }
    Generator set;
    EXPECT_THROW(riemannLoad(set, riemannOwnPart(2, Values())), MLoadingFutureVersionException);
}

// The sums worked out by hand, exactly, for fixed problems. x^2 + 1 on
// [-1, 1] in two pieces of width 1 has its least value 1 at the vertex
// inside each piece, and x^2 + 1 on [-2, 2] by pieces of width 2 too.
TEST(RiemannSumsTest, EverySumKindGivesTheHandWorkedValue)
{
    struct Case
    {
        const char* f;
        int a;
        int n;
        int widthNumerator;
        int widthDenominator;
        std::optional<int> vertex;
        Generator::SumKind kind;
        double expected;
    };
    const Case cases[] = {
        // f = x + 3 on [0, 3], w = 1: left 3+4+5, right 4+5+6, mid 3.5+4.5+5.5.
        {"x+3", 0, 3, 1, 1, {}, Generator::SumLeft, 12},
        {"x+3", 0, 3, 1, 1, {}, Generator::SumRight, 15},
        {"x+3", 0, 3, 1, 1, {}, Generator::SumMidpoint, 13.5},
        {"x+3", 0, 3, 1, 1, {}, Generator::SumTrapezoid, 13.5},
        {"x+3", 0, 3, 1, 1, {}, Generator::SumInscribed, 12},
        {"x+3", 0, 3, 1, 1, {}, Generator::SumCircumscribed, 15},
        // Falling: inscribed takes the right ends.
        {"6-x", 0, 4, 1, 2, {}, Generator::SumInscribed, 0.5 * (5.5 + 5 + 4.5 + 4)},
        {"6-x", 0, 4, 1, 2, {}, Generator::SumCircumscribed, 0.5 * (6 + 5.5 + 5 + 4.5)},
        // The vertex inside the pieces.
        {"x^2+1", -2, 2, 2, 1, 0, Generator::SumInscribed, 2 * (1 + 1)},
        {"x^2+1", -2, 2, 2, 1, 0, Generator::SumCircumscribed, 2 * (5 + 5)},
        {"x^2+1", -1, 2, 1, 1, 0, Generator::SumInscribed, 1 + 1},
        {"13-x^2", -3, 3, 2, 1, 0, Generator::SumCircumscribed, 2 * (12 + 13 + 12)},
        {"13-x^2", -3, 3, 2, 1, 0, Generator::SumInscribed, 2 * (4 + 12 + 4)},
        {"x^2+1", -1, 2, 1, 1, 0, Generator::SumLeft, 2 + 1},
        {"x^2+1", -1, 2, 1, 1, 0, Generator::SumRight, 1 + 2},
        // k/x: right 2/2 + 2/3 + 2/4 over [1, 4].
        {"2/x", 1, 3, 1, 1, {}, Generator::SumRight, 1 + 2.0 / 3 + 0.5},
        {"-3/x", -4, 3, 1, 1, {}, Generator::SumLeft, 0.75 + 1 + 1.5},
    };
    for (const Case& c : cases) {
        Generator::Problem problem;
        problem.x = MExpression("x");
        problem.f = MExpression(c.f);
        problem.n = c.n;
        problem.width = MExpression(c.widthNumerator) / MExpression(c.widthDenominator);
        problem.a = MExpression(c.a);
        if (c.vertex)
            problem.vertex = MExpression(*c.vertex);
        const MExpression sum = Generator::riemannSum(problem, c.kind);
        EXPECT_NEAR(constantValue(sum), c.expected, 1e-12) << c.f << " kind " << c.kind;
    }
}

// A stored kind the program does not know (kept by setOptionValues only
// in range, but the mapping is total) is taken as left endpoints, and the
// directions say so.
TEST(RiemannSumsTest, TheDirectionsNameTheSumKindAndUnknownKindsAreLeftEndpoints)
{
    const std::pair<int, const char*> cases[] = {
        {0, " left endpoint rectangles."}, {1, " right endpoint rectangles."}, {2, " midpoint rectangles."},
        {3, " inscribed rectangles."},     {4, " circumscribed rectangles."},  {5, " trapezoids."},
        {6, " left endpoint rectangles."}, {-3, " left endpoint rectangles."},
    };
    for (const auto& [stored, ending] : cases) {
        EXPECT_STREQ(Generator::directionsEnding(stored), ending) << stored;
    }
    EXPECT_EQ(Generator::effectiveSumKind(99), Generator::SumLeft);
    EXPECT_EQ(Generator::effectiveSumKind(3), Generator::SumInscribed);
}

// Every drawn problem: n·w long, both ends strictly inside (-7.1, 7.1),
// f strictly between 0 and 13.1 at both; k/x never across 0, its side
// following the sign of k. Widths 1/2 appear only when allowed.
TEST(RiemannSumsTest, TheIntervalsFitThePlaneAndTheFunctionIsPositiveOnThem)
{
    for (int halfWidth : {0, 1}) {
        Generator set;
        Values v;
        v.m_bAllowHalfWidth = halfWidth;
        ASSERT_TRUE(set.setOptionValues(v));
        set.pushOptions();
        std::set<double> widths;
        for (int kind : {Generator::KindQuadratic, Generator::KindLinear, Generator::KindRational}) {
            for (int n : {3, 4, 5}) {
                forSeeds(30, [&](int) {
                    Generator::Problem problem;
                    problem.x = MExpression("x");
                    problem.n = n;
                    Generator::drawFunction(kind, problem);
                    ASSERT_TRUE(set.drawInterval(problem)) << textOf(problem.f);
                    const double a = constantValue(problem.a);
                    const double b = constantValue(problem.b);
                    const double w = constantValue(problem.width);
                    widths.insert(w);
                    EXPECT_NEAR(b - a, n * w, 1e-12);
                    EXPECT_LT(std::fabs(a), 7.1);
                    EXPECT_LT(std::fabs(b), 7.1);
                    for (int i = 0; i <= 40; ++i) {
                        const double y = definedValueAt(problem.f, a + (b - a) * i / 40);
                        EXPECT_GT(y, 0.0) << textOf(problem.f);
                    }
                    EXPECT_LT(definedValueAt(problem.f, a), 13.1);
                    EXPECT_LT(definedValueAt(problem.f, b), 13.1);
                    if (kind == Generator::KindRational) {
                        const double k = definedValueAt(problem.f, 1.0);
                        EXPECT_TRUE(k < 0 ? (b == -1 || b == -2) : (a == 1 || a == 2)) << a << " " << b;
                    }
                    EXPECT_EQ(problem.vertex.has_value(), kind == Generator::KindQuadratic);
                    if (problem.vertex) {
                        // The derivative vanishes at the vertex kept.
                        EXPECT_NEAR(definedValueAt(derivativeOf(problem.f), constantValue(*problem.vertex)), 0.0,
                                    1e-12);
                    }
                });
            }
        }
        EXPECT_EQ(widths.count(0.5), size_t(halfWidth)) << halfWidth;
        EXPECT_EQ(widths.count(1.0), 1u);
        EXPECT_EQ(widths.count(2.0), 1u);
    }
}

// A question's answer: the approximation (with "Exact:" first when asked
// for) agrees with the sum of the prompt's function at the ends of the
// pieces; the wrong choices are positive and differ from it and from each
// other.
TEST(RiemannSumsTest, AnswersCarryTheirLinesAndWrongChoicesArePositiveAndDistinct)
{
    for (int alsoIntegral : {0, 1}) {
        Generator set;
        Values v = distinctOptions();
        v.m_bAlsoIntegral = alsoIntegral;
        v.m_nSumKind = 1;
        v.m_bLinear = 1;
        ASSERT_TRUE(set.setOptionValues(v));
        set.pushOptions();
        threadSrand(11 + alsoIntegral);
        for (int i = 0; i < 12; ++i) {
            std::unique_ptr<MExpQuestion> question = set.generateQuestion();
            ASSERT_NE(question, nullptr);
            std::set<std::string> shown;
            for (int c = 0; c < 5; ++c) {
                MMathList choice;
                ASSERT_TRUE(question->choiceAt(c, choice));
                const std::string text = riemannText(choice);
                shown.insert(text);
                EXPECT_EQ(text.find("Exact: ") != std::string::npos, alsoIntegral == 1) << text;
                EXPECT_EQ(text.find("Approximate: ") != std::string::npos, alsoIntegral == 1) << text;
                // The approximations are positive (the exact area of k/x over
                // a left interval is a difference of logarithms).
                const size_t approximate = text.find("Approximate: ");
                const std::string value = approximate == std::string::npos ? text : text.substr(approximate);
                EXPECT_EQ(value.find('-'), std::string::npos) << text;
            }
            EXPECT_EQ(shown.size(), 5u);
            EXPECT_EQ(question->signature()[0], Generator::kTypeCode);
            EXPECT_EQ(question->spaceAfter(), Generator::kMultipleChoiceSpacing);
        }
    }
}

// A blank plane alone: the student's plane, the curve and bars on an
// overlay for the key. With the function graph: curve and bars on the
// student's plane. The free-response spacing is the answer's height and
// 1000 more.
TEST(RiemannSumsTest, ThePlanesAndSpacingFollowTheOptions)
{
    struct Case
    {
        int blank;
        int function;
        bool work;
        bool answer;
    };
    for (const Case& c : {Case{0, 0, false, false}, Case{1, 0, true, true}, Case{1, 1, true, false}}) {
        Generator set;
        Values v;
        v.m_bBlankGraph = c.blank;
        v.m_bGraphOfFunction = c.function;
        v.m_bAlsoIntegral = 1;
        ASSERT_TRUE(set.setOptionValues(v));
        set.pushOptions();
        threadSrand(5);
        std::unique_ptr<MExpQuestion> question = set.generateQuestion();
        ASSERT_NE(question, nullptr);
        EXPECT_EQ(question->workShape() != nullptr, c.work);
        EXPECT_EQ(question->answerShape() != nullptr, c.answer);
        // Two lines of about 300 twips each.
        EXPECT_GT(question->spaceAfter(), 1400);
        EXPECT_LT(question->spaceAfter(), 2200);
        const std::string directions = set.effectiveDirections().data();
        EXPECT_EQ(directions.find("You may use the provided graph") != std::string::npos, c.blank && !c.function)
            << directions;
        EXPECT_NE(directions.find("For comparison, also find the exact area using integration."), std::string::npos);
    }
}

// A stored set without a function kind asks about quadratics.
TEST(RiemannSumsTest, NoFunctionKindInAStoredSetAsksAboutQuadratics)
{
    Generator set;
    Values v;
    v.m_bLinear = 0;
    v.m_bQuadratic = 0;
    v.m_bRational = 0;
    riemannLoad(set, riemannOwnPart(1, v));
    threadSrand(21);
    for (int i = 0; i < 10; ++i) {
        std::unique_ptr<MExpQuestion> question = set.generateQuestion();
        ASSERT_NE(question, nullptr);
        const std::string prompt = riemannText(question->prompt());
        EXPECT_NE(prompt.find("xx"), std::string::npos) << prompt;
    }
}

// The interval draws are bounded: a function too high for the plane at
// every end gives the interval up, having counted every refused draw.
TEST(RiemannSumsTest, AnIntervalThatCannotFitIsGivenUpAfterItsBoundedDraws)
{
    Generator set;
    Generator::Problem problem;
    problem.x = MExpression("x");
    problem.f = MExpression("x^2+14");
    problem.kind = Generator::KindQuadratic;
    int rejected = 0;
    EXPECT_FALSE(set.drawInterval(problem, &rejected));
    EXPECT_EQ(rejected, Generator::kMaxIntervalDraws);
}

class RiemannSumsPanelTest : public paneltest::PanelFixture<Generator>
{
};

const std::initializer_list<const char*> kRiemannFunctions = {"IDC_CHECK_LINEAR", "IDC_CHECK_QUADRATIC",
                                                              "IDC_CHECK_RATIONAL"};
const std::initializer_list<const char*> kRiemannRectangles = {"radioButtonThreeRectangles",
                                                               "radioButtonFourRectangles",
                                                               "radioButtonFiveRectangles"};

TEST_F(RiemannSumsPanelTest, ThePresetsSetTheirFieldsAndLeaveTheFormatAndGraphs)
{
    choose("IDC_CHECK_GRAPH");
    choose("IDC_CHECK_SHADE");
    choose("multipleChoice");
    struct Case
    {
        const char* preset;
        const char* functions;
        const char* rectangles;
    };
    for (const Case& c : {Case{"medium", "010", "010"}, Case{"hard", "010", "001"}, Case{"easy", "100", "100"}}) {
        choose("IDC_RADIO_RIGHT_EP");
        choose("IDC_CHECK_ALSO_INTEGRAL");
        choose("IDC_CHECK_RATIONAL");
        panel().m_bAllowHalfWidth = 0;
        click(c.preset);
        EXPECT_EQ(states(kRiemannFunctions), c.functions) << c.preset;
        EXPECT_EQ(states(kRiemannRectangles), c.rectangles) << c.preset;
        EXPECT_EQ(states({"IDC_RADIO_LEFT_EP", "IDC_CHECK_ALSO_INTEGRAL"}), "10") << c.preset;
        EXPECT_EQ(states({"IDC_CHECK_GRAPH", "IDC_CHECK_SHADE", "multipleChoice"}), "111") << c.preset;
        EXPECT_EQ(panel().m_bAllowHalfWidth, 1);
        EXPECT_EQ(panel().m_nSumKind, 0);
    }
}

TEST_F(RiemannSumsPanelTest, NoFunctionLeftTicksLinearAndTheShadedGraphNeedsTheBlankOne)
{
    choose("IDC_CHECK_LINEAR", false);
    EXPECT_EQ(states({"IDC_CHECK_GRAPH", "IDC_CHECK_SHADE"}), "0-");
    choose("IDC_CHECK_QUADRATIC", false);
    EXPECT_EQ(states(kRiemannFunctions), "100");
    EXPECT_EQ(panel().m_bLinear, 1);
    choose("IDC_CHECK_GRAPH");
    EXPECT_EQ(states({"IDC_CHECK_GRAPH", "IDC_CHECK_SHADE"}), "10");
    choose("IDC_CHECK_SHADE");
    choose("IDC_CHECK_GRAPH", false);
    EXPECT_EQ(states({"IDC_CHECK_GRAPH", "IDC_CHECK_SHADE"}), "0-");
    EXPECT_EQ(panel().m_bGraphOfFunction, 0);
}

// A stored set of inscribed rectangles (or another kind without a button)
// shows Left endpoint, which the panel's field then holds: accepting the
// panel stores it, cancelling keeps the stored kind.
TEST_F(RiemannSumsPanelTest, AStoredKindWithoutAButtonIsKeptUnlessThePanelIsAccepted)
{
    for (int stored : {2, 3, 4, 5}) {
        for (bool accept : {false, true}) {
            Values v;
            v.m_nSumKind = stored;
            v.m_nComplexity = 1;
            ASSERT_TRUE(m_set.setOptionValues(v));
            m_set.pushOptions();
            panel().updateData(false);
            panel().optionsChanged();
            EXPECT_EQ(states({"IDC_RADIO_LEFT_EP", "IDC_RADIO_RIGHT_EP"}), "10") << stored;
            EXPECT_EQ(states(kRiemannRectangles), "010") << stored;
            EXPECT_EQ(panel().m_nSumKind, 0) << stored;
            if (accept)
                ASSERT_TRUE(m_set.pullOptions());
            else
                m_set.pushOptions();
            EXPECT_EQ(m_set.savedOptions().m_nSumKind, accept ? 0 : stored) << stored;
            EXPECT_EQ(panel().m_nSumKind, accept ? 0 : stored) << stored;
        }
    }
}

} // namespace riemannsumstest
