// The panel of vector operations in space: its form and texts, the rules
// that keep a unit vector from being asked only its magnitude and keep a
// form, an operation and an answer checked, the presets, and pushing and
// pulling.

#include "model/OvForm.h"
#include "questiontypes/vectors/MVector3DOperationsGenerator.h"
#include "questiontypes/vectors/MVector3DOperationsOptions.h"
#include "support/PanelTestFixture.h"

#include <QAbstractButton>

#include <gtest/gtest.h>

#include <string>

// Named: the suite's sources share one unity build.
namespace vector3doperationspaneltest {

using Fields = MVector3DOperationsOptionFields;

// The panel, the set and the helpers button(), choose() and states() come from the base fixture.
// states() gives one character for each name in the order listed: 1 for checked, 0 for unchecked
// and - for disabled. So "01-" from operations() means linear combination checked and the unit
// vector unavailable.
class Vector3DOperationsOptionsTest : public paneltest::PanelFixture<MVector3DOperationsGenerator>
{
protected:
    std::string given() { return states({"givenComponents", "givenPoints"}); }
    std::string operations() { return states({"addSubtract", "linearCombo", "unitVector"}); }
    std::string answer() { return states({"writeVector", "findMagnitude"}); }
    // Loads the members into the controls and then lets the panel apply its rules. The load has to
    // come first, so that the rules work on the new values and not on what the controls showed
    // before.
    void show()
    {
        panel().updateData(false);
        panel().optionsChanged();
    }
};

TEST_F(Vector3DOperationsOptionsTest, TheFormCarriesItsGroupsAndTexts)
{
    EXPECT_EQ(panel().windowTitle(), QStringLiteral("Three-Dimensional Vector Operations"));
    EXPECT_EQ(panel().form().m_objectName, QStringLiteral("MVector3DOperationsOptions"));
    EXPECT_TRUE(panel().form().bindWidgets(&panel()).isEmpty());
    EXPECT_EQ(panel().form().group(QStringLiteral("auto:groupBox_3#0")).size(), 2);
    struct Row
    {
        const char* name;
        const char* text;
    };
    const Row rows[] = {
        {"givenComponents", "X, Y, and Z Components"},
        {"givenPoints", "Initial and terminal points"},
        {"addSubtract", "Addition / Subtraction"},
        {"linearCombo", "Linear combination"},
        {"unitVector", "Find unit vector"},
        {"componentForm", "Component form"},
        {"linearIJK", "Linear combination"},
        {"writeVector", "Write resultant vector"},
        {"findMagnitude", "Find the magnitude of the resultant vector"},
    };
    for (const Row& row : rows)
        EXPECT_EQ(button(row.name)->text(), QString::fromLatin1(row.text)) << row.name;
}

TEST_F(Vector3DOperationsOptionsTest, AUnitVectorAloneIsNeverAskedItsMagnitude)
{
    // The defaults: components given, a linear combination, and the resultant written out.
    show();
    EXPECT_EQ(given(), "10");
    EXPECT_EQ(operations(), "010");
    EXPECT_EQ(answer(), "10");
    // The magnitude is turned on while the linear combination still permits it. Only taking that
    // operation away leaves the unit vector alone and brings the rule into play.
    choose("findMagnitude", true);
    choose("unitVector", true);
    choose("linearCombo", false);
    EXPECT_EQ(operations(), "001");
    EXPECT_EQ(answer(), "1-");
    // The member is cleared along with the button, so a disabled magnitude cannot stay behind as a
    // set option.
    EXPECT_FALSE(panel().m_bFindMagnitude);
    // Addition enables the magnitude again, unchecked.
    choose("addSubtract", true);
    EXPECT_EQ(answer(), "10");
}

TEST_F(Vector3DOperationsOptionsTest, AMagnitudeAloneTakesTheUnitVectorAwayAndEmptyGroupsTakeFallbacks)
{
    show();
    choose("unitVector", true);
    choose("findMagnitude", true);
    // With only the magnitude asked and another operation still checked, it is the unit vector
    // that gives way, unchecked and disabled.
    choose("writeVector", false);
    EXPECT_EQ(operations(), "01-");
    EXPECT_EQ(answer(), "01");
    // No operation left: addition comes.
    choose("linearCombo", false);
    EXPECT_EQ(operations(), "10-");
    // Nothing given: components come; nothing asked: the resultant comes.
    choose("givenComponents", false);
    EXPECT_EQ(given(), "10");
    choose("findMagnitude", false);
    EXPECT_EQ(answer(), "10");
    // The resultant is back, so the unit vector is available again, but it is not checked again by
    // itself.
    EXPECT_EQ(operations(), "100");
}

TEST_F(Vector3DOperationsOptionsTest, ALoadedUnitVectorWithOnlyItsMagnitudeGetsTheResultant)
{
    // The set holds a combination that clicking cannot leave behind. No other operation is
    // checked, so the unit vector stays and the answer changes, the reverse of the test above
    // where the linear combination remained.
    m_set.m_bLinearCombo = false;
    m_set.m_bUnitVector = true;
    m_set.m_bWriteVector = false;
    m_set.m_bFindMagnitude = true;
    ASSERT_TRUE(m_set.pushOptions());
    show();
    EXPECT_EQ(operations(), "001");
    EXPECT_EQ(answer(), "1-");
}

TEST_F(Vector3DOperationsOptionsTest, PresetsSetTheFlagsAndLeaveTheNotation)
{
    struct Row
    {
        // A pointer to the preset method, so the rows call the presets directly and not through
        // their buttons.
        void (MVector3DOperationsOptions::*preset)();
        const char* given;
        const char* operations;
        const char* answer;
    };
    const Row rows[] = {
        {&MVector3DOperationsOptions::setEasyOptions, "10", "100", "10"},
        {&MVector3DOperationsOptions::setMediumOptions, "10", "010", "10"},
        {&MVector3DOperationsOptions::setHardOptions, "01", "010", "11"},
    };
    for (const Row& row : rows) {
        // Set anew for each row to the notation that is not the default, so a preset that reset it
        // would be caught.
        panel().m_nVectorFormat = Fields::LinearIJK;
        (panel().*row.preset)();
        EXPECT_EQ(panel().m_nVectorFormat, Fields::LinearIJK);
        show();
        EXPECT_EQ(given(), row.given);
        EXPECT_EQ(operations(), row.operations);
        EXPECT_EQ(answer(), row.answer);
        EXPECT_TRUE(button("linearIJK")->isChecked());
    }
    // Medium is the defaults.
    panel().setMediumOptions();
    // The presets leave the notation alone, so it still holds LinearIJK from the rows and has to
    // be put back before the comparison with the defaults.
    panel().m_nVectorFormat = Fields::ComponentForm;
    // Compares just the option fields that the panel inherits with a freshly built set of them.
    EXPECT_EQ(static_cast<const Fields&>(panel()), Fields());
}

TEST_F(Vector3DOperationsOptionsTest, PushAndPullCarryEveryOption)
{
    m_set.m_bGivenPoints = true;
    m_set.m_bUnitVector = true;
    m_set.m_nVectorFormat = Fields::LinearIJK;
    m_set.setMultipleChoice(1);
    ASSERT_TRUE(m_set.pushOptions());
    panel().updateData(false);
    EXPECT_EQ(states({"givenPoints", "unitVector", "linearIJK", "multipleChoice"}), "1111");
    button("componentForm")->setChecked(true);
    button("findMagnitude")->setChecked(true);
    // Components are still checked by default, so a given form remains and no fallback steps in.
    button("givenPoints")->setChecked(false);
    panel().updateData(true);
    // The second of two steps: updateData(true) takes the controls into the panel's members, and
    // pullOptions() takes those into the set.
    ASSERT_TRUE(m_set.pullOptions());
    EXPECT_EQ(m_set.m_nVectorFormat, Fields::ComponentForm);
    EXPECT_TRUE(m_set.m_bFindMagnitude);
    EXPECT_FALSE(m_set.m_bGivenPoints);
    EXPECT_TRUE(m_set.m_bUnitVector);
    EXPECT_EQ(m_set.multipleChoice(), 1);
}

} // namespace vector3doperationspaneltest
