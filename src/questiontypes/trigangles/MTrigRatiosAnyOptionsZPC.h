#pragma once

#include "model/MQueryOptions.h"
#include "questiontypes/DeclaredFieldsPanel.h"
#include "questiontypes/OptionFields.h"
#include "questiontypes/PanelFrame.h"

#include <array>

class OvForm;

// The options of the ratios of any angle as a plain record: the fields the
// panel shows and the builders read (see MQueryOptionsRecord), with the
// set's defaults.
struct MTrigRatiosAnyOptionValues
{
    // What a question asks (m_nComplexity).
    enum Kind {
        ExactValue = 0,
        RoundedValue = 1,
        FromPoint = 2,
        FromOneRatio = 3,
    };
    static constexpr int kKindCount = 4;
    // The unit of the angles (m_nUnits).
    enum Units {
        Degrees = 0,
        Radians = 1,
        EitherUnit = 2,
    };
    static constexpr int kUnitsCount = 3;
    // How the angle or the point is given (m_nGiven).
    enum Given {
        Diagram = 0,
        Text = 1,
    };
    static constexpr int kGivenCount = 2;
    // Functions 0 sine, 1 cosine, 2 tangent, 3 cosecant, 4 secant, 5
    // cotangent.
    static constexpr int kFunctionCount = 6;
    static constexpr int kOptionCount = 12;

    // The twelve options in their saved order: multiple choice, the six
    // function flags, units, given, kind, small angles only, positive
    // angles only; defined beside the panel's controls. The kind selects
    // the builders and the texts, so a value out of range is refused.
    static const optionfields::Table<MTrigRatiosAnyOptionValues, kOptionCount> kFields;
    std::array<int*, kOptionCount> optionMembers() { return optionfields::members(*this, kFields); }
    std::array<int, kOptionCount> optionArray() const { return optionfields::read(*this, kFields); }
    // The six function flags in function order.
    std::array<int*, kFunctionCount> functionMembers();
    std::array<int, kFunctionCount> functionFlags() const;

    // Some function to ask among the saved values: a question needs one.
    static bool asksSomeFunction(const std::array<int, kOptionCount>& values);

    // 0 free response, 1 multiple choice.
    int m_bMultipleChoice = 0;
    int m_nUnits = Degrees;
    int m_nGiven = Diagram;
    int m_nComplexity = ExactValue;
    int m_bSine = 1;
    int m_bCosine = 1;
    int m_bTangent = 1;
    int m_bCosecant = 1;
    int m_bSecant = 1;
    int m_bCotangent = 1;
    int m_bPositiveOnly = 0;
    int m_bSmallOnly = 0;
};

// The options panel of the ratios of any angle: which of the six functions
// may be asked, the units, whether the angle or point is drawn or written,
// whether negative angles and angles beyond one rotation appear, and what
// is asked. Its fields are the set's live options while the set has it.
// Given one ratio, a question asks for all five others, so that kind checks
// and locks the six functions and the written form.
class MTrigRatiosAnyOptionsZPC : public DeclaredFieldsPanel<MTrigRatiosAnyOptionsZPC, MTrigRatiosAnyOptionValues>
{
    Q_OBJECT

public:
    explicit MTrigRatiosAnyOptionsZPC(QWidget* parent = nullptr);

    // Object names of the function boxes in function order, and of the
    // radio buttons of each group in index order.
    static const std::array<const char*, kFunctionCount>& functionControlNames();
    static const std::array<const char*, kUnitsCount>& unitsControlNames();
    static const std::array<const char*, kGivenCount>& givenControlNames();
    static const std::array<const char*, kKindCount>& kindControlNames();

    // Builds the Qt form on a panel and sets its texts.
    static void setupUi(QWidget* panel);
    static void retranslateUi(QWidget* panel);

    // Easy, medium and hard; each sets every option but the answer format.
    static const std::array<MTrigRatiosAnyOptionValues, 3> kPresets;

public Q_SLOTS:
    void optionsChanged() override;

private:
    static void buildOvForm(OvForm& form);
    // The one-ratio kind locks the functions and the written form; the
    // others free them and keep some function checked.
    void applyOptionRules();
};
