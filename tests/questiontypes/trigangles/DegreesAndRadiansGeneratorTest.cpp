#include "catalog/EditionRegistrations.h"
#include "core/CArchive.h"
#include "core/MException.h"
#include "math/display/MMathList.h"
#include "model/MDocument.h"
#include "model/MExpQuestion.h"
#include "platform/ThreadRandom.h"
#include "questiontypes/trigangles/MDegreesAndRadiansGeneratorZPC.h"
#include "questiontypes/trigangles/MDegreesAndRadiansOptionsZPC.h"
#include "questiontypes/trigangles/MDegreesAndRadiansVariants.h"
#include "support/ArchiveTestSupport.h"

#include <QRadioButton>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <memory>
#include <numbers>
#include <set>
#include <vector>

// A namespace of its own: the suite's sources compile as one batch.
namespace degreesradiansgeneratortest {

using Generator = MDegreesAndRadiansGeneratorZPC;
using Values = std::array<int, Generator::kOptionCount>;

// Saved order: multiple choice, conversion, allow negative, allow large.
constexpr Values kDefaults = {0, 2, 1, 1};

std::unique_ptr<Generator> degreesRadiansSet(const Values& options)
{
    auto set = std::make_unique<Generator>();
    EXPECT_TRUE(set->setOptionValues(options));
    set->pushOptions();
    return set;
}

QByteArray degreesRadiansRecord(const Values& options, int schema = 1)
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

std::unique_ptr<Generator> createDegreesRadians(const char* className)
{
    const CRuntimeClass* record = findRuntimeClass(CString(className));
    if (!record)
        return nullptr;
    std::unique_ptr<CObject> object(record->createObject());
    auto* set = dynamic_cast<Generator*>(object.get());
    if (set)
        object.release();
    return std::unique_ptr<Generator>(set);
}

QString degreesRadiansTyped(const MMathList& list)
{
    return list.typedText().toQString();
}

// What a list shows as an angle: "[150°]" in degrees, an expression in pi
// in radians (its value turned back into degrees).
struct ShownAngle
{
    bool inDegrees = false;
    double degrees = NAN;
};

ShownAngle shownAngle(const MMathList& list)
{
    static const QRegularExpression degreesText(QStringLiteral(u"^(-?\\d+)\u00B0$"));
    const QString typed = degreesRadiansTyped(list);
    const QRegularExpressionMatch match = degreesText.match(typed);
    if (match.hasMatch())
        return {true, match.captured(1).toDouble()};
    QString inner = typed;
    if (inner.startsWith(QLatin1Char('[')) && inner.endsWith(QLatin1Char(']')))
        inner = inner.mid(1, inner.size() - 2);
    double radians = NAN;
    EXPECT_TRUE(MExpression(CString::fromQString(inner)).evaluate(&radians)) << typed.toStdString();
    return {false, radians * 180.0 / std::numbers::pi};
}

TEST(DegreesAndRadiansGeneratorTest, ANewSetConvertsEitherWayWithNegativeAndLargeAngles)
{
    Generator set;
    EXPECT_EQ(set.optionValues(), kDefaults);
    EXPECT_EQ(set.liveOptions().m_nConversion, MDegreesAndRadiansOptionValues::Either);
    EXPECT_EQ(set.directions().toQString(), QStringLiteral("DIRECTIONS NOT SET"));
    EXPECT_EQ(set.description().toQString(), QStringLiteral("Converting Degrees and Radians"));
}

// A value out of its range would pick no direction or unit: such a record
// is refused as a whole, and the set keeps what it had.
TEST(DegreesAndRadiansGeneratorTest, LoadingRefusesOptionsOutOfTheirRangesAndANewerSchema)
{
    for (int schema : {0, 1}) {
        const Values valid = {1, 1, 0, 1};
        Generator loaded;
        QByteArray bytes = degreesRadiansRecord(valid, schema);
        CArchive ar(&bytes, CArchive::Load);
        loaded.serialize(ar);
        EXPECT_EQ(loaded.optionValues(), valid) << schema;
        EXPECT_EQ(loaded.liveOptions().m_nConversion, 1);
    }
    const std::vector<Values> refused = {
        {0, 3, 1, 1},  // a direction past "Either"
        {0, -1, 1, 1}, // before "Degrees to radians"
        {2, 0, 1, 1},  // answer format
        {0, 0, 2, 1},  // a flag
        {0, 0, 1, -1},
    };
    for (const Values& options : refused) {
        Generator loaded;
        QByteArray bytes = degreesRadiansRecord(options);
        CArchive ar(&bytes, CArchive::Load);
        EXPECT_THROW(loaded.serialize(ar), MArchiveValueOutOfRange) << options[1];
        EXPECT_EQ(loaded.optionValues(), kDefaults);
        EXPECT_EQ(loaded.liveOptions().m_nConversion, kDefaults[1]);
    }
    Generator future;
    QByteArray bytes = degreesRadiansRecord(kDefaults, 2);
    CArchive ar(&bytes, CArchive::Load);
    EXPECT_THROW(future.serialize(ar), MLoadingFutureVersionException);
}

TEST(DegreesAndRadiansGeneratorTest, OnlyTheTwoAnswerFormatsAreTaken)
{
    Generator set;
    EXPECT_FALSE(set.setAnswerFormat(10));
    EXPECT_EQ(set.optionValues(), kDefaults);
    EXPECT_TRUE(set.setAnswerFormat(MQuestion::kMultipleChoice));
    EXPECT_EQ(set.optionValues()[0], 1);
    EXPECT_EQ(set.liveOptions().m_bMultipleChoice, 1);
    EXPECT_TRUE(set.setAnswerFormat(MQuestion::kFreeResponse));
    EXPECT_EQ(set.optionValues()[0], 0);
}

// Which angles each pair of check boxes gives: multiples of 5, within one
// turn without large angles (360 itself included), never negative without
// negative ones, at most three turns in size.
TEST(DegreesAndRadiansGeneratorTest, AnglesStayWithinWhatTheCheckBoxesAllow)
{
    struct Case
    {
        int negative, large;
        int lowest, highest; // the extremes a long run reaches
    };
    const std::vector<Case> cases = {
        {0, 0, 0, 360},
        {1, 0, -360, 360},
        {0, 1, 0, 1080},
        {1, 1, -1080, 1080},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "negative " << c.negative << " large " << c.large);
        std::unique_ptr<Generator> set = degreesRadiansSet({0, 0, c.negative, c.large});
        threadSrand(11);
        int lowest = 0;
        int highest = 0;
        std::set<int> seen;
        for (int draw = 0; draw < 60000; ++draw) {
            const int angle = set->randomAngle();
            ASSERT_EQ(angle % Generator::kAngleStep, 0) << angle;
            ASSERT_GE(angle, c.lowest);
            ASSERT_LE(angle, c.highest);
            lowest = std::min(lowest, angle);
            highest = std::max(highest, angle);
            seen.insert(std::abs(angle));
        }
        EXPECT_EQ(lowest, c.lowest);
        EXPECT_EQ(highest, c.highest);
        EXPECT_TRUE(seen.count(0));
        // Large angles reach beyond one turn and beyond two (in size).
        if (c.large) {
            EXPECT_TRUE(seen.count(365) && seen.count(725) && seen.count(1075));
        }
    }
}

