#pragma once

#include "model/MStandardQueryOptions.h"
#include "questiontypes/DeclaredFieldsPanel.h"
#include "questiontypes/OptionFields.h"

class OvForm;

// The seven saved options of the partial fractions type, in saved order
// with the set's defaults. The set holds them as its saved copy and the
// panel as its live one, so pushing and pulling are one assignment each.
struct MPartialFractionsOptionFields
{
    // The three-way levels of "Proper", "Repeated factors" and
    // "Irreducible quadratic factors", in the order of their radio buttons.
    enum Level { Never = 0, Sometimes = 1, Always = 2 };
    static constexpr int kLevelCount = 3;

    bool m_bFactored = false;
    bool m_bTwoFactors = true;
    bool m_bThreeFactors = true;
    bool m_bFourFactors = false;
    int m_nProper = Sometimes;
    int m_nRepeated = Sometimes;
    int m_nIrreducible = Never;

    // The saved fields in saved order, defined beside the panel's controls.
    // Each level picks one of its radio buttons and decides a draw: a
    // damaged record may hold anything else, and is refused.
    static constexpr int kFieldCount = 7;
    static const optionfields::Table<MPartialFractionsOptionFields, kFieldCount> kFields;
};

// The live options: the fields and the question-type choice.
struct MPartialFractionsOptionValues : public virtual MStandardOptionValues, public MPartialFractionsOptionFields
{
};

// The options panel of the partial fractions type: whether the fraction is
// proper and whether repeated and irreducible quadratic factors occur (each
// never, sometimes or always), whether the denominator is shown factored,
// and how many terms the decompositions may have. Some term count stays
// checked.
class MPartialFractionsOptions
    : public DeclaredFieldsPanel<MPartialFractionsOptions, MPartialFractionsOptionValues, MStandardQueryOptions>
{
    Q_OBJECT

public:
    explicit MPartialFractionsOptions(QWidget* parent = nullptr);

    static void setupUi(QWidget* panel);
    static void retranslateUi(QWidget* panel);

    // Easy, medium and hard: all seven options.
    static const std::array<MPartialFractionsOptionFields, 3> kPresets;

public Q_SLOTS:
    void optionsChanged() override;

private:
    static void buildOvForm(OvForm& form);
};
