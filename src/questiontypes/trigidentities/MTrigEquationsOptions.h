#pragma once

#include "model/MStandardQueryOptions.h"
#include "questiontypes/DeclaredFieldsPanel.h"
#include "questiontypes/OptionFields.h"
#include "questiontypes/PanelFrame.h"

#include <array>

class OvForm;

// The saved options of the harder trigonometric equations, in saved order
// with their defaults. The set holds them as its saved copy and the panel
// as its live one, so pushing and pulling are one assignment each.
struct MTrigEquationsOptionFields
{
    static constexpr int kDegreesChoice = 0;
    static constexpr int kRadiansChoice = 1;
    static constexpr int kMethodCount = 5;

    bool basicRatios = true;
    bool reciprocalRatios = true;
    bool squareRoot = false;
    bool commonFactor = true;
    bool trinomial = true;
    bool pythagoreanIdentity = false;
    bool squareBothSides = false;
    int unitsChoice = kRadiansChoice;

    // The saved fields in saved order, defined beside the panel's controls.
    static constexpr int kFieldCount = 8;
    static const optionfields::Table<MTrigEquationsOptionFields, kFieldCount> kFields;
    // The methods as the kinds 1 to 5 number them.
    bool methodEnabled(int kind) const;
    int enabledMethodCount() const;
};

// The live options: the fields and the question-type choice.
struct MTrigEquationsOptionValues : public virtual MStandardOptionValues, public MTrigEquationsOptionFields
{
};

// The options panel of the harder trigonometric equations: which ratios
// may occur, the angle unit, and which of the five solving methods may be
// asked. Neither an empty choice of ratios nor one of methods is taken.
class MTrigEquationsOptions
    : public DeclaredFieldsPanel<MTrigEquationsOptions, MTrigEquationsOptionValues, MStandardQueryOptions>
{
    Q_OBJECT

public:
    explicit MTrigEquationsOptions(QWidget* parent = nullptr);

    // Builds the Qt form on a panel and sets its texts.
    static void setupUi(QWidget* panel);
    static void retranslateUi(QWidget* panel);

    // Easy, medium and hard; each sets every option but the question type.
    static const std::array<MTrigEquationsOptionFields, 3> kPresets;

public Q_SLOTS:
    // Checks "Sine, cosine, tangent" again when no ratio is left and "Take
    // square roots" when no method is; then new samples.
    void optionsChanged() override;

private:
    static void buildOvForm(OvForm& form);
};
