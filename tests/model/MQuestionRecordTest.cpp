/*
 * Checks the stored form of a question from both sides: questions built through setters are saved
 * and compared with bytes written by hand, and hand-built records with old, damaged or
 * out-of-range content are loaded and inspected. A record has two parts, a base part and a
 * concrete part, each starting with its own schema number; baseRecord and concreteRecord write
 * them and questionRecord joins them. Tests vary one BaseFields value at a time or put their own
 * keyed list between the parts, so the field order in the helpers has to stay that of the loader.
 */
#include "core/MException.h"
#include "geometry/MShape.h"
#include "geometry/MSimpleLineSegment.h"
#include "graphs/MGraph.h"
#include "graphs/MLineGraph.h"
#include "math/display/MInterval.h"
#include "model/ModelTestSupport.h"
#include "model/MExpQuestion.h"
#include "support/ByteMatchers.h"
#include "support/PreferencesTestSupport.h"

#include <gtest/gtest.h>

namespace {

// The stored form of a date-time that has no value. As an int64_t it is 4294967295 and not -1, so
// it compares as a large positive number with the seconds used below.
constexpr int64_t kNoTime = 0xFFFFFFFFLL;

// The fields of a base record as written by hand.
struct BaseFields
{
    // Decides how far baseRecord goes: 1 ends before the available count, 2 adds it, 3 adds the
    // numbered flag, 4 adds the keyed list.
    int schema = 4;
    int spaceAfter = 480;
    int number = 3;
    int answerFormat = 8;
    int shown = 4;
    int available = 5;
    int numbered = 1;
    // Slot of the none-of-these choice, counted from 0 to 4, or -1 if there is none. It reaches
    // the record only with schema 4, as a keyed field.
    int noneOfThese = -1;
};

// Writes the base part only; a full question needs the concrete part after it. The schema tests
// are lower bounds, so schema 5 gets the complete schema-4 layout and nothing but its number is
// new, which is what the refusal test needs.
RecordBytes baseRecord(const BaseFields& f)
{
    RecordBytes r;
    r.int32(f.schema).int32(f.spaceAfter).int32(f.number).int32(f.answerFormat).int32(f.shown);
    for (char letter : {'A', 'B', 'C', 'D', 'E'})
        r.byte(letter);
    // An empty number suffix, then the answers-revealed flag and one more int, both 0.
    r.text("").int32(0).int32(0);
    // The seven signature values, 20 to 26. They all differ, so a value read from the wrong place
    // shows.
    for (int i = 0; i < 7; ++i)
        r.int32(i + 20);
    if (f.schema >= 2)
        r.int32(f.available);
    if (f.schema >= 3)
        r.int32(f.numbered);
    if (f.schema >= 4) {
        // Two keys are enough here, although a saved question writes six: a keyed field that is
        // absent keeps its default.
        r.keyedListHeader(2).keyedInt("choiceIsNoneOfThese", f.noneOfThese).keyedInt("modificationStatus", 1);
    }
    return r;
}

// The concrete part of a given schema: every choice the expression n, no
// attachments, correct index `correct`.
// The prompt "Solve." and the choices 1 to 5. All are alive together while
// they are written: the archive maps objects by address.
void serializeSolveContent(CArchive& ar)
{
    std::vector<MMathList> lists{textList("Solve.")};
    // The vector grows only in this loop, before the first list is written, so no list changes its
    // address between two writes.
    for (int i = 0; i < 5; ++i)
        lists.push_back(expressionList(QByteArray::number(i + 1).constData()));
    for (MMathList& list : lists)
        list.serialize(ar);
}

// Writes the schema number, the prompt and five choices, then the correct index and three zeros
// for no graph, no number line and no second graph. Each higher schema appends to the one below
// it, so the same tests on lower bounds as in baseRecord apply, and schema 5 again differs from 4
// by its number alone.
RecordBytes concreteRecord(int schema, int correct = 0)
{
    // One archive, as in a real record: a class is tagged in full only once.
    return RecordBytes().raw(storeToBytes([&](CArchive& ar) {
        ar.writeInt(schema);
        serializeSolveContent(ar);
        for (int value : {correct, 0, 0, 0})
            ar.writeInt(value);
        // The work shape and the answer shape, both absent. Nothing follows the 0 of an absent
        // shape, not even the flag that goes with a work shape.
        if (schema >= 2) {
            ar.writeInt(0);
            ar.writeInt(0);
        }
        if (schema >= 3) {
            ar.writeInt(0);
            // After the 0 for no multiple-choice shape comes the special answer. It has no
            // presence int: an empty list is written out like any other.
            MMathList special;
            special.serialize(ar);
        }
        if (schema >= 4)
            ar.writeInt(0);
    }));
}

// The two schema numbers are independent: questionRecord(BaseFields(), 1, 3) is a schema-4 base
// part followed by schema-1 content whose correct index is 3.
QByteArray questionRecord(const BaseFields& base, int concreteSchema = 4, int correct = 0)
{
    return RecordBytes().raw(baseRecord(base).bytes()).raw(concreteRecord(concreteSchema, correct).bytes()).bytes();
}

MShape segmentShape(const char* name)
{
    MShape shape{CString(name)};
    shape.addElement(std::make_unique<MSimpleLineSegment>(MPoint(0, 0), MPoint(1440, 720), CString("side")));
    return shape;
}

// --- Storing --------------------------------------------------------------------------------

TEST(MQuestionRecordTest, StoresSchemaFourInTheFixedOrder)
{
    PreferencesGuard guard;
    // Both values go into the keyed list of the saved question, as preferenceUnits 2 and
    // preferenceVariablePreference 1, so they have to be fixed before the question is saved.
    livePreferencesForTesting().units = 2;
    livePreferencesForTesting().variablePreference = 1;

    MExpQuestion q;
    q.setSpaceAfter(300);
    q.setNumber(7);
    q.setAnswerFormat(9);
    q.setNumChoicesAvailable(4);
    q.setChoiceLetters({'F', 'G', 'H', 'J', 'K'});
    // The last value is negative to show that the sign survives storing.
    q.setSignature(11, 1, 2, 3, 4, 5, -6);
    q.setAnswersRevealed(1);
    q.setPrompt(textList("Add."));
    // The last argument marks the correct choice. It is the first one here, so the correct index
    // expected below is 0.
    q.setChoice(0, expressionList("3/4"), true);
    q.setChoice(1, expressionList("5"), false);
    q.setShowAnswerWithWorkShape(1);

    RecordBytes expected;
    expected.int32(4).int32(300).int32(7).int32(9).int32(4);
    for (char letter : {'F', 'G', 'H', 'J', 'K'})
        expected.byte(letter);
    expected.text("").int32(1).int32(0);
    for (int value : {11, 1, 2, 3, 4, 5, -6})
        expected.int32(value);
    // The available count set above, then the numbered flag, which is 1 because no setter touched
    // it.
    expected.int32(4).int32(1);
    // The comparison is byte for byte, so the order of these six keys counts. A question without a
    // modification time still writes the key, with kNoTime as its value.
    expected.keyedListHeader(6)
        .keyedInt("choiceIsNoneOfThese", -1)
        .keyedDateTime("lastModifiedDateTime", kNoTime)
        .keyedInt("allowChoiceIsNoneOfThese", 1)
        .keyedInt("modificationStatus", 1)
        .keyedInt("preferenceUnits", 2)
        .keyedInt("preferenceVariablePreference", 1);
    expected.raw(storeToBytes([&](CArchive& ar) {
        ar.writeInt(4);
        std::vector<MMathList> lists{textList("Add."), MMathList(), MMathList(), MMathList(), MMathList(),
                                     MMathList()};
        // The choices are fetched from the question itself, so the unset slots hold whatever it
        // gives for them. Slot 0 is the prompt, hence choice i goes to lists[i + 1].
        for (int i = 0; i < 5; ++i)
            q.choiceAt(i, lists[size_t(i) + 1]);
        for (MMathList& list : lists)
            list.serialize(ar);
        // Correct index, then no graph, number line, second graph, work,
        // answer or multiple-choice shape.
        for (int value : {0, 0, 0, 0, 0, 0, 0})
            ar.writeInt(value);
        MMathList special;
        special.serialize(ar);
        ar.writeInt(1);
    }));

    EXPECT_BYTES_EQ(serializedBytes(q), expected.bytes());
}

TEST(MQuestionRecordTest, RoundTripKeepsEveryFieldAndAttachment)
{
    MExpQuestion q;
    q.setSpaceAfter(1200);
    q.setNumber(12);
    q.setAnswerFormat(8);
    q.setNumChoicesAvailable(3);
    q.setPrompt(textList("Graph it."));
    q.setChoice(0, expressionList("x+1"), false);
    q.setChoice(1, expressionList("x-1"), false);
    q.setChoice(2, expressionList("2x"), true);
    q.setSignature(5, 6, 7, 8, 9, 10, 11);
    q.setLastModified(QDateTime::fromSecsSinceEpoch(1700000000));
    q.setGraph(std::make_unique<MGraph>(-10, 10, -4, 6, 2.0, 2.5));
    auto line = std::make_unique<MLineGraph>(-5, 5, 2.0);
    line->addIntervalCopy(MInterval(1, -2.0, 2.0, 1));
    q.setNumberLine(std::move(line));
    q.setSecondGraph(std::make_unique<MGraph>());
    q.setWorkShape(segmentShape("work"));
    q.setAlwaysShowWorkShape(1);
    q.setAnswerShape(segmentShape("answer"));
    q.setMultipleChoiceShape(std::make_unique<MShape>(segmentShape("mc")));
    q.setSpecialAnswer(textList("all reals"));

    // The accessors are compared one by one, and the second save at the end then covers stored
    // fields that no line here asks for.
    const QByteArray bytes = serializedBytes(q);
    std::unique_ptr<MExpQuestion> loaded = loadRecord<MExpQuestion>(bytes);
    EXPECT_EQ(loaded->spaceAfter(), 1200);
    EXPECT_EQ(loaded->number(), 12);
    EXPECT_EQ(loaded->answerFormat(), 8);
    EXPECT_EQ(loaded->numChoicesAvailable(), 3);
    // Only the third setChoice call passed true, so the index is 2.
    EXPECT_EQ(loaded->correctIndex(), 2);
    EXPECT_EQ(loaded->signature(), q.signature());
    // Follows from the modification time: the record has one, so the question loads as changed by
    // the user.
    EXPECT_EQ(loaded->modificationStatus(), MQuestion::kChangedByUser);
    EXPECT_EQ(loaded->lastModifiedDateTime(), q.lastModifiedDateTime());
    // The next lines dereference these pointers, so an absent one has to end the test here.
    ASSERT_TRUE(loaded->graph() && loaded->numberLine() && loaded->secondGraph());
    EXPECT_TRUE(*loaded->graph() == *q.graph());
    EXPECT_TRUE(*loaded->numberLine() == *q.numberLine());
    ASSERT_TRUE(loaded->workShape() && loaded->answerShape() && loaded->multipleChoiceShape());
    EXPECT_EQ(loaded->alwaysShowWorkShape(), 1);
    EXPECT_TRUE(loaded->specialAnswer().equals(q.specialAnswer()));
    // Saving the loaded question gives the same bytes.
    EXPECT_BYTES_EQ(serializedBytes(*loaded), bytes);
}

// The question text is the suffix field: written right after the letters,
// read back and copied with the question, not drawn without the flag.
TEST(MQuestionRecordTest, QuestionTextIsTheSuffixAfterTheLetters)
{
    MExpQuestion q;
    q.setQuestionText(CString("Solve: "));
    EXPECT_EQ(q.numberSuffix(), CString("Solve: "));
    const QByteArray bytes = serializedBytes(q);
    RecordBytes head;
    // Schema 4, space after 480, number 0, answer format 10 and 4 choices shown: what a question
    // holds when only its text was set.
    head.int32(4).int32(480).int32(0).int32(10).int32(4);
    for (char letter : {'A', 'B', 'C', 'D', 'E'})
        head.byte(letter);
    head.text("Solve: ").int32(0).int32(0);
    // Only the head is compared, because the keyed list further on contains preference values that
    // this test does not fix.
    EXPECT_TRUE(bytes.startsWith(head.bytes()));
    std::unique_ptr<MExpQuestion> loaded = loadRecord<MExpQuestion>(bytes);
    EXPECT_EQ(loaded->questionText(), CString("Solve: "));
    EXPECT_FALSE(loaded->appendsNumberSuffix());
    const MExpQuestion copy(*loaded);
    EXPECT_EQ(copy.questionText(), CString("Solve: "));
}

// --- Older schemas ----------------------------------------------------------------------------

TEST(MQuestionRecordTest, OlderBaseSchemasTakeTheirDefaults)
{
    // Available 3 and numbered 0 are offered to every schema, and both differ from the defaults 5
    // and 1. Schema 1 stores neither, so 5 and 1 stay; schema 2 brings the 3; schema 3 brings the
    // 0 as well.
    const struct {
        int schema;
        int expectedAvailable;
        int expectedNumbered;
    } cases[] = {
        {1, 5, 1},
        {2, 3, 1},
        {3, 3, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.schema);
        BaseFields base;
        base.schema = c.schema;
        base.shown = 3;
        base.available = 3;
        base.numbered = 0;
        std::unique_ptr<MExpQuestion> q = loadRecord<MExpQuestion>(questionRecord(base));
        EXPECT_EQ(q->numChoicesAvailable(), c.expectedAvailable);
        EXPECT_EQ(q->isNumbered(), c.expectedNumbered != 0);
        EXPECT_EQ(q->choiceIsNoneOfThese(), -1);
        EXPECT_TRUE(q->allowsNoneOfThese());
        // Below schema 4 there is no keyed list, so neither a status nor a time can be known.
        EXPECT_EQ(q->modificationStatus(), MQuestion::kOriginUnknown);
        EXPECT_TRUE(q->lastModifiedDateTime().isNull());
        // The seventh signature value, written as 6 + 20. It is the last one before the fields
        // that depend on the schema.
        EXPECT_EQ(q->signature()[6], 26);
    }
}

TEST(MQuestionRecordTest, ModificationStatusFollowsTheStoredStatusAndTime)
{
    // The result depends on status and time together. With a time the question counts as changed
    // by the user, with or without a status. Without one, a stored 1 means as generated, 0 means
    // changed by the user, and 5 or no status leaves the origin unknown.
    const struct {
        bool hasStatus;
        int status;
        int64_t seconds; // kNoTime: no datum
        int expected;
    } cases[] = {
        {false, 0, kNoTime, MQuestion::kOriginUnknown},
        {true, 1, 1600000000, MQuestion::kChangedByUser},
        {true, 5, kNoTime, MQuestion::kOriginUnknown},
        {true, 1, kNoTime, MQuestion::kAsGenerated},
        {true, 0, kNoTime, MQuestion::kChangedByUser},
        {false, 0, 1600000000, MQuestion::kChangedByUser},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.hasStatus << " " << c.status << " " << c.seconds);
        BaseFields base;
        // With schema 3 baseRecord stops just before its own keyed list, so the list built below
        // can take that place once the leading int32 has become 4.
        base.schema = 3;
        RecordBytes r = baseRecord(base);
        // Turn the schema-3 record into a schema-4 one with this keyed list.
        QByteArray bytes = r.bytes();
        bytes.replace(0, 4, intBytes(4));
        RecordBytes keyed;
        // The header has to announce exactly the entries that follow, 0 to 2 of them. In this
        // table kNoTime means that the key is left out, not that it is written with that value.
        const int count = (c.hasStatus ? 1 : 0) + (c.seconds != kNoTime ? 1 : 0);
        keyed.keyedListHeader(count);
        if (c.seconds != kNoTime)
            keyed.keyedDateTime("lastModifiedDateTime", c.seconds);
        if (c.hasStatus)
            keyed.keyedInt("modificationStatus", c.status);
        bytes += keyed.bytes();
        bytes += concreteRecord(4).bytes();
        EXPECT_EQ(loadRecord<MExpQuestion>(bytes)->modificationStatus(), c.expected);
    }
}

