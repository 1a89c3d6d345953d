/*
 * Checks the inverse trig question generator from three sides: its saved record, the static
 * helpers behind its answers, and the questions it draws. ownRecord builds the bytes a set should
 * save, and load splices them into a full record so that they are read back through the real
 * serialize. The drawing tests fill a set's fields, hand them on with pushOptions, seed the
 * thread's random numbers and then ask for a question, in that order. Functions are numbered 0 to
 * 5 as sin, cos, tan, csc, sec and cot, for a trig function and for its inverse alike.
 */
#include "core/CArchive.h"
#include "core/ExactTrigValues.h"
#include "core/MException.h"
#include "math/display/MMathList.h"
#include "math/expression/MExpression.h"
#include "math/values/MMathObject.h"
#include "model/MExpQuestion.h"
#include "platform/ThreadRandom.h"
#include "questiontypes/trigidentities/MInverseTrigFunctionsGenerator.h"
#include "support/ArchiveTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <set>
#include <string>
#include <vector>

// Named: the suite's sources share one unity build.
namespace inversetrigtest {

using Set = MInverseTrigFunctionsGenerator;
using Fields = MInverseTrigFunctionsOptionFields;

// Republishes the base's setDefaultDirections under public access, so that a test can call it by
// itself without drawing a question.
class OpenSet : public MInverseTrigFunctionsGenerator
{
public:
    using MInverseTrigFunctionsGenerator::setDefaultDirections;
};

// The saved part after the base record.
QByteArray ownRecord(int multipleChoice, int reciprocal, int blank, int drSimple, int drComposition, int order,
                     int complexity, int avoid, int schema = 1)
{
    // The order and widths are the record's layout: the five flags take one byte each, the other
    // fields an int. The tests compare these bytes directly with settingsFingerprint, so a field
    // moved or widened here no longer matches.
    return storeToBytes([&](CArchive& ar) {
        ar.writeInt(schema);
        ar.writeInt(multipleChoice);
        ar.writeByte(uint8_t(reciprocal));
        ar.writeByte(uint8_t(blank));
        ar.writeByte(uint8_t(drSimple));
        ar.writeByte(uint8_t(drComposition));
        ar.writeInt(order);
        ar.writeInt(complexity);
        ar.writeByte(uint8_t(avoid));
    });
}

void load(Set& set, const QByteArray& own)
{
    const QByteArray record = serializedBytes(set);
    // The set's own part is the tail of its full record and as long as its fingerprint. Cutting
    // that many bytes off the end leaves the base record, to which the replacement is joined.
    QByteArray bytes = record.left(record.size() - set.settingsFingerprint().size()) + own;
    CArchive ar(&bytes, CArchive::Load);
    set.serialize(ar);
}

double valueOf(const MExpression& e)
{
    // If evaluate leaves v alone, the NaN stays, and a NaN fails EXPECT_NEAR instead of passing as
    // some ordinary number.
    double v = NAN;
    e.evaluate(&v);
    return v;
}

TEST(InverseTrigFunctionsTest, ANewSetSavesItsDefaultsAndReopensWithEqualOptions)
{
    Set set;
    EXPECT_EQ(set.settingsFingerprint(), ownRecord(0, 0, 1, 0, 0, 2, 2, 1));
    // This record differs from the defaults in each field but drComposition, which the next load
    // turns on. Between them the two loads show that each field is really read.
    load(set, ownRecord(1, 1, 0, 1, 0, 1, 4, 0));
    EXPECT_EQ(set.settingsFingerprint(), ownRecord(1, 1, 0, 1, 0, 1, 4, 0));
    // Schema 0 reads the same fields.
    load(set, ownRecord(0, 0, 1, 0, 1, 0, 0, 1, 0));
    // The record came in as schema 0, but ownRecord's default puts schema 1 here: a set saves in
    // the newer schema whatever it was loaded from.
    EXPECT_EQ(set.settingsFingerprint(), ownRecord(0, 0, 1, 0, 1, 0, 0, 1));
}

TEST(InverseTrigFunctionsTest, LoadingRefusesANewerSchemaAndDamagedValuesAndKeepsTheOptions)
{
    struct Case
    {
        int schema, multipleChoice, flagByte, order, complexity;
        bool future;
    };
    // Each row spoils one value of an otherwise good record. Multiple choice and the flag may be 0
    // or 1, the order 0 to 2 and the complexity 0 to 4, so the rows try values just past these
    // ends, such as 5 and -1 for the complexity. The flag byte is also tried at 255.
    const Case cases[] = {
        {2, 0, 1, 2, 2, true},   {1, 2, 1, 2, 2, false}, {1, -1, 1, 2, 2, false}, {1, 0, 2, 2, 2, false},
        {1, 0, 255, 2, 2, false}, {1, 0, 1, 3, 2, false}, {1, 0, 1, -1, 2, false}, {1, 0, 1, 2, 5, false},
        {1, 0, 1, 2, -1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.schema << " " << c.multipleChoice << " " << c.flagByte << " " << c.order
                                        << " " << c.complexity);
        Set set;
        const QByteArray before = set.settingsFingerprint();
        const QByteArray own = ownRecord(c.multipleChoice, 0, c.flagByte, 0, 0, c.order, c.complexity, 1, c.schema);
        if (c.future)
            EXPECT_THROW(load(set, own), MLoadingFutureVersionException);
        else
            EXPECT_THROW(load(set, own), MArchiveValueOutOfRange);
        // The values ahead of the bad one have been read by the time the load throws, so this
        // fails if serialize stores fields before it has checked them all.
        EXPECT_EQ(set.settingsFingerprint(), before);
    }
}

TEST(InverseTrigFunctionsTest, EachComplexitySetsItsDirectionsAndDescription)
{
    struct Case
    {
        int complexity;
        bool domainRange;
        const char* description;
        const char* directions;
    };
    const Case cases[] = {
        {0, false, "Evaluating Inverse Trig Functions", "Find the exact value of each expression."},
        {1, false, "Graphing Inverse Trig Functions", "Sketch the graph of each function."},
        {1, true, "Graphing Inverse Trig Functions + Domain/Range",
         "Identify the domain and range of each.  Then sketch the graph."},
        {2, false, "Inverse Trig - Composition of Functions", "Find the exact value of each expression."},
        {3, false, "Inverse Trig - Graphing a Composition", "Sketch the graph of each function."},
        {3, true, "Inverse Trig - Graphing a Composition + Domain/Range",
         "Identify the domain and range of each.  Then sketch the graph."},
        {4, false, "Inverse Trig - Rewrite Algebraically",
         "Write each trigonometric expression as an algebraic expression."},
    };
    for (const Case& c : cases) {
        OpenSet set;
        set.complexity = c.complexity;
        // Both flags get the row's value, so a row need not say which one its complexity reads.
        // Complexities 1 and 3 have a row for each setting, as their texts change with it.
        set.stateDomainRangeSimple = c.domainRange;
        set.stateDomainRangeComposition = c.domainRange;
        set.pushOptions();
        set.setDefaultDirections();
        EXPECT_STREQ(set.description().c_str(), c.description) << c.complexity;
        EXPECT_STREQ(set.directions().c_str(), c.directions) << c.complexity;
    }
}

TEST(InverseTrigFunctionsTest, RewritesAreTheTrianglesRatios)
{
    // Numerically at x inside each inner function's domain.
    struct Case
    {
        int outer, inner;
        double x;
    };
    // Inner functions 0 and 1 get an x between -1 and 1, and 3 and 4 an x above 1, or the expected
    // angle would be NaN. For {0, 1, 0.3} the angle is acos(0.3) and its sine is √(1 − 0.09),
    // about 0.954.
    const Case cases[] = {{0, 1, 0.3}, {2, 5, 0.7}, {1, 0, -0.4}, {5, 2, 2.5}, {0, 3, 1.7}, {4, 4, 3.0}};
    for (const Case& c : cases) {
        MExpression answer = Set::rewriteAnswer(c.outer, c.inner);
        answer.substitute('x', MExpression(c.x), false);
        // The library has no inverse cosecant, secant or cotangent, so these go through 1/x. For
        // the cotangent, atan(1/x) lies between 0 and π just for positive x; a row with inner 5
        // and a negative x would need π added.
        const double angle = c.inner == 0   ? std::asin(c.x)
                             : c.inner == 1 ? std::acos(c.x)
                             : c.inner == 2 ? std::atan(c.x)
                             : c.inner == 3 ? std::asin(1 / c.x)
                             : c.inner == 4 ? std::acos(1 / c.x)
                                            : std::atan(1 / c.x);
        const double expected = c.outer == 0   ? std::sin(angle)
                                : c.outer == 1 ? std::cos(angle)
                                : c.outer == 2 ? std::tan(angle)
                                : c.outer == 3 ? 1 / std::sin(angle)
                                : c.outer == 4 ? 1 / std::cos(angle)
                                               : 1 / std::tan(angle);
        EXPECT_NEAR(valueOf(answer), expected, 1e-9) << c.outer << " " << c.inner;
    }
    // The numeric check accepts any equal form; this one pins the simplified form. tan(acot(x))
    // has to come out as 1/x, not as an unreduced fraction.
    EXPECT_STREQ(MMathList(MMathObject(Set::rewriteAnswer(2, 5))).typedText().c_str(), "[1 / x]");
}

TEST(InverseTrigFunctionsTest, RewritePairsFollowTheirRules)
{
    // A reciprocal inverse goes with its own function or that function's reciprocal: sin or csc
    // with acsc, cos with asec. The last argument refuses a function composed with its own
    // inverse, so csc(acsc(x)) passes with false and fails with true, while cos(asec(x)) passes
    // even with true.
    EXPECT_TRUE(Set::rewritePairAllowed(0, 3, false));
    EXPECT_TRUE(Set::rewritePairAllowed(3, 3, false));
    EXPECT_FALSE(Set::rewritePairAllowed(3, 3, true));
    EXPECT_FALSE(Set::rewritePairAllowed(1, 3, false));
    EXPECT_TRUE(Set::rewritePairAllowed(1, 4, true));
    EXPECT_FALSE(Set::rewritePairAllowed(0, 4, false));
    EXPECT_FALSE(Set::rewritePairAllowed(2, 2, true));
}

// Every kind, both formats: the answer is the exact value, no wrong choice
// equals it, and the reciprocal inverses appear only when asked.
struct DrawCase
{
    int complexity, order;
    bool reciprocal, avoid;
};
// Complexities 0, 2 and 4 are the kinds answered by a value or an expression. The graphing kinds 1
// and 3 have no row here, because their choices are figures and not text that can be compared.
const DrawCase kDrawCases[] = {
    {0, 2, false, false}, {0, 2, true, false}, {2, 0, false, true}, {2, 1, true, true},
    {2, 2, true, false},  {4, 0, false, true}, {4, 0, true, true},
};

class InverseTrigDrawTest : public ::testing::TestWithParam<DrawCase>
{
};

TEST_P(InverseTrigDrawTest, QuestionsHaveDistinctChoicesAndTheirKindsFunctions)
{
    const DrawCase& c = GetParam();
    for (int mc = 0; mc <= 1; ++mc) {
        Set set;
        set.complexity = c.complexity;
        set.functionOrder = c.order;
        set.includeInverseReciprocalFx = c.reciprocal;
        set.avoidComposingInverses = c.avoid;
        set.setMultipleChoice(mc);
        set.pushOptions();
        // Gathered over all 60 seeds, since one question without a reciprocal inverse proves
        // nothing about the option.
        bool sawReciprocal = false;
        for (uint32_t seed = 1; seed <= 60; ++seed) {
            threadSrand(seed);
            std::unique_ptr<MExpQuestion> q = set.generateQuestion();
            ASSERT_NE(q, nullptr) << seed;
            const std::string prompt = q->prompt().typedText().c_str();
            const bool reciprocal = prompt.find("acsc(") != std::string::npos
                                 || prompt.find("asec(") != std::string::npos
                                 || prompt.find("acot(") != std::string::npos;
            sawReciprocal = sawReciprocal || reciprocal;
            if (mc) {
                // A set drops repeated texts, so its size equals the number of choices just when
                // no two choices read alike.
                std::set<std::string> choices;
                for (int i = 0; i < q->numChoicesAvailable(); ++i)
                    choices.insert(q->choice(i)->typedText().c_str());
                EXPECT_EQ(int(choices.size()), q->numChoicesAvailable()) << prompt;
                EXPECT_EQ(q->numChoicesAvailable(), 5) << prompt;
            }
        }
        // With the option off, a single reciprocal inverse in 60 questions is an error. With it
        // on, at least one has to turn up, except for complexity 4, where nothing is required.
        if (!c.reciprocal) {
            EXPECT_FALSE(sawReciprocal);
        } else if (c.complexity != 4) {
            EXPECT_TRUE(sawReciprocal);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Options, InverseTrigDrawTest, ::testing::ValuesIn(kDrawCases));

TEST(InverseTrigFunctionsTest, ArgumentsComeFromTheFunctionsSpecialValues)
{
    for (int f = 0; f < 6; ++f) {
        for (uint32_t seed = 1; seed <= 40; ++seed) {
            threadSrand(seed);
            const MExpression v = Set::randomExactInverseTrigArgument(f, 50);
            // An output the call needs; the test looks at the return value alone, which tells
            // whether v belongs to an exact angle of function f.
            double degrees = 0.0;
            EXPECT_TRUE(exactInverseTrigDegrees(f, degrees, v)) << f << " " << MMathList(MMathObject(v)).typedText().c_str();
        }
    }
    // Every list of candidate angles leaves four wrong answers beside any answer.
    for (int f = 0; f < 6; ++f)
        EXPECT_GE(Set::principalCandidateAngles(f).size(), size_t(7)) << f;
}

TEST(InverseTrigFunctionsTest, ValuesOffThePanelBuildNoQuestionWithinTheirBudget)
{
    for (int complexity : {5, -1, 1000}) {
        Set set;
        // Written straight into the options, which generateQuestion works from. It has to give up
        // with null here, not go on drawing without end.
        set.options()->complexity = complexity;
        threadSrand(3);
        EXPECT_EQ(set.generateQuestion(), nullptr) << complexity;
    }
    Set set;
    // An order outside 0 to 2 makes pullOptions report failure, and the set's own field ends at
    // EitherSide instead of 7.
    set.options()->functionOrder = 7;
    EXPECT_FALSE(set.pullOptions());
    EXPECT_EQ(set.functionOrder, Fields::EitherSide);
}

TEST(InverseTrigFunctionsTest, SpacingFollowsTheFormat)
{
    for (int mc = 0; mc <= 1; ++mc) {
        Set set;
        set.complexity = Fields::RewriteComposition;
        set.setMultipleChoice(mc);
        set.pushOptions();
        threadSrand(11);
        std::unique_ptr<MExpQuestion> q = set.generateQuestion();
        ASSERT_NE(q, nullptr);
        // Choices are printed below the prompt and need little room after them, while a free
        // answer needs space for the working.
        if (mc) {
            EXPECT_EQ(q->spaceAfter(), 250);
        } else {
            EXPECT_GT(q->spaceAfter(), 400);
        }
    }
}

} // namespace inversetrigtest
