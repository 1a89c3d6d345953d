// The kinks-and-jumps limit type: its record, its panel's rules and
// presets, and the limits its problems and questions state.

#include "catalog/RationalForms.h"
#include "core/CArchive.h"
#include "core/MException.h"
#include "math/display/MMathList.h"
#include "model/MExpQuestion.h"
#include "platform/ThreadRandom.h"
#include "questiontypes/limits/LimitQuestionSupport.h"
#include "questiontypes/limits/MLimitsAtKinksJumpsZPCGenerator.h"
#include "support/ArchiveTestSupport.h"
#include "support/PanelTestFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <set>
#include <string>

namespace kinksjumpstest {

using Generator = MLimitsAtKinksJumpsZPCGenerator;
using Values = MLimitsAtKinksJumpsZPCOptionValues;

// Compared with the whole typed text of a choice, so its capital and its full stop both count.
const std::string kNoLimit = "Does not exist.";

// Values chosen so that a misplaced field shows. The five flags from m_bAbsoluteValue on run 0, 1,
// 0, 1, 0, so swapping two neighbours changes the bytes. The coefficient limit 6 lies within 1 to
// 7 and the breaks are not Kinks, so loading neither clamps nor clears anything and the options
// come back as set.
Values distinctOptions()
{
    Values values;
    values.m_bMultipleChoice = 1;
    values.m_nReserved = 77;
    values.m_strCoefficientLimit = CString("6");
    values.m_bHalfPoints = 1;
    values.m_bBlankGraph = 1;
    values.m_nSides = 2;
    values.m_nJumpsKinks = 2;
    values.m_bAbsoluteValue = 0;
    values.m_bGreatestInteger = 1;
    values.m_bPiecewise = 0;
    values.m_bExponential = 1;
    values.m_bFunctionGraph = 0;
    return values;
}

// Spells out the layout by hand, independently of the generator's own writing, so the two can be
// compared. Schema 1 is the number, two ints, the string and eight ints; schema 2 adds a ninth.
// The string sits between the ints, so the order of these writes is the layout itself.
QByteArray ownPart(int32_t schema, const Values& v)
{
    return storeToBytes([&](CArchive& ar) {
        ar.writeInt(schema);
        ar.writeInt(v.m_bMultipleChoice);
        ar.writeInt(v.m_nReserved);
        ar.writeString(v.m_strCoefficientLimit);
        for (int value : {v.m_bHalfPoints, v.m_bBlankGraph, v.m_nSides, v.m_nJumpsKinks, v.m_bAbsoluteValue,
                          v.m_bGreatestInteger, v.m_bPiecewise, v.m_bExponential})
            ar.writeInt(value);
        // Schema 3 also gets the full schema 2 body, so a record made with it differs from a
        // readable one in its number alone.
        if (schema >= 2)
            ar.writeInt(v.m_bFunctionGraph);
    });
}

// Keeps the front of a real record and replaces its tail with the given bytes, so a test can load
// any options without knowing what comes before them. This relies on the settings fingerprint
// being exactly the last bytes of the record.
QByteArray withOwnPart(Generator& set, const QByteArray& own)
{
    QByteArray bytes = serializedBytes(set);
    const QByteArray current = set.settingsFingerprint();
    // If the fingerprint were not the tail, the cut below would fall in the wrong place and later
    // failures would mislead.
    EXPECT_TRUE(bytes.endsWith(current));
    return bytes.left(bytes.size() - current.size()) + own;
}

// The bytes come by value because the archive works on a pointer to them; the caller's array stays
// its own. Exceptions from serialize pass through, which the refusal test depends on.
void load(Generator& set, QByteArray bytes)
{
    CArchive ar(&bytes, CArchive::Load);
    set.serialize(ar);
}

std::string typed(const MMathList& list)
{
    return list.typedText().toQString().toStdString();
}

// A failed evaluation and an infinite or undefined result both come back as no value, so callers
// need a single check before they compare numbers.
std::optional<double> valueOf(const MExpression& expression)
{
    double value = 0.0;
    if (!expression.evaluate(&value) || !std::isfinite(value))
        return std::nullopt;
    return value;
}

// The function's value just beside the point: the limit from that side.
std::optional<double> besideValue(const Generator::Problem& problem, int side)
{
    // Small enough that a moderate slope hardly matters: a slope of 5 moves the value by 0.01,
    // well inside the 0.1 tolerance used below. For point 2 and side -1 the function is read at
    // 1.998.
    constexpr double kBeside = 0.002;
    const std::optional<double> a = valueOf(problem.point);
    if (!a)
        return std::nullopt;
    const double at = *a + side * kBeside;
    // Piecewise problems are evaluated through their own member, the other kinds through
    // problem.function, so problem.kind must be set before this is called.
    if (problem.kind == Generator::KindPiecewise)
        return valueOf(problem.piecewise.valueAt(MExpression(at), problem.variable));
    double value = 0.0;
    // The variable is fixed as x here, so problems passed in must be built with x as their
    // variable.
    if (!problem.function.evaluateAtValue(at, value, 'x') || !std::isfinite(value))
        return std::nullopt;
    return value;
}

TEST(LimitsAtKinksJumpsRecordTest, TheRecordIsTheSchemaThenTheOptionsWithTheFunctionFlagLast)
{
    Generator set;
    ASSERT_TRUE(set.setOptionValues(distinctOptions()));
    // Only the end is compared, since the record starts with data that is not this type's own.
    EXPECT_TRUE(serializedBytes(set).endsWith(ownPart(2, distinctOptions())));
    Generator reopened;
    load(reopened, serializedBytes(set));
    EXPECT_TRUE(reopened.savedOptions() == set.savedOptions());
    // Loading has to fill the live options as well as the saved ones; tests that load a record and
    // then draw questions rely on it.
    EXPECT_TRUE(reopened.liveOptions() == set.savedOptions());
}

TEST(LimitsAtKinksJumpsRecordTest, ASchemaOneRecordTakesTheBlankGraphFlagForTheFunctionFlag)
{
    for (int graph : {0, 1}) {
        SCOPED_TRACE(graph);
        Values values = distinctOptions();
        values.m_bBlankGraph = graph;
        // Set to the opposite of the expected result. Schema 1 does not write this flag, so with
        // graph 1 the values hold 0 here and the loaded set must still show 1, which can only come
        // from the blank-graph flag.
        values.m_bFunctionGraph = 1 - graph;
        Generator set;
        load(set, withOwnPart(set, ownPart(1, values)));
        EXPECT_EQ(set.savedOptions().m_bFunctionGraph, graph);
        // The last int of the older layout and one before the string are checked too, so a read
        // that slipped by a field would show.
        EXPECT_EQ(set.savedOptions().m_bExponential, 1);
        EXPECT_EQ(set.savedOptions().m_nReserved, 77);
    }
}

TEST(LimitsAtKinksJumpsRecordTest, ANewerSchemaOrAnIntOutOfRangeIsRefusedLeavingTheOptions)
{
    struct Case
    {
        int32_t schema;
        int Values::*member;
        int value;
        bool future;
    };
    // Sides and breaks are tried just outside 0 to 2, flags outside 0 and 1. The schema 3 case
    // carries an allowed value, leaving its number as the sole reason to refuse it. The last case
    // shows that the older layout is checked as well.
    const Case cases[] = {
        {3, &Values::m_nSides, 0, true},          {2, &Values::m_nSides, 3, false},
        {2, &Values::m_nJumpsKinks, -1, false},   {2, &Values::m_nJumpsKinks, 3, false},
        {2, &Values::m_bPiecewise, 2, false},     {2, &Values::m_bHalfPoints, -1, false},
        {2, &Values::m_bFunctionGraph, 5, false}, {1, &Values::m_bBlankGraph, 2, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.schema << " " << c.value);
        Generator set;
        const QByteArray before = set.settingsFingerprint();
        Values values = distinctOptions();
        values.*c.member = c.value;
        const QByteArray bytes = withOwnPart(set, ownPart(c.schema, values));
        if (c.future) {
            EXPECT_THROW(load(set, bytes), MLoadingFutureVersionException);
        } else {
            EXPECT_THROW(load(set, bytes), MArchiveValueOutOfRange);
        }
        // The function flag is the last int read, so when 5 is refused there every earlier field
        // has already been read; none of them may have reached the set.
        EXPECT_EQ(set.settingsFingerprint(), before);
    }
}

// Greatest integers and exponential quotients have no kinks: a record that
// asks for kinks with them on loads with them off, as the panel leaves it.
TEST(LimitsAtKinksJumpsRecordTest, KinksClearTheKindsThatOnlyJump)
{
    for (int breaks : {Values::Jumps, Values::Kinks, Values::EitherBreaks}) {
        SCOPED_TRACE(breaks);
        Values values = distinctOptions();
        values.m_nJumpsKinks = breaks;
        Generator set;
        load(set, withOwnPart(set, ownPart(2, values)));
        // Both flags are 1 in the record, so they stay 1 for jumps or either and drop to 0 for
        // kinks.
        const int kept = breaks == Values::Kinks ? 0 : 1;
        EXPECT_EQ(set.savedOptions().m_bGreatestInteger, kept);
        EXPECT_EQ(set.savedOptions().m_bExponential, kept);
        // The record already has absolute values and piecewise off, so clearing the other two
        // leaves no kind on and drawKind must fall back.
        if (breaks == Values::Kinks) {
            // Nothing left on: absolute values, whose two-sided limits at a
            // kink exist.
            threadSrand(12);
            for (int i = 0; i < 20; ++i) {
                EXPECT_EQ(set.drawKind(), Generator::KindAbsoluteValue);
            }
        }
    }
}

// A stored coefficient limit outside 1 to 7 once kept the point draws and
// the greatest-integer and piecewise loops from ending; it is clamped, and
// every kind still builds its questions.
TEST(LimitsAtKinksJumpsRecordTest, ACoefficientLimitOutsideOneToSevenIsClampedAndQuestionsStillCome)
{
    struct Case
    {
        const char* stored;
        const char* kept;
    };
    // Text that is no number counts as too small and gives 1. The 23-digit entry is beyond a
    // 64-bit integer and must still end at 7 rather than wrap to something small or negative.
    const Case cases[] = {{"0", "1"},   {"-4", "1"},   {"", "1"},       {"abc", "1"},
                          {"99", "7"},  {"99999999999999999999999", "7"}, {"3", "3"},
                          {"7", "7"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        Values values;
        values.m_strCoefficientLimit = CString(c.stored);
        // Either breaks, because kinks alone would clear the exponential kind switched on below.
        values.m_nJumpsKinks = Values::EitherBreaks;
        values.m_nSides = Values::EitherSides;
        values.m_bHalfPoints = 1;
        values.m_bExponential = 1;
        Generator set;
        load(set, withOwnPart(set, ownPart(2, values)));
        EXPECT_EQ(set.savedOptions().m_strCoefficientLimit, CString(c.kept));
        // Taken from the kept text, as std::stoi would throw on stored entries such as "abc" or
        // the empty one.
        const int n = std::stoi(c.kept);
        threadSrand(31);
        for (int i = 0; i < 40; ++i) {
            std::unique_ptr<MExpQuestion> question = set.generateQuestion();
            ASSERT_NE(question, nullptr);
        }
        // Every point drawn lies within the clamped limit.
        for (int kind : {Generator::KindAbsoluteValue, Generator::KindPiecewise}) {
            for (int i = 0; i < 30; ++i) {
                Generator::Problem problem;
                problem.variable = MExpression("x");
                problem.point = MExpression(0);
                problem.side = 1;
                ASSERT_TRUE(set.buildProblem(kind, problem));
                const std::optional<double> a = valueOf(problem.point);
                ASSERT_TRUE(a.has_value());
                EXPECT_LE(std::fabs(*a), n);
            }
        }
    }
}

// Each kind's stated limit is what the function approaches beside the
// point; two-sided, it exists exactly when both sides agree.
TEST(LimitsAtKinksJumpsProblemTest, TheLimitIsWhatTheFunctionApproachesBesideThePoint)
{
    struct Case
    {
        int kind;
        int breaks;
    };
    // Greatest integers and exponentials appear with jumps only, since asking for kinks turns them
    // off.
    const Case cases[] = {
        {Generator::KindAbsoluteValue, Values::Jumps},  {Generator::KindAbsoluteValue, Values::Kinks},
        {Generator::KindGreatestInteger, Values::Jumps}, {Generator::KindPiecewise, Values::Jumps},
        {Generator::KindPiecewise, Values::Kinks},       {Generator::KindExponential, Values::Jumps},
    };
    for (const Case& c : cases) {
        for (int half : {0, 1}) {
            SCOPED_TRACE(testing::Message() << "kind " << c.kind << " breaks " << c.breaks << " half " << half);
            Generator set;
            Values values;
            values.m_nJumpsKinks = c.breaks;
            values.m_bHalfPoints = half;
            ASSERT_TRUE(set.setOptionValues(values));
            set.pushOptions();
            threadSrand(7 + c.kind);
            for (int i = 0; i < 40; ++i) {
                for (int side : {-1, 0, 1}) {
                    Generator::Problem problem;
                    problem.kind = c.kind;
                    problem.variable = MExpression("x");
                    // Walks the points from -5 to 5 and round again: i = 0 gives -5, i = 10 gives
                    // 5, i = 11 gives -5.
                    problem.point = MExpression(i % 11 - 5);
                    // Odd rounds halve the point. The first pass yields whole numbers, such as
                    // -4/2 = -2 at i = 1; true half points come from i = 11 on, with -5/2 = -2.5,
                    // so the loop has to run past 11.
                    if (half && i % 2)
                        problem.point = MExpression(i % 11 - 5) / MExpression(2);
                    problem.side = side;
                    ASSERT_TRUE(set.buildProblem(c.kind, problem));
                    const MExpression limit = limitquestions::settledLimit(problem.limit);
                    const std::optional<double> left = besideValue(problem, -1);
                    const std::optional<double> right = besideValue(problem, 1);
                    // An assertion, because both values are dereferenced from here on.
                    ASSERT_TRUE(left && right);
                    // The two readings are 0.004 apart, so a continuous function barely changes
                    // between them and a difference above 0.5 means a break. The next line then
                    // checks that the break is of the kind asked for.
                    const bool jump = std::fabs(*left - *right) > 0.5;
                    EXPECT_EQ(jump, c.breaks == Values::Jumps);
                    if (c.kind == Generator::KindPiecewise && jump) {
                        // Piecewise jumps step down.
                        EXPECT_GE(*left - *right, 0.85);
                    }
                    // A missing limit is an invalid expression and has no value to compare, so
                    // this case ends here.
                    if (side == 0 && jump) {
                        EXPECT_FALSE(limit.isValid()) << typed(MMathList(MMathObject(problem.function)));
                        continue;
                    }
                    const std::optional<double> stated = valueOf(limit);
                    ASSERT_TRUE(stated.has_value());
                    // A two-sided problem gets this far only at a kink, where both sides agree, so
                    // the right-hand value serves for it too.
                    EXPECT_NEAR(*stated, side < 0 ? *left : *right, 0.1);
                    if (c.kind == Generator::KindGreatestInteger) {
                        // Exact equality is meant: the stated limit must be a whole number, not
                        // merely close to one.
                        EXPECT_EQ(*stated, std::round(*stated));
                    }
                }
            }
        }
    }
}

class LimitsAtKinksJumpsQuestionTest : public ::testing::Test
{
protected:
    // Returns void because ASSERT_TRUE needs that; a failure leaves this helper but not the
    // calling test. Options set this way are pushed before any question is drawn, while a loaded
    // record needs no push.
    void use(const Values& values)
    {
        ASSERT_TRUE(set.setOptionValues(values));
        set.pushOptions();
    }
    Generator set;
};

// Two-sided at a jump: "Does not exist." and four distinct integers from
// -10 to 10; two-sided at a kink: a number, and "Does not exist." among
// the wrong choices exactly once; one-sided: five numbers.
TEST_F(LimitsAtKinksJumpsQuestionTest, TheChoicesFollowWhetherTheLimitExists)
{
    struct Case
    {
        int sides;
        int breaks;
    };
    const Case cases[] = {{Values::TwoSided, Values::Jumps}, {Values::TwoSided, Values::Kinks},
                          {Values::OneSided, Values::Jumps}, {Values::OneSided, Values::Kinks}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.sides << " " << c.breaks);
        Values values;
        values.m_bMultipleChoice = 1;
        values.m_nSides = c.sides;
        values.m_nJumpsKinks = c.breaks;
        // Exponentials are on for jumps only, so the options never ask for a kind that kinks would
        // clear.
        values.m_bExponential = c.breaks == Values::Jumps;
        use(values);
        threadSrand(2026);
        for (int i = 0; i < 40; ++i) {
            std::unique_ptr<MExpQuestion> question = set.generateQuestion();
            ASSERT_NE(question, nullptr);
            const std::string answer = typed(*question->choice(question->correctIndex()));
            const bool twoSidedJump = c.sides == Values::TwoSided && c.breaks == Values::Jumps;
            EXPECT_EQ(answer == kNoLimit, twoSidedJump) << answer;
            int noLimitChoices = 0;
            // Starts with the correct answer, so a wrong choice that repeats it fails just like
            // two equal wrong choices.
            std::set<std::string> seen{answer};
            for (int k = 0; k < 5; ++k) {
                if (k == question->correctIndex())
                    continue;
                const std::string text = typed(*question->choice(k));
                EXPECT_TRUE(seen.insert(text).second) << text;
                if (text == kNoLimit) {
                    ++noLimitChoices;
                    continue;
                }
                if (twoSidedJump) {
                    // Skips the opening bracket and lets std::stoi stop at the closing one.
                    // Rebuilding the text proves it was a plain integer: "[-3]" gives -3 and
                    // matches, while "[3/2]" would give 3 and "[3]", which does not.
                    const int n = std::stoi(text.substr(1));
                    EXPECT_EQ("[" + std::to_string(n) + "]", text);
                    EXPECT_LE(std::abs(n), 10);
                }
            }
            // At a two-sided jump the sentence is already the correct answer, so none may appear
            // among the wrong choices; one-sided limits exist, so there it never appears.
            EXPECT_EQ(noLimitChoices, c.sides == Values::TwoSided && c.breaks == Values::Kinks ? 1 : 0);
        }
    }
}

TEST_F(LimitsAtKinksJumpsQuestionTest, TheTextsPlanesAndSpacingFollowTheOptions)
{
    struct Case
    {
        int multipleChoice;
        int blank;
        int function;
        bool sketch;
        int spacing;
    };
    // The sketch sentence belongs to a plane without the function. With no plane there is nothing
    // to sketch on, and with the function drawn there is nothing left to sketch.
    const Case cases[] = {{0, 0, 0, false, 1300}, {1, 1, 0, true, 400}, {0, 1, 1, false, 1300}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.multipleChoice << c.blank << c.function);
        Values values;
        values.m_bMultipleChoice = c.multipleChoice;
        values.m_bBlankGraph = c.blank;
        values.m_bFunctionGraph = c.function;
        use(values);
        threadSrand(5);
        std::unique_ptr<MExpQuestion> question = set.generateQuestion();
        ASSERT_NE(question, nullptr);
        const std::string sketch = c.sketch ? "  You may use the provided graph to sketch the function." : "";
        EXPECT_EQ(set.directions().toQString().toStdString(), "Evaluate each limit." + sketch);
        EXPECT_EQ(set.description().toQString().toStdString(), "Limits at Jump Discontinuities and Kinks");
        EXPECT_EQ(question->numberSuffix().toQString().toStdString(),
                  c.sketch ? "Evaluate each limit.  You may use the provided graph to sketch the function: "
                           : "Evaluate each limit: ");
        // Spacing depends on the answer format alone: 400 for multiple choice, 1300 for free
        // response, with or without a plane.
        EXPECT_EQ(question->spaceAfter(), c.spacing);
        EXPECT_EQ(question->workShape() != nullptr, c.blank == 1);
        // Case 1, 1, 0 has both shapes, case 0, 1, 1 has the work shape only, and case 0, 0, 0 has
        // neither.
        EXPECT_EQ(question->answerShape() != nullptr, c.blank == 1 && c.function == 0);
    }
}

