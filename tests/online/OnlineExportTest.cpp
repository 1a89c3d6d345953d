/*
 * Exports questions and question sets to JSON records and checks the result through the record's
 * accessors and through toJson. Small builders supply the material: a question with known choices,
 * a figure with a single line, and a set whose questions each carry chosen preferences.
 * Preferences pass through shared live state: the set builder writes them there and each question
 * then copies them, so the order of these two steps matters. Placing "None of these" depends on
 * random numbers, so the code seeds the generator first and then tries a bounded number of times.
 */
#include "geometry/MShape.h"
#include "geometry/MSimpleLineSegment.h"
#include "graphs/MGraph.h"
#include "graphs/MLineGraph.h"
#include "types/AddIntegersTestGenerator.h"
#include "model/MReadOnlyGenerator.h"
#include "model/ModelTestSupport.h"
#include "online/MVeyraQuestionExport.h"
#include "online/MVeyraQuestionSetExport.h"
#include "support/PreferencesTestSupport.h"
#include "support/RandomTestSupport.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <gtest/gtest.h>

namespace {

// QJsonObject keeps its keys sorted, so equal objects give equal text and a test can compare the
// whole string, whatever order the keys were inserted in.
std::string compactJson(const QJsonObject& object)
{
    return QJsonDocument(object).toJson(QJsonDocument::Compact).toStdString();
}

// The URL alphabet uses '-' and '_' where plain Base64 has '+' and '/'. Missing padding is
// accepted, and a value that is not a string decodes to an empty array.
QByteArray fromBase64Url(const QJsonValue& value)
{
    return QByteArray::fromBase64(value.toString().toLatin1(), QByteArray::Base64UrlEncoding);
}

// Five distinct choices, the first correct, four shown.
std::unique_ptr<MExpQuestion> exportQuestion(const char* prompt = "Simplify [x+x].")
{
    auto q = std::make_unique<MExpQuestion>();
    MMathList list;
    list.appendMarkup(prompt);
    q->setPrompt(list);
    // The choices read 1x, 3x, 5x, 7x and 9x, so no two are alike and choicesDistinct can hold
    // until a test changes one.
    for (int i = 0; i < 5; ++i)
        q->setChoice(i, expressionList(QByteArray::number(2 * i + 1).append("x").constData()), i == 0);
    // The qualified name calls the base class version directly, without virtual dispatch.
    q->MQuestion::setNumChoicesShown(4);
    return q;
}

MShape lineFigure(const char* name)
{
    MShape figure(name);
    figure.addElement(new MSimpleLineSegment(MPoint(0, 0), MPoint(1440, 720), "side"));
    return figure;
}

// --- Questions ---------------------------------------------------------------------------------

// Which attachments make the four renderings, which of them are images, and
// when one rendering serves as the prompt.
TEST(OnlineExportTest, QuestionBodyFollowsItsFigures)
{
    // The three Work values share one switch branch below and differ in two settings: whether the
    // figure is always shown, and whether an answer figure goes with it.
    enum Attachment { Nothing, Graph, NumberLine, WorkInFreeResponse, WorkAlways, WorkAlwaysWithAnswer, ChoiceFigure };
    // Kinds of item: 0 none, 1 markup, 2 image.
    struct Case
    {
        Attachment attachment;
        int prompt;
        std::array<int, 4> parts; // free response, with answer, multiple choice, with answer
    };
    // A single rendering serves as the prompt when nothing tells the four apart: plain markup, or
    // a work figure that is always shown. An answer figure brings back four images. A work figure
    // for free response alone gives images in the first two parts and markup in the
    // multiple-choice ones, and a choice figure does the reverse.
    const Case cases[] = {
        {Nothing, 1, {0, 0, 0, 0}},
        {Graph, 0, {2, 2, 2, 2}},
        {NumberLine, 0, {2, 2, 2, 2}},
        {WorkInFreeResponse, 0, {2, 2, 1, 1}},
        {WorkAlways, 2, {0, 0, 0, 0}},
        {WorkAlwaysWithAnswer, 0, {2, 2, 2, 2}},
        {ChoiceFigure, 0, {1, 1, 2, 2}},
    };
    // A missing item is tested first, because isImage can be asked only of an item that exists.
    const auto kindOf = [](const MVeyraMathItem* item) { return !item ? 0 : item->isImage() ? 2 : 1; };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "attachment " << c.attachment);
        std::unique_ptr<MExpQuestion> q = exportQuestion();
        // The format is set explicitly so that the check after the export can tell whether
        // rendering the multiple-choice parts left it changed.
        q->setAnswerFormat(MQuestion::kFreeResponse);
        switch (c.attachment) {
        case Nothing:
            break;
        case Graph:
            q->setGraph(std::make_unique<MGraph>());
            break;
        case NumberLine:
            q->setNumberLine(std::make_unique<MLineGraph>());
            break;
        case WorkInFreeResponse:
        case WorkAlways:
        case WorkAlwaysWithAnswer:
            q->setWorkShape(lineFigure("work"));
            // The argument is 0 for WorkInFreeResponse and 1 for the other two, which is what
            // separates row four of the table from rows five and six.
            q->setAlwaysShowWorkShape(c.attachment == WorkInFreeResponse ? 0 : 1);
            if (c.attachment == WorkAlwaysWithAnswer)
                q->setAnswerShape(lineFigure("answer"));
            break;
        case ChoiceFigure:
            q->setMultipleChoiceShape(std::make_unique<MShape>(lineFigure("choices")));
            break;
        }
        // Taken after the attachment is in place and before the export, so a difference found
        // later can come only from the export.
        const QByteArray before = serializedBytes(*q);