// The answer is the prompt's angle in the other unit, the radian measures
// exact multiples of pi; every wrong choice is another angle in the unit of
// the answer.
TEST(DegreesAndRadiansGeneratorTest, AnswersAreThePromptsAngleInTheOtherUnit)
{
    for (int conversion : {0, 1, 2}) {
        SCOPED_TRACE(conversion);
        std::unique_ptr<Generator> set = degreesRadiansSet({1, conversion, 1, 1});
        int toDegrees = 0;
        for (uint32_t seed = 1; seed <= 300; ++seed) {
            threadSrand(seed);
            std::unique_ptr<MExpQuestion> question = set->generateQuestion();
            ASSERT_NE(question, nullptr);
            const ShownAngle prompt = shownAngle(question->prompt());
            ASSERT_EQ(prompt.inDegrees, !set->toDegrees());
            EXPECT_NEAR(prompt.degrees, set->angle(), 1e-9);
            if (conversion != 2) {
                EXPECT_EQ(set->toDegrees(), conversion == 1);
            }
            toDegrees += set->toDegrees() ? 1 : 0;
            const QString leadIn = set->toDegrees() ? QStringLiteral("Convert to degrees: ")
                                                    : QStringLiteral("Convert to radians: ");
            EXPECT_EQ(question->numberSuffix().toQString(), leadIn);
            EXPECT_EQ(question->signature()[0], Generator::kTypeCode);
            EXPECT_EQ(question->signature()[1], set->toDegrees() ? 1 : 0);
            EXPECT_EQ(question->signature()[2], set->angle());

            std::set<long> values;
            for (int c = 0; c < Generator::kChoiceCount; ++c) {
                ASSERT_NE(question->choice(c), nullptr);
                const ShownAngle choice = shownAngle(*question->choice(c));
                EXPECT_EQ(choice.inDegrees, set->toDegrees());
                EXPECT_NEAR(choice.degrees, std::round(choice.degrees), 1e-9);
                EXPECT_TRUE(values.insert(std::lround(choice.degrees)).second) << seed;
                if (c == question->correctIndex()) {
                    EXPECT_NEAR(choice.degrees, set->angle(), 1e-9) << seed;
                }
            }
        }
        if (conversion == 2) {
            // Half and half, drawn for each question.
            EXPECT_GT(toDegrees, 100);
            EXPECT_LT(toDegrees, 200);
        }
    }
}

