#pragma once

#include "questiontypes/OptionFields.h"
#include "questiontypes/DeclaredFieldsPanel.h"

#include <array>

class OvForm;

// The options of the type of rewriting logarithmic and exponential equations
// as a plain record: the fields its panel shows and its builders read (see
// MQueryOptionsRecord).
struct MRewritingLogsZPCOptionValues
{
    // The kind of the three parts (m_nValueType).
    enum ValueType {
        Numeric = 0,
        Algebraic = 1,
        EitherValueType = 2,
    };
    static constexpr int kValueTypeCount = 3;
    // The form asked for (m_nTargetForm): the prompt is in the other one.
    enum TargetForm {
        ExponentialForm = 0,
        LogarithmicForm = 1,
    };
    static constexpr int kTargetFormCount = 2;
    static constexpr int kOptionCount = 3;

    // The fields in their saved order, with their ranges and controls.
    static const optionfields::Table<MRewritingLogsZPCOptionValues, kOptionCount> kFields;
    std::array<int*, kOptionCount> optionMembers() { return optionfields::members(*this, kFields); }

    // 0 free response, 1 multiple choice.
    int m_bMultipleChoice = 0;
    int m_nValueType = Numeric;
    int m_nTargetForm = ExponentialForm;
};

// The options panel of the type of rewriting logarithmic and exponential
// equations: numeric or algebraic parts, and the form asked for. The three
// members are the set's live options while it has the panel; the
// generator's builders read them on every build.
class MRewritingLogsZPCOptions : public DeclaredFieldsPanel<MRewritingLogsZPCOptions, MRewritingLogsZPCOptionValues>
{
    Q_OBJECT

public:
    explicit MRewritingLogsZPCOptions(QWidget* parent = nullptr);

    // Builds the Qt form on a panel and sets its texts.
    static void setupUi(QWidget* panel);
    static void retranslateUi(QWidget* panel);

    // Easy, medium and hard; the answer format keeps its value.
    static const std::array<MRewritingLogsZPCOptionValues, 3> kPresets;

private:
    static void buildOvForm(OvForm& form);
};
