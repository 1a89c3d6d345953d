/*
 * Builds small documents with veyraexportdocs, wraps them in an MVeyraAssignment and checks the
 * JSON, the image table, the repeated-problem groups and the error message that come out. Options,
 * courses, dates and headings can be checked through toJson() straight away. Question records
 * exist only once the export controller has run, so the tests that read records, register images
 * or look for repeats export first. Changes to the document's questions are made before that
 * export. Some tests skip the assignment and build options, images or question records by hand.
 */
#include "geometry/MShape.h"
#include "geometry/MSimpleLineSegment.h"
#include "model/ModelTestSupport.h"
#include "online/MVeyraAssignment.h"
#include "online/MVeyraQuestionSetExport.h"
#include "online/VeyraExportDocuments.h"
#include "support/PreferencesTestSupport.h"

#include <QApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QMessageBox>
#include <QSet>
#include <QTimeZone>
#include <QTimer>

#include <gtest/gtest.h>

namespace veyraassignmenttest {
namespace {

// QJsonObject keeps its keys sorted, so the compact text is the same for equal objects whatever
// the insertion order. Expected strings must therefore list their keys alphabetically.
std::string compact(const QJsonObject& object)
{
    return QJsonDocument(object).toJson(QJsonDocument::Compact).toStdString();
}

// Stands in for the compressor that MVeyraImage takes as its second argument. The empty result is
// how failure is reported.
QByteArray failingCompressor(const QByteArray&, int)
{
    return {};
}

// The length is the only part of the geometry that varies, so two calls with the same length draw
// alike and hash alike, while 1440 and 2880 give different hashes.
MMathList figureList(int length, const char* name = "side")
{
    MShape figure("choice");
    figure.addElement(new MSimpleLineSegment(MPoint(0, 0), MPoint(length, 720), name));
    return MMathList(MMathObject(figure));
}

// Exports every question of the assignment on this thread.
void exportNow(MVeyraAssignment& assignment)
{
    // The controller must be finished before records are read. A failed ASSERT returns from this
    // helper only, so the calling test still goes on.
    assignment.exportController().startSync();
    ASSERT_TRUE(assignment.exportController().isFinished());
}

// --- Options -----------------------------------------------------------------------------------

TEST(VeyraAssignmentTest, OptionsWriteOnlyTheSwitchesThatAreOn)
{
    struct Case
    {
        // 0 is written as "SameQuestions"; 1 and 2 are both written as "DifferentQuestions".
        int content;
        bool scrambleQuestions, scrambleChoices, delay;
        int delaySeconds;
        bool additional;
        int percent;
        bool hide;
        const char* json;
    };
    // A switch that is off leaves no key at all, and dependent values go with it: the first row
    // passes a delay of 10 but has no ChoiceDelay. In the third row both scramble switches are on,
    // yet neither is written because the content is 1. The percentage 80 appears only inside
    // AdditionalQuestionsRule, next to AskAdditionalQuestions.
    const Case cases[] = {
        {0, false, false, false, 10, false, 0, false, R"({"Content":"SameQuestions"})"},
        {0, true, true, false, 10, false, 0, false,
         R"({"Content":"SameQuestions","ScrambleChoices":true,"ScrambleQuestions":true})"},
        {1, true, true, true, 10, false, 0, false,
         R"({"ChoiceDelay":10,"Content":"DifferentQuestions","DelayChoices":true})"},
        {2, false, false, false, 10, false, 0, false, R"({"Content":"DifferentQuestions"})"},
        {0, false, false, true, 25, false, 0, false,
         R"({"ChoiceDelay":25,"Content":"SameQuestions","DelayChoices":true})"},
        {1, false, false, false, 10, true, 80, true,
         R"({"AdditionalQuestionsRule":{"PercentRequired":80},"AskAdditionalQuestions":true,)"
         R"("Content":"DifferentQuestions","HideAnswers":true})"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        MVeyraAssignmentOptions options;
        options.content = c.content;
        options.scrambleQuestions = c.scrambleQuestions;
        options.scrambleChoices = c.scrambleChoices;
        options.delayChoices = c.delay;
        // Must come after delayChoices is set, because the setter ignores the seconds while that
        // switch is off. Swapped, the row with 25 would be written with 10.
        options.setChoiceDelay(c.delaySeconds);
        options.askAdditionalQuestions = c.additional;
        options.percentRequired = c.percent;
        options.hideAnswers = c.hide;
        EXPECT_EQ(compact(options.toJson()), c.json);
    }
}

// Each case starts from fresh options, whose delay ends at 10 unless an accepted value replaces
// it. With the switch off, 30 is not taken; with it on, 30 and 1 are kept, while 0 and -5 leave
// 10. One second is thus the smallest delay accepted here.
TEST(VeyraAssignmentTest, ChoiceDelayIsKeptOnlyForDelayedChoicesAndWholeSeconds)
{
    const struct {
        bool delay;
        int seconds;
        int kept;
    } cases[] = {{false, 30, 10}, {true, 30, 30}, {true, 0, 10}, {true, -5, 10}, {true, 1, 1}};
    for (const auto& c : cases) {
        MVeyraAssignmentOptions options;
        options.delayChoices = c.delay;
        options.setChoiceDelay(c.seconds);
        EXPECT_EQ(options.choiceDelay, c.kept) << c.delay << " " << c.seconds;
    }
}

// --- Assignment --------------------------------------------------------------------------------

TEST(VeyraAssignmentTest, CoursesAndDatesAppearOnlyWithACourse)
{
    // One hour ahead of UTC and half a second past the full second, so that the expected text
    // 2026-03-05T22:00:00Z proves both the conversion to UTC and the dropping of milliseconds.
    const QDateTime start(QDate(2026, 3, 5), QTime(23, 0, 0, 500), QTimeZone(3600));
    const QDateTime due(QDate(2026, 3, 12), QTime(8, 30), QTimeZone::utc());
    // A null text means that the key must be absent. The first case sets both dates but no course,
    // and expects neither date. The third lists c-9 before c-2 to show that ids keep the order of
    // selection and are not sorted.
    const struct {
        QList<MVeyraSelectedCourse> courses;
        QDateTime start, due;
        const char* courseIds;
        const char* startText;
        const char* dueText;
    } cases[] = {
        {{}, start, due, nullptr, nullptr, nullptr},
        {{{"c-7", "Algebra"}}, start, QDateTime(), R"(["c-7"])", "2026-03-05T22:00:00Z", nullptr},
        {{{"c-9", "B"}, {"c-2", "A"}}, start, due, R"(["c-9","c-2"])", "2026-03-05T22:00:00Z",
         "2026-03-12T08:30:00Z"},
        {{{"c-1", "A"}}, QDateTime(), QDateTime(), R"(["c-1"])", nullptr, nullptr},
    };
    std::unique_ptr<MDocument> document = veyraexportdocs::exportDocument({2}, 3, false);
    // The heading is edited as a copy, so it has to be handed back with setHeading() to take
    // effect.
    MHeading heading = document->heading();
    heading.m_title = CString::fromQString(QStringLiteral("Unit 4 — Sums"));
    heading.m_subtitle = CString::fromQString(QStringLiteral("Period 2"));
    document->setHeading(heading);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.courseIds ? c.courseIds : "no course");
        MVeyraAssignment assignment(*document);
        assignment.courses = c.courses;
        assignment.start = c.start;
        assignment.due = c.due;
        const QJsonObject object = assignment.toJson();
        EXPECT_EQ(object.value("Title").toString(), QStringLiteral("Unit 4 — Sums"));
        EXPECT_EQ(object.value("Subtitle").toString(), "Period 2");
        EXPECT_EQ(object.value("Options").toObject(), assignment.options.toJson());
        // The document has one set, and the set has its entry even though no export has run.
        EXPECT_EQ(object.value("Generator").toArray().size(), 1);
        // Absence is tested with contains(), since value() on a missing key gives an undefined
        // value whose text is simply empty. Arrays are compared as compact JSON, other values as
        // strings.
        const auto check = [&object](const char* key, const char* wanted) {
            if (!wanted) {
                EXPECT_FALSE(object.contains(key)) << key << " " << compact(object);
                return;
            }
            const QJsonValue value = object.value(key);
            const QString text = value.isArray() ? QJsonDocument(value.toArray()).toJson(QJsonDocument::Compact)
                                                 : value.toString();
            EXPECT_EQ(text.toStdString(), wanted) << key;
        };
        check("Courses", c.courseIds);
        check("StartDate", c.startText);
        check("DueDate", c.dueText);
    }
}

// Destroying the heap list before toJson() would expose an assignment that kept only a pointer or
// reference to it.
TEST(VeyraAssignmentTest, SelectedCoursesAreCopiesThatOutliveTheirList)
{
    std::unique_ptr<MDocument> document = veyraexportdocs::exportDocument({1}, 3, false);
    MVeyraAssignment assignment(*document);
    {
        // The client's list, gone (a sign-out, a reload) before the JSON is
        // written.
        auto list = std::make_unique<QList<MVeyraSelectedCourse>>(
            QList<MVeyraSelectedCourse>{{"c-41", "Geometry"}, {"c-42", "Calculus"}});
        assignment.courses = *list;
        list.reset();
    }
    EXPECT_EQ(QJsonDocument(assignment.toJson().value("Courses").toArray()).toJson(QJsonDocument::Compact),
              R"(["c-41","c-42"])");
    // Titles are not part of the Courses array, which holds ids alone, so the copy is checked for
    // them separately.
    EXPECT_EQ(assignment.courses[1].title, "Calculus");
}

TEST(VeyraAssignmentTest, LineThicknessFactorIsAWholePercentText)
{
    // The factor is the thickness times 100, written as a string without a percent sign: 1.25
    // becomes "125".
    const struct {
        double thickness;
        const char* text;
    } cases[] = {{1.0, "100"}, {1.25, "125"}, {0.5, "50"}, {2.0, "200"}};
    PreferencesGuard guard;
    std::unique_ptr<MDocument> document = veyraexportdocs::exportDocument({2}, 4, false);
    ASSERT_TRUE(document->setAt(0)->questionAt(1)->setChoice(3, figureList(1440), false));
    for (const auto& c : cases) {
        // Changed before the assignment is built, so each case gets a new assignment that sees its
        // own thickness.
        livePreferencesForTesting().lineThickness = c.thickness;
        MVeyraAssignment assignment(*document);
        // The preferences are stored per set, so the path goes through the first Generator entry.
        const QJsonValue factor =
            assignment.toJson().value("Generator").toArray()[0].toObject().value("Preferences").toObject().value(
                "LineThicknessFactor");
        EXPECT_TRUE(factor.isString()) << c.text;
        EXPECT_EQ(factor.toString().toStdString(), c.text);
    }
}

// Every place in the object where a false or an empty array or object
// stands, as a path.
void collectFalseOrEmpty(const QJsonValue& value, const QString& path, QStringList& found)
{
    // The isBool() test is needed because toBool() also returns false for strings, numbers and
    // other types, which would all be reported.
    if (value.isBool() && !value.toBool())
        found.append(path);
    if (value.isArray()) {
        const QJsonArray array = value.toArray();
        for (qsizetype i = 0; i < array.size(); ++i)
            collectFalseOrEmpty(array[i], path + "[" + QString::number(i) + "]", found);
    }
    if (value.isObject()) {
        const QJsonObject object = value.toObject();
        // An empty object is reported under its own path, as the loop below has no entries to
        // visit. Paths grow like /Generator[0]/Question[1]/Body.
        if (object.isEmpty())
            found.append(path);
        for (auto entry = object.begin(); entry != object.end(); ++entry)
            collectFalseOrEmpty(entry.value(), path + "/" + entry.key(), found);
    }
}

TEST(VeyraAssignmentTest, NoFlagIsEverWrittenAsFalse)
{
    PreferencesGuard guard;
    std::unique_ptr<MDocument> document = veyraexportdocs::exportDocument({3, 2}, 31, true);
    MVeyraAssignment assignment(*document);
    // Exported first so that the search below also covers the contents of the questions and not
    // just the outer settings.
    exportNow(assignment);
    assignment.courses = {{"c-1", "Algebra"}};
    assignment.start = QDateTime(QDate(2026, 4, 1), QTime(9, 0), QTimeZone::utc());
    QStringList found;
    const QJsonObject object = assignment.toJson();
    collectFalseOrEmpty(object, "", found);
    EXPECT_TRUE(found.isEmpty()) << found.join(" ").toStdString();
    // The due date was never set, so DueDate is missing although a course is selected. keys()
    // returns the names sorted.
    EXPECT_EQ(object.keys(), (QStringList{"Courses", "Generator", "Options", "StartDate", "Subtitle", "Title"}));
    const QJsonObject set = object.value("Generator").toArray()[0].toObject();
    EXPECT_EQ(set.keys(),
              (QStringList{"ClassName", "Description", "Directions", "Preferences", "Question", "Settings"}));
    const QJsonObject question = set.value("Question").toArray()[0].toObject();
    EXPECT_EQ(question.keys(), (QStringList{"AnswerIndex", "Body", "Choice", "IdConsts"}));
}

// --- Questions in the JSON ---------------------------------------------------------------------

TEST(VeyraAssignmentTest, GraphQuestionsSendFourImagesOthersOneItem)
{
    // Two sets of two questions; with the last argument true, the second question of each set
    // carries a graph.
    std::unique_ptr<MDocument> document = veyraexportdocs::exportDocument({2, 2}, 8, true);
    MVeyraAssignment assignment(*document);
    exportNow(assignment);
    const QJsonArray sets = assignment.toJson().value("Generator").toArray();
    ASSERT_EQ(sets.size(), 2);
    int index = 0;
    for (const QJsonValue& set : sets) {
        for (const QJsonValue& question : set.toObject().value("Question").toArray()) {
            SCOPED_TRACE(index);
            const QJsonObject body = question.toObject().value("Body").toObject();
            // The running index maps back to the document by twos: index 3 is question 1 of set 1,
            // which has a graph.
            const bool graph = document->setAt(index / 2)->questionAt(index % 2)->graph() != nullptr;
            EXPECT_EQ(graph, index % 2 == 1);
            if (graph) {
                // One picture for each pairing of free response or multiple choice with or without
                // the answer.
                EXPECT_EQ(body.keys(), (QStringList{"FreeResponse", "FreeResponseWithAnswer", "MultipleChoice",
                                                    "MultipleChoiceWithAnswer"}));
                for (const QString& key : body.keys()) {
                    const QString hash = body.value(key).toObject().value("Image").toString();
                    // A 32-byte hash is 256 bits, which at 6 bits a character takes 43 characters
                    // of base64 once the padding is left off.
                    EXPECT_EQ(hash.size(), 43) << key.toStdString();
                    // No padding and neither of the two characters that differ in the URL-safe
                    // alphabet, so the hash can stand in a URL unescaped.
                    EXPECT_FALSE(hash.contains('=') || hash.contains('+') || hash.contains('/'));
                }
            } else {
                EXPECT_EQ(body.keys(), QStringList{"Html"}) << compact(body);
            }
            ++index;
        }
    }
    // Without this count the test would pass on empty arrays, since the checks inside the loops
    // would never run.
    EXPECT_EQ(index, 4);
}

TEST(VeyraAssignmentTest, ImageTableKeepsOneEntryPerDistinctDrawing)
{
    // Two choices of one record that draw alike, and the same drawing again
    // in a second record, besides one other drawing.
    MMathList alike = figureList(1440);
    MMathList other = figureList(2880);
    MVeyraQuestionExport first;
    first.setPrompt(new MVeyraMathItem(alike, MarkupShorter));
    first.setChoice(0, new MVeyraMathItem(alike, MarkupShorter));
    first.setChoice(1, new MVeyraMathItem(alike, MarkupShorter));
    // Plain text makes an item without a drawing, so it must add nothing to the table.
    MMathList plain = textList("none");
    first.setChoice(2, new MVeyraMathItem(plain, MarkupShorter));
    MVeyraQuestionExport second;
    // The two flags select which part is set, and part() takes the same pair to read it back.
    second.setPart(new MVeyraMathItem(alike, MarkupShorter), true, false);
    second.setPart(new MVeyraMathItem(other, MarkupShorter), false, true);
    ASSERT_TRUE(first.choice(0)->isImage() && first.choice(1)->isImage());
    // The images are separate objects, so the equal hashes below come from equal content and not
    // from sharing.
    ASSERT_NE(first.choice(0)->image(), first.choice(1)->image());
    const QByteArray same = first.choice(0)->contentHash();
    EXPECT_EQ(first.choice(1)->contentHash(), same);
    EXPECT_EQ(second.part(true, false)->contentHash(), same);
    const QByteArray different = second.part(false, true)->contentHash();
    EXPECT_NE(different, same);

    MVeyraImageTable table;
    first.registerImages(table);
    // Two alike choices give one entry. The table is then passed to the second record, which adds
    // only the drawing it does not yet hold: the final count is two from four pictures.
    EXPECT_EQ(table.size(), 1);
    second.registerImages(table);
    EXPECT_EQ(QSet<QByteArray>(table.keyBegin(), table.keyEnd()), (QSet<QByteArray>{same, different}));
    for (auto entry = table.cbegin(); entry != table.cend(); ++entry)
        EXPECT_EQ(entry.value()->hash(), entry.key());
}

TEST(VeyraAssignmentTest, AssignmentImageTableCoversEveryQuestionOnce)
{
    std::unique_ptr<MDocument> document = veyraexportdocs::exportDocument({3}, 9, false);
    MGenerator* set = document->setAt(0);
    // The same drawing as a choice of the first two questions, another in
    // the third.
    ASSERT_TRUE(set->questionAt(0)->setChoice(1, figureList(1440), false));
    // Differs from the first question's choice in nothing that is drawn, so the two records must
    // share one table entry.
    ASSERT_TRUE(set->questionAt(1)->setChoice(1, figureList(1440), false));
    ASSERT_TRUE(set->questionAt(2)->setChoice(1, figureList(2880), false));
    for (int i = 0; i < 3; ++i)
        set->questionAt(i)->MQuestion::setNumChoicesShown(4);

    MVeyraAssignment assignment(*document);
    exportNow(assignment);
    // Reads the exported records, so it has to follow the export. Three pictures with two distinct
    // hashes leave two entries.
    assignment.registerImages();
    const auto& records = assignment.sets()[0]->questions();
    ASSERT_EQ(records.size(), 3u);
    const QByteArray same = records[0]->choice(1)->contentHash();
    EXPECT_EQ(records[1]->choice(1)->contentHash(), same);
    const QByteArray other = records[2]->choice(1)->contentHash();
    EXPECT_EQ(QSet<QByteArray>(assignment.images().keyBegin(), assignment.images().keyEnd()),
              (QSet<QByteArray>{same, other}));
    // Registering again starts the table afresh.
    assignment.registerImages();
    EXPECT_EQ(assignment.images().size(), 2);
}

// --- Identity keys -----------------------------------------------------------------------------

TEST(VeyraAssignmentTest, IdentityKeyIsTheSettingsThenTheIdentityConstants)
{
    std::unique_ptr<MDocument> document = veyraexportdocs::exportDocument({1}, 2, false);
    // The first number, 9001, does not enter the key. The other six do, in this order, and include
    // a negative value and one above 16 bits to pin down the encoding.
    document->setAt(0)->questionAt(0)->setSignature(9001, 7, -1, 0, 65536, 3, 2);
    MVeyraAssignment assignment(*document);
    exportNow(assignment);
    const MVeyraQuestionSetExport& record = *assignment.sets()[0];
    const QByteArray key = record.identityKey(*record.questions()[0]);
    const QByteArray settings = document->setAt(0)->settingsFingerprint();
    ASSERT_FALSE(settings.isEmpty());
    // Six constants of four bytes each follow the settings, hence 24.
    ASSERT_EQ(key.size(), settings.size() + 24);
    EXPECT_EQ(key.left(settings.size()), settings);
    const QByteArray constants = key.mid(settings.size());
    // Each constant is a 32-bit little-endian integer: 7 is 07000000, -1 is ffffffff, and 65536,
    // or 0x10000, is 00000100.
    EXPECT_EQ(constants, QByteArray::fromHex("07000000" "ffffffff" "00000000" "00000100" "03000000" "02000000"));
}

TEST(VeyraAssignmentTest, RepeatedProblemsAreGroupedByNumberAcrossTheAssignment)
{
    // Sets 0 and 2 share their settings; set 1 differs (larger operands).
    std::unique_ptr<MDocument> document = veyraexportdocs::exportDocument({3, 2, 2}, 12, false);
    // The cast relies on exportDocument() having filled the document with AddIntegersTestGenerator
    // sets. The new operand limit changes this set's fingerprint, which is half of each question's
    // key.
    static_cast<AddIntegersTestGenerator*>(document->setAt(1))->maxOperand = 50;
    // Varies a single constant and keeps the rest equal, so within one set the code alone decides
    // whether two questions are repeats.
    const auto sign = [&document](int set, int question, int code) {
        document->setAt(set)->questionAt(question)->setSignature(9001, code, 0, 0, 0, 0, 0);
    };
    // Numbers: set 0 -> 1, 2, 3; set 1 -> 4, 5; set 2 -> 6, 7.
    sign(0, 0, 1);
    sign(0, 1, 2);
    sign(0, 2, 1);
    sign(1, 0, 1); // same constants, other settings: not a repeat
    sign(1, 1, 5);
    sign(2, 0, 6);
    sign(2, 1, 2); // same set settings as set 0: a repeat of 2
    // Preconditions for the groups below: if all three fingerprints were equal, question 4 would
    // join {1, 3}; if sets 0 and 2 differed, {2, 7} would not form.
    ASSERT_NE(document->setAt(0)->settingsFingerprint(), document->setAt(1)->settingsFingerprint());
    ASSERT_EQ(document->setAt(0)->settingsFingerprint(), document->setAt(2)->settingsFingerprint());

    MVeyraAssignment assignment(*document);
    exportNow(assignment);
    assignment.findIdenticalQuestions();
    QStringList groups = assignment.identicalGroups();
    // Sorted so that the test does not depend on the order in which groups are returned.
    groups.sort();
    EXPECT_EQ(groups, (QStringList{"{1, 3}", "{2, 7}"}));
    // Seven questions with two repeats leave five distinct keys. Questions without a twin are
    // counted here but form no group.
    EXPECT_EQ(assignment.identities().size(), 5);

    // Rebuilding starts again from nothing.
    assignment.findIdenticalQuestions();
    EXPECT_EQ(assignment.identicalGroups().size(), 2);
    EXPECT_EQ(assignment.identities().size(), 5);
}

TEST(VeyraAssignmentTest, FreeResponseOnlyListsConstructionsAndRepeatedChoices)
{
    // The sets hold one and two questions, so set 1 has numbers 2 and 3. Question 3 is listed in
    // each case for its repeated choice; number 2 joins only when the class name marks the whole
    // set as a construction. The last two rows show that the name must match exactly, in case and
    // in length.
    const struct {
        const char* className;
        const char* expected;
    } cases[] = {
        {"AddIntegersTestGenerator", "3"},
        {"MConstructMediansGenerator", "2,3"},
        {"MConstructCirclesGenerator", "2,3"},
        {"mconstructmediansgenerator", "3"},
        {"MConstructMediansGeneratorX", "3"},
    };
    std::unique_ptr<MDocument> document = veyraexportdocs::exportDocument({1, 2}, 21, false);
    // The second question of the second set shows one choice twice.
    // The second question of the second set shows "None of these" and a
    // choice that reads the same.
    MExpQuestion* repeated = document->setAt(1)->questionAt(1);
    // The qualified name calls MQuestion's own version, whatever a derived class declares under
    // that name.
    repeated->MQuestion::setNumChoicesShown(4);
    repeated->setAllowNoneOfThese(true);
    // A fixed seed makes the random placements below the same on each run.
    threadSrand(2);
    // Placement is random, so it is repeated until "None of these" lands on index 3. The limit of
    // 200 keeps the loop finite, and the assertion after it stops the test if the index was not
    // reached.
    for (int tries = 0; tries < 200 && repeated->choiceIsNoneOfThese() != 3; ++tries)
        repeated->placeNoneOfThese();
    ASSERT_EQ(repeated->choiceIsNoneOfThese(), 3);
    // Index 1 is free to overwrite because "None of these" is known to stand at index 3. The two
    // choices now read the same, which makes this question 3 of the document a repeat.
    ASSERT_TRUE(repeated->setChoice(1, textList("None of these"), false));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.className);
        MVeyraAssignment assignment(*document);
        exportNow(assignment);
        // Changes the exported set record, not the document, so it must follow the export; each
        // case starts with a fresh assignment.
        assignment.sets()[1]->className = c.className;
        EXPECT_EQ(assignment.freeResponseOnlyQuestions().join(",").toStdString(), c.expected);
    }
}

