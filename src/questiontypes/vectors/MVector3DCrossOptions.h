#pragma once

#include "model/MStandardQueryOptions.h"
#include "questiontypes/DeclaredFieldsPanel.h"
#include "questiontypes/OptionFields.h"

class OvForm;

// The three saved options of the cross-product type, in saved order with
// their defaults. The set holds them as its saved copy and the panel as its
// live one, so pushing and pulling are one assignment each.
struct MVector3DCrossOptionFields
{
    // m_nGiven, in the order of its radio buttons.
    enum Given { GivenComponents = 0, GivenPoints = 1 };
    static constexpr int kGivenCount = 2;
    // m_nVectorFormat: ⟨x, y, z⟩ or x i + y j + z k.
    enum VectorFormat { ComponentForm = 0, LinearCombinationForm = 1 };
    static constexpr int kVectorFormatCount = 2;
    // m_nFind, the kind of question.
    enum Find { CrossProduct = 0, PerpendicularVector = 1, TriangleArea = 2, ParallelogramArea = 3,
                ParallelepipedVolume = 4 };
    static constexpr int kFindCount = 5;

    int m_nGiven = GivenComponents;
    int m_nVectorFormat = ComponentForm;
    int m_nFind = CrossProduct;

    // Every index names a button of its group. A record that fails this is
    // damaged: the indices pick the prompt, the answer and the texts.
    bool inRange() const { return optionfields::inRange(kFields, optionfields::read(*this, kFields)); }
    // The saved fields in saved order, defined beside the panel's controls.
    static constexpr int kFieldCount = 3;
    static const optionfields::Table<MVector3DCrossOptionFields, kFieldCount> kFields;
};

// The live options: the fields and the question-type choice.
struct MVector3DCrossOptionValues : public virtual MStandardOptionValues, public MVector3DCrossOptionFields
{
};

// The options panel of the cross-product type: how the vectors are given,
// how vectors are written, and what is to be found. No control enables or
// disables another.
class MVector3DCrossOptions
    : public DeclaredFieldsPanel<MVector3DCrossOptions, MVector3DCrossOptionValues, MStandardQueryOptions>
{
    Q_OBJECT

public:
    explicit MVector3DCrossOptions(QWidget* parent = nullptr);

    // Builds the Qt form on a panel and sets its texts.
    static void setupUi(QWidget* panel);
    static void retranslateUi(QWidget* panel);

    // Preset 0 easy to 2 hard: how the vectors are given and what is found;
    // the vector format keeps its value.
    static void applyPreset(MVector3DCrossOptions& panel, int level);

private:
    static void buildOvForm(OvForm& form);
};
