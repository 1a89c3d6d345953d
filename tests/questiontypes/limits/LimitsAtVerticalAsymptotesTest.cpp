// The vertical-asymptote limit type: its record, its panel's rules and
// presets, and the limits its problems and questions state.

#include "catalog/RationalForms.h"
#include "core/CArchive.h"
#include "core/MException.h"
#include "math/display/MMathList.h"
#include "model/MExpQuestion.h"
#include "platform/ThreadRandom.h"
#include "questiontypes/limits/DiscontinuityLimitParts.h"
#include "questiontypes/limits/MLimitsAtVerticalAsymptotesZPCGenerator.h"
#include "support/ArchiveTestSupport.h"
#include "support/PanelTestFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <set>
#include <string>

namespace verticalasymptotestest {

using Generator = MLimitsAtVerticalAsymptotesZPCGenerator;
using Values = MLimitsAtVerticalAsymptotesZPCOptionValues;

// Compared with the typed text of a choice, so it has to match the generator's wording down to the
// full stop.
const std::string kNoLimit = "Does not exist.";

// The blank-graph flag is 1 and the function-graph flag 0, so a reader that takes one for the
// other gives a different set of options. The kind flags differ too, rational off and
// trigonometric on, which also leaves one kind to ask about.
Values distinctOptions()
{
    Values values;
    values.m_bMultipleChoice = 1;
    values.m_nReserved = -12;
    values.m_strCoefficientLimit = CString("4");
    values.m_bHalfPoints = 1;
    values.m_bBlankGraph = 1;
    values.m_nSides = 1;
    values.m_nDistractors = 2;
    values.m_bRational = 0;
    values.m_bTrigonometric = 1;
    values.m_bFunctionGraph = 0;
    return values;
}

// Writes the options' part of a record by hand, apart from the generator's own code, so that the
// tests pin the byte order. A change to the stored order has to be made here as well. A schema 1
// record comes out one int shorter than a schema 2 record of the same values.
QByteArray ownPart(int32_t schema, const Values& v)
{
    return storeToBytes([&](CArchive& ar) {
        ar.writeInt(schema);
        ar.writeInt(v.m_bMultipleChoice);
        ar.writeInt(v.m_nReserved);
        ar.writeString(v.m_strCoefficientLimit);
        for (int value : {v.m_bHalfPoints, v.m_bBlankGraph, v.m_nSides, v.m_nDistractors, v.m_bRational,
                          v.m_bTrigonometric})
            ar.writeInt(value);
        if (schema >= 2)
            ar.writeInt(v.m_bFunctionGraph);
    });
}

// Puts a hand-made options part in place of the set's own. The set's record ends with the same
// bytes that settingsFingerprint returns, so cutting that many bytes leaves what is stored ahead
// of the options, and the new part goes on the end. The check is an EXPECT because the ASSERT
// macros need a function that returns void.
QByteArray withOwnPart(Generator& set, const QByteArray& own)
{
    QByteArray bytes = serializedBytes(set);
    const QByteArray current = set.settingsFingerprint();
    EXPECT_TRUE(bytes.endsWith(current));
    return bytes.left(bytes.size() - current.size()) + own;
}

// The bytes come by value because the archive wants a pointer to an array it may modify; callers
// can then pass constants and temporaries. The Load mode is what makes serialize read instead of
// write. Exceptions from the read pass through to the caller, which the refusal test relies on.
void load(Generator& set, QByteArray bytes)
{
    CArchive ar(&bytes, CArchive::Load);
    set.serialize(ar);
}

std::string typed(const MMathList& list)
{
    return list.typedText().toQString().toStdString();
}

// A failed evaluation and an infinite or NaN result both come back as nullopt, so a caller that
// has a value knows it is finite.
std::optional<double> valueOf(const MExpression& expression)
{
    double value = 0.0;
    if (!expression.evaluate(&value) || !std::isfinite(value))
        return std::nullopt;
    return value;
}

// Evaluates the function at the problem's point moved by offset. The letter x is fixed here, so
// the problem has to be built with x as its variable. The result is nullopt if the point has no
// finite value or the function has none there.
std::optional<double> valueNear(const Generator::Problem& problem, double offset)
{
    const std::optional<double> a = valueOf(problem.point);
    double value = 0.0;
    if (!a || !problem.function.evaluateAtValue(*a + offset, value, 'x') || !std::isfinite(value))
        return std::nullopt;
    return value;
}

TEST(LimitsAtVerticalAsymptotesRecordTest, TheRecordIsTheSchemaThenTheOptionsWithTheFunctionFlagLast)
{
    Generator set;
    ASSERT_TRUE(set.setOptionValues(distinctOptions()));
    EXPECT_TRUE(serializedBytes(set).endsWith(ownPart(2, distinctOptions())));
    Generator reopened;
    load(reopened, serializedBytes(set));
    // The hand-made record above proves the order in which options are written; this half proves
    // that they are read back in the same order.
    EXPECT_TRUE(reopened.savedOptions() == set.savedOptions());
}

TEST(LimitsAtVerticalAsymptotesRecordTest, ASchemaOneRecordTakesTheBlankGraphFlagForTheFunctionFlag)
{
    for (int graph : {0, 1}) {
        SCOPED_TRACE(graph);
        Values values = distinctOptions();
        values.m_bBlankGraph = graph;
        // Schema 1 writes no function flag, so this opposite value never reaches the archive. With
        // graph 1 the loaded flag must be 1 although the member here holds 0.
        values.m_bFunctionGraph = 1 - graph;
        Generator set;
        load(set, withOwnPart(set, ownPart(1, values)));
        EXPECT_EQ(set.savedOptions().m_bFunctionGraph, graph);
        // The flag written last and the reserved number near the start both come back, so the
        // shorter record is still read in step.
        EXPECT_EQ(set.savedOptions().m_bTrigonometric, 1);
        EXPECT_EQ(set.savedOptions().m_nReserved, -12);
    }
}

TEST(LimitsAtVerticalAsymptotesRecordTest, ANewerSchemaOrAnIntOutOfRangeIsRefusedLeavingTheOptions)
{
    // One option is chosen by a pointer to member and given the value under test; the rest of the
    // record keeps the distinct options. The future flag tells which of the two exceptions is due.
    struct Case
    {
        int32_t schema;
        int Values::*member;
        int value;
        bool future;
    };
    // The first row's 0 is an allowed number of sides, so that record can be refused for its
    // schema alone. The others sit outside a range: -1 and 3 for the numbered choices, and -1, 2
    // and 9 for flags. The last row shows that a schema 1 record gets the same range check.
    const Case cases[] = {
        {3, &Values::m_nSides, 0, true},           {2, &Values::m_nSides, -1, false},
        {2, &Values::m_nDistractors, 3, false},    {2, &Values::m_bRational, 2, false},
        {2, &Values::m_bTrigonometric, -1, false}, {2, &Values::m_bMultipleChoice, 2, false},
        {1, &Values::m_bBlankGraph, 9, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.schema << " " << c.value);
        Generator set;
        // Taken before the load, so that values read ahead of the refused one can be shown not to
        // have stayed in the set.
        const QByteArray before = set.settingsFingerprint();
        Values values = distinctOptions();
        values.*c.member = c.value;
        const QByteArray bytes = withOwnPart(set, ownPart(c.schema, values));
        // EXPECT_THROW takes the exception type at compile time, so the two types need two
        // branches rather than a column in the table.
        if (c.future) {
            EXPECT_THROW(load(set, bytes), MLoadingFutureVersionException);
        } else {
            EXPECT_THROW(load(set, bytes), MArchiveValueOutOfRange);
        }
        EXPECT_EQ(set.settingsFingerprint(), before);
    }
}

// A stored limit below 1 once kept the non-zero point draws from ending.
TEST(LimitsAtVerticalAsymptotesRecordTest, ACoefficientLimitBelowOneIsClampedAndQuestionsStillCome)
{
    // These cover zero, a negative number, text that is no number, and a number too large for a
    // signed 64-bit integer.
    for (const char* stored : {"0", "-2", "", "x", "100000000000000000000"}) {
        SCOPED_TRACE(stored);
        Values values;
        values.m_strCoefficientLimit = CString(stored);
        values.m_nDistractors = Values::EitherPoints;
        values.m_nSides = Values::EitherSides;
        Generator set;
        load(set, withOwnPart(set, ownPart(2, values)));
        // The bound is worked out from the saved text with this type's limits. What is pinned is
        // the resulting range, 1 to 7, whichever step does the clamping.
        const int n = limitquestions::coefficientBoundOf(set.savedOptions().m_strCoefficientLimit,
                                                          discontinuitylimits::kCoefficientLimits);
        EXPECT_GE(n, 1);
        EXPECT_LE(n, 7);
        threadSrand(3);
        // Draws that could not end would show as a hanging test, not as a failed check. No
        // pushOptions is needed first, since the options came in through a load.
        for (int i = 0; i < 30; ++i) {
            ASSERT_NE(set.generateQuestion(), nullptr);
        }
    }
}

// At the asymptote the stated infinity is the sign of the function just
// beside it, two-sided "Does not exist." unless both sides agree (the
// double pole); a distractor's limit is the value the function approaches.
TEST(LimitsAtVerticalAsymptotesProblemTest, TheLimitIsWhatTheFunctionDoesBesideThePoint)
{
    for (int kind : {Generator::KindRational, Generator::KindTrigonometric}) {
        for (bool distractor : {false, true}) {
            SCOPED_TRACE(testing::Message() << "kind " << kind << " distractor " << distractor);
            Generator set;
            Values values;
            values.m_bHalfPoints = 1;
            ASSERT_TRUE(set.setOptionValues(values));
            // Options set through setOptionValues are pushed before anything is built from them;
            // the tests that load a record go straight to drawing.
            set.pushOptions();
            threadSrand(11 + kind);
            std::set<int> forms;
            for (int i = 0; i < 60; ++i) {
                // Side -1 is the limit from the left, 1 from the right and 0 two-sided. The three
                // are built for the same starting point, so they can differ in what is stated
                // about it.
                for (int side : {-1, 0, 1}) {
                    Generator::Problem problem;
                    // The kind, distractor flag, side, variable and point are the builder's input
                    // and have to be set before the call. The form, function and limit are read
                    // from the problem only after it.
                    problem.kind = kind;
                    problem.distractor = distractor;
                    problem.side = side;
                    problem.variable = MExpression("x");
                    // The number runs from -4 to 4 with 3 in place of 0: i = 0 gives -4, and i = 4
                    // gives 0 and so 3. Every third i is halved, which takes in -4, -1 and 2 and
                    // gives -2, -1/2 and 1. The point handed to the builder is therefore never 0,
                    // and -1/2 is its one fraction.
                    const int a = i % 9 - 4 == 0 ? 3 : i % 9 - 4;
                    problem.point = i % 3 ? MExpression(a) : limitquestions::halved(MExpression(a));
                    const bool built =
                        kind == Generator::KindRational ? set.buildRational(problem) : set.buildTrigonometric(problem);
                    ASSERT_TRUE(built);
                    forms.insert(problem.form);
                    // The offset has to suit both checks below. Beside a simple pole 1/(x - a) a
                    // step of 1e-6 gives a value of size 1e6, well over 1e4. Beside a removable
                    // gap the function moves only by about its slope times 1e-6, well within 1e-3.
                    const std::optional<double> left = valueNear(problem, -1e-6);
                    const std::optional<double> right = valueNear(problem, 1e-6);
                    ASSERT_TRUE(left && right) << typed(MMathList(MMathObject(problem.function)));
                    if (distractor) {
                        const std::optional<double> stated = valueOf(problem.limit);
                        ASSERT_TRUE(stated.has_value());
                        EXPECT_NEAR(*stated, *left, 1e-3);
                        EXPECT_NEAR(*stated, *right, 1e-3);
                        continue;
                    }
                    EXPECT_GT(std::fabs(*left), 1e4);
                    EXPECT_GT(std::fabs(*right), 1e4);
                    // The signs agree at a double pole, as in 1/(x - a)^2, and differ at a simple
                    // one, as in 1/(x - a).
                    const bool agree = (*left > 0) == (*right > 0);
                    if (side == 0 && !agree) {
                        // An invalid expression is how a problem states that the two-sided limit
                        // does not exist.
                        EXPECT_FALSE(problem.limit.isValid());
                        continue;
                    }
                    // A two-sided problem gets here only when the signs agree, so taking the
                    // right-hand value for it is enough. With -1e6 on the left and 1e6 on the
                    // right, side -1 expects minus infinity and side 1 expects infinity.
                    const double beside = side < 0 ? *left : *right;
                    const MExpression expected = beside > 0 ? infinityExpression() : -infinityExpression();
                    // Both limits go through limitChoice and are compared as text, so the check is
                    // on what a choice would show and not on how the expression is built.
                    EXPECT_EQ(typed(limitquestions::limitChoice(problem.limit)),
                              typed(limitquestions::limitChoice(limitquestions::settledLimit(expected))));
                }
            }
            // The 180 builds of this combination have to reach six different forms. Adding or
            // dropping a rational form means changing this count.
            if (kind == Generator::KindRational && !distractor) {
                EXPECT_EQ(forms.size(), 6u);
            }
        }
    }
}

class LimitsAtVerticalAsymptotesQuestionTest : public ::testing::Test
{
protected:
    // Tests call this more than once on the same set, so a later round starts from a generator
    // that has already drawn questions. Each caller passes a complete set of values, which
    // replaces the earlier round's.
    void use(const Values& values)
    {
        ASSERT_TRUE(set.setOptionValues(values));
        set.pushOptions();
    }
    Generator set;
};

// The answer ∞ or −∞ is never offered again as a wrong choice; two-sided
// questions whose limit is infinite offer "Does not exist."; one-sided
// ones never do.
TEST_F(LimitsAtVerticalAsymptotesQuestionTest, WrongChoicesDifferFromTheAnswerAndFollowTheSide)
{
    for (int sides : {Values::OneSided, Values::TwoSided}) {
        SCOPED_TRACE(sides);
        Values values;
        values.m_bMultipleChoice = 1;
        values.m_nSides = sides;
        values.m_bTrigonometric = 1;
        use(values);
        threadSrand(77);
        for (int i = 0; i < 60; ++i) {
            std::unique_ptr<MExpQuestion> question = set.generateQuestion();
            ASSERT_NE(question, nullptr);
            const std::string answer = typed(*question->choice(question->correctIndex()));
            // The set starts with the answer, so the insert below fails both for a wrong choice
            // that repeats the answer and for two wrong choices that read the same.
            std::set<std::string> seen{answer};
            bool offersNoLimit = false;
            for (int k = 0; k < 5; ++k) {
                if (k == question->correctIndex())
                    continue;
                const std::string text = typed(*question->choice(k));
                EXPECT_TRUE(seen.insert(text).second) << text << " | " << answer;
                offersNoLimit = offersNoLimit || text == kNoLimit;
            }
            // Beside the asymptote a one-sided limit is infinite with a definite sign, so the text
            // for a missing limit would be an answer that can be ruled out at once.
            if (sides == Values::OneSided) {
                EXPECT_NE(answer, kNoLimit);
                EXPECT_FALSE(offersNoLimit);
            } else if (answer != kNoLimit) {
                EXPECT_TRUE(offersNoLimit) << answer;
            }
        }
    }
}

TEST_F(LimitsAtVerticalAsymptotesQuestionTest, TheTextsPlanesAndSpacingFollowTheOptions)
{
    struct Case
    {
        int multipleChoice;
        int blank;
        int function;
        bool sketch;
        int spacing;
    };
    // The sentence about sketching comes with a blank plane that carries no curve, as in the
    // second row. The spacing depends on the format alone: 400 for multiple choice and 1300
    // otherwise.
    const Case cases[] = {{0, 0, 0, false, 1300}, {1, 1, 0, true, 400}, {0, 1, 1, false, 1300}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.multipleChoice << c.blank << c.function);
        Values values;
        values.m_bMultipleChoice = c.multipleChoice;
        values.m_bBlankGraph = c.blank;
        values.m_bFunctionGraph = c.function;
        values.m_bTrigonometric = 1;
        use(values);
        threadSrand(6);
        std::unique_ptr<MExpQuestion> question = set.generateQuestion();
        ASSERT_NE(question, nullptr);
        const std::string sketch = c.sketch ? "  You may use the provided graph to sketch the function." : "";
        EXPECT_EQ(set.directions().toQString().toStdString(), "Evaluate each limit." + sketch);
        EXPECT_EQ(set.description().toQString().toStdString(), "Limits at Essential Discontinuities");
        EXPECT_EQ(question->spaceAfter(), c.spacing);
        EXPECT_EQ(question->workShape() != nullptr, c.blank == 1);
        // The answer plane is there when the student's plane is blank. Once the function graph is
        // on, the work plane remains and no separate answer plane is made.
        EXPECT_EQ(question->answerShape() != nullptr, c.blank == 1 && c.function == 0);
    }
}

