/*
 * Checks that the matrix equations panel, its option members and the generator's saved values stay
 * in step. The fixture supplies the set as m_set and its panel through panel(); the tests write
 * members or operate controls, then compare the button states, the members and the slider.
 * updateData(false) carries members to the controls, and pullOptions() carries the panel's values
 * back to the set. The last test starts from a serialized set and opens the panel only afterwards.
 */
#include "core/CArchive.h"
#include "model/OvForm.h"
#include "questiontypes/matrices/MMatrixEquationsZPCGenerator.h"
#include "questiontypes/matrices/MMatrixEquationsZPCOptions.h"
#include "support/ArchiveTestSupport.h"
#include "support/PanelTestFixture.h"

#include <QAbstractButton>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QSlider>

#include <gtest/gtest.h>

#include <array>
#include <string>

// Named: the suite's sources share one unity build.
namespace matrixequationspaneltest {

using Set = MMatrixEquationsZPCGenerator;
using Values = std::array<int, Set::kOptionCount>;

// The order fixes what each character of a states() string stands for: "001101" reads Always,
// equations without a unique solution, two-step. A '-' marks a disabled button. Reordering the
// names changes the meaning of the expected strings below.
const std::initializer_list<const char*> kMatrixEquationsButtons = {"IDC_NEVER", "IDC_SOMETIMES", "IDC_ALWAYS",
                                                                    "IDC_NOSOLUTION", "IDC_ONESTEP", "IDC_TWOSTEP"};

class MatrixEquationsOptionsTest : public paneltest::PanelFixture<Set>
{
protected:
    // Copies the members through the pointers of optionMembers(), in saved order: format, size,
    // inverse level, one or two steps, equations without a unique solution. The last two stand in
    // the opposite order to their buttons, so {1, 1, 2, 0, 1} goes with "001110".
    Values members()
    {
        Values out{};
        const auto fields = panel().optionMembers();
        for (size_t i = 0; i < fields.size(); ++i)
            out[i] = *fields[i];
        return out;
    }
    // Looks the slider up by object name on each call and gives null when there is none, so the
    // first test asserts on it before reading its range.
    QSlider* slider() { return panel().findChild<QSlider*>(QStringLiteral("IDC_MATRIXSIZE")); }
};

TEST_F(MatrixEquationsOptionsTest, TheControlsCarryTheirNamesAndTextsInTheirGroups)
{
    struct Case
    {
        const char* name;
        const char* text;
        const char* group;
    };
    const Case cases[] = {
        {"IDC_NEVER", "Never", "groupBox_Inverse_matrices_required"},
        {"IDC_SOMETIMES", "Sometimes", "groupBox_Inverse_matrices_required"},
        {"IDC_ALWAYS", "Always", "groupBox_Inverse_matrices_required"},
        {"IDC_NOSOLUTION", "Include equations with no unique solution", "groupBox_Options"},
        {"IDC_ONESTEP", "One-step equations", "groupBox_Complexity"},
        {"IDC_TWOSTEP", "Two-step equations", "groupBox_Complexity"},
    };
    EXPECT_EQ(panel().windowTitle(), QStringLiteral("Solving Matrix Equations"));
    for (const Case& c : cases) {
        // ASSERT instead of EXPECT, because the next line dereferences the pointer.
        QAbstractButton* box = button(c.name);
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->text(), QString::fromUtf8(c.text));
        auto* group = panel().findChild<QGroupBox*>(QLatin1String(c.group));
        ASSERT_NE(group, nullptr);
        EXPECT_TRUE(group->isAncestorOf(box)) << c.name;
        EXPECT_NE(panel().record(c.name), nullptr) << c.name;
    }
    auto* inverse = panel().findChild<QGroupBox*>(QStringLiteral("groupBox_Inverse_matrices_required"));
    ASSERT_NE(inverse, nullptr);
    EXPECT_EQ(inverse->title(), QStringLiteral("Inverse matrices required"));
    EXPECT_FALSE(inverse->isAncestorOf(button("IDC_NOSOLUTION")));
    for (const auto& [name, text] : std::array<std::pair<const char*, const char*>, 3>{
             {{"label_6", "Size of matrices:"}, {"label_7", "Small"}, {"label_8", "Large"}}}) {
        auto* label = panel().findChild<QLabel*>(QLatin1String(name));
        ASSERT_NE(label, nullptr) << name;
        EXPECT_EQ(label->text(), QString::fromUtf8(text));
    }
    ASSERT_NE(slider(), nullptr);
    EXPECT_EQ(slider()->minimum(), 0);
    EXPECT_EQ(slider()->maximum(), 4);
}

