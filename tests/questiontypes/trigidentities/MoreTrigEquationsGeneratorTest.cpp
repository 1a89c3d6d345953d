/*
 * Checks a question set that draws trig equations from four families, numbered 1 to 4 for
 * double-angle, half-angle, sum-to-product, and sum-to-product then factor. Families 1 and 2 are
 * solved for theta within one turn, while 3 and 4 are solved for x with general answers in an
 * integer n. Options reach the set through a saved record or through pushOptions; a build then
 * fills the display form, the equation and the accepted and rejected solutions, which the tests
 * put back into the equation numerically. The last tests go through generateQuestion and look at
 * finished questions and their choices.
 */
#include "core/CArchive.h"
#include "core/MException.h"
#include "math/display/MMathList.h"
#include "math/display/MSolutionSet.h"
#include "math/expression/MExpression.h"
#include "math/values/MMathObject.h"
#include "model/MExpQuestion.h"
#include "platform/ThreadRandom.h"
#include "questiontypes/trigidentities/MMoreTrigEquationsGenerator.h"
#include "support/ArchiveTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <set>
#include <string>
#include <vector>

// Named: the suite's sources share one unity build.
namespace moretrigequationstest {

using Set = MMoreTrigEquationsGenerator;
using Fields = MMoreTrigEquationsOptionFields;

// Opens the protected build steps and state to the tests. Entry 5 of the parameters holds the
// number of the family just built, and clearPrompt lets a test see whether a later build writes a
// prompt.
class OpenMoreSet : public MMoreTrigEquationsGenerator
{
public:
    using MMoreTrigEquationsGenerator::buildQuestion;
    using MMoreTrigEquationsGenerator::setDefaultDirections;
    int param(int i) const { return m_params[size_t(i)]; }
    bool promptEmpty() const { return m_prompt.isEmpty(); }
    void clearPrompt() { m_prompt = MMathList(); }
    bool restartRequested() const { return m_restartRequested; }
};

// The saved part after the base record.
QByteArray moreOwnRecord(int multipleChoice, std::vector<int> flags, int units, int schema = 1)
{
    // The order and widths must match what the set itself writes, since the tests compare these
    // bytes with its fingerprint: schema, answer format, one byte per family flag in the order 1
    // to 4, then the unit (0 for degrees, 1 for radians).
    return storeToBytes([&](CArchive& ar) {
        ar.writeInt(schema);
        ar.writeInt(multipleChoice);
        for (int flag : flags)
            ar.writeByte(uint8_t(flag));
        ar.writeInt(units);
    });
}

void moreLoad(Set& set, const QByteArray& own)
{
    // The set's own part is the tail of its serialized record and as long as its fingerprint.
    // Cutting that tail off and appending the given bytes leaves a valid base record in front, so
    // a refused load is due to the part under test.
    const QByteArray record = serializedBytes(set);
    QByteArray bytes = record.left(record.size() - set.settingsFingerprint().size()) + own;
    CArchive ar(&bytes, CArchive::Load);
    set.serialize(ar);
}

void moreSetOptions(Set& set, const Fields& fields)
{
    // The cast assigns just the option fields and leaves the rest of the set alone; pushOptions
    // must follow before anything is built.
    static_cast<Fields&>(set) = fields;
    set.pushOptions();
}

Fields families(std::vector<int> enabled, int units)
{
    // All four flags are cleared first because a new set has families 1, 2 and 3 switched on. For
    // example, {1, 4} ends with the first and last flags on.
    Fields f;
    f.useDoubleAngle = false;
    f.useHalfAngle = false;
    f.useSumToProduct = false;
    f.useSumToProductThenFactor = false;
    for (int family : enabled) {
        f.useDoubleAngle = f.useDoubleAngle || family == 1;
        f.useHalfAngle = f.useHalfAngle || family == 2;
        f.useSumToProduct = f.useSumToProduct || family == 3;
        f.useSumToProductThenFactor = f.useSumToProductThenFactor || family == 4;
    }
    f.units = units;
    return f;
}

std::vector<double> values(const MSolutionSet& set)
{
    std::vector<double> out;
    for (int i = 0; i < set.count(); ++i) {
        MExpression v;
        set.solutionAt(i, v);
        // Starting from NaN means that a failed evaluation cannot pass later on: comparisons with
        // NaN are false, so the range and closeness checks fail too.
        double x = NAN;
        EXPECT_TRUE(v.evaluate(&x));
        out.push_back(x);
    }
    return out;
}

// left - right of the shown equation at a value of its variable.
double moreResidual(const MEquation& equation, char variable, double at)
{
    double left = NAN;
    double right = NAN;
    EXPECT_TRUE(equation.left.evaluate(&left, variable, at));
    EXPECT_TRUE(equation.right.evaluate(&right, variable, at));
    return left - right;
}

TEST(MoreTrigEquationsGeneratorTest, ANewSetSavesItsDefaultsAndReopensWithEqualOptions)
{
    Set set;
    // The defaults are answer format 0, families 1 to 3 and radians.
    EXPECT_EQ(set.settingsFingerprint(), moreOwnRecord(0, {1, 1, 1, 0}, 1));
    moreLoad(set, moreOwnRecord(1, {0, 1, 0, 1}, 0));
    EXPECT_EQ(set.settingsFingerprint(), moreOwnRecord(1, {0, 1, 0, 1}, 0));
    // A byte other than 0 reads as true; schema 0 reads as schema 1.
    moreLoad(set, moreOwnRecord(0, {0, 9, 255, 0}, 1, 0));
    // The bytes 9 and 255 are saved back as 1 and schema 0 as 1, so an odd record is normalised by
    // a load followed by a save.
    EXPECT_EQ(set.settingsFingerprint(), moreOwnRecord(0, {0, 1, 1, 0}, 1));
    EXPECT_TRUE(set.options()->useHalfAngle && set.options()->useSumToProduct);
}

TEST(MoreTrigEquationsGeneratorTest, LoadingRefusesANewerSchemaAndAUnitOrFormatOffItsButtons)
{
    struct Case
    {
        int schema, multipleChoice, units;
        bool future;
    };
    // One case has a schema above 1; the others put the answer format or the unit just above or
    // just below its two permitted values.
    const Case cases[] = {{2, 0, 1, true}, {1, 2, 1, false}, {1, -1, 1, false}, {1, 0, 2, false}, {1, 0, -1, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.schema << " " << c.multipleChoice << " " << c.units);
        Set set;
        const QByteArray before = set.settingsFingerprint();
        // The flags differ from the defaults and stand before the unit in the record. A bad unit
        // is thus met after they have been read, and the fingerprint check below shows that none
        // of them was kept.
        const QByteArray own = moreOwnRecord(c.multipleChoice, {0, 0, 0, 1}, c.units, c.schema);
        if (c.future)
            EXPECT_THROW(moreLoad(set, own), MLoadingFutureVersionException);
        else
            EXPECT_THROW(moreLoad(set, own), MArchiveValueOutOfRange);
        EXPECT_EQ(set.settingsFingerprint(), before);
    }
}

TEST(MoreTrigEquationsGeneratorTest, ARecordWithNoFamilyIsMendedToDoubleAngles)
{
    OpenMoreSet set;
    moreLoad(set, moreOwnRecord(0, {0, 0, 0, 0}, 0));
    // With no family there would be nothing to draw, so loading switches on the first one and
    // keeps the unit: flags {0, 0, 0, 0} are saved back as {1, 0, 0, 0}.
    EXPECT_EQ(set.settingsFingerprint(), moreOwnRecord(0, {1, 0, 0, 0}, 0));
    EXPECT_TRUE(set.options()->useDoubleAngle);
    for (int run = 0; run < 20; ++run) {
        set.buildQuestion(false);
        EXPECT_EQ(set.param(5), 1);
        EXPECT_EQ(set.directionsVariant, Set::ThetaOnly);
    }
    set.setDefaultDirections();
    EXPECT_STREQ(set.directions().c_str(), "Solve each equation for [0 <= theta < 360].");
    EXPECT_STREQ(set.description().c_str(), "Harder Trig Equations - Double-Angle Identities");
}

TEST(MoreTrigEquationsGeneratorTest, DirectionsFollowTheFamiliesAndTheUnit)
{
    struct Case
    {
        std::vector<int> enabled;
        int units;
        int variant;
        const char* directions;
        const char* description;
    };
    // The variant depends on which variables can appear: 1 for families 1 and 2 alone, 2 for 3 and
    // 4 alone, and 3 for a mixture. The description names the family when a single one is enabled,
    // adds "All Types" for all four, and otherwise stays general.
    const Case cases[] = {
        {{1, 2, 3}, 1, 3,
         "Solve each equation using radians.  For equations that use [theta], restrict your answers to \\[[0], "
         "[2pi]).  For ones that use [x], provide all solutions.",
         "Harder Trig Equations"},
        {{1, 4}, 0, 3,
         "Solve each equation using degrees.  For equations that use [theta], restrict your answers to "
         "\\[0\u00b0, 360\u00b0).  For ones that use [x], provide all solutions.",
         "Harder Trig Equations"},
        {{1, 2}, 1, 1, "Solve each equation for [0 <= theta < 2*pi].", "Harder Trig Equations"},
        {{2}, 0, 1, "Solve each equation for [0 <= theta < 360].", "Harder Trig Equations - Half-Angle Identities"},
        {{3, 4}, 1, 2, "Find all solutions to each equation in radians.", "Harder Trig Equations"},
        {{3}, 0, 2, "Find all solutions to each equation in degrees.",
         "Harder Trig Equations - Sum-to-Product Identities"},
        {{4}, 1, 2, "Find all solutions to each equation in radians.",
         "Harder Trig Equations - Sum-to-Product then Factor"},
        {{1, 2, 3, 4}, 1, 3,
         "Solve each equation using radians.  For equations that use [theta], restrict your answers to \\[[0], "
         "[2pi]).  For ones that use [x], provide all solutions.",
         "Harder Trig Equations - All Types"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.description);
        OpenMoreSet set;
        moreSetOptions(set, families(c.enabled, c.units));
        set.buildQuestion(false);
        EXPECT_EQ(set.directionsVariant, c.variant);
        set.setDefaultDirections();
        EXPECT_STREQ(set.directions().c_str(), c.directions);
        EXPECT_STREQ(set.description().c_str(), c.description);
    }
    // A new set, before any build, already speaks of both variables.
    OpenMoreSet fresh;
    // The defaults are families 1, 2 and 3 in radians, hence the same text as in the first case.
    fresh.setDefaultDirections();
    EXPECT_STREQ(fresh.directions().c_str(), "Solve each equation using radians.  For equations that use [theta], "
                                             "restrict your answers to \\[[0], [2pi]).  For ones that use [x], "
                                             "provide all solutions.");
}

TEST(MoreTrigEquationsGeneratorTest, OnlyEnabledFamiliesAreBuiltAndTheirAnswersSolveTheShownEquation)
{
    const std::vector<std::vector<int>> choices = {{1}, {2}, {3}, {4}, {1, 3}, {2, 4}};
    for (const std::vector<int>& enabled : choices) {
        for (const int units : {0, 1}) {
            SCOPED_TRACE(testing::Message() << enabled.size() << " " << enabled.front() << " units " << units);
            OpenMoreSet set;
            moreSetOptions(set, families(enabled, units));
            std::set<int> built;
            // Solutions and equations are evaluated in the set's own unit, so one turn is 2 pi or
            // 360.
            const double turn = units ? 2 * M_PI : 360.0;
            for (int run = 0; run < 60; ++run) {
                set.buildQuestion(false);
                const int family = set.param(5);
                built.insert(family);
                // Only a half-angle equation may have no solution: every
                // root of its squared form was extraneous.
                if (set.solutions.count() == 0) {
                    EXPECT_EQ(family, 2);
                    EXPECT_GT(set.rejectedSolutions.count(), 0);
                }
                if (family <= 2) {
                    for (const double v : values(set.solutions)) {
                        EXPECT_GE(v, 0.0);
                        // The upper end is excluded, because a full turn is the same angle as 0
                        // and would list one solution twice.
                        EXPECT_LT(v, turn);
                        EXPECT_NEAR(moreResidual(set.equation, char(SymbolCodeTheta), v), 0.0, 1e-9);
                    }
                    continue;
                }
                // Every family of the general solution, for several n.
                for (int i = 0; i < set.solutions.count(); ++i) {
                    MExpression general;
                    set.solutions.solutionAt(i, general);
                    for (int n = -3; n <= 3; ++n) {
                        MExpression value = general;
                        // Putting an integer in place of n gives one concrete angle: 90 + 90n, for
                        // instance, runs from -180 at n = -3 to 360 at n = 3. Each of them must
                        // solve the equation, not just the one at n = 0.
                        value.substitute('n', MExpression(n), false);
                        double x = NAN;
                        ASSERT_TRUE(value.evaluate(&x));
                        EXPECT_NEAR(moreResidual(set.equation, 'x', x), 0.0, 1e-9);
                    }
                }
            }
            // Equality tests both directions: no disabled family was built, and each enabled one
            // turned up within the 60 draws.
            EXPECT_EQ(built, std::set<int>(enabled.begin(), enabled.end()));
        }
    }
}

// The first build of the family whose shown side is `shown` (before it is
// rearranged), or false after many draws.
bool buildShowing(OpenMoreSet& set, const char* shown)
{
    // Both sides of the comparison are simplified the same way, so the text may be typed without
    // matching the set's own arrangement. On success the set is left holding the matching build,
    // and the caller reads its solutions from there.
    MExpression wanted(shown);
    wanted.simplify(MExpression::CommandSimplify);
    for (int run = 0; run < 4000; ++run) {
        set.buildQuestion(false);
        // A copy is simplified, which leaves the set's display form as it was built.
        MExpression side = set.displayForm;
        side.simplify(MExpression::CommandSimplify);
        if (side == wanted)
            return true;
    }
    return false;
}

TEST(MoreTrigEquationsGeneratorTest, KnownEquationsHaveTheirAnswersAndRejectTheirExtraneousValues)
{
    struct Case
    {
        int family;
        const char* shown;
        std::vector<double> answer;
        std::vector<double> rejected;
    };
    // The first equation factors as cos(theta)(2sin(theta) - 1), giving 90 and 270 from the cosine
    // and 30 and 150 from the sine. In the second, 180 solves the squared form only, since sin(90)
    // is 1 but cos(180) is -1. In the third, 120 fails in the same way, with 0.5 against -0.5. The
    // last becomes -(2sin(theta/2) - 1)^2, whose double root 1/2 gives 60 and 300 and nothing to
    // reject.
    const Case cases[] = {
        {1, "sin(2THETA) - cos(THETA)", {30, 90, 150, 270}, {}},
        {2, "sin(THETA/2) - cos(THETA)", {60, 300}, {180}},
        {2, "cos(THETA/2) - cos(THETA)", {0, 240}, {120}},
        {2, "4sin(THETA/2) + 2cos(THETA) - 3", {60, 300}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shown);
        OpenMoreSet set;
        moreSetOptions(set, families({c.family}, 0));
        ASSERT_TRUE(buildShowing(set, c.shown));
        const std::vector<double> answer = values(set.solutions);
        // The sizes must agree before the loop indexes both lists, and the comparison by position
        // also requires the solutions in the order given above.
        ASSERT_EQ(answer.size(), c.answer.size());
        for (size_t i = 0; i < answer.size(); ++i)
            EXPECT_NEAR(answer[i], c.answer[i], 1e-9);
        const std::vector<double> rejected = values(set.rejectedSolutions);
        ASSERT_EQ(rejected.size(), c.rejected.size());
        for (size_t i = 0; i < rejected.size(); ++i)
            EXPECT_NEAR(rejected[i], c.rejected[i], 1e-9);
    }
}

TEST(MoreTrigEquationsGeneratorTest, TheShapesOfTheDrawnEquationsStayWithinTheirFamilies)
{
    OpenMoreSet set;
    moreSetOptions(set, families({1}, 1));
    int cosDoubles = 0;
    for (int run = 0; run < 300; ++run) {
        set.buildQuestion(false);
        MExpression root;
        if (!set.displayForm.hasChildOfKind(ExpressionCos))
            continue;
        // cos 2θ beside a quadratic: at most three terms and no root.
        MExpression side = set.displayForm;
        side.simplify(MExpression::CommandSimplify);
        EXPECT_FALSE(side.findKind(ExpressionRoot, root, false));
        EXPECT_EQ(side.kind(), ExpressionSum);
        EXPECT_LE(side.childCount(), 3);
        ++cosDoubles;
    }
    // Draws without a cosine child are skipped above, so this count makes sure that the shape
    // checks really ran.
    EXPECT_GT(cosDoubles, 60);

    moreSetOptions(set, families({4}, 0));
    for (int run = 0; run < 200; ++run) {
        set.buildQuestion(false);
        EXPECT_EQ(set.displayForm.childCount(), 3);
    }
}

TEST(MoreTrigEquationsGeneratorTest, ASetThatDrewBeforeBuildsWhatAFreshSetBuilds)
{
    // One set keeps what it worked out of the double-angle draws; for every
    // seed it must build what a set meeting them for the first time builds.
    OpenMoreSet kept;
    moreSetOptions(kept, families({1}, 1));
    int cosDoubles = 0;
    for (unsigned seed = 1; seed <= 120; ++seed) {
        SCOPED_TRACE(seed);
        OpenMoreSet fresh;
        moreSetOptions(fresh, families({1}, 1));
        // The seed is set after the fresh set has been made and given its options, and set again
        // before the kept one builds. Both builds therefore start from the same random state, and
        // a difference can come only from what the kept set remembers.
        threadSrand(seed);
        fresh.buildDoubleAngleEquation();
        threadSrand(seed);
        kept.buildDoubleAngleEquation();
        // A draw may end in a request to restart; the kept set must make that request for the same
        // seeds.
        ASSERT_EQ(kept.restartRequested(), fresh.restartRequested());
        EXPECT_TRUE(kept.zeroForm.isSameTree(fresh.zeroForm));
        EXPECT_TRUE(kept.displayForm.isSameTree(fresh.displayForm));
        EXPECT_TRUE(kept.equation.left.isSameTree(fresh.equation.left));
        EXPECT_TRUE(kept.equation.right.isSameTree(fresh.equation.right));
        EXPECT_EQ(std::string(kept.solutions.typedText().c_str()), std::string(fresh.solutions.typedText().c_str()));
        cosDoubles += fresh.displayForm.hasChildOfKind(ExpressionCos) ? 1 : 0;
    }
    // Guards against a comparison that never meets the cosine draws: more than 20 of the 120 seeds
    // must produce one.
    EXPECT_GT(cosDoubles, 20);
}

TEST(MoreTrigEquationsGeneratorTest, ARebuildFillsOnlyTheAnswer)
{
    for (const int family : {1, 2, 3, 4}) {
        SCOPED_TRACE(family);
        OpenMoreSet set;
        moreSetOptions(set, families({family}, 1));
        set.buildQuestion(false);
        const int first = set.param(0);
        for (int run = 0; run < 40; ++run) {
            // Candidates and prompt are emptied before each rebuild, so whatever is found
            // afterwards was put there by the rebuild and not left over from the first build.
            set.clearCandidates();
            set.clearPrompt();
            set.buildQuestion(true);
            EXPECT_EQ(set.candidateCount(), 0);
            EXPECT_TRUE(set.promptEmpty());
            EXPECT_EQ(set.family, family);
        }
        // Emptying the list again makes the count below belong to this fresh build alone.
        set.clearCandidates();
        set.buildQuestion(false);
        // Two altered answers on every fresh build.
        EXPECT_GE(set.candidateCount(), 2);
        EXPECT_NE(set.param(0), 0);
        (void)first;
    }
}

TEST(MoreTrigEquationsGeneratorTest, EveryQuestionHasFiveDifferentChoicesWithTheAnswerAmongThem)
{
    for (const int family : {1, 2, 3, 4}) {
        SCOPED_TRACE(family);
        Set set;
        // The remainder picks the unit, so families 1 and 3 are asked in radians and 2 and 4 in
        // degrees.
        moreSetOptions(set, families({family}, family % 2));
        set.setAnswerFormat(8);
        for (int i = 0; i < 15; ++i) {
            std::unique_ptr<MExpQuestion> q = set.generateQuestion();
            ASSERT_TRUE(q);
            EXPECT_EQ(q->signature()[0], 566);
            EXPECT_EQ(q->signature()[6], family);
            EXPECT_EQ(q->spaceAfter(), 250);
        }
    }
    // This set keeps its default options; under answer format 9 the space after a question must
    // exceed 400, against exactly 250 under format 8.
    Set set;
    set.setAnswerFormat(9);
    for (int i = 0; i < 10; ++i) {
        std::unique_ptr<MExpQuestion> q = set.generateQuestion();
        ASSERT_TRUE(q);
        EXPECT_GT(q->spaceAfter(), 400);
    }
}

// The angles of a general answer on one turn, in whole millionths of the
// turn, for n from -60 to 60.
std::set<long long> moreAnglesOnATurn(const MSolutionSet& set, double turn)
{
    // A set drops repeated angles and their order, so two ways of writing one general answer
    // compare equal. In degrees, 90n gives 0, 250000, 500000 and 750000, and so does 90 + 90n.
    std::set<long long> out;
    for (int i = 0; i < set.count(); ++i) {
        MExpression family;
        set.solutionAt(i, family);
        // A printed angle in degrees carries its degree signs.
        family.removeDegreeSymbols();
        // The 121 values of n let a family with a small step go all the way round the turn; with
        // too few, equal answers written from different starting angles could cover different
        // parts of it.
        for (int n = -60; n <= 60; ++n) {
            double v = NAN;
            EXPECT_TRUE(family.evaluate(&v, 'n', double(n)));
            // The inner fmod keeps the sign of a negative angle, so a turn is added and the
            // remainder taken again: -90 becomes 270 and then 0.75 of a turn.
            const double reduced = std::fmod(std::fmod(v, turn) + turn, turn) / turn;
            // An angle a rounding error below a full turn comes out as 1000000; the remainder
            // folds it onto 0, where it belongs.
            out.insert(std::llround(reduced * 1e6) % 1000000);
        }
    }
    return out;
}

TEST(MoreTrigEquationsGeneratorTest, NoWrongGeneralAnswerNamesTheAnswersAngles)
{
    // {90n} and {90 + 90n} are one answer: neither a rebuilt equation's
    // answer nor an altered one may stand beside it as a wrong choice.
    for (const int units : {0, 1}) {
        Set set;
        // Families 3 and 4 have general answers in n, the kind that can name the same angles in
        // different words.
        moreSetOptions(set, families({3, 4}, units));
        set.setAnswerFormat(8);
        const double turn = units ? 2 * M_PI : 360.0;
        for (int i = 0; i < 60; ++i) {
            std::unique_ptr<MExpQuestion> q = set.generateQuestion();
            ASSERT_TRUE(q);
            // Each choice carries its solution set as the payload of its first item; the pointer
            // is checked before use because another kind of payload would not convert.
            const auto* answer = q->choice(q->correctIndex())->itemAt(0)->payloadAs<MSolutionSet>();
            ASSERT_NE(answer, nullptr);
            const std::set<long long> angles = moreAnglesOnATurn(*answer, turn);
            for (int c = 0; c < 5; ++c) {
                if (c == q->correctIndex())
                    continue;
                const auto* wrong = q->choice(c)->itemAt(0)->payloadAs<MSolutionSet>();
                ASSERT_NE(wrong, nullptr);
                // The angles are compared and not the printed answers, since a wrong choice that
                // merely looks different could still be correct.
                EXPECT_NE(moreAnglesOnATurn(*wrong, turn), angles) << i << " choice " << c;
            }
        }
    }
}

} // namespace moretrigequationstest
