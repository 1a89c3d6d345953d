/*
 * Checks trig identity rules and the engine that holds them. A rule equates two fractions, A and
 * B, and its applies and apply take a direction from 1 to 7 that says which side is sought, where
 * in a fraction, and what replaces it. Inputs pass through normalOf before they reach a rule,
 * since the rules look for normalised patterns. One shared engine supplies the fundamental rules
 * by index, so these tests depend on the order in which the engine loads them.
 */
#include "questiontypes/trigidentities/MIdentityRule.h"
#include "questiontypes/trigidentities/MTrigIdentityEngine.h"

#include "math/display/MEquation.h"

#include <gtest/gtest.h>

namespace identityruletest {

// Brings a text into the normal form the engine works with. Expected results take the same path,
// so that equal expressions get trees, and hashes, that can be compared.
MExpression normalOf(const char* text)
{
    MExpression e(text);
    e.simplify(MExpression::CommandNormalForm);
    return e;
}

// The rule indices of the fundamental set that the cases use.
constexpr int kCscRule = 0;
constexpr int kSecRule = 1;
// The reciprocal and quotient rules start with five base rules, 0 to 4; their variants with other
// arguments follow from 5 to 24.
constexpr int kTanQuotientRule = 3;
// The first rule of the Pythagorean category, which starts right after the 25 reciprocal and
// quotient rules. Adding to the tables before it moves this index and the next one.
constexpr int kSinCosSquaresRule = 25;
constexpr int kTanSquaredRule = 26;

const MTrigIdentityEngine& fundamentalEngine()
{
    // Built on the first call and shared by the tests that follow. The engine is deliberately held
    // by a pointer and not deleted, so references into its rules stay valid until the program
    // ends. It is const because a change by one test would reach the others.
    static const MTrigIdentityEngine* engine = [] {
        auto* made = new MTrigIdentityEngine;
        made->loadFundamentalRules();
        return made;
    }();
    return *engine;
}

} // namespace identityruletest

using namespace identityruletest;

TEST(MIdentityRuleTest, SplitsBothSidesAndSetsTheFlags)
{
    const MIdentityRule csc(MExpression("csc(x)"), MExpression("1/sin(x)"));
    // csc(x) has no denominator, so side A is split into csc(x) over 1, and side B into 1 over
    // sin(x). Neither side as a whole is 1, although a part of each is.
    EXPECT_TRUE(csc.denominatorAIsOne());
    EXPECT_FALSE(csc.denominatorBIsOne());
    EXPECT_TRUE(csc.numeratorBIsOne());
    EXPECT_FALSE(csc.aIsOne());
    EXPECT_FALSE(csc.bIsOne());
    // These values are bit masks of the trig functions in a part: 1 for sin, 2 for cos and 8 for
    // csc. The sum of squares below uses both sin and cos, hence 1 | 2, and a part without trig
    // functions gives 0.
    EXPECT_EQ(csc.trigNumeratorA(), 8);
    EXPECT_EQ(csc.trigDenominatorB(), 1);

    const MIdentityRule squares(MExpression("sin(x)^2 + cos(x)^2"), MExpression("1"));
    EXPECT_TRUE(squares.bIsOne());
    EXPECT_FALSE(squares.aIsOne());
    EXPECT_EQ(squares.trigNumeratorA(), 1 | 2);
    EXPECT_EQ(squares.trigNumeratorB(), 0);

    // A copy is a value of its own.
    MIdentityRule copy = csc;
    EXPECT_TRUE(copy.numeratorA() == csc.numeratorA());
    EXPECT_TRUE(copy.denominatorB() == csc.denominatorB());
}

// A rule used in one direction on one fraction: whether it applies and what
// it makes.
struct RuleDirectionCase
{
    int rule;
    int direction;
    const char* numerator;
    const char* denominator;
    // When false, the two texts after it are left empty and are not read.
    bool applies;
    const char* newNumerator; // when it applies
    const char* newDenominator;
};

class MIdentityRuleDirectionTest : public ::testing::TestWithParam<RuleDirectionCase>
{
};

