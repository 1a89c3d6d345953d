#pragma once

#include "model/MStandardQueryOptions.h"
#include "questiontypes/DeclaredFieldsPanel.h"
#include "questiontypes/OptionFields.h"
#include "questiontypes/PanelFrame.h"

class OvForm;

// The six saved options of the multiple-angle type, in saved order with
// their defaults. The set holds them as its saved copy and the panel as its
// live one, so pushing and pulling are one assignment each.
struct MMultipleAngleIdentitiesOptionFields
{
    // units, in the order of its radio buttons.
    enum Units { Degrees = 0, Radians = 1, EitherUnit = 2 };
    // multiplier, in the order of its radio buttons.
    enum Multiplier { DoubleAngle = 0, HalfAngle = 1, EitherMultiplier = 2 };
    // complexity, in the order of its radio buttons.
    enum Complexity { GivenAngle = 0, GivenOtherRatio = 1, ProofEasy = 2, ProofMedium = 3, ProofHard = 4 };
    static constexpr int kUnitChoices = 3;
    static constexpr int kMultiplierChoices = 3;
    static constexpr int kComplexityChoices = 5;

    bool useSine = true;
    bool useCosine = true;
    bool useTangent = true;
    int units = Degrees;
    int multiplier = EitherMultiplier;
    int complexity = GivenOtherRatio;

    // The saved fields in saved order, defined beside the panel's controls.
    static constexpr int kFieldCount = 6;
    static const optionfields::Table<MMultipleAngleIdentitiesOptionFields, kFieldCount> kFields;
    // Every field in the range of its row.
    bool inRange() const { return optionfields::inRange(kFields, optionfields::read(*this, kFields)); }
    bool isProof() const { return complexity >= ProofEasy; }
};

// The live options: the fields and the question-type choice.
struct MMultipleAngleIdentitiesOptionValues : public virtual MStandardOptionValues,
                                              public MMultipleAngleIdentitiesOptionFields
{
};

// The options panel of the multiple-angle type: units, the functions that
// may be asked, double or half angle, and the kind of question. The units
// count only for the two kinds with values, the multiplier only for the
// kind given another ratio; proofs ask for no function and are always free
// response.
class MMultipleAngleIdentitiesOptions
    : public DeclaredFieldsPanel<MMultipleAngleIdentitiesOptions, MMultipleAngleIdentitiesOptionValues,
                                 MStandardQueryOptions>
{
    Q_OBJECT

public:
    explicit MMultipleAngleIdentitiesOptions(QWidget* parent = nullptr);

    // Builds the Qt form on a panel and sets its texts.
    static void setupUi(QWidget* panel);
    static void retranslateUi(QWidget* panel);

    // Easy, medium and hard; each sets every option but the answer format.
    static const std::array<MMultipleAngleIdentitiesOptionFields, 3> kPresets;

public Q_SLOTS:
    void optionsChanged() override;

private:
    static void buildOvForm(OvForm& form);
};
