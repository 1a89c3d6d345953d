#pragma once

#include "questiontypes/OptionFields.h"
#include "questiontypes/conics/ConicPanel.h"

#include <array>

class OvForm;

// The options of the hyperbola-properties type as a plain record: the
// fields its panel shows and its builders read (see MQueryOptionsRecord).
struct MPropertiesHyperbolasZPCOptionValues
{
    // equationForm
    enum GivenForm { StandardForm = 0, GeneralForm = 1, AnyForm = 2 };
    static constexpr int kGivenFormCount = 3;
    // orientation
    enum Orientation { OpensUpDown = 0, OpensLeftRight = 1, EitherWay = 2 };
    static constexpr int kOrientationCount = 3;
    static constexpr int kOptionCount = 16;
    static constexpr int kPropertyKinds = 8;

    // The sixteen options in their saved order (the sketch before the
    // central rectangle).
    // The saved fields in saved order, defined beside the panel's controls.
    static const optionfields::Table<MPropertiesHyperbolasZPCOptionValues, kOptionCount> kFields;
    std::array<int*, kOptionCount> optionMembers() { return optionfields::members(*this, kFields); }
    // The eight "identify" fields in the order the answer lists them:
    // vertices, foci, asymptotes, direction, transverse axis, conjugate
    // axis, latus rectum, eccentricity.
    std::array<int, kPropertyKinds> properties() const;

    int propertyCount() const;
    // A question asks for something only when it sketches or names a
    // property; a record asking nothing is read as a sketch, the panel's
    // own repair.
    bool sketches() const { return sketchGraph != 0 || propertyCount() == 0; }
    // Something that can be drawn on the sketch is asked for.
    bool asksMarks() const { return identifyVertices || identifyFoci || identifyAsymptotes; }

    // 0 free response, 1 multiple choice.
    int multipleChoice = 0;
    int equationForm = StandardForm;
    int orientation = EitherWay;
    int centerAtOrigin = 0;
    // A blank plane with the question and a red key over it (sketches only).
    int provideGraph = 1;
    // The sketch shows the central rectangle and the asymptotes.
    int drawCentralRectangle = 1;
    int sketchGraph = 1;
    int identifyVertices = 1;
    int identifyFoci = 1;
    int identifyAsymptotes = 0;
    int identifyDirection = 0;
    int identifyConjugateAxis = 0;
    int identifyTransverseAxis = 0;
    int identifyLatusRectum = 0;
    int identifyEccentricity = 0;
    // Mark the asked vertices, foci and asymptotes on the sketch.
    int markOnGraph = 0;
};

// The options panel of the hyperbola-properties type: the form of the given
// equation, the orientation, centre at the origin, and what the student has
// to do. The panel never lets the sketch and every property go off, clears
// and greys the blank plane and the central rectangle while nothing is
// sketched, and the marks while nothing is sketched or nothing markable is
// asked.
class MPropertiesHyperbolasZPCOptions
    : public ConicPanel<MPropertiesHyperbolasZPCOptions, MPropertiesHyperbolasZPCOptionValues>
{
    Q_OBJECT

public:
    explicit MPropertiesHyperbolasZPCOptions(QWidget* parent = nullptr);

    void updateControls();

    // The preset of `level`: 0 easy, 1 medium, 2 hard.
    static void applyPreset(MPropertiesHyperbolasZPCOptions& panel, int level);
    static void setupUi(QWidget* panel);
    static void retranslateUi(QWidget* panel);

private:
    static void buildOvForm(OvForm& form);
};
