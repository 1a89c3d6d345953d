#pragma once

#include "model/MStandardQueryOptions.h"
#include "questiontypes/DeclaredFieldsPanel.h"
#include "questiontypes/OptionFields.h"

class OvForm;

// The three saved options of the rational inequalities, in saved order
// with their defaults. The set holds them as its saved copy and the panel
// as its live one, so pushing and pulling are one assignment each.
struct MRationalInequalitiesOptionFields
{
    // m_complexity, in the order of its radio buttons.
    enum Complexity {
        TwoZeros = 0,
        TwoZerosCombineTerms = 1,
        ThreeZeros = 2,
        ThreeZerosMustFactor = 3,
        ThreeZerosCombineTerms = 4,
        FourZeros = 5,
        FourZerosMustFactor = 6,
    };
    static constexpr int kComplexityCount = 7;

    bool m_allowFractions = false;
    bool m_allowMultiplicities = false;
    int m_complexity = TwoZerosCombineTerms;

    // The complexity one of the radio buttons; a record that fails this is
    // damaged.
    bool inRange() const { return m_complexity >= 0 && m_complexity < kComplexityCount; }
    // The complexities whose forms can repeat a zero: the others have no
    // use for "Allow multiplicities > 1".
    static bool allowsMultiplicities(int complexity)
    {
        return complexity != TwoZeros && complexity != TwoZerosCombineTerms && complexity != ThreeZerosCombineTerms;
    }

    // The saved fields in saved order, defined beside the panel's controls.
    static constexpr int kFieldCount = 3;
    static const optionfields::Table<MRationalInequalitiesOptionFields, kFieldCount> kFields;
};

// The live options: the fields and the question-type choice.
struct MRationalInequalitiesOptionValues : public virtual MStandardOptionValues, public MRationalInequalitiesOptionFields
{
};

// The options panel of the rational inequalities: zeros at fractions,
// repeated zeros, and the seven complexities. The multiplicities box is off
// and disabled for the complexities that repeat no zero.
class MRationalInequalitiesOptions
    : public DeclaredFieldsPanel<MRationalInequalitiesOptions, MRationalInequalitiesOptionValues, MStandardQueryOptions>
{
    Q_OBJECT

public:
    explicit MRationalInequalitiesOptions(QWidget* parent = nullptr);

    // Builds the Qt form on a panel and sets its texts.
    static void setupUi(QWidget* panel);
    static void retranslateUi(QWidget* panel);

    // Easy, medium and hard: every option but the question type.
    static const std::array<MRationalInequalitiesOptionFields, 3> kPresets;

public Q_SLOTS:
    // The multiplicities box follows the complexity; then new samples.
    void optionsChanged() override;

private:
    static void buildOvForm(OvForm& form);
};
