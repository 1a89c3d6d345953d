/*
 * Checks the read-only set, a copy of a question set that carries the questions together with an
 * origin: where the set came from, its class, a fingerprint of its settings and the original in
 * archived form. The tests follow the way there and back: toReadOnlyCopy makes the copy, an
 * archive stores and reads it, and restoreOriginal rebuilds the set from the archived bytes and
 * moves the questions into it. If the origin does not fit, the result is null and the copy keeps
 * its questions. The last tests cover the options panel, which lives as long as its set and is not
 * made off the GUI thread.
 */
#include "core/CArchive.h"
#include "core/MException.h"
#include "core/RandomHelpers.h"
#include "core/Sha256.h"
#include "types/AddIntegersTestGenerator.h"
#include "model/MReadOnlyGenerator.h"
#include "model/MReadOnlyGeneratorDlg.h"
#include "model/ModelTestSupport.h"
#include "support/RandomTestSupport.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QLabel>
#include <QPointer>
#include <QVBoxLayout>

#include <thread>

#include <gtest/gtest.h>

namespace {

// Makes a set from a fixed seed, numbered from 3, with the settings in place before the first
// question is made.
std::unique_ptr<AddIntegersTestGenerator> generatedSet(int count, bool multipleChoice, int maxOperand = 20)
{
    threadSrand(11);
    auto set = std::make_unique<AddIntegersTestGenerator>();
    set->setStartNumber(3);
    set->maxOperand = maxOperand;
    set->setMultipleChoice(multipleChoice ? 1 : 0);
    set->pushOptions();
    // An attempt that yields no question is simply used up, and after 200 the loop gives up, so
    // the set can hold fewer questions than asked for. Callers that depend on the number assert
    // it. A count of 0 gives an empty set.
    for (int attempt = 0; attempt < 200 && set->questionCount() < count; ++attempt) {
        std::unique_ptr<MExpQuestion> question = set->makeQuestion();
        if (question)
            set->addQuestion(question);
    }
    return set;
}

// The set as a document stores it: a class-tagged object.
QByteArray storedObject(const CObject& object)
{
    return storeToBytes([&](CArchive& ar) { ar.writeObject(&object); });
}

template <class T>
std::unique_ptr<T> readStoredObject(const QByteArray& bytes)
{
    // The archive wants a pointer to an array it may change, hence the copy. It is declared before
    // the archive and so outlives it.
    QByteArray copy = bytes;
    CArchive ar(&copy, CArchive::Load);
    return std::unique_ptr<T>(readOwnedObject<T>(ar));
}

// Joins number and text, so that comparing two lists checks the order, the numbering and the
// wording of the questions at once.
std::vector<CString> questionTexts(const MGenerator& set)
{
    std::vector<CString> texts;
    for (int i = 0; i < set.questionCount(); ++i)
        texts.push_back(CString::fromQString(QString::number(set.questionAt(i)->number())) + ": "
                        + set.questionAt(i)->toText());
    return texts;
}

// --- The copy --------------------------------------------------------------------------------

TEST(MReadOnlyGeneratorTest, CopyCarriesQuestionsAndOrigin)
{
    std::unique_ptr<AddIntegersTestGenerator> set = generatedSet(4, true);
    ASSERT_EQ(set->questionCount(), 4);
    set->setDirections("Add these.");
    set->setAnswersRevealed(1);
    set->setSpaceAfter(700);

    std::unique_ptr<MReadOnlyGenerator> copy = set->toReadOnlyCopy();
    EXPECT_EQ(questionTexts(*copy), questionTexts(*set));
    // The copy has question objects of its own. The source set keeps its four, as the last line of
    // the test confirms.
    EXPECT_NE(copy->questionAt(0), set->questionAt(0));
    EXPECT_EQ(copy->startNum(), 3);
    // The text set above is the one in effect, while directions() still gives the generator's own
    // text, so the copy keeps the two apart.
    EXPECT_EQ(copy->effectiveDirections(), CString("Add these."));
    EXPECT_EQ(copy->directions(), CString("Add."));
    EXPECT_EQ(copy->answersRevealed(), 1);
    EXPECT_EQ(copy->spaceTrailing(), 700);

    const MReadOnlyGenerator::Origin& origin = copy->origin();
    // 1 because the set was made as multiple choice.
    EXPECT_EQ(origin.problemType, 1);
    EXPECT_EQ(origin.importedFrom, CString("Zerirev Precalculus"));
    EXPECT_EQ(origin.originalDescription, CString("Add Two Integers"));
    EXPECT_EQ(origin.originalClass, CString("AddIntegersTestGenerator"));
    EXPECT_EQ(origin.originalSettingsForVeyra, set->settingsFingerprint());
    // The class name comes without a prefix because the origin has fingerprint bytes; a set
    // without them is named differently, as a later test shows.
    EXPECT_EQ(copy->typeName(), CString("AddIntegersTestGenerator"));
    EXPECT_EQ(copy->sourceEditionCode(), CString("PC"));

    // The original archived: int32 1, then the set written as an object
    // without its questions (a clone has none).
    ASSERT_TRUE(origin.originalOptions);
    // The expected bytes are built from a clone made now, so the archived original has to match a
    // clone of the set in its present state, with the directions and spacing set above.
    std::vector<std::unique_ptr<MGenerator>> clones = set->makeClones(1);
    const QByteArray expected = storeToBytes([&](CArchive& ar) {
        ar.writeInt(1);
        ar.writeObject(clones.front().get());
    });
    EXPECT_EQ(*origin.originalOptions, expected);
    EXPECT_EQ(set->questionCount(), 4);
}

TEST(MReadOnlyGeneratorTest, ProblemTypeFollowsTheFirstQuestion)
{
    // Only the first question decides: {9, 8, 8} gives 0 although two of three have format 8, and
    // {8, 9, 9} gives 1. A set without questions gives 0.
    const struct {
        std::vector<int> formats;
        int problemType;
    } cases[] = {
        {{}, 0},
        {{8, 8, 8}, 1},
        {{9, 8, 8}, 0},
        {{8, 9, 9}, 1},
    };
    for (const auto& c : cases) {
        std::unique_ptr<AddIntegersTestGenerator> set = generatedSet(int(c.formats.size()), true);
        // The loop below indexes the set by the length of the format list, so a set that came out
        // short has to end the test here.
        ASSERT_EQ(set->questionCount(), int(c.formats.size()));
        for (size_t i = 0; i < c.formats.size(); ++i)
            set->questionAt(int(i))->setAnswerFormat(c.formats[i]);
        EXPECT_EQ(set->toReadOnlyCopy()->origin().problemType, c.problemType) << c.formats.size();
    }
}

// The record: the set's record, int32 1, then a keyed list of the origin in
// a fixed order.
TEST(MReadOnlyGeneratorTest, RecordLayout)
{
    MReadOnlyGenerator set;
    set.setOrigin({1, "Zerirev Geometry", "Angles", "MAnglesGenerator", QByteArray("\x01\x02", 2),
                   QByteArray("opts")});
    MReadOnlyGenerator base;
    // The qualified call skips the override and writes only the part that belongs to the base
    // class. Taking that part from a second, untouched set keeps its layout out of this test and
    // also shows that setOrigin changes nothing in it.
    const QByteArray baseRecord = storeToBytes([&](CArchive& ar) { base.MGenerator::serialize(ar); });
    // The leading 1 is the version of this part. The two byte arrays are spelled out field by
    // field: an int32 1, the type, the key, a 64-bit length, here 2 and 4, and then the bytes
    // themselves.
    const QByteArray expectedTail = RecordBytes()
                                        .int32(1)
                                        .keyedListHeader(6)
                                        .keyedInt("ProblemType", 1)
                                        .keyedString("ImportedFrom", "Zerirev Geometry")
                                        .keyedString("OriginalDescription", "Angles")
                                        .keyedString("OriginalClass", "MAnglesGenerator")
                                        .int32(1)
                                        .int32(MSerializableData::TypeBuffer)
                                        .text("OriginalSettingsForVeyra")
                                        .int64(2)
                                        .raw(QByteArray("\x01\x02", 2))
                                        .int32(1)
                                        .int32(MSerializableData::TypeBuffer)
                                        .text("OriginalOptions")
                                        .int64(4)
                                        .raw("opts")
                                        .bytes();
    EXPECT_EQ(serializedBytes(set), baseRecord + expectedTail);

    // Without archived options the key is left out.
    set.setOrigin({0, "", "", "", QByteArray(), std::nullopt});
    const QByteArray bare = serializedBytes(set);
    EXPECT_EQ(bare.indexOf("OriginalOptions"), -1);
    // The absent key loads as an optional without a value, which is not the same as an empty
    // array.
    EXPECT_FALSE(loadRecord<MReadOnlyGenerator>(bare)->origin().originalOptions);

    // A newer record is refused.
    QByteArray newer = baseRecord + RecordBytes().int32(2).keyedListHeader(0).bytes();
    // The keyed list is valid and empty, so the 2 in place of the leading 1 is the only reason to
    // refuse this record.
    EXPECT_THROW(loadRecord<MReadOnlyGenerator>(newer), MLoadingFutureVersionException);
}

TEST(MReadOnlyGeneratorTest, CopyOfACopyKeepsTheFirstOrigin)
{
    std::unique_ptr<AddIntegersTestGenerator> set = generatedSet(3, false);
    std::unique_ptr<MReadOnlyGenerator> first = set->toReadOnlyCopy();
    const QByteArray stored = storedObject(*first);
    // The first copy goes through an archive before it is copied again, so its origin has to
    // survive both steps.
    std::unique_ptr<MReadOnlyGenerator> loaded = readStoredObject<MReadOnlyGenerator>(stored);
    ASSERT_TRUE(loaded);

    // A set that is already read-only hands its origin on. If it were archived as an original
    // itself, the class name would become MReadOnlyGenerator and the way back to the first set
    // would be lost.
    std::unique_ptr<MReadOnlyGenerator> second = loaded->toReadOnlyCopy();
    EXPECT_EQ(second->origin().originalClass, CString("AddIntegersTestGenerator"));
    EXPECT_EQ(second->origin().originalOptions, first->origin().originalOptions);
    EXPECT_EQ(second->origin().originalSettingsForVeyra, first->origin().originalSettingsForVeyra);
    EXPECT_EQ(second->origin().importedFrom, first->origin().importedFrom);
    // A read-only set is saved again as it was loaded.
    EXPECT_EQ(storedObject(*second), storedObject(*loaded));
}

// --- Back to the original ----------------------------------------------------------------------

TEST(MReadOnlyGeneratorTest, RestoresTheOriginalWithOptionsAndQuestions)
{
    for (bool multipleChoice : {false, true}) {
        SCOPED_TRACE(multipleChoice);
        // 37 instead of the helper's usual 20, so that the value found after restoring points to
        // the archived options.
        std::unique_ptr<AddIntegersTestGenerator> set = generatedSet(5, multipleChoice, 37);
        set->setAnswersRevealed(1);
        const std::vector<CString> texts = questionTexts(*set);

        std::unique_ptr<MReadOnlyGenerator> loaded =
            readStoredObject<MReadOnlyGenerator>(storedObject(*set->toReadOnlyCopy()));
        ASSERT_TRUE(loaded);
        EXPECT_EQ(loaded->description(), CString("Add Two Integers"));
        // The same object gives two descriptions: the override returns the plain one, and the
        // qualified call to the base class returns it with the short name of the source in front.
        EXPECT_EQ(loaded->MGenerator::description(), CString("[Precalc] Add Two Integers"));

        std::unique_ptr<MGenerator> restored = loaded->restoreOriginal();
        ASSERT_TRUE(restored);
        // restoreOriginal returns the base type; the cast shows that the object really is of the
        // class that was archived.
        auto* original = dynamic_cast<AddIntegersTestGenerator*>(restored.get());
        ASSERT_TRUE(original);
        EXPECT_EQ(original->maxOperand, 37);
        EXPECT_EQ(original->multipleChoice(), multipleChoice ? 1 : 0);
        EXPECT_EQ(original->startNum(), 3);
        EXPECT_EQ(original->description(), CString("Add Two Integers"));
        EXPECT_EQ(original->answersRevealed(), 1);
        EXPECT_EQ(questionTexts(*original), texts);
        EXPECT_EQ(original->settingsFingerprint(), set->settingsFingerprint());
        // The questions were moved and not copied: once restoring has succeeded, the read-only set
        // is empty.
        EXPECT_EQ(loaded->questionCount(), 0);
    }
}

TEST(MReadOnlyGeneratorTest, RefusesOriginalsItCannotTrust)
{
    std::unique_ptr<AddIntegersTestGenerator> set = generatedSet(2, true);
    // An origin that can be restored. Each case below starts from a copy of it and spoils one
    // aspect.
    const MReadOnlyGenerator::Origin good = set->toReadOnlyCopy()->origin();
    MExpQuestion question;
    MReadOnlyGenerator readOnly;

    const auto withClass = [&](const char* name) {
        MReadOnlyGenerator::Origin origin = good;
        origin.originalClass = name;
        return origin;
    };
    const auto withOptions = [&](const QByteArray& bytes) {
        MReadOnlyGenerator::Origin origin = good;
        origin.originalOptions = bytes;
        return origin;
    };
    MReadOnlyGenerator::Origin foreign = good;
    foreign.importedFrom = "Zerirev Algebra 2";
    MReadOnlyGenerator::Origin withoutOptions = good;
    withoutOptions.originalOptions.reset();
    // In this case and the next the class name agrees with the archived object. The refusal
    // therefore has to come from the kind of class, not from a mismatch between the two.
    MReadOnlyGenerator::Origin questionAsSet = withClass("MExpQuestion");
    questionAsSet.originalOptions = storeToBytes([&](CArchive& ar) {
        ar.writeInt(1);
        ar.writeObject(&question);
    });
    MReadOnlyGenerator::Origin readOnlyAsSet = withClass("MReadOnlyGenerator");
    readOnlyAsSet.originalOptions = storeToBytes([&](CArchive& ar) {
        ar.writeInt(1);
        ar.writeObject(&readOnly);
    });

    // The logged column separates silent refusals from reported ones. A foreign source, no
    // archived original or another leading int is passed over quietly; a class that does not fit
    // or an archive that breaks off leaves a message. For the leading int, mid(4) drops the stored
    // int32 and the four bytes put in front are a little-endian 2.
    const struct {
        const char* name;
        MReadOnlyGenerator::Origin origin;
        bool logged;
    } cases[] = {
        {"another edition", foreign, false},
        {"no archived original", withoutOptions, false},
        {"unknown class", withClass("MNoSuchGenerator"), true},
        {"class differs from the archived one", withClass("MReadOnlyGenerator"), true},
        {"a class that is no set", questionAsSet, true},
        {"a read-only set as original", readOnlyAsSet, true},
        {"wrong leading int", withOptions(good.originalOptions->mid(4).prepend(QByteArray("\2\0\0\0", 4))), false},
        {"truncated", withOptions(good.originalOptions->left(good.originalOptions->size() - 3)), true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case has its own capture, so a message from one case does not count for the next.
        CapturedLog log;
        std::unique_ptr<MReadOnlyGenerator> copy = set->toReadOnlyCopy();
        copy->setOrigin(c.origin);
        EXPECT_FALSE(copy->restoreOriginal());
        // A failed attempt must not take the questions out, as a successful one does.
        EXPECT_EQ(copy->questionCount(), 2);
        EXPECT_EQ(log.text().contains(QStringLiteral("convert a read-only generator back")), c.logged) << log.text().toStdString();
    }
}

// --- A set from another edition -----------------------------------------------------------------

TEST(MReadOnlyGeneratorTest, ForeignSetsNameTheirEdition)
{
    // Code and abbreviation are found separately. A name without a known code yields its first 16
    // characters, such as "Some Other Progr", and an empty name yields "?". The hyphenated
    // spelling in the fifth row shows the difference: its abbreviation is known, its code is not.
    const struct {
        const char* importedFrom;
        const char* code;
        const char* abbreviation;
    } cases[] = {
        {"Zerirev Algebra 2", "A2", "Alg2"},
        {"Zerirev Grade 6 Math", "G6", "Grade6"},
        {"Zerirev Basic Math", "BM", "BasicMath"},
        {"Zerirev Precalculus", "PC", "Precalc"},
        {"Zerirev Pre-Calculus", "Zerirev Pre-Calc", "Precalc"},
        {"Some Other Program Entirely", "Some Other Progr", "Unknown"},
        {"", "?", "Unknown"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.importedFrom);
        MReadOnlyGenerator set;
        // The single byte given as the archived original is no stored set. Naming the source works
        // without opening it, so such a set can still be listed.
        set.setOrigin({0, c.importedFrom, "Linear Equations", "MLinearGenerator", QByteArray(), QByteArray("x")});
        std::unique_ptr<MReadOnlyGenerator> loaded = readStoredObject<MReadOnlyGenerator>(storedObject(set));
        ASSERT_TRUE(loaded);
        EXPECT_EQ(loaded->sourceEditionCode(), CString(c.code));
        EXPECT_EQ(loaded->MGenerator::description(),
                  CString("[") + c.abbreviation + "] Linear Equations");
        EXPECT_EQ(loaded->description(), CString("Linear Equations"));
    }

    // Without fingerprint bytes the type name says that the set is read-only,
    // and the fingerprint is the digest of the archived original.
    MReadOnlyGenerator set;
    set.setOrigin({0, "Zerirev Geometry", "", "MAnglesGenerator", QByteArray(), QByteArray("original")});
    EXPECT_EQ(set.typeName(), CString("RO-MAnglesGenerator"));
    EXPECT_EQ(set.settingsFingerprint(), sha256Digest("original"));
    // Once fingerprint bytes are present, they replace the digest and the prefix of the type name
    // disappears.
    set.setOrigin({0, "Zerirev Geometry", "", "MAnglesGenerator", QByteArray("fp"), QByteArray("original")});
    EXPECT_EQ(set.typeName(), CString("MAnglesGenerator"));
    EXPECT_EQ(set.settingsFingerprint(), QByteArray("fp"));
}

TEST(MReadOnlyGeneratorTest, AnswerFormatAndNewQuestions)
{
    std::unique_ptr<AddIntegersTestGenerator> set = generatedSet(1, true);
    std::unique_ptr<MReadOnlyGenerator> copy = set->toReadOnlyCopy();
    ASSERT_EQ(copy->origin().problemType, 1);
    copy->setAnswersRevealed(1);

    // Format 10 is refused and the question keeps 8. Format 9 is accepted, and the problem type
    // changes from 1 to 0 with it.
    EXPECT_FALSE(copy->setAnswerFormat(10));
    EXPECT_EQ(copy->questionAt(0)->answerFormat(), 8);
    EXPECT_TRUE(copy->setAnswerFormat(9));
    EXPECT_EQ(copy->origin().problemType, 0);

    // A question without choices keeps the set from multiple choice; the
    // others switch.
    MGenerator::QuestionList blank;
    blank.push_back(std::make_unique<MExpQuestion>());
    blank.back()->setAnswerFormat(9);
    copy->adoptQuestions(blank);
    // False although question 0 does go back to 8: one question that cannot follow is enough for
    // this result, and the problem type then stays 0. A caller must not read false as nothing
    // changed.
    EXPECT_FALSE(copy->setAnswerFormat(8));
    EXPECT_EQ(copy->origin().problemType, 0);
    EXPECT_EQ(copy->questionAt(0)->answerFormat(), 8);
    EXPECT_EQ(copy->questionAt(1)->answerFormat(), 9);

    // The order of the rows matters. The first runs while the blank question is still in the set;
    // the second removes it, as the last question, and then the switch to multiple choice
    // succeeds.
    const struct {
        bool withBlank;
        int problemType;
        int newFormat;
    } cases[] = {{true, 0, 9}, {false, 1, 8}};
    for (const auto& c : cases) {
        if (!c.withBlank)
            copy->removeLastQuestion();
        copy->setAnswerFormat(8);
        EXPECT_EQ(copy->origin().problemType, c.problemType);
        // A new question takes its format from the problem type, 9 for 0 and 8 for 1, and its
        // revealed flag from the set. It has no choices in either case, so it is blank even when
        // its format is 8.
        std::unique_ptr<MExpQuestion> made = copy->generateQuestion();
        ASSERT_TRUE(made);
        EXPECT_EQ(made->answerFormat(), c.newFormat);
        EXPECT_EQ(made->answersRevealed(), 1);
        EXPECT_TRUE(made->lacksChoices());
    }
}

} // namespace

TEST(MReadOnlyGeneratorTest, PanelIsTheReadOnlyNoticeLinkedToItsSet)
{
    auto set = std::make_unique<MReadOnlyGenerator>();
    auto* panel = dynamic_cast<MReadOnlyGeneratorDlg*>(set->optionsPanel());
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->generator(), set.get());
    // With no parent, no other widget will delete the panel. Its lifetime depends on the set
    // alone, as the end of this test checks.
    EXPECT_EQ(panel->parent(), nullptr);
    EXPECT_EQ(panel->objectName(), QStringLiteral("MReadOnlyGeneratorDlg"));
    EXPECT_EQ(panel->size(), QSize(346, 122));
    EXPECT_EQ(panel->windowTitle(), QStringLiteral("Read-Only Question Set"));
    EXPECT_FALSE(panel->windowFlags() & Qt::WindowContextHelpButtonHint);

