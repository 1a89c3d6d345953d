/*
 * Checks arithmetic progressions, given as a first term and a difference, by comparing drawn or
 * hand-set fields against terms, formulas, recursions, sums and hashes worked out independently in
 * doubles. Random tests run a lambda over many seeds, draw a progression with randomize, and read
 * its fields back as doubles through definedValue; fixed tests build theirs with progressionOf.
 * Value checks use near, which tolerates rounding, so the tests on decimals compare written texts
 * instead, where a stray last digit would show. ASSERT lines guard pointers and child counts that
 * later lines rely on.
 */
#include "questiontypes/sequences/MArithmeticProgression.h"

#include "math/display/MVerticalList.h"
#include "math/values/MMathObject.h"
#include "support/RandomTestSupport.h"
#include "SequenceTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>

namespace {

using namespace sequencetest;

// The fields are parsed straight from the texts and left as parsed, so a caller can pass "4/2" and
// test how an unsimplified field is handled.
MArithmeticProgression progressionOf(const char* first, const char* difference)
{
    MArithmeticProgression p;
    p.m_firstTerm = MExpression(first);
    p.m_difference = MExpression(difference);
    return p;
}

enum class DifferenceKind { Integer, Decimal, Fraction, Unknown };

// Sorts a drawn difference by how it is written first and by its size second. The sign is dropped,
// so -3/2 and 3/2 land in the same kind. Unknown means that no form admits the value, and the
// random test fails on it.
DifferenceKind classifyDifference(const MExpression& difference)
{
    const double d = definedValue(difference);
    if (difference.isDecimalConstant()) {
        // A decimal must have exactly one place and stay below 3 in size: 1.4 gives 14 tenths and
        // passes, 0.25 gives 2.5 tenths and fails, and a whole value such as 2.0 is refused by the
        // last condition. The 1e-9 margin absorbs the error of multiplying by 10.
        const double tenths = std::fabs(d) * 10;
        return std::fabs(tenths - std::round(tenths)) < 1e-9 && tenths > 0 && tenths < 30
                       && d != std::round(d)
                   ? DifferenceKind::Decimal
                   : DifferenceKind::Unknown;
    }
    const double a = std::fabs(d);
    // Neither 0 nor 1 is on the ladder, so a constant sequence or a plain step by 1 counts as
    // Unknown.
    static const std::set<int> ladder = {2, 3, 4, 5, 6, 7, 8, 9, 10, 20, 30, 100, 200};
    if (a == std::round(a))
        return ladder.count(int(a)) ? DifferenceKind::Integer : DifferenceKind::Unknown;
    // Thirds have no exact double, so these are matched with near and not by equality.
    for (double f : {1.0 / 2, 3.0 / 2, 1.0 / 3, 2.0 / 3, 4.0 / 3, 5.0 / 3})
        if (near(a, f))
            return DifferenceKind::Fraction;
    return DifferenceKind::Unknown;
}

} // namespace

