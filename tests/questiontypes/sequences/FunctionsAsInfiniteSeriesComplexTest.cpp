/*
 * Checks the complex-number question kinds of the series generator at two levels. The first two
 * tests call its static builders directly and compare typed answers with values worked out by
 * hand, or with the shape the algebra demands. The last one goes through a whole set: setOfKind
 * configures it, makeQuestion and addQuestion fill it, and each stored question is then read back
 * through its signature, prompt and correct choice. The random sequence is reseeded before each
 * set is filled, so a failure can be repeated from the kind and format in its trace.
 */
#include "math/display/MMathList.h"
#include "math/display/MSolutionSet.h"
#include "math/values/MMathObject.h"
#include "model/MExpQuestion.h"
#include "questiontypes/sequences/MFunctionsAsInfiniteSeriesGenerator.h"
#include "questiontypes/sequences/MFunctionsAsInfiniteSeriesOptions.h"
#include "SequenceTestSupport.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>

// A namespace of its own: the suite's sources compile as one batch.
namespace seriescomplextest {

using Set = MFunctionsAsInfiniteSeriesGenerator;
using Panel = MFunctionsAsInfiniteSeriesOptions;

CString typed(const MExpression& e)
{
    return sequencetest::textOf(e);
}

// The kind and base option are assigned before pushOptions hands the set's fields on, and the
// answer format is set last, straight on the set.
std::unique_ptr<Set> setOfKind(int kind, bool otherBases, int format)
{
    auto set = std::make_unique<Set>();
    set->m_nQuestionKind = kind;
    set->m_bOtherBasesToo = otherBases;
    set->pushOptions();
    set->setAnswerFormat(format);
    return set;
}

TEST(FunctionsAsInfiniteSeriesComplexTest, PowersOfImaginaryExponentsAndLogsOfNegativesHaveTheirRoundedValues)
{
    // b^(ci) = cos(c ln b) + i sin(c ln b).
    const struct
    {
        int base;
        double coefficient;
        const char* answer;
    } powers[] = {
        {2, 3, "-0.487 + 0.873i"},      // θ = 119.14°
        {10, 0.5, "0.407 + 0.913i"},    // θ = 65.96°
        {5, 2, "-0.997 - 0.077i"},      // θ just past 180°: both parts negative
        {3, 4.9, "0.622 - 0.783i"},     // fourth quadrant
        {7, 1.0 / 3, "0.797 + 0.604i"}, // a fraction of i
    };
    for (const auto& c : powers) {
        // For 2^(3i) the angle is 3 ln 2 = 2.079 radians, whose cosine and sine round to -0.487
        // and 0.873. The result is optional, so it is asserted to hold a value before it is
        // dereferenced.
        const std::optional<MExpression> answer = Set::imaginaryPowerAnswer(c.base, c.coefficient);
        ASSERT_TRUE(answer.has_value()) << c.answer;
        EXPECT_EQ(typed(*answer), CString(c.answer)) << c.base << "^" << c.coefficient << "i";
    }

    // ln v = ln|v| + πi; log_b v = (ln|v| + πi)/ln b (base 0 is e).
    const struct
    {
        // In base 2, -8 gives ln 8 / ln 2 = 3 and π / ln 2 = 4.532. Base e divides by nothing, so
        // its answers keep PI as a symbol, while other bases give a rounded decimal with trailing
        // zeros dropped, as in 2.86i.
        double value;
        int base;
        const char* answer;
    } logs[] = {
        {-5, 0, "1.609 + i*PI"},
        {-1, 0, "i*PI"}, // ln 1 = 0 leaves the imaginary part alone
        {-0.1, 0, "-2.303 + i*PI"},
        {-8, 2, "3 + 4.532i"},
        {-0.1, 10, "-1 + 1.364i"},
        {-20, 3, "2.727 + 2.86i"},
    };
    for (const auto& c : logs)
        EXPECT_EQ(typed(Set::negativeLogAnswer(c.value, c.base)), CString(c.answer)) << c.value << " base " << c.base;
}

TEST(FunctionsAsInfiniteSeriesComplexTest, AnExponentialFactorNeverTakesItsBaseAsConstantAndSolvesToZero)
{
    bool sawPlainFamily = false;
    sequencetest::forSeeds(400, [&](int run) {
        const int base = run % 10; // 0 stands for e, 1 is skipped
        // ln 1 is 0, and the solution divides by k ln b, so base 1 has no solution family.
        if (base == 1)
            return;
        const MExpression b = base == 0 ? MExpression("e") : MExpression(base);
        // Ten is even, so base and k share their parity: e and the even bases get k = 1, the odd
        // bases k = 2. The plain e^z + 1 case can therefore come up only in runs divisible by ten.
        const int k = run % 2 + 1;
        const Set::ExponentialFactor factor = Set::makeExponentialFactor(b, k, k, -10, -1);
        // The constants are asked for as -10 to -1, yet constantValue is the positive u of b^(kz)
        // + u. Setting that to zero gives kz ln b = ln u + πi + 2πin.
        const int u = factor.constantValue;
        ASSERT_GE(u, 1);
        ASSERT_LE(u, 10);
        EXPECT_NE(u, base) << "b^z + b";
        EXPECT_EQ(factor.constant, MExpression(u));
        EXPECT_NEAR(factor.exponentScale, k * (base == 0 ? 1.0 : std::log(double(base))), 1e-12);
        const std::string solution = typed(factor.solution).data();
        // The family runs in n and holds π i; ln u only when u is not 1,
        // and a divisor only when k ln b is not 1.
        EXPECT_NE(solution.find("n"), std::string::npos) << solution;
        EXPECT_NE(solution.find("PI"), std::string::npos) << solution;
        // The closing bracket matters: without it, a search for u = 1 would also match inside
        // "log(e, 10)".
        EXPECT_EQ(solution.find("log(e, " + std::to_string(u) + ")") != std::string::npos, u != 1) << solution;
        EXPECT_EQ(solution.find(" / ") != std::string::npos, k != 1 || base != 0) << solution;
        if (u == 1 && k == 1 && base == 0) {
            EXPECT_EQ(solution, "i*PI + 2i*PI*n");
            sawPlainFamily = true;
        }
    });
    // The exact-text check above sits inside a condition, so this proves that it ran at least
    // once.
    EXPECT_TRUE(sawPlainFamily);
}

TEST(FunctionsAsInfiniteSeriesComplexTest, EveryComplexKindBuildsDistinctQuestionsWithDistinctChoices)
{
    const struct
    {
        int kind;
        bool otherBases;
        const char* description;
    } cases[] = {
        {Panel::ToExponentialForm, false, "Complex Numbers: Rectangular \u2192 Exponential"},
        {Panel::FromExponentialForm, false, "Complex Numbers: Exponential \u2192 Rectangular"},
        {Panel::FromExponentialForm, true, "Exponents and Complex Numbers"},
        {Panel::EvalNegativeLog, false, "Natural Logs of Negative Numbers"},
        {Panel::EvalNegativeLog, true, "Logs of Negative Numbers"},
        {Panel::SolveLogEquation, false, "Exponential Equations over Complex Numbers, Base e"},
        {Panel::SolveLogEquation, true, "Exponential Equations over Complex Numbers, Any Base"},
        {Panel::HardLogEquation, false, "Hard Exponential Equations over Complex Numbers, Base e"},
        {Panel::HardLogEquation, true, "Hard Exponential Equations over Complex Numbers"},
    };
    constexpr int kQuestions = 10;
    for (const auto& c : cases) {
        for (int format : {MQuestion::kMultipleChoice, MQuestion::kFreeResponse}) {
            SCOPED_TRACE(testing::Message() << "kind " << c.kind << " other bases " << c.otherBases << " format "
                                            << format);
            // The seed depends on the kind alone, so both formats and both base options of a kind
            // start from the same random sequence.
            threadSrand(20261214u + uint32_t(c.kind));
            std::unique_ptr<Set> set = setOfKind(c.kind, c.otherBases, format);
            // A repeated draw may add nothing to the set, so up to 50 attempts are allowed for 10
            // questions.
            for (int attempt = 0; attempt < 5 * kQuestions && set->questionCount() < kQuestions; ++attempt) {
                std::unique_ptr<MExpQuestion> question = set->makeQuestion();
                set->addQuestion(question);
            }
            ASSERT_EQ(set->questionCount(), kQuestions);
            EXPECT_STREQ(set->description().data(), c.description);
            for (int i = 0; i < kQuestions; ++i) {
                const MExpQuestion& q = *set->questionAt(i);
                EXPECT_FALSE(q.hasDuplicateChoices(false));
                // Kinds count from 0 but are stored from 1, so a stored 0 can't be mistaken for
                // the first kind.
                EXPECT_EQ(q.signature()[6], c.kind + 1);
                EXPECT_NE(q.signature()[1], 0);
                const MMathList* answer = q.choice(q.correctIndex());
                ASSERT_NE(answer, nullptr);
                ASSERT_EQ(answer->itemCount(), 1);
                ASSERT_EQ(q.prompt().itemCount(), 1);
                if (format == MQuestion::kMultipleChoice) {
                    EXPECT_EQ(q.spaceAfter(), Set::kCompactAnswerSpace);
                }
                // This comparison relies on the two equation kinds having the highest numbers.
                // Their answers are solution sets, with no single expression for the checks
                // further down, hence the continue.
                if (c.kind >= Panel::SolveLogEquation) {
                    const MSolutionSet* solutions = answer->itemAt(0)->payloadAs<MSolutionSet>();
                    ASSERT_NE(solutions, nullptr);
                    // Kind 7 with equal constants gives one family.
                    EXPECT_GE(solutions->count(), 1);
                    EXPECT_LE(solutions->count(), c.kind == Panel::HardLogEquation ? 2 : 1);
                    continue;
                }
                const MExpression* prompt = q.prompt().itemAt(0)->expressionPayload();
                const MExpression* value = answer->itemAt(0)->expressionPayload();
                ASSERT_NE(prompt, nullptr);
                ASSERT_NE(value, nullptr);
                // Neither form is a real number: no angle of 0° or 180°.
                EXPECT_TRUE(value->hasImaginary()) << typed(*value).data();
                // Prompts of the remaining kinds are left out: the logarithm of a negative number,
                // for one, has an imaginary value but no i in its prompt.
                if (c.kind == Panel::ToExponentialForm || (c.kind == Panel::FromExponentialForm && !c.otherBases)) {
                    EXPECT_TRUE(prompt->hasImaginary()) << typed(*prompt).data();
                }
            }
        }
    }
}

} // namespace seriescomplextest