        std::unique_ptr<MVeyraQuestionExport> record = q->toVeyraQuestion();
        ASSERT_TRUE(record);
        EXPECT_EQ(kindOf(record->prompt()), c.prompt);
        // The first argument selects free response, the second the version with its answer. The
        // four calls follow the order of the parts array.
        EXPECT_EQ(kindOf(record->part(true, false)), c.parts[0]);
        EXPECT_EQ(kindOf(record->part(true, true)), c.parts[1]);
        EXPECT_EQ(kindOf(record->part(false, false)), c.parts[2]);
        EXPECT_EQ(kindOf(record->part(false, true)), c.parts[3]);

        const QJsonObject body = record->toJson().value("Body").toObject();
        // The body has two shapes. With a prompt it holds one key, Image or Html, directly;
        // without one it holds four named objects, each with its own Image or Html.
        if (c.prompt != 0) {
            EXPECT_EQ(body.keys(), QStringList{c.prompt == 2 ? "Image" : "Html"}) << compactJson(body);
        } else {
            EXPECT_EQ(body.keys().size(), 4) << compactJson(body);
            // The first and last parts are enough to catch a mix-up of the two formats: for
            // WorkInFreeResponse the first must be an image and the last markup.
            const QJsonObject freeResponse = body.value("FreeResponse").toObject();
            EXPECT_TRUE(freeResponse.contains(c.parts[0] == 2 ? "Image" : "Html")) << compactJson(body);
            const QJsonObject choice = body.value("MultipleChoiceWithAnswer").toObject();
            EXPECT_TRUE(choice.contains(c.parts[3] == 2 ? "Image" : "Html")) << compactJson(body);
        }
        // The question itself is left as it was.
        EXPECT_EQ(serializedBytes(*q), before);
        EXPECT_EQ(q->answerFormat(), MQuestion::kFreeResponse);
        EXPECT_FALSE(q->suppressesChoices());
    }
}

TEST(OnlineExportTest, RenderingsDifferWhereTheQuestionShowsItsAnswer)
{
    std::unique_ptr<MExpQuestion> q = exportQuestion();
    // A graph turns all four parts into images, so the comparison is between two pictures of the
    // same question.
    q->setGraph(std::make_unique<MGraph>());
    std::unique_ptr<MVeyraQuestionExport> record = q->toVeyraQuestion();
    ASSERT_TRUE(record->part(true, false) && record->part(true, true));
    const QByteArray hidden = record->part(true, false)->contentHash();
    EXPECT_EQ(hidden.size(), 32);
    EXPECT_NE(record->part(true, true)->contentHash(), hidden);
    // A hash of 32 bytes is 256 bits, and at 6 bits a character that takes 43 characters of Base64
    // without padding.
    EXPECT_EQ(record->part(true, false)->toJson().value("Image").toString().size(), 43);
}

