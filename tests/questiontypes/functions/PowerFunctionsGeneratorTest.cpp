// The power-functions type: its record and the repair of a record asking
// nothing, the exponent kinds and constants it draws, the answer of each
// kind, the wrong answers, directions, spacing and graphs.

#include "core/CArchive.h"
#include "core/MException.h"
#include "geometry/MLabel.h"
#include "geometry/MShape.h"
#include "graphs/MGeometryGraph.h"
#include "math/display/MMathList.h"
#include "math/values/MMathObject.h"
#include "model/MExpQuestion.h"
#include "platform/ThreadRandom.h"
#include "questiontypes/functions/MPowerFunctionsGenerator.h"
#include "questiontypes/functions/MPowerFunctionsOptions.h"
#include "support/ArchiveTestSupport.h"

#include <QCheckBox>

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numeric>
#include <set>
#include <string>

// Named: the suite's sources share one unity build.
namespace powerfunctionstest {

using Fields = MPowerFunctionsOptionFields;

// Opens the protected build and directions calls to the tests and lets them reach the live options
// directly. The tests set flags through live() and then build without pushing anything, so a draw
// follows those options and not the fields of the same names on the generator.
class PowerSet : public MPowerFunctionsGenerator
{
public:
    using MPowerFunctionsGenerator::buildQuestion;
    using MPowerFunctionsGenerator::setDefaultDirections;

    Values& live() { return *m_options; }
    // Plants the kind that buildQuestion(true) has to stay away from, so a test can start from a
    // chosen kind instead of waiting for a draw to give it.
    void setLastKind(int kind) { m_nLastKind = kind; }
    bool restartRequested() const { return m_restartRequested; }
    const MMathList& prompt() const { return m_prompt; }
    const MMathList& answer() const { return m_answer; }
    // Tests that call buildQuestion directly empty both lists first, so that what they count
    // afterwards comes from that one build.
    void clearLists()
    {
        m_prompt = MMathList();
        m_answer = MMathList();
    }