// --- Failed compression ------------------------------------------------------------------------

TEST(VeyraAssignmentTest, AFailedCompressionIsNeverHashedOrFiled)
{
    MMathList figure = figureList(1440);
    MVeyraImage failed(figure, failingCompressor);
    // The drawing itself succeeds. Only the compressed bytes are missing, and with them the hash,
    // so isComplete() is what tells a usable image from this one.
    EXPECT_FALSE(failed.svg().isEmpty());
    EXPECT_TRUE(failed.gzip().isEmpty());
    EXPECT_TRUE(failed.hash().isEmpty());
    EXPECT_FALSE(failed.isComplete());

    MVeyraImage good(figure);
    EXPECT_TRUE(good.isComplete());
    EXPECT_EQ(good.hash().size(), 32);

    MVeyraQuestionExport record;
    record.setChoice(0, new MVeyraMathItem(std::make_unique<MVeyraImage>(figure)));
    EXPECT_TRUE(record.isComplete());
    // One incomplete picture makes the whole record incomplete, even beside a good one.
    record.setChoice(1, new MVeyraMathItem(std::make_unique<MVeyraImage>(figure, failingCompressor)));
    EXPECT_FALSE(record.isComplete());
    MVeyraImageTable table;
    record.registerImages(table);
    // The failed picture is skipped, not filed under its empty hash, where all failed pictures
    // would collide on one key.
    EXPECT_EQ(table.size(), 1);
    EXPECT_FALSE(table.contains(QByteArray()));
}

