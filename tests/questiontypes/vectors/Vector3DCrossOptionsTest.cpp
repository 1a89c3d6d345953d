// The options panel of the cross-product type: its controls and the fields
// they exchange, the presets, and a record reopened into a panel.

#include "core/CArchive.h"
#include "model/OvForm.h"
#include "platform/ThreadRandom.h"
#include "questiontypes/vectors/MVector3DCrossGenerator.h"
#include "questiontypes/vectors/MVector3DCrossOptions.h"
#include "support/ArchiveTestSupport.h"

#include <QDir>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <gtest/gtest.h>

#include <array>

// Named: the suite's sources share one unity build.
namespace vector3dcrosspaneltest {

using Panel = MVector3DCrossOptions;
using Fields = MVector3DCrossOptionFields;

// Ties a radio button's object name, which widget() searches for, to the text it shows. In the
// three arrays below a button's position is also the option value it stands for, so an index
// returned by checkedOf() can be compared directly with m_nGiven, m_nVectorFormat or m_nFind.
struct Button
{
    const char* name;
    const char* text;
};
// Position 0 goes with GivenComponents and position 1 with GivenPoints. Swapping the entries would
// leave the texts right but break the comparisons of index with value.
const std::array<Button, Fields::kGivenCount> kGivenButtons = {
    {{"givenComp", "X, Y, and Z components"}, {"givenpoints", "Initial and terminal points"}}};
const std::array<Button, Fields::kVectorFormatCount> kFormatButtons = {
    {{"componentForm", "Component form"}, {"linearComboForm", "Linear combination form"}}};
// The order must follow the values of m_nFind: a reopened TriangleArea is expected at index 2, for
// example. The names are search keys and have to match the panel's object names letter for letter.
const std::array<Button, Fields::kFindCount> kFindButtons = {{{"crossProduct", "Cross product"},
                                                             {"perpendVector", "A perpendicular vector"},
                                                             {"areaTriangle", "Area of a triangle"},
                                                             {"areaParellelogram", "Area of a parallelogram"},
                                                             {"volumeParallelepiped", "Volume of a parallelepiped"}}};

// GoogleTest builds a new fixture for each test, so every test starts with its own generator and
// with controls that no earlier test has loaded or clicked.
class Vector3DCrossOptionsTest : public ::testing::Test
{
protected:
    // Goes through the set on each call instead of keeping a pointer. That matters to the reopened
    // record, where no panel exists until this is called after the load.
    Panel& panel() { return *m_set.options(); }
    // Finds a child of the panel by object name and widget class, radio buttons by default.
    // Callers use the pointer unchecked, so both the name and the class must match a control that
    // is there.
    template <class W = QRadioButton>
    W* widget(const char* name)
    {
        return panel().findChild<W*>(QLatin1String(name));
    }
    // Which button of each group is checked (-1: none).
    template <size_t N>
    int checkedOf(const std::array<Button, N>& buttons)
    {
        int checked = -1;
        for (size_t i = 0; i < N; ++i) {
            if (widget(buttons[i].name)->isChecked())
                checked = checked < 0 ? int(i) : -2;
        }
        return checked;
    }

