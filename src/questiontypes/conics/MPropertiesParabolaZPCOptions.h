#pragma once

#include "questiontypes/OptionFields.h"
#include "questiontypes/conics/ConicPanel.h"

#include <array>

class OvForm;

// The options of the parabola-properties type as a plain record: the fields
// its panel shows and its builders read (see MQueryOptionsRecord).
struct MPropertiesParabolaZPCOptionValues
{
    // equationForm: the five named forms, then "Any" (shuffled terms half
    // of the time, a named form otherwise).
    enum EquationForm {
        StandardForm = 0,
        VertexForm = 1,
        InterceptForm = 2,
        TransformationalForm = 3,
        GeneralForm = 4,
        AnyForm = 5
    };
    static constexpr int kEquationFormCount = 6;
    // orientation
    enum Orientation { UpDown = 0, LeftRight = 1, EitherWay = 2 };
    static constexpr int kOrientationCount = 3;
    static constexpr int kOptionCount = 17;
    static constexpr int kPropertyKinds = 9;

    // The seventeen options in their saved order.
    // The saved fields in saved order, defined beside the panel's controls.
    static const optionfields::Table<MPropertiesParabolaZPCOptionValues, kOptionCount> kFields;
    std::array<int*, kOptionCount> optionMembers() { return optionfields::members(*this, kFields); }
    // The nine "identify" fields in the order the answer lists them:
    // vertex, focus, axis of symmetry, directrix, direction of opening,
    // minimum or maximum, latus rectum, side intercept, hard intercepts.
    std::array<int, kPropertyKinds> properties() const;

    int propertyCount() const;
    // A question asks for something only when it sketches or names a
    // property; a record asking nothing (which the panel never makes) is
    // read as a sketch, the panel's own repair.
    bool sketches() const { return sketchGraph != 0 || propertyCount() == 0; }
    // Something that can be marked on the graph is asked for.
    bool asksMarkable() const
    {
        return identifyVertex || identifyFocus || identifyAxisOfSymmetry || identifyDirectrix;
    }
    bool asksIntercepts() const { return identifySideIntercept || identifyHardIntercepts; }
    // The transformational, general and shuffled forms are not solved for
    // one variable: they have no function notation.
    bool allowsNotation() const { return equationForm <= InterceptForm; }

    // 0 free response, 1 multiple choice.
    int multipleChoice = 0;
    int equationForm = StandardForm;
    int orientation = UpDown;
    // 0 "y = ...", 1 "f(x) = ...".
    int notation = 0;
    int vertexAtOrigin = 0;
    // A blank plane with the question and a red key over it (sketches only).
    int provideGraph = 1;
    int sketchGraph = 1;
    int identifyVertex = 1;
    int identifyFocus = 0;
    int identifyAxisOfSymmetry = 1;
    int identifyDirectrix = 0;
    int identifyMinMax = 0;
    int identifyDirection = 0;
    int identifyLatusRectum = 0;
    int identifySideIntercept = 0;
    int identifyHardIntercepts = 0;
    int markOnGraph = 0;
};

// The options panel of the parabola-properties type: the form of the given
// equation, vertex at the origin, the orientation, the notation, and what
// the student has to do. The panel never lets the sketch and every property
// go off, clears and greys the blank plane while nothing is sketched and the
// marks while nothing markable is asked or nothing is sketched, and holds
// "y = ..." for the forms that are not solved for one variable.
class MPropertiesParabolaZPCOptions
    : public ConicPanel<MPropertiesParabolaZPCOptions, MPropertiesParabolaZPCOptionValues>
{
    Q_OBJECT

public:
    explicit MPropertiesParabolaZPCOptions(QWidget* parent = nullptr);

    void updateControls();

    // The preset of `level`: 0 easy, 1 medium, 2 hard.
    static void applyPreset(MPropertiesParabolaZPCOptions& panel, int level);
    static void setupUi(QWidget* panel);
    static void retranslateUi(QWidget* panel);

private:
    static void buildOvForm(OvForm& form);
};
