#pragma once

#include "model/MQueryOptions.h"
#include "questiontypes/DeclaredFieldsPanel.h"
#include "questiontypes/OptionFields.h"
#include "questiontypes/PanelFrame.h"

#include <array>

class OvForm;

// The options of right-triangle ratio values as a plain record: the fields
// the panel shows and the builders read (see MQueryOptionsRecord), with the
// set's defaults.
struct MRightTriTrigRatiosOptionValues
{
    // What the question gives (m_nComplexity).
    enum Complexity {
        AngleMeasure = 0,
        Diagram = 1,
        Measurements = 2,
        OtherRatio = 3,
    };
    static constexpr int kComplexityCount = 4;
    static constexpr int kFunctionCount = 6;
    static constexpr int kOptionCount = 10;

    // The ten options in their saved order: multiple choice, the six ratio
    // flags (sine .. cotangent), units, given, complexity; defined beside
    // the panel's controls.
    static const optionfields::Table<MRightTriTrigRatiosOptionValues, kOptionCount> kFields;
    std::array<int*, kOptionCount> optionMembers() { return optionfields::members(*this, kFields); }
    std::array<int, kOptionCount> optionArray() const { return optionfields::read(*this, kFields); }

    // The ratio flags in the numbering of the functions (sine 0 .. cotangent 5).
    std::array<int, kFunctionCount> functionFlags() const;
    // How many ratios the kind needs to choose from: two when another
    // ratio is given, else one.
    int requiredFunctions() const { return m_nComplexity == OtherRatio ? 2 : 1; }
    int enabledFunctions() const;

    int m_bMultipleChoice = 0;
    int m_nUnits = 0;
    int m_nGiven = 0;
    int m_nComplexity = Diagram;
    int m_bSine = 1;
    int m_bCosine = 1;
    int m_bTangent = 1;
    int m_bCosecant = 1;
    int m_bSecant = 1;
    int m_bCotangent = 1;
};

// The options panel of right-triangle ratio values: the ratios that may be
// asked, the unit of an angle measure, how many sides are given, and what
// the question gives. Its fields are the set's live options while the set
// has it.
class MRightTriTrigRatiosOptionsZPC
    : public DeclaredFieldsPanel<MRightTriTrigRatiosOptionsZPC, MRightTriTrigRatiosOptionValues>
{
    Q_OBJECT

public:
    explicit MRightTriTrigRatiosOptionsZPC(QWidget* parent = nullptr);

    static void setupUi(QWidget* panel);
    static void retranslateUi(QWidget* panel);

    // Sets the options of a preset (0 easy, 1 medium, 2 hard); the units,
    // the answer format and the quantity keep their values.
    static void applyPreset(MRightTriTrigRatiosOptionsZPC& panel, int level);

public Q_SLOTS:
    // Units only for an angle measure, the number of sides only for a
    // triangle; at least one ratio stays checked, two when another ratio is
    // given. Then the samples are made again.
    void optionsChanged() override;

private:
    static void buildOvForm(OvForm& form);
};