TEST(MQuestionRecordTest, OlderContentSchemasKeepTheirDefaults)
{
    for (int schema = 1; schema <= 4; ++schema) {
        SCOPED_TRACE(schema);
        // The base part stays at schema 4 and only the content schema varies. The correct index is
        // 3, so it cannot be confused with the zeros written after it.
        std::unique_ptr<MExpQuestion> q = loadRecord<MExpQuestion>(questionRecord(BaseFields(), schema, 3));
        EXPECT_EQ(q->correctIndex(), 3);
        EXPECT_EQ(q->prompt().plainText(), CString("Solve."));
        EXPECT_FALSE(q->multipleChoiceShape());
        EXPECT_TRUE(q->specialAnswer().isEmpty());
        EXPECT_EQ(q->showAnswerWithWorkShape(), 0);
        EXPECT_EQ(q->alwaysShowWorkShape(), 0);
    }
}

TEST(MQuestionRecordTest, WorkShapeFlagIsReadOnlyWithAWorkShape)
{
    MShape work = segmentShape("work");
    for (bool present : {false, true}) {
        SCOPED_TRACE(present);
        RecordBytes r = baseRecord(BaseFields());
        r.raw(storeToBytes([&](CArchive& ar) {
            // Schema 2 is the lowest content schema with a work shape, and its record ends after
            // the int for the answer shape.
            ar.writeInt(2);
            serializeSolveContent(ar);
            for (int value : {0, 0, 0, 0})
                ar.writeInt(value);
            ar.writeInt(present ? 1 : 0);
            // The always-show flag exists only behind a shape. A loader that read it for an absent
            // shape too would take the answer shape's 0 for the flag and then run out of bytes.
            if (present) {
                work.MShape::serialize(ar);
                ar.writeInt(1);
            }
            ar.writeInt(0);
        }));
        std::unique_ptr<MExpQuestion> q = loadRecord<MExpQuestion>(r.bytes());
        EXPECT_EQ(q->workShape() != nullptr, present);
        EXPECT_EQ(q->alwaysShowWorkShape(), present ? 1 : 0);
    }
}

