#pragma once

#include "questiontypes/OptionFields.h"
#include "questiontypes/conics/ConicPanel.h"

#include <array>

class OvForm;

// The options of the hyperbola-equations type as a plain record: the fields
// its panel shows and its builders read (see MQueryOptionsRecord).
struct MEquationsHyperbolaZPCOptionValues
{
    // given: the kind of given information.
    enum Given {
        StandardEquation = 0,
        GeneralEquation = 1,
        AnyEquation = 2,
        VerticesConjugateLength = 3,
        VerticesConjugateEnds = 4,
        VerticesFoci = 5,
        VerticesPerimeter = 6,
        VerticesFocalDistance = 7,
        VerticesAsymptotes = 8,
        FociAsymptotes = 9,
        FociConjugateLength = 10,
        FociConjugateEnds = 11,
        FociDistanceDifference = 12,
        CentreAxisLengths = 13,
        CentreRectangle = 14,
        Graph = 15,
        EccentricityVertices = 16,
        EccentricityFoci = 17,
        EccentricityCentreVertex = 18,
        EccentricityCentreFocus = 19,
    };
    static constexpr int kGivenCount = 20;
    // orientation: 0 opens up and down, 1 left and right, 2 either.
    static constexpr int kOrientationCount = 3;
    static constexpr int kOptionCount = 6;

    // The six options in their saved order.
    // The saved fields in saved order, defined beside the panel's controls.
    static const optionfields::Table<MEquationsHyperbolaZPCOptionValues, kOptionCount> kFields;
    std::array<int*, kOptionCount> optionMembers() { return optionfields::members(*this, kFields); }

    // The form the answer is written in. A given equation is asked for in
    // the other form: the panel fixes the buttons so, and a stored set that
    // asks for the given form is read the same way (its answer would be the
    // prompt copied out).
    int answerForm() const
    {
        if (given == StandardEquation)
            return 1;
        if (given == GeneralEquation)
            return 0;
        return equationForm;
    }

    // 0 free response, 1 multiple choice.
    int multipleChoice = 0;
    int given = VerticesConjugateEnds;
    int orientation = 2;
    // 0 standard form, 1 general conic form.
    int equationForm = 0;
    int avoidFractions = 0;
    int centerAtOrigin = 0;
};

// The options panel of the hyperbola-equations type: the kind of given
// information, the opening, whole numbers only, centre at the origin and the
// form of the answer. A given equation fixes the answer in the other form
// and greys both form buttons.
class MEquationsHyperbolaZPCOptions
    : public ConicPanel<MEquationsHyperbolaZPCOptions, MEquationsHyperbolaZPCOptionValues>
{
    Q_OBJECT

public:
    explicit MEquationsHyperbolaZPCOptions(QWidget* parent = nullptr);

    void updateControls();

    // The preset of `level`: 0 easy, 1 medium, 2 hard.
    static void applyPreset(MEquationsHyperbolaZPCOptions& panel, int level);
    static void setupUi(QWidget* panel);
    static void retranslateUi(QWidget* panel);
    // The combo box's texts, in kind order.
    static const std::array<const char*, kGivenCount>& givenTexts();

private:
    static void buildOvForm(OvForm& form);
};
