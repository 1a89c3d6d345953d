// Limits at removable discontinuities: the saved record of schema 2 and
// its schema-1 form, the bound text's repair, each kind judged by its
// values near the point, the signatures of the trigonometric forms and the
// panel's rules.

#include "core/CArchive.h"
#include "core/MException.h"
#include "model/MExpQuestion.h"
#include "platform/ThreadRandom.h"
#include "questiontypes/limits/MLimitsAtHolesZPCGenerator.h"
#include "questiontypes/limits/LimitQuestionSupport.h"
#include "questiontypes/limits/MLimitsAtHolesZPCOptions.h"
#include "support/ArchiveTestSupport.h"
#include "support/CalculusBuilderTestSupport.h"
#include "support/PanelTestFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>

namespace limitsholestest {

using Generator = MLimitsAtHolesZPCGenerator;
using Values = MLimitsAtHolesZPCOptionValues;

// The flags mix 0 and 1, and the blank-graph flag is 1 while the function-graph flag is 0, so a
// reader that took one for the other would give options unequal to these. The -4 in m_nReserved
// has to survive a round trip like the rest.
Values distinctOptions()
{
    Values v;
    v.m_bMultipleChoice = 1;
    v.m_nReserved = -4;
    v.m_strCoefficientLimit = CString("6");
    v.m_bHalfPoints = 1;
    v.m_bTrigHashSignature = 0;
    v.m_bBlankGraph = 1;
    v.m_bPiecewise = 1;
    v.m_bQuotientFactor = 0;
    v.m_bQuotientRationalize = 1;
    v.m_bQuotientMultiply = 0;
    v.m_bTrigEasy = 1;
    v.m_bTrigMedium = 0;
    v.m_bTrigHard = 1;
    v.m_bFunctionGraph = 0;
    return v;
}

// Writes the type's own part of a record by hand, field by field, so the tests compare the
// generator's bytes with a layout spelled out here and not with its own output. The schema number
// comes first because it decides how much follows.
QByteArray ownPart(int32_t schema, const Values& v)
{
    return storeToBytes([&](CArchive& ar) {
        ar.writeInt(schema);
        ar.writeInt(v.m_bMultipleChoice);
        ar.writeInt(v.m_nReserved);
        ar.writeString(v.m_strCoefficientLimit);
        // The list's order is the order of the ten flags in the record. Swapping two of them here
        // breaks the byte comparison even though each value is still written.
        for (int value : {v.m_bHalfPoints, v.m_bTrigHashSignature, v.m_bBlankGraph, v.m_bPiecewise,
                          v.m_bQuotientFactor, v.m_bQuotientRationalize, v.m_bQuotientMultiply, v.m_bTrigEasy,
                          v.m_bTrigMedium, v.m_bTrigHard})
            ar.writeInt(value);
        // Schemas 0 and 1 end after m_bTrigHard, so such a record is one integer shorter. Any
        // function-graph value in v is then dropped.
        if (schema >= 2)
            ar.writeInt(v.m_bFunctionGraph);
    });
}

// Loads a hand-written own part into a real set. The set is serialized, its current own part is
// cut off the end, the given bytes take its place, and the result is read back into the same set.
// With 100 bytes in all and an own part of 60, the first 40 would stay.
void loadOwnPart(Generator& set, const QByteArray& own)
{
    QByteArray bytes = serializedBytes(set);
    const QByteArray current = set.settingsFingerprint();
    // The splice relies on the own part being the last thing in the stream. If it is not, the
    // assertion leaves this helper before anything is loaded, but the calling test goes on.
    ASSERT_TRUE(bytes.endsWith(current));
    bytes = bytes.left(bytes.size() - current.size()) + own;
    CArchive ar(&bytes, CArchive::Load);
    set.serialize(ar);
}

TEST(LimitsAtHolesTest, TheRecordIsSchemaTwoWithTheFunctionFlagLast)
{
    Generator set;
    ASSERT_TRUE(set.setOptionValues(distinctOptions()));
    EXPECT_EQ(set.settingsFingerprint(), ownPart(2, distinctOptions()));
    Generator reopened;
    loadOwnPart(reopened, ownPart(2, distinctOptions()));
    EXPECT_TRUE(reopened.savedOptions() == distinctOptions());
    // A schema one above the current one is refused with an exception. The check after it shows
    // that the refused load left the options of the earlier, good load in place.
    EXPECT_THROW(loadOwnPart(reopened, ownPart(3, Values())), MLoadingFutureVersionException);
    EXPECT_TRUE(reopened.savedOptions() == distinctOptions());
}

// Before the function-graph flag was saved, the blank plane showed the
// function: an older record takes the one flag for the other.
TEST(LimitsAtHolesTest, AnOlderRecordTakesTheBlankGraphFlagForTheFunctionGraph)
{
    // ownPart gives schemas 0 and 1 the same layout apart from the number itself, so both must
    // take the same path on loading.
    for (int32_t schema : {0, 1}) {
        for (int blank : {0, 1}) {
            Values v = distinctOptions();
            v.m_bBlankGraph = blank;
            // This member is not written for these schemas, so the expected value can come only
            // from the blank-graph flag. Running both values of that flag rules out a fixed
            // default.
            v.m_bFunctionGraph = 1 - blank;
            Generator set;
            loadOwnPart(set, ownPart(schema, v));
            EXPECT_EQ(set.savedOptions().m_bFunctionGraph, blank) << schema;
            EXPECT_EQ(set.liveOptions().m_bFunctionGraph, blank) << schema;
            // m_bTrigHard is the last field of an older record. Reading it back as 1 shows that
            // the fields before it were taken in step.
            EXPECT_EQ(set.savedOptions().m_bTrigHard, 1);
        }
    }
}

// "0" left the non-zero draws of the rational and complex-fraction kinds
// nothing to draw; it now reads as 1, and a huge bound as 20.
TEST(LimitsAtHolesTest, ABoundOfZeroOrAHugeOneStillGivesQuestions)
{
    // The first three texts give the lower bound 1, as zero, no number and a negative number, and
    // the long row of digits gives the upper bound 20.
    for (const char* text : {"0", "junk", "-8", "123456789012345"}) {
        Values v;
        v.m_strCoefficientLimit = CString(text);
        v.m_bQuotientFactor = 1;
        v.m_bQuotientMultiply = 1;
        Generator set;
        loadOwnPart(set, ownPart(2, v));
        const int bound = limitquestions::coefficientBoundOf(set.savedOptions().m_strCoefficientLimit,
                                                             limitquestions::kPointBounds);
        EXPECT_TRUE(bound == 1 || bound == 20) << text;
        threadSrand(6);
        // At a bound of 1 a non-zero draw has just -1 and 1 to choose from, so twenty questions
        // from the two quotient kinds show that the draws still end.
        for (int i = 0; i < 20; ++i) {
            std::unique_ptr<MExpQuestion> question = set.generateQuestion();
            ASSERT_NE(question, nullptr) << text;
        }
    }
}

// Near the point each function approaches the limit; at the point direct
// substitution gives no value, or (piecewise) a value other than the limit.
TEST(LimitsAtHolesTest, EachKindFailsDirectSubstitutionButHasItsLimit)
{
    const int kinds[] = {Generator::KindPiecewise,    Generator::KindRational,  Generator::KindRadical,
                         Generator::KindComplexFraction, Generator::KindTrigEasy, Generator::KindTrigScaled,
                         Generator::KindTrigProducts};
    for (int halfPoints : {0, 1}) {
        Generator set;
        Values v;
        v.m_bHalfPoints = halfPoints;
        ASSERT_TRUE(set.setOptionValues(v));
        set.pushOptions();
        for (int kind : kinds) {
            std::set<int> forms;
            forSeeds(60, [&](int) {
                Generator::Problem problem;
                ASSERT_TRUE(set.drawProblem(kind, problem)) << kind;
                // Packs the two form numbers into one key: form 2 with trigForm 3 gives 23. Keys
                // stay distinct as long as trigForm is a single digit.
                forms.insert(problem.form * 10 + problem.trigForm);
                const double a = constantValue(problem.a);
                const double limit = constantValue(problem.limit);
                if (kind == Generator::KindPiecewise) {
                    MExpression at = problem.pieces.valueAt(problem.a, problem.x);
                    at.simplify(MExpression::CommandSimplify);
                    const double value = constantValue(at);
                    // The value stated at the point lies 1 to 5 away from the limit, with 1e-9
                    // allowed for rounding. For a limit of 3 it is between 4 and 8 or between -2
                    // and 2. The return below ends this seed, not the test.
                    EXPECT_GE(std::fabs(value - limit), 1.0 - 1e-9);
                    EXPECT_LE(std::fabs(value - limit), 5.0 + 1e-9);
                    return;
                }
                // The angle unit is set on a copy, so problem.f keeps its own form for the
                // messages. Radians matter for the limit itself: sin(x)/x tends to 1 in radians
                // but to about 0.01745 in degrees.
                MExpression f = problem.f;
                f.setDisplayCodeTree(AngleRadians);
                EXPECT_FALSE(functionValueAt(f, a).has_value()) << textOf(problem.f) << " at " << a;
                for (double h : {1e-4, -1e-4}) {
                    const std::optional<double> near = functionValueAt(f, a + h);
                    // The square-root forms are defined on one side only when
                    // the point is 0; elsewhere on both.
                    if (!near)
                        continue;
                    // The tolerance grows with the limit but does not fall below 0.01: a limit of
                    // 50 allows 0.5, a limit of 0.2 allows 0.01.
                    EXPECT_NEAR(*near, limit, 1e-2 * std::max(1.0, std::fabs(limit))) << textOf(problem.f);
                }
            });
            if (kind >= Generator::KindTrigEasy) {
                // Indexed by the distance from KindTrigEasy, so the three trigonometric kinds must
                // stay consecutive and last. The match is exact: the 60 seeds have to reach each
                // form, six of them for KindTrigScaled.
                const size_t count[] = {2, 6, 4};
                EXPECT_EQ(forms.size(), count[kind - Generator::KindTrigEasy]) << kind;
            }
        }
    }
}

// Without hashed signatures a trigonometric question is signed by its form
// alone, so a set holds one question per form.
TEST(LimitsAtHolesTest, TrigonometricQuestionsAreSignedByTheirForm)
{
    for (int hashed : {0, 1}) {
        Values v;
        // The rational kind is on by default. Clearing it leaves the easy trigonometric kind as
        // the only one checked, which the signature checks below count on.
        v.m_bQuotientFactor = 0;
        v.m_bTrigEasy = 1;
        v.m_bTrigHashSignature = hashed;
        Generator set;
        ASSERT_TRUE(set.setOptionValues(v));
        set.pushOptions();
        std::set<MQuestion::Signature> signatures;
        threadSrand(8);
        for (int i = 0; i < 30; ++i) {
            std::unique_ptr<MExpQuestion> question = set.generateQuestion();
            ASSERT_NE(question, nullptr);
            const MQuestion::Signature& s = question->signature();
            EXPECT_EQ(s[0], Generator::kTypeCode);
            // Unhashed, the signature holds the kind in s[1] and the form, 0 or 1, in s[2]. Thirty
            // questions therefore fall together into two signatures, while hashed ones must give
            // more than two.
            if (!hashed) {
                EXPECT_EQ(s[1], Generator::KindTrigEasy);
                EXPECT_TRUE(s[2] == 0 || s[2] == 1);
            }
            signatures.insert(s);
        }
        if (hashed) {
            EXPECT_GT(signatures.size(), 2u);
        } else {
            EXPECT_EQ(signatures.size(), 2u);
        }
    }
}

// A loaded record does not pass through the panel, whose rule would check the rational kind again.
// The generator has its own fallback for that state, and it is the piecewise kind.
TEST(LimitsAtHolesTest, NoKindCheckedInALoadedRecordAsksAboutPiecewiseFunctions)
{
    Values v;
    v.m_bQuotientFactor = 0;
    Generator set;
    loadOwnPart(set, ownPart(2, v));
    threadSrand(12);
    for (int i = 0; i < 10; ++i) {
        std::unique_ptr<MExpQuestion> question = set.generateQuestion();
        ASSERT_NE(question, nullptr);
        const std::string prompt = question->prompt().typedText().data();
        EXPECT_NE(prompt.find("piecewise function"), std::string::npos) << prompt;
    }
}

class LimitsAtHolesPanelTest : public paneltest::PanelFixture<Generator>
{
};

// The order here gives the digits in the expected strings their meaning: "00110" is rationalizing
// and multiplying checked, "01000" factoring alone.
const std::initializer_list<const char*> kHoleKinds = {"IDC_CHECK_PIECEWISE", "IDC_CHECK_QUOTIENT_FACTOR",
                                                       "IDC_CHECK_QUOTIENT_RATIONALIZE",
                                                       "IDC_CHECK_QUOTIENT_MULTIPLY", "IDC_CHECK_TRIG_EASY"};

TEST_F(LimitsAtHolesPanelTest, ThePresetsChooseTheirKindsAndClearTheHiddenOnes)
{
    struct Case
    {
        const char* preset;
        const char* kinds;
    };
    for (const Case& c : {Case{"medium", "00110"}, Case{"hard", "00001"}, Case{"easy", "01000"}}) {
        // The three flags that have no digit in the string are set by hand before each click, so a
        // preset that merely left them alone would fail. Their sum is 0 when each has been
        // cleared.
        panel().m_bTrigHard = 1;
        panel().m_bTrigMedium = 1;
        panel().m_bTrigHashSignature = 1;
        click(c.preset);
        EXPECT_EQ(states(kHoleKinds), c.kinds) << c.preset;
        EXPECT_EQ(panel().m_bTrigHard + panel().m_bTrigMedium + panel().m_bTrigHashSignature, 0);
    }
}

TEST_F(LimitsAtHolesPanelTest, NoKindLeftChecksRationalAndTheFunctionGraphNeedsThePlane)
{
    // Factoring is the only kind checked at the start, so clearing it leaves none and the rule
    // checks it again at once.
    choose("IDC_CHECK_QUOTIENT_FACTOR", false);
    EXPECT_EQ(states(kHoleKinds), "01000");
    EXPECT_EQ(states({"IDC_CHECK_GRAPH", "IDC_CHECK_FUNCTION2"}), "0-");
    choose("IDC_CHECK_GRAPH");
    choose("IDC_CHECK_FUNCTION2");
    EXPECT_EQ(panel().m_bFunctionGraph, 1);
    // Taking the plane away must also clear the function flag, not just make its box unavailable.
    // Otherwise the options would still ask for a curve without a plane.
    choose("IDC_CHECK_GRAPH", false);
    EXPECT_EQ(states({"IDC_CHECK_GRAPH", "IDC_CHECK_FUNCTION2"}), "0-");
    EXPECT_EQ(panel().m_bFunctionGraph, 0);
}

} // namespace limitsholestest
