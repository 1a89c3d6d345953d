// Areas and sums by limits of sums: the saved record and its range checks,
// the standard sums, the summands of every skill worked out again, the
// intervals, the answers with and without the work, the wrong choices, the
// planes and the panel's rules.

#include "core/CArchive.h"
#include "core/MException.h"
#include "graphs/MGeometryGraph.h"
#include "math/display/MSummation.h"
#include "math/display/MVerticalList.h"
#include "model/MExpQuestion.h"
#include "platform/ThreadRandom.h"
#include "questiontypes/calculus/ClosedFormSums.h"
#include "questiontypes/calculus/MIntegrationAreaByLimitsZPCGenerator.h"
#include "questiontypes/calculus/MIntegrationAreaByLimitsZPCOptions.h"
#include "questiontypes/calculus/WrongValueLadder.h"
#include "support/ArchiveTestSupport.h"
#include "support/CalculusBuilderTestSupport.h"
#include "support/PanelTestFixture.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <set>
#include <string>

namespace areabylimitstest {

using Generator = MIntegrationAreaByLimitsZPCGenerator;
using Values = MIntegrationAreaByLimitsZPCOptionValues;

Values distinctOptions()
{
    Values v;
    v.m_nQuestionType = 1;
    v.m_nSkill = 4;
    v.m_bLinear = 0;
    v.m_bQuadratic = 1;
    v.m_bCubic = 1;
    v.m_nNumberOfTerms = 2;
    v.m_nStartAtZero = 2;
    v.m_bBlankGraph = 1;
    v.m_bGraphOfFunction = 1;
    v.m_bShowWork = 1;
    return v;
}

QByteArray areaOwnPart(int32_t schema, const Values& v)
{
    return storeToBytes([&](CArchive& ar) {
        ar.writeInt(schema);
        for (int value : {v.m_nQuestionType, v.m_nSkill, v.m_bLinear, v.m_bQuadratic, v.m_bCubic, v.m_nNumberOfTerms,
                          v.m_nStartAtZero, v.m_bBlankGraph, v.m_bGraphOfFunction, v.m_bShowWork})
            ar.writeInt(value);
    });
}

void areaLoad(Generator& set, const QByteArray& own)
{
    QByteArray bytes = serializedBytes(set);
    const QByteArray current = set.settingsFingerprint();
    ASSERT_TRUE(bytes.endsWith(current));
    bytes = bytes.left(bytes.size() - current.size()) + own;
    CArchive ar(&bytes, CArchive::Load);
    set.serialize(ar);
}

std::string areaText(const MMathList& list)
{
    return list.typedText().data();
}

double valueAtKN(const MExpression& e, double k, double n)
{
    const std::array<MExpression::VariableValue, 2> values{{{'k', k}, {'n', n}}};
    double value = 0.0;
    EXPECT_TRUE(e.evaluateWith(&value, values)) << textOf(e);
    return value;
}

// The lines of a choice: its one vertical list.
const MVerticalList* areaLines(const MMathList& choice)
{
    if (choice.itemCount() != 1)
        return nullptr;
    return choice.itemAt(0)->payloadAs<MVerticalList>();
}

TEST(AreaByLimitsTest, TheRecordIsTheSchemaThenTheTenOptionsInOrder)
{
    Generator set;
    ASSERT_TRUE(set.setOptionValues(distinctOptions()));
    EXPECT_EQ(set.settingsFingerprint(), areaOwnPart(1, distinctOptions()));
    Generator reopened;
    areaLoad(reopened, areaOwnPart(1, distinctOptions()));
    EXPECT_TRUE(reopened.savedOptions() == distinctOptions());
    EXPECT_TRUE(reopened.liveOptions() == distinctOptions());
}

// Each value just outside its range is refused on load and the set keeps
// the options it had; the values at the ends of the ranges are taken.
TEST(AreaByLimitsTest, ARecordOutOfRangeIsRefusedAndChangesNothing)
{
    struct Case
    {
        int Values::*member;
        int value;
        bool taken;
    };
    const Case cases[] = {
        {&Values::m_nQuestionType, 2, false},   {&Values::m_nQuestionType, -1, false},
        {&Values::m_nSkill, -1, false},         {&Values::m_nSkill, 5, false},
        {&Values::m_nSkill, 4, true},           {&Values::m_bLinear, 2, false},
        {&Values::m_bQuadratic, -1, false},     {&Values::m_bCubic, 2, false},
        {&Values::m_nNumberOfTerms, 3, false},  {&Values::m_nNumberOfTerms, -1, false},
        {&Values::m_nNumberOfTerms, 2, true},   {&Values::m_nStartAtZero, 3, false},
        {&Values::m_nStartAtZero, -1, false},   {&Values::m_nStartAtZero, 2, true},
        {&Values::m_bBlankGraph, 2, false},     {&Values::m_bGraphOfFunction, -1, false},
        {&Values::m_bShowWork, 2, false},       {&Values::m_bShowWork, 1, true},
    };
    for (const Case& c : cases) {
        Generator set;
        Values v;
        v.*c.member = c.value;
        if (c.taken) {
            areaLoad(set, areaOwnPart(1, v));
            EXPECT_TRUE(set.savedOptions() == v) << c.value;
        } else {
            EXPECT_THROW(areaLoad(set, areaOwnPart(1, v)), MArchiveValueOutOfRange) << c.value;
            EXPECT_TRUE(set.savedOptions() == Values()) << c.value;
            EXPECT_TRUE(set.liveOptions() == Values()) << c.value;
        }
    }
    Generator set;
    EXPECT_THROW(areaLoad(set, areaOwnPart(2, Values())), MLoadingFutureVersionException);
}

// The closed form at n = N is the summand added up over k = 1 .. N, and
// the sum form holds one standard sum per part.
TEST(AreaByLimitsTest, ClosedFormSumsAddUpTheSummand)
{
    const struct
    {
        const char* summand;
        int sums;
    } cases[] = {
        {"18k", 1},
        {"7", 1},
        {"27k^2/n^3", 1},
        {"8k^3/n^4 + 6/n", 2},
        {"15/n + 36k/n^2 + 54k^2/n^3", 3},
        {"(2n + 1)k/n^2 - 3k^2/n^3", 2},
        {"(54k^2 + 36k n + 15n^2)/n^3", 3},
        {"k^3 - 2k^2 + k - 5", 4},
    };
    for (const auto& c : cases) {
        MExpression summand(c.summand);
        MExpression sumForm;
        MExpression closedForm;
        ASSERT_TRUE(closedformsums::closedFormSum(summand, sumForm, closedForm)) << c.summand;
        for (double n : {1.0, 2.0, 5.0, 9.0}) {
            double direct = 0.0;
            for (int k = 1; k <= int(n); ++k)
                direct += valueAtKN(summand, k, n);
            EXPECT_NEAR(valueAtKN(closedForm, 0, n), direct, 1e-9 * std::max(1.0, std::fabs(direct)))
                << c.summand << " at n = " << n;
        }
        int sums = 0;
        const std::function<void(const MExpression&)> count = [&](const MExpression& e) {
            if (e.kind() == ExpressionSummation)
                ++sums;
            for (const MExpression* child : e.childArray())
                count(*child);
        };
        count(sumForm);
        EXPECT_EQ(sums, c.sums) << c.summand << ": " << textOf(sumForm);
        EXPECT_FALSE(closedForm.containsKind(ExpressionSummation)) << c.summand;
    }
}

TEST(AreaByLimitsTest, ClosedFormSumsRefusePowersAboveThreeAndLeaveTheOutputs)
{
    for (const char* text : {"k^4", "3k + k^4/n^5", "2^k", "1/k"}) {
        MExpression sumForm("x");
        MExpression closedForm("y");
        EXPECT_FALSE(closedformsums::closedFormSum(MExpression(text), sumForm, closedForm)) << text;
        EXPECT_EQ(textOf(sumForm), "x") << text;
        EXPECT_EQ(textOf(closedForm), "y") << text;
    }
    for (int power = 0; power <= 3; ++power) {
        const MExpression sum = closedformsums::standardSum(power);
        ASSERT_NE(sum.summation(), nullptr);
        MExpression expanded;
        // The closed form agrees with the sum written out for n = 6.
        MSummation six(*sum.summation()->index(), MExpression(6), *sum.summation()->summand());
        ASSERT_TRUE(six.expand(expanded, MExpression::CommandSimplify, false));
        EXPECT_DOUBLE_EQ(constantValue(expanded), valueAtKN(closedformsums::standardClosedForm(power), 0, 6))
            << power;
    }
}

// Every step of the ladder is reached, each result is positive and none is
// the value itself; a negative result is turned positive. Other modes
// leave the value alone.
TEST(AreaByLimitsTest, TheWrongValueLadderMovesTheValueAndKeepsItPositive)
{
    std::set<double> reached;
    forSeeds(400, [&](int) {
        MExpression value(5);
        ASSERT_TRUE(wrongvalueladder::makeWrongValue(value, 0));
        const double v = constantValue(value);
        EXPECT_GT(v, 0.0);
        EXPECT_NE(v, 5.0);
        reached.insert(std::round(v * 6) / 6);
    });
    const std::set<double> steps = {4, 6, 3, 7, 4.5, 5.5, 10, 15, std::round(16.0) / 3, std::round(14.0) / 3};
    std::set<double> rounded;
    for (double step : steps)
        rounded.insert(std::round(step * 6) / 6);
    EXPECT_EQ(reached, rounded);

    forSeeds(60, [&](int) {
        MExpression small = MExpression(1) / MExpression(4);
        ASSERT_TRUE(wrongvalueladder::makeWrongValue(small, 0));
        EXPECT_GT(constantValue(small), 0.0) << textOf(small);
    });
    MExpression kept(5);
    EXPECT_FALSE(wrongvalueladder::makeWrongValue(kept, 1));
    EXPECT_EQ(constantValue(kept), 5.0);
}

// The summand of each skill, against the sum of f at the points it names:
// the whole length times k for the plain sum, the right ends for the upper
// sum and the area, the left ends for the lower sum. The closed form
// agrees with the summand for small n and, for the limits, goes to the
// integral.
TEST(AreaByLimitsTest, EverySkillSumsFAtItsPointsAndTheLimitIsTheArea)
{
    const struct
    {
        const char* f;
        int coefficient;
        int power;
        int constant;
        const char* antiderivative;
        int a;
        int b;
    } functions[] = {
        {"2x", 2, 1, 0, "xx", 0, 3},
        {"2x^2+3", 2, 2, 3, "2x^3/3+3x", 1, 5},
        {"x^3+4", 1, 3, 4, "x^4/4+4x", 0, 2},
        {"3x+6", 3, 1, 6, "3x^2/2+6x", 2, 9},
        {"x^2", 1, 2, 0, "x^3/3", 3, 4},
    };
    for (const auto& fn : functions) {
        for (int skill = 0; skill <= 4; ++skill) {
            Generator::Problem problem;
            problem.skill = skill;
            Generator::setFunction(problem, fn.coefficient, fn.power, fn.constant);
            ASSERT_TRUE(problem.f == MExpression(fn.f)) << textOf(problem.f);
            problem.a = MExpression(fn.a);
            problem.b = MExpression(fn.b);
            Generator::Sums sums;
            ASSERT_TRUE(Generator::buildSums(problem, sums)) << fn.f << " skill " << skill;
            EXPECT_FALSE(textOf(sums.d).empty());
            const double length = fn.b - fn.a;
            for (int n : {1, 3, 7}) {
                double wanted = 0.0;
                for (int k = 1; k <= n; ++k) {
                    double x = fn.a + length * k / n;
                    double width = length / n;
                    if (skill == Generator::SkillSum) {
                        x = fn.a + length * k;
                        width = length;
                    } else if (skill == Generator::SkillLowerSum) {
                        x = fn.a + length * (k - 1) / n;
                    }
                    wanted += definedValueAt(problem.f, x) * width;
                    EXPECT_NEAR(valueAtKN(sums.d, k, n), definedValueAt(problem.f, x) * width, 1e-9)
                        << fn.f << " skill " << skill;
                }
                EXPECT_NEAR(valueAtKN(sums.s2, 0, n), wanted, 1e-9 * std::max(1.0, wanted)) << fn.f << " " << skill;
                EXPECT_NEAR(valueAtKN(sums.s3, 0, n), wanted, 1e-9 * std::max(1.0, wanted)) << fn.f << " " << skill;
            }
            if (skill != Generator::SkillSum) {
                const MExpression antiderivative(fn.antiderivative);
                const double area =
                    definedValueAt(antiderivative, fn.b) - definedValueAt(antiderivative, fn.a);
                EXPECT_NEAR(valueAtKN(sums.s3, 0, 1e7), area, 1e-4 * area) << fn.f << " skill " << skill;
            }
            // n is only the upper bound of the plain sum.
            EXPECT_EQ(sums.d.containsVariable('n'), skill != Generator::SkillSum) << textOf(sums.d);
        }
    }
    // With f = 2x and b = 3 the plain sum is Σ 18k, which is 9n² + 9n.
    Generator::Problem problem;
    Generator::setFunction(problem, 2, 1, 0);
    problem.a = MExpression(0);
    problem.b = MExpression(3);
    Generator::Sums sums;
    ASSERT_TRUE(Generator::buildSums(problem, sums));
    EXPECT_TRUE(sums.d == MExpression("18k")) << textOf(sums.d);
    EXPECT_TRUE(sums.s3 == MExpression("9n^2+9n")) << textOf(sums.s3);
}

// The functions are the kinds asked for, one term or two; the intervals
// start at 0 for the sums and limits and as the option says for the
// areas; the right end is at most 9 further and keeps f under 14.1.
TEST(AreaByLimitsTest, FunctionsAndIntervalsFollowTheOptions)
{
    struct Case
    {
        int skill;
        int start;
        int terms;
        int linear;
        int quadratic;
        int cubic;
        std::set<int> starts;
    };
    const Case cases[] = {
        {0, 1, 0, 1, 0, 0, {0}},       {1, 2, 1, 0, 1, 0, {0}},       {2, 1, 2, 1, 1, 1, {1, 2, 3}},
        {3, 0, 1, 0, 0, 1, {0}},       {4, 2, 2, 1, 1, 0, {0, 1, 2, 3}}, {2, 0, 0, 0, 0, 0, {0}},
    };
    for (const Case& c : cases) {
        Generator set;
        Values v;
        v.m_nSkill = c.skill;
        v.m_nStartAtZero = c.start;
        v.m_nNumberOfTerms = c.terms;
        v.m_bLinear = c.linear;
        v.m_bQuadratic = c.quadratic;
        v.m_bCubic = c.cubic;
        ASSERT_TRUE(set.setOptionValues(v));
        set.pushOptions();
        std::set<int> starts;
        std::set<int> termCounts;
        std::set<int> degrees;
        forSeeds(60, [&](int) {
            Generator::Problem problem;
            problem.skill = c.skill;
            set.drawFunction(problem);
            ASSERT_TRUE(set.drawInterval(problem)) << textOf(problem.f);
            const int a = int(constantValue(problem.a));
            const int b = int(constantValue(problem.b));
            starts.insert(a);
            EXPECT_GE(b - a, 1);
            EXPECT_LE(b - a, 9);
            EXPECT_LT(definedValueAt(problem.f, b), 14.1);
            termCounts.insert(problem.f.kind() == ExpressionSum ? 2 : 1);
            degrees.insert(problem.f.degree());
            // F' = f.
            for (double x : {0.5, 2.0}) {
                EXPECT_NEAR(definedValueAt(derivativeOf(problem.antiderivative), x), definedValueAt(problem.f, x),
                            1e-9);
            }
        });
        EXPECT_EQ(starts, c.starts) << "skill " << c.skill << " start " << c.start;
        const std::set<int> wantedTerms = c.terms == 0 ? std::set<int>{1} : c.terms == 1 ? std::set<int>{2}
                                                                                       : std::set<int>{1, 2};
        EXPECT_EQ(termCounts, wantedTerms) << c.terms;
        std::set<int> wantedDegrees;
        if (c.linear || (!c.quadratic && !c.cubic))
            wantedDegrees.insert(1);
        if (c.quadratic)
            wantedDegrees.insert(2);
        if (c.cubic)
            wantedDegrees.insert(3);
        EXPECT_EQ(degrees, wantedDegrees);
    }
}

// A function too high at every right end gives the interval up after the
// bounded draws, each counted.
TEST(AreaByLimitsTest, AnIntervalThatCannotFitIsGivenUpAfterItsBoundedDraws)
{
    Generator set;
    Generator::Problem problem;
    problem.skill = Generator::SkillUpperSum;
    Generator::setFunction(problem, 1, 3, 20);
    int rejected = 0;
    EXPECT_FALSE(set.drawInterval(problem, &rejected));
    EXPECT_EQ(rejected, Generator::kMaxIntervalDraws);
}

// The shape of each skill's question: the prompt, the number of lines of
// the answer with and without the work, the wrong choices' lines, their
// values positive and distinct, the spacing.
TEST(AreaByLimitsTest, AnswersCarryTheWorkOnRequestAndWrongChoicesDiffer)
{
    struct Case
    {
        int skill;
        int showWork;
        int answerLines;
        bool blanks;
    };
    const Case cases[] = {
        {0, 0, 1, false}, {1, 0, 1, false}, {2, 0, 1, false}, {3, 0, 1, false}, {4, 0, 1, false},
        {0, 1, 3, false}, {1, 1, 4, false}, {2, 1, 6, true},  {3, 1, 6, true},  {4, 1, 6, true},
    };
    for (const Case& c : cases) {
        for (int multipleChoice : {0, 1}) {
            Generator set;
            Values v;
            v.m_nSkill = c.skill;
            v.m_bShowWork = c.showWork;
            v.m_nQuestionType = multipleChoice;
            v.m_nStartAtZero = 2;
            ASSERT_TRUE(set.setOptionValues(v));
            set.pushOptions();
            threadSrand(uint32_t(31 + c.skill));
            for (int i = 0; i < 6; ++i) {
                std::unique_ptr<MExpQuestion> question = set.generateQuestion();
                ASSERT_NE(question, nullptr);
                const std::string prompt = areaText(question->prompt());
                EXPECT_EQ(prompt.find(std::string(90, ' ')) != std::string::npos, c.blanks) << prompt;
                EXPECT_EQ(prompt.find("sum from") != std::string::npos, c.skill <= 1) << prompt;
                EXPECT_EQ(prompt.find("lim") != std::string::npos, c.skill == 1) << prompt;
                EXPECT_EQ(prompt.find("[eval(f, x) = ") != std::string::npos, c.skill >= 2) << prompt;
                std::set<std::string> shown;
                for (int choice = 0; choice < 5; ++choice) {
                    MMathList list;
                    ASSERT_TRUE(question->choiceAt(choice, list));
                    const MVerticalList* lines = areaLines(list);
                    ASSERT_NE(lines, nullptr) << areaText(list);
                    const bool correct = choice == question->correctIndex();
                    EXPECT_EQ(lines->lineCount(), correct ? c.answerLines : 1 + c.showWork) << areaText(list);
                    const std::string text = areaText(list);
                    shown.insert(text);
                    // Values of areas are positive.
                    if (c.skill > 0 && !c.showWork) {
                        EXPECT_EQ(text.find('-'), std::string::npos) << text;
                    }
                }
                EXPECT_EQ(shown.size(), 5u);
                EXPECT_EQ(question->signature()[0], Generator::kTypeCode);
                EXPECT_EQ(question->signature()[4], 1);
                if (multipleChoice) {
                    EXPECT_EQ(question->spaceAfter(), Generator::kMultipleChoiceSpacing);
                } else {
                    EXPECT_GT(question->spaceAfter(), 1000 + 150 * c.answerLines);
                }
            }
            const std::string directions = set.effectiveDirections().data();
            EXPECT_EQ(directions, Generator::directionsFor(c.skill));
        }
    }
}

// A blank plane alone: the student's plane, the curve and bars on an
// overlay for the key, and the sketching sentence. With the function
// graph: curve and bars on the student's plane. The lower sum's bars stand
// on the left ends, the others' (the sums and limits too) on the right.
TEST(AreaByLimitsTest, ThePlanesAndBarsFollowTheOptions)
{
    struct Case
    {
        int skill;
        int blank;
        int function;
        bool work;
        bool answer;
        const char* bars;
    };
    const Case cases[] = {
        {2, 0, 0, false, false, nullptr},
        {2, 1, 0, true, true, "right-endpoint rectangles"},
        {3, 1, 0, true, true, "left-endpoint rectangles"},
        {4, 1, 1, true, false, "right-endpoint rectangles"},
        {3, 1, 1, true, false, "left-endpoint rectangles"},
        // Stored sets of sums or limits with a plane: right-endpoint sums.
        {0, 1, 0, true, true, "right-endpoint rectangles"},
        {1, 1, 1, true, false, "right-endpoint rectangles"},
    };
    for (const Case& c : cases) {
        Generator set;
        Values v;
        v.m_nSkill = c.skill;
        v.m_bBlankGraph = c.blank;
        v.m_bGraphOfFunction = c.function;
        ASSERT_TRUE(set.setOptionValues(v));
        set.pushOptions();
        threadSrand(5);
        std::unique_ptr<MExpQuestion> question = set.generateQuestion();
        ASSERT_NE(question, nullptr);
        EXPECT_EQ(question->workShape() != nullptr, c.work);
        EXPECT_EQ(question->answerShape() != nullptr, c.answer);
        const std::string directions = set.effectiveDirections().data();
        EXPECT_EQ(directions.find("  You may use the provided graph to sketch the curve.") != std::string::npos,
                  c.blank && !c.function)
            << directions;
        if (c.bars) {
            const auto* plane = dynamic_cast<const MGeometryGraph*>(c.function ? question->workShape()
                                                                               : question->answerShape());
            ASSERT_NE(plane, nullptr);
            const std::string text = plane->showingText().data();
            EXPECT_NE(text.find(c.bars), std::string::npos) << text;
            }
    }
}

class AreaByLimitsPanelTest : public paneltest::PanelFixture<Generator>
{
protected:
    void SetUp() override
    {
        panel().updateData(false);
        panel().optionsChanged();
    }
};

const std::initializer_list<const char*> kAreaFunctions = {"IDC_CHECK_LINEAR", "IDC_CHECK_QUADRATIC",
                                                           "IDC_CHECK_CUBIC"};
const std::initializer_list<const char*> kAreaTerms = {"radioButton_OneTerm", "radioButton_TwoTerms",
                                                       "radioButton_EitherTerms"};
const std::initializer_list<const char*> kAreaStarts = {"radioButtonYesStartZero", "radioButtonNoStartZero",
                                                        "radioButtonEitherStartZero"};
const std::initializer_list<const char*> kAreaSkills = {"radioButtonSum", "radioButtonLimit",
                                                        "IDC_RADIO_CIRCUMSCRIBED", "IDC_RADIO_INSCRIBED"};
const std::initializer_list<const char*> kAreaGraphs = {"IDC_CHECK_GRAPH", "IDC_CHECK_SHADE"};

TEST_F(AreaByLimitsPanelTest, TheSkillsEnableTheGraphsAndTheStartAsTheyUseThem)
{
    EXPECT_EQ(states(kAreaSkills), "1000");
    EXPECT_EQ(states(kAreaGraphs), "--");
    EXPECT_EQ(states(kAreaStarts), "X--");
    struct Step
    {
        const char* choose;
        bool checked;
        const char* graphs;
        const char* starts;
    };
    const Step steps[] = {
        {"IDC_RADIO_CIRCUMSCRIBED", true, "0-", "100"},
        {"IDC_CHECK_GRAPH", true, "10", "100"},
        {"IDC_CHECK_SHADE", true, "11", "100"},
        {"radioButtonEitherStartZero", true, "11", "001"},
        // The lower sum always starts at zero, and locks the start.
        {"IDC_RADIO_INSCRIBED", true, "11", "X--"},
        {"IDC_RADIO_CIRCUMSCRIBED", true, "11", "100"},
        {"IDC_CHECK_GRAPH", false, "0-", "100"},
        {"IDC_CHECK_GRAPH", true, "10", "100"},
        {"IDC_CHECK_SHADE", true, "11", "100"},
        // The evaluations clear both graph boxes and lock the start.
        {"radioButtonLimit", true, "--", "X--"},
        {"IDC_RADIO_CIRCUMSCRIBED", true, "0-", "100"},
        {"radioButtonSum", true, "--", "X--"},
    };
    for (const Step& step : steps) {
        choose(step.choose, step.checked);
        EXPECT_EQ(states(kAreaGraphs), step.graphs) << step.choose;
        EXPECT_EQ(states(kAreaStarts), step.starts) << step.choose;
    }
    EXPECT_EQ(panel().m_bBlankGraph, 0);
    EXPECT_EQ(panel().m_bGraphOfFunction, 0);
    EXPECT_EQ(panel().m_nStartAtZero, 0);
}

TEST_F(AreaByLimitsPanelTest, ClearingTheLastFunctionTicksLinear)
{
    choose("IDC_CHECK_CUBIC");
    choose("IDC_CHECK_LINEAR", false);
    choose("IDC_CHECK_QUADRATIC", false);
    EXPECT_EQ(states(kAreaFunctions), "001");
    choose("IDC_CHECK_CUBIC", false);
    EXPECT_EQ(states(kAreaFunctions), "100");
    EXPECT_EQ(panel().m_bLinear, 1);
}

// The presets set the skill, linear and quadratic functions of two terms
// from zero, and leave the format, the graphs (which the evaluations then
// clear) and the work lines.
TEST_F(AreaByLimitsPanelTest, ThePresetsSetTheirFieldsAndLeaveTheFormatGraphsAndWork)
{
    struct Case
    {
        const char* preset;
        const char* skills;
        const char* graphs;
        int skill;
    };
    for (const Case& c : {Case{"hard", "0010", "11", 2}, Case{"easy", "1000", "--", 0},
                          Case{"medium", "0100", "--", 1}}) {
        choose("multipleChoice");
        choose("IDC_RADIO_CIRCUMSCRIBED");
        choose("IDC_CHECK_GRAPH");
        choose("IDC_CHECK_SHADE");
        choose("IDC_CHECK_CUBIC");
        choose("IDC_CHECK_LINEAR", false);
        choose("radioButton_OneTerm");
        choose("radioButtonNoStartZero");
        panel().m_bShowWork = 1;
        click(c.preset);
        EXPECT_EQ(states(kAreaSkills), c.skills) << c.preset;
        EXPECT_EQ(states(kAreaFunctions), "110") << c.preset;
        EXPECT_EQ(states(kAreaTerms), "010") << c.preset;
        EXPECT_EQ(states(kAreaStarts).substr(0, 1), c.skill == 2 ? "1" : "X") << c.preset;
        EXPECT_EQ(states(kAreaGraphs), c.graphs) << c.preset;
        EXPECT_EQ(states({"multipleChoice"}), "1") << c.preset;
        EXPECT_EQ(panel().m_nSkill, c.skill);
        EXPECT_EQ(panel().m_nStartAtZero, 0);
        EXPECT_EQ(panel().m_bShowWork, 1);
    }
}

// A stored set of skill 4 (no button) shows the evaluation of a sum, which
// the panel's field then holds: accepting the panel stores it, cancelling
// keeps the stored skill. The work lines, without a control, stay.
TEST_F(AreaByLimitsPanelTest, AStoredSkillWithoutAButtonIsKeptUnlessThePanelIsAccepted)
{
    for (bool accept : {false, true}) {
        Values v;
        v.m_nSkill = 4;
        v.m_bShowWork = 1;
        ASSERT_TRUE(m_set.setOptionValues(v));
        m_set.pushOptions();
        panel().updateData(false);
        panel().optionsChanged();
        EXPECT_EQ(states(kAreaSkills), "1000");
        EXPECT_EQ(panel().m_nSkill, 0);
        if (accept)
            ASSERT_TRUE(m_set.pullOptions());
        else
            m_set.pushOptions();
        EXPECT_EQ(m_set.savedOptions().m_nSkill, accept ? 0 : 4);
        EXPECT_EQ(m_set.savedOptions().m_bShowWork, 1);
    }
}

TEST_F(AreaByLimitsPanelTest, TheFormNamesItsControlsAndTexts)
{
    EXPECT_EQ(panel().windowTitle(), QStringLiteral("Area Under a Curve by Limit of Sums"));
    const std::pair<const char*, const char*> texts[] = {
        {"IDC_CHECK_CUBIC", "Cubic"},
        {"radioButtonEitherStartZero", "Either"},
        {"IDC_CHECK_SHADE", "Provide graph of the function"},
        {"radioButtonLimit", "Evaluate limit of sum as n goes to infinity"},
        {"IDC_RADIO_INSCRIBED", "Lower sum (always left endpoint)"},
    };
    for (const auto& [name, text] : texts)
        EXPECT_EQ(button(name)->text(), QLatin1String(text)) << name;
    QStringList names;
    paneltest::collectRecordNames(panel().form(), names);
    for (const char* name : {"groupBox_Options", "groupBox", "groupBox_2", "groupBox_3", "groupBox_Complexity",
                             "label_37", "label"})
        EXPECT_TRUE(names.contains(QLatin1String(name))) << name;
}

} // namespace areabylimitstest
