#pragma once

#include "questiontypes/OptionFields.h"
#include "questiontypes/DeclaredFieldsPanel.h"

#include <array>

class OvForm;

// The saved options of parametric equations, in saved order with their
// defaults. The set holds them as its saved copy and the panel as its live
// one, so pushing and pulling are one assignment each.
struct MParametricEquationsOptionFields
{
    // complexity, in the order of its radio buttons: the task asked.
    enum Complexity {
        SketchCurve = 0,
        WriteRectangular = 1,
        WriteRectangularAndSketch = 2,
        WriteParametric = 3,
        WriteParametricAndSketch = 4,
        WriteParametricFromGraph = 5,
    };
    static constexpr int kComplexityCount = 6;
    // shiftMode and parameterMode: no, yes, either (half the questions).
    static constexpr int kModeCount = 3;
    static constexpr int kModeEither = 2;

    bool useParabolas = true;
    bool useParabolasOverIntervals = false;
    bool useParabolasRestricted = false;
    bool useCircles = true;
    bool useEllipses = true;
    bool useHyperbolas = true;
    int complexity = WriteRectangular;
    int shiftMode = 0;
    int parameterMode = 0;
    bool provideBlankGraph = false;
    bool indicateDirection = false;
    bool showParameterValues = false;

    using Flag = bool MParametricEquationsOptionFields::*;
    // The six family flags in saved order (parabolas first).
    static const std::array<Flag, 6>& familyFlags();

    // A task that asks for a sketch.
    static bool isSketchTask(int complexity) { return complexity == 0 || complexity == 2 || complexity == 4; }
    // The choices all hold one of their radio buttons; a record that fails
    // this is damaged.
    bool inRange() const { return optionfields::inRange(kFields, optionfields::read(*this, kFields)); }
    bool asksRestrictions() const { return useParabolasOverIntervals || useParabolasRestricted; }
    // The space after a question of the task: a line for a written answer;
    // room to sketch, or less beside a graph given to work on.
    int spacing() const;

    // The saved fields in saved order, defined beside the panel's controls.
    static constexpr int kFieldCount = 12;
    static const optionfields::Table<MParametricEquationsOptionFields, kFieldCount> kFields;
};

// The live options: the fields and the question-type choice.
struct MParametricEquationsOptionValues : public virtual MStandardOptionValues, public MParametricEquationsOptionFields
{
};

// The options panel of parametric equations: the kinds of curve, shifted
// curves and harder parameters, the graphing aids of a sketch, and the task.
class MParametricEquationsOptions
    : public DeclaredFieldsPanel<MParametricEquationsOptions, MParametricEquationsOptionValues, MStandardQueryOptions>
{
    Q_OBJECT

public:
    explicit MParametricEquationsOptions(QWidget* parent = nullptr);

    // The preset of `level`: 0 easy, 1 medium, 2 hard.
    static void applyPreset(MParametricEquationsOptions& panel, int level);
    // Builds the Qt form on a panel and sets its texts.
    static void setupUi(QWidget* panel);
    static void retranslateUi(QWidget* panel);

public Q_SLOTS:
    // The graphing and curve boxes that suit the task; some family is
    // always checked; then new samples.
    void optionsChanged() override;

private:
    static void buildOvForm(OvForm& form);
};
