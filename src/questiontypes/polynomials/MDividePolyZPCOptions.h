#pragma once

#include "model/MStandardQueryOptions.h"
#include "questiontypes/DeclaredFieldsPanel.h"
#include "questiontypes/OptionFields.h"

#include <array>
#include <memory>
#include <vector>

class MQtForm;
class OvForm;
class OvWidget;

// The seventeen saved options of polynomial division, in their saved order,
// with their defaults. The set holds them, and so does its panel, whose
// fields the builders read; moving them between the two is one assignment.
struct MDividePolyZPCOptionFields
{
    // m_nAnswerForm
    enum AnswerForm { FractionForm = 0, PolynomialForm = 1 };
    // m_nProblemKind
    enum ProblemKind { StateIfFactor = 0, Divide = 1 };

    static constexpr int kMinDividendDegree = 2;
    static constexpr int kMinDivisorDegree = 1;
    // The number-size slider's positions.
    static constexpr int kMinNumberSize = 0;
    static constexpr int kMaxNumberSize = 10;

    bool m_bDividendDegree2 = true;
    bool m_bDividendDegree3 = true;
    bool m_bDividendDegree4 = true;
    bool m_bDividendDegree5 = true;
    bool m_bDividendDegree6 = false;
    bool m_bDividendDegree7 = false;
    bool m_bDivisorDegree1 = true;
    bool m_bDivisorDegree2 = false;
    bool m_bDivisorDegree3 = false;
    bool m_bDivisorDegree4 = false;
    bool m_bDivisorLeadCoefIsOne = false;
    bool m_bDivisorNoMissingPowers = true;
    bool m_bDividendNoMissingPowers = false;
    bool m_bAllStandardForm = true;
    int m_nNumberSize = 4;
    int m_nAnswerForm = FractionForm;
    int m_nProblemKind = Divide;

    // The degree flags, lowest degree first.
    using Flag = bool MDividePolyZPCOptionFields::*;
    static const std::array<Flag, 6>& dividendDegreeFlags();
    static const std::array<Flag, 4>& divisorDegreeFlags();

    // Keeps some checked divisor degree below some checked dividend degree,
    // so that drawing the two degrees ends: with no divisor degree checked,
    // degree 1 is checked; when the smallest checked divisor degree d is not
    // below the largest checked dividend degree, dividend degree d + 1 is
    // checked. Returns the flags it set.
    std::vector<Flag> keepDegreesWorkable();

    // The saved fields in saved order, defined beside the panel's controls.
    // A number size off the slider is kept and builds with the middle bound.
    static constexpr int kFieldCount = 17;
    static const optionfields::Table<MDividePolyZPCOptionFields, kFieldCount> kFields;
};

// The options of polynomial division as the panel holds them: the saved
// fields and the question-type choice.
struct MDividePolyZPCOptionValues : public virtual MStandardOptionValues, public MDividePolyZPCOptionFields
{
};

// The options panel of polynomial division: the allowed degrees of dividend
// and divisor, four boxes on the form of the polynomials, the number size
// (its coefficient bound shown beside the slider), the answer form and the
// problem kind. Its fields are the set's live options while the set has it.
class MDividePolyZPCOptions
    : public DeclaredFieldsPanel<MDividePolyZPCOptions, MDividePolyZPCOptionValues, MStandardQueryOptions>
{
    Q_OBJECT

public:
    explicit MDividePolyZPCOptions(QWidget* parent = nullptr);
    ~MDividePolyZPCOptions() override;

    // Easy, medium and hard: each sets every field, the answer form to the
    // fraction form; the question type stays.
    static const std::array<MDividePolyZPCOptionFields, 3> kPresets;

    // The bound beside the slider, the degree rule and the missing-powers
    // box: run on every change of a control and after every preset.
    void updateControlStates();

    // Builds the Qt form on a panel and sets its texts.
    static void setupUi(QWidget* panel);
    static void retranslateUi(QWidget* panel);

public Q_SLOTS:
    void optionsChanged() override;

private:
    static void buildOvForm(OvForm& form);
};