TEST(MArithmeticProgressionTest, RandomDrawsFallInTheirForms)
{
    struct Case {
        bool integersOnly;
        int bound;
        bool absoluteDifference;
    };
    // The first four cases switch on at most one restriction, so a failure points at that one; the
    // last combines them to show that the bound and the sign rule also hold for integers only.
    const Case cases[] = {{false, 0, false}, {true, 0, false}, {false, 50, false}, {false, 0, true},
                          {true, 50, true}};
    for (const Case& c : cases) {
        std::map<DifferenceKind, int> seen;
        forSeeds(1500, [&](int seed) {
            MArithmeticProgression p;
            ASSERT_TRUE(p.randomize(c.integersOnly, c.bound, c.absoluteDifference));
            const double a1 = definedValue(p.m_firstTerm);
            const double d = definedValue(p.m_difference);
            const DifferenceKind kind = classifyDifference(p.m_difference);
            // Counting comes before the check for Unknown, and a kind not met before starts at 0
            // in the map.
            ++seen[kind];
            SCOPED_TRACE(testing::Message() << "seed " << seed << " a1 " << a1 << " d " << d);
            ASSERT_NE(kind, DifferenceKind::Unknown);
            if (kind == DifferenceKind::Integer) {
                // The range of a1 depends on the kind of d: up to 40 beside an integer, a non-zero
                // one-place decimal up to 20 beside a decimal, up to 10 beside a fraction.
                EXPECT_EQ(a1, std::round(a1));
                EXPECT_LE(std::fabs(a1), 40);
            } else if (kind == DifferenceKind::Decimal) {
                EXPECT_NE(a1, 0);
                EXPECT_LE(std::fabs(a1), 20);
                EXPECT_TRUE(near(a1 * 10, std::round(a1 * 10)));
            } else {
                EXPECT_LE(std::fabs(a1), 10);
            }
            if (c.integersOnly) {
                EXPECT_EQ(kind, DifferenceKind::Integer);
            }
            // A bound of 0 means no bound, so the check is skipped for it. Otherwise the bound
            // limits both a1 and d in size, not the later terms.
            if (c.bound) {
                EXPECT_TRUE(std::fabs(a1) <= c.bound && std::fabs(d) <= c.bound);
            }
            if (c.absoluteDifference) {
                EXPECT_GT(d, 0);
            }
        });
        // With integersOnly the other two kinds cannot occur, so the shares are checked only
        // without it. The bounded and the positive-only cases must keep the same shares, which
        // means a rejected draw may not shift the mix of forms beyond these margins.
        if (!c.integersOnly) {
            // 60 : 13 : 27 over 1500 draws.
            EXPECT_NEAR(seen[DifferenceKind::Integer], 900, 90);
            EXPECT_NEAR(seen[DifferenceKind::Decimal], 195, 60);
            EXPECT_NEAR(seen[DifferenceKind::Fraction], 405, 80);
        }
    }
}

TEST(MArithmeticProgressionTest, IntegersOnlyStillConsumesTheFormDraw)
{
    forSeeds(50, [](int seed) {
        // The peeked numbers must be the ones randomize will get from this seed. If the form draw
        // were skipped for integers only, a1 would come from draws[0] and later draws would move
        // up by one. As an example, a draw of 100 leaves 19 modulo 81 and gives a1 = -21.
        const std::vector<int> draws = peekDraws(seedOf(seed), 2);
        MArithmeticProgression p;
        ASSERT_TRUE(p.randomize(true, 0, false));
        // Draw 0 picks the form; draw 1 is a1 in -40..40.
        EXPECT_EQ(definedValue(p.m_firstTerm), -40 + draws[1] % 81);
    });
}

TEST(MArithmeticProgressionTest, TermsAndFormulasAgreeWithA1PlusNMinusOneTimesD)
{
    forSeeds(300, [](int seed) {
        MArithmeticProgression p;
        ASSERT_TRUE(p.randomize(false, 0, false));
        const double a1 = definedValue(p.m_firstTerm);
        const double d = definedValue(p.m_difference);
        // Argument 1 asks for the multiplied-out formula and 0 for the one that still shows a1 and
        // d. For a1 = 5 and d = 3 these are 2 + 3n and 5 + 3(n - 1).
        const MExpression expanded = p.explicitFormula(1).right;
        const MExpression literal = p.explicitFormula(0).right;
        SCOPED_TRACE(testing::Message() << "seed " << seed << " " << textOf(expanded).data());
        // The literal form has to stay marked as not simplified, since simplifying it would merge
        // its constants and lose the a1 and d it is there to show.
        EXPECT_EQ(literal.simplifyState(), int(StateNotSimplified));
        // At n = 1 the expected value is a1 alone, which catches a formula that multiplies d by n
        // and not by n - 1; 52 makes a small error in d grow large enough to see.
        for (int n : {1, 2, 5, 52}) {
            const double expected = a1 + (n - 1) * d;
            EXPECT_TRUE(near(definedValue(p.nthTerm(n)), expected)) << n;
            EXPECT_TRUE(near(definedValue(expanded, n), expected)) << n;
            EXPECT_TRUE(near(definedValue(literal, n), expected)) << n;
        }
    });
}

