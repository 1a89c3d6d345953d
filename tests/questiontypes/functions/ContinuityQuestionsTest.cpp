// The continuity type's answers, prompts and wrong choices, built from
// problems made by hand, and the choices of generated questions.

#include "core/RandomHelpers.h"
#include "model/MExpQuestion.h"
#include "platform/ThreadRandom.h"
#include "questiontypes/functions/MContinuityPCGenerator.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>

namespace {

using Values = MContinuityPCOptionValues;
using Generator = MContinuityPCGenerator;
using Family = MContinuityPCLocations::Family;

Generator::Problem piecewiseProblem(const char* notation, int kind)
{
    Generator::Problem problem;
    problem.variable = MExpression("x");
    problem.display = MExpression(0);
    problem.kind = kind;
    EXPECT_EQ(problem.piecewise.parse(CString(notation)), 1);
    return problem;
}

Generator::Problem formulaProblem(const char* formula, int kind)
{
    Generator::Problem problem;
    problem.variable = MExpression("x");
    problem.display = MExpression(formula);
    problem.kind = kind;
    return problem;
}

// A set whose live options are `values`.
void useOptions(Generator& set, const Values& values)
{
    ASSERT_TRUE(set.setOptionValues(values));
    set.pushOptions();
}

QString typed(const MMathList& list)
{
    return list.typedText().toQString();
}

// What a choice's text states: (family, value) for every discontinuity it
// names, by either name of its kind; nothing for "Continuous".
std::set<std::pair<char, std::string>> stated(const QString& text)
{
    static const QRegularExpression line(
        QStringLiteral("(Jump|Step|Removable|Point|Essential|Infinite|Oscillating) discontinuit(?:y|ies) at:? "
                       "((?:\\[x\\] = \\[[^\\]]+\\](?:, )?)+)"));
    static const QRegularExpression value(QStringLiteral("\\[x\\] = \\[([^\\]]+)\\]"));
    std::set<std::pair<char, std::string>> result;
    auto it = line.globalMatch(text);
    while (it.hasNext()) {
        const QRegularExpressionMatch match = it.next();
        const QString name = match.captured(1);
        const char family = (name == QLatin1String("Jump") || name == QLatin1String("Step"))           ? 'J'
                            : (name == QLatin1String("Removable") || name == QLatin1String("Point")) ? 'R'
                            : name == QLatin1String("Oscillating")                                   ? 'O'
                                                                                                     : 'I';
        auto values = value.globalMatch(match.captured(2));
        while (values.hasNext())
            result.insert({family, values.next().captured(1).toStdString()});
    }
    return result;
}

TEST(ContinuityQuestionsTest, EachKindIsAnsweredUnderTheNameTheOptionsSet)
{
    struct Case
    {
        const char* formula;
        std::vector<std::pair<Family, int>> locations;
        int jump, step, removable, point, essential, infinite;
        const char* answer;
    };
    const Case cases[] = {
        {"(x+1)/((x+1)(x-3))", {{Family::Removable, -1}, {Family::Infinite, 3}}, 1, 0, 1, 0, 0, 1,
         "Removable discontinuity at [x] = [-1]\r\nInfinite discontinuity at [x] = [3]"},
        {"(x+1)/((x+1)(x-3))", {{Family::Removable, -1}, {Family::Infinite, 3}}, 1, 0, 0, 1, 1, 0,
         "Point discontinuity at [x] = [-1]\r\nEssential discontinuity at [x] = [3]"},
        {"1/((x+1)(x-4))", {{Family::Infinite, -1}, {Family::Infinite, 4}}, 1, 0, 1, 0, 0, 1,
         "Infinite discontinuities at [x] = [-1], [x] = [4]"},
        {"xx+1", {}, 1, 0, 1, 0, 0, 1, "Continuous"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer);
        Generator set;
        Values values;
        values.m_nComplexity = Values::Classify;
        values.m_bJump = c.jump;
        values.m_bStep = c.step;
        values.m_bRemovable = c.removable;
        values.m_bPoint = c.point;
        values.m_bEssential = c.essential;
        values.m_bInfinite = c.infinite;
        useOptions(set, values);
        Generator::Problem problem = formulaProblem(c.formula, Generator::KindInfinite);
        for (const auto& [family, at] : c.locations)
            problem.locations.add(family, MExpression(at));
        Generator::Answer answer;
        ASSERT_TRUE(set.buildAnswer(problem, answer));
        EXPECT_EQ(typed(answer.list), QLatin1String(c.answer));
        EXPECT_TRUE(answer.stated.sameAs(problem.locations));
    }
}

TEST(ContinuityQuestionsTest, AJumpIsAnsweredAsAJumpOrAStep)
{
    for (int step : {0, 1}) {
        Generator set;
        Values values;
        values.m_nComplexity = Values::Classify;
        values.m_bJump = 1 - step;
        values.m_bStep = step;
        useOptions(set, values);
        Generator::Problem problem =
            piecewiseProblem("[piecewise function [x+1] if [x <= 2], [xx] if [x > 2]]", Generator::KindJump);
        problem.locations.add(Family::Jump, MExpression(2));
        Generator::Answer answer;
        ASSERT_TRUE(set.buildAnswer(problem, answer));
        EXPECT_EQ(typed(answer.list),
                  step ? QLatin1String("Step discontinuity at [x] = [2]") : QLatin1String("Jump discontinuity at [x] = [2]"));
    }
}

// Intervals: closed at a jump on the side whose one-sided limit is the
// function's value there.
TEST(ContinuityQuestionsTest, TheIntervalsAreClosedAtAJumpOnTheSideThatHasTheValue)
{
    struct Case
    {
        const char* notation;
        const char* intervals;
    };
    const Case cases[] = {
        {"[piecewise function [x+1] if [x <= 2], [xx] if [x > 2]]", "([-1 * INFINITY], [2]], ([2], [INFINITY])"},
        {"[piecewise function [x+1] if [x < 2], [xx] if [x >= 2]]", "([-1 * INFINITY], [2]), \\[[2], [INFINITY])"},
        {"[piecewise function [x+1] if [x < 2], [7] if [x = 2], [xx] if [x > 2]]",
         "([-1 * INFINITY], [2]), ([2], [INFINITY])"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.notation);
        Generator set;
        Values values;
        values.m_nComplexity = Values::Intervals;
        useOptions(set, values);
        Generator::Problem problem = piecewiseProblem(c.notation, Generator::KindJump);
        problem.locations.add(Family::Jump, MExpression(2));
        Generator::Answer answer;
        ASSERT_TRUE(set.buildAnswer(problem, answer));
        EXPECT_EQ(typed(answer.list), QLatin1String(c.intervals));
    }
    // Other locations are open on both sides, in ascending order; none at
    // all is the whole line.
    Generator set;
    Values values;
    values.m_nComplexity = Values::Intervals;
    useOptions(set, values);
    Generator::Problem problem = formulaProblem("(x+1)/((x+1)(x-3))", Generator::KindRemovable);
    problem.locations.add(Family::Infinite, MExpression(3));
    problem.locations.add(Family::Removable, MExpression(-1));
    Generator::Answer answer;
    ASSERT_TRUE(set.buildAnswer(problem, answer));
    EXPECT_EQ(typed(answer.list), QLatin1String("([-1 * INFINITY], [-1]), ([-1], [3]), ([3], [INFINITY])"));
    problem.locations.clear();
    ASSERT_TRUE(set.buildAnswer(problem, answer));
    EXPECT_EQ(typed(answer.list), QLatin1String("([-1 * INFINITY], [INFINITY])"));
}

TEST(ContinuityQuestionsTest, AtGivenPointsThePromptNamesTheLocationsInAscendingOrder)
{
    Generator set;
    Values values;
    values.m_nComplexity = Values::AtGivenPoints;
    useOptions(set, values);
    Generator::Problem problem = formulaProblem("(x-3)/((x-3)(x+1))", Generator::KindRemovable);
    problem.locations.add(Family::Removable, MExpression(3));
    problem.locations.add(Family::Infinite, MExpression(-1));
    Generator::Answer answer;
    ASSERT_TRUE(set.buildAnswer(problem, answer));
    EXPECT_EQ(typed(answer.list), QLatin1String("Removable discontinuity at [x] = [3]\r\nInfinite discontinuity at [x] = [-1]"));
    const QString prompt = typed(set.buildPrompt(problem, answer));
    EXPECT_TRUE(prompt.endsWith(QLatin1String(";  at [x] = [-1] and [x] = [3]"))) << prompt.toStdString();

    // A continuous rational function of the removable kind is asked about
    // at its location 0.
    Generator::Problem continuous = formulaProblem("(x+1)/(xx+x+1)", Generator::KindRemovable);
    continuous.h = MExpression(0);
    ASSERT_TRUE(set.buildAnswer(continuous, answer));
    EXPECT_EQ(typed(answer.list), QLatin1String("Continuous at [x] = [0]"));
}

// The draw of a point to ask about is bounded: a continuous function with
// no value near the axis in [-5, 5] fails its question instead of hanging.
TEST(ContinuityQuestionsTest, AContinuousFunctionWithoutAUsablePointFailsItsBuild)
{
    Generator set;
    Values values;
    values.m_nComplexity = Values::AtGivenPoints;
    useOptions(set, values);
    const Generator::Problem problem = formulaProblem("xxxx+100", Generator::KindClearlyContinuous);
    Generator::Answer answer;
    threadSrand(5);
    EXPECT_FALSE(set.buildAnswer(problem, answer));
}

// The wrong-choice loop is bounded: when fewer than four wrong statements
// can be made, the build gives up.
TEST(ContinuityQuestionsTest, WrongChoicesThatCannotBeFoundFailTheBuild)
{
    Generator set;
    Values values;
    values.m_nComplexity = Values::AtGivenPoints;
    useOptions(set, values);
    const Generator::Problem problem = formulaProblem("1/(x-2)", Generator::KindInfinite);
    // An answer worded as a jump that states a hole: with both refused,
    // only three of the five statements at the point are left.
    Generator::Answer answer;
    answer.stated.add(Family::Removable, MExpression(2));
    answer.asked = {MExpression(2)};
    threadSrand(9);
    MExpQuestion fresh;
    // Choice 0 reads as the jump statement.
    Generator::Candidate jump;
    for (int i = 0; i < 200 && stated(typed(jump.list)).empty(); ++i) {
        Generator::Candidate c = set.makeCandidate(problem, answer, 1);
        if (typed(c.list).startsWith(QLatin1String("Jump")))
            jump = c;
    }
    ASSERT_FALSE(typed(jump.list).isEmpty());
    fresh.setChoice(0, jump.list, true);
    EXPECT_FALSE(set.addWrongChoices(problem, answer, fresh));
}

// The set of every preset: no wrong choice states the answer's
// discontinuities, under whatever name or wording, nor those of another
// choice, and every choice is worded as the answer is.
TEST(ContinuityQuestionsTest, NoWrongChoiceStatesTheAnswersDiscontinuities)
{
    struct Case
    {
        int complexity;
        int jump, step;
    };
    // All kind flags off draws jumps worded "Step" in the answers, while a
    // wrong choice words a jump by the Step flag.
    const Case cases[] = {{0, 1, 0}, {1, 1, 0}, {1, 0, 1}, {0, 0, 0}, {1, 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.complexity << " " << c.jump << c.step);
        Generator set;
        Values values;
        values.m_nComplexity = c.complexity;
        values.m_bJump = c.jump;
        values.m_bStep = c.step;
        if (!c.jump && !c.step)
            values.m_bRemovable = values.m_bInfinite = values.m_bTrickyContinuous = values.m_bClearlyContinuous = 0;
        useOptions(set, values);
        threadSrand(20261219);
        for (int i = 0; i < 60; ++i) {
            std::unique_ptr<MExpQuestion> question = set.generateQuestion();
            ASSERT_NE(question, nullptr);
            const QString answerText = typed(*question->choice(question->correctIndex()));
            const auto answer = stated(answerText);
            std::vector<std::set<std::pair<char, std::string>>> seen{answer};
            for (int k = 0; k < 5; ++k) {
                if (k == question->correctIndex())
                    continue;
                const QString text = typed(*question->choice(k));
                // A wording of their own would mark the wrong choices.
                EXPECT_FALSE(text.contains(QStringLiteral(" at: "))) << text.toStdString();
                const auto choice = stated(text);
                for (const auto& earlier : seen) {
                    EXPECT_NE(choice, earlier) << text.toStdString() << " | answer " << answerText.toStdString();
                }
                seen.push_back(choice);
            }
        }
    }
}

} // namespace