TEST_P(MIdentityRuleDirectionTest, AppliesAndRewritesAsTheDirectionSays)
{
    const RuleDirectionCase& c = GetParam();
    // The index picks a rule from the shared engine; the reference stays good because that engine
    // is not destroyed or changed.
    const MIdentityRule& rule = fundamentalEngine().rules()[size_t(c.rule)];
    MExpression numerator = normalOf(c.numerator);
    MExpression denominator = normalOf(c.denominator);
    // Ends the test on a mismatch, since there is no point in comparing a rewrite that should not
    // have happened or could not.
    ASSERT_EQ(rule.applies(c.direction, numerator, denominator), c.applies)
        << "rule " << c.rule << " direction " << c.direction << " on " << c.numerator << " / " << c.denominator;
    if (!c.applies)
        return;
    // Taken before apply, which rewrites the numerator and the denominator in place and leaves no
    // trace of the old fraction.
    const MExpression before = numerator / denominator;
    ASSERT_TRUE(rule.apply(c.direction, numerator, denominator));
    // The hashes check the exact form of each part. The numeric comparison below checks that the
    // fraction kept its value, so a wrong expected text cannot hide a false rewrite.
    EXPECT_EQ(numerator.hashValue(), normalOf(c.newNumerator).hashValue()) << c.newNumerator;
    EXPECT_EQ(denominator.hashValue(), normalOf(c.newDenominator).hashValue()) << c.newDenominator;
    EXPECT_TRUE(MExpression::numericallyEquivalent(before, numerator / denominator));
}

// Each row gives a rule, a direction and a fraction. In the first, sec(x) in the denominator of
// 1/(sec(x)·sin(x)) turns into 1/cos(x), and the cosine moves up to give cos(x)/sin(x). The
// refused rows matter as much: they cover patterns that are absent, a sum with a further term,
// directions that would put a sum of squares in place of a 1, and directions outside the range.
INSTANTIATE_TEST_SUITE_P(
    Directions, MIdentityRuleDirectionTest,
    ::testing::Values(
        // 1: a factor sec of the denominator becomes 1/cos.
        RuleDirectionCase{kSecRule, 1, "1", "sec(x)*sin(x)", true, "cos(x)", "sin(x)"},
        // 3: a factor tan of the fraction becomes sin/cos.
        RuleDirectionCase{kTanQuotientRule, 3, "tan(x)*sin(x)", "1", true, "sin(x)^2", "cos(x)"},
        // 4: sin/cos as a whole becomes tan.
        RuleDirectionCase{kTanQuotientRule, 4, "sin(x)", "cos(x)", true, "tan(x)", "1"},
        // 5: the sum sin^2 + cos^2 becomes 1 wherever it stands whole.
        RuleDirectionCase{kSinCosSquaresRule, 5, "tan(x)", "sin(x)^2 + cos(x)^2", true, "tan(x)", "1"},
        // Part of a longer sum is not an occurrence.
        RuleDirectionCase{kSinCosSquaresRule, 5, "sin(x)^2 + cos(x)^2 + tan(x)", "1", false, "", ""},
        // 6: sec^2 becomes tan^2 + 1.
        RuleDirectionCase{kTanSquaredRule, 6, "sec(x)^2", "sin(x)", true, "tan(x)^2 + 1", "sin(x)"},
        // 7: a factor sin of the numerator becomes a factor csc of the
        // denominator.
        RuleDirectionCase{kCscRule, 7, "sin(x)*cos(x)", "1", true, "cos(x)", "csc(x)"},
        // sin^2 + cos^2 = 1 removes the sum (1, 3, 5) and never puts it in
        // the place of a 1.
        RuleDirectionCase{kSinCosSquaresRule, 1, "tan(x)", "sin(x)^2 + cos(x)^2", true, "tan(x)", "1"},
        RuleDirectionCase{kSinCosSquaresRule, 3, "(sin(x)^2 + cos(x)^2)*tan(x)", "1", true, "tan(x)", "1"},
        RuleDirectionCase{kSinCosSquaresRule, 2, "tan(x)", "1", false, "", ""},
        RuleDirectionCase{kSinCosSquaresRule, 4, "tan(x)", "1", false, "", ""},
        RuleDirectionCase{kSinCosSquaresRule, 6, "1 + tan(x)", "1", false, "", ""},
        RuleDirectionCase{kSinCosSquaresRule, 7, "tan(x)", "1", false, "", ""},
        // Its argument variants behave alike.
        RuleDirectionCase{kSinCosSquaresRule + 3 + 0, 2, "tan(x)", "1", false, "", ""},
        RuleDirectionCase{kSinCosSquaresRule + 3 + 0, 4, "tan(x)", "1", false, "", ""},
        // A pattern that uses tan is not sought in a form without tan.
        RuleDirectionCase{kTanQuotientRule, 3, "sin(x)*cos(x)", "1", false, "", ""},
        RuleDirectionCase{kTanSquaredRule, 5, "sin(x)^2 + 1", "cos(x)", false, "", ""},
        // A factor that is not there.
        RuleDirectionCase{kSecRule, 1, "1", "cos(x)*sin(x)", false, "", ""},
        RuleDirectionCase{kCscRule, 7, "cos(x)", "1", false, "", ""},
        // Directions outside 1 to 7.
        RuleDirectionCase{kTanQuotientRule, 0, "tan(x)", "1", false, "", ""},
        RuleDirectionCase{kTanQuotientRule, 8, "tan(x)", "1", false, "", ""}));