TEST(MArithmeticProgressionTest, ExpandedFormulaPutsTheConstantFirst)
{
    struct Case {
        const char* a1;
        const char* d;
        int constant;
        int slope;
    };
    // The constant is a1 - d: 5 - 3 = 2, -4 + 2 = -2 and 10 + 3 = 13. The negative differences
    // check that the sign is turned when d is subtracted.
    const Case cases[] = {{"5", "3", 2, 3}, {"-4", "-2", -2, -2}, {"10", "-3", 13, -3}};
    for (const Case& c : cases) {
        const MExpression right = progressionOf(c.a1, c.d).explicitFormula(1).right;
        SCOPED_TRACE(textOf(right).data());
        ASSERT_EQ(right.kind(), int(ExpressionSum));
        ASSERT_EQ(right.childCount(), 2);
        EXPECT_TRUE(right.child(0)->equalsInteger(c.constant));
        // Evaluating the second summand at n = 1 yields its coefficient, whatever tree the product
        // or negation is built from.
        EXPECT_EQ(definedValue(*right.child(1), 1), c.slope);
        EXPECT_TRUE(right.child(1)->containsVariable('n'));
    }
    // The literal form shows a1 and d as given.
    const MExpression literal = progressionOf("7", "-3").explicitFormula(0).right;
    ASSERT_EQ(literal.kind(), int(ExpressionSum));
    EXPECT_TRUE(literal.child(0)->equalsInteger(7));
}

TEST(MArithmeticProgressionTest, TermListsHoldTheirTermsSeparated)
{
    const MArithmeticProgression p = progressionOf("3", "1/2");
    // Terms sit at even positions with separators between them, so terms 5 to 7 take five items.
    // They are 3 + 4 * 0.5 = 5, then 5.5 and 6.
    const MMathList run = p.termList(5, 7);
    ASSERT_EQ(run.itemCount(), 5);
    for (int i = 0; i < 3; ++i) {
        const MExpression* term = run.itemAt(2 * i)->expressionPayload();
        ASSERT_TRUE(term);
        EXPECT_TRUE(near(definedValue(*term), 3 + (4 + i) * 0.5));
    }
    EXPECT_EQ(*run.itemAt(1)->textPayload(), ",  ");
    // A range whose end lies before its start gives an empty list and not an error.
    EXPECT_TRUE(p.termList(3, 2).isEmpty());

    const MMathList four = p.firstFourTerms();
    // Four terms, three separators and the closing ", ..." make eight items. Item 6 is therefore
    // the fourth term, 3 + 3 * 0.5 = 4.5.
    ASSERT_EQ(four.itemCount(), 8);
    EXPECT_TRUE(near(definedValue(*four.itemAt(6)->expressionPayload()), 4.5));
    EXPECT_EQ(*four.itemAt(7)->textPayload(), ", ...");

    const MMathList equation = p.nthTermEquation(9, 'a');
    ASSERT_EQ(equation.itemCount(), 1);
    const MEquation* e = equation.singleEquation();
    ASSERT_TRUE(e);
    EXPECT_TRUE(MExpression::isSameTree(e->left, MArithmeticProgression::subscriptedSymbol(9, 'a')));
    // The right side is the computed ninth term, 3 + 8 * 0.5 = 7.
    EXPECT_EQ(definedValue(e->right), 7);
}