TEST(DegreesAndRadiansGeneratorTest, TextsFollowTheDirection)
{
    struct Case
    {
        int conversion;
        const char *directions, *description;
    };
    const std::vector<Case> cases = {
        {0, "Convert each degree measure into radians.", "Converting Degrees to Radians"},
        {1, "Convert each radian measure into degrees.", "Converting Radians to Degrees"},
        {2, "Convert each degree measure into radians and each radian measure into degrees.",
         "Converting Between Degrees and Radians"},
    };
    for (const Case& c : cases) {
        threadSrand(3);
        std::unique_ptr<Generator> set = degreesRadiansSet({0, c.conversion, 0, 0});
        ASSERT_NE(set->generateQuestion(), nullptr);
        EXPECT_EQ(set->directions().toQString(), QLatin1String(c.directions));
        EXPECT_EQ(set->description().toQString(), QLatin1String(c.description));
    }
}

// The wrong values of an angle a: 2a, a multiple of 5 in the window about a
// that nearby values give, or the double of one; never a itself (0 gives 2a
// = a, and the doubled window holds a for small angles, both refused).
TEST(DegreesAndRadiansGeneratorTest, WrongValuesAreDoublesAndNearbyMultiplesOfFive)
{
    struct Case
    {
        int angle, low, high; // the window of nearby values
    };
    const std::vector<Case> cases = {
        {0, -10, 10}, {30, 20, 40}, {150, 120, 180}, {810, 650, 970}, {1080, 865, 975}, {-150, -160, -140},
        {-1080, -975, -955},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.angle);
        std::unique_ptr<Generator> set = degreesRadiansSet({1, 1, 1, 1});
        // Draw problems until one has the angle, then its wrong values.
        threadSrand(7);
        MMathList prompt, answer;
        std::array<int, 2> signature{};
        bool found = false;
        for (int draw = 0; draw < 200000 && !found; ++draw)
            found = set->buildProblem(prompt, answer, signature) && set->angle() == c.angle;
        ASSERT_TRUE(found);
        std::set<int> nearby;
        for (int draw = 0; draw < 4000; ++draw) {
            const int wrong = set->randomWrongDegrees();
            if (wrong == 2 * c.angle)
                continue;
            const bool inWindow = wrong >= c.low && wrong <= c.high && wrong % 5 == 0 && wrong != c.angle;
            const bool doubled = wrong % 2 == 0 && wrong / 2 >= c.low && wrong / 2 <= c.high
                                 && (wrong / 2) % 5 == 0 && wrong / 2 != c.angle;
            ASSERT_TRUE(inWindow || doubled) << wrong;
            if (inWindow)
                nearby.insert(wrong);
        }
        EXPECT_EQ(*nearby.begin(), c.low);
        EXPECT_EQ(*nearby.rbegin(), c.high);
    }
}

