// Limits by direct evaluation: the saved record and its repairs, each
// function kind judged by its values, the planes and the panel's rules.

#include "core/CArchive.h"
#include "core/MException.h"
#include "graphs/MGeometryGraph.h"
#include "model/MExpQuestion.h"
#include "platform/ThreadRandom.h"
#include "questiontypes/limits/MLimitsBasicZPCGenerator.h"
#include "questiontypes/limits/MLimitsBasicZPCOptions.h"
#include "support/ArchiveTestSupport.h"
#include "support/CalculusBuilderTestSupport.h"
#include "support/PanelTestFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

namespace limitsbasictest {

using Generator = MLimitsBasicZPCGenerator;
using Values = MLimitsBasicZPCOptionValues;

// From the blank-graph flag on, the flags alternate between 1 and 0, so a record read one place
// out of step gives different options.
Values distinctOptions()
{
    Values v;
    v.m_bMultipleChoice = 1;
    v.m_nReserved = 77;
    v.m_strCoefficientLimit = CString("7");
    v.m_bHalfPoints = 1;
    v.m_bBlankGraph = 1;
    v.m_bConstant = 0;
    v.m_bLinear = 1;
    v.m_bPolynomial = 0;
    v.m_bComposite = 1;
    v.m_bQuotientDirect = 0;
    v.m_bTrig = 1;
    v.m_bFunctionGraph = 0;
    return v;
}

// The same fields are written whatever the schema number, so a record marked 2 differs from a good
// one in its first int alone and can be refused only for that.
QByteArray ownPart(int32_t schema, const Values& v)
{
    return storeToBytes([&](CArchive& ar) {
        ar.writeInt(schema);
        ar.writeInt(v.m_bMultipleChoice);
        ar.writeInt(v.m_nReserved);
        ar.writeString(v.m_strCoefficientLimit);
        for (int value : {v.m_bHalfPoints, v.m_bBlankGraph, v.m_bConstant, v.m_bLinear, v.m_bPolynomial,
                          v.m_bComposite, v.m_bQuotientDirect, v.m_bTrig, v.m_bFunctionGraph})
            ar.writeInt(value);
    });
}

// Swaps the options at the end of the set's record for the given bytes and loads the result into
// the same set. The local array has to outlive the archive, which works through a pointer to it.
// Exceptions leave through here, so callers can wrap the call in EXPECT_THROW.
void loadOwnPart(Generator& set, const QByteArray& own)
{
    QByteArray bytes = serializedBytes(set);
    const QByteArray current = set.settingsFingerprint();
    ASSERT_TRUE(bytes.endsWith(current));
    bytes = bytes.left(bytes.size() - current.size()) + own;
    CArchive ar(&bytes, CArchive::Load);
    set.serialize(ar);
}

TEST(LimitsBasicTest, TheRecordIsTheSchemaThenTheOptionsWithTheFunctionFlagLast)
{
    Generator set;
    ASSERT_TRUE(set.setOptionValues(distinctOptions()));
    // The fingerprint is the whole options part, schema number included, and it follows
    // setOptionValues without a push.
    EXPECT_EQ(set.settingsFingerprint(), ownPart(1, distinctOptions()));
    Generator reopened;
    loadOwnPart(reopened, ownPart(1, distinctOptions()));
    EXPECT_TRUE(reopened.savedOptions() == distinctOptions());
    // A load brings the live options into line with the saved ones by itself; no pushOptions comes
    // in between.
    EXPECT_TRUE(reopened.liveOptions() == distinctOptions());
}

TEST(LimitsBasicTest, ANewerSchemaOrAFlagOutOfRangeIsRefusedAndChangesNothing)
{
    // The same set goes through both refused loads and must still hold the default values at the
    // end.
    Generator set;
    EXPECT_THROW(loadOwnPart(set, ownPart(2, distinctOptions())), MLoadingFutureVersionException);
    Values bad = distinctOptions();
    // This flag is the last but one in the record, so nearly all the options have been read by the
    // time it is refused.
    bad.m_bTrig = 2;
    EXPECT_THROW(loadOwnPart(set, ownPart(1, bad)), MArchiveValueOutOfRange);
    EXPECT_TRUE(set.savedOptions() == Values());
}

// A text that reads outside [1, 20] is stored clamped: a huge number
// overflowed the draw, and the points stay within the plane.
TEST(LimitsBasicTest, ABoundTextOutOfRangeIsClampedOnLoadAndAtUse)
{
    struct Case
    {
        const char* text;
        const char* stored;
        int bound;
    };
    // The twelve-digit text does not fit in 32 bits and is stored as 20, while text that is no
    // number is stored as 1, like 0. The last row shows that a text within the range stays as it
    // was.
    for (const Case& c : {Case{"999999999999", "20", 20}, Case{"0", "1", 1}, Case{"x", "1", 1}, Case{"3", "3", 3}}) {
        Generator set;
        Values v;
        v.m_strCoefficientLimit = CString(c.text);
        loadOwnPart(set, ownPart(1, v));
        EXPECT_EQ(set.savedOptions().m_strCoefficientLimit, CString(c.stored)) << c.text;
        threadSrand(2);
        std::set<int> points;
        // A constant's limit is its value, so every point of the range passes.
        for (int i = 0; i < 1500; ++i) {
            // There are at most 41 points to find, from -20 to 20. If they are equally likely, the
            // chance of missing a given one in 1500 draws is about e^-37, so a missing point means
            // the range is wrong.
            Generator::Problem problem;
            ASSERT_TRUE(set.drawProblem(Generator::KindConstant, problem));
            points.insert(int(constantValue(problem.a)));
        }
        EXPECT_GE(*points.begin(), -c.bound) << c.text;
        EXPECT_LE(*points.rbegin(), c.bound) << c.text;
        // The count takes in both ends and zero: a bound of 3 gives -3 to 3, which is 7 points.
        EXPECT_EQ(int(points.size()), 2 * c.bound + 1) << c.text;
    }
}

// Every kind: the function is defined at the point and its value there is
// the limit, at most 7 in size; the square root's radicand is at least 1.
TEST(LimitsBasicTest, EachKindsLimitIsTheFunctionsValueAtThePoint)
{
    const int kinds[] = {Generator::KindConstant, Generator::KindLinear,   Generator::KindPolynomial,
                         Generator::KindCubeRoot, Generator::KindSquareRoot, Generator::KindRational,
                         Generator::KindTrig};
    for (int halfPoints : {0, 1}) {
        Generator set;
        Values v;
        v.m_bHalfPoints = halfPoints;
        ASSERT_TRUE(set.setOptionValues(v));
        set.pushOptions();
        for (int kind : kinds) {
            // The ASSERT inside the lambda leaves only the lambda, so after a failed draw the
            // other seeds still run.
            forSeeds(40, [&](int) {
                Generator::Problem problem;
                ASSERT_TRUE(set.drawProblem(kind, problem)) << kind;
                const double a = constantValue(problem.a);
                const double limit = constantValue(problem.limit);
                MExpression f = problem.f;
                // Radians have to be set before evaluating, because the trigonometric points are
                // multiples of pi. The sine of pi/6 is 0.5 in radians, but about 0.009 if the same
                // number is read as degrees.
                f.setDisplayCodeTree(AngleRadians);
                EXPECT_NEAR(definedValueAt(f, a), limit, 1e-9) << kind << " " << textOf(problem.f);
                EXPECT_LE(std::fabs(limit), 7.0);
                if (kind == Generator::KindTrig) {
                    // A multiple of pi/12 (pi/4 or pi/6) within [-pi, pi].
                    const double twelfths = a * 12 / 3.14159265358979323846;
                    // Counted in twelfths of pi, pi/6 is 2, pi/4 is 3 and pi is 12, so one test
                    // for whole numbers covers both families. The small allowance takes up
                    // rounding in the division by pi.
                    EXPECT_NEAR(twelfths, std::round(twelfths), 1e-9);
                    EXPECT_LE(std::fabs(twelfths), 12.0 + 1e-9);
                } else {
                    EXPECT_LE(std::fabs(a), 5.0);
                }
                // Squaring removes the sign in front of the root: a limit of -3 means a radicand
                // of 9 at the point. A radicand of at least 1 keeps the point off the edge of the
                // domain, where the root would exist on one side only.
                if (kind == Generator::KindSquareRoot) {
                    // sqrt(g) or -sqrt(g): g(a) = f(a)^2.
                    EXPECT_GE(limit * limit, 1.0 - 1e-9);
                }
            });
        }
    }
}

TEST(LimitsBasicTest, NoKindCheckedInALoadedRecordAsksAboutConstants)
{
    Generator set;
    Values v;
    // Constant and linear are the two kinds checked by default, so clearing both leaves none. The
    // values go in through a record because the panel would check another kind as soon as the last
    // one was cleared.
    v.m_bConstant = 0;
    v.m_bLinear = 0;
    loadOwnPart(set, ownPart(1, v));
    threadSrand(9);
    for (int i = 0; i < 10; ++i) {
        std::unique_ptr<MExpQuestion> question = set.generateQuestion();
        ASSERT_NE(question, nullptr);
        MMathList answer;
        ASSERT_TRUE(question->choiceAt(question->correctIndex(), answer));
        // lim (x -> a) c: the only x of the prompt is the limit's own.
        const std::string prompt = question->prompt().typedText().data();
        // A linear question such as the limit of 3x + 1 would show a second x, so the count tells
        // a constant from the other kinds.
        EXPECT_EQ(std::count(prompt.begin(), prompt.end(), 'x'), 1) << prompt;
    }
}

// A blank plane alone: the student's plane, and the curve on an overlay
// for the key. With the function graph: the curve on the student's plane.
// Spacing follows the format.
TEST(LimitsBasicTest, ThePlanesAndSpacingFollowTheOptions)
{
    struct Case
    {
        int blank;
        int function;
        int multipleChoice;
        bool work;
        bool answer;
        int spacing;
    };
    const Case cases[] = {
        {0, 0, 0, false, false, 1300},
        {1, 0, 1, true, true, 400},
        {1, 1, 0, true, false, 1300},
    };
    for (const Case& c : cases) {
        Generator set;
        Values v;
        v.m_bBlankGraph = c.blank;
        v.m_bFunctionGraph = c.function;
        v.m_bMultipleChoice = c.multipleChoice;
        // With constant and linear off and trigonometric on, the questions drawn are
        // trigonometric, which the check for radian planes below depends on.
        v.m_bConstant = 0;
        v.m_bLinear = 0;
        v.m_bTrig = 1;
        ASSERT_TRUE(set.setOptionValues(v));
        set.pushOptions();
        threadSrand(4);
        for (int i = 0; i < 6; ++i) {
            std::unique_ptr<MExpQuestion> question = set.generateQuestion();
            ASSERT_NE(question, nullptr);
            EXPECT_EQ(question->workShape() != nullptr, c.work);
            EXPECT_EQ(question->answerShape() != nullptr, c.answer);
            EXPECT_EQ(question->spaceAfter(), c.spacing);
            EXPECT_EQ(question->signature()[0], Generator::kTypeCode);
            // The trigonometric curves are drawn in radians on planes in
            // multiples of pi, the key's overlay too.
            for (const MShape* shape : {question->workShape(), question->answerShape()}) {
                // The cast gives null for a missing shape as well as for one of another type, so
                // the cases without planes pass through without a separate test.
                if (const auto* plane = dynamic_cast<const MGeometryGraph*>(shape)) {
                    EXPECT_EQ(plane->xUnitKind(), MGeometryGraph::UnitRadians);
                }
            }
        }
    }
}

class LimitsBasicPanelTest : public paneltest::PanelFixture<Generator>
{
};

// The order here gives meaning to the six-digit strings in the tests below: "001100" is polynomial
// and composite. The list's array lives as long as this constant, so tests can pass it on freely.
const std::initializer_list<const char*> kBasicKinds = {"checkBoxConstant",    "IDC_CHECK_LINEAR",
                                                        "IDC_CHECK_POLYNOMIAL", "IDC_CHECK_COMPOSITE",
                                                        "IDC_CHECK_QUOTIENT_DIRECT", "IDC_CHECK_TRIG"};

TEST_F(LimitsBasicPanelTest, ThePresetsChooseTheirKindsAndLeaveTheGraphs)
{
    choose("IDC_CHECK_GRAPH");
    struct Case
    {
        const char* preset;
        const char* kinds;
    };
    // Easy runs last on purpose of the order: its "110000" is also what a fresh panel shows, so
    // coming after hard it has to change the boxes to match. The limit is set to 9 before each
    // click to show that the preset puts it back to 5.
    for (const Case& c : {Case{"medium", "001100"}, Case{"hard", "000011"}, Case{"easy", "110000"}}) {
        panel().m_strCoefficientLimit = CString("9");
        click(c.preset);
        EXPECT_EQ(states(kBasicKinds), c.kinds) << c.preset;
        EXPECT_EQ(states({"IDC_CHECK_GRAPH"}), "1");
        EXPECT_EQ(panel().m_strCoefficientLimit, CString("5"));
    }
}

TEST_F(LimitsBasicPanelTest, NoKindLeftChecksQuadraticsAndTheFunctionGraphNeedsThePlane)
{
    // Linear is still checked after this step, so nothing is filled in yet. Clearing linear next
    // leaves no kind, and the panel then checks polynomial.
    choose("checkBoxConstant", false);
    EXPECT_EQ(states({"IDC_CHECK_GRAPH", "IDC_CHECK_FUNCTION"}), "0-");
    choose("IDC_CHECK_LINEAR", false);
    EXPECT_EQ(states(kBasicKinds), "001000");
    EXPECT_EQ(panel().m_bPolynomial, 1);
    choose("IDC_CHECK_GRAPH");
    choose("IDC_CHECK_FUNCTION");
    EXPECT_EQ(states({"IDC_CHECK_GRAPH", "IDC_CHECK_FUNCTION"}), "11");
    choose("IDC_CHECK_GRAPH", false);
    EXPECT_EQ(states({"IDC_CHECK_GRAPH", "IDC_CHECK_FUNCTION"}), "0-");
    // The stored flag must drop to 0 along with the box, or a function graph would stay switched
    // on without its plane.
    EXPECT_EQ(panel().m_bFunctionGraph, 0);
}

} // namespace limitsbasictest
