#pragma once

#include "questiontypes/OptionFields.h"
#include "questiontypes/DeclaredFieldsPanel.h"

class OvForm;

// The five saved options of complex numbers in polar form, in saved order
// with their defaults. The set holds them as its saved copy and the panel
// as its live one, so pushing and pulling are one assignment each.
struct MPolarComplexNumbersOptionFields
{
    // givenForm, in the order of its radio buttons.
    enum GivenForm { GivenRectangular = 0, GivenPolar = 1, GivenEither = 2 };
    // answerForm, in the order of its radio buttons.
    enum AnswerForm { AnswerRectangular = 0, AnswerPolar = 1, AnswerSameAsGiven = 2 };
    // unitsChoice, in the order of its radio buttons.
    enum Units { Degrees = 0, Radians = 1, EitherUnits = 2 };
    // questionKind, in the order of the Complexity buttons.
    enum ComplexNumberKind {
        AbsoluteValue = 0,
        Graph = 1,
        Convert = 2,
        Multiply = 3,
        Divide = 4,
        Power = 5,
        Root = 6,
    };
    static constexpr int kFormCount = 3;
    static constexpr int kUnitsCount = 3;
    static constexpr int kKindCount = 7;

    bool provideBlankGraph = false;
    int givenForm = GivenEither;
    int answerForm = AnswerSameAsGiven;
    int unitsChoice = EitherUnits;
    int questionKind = Convert;

    // Every choice one of its radio buttons. A record that fails this is
    // damaged: its values pick the forms, the unit and the kind.
    bool inRange() const { return optionfields::inRange(kFields, optionfields::read(*this, kFields)); }

    // What the panel makes of the fields: a blank graph belongs to graphing
    // alone. Loading and pulling apply it, so a record saved without the
    // rule reads as the panel would show it.
    MPolarComplexNumbersOptionFields withRules() const
    {
        MPolarComplexNumbersOptionFields ruled = *this;
        if (ruled.questionKind != Graph)
            ruled.provideBlankGraph = false;
        return ruled;
    }

    // The saved fields in saved order, defined beside the panel's controls.
    static constexpr int kFieldCount = 5;
    static const optionfields::Table<MPolarComplexNumbersOptionFields, kFieldCount> kFields;
};

// The live options: the fields and the question-type choice.
struct MPolarComplexNumbersOptionValues : public virtual MStandardOptionValues,
                                          public MPolarComplexNumbersOptionFields
{
};

// The options panel of complex numbers in polar form: the form numbers are
// given in, the form of the answers, the angle unit, a blank graph for
// graphing, and the kind of exercise. "Answer in" serves the kinds whose
// answer is a number in a form of the teacher's choosing.
class MPolarComplexNumbersOptions
    : public DeclaredFieldsPanel<MPolarComplexNumbersOptions, MPolarComplexNumbersOptionValues, MStandardQueryOptions>
{
    Q_OBJECT

public:
    explicit MPolarComplexNumbersOptions(QWidget* parent = nullptr);

    // The preset of `level`: 0 easy, 1 medium, 2 hard.
    static void applyPreset(MPolarComplexNumbersOptions& panel, int level);
    // Builds the Qt form on a panel and sets its texts.
    static void setupUi(QWidget* panel);
    static void retranslateUi(QWidget* panel);

public Q_SLOTS:
    void optionsChanged() override;

private:
    static void buildOvForm(OvForm& form);
};
