#pragma once

#include "questiontypes/OptionFields.h"
#include "questiontypes/conics/ConicPanel.h"

#include <array>

class OvForm;

// The options of the ellipse-properties type as a plain record: the fields
// its panel shows and its builders read (see MQueryOptionsRecord).
struct MPropertiesEllipseZPCOptionValues
{
    // givenEquationForm
    enum GivenForm { StandardForm = 0, GeneralForm = 1, AnyForm = 2 };
    static constexpr int kGivenFormCount = 3;
    static constexpr int kOptionCount = 14;
    static constexpr int kPropertyKinds = 8;

    // The fourteen options in their saved order.
    // The saved fields in saved order, defined beside the panel's controls.
    static const optionfields::Table<MPropertiesEllipseZPCOptionValues, kOptionCount> kFields;
    std::array<int*, kOptionCount> optionMembers() { return optionfields::members(*this, kFields); }
    // The eight "identify" fields in the order the answer lists them:
    // centre, vertices, co-vertices, foci, major axis, minor axis, latus
    // rectum, eccentricity.
    std::array<int, kPropertyKinds> properties() const;

    int propertyCount() const;
    // A question asks for something only when it sketches or names a
    // property; a record asking nothing (which the panel never makes) is
    // read as a sketch, the panel's own repair.
    bool sketches() const { return sketchGraph != 0 || propertyCount() == 0; }
    // Some point that can be marked on the graph is asked for.
    bool asksPoints() const { return vertices || foci || coVertices || center; }

    // 0 free response, 1 multiple choice.
    int multipleChoice = 0;
    int givenEquationForm = StandardForm;
    int centerAtOrigin = 0;
    // A blank plane with the question and a red key over it (sketches only).
    int provideGraph = 1;
    int sketchGraph = 1;
    int markOnGraph = 0;
    int vertices = 1;
    int foci = 1;
    int coVertices = 0;
    int center = 0;
    int majorAxis = 0;
    int minorAxis = 0;
    int latusRectum = 0;
    int eccentricity = 0;
};

// The options panel of the ellipse-properties type: the form of the given
// equation, centre at the origin, and what the student has to do. The panel
// never lets the sketch and every property go off, and clears and greys the
// blank plane while nothing is sketched and the marks while no point is
// asked or nothing is sketched.
class MPropertiesEllipseZPCOptions : public ConicPanel<MPropertiesEllipseZPCOptions, MPropertiesEllipseZPCOptionValues>
{
    Q_OBJECT

public:
    explicit MPropertiesEllipseZPCOptions(QWidget* parent = nullptr);

    void updateControls();

    // The preset of `level`: 0 easy, 1 medium, 2 hard.
    static void applyPreset(MPropertiesEllipseZPCOptions& panel, int level);
    static void setupUi(QWidget* panel);
    static void retranslateUi(QWidget* panel);

private:
    static void buildOvForm(OvForm& form);
};
