// Every registered question type: what a set was given and its options would
// not give it again (its spacing, its directions and description, its
// custom directions and whether it uses them) stays with the set when the
// assignment is saved and opened again, and when an unrelated edit is
// undone and redone. Reading a set back must never work these out afresh.

#include "catalog/EditionRegistrations.h"
#include "core/CArchive.h"
#include "custom/MCustomQuestionGenerator.h"
#include "custom/MCustomQuestionOptions.h"
#include "model/MDocument.h"
#include "model/MGenerator.h"
#include "model/MUndoRedoWindow.h"
#include "platform/ThreadRandom.h"
#include "support/ArchiveTestSupport.h"
#include "support/GeneratorTestSupport.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

// Named: the suite's sources share one unity build.
namespace setsettingsofeverytypetest {

constexpr int kQuestions = 2;
constexpr int kFillAttempts = 100;
constexpr uint32_t kSeed = 5203;
// What the sets would not work out themselves: an odd number of twips
// (their rules give round ones) and texts of no type.
constexpr int kSpacing = 1441;
const char* const kDirections = "Directions kept from an earlier set";
const char* const kCustomDirections = "Custom directions the teacher typed";
const char* const kDescription = "A Description Kept From An Earlier Set";

// The set's own part of the record on its own, for the test to give it
// texts that its type's questions would not, as a file written in another
// language or by another version holds.
class SetRecord final : public MGenerator
{
public:
    std::unique_ptr<MExpQuestion> generateQuestion() override { return nullptr; }
    bool pushOptions() override { return true; }
    bool pullOptions() override { return true; }
    using MGenerator::setDescription;
    using MGenerator::setStandardDirections;
};

// The set reads back its own part of the record with the texts replaced;
// its type's part and its options are not read, so nothing works them out.
void giveTexts(MGenerator& set, const char* directions, const char* description)
{
    SetRecord record;
    QByteArray bytes = storeToBytes([&](CArchive& ar) { set.MGenerator::serialize(ar); });
    CArchive in(&bytes, CArchive::Load);
    record.serialize(in);
    record.setStandardDirections(CString(directions));
    record.setDescription(CString(description));
    QByteArray edited = serializedBytes(record);
    MGenerator::QuestionList replaced;
    set.takeQuestions(replaced);
    CArchive back(&edited, CArchive::Load);
    set.MGenerator::serialize(back);
}

// A new set of the type holding questions: the custom question holds the
// editor's first example, as it asks nothing until the teacher writes it.
std::unique_ptr<MGenerator> setWithQuestions(const char* className)
{
    std::unique_ptr<MGenerator> set = createRegisteredSet(className);
    if (!set)
        return nullptr;
    if (auto* custom = dynamic_cast<MCustomQuestionGenerator*>(set.get()))
        MCustomQuestionOptions::writeExample(1, custom->content());
    threadSrand(kSeed);
    set->pushOptions();
    for (int attempt = 0; attempt < kFillAttempts && set->questionCount() < kQuestions; ++attempt) {
        std::unique_ptr<MExpQuestion> question = set->makeQuestion();
        if (question)
            set->addQuestion(question);
    }
    return set;
}

void expectKept(const MGenerator* set, const char* when)
{
    SCOPED_TRACE(when);
    ASSERT_NE(set, nullptr);
    EXPECT_EQ(set->spaceTrailing(), kSpacing);
    for (int i = 0; i < set->questionCount(); ++i)
        EXPECT_EQ(set->questionAt(i)->spaceAfter(), kSpacing) << "question " << i;
    EXPECT_STREQ(set->directions().c_str(), kDirections);
    EXPECT_STREQ(set->customDirections().c_str(), kCustomDirections);
    EXPECT_TRUE(set->usesCustomDirections());
    EXPECT_STREQ(set->description().c_str(), kDescription);
}

class SetSettingsOfEveryTypeTest : public ::testing::TestWithParam<MRegistrationRow>
{
};

TEST_P(SetSettingsOfEveryTypeTest, SavedAndOpenedAndAfterUndoAndRedoTheSetKeepsWhatItWasGiven)
{
    const MRegistrationRow& row = GetParam();
    std::unique_ptr<MGenerator> set = setWithQuestions(row.className);
    if (!set)
        GTEST_SKIP() << row.className << " is not built";
    ASSERT_GT(set->questionCount(), 0);
    giveTexts(*set, kDirections, kDescription);
    set->setSpaceAfter(kSpacing);
    set->setDirections(CString(kCustomDirections));
    expectKept(set.get(), "as given");

    MDocument document;
    document.appendSet(std::move(set));
    QByteArray file;
    ASSERT_TRUE(document.saveToBytes(file));
    MDocument reopened;
    ASSERT_TRUE(reopened.loadFromBytes(file));
    expectKept(reopened.setAt(0), "saved and opened");

    MUndoRedoWindow window(nullptr, &document);
    window.resetUndoHistory();
    document.changeCallbacks().add([&window] { window.saveUndoState(); });
    MHeading heading = document.heading();
    heading.m_title = "Another Title";
    document.setHeading(heading);
    document.markChanged(true);
    window.onUndo();
    expectKept(document.setAt(0), "an unrelated edit undone");
    window.onRedo();
    expectKept(document.setAt(0), "and redone");
}

std::vector<MRegistrationRow> registeredTypes()
{
    const auto rows = editionRegistrations();
    return {rows.begin(), rows.end()};
}

INSTANTIATE_TEST_SUITE_P(RegisteredTypes, SetSettingsOfEveryTypeTest, ::testing::ValuesIn(registeredTypes()),
                         [](const testing::TestParamInfo<MRegistrationRow>& info) {
                             return std::string(info.param.className);
                         });

} // namespace setsettingsofeverytypetest
