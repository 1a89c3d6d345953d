#pragma once

#include "questiontypes/OptionFields.h"
#include "questiontypes/conics/ConicPanel.h"

#include <array>

class OvForm;

// The options of the circle-equations type as a plain record: the fields
// its panel shows and its builders read (see MQueryOptionsRecord).
struct MEquationsCircleZPCOptionValues
{
    // given: the kind of given information.
    enum Given {
        StandardEquation = 0,
        GeneralEquation = 1,
        AnyEquation = 2,
        TranslatedStandard = 3,
        TranslatedGeneral = 4,
        TranslatedAny = 5,
        CentreRadius = 6,
        CentreArea = 7,
        CentreCircumference = 8,
        CentrePoint = 9,
        CentreTangent = 10,
        QuadrantTangents = 11,
        Diameter = 12,
        ThreePoints = 13,
        Graph = 14,
    };
    static constexpr int kGivenCount = 15;
    static constexpr int kOptionCount = 5;

    // The five options in their saved order.
    // The saved fields in saved order, defined beside the panel's controls.
    static const optionfields::Table<MEquationsCircleZPCOptionValues, kOptionCount> kFields;
    std::array<int*, kOptionCount> optionMembers() { return optionfields::members(*this, kFields); }

    // The tangent-lines kind has no circle at the origin (an axis through
    // the centre touches nothing), so it ignores that option: the panel
    // clears it, and a stored set that holds both is read the same way.
    bool centredAtOrigin() const { return centerAtOrigin != 0 && given != QuadrantTangents; }

    // 0 free response, 1 multiple choice.
    int multipleChoice = 0;
    int given = CentreRadius;
    // 0 standard form, 1 general conic form.
    int equationForm = 0;
    int avoidFractions = 0;
    int centerAtOrigin = 0;
};

// The options panel of the circle-equations type: the kind of given
// information, whole numbers only, centre at the origin and the form of the
// answer. A given equation fixes the answer in the other form; the
// tangent-lines kind clears and greys "Center at origin".
class MEquationsCircleZPCOptions : public ConicPanel<MEquationsCircleZPCOptions, MEquationsCircleZPCOptionValues>
{
    Q_OBJECT

public:
    explicit MEquationsCircleZPCOptions(QWidget* parent = nullptr);

    void updateControls();

    // The preset of `level`: 0 easy, 1 medium, 2 hard.
    static void applyPreset(MEquationsCircleZPCOptions& panel, int level);
    static void setupUi(QWidget* panel);
    static void retranslateUi(QWidget* panel);
    // The combo box's texts, in kind order.
    static const std::array<const char*, kGivenCount>& givenTexts();

private:
    static void buildOvForm(OvForm& form);
};
