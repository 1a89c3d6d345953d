#pragma once

#include "questiontypes/DeclaredFieldsPanel.h"
#include "questiontypes/OptionFields.h"

#include <array>

class OvForm;

// The options of trigonometric graphs as a plain record, in their saved
// order: what the set saves, what its panel shows and what its builders
// read (see MQueryOptionsRecord). Every option is a 0/1 flag or a two-way
// choice.
struct MGraphTrigOptionFields
{
    static constexpr int kOptionCount = 23;
    // The find options, which with the graph are what a question asks.
    static constexpr int kFindCount = 7;

    int m_bMultipleChoice = 0;
    // 0 degrees, 1 radians.
    int m_nUnits = 0;
    int m_bAmplitudeChange = 1;
    int m_bPeriodChange = 1;
    int m_bPhaseShift = 1;
    int m_bVerticalShift = 0;
    int m_bNegativeCoefficient = 0;
    int m_bSine = 1;
    int m_bCosine = 1;
    int m_bTangent = 0;
    int m_bCosecant = 0;
    int m_bSecant = 0;
    int m_bCotangent = 0;
    int m_bGraph = 1;
    int m_bFindAmplitude = 0;
    int m_bFindPeriod = 0;
    int m_bBlankGraph = 1;
    int m_bFindPhaseShift = 0;
    int m_bFindVerticalShift = 0;
    int m_bDescribeTransformations = 0;
    int m_bFindMinMax = 0;
    int m_bFindAsymptotes = 0;
    // 0 mostly positive, 1 balanced about the origin.
    int m_nDomain = 0;

    using Member = int MGraphTrigOptionFields::*;
    // The 23 options in saved order, each 0 or 1, with their controls;
    // defined beside the panel's controls.
    static const optionfields::Table<MGraphTrigOptionFields, kOptionCount> kFields;
    // The six function flags, sine first, in the order of the function
    // numbers (0 sine, 1 cosine, 2 tangent, 3 cosecant, 4 secant, 5 cotangent).
    static const std::array<Member, 6>& functionMembers();
    // The four transformations the coefficients may carry: A, B, C, D.
    static const std::array<Member, 4>& transformationMembers();
    // The find options in the order their lines are stated.
    static const std::array<Member, kFindCount>& findMembers();

    std::array<int*, kOptionCount> optionMembers() { return optionfields::members(*this, kFields); }
    std::array<int, kOptionCount> values() const { return optionfields::read(*this, kFields); }
    // False, changing nothing, when a value is not 0 or 1.
    bool setValues(const std::array<int, kOptionCount>& values);
    static bool valuesAreValid(const std::array<int, kOptionCount>& values)
    {
        return optionfields::inRange(kFields, values);
    }

    // The property lines asked: one for each find option, two for the
    // minimum and maximum.
    int findLineCount() const;
    bool anyFunction() const;
    bool anyTransformation() const;

    // The panel's rules on the values, so that a record read from a file
    // holds what the panel would let the user make: with no function
    // allowed sine is; with no transformation there are none to describe;
    // with neither the graph nor a property asked the graph is; without the
    // graph there is no blank plane. Returns whether anything changed.
    bool applyRules();
};

// The options panel of trigonometric graphs: the functions, the
// transformations to include, the angle unit, the window, negative angle
// coefficients and what each question asks.
class MGraphTrigOptionsZPC : public DeclaredFieldsPanel<MGraphTrigOptionsZPC, MGraphTrigOptionFields>
{
    Q_OBJECT

public:
    explicit MGraphTrigOptionsZPC(QWidget* parent = nullptr);
    ~MGraphTrigOptionsZPC() override;

    // Easy, medium and hard: each sets every option but the question type.
    static const std::array<MGraphTrigOptionFields, 3> kPresets;

    // Builds the Qt form on a panel and sets its texts.
    static void setupUi(QWidget* panel);
    static void retranslateUi(QWidget* panel);

    // The enabling rules on the controls, without the samples.
    void updateControls();

public Q_SLOTS:
    void optionsChanged() override;

private:
    static void buildOvForm(OvForm& form);
};
