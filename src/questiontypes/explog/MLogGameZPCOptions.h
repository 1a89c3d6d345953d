#pragma once

#include "questiontypes/OptionFields.h"
#include "questiontypes/DeclaredFieldsPanel.h"

#include <array>

class OvForm;

// The options of the logarithms-from-given-values type as a plain record:
// the fields its panel shows and its builders read (see
// MQueryOptionsRecord), in their saved order.
struct MLogGameZPCOptionValues
{
    // m_nBase
    enum Base { BaseTen = 0, AnyBase = 1 };
    // m_nGiven
    enum Given { Approximations = 0, Letters = 1 };
    static constexpr int kBaseCount = 2;
    static constexpr int kGivenCount = 2;
    // m_nOperations: one, two or three operations.
    static constexpr int kOperationCount = 3;
    static constexpr int kOptionCount = 6;

    // The fields in their saved order, with their ranges and controls.
    static const optionfields::Table<MLogGameZPCOptionValues, kOptionCount> kFields;
    std::array<int*, kOptionCount> optionMembers() { return optionfields::members(*this, kFields); }

    // 0 free response, 1 multiple choice.
    int m_bMultipleChoice = 0;
    int m_nBase = AnyBase;
    int m_nGiven = Approximations;
    int m_nOperations = 0;
    // The base itself may be a factor of the number whose logarithm is asked.
    int m_bBaseAsFactor = 1;
    // All three givens are listed, also those the question does not need.
    int m_bExtraInfo = 1;
};

// The options panel of the logarithms-from-given-values type: the base, the
// form of the given logarithms, whether the base may be a factor, whether
// unneeded givens are listed, and the number of operations. The six members
// are the set's live options while it has the panel; the generator's
// builders read them on every build.
class MLogGameZPCOptions : public DeclaredFieldsPanel<MLogGameZPCOptions, MLogGameZPCOptionValues>
{
    Q_OBJECT

public:
    explicit MLogGameZPCOptions(QWidget* parent = nullptr);

    // Builds the Qt form on a panel and sets its texts.
    static void setupUi(QWidget* panel);
    static void retranslateUi(QWidget* panel);

    // Easy, medium and hard; no control depends on another.
    static const std::array<MLogGameZPCOptionValues, 3> kPresets;

private:
    static void buildOvForm(OvForm& form);
};
