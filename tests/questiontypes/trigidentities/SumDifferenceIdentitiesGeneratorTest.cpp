// The sum and difference identities type: answers equal to their prompts in
// every kind, the proofs and their wrong proofs, the draws each kind keeps
// to, the signatures, the records it refuses or repairs, a kind no builder
// has, and its trig-proofs variant.

#include "core/AngleUtilities.h"
#include "core/CArchive.h"
#include "core/MException.h"
#include "math/display/MEquation.h"
#include "math/display/MVerticalList.h"
#include "math/values/MMathObject.h"
#include "math/values/MVariablePower.h"
#include "model/MExpQuestion.h"
#include "platform/ThreadRandom.h"
#include "questiontypes/trigidentities/MSumDifferenceIdentitiesVariants.h"
#include "questiontypes/trigidentities/MSumDifferenceIdentitiesZPCGenerator.h"
#include "support/ArchiveTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <set>
#include <span>
#include <string>

// Named: the suite's sources share one unity build.
namespace sumdifferencetest {

using Set = MSumDifferenceIdentitiesZPCGenerator;
using Fields = MSumDifferenceIdentitiesZPCOptionFields;

// Opens the generator's build step, its wrong choices and its inner state to the tests, so a draw
// can be examined without making a whole question.
class SumDifferenceProbe : public MSumDifferenceIdentitiesZPCGenerator
{
public:
    bool build(bool keep = false)
    {
        return buildFresh(keep);
    }
    bool wrong(MMathList& out)
    {
        // makeWrongChoice reports failure by raising this flag. Clearing it first makes the result
        // speak for this call alone and not for an earlier one.
        m_restartRequested = false;
        makeWrongChoice(out);
        return !m_restartRequested;
    }
    // This and the next two accessors refer to the set's own members, so what they show changes
    // with the next build.
    const MMathList& prompt() const { return m_prompt; }
    const MMathList& answerList() const { return m_answer; }
    const std::array<int, 6>& params() const { return m_params; }
    int source() const { return m_choiceSource; }
    int candidates() const { return candidateCount(); }
    // Writes the fields of the set and then pushes them to its options object. The push is needed
    // because a build reads the options object: changing the kind there alone is enough to change
    // what gets built.
    void setOptions(bool sine, bool cosine, bool tangent, int units, int kind)
    {
        useSine = sine;
        useCosine = cosine;
        useTangent = tangent;
        unitsChoice = units;
        questionKind = kind;
        pushOptions();
    }
};

std::string textOf(const MMathList& list)
{
    return list.typedText().c_str();
}

std::string textOf(MExpression expression)
{
    CString text;
    expression.typedText(text);
    return text.c_str();
}

MExpression expressionOf(const MMathList& list)
{
    const MExpression* e = list.singleExpression();
    // A list that is not a single expression becomes a parse error, so callers can test isValid
    // and need not handle null.
    return e ? *e : MExpression::makeParseError();
}

// The value with θ (radians or degrees, as the unit says) and the degree
// sign set; every node read in the unit.
bool valueAt(MExpression e, int unit, double theta, double& value, int variable = SymbolCodeTheta)
{
    // The expression is a copy, so setting the unit on its nodes leaves the caller's one alone.
    // The degree sign is a variable with the value 1, which makes 30° read as the number 30 while
    // the unit tells the functions to take it as degrees.
    e.setDisplayCodeTree(unit);
    const MExpression::VariableValue values[] = {{variable, theta}, {SymbolCodeDegrees, 1.0}};
    return e.evaluateWith(&value, std::span<const MExpression::VariableValue>(values)) && std::isfinite(value);
}

// Equal wherever the first has a value, at some points at least.
bool sameFunction(const MExpression& a, const MExpression& b, int unit, int variable = SymbolCodeTheta)
{
    // The comparison is not symmetric: points where the first expression has no value are skipped,
    // but where it has one the second must have one too. The tolerance is 10⁻⁹, scaled up for
    // values above 1. Counting the points keeps an expression that has no value at any of them
    // from passing as equal to everything.
    int points = 0;
    // The small values are spread out as radians and the large ones as degrees, so one list does
    // for both units.
    for (double t : {0.37, 1.21, 2.03, -0.66, 17.0, 41.0, -113.0}) {
        double va = 0;
        if (!valueAt(a, unit, t, va, variable))
            continue;
        double vb = 0;
        if (!valueAt(b, unit, t, vb, variable) || std::fabs(va - vb) > 1e-9 * std::max(1.0, std::fabs(va)))
            return false;
        ++points;
    }
    return points > 0;
}

// The lines of a proof: the expression of each, after the "= " of lines 2..4.
std::vector<MExpression> proofOf(const MMathList& list, bool& shaped)
{
    std::vector<MExpression> lines;
    // A proof has exactly four lines: the left side, two steps between and the right side. The
    // flag is handed back so that each test can fail with its own message.
    shaped = list.lineCount() == 4;
    const MVerticalList* vertical = list.itemCount() == 1 ? list.itemAt(0)->payloadAs<MVerticalList>() : nullptr;
    if (!vertical)
        return lines;
    for (int i = 0; i < vertical->lineCount(); ++i) {
        const MMathList& line = vertical->line(i);
        const int items = line.itemCount();
        // The first line holds its expression alone, and the later ones hold "= " and then the
        // expression.
        shaped = shaped && items == (i == 0 ? 1 : 2);
        if (i > 0)
            shaped = shaped && line.itemAt(0)->typedText() == CString("= ");
        const MExpression* e = line.itemAt(items - 1)->expressionPayload();
        // A line without an expression still gets an entry, so the index in the result stays the
        // number of the line.
        lines.push_back(e ? *e : MExpression::makeParseError());
    }
    return lines;
}

int kindOfRow(int row)
{
    return row % Fields::kKindCount;
}

// Every kind with each function alone and in each unit.
struct OptionRow
{
    bool sine;
    bool cosine;
    bool tangent;
    // Takes 0 for degrees, 1 for radians and 2 for either, in which case each draw settles on its
    // own unit.
    int units;
};
// Each function stands alone once, which proves that it can supply every kind by itself. Tangent
// alone also goes with either unit, and the last two rows mix all three functions.
const OptionRow kFunctionRows[] = {
    {true, false, false, 0}, {false, true, false, 1}, {false, false, true, 2}, {true, true, true, 0},
    {true, true, true, 1},
};

TEST(SumDifferenceTest, EveryKindAnswersWhatItsPromptIs)
{
    // Five kinds, five rows and fifteen seeds give 375 builds. Seeding before each build lets a
    // failure be repeated from the kind, row and seed in its trace.
    for (int kind = 0; kind < Fields::kKindCount; ++kind) {
        for (const OptionRow& row : kFunctionRows) {
            SumDifferenceProbe set;
            set.setOptions(row.sine, row.cosine, row.tangent, row.units, kind);
            for (int seed = 1; seed <= 15; ++seed) {
                SCOPED_TRACE(testing::Message() << "kind " << kind << " units " << row.units << " seed " << seed);
                threadSrand(uint32_t(seed));
                ASSERT_TRUE(set.build());
                // Read after the build, because with either unit allowed the draw decides it.
                const int unit = set.angleUnit;
                // An identity's prompt is an equation and not one expression, so its two sides are
                // compared with each other and the checks further down are skipped.
                if (kind == Fields::VerifyIdentity) {
                    const MEquation* identity = set.prompt().singleEquation();
                    ASSERT_NE(identity, nullptr);
                    EXPECT_TRUE(sameFunction(identity->left, identity->right, unit)) << textOf(set.prompt());
                    continue;
                }
                const MExpression prompt = expressionOf(set.prompt());
                const MExpression answer = expressionOf(set.answerList());
                ASSERT_TRUE(prompt.isValid() && answer.isValid()) << textOf(set.prompt());
                if (kind == Fields::NumericAngle || kind == Fields::NumericExpression) {
                    double p = 0;
                    double a = 0;
                    ASSERT_TRUE(valueAt(prompt, unit, 0, p)) << textOf(set.prompt());
                    ASSERT_TRUE(answer.evaluate(&a));
                    EXPECT_NEAR(p, a, 1e-12) << textOf(set.prompt()) << " = " << textOf(set.answerList());
                    // Equal values are not enough, since the prompt would equal itself. The answer
                    // must have no trig function left: sin 75° has to come out as (√6 + √2)/4,
                    // about 0.966.
                    EXPECT_EQ(answer.trigFunctionsUsed(), 0) << textOf(set.answerList());
                } else if (kind == Fields::AlgebraicExpression) {
                    // Simplified answers are compared in radians whatever unit was drawn, and with
                    // the variable the draw chose, which need not be θ.
                    EXPECT_TRUE(sameFunction(prompt, answer, AngleRadians, set.variable.soleVariable()))
                        << textOf(set.prompt()) << " = " << textOf(set.answerList());
                } else {
                    int points = 0;
                    // The points lie on both sides of 1 and -1, because an inverse sine or cosine
                    // needs |x| ≤ 1 while that of 1/x needs |x| ≥ 1. Points where the prompt has
                    // no value are skipped.
                    for (double x : {-2.2, -0.9, -0.3, -0.11, 0.07, 0.19, 0.42, 0.83, 1.6, 3.1}) {
                        double p = 0;
                        if (!prompt.evaluate(&p, 'x', x))
                            continue;
                        double a = 0;
                        // Wherever the prompt has a value the answer must have one as well, so an
                        // answer with a smaller domain fails here.
                        ASSERT_TRUE(answer.evaluate(&a, 'x', x)) << textOf(set.answerList()) << " at " << x;
                        EXPECT_NEAR(p, a, 1e-9) << textOf(set.prompt()) << " = " << textOf(set.answerList());
                        ++points;
                    }
                    // The two inverse functions share an interval of x.
                    EXPECT_GE(points, 2) << textOf(set.prompt());
                    EXPECT_EQ(answer.trigFunctionsUsed(), 0) << textOf(set.answerList());
                }
            }
        }
    }
}

TEST(SumDifferenceTest, ProofsGoFromTheLeftSideToTheRightInRightStepsAndWrongProofsHaveAWrongOne)
{
    for (const OptionRow& row : kFunctionRows) {
        SumDifferenceProbe set;
        set.setOptions(row.sine, row.cosine, row.tangent, row.units, Fields::VerifyIdentity);
        for (int seed = 1; seed <= 20; ++seed) {
            SCOPED_TRACE(testing::Message() << "units " << row.units << " seed " << seed);
            threadSrand(uint32_t(seed));
            ASSERT_TRUE(set.build());
            const int unit = set.angleUnit;
            bool shaped = false;
            const std::vector<MExpression> proof = proofOf(set.answerList(), shaped);
            ASSERT_TRUE(shaped) << textOf(set.answerList());
            // The ends are compared as expressions and not by value: the proof must start and
            // finish with the very sides that the prompt shows.
            EXPECT_EQ(proof.front(), set.leftSide);
            EXPECT_EQ(proof.back(), set.rightSide);
            // Each line is compared with the first one and not with the line before it, so small
            // errors cannot add up unnoticed.
            for (size_t i = 1; i < proof.size(); ++i)
                EXPECT_TRUE(sameFunction(proof[0], proof[i], unit)) << textOf(set.answerList());
            // Four wrong proofs are asked of each build, so the set has to be able to supply
            // several without being rebuilt.
            for (int n = 0; n < 4; ++n) {
                MMathList wrong;
                ASSERT_TRUE(set.wrong(wrong));
                const std::vector<MExpression> lines = proofOf(wrong, shaped);
                ASSERT_TRUE(shaped) << textOf(wrong);
                // A wrong proof keeps the right beginning and end, so a student cannot reject it
                // by looking at its ends.
                EXPECT_EQ(lines.front(), set.leftSide);
                EXPECT_EQ(lines.back(), set.rightSide);
                // The fault must sit in one of the two middle lines: at least one of them has to
                // differ in value from the left side.
                EXPECT_FALSE(sameFunction(lines[0], lines[1], unit) && sameFunction(lines[0], lines[2], unit))
                    << textOf(wrong);
                // Only the function's own expansions: tangent never turns
                // into another function.
                if (set.functionIndex == 2) {
                    // Neither of the two lowest bits of the set of functions may be on when the
                    // question is about tangent.
                    EXPECT_EQ(lines[1].trigFunctionsUsed() & 3, 0) << textOf(wrong);
                }
            }
        }
    }
}

TEST(SumDifferenceTest, TheTangentOfAHalfTurnIsProvedThroughItsValueZero)
{
    SumDifferenceProbe set;
    set.setOptions(false, false, true, Fields::Degrees, Fields::VerifyIdentity);
    bool seen = false;
    // The draw is random, so seeds are tried until a sum with 180° turns up, and the search stops
    // at the first.
    for (int seed = 1; seed <= 200 && !seen; ++seed) {
        threadSrand(uint32_t(seed));
        ASSERT_TRUE(set.build());
        if (set.sign != 1 || textOf(set.leftSide).find("180") == std::string::npos)
            continue;
        seen = true;
        const std::string proof = textOf(set.answerList());
        // tan(180° + θ) is (tan 180° + tan θ)/(1 - tan 180°·tan θ). The step with tan 180° has to
        // be written out before its value 0 reduces the fraction to tan θ.
        EXPECT_NE(proof.find("tan(180DEGREES)"), std::string::npos) << proof;
        // The right side is tan θ itself.
        EXPECT_EQ(textOf(set.rightSide), "tan(THETA)") << proof;
        // In the line with the values put in, tan θ is still there but the 180° is gone.
        EXPECT_TRUE(set.expansionValues.containsKind(ExpressionTan)) << proof;
        EXPECT_EQ(textOf(set.expansionValues).find("180"), std::string::npos) << proof;
    }
    // Without this the test would pass even if no seed ever produced such an identity.
    EXPECT_TRUE(seen);
}

TEST(SumDifferenceTest, RadianIdentitiesHaveNoDegreeSignsAndTheirFactorsAreReadInRadians)
{
    SumDifferenceProbe set;
    // Tangent is left out: it has no value at π/2, one of the constants that these identities use.
    set.setOptions(true, true, false, Fields::Radians, Fields::VerifyIdentity);
    for (int seed = 1; seed <= 20; ++seed) {
        threadSrand(uint32_t(seed));
        ASSERT_TRUE(set.build());
        const std::string proof = textOf(set.answerList());
        // The typed text spells the degree sign as DEGREES, so a plain search finds any that
        // slipped into a radian proof.
        EXPECT_EQ(proof.find("DEGREES"), std::string::npos) << proof;
        EXPECT_NE(proof.find("PI"), std::string::npos) << proof;
        // cos(π/2) and sin(π) were worked out: no function of a constant
        // is left in the third line.
        EXPECT_EQ(textOf(set.expansionValues).find("PI"), std::string::npos) << proof;
    }
}

TEST(SumDifferenceTest, BothOrdersOfASumShareTheSignatureOfTheirIdentity)
{
    SumDifferenceProbe set;
    set.setOptions(true, false, false, Fields::Degrees, Fields::VerifyIdentity);
    // Both sets grow over all the seeds, so what counts is how many different texts and hashes
    // remain at the end.
    std::set<std::string> orders;
    std::set<int> hashes;
    for (int seed = 1; seed <= 200; ++seed) {
        threadSrand(uint32_t(seed));
        ASSERT_TRUE(set.build());
        // Keeps sums with 90° and passes over differences and 270°, so that the draws left are one
        // identity in its two orders.
        if (set.sign != 1 || textOf(set.leftSide).find("90DEGREES") == std::string::npos
            || textOf(set.leftSide).find("270") != std::string::npos)
            continue;
        orders.insert(textOf(set.leftSide));
        // θ + 90° and 90° + θ are different texts but the same question. Two orders with one hash
        // mean that the signature can recognise the repeat.
        hashes.insert(set.params()[0]);
        EXPECT_EQ(set.params()[1], 0);
        EXPECT_EQ(set.params()[2], 1);
        EXPECT_EQ(set.params()[5], Fields::VerifyIdentity);
    }
    EXPECT_EQ(orders.size(), 2u);
    EXPECT_EQ(hashes.size(), 1u);
}

TEST(SumDifferenceTest, ExactValuesAtOddMultiplesOfFifteenDegrees)
{
    for (const OptionRow& row : kFunctionRows) {
        SumDifferenceProbe set;
        set.setOptions(row.sine, row.cosine, row.tangent, row.units, Fields::NumericAngle);
        // Declared inside the loop over the rows, so each function and unit choice has to reach
        // all ten angles by itself.
        std::set<int> angles;
        for (int seed = 1; seed <= 120; ++seed) {
            threadSrand(uint32_t(seed));
            ASSERT_TRUE(set.build());
            // The first parameter is the angle in degrees even when the prompt is written in
            // radians, which is why it can be tested against 15 here.
            const int b = set.params()[0];
            angles.insert(b);
            // An angle such as 75 passes: it is a multiple of 15 without a table value of its own,
            // and is found as 45 + 30.
            EXPECT_EQ(b % 15, 0);
            EXPECT_FALSE(Set::isSpecial(b)) << b;
            // The sign is no part of the question: sin 75° is one question.
            EXPECT_EQ(set.params()[1], 0);
            EXPECT_EQ(set.params()[2], set.functionIndex);
            // Four values at the other angles, the other ratio at this one
            // (dropped when it is the angle itself) and one misapplied
            // formula.
            EXPECT_GE(set.candidates(), 5);
            EXPECT_LE(set.candidates(), 6);
            const std::string prompt = textOf(set.prompt());
            // The prompt shows a degree sign exactly when degrees were drawn, so a radian prompt
            // with a stray sign fails as surely as a degree prompt without one.
            EXPECT_EQ(prompt.find("DEGREES") != std::string::npos, set.angleUnit == AngleDegrees) << prompt;
        }
        // Negative angles come of differences: sin(-15°) and the like.
        EXPECT_TRUE(angles.count(-15) == 1 && angles.count(-105) == 1 && angles.count(285) == 1);
        EXPECT_EQ(angles.size(), 10u);
    }
}

TEST(SumDifferenceTest, ExpandedFormulasSplitASpecialAngleIntoTwoThatAreNot)
{
    for (const OptionRow& row : kFunctionRows) {
        SumDifferenceProbe set;
        set.setOptions(row.sine, row.cosine, row.tangent, row.units, Fields::NumericExpression);
        for (int seed = 1; seed <= 60; ++seed) {
            threadSrand(uint32_t(seed));
            ASSERT_TRUE(set.build());
            // For this kind the parameters hold the angle the formula collapses to and the first
            // of the two angles in it.
            const int target = set.params()[0];
            const int first = set.params()[2];
            // The second angle is not stored and has to be worked out from the sign. A sum with
            // target 90 and first angle 75 gives 15; a difference with target 60 and first angle
            // 75 gives 15 as well, since 75 - 15 = 60.
            const int second = set.sign == 1 ? target - first : first - target;
            EXPECT_NE(target, 0);
            EXPECT_TRUE(Set::isSpecial(target));
            // If either part had a table value, the formula could be worked out term by term; with
            // neither, it has to be recognised and folded back.
            EXPECT_FALSE(Set::isSpecial(first) || Set::isSpecial(second)) << first << " " << second;
            if (set.functionIndex == 2) {
                // Tangent has no value at 90° or 270°, and both leave the remainder 90.
                EXPECT_NE(target % 180, 90);
            }
            if (set.angleUnit == AngleRadians) {
                // 10° is π/18, so multiples of ten keep the denominators of the radian angles to
                // divisors of 18.
                EXPECT_EQ(first % 10, 0);
            }
            // Wrong choices for this kind come from answers rebuilt by further draws, whatever the
            // function and unit.
            EXPECT_EQ(set.source(), MRestartGenerator::kFromRebuiltAnswers);
        }
    }
}

TEST(SumDifferenceTest, AlgebraicAnswersAreNeverOfZeroAndCosineWrongAnswersAreNotTheAnswerAgain)
{
    for (int function = 0; function < 3; ++function) {
        SumDifferenceProbe set;
        set.setOptions(function == 0, function == 1, function == 2, Fields::Degrees, Fields::AlgebraicExpression);
        set.setAnswerFormat(MQuestion::kMultipleChoice);
        for (int seed = 1; seed <= 40; ++seed) {
            SCOPED_TRACE(testing::Message() << "function " << function << " seed " << seed);
            threadSrand(uint32_t(seed));
            // Goes through the whole making of a question, and not just the build, because the
            // finished list of choices is what is under test.
            std::unique_ptr<MExpQuestion> question = set.generateQuestion();
            ASSERT_TRUE(question);
            const MExpression answer = expressionOf(*question->choice(question->correctIndex()));
            // The first child of the answer is the argument of its function. An argument of 0
            // would turn the answer into a plain number.
            EXPECT_FALSE(answer.child(0)->equalsInteger(0)) << textOf(answer);
            const char variable = set.variable.soleVariable();
            for (int i = 0; i < question->numChoicesAvailable(); ++i) {
                // Slots for choices may be empty, so null ones are passed over before anything is
                // read from them.
                if (i == question->correctIndex() || !question->choice(i))
                    continue;
                const MExpression wrong = expressionOf(*question->choice(i));
                // Cosine is even, so a wrong answer that just flips the sign of the argument is
                // the right one again: cos(-2x) = cos(2x). Comparing values finds this where
                // comparing texts would not.
                EXPECT_FALSE(sameFunction(wrong, answer, AngleRadians, variable))
                    << textOf(wrong) << " is " << textOf(answer);
                // Running j below i compares each pair of wrong choices once; the right answer is
                // left out because it has been compared already.
                for (int j = 0; j < i; ++j) {
                    if (j != question->correctIndex() && question->choice(j)) {
                        EXPECT_FALSE(sameFunction(wrong, expressionOf(*question->choice(j)), AngleRadians, variable))
                            << textOf(wrong);
                    }
                }
            }
        }
    }
}

TEST(SumDifferenceTest, TrigToAlgebraNeverPairsAnAddendWithItselfAndKeepsItsComplexity)
{
    SumDifferenceProbe set;
    set.setOptions(true, true, true, Fields::EitherUnit, Fields::TrigToAlgebra);
    for (int seed = 1; seed <= 80; ++seed) {
        threadSrand(uint32_t(seed));
        ASSERT_TRUE(set.build());
        const MExpression prompt = expressionOf(set.prompt());
        // The argument of the outer function is the sum of the two inverse functions, hence the
        // two children.
        const MExpression& sum = *prompt.child(0);
        ASSERT_EQ(sum.childCount(), 2) << textOf(prompt);
        // The same inverse function twice would cancel in a difference, leaving a function of 0
        // and nothing to convert.
        EXPECT_FALSE(*sum.child(0) == *sum.child(1)) << textOf(prompt);
        const int complexity = expressionOf(set.answerList()).complexity();
        // Both limits are included. They are checked on the finished answer, not on the prompt it
        // came from.
        EXPECT_GE(complexity, Set::kMinAnswerComplexity);
        EXPECT_LE(complexity, Set::kMaxAnswerComplexity);
        // A sum can be turned round without changing it, so its two addends are stored in
        // ascending order and both versions share a signature. A difference cannot, so no order is
        // asked of it.
        if (set.sign == 1) {
            EXPECT_LE(set.params()[0], set.params()[1]);
        }
        // The meaning of a slot depends on the kind: here slot 2 is the function and slot 3 the
        // sign, while for an expanded numeric formula slot 2 holds the first angle.
        EXPECT_EQ(set.params()[2], set.functionIndex);
        EXPECT_EQ(set.params()[3], set.sign);
    }
}

TEST(SumDifferenceTest, AnAbsoluteValueThatStandsForASignStays)
{
    // cos(arcsin(1/x)) is √(x² - 1)/|x|: without the bars it would be
    // negative for x < -1, where the prompt is positive.
    const MExpression x("x");
    // The arguments are the outer function, the inverse function and the ratio, with 0 for sine, 1
    // for cosine and 2 for tangent. The ratio is 1/x.
    MExpression ratio = Set::trigOfInverseTrig(1, 0, MExpression(1) / x);
    ratio.simplify(MExpression::CommandSimplify);
    double at = 0;
    // At x = -2 the prompt is cos(arcsin(-1/2)) = √(1 - 1/4) = √3/2, about 0.866. Simplifying |x|
    // to x would give the same number with a minus sign.
    ASSERT_TRUE(ratio.evaluate(&at, 'x', -2.0));
    EXPECT_NEAR(at, std::sqrt(3.0) / 2, 1e-12) << textOf(ratio);
    // tan(arccos R) takes the sign of R.
    MExpression tangent = Set::trigOfInverseTrig(2, 1, x);
    tangent.simplify(MExpression::CommandSimplify);
    ASSERT_TRUE(tangent.evaluate(&at, 'x', -0.6));
    // With arccos(-0.6) the cosine is -0.6 and the sine √(1 - 0.36) = 0.8, so the tangent is
    // -0.8/0.6, about -1.33.
    EXPECT_NEAR(at, -0.8 / 0.6, 1e-12) << textOf(tangent);
}

TEST(SumDifferenceTest, UnitsFollowTheChoice)
{
    struct Row
    {
        int units;
        // The least and greatest number of degree draws allowed among 200 seeds.
        int minDegrees;
        int maxDegrees;
    };
    // Degrees must be drawn every time for choice 0 and never for choice 1. For choice 2 an even
    // split would be near 100, and the span from 70 to 130 leaves room for chance. The seeds are
    // fixed, so the count is the same on every run.
    for (const Row& row : {Row{0, 200, 200}, Row{1, 0, 0}, Row{2, 70, 130}}) {
        SumDifferenceProbe set;
        set.setOptions(true, true, true, row.units, Fields::NumericAngle);
        int degrees = 0;
        for (int seed = 1; seed <= 200; ++seed) {
            threadSrand(uint32_t(seed));
            ASSERT_TRUE(set.build());
            degrees += set.angleUnit == AngleDegrees ? 1 : 0;
        }
        EXPECT_GE(degrees, row.minDegrees) << row.units;
        EXPECT_LE(degrees, row.maxDegrees) << row.units;
    }
}

TEST(SumDifferenceTest, DirectionsFollowTheKind)
{
    // Both arrays are indexed by the kind, so their rows must stay in the order of the kinds. The
    // two numeric kinds share their directions and differ in the description.
    const char* const directions[] = {"Find the exact value of each.", "Find the exact value of each.", "Simplify.",
                                      "Write each trigonometric expression as an algebraic expression.",
                                      "Verify each identity."};
    const char* const descriptions[] = {
        "Angle Sum/Difference - Numeric Angle", "Angle Sum/Difference - Numeric Expression",
        "Angle Sum/Difference - Algebraic Expression", "Angle Sum/Difference - Trig to Algebra",
        "Angle Sum/Difference - Verify Identity"};
    for (int kind = 0; kind < Fields::kKindCount; ++kind) {
        SumDifferenceProbe set;
        set.setOptions(true, true, true, Fields::EitherUnit, kind);
        threadSrand(5);
        std::unique_ptr<MExpQuestion> question = set.generateQuestion();
        ASSERT_TRUE(question);
        EXPECT_EQ(set.directions(), CString(directions[kind]));
        EXPECT_EQ(set.description(), CString(descriptions[kind]));
        EXPECT_EQ(question->questionText(), CString(directions[kind]));
        // The kind is part of the signature, so questions of different kinds cannot be taken for
        // repeats. It sits at place 6 here and at place 5 of the set's own parameters.
        EXPECT_EQ(question->signature()[6], kind);
    }
}

// The record after the base part: schema, multiple choice, the three
// function bytes, units, kind.
QByteArray recordWith(int multipleChoice, int sine, int cosine, int tangent, int units, int kind, int schema = 1)
{
    Set saved;
    QByteArray bytes = serializedBytes(saved);
    // Values are written as they are given, without a check, so a test can save what the set
    // itself would not.
    const QByteArray own = storeToBytes([&](CArchive& ar) {
        ar.writeInt(schema);
        ar.writeInt(multipleChoice);
        ar.writeByte(uint8_t(sine));
        ar.writeByte(uint8_t(cosine));
        ar.writeByte(uint8_t(tangent));
        ar.writeInt(units);
        ar.writeInt(kind);
    });
    // The set's own part is the tail of the record and its length does not depend on the values,
    // as ints and bytes have fixed sizes. It can therefore be replaced in place behind the
    // untouched base part.
    bytes.replace(bytes.size() - own.size(), own.size(), own);
    return bytes;
}

TEST(SumDifferenceTest, RecordsOutOfRangeAreRefusedAndChangeNothing)
{
    struct Row
    {
        int multipleChoice;
        int units;
        int kind;
    };
    // A kind outside 0 .. 4 has no builder: a set that took it would make
    // questions without a prompt.
    const Row rows[] = {{0, 0, 5}, {0, 0, -1}, {0, 2, 99}, {0, 3, 0}, {0, -1, 2}, {2, 0, 0}, {-1, 1, 1}};
    // Each row has one field out of range. Units 2 with kind 99 fails for its kind alone, while
    // units 3 with kind 0 fails for its units.
    for (const Row& row : rows) {
        QByteArray bytes = recordWith(row.multipleChoice, 1, 1, 1, row.units, row.kind);
        Set target;
        // The target starts away from its defaults, so a refused record that reset the set would
        // be noticed as well as one that was half taken.
        target.questionKind = Fields::TrigToAlgebra;
        target.unitsChoice = Fields::Radians;
        target.useTangent = false;
        target.pushOptions();
        CArchive ar(&bytes, CArchive::Load);
        EXPECT_THROW(target.serialize(ar), MArchiveValueOutOfRange) << row.units << " " << row.kind;
        EXPECT_EQ(target.questionKind, Fields::TrigToAlgebra);
        EXPECT_EQ(target.unitsChoice, Fields::Radians);
        EXPECT_FALSE(target.useTangent);
        // The options object has to be unchanged too, since it is where a build takes the kind
        // from.
        EXPECT_EQ(target.options()->questionKind, Fields::TrigToAlgebra);
    }
}

TEST(SumDifferenceTest, ANewerRecordIsRefused)
{
    // All the options are in range, so the schema number 2 is the cause of the refusal. They also
    // differ from the defaults checked below, which would show if any of them had been taken.
    QByteArray bytes = recordWith(0, 1, 0, 0, Fields::Degrees, Fields::NumericAngle, 2);
    Set target;
    CArchive ar(&bytes, CArchive::Load);
    EXPECT_THROW(target.serialize(ar), MLoadingFutureVersionException);
    EXPECT_EQ(target.questionKind, Fields::AlgebraicExpression);
    EXPECT_TRUE(target.useCosine);
}

TEST(SumDifferenceTest, ARecordAskingNoFunctionAsksSine)
{
    QByteArray bytes = recordWith(0, 0, 0, 0, Fields::EitherUnit, Fields::NumericAngle);
    SumDifferenceProbe set;
    CArchive ar(&bytes, CArchive::Load);
    set.serialize(ar);
    EXPECT_TRUE(set.useSine);
    EXPECT_FALSE(set.useCosine || set.useTangent);
    // The repair has to reach the options object as well as the set, or the next build would still
    // find no function.
    EXPECT_TRUE(set.options()->useSine);
    for (int seed = 1; seed <= 20; ++seed) {
        threadSrand(uint32_t(seed));
        ASSERT_TRUE(set.build());
        EXPECT_EQ(set.functionIndex, 0);
        // rfind with position 0 finds a match at the very start or not at all, so this tests what
        // the prompt begins with.
        EXPECT_EQ(textOf(set.prompt()).rfind("[sin(", 0), 0u) << textOf(set.prompt());
    }
    // Any byte but 0 is true.
    QByteArray other = recordWith(0, 0, 7, 0, Fields::Degrees, Fields::NumericAngle);
    // Cosine was saved as 7 and must load as true; the zero beside it keeps sine false, and no
    // repair is needed because one function is on.
    Set loaded;
    CArchive second(&other, CArchive::Load);
    loaded.serialize(second);
    EXPECT_TRUE(loaded.useCosine);
    EXPECT_FALSE(loaded.useSine);
}

TEST(SumDifferenceTest, AKindNoBuilderHasMakesNoQuestionAndIsNotTaken)
{
    SumDifferenceProbe set;
    // Written straight to the options object, past any check, to give the build a kind outside 0
    // to 4.
    set.options()->questionKind = 7;
    threadSrand(3);
    // The build has to fail by its return value, and generateQuestion has to give null and not a
    // question without a prompt.
    EXPECT_FALSE(set.build());
    EXPECT_EQ(set.generateQuestion(), nullptr);
    // Pulling must refuse the bad kind and leave the set with the one it had, which is the
    // default.
    EXPECT_FALSE(set.pullOptions());
    EXPECT_EQ(set.questionKind, Fields::AlgebraicExpression);
}

TEST(SumDifferenceTest, TheVariantVerifiesIdentitiesAndSavesTheBaseRecord)
{
    // Made through its class record and held as a CObject. The smart pointer owns it, and the cast
    // below is just a view that must not outlive it.
    std::unique_ptr<CObject> made(MSumDifferenceIdentitiesTrigProofsGenerator::classRecord.createObject());
    auto* variant = dynamic_cast<MSumDifferenceIdentitiesZPCGenerator*>(made.get());
    ASSERT_NE(variant, nullptr);
    EXPECT_EQ(variant->questionKind, Fields::VerifyIdentity);
    EXPECT_TRUE(variant->useSine && variant->useCosine && variant->useTangent);
    EXPECT_EQ(variant->unitsChoice, Fields::EitherUnit);
    EXPECT_EQ(variant->typeCode(), Set::kTypeCode);
    Set base;
    // One change turns a default set into the variant's settings; the functions and units need
    // none for the records to match.
    base.questionKind = Fields::VerifyIdentity;
    base.pushOptions();
    // Byte for byte the same record, with the same type code, so nothing in the saved form tells
    // the variant from a base set with these options.
    EXPECT_EQ(serializedBytes(*variant), serializedBytes(base));
    threadSrand(4);
    std::unique_ptr<MExpQuestion> question = variant->generateQuestion();
    ASSERT_TRUE(question);
    EXPECT_EQ(variant->description(), CString("Angle Sum/Difference - Verify Identity"));
}

} // namespace sumdifferencetest