TEST(MArithmeticProgressionTest, RecursionsStepByTheDifference)
{
    const MArithmeticProgression p = progressionOf("-2", "5");
    struct Case {
        bool form;
        const char* left;
        const char* previous;
    };
    // The form flag chooses where the shift is written: true gives the next term from term n,
    // false gives term n from term n - 1. Both state the same step, so only the subscripts differ.
    const Case cases[] = {{true, "n + 1", "n"}, {false, "n", "n - 1"}};
    for (const Case& c : cases) {
        const MEquation e = p.recursiveEquation(c.form);
        EXPECT_TRUE(MExpression::isSameTree(e.left, MArithmeticProgression::subscriptedSymbol(c.left)));
        ASSERT_EQ(e.right.kind(), int(ExpressionSum));
        EXPECT_TRUE(MExpression::isSameTree(*e.right.child(0),
                                            MArithmeticProgression::subscriptedSymbol(c.previous)));
        EXPECT_TRUE(e.right.child(1)->equalsInteger(5));

        const MMathList formula = p.recursiveFormula(c.form);
        ASSERT_EQ(formula.itemCount(), 1);
        const auto* lines = formula.itemAt(0)->payloadAs<MVerticalList>();
        ASSERT_TRUE(lines);
        ASSERT_EQ(lines->lineCount(), 2);
        const MEquation* first = lines->line(1).singleEquation();
        ASSERT_TRUE(first);
        EXPECT_TRUE(MExpression::isSameTree(first->left, MArithmeticProgression::subscriptedSymbol(1)));
        EXPECT_TRUE(first->right.equalsInteger(-2));
        const MEquation* recursion = lines->line(0).singleEquation();
        ASSERT_TRUE(recursion);
        EXPECT_TRUE(MExpression::isSameTree(recursion->left, MArithmeticProgression::subscriptedSymbol(c.left)));
    }
}

TEST(MArithmeticProgressionTest, SummationAddsTheTermsInItsIndexLetter)
{
    struct Case {
        const char* a1;
        const char* d;
        int lower;
        int upper;
        char letter;
    };
    // The cases cover whole, fractional and decimal fields, a lower bound other than 1, and the
    // letters that need care. The first adds 5, 8, ... 32, which is 185.
    const Case cases[] = {{"5", "3", 1, 10, 'k'}, {"-4", "-2", 1, 6, 'n'}, {"1/3", "3/4", 2, 9, 'i'},
                          {"2.5", "-0.3", 1, 12, 'k'}};
    for (const Case& c : cases) {
        const MArithmeticProgression p = progressionOf(c.a1, c.d);
        const MSummation sum = p.summation(c.lower, c.upper, c.letter);
        SCOPED_TRACE(textOf(*sum.summand()).data());
        ASSERT_TRUE(sum.isComplete());
        EXPECT_TRUE(sum.index()->right.equalsInteger(c.lower));
        EXPECT_EQ(sum.index()->left.soleVariable(), c.letter);
        EXPECT_TRUE(sum.upperBound()->equalsInteger(c.upper));
        // The typed letter i reads as the imaginary unit, which the
        // summation takes for its index.
        if (c.letter == 'i') {
            EXPECT_TRUE(sum.summand()->hasImaginary());
        } else {
            EXPECT_TRUE(sum.summand()->containsVariable(c.letter));
        }
        // Any n left in the summand would be a free variable under an index of another letter, and
        // the sum could not be expanded to a number.
        if (c.letter != 'n') {
            EXPECT_FALSE(sum.summand()->containsVariable('n'));
        }
        double expected = 0;
        // The expected total is added up from nthTerm, so this holds the summation to the terms
        // and not to a second closed formula.
        for (int i = c.lower; i <= c.upper; ++i)
            expected += definedValue(p.nthTerm(i));
        MExpression total;
        ASSERT_TRUE(sum.expand(total, MExpression::CommandSimplify, false));
        EXPECT_TRUE(near(definedValue(total), expected)) << textOf(total).data();
    }
}

TEST(MArithmeticProgressionTest, HashFollowsTheValuesOfBothFields)
{
    const MArithmeticProgression p = progressionOf("3", "2");
    EXPECT_EQ(p.hashValue(), progressionOf("3", "2").hashValue());
    // Fields set unsimplified hash as their simplified forms.
    EXPECT_EQ(p.hashValue(), progressionOf("1 + 2", "4/2").hashValue());
    std::set<int32_t> hashes;
    // "1/2" and "0.5" are equal in value but must hash apart, since the size of 9 below counts
    // them as two. With the first term, sign changes and a fraction do the same for the other
    // field.
    for (const char* d : {"2", "-2", "3", "1/2", "0.5", "-1/2"})
        hashes.insert(progressionOf("3", d).hashValue());
    for (const char* a1 : {"-3", "4", "3/2"})
        hashes.insert(progressionOf(a1, "2").hashValue());
    EXPECT_EQ(hashes.size(), 9u);
}