// The angle 0 still has six wrong values, so its questions fill all four
// wrong choices: -20, -10, -5, 5, 10, 20.
TEST(DegreesAndRadiansGeneratorTest, TheAngleZeroGetsFourWrongChoices)
{
    std::unique_ptr<Generator> set = degreesRadiansSet({1, 0, 0, 0});
    int zeros = 0;
    for (uint32_t seed = 1; seed <= 3000 && zeros < 5; ++seed) {
        threadSrand(seed);
        std::unique_ptr<MExpQuestion> question = set->generateQuestion();
        ASSERT_NE(question, nullptr);
        if (set->angle() != 0)
            continue;
        ++zeros;
        EXPECT_EQ(degreesRadiansTyped(question->prompt()), QString::fromUtf8("0°"));
        EXPECT_EQ(degreesRadiansTyped(*question->choice(question->correctIndex())), QStringLiteral("[0]"));
        for (int c = 0; c < Generator::kChoiceCount; ++c) {
            if (c == question->correctIndex())
                continue;
            const long wrong = std::lround(shownAngle(*question->choice(c)).degrees);
            EXPECT_TRUE(std::set<long>({-20, -10, -5, 5, 10, 20}).count(wrong)) << wrong;
        }
    }
    EXPECT_EQ(zeros, 5);
}

// Offers of wrong choices are bounded: when none can be placed, the
// question fails alone (the set's controller counts it as a failed build)
// in either format, since both fill the wrong choices.
TEST(DegreesAndRadiansGeneratorTest, AQuestionWhoseWrongChoicesRunOutFailsAlone)
{
    for (int format : {0, 1}) {
        std::unique_ptr<Generator> set = degreesRadiansSet({format, 2, 1, 1});
        set->setMaxChoiceOffersForTesting(0);
        threadSrand(1);
        EXPECT_EQ(set->generateQuestion(), nullptr);
        EXPECT_EQ(set->makeQuestion(), nullptr);
        set->setMaxChoiceOffersForTesting(Generator::kMaxChoiceOffers);
        EXPECT_NE(set->generateQuestion(), nullptr);
    }
}

// Ordinary sets never come near the bound: the most offers any wrong choice
// needs over many questions of every angle.
TEST(DegreesAndRadiansGeneratorTest, OrdinaryQuestionsNeedFewOffers)
{
    std::unique_ptr<Generator> set = degreesRadiansSet({1, 2, 1, 1});
    set->setMaxChoiceOffersForTesting(Generator::kMaxChoiceOffers / 4);
    for (uint32_t seed = 1; seed <= 3000; ++seed) {
        threadSrand(seed);
        ASSERT_NE(set->generateQuestion(), nullptr) << seed;
    }
}

// A question on an angle the set holds in the same direction repeats it;
// the same angle the other way is another question.
TEST(DegreesAndRadiansGeneratorTest, TheSameAngleRepeatsOnlyInTheSameDirection)
{
    std::unique_ptr<Generator> set = degreesRadiansSet({0, 2, 0, 0});
    std::map<std::pair<bool, int>, int> held;
    int repeatsRefused = 0;
    int otherDirectionTaken = 0;
    for (uint32_t seed = 1; seed <= 400; ++seed) {
        threadSrand(seed);
        std::unique_ptr<MExpQuestion> question = set->generateQuestion();
        ASSERT_NE(question, nullptr);
        const std::pair<bool, int> key(set->toDegrees(), set->angle());
        const bool repeat = held.count(key) > 0;
        const bool otherWay = held.count({!key.first, key.second}) > 0;
        EXPECT_EQ(set->addQuestion(question), !repeat) << seed;
        if (repeat) {
            ++repeatsRefused;
        } else {
            held[key] = 1;
            otherDirectionTaken += otherWay ? 1 : 0;
        }
    }
    EXPECT_GT(repeatsRefused, 0);
    EXPECT_GT(otherDirectionTaken, 0);
}

struct VariantRow
{
    const char* className;
    int conversion;
};

const VariantRow kDegreesRadiansVariants[] = {
    {"MDegreesToRadiansGenerator", MDegreesAndRadiansOptionValues::DegreesToRadians},
    {"MRadiansToDegreesGenerator", MDegreesAndRadiansOptionValues::RadiansToDegrees},
};

