// The options panel of the multiple-angle type: its texts, the boxes each
// kind of question enables, the last function box that cannot be cleared,
// proofs forcing free response, and the presets.

#include "model/OvForm.h"
#include "platform/ThreadRandom.h"
#include "questiontypes/trigidentities/MMultipleAngleIdentitiesGenerator.h"
#include "questiontypes/trigidentities/MMultipleAngleIdentitiesOptions.h"
#include "questiontypes/trigidentities/MMultipleAngleIdentitiesVariants.h"

#include <QCheckBox>
#include <QDir>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>

#include <gtest/gtest.h>

#include <memory>

// Named: the suite's sources share one unity build.
namespace multipleanglepaneltest {

using Panel = MMultipleAngleIdentitiesOptions;
using Fields = MMultipleAngleIdentitiesOptionFields;

// findChild matches the Qt object name and the class together, so W has to be the control's real
// type. Radio buttons are the default; check boxes, group boxes and push buttons have to be named.
// A miss is reported with the name that was looked for.
template <class W = QRadioButton>
W* control(Panel& panel, const char* name)
{
    W* widget = panel.findChild<W*>(QLatin1String(name));
    EXPECT_NE(widget, nullptr) << name;
    return widget;
}

TEST(MultipleAngleOptionsTest, TheFormCarriesItsTexts)
{
    MMultipleAngleIdentitiesGenerator set;
    Panel& panel = *set.options();
    EXPECT_EQ(panel.windowTitle(), QStringLiteral("Multiple-Angle Identities"));
    EXPECT_EQ(control(panel, "givenOtherRatio")->text(),
              QString::fromUtf8("Find exact ratio value given other ratio value and range for \u03b8"));
    EXPECT_EQ(control(panel, "identityHard")->text(), QStringLiteral("Verify a given identity, hard"));
    EXPECT_EQ(control<QCheckBox>(panel, "tangent")->text(), QStringLiteral("Tangent"));
    EXPECT_EQ(control(panel, "eitherMultiplier")->text(), QStringLiteral("Either"));
    EXPECT_EQ(control<QGroupBox>(panel, "multiplierGroupBox")->title(), QStringLiteral("Multiplier"));
    // The members decide the boxes at the first load.
    panel.useCosine = false;
    // With false the data goes from the members to the controls, so the useCosine cleared just
    // above arrives as an unchecked cosine box while sine still shows its default.
    panel.updateData(false);
    EXPECT_TRUE(control<QCheckBox>(panel, "sine")->isChecked());
    EXPECT_FALSE(control<QCheckBox>(panel, "cosine")->isChecked());
    EXPECT_TRUE(control(panel, "givenOtherRatio")->isChecked());
}

TEST(MultipleAngleOptionsTest, EachKindEnablesItsBoxes)
{
    // One kind of question: the object name of its radio button, and whether the units, multiplier
    // and function boxes should be enabled after a click on it.
    struct Row
    {
        const char* button;
        bool units;
        bool multiplier;
        bool functions;
    };
    const Row rows[] = {
        {"angle", true, false, true},
        {"givenOtherRatio", true, true, true},
        {"identity", false, false, false},
        {"identityMedium", false, false, false},
        {"identityHard", false, false, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.button);
        // Each row starts from a new generator and panel, because a proof row changes the format
        // and the function boxes and would otherwise pass them on to the next row.
        MMultipleAngleIdentitiesGenerator set;
        Panel& panel = *set.options();
        panel.updateData(false);
        // Fixed before the first click, so that any random numbers drawn while the panel reacts
        // are the same in each run.
        threadSrand(2);
        // Multiple choice and a cleared cosine are set before the kind is chosen, so there is
        // something to keep or to override. After "angle" the members stay 1 and false; after
        // "identity" they become 0 and true.
        control(panel, "multipleChoice")->click();
        control<QCheckBox>(panel, "cosine")->click();
        control(panel, row.button)->click();
        EXPECT_EQ(control<QGroupBox>(panel, "unitsGroupBox")->isEnabled(), row.units);
        // In Qt the children of a disabled group box are disabled too, so the button inside is
        // expected to follow its box.
        EXPECT_EQ(control(panel, "radians")->isEnabled(), row.units);
        EXPECT_EQ(control<QGroupBox>(panel, "multiplierGroupBox")->isEnabled(), row.multiplier);
        EXPECT_EQ(control(panel, "halfAngle")->isEnabled(), row.multiplier);
        EXPECT_EQ(control<QGroupBox>(panel, "functionGroupBox")->isEnabled(), row.functions);
        if (row.functions) {
            // The format and the cleared box stay as chosen.
            EXPECT_TRUE(control(panel, "multipleChoice")->isChecked());
            // Here 1 goes with multiple choice; the proof branch below expects 0 for free
            // response.
            EXPECT_EQ(panel.m_questionType, 1);
            EXPECT_FALSE(panel.useCosine);
            EXPECT_EQ(panel.exampleCount(), 4);
        } else {
            // Proofs: all functions shown checked, free response, one sample.
            EXPECT_TRUE(control(panel, "freeResponse")->isChecked());
            EXPECT_EQ(panel.m_questionType, 0);
            EXPECT_TRUE(control<QCheckBox>(panel, "cosine")->isChecked());
            // The members are checked besides the box, since the proof rule has to change the
            // stored options and not just what is displayed.
            EXPECT_TRUE(panel.useSine && panel.useCosine && panel.useTangent);
            EXPECT_EQ(panel.exampleCount(), 1);
        }
    }
}

TEST(MultipleAngleOptionsTest, ClearingTheLastFunctionChecksSineAgain)
{
    MMultipleAngleIdentitiesGenerator set;
    Panel& panel = *set.options();
    panel.updateData(false);
    threadSrand(2);
    // Applies the panel's rule to the loaded values before the first click.
    panel.optionsChanged();
    control<QCheckBox>(panel, "sine")->click();
    control<QCheckBox>(panel, "cosine")->click();
    // After two clicks tangent alone is left and must still be set. That shows that sine returns
    // at the third click, when no function would remain, and not earlier.
    EXPECT_TRUE(panel.useTangent);
    control<QCheckBox>(panel, "tangent")->click();
    // Sine comes back although tangent was the box just cleared, and both the box and its member
    // have to agree on it.
    EXPECT_TRUE(control<QCheckBox>(panel, "sine")->isChecked());
    EXPECT_TRUE(panel.useSine);
    EXPECT_FALSE(panel.useCosine);
    EXPECT_FALSE(panel.useTangent);
}

TEST(MultipleAngleOptionsTest, PresetsSetEveryOptionAndDegrees)
{
    struct Row
    {
        const char* button;
        int complexity;
        const char* checked;
    };
    const Row rows[] = {{"easy", Fields::GivenAngle, "angle"},
                        {"medium", Fields::GivenOtherRatio, "givenOtherRatio"},
                        {"hard", Fields::ProofHard, "identityHard"}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.button);
        MMultipleAngleIdentitiesGenerator set;
        // Radians, the double angle and a cleared sine all differ from what the presets give, so a
        // preset that left one of these fields alone would fail below.
        set.units = Fields::Radians;
        set.multiplier = Fields::DoubleAngle;
        set.useSine = false;
        // Passes the generator's fields on to its options. It has to come before updateData, which
        // then loads the controls from them.
        set.pushOptions();
        Panel& panel = *set.options();
        panel.updateData(false);
        threadSrand(2);
        control<QPushButton>(panel, row.button)->click();
        EXPECT_EQ(panel.complexity, row.complexity);
        EXPECT_EQ(panel.units, Fields::Degrees);
        EXPECT_EQ(panel.multiplier, Fields::EitherMultiplier);
        EXPECT_TRUE(panel.useSine && panel.useCosine && panel.useTangent);
        // The members were compared above; the radio buttons must show the same choice, so a
        // preset has to refresh the controls as well.
        EXPECT_TRUE(control(panel, row.checked)->isChecked());
        EXPECT_TRUE(control(panel, "degrees")->isChecked());
    }
}

