#pragma once

#include "model/MStandardQueryOptions.h"
#include "questiontypes/DeclaredFieldsPanel.h"
#include "questiontypes/OptionFields.h"

#include <array>

class OvForm;

// The saved options of vector basics in space, in saved order with their
// defaults. The set holds them as its saved copy and the panel as its live
// one, so pushing and pulling are one assignment each.
struct MVector3DBasicsOptionFields
{
    bool givenPoints = true;
    bool givenComponents = false;
    bool givenIJ = false;
    bool findComponents = true;
    // The two graph boxes are kept with the set but no question reads them.
    bool findGraph = false;
    bool findIJ = false;
    bool findMag = false;
    bool provideGraph = false;

    using Flag = bool MVector3DBasicsOptionFields::*;
    static constexpr int kFlagCount = 8;
    // The eight saved bytes in saved order.
    static const std::array<Flag, kFlagCount>& savedFlags();

    // Which of the boxes the rules switch on and off are left enabled.
    struct Enables
    {
        bool findComponents = true;
        bool findIJ = true;
        bool givenComponents = true;
        bool givenIJ = true;
    };

    // What the panel's rules make of the fields: a vector is never asked
    // for in the only form it can be given in, and some given form and
    // something to find stay checked. The result always gives every
    // problem it allows at least one answer line. Loading applies it, so a
    // record saved outside the rules builds as the panel would.
    MVector3DBasicsOptionFields withRules(Enables* enables = nullptr) const;

    bool operator==(const MVector3DBasicsOptionFields&) const = default;
    // The saved fields in saved order, defined beside the panel's controls.
    static constexpr int kFieldCount = 8;
    static const optionfields::Table<MVector3DBasicsOptionFields, kFieldCount> kFields;
};

// The live options: the fields and the question-type choice.
struct MVector3DBasicsOptionValues : public virtual MStandardOptionValues, public MVector3DBasicsOptionFields
{
};

// The options panel of vector basics in space: in which forms a vector may
// be given and what the student is to find. Two graph boxes exist in the
// form but are hidden.
class MVector3DBasicsOptions
    : public DeclaredFieldsPanel<MVector3DBasicsOptions, MVector3DBasicsOptionValues, MStandardQueryOptions>
{
    Q_OBJECT

public:
    explicit MVector3DBasicsOptions(QWidget* parent = nullptr);

    // Object names of the eight check boxes, in saved order.
    static const std::array<const char*, kFlagCount>& flagControlNames();

    static void setupUi(QWidget* panel);
    static void retranslateUi(QWidget* panel);

    // Easy, medium and hard: all eight boxes.
    static const std::array<MVector3DBasicsOptionFields, 3> kPresets;

public Q_SLOTS:
    // The rules on the controls, then new samples.
    void optionsChanged() override;

private:
    static void buildOvForm(OvForm& form);
};
