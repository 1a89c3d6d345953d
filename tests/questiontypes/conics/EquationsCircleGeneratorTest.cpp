/*
 * Tests the circle equation generator from its stored options through to the finished question.
 * Helpers set the options directly or build a saved record from them, and random draws are seeded
 * so that a run can be repeated. The tests cover refused records, distinct answer choices, tangent
 * lines, translations and wording. Where a test looks at the circle or the shift behind a
 * question, it reads them from the set right after the draw, because the next draw replaces them.
 */
#include "core/CArchive.h"
#include "core/MException.h"
#include "math/display/MMathList.h"
#include "model/MExpQuestion.h"
#include "platform/ThreadRandom.h"
#include "questiontypes/conics/MEquationsCircleZPCGenerator.h"
#include "questiontypes/conics/MEquationsCircleZPCOptions.h"
#include "support/ArchiveTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <set>

namespace equationscirclegeneratortest {

using Generator = MEquationsCircleZPCGenerator;
using Values = std::array<int, Generator::kOptionCount>;

// Saved order: multiple choice, given kind, answer form, whole numbers,
// centre at origin.
constexpr Values kDefaults = {0, 6, 0, 0, 0};

std::unique_ptr<Generator> circleEqSet(const Values& options)
{
    // EXPECT is used because the fatal ASSERT forms cannot stand in a function that returns a
    // value. The options go in before pushOptions is called.
    auto set = std::make_unique<Generator>();
    EXPECT_TRUE(set->setOptionValues(options));
    set->pushOptions();
    return set;
}

// Makes a saved record with options of the caller's choice, even ones out of range, without
// passing through setOptionValues.
QByteArray circleEqRecord(const Values& options, int schema = 1)
{
    Generator source;
    const QByteArray own = source.settingsFingerprint();
    const QByteArray record = serializedBytes(source);
    // Relies on the settings being the last part of a serialized set and as long as its
    // fingerprint. That tail is cut off and replaced by the schema number and the five options, so
    // a change in the saved layout must be followed here.
    return record.left(record.size() - own.size()) + storeToBytes([&](CArchive& ar) {
               ar.writeInt(schema);
               for (int value : options)
                   ar.writeInt(value);
           });
}

QString circleEqTyped(const MMathList& list)
{
    return list.typedText().toQString();
}

double circleEqNumber(const MExpression& e)
{
    // Starts as NaN, so if evaluate writes nothing the result equals no number, zero included.
    double v = NAN;
    e.evaluate(&v);
    return v;
}

TEST(EquationsCircleGeneratorTest, LoadingRefusesEveryOptionOutOfItsRangeAndANewerSchema)
{
    // The highest accepted value of each option, in saved order. One option at a time is put just
    // outside its range while the others keep their defaults: the given kind, for example, is
    // tried with -1 and 15.
    constexpr Values maximum = {1, 14, 1, 1, 1};
    for (size_t i = 0; i < maximum.size(); ++i) {
        for (int bad : {-1, maximum[i] + 1}) {
            Values values = kDefaults;
            values[i] = bad;
            Generator set;
            // Taken before the load, so that the comparison below shows a refused record leaves
            // the set's settings as they were.
            const QByteArray before = set.settingsFingerprint();
            QByteArray bytes = circleEqRecord(values);
            CArchive ar(&bytes, CArchive::Load);
            EXPECT_THROW(set.serialize(ar), MArchiveValueOutOfRange) << i << " " << bad;
            EXPECT_EQ(set.settingsFingerprint(), before) << i;
        }
    }
    Generator set;
    // The options are all valid here, which leaves the schema number 2 as the only reason to
    // refuse.
    QByteArray newer = circleEqRecord(kDefaults, 2);
    CArchive newerArchive(&newer, CArchive::Load);
    EXPECT_THROW(set.serialize(newerArchive), MException);
    EXPECT_EQ(set.optionValues(), kDefaults);
}

TEST(EquationsCircleGeneratorTest, EveryKindBuildsFiveDistinctChoicesInBothForms)
{
    for (int kind = 0; kind < MEquationsCircleZPCOptionValues::kGivenCount; ++kind) {
        for (int form : {0, 1}) {
            // The leading 1 turns multiple choice on, which the comparison of choices below
            // depends on.
            auto set = circleEqSet({1, kind, form, 0, 0});
            // The seed depends on the kind but not on the form, so both forms of a kind start from
            // the same random sequence.
            threadSrand(uint32_t(31 + kind));
            for (int i = 0; i < 4; ++i) {
                std::unique_ptr<MExpQuestion> question = set->generateQuestion();
                ASSERT_NE(question, nullptr) << "kind " << kind << " form " << form;
                EXPECT_EQ(question->spaceAfter(), Generator::kSpacing);
                // Equal texts collapse into one entry, so the size reaches kChoiceCount only when
                // every choice reads differently.
                std::set<QString> texts;
                for (int c = 0; c < Generator::kChoiceCount; ++c)
                    texts.insert(circleEqTyped(*question->choice(c)));
                EXPECT_EQ(texts.size(), size_t(Generator::kChoiceCount)) << kind;
            }
        }
    }
}

TEST(EquationsCircleGeneratorTest, AStoredTangentSetAtTheOriginIgnoresTheOriginAndEnds)
{
    // The panel never makes it; a stored set may hold it. Every circle at
    // the origin would fail the tangent lines, so the option is ignored.
    auto set = circleEqSet({1, 11, 0, 0, 1});
    threadSrand(5);
    for (int i = 0; i < 10; ++i) {
        std::unique_ptr<MExpQuestion> question = set->generateQuestion();
        ASSERT_NE(question, nullptr);
        const MOrderedPair c = set->circle().centre();
        // Only a centre with both coordinates zero fails. One that lies on a single axis, such as
        // (0, 4), is fine.
        EXPECT_FALSE(circleEqNumber(c.x) == 0 && circleEqNumber(c.y) == 0);
    }
}

TEST(EquationsCircleGeneratorTest, TangentLinesNameTheAxesAndCountTwoOnAnAxisElseThree)
{
    auto set = circleEqSet({0, 11, 0, 0, 0});
    int onAxis = 0;
    int offAxis = 0;
    threadSrand(17);
    // Draws until centres on an axis and centres off the axes have each come up three times, with
    // 200 draws as the limit so that the loop ends in any case.
    for (int i = 0; i < 200 && (onAxis < 3 || offAxis < 3); ++i) {
        ASSERT_TRUE(set->drawProblem());
        const MOrderedPair c = set->circle().centre();
        // A centre counts as on an axis when either coordinate is zero.
        const bool axis = circleEqNumber(c.x) == 0 || circleEqNumber(c.y) == 0;
        const QString text = circleEqTyped(set->tangentText());
        ASSERT_TRUE(text.startsWith(QStringLiteral("Tangent to "))) << text.toStdString();
        // Commas tell how many lines are listed: two read "A and B" with no comma, three read "A,
        // B, and C" with two.
        const int commas = int(text.count(QStringLiteral(", ")));
        if (axis) {
            ++onAxis;
            EXPECT_EQ(commas, 0) << text.toStdString();
            EXPECT_TRUE(text.contains(QStringLiteral(" and "))) << text.toStdString();
        } else {
            ++offAxis;
            EXPECT_EQ(commas, 2) << text.toStdString();
            EXPECT_TRUE(text.contains(QStringLiteral(", and "))) << text.toStdString();
        }
    }
    EXPECT_GE(onAxis + offAxis, 6);
}

TEST(EquationsCircleGeneratorTest, ATranslationIsNeverZeroAndEntersTheSignature)
{
    auto set = circleEqSet({0, 3, 0, 0, 0});
    threadSrand(9);
    for (int i = 0; i < 60; ++i) {
        std::unique_ptr<MExpQuestion> question = set->generateQuestion();
        ASSERT_NE(question, nullptr);
        // A shift along one axis only is allowed, so just the pair (0, 0) is ruled out.
        EXPECT_FALSE(set->shiftX() == 0 && set->shiftY() == 0);
        EXPECT_LE(std::abs(set->shiftX()), 5);
        EXPECT_LE(std::abs(set->shiftY()), 5);
        // Both shifts are packed into one number: (3, -2) gives 298 and (-2, 3) gives -197. As
        // neither part goes beyond 5 either way, two different shifts cannot give the same value.
        EXPECT_EQ(question->signature()[5], 100 * set->shiftX() + set->shiftY());
    }
}

TEST(EquationsCircleGeneratorTest, TextsNameTheFormAndThePanelsKind)
{
    // Given kind 2 with answer form 1, the general conic form. All the texts below follow from
    // these two options.
    auto set = circleEqSet({0, 2, 1, 0, 0});
    threadSrand(2);
    std::unique_ptr<MExpQuestion> question = set->generateQuestion();
    ASSERT_NE(question, nullptr);
    // The comparison is exact, down to the space after the colon. A question speaks of "the
    // circle", while the directions for the whole set speak of "each circle".
    EXPECT_EQ(question->questionText(), CString("Write the general conic form equation of the circle described: "));
    EXPECT_EQ(set->effectiveDirections(),
              CString("Use the information provided to write the general conic form equation of each circle."));
    // The description joins the answer form and the given kind, here "Any Equation".
    EXPECT_EQ(set->description(), CString("Circles: Finding General Conic Form Given Any Equation"));
}

} // namespace equationscirclegeneratortest
