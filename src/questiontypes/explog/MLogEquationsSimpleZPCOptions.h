#pragma once

#include "questiontypes/OptionFields.h"
#include "questiontypes/DeclaredFieldsPanel.h"

#include <array>

class OvForm;

// The options of the simple logarithmic equations as a plain record: the
// fields its panel shows and its builders read (see MQueryOptionsRecord).
// The names are those of the saved record.
struct MLogEquationsSimpleZPCOptionValues
{
    // The base of the logarithms (m_nBase), in the order of the base
    // buttons.
    enum Base {
        BaseTen = 0,
        BaseE = 1,
        BaseTenOrE = 2,
        AnyBase = 3,
    };
    static constexpr int kBaseCount = 4;
    // The kinds of equation (m_nComplexity).
    enum Complexity {
        LinearLogEqualsLog = 0,
        QuadraticLogEqualsLog = 1,
        MultiStep = 2,
    };
    static constexpr int kComplexityCount = 3;
    // Steps inside and outside the logarithm of a multi-step problem: 0, 1
    // or 2 numbers drawn.
    static constexpr int kStepCount = 3;
    static constexpr int kOptionCount = 8;

    // The fields in their saved order, with their ranges and controls.
    static const optionfields::Table<MLogEquationsSimpleZPCOptionValues, kOptionCount> kFields;
    std::array<int*, kOptionCount> optionMembers() { return optionfields::members(*this, kFields); }

    // 0 free response, 1 multiple choice.
    int m_bMultipleChoice = 0;
    int m_nBase = AnyBase;
    // 0 answers rounded to the nearest ten-thousandth, 1 exact answers.
    int m_nPrecision = 1;
    int m_nComplexity = LinearLogEqualsLog;
    int m_nStepsInside = 1;
    int m_nStepsOutside = 1;
    // Some problems have a candidate that makes an argument non-positive.
    int m_bExtraneous = 1;
    // Every drawn coefficient and constant is an integer.
    int m_bIntegersOnly = 1;
};

// The options panel of the simple logarithmic equations: the base, exact or
// rounded answers, extraneous solutions, integers only, and the kind of
// equation with the steps of a multi-step problem. The eight members are the
// set's live options while it has the panel; the generator's builders read
// them on every build.
class MLogEquationsSimpleZPCOptions
    : public DeclaredFieldsPanel<MLogEquationsSimpleZPCOptions, MLogEquationsSimpleZPCOptionValues>
{
    Q_OBJECT

public:
    explicit MLogEquationsSimpleZPCOptions(QWidget* parent = nullptr);

    // The rules between the controls: exact answers and quadratic problems
    // use integers only; steps belong to multi-step problems, which have no
    // extraneous solutions; quadratic problems are always exact.
    void updateControls();

    // The object names of the controls the rules enable and disable.
    static const std::array<const char*, 8>& stepControlNames();

    // Builds the Qt form on a panel and sets its texts.
    static void setupUi(QWidget* panel);
    static void retranslateUi(QWidget* panel);

    // Sets the preset of a level (0 easy, 1 medium, 2 hard); easy and hard keep
    // the steps inside and outside.
    static void applyPreset(MLogEquationsSimpleZPCOptions& panel, int level);

public Q_SLOTS:
    void optionsChanged() override;

private:
    static void buildOvForm(OvForm& form);
};
