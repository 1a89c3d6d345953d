#pragma once

#include "questiontypes/OptionFields.h"
#include "questiontypes/conics/ConicPanel.h"

#include <array>

class OvForm;

// The options of the parabola-equations type as a plain record: the fields
// its panel shows and its builders read (see MQueryOptionsRecord).
struct MEquationsParabolaZPCOptionValues
{
    // given: the kind of given information.
    enum Given {
        StandardEquation = 0,
        VertexEquation = 1,
        InterceptEquation = 2,
        TransformationalEquation = 3,
        GeneralEquation = 4,
        AnyEquation = 5,
        OriginFocus = 6,
        OriginDirectrix = 7,
        VertexFocus = 8,
        VertexDirectrix = 9,
        VertexIntercept = 10,
        VertexPointOrientation = 11,
        FocusDirectrix = 12,
        ThreePoints = 13,
        Graph = 14,
        OriginDirectionDistance = 15,
        VertexAxisLatusSign = 16,
    };
    static constexpr int kGivenCount = 17;
    // equationForm: the form the answer is written in.
    enum Form { Standard = 0, Vertex = 1, Intercept = 2, Transformational = 3, GeneralConic = 4 };
    static constexpr int kFormCount = 5;
    // orientation: 0 opens up or down, 1 left or right, 2 either.
    static constexpr int kOrientationCount = 3;
    // notation: 0 "y = ...", 1 "f(x) = ...".
    static constexpr int kNotationCount = 2;
    static constexpr int kOptionCount = 5;

    // The five options in their saved order.
    // The saved fields in saved order, defined beside the panel's controls.
    static const optionfields::Table<MEquationsParabolaZPCOptionValues, kOptionCount> kFields;
    std::array<int*, kOptionCount> optionMembers() { return optionfields::members(*this, kFields); }

    // 0 free response, 1 multiple choice.
    int multipleChoice = 0;
    int given = VertexFocus;
    int orientation = 0;
    int notation = 0;
    int equationForm = Vertex;
};

// The options panel of the parabola-equations type: the kind of given
// information, the direction of opening, the notation and the form of the
// answer. A given equation is never asked for in its own form, and the two
// forms that are not solved for one variable are written without function
// notation.
class MEquationsParabolaZPCOptions : public ConicPanel<MEquationsParabolaZPCOptions, MEquationsParabolaZPCOptionValues>
{
    Q_OBJECT

public:
    explicit MEquationsParabolaZPCOptions(QWidget* parent = nullptr);

    void updateControls();

    // The preset of `level`: 0 easy, 1 medium, 2 hard.
    static void applyPreset(MEquationsParabolaZPCOptions& panel, int level);
    static void setupUi(QWidget* panel);
    static void retranslateUi(QWidget* panel);
    // The combo box's texts, in kind order.
    static const std::array<const char*, kGivenCount>& givenTexts();
    // The forms' radio buttons, in value order.
    static const std::array<const char*, kFormCount>& formButtons();

private:
    static void buildOvForm(OvForm& form);
};
