#pragma once

#include "model/MStandardQueryOptions.h"
#include "questiontypes/OptionFields.h"
#include "questiontypes/DeclaredFieldsPanel.h"

#include <memory>

class MQtForm;
class OvForm;
class OvWidget;

// The three saved options of the compound-interest type, in saved order
// with their defaults. The set holds them as its saved copy and the panel
// as its live one, so pushing and pulling are one assignment each.
struct MCompoundInterestOptionFields
{
    // m_compoundingMode, in the order of its radio buttons.
    enum Compounding { KTimesPerYear = 0, Continuously = 1 };
    static constexpr int kCompoundingCount = 2;
    // m_questionKind, in the order of its radio buttons.
    enum Kind { FinalBalance = 0, AmountOfTime = 1, InterestRate = 2, InitialBalance = 3 };
    static constexpr int kKindCount = 4;

    // The fields in saved order, with their ranges and controls.
    static constexpr int kFieldCount = 3;
    static const optionfields::Table<MCompoundInterestOptionFields, kFieldCount> kFields;

    int m_compoundingMode = Continuously;
    int m_questionKind = FinalBalance;
    int m_nonIntegerRates = 0;

    // Every field within its range: a mode and a kind of the radio groups,
    // the rate flag 0 or 1. A record that fails this is damaged.
    bool inRange() const { return optionfields::inRange(kFields, optionfields::read(*this, kFields)); }
};

// The live options: the fields and the question-type choice.
struct MCompoundInterestOptionValues : public virtual MStandardOptionValues, public MCompoundInterestOptionFields
{
};

// The options panel of the compound-interest type: how the interest is
// compounded, whether rates have hundredths, and what the problem asks for.
// No control enables or disables another.
class MCompoundInterestOptions
    : public DeclaredFieldsPanel<MCompoundInterestOptions, MCompoundInterestOptionValues, MStandardQueryOptions>
{
    Q_OBJECT

public:
    explicit MCompoundInterestOptions(QWidget* parent = nullptr);

    // Builds the Qt form on a panel and sets its texts.
    static void setupUi(QWidget* panel);
    static void retranslateUi(QWidget* panel);

    // Sets the preset of a level (0 easy, 1 medium, 2 hard); easy and medium
    // keep the kind of question, and every preset keeps the non-integer rates.
    static void applyPreset(MCompoundInterestOptions& panel, int level);

private:
    static void buildOvForm(OvForm& form);
};
