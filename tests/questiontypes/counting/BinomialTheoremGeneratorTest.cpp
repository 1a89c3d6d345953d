/*
 * Checks the binomial theorem generator from its stored options through to the questions it makes.
 * Option values come in either through an archive record or through setOptionValues() and
 * pushOptions(); the tests then seed the thread's random numbers, generate, and inspect both the
 * question and the generator. power(), termNumber(), firstTerm() and secondTerm() are read after
 * generateQuestion() because they describe the question just made. Static helpers for single terms
 * and wrong expansions are tested directly, with expressions compared as typed text in which a
 * power is spelled out, such as xxx for the cube of x.
 */
#include "core/CArchive.h"
#include "core/MException.h"
#include "math/display/MMathList.h"
#include "math/expression/MExpression.h"
#include "math/values/MMathObject.h"
#include "model/MExpQuestion.h"
#include "platform/ThreadRandom.h"
#include "questiontypes/counting/MBinomialTheoremZPCGenerator.h"
#include "questiontypes/counting/MBinomialTheoremZPCOptions.h"
#include "support/ArchiveTestSupport.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

// Named: the suite's sources share one unity build.
namespace binomialtheoremgeneratortest {

using Generator = MBinomialTheoremZPCGenerator;
using Values = std::array<int, Generator::kOptionCount>;

// Saved order: multiple choice, coefficients, exponents inside, difference,
// variables, kind, lowest and highest power index.
std::unique_ptr<Generator> binomialSet(const Values& saved)
{
    auto set = std::make_unique<Generator>();
    set->setOptionValues(saved);
    set->pushOptions();
    return set;
}

// Builds a stored record with chosen option values, including ones out of range. It serializes a
// default generator, cuts as many bytes off the end as the settings fingerprint is long, and
// writes the schema number and the fields in their place. This works only while the settings are
// the last part of the record and take up exactly the fingerprint's length.
QByteArray binomialRecord(const std::vector<int>& fields, int schema)
{
    Generator source;
    const QByteArray own = source.settingsFingerprint();
    const QByteArray record = serializedBytes(source);
    return record.left(record.size() - own.size()) + storeToBytes([&](CArchive& ar) {
               ar.writeInt(schema);
               for (int value : fields)
                   ar.writeInt(value);
           });
}

// Wraps the expression in a list because the typed text comes from MMathList; this is where the
// square brackets in the expected strings come from. The returned std::string is its own copy,
// made before the temporary list is destroyed.
std::string binomialTyped(const MExpression& expression)
{
    return MMathList(MMathObject(expression)).typedText().c_str();
}

std::string binomialTyped(const MMathList& list)
{
    return list.typedText().c_str();
}

// Simplifies after parsing, so that the terms handed to the generator's helpers are in simplified
// form, as are the sums and powers compared later.
MExpression binomialParsed(const char* typed)
{
    MExpression e(typed);
    e.simplify(MExpression::CommandSimplify);
    return e;
}

TEST(BinomialTheoremGeneratorTest, LoadedOptionsAreClampedIntoThePanelsRanges)
{
    struct Case
    {
        std::vector<int> stored;
        Values loaded;
    };
    // The first row is in range and must come through unchanged. The second goes below and above
    // the limits, so -4 becomes 0, 9 becomes 2 and a highest index of 8 becomes 5. In the third
    // the lowest index 6 becomes 5 while the highest stays 2: each index is clamped by itself, and
    // a crossed pair is kept as stored.
    const std::vector<Case> cases = {
        {{1, 2, 2, 2, 2, 2, 5, 5}, {1, 2, 2, 2, 2, 2, 5, 5}},
        {{-1, -4, 3, 9, -2, -7, -1, 8}, {0, 0, 2, 2, 0, 0, 0, 5}},
        {{4, 1, 0, 1, 1, 3, 6, 2}, {1, 1, 0, 1, 1, 2, 5, 2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.stored[0] << "," << c.stored[5] << "," << c.stored[6]);
        Generator set;
        QByteArray bytes = binomialRecord(c.stored, 1);
        CArchive ar(&bytes, CArchive::Load);
        set.serialize(ar);
        EXPECT_EQ(set.optionValues(), c.loaded);
        threadSrand(5);
        std::unique_ptr<MExpQuestion> question = set.generateQuestion();
        ASSERT_NE(question, nullptr);
        // Slot 3 of the signature carries the kind, which shows that the clamped value, not the
        // stored one, reached the question.
        EXPECT_EQ(question->signature()[3], c.loaded[5]);
        // An index stands for the power two above it. In the third row the lowest index 5 asks for
        // a power of at least 7, although the highest index is 2.
        EXPECT_GE(set.power(), c.loaded[6] + 2);
    }
    Generator set;
    // Schema 2 is one above the number used for the records that load, and must be refused with an
    // exception even though its fields are in range.
    QByteArray newer = binomialRecord({0, 1, 0, 1, 1, 1, 1, 2}, 2);
    CArchive ar(&newer, CArchive::Load);
    EXPECT_THROW(set.serialize(ar), MLoadingFutureVersionException);
}

TEST(BinomialTheoremGeneratorTest, TermsCountFromTheFirstTermsPowerAndAddUpToTheExpansion)
{
    struct Case
    {
        const char* a;
        const char* b;
        int n;
        int k;
        const char* term;
    };
    // k counts from 1, so term k takes b to the power k - 1. For 2x and -y with n = 5 and k = 3
    // that is 10 times 8xxx times yy, or 80xxxyy; the minus sign goes because the power of b is
    // even.
    const std::vector<Case> cases = {
        {"2x", "-y", 5, 3, "[80xxxyy]"},
        {"x", "2", 4, 2, "[8xxx]"},
        {"3", "a", 3, 4, "[aaa]"},
        {"xx", "-3y", 4, 5, "[81yyyy]"},
        {"m", "n", 7, 1, "[mmmmmmm]"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.a) + " + " + c.b);
        const MExpression a = binomialParsed(c.a);
        const MExpression b = binomialParsed(c.b);
        EXPECT_EQ(binomialTyped(Generator::expansionTerm(a, b, c.n, c.k)), c.term);
        // An expansion has n + 1 terms, so k runs from 1 to n + 1. Adding them and simplifying
        // must give the same expression as simplifying the power itself, which catches a wrong
        // coefficient or sign in terms the table doesn't name.
        MExpression sum = Generator::expansionTerm(a, b, c.n, 1);
        for (int k = 2; k <= c.n + 1; ++k)
            sum = sum + Generator::expansionTerm(a, b, c.n, k);
        sum.simplify(MExpression::CommandSimplify);
        MExpression power = (a + b) ^ MExpression(c.n);
        power.simplify(MExpression::CommandSimplify);
        EXPECT_TRUE(sum == power);
    }
}

// The right row for the third power is 1, 3, 3, 1. Mode 1 takes the row 1, 4, 6, 4, 1 without its
// leading 1, and mode 2 takes 1, 5, 10, 10, 5, 1 without its leading 1, cut to the four terms
// needed. Mode 3 gives each term the coefficient 1. The powers of x and y stay right in all three
// modes.
TEST(BinomialTheoremGeneratorTest, WrongExpansionsTakeTheWrongRowsOfCoefficients)
{
    const MExpression x = binomialParsed("x");
    const MExpression y = binomialParsed("y");
    struct Case
    {
        int mode;
        const char* expansion;
    };
    // Rows of (x + y)^3: the next row shifted (4, 6, 4, 1), the row after
    // (5, 10, 10, 5), none at all.
    const std::vector<Case> cases = {
        {1, "[4xxx + 6xxy + 4xyy + yyy]"},
        {2, "[5xxx + 10xxy + 10xyy + 5yyy]"},
        {3, "[xxx + xxy + xyy + yyy]"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        EXPECT_EQ(binomialTyped(Generator::wrongExpansion(x, y, 3, c.mode)), c.expansion);
    }
}

// Every kind over many seeds: the kind's texts, the term asked for, and
// five distinct choices with the answer where the question says.
TEST(BinomialTheoremGeneratorTest, EachKindAsksItsTermWithItsTexts)
{
    struct Case
    {
        int kind;
        const char* leadIn;
        const char* directions;
        const char* description;
        const char* promptStart;
        int lowestTerm;
        bool lastTerm;
    };
    const std::vector<Case> cases = {
        {0, "", "Find each coefficient described.", "Binomial Theorem: Finding Coefficients", "Coefficient of [", 2,
         false},
        {1, "Find the term named: ", "Find each term described.", "Binomial Theorem: Finding Terms", "[", 1, true},
        {2, "Expand: ", "Expand completely.", "Binomial Theorem: Expanding Completely", "[(", 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        // Multiple choice is on, the four settings after it are at their middle value, and the
        // indices 0 and 5 open the whole range of powers.
        std::unique_ptr<Generator> set = binomialSet({1, 1, 1, 1, 1, c.kind, 0, 5});
        std::set<int> terms;
        std::set<int> powers;
        for (int seed = 1; seed <= 150; ++seed) {
            threadSrand(uint32_t(seed));
            std::unique_ptr<MExpQuestion> question = set->generateQuestion();
            ASSERT_NE(question, nullptr);
            EXPECT_STREQ(question->questionText().c_str(), c.leadIn);
            // rfind() with a start of 0 can match only at the beginning, so this is a prefix test.
            EXPECT_EQ(binomialTyped(question->prompt()).rfind(c.promptStart, 0), 0u);
            EXPECT_EQ(question->signature()[0], Generator::kTypeCode);
            std::set<std::string> choices;
            for (int i = 0; i < Generator::kChoiceCount; ++i)
                choices.insert(binomialTyped(*question->choice(i)));
            // A set drops duplicates, so its size reaches kChoiceCount only if no two choices have
            // the same typed text.
            EXPECT_EQ(choices.size(), size_t(Generator::kChoiceCount));
            powers.insert(set->power());
            // A full expansion asks for no single term, so the term limits in its row are
            // placeholders. A coefficient question leaves out both end terms: at power 5 it may
            // ask for terms 2 to 5, while a term question may ask for 1 to 6.
            if (c.kind != 2) {
                terms.insert(set->termNumber());
                EXPECT_GE(set->termNumber(), c.lowestTerm);
                EXPECT_LE(set->termNumber(), set->power() + (c.lastTerm ? 1 : 0));
            }
        }
        EXPECT_STREQ(set->effectiveDirections().c_str(), c.directions);
        EXPECT_STREQ(set->description().c_str(), c.description);
        // Equality demands that the 150 seeds reach each power from 2 to 7 and produce no other.
        EXPECT_EQ(powers, (std::set<int>{2, 3, 4, 5, 6, 7}));
        if (c.kind != 2) {
            EXPECT_EQ(*terms.begin(), c.lowestTerm);
        }
    }
}

TEST(BinomialTheoremGeneratorTest, ThePowerRangeAndTheSecondPowersMiddleTerm)
{
    struct Case
    {
        int lowest;
        int highest;
        int kind;
        std::set<int> powers;
    };
    const std::vector<Case> cases = {
        // A lowest index above the highest always gives the lowest.
        {4, 1, 1, {6}},
        {2, 3, 1, {4, 5}},
        // Power 2 asks the coefficient of the middle term only.
        {0, 0, 0, {2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.lowest << ".." << c.highest);
        std::unique_ptr<Generator> set = binomialSet({0, 1, 1, 1, 1, c.kind, c.lowest, c.highest});
        std::set<int> powers;
        for (int seed = 1; seed <= 60; ++seed) {
            threadSrand(uint32_t(seed));
            ASSERT_NE(set->generateQuestion(), nullptr);
            powers.insert(set->power());
            if (set->power() == 2 && c.kind == 0) {
                EXPECT_EQ(set->termNumber(), 2);
            }
        }
        // The indices 4 and 1 must give power 6 alone, which is 4 + 2. The indices 2 and 3 must
        // give both 4 and 5 somewhere within the 60 seeds.
        EXPECT_EQ(powers, c.powers);
    }
}

// The binomial's shape by the options: one variable with coefficients
// gives a constant of 1 (or -1); one without gives a drawn constant; at
// the sixth and seventh powers only one term carries the coefficient 2.
TEST(BinomialTheoremGeneratorTest, TheBinomialFollowsTheCoefficientAndVariableOptions)
{
    struct Case
    {
        int coefficients;
        int variables;
        int lowest;
        const char* rule;
    };
    const std::vector<Case> cases = {
        {2, 0, 0, "one variable, constant 1"},
        {0, 0, 0, "one variable, constant drawn"},
        {2, 2, 4, "one coefficient 2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rule);
        // The difference option stays at its middle value, so the second term may come out with
        // either sign; the checks below therefore accept -1 as well as 1, and -2 as well as 2.
        std::unique_ptr<Generator> set = binomialSet({0, c.coefficients, 0, 1, c.variables, 2, c.lowest, 5});
        for (int seed = 1; seed <= 80; ++seed) {
            threadSrand(uint32_t(seed));
            ASSERT_NE(set->generateQuestion(), nullptr);
            const std::string a = binomialTyped(set->firstTerm());
            const std::string b = binomialTyped(set->secondTerm());
            SCOPED_TRACE(a + " and " + b);
            // A term counts as constant when its text has none of these letters. A variable letter
            // the generator might draw has to be in the list, or its term would be taken for a
            // constant.
            const bool aConstant = a.find_first_of("xymnabuv") == std::string::npos;
            const bool bConstant = b.find_first_of("xymnabuv") == std::string::npos;
            if (c.variables == 0) {
                // Comparing the two flags for inequality demands exactly one constant: both terms
                // constant fails, and so does neither.
                EXPECT_NE(aConstant, bConstant);
                const std::string constant = aConstant ? a : b;
                if (c.coefficients == 2) {
                    EXPECT_TRUE(constant == "[1]" || constant == "[-1]");
                } else {
                    EXPECT_TRUE(constant != "[1]" && constant != "[-1]");
                }
            } else {
                EXPECT_FALSE(aConstant || bConstant);
                // Counts the terms whose text opens with a coefficient of 2. The lowest index 4
                // limits this case to the powers 6 and 7.
                const int twos = int(a.rfind("[2", 0) == 0) + int(b.rfind("[2", 0) == 0 || b.rfind("[-2", 0) == 0);
                EXPECT_EQ(twos, 1);
            }
        }
    }
}

TEST(BinomialTheoremGeneratorTest, ATermWithoutOneOfTheTwoIgnoresItInTheSignature)
{
    // Term questions at the powers 3 and 4 are used because they can ask for the first and the
    // last term, where one of the binomial's two parts doesn't appear.
    std::unique_ptr<Generator> set = binomialSet({0, 1, 1, 1, 2, 1, 1, 2});
    int firstTerms = 0;
    int lastTerms = 0;
    for (int seed = 1; seed <= 200; ++seed) {
        threadSrand(uint32_t(seed));
        std::unique_ptr<MExpQuestion> question = set->generateQuestion();
        ASSERT_NE(question, nullptr);
        const auto& signature = question->signature();
        const int a = int(set->firstTerm().hashValue());
        const int b = int(set->secondTerm().hashValue());
        // Term 1 is the first part raised to the full power, so the second part has no effect on
        // it and its place in the signature is 0. Two questions that differ just in the unused
        // part thus agree in these slots. The last term, number power + 1, is the mirror case.
        if (set->termNumber() == 1) {
            ++firstTerms;
            EXPECT_EQ(std::set<int>({signature[1], signature[2]}), std::set<int>({0, a}));
        } else if (set->termNumber() == set->power() + 1) {
            ++lastTerms;
            EXPECT_EQ(std::set<int>({signature[1], signature[2]}), std::set<int>({0, b}));
        } else {
            EXPECT_EQ(std::set<int>({signature[1], signature[2]}), std::set<int>({a, b}));
        }
        // The set comparisons above ignore order, so this line checks that the two values are
        // stored with the smaller first. A hash turned into an int can be negative, so the 0 may
        // stand in either slot.
        EXPECT_LE(signature[1], signature[2]);
    }
    // Without these counts the two end branches could pass by never having run.
    EXPECT_GT(firstTerms, 0);
    EXPECT_GT(lastTerms, 0);
}

} // namespace binomialtheoremgeneratortest