// A record with no kind on (the panel never leaves one so) still builds:
// its questions are absolute-value ones.
TEST_F(LimitsAtKinksJumpsQuestionTest, NoKindOnDrawsAbsoluteValues)
{
    Values values;
    values.m_bAbsoluteValue = values.m_bGreatestInteger = values.m_bPiecewise = values.m_bExponential = 0;
    use(values);
    threadSrand(9);
    for (int i = 0; i < 20; ++i) {
        EXPECT_EQ(set.drawKind(), Generator::KindAbsoluteValue);
        std::unique_ptr<MExpQuestion> question = set.generateQuestion();
        ASSERT_NE(question, nullptr);
        // The drawn kind is not stored on the question, so the typed prompt is searched for the
        // absolute value instead.
        EXPECT_NE(typed(question->prompt()).find("abs"), std::string::npos) << typed(question->prompt());
    }
}

class LimitsAtKinksJumpsPanelTest : public paneltest::PanelFixture<Generator>
{
};

TEST_F(LimitsAtKinksJumpsPanelTest, KinksTurnOffTheKindsThatOnlyJump)
{
    // The states read one character per box in this order: 1 for checked, 0 for clear and - for a
    // box that is not available.
    const std::initializer_list<const char*> boxes = {"IDC_CHECK_GREATEST_INTEGER", "IDC_CHECK_EXPONENTIAL"};
    panel().updateData(false);
    EXPECT_EQ(states(boxes), "10");
    choose("IDC_CHECK_EXPONENTIAL");
    EXPECT_EQ(states(boxes), "11");
    choose("IDC_RADIO_ALL");
    EXPECT_EQ(states(boxes), "--");
    EXPECT_EQ(panel().m_bGreatestInteger, 0);
    // The boxes become available again but stay clear: the earlier "11" is not restored, because
    // kinks reset the flags themselves and not just the boxes.
    choose("IDC_RADIO_SOME");
    EXPECT_EQ(states(boxes), "00");
    choose("IDC_RADIO_NONE");
    EXPECT_EQ(states(boxes), "00");
}

