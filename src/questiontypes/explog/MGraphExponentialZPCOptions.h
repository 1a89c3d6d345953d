#pragma once

#include "questiontypes/OptionFields.h"
#include "questiontypes/DeclaredFieldsPanel.h"

#include <array>

class OvForm;

// The options of the exponential-graphs type as a plain record: the fields
// its panel shows and its builders read (see MQueryOptionsRecord).
struct MGraphExponentialZPCOptionValues
{
    // growthDecay
    enum GrowthDecay { Growth = 0, Decay = 1, Either = 2 };
    static constexpr int kGrowthDecayCount = 3;
    // complexity
    enum Complexity { SketchGraph = 0, WriteEquation = 1 };
    static constexpr int kOptionCount = 11;

    // The fields in their saved order, with their ranges and controls.
    static const optionfields::Table<MGraphExponentialZPCOptionValues, kOptionCount> kFields;
    std::array<int*, kOptionCount> optionMembers() { return optionfields::members(*this, kFields); }

    // 0 free response, 1 multiple choice.
    int multipleChoice = 0;
    int growthDecay = Either;
    // 0 "y = ...", 1 "f(x) = ...".
    int notation = 0;
    int complexity = SketchGraph;
    // Sketching questions get a blank coordinate plane to draw on.
    int provideGraph = 1;
    // Positive multipliers other than 1.
    int positiveCoefficients = 1;
    int negativeCoefficients = 0;
    int shiftHorizontal = 0;
    int shiftVertical = 0;
    int baseE = 0;
    // Domain, range, intercepts, asymptote, end behaviour and monotony
    // asked and answered.
    int describeCharacteristics = 0;
};

// The options panel of the exponential-graphs type: growth or decay, the
// notation, the kinds of multipliers and shifts, base e, sketching a graph
// or writing an equation, and the characteristics. Writing an equation from
// a graph always shows the graph and never uses base e (its value cannot be
// read off a graph), so the panel checks and greys out the one and clears
// and greys out the other.
class MGraphExponentialZPCOptions
    : public DeclaredFieldsPanel<MGraphExponentialZPCOptions, MGraphExponentialZPCOptionValues>
{
    Q_OBJECT

public:
    explicit MGraphExponentialZPCOptions(QWidget* parent = nullptr);

    // The equation-writing form's hold on "Provide a graph" and base e.
    void updateControls();

    // Builds the Qt form on a panel and sets its texts.
    static void setupUi(QWidget* panel);
    static void retranslateUi(QWidget* panel);

    // Easy, medium and hard; the answer format keeps its value.
    static const std::array<MGraphExponentialZPCOptionValues, 3> kPresets;

public Q_SLOTS:
    void optionsChanged() override;

private:
    static void buildOvForm(OvForm& form);
};
