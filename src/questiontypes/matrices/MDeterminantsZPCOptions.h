#pragma once

#include "model/MQueryOptions.h"
#include "questiontypes/DeclaredFieldsPanel.h"
#include "questiontypes/OptionFields.h"

#include <array>

class OvForm;

// The options of the determinants type as a plain record, in saved order.
struct MDeterminantsZPCOptionValues
{
    static constexpr int kOptionCount = 4;
    static constexpr int kSizeIndexCount = 10;

    // 0 free response, 1 multiple choice.
    int useMultipleChoice = 0;
    // The slider's position: the bound of the entries.
    int sizeIndex = 2;
    int threeByThree = 0;
    // 0 the matrix between bars, 1 in brackets with directions that ask
    // for its determinant.
    int indicateInDirections = 0;

    // The saved fields in saved order, defined beside the panel's controls.
    static const optionfields::Table<MDeterminantsZPCOptionValues, kOptionCount> kFields;
    std::array<int*, kOptionCount> optionMembers() { return optionfields::members(*this, kFields); }
};

// The options panel of the determinants type: the size of the entries, how
// the determinant is indicated, and 2 x 2 or 3 x 3 matrices.
class MDeterminantsZPCOptions : public DeclaredFieldsPanel<MDeterminantsZPCOptions, MDeterminantsZPCOptionValues>
{
    Q_OBJECT

public:
    explicit MDeterminantsZPCOptions(QWidget* parent = nullptr);

    static void setupUi(QWidget* panel);
    static void retranslateUi(QWidget* panel);

    // Preset 0 easy to 2 hard: the size and whether it is three by three;
    // the directions box keeps its value.
    static void applyPreset(MDeterminantsZPCOptions& panel, int level);

public Q_SLOTS:
    void optionsChanged() override;

private:
    static void buildOvForm(OvForm& form);
};
