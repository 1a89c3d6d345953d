// The options panel of the fundamental identities: its texts, the rule that
// a proof kind is free response with one sample, the presets, and the
// topics' panels.

#include "model/OvForm.h"
#include "platform/ThreadRandom.h"
#include "questiontypes/trigidentities/MFundmentalIdentitiesGenerator.h"
#include "questiontypes/trigidentities/MFundmentalIdentitiesOptions.h"
#include "questiontypes/trigidentities/MFundmentalIdentitiesVariants.h"

#include <QDir>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <gtest/gtest.h>

#include <memory>

// Named: the suite's sources share one unity build.
namespace fundamentalidentitiespaneltest {

using Panel = MFundmentalIdentitiesOptions;
using Fields = MFundmentalIdentitiesOptionFields;

// Looks a child up by object name, through nested groups too, and returns null when no child has
// both that name and the type W. The callers use the result at once, so the names must match the
// form's exactly. W is the radio button unless a call says otherwise.
template <class W = QRadioButton>
W* control(Panel& panel, const char* name)
{
    return panel.findChild<W*>(QLatin1String(name));
}

// The index is the kind's number as held in complexity: entry 2, proveEasy, is the button of kind
// 2. The tests pick buttons by that number, so the order here has to follow the kinds.
const char* const kKindButtons[] = {"cofunctionOddEven", "pythagorean", "proveEasy", "proveHard"};

TEST(FundamentalIdentitiesOptionsTest, ThePanelShowsItsTextsAndStartsOnThePythagoreanKind)
{
    MFundmentalIdentitiesGenerator set;
    Panel& panel = *set.options();
    EXPECT_EQ(panel.windowTitle(), QStringLiteral("Fundamental Identities"));
    EXPECT_EQ(panel.objectName(), QStringLiteral("MFundmentalIdentitiesOptions"));
    EXPECT_EQ(control<QGroupBox>(panel, "groupBox_Complexity")->title(), QStringLiteral("Complexity"));
    const char* const texts[] = {"Use the cofunction and odd-even identities", "Use the Pythagorean identities",
                                 "Prove a given identity", "Prove a given identity, harder"};
    // Both arrays hold four entries, so the count of kinds must not pass four without a new entry
    // in each.
    for (int i = 0; i < Fields::kComplexityCount; ++i)
        EXPECT_EQ(control(panel, kKindButtons[i])->text(), QString::fromUtf8(texts[i]));
    // Writes the fields to the controls; the checked states below are read after it.
    panel.updateData(false);
    EXPECT_TRUE(control(panel, "pythagorean")->isChecked());
    EXPECT_TRUE(control(panel, "freeResponse")->isChecked());
    OvWidget* record = panel.record("proveHard");
    ASSERT_NE(record, nullptr);
}

TEST(FundamentalIdentitiesOptionsTest, AProofKindIsFreeResponseWithOneSample)
{
    struct Row
    {
        int kind;
        int samples;
        bool multipleChoiceKept;
    };
    // Kinds 0 and 1 keep multiple choice and four samples; the proof kinds 2 and 3 drop to one
    // sample and fall back to free response.
    for (const Row row : {Row{0, 4, true}, Row{1, 4, true}, Row{2, 1, false}, Row{3, 1, false}}) {
        SCOPED_TRACE(row.kind);
        MFundmentalIdentitiesGenerator set;
        Panel& panel = *set.options();
        panel.updateData(false);
        threadSrand(3);
        // Multiple choice goes on before the kind is clicked, so that a proof kind has something
        // to undo: the question type must go from 1 back to 0.
        control(panel, "multipleChoice")->click();
        EXPECT_EQ(panel.m_questionType, 1);
        control(panel, kKindButtons[row.kind])->click();
        EXPECT_EQ(panel.complexity, row.kind);
        EXPECT_EQ(panel.exampleCount(), row.samples);
        EXPECT_EQ(panel.m_questionType, row.multipleChoiceKept ? 1 : 0);
        EXPECT_EQ(control(panel, "multipleChoice")->isChecked(), row.multipleChoiceKept);
        EXPECT_EQ(control(panel, "freeResponse")->isChecked(), !row.multipleChoiceKept);
        ASSERT_NE(panel.example(0), nullptr);
        // With one sample the second slot must be null, not a leftover of the four shown before.
        EXPECT_EQ(panel.example(1) != nullptr, row.samples > 1);
    }
}

TEST(FundamentalIdentitiesOptionsTest, PresetsChangeOnlyTheKind)
{
    struct Row
    {
        const char* button;
        int kind;
        bool multipleChoiceKept;
    };
    // Medium leads to kind 2, the easier proof, so it too ends multiple choice.
    for (const Row row : {Row{"easy", 0, true}, Row{"medium", 2, false}, Row{"hard", 3, false}}) {
        SCOPED_TRACE(row.button);
        MFundmentalIdentitiesGenerator set;
        Panel& panel = *set.options();
        panel.updateData(false);
        threadSrand(2);
        control(panel, "multipleChoice")->click();
        // A quantity typed before the preset must still be 17 after it, which shows that the
        // preset leaves other fields alone.
        control<QLineEdit>(panel, "quantity")->setText(QStringLiteral("17"));
        control<QPushButton>(panel, row.button)->click();
        EXPECT_EQ(panel.complexity, row.kind);
        EXPECT_TRUE(control(panel, kKindButtons[row.kind])->isChecked());
        EXPECT_EQ(panel.m_quantity, 17);
        EXPECT_EQ(panel.m_questionType, row.multipleChoiceKept ? 1 : 0);
        // The Pythagorean kind, the set's default, is no preset's.
        EXPECT_NE(panel.complexity, Fields::Pythagorean);
    }
}

TEST(FundamentalIdentitiesOptionsTest, TheTopicsOpenOnTheirKinds)
{
    struct Row
    {
        const CRuntimeClass* record;
        const char* checked;
        const char* picture;
    };
    // Neither topic opens on the Pythagorean kind, so a topic that merely kept the base set's
    // default would fail here.
    for (const Row row : {Row{&MCofunctionOddEvenIdentitiesGenerator::classRecord, "cofunctionOddEven", "cofunction"},
                          Row{&MFundamentalIdentitiesProofsGenerator::classRecord, "proveEasy", "proofs"}}) {
        // The object is made through its runtime class record, and the pointer owns it. The
        // variant and panel below only refer into it and must not outlive this pass of the loop.
        std::unique_ptr<CObject> made(row.record->createObject());
        auto* variant = dynamic_cast<MFundmentalIdentitiesGenerator*>(made.get());
        ASSERT_NE(variant, nullptr);
        Panel& panel = *variant->options();
        panel.updateData(false);
        EXPECT_TRUE(control(panel, row.checked)->isChecked());

        // Kept for a look by eye when a folder is named.
        const QString folder = qEnvironmentVariable("ZPC_TEST_PNG_DIR");
        // With the variable unset the folder is empty and nothing is written, so an ordinary run
        // leaves no files.
        if (!folder.isEmpty() && QDir().mkpath(folder)) {
            // A fixed seed comes before the refresh, so that random choices made in it repeat from
            // run to run.
            threadSrand(7);
            panel.optionsChanged();
            panel.grab().save(folder + QStringLiteral("/fundamental-identities-panel-%1.png")
                                           .arg(QLatin1String(row.picture)));
        }
    }
}

} // namespace fundamentalidentitiespaneltest
