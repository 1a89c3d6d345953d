#pragma once

#include "model/MStandardQueryOptions.h"
#include "questiontypes/DeclaredFieldsPanel.h"
#include "questiontypes/OptionFields.h"
#include "questiontypes/PanelFrame.h"

#include <array>

class OvForm;

// The saved options of the sum and difference identities, in saved order
// with their defaults. The set holds them as its saved copy and the panel as
// its live one, so pushing and pulling are one assignment each.
struct MSumDifferenceIdentitiesZPCOptionFields
{
    // questionKind, in the order of its radio buttons.
    enum SumDifferenceKind {
        NumericAngle = 0,
        NumericExpression = 1,
        AlgebraicExpression = 2,
        TrigToAlgebra = 3,
        VerifyIdentity = 4
    };
    static constexpr int kKindCount = 5;
    // unitsChoice, in the order of its radio buttons.
    enum Units { Degrees = 0, Radians = 1, EitherUnit = 2 };
    static constexpr int kUnitsCount = 3;

    bool useSine = true;
    bool useCosine = true;
    bool useTangent = true;
    int unitsChoice = EitherUnit;
    int questionKind = AlgebraicExpression;

    // The saved fields in saved order, defined beside the panel's controls.
    static constexpr int kFieldCount = 5;
    static const optionfields::Table<MSumDifferenceIdentitiesZPCOptionFields, kFieldCount> kFields;

    // The panel's rule: some function is always asked, sine when the user
    // unchecked them all. A loaded record is read under the same rule.
    bool asksSomeFunction() const { return useSine || useCosine || useTangent; }
    void keepSomeFunction()
    {
        if (!asksSomeFunction())
            useSine = true;
    }

    // Only the numeric kinds and the identities have angles in a unit.
    static bool kindUsesUnits(int kind) { return kind != AlgebraicExpression && kind != TrigToAlgebra; }
};

// The live options: the fields and the question-type choice.
struct MSumDifferenceIdentitiesZPCOptionValues : public virtual MStandardOptionValues,
                                                 public MSumDifferenceIdentitiesZPCOptionFields
{
};

// The options panel of the sum and difference identities: angle units, the
// functions asked and the kind of question. The kinds without numeric angles
// grey out the units; at least one function stays checked.
class MSumDifferenceIdentitiesZPCOptions
    : public DeclaredFieldsPanel<MSumDifferenceIdentitiesZPCOptions, MSumDifferenceIdentitiesZPCOptionValues,
                                 MStandardQueryOptions>
{
    Q_OBJECT

public:
    explicit MSumDifferenceIdentitiesZPCOptions(QWidget* parent = nullptr);

    // Builds the Qt form on a panel and sets its texts.
    static void setupUi(QWidget* panel);
    static void retranslateUi(QWidget* panel);

    // Easy, medium and hard; each sets every option but the question type.
    static const std::array<MSumDifferenceIdentitiesZPCOptionFields, 3> kPresets;

public Q_SLOTS:
    // Re-checks sine when no function is left, greys out the units for the
    // kinds without numeric angles, then new samples.
    void optionsChanged() override;

private:
    static void buildOvForm(OvForm& form);
};
