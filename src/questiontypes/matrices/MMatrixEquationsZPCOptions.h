#pragma once

#include "model/MQueryOptions.h"
#include "questiontypes/DeclaredFieldsPanel.h"
#include "questiontypes/OptionFields.h"

#include <array>

class OvForm;

// The options of the matrix-equations type as a plain record, in saved
// order.
struct MMatrixEquationsZPCOptionValues
{
    static constexpr int kOptionCount = 5;
    static constexpr int kSizeLevelCount = 5;
    static constexpr int kInverseLevelCount = 3;

    enum InverseLevel { InverseNever = 0, InverseSometimes = 1, InverseAlways = 2 };

    // The saved fields in saved order, defined beside the panel's controls.
    static const optionfields::Table<MMatrixEquationsZPCOptionValues, kOptionCount> kFields;
    std::array<int*, kOptionCount> optionMembers() { return optionfields::members(*this, kFields); }

    // Equations without a unique solution are product equations with a
    // singular matrix, which "Never" does not ask: the panel clears the box
    // then, and a loaded record is read the same way.
    void clearNoSolutionWithoutProducts()
    {
        if (inverseRequired == InverseNever)
            noSolution = 0;
    }

    // 0 free response, 1 multiple choice.
    int useMultipleChoice = 0;
    // 0 (small) to 4 (large): the bound of the entries and the number of
    // entries of the unknown matrix.
    int matrixSize = 1;
    // Product equations AX = B: never, sometimes or always.
    int inverseRequired = InverseSometimes;
    // 0 one-step equations, 1 two-step.
    int complexity = 0;
    // 1: some product equations have a singular matrix and no unique
    // solution.
    int noSolution = 1;
};

// The options panel of the matrix-equations type: the size of the
// matrices, how often an inverse is needed, whether equations without a
// unique solution are asked, and one- or two-step equations.
class MMatrixEquationsZPCOptions
    : public DeclaredFieldsPanel<MMatrixEquationsZPCOptions, MMatrixEquationsZPCOptionValues>
{
    Q_OBJECT

public:
    explicit MMatrixEquationsZPCOptions(QWidget* parent = nullptr);

    static void setupUi(QWidget* panel);
    static void retranslateUi(QWidget* panel);

    // Easy, medium and hard: every option but the answer format.
    static const std::array<MMatrixEquationsZPCOptionValues, 3> kPresets;

public Q_SLOTS:
    void optionsChanged() override;

private:
    static void buildOvForm(OvForm& form);
};