TEST(OnlineExportTest, QuestionChoicesIdentityAndFlags)
{
    std::unique_ptr<MExpQuestion> q = exportQuestion();
    // All five choices are shown, so the exported array has an entry at index 3 and its length is
    // known.
    q->MQuestion::setNumChoicesShown(5);
    // The first number, 9001, is not among the exported constants; the six after it are. They
    // include a negative value and two too large for one byte, so sign and width are both tested.
    q->setSignature(9001, 1, -2, 300, 4, 5, 70000);
    threadSrand(1);
    // Each call may put "None of these" at another index, so the loop repeats until it lands on 3.
    // The fixed seed makes the sequence repeatable, and the assertion after the loop stops the
    // test if 200 tries were not enough.
    for (int tries = 0; tries < 200 && q->choiceIsNoneOfThese() != 3; ++tries)
        q->placeNoneOfThese();
    ASSERT_EQ(q->choiceIsNoneOfThese(), 3);

    std::unique_ptr<MVeyraQuestionExport> record = q->toVeyraQuestion();
    const QJsonObject object = record->toJson();
    const QJsonArray choices = object.value("Choice").toArray();
    ASSERT_EQ(choices.size(), 5);
    EXPECT_TRUE(choices[3].toObject().value("Html").toString().contains("None of these")) << compactJson(object);
    EXPECT_TRUE(choices[0].toObject().value("Html").toString().contains("x")) << compactJson(object);
    EXPECT_EQ(object.value("AnswerIndex").toInt(), q->correctIndex());
    EXPECT_TRUE(record->choicesDistinct());
    EXPECT_FALSE(object.contains("ModifiedByUser"));

    const QString idText = object.value("IdConsts").toString();
    // Six constants of 4 bytes make 24 bytes, which Base64 writes as exactly 32 characters with no
    // padding.
    EXPECT_EQ(idText.size(), 32);
    const QByteArray id = fromBase64Url(idText);
    ASSERT_EQ(id.size(), 24);
    const int32_t expected[] = {1, -2, 300, 4, 5, 70000};
    for (int i = 0; i < 6; ++i) {
        int32_t value = 0;
        // Copying avoids reading an int32_t from an address that may not be aligned for it. The
        // bytes are taken in the machine's own order.
        memcpy(&value, id.constData() + 4 * i, 4);
        EXPECT_EQ(value, expected[i]) << i;
    }

    // A choice that reads like the "None of these" position repeats it; a
    // question changed by hand is marked.
    q->setChoice(1, textList("None of these"), false);
    q->setLastModified(QDateTime::currentDateTimeUtc());
    // The edits come after the first export, so a new record is made. The JSON objects read
    // earlier are values of their own and do not depend on the record replaced here.
    record = q->toVeyraQuestion();
    EXPECT_FALSE(record->choicesDistinct());
    EXPECT_EQ(record->toJson().value("ModifiedByUser"), QJsonValue(true));
}

TEST(OnlineExportTest, SharedItemsLiveUntilTheirLastSlotLetsGo)
{
    MVeyraQuestionExport record;
    MMathList list = textList("shared");
    // One item goes into three slots and the test never deletes it: the record owns it through its
    // slots. Clearing two of them must leave the third pointing at a live item.
    auto* shared = new MVeyraMathItem(list, MarkupShorter);
    record.setPrompt(shared);
    record.setChoice(0, shared);
    record.setChoice(1, shared);
    record.setPrompt(nullptr);
    record.setChoice(0, nullptr);
    ASSERT_EQ(record.choice(1), shared);
    EXPECT_EQ(record.choice(1)->text(), list.delimitedMarkup(MarkupShorter).toQString());
    // An index outside the slots leaves held items alone.
    record.setChoice(7, shared);
    EXPECT_EQ(record.choice(1), shared);
    const QJsonObject object = record.toJson();
    // Slot 1 is filled and slot 0 is empty, yet the array has one entry: empty slots are left out
    // and leave no gap.
    EXPECT_EQ(object.value("Choice").toArray().size(), 1);
    // No correct choice was set on this record, and -1 says so. A missing key would read as 0 here
    // and fail.
    EXPECT_EQ(object.value("AnswerIndex").toInt(), -1);
    // With neither prompt nor parts, the Html key is still written, with an empty string. An
    // absent key would give an undefined value, which is not equal to it.
    EXPECT_EQ(object.value("Body").toObject().value("FreeResponse").toObject().value("Html"), QJsonValue(""));
}

// --- Sets --------------------------------------------------------------------------------------

struct SetQuestion
{
    // In the exported preferences 1 reads as Metric and 2 as Imperial; 0 writes no Units key.
    int units = 1;
    bool noneOfThese = false;
    int variablePreference = 0;
};