TEST(DegreesAndRadiansGeneratorTest, EachVariantIsTheTypeOpenedOnItsDirectionUnderItsOwnName)
{
    for (const VariantRow& row : kDegreesRadiansVariants) {
        SCOPED_TRACE(row.className);
        const CRuntimeClass* record = findRuntimeClass(CString(row.className));
        ASSERT_NE(record, nullptr);
        EXPECT_EQ(record->baseClassName(), CString("MDegreesAndRadiansGeneratorZPC"));
        std::unique_ptr<Generator> set = createDegreesRadians(row.className);
        ASSERT_NE(set, nullptr);
        EXPECT_EQ(set->typeName(), CString(row.className));
        EXPECT_EQ(set->optionValues()[Generator::kConversionOption], row.conversion);
        // Questions built before the panel was ever made go the variant's way.
        threadSrand(4);
        for (int i = 0; i < 20; ++i) {
            ASSERT_NE(set->generateQuestion(), nullptr);
            EXPECT_EQ(set->toDegrees(), row.conversion == 1);
        }
        // The panel opens with the variant's direction selected.
        auto* panel = dynamic_cast<MDegreesAndRadiansOptionsZPC*>(set->optionsPanel());
        ASSERT_NE(panel, nullptr);
        set->pushOptions();
        panel->updateData(false);
        for (size_t i = 0; i < MDegreesAndRadiansOptionValues::kConversionCount; ++i) {
            const char* name = MDegreesAndRadiansOptionsZPC::conversionControlNames()[i];
            const auto* button = panel->findChild<QRadioButton*>(QLatin1String(name));
            ASSERT_NE(button, nullptr);
            EXPECT_EQ(button->isChecked(), int(i) == row.conversion);
        }
        // Its record is the base's with the direction it holds.
        std::unique_ptr<Generator> fresh = createDegreesRadians(row.className);
        Values values = kDefaults;
        values[Generator::kConversionOption] = row.conversion;
        std::unique_ptr<Generator> base = degreesRadiansSet(values);
        EXPECT_EQ(serializedBytes(*fresh), serializedBytes(*base));
    }
}

// A document keeps a variant as the variant, with the options it was saved
// with even when they left the preset; a worker's copy is the variant too.
TEST(DegreesAndRadiansGeneratorTest, ADocumentReopensAVariantSetAsTheVariant)
{
    for (const VariantRow& row : kDegreesRadiansVariants) {
        for (int conversion : {0, 1, 2}) {
            SCOPED_TRACE(testing::Message() << row.className << " " << conversion);
            std::unique_ptr<Generator> set = createDegreesRadians(row.className);
            ASSERT_NE(set, nullptr);
            const CRuntimeClass* record = set->runtimeClass();
            ASSERT_TRUE(set->setOptionValues({1, conversion, 0, 1}));
            set->pushOptions();
            for (int i = 0; i < 6 && set->questionCount() < 3; ++i) {
                std::unique_ptr<MExpQuestion> question = set->makeQuestion();
                set->addQuestion(question);
            }
            ASSERT_EQ(set->questionCount(), 3);
            const QByteArray stored = set->toByteArray();
            const QByteArray object = storeToBytes([&](CArchive& ar) { ar.writeObject(set.get()); });
            EXPECT_TRUE(object.contains(QByteArray(row.className)));
            EXPECT_FALSE(object.contains(QByteArray("MDegreesAndRadiansGeneratorZPC")));

            MDocument document;
            document.appendSet(std::move(set));
            QByteArray image;
            ASSERT_TRUE(document.saveToBytes(image));
            MDocument reopened;
            ASSERT_TRUE(reopened.loadFromBytes(image));
            ASSERT_EQ(reopened.setCount(), 1);
            auto* back = dynamic_cast<Generator*>(reopened.setAt(0));
            ASSERT_NE(back, nullptr);
            EXPECT_EQ(back->runtimeClass(), record);
            EXPECT_EQ(back->typeName(), CString(row.className));
            EXPECT_EQ(back->optionValues(), (Values{1, conversion, 0, 1}));
            EXPECT_EQ(back->toByteArray(), stored);
            EXPECT_EQ(back->liveOptions().m_nConversion, conversion);

            std::unique_ptr<CObject> clone(cloneObject(back));
            ASSERT_NE(clone, nullptr);
            EXPECT_EQ(clone->runtimeClass(), record);
        }
    }
}

} // namespace degreesradiansgeneratortest