class LimitsAtVerticalAsymptotesPanelTest : public paneltest::PanelFixture<Generator>
{
};

TEST_F(LimitsAtVerticalAsymptotesPanelTest, ClearingBothKindsChecksRationalAndTheFunctionGraphNeedsTheBlankOne)
{
    // Trigonometric goes on before rational goes off, so the first clearing still leaves a kind
    // checked and must change nothing else. Clearing the last kind is what brings rational back.
    choose("IDC_CHECK_TRIG");
    choose("IDC_CHECK_RATIONAL", false);
    EXPECT_EQ(states({"IDC_CHECK_RATIONAL", "IDC_CHECK_TRIG"}), "01");
    choose("IDC_CHECK_TRIG", false);
    EXPECT_EQ(states({"IDC_CHECK_RATIONAL", "IDC_CHECK_TRIG"}), "10");
    EXPECT_EQ(panel().m_bRational, 1);
    // There is one character for each control, in the order listed: 0 or 1 for its check, and a
    // dash for the function box as long as the graph box is off. That is why the graph box is
    // chosen first below.
    EXPECT_EQ(states({"IDC_CHECK_GRAPH", "IDC_CHECK_FUNCTION"}), "0-");
    choose("IDC_CHECK_GRAPH");
    choose("IDC_CHECK_FUNCTION");
    EXPECT_EQ(states({"IDC_CHECK_GRAPH", "IDC_CHECK_FUNCTION"}), "11");
    choose("IDC_CHECK_GRAPH", false);
    EXPECT_EQ(states({"IDC_CHECK_GRAPH", "IDC_CHECK_FUNCTION"}), "0-");
}

