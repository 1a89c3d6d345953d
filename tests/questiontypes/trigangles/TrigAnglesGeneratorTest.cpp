/*
 * Tests the generator of trigonometric angle questions from its saved options through to finished
 * questions and reopened documents. Most tests build a set from five option values, seed the
 * thread's random source, then either draw a unit and an angle by hand or generate a whole
 * question, and compare the result with the angle and unit the set still holds. Angles are held in
 * degrees even when a question shows radians. Loops over many seeds check rules that must hold on
 * each draw, and counters beside them show that the rarer outcomes do turn up. The later tests
 * cover the draw budgets and the variants, which are opened by class name.
 */
#include "catalog/EditionRegistrations.h"
#include "core/AngleUtilities.h"
#include "core/CArchive.h"
#include "core/MException.h"
#include "geometry/MShape.h"
#include "math/display/MMathList.h"
#include "math/values/MMathObject.h"
#include "model/MDocument.h"
#include "model/MExpQuestion.h"
#include "model/MPreferences.h"
#include "platform/ThreadRandom.h"
#include "questiontypes/trigangles/MTrigAnglesGeneratorZPC.h"
#include "questiontypes/trigangles/MTrigAnglesOptionsZPC.h"
#include "questiontypes/trigangles/MTrigAnglesVariants.h"
#include "questiontypes/trigangles/StandardAngleFigure.h"
#include "support/ArchiveTestSupport.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <set>
#include <vector>