// --- Refused records --------------------------------------------------------------------------

// A question's keyed fields may each be absent (the field keeps its
// default), but one of their keys damaged in a byte, or stored as another
// type, would reset that field without a word: the archive notes the record
// as unreadable, so that the file it came in is refused, and the record is
// still read to its end. A key of another name, as a newer version may add,
// is passed over.
TEST(MQuestionRecordTest, KeyedFieldsDamagedInAByteAreNotedAsUnreadable)
{
    const auto list = [](int count) { return RecordBytes().keyedListHeader(count); };
    // The damaged keys differ from the real ones in their last letter, so their length and the
    // rest of the record stay in step. The third row has a key that resembles none closely enough
    // to count as damage, and the last row has a correct key with the wrong type.
    const struct {
        const char* name;
        RecordBytes keyed;
        int unreadable;
    } cases[] = {
        {"as written", list(2).keyedInt("choiceIsNoneOfThese", 2).keyedInt("modificationStatus", 1), 0},
        {"none of them", list(0), 0},
        {"with a newer key", list(2).keyedInt("modificationStatus", 1).keyedInt("choiceIsAllOfThese", -1), 0},
        {"none-of-these position", list(1).keyedInt("choiceIsNoneOfThesf", 2), 1},
        {"time of the edit", list(1).keyedDateTime("lastModifiedDateTimf", 1600000000), 1},
        {"none of these allowed", list(1).keyedInt("allowChoiceIsNoneOfThesf", 0), 1},
        {"status", list(1).keyedInt("modificationStatur", 1), 1},
        {"units", list(1).keyedInt("preferenceUnitz", 2), 1},
        {"variable preference", list(1).keyedInt("preferenceVariablePreferencf", 1), 1},
        {"status stored as text", list(1).keyedString("modificationStatus", "1"), 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        BaseFields base;
        base.schema = 3;
        QByteArray bytes = baseRecord(base).bytes();
        bytes.replace(0, 4, intBytes(4));
        bytes += c.keyed.bytes();
        bytes += concreteRecord(4, 2).bytes();
        // Loaded through an archive of its own and not with loadRecord, because the counts are
        // read from the archive afterwards.
        MExpQuestion question;
        CArchive ar(&bytes, CArchive::Load);
        question.serialize(ar);
        EXPECT_EQ(ar.unreadableRecords(), c.unreadable);
        // No bytes left and the correct index 2 show that the reader passed the unreadable entry
        // and stayed in step through the concrete part.
        EXPECT_EQ(ar.bytesLeft(), 0);
        EXPECT_EQ(question.correctIndex(), 2);
    }
}

TEST(MQuestionRecordTest, RefusesNewerSchemas)
{
    BaseFields newerBase;
    newerBase.schema = 5;
    // This record ends after the base part, so the refusal has to come before any content is read.
    // The next one has a base part of schema 4 and is refused for its content schema.
    EXPECT_THROW(loadRecord<MExpQuestion>(baseRecord(newerBase).bytes()), MLoadingFutureVersionException);
    EXPECT_THROW(loadRecord<MExpQuestion>(questionRecord(BaseFields(), 5)), MLoadingFutureVersionException);
}

TEST(MQuestionRecordTest, RefusesIndicesAndCountsOutOfRange)
{
    // Each row puts one value out of range and keeps the other three valid, so the exception can
    // have only one cause.
    const struct {
        const char* what;
        int shown, available, noneOfThese, correct;
    } cases[] = {
        {"six shown", 6, 5, -1, 0},
        {"one shown", 1, 5, -1, 0},
        {"none available", 4, 0, -1, 0},
        {"six available", 4, 6, -1, 0},
        {"none-of-these past the slots", 4, 5, 5, 0},
        {"none-of-these below -1", 4, 5, -2, 0},
        {"correct index past the slots", 4, 5, -1, 5},
        {"negative correct index", 4, 5, -1, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        BaseFields base;
        base.shown = c.shown;
        base.available = c.available;
        base.noneOfThese = c.noneOfThese;
        EXPECT_THROW(loadRecord<MExpQuestion>(questionRecord(base, 4, c.correct)), MArchiveValueOutOfRange);
    }
    // The limits themselves are accepted.
    BaseFields edge;
    // Both slot indices are 4, the last of the five slots, while only 2 choices are shown and
    // available: the indices are held against the slots and not against these counts. The two may
    // also name the same slot.
    edge.shown = 2;
    edge.available = 2;
    edge.noneOfThese = 4;
    EXPECT_NO_THROW(loadRecord<MExpQuestion>(questionRecord(edge, 4, 4)));
}

TEST(MQuestionRecordTest, EveryTruncationIsAnArchiveError)
{
    MExpQuestion q;
    q.setPrompt(textList("Where?"));
    q.setChoice(0, expressionList("1"), true);
    q.setGraph(std::make_unique<MGraph>());
    q.setNumberLine(std::make_unique<MLineGraph>(-5, 5, 2.0));
    q.setWorkShape(segmentShape("work"));
    q.setSpecialAnswer(textList("here"));
    const QByteArray bytes = serializedBytes(q);
    // Cuts the record at every length from 0 to one byte short, so the end also falls inside ints,
    // texts and attachments. EXPECT_THROW accepts classes derived from MArchiveException, so the
    // kind of archive error may differ from cut to cut.
    for (qsizetype length = 0; length < bytes.size(); ++length) {
        SCOPED_TRACE(length);
        EXPECT_THROW(loadRecord<MExpQuestion>(bytes.left(length)), MArchiveException);
    }
}

} // namespace