    // findChild goes by object name, so these names are fixed by the test. A child that is not
    // found gives null and ends the test at the assertions, before the layout is examined.
    auto* layout = panel->findChild<QVBoxLayout*>(QStringLiteral("verticalLayout"));
    auto* label = panel->findChild<QLabel*>(QStringLiteral("label"));
    auto* buttons = panel->findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"));
    ASSERT_NE(layout, nullptr);
    ASSERT_NE(label, nullptr);
    ASSERT_NE(buttons, nullptr);
    EXPECT_EQ(panel->layout(), layout);
    ASSERT_EQ(layout->count(), 2);
    EXPECT_EQ(layout->itemAt(0)->widget(), label);
    EXPECT_EQ(layout->itemAt(1)->widget(), buttons);
    EXPECT_TRUE(label->wordWrap());
    EXPECT_EQ(label->text(), QStringLiteral("This question set was created in a different program.  The questions "
                                            "in it cannot be regenerated in this program."));
    EXPECT_EQ(buttons->standardButtons(), QDialogButtonBox::Ok);

    // Kept for a look by eye when a folder is named.
    const QString folder = qEnvironmentVariable("ZPC_TEST_PNG_DIR");
    if (!folder.isEmpty() && QDir().mkpath(folder))
        panel->grab().save(folder + QStringLiteral("/read-only-panel.png"));

