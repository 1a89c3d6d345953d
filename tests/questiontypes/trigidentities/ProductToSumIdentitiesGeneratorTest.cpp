// The product-to-sum type: answers equal to their prompts and wrong answers
// that are not, the argument rules, the directions, the coefficient scaled
// for late wrong answers, the bounded wrong-answer loop, the records it
// refuses and its sum-to-product variant.

#include "core/AngleUtilities.h"
#include "core/CArchive.h"
#include "core/MException.h"
#include "math/values/MVariablePower.h"
#include "model/MExpQuestion.h"
#include "platform/ThreadRandom.h"
#include "questiontypes/trigidentities/MProductToSumIdentitiesGenerator.h"
#include "questiontypes/trigidentities/MProductToSumIdentitiesVariants.h"
#include "support/ArchiveTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

// Named: the suite's sources share one unity build.
namespace producttosumtest {

using Set = MProductToSumIdentitiesGenerator;
using Fields = MProductToSumIdentitiesOptionFields;

// Opens the generator's inner steps to the tests: one build, one wrong answer at a chosen attempt,
// and the answer for the current fields. The tests can then change a field between steps, which a
// call of generateQuestion would not allow.
class ProductToSumProbe : public MProductToSumIdentitiesGenerator
{
public:
    bool build()
    {
        // Whatever an earlier build left in the prompt, the answer and the parameters is removed
        // first, so one probe can be built again with seed after seed.
        m_prompt.removeAll();
        m_answer.removeAll();
        m_params.fill(0);
        // buildQuestion reports failure through this flag, not through a return value. It has to
        // be cleared before the call, or an old request would make a good build look failed.
        m_restartRequested = false;
        buildQuestion(false);
        return !m_restartRequested;
    }
    bool wrong(MMathList& out, int attempt)
    {
        // Sets the attempt counter directly, so a test can go straight to attempt 100 without
        // making the 99 before it.
        m_wrongChoiceTries = attempt;
        m_restartRequested = false;
        makeWrongChoice(out);
        return !m_restartRequested;
    }
    // Works the answer out again from the current fields under the options' rules. It does not
    // read m_answer, so a test may replace the arguments after a build and ask for the matching
    // answer.
    MExpression answerNow() const { return answer(m_options->withRules()); }
    const MMathList& prompt() const { return m_prompt; }
    const MMathList& answerList() const { return m_answer; }
    void setOptions(bool positive, int units, int angles, int complexity)
    {
        m_bPositiveArgumentsOnly = positive;
        m_nUnits = units;
        m_nAngles = angles;
        m_nComplexity = complexity;
        // The answer is worked out from m_options, not from these fields alone, so they have to be
        // pushed after each change.
        pushOptions();
    }
};

// An empty list, or an item without an expression, gives a parse error expression instead of a
// null pointer, so callers can compare or print the result directly.
MExpression firstExpression(const MMathList& list)
{
    const MMathObject* item = list.itemAt(0);
    return item && item->expressionPayload() ? *item->expressionPayload() : MExpression::makeParseError();
}

// Equal as functions of the variable, or, for numbers, equal in value with
// each degree sign a factor 1 of the degree unit.
bool sameValueOf(const ProductToSumProbe& set, MExpression a, MExpression b)
{
    if (set.m_bAlgebraic)
        return MExpression::numericallyEquivalent(a, b);
    // a and b are copies, so setting the angle unit through their whole trees leaves the caller's
    // expressions as they were. With the degree sign counted as 1, 30° enters as 30 and is read in
    // that unit. A side that cannot be evaluated makes the result false.
    a.setDisplayCodeTree(set.m_nAngleUnit);
    b.setDisplayCodeTree(set.m_nAngleUnit);
    double valueA = 0;
    double valueB = 0;
    return a.evaluate(&valueA, SymbolCodeDegrees, 1.0) && b.evaluate(&valueB, SymbolCodeDegrees, 1.0)
        && std::fabs(valueA - valueB) < 1e-9;
}

std::string textOf(MExpression expression)
{
    CString text;
    expression.typedText(text);
    return text.c_str();
}

// Plain integers as the record holds them. Units: 0 degrees, 1 radians. Angles: 0 numeric, 1
// algebraic, 2 either. Complexity: 0 product to sum, 1 sum to product, 2 exact value. The last two
// rows below break the panel's rule, one with radians outside exact values, one with algebraic
// arguments for an exact value.
struct OptionRow
{
    bool positive;
    int units;
    int angles;
    int complexity;
};
// Every reachable combination after the panel's rule, and the unruled
// ones a hand-made record may hold.
const OptionRow kOptionRows[] = {
    {true, 0, 0, 0}, {false, 0, 1, 0}, {true, 0, 2, 0}, {false, 0, 0, 1}, {true, 0, 1, 1},
    {false, 0, 2, 1}, {false, 0, 0, 2}, {false, 1, 0, 2}, {false, 2, 0, 2}, {true, 1, 1, 0},
    {true, 2, 1, 2},
};

TEST(ProductToSumTest, AnswersEqualTheirPromptsAndWrongAnswersDoNot)
{
    for (const OptionRow& row : kOptionRows) {
        ProductToSumProbe set;
        set.setOptions(row.positive, row.units, row.angles, row.complexity);
        for (int seed = 1; seed <= 25; ++seed) {
            SCOPED_TRACE(testing::Message() << row.positive << row.units << row.angles << row.complexity << " seed "
                                            << seed);
            // Seeding for each question means that a failure can be repeated from the row and seed
            // in the trace alone.
            threadSrand(uint32_t(seed));
            ASSERT_TRUE(set.build());
            MExpression prompt = firstExpression(set.prompt());
            MExpression answer = firstExpression(set.answerList());
            EXPECT_TRUE(sameValueOf(set, prompt, answer))
                << textOf(prompt) << " = " << textOf(answer);
            // Equal value is not enough here: an answer that still held a sine or cosine would
            // pass the comparison above, so the absence of trig functions is checked separately.
            if (row.complexity == Fields::ExactValue) {
                EXPECT_EQ(answer.trigFunctionsUsed(), 0) << textOf(answer);
            }
            for (int i = 0; i < 4; ++i) {
                MMathList wrong;
                // Attempts 1 to 4 stay far below the hundredth, where the coefficient may be
                // scaled, so answer still belongs to the fields the wrong answers are made from.
                ASSERT_TRUE(set.wrong(wrong, i + 1));
                const MExpression wrongAnswer = firstExpression(wrong);
                EXPECT_FALSE(sameValueOf(set, wrongAnswer, answer))
                    << textOf(firstExpression(wrong));
            }
        }
    }
}

TEST(ProductToSumTest, ArgumentsFollowTheirRules)
{
    for (const OptionRow& row : kOptionRows) {
        ProductToSumProbe set;
        set.setOptions(row.positive, row.units, row.angles, row.complexity);
        for (int seed = 1; seed <= 40; ++seed) {
            threadSrand(uint32_t(seed));
            ASSERT_TRUE(set.build());
            SCOPED_TRACE(testing::Message() << row.complexity << " seed " << seed);
            // A coefficient of 0 would make the prompt and each mix-up 0, leaving no wrong answer
            // that differs.
            EXPECT_FALSE(set.m_coefficient.equalsInteger(-1));
            EXPECT_FALSE(set.m_coefficient.equalsInteger(0));
            // Radians only with exact values, whatever the record says.
            if (row.complexity != Fields::ExactValue) {
                EXPECT_EQ(set.m_nAngleUnit, AngleDegrees);
            }
            // Algebraic arguments hold a variable and have no single value to test, so the numeric
            // checks below are skipped. The row asking for algebraic arguments with exact values
            // must not get here: the generator has to turn it into numbers.
            if (set.m_bAlgebraic) {
                EXPECT_NE(row.complexity, Fields::ExactValue);
                continue;
            }
            double a = 0;
            double b = 0;
            // The arguments are read as whole degrees whatever unit the question shows; the tests
            // for multiples of 90 and for special angles depend on that.
            ASSERT_TRUE(set.m_argumentA.evaluate(&a));
            ASSERT_TRUE(set.m_argumentB.evaluate(&b));
            const int ia = int(a);
            const int ib = int(b);
            EXPECT_GT(ia, 0);
            EXPECT_GT(ib, 0);
            // At a multiple of 90° the sine and cosine are 0, 1 or -1, and a factor or term would
            // drop out or become trivial.
            EXPECT_NE(ia % 90, 0);
            EXPECT_NE(ib % 90, 0);
            // One special angle is allowed, but not two, since the prompt could then be worked out
            // without the identity.
            EXPECT_FALSE(isSpecialAngle(ia) && isSpecialAngle(ib));
            // Sum to product: half sum and half difference; product to sum:
            // sum and difference. Numeric ones have no exact sine, exact
            // values' are special angles.
            const bool halves = set.m_bSumToProduct;
            // For 75 and 15, a sum to product gives p = 45 and q = 30, a product to sum p = 90 and
            // q = 60.
            const int p = halves ? (ia + ib) / 2 : ia + ib;
            // The second argument may be the larger one: 20 and 50 differ by -30, and the angle is
            // tested as 30.
            const int q = std::abs(halves ? (ia - ib) / 2 : ia - ib);
            if (row.complexity == Fields::ExactValue) {
                EXPECT_TRUE(isSpecialAngle(p));
                EXPECT_TRUE(isSpecialAngle(q));
            } else {
                EXPECT_FALSE(Set::hasExactSine(p));
                EXPECT_FALSE(Set::hasExactSine(q));
                EXPECT_LE(ia, halves ? 357 : 179);
            }
        }
    }
}

TEST(ProductToSumTest, PositiveArgumentsTurnTheDifference)
{
    // sin 20° cos 50°: D = 20° - 50° is negative. Without the requirement
    // the answer keeps it; with it, D = 30° and the sign goes to the sine.
    for (bool positive : {false, true}) {
        ProductToSumProbe set;
        set.setOptions(positive, 0, 0, 0);
        threadSrand(3);
        // The build fills the whole state; the direction, functions, coefficient and arguments are
        // then replaced, so the drawn values do not decide the case.
        ASSERT_TRUE(set.build());
        set.m_bSumToProduct = false;
        // Pair 2 is sine times cosine, matching the prompt put together below. The expected answer
        // is half of sin 70° + sin(-30°), or half of sin 70° - sin 30° with positive arguments.
        set.m_nFunctionPair = 2;
        set.m_coefficient = MExpression(1);
        set.m_argumentA = MExpression(20);
        set.m_argumentB = MExpression(50);
        const MExpression answer = set.answerNow();
        const CString text(textOf(answer).c_str());
        // "-30" may appear only in the first form, while "30" has to appear in both, so a lost
        // term would not pass as a positive one.
        EXPECT_EQ((text.find("-30") >= 0), !positive) << text.c_str();
        EXPECT_TRUE((text.find("30") >= 0)) << text.c_str();
        // Put together by hand, because the stored prompt still belongs to the drawn question.
        // Both sides come to about 0.2198.
        const MExpression prompt = MExpression::trigFunction(0, MExpression::withDegreeSigns(MExpression(20)))
                                 * MExpression::trigFunction(1, MExpression::withDegreeSigns(MExpression(50)));
        EXPECT_TRUE(MExpression::numericallyEquivalent(prompt, answer)) << text.c_str();
    }
}

TEST(ProductToSumTest, DirectionsFollowComplexityAndPositiveArguments)
{
    struct Row
    {
        int complexity;
        bool positive;
        const char* directions;
        const char* description;
    };
    // The exact-value row asks for positive arguments too, yet its directions do not mention them.
    const Row rows[] = {
        {0, true, "Write each product as a sum or difference with positive arguments.", "Product-to-Sum Identities"},
        {0, false, "Write each product as a sum or difference.", "Product-to-Sum Identities"},
        {1, true, "Write each sum or difference as a product with positive arguments.", "Sum-to-Product Identities"},
        {1, false, "Write each sum or difference as a product.", "Sum-to-Product Identities"},
        {2, true, "Find the exact value of each expression.", "Exact Values and Product-to-Sum and Sum-to-Product"},
    };
    for (const Row& row : rows) {
        ProductToSumProbe set;
        set.setOptions(row.positive, 0, 0, row.complexity);
        threadSrand(5);
        // Generated before the texts are read, so the directions and description are checked in
        // the state a finished question leaves behind.
        std::unique_ptr<MExpQuestion> question = set.generateQuestion();
        ASSERT_TRUE(question);
        EXPECT_EQ(set.directions(), CString(row.directions));
        EXPECT_EQ(set.description(), CString(row.description));
        // The question keeps a copy of the standard directions.
        EXPECT_EQ(question->questionText(), CString(row.directions));
    }
}

TEST(ProductToSumTest, OnlySumToProductScalesTheCoefficientAtTheHundredthAttempt)
{
    for (int complexity : {0, 1}) {
        for (int seed = 1; seed <= 10; ++seed) {
            ProductToSumProbe set;
            set.setOptions(false, 0, 0, complexity);
            threadSrand(uint32_t(seed));
            ASSERT_TRUE(set.build());
            // A known coefficient makes the scaling visible: 3 may become 6 or 9, that is, twice
            // or three times itself.
            set.m_coefficient = MExpression(3);
            MMathList wrong;
            // Attempt 99 is the last one before the limit and must leave the coefficient alone.
            ASSERT_TRUE(set.wrong(wrong, 99));
            EXPECT_TRUE(set.m_coefficient.equalsInteger(3));
            ASSERT_TRUE(set.wrong(wrong, 100));
            if (complexity == 1) {
                EXPECT_TRUE(set.m_coefficient.equalsInteger(6) || set.m_coefficient.equalsInteger(9));
            }
            else
                EXPECT_TRUE(set.m_coefficient.equalsInteger(3));
            // The scaling changes the member itself and has to last: one attempt later a sum to
            // product must not be back at 3.
            ASSERT_TRUE(set.wrong(wrong, 101));
            EXPECT_FALSE(set.m_coefficient.equalsInteger(3) && complexity == 1);
        }
    }
}

TEST(ProductToSumTest, AWrongAnswerThatIsAlwaysZeroFailsTheQuestionInsteadOfLooping)
{
    // A coefficient of 0 makes every mix-up 0: the bounded loop gives the
    // question up, and the build starts afresh.
    ProductToSumProbe set;
    set.setOptions(false, 0, 1, 0);
    threadSrand(11);
    ASSERT_TRUE(set.build());
    // Set after the build, since a build does not produce 0. The right answer is now 0 as well, so
    // each mix-up equals it and is rejected.
    set.m_coefficient = MExpression(0);
    MMathList wrong;
    // False means that a restart was requested, and the list stays empty, so no rejected choice is
    // left in it.
    EXPECT_FALSE(set.wrong(wrong, 1));
    EXPECT_EQ(wrong.itemCount(), 0);
}

TEST(ProductToSumTest, RecordsOutOfRangeAreRefusedAndChangeNothing)
{
    // Each row puts one field out of range and keeps the others valid, so a refusal can be traced
    // to that field. Both ends are tried: 2 and -1 for the format, 3 and -1 for the rest.
    struct Row
    {
        int multipleChoice;
        int units;
        int angles;
        int complexity;
    };
    const Row rows[] = {{2, 0, 0, 0}, {-1, 0, 0, 0}, {0, 3, 0, 0}, {0, -1, 0, 0},
                        {0, 0, 3, 0}, {0, 0, -1, 0}, {0, 0, 0, 3}, {0, 0, 0, -1}};
    for (const Row& row : rows) {
        Set saved;
        // A complete valid record comes first, so the part written by the base classes stays
        // readable and loading gets as far as the type's own fields.
        QByteArray bytes = serializedBytes(saved);
        // The type's own fields close the record.
        const QByteArray own = storeToBytes([&](CArchive& ar) {
            ar.writeInt(1);
            ar.writeInt(row.multipleChoice);
            ar.writeBool(true);
            ar.writeInt(row.units);
            ar.writeInt(row.angles);
            ar.writeInt(row.complexity);
        });
        // Overwrites the tail with the same number of bytes. The fields above must therefore match
        // the type's own in order and size, or the replacement would start in the wrong place.
        bytes.replace(bytes.size() - own.size(), own.size(), own);
        Set target;
        // These three values differ from those in each record, so a field stored before the
        // exception was thrown would show up in the checks below.
        target.m_nComplexity = Fields::ExactValue;
        target.m_nUnits = Fields::Radians;
        target.m_bPositiveArgumentsOnly = false;
        target.pushOptions();
        CArchive ar(&bytes, CArchive::Load);
        EXPECT_THROW(target.serialize(ar), MArchiveValueOutOfRange) << row.units << row.angles << row.complexity;
        EXPECT_EQ(target.m_nComplexity, Fields::ExactValue);
        EXPECT_EQ(target.m_nUnits, Fields::Radians);
        EXPECT_FALSE(target.m_bPositiveArgumentsOnly);
    }
}

TEST(ProductToSumTest, TheVariantWritesSumsAsProductsAndSavesTheBaseRecord)
{
    std::unique_ptr<CObject> made(MSumToProductIdentitiesGenerator::classRecord.createObject());
    auto* variant = dynamic_cast<MProductToSumIdentitiesGenerator*>(made.get());
    ASSERT_NE(variant, nullptr);
    EXPECT_EQ(variant->m_nComplexity, Fields::SumToProduct);
    Set base;
    base.m_nComplexity = Fields::SumToProduct;
    base.pushOptions();
    // Equal bytes mean that the variant adds nothing of its own to the record: it is saved just
    // like the base type with this complexity chosen.
    EXPECT_EQ(serializedBytes(*variant), serializedBytes(base));
    threadSrand(4);
    std::unique_ptr<MExpQuestion> question = variant->generateQuestion();
    ASSERT_TRUE(question);
    EXPECT_EQ(variant->description(), CString("Sum-to-Product Identities"));
}

} // namespace producttosumtest
