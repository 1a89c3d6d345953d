#pragma once

#include "model/MStandardQueryOptions.h"
#include "questiontypes/DeclaredFieldsPanel.h"
#include "questiontypes/OptionFields.h"

#include <array>

class OvForm;

// The saved options of vector operations in space, in saved order with
// their defaults. The set holds them as its saved copy and the panel as its
// live one, so pushing and pulling are one assignment each.
struct MVector3DOperationsOptionFields
{
    // m_nVectorFormat, in the order of its radio buttons.
    enum VectorFormat { ComponentForm = 0, LinearIJK = 1 };
    static constexpr int kVectorFormatCount = 2;

    bool m_bGivenComponents = true;
    bool m_bGivenPoints = false;
    bool m_bAddSubtract = false;
    bool m_bLinearCombo = true;
    bool m_bUnitVector = false;
    bool m_bWriteVector = true;
    bool m_bFindMagnitude = false;
    int m_nVectorFormat = ComponentForm;

    using Flag = bool MVector3DOperationsOptionFields::*;
    static constexpr int kFlagCount = 7;
    // The seven saved bytes in saved order.
    static const std::array<Flag, kFlagCount>& savedFlags();

    // The notation on one of its radio buttons. A record that fails this is
    // damaged: the value picks how every vector is written.
    bool inRange() const { return optionfields::inRange(kFields, optionfields::read(*this, kFields)); }

    // Which of the boxes the rules switch on and off are left enabled.
    struct Enables
    {
        bool findMagnitude = true;
        bool unitVector = true;
    };

    // What the panel's rules make of the fields: no magnitude of a unit
    // vector alone, no unit vector when only a magnitude is asked, and
    // some given form, some operation and some answer line always checked.
    // The builders read the options through this and loading applies it,
    // so a record saved outside the rules builds as the panel would.
    MVector3DOperationsOptionFields withRules(Enables* enables = nullptr) const;

    bool operator==(const MVector3DOperationsOptionFields&) const = default;
    // The saved fields in saved order, defined beside the panel's controls.
    static constexpr int kFieldCount = 8;
    static const optionfields::Table<MVector3DOperationsOptionFields, kFieldCount> kFields;
};

// The live options: the fields and the question-type choice.
struct MVector3DOperationsOptionValues : public virtual MStandardOptionValues, public MVector3DOperationsOptionFields
{
};

// The options panel of vector operations in space: how the vectors are
// given, which operations are asked, in which notation vectors are written
// and what the answer holds.
class MVector3DOperationsOptions
    : public DeclaredFieldsPanel<MVector3DOperationsOptions, MVector3DOperationsOptionValues, MStandardQueryOptions>
{
    Q_OBJECT

public:
    explicit MVector3DOperationsOptions(QWidget* parent = nullptr);

    // Object names of the seven check boxes, in saved order.
    static const std::array<const char*, kFlagCount>& flagControlNames();

    static void setupUi(QWidget* panel);
    static void retranslateUi(QWidget* panel);

    // Preset 0 easy to 2 hard: the seven boxes; the vector format keeps its
    // value.
    static void applyPreset(MVector3DOperationsOptions& panel, int level);

public Q_SLOTS:
    // The rules on the controls, then new samples.
    void optionsChanged() override;

private:
    static void buildOvForm(OvForm& form);
};
