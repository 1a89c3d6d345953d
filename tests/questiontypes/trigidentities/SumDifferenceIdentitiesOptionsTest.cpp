// The options panel of the sum and difference identities: its texts, the
// rule that keeps a function checked, the units greyed out for the kinds
// without angles, the presets, and the variant's panel.

#include "platform/ThreadRandom.h"
#include "questiontypes/trigidentities/MSumDifferenceIdentitiesVariants.h"
#include "questiontypes/trigidentities/MSumDifferenceIdentitiesZPCGenerator.h"
#include "questiontypes/trigidentities/MSumDifferenceIdentitiesZPCOptions.h"

#include <QCheckBox>
#include <QDir>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>

#include <gtest/gtest.h>

#include <memory>

// Named: the suite's sources share one unity build.
namespace sumdifferencepaneltest {

using Panel = MSumDifferenceIdentitiesZPCOptions;
using Fields = MSumDifferenceIdentitiesZPCOptionFields;

// Looks a child up by its object name, through nested widgets too, and only if it is a W. The
// default suits the kind, unit and preset radio lookups; check boxes, group boxes and push buttons
// name their class. A missing name or a different class is reported here with that name.
template <class W = QRadioButton>
W* control(Panel& panel, const char* name)
{
    W* found = panel.findChild<W*>(QLatin1String(name));
    EXPECT_NE(found, nullptr) << name;
    return found;
}

// The order is fixed: a name's position is the questionKind value its radio stores, as the greying
// test checks. For example "simplify" stands at 2 and "trigToAlgebra" at 3.
const char* const kKindRadios[] = {"angle", "reverse", "simplify", "trigToAlgebra", "identity"};
const char* const kUnitRadios[] = {"degrees", "radians", "eitherUnits"};

TEST(SumDifferenceOptionsTest, ThePanelShowsItsTextsAndDefaults)
{
    MSumDifferenceIdentitiesZPCGenerator set;
    Panel& panel = *set.options();
    // Every test makes this call before it reads or clicks a control.
    panel.updateData(false);
    EXPECT_EQ(panel.windowTitle(), QStringLiteral("Sum and Difference Identities"));
    // Pairs of object name and visible text. Renaming a control in the panel breaks the lookup,
    // rewording it breaks the comparison, and the two failures read differently.
    const std::pair<const char*, const char*> texts[] = {
        {"angle", "Find exact ratio value given angle measure"},
        {"reverse", "Find exact ratio value given sum/difference expression"},
        {"simplify", "Simplify a given sum/difference expression"},
        {"trigToAlgebra", "Rewrite a trig expression as an algebraic expression"},
        {"identity", "Verify a given identity"},
        {"degrees", "Degrees"},
        {"radians", "Radians"},
        {"eitherUnits", "Either"},
    };
    for (const auto& [name, text] : texts)
        EXPECT_EQ(control(panel, name)->text(), QString::fromUtf8(text)) << name;
    EXPECT_EQ(control<QCheckBox>(panel, "tangent")->text(), QStringLiteral("Tangent"));
    EXPECT_EQ(control<QGroupBox>(panel, "groupBox_2")->title(), QStringLiteral("Functions"));
    EXPECT_EQ(control<QGroupBox>(panel, "groupBox_Complexity")->title(), QStringLiteral("Complexity"));
    // The defaults are the Medium preset's.
    EXPECT_TRUE(control(panel, "simplify")->isChecked());
    EXPECT_TRUE(control(panel, "eitherUnits")->isChecked());
    for (const char* box : {"sine", "cosine", "tangent"})
        EXPECT_TRUE(control<QCheckBox>(panel, box)->isChecked()) << box;
}

// For "cosine" the clicks on sine and tangent leave cosine alone; one more click would leave
// nothing checked, and sine comes back. For "sine" the last click must leave sine itself checked.
TEST(SumDifferenceOptionsTest, UncheckingTheLastFunctionChecksSineAgain)
{
    for (const char* last : {"sine", "cosine", "tangent"}) {
        SCOPED_TRACE(last);
        MSumDifferenceIdentitiesZPCGenerator set;
        Panel& panel = *set.options();
        panel.updateData(false);
        // A fixed seed keeps any random draws in the calls below the same from run to run.
        threadSrand(2);
        panel.optionsChanged();
        for (const char* box : {"sine", "cosine", "tangent"}) {
            // Compares characters: the two pointers come from separate arrays, so equal names need
            // not have equal addresses.
            if (qstrcmp(box, last) != 0)
                control<QCheckBox>(panel, box)->click();
        }
        EXPECT_TRUE(control<QCheckBox>(panel, last)->isChecked());
        control<QCheckBox>(panel, last)->click();
        EXPECT_TRUE(control<QCheckBox>(panel, "sine")->isChecked());
        EXPECT_TRUE(panel.useSine);
        // The stored fields are checked as well as the box, so a panel that only repaired its
        // display would fail.
        EXPECT_EQ(panel.useCosine, false);
        EXPECT_EQ(panel.useTangent, false);
    }
}

TEST(SumDifferenceOptionsTest, KindsWithoutAnglesGreyOutTheUnitsAndKeepThem)
{
    MSumDifferenceIdentitiesZPCGenerator set;
    Panel& panel = *set.options();
    panel.updateData(false);
    threadSrand(2);
    panel.optionsChanged();
    control(panel, "angle")->click();
    // Chosen while the angle kind has the units enabled, since QAbstractButton::click does nothing
    // on a disabled button. Radians is not the default, so a reset to "Either" would show.
    control(panel, "radians")->click();
    // Indexed like kKindRadios: "simplify" and "trigToAlgebra" are the two without units. The last
    // entry also proves that the units come back after being greyed out.
    const bool enabled[] = {true, true, false, false, true};
    for (int kind = 0; kind < Fields::kKindCount; ++kind) {
        SCOPED_TRACE(kKindRadios[kind]);
        control(panel, kKindRadios[kind])->click();
        EXPECT_EQ(panel.questionKind, kind);
        EXPECT_EQ(control<QGroupBox>(panel, "unitsGroupBox")->isEnabled(), enabled[kind]);
        for (const char* radio : kUnitRadios)
            EXPECT_EQ(control(panel, radio)->isEnabled(), enabled[kind]) << radio;
        // The stored choice stays through the greyed-out kinds.
        EXPECT_EQ(panel.unitsChoice, Fields::Radians);
        EXPECT_TRUE(control(panel, "radians")->isChecked());
    }
}

TEST(SumDifferenceOptionsTest, PresetsSetEveryOption)
{
    // One preset button with the stored fields it must give, and the unit and kind radios that
    // must show them.
    struct Row
    {
        const char* button;
        Fields fields;
        const char* unit;
        const char* kind;
    };
    const Row rows[] = {
        {"easy", {true, true, false, Fields::Degrees, Fields::NumericAngle}, "degrees", "angle"},
        {"medium", {true, true, true, Fields::EitherUnit, Fields::AlgebraicExpression}, "eitherUnits", "simplify"},
        {"hard", {true, true, true, Fields::EitherUnit, Fields::VerifyIdentity}, "eitherUnits", "identity"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.button);
        // A new set for each row, so no preset inherits choices from the one before.
        MSumDifferenceIdentitiesZPCGenerator set;
        Panel& panel = *set.options();
        panel.updateData(false);
        threadSrand(2);
        // A preset undoes whatever the user had chosen.
        control(panel, "trigToAlgebra")->click();
        // Unchecks sine and it stays off, because cosine and tangent are still checked. All three
        // presets must therefore switch it on again.
        control<QCheckBox>(panel, "sine")->click();
        control<QPushButton>(panel, row.button)->click();
        EXPECT_EQ(panel.useSine, row.fields.useSine);
        EXPECT_EQ(panel.useCosine, row.fields.useCosine);
        EXPECT_EQ(panel.useTangent, row.fields.useTangent);
        EXPECT_EQ(panel.unitsChoice, row.fields.unitsChoice);
        EXPECT_EQ(panel.questionKind, row.fields.questionKind);
        EXPECT_TRUE(control(panel, row.unit)->isChecked());
        EXPECT_TRUE(control(panel, row.kind)->isChecked());
        EXPECT_EQ(control<QCheckBox>(panel, "tangent")->isChecked(), row.fields.useTangent);
        // Of the presets only Medium picks a kind without angles, so only there are the units
        // grey.
        EXPECT_EQ(control<QGroupBox>(panel, "unitsGroupBox")->isEnabled(),
                  row.fields.questionKind != Fields::AlgebraicExpression);
    }
}

TEST(SumDifferenceOptionsTest, PullingTakesThePanelsChoicesIntoTheSet)
{
    MSumDifferenceIdentitiesZPCGenerator set;
    Panel& panel = *set.options();
    panel.updateData(false);
    threadSrand(2);
    // The unit comes before the kind: "trigToAlgebra" greys the units out, and a click on
    // "degrees" would then have no effect.
    control(panel, "degrees")->click();
    control(panel, "trigToAlgebra")->click();
    control<QCheckBox>(panel, "cosine")->click();
    // The checks below read the set's own fields, not the panel's, so they mean something only
    // after a successful pull.
    ASSERT_TRUE(set.pullOptions());
    EXPECT_EQ(set.questionKind, Fields::TrigToAlgebra);
    EXPECT_EQ(set.unitsChoice, Fields::Degrees);
    EXPECT_FALSE(set.useCosine);
    EXPECT_TRUE(set.useSine && set.useTangent);
}

TEST(SumDifferenceOptionsTest, TheVariantOpensOnVerifyingIdentities)
{
    // Created through the class record, which hands back a plain CObject; made owns it, and
    // variant is only a typed view that must not outlive it.
    std::unique_ptr<CObject> made(MSumDifferenceIdentitiesTrigProofsGenerator::classRecord.createObject());
    auto* variant = dynamic_cast<MSumDifferenceIdentitiesZPCGenerator*>(made.get());
    ASSERT_NE(variant, nullptr);
    Panel& panel = *variant->options();
    panel.updateData(false);
    EXPECT_TRUE(control(panel, "identity")->isChecked());
    threadSrand(7);
    panel.optionsChanged();
    for (const char* kind : kKindRadios)
        EXPECT_TRUE(control(panel, kind)->isEnabled()) << kind;

    // Kept for a look by eye when a folder is named.
    const QString folder = qEnvironmentVariable("ZPC_TEST_PNG_DIR");
    // With the variable unset or empty no image is written. mkpath also creates missing parent
    // folders and succeeds if the folder exists.
    if (!folder.isEmpty() && QDir().mkpath(folder)) {
        panel.grab().save(folder + QStringLiteral("/sum-difference-panel.png"));
        // The second picture shows the units greyed out, as this kind has no angles.
        control(panel, "simplify")->click();
        panel.grab().save(folder + QStringLiteral("/sum-difference-panel-simplify.png"));
    }
}

} // namespace sumdifferencepaneltest