TEST_F(LimitsAtVerticalAsymptotesPanelTest, PresetsSetSidesDistractorsAndKindsLeavingTheGraphAndFormat)
{
    struct Case
    {
        // A preset called through this pointer needs the parentheses in (p.*c.preset)(), because a
        // call binds tighter than the .* operator.
        void (MLimitsAtVerticalAsymptotesZPCOptions::*preset)();
        int sides;
        int distractors;
        int trig;
    };
    const Case cases[] = {{&MLimitsAtVerticalAsymptotesZPCOptions::setEasyOptions, 0, 0, 0},
                          {&MLimitsAtVerticalAsymptotesZPCOptions::setMediumOptions, 2, 2, 0},
                          {&MLimitsAtVerticalAsymptotesZPCOptions::setHardOptions, 2, 2, 1}};
    for (const Case& c : cases) {
        auto& p = panel();
        // The fields start away from what the preset should leave: the limit goes from 2 to 5,
        // half points from 1 to 0 and rational from 0 to 1. The graph and format flags are set to
        // 1 to show that the preset leaves them alone.
        p.m_strCoefficientLimit = CString("2");
        p.m_bHalfPoints = 1;
        p.m_bRational = 0;
        p.m_bBlankGraph = 1;
        p.m_bMultipleChoice = 1;
        (p.*c.preset)();
        EXPECT_EQ(p.m_nSides, c.sides);
        EXPECT_EQ(p.m_nDistractors, c.distractors);
        EXPECT_EQ(p.m_bRational, 1);
        EXPECT_EQ(p.m_bTrigonometric, c.trig);
        EXPECT_EQ(p.m_strCoefficientLimit, CString("5"));
        EXPECT_EQ(p.m_bHalfPoints, 0);
        EXPECT_EQ(p.m_bBlankGraph, 1);
        EXPECT_EQ(p.m_bMultipleChoice, 1);
    }
}

} // namespace verticalasymptotestest
