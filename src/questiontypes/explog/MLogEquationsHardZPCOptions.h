#pragma once

#include "questiontypes/OptionFields.h"
#include "questiontypes/DeclaredFieldsPanel.h"

#include <array>

class OvForm;

// The options of the harder logarithmic equations as a plain record: the
// fields the panel shows and the builders read (see MQueryOptionsRecord),
// with the set's defaults.
struct MLogEquationsHardZPCOptionValues
{
    // The bases of the logarithms (m_nBase), in the order of the base
    // buttons' group, which is not their order in the grid.
    enum Base {
        BaseTen = 0,
        BaseE = 1,
        BaseTenOrE = 2,
        AnyBase = 3,
    };
    static constexpr int kBaseCount = 4;
    // How much is inside the logarithms: none, some, many, don't care.
    enum Steps {
        StepsNone = 0,
        StepsSome = 1,
        StepsMany = 2,
        StepsDontCare = 3,
    };
    static constexpr int kStepsCount = 4;
    static constexpr int kOptionCount = 9;

    // The fields in their saved order (multiple choice, base, precision,
    // extraneous, integers only, steps inside, linear, rational, quadratic),
    // with their ranges and controls. A family, a base and a step count are
    // looked up from these, so nothing out of range may reach a build.
    static const optionfields::Table<MLogEquationsHardZPCOptionValues, kOptionCount> kFields;
    std::array<int*, kOptionCount> optionMembers() { return optionfields::members(*this, kFields); }
    std::array<int, kOptionCount> optionArray() const { return optionfields::read(*this, kFields); }
    // With no kind of equation on there is no family to draw from; the
    // panel never leaves them so and turns linear equations on, which this
    // does too. True when it changed anything.
    bool keepWorkable();

    // 0 free response, 1 multiple choice.
    int m_bMultipleChoice = 0;
    int m_nBase = AnyBase;
    // 0 answers rounded to the nearest ten-thousandth, 1 exact.
    int m_nPrecision = 1;
    int m_nStepsInside = StepsSome;
    // The families allowed: equations that become linear, simple rational
    // or quadratic once the logarithms are combined.
    int m_bLinear = 1;
    int m_bRational = 1;
    int m_bQuadratic = 1;
    // Some problems have an extraneous solution.
    int m_bExtraneous = 1;
    // No decimal in any problem.
    int m_bIntegersOnly = 1;
};

// The options panel of the harder logarithmic equations: the base, problems
// with extraneous solutions, integers only, exact or rounded answers, how
// much is inside the logarithms and which kinds of equation the logarithms
// combine into. Its fields are the set's live options while the set has
// it.
class MLogEquationsHardZPCOptions
    : public DeclaredFieldsPanel<MLogEquationsHardZPCOptions, MLogEquationsHardZPCOptionValues>
{
    Q_OBJECT

public:
    explicit MLogEquationsHardZPCOptions(QWidget* parent = nullptr);

    // Keeps the options consistent: one kind of equation at least; integers
    // only with exact answers or without linear equations; "None" inside
    // the logarithms only with linear equations; extraneous solutions only
    // where a rational or quadratic equation can have one.
    void updateControls();

    // The object names of the base buttons, in the order of the base kinds.
    static const std::array<const char*, kBaseCount>& baseControlNames();

    static void setupUi(QWidget* panel);
    static void retranslateUi(QWidget* panel);

    // Easy, medium and hard; the answer format keeps its value.
    static const std::array<MLogEquationsHardZPCOptionValues, 3> kPresets;

public Q_SLOTS:
    void optionsChanged() override;

private:
    static void buildOvForm(OvForm& form);
};