TEST_F(LimitsAtKinksJumpsPanelTest, ClearingEveryKindChecksPiecewiseAndTheFunctionGraphNeedsTheBlankOne)
{
    // Piecewise is cleared last, when no other kind is on, so the panel has to check it again at
    // once. The states below name it first, hence "100".
    for (const char* name : {"IDC_CHECK_ABSOLUTE_VALUE", "IDC_CHECK_GREATEST_INTEGER", "IDC_CHECK_PIECEWISE"})
        choose(name, false);
    EXPECT_EQ(states({"IDC_CHECK_PIECEWISE", "IDC_CHECK_ABSOLUTE_VALUE", "IDC_CHECK_GREATEST_INTEGER"}), "100");
    EXPECT_EQ(panel().m_bPiecewise, 1);
    EXPECT_EQ(states({"IDC_CHECK_GRAPH", "IDC_CHECK_FUNCTION"}), "0-");
    choose("IDC_CHECK_GRAPH");
    choose("IDC_CHECK_FUNCTION");
    EXPECT_EQ(states({"IDC_CHECK_GRAPH", "IDC_CHECK_FUNCTION"}), "11");
    // Clearing the blank graph must also reset the function flag, not just block its box, or the
    // options would keep a function with no plane to draw it on.
    choose("IDC_CHECK_GRAPH", false);
    EXPECT_EQ(states({"IDC_CHECK_GRAPH", "IDC_CHECK_FUNCTION"}), "0-");
    EXPECT_EQ(panel().m_bFunctionGraph, 0);
}

