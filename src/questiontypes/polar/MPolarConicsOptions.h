#pragma once

#include "questiontypes/OptionFields.h"
#include "questiontypes/DeclaredFieldsPanel.h"

#include <array>

class OvForm;

// The saved options of polar conics, in saved order with their defaults.
// The set holds them as its saved copy and the panel as its live one, so
// pushing and pulling are one assignment each.
struct MPolarConicsOptionFields
{
    // unitsChoice, in the order of its radio buttons: the grids' labels.
    enum Units { Degrees = 0, Radians = 1, EitherUnits = 2 };
    // complexity, in the order of its radio buttons: how the conic is given.
    enum Complexity { GivenEquation = 0, GivenEquationHard = 1, GivenEAndD = 2, GivenEandV = 3 };
    static constexpr int kUnitsCount = 3;
    static constexpr int kComplexityCount = 4;

    bool typeEllipse = true;
    bool typeParabola = true;
    bool typeHyperbola = true;
    bool provideGraph = true;
    bool identifyType = true;
    bool findEccentricity = true;
    bool findDirectrix = true;
    bool findEquation = false;
    bool graphEquation = true;
    int unitsChoice = Radians;
    int complexity = GivenEquationHard;

    using Flag = bool MPolarConicsOptionFields::*;
    // The nine flags in saved order.
    static const std::array<Flag, 9>& savedFlags();

    // Every choice one of its radio buttons. A record that fails this is
    // damaged: the values pick the grids' unit and how the conic is given.
    bool inRange() const { return optionfields::inRange(kFields, optionfields::read(*this, kFields)); }
    // The conic is given by an equation (in standard form or not).
    bool givenByEquation() const { return complexity == GivenEquation || complexity == GivenEquationHard; }
    // The panel's rules on the values: no task the way of giving the conic
    // answers already (its eccentricity, its directrix, an equation given),
    // some conic and some task always, and the blank graph only with a
    // graph. A loaded record goes through them too, so that it never builds
    // a set that asks nothing or states its own answer.
    void applyRules();
    int taskCount() const
    {
        return int(findEccentricity) + int(findDirectrix) + int(identifyType) + int(findEquation)
             + int(graphEquation);
    }
    bool onlyClassify() const { return identifyType && taskCount() == 1; }

    // The saved fields in saved order, defined beside the panel's controls.
    static constexpr int kFieldCount = 11;
    static const optionfields::Table<MPolarConicsOptionFields, kFieldCount> kFields;
};

// The live options: the fields and the question-type choice.
struct MPolarConicsOptionValues : public virtual MStandardOptionValues, public MPolarConicsOptionFields
{
};

// The options panel of polar conics: the grids' unit, the conics, how a
// conic is given and the tasks.
class MPolarConicsOptions : public DeclaredFieldsPanel<MPolarConicsOptions, MPolarConicsOptionValues, MStandardQueryOptions>
{
    Q_OBJECT

public:
    explicit MPolarConicsOptions(QWidget* parent = nullptr);

    // The preset of `level`: 0 easy, 1 medium, 2 hard.
    static void applyPreset(MPolarConicsOptions& panel, int level);
    // Builds the Qt form on a panel and sets its texts.
    static void setupUi(QWidget* panel);
    static void retranslateUi(QWidget* panel);

public Q_SLOTS:
    // The rules of the fields on the controls, the boxes the way of giving
    // the conic and the graph allow; then new samples.
    void optionsChanged() override;

private:
    static void buildOvForm(OvForm& form);
};
