/*
 * Exercises the vector question generator from its saved bytes to the finished question. The
 * helpers build a set from twelve flags, or assemble a saved record by hand and load it. The tests
 * then compare option values and texts, draw many problems under fixed seeds, and inspect the
 * answers, choices and graph shapes. A set built from flags goes through setOptionValues and then
 * pushOptions; after that, the panel returned by options() steers the draws, and two tests write
 * to it directly to reach flags that the option rules would change. kind(), vector() and the
 * points are read after a draw, because they describe the problem just drawn.
 */
#include "catalog/EditionRegistrations.h"
#include "core/CArchive.h"
#include "core/MException.h"
#include "geometry/MLineSegment.h"
#include "geometry/MSimpleLineSegment.h"
#include "geometry/MShape.h"
#include "math/display/MMathList.h"
#include "math/values/MVector.h"
#include "model/MExpQuestion.h"
#include "platform/ThreadRandom.h"
#include "questiontypes/vectors/MVectorBasicsGenerator.h"
#include "questiontypes/vectors/MVectorBasicsOptions.h"
#include "questiontypes/vectors/MVectorBasicsVariants.h"
#include "support/ArchiveTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

// A namespace of its own: the suite's sources compile as one batch.
namespace vectorbasicsgeneratortest {

using Generator = MVectorBasicsGenerator;
using VB = MVectorBasicsOptionValues;
using Flags = std::array<int, VB::kFlagCount>;
using Values = std::array<int, Generator::kOptionCount>;

//                          pg mg gp gc gi gm fg fc fi fm fd sg
constexpr Flags kDefaults = {0, 0, 1, 1, 0, 0, 0, 1, 0, 1, 0, 0};

// Lays flags out the way optionValues() returns them: the answer format in slot 0 and flag i in
// slot i + 1. The points flag, index 2, therefore lands in slot 3. kOptionCount has to be at least
// kFlagCount + 1, or the last flag would be written past the end.
Values vectorBasicsValues(const Flags& flags, int format = 0)
{
    Values values{};
    values[0] = format;
    for (size_t i = 0; i < flags.size(); ++i)
        values[i + 1] = flags[i];
    return values;
}

// Returns a set whose panel already holds the flags. The check is an EXPECT because gtest's ASSERT
// macros return without a value and so cannot be used in a function that returns one.
std::unique_ptr<Generator> vectorBasicsSet(const Flags& flags)
{
    auto set = std::make_unique<Generator>();
    EXPECT_TRUE(set->setOptionValues(vectorBasicsValues(flags)));
    set->pushOptions();
    return set;
}

// The set's record with its own part replaced: the schema, the format int
// and the flag bytes as given.
QByteArray vectorBasicsRecord(int schema, int format, const std::array<uint8_t, VB::kFlagCount>& bytes)
{
    // A default set supplies everything that comes before the generator's own part.
    Generator source;
    const QByteArray own = source.settingsFingerprint();
    const QByteArray record = serializedBytes(source);
    // Only the length of the fingerprint is used: it is cut off the end of the full record and the
    // hand-written fields take its place. This relies on serialize() writing the generator's own
    // part last; data written after it would make the cut fall in the wrong spot.
    return record.left(record.size() - own.size()) + storeToBytes([&](CArchive& ar) {
               ar.writeInt(schema);
               ar.writeInt(format);
               for (uint8_t b : bytes)
                   ar.writeByte(b);
           });
}

void vectorBasicsLoad(Generator& set, const QByteArray& bytes)
{
    // CArchive takes a pointer to a buffer it may change, so the caller's const bytes are copied
    // first. Exceptions from serialize() pass through to the test.
    QByteArray copy = bytes;
    CArchive ar(&copy, CArchive::Load);
    set.serialize(ar);
}

// Round trip through real saved bytes. The format is set after the flags, and the expected slot 0
// is 1, the value that stands for multiple choice. Both optionValues() and liveOptions() are
// compared, so a load that filled only one of them would fail.
TEST(VectorBasicsGeneratorTest, TheRecordKeepsTheFormatAndTwelveFlagBytes)
{
    const Flags flags = {0, 0, 1, 0, 1, 0, 1, 0, 0, 1, 1, 1};
    auto set = vectorBasicsSet(flags);
    set->setAnswerFormat(MQuestion::kMultipleChoice);
    // The size is a lower bound of 20 bytes, which matches the fields that vectorBasicsRecord
    // writes.
    const QByteArray own = set->settingsFingerprint();
    // int32 schema, int32 format, twelve bytes.
    ASSERT_GE(own.size(), 4 + 4 + 12);
    Generator loaded;
    vectorBasicsLoad(loaded, serializedBytes(*set));
    EXPECT_EQ(loaded.optionValues(), vectorBasicsValues(flags, 1));
    EXPECT_EQ(loaded.liveOptions().m_flags, flags);
}

// The flag bytes are the valid defaults throughout, so the schema or the format is the only
// possible cause of a throw.
TEST(VectorBasicsGeneratorTest, LoadingRefusesANewerSchemaAndAFormatOutOfRange)
{
    auto set = vectorBasicsSet(kDefaults);
    const Values before = set->optionValues();
    std::array<uint8_t, VB::kFlagCount> bytes{};
    for (size_t i = 0; i < bytes.size(); ++i)
        bytes[i] = uint8_t(kDefaults[i]);
    EXPECT_THROW(vectorBasicsLoad(*set, vectorBasicsRecord(2, 0, bytes)), MLoadingFutureVersionException);
    // Formats 0 and 1 are accepted elsewhere in these tests; -1 and 2 are the nearest values on
    // either side of them, and 9 lies further out.
    for (int format : {-1, 2, 9})
        EXPECT_THROW(vectorBasicsLoad(*set, vectorBasicsRecord(1, format, bytes)), MArchiveValueOutOfRange) << format;
    // The same set took all four failed loads, so this also shows that a refused record leaves the
    // earlier option values in place.
    EXPECT_EQ(set->optionValues(), before);
}

// Stored bytes 7, 255 and 2 must all come back as 1, since flags are compared and used as 0 or 1.
// The flags chosen equal the defaults, which the option rules leave alone, so a difference here
// can only come from reading the bytes.
TEST(VectorBasicsGeneratorTest, AFlagByteReadsAsSetWhenNotZero)
{
    Generator set;
    //                                         pg mg gp  gc gi gm fg fc  fi fm fd sg
    const std::array<uint8_t, VB::kFlagCount> bytes = {0, 0, 7, 0, 0, 0, 0, 255, 0, 2, 0, 0};
    vectorBasicsLoad(set, vectorBasicsRecord(1, 0, bytes));
    EXPECT_EQ(set.optionValues(), vectorBasicsValues({0, 0, 1, 0, 0, 0, 0, 1, 0, 1, 0, 0}));
}

// Loading must apply the same rules as a click on the panel, because a record can hold a
// combination the panel would not allow. In the first row component form is both the only thing
// given and the only thing asked; the load drops it as given and turns the points on instead.
TEST(VectorBasicsGeneratorTest, ALoadedRecordGoesThroughThePanelsRules)
{
    struct Case
    {
        Flags stored;
        Flags taken;
    };
    const Case cases[] = {
        // Only the component form asked of component vectors: points given.
        {{0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 0}, {0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0}},
        // A blank graph without the graph asked.
        {{0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 1}, {0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0}},
        // Magnitude and angle given alone, magnitude and direction asked.
        {{0, 0, 0, 0, 0, 1, 0, 1, 0, 1, 1, 0}, {0, 0, 0, 0, 0, 1, 0, 1, 0, 0, 0, 0}},
        // Nothing given, nothing asked.
        {{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, {0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        Generator set;
        std::array<uint8_t, VB::kFlagCount> bytes{};
        for (size_t i = 0; i < bytes.size(); ++i)
            bytes[i] = uint8_t(c.stored[i]);
        vectorBasicsLoad(set, vectorBasicsRecord(1, 0, bytes));
        EXPECT_EQ(set.optionValues(), vectorBasicsValues(c.taken));
    }
}

// Checks the three texts as pure functions of the flags, with no generator involved. The first row
// both gives and asks for component form, and it is the one whose directions say "if not provided
// in the question"; the last row asks for nothing it gives and has no such words.
TEST(VectorBasicsGeneratorTest, TheTextsFollowTheFlags)
{
    struct Case
    {
        Flags flags;
        const char* label;
        const char* directions;
        const char* description;
    };
    const Case cases[] = {
        {kDefaults, "Write in component form, find magnitude:",
         "Find the following information for each vector, if not provided in the question:  Component form, "
         "magnitude.",
         "Vector: Component Form, Magnitude"},
        {{0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0}, "Write component form", "Write each vector in component form.",
         "Vector: Component Form"},
        {{0, 0, 1, 1, 0, 0, 1, 0, 0, 0, 0, 0}, "Sketch a graph", "Sketch a graph of each vector.",
         "Vector: Graphing"},
        {{0, 0, 1, 1, 0, 0, 1, 0, 0, 1, 1, 0}, "Sketch a graph, find the magnitude and angle",
         "Sketch a graph of each vector then find the magnitude and direction angle.",
         "Vector: Magnitude and Direction"},
        {{0, 0, 1, 0, 0, 0, 0, 0, 1, 1, 1, 0}, "Write as linear combination, magnitude and direction:",
         "Find the following information for each vector:  Linear combination, magnitude and direction angle.",
         "Vector: Linear Combination, Magnitude, Direction"},
    };
    for (const Case& c : cases) {
        const vectorbasics::Texts t = vectorbasics::questionTexts(c.flags);
        EXPECT_EQ(t.label, QString::fromUtf8(c.label));
        EXPECT_EQ(t.directions, QString::fromUtf8(c.directions));
        EXPECT_EQ(t.description, QString::fromUtf8(c.description));
    }
}

// Each row switches on a single given flag, so the kind of every draw is known in advance and the
// matching range checks can be applied to it. The fixed seed makes the 300 draws repeatable.
TEST(VectorBasicsGeneratorTest, TheDrawsStayInTheirRanges)
{
    struct Case
    {
        Flags flags;
        int kind;
    };
    const Case cases[] = {
        {{0, 0, 1, 0, 0, 0, 0, 1, 0, 1, 0, 0}, Generator::FromPoints},
        {{0, 0, 0, 0, 0, 1, 0, 1, 0, 0, 0, 0}, Generator::FromMagAngle},
        {{0, 0, 0, 1, 0, 0, 0, 0, 1, 1, 0, 0}, Generator::FromComponents},
        {{0, 0, 0, 0, 1, 0, 0, 1, 0, 1, 0, 0}, Generator::FromIJ},
    };
    for (const Case& c : cases) {
        auto set = vectorBasicsSet(c.flags);
        threadSrand(5);
        for (int i = 0; i < 300; ++i) {
            MMathList prompt, answer;
            ASSERT_TRUE(set->buildProblem(prompt, answer));
            ASSERT_EQ(set->kind(), c.kind);
            bool numeric = false;
            const MVector v = set->vector().toVector(numeric);
            ASSERT_TRUE(numeric);
            if (c.kind == Generator::FromPoints) {
                const MPoint p = set->initialPoint(), q = set->terminalPoint();
                // The two points must be at least 2 apart: (0, 0) and (1, 1), at about 1.41, would
                // fail.
                EXPECT_GE(std::hypot(q.x - p.x, q.y - p.y), 2.0);
                EXPECT_LE(std::max({std::abs(p.x), std::abs(p.y), std::abs(q.x), std::abs(q.y)}), 10.0);
                EXPECT_DOUBLE_EQ(v.x, q.x - p.x);
                EXPECT_DOUBLE_EQ(v.y, q.y - p.y);
            } else if (c.kind == Generator::FromMagAngle) {
                // The length is computed back from components that came from a sine and a cosine,
                // so it is compared with the nearest whole number within a tolerance rather than
                // exactly.
                const double m = v.length();
                EXPECT_NEAR(m, std::round(m), 1e-9);
                EXPECT_GE(std::round(m), 2);
                EXPECT_LE(std::round(m), 100);
                // Brings the angle into 0 to 360 whether or not it came back negative: -140
                // becomes 220, and 220 becomes 580 and then 220 again. The third-quadrant test
                // below needs this form.
                const double a = std::fmod(v.angle() + 360.0, 360.0);
                // Only approximate components narrow the third quadrant, to between 185 and 235
                // degrees; other angles are not restricted here.
                if (set->approximateComponents() && a > 180 && a < 270) {
                    EXPECT_GE(a, 185 - 1e-9);
                    EXPECT_LE(a, 235 + 1e-9);
                }
            } else {
                // Component and i-j questions are only required not to be the zero vector, which
                // has no direction to ask for.
                EXPECT_FALSE(v.x == 0 && v.y == 0);
            }
        }
    }
}

// The flags are written straight into the panel, because the rules would switch the points on and
// the fallback inside the draw itself would never be reached. options() is asked for after
// pushOptions().
TEST(VectorBasicsGeneratorTest, WithNoGivenFlagEveryQuestionGivesPoints)
{
    auto set = std::make_unique<Generator>();
    set->pushOptions();
    MVectorBasicsOptions* panel = set->options();
    ASSERT_NE(panel, nullptr);
    panel->m_flags = {0, 0, 0, 0, 0, 0, 0, 1, 0, 1, 0, 0};
    threadSrand(3);
    for (int i = 0; i < 50; ++i) {
        MMathList prompt, answer;
        set->buildProblem(prompt, answer);
        EXPECT_EQ(set->kind(), Generator::FromPoints);
    }
}

// All four given kinds are open and all finds but the graph are asked, so the number of answer
// lines shows exactly what was left out.
TEST(VectorBasicsGeneratorTest, AnAnswerNeverRepeatsWhatThePromptGives)
{
    // Every find asked: a kind lists exactly what it does not give.
    auto set = vectorBasicsSet({0, 0, 1, 1, 1, 1, 0, 1, 1, 1, 1, 0});
    threadSrand(9);
    // Indexed by kind, which runs from 1 to 4; slot 0 stays unused. The final loop makes sure that
    // 200 draws reached every kind, as otherwise the line counts would prove nothing for a missing
    // one.
    int seen[5] = {};
    for (int i = 0; i < 200; ++i) {
        MMathList prompt, answer;
        ASSERT_TRUE(set->buildProblem(prompt, answer));
        const int kind = set->kind();
        ++seen[kind];
        // Four things are asked: component form, linear combination, magnitude and direction.
        // Points give none of them, so 4 lines remain; magnitude and angle give two, leaving 2;
        // components or the i-j form give one, leaving 3.
        const int expected = kind == Generator::FromPoints ? 4 : kind == Generator::FromMagAngle ? 2 : 3;
        EXPECT_EQ(answer.lineCount(), expected) << "kind " << kind;
    }
    for (int kind = 1; kind <= 4; ++kind)
        EXPECT_GT(seen[kind], 0) << kind;
}

// For graph choices the wrong vector and the points it is drawn between must agree, or a picture
// would show a different vector from its value. The points must also stay within the same limit of
// 10 as the points of a real question.
TEST(VectorBasicsGeneratorTest, EveryRearrangedWrongVectorJoinsItsOwnPoints)
{
    auto set = vectorBasicsSet({0, 0, 1, 0, 0, 0, 1, 1, 0, 0, 0, 0});
    threadSrand(2);
    for (int i = 0; i < 40; ++i) {
        MMathList prompt, answer;
        ASSERT_TRUE(set->buildProblem(prompt, answer));
        for (int c = 1; c <= 4; ++c) {
            MExpVector2D w;
            MPoint a, b;
            set->rearrangedPoints(c, w, a, b);
            bool numeric = false;
            const MVector value = w.toVector(numeric);
            EXPECT_DOUBLE_EQ(b.x - a.x, value.x) << c;
            EXPECT_DOUBLE_EQ(b.y - a.y, value.y) << c;
            EXPECT_LE(std::max({std::abs(a.x), std::abs(a.y), std::abs(b.x), std::abs(b.y)}), 10.0) << c;
        }
    }
}

TEST(VectorBasicsGeneratorTest, QuestionsHoldFiveDistinctChoicesInBothFormats)
{
    for (int format : {MQuestion::kFreeResponse, MQuestion::kMultipleChoice}) {
        auto set = vectorBasicsSet({0, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0});
        set->setAnswerFormat(format);
        // Seeding inside the loop starts both formats from the same random state.
        threadSrand(17);
        for (int i = 0; i < 40; ++i) {
            std::unique_ptr<MExpQuestion> q = set->generateQuestion();
            ASSERT_NE(q, nullptr);
            EXPECT_EQ(q->answerFormat(), format);
            for (int a = 0; a < 5; ++a) {
                ASSERT_NE(q->choice(a), nullptr);
                // Comparing only with earlier choices covers each of the ten pairs once.
                for (int b = 0; b < a; ++b)
                    EXPECT_FALSE(q->choice(a)->equals(*q->choice(b)));
            }
        }
    }
}

// A question that gives component form and asks only for component form has no answer to write.
// When every draw is like that, generateQuestion() must give up and return null; when points are
// allowed too, it must draw again until it gets a question from points.
TEST(VectorBasicsGeneratorTest, OptionsUnderWhichNothingIsAskedEndInsteadOfLooping)
{
    auto set = std::make_unique<Generator>();
    set->pushOptions();
    MVectorBasicsOptions* panel = set->options();
    ASSERT_NE(panel, nullptr);
    // Set past the rules: every question gives the component form asked.
    panel->m_flags = {0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 0};
    threadSrand(1);
    EXPECT_EQ(set->generateQuestion(), nullptr);
    // Mixed: questions of component vectors ask nothing and are drawn again.
    panel->m_flags = {0, 0, 1, 1, 0, 0, 0, 1, 0, 0, 0, 0};
    for (int i = 0; i < 30; ++i) {
        std::unique_ptr<MExpQuestion> q = set->generateQuestion();
        ASSERT_NE(q, nullptr);
        EXPECT_EQ(set->kind(), Generator::FromPoints);
    }
}

// With the blank graph on, the work shape is what the student draws on and the answer shape is
// laid over it. The overlay must therefore hold only the solution.
TEST(VectorBasicsGeneratorTest, TheBlankGraphComesWithARedOverlayOfTheArrowOnly)
{
    auto set = vectorBasicsSet({0, 0, 0, 1, 0, 0, 1, 0, 0, 0, 0, 1});
    threadSrand(4);
    std::unique_ptr<MExpQuestion> q = set->generateQuestion();
    ASSERT_NE(q, nullptr);
    ASSERT_NE(q->workShape(), nullptr);
    ASSERT_NE(q->answerShape(), nullptr);
    // The arrow and the label, nothing of the plane.
    EXPECT_EQ(q->answerShape()->elementCount(), 2);
    const auto* arrow = dynamic_cast<const MLineSegment*>(q->answerShape()->elementAt(0));
    ASSERT_NE(arrow, nullptr);
    bool numeric = false;
    const MVector v = set->vector().toVector(numeric);
    // The drawn arrow has a fixed length and only its direction follows the vector: (3, 4) would
    // be drawn as about (900, 1200), which is 1500 long.
    const MVector drawn(arrow->startPoint(), arrow->endPoint());
    EXPECT_NEAR(drawn.length(), 1500.0, 1.0);
    EXPECT_NEAR(drawn.angleBetween(v), 0.0, 0.01);
    EXPECT_EQ(arrow->segment()->style().color(), QColor(255, 0, 0));
}

// The variants are looked up by class name and created through their runtime record, so a missing
// registration or a renamed class fails here. Each row asks for exactly one thing and gives only
// forms that do not already contain it.
TEST(VectorBasicsGeneratorTest, TheVariantsOpenOnTheirQuestions)
{
    struct Case
    {
        const char* className;
        Flags flags;
    };
    const Case cases[] = {
        {"MVectorBasicsAngleGenerator", {0, 0, 1, 1, 1, 0, 0, 0, 0, 0, 1, 0}},
        {"MVectorBasicsComponentGenerator", {0, 0, 1, 0, 0, 1, 0, 1, 0, 0, 0, 0}},
        {"MVectorBasicsCoordinateGenerator", {0, 0, 1, 1, 0, 0, 0, 0, 0, 0, 1, 0}},
        {"MVectorBasicsGraphGenerator", {0, 0, 1, 1, 1, 0, 1, 0, 0, 0, 0, 0}},
        {"MVectorBasicsMagGenerator", {0, 0, 1, 1, 1, 0, 0, 0, 0, 1, 0, 0}},
    };
    for (const Case& c : cases) {
        const CRuntimeClass* record = findRuntimeClass(CString(c.className));
        ASSERT_NE(record, nullptr) << c.className;
        EXPECT_EQ(record->baseClassName().toQString(), QStringLiteral("MVectorBasicsGenerator"));
        // createObject() hands over a raw pointer; the unique_ptr takes ownership before the cast,
        // so the object is freed even when an assertion ends the test early.
        std::unique_ptr<CObject> object(record->createObject());
        auto* set = dynamic_cast<Generator*>(object.get());
        ASSERT_NE(set, nullptr);
        EXPECT_EQ(set->optionValues(), vectorBasicsValues(c.flags)) << c.className;
        // No pushOptions() is called on purpose here: the live options must already match the
        // opening flags right after construction.
        EXPECT_EQ(set->liveOptions().m_flags, c.flags) << c.className;
    }
}

} // namespace vectorbasicsgeneratortest
