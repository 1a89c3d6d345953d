#pragma once

#include "questiontypes/OptionFields.h"
#include "questiontypes/DeclaredFieldsPanel.h"

class OvForm;

// The six saved options of polar coordinates, in saved order with their
// defaults. The set holds them as its saved copy and the panel as its live
// one, so pushing and pulling are one assignment each.
struct MPolarCoordinatesOptionFields
{
    // unitsChoice, in the order of its radio buttons.
    enum Units { Degrees = 0, Radians = 1, EitherUnits = 2 };
    // answers, in the order of its radio buttons: the form of a distance.
    enum Answers { Exact = 0, Approximate = 1, Both = 2 };
    // complexity, in the order of its radio buttons: the kind of question.
    enum Complexity {
        PlotThePoint = 0,
        FindAllPolarCoordinates = 1,
        ConvertCoordinatesGivenPolar = 2,
        ConvertCoordinatesGivenRectangular = 3,
        FindDistance = 4,
    };
    static constexpr int kUnitsCount = 3;
    static constexpr int kAnswersCount = 3;
    static constexpr int kComplexityCount = 5;

    bool provideGraph = true;
    bool allowNegativeDistances = false;
    bool allowNegativeAngles = false;
    int unitsChoice = EitherUnits;
    int answers = Both;
    int complexity = PlotThePoint;

    // Every choice one of its radio buttons. A record that fails this is
    // damaged: the values pick the angle unit, the answer form and the kind.
    bool inRange() const { return optionfields::inRange(kFields, optionfields::read(*this, kFields)); }

    // What the panel's rule makes of the fields: a rectangular-to-polar set
    // offers no "Either", whose directions would state the radian interval
    // over questions half in degrees; it becomes radians. The builders and
    // the directions read the options through this, and loading applies it,
    // so a record saved without the rule builds as the panel would.
    MPolarCoordinatesOptionFields withRules() const
    {
        MPolarCoordinatesOptionFields ruled = *this;
        if (ruled.complexity == ConvertCoordinatesGivenRectangular && ruled.unitsChoice == EitherUnits)
            ruled.unitsChoice = Radians;
        return ruled;
    }

    // The space after a question: room for the two families of coordinates,
    // a line for every other kind.
    int spacing() const { return complexity == FindAllPolarCoordinates ? 1600 : 800; }

    // The saved fields in saved order, defined beside the panel's controls.
    static constexpr int kFieldCount = 6;
    static const optionfields::Table<MPolarCoordinatesOptionFields, kFieldCount> kFields;
};

// The live options: the fields and the question-type choice.
struct MPolarCoordinatesOptionValues : public virtual MStandardOptionValues, public MPolarCoordinatesOptionFields
{
};

// The options panel of polar coordinates: the angle unit, the form of a
// distance, negative radii and angles, a blank graph, and the kind of
// question. Rectangular to polar offers neither "Either" nor negative
// values; the answer forms serve the distance only.
class MPolarCoordinatesOptions
    : public DeclaredFieldsPanel<MPolarCoordinatesOptions, MPolarCoordinatesOptionValues, MStandardQueryOptions>
{
    Q_OBJECT

public:
    explicit MPolarCoordinatesOptions(QWidget* parent = nullptr);

    // The preset of `level`: 0 easy, 1 medium, 2 hard.
    static void applyPreset(MPolarCoordinatesOptions& panel, int level);
    // Builds the Qt form on a panel and sets its texts.
    static void setupUi(QWidget* panel);
    static void retranslateUi(QWidget* panel);

public Q_SLOTS:
    void optionsChanged() override;

private:
    static void buildOvForm(OvForm& form);
};
