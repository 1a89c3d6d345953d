#pragma once

#include "model/MQueryOptions.h"
#include "questiontypes/DeclaredFieldsPanel.h"
#include "questiontypes/OptionFields.h"
#include "questiontypes/PanelFrame.h"

#include <array>

class OvForm;

// The options of the simple trigonometric equations as a plain record: the
// fields its panel shows and its builders read (see MQueryOptionsRecord).
// The names are those of the saved record.
struct MSimpleTrigEquationsOptionValues
{
    // Where the solutions are asked for (m_nInterval), in the order of the
    // interval box.
    enum Interval {
        AllSolutions = 0,
        ZeroTo360 = 1,
        ZeroTo180 = 2,
        From180To360 = 3,
        Minus180To180 = 4,
        Minus90To90 = 5,
    };
    static constexpr int kIntervalCount = 6;
    static constexpr int kFunctionCount = 6;
    // Steps outside and inside the function: 0, 1 or 2.
    static constexpr int kStepCount = 3;
    static constexpr int kOptionCount = 14;

    // The fourteen options in their saved order, defined beside the panel's
    // controls.
    static const optionfields::Table<MSimpleTrigEquationsOptionValues, kOptionCount> kFields;
    std::array<int*, kOptionCount> optionMembers() { return optionfields::members(*this, kFields); }
    // The six function flags, sine first (the function codes).
    std::array<int*, kFunctionCount> functionMembers();

    // The panel's rules, for a record that did not come through the panel:
    // no function enabled enables sine; all solutions are exact. True when
    // something changed.
    bool repair();

    int m_bMultipleChoice = 0;
    int m_bSine = 1;
    int m_bCosine = 1;
    int m_bTangent = 1;
    int m_bCosecant = 0;
    int m_bSecant = 0;
    int m_bCotangent = 0;
    // 0 degrees, 1 radians.
    int m_nUnits = 0;
    int m_nInterval = ZeroTo360;
    // 0 exact answers, 1 answers rounded to the nearest hundredth.
    int m_nAccuracy = 0;
    int m_nStepsOutside = 1;
    int m_nStepsInside = 0;
    int m_bLikeTerms = 0;
    int m_bNoSolution = 1;
};

// The options panel of the simple trigonometric equations: the functions,
// the unit, the solution interval, exact or rounded answers, equations
// without solution, and the steps outside and inside the function with like
// terms on both sides. The fourteen members are the set's live options while
// it has the panel; the generator's builders read them on every build.
class MSimpleTrigEquationsOptionsZPC
    : public DeclaredFieldsPanel<MSimpleTrigEquationsOptionsZPC, MSimpleTrigEquationsOptionValues>
{
    Q_OBJECT

public:
    explicit MSimpleTrigEquationsOptionsZPC(QWidget* parent = nullptr);
    // The rules between the controls: at least one function is checked;
    // all solutions are always exact, with the accuracy group locked.
    void updateControls();

    // The texts of the interval box, in the order of the interval codes.
    static const std::array<const char*, kIntervalCount>& intervalTexts();

    // Builds the Qt form on a panel and sets its texts.
    static void setupUi(QWidget* panel);
    static void retranslateUi(QWidget* panel);

    // Easy, medium and hard; each sets every option but the answer format.
    static const std::array<MSimpleTrigEquationsOptionValues, 3> kPresets;

public Q_SLOTS:
    void optionsChanged() override;

private:
    static void buildOvForm(OvForm& form);
};
