#pragma once

#include "model/MStandardQueryOptions.h"
#include "questiontypes/OptionFields.h"
#include "questiontypes/DeclaredFieldsPanel.h"

class OvForm;

// The three saved options of dot products, in saved order with their
// defaults. The set holds them as its saved copy and the panel as its live
// one, so pushing and pulling are one assignment each.
struct MVectorDotOptionFields
{
    // m_nVectorForm, in the order of its radio buttons.
    enum VectorForm { ComponentForm = 0, LinearComboForm = 1, AsGraph = 2 };
    // m_nProblemKind, in the order of its radio buttons.
    enum ProblemKind { DotProduct = 0, IsOrthagonal = 1, AngleBetween = 2, VectorProjection = 3 };
    static constexpr int kFormCount = 3;
    static constexpr int kKindCount = 4;

    bool m_bWriteOrthogonalSum = false;
    int m_nVectorForm = ComponentForm;
    int m_nProblemKind = DotProduct;

    // What the panel's rule makes of the fields: a graph draws only the
    // dot product and the angle (a parallel or projection kind becomes the
    // angle), and only a projection is written as a sum. Loading applies
    // it and the builders read the options through it, so a record saved
    // without the rule builds as the panel would.
    MVectorDotOptionFields withRules() const
    {
        MVectorDotOptionFields ruled = *this;
        if (ruled.m_nVectorForm == AsGraph) {
            if (ruled.m_nProblemKind == IsOrthagonal || ruled.m_nProblemKind == VectorProjection)
                ruled.m_nProblemKind = AngleBetween;
        }
        if (ruled.m_nProblemKind != VectorProjection)
            ruled.m_bWriteOrthogonalSum = false;
        return ruled;
    }

    bool operator==(const MVectorDotOptionFields&) const = default;
    // The saved fields in saved order, defined beside the panel's controls.
    static constexpr int kFieldCount = 3;
    static const optionfields::Table<MVectorDotOptionFields, kFieldCount> kFields;
};

// The live options: the fields and the question-type choice.
struct MVectorDotOptionValues : public virtual MStandardOptionValues, public MVectorDotOptionFields
{
};

// The options panel of dot products: how the vectors are given, what is
// asked of them, and whether a projection also writes u as a sum of two
// orthogonal vectors. The graph form offers only the kinds that can be
// drawn.
class MVectorDotOptions
    : public DeclaredFieldsPanel<MVectorDotOptions, MVectorDotOptionValues, MStandardQueryOptions>
{
    Q_OBJECT

public:
    explicit MVectorDotOptions(QWidget* parent = nullptr);

    // Builds the Qt form on a panel and sets its texts.
    static void setupUi(QWidget* panel);
    static void retranslateUi(QWidget* panel);

    // Each sets all three options; the answer format stays.
    static const std::array<MVectorDotOptionFields, 3> kPresets;

public Q_SLOTS:
    void optionsChanged() override;

private:
    static void buildOvForm(OvForm& form);
};
