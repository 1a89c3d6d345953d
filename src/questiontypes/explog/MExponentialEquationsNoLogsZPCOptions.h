#pragma once

#include "questiontypes/OptionFields.h"
#include "questiontypes/DeclaredFieldsPanel.h"

#include <array>

class OvForm;

// The options of the type of exponential equations that need no logarithms
// as a plain record: the fields its panel shows and its builders read (see
// MQueryOptionsRecord).
struct MExponentialEquationsNoLogsZPCOptionValues
{
    // How often sides are written as powers of other powers of the base
    // (changeBases), and how often the left side is a product or quotient
    // of two powers (combineExponents).
    enum Frequency {
        Never = 0,
        Sometimes = 1,
        Always = 2,
    };
    static constexpr int kFrequencyCount = 3;
    static constexpr int kOptionCount = 5;

    // The fields in their saved order, with their ranges and controls.
    static const optionfields::Table<MExponentialEquationsNoLogsZPCOptionValues, kOptionCount> kFields;
    std::array<int*, kOptionCount> optionMembers() { return optionfields::members(*this, kFields); }

    // 0 free response, 1 multiple choice.
    int multipleChoice = 0;
    int changeBases = Sometimes;
    int combineExponents = Never;
    // Negative exponents may be drawn (numbers such as 1/9, bases such as
    // 1/4).
    int negativeExponents = 1;
    // Some equations hold for every number or for none, and those two sets
    // are offered as wrong answers.
    int specialCases = 1;
};

// The options panel of exponential equations without logarithms: negative
// exponents, special cases, and how often bases are changed and exponents
// combined. The five members are the set's live options while it has the
// panel; the generator's builders read them on every build.
class MExponentialEquationsNoLogsZPCOptions
    : public DeclaredFieldsPanel<MExponentialEquationsNoLogsZPCOptions, MExponentialEquationsNoLogsZPCOptionValues>
{
    Q_OBJECT

public:
    explicit MExponentialEquationsNoLogsZPCOptions(QWidget* parent = nullptr);

    // The object names of the radio buttons of changing bases and of
    // combining exponents, in the order of their values.
    static const std::array<const char*, kFrequencyCount>& changeBasesControlNames();
    static const std::array<const char*, kFrequencyCount>& combineControlNames();

    // Builds the Qt form on a panel and sets its texts.
    static void setupUi(QWidget* panel);
    static void retranslateUi(QWidget* panel);

    // Easy, medium and hard; the answer format keeps its value.
    static const std::array<MExponentialEquationsNoLogsZPCOptionValues, 3> kPresets;

private:
    static void buildOvForm(OvForm& form);
};
