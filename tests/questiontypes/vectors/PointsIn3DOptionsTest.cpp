/*
 * Exercises the options panel for points in space without a user: fields are written or buttons
 * checked by code, and the widgets and fields are then compared. Fields reach the widgets through
 * updateData(false), and applyRules then enables, disables or clears widgets and brings the fields
 * up to date, so the two are called in that order. Widgets are found by object name, which makes
 * those names part of what is tested.
 */
#include "model/OvForm.h"
#include "questiontypes/vectors/MPointsIn3DGenerator.h"
#include "questiontypes/vectors/MPointsIn3DOptions.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QRadioButton>

#include <gtest/gtest.h>

// A namespace of its own: the suite's sources compile as one batch.
namespace pointsin3doptionstest {

using Options = MPointsIn3DOptions;
using PV = MPointsIn3DOptionValues;
using Fields = std::array<int, PV::kOptionCount>;

// Listed in the order of the saved style values, so that a style value serves as the index of its
// button.
constexpr const char* kStyleNames[] = {"IDC_STYLE1", "IDC_STYLE2", "IDC_STYLE3"};
// Indexed by the kind's value in the same way; a reordering of the kinds has to be repeated here.
constexpr const char* kKindNames[] = {"IDC_DESCRIBE", "IDC_NAME", "IDC_PLOT"};

// Reads the fields through the panel's own list of members, which gives the saved order: multiple
// choice, style, kind, axes. The comparisons below rely on that order.
Fields pointsFields(Options& panel)
{
    Fields out{};
    const auto members = panel.optionMembers();
    for (size_t i = 0; i < members.size(); ++i)
        out[i] = *members[i];
    return out;
}

template <class Widget>
Widget* pointsWidget(Options& panel, const char* name)
{
    // Finds a descendant only if both the object name and the widget class match, so a button
    // turned into another class is reported as missing.
    auto* widget = panel.findChild<Widget*>(QLatin1String(name));
    EXPECT_NE(widget, nullptr) << name;
    return widget;
}

TEST(PointsIn3DOptionsTest, ThePanelShowsItsTitleGroupsAndButtons)
{
    Options panel;
    EXPECT_EQ(panel.windowTitle(), QStringLiteral("Points in Three Dimensions"));
    const std::pair<const char*, const char*> groups[] = {
        {"groupBox_Options", "Options"},
        {"groupBox_Guide_Style", "Guide Style"},
        {"groupBox_Complexity", "Complexity"}};
    for (const auto& [name, title] : groups) {
        EXPECT_EQ(pointsWidget<QGroupBox>(panel, name)->title(), QLatin1String(title));
    }
    const std::pair<const char*, const char*> buttons[] = {
        {"IDC_STYLE1", "Base and altitude"},
        {"IDC_STYLE2", "Three arrows"},
        {"IDC_STYLE3", "Box"},
        {"IDC_DESCRIBE", "Describe the location of a point"},
        {"IDC_NAME", "Name the coordinates of a point"},
        {"IDC_PLOT", "Plot a point"},
    };
    for (const auto& [name, text] : buttons) {
        EXPECT_EQ(pointsWidget<QRadioButton>(panel, name)->text(), QLatin1String(text));
    }
    EXPECT_EQ(pointsWidget<QCheckBox>(panel, "IDC_PROVIDEGRAPH")->text(), QStringLiteral("Provide a graph"));
    // The panel's own fields before a set pushes its options.
    EXPECT_EQ(pointsFields(panel), (Fields{0, 1, 1, 1}));
}

// The set's style default is 2 and the panel's own is 1. Asking a set for its panel must therefore
// bring the set's values along, or the panel would open on another style.
TEST(PointsIn3DOptionsTest, ANewSetOpensWithItsOwnDefaultsNotThePanels)
{
    MPointsIn3DGenerator set;
    Options* panel = set.options();
    ASSERT_NE(panel, nullptr);
    panel->updateData(false);
    panel->applyRules();
    EXPECT_TRUE(pointsWidget<QRadioButton>(*panel, "IDC_NAME")->isChecked());
    EXPECT_TRUE(pointsWidget<QRadioButton>(*panel, "IDC_STYLE3")->isChecked());
    auto* provide = pointsWidget<QCheckBox>(*panel, "IDC_PROVIDEGRAPH");
    EXPECT_TRUE(provide->isChecked());
    EXPECT_FALSE(provide->isEnabled());
    // The axes option stays 1 although its box is disabled: for a free-response Name question the
    // rules lock the box without clearing it.
    EXPECT_EQ(pointsFields(*panel), (Fields{0, 2, 1, 1}));
}

TEST(PointsIn3DOptionsTest, TheRulesEnableTheStylesWithAGraphAndTheAxesOnlyForFreeResponsePlots)
{
    struct Case
    {
        Fields clicked; // multiple choice, style, kind, axes
        bool stylesEnabled;
        bool axesEnabled;
        int axesAfter;
    };
    // The styles depend on the kind alone and are off only for Describe. The axes box is enabled
    // only for a free-response Plot, but only multiple choice clears it: {0, 1, Name, 1} keeps its
    // 1, while {1, 1, Plot, 1} ends with 0.
    const Case cases[] = {
        {{0, 1, PV::Describe, 1}, false, false, 1}, {{0, 1, PV::Name, 1}, true, false, 1},
        {{0, 1, PV::Name, 0}, true, false, 0},      {{0, 1, PV::Plot, 1}, true, true, 1},
        {{0, 1, PV::Plot, 0}, true, true, 0},       {{1, 1, PV::Plot, 1}, true, false, 0},
        {{1, 0, PV::Describe, 1}, false, false, 0}, {{1, 2, PV::Name, 1}, true, false, 0},
    };
    for (const Case& c : cases) {
        Options panel;
        const auto members = panel.optionMembers();
        for (size_t i = 0; i < members.size(); ++i)
            *members[i] = c.clicked[i];
        panel.updateData(false);
        panel.applyRules();
        const auto trace = testing::Message() << c.clicked[0] << c.clicked[1] << c.clicked[2] << c.clicked[3];
        for (const char* name : kStyleNames) {
            EXPECT_EQ(pointsWidget<QRadioButton>(panel, name)->isEnabled(), c.stylesEnabled) << trace << name;
        }
        // A disabled style keeps its selection.
        EXPECT_TRUE(pointsWidget<QRadioButton>(panel, kStyleNames[c.clicked[1]])->isChecked()) << trace;
        auto* provide = pointsWidget<QCheckBox>(panel, "IDC_PROVIDEGRAPH");
        EXPECT_EQ(provide->isEnabled(), c.axesEnabled) << trace;
        EXPECT_EQ(provide->isChecked(), c.axesAfter != 0) << trace;
        EXPECT_EQ(panel.m_nProvideGraph, c.axesAfter) << trace;
        // Gives the rule function the values as clicked, not the field the panel has already
        // changed, so the function must reach the panel's result by itself.
        const pointsin3d::PanelRuleOutcome outcome = pointsin3d::panelRules(c.clicked[0], c.clicked[2], c.clicked[3]);
        EXPECT_EQ(outcome.provideGraph, c.axesAfter) << trace;
    }
}

// Clearing is one-way. The panel does not remember the earlier tick, so going back to free
// response enables the box and leaves it empty.
TEST(PointsIn3DOptionsTest, MultipleChoiceClearsTheAxesAndFreeResponseLeavesThemUnchecked)
{
    Options panel;
    pointsWidget<QRadioButton>(panel, "IDC_PLOT")->setChecked(true);
    pointsWidget<QCheckBox>(panel, "IDC_PROVIDEGRAPH")->setChecked(true);
    panel.applyRules();
    auto* provide = pointsWidget<QCheckBox>(panel, "IDC_PROVIDEGRAPH");
    EXPECT_TRUE(provide->isEnabled());
    pointsWidget<QRadioButton>(panel, "multipleChoice")->setChecked(true);
    // The rules read the checked buttons, so no updateData call is needed between a click and this
    // one.
    panel.applyRules();
    EXPECT_FALSE(provide->isEnabled());
    EXPECT_FALSE(provide->isChecked());
    pointsWidget<QRadioButton>(panel, "freeResponse")->setChecked(true);
    panel.applyRules();
    EXPECT_TRUE(provide->isEnabled());
    EXPECT_FALSE(provide->isChecked());
    EXPECT_EQ(panel.m_nProvideGraph, 0);
}

TEST(PointsIn3DOptionsTest, PresetsSetTheKindAndBoxButEasyKeepsTheStyle)
{
    struct Case
    {
        void (Options::*preset)();
        Fields expected;
    };
    // All three start from style 0. Easy leaves it there, since its kind, Describe, has the styles
    // disabled, while the other two move it to 2. Multiple choice and the axes field keep the 1
    // they started with.
    const Case cases[] = {
        {&Options::setEasyOptions, {1, 0, PV::Describe, 1}},
        {&Options::setMediumOptions, {1, 2, PV::Name, 1}},
        {&Options::setHardOptions, {1, 2, PV::Plot, 1}},
    };
    for (const Case& c : cases) {
        Options panel;
        panel.m_nMultipleChoice = 1;
        panel.m_nGuideStyle = 0;
        panel.m_nComplexity = PV::Plot;
        panel.m_nProvideGraph = 1;
        (panel.*c.preset)();
        EXPECT_EQ(pointsFields(panel), c.expected);
    }
    // Pushes each kind to the buttons and checks all three of them, so a wrong button, two at once
    // or none would be noticed.
    for (int kind = 0; kind < PV::kKindCount; ++kind) {
        Options panel;
        panel.m_nComplexity = kind;
        panel.updateData(false);
        for (int other = 0; other < PV::kKindCount; ++other) {
            EXPECT_EQ(pointsWidget<QRadioButton>(panel, kKindNames[other])->isChecked(), other == kind);
        }
    }
}

} // namespace pointsin3doptionstest
