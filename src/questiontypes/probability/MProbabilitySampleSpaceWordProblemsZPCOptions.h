#pragma once

#include "model/MStandardQueryOptions.h"
#include "questiontypes/DeclaredFieldsPanel.h"
#include "questiontypes/OptionFields.h"

#include <array>
#include <cstddef>

class OvForm;

// The saved options of the sample-space word problems, in saved order with
// their defaults.
struct MProbabilitySampleSpaceWordProblemsZPCOptionFields
{
    // m_nStages: the number of stages of the chance experiment.
    enum Stages { OneStage = 0, TwoStages = 1, ManyStages = 2 };
    static constexpr int kStageChoices = 3;
    // m_nComplexity: write the sample space as a set, or count its outcomes.
    enum Complexity { RepresentSampleSpace = 0, FindNumberOfOutcomes = 1 };
    static constexpr int kComplexityChoices = 2;

    int m_nStages = OneStage;
    int m_nComplexity = RepresentSampleSpace;

    // Any value but one or two stages draws a problem of many stages.
    bool drawsManyStages() const { return m_nStages != OneStage && m_nStages != TwoStages; }
    // What a question is built for: more than two stages have no sample
    // space short enough to list, so they always ask for the count.
    bool asksForCount() const { return m_nComplexity != RepresentSampleSpace || drawsManyStages(); }

    // The saved fields in saved order, defined beside the panel's controls.
    static constexpr std::size_t kFieldCount = 2;
    static const optionfields::Table<MProbabilitySampleSpaceWordProblemsZPCOptionFields, kFieldCount> kFields;
};

struct MProbabilitySampleSpaceWordProblemsZPCOptionValues
    : public virtual MStandardOptionValues,
      public MProbabilitySampleSpaceWordProblemsZPCOptionFields
{
};

// The options panel of the sample-space word problems: the number of
// stages, and whether the student writes the sample space or counts it.
// Choosing many stages selects counting and disables writing the set.
class MProbabilitySampleSpaceWordProblemsZPCOptions
    : public DeclaredFieldsPanel<MProbabilitySampleSpaceWordProblemsZPCOptions,
                                 MProbabilitySampleSpaceWordProblemsZPCOptionValues, MStandardQueryOptions>
{
    Q_OBJECT

public:
    explicit MProbabilitySampleSpaceWordProblemsZPCOptions(QWidget* parent = nullptr);
    ~MProbabilitySampleSpaceWordProblemsZPCOptions() override;

    void optionsChanged() override;

    static void setupUi(QWidget* panel);
    static void retranslateUi(QWidget* panel);

    // Easy, medium and hard, each setting both fields.
    static const std::array<MProbabilitySampleSpaceWordProblemsZPCOptionFields, 3> kPresets;

private:
    static void buildOvForm(OvForm& form);
};