TEST(MArithmeticProgressionTest, PerturbMovesOneFieldByItsStepsAndKeepsDNonZero)
{
    int moved = 0;
    forSeeds(200, [&](int seed) {
        MArithmeticProgression p;
        // Every third seed draws integers only, so both sorts of start are perturbed. Twelve steps
        // in a row also test sequences that randomize would not itself produce.
        ASSERT_TRUE(p.randomize(seed % 3 == 0, 0, false));
        for (int step = 0; step < 12; ++step) {
            const double a1 = definedValue(p.m_firstTerm);
            const double d = definedValue(p.m_difference);
            ASSERT_TRUE(p.perturb());
            const double a1After = definedValue(p.m_firstTerm);
            const double dAfter = definedValue(p.m_difference);
            SCOPED_TRACE(testing::Message() << "seed " << seed << " a1 " << a1 << " d " << d << " -> "
                                            << a1After << ", " << dAfter);
            ASSERT_NE(dAfter, 0);
            // A step counts as moved when either field changes, and the sum grows by at most 1 for
            // it.
            moved += !near(a1, a1After) || !near(d, dAfter);
            if (!near(a1, a1After)) {
                // a1 moves by d or by a small non-zero integer, d stays.
                EXPECT_TRUE(near(d, dAfter));
                const double shift = a1After - a1;
                // The window from 0.5 to 2.5 admits whole moves of 1 or 2 in either direction and
                // leaves room for rounding. The first alternative is the shift that turns a1 into
                // the old second term.
                EXPECT_TRUE(near(shift, d) || (near(shift, std::round(shift)) && std::fabs(shift) < 2.5 && std::fabs(shift) > 0.5));
            } else if (!near(d, dAfter)) {
                // d is negated or shifted by a small integer (twice when the
                // first shift hit 0, which leaves it at that second shift).
                const double shift = dAfter - d;
                // Two shifts of at most 2 can add up to 4: from d = 2, a shift of -2 hits 0 and a
                // second of -2 ends at -2. The limit of 4.5 leaves room for rounding.
                const bool small = near(shift, std::round(shift)) && std::fabs(shift) < 4.5;
                EXPECT_TRUE(near(dAfter, -d) || small);
            }
        }
    });
    // Only a shift of d that returns through 0 to where it began moves
    // nothing, and that is rare.
    EXPECT_GT(moved, 200 * 12 * 95 / 100);
}

namespace {

// The most digits after a decimal point in typed text, subscripts and all.
int mostWrittenPlaces(const CString& typed)
{
    const std::string text = typed.data();
    int most = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        // A dot counts only after a digit, so the dots of a closing ", ..." are passed over. The
        // text "-0.5 + 1.4n" gives 1 and "1.25" gives 2.
        if (text[i] != '.' || i == 0 || !std::isdigit(static_cast<unsigned char>(text[i - 1])))
            continue;
        int places = 0;
        while (i + 1 + places < text.size() && std::isdigit(static_cast<unsigned char>(text[i + 1 + places])))
            ++places;
        most = std::max(most, places);
    }
    return most;
}

CString typedOf(const MMathList& list)
{
    return list.typedText();
}

} // namespace