TEST(MultipleAngleOptionsTest, TheProofVariantOpensOnEasyProofs)
{
    // Creation goes through the class record, which returns a plain CObject. The unique_ptr owns
    // it, and the cast below gives access to the panel without a second owner.
    std::unique_ptr<CObject> made(MMultipleAngleIdentitiesTrigProofsGenerator::classRecord.createObject());
    auto* variant = dynamic_cast<MMultipleAngleIdentitiesGenerator*>(made.get());
    ASSERT_NE(variant, nullptr);
    Panel& panel = *variant->options();
    panel.updateData(false);
    // No button has been clicked, so the checked proof comes from the variant's own starting
    // options.
    EXPECT_TRUE(control(panel, "identity")->isChecked());

    // Kept for a look by eye when a folder is named.
    const QString folder = qEnvironmentVariable("ZPC_TEST_PNG_DIR");
    // An unset variable gives an empty string and the pictures are skipped. mkpath also succeeds
    // when the folder already exists.
    if (!folder.isEmpty() && QDir().mkpath(folder)) {
        threadSrand(7);
        panel.optionsChanged();
        panel.grab().save(folder + QStringLiteral("/multiple-angle-panel-proof.png"));
        // Moves the panel from a proof to the other-ratio question, so the second picture shows
        // the boxes enabled that the first shows disabled.
        control<QPushButton>(panel, "medium")->click();
        panel.grab().save(folder + QStringLiteral("/multiple-angle-panel-medium.png"));
    }
}

} // namespace multipleanglepaneltest
