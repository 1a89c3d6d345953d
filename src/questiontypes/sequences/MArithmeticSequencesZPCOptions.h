#pragma once

#include "questiontypes/OptionFields.h"
#include "questiontypes/DeclaredFieldsPanel.h"

#include <array>
#include <memory>

class MQtForm;
class OvForm;

// The options of the arithmetic sequences type as a plain record: the fields
// its panel shows and its builders read (see MQueryOptionsRecord).
struct MArithmeticSequencesZPCOptionValues
{
    // The forms of m_nGiven, in the order of the "Given:" combo box.
    enum Given {
        FirstFourTerms = 0,
        ExplicitFormula = 1,
        RecursiveFormula = 2,
        TwoRandomTerms = 3,
        DifferenceAndFirstTerm = 4,
        DifferenceAndSecondTerm = 5,
        DifferenceAndRandomTerm = 6,
    };
    static constexpr int kGivenCount = 7;
    static constexpr int kOptionCount = 13;
    static constexpr int kPartCount = 8;

    // The thirteen options in their saved order; the eight parts are the
    // last eight.
    // The saved fields in saved order, defined beside the panel's controls.
    static const optionfields::Table<MArithmeticSequencesZPCOptionValues, kOptionCount> kFields;
    std::array<int*, kOptionCount> optionMembers() { return optionfields::members(*this, kFields); }
    std::array<int*, kPartCount> partMembers();

    int m_bMultipleChoice = 0;
    int m_nGiven = 0;
    int m_nRecursiveForm = 0;
    int m_bSimplified = 1;
    int m_bIntegersOnly = 0;
    int m_bState = 1;
    int m_bCommonDiff = 1;
    int m_bFirstFive = 0;
    int m_bNextThree = 1;
    int m_b52ndTerm = 1;
    int m_bRandomTerm = 0;
    int m_bExplicit = 1;
    int m_bRecursive = 1;
};

// The options panel of the arithmetic sequences type: what each question
// gives (one of seven forms), how the formulas are written, integers only,
// and which of eight parts each question asks. The thirteen members are the
// set's live options while it has the panel; the generator's builders read
// them on every build.
class MArithmeticSequencesZPCOptions
    : public DeclaredFieldsPanel<MArithmeticSequencesZPCOptions, MArithmeticSequencesZPCOptionValues>
{
    Q_OBJECT

public:
    explicit MArithmeticSequencesZPCOptions(QWidget* parent = nullptr);

    // Switches off and disables the parts the chosen form already shows or
    // cannot ask, and checks a fallback part when none is left.
    void updateControlStates();

    // The object names of the eight part check boxes, in the parts' order.
    static const std::array<const char*, kPartCount>& partControlNames();
    // The items of the "Given:" combo box.
    static QStringList givenItems();

    // Builds the Qt form on a panel and sets its texts.
    static void setupUi(QWidget* panel);
    static void retranslateUi(QWidget* panel);

    // Easy, medium and hard; the answer format keeps its value.
    static const std::array<MArithmeticSequencesZPCOptionValues, 3> kPresets;

public Q_SLOTS:
    void optionsChanged() override;

private:
    static void buildOvForm(OvForm& form);
};
