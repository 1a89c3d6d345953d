/*
 * Checks the options panel of the rational inequalities set: its texts, the rule that ties the
 * multiplicities box to the chosen complexity, its presets, and the display of a loaded set. A
 * complexity is a number that also indexes the tables of buttons and texts, so one index links
 * field, radio button and label. Tests either act on the buttons and let optionsChanged apply the
 * rule, or set fields and show them with updateData(false). pullOptions then brings the panel's
 * values into the set.
 */
#include "core/CArchive.h"
#include "model/OvForm.h"
#include "questiontypes/polynomials/MRationalInequalitiesGenerator.h"
#include "questiontypes/polynomials/MRationalInequalitiesOptions.h"
#include "support/PanelTestFixture.h"

#include <QAbstractButton>
#include <QDir>
#include <QGroupBox>

#include <gtest/gtest.h>

#include <vector>

// Named: the suite's sources share one unity build.
namespace rationalinequalitiespaneltest {

using Fields = MRationalInequalitiesOptionFields;

// The index is the complexity itself, so the order has to follow the values of the field; the
// tests use it both to press a button and to find the one that should be checked.
const char* const kComplexityButtons[] = {
    "radioButtonTwoZerosFactored",          "radioButtonTwoZerosCombineTerms", "radioButtonThreeZerosFactored",
    "radioButtonThreeZerosMustFactor",      "radioButtonThreeZerosMustCombineTerms", "radioButtonFourZeros",
    "radioButtonFourZerosMustFactor"};
// Runs parallel to the button names above.
const char* const kComplexityTexts[] = {"Two zeros",
                                        "Two zeros, must combine terms",
                                        "Three zeros",
                                        "Three zeros, must factor",
                                        "Three zeros, must combine terms",
                                        "Four zeros",
                                        "Four zeros, must factor"};

// Gives one comparable value for the panel or the set, with the flags as 0 or 1. The question type
// is left out and checked by itself.
std::vector<int> values(const Fields& f)
{
    return {f.m_allowFractions, f.m_allowMultiplicities, f.m_complexity};
}

class RationalInequalitiesOptionsTest : public paneltest::PanelFixture<MRationalInequalitiesGenerator>
{
};

TEST_F(RationalInequalitiesOptionsTest, TheControlsCarryTheirTexts)
{
    EXPECT_EQ(panel().windowTitle(), QStringLiteral("Rational Inequalities"));
    EXPECT_EQ(panel().form().m_objectName, QStringLiteral("MRationalInequalitiesOptions"));
    EXPECT_TRUE(panel().form().bindWidgets(&panel()).isEmpty());
    EXPECT_EQ(button("checkBoxAllowFractions")->text(), QStringLiteral("Allow zeros at fractions"));
    EXPECT_EQ(button("checkBoxAllowMultiplicities")->text(), QStringLiteral("Allow multiplicities > 1"));
    const QList<OvWidget*> group = panel().form().group(QStringLiteral("auto:groupBox_Complexity#0"));
    // Asserted before the loop, which reads the group by index. The order inside the group matters
    // too, as it has to match the complexities.
    ASSERT_EQ(group.size(), 7);
    for (size_t i = 0; i < std::size(kComplexityButtons); ++i) {
        EXPECT_EQ(button(kComplexityButtons[i])->text(), QString::fromUtf8(kComplexityTexts[i]));
        EXPECT_EQ(group.at(int(i))->m_objectName, QLatin1String(kComplexityButtons[i]));
    }
    for (const char* name : {"groupBox_Options", "groupBox_Complexity"})
        EXPECT_NE(panel().findChild<QGroupBox*>(QLatin1String(name)), nullptr) << name;
}

TEST_F(RationalInequalitiesOptionsTest, TheComplexitiesWithoutRepeatsClearAndDisableMultiplicities)
{
    panel().updateData(false);
    QAbstractButton* multiplicities = button("checkBoxAllowMultiplicities");
    // Complexity by complexity, each time with the box checked first where
    // it can be.
    const bool enabled[] = {false, false, true, true, false, true, true};
    // The expected states are off for 0, 1 and 4, the complexities that never repeat a zero, and
    // on for the others.
    for (int complexity = 0; complexity < Fields::kComplexityCount; ++complexity) {
        SCOPED_TRACE(complexity);
        button(kComplexityButtons[complexity])->setChecked(true);
        // The box still has the state left by the previous complexity. Going from 3 to 4 it is
        // enabled and gets checked, so optionsChanged then has a checked box to clear.
        if (multiplicities->isEnabled())
            multiplicities->setChecked(true);
        panel().optionsChanged();
        EXPECT_EQ(multiplicities->isEnabled(), enabled[complexity]);
        if (!enabled[complexity]) {
            EXPECT_FALSE(multiplicities->isChecked());
            // The field has to follow the box; otherwise a disabled option would still reach the
            // set.
            EXPECT_FALSE(panel().m_allowMultiplicities);
        }
        EXPECT_EQ(panel().m_complexity, complexity);
    }
    // Enabled again, the box stays unchecked until the user checks it.
    button(kComplexityButtons[Fields::TwoZeros])->setChecked(true);
    // Needed between the two choices: this call clears the box, and without it the next one would
    // not show that enabling leaves it unchecked.
    panel().optionsChanged();
    button(kComplexityButtons[Fields::FourZeros])->setChecked(true);
    panel().optionsChanged();
    EXPECT_TRUE(multiplicities->isEnabled());
    EXPECT_FALSE(multiplicities->isChecked());
}

TEST_F(RationalInequalitiesOptionsTest, NoPresetTurnsOnFractionsOrMultiplicities)
{
    struct Case
    {
        const char* button;
        int complexity;
    };
    for (const Case& c : {Case{"easy", Fields::TwoZeros}, Case{"medium", Fields::TwoZerosCombineTerms},
                          Case{"hard", Fields::ThreeZerosCombineTerms}}) {
        SCOPED_TRACE(c.button);
        // Starts with both flags on and at a complexity that allows multiplicities, so each preset
        // has to change all three values.
        panel().m_allowFractions = true;
        panel().m_allowMultiplicities = true;
        panel().m_complexity = Fields::FourZerosMustFactor;
        panel().m_questionType = 1;
        panel().updateData(false);
        button(c.button)->click();
        EXPECT_EQ(values(panel()), (std::vector<int>{0, 0, c.complexity}));
        EXPECT_TRUE(button(kComplexityButtons[c.complexity])->isChecked());
        // Follows from the complexities of the presets, 0, 1 and 4, none of which offers
        // multiplicities.
        EXPECT_FALSE(button("checkBoxAllowMultiplicities")->isEnabled());
        EXPECT_EQ(panel().m_questionType, 1);
        m_set.pullOptions();
        EXPECT_EQ(values(m_set), values(panel()));
    }
}

TEST_F(RationalInequalitiesOptionsTest, AReopenedSetsPanelShowsEveryLoadedField)
{
    MRationalInequalitiesGenerator saved;
    saved.m_allowFractions = true;
    saved.m_allowMultiplicities = true;
    // One of the complexities that allow multiplicities, so the saved combination is one the panel
    // can show.
    saved.m_complexity = Fields::FourZeros;
    saved.setMultipleChoice(1);
    QByteArray bytes;
    {
        // The storing archive lives in its own scope and is closed there, so the bytes are
        // complete before a second archive reads them.
        CArchive ar(&bytes, CArchive::Store);
        saved.serialize(ar);
        ar.close();
    }
    CArchive ar(&bytes, CArchive::Load);
    m_set.serialize(ar);
    // Shows that the load went into the set alone; the panel used below is not one that was open
    // before it.
    ASSERT_EQ(m_set.existingOptionsPanel(), nullptr);
    panel().updateData(false);
    EXPECT_EQ(values(panel()), values(saved));
    EXPECT_TRUE(button("checkBoxAllowFractions")->isChecked());
    EXPECT_TRUE(button("checkBoxAllowMultiplicities")->isChecked());
    EXPECT_TRUE(button("radioButtonFourZeros")->isChecked());
    EXPECT_TRUE(button("multipleChoice")->isChecked());

    const QString folder = qEnvironmentVariable("ZPC_TEST_PNG_DIR");
    if (!folder.isEmpty() && QDir().mkpath(folder)) {
        // Called only now, so the checks above see the loaded values before the enabling rule has
        // run, while the picture shows the boxes as a user would meet them.
        panel().optionsChanged();
        panel().grab().save(folder + QStringLiteral("/rational-inequalities-panel.png"));
    }
}

} // namespace rationalinequalitiespaneltest
