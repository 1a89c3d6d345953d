#pragma once

#include "model/MStandardQueryOptions.h"
#include "questiontypes/DeclaredFieldsPanel.h"
#include "questiontypes/OptionFields.h"

#include <cstdint>

class OvForm;

// The five saved options of the vector-diagram type, with their defaults.
// The set holds them as its saved copy and the panel as its live one, so
// pushing and pulling are one assignment each.
struct MVectorDiagramOptionFields
{
    // m_nKind, in the order of its radio buttons.
    enum Kind { Components = 0, TwoVectors = 1, ThreeVectors = 2, LinearCombination = 3 };
    static constexpr int kKindCount = 4;
    // m_nMethod, in the order of its radio buttons.
    enum Method { TriangleMethod = 0, ParallelogramMethod = 1 };
    static constexpr int kMethodCount = 2;
    // m_nPresetMarker: Medium writes 1, the other presets 0.
    static constexpr int kMaxPresetMarker = 1;

    bool m_bFindMagnitude = false;
    bool m_bDrawDiagram = true;
    int32_t m_nMethod = TriangleMethod;
    int32_t m_nKind = TwoVectors;
    int32_t m_nPresetMarker = 0;

    // What the panel's rule makes of the fields: a question asks for at
    // least a diagram. The builders read their options through this, so a
    // record saved without the rule never gives an empty answer.
    MVectorDiagramOptionFields withRules() const
    {
        MVectorDiagramOptionFields ruled = *this;
        if (!ruled.m_bDrawDiagram && !ruled.m_bFindMagnitude)
            ruled.m_bDrawDiagram = true;
        return ruled;
    }

    // The two-vector kinds are the ones drawn by a choice of method.
    bool methodApplies() const { return m_nKind == TwoVectors || m_nKind == LinearCombination; }

    bool operator==(const MVectorDiagramOptionFields&) const = default;
    // The saved fields in saved order, defined beside the panel's controls.
    static constexpr int kFieldCount = 5;
    static const optionfields::Table<MVectorDiagramOptionFields, kFieldCount> kFields;
};

// The live options: the fields and the question-type choice.
struct MVectorDiagramOptionValues : public virtual MStandardOptionValues, public MVectorDiagramOptionFields
{
};

// The options panel of the vector-diagram type: the kind of problem,
// whether a diagram is drawn and by which method, and whether the values
// are asked. The method applies to the two-vector kinds with a diagram
// only; a question always asks for at least a diagram.
class MVectorDiagramOptions
    : public DeclaredFieldsPanel<MVectorDiagramOptions, MVectorDiagramOptionValues, MStandardQueryOptions>
{
    Q_OBJECT

public:
    explicit MVectorDiagramOptions(QWidget* parent = nullptr);

    // Builds the Qt form on a panel and sets its texts.
    static void setupUi(QWidget* panel);
    static void retranslateUi(QWidget* panel);

    // Easy, medium and hard: every preset draws a triangle-method diagram
    // and asks no values; the kinds grow harder.
    static const std::array<MVectorDiagramOptionFields, 3> kPresets;

public Q_SLOTS:
    void optionsChanged() override;

private:
    static void buildOvForm(OvForm& form);
};