    // Every exponent and part flag of the live options off but those given.
    void only(std::initializer_list<bool Fields::*> flags)
    {
        // The sweep has to come before the given flags are set, or it would wipe them again. The
        // answer format is not in the member table, so it survives this call and the tests set
        // m_questionType on their own.
        for (const Member& member : members())
            live().*member.flag = false;
        for (bool Fields::*flag : flags)
            live().*flag = true;
    }
};

// The kind a drawn power p = n/d (lowest terms, d > 0) belongs to.
int kindOfPower(int n, int d)
{
    // Works the kind out from the fraction alone, so the generator's own kind number can be
    // checked against something independent. For -4/3, a is 4 and d is odd, so the kind is 5, and
    // the negative sign moves it to 8. For -2, a is even and d is 1, so kind 0 becomes 2.
    const bool negative = n < 0;
    const int a = negative ? -n : n;
    int kind = 0;
    // Integers split by the parity of the exponent and odd roots by the parity of the numerator.
    // An even denominator needs no such split, because in lowest terms its numerator is odd.
    if (d == 1)
        kind = a % 2 == 0 ? 0 : 1;
    else if (d % 2 == 0)
        kind = 6;
    else
        kind = a % 2 == 0 ? 5 : 4;
    if (!negative)
        return kind;
    // There are two positive integer kinds and three positive fractional ones, so the negative
    // partner lies 2 further on for integers (0, 1 to 2, 3) and 3 further on for fractions (4, 5,
    // 6 to 7, 8, 9).
    return d == 1 ? kind + 2 : kind + 3;
}

std::string typedOf(const MMathList& list)
{
    return list.typedText().c_str();
}

TEST(PowerFunctionsGeneratorTest, ANewSetSavesItsDefaultsAndAReopenedSetShowsItsFlags)
{
    PowerSet set;
    // The settings part of the record is two ints, the schema 1 and the format 0, then one byte
    // for each flag in the order of the member table. Here that means positive integer exponents,
    // a blank graph and a sketch, with the five property parts on and the constants off.
    const QByteArray expected = storeToBytes([](CArchive& ar) {
        ar.writeInt(1);
        ar.writeInt(0);
        for (int flag : {1, 0, 0, 0, 1, 0, 0, 1, 1, 1, 1, 1, 1})
            ar.writeByte(uint8_t(flag));
    });
    // Both sides are compared as hex text so that a failure prints bytes a reader can line up.
    EXPECT_EQ(set.settingsFingerprint().toHex().toStdString(), expected.toHex().toStdString());

    PowerSet source;
    source.setMultipleChoice(1);
    // The flags changed here form a combination that loading leaves alone: no sketch, no blank
    // graph, and the graph of the function given. A combination that gets repaired on loading
    // would make the two fingerprints differ.
    source.m_bNegativeRational = true;
    source.m_bSketchGraph = false;
    source.m_bProvideGraph = false;
    source.m_bProvideFunction = true;
    source.m_bContinuity = false;
    // The changes above went to the generator's fields, so they are pushed to the options before
    // the set is saved.
    source.pushOptions();
    QByteArray bytes = serializedBytes(source);
    PowerSet loaded;
    CArchive ar(&bytes, CArchive::Load);
    loaded.serialize(ar);
    EXPECT_EQ(loaded.settingsFingerprint(), source.settingsFingerprint());
    MPowerFunctionsOptions* panel = loaded.options();
    ASSERT_NE(panel, nullptr);
    // Moves the panel's fields into its boxes. The loop below reads the boxes, so it proves that
    // the loaded flags reach the screen and not only the fields.
    panel->updateData(false);
    for (const Fields::Member& member : Fields::members())
        EXPECT_EQ(panel->findChild<QCheckBox*>(QLatin1String(member.control))->isChecked(), source.*member.flag)
            << member.control;
}

// The record after the base part: schema, multiple choice, thirteen bytes.
QByteArray recordWith(int schema, int multipleChoice, const std::array<int, 13>& flags)
{
    PowerSet source;
    // A freshly saved set supplies the base part. Its tail, as long as the fingerprint, is cut off
    // and replaced by the given values, which works only while the settings are the last thing a
    // set writes.
    const QByteArray record = serializedBytes(source);
    const QByteArray prefix = record.left(record.size() - source.settingsFingerprint().size());
    return prefix + storeToBytes([&](CArchive& ar) {
               ar.writeInt(schema);
               ar.writeInt(multipleChoice);
               for (int flag : flags)
                   ar.writeByte(uint8_t(flag));
           });
}

TEST(PowerFunctionsGeneratorTest, ANewerSchemaOrADamagedFormatIsRefusedChangingNothingAndSchemaZeroLoads)
{
    // Negative integer exponents, the graph of the function and the constants, with no sketch. A
    // new set has these three off, so finding them on after a load shows that they came from the
    // record.
    const std::array<int, 13> flags = {0, 1, 0, 0, 0, 1, 1, 0, 0, 0, 0, 0, 0};
    struct Damaged
    {
        int schema;
        int multipleChoice;
        bool future;
    };
    // Schema 2 is one above the schema a new set writes. The formats 2 and -1 lie just outside the
    // two allowed values 0 and 1, one on each side, and are refused with a different exception
    // from the newer schema.
    for (const Damaged& damaged : {Damaged{2, 0, true}, Damaged{1, 2, false}, Damaged{1, -1, false}}) {
        SCOPED_TRACE(testing::Message() << damaged.schema << " " << damaged.multipleChoice);
        PowerSet loaded;
        // Taken before the load, so that comparing it afterwards shows whether a load that threw
        // had already overwritten some of the settings.
        const QByteArray before = loaded.settingsFingerprint();
        QByteArray bytes = recordWith(damaged.schema, damaged.multipleChoice, flags);
        CArchive ar(&bytes, CArchive::Load);
        if (damaged.future)
            EXPECT_THROW(loaded.serialize(ar), MLoadingFutureVersionException);
        else
            EXPECT_THROW(loaded.serialize(ar), MArchiveValueOutOfRange);
        EXPECT_EQ(loaded.settingsFingerprint(), before);
    }
    // Schema 0 is read with the same layout as schema 1: format first, then the thirteen flag
    // bytes.
    PowerSet loaded;
    QByteArray bytes = recordWith(0, 1, flags);
    CArchive ar(&bytes, CArchive::Load);
    loaded.serialize(ar);
    EXPECT_EQ(loaded.multipleChoice(), 1);
    EXPECT_TRUE(loaded.m_bNegativeInteger);
    EXPECT_TRUE(loaded.m_bConstants);
}

// A record asking no part (or no exponent kind, or a graph its sketch flag
// does not allow) is repaired as the panel would repair it, and builds.
TEST(PowerFunctionsGeneratorTest, ARecordAskingNothingIsRepairedAsThePanelWouldAndBuilds)
{
    // The flag bytes as stored and as they should stand after loading, both in the order of the
    // member table.
    struct Case
    {
        std::array<int, 13> flags;
        std::array<int, 13> repaired;
    };
    const Case cases[] = {
        // No part asked at all: the power and constant.
        {{1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, {1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0}},
        // Nothing at all, and a graph of the function without a sketch kept.
        {{0, 0, 0, 0, 1, 1, 0, 0, 0, 0, 0, 0, 0}, {1, 0, 0, 0, 0, 1, 1, 0, 0, 0, 0, 0, 0}},
        // A sketch with the graph of the function: that graph is dropped.
        {{0, 0, 1, 0, 1, 1, 0, 0, 0, 0, 0, 0, 1}, {0, 0, 1, 0, 1, 0, 0, 0, 0, 0, 0, 0, 1}},
    };
    for (const Case& c : cases) {
        PowerSet loaded;
        QByteArray bytes = recordWith(1, 1, c.flags);
        CArchive ar(&bytes, CArchive::Load);
        loaded.serialize(ar);
        // The repair has to show both in the generator's fields and in the live options. If only
        // one of them were repaired, the panel and the built question could disagree.
        for (size_t i = 0; i < Fields::members().size(); ++i) {
            EXPECT_EQ(loaded.*Fields::members()[i].flag, c.repaired[i] != 0) << Fields::members()[i].control;
            EXPECT_EQ(loaded.live().*Fields::members()[i].flag, c.repaired[i] != 0) << Fields::members()[i].control;
        }
        // Multiple choice makes the repaired set produce wrong answers too, which asks more of it
        // than a single problem would.
        loaded.setAnswerFormat(MQuestion::kMultipleChoice);
        // The draws come from a generator seeded per thread, so a fixed seed makes the question
        // the same on each run.
        threadSrand(5);
        std::unique_ptr<MExpQuestion> question = loaded.generateQuestion();
        ASSERT_NE(question, nullptr);
        EXPECT_FALSE(question->hasDuplicateChoices(false));
    }
}

// Each exponent flag alone gives its kinds, the powers of their rows and the
// constants of the kind.
TEST(PowerFunctionsGeneratorTest, EachExponentFlagDrawsItsKindsPowersAndConstants)
{
    // One exponent flag and the full set of kinds it may draw.
    struct Case
    {
        bool Fields::*flag;
        std::set<int> kinds;
    };
    const Case cases[] = {
        {&Fields::m_bPositiveInteger, {0, 1}},
        {&Fields::m_bNegativeInteger, {2, 3}},
        {&Fields::m_bPositiveRational, {4, 5, 6}},
        {&Fields::m_bNegativeRational, {7, 8, 9}},
    };
    for (const Case& c : cases) {
        PowerSet set;
        set.only({c.flag, &Fields::m_bConstants});
        std::set<int> seen;
        // With 200 seeds each expected kind gets many chances to turn up, which the comparison of
        // the seen kinds after the loop depends on.
        for (uint32_t seed = 1; seed <= 200; ++seed) {
            threadSrand(seed);
            set.clearLists();
            set.buildQuestion(false);
            ASSERT_FALSE(set.restartRequested());
            const int kind = set.lastKind();
            seen.insert(kind);
            const int n = set.powerNumerator();
            const int d = set.powerDenominator();
            SCOPED_TRACE(testing::Message() << "kind " << kind << " p " << n << "/" << d);
            EXPECT_EQ(kindOfPower(n, d), kind);
            // std::gcd works on absolute values, so a negative numerator needs no special care. An
            // unreduced -3/6 would give 3 here and fail.
            EXPECT_EQ(std::gcd(n, d), 1);
            // Kinds 0 to 3 are the integer ones. The check runs both ways: a fraction must not
            // land there, and a whole exponent must not get a fractional kind.
            EXPECT_EQ(d == 1, kind <= 3);
            EXPECT_LE(std::abs(n), 9);
            EXPECT_LE(d, 8);
            double k = 0;
            ASSERT_TRUE(set.constant().evaluate(&k));
            if (kind <= 6) {
                // Positive powers take 1/2, 1/3 or a whole number from 1 to 9. One third has no
                // exact binary value and needs the tolerance, while 0.5 is exact and can be
                // compared directly.
                EXPECT_TRUE(k == 0.5 || std::abs(k - 1.0 / 3) < 1e-12 || (k >= 1 && k <= 9 && k == int(k))) << k;
            } else {
                // Negative powers take whole constants up to 9, but the smallest one depends on
                // the power. Kind 8 starts at 3. Kind 9 starts at 4, except -1/2 at 5 and -5/8 at
                // 1. Otherwise -1 over an odd number starts at 6, -3/7 at 5 and the rest at 2. So
                // -1/2 allows 5 to 9, and -3/5 allows 2 to 9.
                const int low = kind == 8 ? 3
                                : kind == 9 ? (n == -1 && d == 2 ? 5 : n == -5 && d == 8 ? 1 : 4)
                                : (n == -1 && d != 1) ? 6 : (n == -3 && d == 7) ? 5 : 2;
                EXPECT_TRUE(k >= low && k <= 9 && k == int(k)) << k;
            }
            // The prompt is f(x) = k·x^p, and the answer states both.
            double at2 = 0;
            // The function is tried at x = 2 because a positive base has a real value for any
            // power. With k = 3 and p = -2 both sides give 0.75.
            ASSERT_TRUE(set.function().evaluate(&at2, 'x', 2.0));
            EXPECT_NEAR(at2, k * std::pow(2.0, double(n) / d), 1e-9);
            EXPECT_EQ(set.prompt().itemCount(), 1);
        }
        // Equality covers both directions: no kind of another flag was drawn, and no kind of this
        // flag stayed away.
        EXPECT_EQ(seen, c.kinds);
    }
}

// The powers of the fractional kinds: never an integer, 3/6 reduced.
TEST(PowerFunctionsGeneratorTest, FractionalKindsGiveTheirRowsOfPowers)
{
    PowerSet set;
    set.only({&Fields::m_bPositiveRational, &Fields::m_bNegativeRational, &Fields::m_bConstants});
    // Numerators are stored without their sign, so the rows of positive and negative powers fall
    // into one set and a pair counts as seen with either sign.
    std::set<std::pair<int, int>> powers;
    // There are 32 different pairs to find, hence far more seeds than in the other tests.
    for (uint32_t seed = 1; seed <= 1500; ++seed) {
        threadSrand(seed);
        set.clearLists();
        set.buildQuestion(false);
        powers.insert({std::abs(set.powerNumerator()), set.powerDenominator()});
    }
    const std::set<std::pair<int, int>> expected = {
        {1, 3}, {1, 5}, {1, 7}, {3, 5}, {3, 7}, {5, 3}, {5, 7}, {7, 3}, {7, 5},                   // odd over odd
        {2, 3}, {4, 3}, {8, 3}, {2, 5}, {4, 5}, {6, 5}, {8, 5}, {2, 7}, {4, 7}, {6, 7}, {8, 7},   // even over odd
        {1, 2}, {3, 2}, {3, 4}, {3, 8}, {5, 2}, {5, 4}, {5, 6}, {5, 8}, {7, 2}, {7, 4}, {7, 6}, {7, 8}};
    // An extra pair fails as well as a missing one. A whole power would appear as a pair over 1,
    // and an unreduced 3/6 as a pair of its own beside 1/2.
    EXPECT_EQ(powers, expected);
}

// Odd roots of negative numbers are real: x^(1/3) is defined left of 0, an
// even root is not.
TEST(PowerFunctionsGeneratorTest, OddRootsOfNegativesAreRealOnTheCurve)
{
    PowerSet set;
    set.only({&Fields::m_bPositiveRational, &Fields::m_bSketchGraph});
    bool sawOdd = false;
    bool sawEven = false;
    for (uint32_t seed = 1; seed <= 60; ++seed) {
        threadSrand(seed);
        set.clearLists();
        // Passing true asks for a rebuilt problem, which may be of any kind whatever the flags
        // say. Whole exponents, with d = 1, and negative powers can therefore turn up in this loop
        // too.
        set.buildQuestion(true);
        const int n = set.powerNumerator();
        const int d = set.powerDenominator();
        double k = 0;
        ASSERT_TRUE(set.constant().evaluate(&k));
        double value = 0;
        // The point -2 lies left of 0 and is not 0 itself, where a negative power would have no
        // value. The result of evaluate tells whether the curve exists there.
        const bool defined = set.function().evaluate(&value, 'x', -2.0);
        if (d % 2 == 1) {
            sawOdd = true;
            ASSERT_TRUE(defined) << n << "/" << d;
            // The size is computed from the base 2, because std::pow gives NaN for a negative base
            // with a fractional exponent. The sign is put back in the next check.
            const double magnitude = k * std::pow(2.0, double(n) / d);
            // An even numerator makes the value positive and an odd one keeps the minus sign:
            // x^(2/3) at -2 is about 1.587 and x^(1/3) about -1.26, each times k. Testing the
            // remainder against 0 also works for negative numerators, since -1 % 2 is -1 in C++.
            EXPECT_NEAR(value, n % 2 == 0 ? magnitude : -magnitude, 1e-9) << n << "/" << d;
        } else {
            sawEven = true;
            EXPECT_FALSE(defined) << n << "/" << d;
        }
    }
    // Without these two flags the loop could pass without ever entering one of its branches.
    EXPECT_TRUE(sawOdd);
    EXPECT_TRUE(sawEven);
}

// Wrong answers come from other kinds, never pairing 0 and 5, from any
// kind whatever the flags.
TEST(PowerFunctionsGeneratorTest, RebuiltProblemsComeFromOtherKinds)
{
    PowerSet set;
    // Only positive integer exponents are on, yet the loop below expects kinds from the whole
    // range, which shows that rebuilt problems ignore the exponent flags.
    set.only({&Fields::m_bPositiveInteger, &Fields::m_bConstants});
    threadSrand(11);
    for (int last = 0; last < MPowerFunctionsGenerator::kKindCount; ++last) {
        set.setLastKind(last);
        std::set<int> seen;
        for (int i = 0; i < 300; ++i) {
            set.clearLists();
            set.buildQuestion(true);
            // The kind has to be worked out from the drawn power, because lastKind() still holds
            // the planted one after a rebuild.
            const int kind = kindOfPower(set.powerNumerator(), set.powerDenominator());
            seen.insert(kind);
            EXPECT_NE(kind, last);
            EXPECT_FALSE((kind == 0 && last == 5) || (kind == 5 && last == 0)) << last;
        }
        // A rebuild must leave the remembered kind alone. If it moved on, the next wrong answer
        // would be kept apart from the previous wrong answer and not from the right one.
        EXPECT_EQ(set.lastKind(), last);
        // Of ten kinds the planted one drops out, leaving 9. For 0 and 5 the barred partner drops
        // out as well, leaving 8. The 300 draws are there to make all of these turn up.
        EXPECT_EQ(int(seen.size()), (last == 0 || last == 5) ? 8 : 9) << last;
    }
}

// The answer of every kind with all six properties asked.
TEST(PowerFunctionsGeneratorTest, EachKindHasTheAnswerOfItsFamily)
{
    const std::string inf = "INFINITY";
    const std::string whole = "[(-1 * INFINITY, INFINITY)]";
    const std::string punctured = "[(-1 * INFINITY, 0)]\u222A[(0, INFINITY)]";
    const std::string positive = "[(0, INFINITY)]";
    const std::string negative = "[(-1 * INFINITY, 0)]";
    const std::string fromZero = "\\[[0], [INFINITY])";
    const std::string zeros = "[x]-intercept: [0]  [y]-intercept: [0]";
    // Builds the typed text of one limit, so the expected answers differ only in where x goes and
    // what the value tends to.
    const auto lim = [](const std::string& target, const std::string& value) {
        return "[lim(as [ x ] approaches [ " + target + " ] of [ eval(f, x) ]) = " + value + "]";
    };
    const std::string nl = "\r\n";
    const std::string evenLike = "Domain: " + whole + nl + "Range: " + fromZero + nl + zeros + nl +
                                 lim("-1 * INFINITY", inf) + "  " + lim(inf, inf) + nl + "Continuous on " + whole +
                                 nl + "Increasing: " + positive + nl + "Decreasing: " + negative;
    // A curve that rises throughout has no line for decreasing at all, so a part with nothing to
    // report is left out and not printed empty.
    const std::string oddLike = "Domain: " + whole + nl + "Range: " + whole + nl + zeros + nl +
                                lim("-1 * INFINITY", "-1 * INFINITY") + "  " + lim(inf, inf) + nl +
                                "Continuous on " + whole + nl + "Increasing: " + whole;
    const std::string negativeEven = "Domain: " + punctured + nl + "Range: " + positive + nl + "No intercepts" + nl +
                                     lim("-1 * INFINITY", "0") + "  " + lim(inf, "0") + nl +
                                     "Infinite discontinuity at [x = 0]" + nl + "Increasing: " + negative + nl +
                                     "Decreasing: " + positive;
    // The two decreasing intervals are listed with a comma and not joined by a union sign, as the
    // domain is. The function falls on each side of 0 but not across it: 1/x goes from -1 at x =
    // -1 up to 1 at x = 1.
    const std::string negativeOdd = "Domain: " + punctured + nl + "Range: " + punctured + nl + "No intercepts" + nl +
                                    lim("-1 * INFINITY", "0") + "  " + lim(inf, "0") + nl +
                                    "Infinite discontinuity at [x = 0]" + nl + "Decreasing: " + negative + ", " +
                                    positive;
    // An even root has no curve left of 0, so only the limit towards positive infinity is printed.
    const std::string evenRoot = "Domain: " + fromZero + nl + "Range: " + fromZero + nl + zeros + nl + lim(inf, inf) +
                                 nl + "Continuous on " + fromZero + nl + "Increasing: " + positive;
    const std::string negativeEvenRoot = "Domain: " + positive + nl + "Range: " + positive + nl + "No intercepts" +
                                         nl + lim(inf, "0") + nl + "Continuous on " + positive + nl +
                                         "Decreasing: " + positive;
    // The index is the kind. Fractional kinds reuse the text of the integer kind they behave like:
    // 4 that of 1, 5 that of 0, 7 that of 3 and 8 that of 2. Only the even roots, 6 and 9, have
    // texts of their own.
    const std::array<const std::string*, 10> expected = {&evenLike,    &oddLike,     &negativeEven, &negativeOdd,
                                                         &oddLike,     &evenLike,    &evenRoot,     &negativeOdd,
                                                         &negativeEven, &negativeEvenRoot};
    PowerSet set;
    set.only({&Fields::m_bPositiveInteger, &Fields::m_bDomainRange, &Fields::m_bIntercepts, &Fields::m_bEndBehavior,
              &Fields::m_bContinuity, &Fields::m_bIncreaseDecrease});
    // Nothing is built before answerText is called, so the property list has to follow from the
    // kind alone. The constants are not asked for here, because that line would need a drawn
    // power.
    for (int kind = 0; kind < MPowerFunctionsGenerator::kKindCount; ++kind)
        EXPECT_EQ(typedOf(set.answerText(kind)), *expected[size_t(kind)]) << kind;
}

TEST(PowerFunctionsGeneratorTest, DirectionsNameThePartsAsked)
{
    struct Case
    {
        std::vector<bool Fields::*> flags;
        const char* directions;
    };
    // The cases pin down how the sentence is put together. The last of several parts gets a comma
    // and "and" even when there are just two, the sketch follows as a sentence of its own, and a
    // sketch alone replaces the whole text.
    const Case cases[] = {
        {{&Fields::m_bDomainRange, &Fields::m_bIntercepts, &Fields::m_bEndBehavior, &Fields::m_bContinuity,
          &Fields::m_bIncreaseDecrease, &Fields::m_bSketchGraph},
         "Consider each power function.  Determine the domain and range, intercepts, end behavior, continuity, and "
         "regions of increase and decrease.  Then sketch the graph."},
        {{&Fields::m_bDomainRange, &Fields::m_bIntercepts},
         "Consider each power function.  Determine the domain and range, and intercepts."},
        {{&Fields::m_bContinuity}, "Consider each power function.  Determine the continuity."},
        {{&Fields::m_bConstants, &Fields::m_bDomainRange, &Fields::m_bIntercepts, &Fields::m_bEndBehavior,
          &Fields::m_bContinuity, &Fields::m_bIncreaseDecrease, &Fields::m_bSketchGraph},
         "Consider each power function.  Determine the power and constant of variation, domain and range, "
         "intercepts, end behavior, continuity, and regions of increase and decrease.  Then sketch the graph."},
        {{&Fields::m_bSketchGraph}, "Sketch the graph of each power function."},
    };
    for (const Case& c : cases) {
        PowerSet set;
        set.only({});
        // The flags are set one by one because only() takes an initializer list, which cannot be
        // made from a vector.
        for (bool Fields::*flag : c.flags)
            set.live().*flag = true;
        set.setDefaultDirections();
        EXPECT_EQ(std::string(set.effectiveDirections().c_str()), c.directions);
        EXPECT_EQ(set.description(), CString("Power Functions"));
    }
}

TEST(PowerFunctionsGeneratorTest, SpaceShapesAndPromptFollowTheFormatAndTheGraphs)
{
    // The first four fields are the settings and the last three the expected results. The flag
    // shapes says whether the question carries both a work shape and an answer shape.
    struct Case
    {
        bool multipleChoice;
        bool sketch;
        bool blank;
        bool function;
        int space;
        bool shapes;
        int promptLines;
    };
    // Multiple choice takes 300 whatever is drawn. Otherwise a sketch needs 2800 on empty paper
    // but 800 when a blank graph is supplied, and a question without a sketch takes 2400. Shapes
    // come only with the blank graph, and a given graph of the function adds the second prompt
    // line.
    const Case cases[] = {
        {false, true, false, false, 2800, false, 1}, {false, true, true, false, 800, true, 1},
        {false, false, false, false, 2400, false, 1}, {false, false, false, true, 2400, false, 2},
        {true, false, false, false, 300, false, 1},  {true, true, true, false, 300, true, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.multipleChoice << c.sketch << c.blank << c.function);
        PowerSet set;
        set.only({&Fields::m_bPositiveInteger, &Fields::m_bNegativeInteger, &Fields::m_bDomainRange,
                  &Fields::m_bIntercepts, &Fields::m_bEndBehavior, &Fields::m_bContinuity});
        set.live().m_bSketchGraph = c.sketch;
        set.live().m_bProvideGraph = c.blank;
        set.live().m_bProvideFunction = c.function;
        set.live().m_questionType = c.multipleChoice ? 1 : 0;
        threadSrand(9);
        std::unique_ptr<MExpQuestion> question = set.generateQuestion();
        ASSERT_NE(question, nullptr);
        EXPECT_EQ(question->spaceAfter(), c.space);
        EXPECT_EQ(question->workShape() != nullptr, c.shapes);
        EXPECT_EQ(question->answerShape() != nullptr, c.shapes);
        EXPECT_EQ(question->prompt().lineCount(), c.promptLines);
        const MMathList* answer = question->choice(question->correctIndex());
        ASSERT_NE(answer, nullptr);
        // With a sketch the whole answer is one shape item, so its lines cannot be counted in the
        // list.
        if (c.sketch) {
            ASSERT_EQ(answer->itemCount(), 1);
            EXPECT_EQ(answer->itemAt(0)->kind(), MathShape);
        } else {
            // Four parts make five lines, because domain and range are written on separate lines.
            EXPECT_EQ(answer->lineCount(), 5);
        }
        if (c.multipleChoice) {
            EXPECT_FALSE(question->hasDuplicateChoices(false));
        }
    }
}

// With intercepts alone the wrong answers mix in made-up intercepts of -1
// and 1; the answer never has them.
TEST(PowerFunctionsGeneratorTest, FewPartsMixMadeUpLinesIntoTheWrongAnswersOnly)
{
    // One integer kind flag and one fractional one mix problems that pass through the origin with
    // problems that have no intercepts.
    PowerSet set;
    set.only({&Fields::m_bPositiveInteger, &Fields::m_bNegativeRational, &Fields::m_bIntercepts});
    set.live().m_questionType = 1;
    bool sawMadeUp = false;
    for (uint32_t seed = 1; seed <= 20; ++seed) {
        threadSrand(seed);
        std::unique_ptr<MExpQuestion> question = set.generateQuestion();
        ASSERT_NE(question, nullptr);
        EXPECT_FALSE(question->hasDuplicateChoices(false));
        for (int i = 0; i < question->numChoicesAvailable(); ++i) {
            const std::string text = typedOf(*question->choice(i));
            // A true list here reads either [0] for both intercepts or "No intercepts", so a 1 can
            // only be made up. The search for -1 works only because intercepts are the one part
            // asked: a domain or a limit would contain "-1 * INFINITY".
            const bool madeUp = text.find("[1]") != std::string::npos || text.find("-1") != std::string::npos;
            if (i == question->correctIndex()) {
                EXPECT_FALSE(madeUp) << text;
            }
            // One question may well have no made-up line, so the sighting is collected over the
            // seeds and checked once at the end.
            sawMadeUp = sawMadeUp || madeUp;
        }
    }
    EXPECT_TRUE(sawMadeUp);
}

// The property list a sketch choice prints beside its curve: the label the
// builder writes on the small graph (axis numbers and names are named).
std::string writtenBesideTheCurve(const MMathList& choice)
{
    std::string written;
    for (int i = 0; i < choice.itemCount(); ++i) {
        const MMathObject* item = choice.itemAt(i);
        // The kind is tested before the payload is cast, since only an item of kind MathShape is
        // treated as holding an MShape.
        if (!item || item->kind() != MathShape)
            continue;
        for (const MLabel* label : static_cast<const MShape*>(item->payload())->labelList()) {
            if (label->name().isEmpty())
                written += typedOf(label->content());
        }
    }
    return written;
}

// Beside graphs of other curves, a wrong answer never prints the answer's
// property list, nor that of another wrong answer, as long as the parts
// asked for can tell five choices apart; with too few parts the graphs
// alone tell them apart and questions are still built.
TEST(PowerFunctionsGeneratorTest, SketchChoicesPrintPropertyListsOfTheirOwn)
{
    // The parts to ask, and whether they can give each choice a different property list.
    struct Case
    {
        std::initializer_list<bool Fields::*> flags;
        bool distinctLists;
    };
    // In the second case end behavior alone has to separate the choices. The ten kinds have
    // exactly five such texts: both ends up, down then up, both ends to 0, and the right end alone
    // going up or to 0.
    const Case cases[] = {
        {{&Fields::m_bPositiveInteger, &Fields::m_bNegativeInteger, &Fields::m_bPositiveRational,
          &Fields::m_bNegativeRational, &Fields::m_bDomainRange, &Fields::m_bIntercepts, &Fields::m_bEndBehavior,
          &Fields::m_bContinuity, &Fields::m_bIncreaseDecrease, &Fields::m_bSketchGraph, &Fields::m_bProvideGraph},
         true},
        {{&Fields::m_bPositiveInteger, &Fields::m_bEndBehavior, &Fields::m_bSketchGraph}, true},
        // Two lists only: with intercepts or without.
        {{&Fields::m_bPositiveInteger, &Fields::m_bIntercepts, &Fields::m_bSketchGraph}, false},
    };
    for (const Case& c : cases) {
        PowerSet set;
        set.only(c.flags);
        set.live().m_questionType = 1;
        for (uint32_t seed = 1; seed <= 40; ++seed) {
            // The case number comes from the distance between addresses, which works because c is
            // a reference into the array and not a copy.
            SCOPED_TRACE(testing::Message() << "case " << (&c - cases) << " seed " << seed);
            threadSrand(seed);
            std::unique_ptr<MExpQuestion> question = set.generateQuestion();
            ASSERT_NE(question, nullptr);
            // Cases with too few lists still have to build a question for each seed, which was
            // checked just above. Only the comparison of lists is skipped.
            if (!c.distinctLists)
                continue;
            std::set<std::string> lists;
            for (int i = 0; i < question->numChoicesAvailable(); ++i) {
                const std::string written = writtenBesideTheCurve(*question->choice(i));
                // Checked first, because a graph with no list beside it would otherwise enter the
                // set as an empty text and pass as different.
                ASSERT_FALSE(written.empty());
                // insert reports false in second when the text is already there, so the first
                // repeat is caught along with the choice that made it.
                EXPECT_TRUE(lists.insert(written).second) << "choice " << i << " repeats " << written;
            }
        }
    }
}

} // namespace powerfunctionstest
