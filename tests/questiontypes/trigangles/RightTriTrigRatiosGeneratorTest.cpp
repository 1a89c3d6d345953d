/*
 * Checks a question generator from its saved record through to finished questions. Option values
 * go in either by loading a record or through setOptionValues and pushOptions; pickTriangle,
 * buildProblem and generateQuestion then work from them, and the tests read back the sides, the
 * asked function and the choices. Draws come from the thread's random generator, so a test seeds
 * it before drawing and the same seed repeats the same problem. Counts over many seeds use wide
 * bands, since they show variety and not exact odds.
 */
#include "core/CArchive.h"
#include "core/MException.h"
#include "math/display/MMathList.h"
#include "model/MExpQuestion.h"
#include "platform/ThreadRandom.h"
#include "questiontypes/trigangles/MRightTriTrigRatiosGeneratorZPC.h"
#include "support/ArchiveTestSupport.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

namespace righttriratiostest {

using Generator = MRightTriTrigRatiosGeneratorZPC;
using Values = std::array<int, Generator::kOptionCount>;

// Saved order: multiple choice, sine .. cotangent, units, given, complexity.
constexpr Values kRatiosDefaults = {0, 1, 1, 1, 1, 1, 1, 0, 0, 1};

// Builds a loadable record with chosen settings. A default generator is serialized, its own
// settings are cut from the end by the length of their fingerprint, and the given schema and
// values are written in their place. This relies on the settings being the last bytes of the
// record; anything saved after them would be cut wrongly.
QByteArray ratiosRecord(const Values& options, int schema = 1)
{
    Generator source;
    const QByteArray own = source.settingsFingerprint();
    const QByteArray record = serializedBytes(source);
    return record.left(record.size() - own.size()) + storeToBytes([&](CArchive& ar) {
               ar.writeInt(schema);
               for (int value : options)
                   ar.writeInt(value);
           });
}

// Values are set first and pushed afterwards, because questions are built from the live options,
// as the damaged set in the last test shows. Values that cannot make a question, such as no ratio
// at all, are still accepted here.
std::unique_ptr<Generator> ratiosSet(const Values& options)
{
    auto set = std::make_unique<Generator>();
    EXPECT_TRUE(set->setOptionValues(options));
    set->pushOptions();
    return set;
}

// Starting from NaN makes a failed evaluation fail the caller's comparison as well, since a
// comparison with NaN is false.
double ratiosValue(const MExpression& e)
{
    double v = NAN;
    EXPECT_TRUE(e.evaluate(&v));
    return v;
}

TEST(RightTriTrigRatiosGeneratorTest, LoadingRefusesOptionsOutOfTheirRangesAndANewerSchema)
{
    const Values valid = {1, 0, 1, 0, 1, 0, 1, 2, 1, 3};
    {
        Generator loaded;
        QByteArray bytes = ratiosRecord(valid);
        CArchive ar(&bytes, CArchive::Load);
        loaded.serialize(ar);
        EXPECT_EQ(loaded.optionValues(), valid);
        EXPECT_EQ(loaded.liveOptions().optionArray(), valid);
    }
    // Each row breaks a single field of the defaults. Flags take 0 or 1, units 0 to 2, given 0 or
    // 1 and complexity 0 to 3, so the rows hold values just outside those ranges.
    const std::vector<Values> refused = {
        {2, 1, 1, 1, 1, 1, 1, 0, 0, 1}, {0, 2, 1, 1, 1, 1, 1, 0, 0, 1}, {0, 1, 1, 1, 1, 1, -1, 0, 0, 1},
        {0, 1, 1, 1, 1, 1, 1, 3, 0, 1}, {0, 1, 1, 1, 1, 1, 1, 0, 2, 1}, {0, 1, 1, 1, 1, 1, 1, 0, 0, 4},
        {0, 1, 1, 1, 1, 1, 1, 0, 0, -1},
    };
    for (const Values& options : refused) {
        Generator loaded;
        QByteArray bytes = ratiosRecord(options);
        CArchive ar(&bytes, CArchive::Load);
        EXPECT_THROW(loaded.serialize(ar), MArchiveValueOutOfRange);
        // A refused record must leave the generator as it was, with no part of the bad values
        // taken over.
        EXPECT_EQ(loaded.optionValues(), kRatiosDefaults);
    }
    Generator future;
    QByteArray bytes = ratiosRecord(kRatiosDefaults, 2);
    CArchive ar(&bytes, CArchive::Load);
    EXPECT_THROW(future.serialize(ar), MLoadingFutureVersionException);
}

TEST(RightTriTrigRatiosGeneratorTest, TrianglesAreRightWithSmallNumbers)
{
    for (int complexity : {1, 2, 3}) {
        std::unique_ptr<Generator> set = ratiosSet({0, 1, 1, 1, 1, 1, 1, 0, 0, complexity});
        int radicals = 0;
        for (int seed = 1; seed <= 200; ++seed) {
            threadSrand(uint32_t(seed));
            ASSERT_TRUE(set->pickTriangle());
            const double a = ratiosValue(set->sideA());
            const double b = ratiosValue(set->sideB());
            const double c = ratiosValue(set->sideC());
            // The tolerance grows with the square of the hypotenuse, so it stays a relative one:
            // for c = 5 it is 2.5e-8.
            EXPECT_NEAR(a * a + b * b, c * c, 1e-9 * c * c);
            for (const MExpression* s : {&set->sideA(), &set->sideB(), &set->sideC()}) {
                double largest = 0;
                ASSERT_TRUE(s->largestNumber(largest));
                EXPECT_LE(std::fabs(largest), 25.0);
            }
            // The || chain yields a bool, so a triangle counts once however many of its sides hold
            // a root.
            radicals += set->sideA().containsRoot() || set->sideB().containsRoot() || set->sideC().containsRoot();
            if (complexity == 1) {
                // This is the angle opposite side a, in degrees. Sides 3 and 4 give about 36.9,
                // inside the band; sides 1 and 5 would give about 11.3 and fail.
                const double theta = std::atan2(a, b) * 180.0 / M_PI;
                EXPECT_GE(theta, 15.0 - 1e-9);
                EXPECT_LE(theta, 75.0 + 1e-9);
            }
        }
        // Four in ten want a radical: both kinds turn up.
        EXPECT_GT(radicals, 30);
        EXPECT_LT(radicals, 170);
    }
}

TEST(RightTriTrigRatiosGeneratorTest, TheAnswerIsTheAskedRatioOfTheSides)
{
    for (int complexity : {1, 2, 3}) {
        std::unique_ptr<Generator> set = ratiosSet({0, 1, 1, 1, 1, 1, 1, 0, 0, complexity});
        for (int seed = 1; seed <= 60; ++seed) {
            threadSrand(uint32_t(seed));
            MMathList prompt, answer;
            std::array<int, 6> signature{};
            ASSERT_TRUE(set->buildProblem(prompt, answer, signature));
            const double a = ratiosValue(set->sideA());
            const double b = ratiosValue(set->sideB());
            const double c = ratiosValue(set->sideC());
            // Same order as the saved flags, sine to cotangent, for the angle opposite a. With
            // sides 3, 4 and 5, function 2 is 3/4 and function 5 is 4/3.
            const std::array<double, 6> ratios = {a / c, b / c, a / b, c / a, c / b, b / a};
            EXPECT_NEAR(ratiosValue(set->answerRatio()), ratios[size_t(set->askedFunction())], 1e-9);
            // At complexity 3 a ratio is given and another one is asked, so the two must differ or
            // the prompt would state its own answer.
            if (complexity == 3) {
                EXPECT_NE(set->askedFunction(), set->givenFunction());
            }
            else if (complexity == 1) {
                EXPECT_EQ(signature[1], set->omittedSide());
            }
        }
    }
}

TEST(RightTriTrigRatiosGeneratorTest, AngleMeasuresGiveFourDecimals)
{
    struct Case
    {
        int units;
        bool radians;
    };
    for (const Case& c : {Case{0, false}, Case{1, true}}) {
        // Sine is the one ratio switched on, which is why the asked function below has to be 0.
        std::unique_ptr<Generator> set = ratiosSet({0, 1, 0, 0, 0, 0, 0, c.units, 0, 0});
        for (int seed = 1; seed <= 40; ++seed) {
            threadSrand(uint32_t(seed));
            std::unique_ptr<MExpQuestion> q = set->generateQuestion();
            ASSERT_NE(q, nullptr);
            EXPECT_EQ(set->radians(), c.radians);
            EXPECT_EQ(set->askedFunction(), 0);
            const QString text = q->choice(q->correctIndex())->typedText().toQString();
            // Trailing zeros must be kept: 0.5000 matches, 0.5 does not.
            EXPECT_TRUE(QRegularExpression(QStringLiteral("^-?\\d+\\.\\d{4}$")).match(text).hasMatch()) << text.toStdString();
            EXPECT_EQ(q->questionText(), CString("Evaluate. Round to four decimals places: "));
        }
    }
    // Units 2 lets the generator pick degrees or radians per problem, so both must turn up over
    // the seeds.
    std::unique_ptr<Generator> either = ratiosSet({0, 1, 1, 1, 1, 1, 1, 2, 0, 0});
    int radians = 0;
    for (int seed = 1; seed <= 100; ++seed) {
        threadSrand(uint32_t(seed));
        MMathList prompt, answer;
        std::array<int, 6> signature{};
        ASSERT_TRUE(either->buildProblem(prompt, answer, signature));
        radians += either->radians();
    }
    EXPECT_GT(radians, 20);
    EXPECT_LT(radians, 80);
}

TEST(RightTriTrigRatiosGeneratorTest, GivenSidesFollowTheOption)
{
    std::unique_ptr<Generator> all = ratiosSet({0, 1, 1, 1, 1, 1, 1, 0, 1, 2});
    std::unique_ptr<Generator> two = ratiosSet({0, 1, 1, 1, 1, 1, 1, 0, 0, 2});
    std::array<int, 4> omitted{};
    for (int seed = 1; seed <= 60; ++seed) {
        MMathList prompt, answer;
        std::array<int, 6> signature{};
        threadSrand(uint32_t(seed));
        ASSERT_TRUE(all->buildProblem(prompt, answer, signature));
        EXPECT_EQ(all->omittedSide(), 0);
        EXPECT_NE(signature[4], 0);
        // Seeding again starts both sets from the same random sequence, so the given option is
        // what sets them apart.
        threadSrand(uint32_t(seed));
        ASSERT_TRUE(two->buildProblem(prompt, answer, signature));
        ASSERT_GE(two->omittedSide(), 1);
        ASSERT_LE(two->omittedSide(), 3);
        ++omitted[size_t(two->omittedSide())];
        // The array still holds the nonzero entry from the first set, so a 0 here also shows that
        // buildProblem writes this entry anew.
        EXPECT_EQ(signature[4], 0);
    }
    EXPECT_GT(omitted[1], 0);
    EXPECT_GT(omitted[2], 0);
    EXPECT_GT(omitted[3], 0);
}

TEST(RightTriTrigRatiosGeneratorTest, WrongChoicesDifferFromTheAnswer)
{
    for (int complexity : {0, 1, 2, 3}) {
        std::unique_ptr<Generator> set = ratiosSet({1, 1, 1, 1, 1, 1, 1, 2, 0, complexity});
        for (int seed = 1; seed <= 20; ++seed) {
            threadSrand(uint32_t(seed));
            std::unique_ptr<MExpQuestion> q = set->generateQuestion();
            ASSERT_NE(q, nullptr);
            // Choices are compared as typed text, so a wrong choice that reads the same as the
            // answer fails. Wrong choices are not compared with one another.
            const QString right = q->choice(q->correctIndex())->typedText().toQString();
            for (int i = 0; i < Generator::kChoiceCount; ++i) {
                if (i != q->correctIndex()) {
                    EXPECT_NE(q->choice(i)->typedText().toQString(), right);
                }
            }
        }
    }
}

TEST(RightTriTrigRatiosGeneratorTest, ExhaustedDrawsFailTheQuestion)
{
    std::unique_ptr<Generator> triangles = ratiosSet(kRatiosDefaults);
    // With no draws allowed no triangle can be found, and the generator has to return null instead
    // of a question without sides.
    triangles->setTriangleDrawsForTesting(0);
    threadSrand(3);
    EXPECT_EQ(triangles->generateQuestion(), nullptr);

    // Two offers are too few to fill the wrong choices, so the question is given up.
    std::unique_ptr<Generator> choices = ratiosSet({1, 1, 1, 1, 1, 1, 1, 0, 0, 0});
    choices->setChoiceOffersForTesting(2);
    threadSrand(3);
    EXPECT_EQ(choices->generateQuestion(), nullptr);

    // Loaded options that leave too few ratios, or live options out of
    // range, build nothing.
    std::unique_ptr<Generator> none = ratiosSet({0, 0, 0, 0, 0, 0, 0, 0, 0, 1});
    EXPECT_EQ(none->generateQuestion(), nullptr);
    // Tangent alone at complexity 3: the given and the asked ratio must differ, which takes two.
    std::unique_ptr<Generator> one = ratiosSet({0, 0, 0, 1, 0, 0, 0, 0, 0, 3});
    EXPECT_EQ(one->generateQuestion(), nullptr);
    std::unique_ptr<Generator> damaged = ratiosSet(kRatiosDefaults);
    // Writing the live field directly goes round the range check made on loading, so generation
    // has to refuse the 7 itself.
    damaged->liveOptions().m_nComplexity = 7;
    EXPECT_EQ(damaged->generateQuestion(), nullptr);
}

} // namespace righttriratiostest
