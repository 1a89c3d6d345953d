/*
 * Checks the generator behind synthetic substitution, remainder, bound and interval questions.
 * Record tests load handwritten option records; draw tests make questions under fixed seeds and
 * work the answers out again with a synthetic division of their own. Other tests call single steps
 * through a subclass: the search for zeros, the choice of the test value and the making of wrong
 * choices. These steps share state in the set (dividend, test value, zeros and a restart flag), so
 * a test has to put that state in place before it calls one.
 */
#include "core/CArchive.h"
#include "core/MException.h"
#include "core/RandomHelpers.h"
#include "math/display/MMathList.h"
#include "math/display/MSolutionSet.h"
#include "math/expression/MExpression.h"
#include "math/values/MIntPolynomial.h"
#include "model/MExpQuestion.h"
#include "platform/ThreadRandom.h"
#include "questiontypes/polynomials/MRemainderTheoremVariants.h"
#include "questiontypes/polynomials/MRemainderTheoremZPCGenerator.h"
#include "support/ArchiveTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <set>
#include <string>
#include <vector>

// Named: the suite's sources share one unity build.
namespace remaindertheoremtest {

using Set = MRemainderTheoremZPCGenerator;
using Fields = MRemainderTheoremZPCOptionFields;

// Opens single steps of the generation and the state they share, so a step can be run on a chosen
// dividend without drawing a question.
class OpenSet : public MRemainderTheoremZPCGenerator
{
public:
    using MRemainderTheoremZPCGenerator::chooseTestValue;
    using MRemainderTheoremZPCGenerator::findRealZeros;
    using MRemainderTheoremZPCGenerator::makeWrongChoice;
    using MRemainderTheoremZPCGenerator::setDefaultDirections;
    // Replaces the drawn dividend only; zeros and test value stay as they were until their own
    // steps run.
    void setDividend(const MIntPolynomial& p) { m_dividend = p; }
    // A step that cannot succeed raises this flag and returns, so the flag is the only sign of
    // failure a test can read.
    bool restartAsked() const { return m_restartRequested; }
    // Has to be called before a step is tried again, so that a request left by an earlier try is
    // not counted.
    void clearRestart() { m_restartRequested = false; }
    void setTestValue(int k) { m_testValue = k; }
};

// The saved part after the base record.
QByteArray ownRecord(int multipleChoice, const std::array<int, 9>& flags, int numRange, int complexity,
                     int schema = 1)
{
    // The order and widths are the format: schema and multiple choice as ints, nine flags of one
    // byte each, then the two ints. The values are written unchecked, which lets the tests build
    // damaged records.
    return storeToBytes([&](CArchive& ar) {
        ar.writeInt(schema);
        ar.writeInt(multipleChoice);
        for (int flag : flags)
            ar.writeByte(uint8_t(flag));
        ar.writeInt(numRange);
        ar.writeInt(complexity);
    });
}

// The first six entries are the degrees from 2 up, so a new set draws degrees 3 and 4.
constexpr std::array<int, 9> kDefaultFlags = {0, 1, 1, 0, 0, 0, 0, 1, 0};

void load(Set& set, const QByteArray& own)
{
    // The set's own part ends the record and has the length of its fingerprint, so cutting that
    // many bytes leaves the base part for the new tail.
    const QByteArray record = serializedBytes(set);
    QByteArray bytes = record.left(record.size() - set.settingsFingerprint().size()) + own;
    CArchive ar(&bytes, CArchive::Load);
    set.serialize(ar);
}

// The bottom row of synthetic division of p by x - k, from the leading
// coefficient to the remainder, worked here on 64-bit integers.
std::vector<long long> bottomRow(const MIntPolynomial& p, int k)
{
    std::vector<long long> row;
    long long v = 0;
    for (int i = p.degree(); i >= 0; --i) {
        // Multiplying by k and adding the next coefficient gives the next entry. For x^2 + x - 6
        // and k = 2 the row is 1, then 1·2 + 1 = 3, then 3·2 - 6 = 0. The last entry is both the
        // remainder and the value at k.
        v = v * k + p[uint32_t(i)];
        row.push_back(v);
    }
    return row;
}

// Passes when k is not negative and no entry of the row is. For x^2 + x - 6, k = 2 gives 1, 3, 0
// and passes; k = 1 gives 1, 2, -4 and fails.
bool passesUpperTest(const MIntPolynomial& p, int k)
{
    if (k < 0)
        return false;
    for (long long v : bottomRow(p, k)) {
        if (v < 0)
            return false;
    }
    return true;
}

// Passes when k is not positive and the signs alternate from a leading plus, where a zero counts
// as either sign. For x^2 + x - 6, k = -4 gives 1, -3, 6 and passes. k = 0 is let through here and
// in the upper test, so the two can both pass there.
bool passesLowerTest(const MIntPolynomial& p, int k)
{
    if (k > 0)
        return false;
    const std::vector<long long> row = bottomRow(p, k);
    for (size_t i = 0; i < row.size(); ++i) {
        if ((i % 2 == 0 && row[i] < 0) || (i % 2 == 1 && row[i] > 0))
            return false;
    }
    return true;
}

// Makes an object by the name of its class, as loading a document would. An unknown name gives
// null, and the caller owns the result.
std::unique_ptr<CObject> create(const char* className)
{
    const CRuntimeClass* record = findRuntimeClass(CString(className));
    return std::unique_ptr<CObject>(record ? record->createObject() : nullptr);
}

TEST(RemainderTheoremGeneratorTest, NewSetsSaveTheirDefaultsAndVariantsReopenAsThemselves)
{
    struct Case
    {
        const char* className;
        std::array<int, 9> flags;
        int numRange, complexity;
    };
    // The three classes share one record format and differ in their starting values: flags, number
    // range and complexity.
    const Case cases[] = {
        {"MRemainderTheoremZPCGenerator", kDefaultFlags, 3, 1},
        {"MPolynomialRealZeroBoundsZPCGenerator", {0, 1, 1, 1, 0, 0, 0, 1, 1}, 4, 2},
        {"MSyntheticSubstitutionZPCGenerator", {0, 1, 1, 0, 0, 0, 0, 1, 1}, 4, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.className);
        std::unique_ptr<CObject> object = create(c.className);
        auto* set = dynamic_cast<Set*>(object.get());
        ASSERT_NE(set, nullptr);
        EXPECT_EQ(set->settingsFingerprint(), ownRecord(0, c.flags, c.numRange, c.complexity));
        // Reading the defaults must not build a panel as a side effect.
        EXPECT_EQ(set->existingOptionsPanel(), nullptr);
        QByteArray bytes = serializedBytes(*set);
        std::unique_ptr<CObject> reopened = create(c.className);
        CArchive ar(&bytes, CArchive::Load);
        reopened->serialize(ar);
        // Compares the class records, so an object that came back as the base class fails even
        // with equal options.
        EXPECT_EQ(reopened->runtimeClass(), findRuntimeClass(CString(c.className)));
        EXPECT_EQ(static_cast<Set*>(reopened.get())->settingsFingerprint(), set->settingsFingerprint());
    }
}

TEST(RemainderTheoremGeneratorTest, LoadingRefusesANewerSchemaAndDamagedValuesAndKeepsTheOptions)
{
    struct Case
    {
        int schema, multipleChoice, flagByte, complexity;
        bool future;
    };
    // Each row breaks one value. The first is sound but for its newer schema; the flag bytes 2 and
    // 255 show that only 0 and 1 count as flags; 4 and -1 lie just outside the complexities 0 to
    // 3.
    const Case cases[] = {
        {2, 0, 1, 1, true},   {1, 2, 1, 1, false}, {1, -1, 1, 1, false},
        {1, 0, 2, 1, false},  {1, 0, 255, 1, false}, {1, 0, 1, 4, false},
        {1, 0, 1, -1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.schema << " " << c.multipleChoice << " " << c.flagByte << " "
                                        << c.complexity);
        Set set;
        const QByteArray before = set.settingsFingerprint();
        std::array<int, 9> flags = kDefaultFlags;
        // A single damaged byte in the middle of the flags, with good ones before it that must not
        // be kept either.
        flags[4] = c.flagByte;
        // Range 5 differs from the default 3, so a load that stored part of the record before
        // throwing would change the fingerprint.
        const QByteArray own = ownRecord(c.multipleChoice, flags, 5, c.complexity, c.schema);
        if (c.future)
            EXPECT_THROW(load(set, own), MLoadingFutureVersionException);
        else
            EXPECT_THROW(load(set, own), MArchiveValueOutOfRange);
        EXPECT_EQ(set.settingsFingerprint(), before);
    }
    // A sound record loads as written; one with no degree checked gets
    // degree 2, as the panel would check it.
    const std::array<int, 9> sound = {0, 0, 0, 0, 1, 1, 1, 0, 1};
    Set set;
    load(set, ownRecord(1, sound, 9, 3));
    EXPECT_EQ(set.settingsFingerprint(), ownRecord(1, sound, 9, 3));
    // Goes into the same set on purpose: the degrees of the first record must not linger when the
    // second has none checked.
    load(set, ownRecord(0, {0, 0, 0, 0, 0, 0, 1, 1, 0}, 2, 0));
    EXPECT_EQ(set.settingsFingerprint(), ownRecord(0, {1, 0, 0, 0, 0, 0, 1, 1, 0}, 2, 0));
}

TEST(RemainderTheoremGeneratorTest, EachComplexitySetsItsDirectionsAndDescription)
{
    struct Case
    {
        int complexity;
        const char* directions;
        const char* description;
    };
    const Case cases[] = {
        {0, "Evaluate [eval(f, x)] at [k].", "Synthetic Substitution"},
        {1, "Find the remainder when [eval(f, x)] is divided by [x - k].", "The Remainder Theorem - Find Remainder"},
        {2,
         "Determine whether the upper and lower bound tests indicate [k] is an upper bound, a lower bound, or "
         "neither bound on the real zeros of [eval(f, x)].",
         "Checking Bounds of Real Zeros of Polynomials"},
        {3, "Find an interval in which all real zeros of [eval(f, x)] lie.",
         "Find Bounds for Real Zeros of Polynomials"},
    };
    for (const Case& c : cases) {
        // A new set for each complexity, so no text of the case before can be mistaken for the
        // expected one.
        OpenSet set;
        set.m_complexity = c.complexity;
        set.pushOptions();
        set.setDefaultDirections();
        EXPECT_STREQ(set.directions().c_str(), c.directions);
        EXPECT_STREQ(set.description().c_str(), c.description);
    }
}

TEST(RemainderTheoremGeneratorTest, TheNumberBoundFollowsTheSlider)
{
    // The bound is the position plus 2 up to position 8, which gives 10; the last two positions
    // jump to 12 and 15.
    const int expected[] = {2, 3, 4, 5, 6, 7, 8, 9, 10, 12, 15};
    for (int i = 0; i <= 10; ++i)
        EXPECT_EQ(Set::coefficientBound(i), expected[i]) << i;
    // A position off either end falls back to 5, the bound of position 3, instead of failing.
    EXPECT_EQ(Set::coefficientBound(-1), 5);
    EXPECT_EQ(Set::coefficientBound(11), 5);
}

struct DrawCase
{
    const char* what;
    // Entry i stands for degree i + 2, so the last one is degree 7.
    std::array<bool, 6> degrees;
    bool noMissingPowers, allowZero;
    int numRange, complexity;
};

// The rows cover the four complexities and two odd inputs: no degree checked, which has to draw
// degree 2, and number range 11, which has to use the fallback bound of 5.
const DrawCase kDrawCases[] = {
    {"easy evaluate", {true, false, false, false, false, false}, false, false, 0, Fields::Evaluate},
    {"remainder 3 4", {false, true, true, false, false, false}, false, false, 3, Fields::FindRemainder},
    {"remainder 7 full", {false, false, false, false, false, true}, true, false, 10, Fields::FindRemainder},
    {"bound no zero", {false, true, true, false, false, false}, false, false, 3, Fields::DetermineIfBound},
    {"bound zero 5 6", {false, false, false, true, true, false}, true, true, 4, Fields::DetermineIfBound},
    {"interval 7", {false, false, false, false, false, true}, false, true, 9, Fields::FindInterval},
    {"interval no degree", {false, false, false, false, false, false}, false, false, 0, Fields::FindInterval},
    {"interval size outside", {false, true, false, true, false, false}, true, false, 11, Fields::FindInterval},
};

class RemainderTheoremDrawTest : public ::testing::TestWithParam<DrawCase>
{
};

TEST_P(RemainderTheoremDrawTest, DividendsTestValuesAnswersAndChoicesHoldTheirRules)
{
    const DrawCase& c = GetParam();
    OpenSet set;
    for (size_t i = 0; i < 6; ++i)
        set.*Fields::degreeFlags()[i] = c.degrees[i];
    set.m_dividendNoMissingPowers = c.noMissingPowers;
    set.m_allowZero = c.allowZero;
    set.m_numRange = c.numRange;
    set.m_complexity = c.complexity;
    set.setMultipleChoice(1);
    set.pushOptions();
    // Limits both the coefficients and the values asked for to five times this bound: range 3
    // gives 5, so nothing beyond 25.
    const int b = Set::coefficientBound(c.numRange);
    std::set<int> degrees;
    std::set<std::string> answers;
    int lacking = 0;
    const int questions = 80;
    // Fixed seeds make each draw repeatable. Eighty questions leave room for each allowed degree
    // and each bound answer to appear.
    for (uint32_t seed = 1; seed <= uint32_t(questions); ++seed) {
        threadSrand(seed);
        std::unique_ptr<MExpQuestion> q = set.generateQuestion();
        ASSERT_NE(q, nullptr) << seed;
        const MIntPolynomial& f = set.dividend();
        degrees.insert(f.degree());
        EXPECT_GT(f.leadingCoefficient(), 0) << seed;
        EXPECT_LE(f.largestAbsCoefficient(), 5 * b) << seed;
        if (c.noMissingPowers) {
            EXPECT_TRUE(f.hasNoZeroCoefficient()) << seed;
        }
        lacking += f.hasNoZeroCoefficient() ? 0 : 1;
        // Read through the correct index, so the check holds wherever the answer stands among the
        // choices.
        const std::string answer = q->choice(q->correctIndex())->typedText().c_str();
        answers.insert(answer);
        std::vector<std::string> choices;
        for (int i = 0; i < q->numChoicesAvailable(); ++i)
            choices.push_back(q->choice(i)->typedText().c_str());
        // A set drops repeats, so equal sizes mean that no two choices read the same.
        EXPECT_EQ(std::set<std::string>(choices.begin(), choices.end()).size(), choices.size()) << seed;
        const std::string prompt = q->prompt().typedText().c_str();
        const int k = set.testValue();

        if (c.complexity == Fields::Evaluate || c.complexity == Fields::FindRemainder) {
            EXPECT_NE(k, 0) << seed;
            // By the remainder theorem the last entry is the value of f at k, so one calculation
            // serves both the evaluating and the dividing question.
            const long long value = bottomRow(f, k).back();
            EXPECT_LE(std::llabs(value), 5 * b) << seed;
            EXPECT_EQ(answer, "[" + std::to_string(value) + "]") << seed;
            EXPECT_NE(prompt.find("[k = " + std::to_string(k) + "]"), std::string::npos) << prompt;
            EXPECT_EQ(q->numChoicesAvailable(), 5);
        } else if (c.complexity == Fields::DetermineIfBound) {
            if (!c.allowZero) {
                EXPECT_NE(k, 0) << seed;
            }
            const bool upper = passesUpperTest(f, k);
            const bool lower = passesLowerTest(f, k);
            // For x^2 + 1 at k = 0 the row is 1, 0, 1, which passes both tests and would leave two
            // correct answers. Such a value must not be asked.
            EXPECT_FALSE(upper && lower) << seed;
            EXPECT_EQ(answer, upper ? "Upper bound" : lower ? "Lower bound" : "Neither") << seed;
            // Compared as sets, because the order of the three choices is free.
            EXPECT_EQ(std::set<std::string>(choices.begin(), choices.end()),
                      (std::set<std::string>{"Upper bound", "Lower bound", "Neither"}))
                << seed;
            EXPECT_FALSE(q->allowsNoneOfThese());
        } else {
            const int lo = f.lowestRootBound();
            const int hi = f.highestRootBound();
            EXPECT_EQ(answer, "\\[[" + std::to_string(lo) + "], [" + std::to_string(hi) + "]]") << seed;
            // Without a zero the loop below would pass without checking anything.
            ASSERT_FALSE(set.realZeros().isEmpty());
            bool outside = false;
            for (double z : set.realZeros()) {
                EXPECT_GE(z, lo) << seed;
                EXPECT_LE(z, hi) << seed;
                outside = outside || std::fabs(z) > 1.0;
            }
            // At least one zero has to lie beyond -1 to 1, the same condition that findRealZeros
            // reports in its result.
            EXPECT_TRUE(outside) << seed;
            // An interval question uses no test value, so none may slip into its prompt.
            EXPECT_EQ(prompt.find("k = "), std::string::npos) << prompt;
        }
    }
    std::set<int> allowed;
    for (size_t i = 0; i < 6; ++i) {
        if (c.degrees[i])
            allowed.insert(2 + int(i));
    }
    if (allowed.empty())
        allowed.insert(2);
    // Equality works both ways: a degree that was not chosen fails, and so does a chosen one that
    // was never drawn.
    EXPECT_EQ(degrees, allowed);
    if (!c.noMissingPowers) {
        // About half lack a power.
        EXPECT_GT(lacking, questions / 4);
        // With 80 questions the count has to stay between 20 and 60, both excluded, which is wide
        // enough for chance.
        EXPECT_LT(lacking, questions * 3 / 4);
    }
    if (c.complexity == Fields::DetermineIfBound) {
        // Upper, lower and neither must each be the answer at least once, so the test values
        // cannot lean to one side.
        EXPECT_EQ(answers.size(), 3u);
    }
}

INSTANTIATE_TEST_SUITE_P(Options, RemainderTheoremDrawTest, ::testing::ValuesIn(kDrawCases));

TEST(RemainderTheoremGeneratorTest, WrongIntervalsNeverHoldEveryZero)
{
    OpenSet set;
    set.m_complexity = Fields::FindInterval;
    set.m_numRange = 6;
    set.pushOptions();
    for (uint32_t seed = 1; seed <= 30; ++seed) {
        threadSrand(seed);
        ASSERT_NE(set.generateQuestion(), nullptr);
        // The two extremes are enough: an interval that holds the smallest and the largest zero
        // holds those between them as well.
        double smallest = 1e9;
        double largest = -1e9;
        for (double z : set.realZeros()) {
            smallest = std::min(smallest, z);
            largest = std::max(largest, z);
        }
        // Many wrong choices from one question, since each call draws anew from the same dividend
        // and zeros.
        for (int i = 0; i < 50; ++i) {
            MMathList out;
            set.makeWrongChoice(out);
            ASSERT_FALSE(set.restartAsked());
            ASSERT_EQ(out.itemCount(), 5);
            int d = 0;
            int e = 0;
            // Reads the ends back from the text, so the form of the choice is checked along with
            // its numbers; a result of 2 means that both were found.
            ASSERT_EQ(std::sscanf(out.typedText().c_str(), "\\[[%d], [%d]]", &d, &e), 2) << out.typedText().c_str();
            EXPECT_LE(d, 0);
            EXPECT_GE(e, 0);
            EXPECT_FALSE(d == 0 && e == 0);
            // A wrong interval may hold some of the zeros but has to miss one. With zeros -2 and
            // 3, the interval from -2 to 2 is fine, while -3 to 4 would be a second correct
            // answer.
            EXPECT_FALSE(d <= smallest && e >= largest) << d << " " << e;
            // The lower end normally stays within -6 to 0. It may go further down only as far as
            // the near lower end; the next line mirrors this for the upper end.
            EXPECT_TRUE(d >= -6 || d >= set.nearLowerEnd());
            EXPECT_TRUE(e <= 6 || e <= set.nearUpperEnd());
        }
    }
}

// Coefficients from the constant up.
MIntPolynomial polynomialOf(const std::vector<int>& ascending)
{
    // Entry i becomes the coefficient of the i-th power, so {-6, 1, 1} is x^2 + x - 6.
    MIntPolynomial p(uint32_t(ascending.size()));
    for (size_t i = 0; i < ascending.size(); ++i)
        p.setCoefficient(uint32_t(i), ascending[i]);
    return p;
}

TEST(RemainderTheoremGeneratorTest, TheZeroSearchFindsWhatTheEnginesSearchFinds)
{
    struct Case
    {
        std::vector<int> ascending;
        bool outsideUnit;
    };
    // The flag is the expected result of the search: whether some zero lies strictly beyond -1 to
    // 1. Zeros at exactly -1 and 1 do not count, so the fourth row expects false although it has
    // three zeros.
    const Case cases[] = {
        {{-6, 1, 1}, true},                 // (x + 3)(x - 2)
        {{-2, 0, 1}, true},                 // x^2 - 2
        {{1, 0, 1}, false},                 // no real zero
        {{0, -1, 0, 1}, false},             // -1, 0, 1: none beyond the unit interval
        {{4, 4, 1}, true},                  // (x + 2)^2, a double zero
        {{-12, 0, 7, 0, -1, 0, 0, 1}, true}, // degree 7
        {{60, -11, -47, 3, 5, 1}, true},
        {{2, -6, -9, 4, 6, -12, -9, 10}, true},
    };
    for (const Case& c : cases) {
        OpenSet set;
        const MIntPolynomial f = polynomialOf(c.ascending);
        set.setDividend(f);
        const bool found = set.findRealZeros();
        MSolutionSet engine;
        // Runs the engine over the same bounds and with the generator's own rounding, step and
        // threshold, so a difference can only come from the search itself.
        ASSERT_TRUE(MExpression(f, 'x', 0).findZerosNumerically(engine, f.lowestRootBound(), f.highestRootBound(),
                                                                Set::kZeroRounding, Set::kScanStep,
                                                                Set::kScanThreshold));
        std::vector<double> expected;
        for (int i = 0; i < engine.count(); ++i) {
            MExpression root;
            double v = 0.0;
            ASSERT_TRUE(engine.solutionAt(i, root) && root.evaluate(&v));
            expected.push_back(v);
        }
        std::vector<double> ours(set.realZeros().begin(), set.realZeros().end());
        // Sorted on both sides because only the zeros found are compared, not the order in which
        // each search finds them.
        std::sort(expected.begin(), expected.end());
        std::sort(ours.begin(), ours.end());
        // Asserted so that the loop never indexes past the shorter list; it also catches a double
        // zero that is counted differently.
        ASSERT_EQ(ours.size(), expected.size()) << c.ascending.size();
        for (size_t i = 0; i < ours.size(); ++i)
            EXPECT_NEAR(ours[i], expected[i], 1e-9);
        EXPECT_EQ(found, c.outsideUnit) << c.ascending.size();
    }
}

TEST(RemainderTheoremGeneratorTest, TestValuesThatCannotBeFoundAskForARestartWithinTheirBudget)
{
    // x^2 + 1: every k from -2 to 2 passes one of the bound tests, so no k
    // is "neither"; and x^2 + 100 has no value within 5·2 anywhere.
    OpenSet set;
    // Position 0 gives the bound 2, which limits k to -2 to 2 and values to 10.
    set.m_numRange = 0;
    set.m_complexity = Fields::DetermineIfBound;
    set.pushOptions();
    int neitherSought = 0;
    for (uint32_t seed = 1; seed <= 40; ++seed) {
        set.setDividend(MIntPolynomial(1, 0, 1));
        // A mark outside the range of k: if 99 is still there after the call, no value was chosen.
        set.setTestValue(99);
        set.clearRestart();
        threadSrand(seed);
        set.chooseTestValue();
        if (set.testValue() == 99) {
            // Failure and flag must go together: the restart is asked for when no value was
            // stored, and not when one was.
            EXPECT_TRUE(set.restartAsked()) << seed;
            ++neitherSought;
        } else {
            EXPECT_FALSE(set.restartAsked()) << seed;
        }
    }
    // Makes sure that some seeds did look for a value that is neither bound; otherwise the branch
    // above would go untested.
    EXPECT_GT(neitherSought, 0);

    set.m_complexity = Fields::Evaluate;
    set.pushOptions();
    // Coefficients are given from the leading one down. The smallest value of this polynomial is
    // 100, at k = 0, far above the limit of 10, so each k is turned down and the search has to
    // give up.
    set.setDividend(MIntPolynomial(1, 0, 100));
    set.clearRestart();
    threadSrand(7);
    set.chooseTestValue();
    EXPECT_TRUE(set.restartAsked());
}

TEST(RemainderTheoremGeneratorTest, AComplexityOutsideTheTableOnThePanelBuildsNothing)
{
    Set set;
    // The first value past the table, set on the panel only. The draw has to return null, and the
    // pull has to refuse it and leave the set at its default.
    set.options()->m_complexity = Fields::kComplexityCount;
    threadSrand(5);
    EXPECT_EQ(set.generateQuestion(), nullptr);
    EXPECT_FALSE(set.pullOptions());
    EXPECT_EQ(set.m_complexity, Fields::FindRemainder);
}

TEST(RemainderTheoremGeneratorTest, RepeatsInAnotherTermOrderShareTheSignature)
{
    OpenSet set;
    // Allows the terms to be written in another order; degree 7 adds longer dividends, whose order
    // has more ways to change.
    set.m_allStandardForm = false;
    set.m_dividendDegree7 = true;
    set.m_complexity = Fields::FindInterval;
    set.pushOptions();
    // The same thread draws give the same dividend; the order of its terms
    // comes from the shared engine, seeded differently each time.
    bool someShuffled = false;
    std::unique_ptr<MExpQuestion> first;
    for (uint32_t seed = 1; seed <= 8; ++seed) {
        std::set<std::string> prompts;
        std::unique_ptr<MExpQuestion> kept;
        for (uint32_t shuffle = 1; shuffle <= 10; ++shuffle) {
            // Two sources of chance are seeded apart: the thread's seed fixes the dividend, while
            // the shared engine changes with each round and moves only the terms.
            seedSharedRandomEnginesForTesting(1, shuffle);
            threadSrand(seed);
            std::unique_ptr<MExpQuestion> q = set.generateQuestion();
            ASSERT_NE(q, nullptr);
            prompts.insert(q->prompt().typedText().c_str());
            if (!kept)
                kept = std::move(q);
            else
                EXPECT_TRUE(kept->sameSignature(*q)) << seed << " " << shuffle;
        }
        someShuffled = someShuffled || prompts.size() > 1;
        if (!first)
            first = std::move(kept);
    }
    // Without at least one changed order, the equal signatures above would prove nothing.
    EXPECT_TRUE(someShuffled);
    EXPECT_EQ(first->signature()[0], Set::kTypeCode);
    // The complexity is stored plus one, here and again in entry 6.
    EXPECT_EQ(first->signature()[2], Fields::FindInterval + 1);
    EXPECT_EQ(first->signature()[3], 0);
    EXPECT_EQ(first->signature()[6], Fields::FindInterval + 1);
}

TEST(RemainderTheoremGeneratorTest, SpacingFollowsTheFormat)
{
    // The format is the only difference between the two rounds, as both use the same seed and
    // options. With choices the space is fixed at 250; without them it has to be more than 400.
    for (int mc : {0, 1}) {
        Set set;
        set.m_complexity = Fields::FindInterval;
        set.setMultipleChoice(mc);
        set.pushOptions();
        threadSrand(3);
        std::unique_ptr<MExpQuestion> q = set.generateQuestion();
        ASSERT_NE(q, nullptr);
        if (mc)
            EXPECT_EQ(q->spaceAfter(), 250);
        else
            EXPECT_GT(q->spaceAfter(), 400);
    }
}

} // namespace remaindertheoremtest
