#pragma once

#include "questiontypes/OptionFields.h"
#include "questiontypes/conics/ConicPanel.h"

#include <array>

class OvForm;

// The options of the ellipse-equations type as a plain record: the fields
// its panel shows and its builders read (see MQueryOptionsRecord).
struct MEquationsEllipseZPCOptionValues
{
    // given: the kind of given information.
    enum Given {
        StandardEquation = 0,
        GeneralEquation = 1,
        AnyEquation = 2,
        VerticesCoVertices = 3,
        VerticesFoci = 4,
        FociCoVertices = 5,
        FociMajorEnds = 6,
        FociMinorEnds = 7,
        CentreVertexFocus = 8,
        CentreVertexCoVertex = 9,
        CentreVertexCSquared = 10,
        CentreFocusCoVertex = 11,
        CentreFocusSide = 12,
        CentreHeightWidth = 13,
        CentreABSide = 14,
        OriginFocusIntercept = 15,
        AxisEnds = 16,
        OrientationLengths = 17,
        Graph = 18,
        EccentricityVertices = 19,
        EccentricityFoci = 20,
        EccentricityCoVertices = 21,
        EccentricityCentreVertex = 22,
        EccentricityCentreFocus = 23,
        EccentricityCentreCoVertex = 24,
    };
    static constexpr int kGivenCount = 25;
    static constexpr int kOptionCount = 5;

    // The five options in their saved order.
    // The saved fields in saved order, defined beside the panel's controls.
    static const optionfields::Table<MEquationsEllipseZPCOptionValues, kOptionCount> kFields;
    std::array<int*, kOptionCount> optionMembers() { return optionfields::members(*this, kFields); }

    // 0 free response, 1 multiple choice.
    int multipleChoice = 0;
    int given = VerticesFoci;
    // 0 standard form, 1 general conic form.
    int equationForm = 0;
    int avoidFractions = 0;
    int centerAtOrigin = 0;
};

// The options panel of the ellipse-equations type: the kind of given
// information, whole numbers only, centre at the origin and the form of the
// answer. A given equation fixes the answer in the other form.
class MEquationsEllipseZPCOptions : public ConicPanel<MEquationsEllipseZPCOptions, MEquationsEllipseZPCOptionValues>
{
    Q_OBJECT

public:
    explicit MEquationsEllipseZPCOptions(QWidget* parent = nullptr);

    void updateControls();

    // The preset of `level`: 0 easy, 1 medium, 2 hard.
    static void applyPreset(MEquationsEllipseZPCOptions& panel, int level);
    static void setupUi(QWidget* panel);
    static void retranslateUi(QWidget* panel);
    // The combo box's texts, in kind order.
    static const std::array<const char*, kGivenCount>& givenTexts();

private:
    static void buildOvForm(OvForm& form);
};
