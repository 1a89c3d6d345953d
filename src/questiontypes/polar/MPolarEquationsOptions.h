#pragma once

#include "questiontypes/OptionFields.h"
#include "questiontypes/DeclaredFieldsPanel.h"

#include <array>

class OvForm;

// The saved options of polar equations, in saved order with their
// defaults. The set holds them as its saved copy and the panel as its live
// one, so pushing and pulling are one assignment each.
struct MPolarEquationsOptionFields
{
    // units, in the order of its radio buttons.
    enum Units { Degrees = 0, Radians = 1, EitherUnits = 2 };
    // complexity, in the order of its radio buttons: the direction.
    enum Complexity { RectangularToPolar = 0, PolarToRectangular = 1 };
    static constexpr int kUnitsCount = 3;
    static constexpr int kComplexityCount = 2;

    bool typeLine = false;
    bool typeLineHard = false;
    bool typeCircle = true;
    bool typeCircleHard = false;
    bool typeParabola = true;
    bool typeHyperbola = false;
    bool provideGraph = false;
    bool graphEquation = false;
    int units = Radians;
    int complexity = RectangularToPolar;

    using Flag = bool MPolarEquationsOptionFields::*;
    // The six family boxes in saved order, which is the families' order.
    static const std::array<Flag, 6>& familyFlags();
    // The eight saved bytes in saved order.
    static const std::array<Flag, 8>& savedFlags();
    // The saved fields in saved order, defined beside the panel's controls.
    static constexpr int kFieldCount = 10;
    static const optionfields::Table<MPolarEquationsOptionFields, kFieldCount> kFields;
    // The families only polar to rectangular offers: their rectangular
    // equations are no exercise to convert (and a hard line's is a mess of
    // radicals).
    static bool isPolarOnlyFamily(int family) { return family == 1 || family == 3 || family == 5; }

    // Both choices on one of their radio buttons. A record that fails this
    // is damaged: the values pick the angle unit and the direction.
    bool inRange() const { return optionfields::inRange(kFields, optionfields::read(*this, kFields)); }

    // What the panel's rules make of the fields: a blank graph only to
    // graph on; rectangular to polar without the three polar-only
    // families; and some family always checked (Line when none is). The
    // builders and the directions read the options through this, and
    // loading applies it, so a record saved without the rules builds as
    // the panel would.
    MPolarEquationsOptionFields withRules() const;

    // The space after a question of the answer format.
    int spacing(bool multipleChoice) const
    {
        if (multipleChoice)
            return 480;
        if (!graphEquation)
            return 1400;
        return provideGraph ? 480 : 3000;
    }
};

// The live options: the fields and the question-type choice.
struct MPolarEquationsOptionValues : public virtual MStandardOptionValues, public MPolarEquationsOptionFields
{
};

// The options panel of polar equations: the angle unit, the curve
// families, the direction of the conversion and whether the polar
// equation is graphed too, on a blank grid if asked.
class MPolarEquationsOptions
    : public DeclaredFieldsPanel<MPolarEquationsOptions, MPolarEquationsOptionValues, MStandardQueryOptions>
{
    Q_OBJECT

public:
    explicit MPolarEquationsOptions(QWidget* parent = nullptr);

    // The preset of `level`: 0 easy, 1 medium, 2 hard.
    static void applyPreset(MPolarEquationsOptions& panel, int level);
    // Builds the Qt form on a panel and sets its texts.
    static void setupUi(QWidget* panel);
    static void retranslateUi(QWidget* panel);

public Q_SLOTS:
    // The blank graph only with graphing, the families the direction
    // offers, some family always checked; then new samples.
    void optionsChanged() override;

private:
    static void buildOvForm(OvForm& form);
};
