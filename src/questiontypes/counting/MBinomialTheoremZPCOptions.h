#pragma once

#include "questiontypes/DeclaredFieldsPanel.h"
#include "questiontypes/OptionFields.h"

#include <array>

class OvForm;

// The options of the binomial theorem type as a plain record, in saved order.
struct MBinomialTheoremZPCOptionValues
{
    static constexpr int kOptionCount = 8;
    // The degree combo boxes offer the powers 2 to 7 as the indices 0 to 5.
    static constexpr int kLowestPower = 2;
    static constexpr int kHighestPower = 7;
    static constexpr int kDegreeIndexCount = kHighestPower - kLowestPower + 1;

    // The fields in their saved order, with their ranges and controls.
    static const optionfields::Table<MBinomialTheoremZPCOptionValues, kOptionCount> kFields;
    std::array<int*, kOptionCount> optionMembers() { return optionfields::members(*this, kFields); }

    // 0 free response, 1 multiple choice.
    int multipleChoice = 0;
    // Never, sometimes or always (0, 1, 2): numeric coefficients on the
    // terms, exponents on the variables, the second term negated.
    int coefficients = 1;
    int exponentsInside = 0;
    int difference = 1;
    // 0 one variable, 1 one or two, 2 two.
    int variables = 1;
    // 0 a coefficient, 1 a term by its position, 2 the whole expansion.
    int complexity = 1;
    // The lowest and highest power, each minus 2.
    int minDegreeIndex = 1;
    int maxDegreeIndex = 2;
};

// The options panel of the binomial theorem type: the range of the power,
// four never / sometimes / always choices for the binomial, and what is
// asked. The two power boxes keep the lowest at or below the highest.
class MBinomialTheoremZPCOptions
    : public DeclaredFieldsPanel<MBinomialTheoremZPCOptions, MBinomialTheoremZPCOptionValues>
{
    Q_OBJECT

public:
    explicit MBinomialTheoremZPCOptions(QWidget* parent = nullptr);

    static void setupUi(QWidget* panel);
    static void retranslateUi(QWidget* panel);

    // Easy, medium and hard: every option but the answer format.
    static const std::array<MBinomialTheoremZPCOptionValues, 3> kPresets;

public Q_SLOTS:
    void OnCbnSelChangeMaxDegree();
    void OnCbnSelChangeMinDegree();

private:
    static void buildOvForm(OvForm& form);
};
