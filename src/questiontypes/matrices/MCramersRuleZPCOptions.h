#pragma once

#include "model/MQueryOptions.h"
#include "questiontypes/DeclaredFieldsPanel.h"
#include "questiontypes/OptionFields.h"
#include "questiontypes/matrices/MLinearSystem.h"

#include <array>

class OvForm;

// The options of the Cramer's rule type as a plain record: the fields its
// panel shows and its builders read (see MQueryOptionsRecord), in their
// saved order.
struct MCramersRuleZPCOptionValues
{
    static constexpr int kOptionCount = 8;
    static constexpr int kZeroOneLevelCount = 3;

    // 0 free response, 1 multiple choice.
    int useMultipleChoice = 0;
    // The slider's position: the bound of the numbers (MLinearSystem).
    int sizeIndex = 3;
    // 0 many, 1 some, 2 few zeros and ones (three equations only).
    int zeroOneAmount = 1;
    int threeEquations = 0;
    int integerAnswersOnly = 0;
    // Singular systems answered "No solution." or "Infinitely many
    // solutions" rather than "No unique solution".
    int differentiateNoSolution = 0;
    int xyzOnly = 1;
    int solveForXOnly = 0;

    // The saved fields in saved order, defined beside the panel's controls.
    static const optionfields::Table<MCramersRuleZPCOptionValues, kOptionCount> kFields;
    std::array<int*, kOptionCount> optionMembers() { return optionfields::members(*this, kFields); }
};

// The options panel of the Cramer's rule type: the size of the numbers, the
// amount of zeros and ones, the variables, integer answers, telling the two
// singular cases apart, solving for x only, and two or three equations.
class MCramersRuleZPCOptions : public DeclaredFieldsPanel<MCramersRuleZPCOptions, MCramersRuleZPCOptionValues>
{
    Q_OBJECT

public:
    explicit MCramersRuleZPCOptions(QWidget* parent = nullptr);

    // The label shows the bound of the slider's position; solving for x
    // only keeps the variables x, y, z, and two equations have no zeros and
    // ones to choose.
    void updateControls();

    static void setupUi(QWidget* panel);
    static void retranslateUi(QWidget* panel);

    // Easy, medium and hard: every option but the answer format.
    static const std::array<MCramersRuleZPCOptionValues, 3> kPresets;

public Q_SLOTS:
    void optionsChanged() override;

private:
    static void buildOvForm(OvForm& form);
};
