#pragma once

#include "model/MQueryOptions.h"
#include "questiontypes/DeclaredFieldsPanel.h"
#include "questiontypes/OptionFields.h"

#include <array>

class OvForm;

// The options of the writing-polynomial-functions type as a plain record:
// the fields its panel shows and its builders read (see
// MQueryOptionsRecord).
struct MWritingPolyFunctionsZPCOptionValues
{
    static constexpr int kOptionCount = 10;
    // questionKind.
    enum QuestionKind {
        FindAdditionalZeros = 0,
        WritePolynomial = 1,
    };
    // conjugatesGiven.
    enum ConjugatesGiven {
        ConjugatesNever = 0,
        ConjugatesSometimes = 1,
        ConjugatesAlways = 2,
    };

    // The ten options in their saved order, which puts conjugatesGiven last,
    // defined beside the panel's controls.
    static const optionfields::Table<MWritingPolyFunctionsZPCOptionValues, kOptionCount> kFields;
    std::array<int*, kOptionCount> optionMembers() { return optionfields::members(*this, kFields); }

    // 0 free response, 1 multiple choice.
    int multipleChoice = 0;
    // 0 integral coefficients, 1 real coefficients with a leading
    // coefficient of 1.
    int realCoefficients = 0;
    int questionKind = WritePolynomial;
    // How often the conjugate of a non-rational zero is listed as given.
    int conjugatesGiven = ConjugatesSometimes;
    // The kinds of zeros that may be drawn.
    int integerZeros = 1;
    int fractionZeros = 1;
    int irrationalZeros = 0;
    int imaginaryZeros = 0;
    // A rational zero, or a conjugate pair, may repeat.
    int rationalMultiplicities = 1;
    int nonRationalMultiplicities = 0;
};

// The options panel of the writing-polynomial-functions type: the form of
// the polynomial, the kinds of zeros, how often conjugates are listed,
// multiplicities, and whether the student writes the polynomial or names
// the missing zeros. The ten members are the set's live options while it
// has the panel; the generator's builders read them on every build.
class MWritingPolyFunctionsZPCOptions
    : public DeclaredFieldsPanel<MWritingPolyFunctionsZPCOptions, MWritingPolyFunctionsZPCOptionValues>
{
    Q_OBJECT

public:
    explicit MWritingPolyFunctionsZPCOptions(QWidget* parent = nullptr);

    // Reads the controls and keeps them consistent: the find kind never
    // lists every conjugate and always has a non-rational kind, some kind of
    // zero is always checked, and the multiplicity boxes follow the kinds.
    void updateControls();

    // Builds the Qt form on a panel and sets its texts.
    static void setupUi(QWidget* panel);
    static void retranslateUi(QWidget* panel);

    // Easy, medium and hard: every option but the answer format.
    static const std::array<MWritingPolyFunctionsZPCOptionValues, 3> kPresets;

public Q_SLOTS:
    void optionsChanged() override;

private:
    static void buildOvForm(OvForm& form);
};
