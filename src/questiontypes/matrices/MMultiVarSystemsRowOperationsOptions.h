#pragma once

#include "model/MQueryOptions.h"
#include "questiontypes/DeclaredFieldsPanel.h"
#include "questiontypes/OptionFields.h"

#include <array>

class OvForm;

// The options of the row-operations type as a plain record, in saved order.
struct MMultiVarSystemsRowOperationsOptionValues
{
    // What a question asks (problemKind).
    enum ProblemKind {
        WriteAugmentedMatrix = 0,
        WriteSystem = 1,
        FindReducedRowEchelon = 2,
        SolveByElimination = 3,
    };
    static constexpr int kProblemKindCount = 4;
    static constexpr int kOptionCount = 6;

    // The saved fields in saved order, defined beside the panel's controls.
    static const optionfields::Table<MMultiVarSystemsRowOperationsOptionValues, kOptionCount> kFields;
    std::array<int*, kOptionCount> optionMembers() { return optionfields::members(*this, kFields); }
    // Singular systems belong to the kinds that reduce or solve; a record
    // asking for them with another kind is corrected as the panel would.
    void applyRules();

    int useMultipleChoice = 0;
    int sizeIndex = 2;
    // 0 some, 1 few zeros and ones (three equations only).
    int zeroOneAmount = 0;
    int threeEquations = 0;
    int includeNoUniqueSolution = 0;
    int problemKind = WriteAugmentedMatrix;
};

// The options panel of the row-operations type: the size of the numbers,
// the amount of zeros and ones, singular systems, two or three equations
// and the problem kind.
class MMultiVarSystemsRowOperationsOptions
    : public DeclaredFieldsPanel<MMultiVarSystemsRowOperationsOptions, MMultiVarSystemsRowOperationsOptionValues>
{
    Q_OBJECT

public:
    explicit MMultiVarSystemsRowOperationsOptions(QWidget* parent = nullptr);

    void updateControls();

    static void setupUi(QWidget* panel);
    static void retranslateUi(QWidget* panel);

    // Easy, medium and hard: every option but the answer format.
    static const std::array<MMultiVarSystemsRowOperationsOptionValues, 3> kPresets;

public Q_SLOTS:
    void optionsChanged() override;

private:
    static void buildOvForm(OvForm& form);
};
