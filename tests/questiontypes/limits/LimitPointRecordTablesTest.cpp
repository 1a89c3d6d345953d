// The declared tables of the four limit types at a point: every row's
// range is what the set takes, and every shown row's control moves its
// field both ways.

#include "questiontypes/OptionFields.h"
#include "questiontypes/limits/MLimitsAtHolesZPCGenerator.h"
#include "questiontypes/limits/MLimitsAtKinksJumpsZPCGenerator.h"
#include "questiontypes/limits/MLimitsAtVerticalAsymptotesZPCGenerator.h"
#include "questiontypes/limits/MLimitsBasicZPCGenerator.h"
#include "support/PanelTestFixture.h"

#include <gtest/gtest.h>

#include <limits>
#include <set>
#include <type_traits>

namespace limitpointtablestest {

template <class Set>
class LimitPointRecordTablesTest : public paneltest::PanelFixture<Set>
{
protected:
    using Values = typename Set::Values;
};

using Sets = ::testing::Types<MLimitsBasicZPCGenerator, MLimitsAtHolesZPCGenerator, MLimitsAtKinksJumpsZPCGenerator,
                              MLimitsAtVerticalAsymptotesZPCGenerator>;
TYPED_TEST_SUITE(LimitPointRecordTablesTest, Sets);

TYPED_TEST(LimitPointRecordTablesTest, EveryIntOfTheRecordHasOneRowWhoseRangeTheSetKeeps)
{
    using Values = typename TestFixture::Values;
    Values defaults;
    EXPECT_TRUE(optionfields::wellFormed(Values::kFields));
    const auto members = defaults.savedMembers();
    EXPECT_EQ(std::set<int*>(members.begin(), members.end()).size(), members.size());
    for (const optionfields::Field<Values>& field : Values::kFields) {
        if (field.maximum == std::numeric_limits<int>::max())
            continue; // the reserved int: anything is kept
        const int row = int(&field - Values::kFields.data());
        for (const int value : {field.minimum - 1, field.maximum + 1}) {
            TypeParam set;
            Values options = defaults;
            field.set(options, value);
            EXPECT_FALSE(set.setOptionValues(options)) << "row " << row << " value " << value;
            EXPECT_EQ(set.savedOptions(), Values()) << "row " << row;
        }
        TypeParam set;
        Values options = defaults;
        field.set(options, field.maximum);
        EXPECT_TRUE(set.setOptionValues(options)) << "row " << row;
    }
}

TYPED_TEST(LimitPointRecordTablesTest, EveryShownRowsControlShowsAndSetsItsOwnField)
{
    using Values = typename TestFixture::Values;
    auto& panel = this->panel();
    Values& fields = panel;
    for (const optionfields::Field<Values>& field : Values::kFields) {
        if (field.shown == optionfields::Shown::Hidden)
            continue;
        QAbstractButton* control = this->button(field.control);
        ASSERT_NE(control, nullptr);
        // A radio group is named by its first button, checked for 0.
        const bool radio = field.shown == optionfields::Shown::RadioIndex;
        for (const int value : {0, 1}) {
            // Every other shown field the other way, so that a control bound
            // to the wrong field shows it.
            for (const optionfields::Field<Values>& other : Values::kFields) {
                if (other.shown != optionfields::Shown::Hidden)
                    other.set(fields, 1 - value);
            }
            field.set(fields, value);
            panel.updateData(false);
            EXPECT_EQ(control->isChecked(), radio ? value == 0 : value == 1) << field.control << " " << value;
            field.set(fields, 1 - value);
            panel.updateData(true);
            EXPECT_EQ(field.get(fields), value) << field.control << " " << value;
        }
    }
}

// The boxes the panel's rules name (kinds always checked, presets) show
// the fields the rules give for them.
TYPED_TEST(LimitPointRecordTablesTest, TheRulesBoxesShowTheFieldsTheRulesName)
{
    using Values = typename TestFixture::Values;
    using Panel = std::remove_cvref_t<decltype(this->panel())>;
    const auto shownBy = [](const char* box) { return optionfields::memberShownBy(Values::kFields, box); };
    int checked = 0;
    if constexpr (requires { Panel::kLayout.kindBoxes; }) {
        ASSERT_EQ(Panel::kLayout.kindBoxes.size(), Panel::kRules.kindMembers.size());
        for (std::size_t i = 0; i < Panel::kRules.kindMembers.size(); ++i, ++checked)
            EXPECT_EQ(shownBy(Panel::kLayout.kindBoxes[i].name), Panel::kRules.kindMembers[i])
                << Panel::kLayout.kindBoxes[i].name;
    } else {
        for (const auto& box : Panel::kRules.boxes) {
            EXPECT_EQ(shownBy(box.name), box.member) << box.name;
            ++checked;
        }
        for (const auto& box : Panel::kRules.disabledBoxes)
            EXPECT_EQ(shownBy(box.name), box.member) << box.name;
    }
    EXPECT_GE(checked, 2);
}

} // namespace limitpointtablestest
