#pragma once

#include "questiontypes/OptionFields.h"
#include "questiontypes/DeclaredFieldsPanel.h"

#include <array>

class OvForm;

// The options of the exponential-equations type as a plain record: the
// fields its panel shows and its builders read (see MQueryOptionsRecord).
struct MExponentialEquationsZPCOptionValues
{
    // The bases of the power (logBase), in the order of the base buttons.
    enum LogBase {
        BaseTen = 0,
        BaseE = 1,
        BaseTenOrE = 2,
        AnyBase = 3,
    };
    static constexpr int kLogBaseCount = 4;
    // Steps inside and outside the exponent: 0, 1 or 2 numbers drawn.
    static constexpr int kStepCount = 3;
    static constexpr int kOptionCount = 7;

    // The fields in their saved order, with their ranges and controls.
    static const optionfields::Table<MExponentialEquationsZPCOptionValues, kOptionCount> kFields;
    std::array<int*, kOptionCount> optionMembers() { return optionfields::members(*this, kFields); }

    // 0 free response, 1 multiple choice.
    int multipleChoice = 0;
    int logBase = AnyBase;
    // 0 answers to the nearest ten-thousandth, 1 exact answers with a
    // logarithm.
    int exactAnswers = 0;
    // How many of m and n in b^(m·x + n), and of a and c in a·b^(...) + c,
    // are drawn.
    int stepsInsideExponent = 1;
    int stepsOutsideExponent = 1;
    // Some equations have no solution.
    int includeNoSolution = 0;
    // Every drawn number is an integer.
    int integersOnly = 0;
};

// The options panel of the exponential-equations type: the base of the
// power, exact or rounded answers, equations without solution, integers
// only, and the steps inside and outside the exponent. The seven members are
// the set's live options while it has the panel; the generator's builders
// read them on every build.
class MExponentialEquationsZPCOptions
    : public DeclaredFieldsPanel<MExponentialEquationsZPCOptions, MExponentialEquationsZPCOptionValues>
{
    Q_OBJECT

public:
    explicit MExponentialEquationsZPCOptions(QWidget* parent = nullptr);

    // Exact answers come with integers only: the box is checked and greyed
    // out while "Exact" is chosen.
    void updateControls();

    // The object names of the base buttons, in the order of the base kinds
    // (which is not their order in the grid).
    static const std::array<const char*, kLogBaseCount>& baseControlNames();

    // Builds the Qt form on a panel and sets its texts.
    static void setupUi(QWidget* panel);
    static void retranslateUi(QWidget* panel);

    // Easy, medium and hard; the answer format keeps its value.
    static const std::array<MExponentialEquationsZPCOptionValues, 3> kPresets;

public Q_SLOTS:
    void optionsChanged() override;

private:
    static void buildOvForm(OvForm& form);
};
