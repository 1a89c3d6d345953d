#pragma once

#include "questiontypes/OptionFields.h"
#include "questiontypes/DeclaredFieldsPanel.h"

#include <array>

class MQtForm;
class OvForm;

// The options of the properties-of-logarithms type as a plain record: the
// fields its panel shows and its builders read (see MQueryOptionsRecord).
struct MLogPropertiesZPCOptionValues
{
    // The bases (m_nBase), in the order of the radio group.
    enum Base {
        BaseTen = 0,
        BaseE = 1,
        BaseTenOrE = 2,
        AnyBase = 3,
    };
    // The kinds of values (m_nValueType).
    enum ValueType {
        NumericValues = 0,
        AlgebraicValues = 1,
        EitherValues = 2,
    };
    // The direction of the exercise (m_nMode).
    enum Mode {
        Expand = 0,
        Condense = 1,
    };
    static constexpr int kLevelCount = 4;
    static constexpr int kBaseCount = 4;
    static constexpr int kValueTypeCount = 3;
    static constexpr int kModeCount = 2;
    static constexpr int kOptionCount = 5;

    // The fields in their saved order, with their ranges and controls.
    static const optionfields::Table<MLogPropertiesZPCOptionValues, kOptionCount> kFields;
    std::array<int*, kOptionCount> optionMembers() { return optionfields::members(*this, kFields); }

    // 0 free response, 1 multiple choice.
    int m_bMultipleChoice = 0;
    // The complexity level of the expression, 0 (simplest) to 3.
    int m_nNumParts = 2;
    int m_nBase = AnyBase;
    int m_nValueType = EitherValues;
    int m_nMode = Expand;
};

// The options panel of the properties-of-logarithms type (and of its
// condensing variant): the level, the base, the kind of values, and expand
// or condense. The five members are the set's live options while it has the
// panel; the generator's builders read them on every build.
class MLogPropertiesZPCOptions : public DeclaredFieldsPanel<MLogPropertiesZPCOptions, MLogPropertiesZPCOptionValues>
{
    Q_OBJECT

public:
    explicit MLogPropertiesZPCOptions(QWidget* parent = nullptr);

    // The object names of the radio buttons of each group, in the order of
    // their values.
    static const std::array<const char*, kBaseCount>& baseControlNames();
    static const std::array<const char*, kValueTypeCount>& valueTypeControlNames();
    static const std::array<const char*, kModeCount>& modeControlNames();

    // Builds the Qt form on a panel and sets its texts.
    static void setupUi(QWidget* panel);
    static void retranslateUi(QWidget* panel);

    // Easy, medium and hard; the answer format keeps its value.
    static const std::array<MLogPropertiesZPCOptionValues, 3> kPresets;

private:
    static void buildOvForm(OvForm& form);
};