TEST(MIdentityRuleTest, DirectionOutsideTheRangeChangesNothing)
{
    const MIdentityRule& rule = fundamentalEngine().rules()[kTanQuotientRule];
    // The numbers just outside both ends of 1 to 7, and a negative one, which inverseDirection can
    // return.
    for (int direction : {0, 8, -1}) {
        MExpression numerator = normalOf("tan(x)");
        MExpression denominator(1);
        const MExpression numeratorBefore(numerator);
        EXPECT_FALSE(rule.apply(direction, numerator, denominator)) << direction;
        // Compares the trees themselves, which is stricter than equal value: a refused apply may
        // not even rearrange the expression.
        EXPECT_TRUE(MExpression::isSameTree(numerator, numeratorBefore));
        EXPECT_TRUE(denominator.equalsInteger(1));
    }
}

TEST(MIdentityRuleTest, InverseDirections)
{
    // 3 and 4 undo each other, as do 5 and 6. Direction 7 is undone by 1: with the csc rule, 7
    // turns sin(x)·cos(x) over 1 into cos(x) over csc(x), and 1 brings the sine back. The other
    // numbers just change sign, so taking the inverse twice does not lead back from 7, which goes
    // to 1 and then to -1.
    const std::pair<int, int> table[] = {{1, -1}, {2, -2}, {3, 4}, {4, 3}, {5, 6}, {6, 5}, {7, 1}, {0, 0}, {9, -9}, {-1, 1}};
    for (const auto& [direction, inverse] : table)
        EXPECT_EQ(inverseDirection(direction), inverse) << direction;
}

TEST(MIdentityRuleTest, MatchesEitherWholeSide)
{
    const MIdentityRule& csc = fundamentalEngine().rules()[kCscRule];
    // A whole side has to match. sin(x) is just the denominator of side B and is refused, and
    // csc(2x) belongs to a variant with an index of its own.
    EXPECT_TRUE(csc.matchesSide(normalOf("csc(x)")));
    EXPECT_TRUE(csc.matchesSide(normalOf("1/sin(x)")));
    EXPECT_FALSE(csc.matchesSide(normalOf("sin(x)")));
    EXPECT_FALSE(csc.matchesSide(normalOf("csc(2x)")));
    const MEquation shown = csc.equation();
    EXPECT_TRUE(shown.left == normalOf("csc(x)"));
    // The right side is compared by value, so its exact form is left open; the left side has to
    // match in form.
    EXPECT_TRUE(MExpression::numericallyEquivalent(shown.right, MExpression("1/sin(x)")));
}

