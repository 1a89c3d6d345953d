#pragma once

#include "model/MQueryOptions.h"
#include "questiontypes/DeclaredFieldsPanel.h"
#include "questiontypes/OptionFields.h"

#include <array>

class OvForm;

// The options of the matrix-inverse type as a plain record, in saved order.
struct MMatrixInverseZPCOptionValues
{
    static constexpr int kOptionCount = 5;

    // The saved fields in saved order, defined beside the panel's controls.
    static const optionfields::Table<MMatrixInverseZPCOptionValues, kOptionCount> kFields;
    std::array<int*, kOptionCount> optionMembers() { return optionfields::members(*this, kFields); }

    // 0 free response, 1 multiple choice.
    int useMultipleChoice = 0;
    // 0 for 2 x 2 matrices, 1 for 3 x 3.
    int threeByThree = 0;
    // 0 asks whether an inverse exists, 1 asks for the inverse.
    int findInverse = 1;
    // 1: an inverse is written as one over the determinant times a matrix
    // of whole numbers.
    int keepFactored = 1;
    // 1: invertible matrices have determinants from -10 to 10.
    int smallDeterminants = 0;
};

// The options panel of the matrix-inverse type: the size of the matrices,
// the factored form, small determinants, and whether the question asks if
// an inverse exists or for the inverse itself.
class MMatrixInverseZPCOptions : public DeclaredFieldsPanel<MMatrixInverseZPCOptions, MMatrixInverseZPCOptionValues>
{
    Q_OBJECT

public:
    explicit MMatrixInverseZPCOptions(QWidget* parent = nullptr);

    static void setupUi(QWidget* panel);
    static void retranslateUi(QWidget* panel);

    // Preset 0 easy to 2 hard: the size and the kind; easy leaves the
    // factored and small-determinant boxes as they are. No control depends
    // on another.
    static void applyPreset(MMatrixInverseZPCOptions& panel, int level);

private:
    static void buildOvForm(OvForm& form);
};
