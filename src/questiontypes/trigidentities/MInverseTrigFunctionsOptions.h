#pragma once

#include "model/MStandardQueryOptions.h"
#include "questiontypes/DeclaredFieldsPanel.h"
#include "questiontypes/OptionFields.h"
#include "questiontypes/PanelFrame.h"

class OvForm;

// The saved options of the inverse trigonometric functions, in saved order
// with their defaults. The set holds them as its saved copy and the panel as
// its live one, so pushing and pulling are one assignment each.
struct MInverseTrigFunctionsOptionFields
{
    // complexity, in the order of its radio buttons: the question asked.
    enum Complexity {
        EvalSimple = 0,
        GraphInverse = 1,
        EvalComposition = 2,
        GraphComposition = 3,
        RewriteComposition = 4
    };
    static constexpr int kComplexityCount = 5;
    // functionOrder: where the inverse function stands in a composition.
    enum FunctionOrder { InverseInside = 0, InverseOutside = 1, EitherSide = 2 };
    static constexpr int kFunctionOrderCount = 3;

    bool includeInverseReciprocalFx = false;
    bool provideBlankGraph = true;
    bool stateDomainRangeSimple = false;
    bool stateDomainRangeComposition = false;
    int functionOrder = EitherSide;
    int complexity = EvalComposition;
    bool avoidComposingInverses = true;

    // The saved fields in saved order, defined beside the panel's controls.
    static constexpr int kFieldCount = 7;
    static const optionfields::Table<MInverseTrigFunctionsOptionFields, kFieldCount> kFields;
};

// The live options: the fields and the question-type choice.
struct MInverseTrigFunctionsOptionValues : public virtual MStandardOptionValues,
                                           public MInverseTrigFunctionsOptionFields
{
};

// The options panel of the inverse trigonometric functions: the question
// asked, where the inverse function stands in a composition, whether the
// reciprocal functions' inverses are drawn, a blank graph to work on, and
// domain and range for the graph questions.
class MInverseTrigFunctionsOptions
    : public DeclaredFieldsPanel<MInverseTrigFunctionsOptions, MInverseTrigFunctionsOptionValues, MStandardQueryOptions>
{
    Q_OBJECT

public:
    explicit MInverseTrigFunctionsOptions(QWidget* parent = nullptr);

    // Builds the Qt form on a panel and sets its texts.
    static void setupUi(QWidget* panel);
    static void retranslateUi(QWidget* panel);

    // Easy, medium and hard; each sets every option but the answer format.
    static const std::array<MInverseTrigFunctionsOptionFields, 3> kPresets;

public Q_SLOTS:
    // Enables the controls the chosen question uses, clears the blank
    // graph where there is no graph and puts the inverse inside for the
    // rewrite; then new samples.
    void optionsChanged() override;

private:
    static void buildOvForm(OvForm& form);
};