TEST(MIdentityRuleTest, FundamentalSetHasItsTablesCategoriesAndAtoms)
{
    const MTrigIdentityEngine& engine = fundamentalEngine();
    // 25 reciprocal and quotient rules and 15 Pythagorean ones.
    ASSERT_EQ(engine.rules().size(), 40u);
    ASSERT_EQ(engine.categories().size(), 2u);
    // First and last are both inclusive, and the ranges join without a gap, so 24 and 25 fall on
    // either side of the border. Index 40 is one past the last rule and gets category 0.
    EXPECT_EQ(engine.categories()[0].first, 0);
    EXPECT_EQ(engine.categories()[0].last, 24);
    EXPECT_EQ(engine.categories()[1].first, 25);
    EXPECT_EQ(engine.categories()[1].last, 39);
    EXPECT_EQ(engine.categoryOf(24), CategoryReciprocalQuotient);
    EXPECT_EQ(engine.categoryOf(25), CategoryPythagorean);
    EXPECT_EQ(engine.categoryOf(40), 0);
    EXPECT_EQ(engine.atoms().size(), 14u);
    // The number 1 stands among the 14 atoms twice, so the list is not free of duplicates, and
    // code that walks it has to allow for that.
    EXPECT_EQ(std::count_if(engine.atoms().begin(), engine.atoms().end(),
                            [](const MExpression& atom) { return atom.equalsInteger(1); }),
              2);
    EXPECT_TRUE(engine.requiredArguments().empty());

    // The variants follow all base rules: csc(2x) = 1/sin(2x) first, the
    // variant of the last base rule with x/2 last.
    const MIdentityRule& first = engine.rules()[5];
    // Side A is csc(2x) over 1 and side B is 1 over sin(2x), the same split as in the base rule
    // with 2x in place of x.
    EXPECT_TRUE(first.numeratorA() == normalOf("csc(2x)"));
    EXPECT_TRUE(first.numeratorB().equalsInteger(1));
    EXPECT_TRUE(first.denominatorB() == normalOf("sin(2x)"));
    const MIdentityRule& last = engine.rules()[24];
    EXPECT_TRUE(last.numeratorA() == normalOf("cot(x/2)"));
    EXPECT_TRUE(last.numeratorB() == normalOf("cos(x/2)"));
    EXPECT_TRUE(last.denominatorB() == normalOf("sin(x/2)"));
    // Every rule is an identity.
    for (const MIdentityRule& rule : engine.rules()) {
        // Compares side A with side B by value, so a slip in a table entry or in putting in a
        // variant's argument shows up here.
        EXPECT_TRUE(MExpression::numericallyEquivalent(rule.numeratorA() / rule.denominatorA(),
                                                       rule.numeratorB() / rule.denominatorB()));
    }
}

TEST(MIdentityRuleTest, MultipleAngleSetAddsDoubleAngleAndPowerReducingRules)
{
    MTrigIdentityEngine engine;
    engine.loadMultipleAngleRules();
    ASSERT_EQ(engine.rules().size(), 53u);
    // The first two ranges are those of the fundamental set, so an index into it means the same
    // category here. The ten double angle rules and the three power reducing ones follow, and 40 +
    // 10 + 3 gives the 53 above.
    const std::pair<int, int> ranges[] = {{0, 24}, {25, 39}, {40, 49}, {50, 52}};
    const int codes[] = {CategoryReciprocalQuotient, CategoryPythagorean, CategoryDoubleAngle,
                         CategoryPowerReducing};
    ASSERT_EQ(engine.categories().size(), 4u);
    // Ranges and codes run in parallel, so entry i of each describes the same category. The size
    // was asserted first to keep the index within the engine's list.
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(engine.categories()[i].first, ranges[i].first);
        EXPECT_EQ(engine.categories()[i].last, ranges[i].second);
        EXPECT_EQ(engine.categories()[i].category, codes[i]);
    }
    EXPECT_EQ(engine.atoms().size(), 31u);
    // The fundamental set asks for no arguments, while this one asks for 2x and then 4x, in that
    // order.
    ASSERT_EQ(engine.requiredArguments().size(), 2u);
    EXPECT_TRUE(engine.requiredArguments()[0] == MExpression("2x"));
    EXPECT_TRUE(engine.requiredArguments()[1] == MExpression("4x"));
    // Repeated for this set because its last 13 rules are not part of the fundamental one.
    for (const MIdentityRule& rule : engine.rules()) {
        EXPECT_TRUE(MExpression::numericallyEquivalent(rule.numeratorA() / rule.denominatorA(),
                                                       rule.numeratorB() / rule.denominatorB()));
    }
}
