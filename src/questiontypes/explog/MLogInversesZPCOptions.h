#pragma once

#include "questiontypes/OptionFields.h"
#include "questiontypes/DeclaredFieldsPanel.h"

#include <array>

class OvForm;

// The options of the type of logarithms and exponents as inverses as a plain
// record: the fields its panel shows and its builders read (see
// MQueryOptionsRecord).
struct MLogInversesZPCOptionValues
{
    // The family of bases (m_nBase), in the order of the base buttons.
    enum BaseFamily {
        BaseTen = 0,
        BaseE = 1,
        BaseTenOrE = 2,
        AnyBase = 3,
    };
    static constexpr int kBaseFamilyCount = 4;
    // Which function the question gives (m_nGivenFunction).
    enum GivenFunction {
        GivenLogarithm = 0,
        GivenExponential = 1,
    };
    static constexpr int kGivenFunctionCount = 2;
    // Steps of a function: 1 to 6, at most 4 when the exponential function
    // is given (it has no outer coefficient or constant).
    static constexpr int kMinSteps = 1;
    static constexpr int kMaxSteps = 6;
    static constexpr int kMaxExponentialSteps = 4;
    static constexpr int kOptionCount = 4;

    // The fields in their saved order, with their ranges and controls.
    static const optionfields::Table<MLogInversesZPCOptionValues, kOptionCount> kFields;
    std::array<int*, kOptionCount> optionMembers() { return optionfields::members(*this, kFields); }
    // The steps a function of the given kind can have: lowered to 4 for a
    // given exponential function.
    static int stepsFor(int steps, int givenFunction);

    // 0 free response, 1 multiple choice.
    int m_bMultipleChoice = 0;
    int m_nNumParts = 2;
    int m_nBase = AnyBase;
    int m_nGivenFunction = GivenLogarithm;
};

// The options panel of the type of logarithms and exponents as inverses: the
// number of steps on a slider, the base family and which function is given.
// The four members are the set's live options while it has the panel; the
// generator's builders read them on every build.
class MLogInversesZPCOptions : public DeclaredFieldsPanel<MLogInversesZPCOptions, MLogInversesZPCOptionValues>
{
    Q_OBJECT

public:
    explicit MLogInversesZPCOptions(QWidget* parent = nullptr);

    // A given exponential function has at most four steps: the slider's
    // range follows the given function, and the slider moves into it.
    void updateControls();

    // The object names of the base buttons, in the order of the base
    // families (which is not their order in the grid).
    static const std::array<const char*, kBaseFamilyCount>& baseControlNames();

    // Builds the Qt form on a panel and sets its texts.
    static void setupUi(QWidget* panel);
    static void retranslateUi(QWidget* panel);

    // Easy, medium and hard; the answer format keeps its value.
    static const std::array<MLogInversesZPCOptionValues, 3> kPresets;

public Q_SLOTS:
    void optionsChanged() override;

private:
    static void buildOvForm(OvForm& form);
};