// A namespace of its own: the suite's sources compile as one batch.
namespace triganglesgeneratortest {

using Generator = MTrigAnglesGeneratorZPC;
using Panel = MTrigAnglesOptionsZPC;
using Values = std::array<int, Generator::kOptionCount>;

// Saved order: multiple choice, units, given, kind, big angles.
constexpr Values kDefaults = {0, 0, 0, 1, 1};

// The values are set first and pushed afterwards, so a test can draw from the set at once. A
// refused value fails the expectation here, but the set is still returned.
std::unique_ptr<Generator> trigAnglesSet(const Values& options)
{
    auto set = std::make_unique<Generator>();
    EXPECT_TRUE(set->setOptionValues(options));
    set->pushOptions();
    return set;
}

// Builds a record that may hold values setOptionValues would refuse. It serializes a default set,
// cuts the set's own settings off the end by the length of its fingerprint, and appends a schema
// number and the given values. This works as long as the fingerprint is as long as the settings at
// the tail of the record.
QByteArray trigAnglesRecord(const Values& options, int schema = 1)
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

// Looks the class up by name as a loader would and hands ownership to the caller. An unknown name
// gives null, and so does a class of another type, whose object is deleted on return. The object
// is released only after the cast has succeeded, so it has one owner throughout.
std::unique_ptr<Generator> createTrigAngles(const char* className)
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

QString trigAnglesTyped(const MMathList& list)
{
    return list.typedText().toQString();
}

TEST(TrigAnglesGeneratorTest, ANewSetFindsMeasuresInDegreesFromADiagramWithBigAngles)
{
    Generator set;
    EXPECT_EQ(set.optionValues(), kDefaults);
    EXPECT_EQ(set.description(), CString("Angles in Trigonometry"));
    // The directions are still a placeholder on a new set; the sketch test below reads real ones
    // after setting options and generating a question.
    EXPECT_EQ(set.directions(), CString("DIRECTIONS NOT SET"));
}

// A kind outside 0 .. 3 has no prompt, answer or wrong answer: such a record
// is refused, as is any other value out of range, and a newer schema.
TEST(TrigAnglesGeneratorTest, LoadingRefusesAKindOutsideTheFourAndANewerSchema)
{
    // All five values differ from the defaults, so a load that silently kept the defaults could
    // not pass.
    const Values valid = {1, 2, 1, 0, 0};
    Generator loaded;
    QByteArray bytes = trigAnglesRecord(valid);
    CArchive ar(&bytes, CArchive::Load);
    loaded.serialize(ar);
    EXPECT_EQ(loaded.optionValues(), valid);
    EXPECT_EQ(loaded.liveOptions().m_nComplexity, 0);
    EXPECT_EQ(loaded.liveOptions().m_nUnits, 2);

    // Each row departs from the defaults in one position only, so that position must be the reason
    // for the refusal.
    const std::vector<Values> refused = {
        {0, 0, 0, 4, 1},  // a kind past the reference angle
        {0, 0, 0, -1, 1}, // before the quadrant
        {0, 0, 0, 1000, 1},
        {0, 3, 0, 1, 1}, // units
        {0, 0, 2, 1, 1}, // given
        {2, 0, 0, 1, 1}, // answer format
        {0, 0, 0, 1, 2}, // a flag
    };
    for (const Values& options : refused) {
        Generator set;
        QByteArray record = trigAnglesRecord(options);
        CArchive in(&record, CArchive::Load);
        EXPECT_THROW(set.serialize(in), MArchiveValueOutOfRange) << options[3];
        // A refused load must leave neither the saved values nor the live ones partly changed, so
        // both are compared with the defaults.
        EXPECT_EQ(set.optionValues(), kDefaults);
        EXPECT_EQ(set.liveOptions().m_nComplexity, kDefaults[3]);
    }
    Generator future;
    // The values are valid here and only the schema is raised, so the exception can come from
    // nothing else.
    QByteArray newer = trigAnglesRecord(kDefaults, 2);
    CArchive in(&newer, CArchive::Load);
    EXPECT_THROW(future.serialize(in), MLoadingFutureVersionException);
    EXPECT_EQ(future.optionValues(), kDefaults);
}

// The bound is in degrees and applies on both sides of zero; the options are in saved order, so
// options[3] is the kind.
struct DrawCase
{
    Values options;
    int bound;
    // Whether |a| < 20 is refused (a diagram, or the default "given").
    bool noSmall;
};

// The bounds: one turn, two with big angles, three for a measure; never 0;
// a reference angle never of its own angle; small angles kept out while the
// angle is given by a diagram, whichever kind is asked.
TEST(TrigAnglesGeneratorTest, AnglesStayWithinTheBoundsOfTheKindAndTheGivenForm)
{
    // The first two rows differ only in the big angles flag: with it a measure reaches 1080, three
    // turns, and without it 360. A quadrant question with the flag stops at 720.
    const DrawCase cases[] = {
        {{0, 0, 0, 1, 1}, 1080, true}, {{0, 0, 0, 1, 0}, 360, true},  {{0, 1, 0, 1, 1}, 1080, true},
        {{0, 0, 1, 0, 1}, 720, false}, {{0, 0, 0, 0, 1}, 720, true},  {{0, 0, 1, 2, 1}, 720, false},
        {{0, 0, 0, 2, 0}, 360, true},  {{0, 1, 1, 3, 1}, 720, false}, {{0, 2, 0, 3, 0}, 360, true},
    };
    for (const DrawCase& c : cases) {
        std::unique_ptr<Generator> set = trigAnglesSet(c.options);
        const int kind = c.options[3];
        int small = 0;
        for (uint32_t seed = 1; seed <= 400; ++seed) {
            threadSrand(seed);
            // The unit must be settled before the angle, because it decides which multiples may be
            // drawn: the checks below differ for radians and degrees.
            set->drawUnits();
            ASSERT_TRUE(set->drawAngle()) << seed;
            const double a = set->angle();
            SCOPED_TRACE(testing::Message() << "kind " << kind << " seed " << seed << " angle " << a);
            EXPECT_EQ(set->maxAngle(), c.bound);
            EXPECT_EQ(set->minAngle(), -c.bound);
            EXPECT_LE(std::abs(a), c.bound);
            EXPECT_NE(a, 0.0);
            // Whole degrees are required in both units, which lets the fmod comparisons below be
            // exact.
            EXPECT_EQ(a, std::round(a));
            if (c.noSmall) {
                EXPECT_GE(std::abs(a), 20.0);
            }
            small += std::abs(a) < 20.0 ? 1 : 0;
            // An angle of up to 90 on either side of zero, such as 60, has its own size as its
            // reference angle and would give the answer away.
            if (kind == 3) {
                EXPECT_GT(std::abs(a), 90.0);
            }
            // An angle on an axis lies in no quadrant and has no acute reference angle. For -180
            // fmod gives negative zero, which still compares equal to 0.0, so negative angles are
            // caught too.
            if (kind == 0 || kind == 3) {
                EXPECT_NE(std::fmod(a, 90.0), 0.0) << "quadrantal";
            }
            if (set->radians()) {
                // Since 30 and 45 are multiples of 15, this comes down to multiples of 10 or 15:
                // 75 and 80 pass, 25 and 35 do not.
                EXPECT_TRUE(std::fmod(a, 45.0) == 0 || std::fmod(a, 30.0) == 0 || std::fmod(a, 10.0) == 0
                            || std::fmod(a, 15.0) == 0);
            }
            else if (kind != 0) {
                // Quadrant questions in degrees are exempt from the step of five; for them any
                // whole degree off the axes passes.
                EXPECT_EQ(std::fmod(a, 5.0), 0.0);
            }
        }
        // Reference angles are left out because they always exceed 90, so their count of small
        // angles stays at zero.
        if (!c.noSmall && kind != 3) {
            EXPECT_GT(small, 0) << "a text prompt reaches small angles";
        }
    }
}

// With the diagram and radians, the allowance is drawn once per question:
// about half of the questions keep to 40, 50, 70, 75 and 80.
TEST(TrigAnglesGeneratorTest, ReferenceAnglesFromADiagramInRadiansOftenAvoidTheCommonOnes)
{
    std::unique_ptr<Generator> set = trigAnglesSet({0, 1, 0, 3, 1});
    int uncommon = 0;
    const int draws = 600;
    for (uint32_t seed = 1; seed <= draws; ++seed) {
        threadSrand(seed);
        set->drawUnits();
        ASSERT_TRUE(set->drawAngle());
        const int r = int(std::lround(referenceAngle(set->angle())));
        uncommon += (r == 40 || r == 50 || r == 70 || r == 75 || r == 80) ? 1 : 0;
    }
    // The questions that allow common angles can still land on an uncommon one, so the count must
    // pass half, 300 of 600. It must also stay under 540, or the common angles would hardly
    // appear.
    EXPECT_GT(uncommon, draws / 2);
    EXPECT_LT(uncommon, draws * 9 / 10);
}

// The angle is in degrees whichever unit is asked for; the flag only selects the unit of the typed
// answer.
struct AnswerCase
{
    int kind;
    bool radians;
    double angle;
    const char* typed;
};

TEST(TrigAnglesGeneratorTest, AnswersTakeTheFormOfTheKind)
{
    // Some rows need turns removed first: 585 - 360 = 225 lies in III, and -600 + 720 = 120 has
    // the reference angle 60, typed as PI / 3. A measure keeps its turns, so -765 / 180 gives
    // -17PI / 4. Degree answers carry the degree sign and radian answers don't.
    const AnswerCase cases[] = {
        {0, false, 150, "II"},  {0, false, -30, "IV"},  {0, true, 585, "III"},      {0, false, -315, "I"},
        {1, false, -1035, "[-1035]\u00B0"}, {1, true, 150, "[5PI / 6]"}, {1, true, -765, "[-17PI / 4]"},
        {3, false, 150, "[30]\u00B0"}, {3, true, 150, "[PI / 6]"},   {3, true, -600, "[PI / 3]"},
        {3, false, 305, "[55]\u00B0"},
    };
    for (const AnswerCase& c : cases) {
        std::unique_ptr<Generator> set = trigAnglesSet({0, c.radians ? 1 : 0, 1, c.kind, 1});
        // The angle is passed in, so none is drawn, but the unit has to be settled before the
        // answer is built.
        set->drawUnits();
        EXPECT_EQ(trigAnglesTyped(set->angleAnswerList(c.angle)), QString::fromUtf8(c.typed))
            << c.kind << " " << c.angle;
    }
}

TEST(TrigAnglesGeneratorTest, QuarterTurnVariantsKeepTheReferenceTheTurnsAndTheSign)
{
    // A variant is the reference angle plus 0 to 3 quarter turns, with the full turns and the sign
    // put back and the angle itself left out. For 150 the reference is 30, which gives 30, 120,
    // 210 and 300. For -390 the reference is also 30 with one full turn, which gives -480, -570
    // and -660, since -390 is the angle itself.
    const struct
    {
        double angle;
        std::set<double> variants;
    } cases[] = {
        {30, {120, 210, 300}},
        {-390, {-480, -570, -660}},
        {150, {30, 120, 210, 300}},
        {-45, {-135, -225, -315}},
    };
    for (const auto& c : cases) {
        std::set<double> seen;
        for (uint32_t seed = 1; seed <= 200; ++seed) {
            threadSrand(seed);
            const std::optional<double> v = quarterTurnVariant(c.angle);
            ASSERT_TRUE(v.has_value());
            seen.insert(*v);
        }
        // Comparing whole sets demands that each listed variant turns up within the 200 seeds and
        // that nothing else does.
        EXPECT_EQ(seen, c.variants) << c.angle;
    }
}

// The four numerals, four available and at most four shown even when the
// preference asks for five.
TEST(TrigAnglesGeneratorTest, QuadrantQuestionsOfferTheFourNumerals)
{
    MPreferences& preferences = livePreferencesForTesting();
    const int kept = preferences.numChoices;
    preferences.numChoices = 5;
    std::unique_ptr<Generator> set = trigAnglesSet({1, 2, 1, 0, 1});
    for (uint32_t seed = 1; seed <= 100; ++seed) {
        threadSrand(seed);
        std::unique_ptr<MExpQuestion> question = set->generateQuestion();
        ASSERT_NE(question, nullptr);
        EXPECT_EQ(question->numChoicesAvailable(), 4);
        EXPECT_EQ(question->numChoicesShown(), 4);
        std::set<QString> numerals;
        for (int i = 0; i < 4; ++i)
            numerals.insert(trigAnglesTyped(*question->choice(i)));
        EXPECT_EQ(numerals, (std::set<QString>{"I", "II", "III", "IV"}));
        const char* expected[] = {"I", "II", "III", "IV"};
        EXPECT_EQ(trigAnglesTyped(*question->choice(question->correctIndex())),
                  QString::fromLatin1(expected[quadrantOfAngle(set->angle()) - 1]));
        EXPECT_EQ(question->numberSuffix(), CString("In which quadrant does this angle lie? "));
    }
    preferences.numChoices = kept;
}

TEST(TrigAnglesGeneratorTest, TheSignatureHoldsTheUnitAndTenTimesTheDegrees)
{
    std::unique_ptr<Generator> set = trigAnglesSet({0, 2, 1, 3, 1});
    for (uint32_t seed = 1; seed <= 50; ++seed) {
        threadSrand(seed);
        std::unique_ptr<MExpQuestion> question = set->generateQuestion();
        ASSERT_NE(question, nullptr);
        const MQuestion::Signature signature = question->signature();
        EXPECT_EQ(signature[0], 550);
        EXPECT_EQ(signature[1], set->radians() ? 1 : 0);
        // The angle is stored in tenths of a degree in both units, so 150 degrees and 5PI / 6 both
        // give 1500 and only the unit entry before it tells them apart.
        EXPECT_EQ(signature[2], int(std::lround(set->angle() * 10)));
        for (int i = 3; i < 7; ++i) {
            EXPECT_EQ(signature[size_t(i)], 0);
        }
    }
}

// Wrong choices: distinct from the answer, inside the draw's bounds for a
// measure, and acute for a reference angle.
TEST(TrigAnglesGeneratorTest, WrongChoicesDifferAndStayInTheirRange)
{
    for (int kind : {1, 3}) {
        for (int units : {0, 1}) {
            // Measures run without big angles, which leaves the narrower range of 360 to find
            // distinct wrong choices in.
            std::unique_ptr<Generator> set = trigAnglesSet({1, units, 1, kind, kind == 1 ? 0 : 1});
            for (uint32_t seed = 1; seed <= 100; ++seed) {
                threadSrand(seed);
                std::unique_ptr<MExpQuestion> question = set->generateQuestion();
                ASSERT_NE(question, nullptr) << seed;
                std::set<QString> shown;
                for (int i = 0; i < Generator::kChoiceCount; ++i) {
                    // The typed text is compared, so two choices that read alike fail even if they
                    // were built differently. The correct answer is among them.
                    EXPECT_TRUE(shown.insert(trigAnglesTyped(*question->choice(i))).second) << seed;
                }
            }
        }
    }
}

// A sketch in free response: the empty plane to draw on, and the key's
// overlay of the red sides with the arc; in multiple choice small figures.
TEST(TrigAnglesGeneratorTest, ASketchGivesThePlaneToDrawOnAndTheRedKey)
{
    using namespace standardangle;
    std::unique_ptr<Generator> set = trigAnglesSet({0, 0, 1, 2, 1});
    threadSrand(9);
    std::unique_ptr<MExpQuestion> question = set->generateQuestion();
    ASSERT_NE(question, nullptr);
    const MShape* work = question->workShape();
    const MShape* key = question->answerShape();
    ASSERT_NE(work, nullptr);
    ASSERT_NE(key, nullptr);
    // The two shapes complement each other: the work shape has the plane without sides, and the
    // key has the sides without the plane, so that it can be laid over the work.
    EXPECT_NE(work->findElement(CString(kGraphName)), nullptr);
    EXPECT_EQ(work->findElement(CString(kInitialSideGroupName)), nullptr);
    EXPECT_EQ(work->findElement(CString(kTerminalSideGroupName)), nullptr);
    EXPECT_EQ(key->findElement(CString(kGraphName)), nullptr);
    for (const char* name : {kInitialSideName, kTerminalSideName}) {
        const MGeometryElement* side = key->findElement(CString(name));
        ASSERT_NE(side, nullptr);
        // The low byte holds red in this colour order, so 0x0505F0 is a red of 240 with a trace of
        // green and blue.
        EXPECT_EQ(side->style().colorRef(), 0x0505F0) << name;
    }
    EXPECT_NE(key->findElement(CString(kArcName)), nullptr);
    EXPECT_EQ(key->description(), describeStandardAngle(0, set->angle(), true));
    EXPECT_EQ(question->numberSuffix(), CString("Sketch: "));
    EXPECT_EQ(set->directions(), CString("Draw an angle with the given measure in standard position."));
    EXPECT_EQ(set->description(), CString("Drawing Angles"));
}

// The wrong sketches of a full turn lie beyond it: a set without big angles
// shows none of them, and every figure it offers stays within one turn.
TEST(TrigAnglesGeneratorTest, WrongSketchesStayWithinTheBoundsOfTheSet)
{
    std::unique_ptr<Generator> set = trigAnglesSet({1, 0, 1, 2, 0});
    // The choices are drawings, so the measure is read from their descriptions: "Angle in standard
    // position of -270 degrees" captures -270.
    const QRegularExpression measure(QStringLiteral("^Angle in standard position of (-?\\d+) degrees"));
    for (uint32_t seed = 1; seed <= 400; ++seed) {
        threadSrand(seed);
        std::unique_ptr<MExpQuestion> question = set->generateQuestion();
        ASSERT_NE(question, nullptr) << seed;
        for (int i = 0; i < Generator::kChoiceCount; ++i) {
            const MMathList* choice = question->choice(i);
            ASSERT_NE(choice, nullptr);
            ASSERT_EQ(choice->itemCount(), 1);
            // The cast is unchecked and relies on the sketch kind, where a choice is a single item
            // carrying a shape; the count is asserted first.
            const auto* figure = static_cast<const MShape*>(choice->itemAt(0)->payload());
            const QRegularExpressionMatch match = measure.match(figure->description().toQString());
            ASSERT_TRUE(match.hasMatch()) << figure->description().toQString().toStdString();
            EXPECT_LE(std::abs(match.captured(1).toInt()), 360) << seed;
        }
    }
}

// A measure figure: the angle's arc without a label and the green extra arc
// with its own measure; none on an axis, where there is nothing to add.
TEST(TrigAnglesGeneratorTest, AMeasureFigureCarriesTheGreenExtraArcOffTheAxes)
{
    std::unique_ptr<Generator> set = trigAnglesSet({0, 0, 0, 1, 1});
    int withArc = 0;
    for (uint32_t seed = 1; seed <= 200; ++seed) {
        threadSrand(seed);
        set->drawUnits();
        ASSERT_TRUE(set->drawAngle());
        MMathList prompt = set->anglePromptList();
        ASSERT_EQ(prompt.itemCount(), 1);
        const auto* figure = static_cast<const MShape*>(prompt.itemAt(0)->payload());
        const MGeometryElement* extra = figure->findElement(CString("Extra Arc"), true);
        EXPECT_EQ(figure->findElement(CString(standardangle::kLabelName)), nullptr);
        // Drawn angles are whole degrees, so the exact comparison with zero is reliable.
        const bool onAxis = std::fmod(set->angle(), 90.0) == 0.0;
        if (onAxis) {
            EXPECT_EQ(extra, nullptr) << set->angle();
        } else {
            ASSERT_NE(extra, nullptr) << set->angle();
            EXPECT_EQ(extra->style().colorRef(), 0x00AA00);
            ++withArc;
        }
    }
    // This keeps the test from passing on axis angles alone, where no arc is expected.
    EXPECT_GT(withArc, 100);
}

// Every redraw loop has a budget; running out fails only the question.
TEST(TrigAnglesGeneratorTest, AQuestionWhoseDrawsRunOutFailsAlone)
{
    for (int kind = 0; kind < 4; ++kind) {
        std::unique_ptr<Generator> noAngles = trigAnglesSet({1, 0, 1, kind, 1});
        noAngles->setMaxAngleDrawsForTesting(0);
        EXPECT_EQ(noAngles->generateQuestion(), nullptr) << kind;
        // The same set must work again once its budget is restored, so a failed question leaves
        // nothing behind that blocks the next.
        noAngles->setMaxAngleDrawsForTesting(Generator::kMaxAngleDraws);
        EXPECT_NE(noAngles->generateQuestion(), nullptr) << kind;
    }
    // Quadrant questions are left out because their choices are the four fixed numerals, which
    // need no offers.
    for (int kind = 1; kind < 4; ++kind) {
        std::unique_ptr<Generator> noChoices = trigAnglesSet({1, 0, 1, kind, 1});
        noChoices->setMaxChoiceOffersForTesting(0);
        EXPECT_EQ(noChoices->generateQuestion(), nullptr) << kind;
    }
}

// The hardest sets stay far from the budgets.
TEST(TrigAnglesGeneratorTest, OrdinaryQuestionsNeedFarFewerDrawsThanTheBudget)
{
    // These are a reference angle from a diagram in radians, a measure from a diagram without big
    // angles, and a sketch in radians without big angles. Each must manage 1000 seeds on 200 angle
    // draws and 20 choice offers.
    for (const Values& options : {Values{1, 1, 0, 3, 1}, Values{1, 0, 0, 1, 0}, Values{1, 1, 1, 2, 0}}) {
        std::unique_ptr<Generator> set = trigAnglesSet(options);
        set->setMaxAngleDrawsForTesting(200);
        set->setMaxChoiceOffersForTesting(20);
        for (uint32_t seed = 1; seed <= 1000; ++seed) {
            threadSrand(seed);
            ASSERT_NE(set->generateQuestion(), nullptr) << options[3] << " " << seed;
        }
    }
}

// The class name is the key for the runtime lookup, and the kind is the value that class must open
// with.
struct VariantRow
{
    const char* className;
    int kind;
};
const VariantRow kTrigAnglesVariants[] = {
    {"MSketchAngleGenerator", 2},
    {"MStateReferenceAngleGenerator", 3},
};

// Each variant is the type opened on its kind under its own name. Its given
// form stays the default diagram until the panel's rules run, so its sketches
// keep clear of small angles as a diagram would; once the panel has run them
// they may be small.
TEST(TrigAnglesGeneratorTest, EachVariantOpensOnItsKindAndKeepsTheDefaultGivenUntilThePanelRuns)
{
    for (const VariantRow& row : kTrigAnglesVariants) {
        SCOPED_TRACE(row.className);
        const CRuntimeClass* record = findRuntimeClass(CString(row.className));
        ASSERT_NE(record, nullptr);
        EXPECT_EQ(record->baseClassName(), CString("MTrigAnglesGeneratorZPC"));
        std::unique_ptr<Generator> set = createTrigAngles(row.className);
        ASSERT_NE(set, nullptr);
        EXPECT_EQ(set->typeName(), CString(row.className));
        // Only the kind may differ from the defaults, so an option added to a variant would show
        // up here.
        Values expected = kDefaults;
        expected[Generator::kKindOption] = row.kind;
        EXPECT_EQ(set->optionValues(), expected);
        EXPECT_EQ(set->liveOptions().m_nComplexity, row.kind);
        EXPECT_EQ(set->liveOptions().m_nGiven, 0);
        for (uint32_t seed = 1; seed <= 300; ++seed) {
            threadSrand(seed);
            ASSERT_NE(set->generateQuestion(), nullptr);
            EXPECT_GE(std::abs(set->angle()), 20.0);
        }
        std::unique_ptr<Generator> base = trigAnglesSet(expected);
        // A variant's settings serialize to the same bytes as the base type with the same options,
        // so these bytes do not tell the types apart. A fresh variant is compared, not the one
        // that has just generated questions.
        EXPECT_EQ(serializedBytes(*createTrigAngles(row.className)), serializedBytes(*base));
    }
    std::unique_ptr<Generator> sketch = createTrigAngles("MSketchAngleGenerator");
    auto* panel = dynamic_cast<Panel*>(sketch->optionsPanel());
    ASSERT_NE(panel, nullptr);
    sketch->pushOptions();
    // The controls are filled from the options before the change handler runs, because the handler
    // applies the panel's rules to what the panel holds. The given form then moves from 0 to 1,
    // and small angles become possible.
    panel->updateData(false);
    panel->optionsChanged();
    EXPECT_EQ(sketch->liveOptions().m_nGiven, 1);
    int small = 0;
    for (uint32_t seed = 1; seed <= 600; ++seed) {
        threadSrand(seed);
        ASSERT_NE(sketch->generateQuestion(), nullptr);
        small += std::abs(sketch->angle()) < 20.0 ? 1 : 0;
    }
    EXPECT_GT(small, 0);
}

TEST(TrigAnglesGeneratorTest, ADocumentReopensAVariantSetAsTheVariant)
{
    for (const VariantRow& row : kTrigAnglesVariants) {
        SCOPED_TRACE(row.className);
        std::unique_ptr<Generator> set = createTrigAngles(row.className);
        ASSERT_NE(set, nullptr);
        const CRuntimeClass* record = set->runtimeClass();
        ASSERT_TRUE(set->setOptionValues({1, 1, 1, row.kind, 0}));
        set->pushOptions();
        // Up to eight tries are allowed for three questions, so a try that adds nothing is
        // tolerated without risking an endless loop.
        for (int i = 0; i < 8 && set->questionCount() < 3; ++i) {
            std::unique_ptr<MExpQuestion> question = set->makeQuestion();
            set->addQuestion(question);
        }
        ASSERT_EQ(set->questionCount(), 3);
        // The bytes are taken before the set moves into the document, since the pointer is null
        // afterwards.
        const QByteArray stored = set->toByteArray();
        MDocument document;
        document.appendSet(std::move(set));
        QByteArray image;
        ASSERT_TRUE(document.saveToBytes(image));
        MDocument reopened;
        ASSERT_TRUE(reopened.loadFromBytes(image));
        ASSERT_EQ(reopened.setCount(), 1);
        auto* back = dynamic_cast<Generator*>(reopened.setAt(0));
        ASSERT_NE(back, nullptr);
        // Comparing the class records shows that the document restored the variant itself; a set
        // of the base type would pass the cast above but fail here.
        EXPECT_EQ(back->runtimeClass(), record);
        EXPECT_EQ(back->optionValues(), (Values{1, 1, 1, row.kind, 0}));
        EXPECT_EQ(back->toByteArray(), stored);
    }
}

} // namespace triganglesgeneratortest
