#pragma once

#include "questiontypes/OptionFields.h"
#include "questiontypes/DeclaredFieldsPanel.h"

#include <array>
#include <memory>

class MQtForm;
class OvForm;

// The options of the function operations type as a plain record: the fields
// its panel shows and its builders read (see MQueryOptionsRecord).
struct MFunctionOperationsZPCOptionValues
{
    // How the operation is written (m_nNotation).
    enum Notation {
        CompactNotation = 0, // (f + g)(x)
        ExpandedNotation = 1, // f(x) + g(x)
        EitherNotation = 2,
    };
    static constexpr int kNotationCount = 3;
    // What a question asks (m_nComplexity).
    enum Complexity {
        WriteNewRule = 0,
        EvaluateAtNumber = 1,
        EvaluateAtExpression = 2,
        Decompose = 3,
    };
    static constexpr int kComplexityCount = 4;
    static constexpr int kOptionCount = 10;
    static constexpr int kOperationCount = 6;

    // The ten options in their saved order, defined beside the panel's
    // controls; the six operations are the last six, in the order of the
    // operation codes.
    static const optionfields::Table<MFunctionOperationsZPCOptionValues, kOptionCount> kFields;
    std::array<int*, kOptionCount> optionMembers() { return optionfields::members(*this, kFields); }
    std::array<int*, kOperationCount> operationMembers();

    int m_bMultipleChoice = 0;
    int m_nNotation = CompactNotation;
    int m_nComplexity = WriteNewRule;
    int m_bComposeWithSelf = 1;
    int m_bAddition = 1;
    int m_bSubtraction = 1;
    int m_bMultiplication = 1;
    int m_bDivision = 1;
    int m_bComposition = 1;
    int m_bLinearCombination = 1;
};

// The options panel of the function operations type: which operations may
// be asked, how they are written, whether f may be composed with itself,
// and what a question asks (a new rule, a value at a number or at an
// expression, or two functions that form a given composition). The ten
// members are the set's live options while it has the panel; the
// generator's builders read them on every build.
class MFunctionOperationsZPCOptions
    : public DeclaredFieldsPanel<MFunctionOperationsZPCOptions, MFunctionOperationsZPCOptionValues>
{
    Q_OBJECT

public:
    explicit MFunctionOperationsZPCOptions(QWidget* parent = nullptr);

    // Decomposition asks only for compositions, and never of f with
    // itself; some operation is always asked; composing with itself can be
    // chosen only while compositions are.
    void applyOptionRules();

    // The object names of the six operation check boxes, in the order of
    // the operation codes.
    static const std::array<const char*, kOperationCount>& operationControlNames();

    // Builds the Qt form on a panel and sets its texts.
    static void setupUi(QWidget* panel);
    static void retranslateUi(QWidget* panel);

    // Easy, medium and hard; the answer format keeps its value.
    static const std::array<MFunctionOperationsZPCOptionValues, 3> kPresets;

public Q_SLOTS:
    void optionsChanged() override;

private:
    static void buildOvForm(OvForm& form);
};
