// The options panel of the vector operations type: its texts, the rule
// that keeps a given form, an operation and an answer line checked, the
// magnitude and direction box of unit vectors given by magnitude and
// direction, and the presets.

#include "platform/ThreadRandom.h"
#include "questiontypes/vectors/MVectorOperationsGenerator.h"
#include "questiontypes/vectors/MVectorOperationsOptions.h"
#include "questiontypes/vectors/MVectorOperationsVariants.h"

#include <QCheckBox>
#include <QDir>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>

#include <gtest/gtest.h>

#include <array>
#include <initializer_list>
#include <memory>

// Named: the suite's sources share one unity build.
namespace vectoroperationspaneltest {

using Panel = MVectorOperationsOptions;

// The ten check boxes in a fixed order for the tables below.
const std::array<const char*, 10> kBoxes = {"giveComp",  "givePoints", "giveMagDir",        "oppVector",
                                            "scalar",    "addSubtract", "linearCombination", "unitVector",
                                            "writeVector", "findMagDir"};
using Checks = std::array<bool, 10>;

QCheckBox* box(Panel& panel, const char* name)
{
    return panel.findChild<QCheckBox*>(QLatin1String(name));
}

Checks checksOf(Panel& panel)
{
    Checks checks{};
    for (size_t i = 0; i < kBoxes.size(); ++i)
        checks[i] = box(panel, kBoxes[i])->isChecked();
    return checks;
}

// A panel shown as the set shows it: its fields in the controls and the
// rule run once.
Panel& shownPanel(MVectorOperationsGenerator& set)
{
    Panel& panel = *set.options();
    panel.updateData(false);
    threadSrand(2);
    panel.optionsChanged();
    return panel;
}

// Clicks the boxes towards `checks`, the rule running after each: first
// those to check, then those to uncheck, so that the rule acts only when
// the last of a group goes.
void clickTo(Panel& panel, const Checks& checks)
{
    for (bool on : {true, false}) {
        for (size_t i = 0; i < kBoxes.size(); ++i) {
            if (checks[i] == on && box(panel, kBoxes[i])->isChecked() != on)
                box(panel, kBoxes[i])->click();
        }
    }
}

TEST(VectorOperationsOptionsTest, ThePanelShowsTheSetsDefaultsAndItsTexts)
{
    MVectorOperationsGenerator set;
    Panel& panel = shownPanel(set);
    EXPECT_EQ(panel.windowTitle(), QStringLiteral("Vector Operations"));
    const std::array<const char*, 10> texts = {"X and Y components",
                                               "Initial and terminal points",
                                               "Magnitude and direction",
                                               "Find opposite vector",
                                               "Scalar multiplication",
                                               "Addition / Subtraction",
                                               "Linear combination",
                                               "Find unit vector",
                                               "Write resultant vector",
                                               "Find magnitude and direction of resultant vector"};
    for (size_t i = 0; i < kBoxes.size(); ++i)
        EXPECT_EQ(box(panel, kBoxes[i])->text(), QString::fromUtf8(texts[i])) << kBoxes[i];
    for (const auto& [name, title] : {std::pair{"groupBox_3", "Given"}, std::pair{"groupBox_2", "Vector Format"},
                                      std::pair{"groupBox", "Operations"}, std::pair{"groupBox_Complexity", "Complexity"},
                                      std::pair{"groupBox_Options", "Options"}})
        EXPECT_EQ(panel.findChild<QGroupBox*>(QLatin1String(name))->title(), QString::fromUtf8(title)) << name;
    EXPECT_EQ(panel.findChild<QRadioButton*>(QStringLiteral("linearForm"))->text(), QStringLiteral("Linear combination"));
    // The set's defaults, linear combinations on.
    const Checks defaults = {true, false, false, false, true, false, true, false, true, false};
    EXPECT_EQ(checksOf(panel), defaults);
    EXPECT_TRUE(panel.findChild<QRadioButton*>(QStringLiteral("componentForm"))->isChecked());
    // A panel on its own starts without them.
    Panel alone;
    EXPECT_FALSE(alone.m_bLinearCombination);
}

TEST(VectorOperationsOptionsTest, TheRuleKeepsAFormAnOperationAndAnAnswerLine)
{
    struct Row
    {
        const char* what;
        Checks clicked;
        Checks shown;
        bool findEnabled;
    };
    //                 comp   pts    mag    opp    scal   add    comb   unit   write  find
    const Row rows[] = {
        {"no form", {false, false, false, false, true, false, false, false, true, false},
         {true, false, false, false, true, false, false, false, true, false}, true},
        {"no operation", {true, false, false, false, false, false, false, false, true, false},
         {true, false, false, false, false, true, false, false, true, false}, true},
        {"no answer", {true, false, false, false, true, false, false, false, false, false},
         {true, false, false, false, true, false, false, false, true, false}, true},
        {"unit vector of magnitude and direction", {false, false, true, false, false, false, false, true, false, true},
         {false, false, true, false, false, false, false, true, true, false}, false},
        {"unit vector among others", {false, false, true, false, true, false, false, true, false, true},
         {false, false, true, false, true, false, false, true, false, true}, true},
        {"magnitude only", {true, true, false, true, false, false, false, false, false, true},
         {true, true, false, true, false, false, false, false, false, true}, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        MVectorOperationsGenerator set;
        Panel& panel = shownPanel(set);
        clickTo(panel, row.clicked);
        // A click the rule undoes leaves the box as the rule wants it; one
        // more pass changes nothing.
        panel.optionsChanged();
        EXPECT_EQ(checksOf(panel), row.shown);
        EXPECT_EQ(box(panel, "findMagDir")->isEnabled(), row.findEnabled);
        EXPECT_EQ(panel.m_bWriteVector, row.shown[8]);
        EXPECT_EQ(panel.m_bFindMagDir, row.shown[9]);
        EXPECT_TRUE(set.pullOptions());
        EXPECT_EQ(set.m_bAddSubtract, row.shown[5]);
        EXPECT_EQ(set.m_bGiveComp, row.shown[0]);
    }
}

TEST(VectorOperationsOptionsTest, ADisabledMagnitudeBoxComesBackWithAnotherForm)
{
    MVectorOperationsGenerator set;
    Panel& panel = shownPanel(set);
    clickTo(panel, {false, false, true, false, false, false, false, true, true, true});
    EXPECT_FALSE(box(panel, "findMagDir")->isEnabled());
    EXPECT_FALSE(box(panel, "findMagDir")->isChecked());
    box(panel, "giveComp")->click();
    EXPECT_TRUE(box(panel, "findMagDir")->isEnabled());
    EXPECT_FALSE(box(panel, "findMagDir")->isChecked());
}

TEST(VectorOperationsOptionsTest, PresetsSetTheBoxesAndLeaveTheVectorFormat)
{
    struct Row
    {
        const char* button;
        Checks shown;
    };
    //                      comp  pts    mag    opp    scal   add    comb   unit   write find
    const Row rows[] = {
        {"easy", {true, false, false, false, true, true, false, false, true, false}},
        {"medium", {true, true, false, false, false, true, true, false, true, false}},
        {"hard", {true, true, false, false, false, false, true, true, true, true}},
    };
    for (const Row& row : rows) {
        for (const char* format : {"componentForm", "linearForm"}) {
            SCOPED_TRACE(testing::Message() << row.button << " " << format);
            MVectorOperationsGenerator set;
            Panel& panel = shownPanel(set);
            // Start away from every preset.
            clickTo(panel, {false, false, true, true, false, false, false, false, false, true});
            panel.findChild<QRadioButton*>(QLatin1String(format))->click();
            panel.findChild<QPushButton*>(QLatin1String(row.button))->click();
            EXPECT_EQ(checksOf(panel), row.shown);
            EXPECT_TRUE(panel.findChild<QRadioButton*>(QLatin1String(format))->isChecked());
            EXPECT_EQ(panel.m_nVectorFormat, format[0] == 'l' ? 1 : 0);
            EXPECT_EQ(panel.m_bUnitVector, row.shown[7]);
            EXPECT_EQ(panel.m_bFindMagDir, row.shown[9]);
        }
    }
}

TEST(VectorOperationsOptionsTest, TheUnitVariantShowsItsOneOperation)
{
    std::unique_ptr<CObject> made(MVectorOperationsUnitGenerator::classRecord.createObject());
    auto* variant = dynamic_cast<MVectorOperationsGenerator*>(made.get());
    ASSERT_NE(variant, nullptr);
    Panel& panel = shownPanel(*variant);
    EXPECT_EQ(checksOf(panel), (Checks{true, false, false, false, false, false, false, true, true, false}));

    // Kept for a look by eye when a folder is named.
    const QString folder = qEnvironmentVariable("ZPC_TEST_PNG_DIR");
    if (!folder.isEmpty() && QDir().mkpath(folder)) {
        panel.grab().save(folder + QStringLiteral("/vector-operations-panel.png"));
        panel.findChild<QPushButton*>(QStringLiteral("hard"))->click();
        panel.grab().save(folder + QStringLiteral("/vector-operations-panel-hard.png"));
    }
}

} // namespace vectoroperationspaneltest
