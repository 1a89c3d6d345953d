#pragma once

#include "model/MStandardQueryOptions.h"
#include "questiontypes/DeclaredFieldsPanel.h"
#include "questiontypes/OptionFields.h"
#include "questiontypes/PanelFrame.h"

#include <array>

class OvForm;

// The saved options of the harder equations that need an identity, in
// saved order with their defaults. The set holds them as its saved copy and
// the panel as its live one, so pushing and pulling are one assignment each.
struct MMoreTrigEquationsOptionFields
{
    static constexpr int kDegreesChoice = 0;
    static constexpr int kRadiansChoice = 1;
    static constexpr int kFamilyCount = 4;

    bool useDoubleAngle = true;
    bool useHalfAngle = true;
    bool useSumToProduct = true;
    bool useSumToProductThenFactor = false;
    int units = kRadiansChoice;

    // The saved fields in saved order, defined beside the panel's controls.
    static constexpr int kFieldCount = 5;
    static const optionfields::Table<MMoreTrigEquationsOptionFields, kFieldCount> kFields;
    // The families as the builders number them, 1 to 4.
    bool familyEnabled(int family) const;
    int enabledFamilyCount() const;
    // The panel's rule for an empty choice: double angles again.
    void enableSomeFamily();
};

// The live options: the fields and the question-type choice.
struct MMoreTrigEquationsOptionValues : public virtual MStandardOptionValues, public MMoreTrigEquationsOptionFields
{
};

// The options panel of the harder equations with identities: which of the
// four families of equations may be drawn and the angle unit. An empty
// choice of families is not taken.
class MMoreTrigEquationsOptions
    : public DeclaredFieldsPanel<MMoreTrigEquationsOptions, MMoreTrigEquationsOptionValues, MStandardQueryOptions>
{
    Q_OBJECT

public:
    explicit MMoreTrigEquationsOptions(QWidget* parent = nullptr);

    // Builds the Qt form on a panel and sets its texts.
    static void setupUi(QWidget* panel);
    static void retranslateUi(QWidget* panel);

    // Easy, medium and hard; each sets every option but the question type.
    static const std::array<MMoreTrigEquationsOptionFields, 3> kPresets;

public Q_SLOTS:
    // Checks "Use a double-angle identity" again when no family is left;
    // then new samples.
    void optionsChanged() override;

private:
    static void buildOvForm(OvForm& form);
};