TEST_F(LimitsAtKinksJumpsPanelTest, PresetsSetSidesBreaksAndKindsLeavingTheGraphAndFormat)
{
    struct Case
    {
        void (MLimitsAtKinksJumpsZPCOptions::*preset)();
        int sides;
        int breaks;
    };
    const Case cases[] = {{&MLimitsAtKinksJumpsZPCOptions::setEasyOptions, 0, 0},
                          {&MLimitsAtKinksJumpsZPCOptions::setMediumOptions, 1, 2},
                          {&MLimitsAtKinksJumpsZPCOptions::setHardOptions, 2, 2}};
    for (const Case& c : cases) {
        // The starting values differ from what a preset gives (limit 3 against 5, half points and
        // exponentials on against off), so a preset that skipped one would show. The graph and the
        // format are set to 1 to prove they are left alone.
        auto& p = panel();
        p.m_strCoefficientLimit = CString("3");
        p.m_bHalfPoints = 1;
        p.m_bAbsoluteValue = p.m_bGreatestInteger = 0;
        p.m_bExponential = 1;
        p.m_bBlankGraph = 1;
        p.m_bMultipleChoice = 1;
        (p.*c.preset)();
        EXPECT_EQ(p.m_nSides, c.sides);
        EXPECT_EQ(p.m_nJumpsKinks, c.breaks);
        EXPECT_EQ(p.m_strCoefficientLimit, CString("5"));
        EXPECT_EQ(p.m_bHalfPoints, 0);
        // Each flag is 0 or 1, so a sum of 3 means all three kinds are on.
        EXPECT_EQ(p.m_bAbsoluteValue + p.m_bGreatestInteger + p.m_bPiecewise, 3);
        EXPECT_EQ(p.m_bExponential, 0);
        EXPECT_EQ(p.m_bBlankGraph, 1);
        EXPECT_EQ(p.m_bMultipleChoice, 1);
    }
}

} // namespace kinksjumpstest
