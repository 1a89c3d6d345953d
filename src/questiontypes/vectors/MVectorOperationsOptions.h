#pragma once

#include "model/MStandardQueryOptions.h"
#include "questiontypes/DeclaredFieldsPanel.h"
#include "questiontypes/OptionFields.h"

class OvForm;

// The eleven saved options of the vector operations type, in saved order
// with the set's defaults. The set holds them as its saved copy and the
// panel as its live one, so pushing and pulling are one assignment each.
struct MVectorOperationsOptionFields
{
    // m_nVectorFormat, in the order of its radio buttons.
    enum VectorFormat { ComponentForm = 0, LinearCombinationForm = 1 };
    static constexpr int kVectorFormatCount = 2;

    int m_nVectorFormat = ComponentForm;
    bool m_bGivePoints = false;
    bool m_bGiveMagDir = false;
    bool m_bGiveComp = true;
    bool m_bOppVector = false;
    bool m_bUnitVector = false;
    bool m_bScalar = true;
    bool m_bAddSubtract = false;
    bool m_bLinearCombination = true;
    bool m_bWriteVector = true;
    bool m_bFindMagDir = false;

    bool anyOperation() const
    {
        return m_bOppVector || m_bScalar || m_bAddSubtract || m_bLinearCombination || m_bUnitVector;
    }
    bool anyGivenForm() const { return m_bGiveComp || m_bGivePoints || m_bGiveMagDir; }
    // Every question gives its vectors by magnitude and direction and asks
    // for a unit vector, whose magnitude is 1 and whose direction is given:
    // there is no magnitude and direction to find.
    bool onlyUnitVectorOfMagDir() const
    {
        return m_bGiveMagDir && !m_bGiveComp && !m_bGivePoints && m_bUnitVector && !m_bOppVector && !m_bScalar
            && !m_bAddSubtract && !m_bLinearCombination;
    }

    // What the panel's rule makes of the fields, each step seeing what the
    // one before it left: some operation (addition and subtraction when
    // none), some given form (components when none), no magnitude and
    // direction where there is none to find, and an answer with a line.
    // A loaded record goes through it too, so that no set asks a question
    // whose answer is empty.
    MVectorOperationsOptionFields withRules() const
    {
        MVectorOperationsOptionFields ruled = *this;
        if (!ruled.anyOperation())
            ruled.m_bAddSubtract = true;
        if (!ruled.anyGivenForm())
            ruled.m_bGiveComp = true;
        if (ruled.onlyUnitVectorOfMagDir())
            ruled.m_bFindMagDir = false;
        if (!ruled.m_bWriteVector && !ruled.m_bFindMagDir)
            ruled.m_bWriteVector = true;
        return ruled;
    }
    // The saved fields in saved order, defined beside the panel's controls.
    static constexpr int kFieldCount = 11;
    static const optionfields::Table<MVectorOperationsOptionFields, kFieldCount> kFields;
};

// The live options: the fields and the question-type choice.
struct MVectorOperationsOptionValues : public virtual MStandardOptionValues, public MVectorOperationsOptionFields
{
};

// The options panel of the vector operations type: how the vectors may be
// given, how vectors are written, which operations may be asked and what
// the answer holds. Its rule keeps some form and some operation checked and
// the answer never empty.
class MVectorOperationsOptions
    : public DeclaredFieldsPanel<MVectorOperationsOptions, MVectorOperationsOptionValues, MStandardQueryOptions>
{
    Q_OBJECT

public:
    explicit MVectorOperationsOptions(QWidget* parent = nullptr);

    static void setupUi(QWidget* panel);
    static void retranslateUi(QWidget* panel);

    // Preset 0 easy to 2 hard: the ten check boxes; the vector format keeps
    // its value.
    static void applyPreset(MVectorOperationsOptions& panel, int level);

public Q_SLOTS:
    void optionsChanged() override;

private:
    static void buildOvForm(OvForm& form);
};