// Builds one question per entry, in the order given. The checks inside do not stop the building,
// so a failure is reported and the set is still returned.
std::unique_ptr<AddIntegersTestGenerator> setOf(const std::vector<SetQuestion>& questions)
{
    PreferencesGuard guard;
    auto set = std::make_unique<AddIntegersTestGenerator>();
    threadSrand(5);
    int code = 1;
    for (const SetQuestion& wanted : questions) {
        std::unique_ptr<MExpQuestion> q = exportQuestion();
        // The running code gives each question its own constants, so two questions of a set can be
        // told apart by their IdConsts.
        q->setSignature(9001, code++, 0, 0, 0, 0, 0);
        // The live values must be written before copyPreferences, which takes them into this
        // question. The next round overwrites them for the next one.
        livePreferencesForTesting().units = wanted.units;
        livePreferencesForTesting().variablePreference = wanted.variablePreference;
        q->copyPreferences();
        // The loop is skipped unless "None of these" is wanted. A negative index means it has no
        // place yet, so the first successful placing ends the loop.
        for (int tries = 0; wanted.noneOfThese && tries < 50 && q->choiceIsNoneOfThese() < 0; ++tries)
            q->placeNoneOfThese();
        EXPECT_EQ(q->choiceIsNoneOfThese() >= 0, wanted.noneOfThese);
        EXPECT_TRUE(set->addQuestion(q));
    }
    return set;
}

TEST(OnlineExportTest, SetPreferencesSummariseItsQuestions)
{
    // Units are named only when the questions agree: 1 with 1 gives Metric, while 1 with 2 or 0
    // with 1 gives 0 and no key. An empty set counts as Imperial with 0 choices. "None of these"
    // is 1 when some questions have it and 2 when all do. For the variable preference one question
    // is enough: 1 with 0 gives 1.
    const struct {
        std::vector<SetQuestion> questions;
        int units;
        int noneOfThese;
        int variablePreference;
        const char* preferences;
    } cases[] = {
        {{}, 2, 0, 0, R"({"NumChoices":0,"Units":"Imperial"})"},
        {{{1}, {1}}, 1, 0, 0, R"({"NumChoices":4,"Units":"Metric"})"},
        {{{1}, {2}}, 0, 0, 0, R"({"NumChoices":4})"},
        {{{2}, {2}}, 2, 0, 0, R"({"NumChoices":4,"Units":"Imperial"})"},
        {{{0}, {1}}, 0, 0, 0, R"({"NumChoices":4})"},
        {{{1, true}, {1}, {1}}, 1, 1, 0, R"({"NoneOfThese":"Sometimes","NumChoices":4,"Units":"Metric"})"},
        {{{1, true}, {1, true}, {1, true}}, 1, 2, 0, R"({"NoneOfThese":"Always","NumChoices":4,"Units":"Metric"})"},
        {{{0, false, 1}, {0}}, 0, 0, 1, R"({"NumChoices":4,"VariablePreference":"PreferX"})"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.preferences);
        std::unique_ptr<AddIntegersTestGenerator> set = setOf(c.questions);
        std::unique_ptr<MVeyraQuestionSetExport> record = set->toVeyraQuestionSet();
        EXPECT_EQ(record->units, c.units);
        EXPECT_EQ(record->noneOfThese, c.noneOfThese);
        EXPECT_EQ(record->variablePreference, c.variablePreference);
        EXPECT_EQ(compactJson(record->preferencesJson()), c.preferences);
    }
}

