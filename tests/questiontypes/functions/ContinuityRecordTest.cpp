// The continuity type's saved record: its layout, the older schema, the
// repairs made on load and the range read at use.

#include "core/CArchive.h"
#include "core/MException.h"
#include "model/MDocument.h"
#include "model/MExpQuestion.h"
#include "platform/ThreadRandom.h"
#include "questiontypes/functions/MContinuityPCGenerator.h"
#include "support/ArchiveTestSupport.h"

#include <gtest/gtest.h>

#include <QFile>

#include <cstdlib>

namespace {

using Values = MContinuityPCOptionValues;

// Options whose saved order shows: the reserved int, the range text and
// the complexity stand out, and the two graph flags differ.
Values distinctOptions()
{
    // In each pair of names exactly one flag is set: jump without step, point without removable,
    // essential without infinite. The options are thus a state the panel allows, and reading the
    // two flags of a pair in the wrong order changes the result.
    Values values;
    values.m_bMultipleChoice = 1;
    values.m_nReserved = 77;
    values.m_strRange = CString("7");
    values.m_bHalfValues = 1;
    values.m_bProvideGraph = 1;
    values.m_nComplexity = 2;
    values.m_bRemovable = 0;
    values.m_bJump = 1;
    values.m_bEssential = 1;
    values.m_bStep = 0;
    values.m_bInfinite = 0;
    values.m_bPoint = 1;
    values.m_bTrickyContinuous = 0;
    values.m_bClearlyContinuous = 1;
    values.m_bProvideFunction = 0;
    return values;
}

// The type's part of the record as the layout gives it.
QByteArray ownPart(int32_t schema, const Values& v)
{
    // Writes the bytes by hand instead of asking the set for them, so that the set's own
    // serializer is checked against an independent layout. The order of the writes is the format;
    // changing it here without changing the serializer breaks these tests.
    return storeToBytes([&](CArchive& ar) {
        ar.writeInt(schema);
        ar.writeInt(v.m_bMultipleChoice);
        ar.writeInt(v.m_nReserved);
        ar.writeString(v.m_strRange);
        for (int value : {v.m_bHalfValues, v.m_bProvideGraph, v.m_nComplexity, v.m_bOscillating, v.m_bRemovable,
                          v.m_bJump, v.m_bEssential, v.m_bStep, v.m_bInfinite, v.m_bPoint, v.m_bTrickyContinuous,
                          v.m_bClearlyContinuous})
            ar.writeInt(value);
        // Schema 1 ends one int earlier, after the clearly-continuous flag. A schema above 2 gets
        // the same layout as 2, which is enough for a test that expects the schema number itself
        // to be refused.
        if (schema >= 2)
            ar.writeInt(v.m_bProvideFunction);
    });
}

// A record of `set` whose own part is replaced by `own`.
QByteArray withOwnPart(MContinuityPCGenerator& set, const QByteArray& own)
{
    // This works because the type's part is the tail of the record and equals
    // settingsFingerprint(). Cutting that many bytes off the end leaves the part before it intact,
    // and `own` may have another length, as a schema 1 part does.
    QByteArray bytes = serializedBytes(set);
    const QByteArray current = set.settingsFingerprint();
    EXPECT_TRUE(bytes.endsWith(current));
    return bytes.left(bytes.size() - current.size()) + own;
}

// The bytes are taken by value because the archive wants a pointer to a modifiable array; the
// caller's copy stays as it was. Exceptions from serialize() pass through, and the refusal test
// relies on that.
void load(MContinuityPCGenerator& set, QByteArray bytes)
{
    CArchive ar(&bytes, CArchive::Load);
    set.serialize(ar);
}

TEST(ContinuityRecordTest, TheRecordIsTheSchemaThenTheOptionsWithTheFunctionFlagLast)
{
    MContinuityPCGenerator set;
    ASSERT_TRUE(set.setOptionValues(distinctOptions()));
    const QByteArray bytes = serializedBytes(set);
    const QByteArray expected = ownPart(2, distinctOptions());
    // Only the tail is compared, since other data of the set comes before the type's part. The
    // fingerprint check below then fixes that part exactly, which withOwnPart() needs.
    EXPECT_TRUE(bytes.endsWith(expected));
    EXPECT_EQ(set.settingsFingerprint(), expected);
}

TEST(ContinuityRecordTest, ARecordReopensWithEqualOptions)
{
    MContinuityPCGenerator source;
    ASSERT_TRUE(source.setOptionValues(distinctOptions()));
    MContinuityPCGenerator reopened;
    load(reopened, serializedBytes(source));
    EXPECT_TRUE(reopened.savedOptions() == source.savedOptions());
    // Loading must fill the live options too, without a call to pushOptions() by the reader.
    EXPECT_TRUE(reopened.liveOptions() == source.savedOptions());
    EXPECT_EQ(serializedBytes(reopened), serializedBytes(source));
}

// The prompts hold f(x) as an evaluation, one in each question: a set of
// several reopens with all of them.
TEST(ContinuityRecordTest, ASetWithItsQuestionsReopens)
{
    MContinuityPCGenerator set;
    threadSrand(1);
    for (int i = 0; i < 8; ++i) {
        std::unique_ptr<MExpQuestion> question = set.generateQuestion();
        ASSERT_NE(question, nullptr);
        set.addQuestion(question);
    }
    MContinuityPCGenerator reopened;
    ASSERT_NO_THROW(load(reopened, serializedBytes(set)));
    ASSERT_EQ(reopened.questionCount(), 8);
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(reopened.questionAt(i)->prompt().typedText(), set.questionAt(i)->prompt().typedText());
    // Comparing all the bytes covers what the prompts do not show; the loop before it tells which
    // question differs.
    EXPECT_EQ(serializedBytes(reopened), serializedBytes(set));
}

// A blank plane for the student with the function on a plane of its own
// for the key: both planes stay with the question in a saved assignment.
TEST(ContinuityRecordTest, TheBlankPlaneAndTheAnswerOverlayReopenInADocument)
{
    auto set = std::make_unique<MContinuityPCGenerator>();
    Values values;
    values.m_bProvideGraph = 1;
    values.m_nComplexity = Values::Classify;
    ASSERT_TRUE(set->setOptionValues(values));
    // setOptionValues() is followed by pushOptions() so that the live options, from which
    // questions are generated, match the values just set.
    set->pushOptions();
    threadSrand(4);
    for (int i = 0; i < 4; ++i) {
        std::unique_ptr<MExpQuestion> question = set->generateQuestion();
        ASSERT_NE(question, nullptr);
        // Both shapes must exist before saving, or the checks after reopening would say nothing
        // about the saved document.
        ASSERT_NE(question->workShape(), nullptr);
        ASSERT_NE(question->answerShape(), nullptr);
        set->addQuestion(question);
    }
    MDocument document;
    // The document takes over the set here and `set` is empty afterwards, so the rest of the test
    // works only with the saved bytes and the reopened document.
    document.appendSet(std::move(set));
    QByteArray image;
    ASSERT_TRUE(document.saveToBytes(image));
    // For looking at the pages of such an assignment.
    if (const char* out = std::getenv("ZPC_CONTINUITY_DOCUMENT")) {
        QFile file(QString::fromLocal8Bit(out));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(image);
    }
    MDocument reopened;
    ASSERT_TRUE(reopened.loadFromBytes(image));
    MGenerator* back = reopened.setAt(0);
    ASSERT_NE(back, nullptr);
    ASSERT_EQ(back->questionCount(), 4);
    for (int i = 0; i < 4; ++i) {
        EXPECT_NE(back->questionAt(i)->workShape(), nullptr);
        EXPECT_NE(back->questionAt(i)->answerShape(), nullptr);
    }
}

TEST(ContinuityRecordTest, ASchemaOneRecordTakesTheBlankGraphFlagForTheFunctionFlag)
{
    for (int graph : {0, 1}) {
        SCOPED_TRACE(graph);
        Values values = distinctOptions();
        values.m_bProvideGraph = graph;
        MContinuityPCGenerator set;
        // The argument is built before load() runs, so the front of the record comes from the set
        // in its fresh state, and the same set can then read it.
        load(set, withOwnPart(set, ownPart(1, values)));
        // The source options have the function flag at 0, so with graph 1 a loaded 1 can only come
        // from the graph flag.
        EXPECT_EQ(set.savedOptions().m_bProvideFunction, graph);
        EXPECT_EQ(set.savedOptions().m_bProvideGraph, graph);
        // The reserved int lies near the start of the part and the clearly-continuous flag is the
        // last int of schema 1, so both being right shows that the reading kept in step with the
        // layout.
        EXPECT_EQ(set.savedOptions().m_nReserved, 77);
        EXPECT_EQ(set.savedOptions().m_bClearlyContinuous, 1);
        // Saved again, it is a schema-2 record.
        values.m_bProvideFunction = graph;
        EXPECT_EQ(set.settingsFingerprint(), ownPart(2, values));
    }
}

TEST(ContinuityRecordTest, ANewerSchemaOrAValueOutOfRangeIsRefusedLeavingTheOptions)
{
    struct Case
    {
        int32_t schema;
        int complexity;
        int jump;
        bool future;
    };
    // Each row breaks one rule: schema 3 is above the current 2, complexities 3 and -1 lie just
    // outside 0 to 2, and a jump flag of 2 is neither 0 nor 1.
    const Case cases[] = {{3, 0, 1, true}, {2, 3, 1, false}, {2, -1, 1, false}, {2, 0, 2, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.schema << " " << c.complexity << " " << c.jump);
        MContinuityPCGenerator set;
        // A new set's options differ from the stored ones, for instance in the reserved 77, so a
        // load that applied some fields before throwing would change the fingerprint.
        const QByteArray before = set.settingsFingerprint();
        Values values = distinctOptions();
        values.m_nComplexity = c.complexity;
        values.m_bJump = c.jump;
        const QByteArray bytes = withOwnPart(set, ownPart(c.schema, values));
        if (c.future)
            EXPECT_THROW(load(set, bytes), MLoadingFutureVersionException);
        else
            EXPECT_THROW(load(set, bytes), MArchiveValueOutOfRange);
        EXPECT_EQ(set.settingsFingerprint(), before);
    }
}

TEST(ContinuityRecordTest, ALoadedRangeIsKeptWithinTwoToTwenty)
{
    struct Case
    {
        const char* stored;
        const char* loaded;
    };
    // A text whose leading number is acceptable is kept as typed, so "7 points" is not cut to "7".
    // Numbers of 2 or less and texts without a number become "3", and larger ones than 20 become
    // "20". The last row does not fit a 32-bit int and must still count as too large instead of
    // wrapping round.
    const Case cases[] = {
        {"5", "5"},   {"20", "20"}, {"7 points", "7 points"}, {"2", "3"},   {"1", "3"}, {"0", "3"},
        {"-4", "3"},  {"", "3"},    {"none", "3"},            {"21", "20"}, {"99999999999999", "20"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        Values values = distinctOptions();
        values.m_strRange = CString(c.stored);
        MContinuityPCGenerator set;
        load(set, withOwnPart(set, ownPart(2, values)));
        EXPECT_EQ(set.savedOptions().m_strRange, CString(c.loaded));
        EXPECT_EQ(set.liveOptions().m_strRange, CString(c.loaded));
    }
}

// A range the options hold however they came by it (a panel's field, say)
// is clamped where the locations are drawn.
TEST(ContinuityRecordTest, LocationsStayWithinTheClampedRange)
{
    struct Case
    {
        const char* range;
        int bound;
    };
    // The lower limit at use is 2, while the repair on load writes "3". So "0", "-7" and "x" all
    // draw from -2 to 2, "100000" draws up to 20, and "4" is used as it is.
    for (const Case& c : {Case{"100000", 20}, Case{"0", 2}, Case{"-7", 2}, Case{"x", 2}, Case{"4", 4}}) {
        SCOPED_TRACE(c.range);
        MContinuityPCGenerator set;
        // Writing to the panel's field goes round the repair made on load, leaving only the clamp
        // at the draw to limit the locations.
        set.options()->m_strRange = CString(c.range);
        threadSrand(3);
        bool reachedBound = false;
        for (int i = 0; i < 400; ++i) {
            const int location = set.randomLocation();
            EXPECT_LE(std::abs(location), c.bound);
            // The upper check alone would also pass if the draws were clamped too tightly, so one
            // of the 400 must hit the bound on either side. The fixed seed makes the outcome the
            // same on each run.
            reachedBound = reachedBound || std::abs(location) == c.bound;
        }
        EXPECT_TRUE(reachedBound);
        // Questions still come.
        EXPECT_NE(set.generateQuestion(), nullptr);
    }
}

// No control sets the oscillating flag and no oscillating function is
// built: a stored set carrying it loads without it and never asks about
// the zero function.
TEST(ContinuityRecordTest, AStoredOscillatingFlagIsIgnored)
{
    Values values;
    values.m_bOscillating = 1;
    // Once the oscillating flag is dropped, no kind is left switched on. generateQuestion() must
    // still return a question in that state, which the loop below checks 40 times.
    values.m_bRemovable = values.m_bJump = values.m_bInfinite = 0;
    values.m_bTrickyContinuous = values.m_bClearlyContinuous = 0;
    values.m_nComplexity = 1;
    MContinuityPCGenerator set;
    load(set, withOwnPart(set, ownPart(2, values)));
    EXPECT_EQ(set.savedOptions().m_bOscillating, 0);
    EXPECT_EQ(set.liveOptions().m_bOscillating, 0);
    threadSrand(11);
    for (int i = 0; i < 40; ++i) {
        std::unique_ptr<MExpQuestion> question = set.generateQuestion();
        ASSERT_NE(question, nullptr);
        const QString prompt = question->prompt().typedText().toQString();
        // This is how the prompt of a function that is zero everywhere would begin.
        EXPECT_FALSE(prompt.startsWith(QStringLiteral("[eval(f, x) = 0]"))) << prompt.toStdString();
        EXPECT_FALSE(question->choice(question->correctIndex())->typedText().toQString().contains(
            QStringLiteral("Oscillating")));
    }
}

TEST(ContinuityRecordTest, TheAnswerFormatSetsTheMultipleChoiceFlagOnlyForItsTwoFormats)
{
    MContinuityPCGenerator set;
    // 10 is neither of the two formats, so the call reports false and the flag keeps its value of
    // 0.
    EXPECT_FALSE(set.setAnswerFormat(10));
    EXPECT_EQ(set.savedOptions().m_bMultipleChoice, 0);
    EXPECT_TRUE(set.setAnswerFormat(MQuestion::kMultipleChoice));
    // An accepted format must show in the saved and the live options at once, with no
    // pushOptions() in between, and the trailing space follows it.
    EXPECT_EQ(set.savedOptions().m_bMultipleChoice, 1);
    EXPECT_EQ(set.liveOptions().m_bMultipleChoice, 1);
    EXPECT_EQ(set.spaceTrailing(), MContinuityPCGenerator::kMultipleChoiceSpacing);
    EXPECT_TRUE(set.setAnswerFormat(MQuestion::kFreeResponse));
    EXPECT_EQ(set.liveOptions().m_bMultipleChoice, 0);
}

TEST(ContinuityRecordTest, TextsFollowTheQuestionFormAndTheBlankGraph)
{
    struct Case
    {
        int complexity;
        int graph;
        int function;
        const char* directions;
        const char* description;
    };
    // Complexities 0 and 1 share a description but not their directions. The sentence about
    // sketching appears in the row with a blank graph and no function flag (2, 1, 0), and not in
    // the row where both flags are set (1, 1, 1).
    const Case cases[] = {
        {0, 0, 0,
         "Determine if each function is continuous at the given [x]-values.  If not continuous, classify each "
         "discontinuity.",
         "Continuity, Determining and Classifying"},
        {1, 1, 1,
         "Determine if each function is continuous.  If the function is not continuous, find the [x]-axis location "
         "of and classify each discontinuity.",
         "Continuity, Determining and Classifying"},
        {2, 1, 0,
         "Find the intervals on which each function is continuous.  You may use the provided graph to sketch the "
         "function.",
         "Continuity, Intervals"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.complexity);
        MContinuityPCGenerator set;
        Values values;
        values.m_nComplexity = c.complexity;
        values.m_bProvideGraph = c.graph;
        values.m_bProvideFunction = c.function;
        ASSERT_TRUE(set.setOptionValues(values));
        set.pushOptions();
        // The texts are put on an empty question, so no generated content is needed to check them.
        MExpQuestion question;
        set.setContinuityTexts(question);
        EXPECT_EQ(set.effectiveDirections(), CString(c.directions));
        EXPECT_EQ(set.description(), CString(c.description));
        // The suffix is the directions with the final full stop replaced by a colon and a space,
        // so "each discontinuity." ends as "each discontinuity: ". Full stops inside the text
        // stay.
        QString own = QLatin1String(c.directions);
        own.chop(1);
        EXPECT_EQ(question.numberSuffix(), CString::fromQString(own + QStringLiteral(": ")));
    }
}

} // namespace
