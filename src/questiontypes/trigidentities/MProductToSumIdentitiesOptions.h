#pragma once

#include "model/MStandardQueryOptions.h"
#include "questiontypes/DeclaredFieldsPanel.h"
#include "questiontypes/OptionFields.h"
#include "questiontypes/PanelFrame.h"

class OvForm;

// The four saved options of the product-to-sum type, in saved order with
// their defaults. The set holds them as its saved copy and the panel as its
// live one, so pushing and pulling are one assignment each.
struct MProductToSumIdentitiesOptionFields
{
    // m_nUnits, in the order of its radio buttons.
    enum Units { Degrees = 0, Radians = 1, EitherUnit = 2 };
    // m_nAngles, in the order of its radio buttons.
    enum Angles { Numeric = 0, Algebraic = 1, EitherAngles = 2 };
    // m_nComplexity, in the order of its radio buttons.
    enum Complexity { ProductToSum = 0, SumToProduct = 1, ExactValue = 2 };
    static constexpr int kChoiceCount = 3;

    bool m_bPositiveArgumentsOnly = true;
    int m_nUnits = EitherUnit;
    int m_nAngles = EitherAngles;
    int m_nComplexity = ProductToSum;

    // The saved fields in saved order, defined beside the panel's controls.
    static constexpr int kFieldCount = 4;
    static const optionfields::Table<MProductToSumIdentitiesOptionFields, kFieldCount> kFields;

    // What the panel's rule makes of the fields: radians only with exact
    // values, and exact values always of numbers with no positive-argument
    // requirement. The builders read their options through this, so that a
    // record saved without the rule (a variant's preset, a hand-made file)
    // never pairs a prompt in radians with an answer in degrees.
    MProductToSumIdentitiesOptionFields withRules() const
    {
        MProductToSumIdentitiesOptionFields ruled = *this;
        if (ruled.m_nComplexity == ExactValue) {
            ruled.m_nAngles = Numeric;
            ruled.m_bPositiveArgumentsOnly = false;
        } else {
            ruled.m_nUnits = Degrees;
        }
        return ruled;
    }
};

// The live options: the fields and the question-type choice.
struct MProductToSumIdentitiesOptionValues : public virtual MStandardOptionValues,
                                             public MProductToSumIdentitiesOptionFields
{
};

// The options panel of the product-to-sum type: units, numeric or algebraic
// arguments, positive arguments in the answer, and the direction of the
// rewriting (or exact values). Exact values enable the units and fix the
// arguments; the other two complexities fix degrees.
class MProductToSumIdentitiesOptions
    : public DeclaredFieldsPanel<MProductToSumIdentitiesOptions, MProductToSumIdentitiesOptionValues,
                                 MStandardQueryOptions>
{
    Q_OBJECT

public:
    explicit MProductToSumIdentitiesOptions(QWidget* parent = nullptr);

    // Builds the Qt form on a panel and sets its texts.
    static void setupUi(QWidget* panel);
    static void retranslateUi(QWidget* panel);

    // Easy, medium and hard; each sets every option but the answer format.
    static const std::array<MProductToSumIdentitiesOptionFields, 3> kPresets;

public Q_SLOTS:
    void optionsChanged() override;

private:
    static void buildOvForm(OvForm& form);
};