TEST(OnlineExportTest, SetNotationFlagsWriteTheCurrentStyles)
{
    PreferencesGuard guard;
    // These styles are set before setOf runs, so they are in force both when the question copies
    // its preferences and when the set is exported. setOf itself writes only units and
    // variablePreference.
    livePreferencesForTesting().greatIntStyle = MPreferences::kGreatIntFloor;
    livePreferencesForTesting().combinatoricsStyle = MPreferences::kCombinatoricsFunction;
    livePreferencesForTesting().lineThickness = 1.4;
    const struct {
        const char* choice;
        bool figure;
        const char* key;
        const char* value;
    } cases[] = {
        {"floor(x)", false, "GreatestIntStyle", "Floor"},
        {"perm(5,2)", false, "CombinatoricsStyle", "Function"},
        {"comb(5,2)", false, "CombinatoricsStyle", "Function"},
        {"x", true, "LineThicknessFactor", "140"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        std::unique_ptr<AddIntegersTestGenerator> set = setOf({{1}});
        MExpQuestion* q = set->questionAt(0);
        // The notation is put into a wrong choice, so the export has to look beyond the prompt and
        // the correct answer to find it.
        q->setChoice(2, c.figure ? MMathList(MMathObject(lineFigure("choice"))) : expressionList(c.choice), false);
        const QJsonObject preferences = set->toVeyraQuestionSet()->preferencesJson();
        // The value must be a string, since toString gives an empty one for a JSON number. A
        // thickness of 1.4 is written as the percentage 140.
        EXPECT_EQ(preferences.value(c.key).toString(), c.value) << compactJson(preferences);
        // Three keys are NumChoices, Units and the one style under test, so a style that the set
        // does not use must not appear.
        EXPECT_EQ(preferences.size(), 3) << compactJson(preferences);
    }
}

TEST(OnlineExportTest, SetRecordNamesItsOrigin)
{
    std::unique_ptr<AddIntegersTestGenerator> set = setOf({{1}, {1}});
    set->makeQuestion();
    std::unique_ptr<MVeyraQuestionSetExport> record = set->toVeyraQuestionSet();
    QJsonObject object = record->toJson();
    EXPECT_EQ(object.value("Directions").toString(), "Add.") << compactJson(object);
    EXPECT_EQ(object.value("ClassName").toString(), "AddIntegersTestGenerator");
    EXPECT_EQ(object.value("Description").toString(), "Add Two Integers");
    EXPECT_EQ(fromBase64Url(object.value("Settings")), set->settingsFingerprint());
    // Exporting a set does not bring its questions along. They are appended to the record one by
    // one, as the end of this test does.
    EXPECT_EQ(object.value("Question").toArray().size(), 0);
    EXPECT_FALSE(object.contains("ModifiedByUser"));
    EXPECT_FALSE(object.contains("OriginalProduct"));
    EXPECT_FALSE(object.contains("AdditionalQuestions"));

    // Directions of the user's own mark the set as changed; giving back the
    // standard ones clears the mark.
    set->setDirections("Find each sum [a+b].");
    object = set->toVeyraQuestionSet()->toJson();
    EXPECT_EQ(object.value("ModifiedByUser"), QJsonValue(true));
    // Square brackets mark mathematics in the directions and come out as LaTeX inline delimiters,
    // so [a+b] becomes \(a+b\).
    EXPECT_EQ(object.value("Directions").toString(), R"(Find each sum \(a+b\).)") << compactJson(object);
    set->setDirections("Add.");
    EXPECT_FALSE(set->toVeyraQuestionSet()->toJson().contains("ModifiedByUser"));

    // A set from another edition sends its edition and, without fingerprint
    // bytes, its read-only type name.
    std::unique_ptr<MReadOnlyGenerator> foreign = set->toReadOnlyCopy();
    foreign->setOrigin({0, "Zerirev Algebra 2", "Sums", "MSumGenerator", QByteArray(), QByteArray("x")});
    object = foreign->toVeyraQuestionSet()->toJson();
    EXPECT_EQ(object.value("ClassName").toString(), "RO-MSumGenerator");
    EXPECT_EQ(object.value("OriginalProduct").toString(), "A2");
    EXPECT_EQ(object.value("Description").toString(), "Sums");

    // Questions and additional questions go in the order they were given.
    record->appendQuestion(set->questionAt(1)->toVeyraQuestion());
    record->appendAdditional(set->questionAt(0)->toVeyraQuestion());
    object = record->toJson();
    ASSERT_EQ(object.value("Question").toArray().size(), 1);
    // The set's two questions were signed 1 and 2, so comparing IdConsts shows which of them was
    // written.
    EXPECT_EQ(object.value("Question").toArray()[0].toObject().value("IdConsts"),
              set->questionAt(1)->toVeyraQuestion()->toJson().value("IdConsts"));
    EXPECT_EQ(object.value("AdditionalQuestions").toArray().size(), 1);
}

TEST(OnlineExportTest, DirectionsWithoutLatexAreLeftEmptyAndLogged)
{
    std::unique_ptr<AddIntegersTestGenerator> set = setOf({{1}});
    set->setDirections("Mark each [congruent] pair.");
    // The capture has to exist before the export, because the message is logged while the record
    // is being made.
    CapturedLog log;
    // One part that cannot be converted empties the directions as a whole; the plain words around
    // it are not sent alone.
    EXPECT_TRUE(set->toVeyraQuestionSet()->directions.isEmpty());
    const QString text = log.text();
    EXPECT_EQ(text.count("Can't convert the directions"), 1) << text.toStdString();
    EXPECT_TRUE(text.contains("Mark each [congruent] pair.")) << text.toStdString();
}

} // namespace