TEST(MArithmeticProgressionTest, DecimalTermsAndFormulasShowTheDecimalTheyMean)
{
    // Pairs whose double arithmetic left binary noise in the shown texts.
    struct Case {
        const char* a1;
        const char* d;
        int k;
        const char* term;
        const char* formula;
    };
    // The first case is 0.9 + 16 * 1.4 = 23.3, with the constant 0.9 - 1.4 = -0.5. In the last,
    // 17.3 - 51 * 0.4 = -3.1 and the constant rises to 17.7.
    const Case cases[] = {
        {"0.9", "1.4", 17, "23.3", "[a_n = -0.5 + 1.4n]"},
        {"0.9", "1.4", 35, "48.5", "[a_n = -0.5 + 1.4n]"},
        {"4.6", "1.6", 2, "6.2", "[a_n = 3 + 1.6n]"},
        {"13.8", "2.6", 5, "24.2", "[a_n = 11.2 + 2.6n]"},
        {"17.3", "-0.4", 52, "-3.1", "[a_n = 17.7 - 0.4n]"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.a1 << ", " << c.d);
        const MArithmeticProgression p = progressionOf(c.a1, c.d);
        EXPECT_EQ(p.decimalPlaces(), 1);
        // Texts are compared because near would also accept 23.299999999999997 for 23.3.
        EXPECT_EQ(textOf(p.nthTerm(c.k)), CString(c.term)) << c.k;
        EXPECT_EQ(typedOf(MMathList(MMathObject(p.explicitFormula(1)))), CString(c.formula));
    }
    // Fractions and integers count as 0 places, and the field with more places decides: 1.25
    // beside 2 gives 2.
    EXPECT_EQ(progressionOf("3", "1/2").decimalPlaces(), 0);
    EXPECT_EQ(progressionOf("1.25", "2").decimalPlaces(), 2);

    // Every text a decimal draw builds, perturbed ones included, keeps to
    // the one place the draw writes.
    int decimalDraws = 0;
    forSeeds(400, [&](int seed) {
        MArithmeticProgression p;
        ASSERT_TRUE(p.randomize(false, 0, seed % 2 == 0));
        // Only decimal draws matter here. At 13 in 100 about 52 of the 400 are expected, and the
        // check for more than 20 after the loop keeps this test from passing on none.
        if (!p.m_difference.isDecimalConstant())
            return;
        ++decimalDraws;
        for (int step = 0; step < 6; ++step) {
            SCOPED_TRACE(testing::Message() << "seed " << seed << " step " << step);
            EXPECT_LE(mostWrittenPlaces(typedOf(p.termList(1, 52))), 1);
            EXPECT_LE(mostWrittenPlaces(typedOf(MMathList(MMathObject(p.explicitFormula(1))))), 1);
            EXPECT_LE(mostWrittenPlaces(typedOf(p.recursiveFormula(true))), 1);
            const MSummation sum = p.summation(3, 20, 'k');
            EXPECT_LE(mostWrittenPlaces(textOf(*sum.summand())), 1);
            // The step ends with the perturbation, so step 0 examines the draw itself and the
            // later ones its changed forms.
            ASSERT_TRUE(p.perturb());
        }
    });
    EXPECT_GT(decimalDraws, 20);
}

TEST(MArithmeticProgressionTest, RoundingDecimalsLeavesOtherNumbersAlone)
{
    struct Case {
        const char* text;
        int places;
        const char* rounded;
    };
    // A null third text means that the expression must come out as it went in. The case -7.25
    // shows a tie rounded away from zero, and 0.3k that two allowed places do not add a trailing
    // zero.
    const Case cases[] = {
        {"2.9999999999999996 + 1.6n", 1, "3 + 1.6n"},
        {"23.299999999999997", 1, "23.3"},
        {"0.30000000000000004k", 2, "0.3k"},
        // Fractions and integers are exact already.
        {"1/3 + 2n", 1, nullptr},
        {"-7.25", 1, "-7.3"},
        // No places: the draw had no decimals, and a decimal is left whole.
        {"2.5 + n", 0, nullptr},
    };
    for (const Case& c : cases) {
        MExpression e(c.text);
        const std::string before = textOf(e).data();
        // The expression is changed in place, so its text has to be taken beforehand for the cases
        // that expect no change.
        MArithmeticProgression::roundDecimals(e, c.places);
        EXPECT_EQ(std::string(textOf(e).data()), c.rounded ? std::string(c.rounded) : before) << c.text;
    }
}