// "Never" asks no product, so the box of singular equations is cleared and
// disabled; the other levels give it back, unchecked until the user checks
// it.
TEST_F(MatrixEquationsOptionsTest, NeverClearsAndDisablesTheEquationsWithoutAUniqueSolution)
{
    panel().updateData(false);
    panel().optionsChanged();
    EXPECT_EQ(states(kMatrixEquationsButtons), "010110");
    choose("IDC_NEVER");
    EXPECT_EQ(states(kMatrixEquationsButtons), "100-10");
    EXPECT_EQ(members(), (Values{0, 1, 0, 0, 0}));
    choose("IDC_ALWAYS");
    // The fourth button is enabled again but reads 0: the check it had before Never is dropped,
    // not remembered.
    EXPECT_EQ(states(kMatrixEquationsButtons), "001010");
    choose("IDC_NOSOLUTION");
    choose("IDC_TWOSTEP");
    EXPECT_EQ(states(kMatrixEquationsButtons), "001101");
    EXPECT_EQ(members(), (Values{0, 1, 2, 1, 1}));
    // The size travels in two steps: after optionsChanged() the members hold 3, and after
    // pullOptions() the set does.
    slider()->setValue(3);
    panel().optionsChanged();
    EXPECT_EQ(members(), (Values{0, 3, 2, 1, 1}));
    m_set.pullOptions();
    EXPECT_EQ(m_set.optionValues(), (Values{0, 3, 2, 1, 1}));
}

TEST_F(MatrixEquationsOptionsTest, PresetsSetTheirFourMembersAndKeepTheFormat)
{
    struct Case
    {
        const char* preset;
        const char* states;
        Values after;
    };
    const Case cases[] = {
        {"easy", "100-10", {1, 0, 0, 0, 0}},
        {"medium", "001110", {1, 1, 2, 0, 1}},
        {"hard", "010101", {1, 2, 1, 1, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.preset);
        // Format 1 and size 4 are the telling start values: a preset that cleared the format would
        // show at once, and so would one that left the size alone, as no expected row has size 4.
        const auto fields = panel().optionMembers();
        for (int* field : fields)
            *field = 1;
        *fields[1] = 4;
        panel().updateData(false);
        click(c.preset);
        EXPECT_EQ(members(), c.after);
        EXPECT_EQ(states(kMatrixEquationsButtons), c.states);
        EXPECT_EQ(slider()->value(), c.after[1]);
        m_set.pullOptions();
        EXPECT_EQ(m_set.optionValues(), c.after);
    }

    // Kept for a look by eye when a folder is named.
    const QString folder = qEnvironmentVariable("ZPC_TEST_PNG_DIR");
    // The loop ends on the hard preset, which is what the picture shows. Without the variable the
    // folder is empty and nothing is written.
    if (!folder.isEmpty() && QDir().mkpath(folder))
        panel().grab().save(folder + QStringLiteral("/matrix-equations-panel-hard.png"));
}

TEST_F(MatrixEquationsOptionsTest, AReopenedSetsPanelShowsEveryLoadedField)
{
    Set saved;
    ASSERT_TRUE(saved.setOptionValues({1, 3, 2, 1, 0}));
    QByteArray bytes = serializedBytes(saved);
    CArchive ar(&bytes, CArchive::Load);
    m_set.serialize(ar);
    // The record has to be loaded before the panel exists; only then does the first panel() call
    // below show that a newly made panel takes over the loaded values.
    ASSERT_EQ(m_set.existingOptionsPanel(), nullptr);
    panel().updateData(false);
    EXPECT_EQ(members(), (Values{1, 3, 2, 1, 0}));
    EXPECT_EQ(states(kMatrixEquationsButtons), "001001");
    EXPECT_TRUE(button("multipleChoice")->isChecked());
    EXPECT_EQ(slider()->value(), 3);
}

} // namespace matrixequationspaneltest