TEST(VeyraAssignmentTest, AFailedCompressionFailsTheExportWithAMessage)
{
    std::unique_ptr<MDocument> document = veyraexportdocs::exportDocument({2, 2}, 5, false);
    MVeyraAssignment assignment(*document);
    // The third question's picture cannot be compressed.
    assignment.exportController().setExporter([](const MExpQuestion& question) {
        std::unique_ptr<MVeyraQuestionExport> record = question.toVeyraQuestion();
        if (question.number() == 3) {
            MMathList figure = figureList(720);
            record->setChoice(0, new MVeyraMathItem(std::make_unique<MVeyraImage>(figure, failingCompressor)));
        }
        return record;
    });
    PreferencesGuard guard;
    livePreferencesForTesting().multiThreaded = 0;

    // Declared before the timer, so it is destroyed after it and the callback's reference stays
    // valid for as long as the timer can fire.
    QString shown;
    // exportQuestions() does not return while its message box is open, so the box has to be
    // answered from inside its event loop. The timer looks for it there every 5 milliseconds.
    QTimer answerer;
    QObject::connect(&answerer, &QTimer::timeout, [&shown] {
        // With no modal widget active the pointer is null, and qobject_cast gives null for that or
        // for another kind of widget, so early ticks do nothing.
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            // The text is read before accept(), which ends the dialog and lets exportQuestions()
            // go on.
            shown = box->text() + "\n" + box->informativeText();
            box->accept();
        }
    });
    answerer.start(5);
    EXPECT_FALSE(assignment.exportQuestions(nullptr));
    EXPECT_EQ(shown, "The assignment could not be prepared for posting.\n"
                     "The pictures of question 3 could not be compressed.");
    // Holds document-wide numbers starting at 1, the same ones the message shows.
    EXPECT_EQ(assignment.exportController().failedQuestions(), QList<int>{3});
    // The failed record is not kept: nothing of it can be listed or sent.
    EXPECT_EQ(assignment.sets()[0]->questions().size(), 2u);
    EXPECT_EQ(assignment.sets()[1]->questions().size(), 1u);
    assignment.registerImages();
    EXPECT_FALSE(assignment.images().contains(QByteArray()));
}

} // namespace
} // namespace veyraassignmenttest