    MVector3DCrossGenerator m_set;
};

// Checks the fixed texts first, then the state after a load, because the radio groups start with
// nothing checked until updateData(false) has run.
TEST_F(Vector3DCrossOptionsTest, TheControlsCarryTheirTextsAndStartOnTheDefaults)
{
    EXPECT_EQ(panel().windowTitle(), QStringLiteral("Three Dimensional Vector Cross Products"));
    EXPECT_EQ(panel().objectName(), QStringLiteral("MVector3DCrossOptions"));
    for (const auto& [name, title] : {std::pair{"groupBox_Options", "Options"}, std::pair{"groupBox", "Given"},
                                      std::pair{"groupBox_2", "Vector Format"},
                                      std::pair{"groupBox_Complexity", "Find"}})
        EXPECT_EQ(widget<QGroupBox>(name)->title(), QString::fromLatin1(title)) << name;
    for (const Button& b : kGivenButtons)
        EXPECT_EQ(widget(b.name)->text(), QString::fromLatin1(b.text));
    for (const Button& b : kFormatButtons)
        EXPECT_EQ(widget(b.name)->text(), QString::fromLatin1(b.text));
    for (const Button& b : kFindButtons) {
        EXPECT_EQ(widget(b.name)->text(), QString::fromLatin1(b.text));
        EXPECT_TRUE(widget(b.name)->isEnabled());
    }
    // The given and format groups side by side in the options box.
    EXPECT_EQ(widget<QGroupBox>("groupBox")->parentWidget(), widget<QGroupBox>("groupBox_Options"));
    EXPECT_EQ(widget<QGroupBox>("groupBox_2")->parentWidget(), widget<QGroupBox>("groupBox_Options"));
    // Copies the panel's untouched members to the controls. Index 0 in all three groups below
    // therefore shows the default values of the fields.
    panel().updateData(false);
    EXPECT_EQ(checkedOf(kGivenButtons), 0);
    EXPECT_EQ(checkedOf(kFormatButtons), 0);
    EXPECT_EQ(checkedOf(kFindButtons), 0);
}

// Every combination shows on the controls and comes back from them.
TEST_F(Vector3DCrossOptionsTest, TheControlsShowAndTakeTheirFields)
{
    // Runs through 2 x 2 x 5 = 20 combinations, so a group that disturbs another one shows up
    // whatever the others hold.
    for (int given = 0; given < Fields::kGivenCount; ++given) {
        for (int format = 0; format < Fields::kVectorFormatCount; ++format) {
            for (int find = 0; find < Fields::kFindCount; ++find) {
                SCOPED_TRACE(testing::Message() << given << " " << format << " " << find);
                panel().m_nGiven = given;
                panel().m_nVectorFormat = format;
                panel().m_nFind = find;
                panel().updateData(false);
                EXPECT_EQ(checkedOf(kGivenButtons), given);
                EXPECT_EQ(checkedOf(kFormatButtons), format);
                EXPECT_EQ(checkedOf(kFindButtons), find);
                // Clicked to another button and saved, then back.
                widget(kFindButtons[size_t((find + 2) % Fields::kFindCount)].name)->click();
                // With two buttons in the group, 1 - given is the other one: 0 becomes 1 and 1
                // becomes 0. The click thus lands on a button that was not checked.
                widget(kGivenButtons[size_t(1 - given)].name)->click();
                widget(kFormatButtons[size_t(1 - format)].name)->click();
                panel().updateData(true);
                // The shift by two wraps round the five kinds, so 4 becomes (4 + 2) % 5 = 1. It
                // cannot land on the starting kind, and a save that did nothing would fail here.
                EXPECT_EQ(panel().m_nFind, (find + 2) % Fields::kFindCount);
                EXPECT_EQ(panel().m_nGiven, 1 - given);
                EXPECT_EQ(panel().m_nVectorFormat, 1 - format);
            }
        }
    }
}

// Saving controls that no load has checked yet leaves the members alone.
TEST_F(Vector3DCrossOptionsTest, UncheckedGroupsLeaveTheirMembers)
{
    // The precondition of the whole test: were a button already checked, the save would rightly
    // write its index and the case of an empty group would not be reached.
    ASSERT_EQ(checkedOf(kFindButtons), -1);
    // The values differ from the defaults, which are all 0, so a save that wrote 0 or -1 for an
    // empty group would be noticed.
    panel().m_nGiven = 1;
    panel().m_nVectorFormat = 1;
    panel().m_nFind = 4;
    panel().updateData(true);
    EXPECT_EQ(panel().m_nGiven, 1);
    EXPECT_EQ(panel().m_nVectorFormat, 1);
    EXPECT_EQ(panel().m_nFind, 4);
}

// Each preset gives components and its kind; none changes the format.
TEST_F(Vector3DCrossOptionsTest, PresetsSetTheGivenFormAndTheKind)
{
    struct Row
    {
        const char* button;
        int find;
    };
    for (const Row& row : {Row{"easy", Fields::CrossProduct}, Row{"medium", Fields::ParallelogramArea},
                           Row{"hard", Fields::ParallelepipedVolume}}) {
        // Both formats are tried because a preset that wrote one fixed format would still pass
        // with that format alone.
        for (int format : {0, 1}) {
            SCOPED_TRACE(testing::Message() << row.button << " " << format);
            // Starts from a given form and a kind that no preset row expects, so the checks below
            // can only pass if the click changed them.
            panel().m_nGiven = Fields::GivenPoints;
            panel().m_nVectorFormat = format;
            panel().m_nFind = Fields::PerpendicularVector;
            panel().updateData(false);
            // Seeded before the click so that whatever is drawn from the thread's random sequence
            // repeats from run to run.
            threadSrand(3);
            widget<QPushButton>(row.button)->click();
            EXPECT_EQ(panel().m_nGiven, Fields::GivenComponents);
            EXPECT_EQ(panel().m_nFind, row.find);
            EXPECT_EQ(panel().m_nVectorFormat, format);
            // There is no updateData(false) after the click, so the preset itself has to bring the
            // controls into line with the members.
            EXPECT_EQ(checkedOf(kGivenButtons), 0);
            EXPECT_EQ(checkedOf(kFindButtons), row.find);
            EXPECT_EQ(checkedOf(kFormatButtons), format);
        }
    }
}

// A click on any radio button takes the controls and makes new samples,
// whose directions the panel shows.
TEST_F(Vector3DCrossOptionsTest, EveryRadioButtonMakesNewSamples)
{
    // Gives every group a checked button before the first click, so the rows start from the
    // defaults.
    panel().updateData(false);
    struct Row
    {
        const char* button;
        const char* directions;
    };
    // The order of the rows counts, since each click keeps the choices made before it. After
    // "areaTriangle", "givenpoints" changes only the given form, and the text turns from adjacent
    // sides to vertices. "linearComboForm" changes only the format and leaves the directions as
    // they were.
    const Row rows[] = {
        {"volumeParallelepiped", "Find the volume of a parallelepiped with the given vectors as adjacent edges."},
        {"areaTriangle", "Find the area of a triangle with the given vectors as two adjacent sides."},
        {"givenpoints", "Find the area of a triangle with the given vertices."},
        {"perpendVector", "Find a vector that is perpendicular to the given vectors."},
        {"linearComboForm", "Find a vector that is perpendicular to the given vectors."},
        {"crossProduct", "Find the cross product of the given vectors."},
    };
    for (const Row& row : rows) {
        threadSrand(9);
        widget(row.button)->click();
        EXPECT_EQ(widget<QLineEdit>("directions")->text(), QString::fromLatin1(row.directions)) << row.button;
    }
    // What the sequence adds up to: the last click in each group wins. The test makes no save of
    // its own, so the clicks have moved the values into the members.
    EXPECT_EQ(panel().m_nGiven, Fields::GivenPoints);
    EXPECT_EQ(panel().m_nVectorFormat, Fields::LinearCombinationForm);
    EXPECT_EQ(panel().m_nFind, Fields::CrossProduct);
}

TEST_F(Vector3DCrossOptionsTest, AReopenedRecordShowsItsOptions)
{
    // Each option is set away from its default, so a field lost on the way through the archive
    // cannot pass unnoticed.
    MVector3DCrossGenerator saved;
    saved.m_nGiven = Fields::GivenPoints;
    saved.m_nVectorFormat = Fields::LinearCombinationForm;
    saved.m_nFind = Fields::TriangleArea;
    saved.setAnswerFormat(MQuestion::kMultipleChoice);
    QByteArray bytes = serializedBytes(saved);
    CArchive ar(&bytes, CArchive::Load);
    m_set.serialize(ar);
    // Loading must not create a panel. The one made by the next call then has to take its values
    // from the loaded set.
    ASSERT_EQ(m_set.existingOptionsPanel(), nullptr);
    panel().updateData(false);
    EXPECT_EQ(checkedOf(kGivenButtons), 1);
    EXPECT_EQ(checkedOf(kFormatButtons), 1);
    EXPECT_EQ(checkedOf(kFindButtons), 2);
    EXPECT_TRUE(widget("multipleChoice")->isChecked());
    // The way back, from controls to panel and from panel to set. Equal bytes afterwards show that
    // opening and saving a record unchanged does not alter it.
    panel().updateData(true);
    EXPECT_TRUE(m_set.pullOptions());
    EXPECT_EQ(serializedBytes(m_set), bytes);

    // Kept for a look by eye when a folder is named.
    const QString folder = qEnvironmentVariable("ZPC_TEST_PNG_DIR");
    // Runs only when the variable names a folder that exists or can be made. The images are
    // written for viewing and nothing is asserted about them.
    if (!folder.isEmpty() && QDir().mkpath(folder)) {
        threadSrand(7);
        panel().optionsChanged();
        panel().grab().save(folder + QStringLiteral("/vector-cross-panel.png"));
        widget<QPushButton>("hard")->click();
        panel().grab().save(folder + QStringLiteral("/vector-cross-panel-hard.png"));
    }
}

} // namespace vector3dcrosspaneltest
