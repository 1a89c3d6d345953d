#pragma once

#include "questiontypes/OptionFields.h"
#include "questiontypes/DeclaredFieldsPanel.h"

#include <array>

class OvForm;

// The saved options of polar graphs, in saved order with their defaults.
// The set holds them as its saved copy and the panel as its live one, so
// pushing and pulling are one assignment each.
struct MPolarGraphingOptionFields
{
    static constexpr int kUnitsDegrees = 0;
    static constexpr int kUnitsRadians = 1;
    static constexpr int kUnitsEither = 2;
    static constexpr int kUnitsCount = 3;
    static constexpr int kGivenEquation = 0;
    static constexpr int kGivenGraph = 1;
    static constexpr int kPresentationCount = 2;

    bool m_bTypeSimpleCircle = false;
    bool m_bTypeLimacon = true;
    bool m_bTypeLemniscate = true;
    bool m_bTypeCircle = true;
    bool m_bTypeRose = true;
    bool m_bTypeSpiral = false;
    bool m_bProvideGraph = true;
    bool m_bIdentifyType = true;
    bool m_bIdentifyAxisOfSymmetry = true;
    bool m_bFindZerosAndMaxRValues = true;
    bool m_bFindEquation = false;
    bool m_bGraphEquation = true;
    int m_nUnits = kUnitsRadians;
    int m_nPresentation = kGivenEquation;

    using Flag = bool MPolarGraphingOptionFields::*;
    // The twelve flags in saved order.
    static const std::array<Flag, 12>& savedFlags();
    // The curve flags by curve type 0..5 (centred circle, circle through the
    // pole, limaçon, rose, lemniscate, spiral).
    static const std::array<Flag, 6>& curveFlags();

    // The radio groups hold one of their buttons; a record that fails this
    // is damaged.
    bool inRange() const { return optionfields::inRange(kFields, optionfields::read(*this, kFields)); }
    // The panel's rules on the values: no task the presentation cannot
    // ask, no spiral in degrees, some curve and some task always, and the
    // blank graph only with a sketch. A loaded record goes through them
    // too, so that it never builds a set that asks nothing.
    void applyRules();
    // A record that enables no curve, or no task at all, as the panel would
    // leave it: the centred circle, and sketching (an equation given) or
    // writing the equation (a graph given). Anything else is kept as saved.
    void repairEmpty();
    // The same without the units rule: what a build needs to ask
    // something its presentation can show (the spiral builds in radians
    // whatever the units).
    void applyTaskRules();
    // Tasks in the directions (zeros and maximum count as two).
    int taskCount() const
    {
        return int(m_bIdentifyType) + int(m_bIdentifyAxisOfSymmetry) + 2 * int(m_bFindZerosAndMaxRValues)
             + int(m_bFindEquation) + int(m_bGraphEquation);
    }

    // The saved fields in saved order, defined beside the panel's controls.
    static constexpr int kFieldCount = 14;
    static const optionfields::Table<MPolarGraphingOptionFields, kFieldCount> kFields;
};

// The live options: the fields and the question-type choice.
struct MPolarGraphingOptionValues : public virtual MStandardOptionValues, public MPolarGraphingOptionFields
{
};

// The options panel of polar graphs: the curves, the angle units, whether
// an equation or a graph is given, and the tasks.
class MPolarGraphingOptions
    : public DeclaredFieldsPanel<MPolarGraphingOptions, MPolarGraphingOptionValues, MStandardQueryOptions>
{
    Q_OBJECT

public:
    explicit MPolarGraphingOptions(QWidget* parent = nullptr);

    // The preset of `level`: 0 easy, 1 medium, 2 hard.
    static void applyPreset(MPolarGraphingOptions& panel, int level);
    // Builds the Qt form on a panel and sets its texts.
    static void setupUi(QWidget* panel);
    static void retranslateUi(QWidget* panel);

public Q_SLOTS:
    // The rules of the fields on the controls, the boxes the presentation,
    // units and sketch allow; then new samples.
    void optionsChanged() override;

private:
    static void buildOvForm(OvForm& form);
};
