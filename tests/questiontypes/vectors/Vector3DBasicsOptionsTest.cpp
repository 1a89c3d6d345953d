// The panel of vector basics in space: its form and texts, the hidden
// graph boxes, the rules that keep a form given and something asked that
// the question does not give, the presets, and pushing and pulling.

#include "model/OvForm.h"
#include "questiontypes/vectors/MVector3DBasicsGenerator.h"
#include "questiontypes/vectors/MVector3DBasicsOptions.h"
#include "support/PanelTestFixture.h"

#include <QAbstractButton>

#include <gtest/gtest.h>

#include <string>

// Named: the suite's sources share one unity build.
namespace vector3dbasicspaneltest {

using Fields = MVector3DBasicsOptionFields;

class Vector3DBasicsOptionsTest : public paneltest::PanelFixture<MVector3DBasicsGenerator>
{
protected:
    std::string given() { return states({"givenPoints", "givenComponents", "givenIJ"}); }
    std::string find() { return states({"findComponents", "findIJ", "findMag"}); }
    void show()
    {
        panel().updateData(false);
        panel().optionsChanged();
    }
};

TEST_F(Vector3DBasicsOptionsTest, TheFormCarriesItsTextsAndHidesTheGraphBoxes)
{
    EXPECT_EQ(panel().windowTitle(), QStringLiteral("Three-Dimensional Vector Basics"));
    EXPECT_EQ(panel().form().m_objectName, QStringLiteral("MVector3DBasicsOptions"));
    EXPECT_TRUE(panel().form().bindWidgets(&panel()).isEmpty());
    struct Row
    {
        const char* name;
        const char* text;
    };
    const Row rows[] = {
        {"givenPoints", "Initial and terminal points"}, {"givenComponents", "Component from"},
        {"givenIJ", "Linear combination form"},        {"findComponents", "Component form"},
        {"findIJ", "Linear combination form"},          {"findMag", "Magnitude"},
        {"findGraph", "Graph"},                         {"provideGraph", "Provide blank graph"},
    };
    for (const Row& row : rows)
        EXPECT_EQ(button(row.name)->text(), QString::fromLatin1(row.text)) << row.name;
    panel().show();
    EXPECT_FALSE(button("findGraph")->isVisible());
    EXPECT_FALSE(button("provideGraph")->isVisible());
    EXPECT_TRUE(button("findMag")->isVisible());
    panel().hide();
}

TEST_F(Vector3DBasicsOptionsTest, TheDefaultsAskTheComponentFormOfPointsAndLockComponentsGiven)
{
    show();
    EXPECT_EQ(given(), "1-0");
    EXPECT_EQ(find(), "100");
    // Asking i j k as well lets components be given again, unchecked.
    choose("findIJ", true);
    EXPECT_EQ(given(), "100");
    choose("givenComponents", true);
    choose("givenPoints", false);
    // Components alone: their form cannot be asked.
    EXPECT_EQ(find(), "-10");
    // i j k alone is asked: i j k cannot be given.
    EXPECT_EQ(given(), "01-");
    choose("givenPoints", true);
    EXPECT_EQ(find(), "010");
}

TEST_F(Vector3DBasicsOptionsTest, EmptyGroupsTakeTheirFallbacks)
{
    show();
    choose("givenPoints", false);
    EXPECT_EQ(given(), "1-0");
    EXPECT_TRUE(panel().givenPoints);
    choose("findComponents", false);
    EXPECT_EQ(find(), "001");
    EXPECT_TRUE(panel().findMag);
    // With i j k alone asked the i j k box under Given goes.
    choose("givenIJ", true);
    choose("findIJ", true);
    choose("findMag", false);
    EXPECT_EQ(find(), "010");
    EXPECT_EQ(given(), "10-");
    EXPECT_FALSE(panel().givenIJ);
}

TEST_F(Vector3DBasicsOptionsTest, PresetsSetEveryFlagAndClearTheGraphBoxes)
{
    struct Row
    {
        void (MVector3DBasicsOptions::*preset)();
        const char* given;
        const char* find;
    };
    const Row rows[] = {
        {&MVector3DBasicsOptions::setEasyOptions, "1-0", "100"},
        {&MVector3DBasicsOptions::setMediumOptions, "011", "001"},
        {&MVector3DBasicsOptions::setHardOptions, "100", "001"},
    };
    for (const Row& row : rows) {
        panel().findGraph = true;
        panel().provideGraph = true;
        (panel().*row.preset)();
        EXPECT_FALSE(panel().findGraph);
        EXPECT_FALSE(panel().provideGraph);
        show();
        EXPECT_EQ(given(), row.given);
        EXPECT_EQ(find(), row.find);
    }
    // Easy is the defaults.
    panel().setEasyOptions();
    EXPECT_EQ(static_cast<const Fields&>(panel()), Fields());
}

TEST_F(Vector3DBasicsOptionsTest, PushAndPullCarryEveryFlagAndTheFormat)
{
    m_set.givenComponents = true;
    m_set.findIJ = true;
    m_set.findGraph = true;
    m_set.setMultipleChoice(1);
    ASSERT_TRUE(m_set.pushOptions());
    panel().updateData(false);
    EXPECT_EQ(states({"givenPoints", "givenComponents", "findComponents", "findIJ", "findGraph"}), "11111");
    EXPECT_EQ(panel().m_questionType, 1);
    button("freeResponse")->setChecked(true);
    button("findMag")->setChecked(true);
    button("findGraph")->setChecked(false);
    panel().updateData(true);
    ASSERT_TRUE(m_set.pullOptions());
    EXPECT_EQ(m_set.multipleChoice(), 0);
    EXPECT_TRUE(m_set.findMag);
    EXPECT_FALSE(m_set.findGraph);
    EXPECT_TRUE(m_set.givenComponents);
}

} // namespace vector3dbasicspaneltest
