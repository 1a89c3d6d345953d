#pragma once

#include "model/MStandardQueryOptions.h"
#include "questiontypes/DeclaredFieldsPanel.h"
#include "questiontypes/OptionFields.h"

#include <array>
#include <vector>

class OvForm;

// The saved options of rational graphs after the multiple-choice flag, in
// their saved order, with their defaults. The set holds them, and so does
// its panel, whose fields the builders read.
struct MGraphRationalZPCOptionFields
{
    bool m_bGeneral = true;
    bool m_bGraph = true;
    bool m_bDiscontinuities = false;
    bool m_bHoles = true;
    bool m_bHorizontalAsymptote = true;
    bool m_bIntercepts = true;
    bool m_bDomain = false;
    bool m_bVerticalAsymptoteLimits = false;
    bool m_bEndBehaviorAsymptote = false;
    bool m_bProvideBlankGraph = true;
    bool m_bGraphOfFunction = false;

    using Flag = bool MGraphRationalZPCOptionFields::*;
    static constexpr int kFlagCount = 11;
    // The eleven flags in saved order.
    static const std::array<Flag, kFlagCount>& flags();
    // The seven features a question can ask, in the order of their lines.
    static const std::array<Flag, 7>& featureFlags();

    // 1 each for discontinuities, holes and horizontal asymptote, 2 each for
    // intercepts, domain, limits and end-behaviour asymptote: what the
    // answer's text weighs (0 to 11).
    int featureWeight() const;
    bool asksFeature() const { return featureWeight() > 0; }

    // A question asks for the graph or for a feature; a blank plane comes
    // only with the graph and the function's graph only without it. Returns
    // the flags it changed.
    std::vector<Flag> keepWorkable();

    // The saved flags in saved order, each an int32 of exactly 0 or 1,
    // defined beside the panel's controls; flags() is read off it.
    static constexpr int kFieldCount = kFlagCount;
    static const optionfields::Table<MGraphRationalZPCOptionFields, kFieldCount> kFields;
};

// The options of rational graphs as the panel holds them.
struct MGraphRationalZPCOptionValues : public virtual MStandardOptionValues, public MGraphRationalZPCOptionFields
{
};

// The options panel of rational graphs: simple or general functions, the
// graph and the features to find, and the plane choices. Its fields are the
// set's live options while the set has it.
class MGraphRationalZPCOptions
    : public DeclaredFieldsPanel<MGraphRationalZPCOptions, MGraphRationalZPCOptionValues, MStandardQueryOptions>
{
    Q_OBJECT

public:
    explicit MGraphRationalZPCOptions(QWidget* parent = nullptr);

    // The graph kept asked when nothing else is, the blank plane offered
    // only with the graph and the function's graph only without it: run on
    // every change of a control and after every preset.
    void updateControlStates();

    static void setupUi(QWidget* panel);
    static void retranslateUi(QWidget* panel);

    // Preset 0 easy to 2 hard: the general form, the graph and the features;
    // the two plane boxes keep their values.
    static void applyPreset(MGraphRationalZPCOptions& panel, int level);

public Q_SLOTS:
    void optionsChanged() override;

private:
    static void buildOvForm(OvForm& form);
};
