#pragma once

#include "model/MQueryOptions.h"
#include "questiontypes/DeclaredFieldsPanel.h"
#include "questiontypes/OptionFields.h"

#include <array>

class OvForm;

// The options of the rational-equations type as a plain record: the fields
// its panel shows and its builders read (see MQueryOptionsRecord), in their
// saved order.
struct MRationalEquationsZPCOptionValues
{
    static constexpr int kOptionCount = 5;
    // Slider positions of the number size.
    static constexpr int kSizeIndexCount = 11;

    // The options in saved order, defined beside the panel's controls.
    static const optionfields::Table<MRationalEquationsZPCOptionValues, kOptionCount> kFields;
    std::array<int*, kOptionCount> optionMembers() { return optionfields::members(*this, kFields); }

    // 0 free response, 1 multiple choice.
    int m_bMultipleChoice = 0;
    // The slider's position; numberBound turns it into the largest number.
    int m_nNumberSize = 3;
    // A problem may require solving a quadratic equation.
    int m_bQuadratic = 0;
    // Denominators hold binomials and trinomials, not monomials only.
    int m_bBinomialDenominators = 0;
    // One of the three terms may have no denominator.
    int m_bAllowNoDenominator = 1;
};

// The options panel of the rational-equations type: the size of the
// numbers, whether a term may have no denominator, whether a quadratic
// equation may have to be solved, and the kind of denominators. The five
// members are the set's live options while it has the panel; the
// generator's builders read them on every build.
class MRationalEquationsZPCOptions
    : public DeclaredFieldsPanel<MRationalEquationsZPCOptions, MRationalEquationsZPCOptionValues>
{
    Q_OBJECT

public:
    explicit MRationalEquationsZPCOptions(QWidget* parent = nullptr);

    // Reads the controls and shows the slider's largest number as ±N.
    void updateControls();

    // Builds the Qt form on a panel and sets its texts.
    static void setupUi(QWidget* panel);
    static void retranslateUi(QWidget* panel);

    // Easy, medium and hard: every option but the answer format.
    static const std::array<MRationalEquationsZPCOptionValues, 3> kPresets;

public Q_SLOTS:
    void optionsChanged() override;

private:
    static void buildOvForm(OvForm& form);
};