    // The panel goes with its set, at once: it is never shown, and a
    // document makes a read-only copy of every set each time it is written.
    const QPointer<MQueryOptions> watched(panel);
    // The QPointer becomes null when the panel is destroyed. No event loop runs between these two
    // lines, so a deletion put off with deleteLater would fail here.
    set.reset();
    EXPECT_TRUE(watched.isNull());
}

TEST(MReadOnlyGeneratorTest, SetsReadFromAFileHaveThePanelAndSetsMadeOffTheGuiThreadHaveNone)
{
    auto original = generatedSet(2, false);
    const std::unique_ptr<MReadOnlyGenerator> copy = original->toReadOnlyCopy();
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(dynamic_cast<MReadOnlyGeneratorDlg*>(copy->optionsPanel()), nullptr);
    const auto loaded = readStoredObject<MReadOnlyGenerator>(storedObject(*copy));
    ASSERT_NE(loaded, nullptr);
    ASSERT_NE(dynamic_cast<MReadOnlyGeneratorDlg*>(loaded->optionsPanel()), nullptr);
    // The panel has to point to the set that was just read and not to the copy it was stored from.
    EXPECT_EQ(loaded->optionsPanel()->generator(), loaded.get());

    // A widget off the GUI thread would abort the program.
    bool madeWithoutPanel = false;
    // The set is created and destroyed inside the worker thread. Its result leaves through the
    // captured bool, which is read only after join, so the two threads never touch it at the same
    // time.
    std::thread worker([&madeWithoutPanel] {
        MReadOnlyGenerator set;
        madeWithoutPanel = set.optionsPanel() == nullptr;
    });
    worker.join();
    EXPECT_TRUE(madeWithoutPanel);
}
