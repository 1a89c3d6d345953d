#pragma once

#include "model/MQueryOptions.h"
#include "questiontypes/DeclaredFieldsPanel.h"
#include "questiontypes/OptionFields.h"

#include <array>

class OvForm;

// The options of the matrix-operations type as a plain record, in saved
// order.
struct MMatrixOperationsZPCOptionValues
{
    static constexpr int kOptionCount = 8;
    static constexpr int kMatrixTypeCount = 3;
    static constexpr int kComplexityCount = 3;
    static constexpr int kMatrixSizeCount = 5;

    // The saved fields in saved order, defined beside the panel's controls.
    static const optionfields::Table<MMatrixOperationsZPCOptionValues, kOptionCount> kFields;
    std::array<int*, kOptionCount> optionMembers() { return optionfields::members(*this, kFields); }

    // 0 free response, 1 multiple choice.
    int useMultipleChoice = 0;
    // Each flag lets its operation be drawn.
    int addOrSub = 1;
    // 0 numeric, 1 algebraic, 2 either.
    int matrixType = 0;
    int scalarMult = 1;
    int matrixMult = 0;
    // 1: some expressions are undefined.
    int specialCases = 0;
    // 0 one operation, 1 one or two, 2 two.
    int complexity = 0;
    // 0 small to 4 large: the number of entries a matrix may have.
    int matrixSize = 1;

    // No operation box is checked: a stored set can hold that, the panel
    // never; every operation may then be drawn.
    bool noOperationChosen() const { return addOrSub == 0 && scalarMult == 0 && matrixMult == 0; }
    // Scalar multiplication alone can never be undefined.
    bool scalarMultOnly() const { return scalarMult != 0 && addOrSub == 0 && matrixMult == 0; }
    // Whether undefined expressions may be asked for: the panel clears the
    // box for scalar multiples alone, and a stored set that holds both is
    // read the same way, since no such expression can be undefined.
    bool undefinedAllowed() const { return specialCases != 0 && !scalarMultOnly(); }
};

// The options panel of the matrix-operations type: the size of the
// matrices, the operations, numeric or algebraic entries, undefined
// expressions, and one or two operations.
class MMatrixOperationsZPCOptions
    : public DeclaredFieldsPanel<MMatrixOperationsZPCOptions, MMatrixOperationsZPCOptionValues>
{
    Q_OBJECT

public:
    explicit MMatrixOperationsZPCOptions(QWidget* parent = nullptr);

    static void setupUi(QWidget* panel);
    static void retranslateUi(QWidget* panel);

    // Easy, medium and hard: every option but the answer format.
    static const std::array<MMatrixOperationsZPCOptionValues, 3> kPresets;

public Q_SLOTS:
    void optionsChanged() override;

private:
    static void buildOvForm(OvForm& form);
};
