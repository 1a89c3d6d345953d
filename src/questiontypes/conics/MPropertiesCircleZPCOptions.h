#pragma once

#include "questiontypes/OptionFields.h"
#include "questiontypes/conics/ConicPanel.h"

#include <array>

class OvForm;

// The options of the circle-properties type as a plain record: the fields
// its panel shows and its builders read (see MQueryOptionsRecord).
struct MPropertiesCircleZPCOptionValues
{
    // givenEquationForm
    enum GivenForm { StandardForm = 0, GeneralForm = 1, AnyForm = 2 };
    static constexpr int kGivenFormCount = 3;
    static constexpr int kOptionCount = 8;

    // The eight options in their saved order.
    // The saved fields in saved order, defined beside the panel's controls.
    static const optionfields::Table<MPropertiesCircleZPCOptionValues, kOptionCount> kFields;
    std::array<int*, kOptionCount> optionMembers() { return optionfields::members(*this, kFields); }

    // A question asks for something only when it sketches or names a
    // property; a record asking nothing (which the panel never makes) is
    // read as a sketch, the panel's own repair.
    bool sketches() const { return sketchGraph != 0 || (center == 0 && radius == 0); }
    int propertyCount() const { return (center ? 1 : 0) + (radius ? 1 : 0); }

    // 0 free response, 1 multiple choice.
    int multipleChoice = 0;
    int givenEquationForm = StandardForm;
    int centerAtOrigin = 0;
    // A blank plane with the question and a red key over it (sketches only).
    int provideGraph = 1;
    int sketchGraph = 1;
    int center = 1;
    int radius = 1;
    int markCenter = 1;
};

// The options panel of the circle-properties type: the form of the given
// equation, centre at the origin, and what the student has to do. The panel
// never lets the sketch, the centre and the radius all go off, and clears
// and greys the blank plane and the centre mark while nothing is sketched.
class MPropertiesCircleZPCOptions : public ConicPanel<MPropertiesCircleZPCOptions, MPropertiesCircleZPCOptionValues>
{
    Q_OBJECT

public:
    explicit MPropertiesCircleZPCOptions(QWidget* parent = nullptr);

    // The panel's rules: something is always asked, and the plane and the
    // mark go with the sketch.
    void updateControls();

    // The preset of `level`: 0 easy, 1 medium, 2 hard.
    static void applyPreset(MPropertiesCircleZPCOptions& panel, int level);
    static void setupUi(QWidget* panel);
    static void retranslateUi(QWidget* panel);

private:
    static void buildOvForm(OvForm& form);
};
