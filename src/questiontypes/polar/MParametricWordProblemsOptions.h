#pragma once

#include "questiontypes/OptionFields.h"
#include "questiontypes/DeclaredFieldsPanel.h"

#include <array>

class OvForm;

// The saved options of projectile motion, in saved order with their
// defaults. The set holds them as its saved copy and the panel as its live
// one, so pushing and pulling are one assignment each.
struct MParametricWordProblemsOptionFields
{
    // launchAngleMode and initialHeightMode: the first choice, the second,
    // either (half the questions each).
    static constexpr int kModeCount = 3;
    static constexpr int kModeEither = 2;
    static constexpr int kSubQuestionCount = 6;

    bool askParametricEquations = true;
    bool askTimeInAir = true;
    bool askDistance = true;
    bool askTimeToMaxHeight = true;
    bool askMaxHeight = true;
    bool askSketch = false;
    int launchAngleMode = 0;
    int initialHeightMode = 0;
    bool provideBlankGraph = false;
    bool indicateDirection = false;
    bool showParameterValues = false;

    using Flag = bool MParametricWordProblemsOptionFields::*;
    // The six sub-question flags in saved and asked order.
    static const std::array<Flag, kSubQuestionCount>& subQuestionFlags();

    int askedCount() const;
    // With no sub-question asked, asks for the parametric equations (the
    // panel's rule); true when it did.
    bool keepSomeSubQuestion();
    // The space after a free-response question, in twips: beside a blank
    // plane to sketch on 500, room to sketch 3000, else 500 a sub-question
    // and 300 (the rule of a panel applied).
    int freeResponseSpacing() const;
    // Both modes hold one of their radio buttons; a record that fails this
    // is damaged.
    bool inRange() const { return optionfields::inRange(kFields, optionfields::read(*this, kFields)); }

    // The saved fields in saved order, defined beside the panel's controls.
    static constexpr int kFieldCount = 11;
    static const optionfields::Table<MParametricWordProblemsOptionFields, kFieldCount> kFields;
};

// The live options: the fields and the question-type choice.
struct MParametricWordProblemsOptionValues : public virtual MStandardOptionValues,
                                             public MParametricWordProblemsOptionFields
{
};

// The options panel of projectile motion: the launch angles, the initial
// height, the graphing aids of the sketch, and the sub-questions asked.
// Some sub-question is always asked.
class MParametricWordProblemsOptions
    : public DeclaredFieldsPanel<MParametricWordProblemsOptions, MParametricWordProblemsOptionValues, MStandardQueryOptions>
{
    Q_OBJECT

public:
    explicit MParametricWordProblemsOptions(QWidget* parent = nullptr);

    // The preset of `level`: 0 easy, 1 medium, 2 hard.
    static void applyPreset(MParametricWordProblemsOptions& panel, int level);
    // Builds the Qt form on a panel and sets its texts.
    static void setupUi(QWidget* panel);
    static void retranslateUi(QWidget* panel);

public Q_SLOTS:
    // Some sub-question asked; the graphing aids only with a sketch, the
    // arrows only with the labelled dots; then new samples.
    void optionsChanged() override;

private:
    static void buildOvForm(OvForm& form);
};
