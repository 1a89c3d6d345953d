#pragma once

#include "model/MStandardQueryOptions.h"
#include "questiontypes/OptionFields.h"
#include "questiontypes/DeclaredFieldsPanel.h"

#include <array>
#include <memory>

class MQtForm;
class OvForm;
class OvWidget;

// The options of the transformations-of-graphs type and of its variants as
// a plain record: which parent functions may be drawn, which kinds of
// transformation, how many at once, whether a sketch gets a blank plane,
// and the question form.
struct MTransformationsOfGraphsOptionFields
{
    // m_nComplexity, in the order of the radio buttons.
    enum Form {
        TwoGraphsDescribe = 0,
        TwoGraphsWriteEquation = 1,
        TwoEquationsDescribe = 2,
        EquationSketchGraph = 3,
        GraphWriteEquation = 4,
        DescriptionWriteEquation = 5,
    };
    static constexpr int kFormCount = 6;
    // m_nNumTransformations: "One", "Few", "Many", "Max".
    static constexpr int kLevelCount = 4;

    bool m_bFxSquared = true;
    bool m_bFxCubed = true;
    bool m_bFxReciprocal = true;
    bool m_bFxSquareRoot = true;
    bool m_bFxAbsoluteValue = true;
    bool m_bFxGreatestInteger = false;
    bool m_bUseTranslations = true;
    bool m_bUseDilations = true;
    bool m_bUseReflections = true;
    bool m_bProvideGraph = false;
    int m_nNumTransformations = 1;
    int m_nComplexity = TwoEquationsDescribe;

    // The six parent flags in the order of the parents.
    std::array<bool, 6> parentFlags() const
    {
        return {m_bFxSquared, m_bFxCubed, m_bFxReciprocal, m_bFxSquareRoot, m_bFxAbsoluteValue, m_bFxGreatestInteger};
    }
    // A record with no kind of transformation on could only ever give the
    // parent itself; it gets translations, as the panel would.
    // True when it changed anything.
    bool repairKinds()
    {
        if (m_bUseTranslations || m_bUseDilations || m_bUseReflections)
            return false;
        m_bUseTranslations = true;
        return true;
    }
    bool inRange() const
    {
        return m_nComplexity >= 0 && m_nComplexity < kFormCount && m_nNumTransformations >= 0 &&
               m_nNumTransformations < kLevelCount;
    }

    // The saved fields in saved order, defined beside the panel's controls.
    static constexpr int kFieldCount = 12;
    static const optionfields::Table<MTransformationsOfGraphsOptionFields, kFieldCount> kFields;
};

// The live options: the fields and the question-type choice.
struct MTransformationsOfGraphsOptionValues : public virtual MStandardOptionValues,
                                              public MTransformationsOfGraphsOptionFields
{
};

// The options panel of the transformations-of-graphs type: the number of
// simultaneous transformations as a slider, the parent functions, the
// kinds of transformation, the blank graph and the question form. Its
// fields are the set's live options while the set has it.
class MTransformationsOfGraphsOptions
    : public DeclaredFieldsPanel<MTransformationsOfGraphsOptions, MTransformationsOfGraphsOptionValues,
                                 MStandardQueryOptions>
{
    Q_OBJECT

public:
    explicit MTransformationsOfGraphsOptions(QWidget* parent = nullptr);

    // The object names of the form buttons, by form; of the parent boxes,
    // by parent.
    static const std::array<const char*, kFormCount>& formButtonNames();
    static const std::array<const char*, 6>& parentBoxNames();
    // The name shown beside the slider for a level; empty for no level.
    static QString numTransformationsText(int level);

    static void setupUi(QWidget* panel);
    static void retranslateUi(QWidget* panel);

    // Easy, medium and hard; each sets every option.
    static const std::array<MTransformationsOfGraphsOptionFields, 3> kPresets;

public Q_SLOTS:
    // Controls into fields, the level's name, at least one parent and one
    // kind kept on, then new samples.
    void optionsChanged() override;

private:
    static void buildOvForm(OvForm& form);
};
