#pragma once

#include "questiontypes/DeclaredFieldsPanel.h"
#include "questiontypes/OptionFields.h"

#include <array>

class OvForm;

// The saved options of the law of cosines, in saved order with their
// defaults. The set holds them as its saved copy and the panel as its live
// one, so pushing and pulling are one assignment each; the rules that tie
// one option to another are members here, so that a loaded record is
// repaired the way the panel's controls would have left it.
struct MLawOfCosinesOptionFields
{
    // m_nFormat, in the order of its radio buttons.
    enum Format { Diagram = 0, Text = 1 };
    static constexpr int kFormatCount = 2;
    // m_nComplexity: what a question asks.
    enum Complexity { FindSide = 0, FindAngle = 1, FindAll = 2 };
    static constexpr int kComplexityCount = 3;
    // m_nGiven: what a question gives.
    enum Given { SideAngleSide = 0, SideSideSide = 1, EitherGiven = 2 };
    static constexpr int kGivenCount = 3;
    // Positions of the number-size slider.
    static constexpr int kMinSizeOfNumbers = 0;
    static constexpr int kMaxSizeOfNumbers = 10;
    static constexpr int kOptionCount = 9;

    int m_bMultipleChoice = 0;
    int m_nSizeOfNumbers = 3;
    int m_nFormat = Diagram;
    int m_nComplexity = FindAll;
    int m_nGiven = EitherGiven;
    int m_bIncludeUnits = 1;
    int m_bSimpleName = 1;
    int m_bIntegersOnly = 0;
    // Saved as one byte.
    bool m_bSpecialCases = false;

    // The nine options in saved order, with their ranges and controls; the
    // special cases are one byte, 0 or 1, absent in schema 1 (which loads
    // them off). Defined beside the panel's controls.
    static const optionfields::Table<MLawOfCosinesOptionFields, kOptionCount> kFields;
    std::array<int, kOptionCount> values() const { return optionfields::read(*this, kFields); }
    // False, changing nothing, when a value is out of its range.
    bool setValues(const std::array<int, kOptionCount>& values);
    static bool valuesAreValid(const std::array<int, kOptionCount>& values)
    {
        return optionfields::inRange(kFields, values);
    }

    // Asking for the missing side needs the angle between the two given
    // sides: the given form is free only for the other questions.
    bool givenIsFree() const { return m_nComplexity != FindSide; }
    // Three lengths that form no triangle can only be listed as text.
    bool specialCasesAvailable() const { return m_nGiven != SideAngleSide && m_nFormat != Diagram; }
    // Side-Angle-Side where the given form is not free, and no special
    // cases where they are not available; true when a field changed.
    bool applyRules();
};

// The live options: the fields (see MQueryOptionsRecord).
using MLawOfCosinesOptionValues = MLawOfCosinesOptionFields;

// The options panel of the law of cosines: the size of the numbers (the
// longest side shown beside the slider), figure or text, units, naming,
// whole numbers only, the "No triangle formed" special case, what is asked
// and what is given. "Find a missing side" fixes the given form to
// Side-Angle-Side; the special case needs text and three sides.
class MLawOfCosinesOptionsZPC
    : public DeclaredFieldsPanel<MLawOfCosinesOptionsZPC, MLawOfCosinesOptionValues>
{
    Q_OBJECT

public:
    explicit MLawOfCosinesOptionsZPC(QWidget* parent = nullptr);
    ~MLawOfCosinesOptionsZPC() override;

    // Each sets every option but the question type.
    static const std::array<MLawOfCosinesOptionFields, 3> kPresets;

    // Object names of the radio buttons of each group, in the order of
    // their values.
    static const std::array<const char*, kFormatCount>& formatControlNames();
    static const std::array<const char*, kComplexityCount>& complexityControlNames();
    static const std::array<const char*, kGivenCount>& givenControlNames();

    // Builds the Qt form on a panel and sets its texts.
    static void setupUi(QWidget* panel);
    static void retranslateUi(QWidget* panel);

public Q_SLOTS:
    // The longest side beside the slider, the rules of the given form and
    // the special cases, then new samples.
    void optionsChanged() override;

private:
    static void buildOvForm(OvForm& form);
    // The rules' results on the controls.
    void showRules();
};
