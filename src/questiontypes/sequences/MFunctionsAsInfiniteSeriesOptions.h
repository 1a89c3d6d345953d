#pragma once

#include "model/MStandardQueryOptions.h"
#include "questiontypes/OptionFields.h"
#include "questiontypes/DeclaredFieldsPanel.h"

#include <array>
#include <memory>

class MQtForm;
class OvForm;
class OvWidget;

// The options of the power-series type and of its variants as a plain
// record: which of eight kinds of question the set asks, two graphing
// options that belong to the power-series kind, and bases other than e for
// the complex kinds.
struct MFunctionsAsInfiniteSeriesOptionFields
{
    // m_nQuestionKind, in the order of the radio buttons.
    enum Kind {
        FindPowerSeries = 0,
        FindPowerOfE = 1,
        ApproxSineCosine = 2,
        ToExponentialForm = 3,
        FromExponentialForm = 4,
        EvalNegativeLog = 5,
        SolveLogEquation = 6,
        HardLogEquation = 7,
    };
    static constexpr int kKindCount = 8;

    bool m_bProvideBlankGraph = false;
    bool m_bOtherBasesToo = false;
    bool m_bAlsoGraphFunction = false;
    int m_nQuestionKind = ToExponentialForm;

    // The saved fields in saved order, defined beside the panel's controls.
    static constexpr int kFieldCount = 4;
    static const optionfields::Table<MFunctionsAsInfiniteSeriesOptionFields, kFieldCount> kFields;
};

// The live options: the fields and the question-type choice.
struct MFunctionsAsInfiniteSeriesOptionValues : public virtual MStandardOptionValues,
                                               public MFunctionsAsInfiniteSeriesOptionFields
{
};

// The options panel of the power-series type: the kinds as a radio group,
// the two graphing boxes and the other-bases box. Its fields are the set's
// live options while the set has it: the builders read them on every build.
class MFunctionsAsInfiniteSeriesOptions
    : public DeclaredFieldsPanel<MFunctionsAsInfiniteSeriesOptions, MFunctionsAsInfiniteSeriesOptionValues,
                                 MStandardQueryOptions>
{
    Q_OBJECT

public:
    explicit MFunctionsAsInfiniteSeriesOptions(QWidget* parent = nullptr);

    // The enabling rules: the graphing boxes only for the power-series kind
    // (the blank graph only with the graphed answer), other bases only for
    // the kinds that write a power.
    void updateControlStates();

    // The object names of the kind buttons, by kind.
    static const std::array<const char*, kKindCount>& kindButtonNames();

    // Builds the Qt form on a panel and sets its texts.
    static void setupUi(QWidget* panel);
    static void retranslateUi(QWidget* panel);

    // Easy, medium and hard; each sets every option.
    static const std::array<MFunctionsAsInfiniteSeriesOptionFields, 3> kPresets;

public Q_SLOTS:
    void optionsChanged() override;

private:
    static void buildOvForm(OvForm& form);
};
