#pragma once

#include "model/MStandardQueryOptions.h"
#include "questiontypes/DeclaredFieldsPanel.h"
#include "questiontypes/OptionFields.h"

#include <array>
#include <memory>
#include <vector>

class MQtForm;
class OvForm;
class OvWidget;

// The saved options of polynomial graphs after the multiple-choice flag, in
// their saved order, with their defaults. The set holds them, and so does
// its panel, whose fields the builders read.
struct MGraphPolyFunctionsZPCOptionFields
{
    static constexpr int kMinDegree = 2;
    static constexpr int kMaxDegree = 5;

    bool m_bDegree2 = false;
    bool m_bDegree3 = true;
    bool m_bDegree4 = true;
    bool m_bDegree5 = false;
    bool m_bProvideBlankGraph = true;
    bool m_bSketchGraph = true;
    bool m_bStateTurns = false;
    bool m_bFindZeros = false;
    bool m_bStateCrosses = false;
    bool m_bStateBounces = false;
    bool m_bDescribeEndBehavior = false;
    bool m_bGivenSketch = false;

    using Flag = bool MGraphPolyFunctionsZPCOptionFields::*;
    // The twelve flags in saved order.
    static const std::array<Flag, 12>& flags();
    // The degree flags, degree 2 first.
    static const std::array<Flag, 4>& degreeFlags();

    bool degreeAllowed(int degree) const;
    // The written parts asked: turns, zeros, both kinds of intercepts, end
    // behaviour.
    int textPartCount() const;
    // Any part that needs the zeros: those polynomials are drawn factored.
    bool asksZeros() const { return m_bFindZeros || m_bStateCrosses || m_bStateBounces; }
    // The parts bits of a question's signature: 1 graph, 2 turns, 4 zeros,
    // 8 crossing and 16 non-crossing intercepts, 32 end behaviour.
    int partBits() const;

    // Keeps a degree and a part asked, so that the degree draw and the
    // wrong choices can end: with no degree checked degree 2 is, with no
    // part asked the graph is. Returns the flags it set.
    std::vector<Flag> keepWorkable();

    // The saved flags in saved order, each an int32 of exactly 0 or 1,
    // defined beside the panel's controls; flags() is read off it.
    static constexpr int kFieldCount = 12;
    static const optionfields::Table<MGraphPolyFunctionsZPCOptionFields, kFieldCount> kFields;
};

// The options of polynomial graphs as the panel holds them.
struct MGraphPolyFunctionsZPCOptionValues : public virtual MStandardOptionValues,
                                            public MGraphPolyFunctionsZPCOptionFields
{
};

// The options panel of polynomial graphs: the degrees to use, the two plane
// choices and the six parts a question can ask. Its fields are the set's
// live options while the set has it.
class MGraphPolyFunctionsZPCOptions
    : public DeclaredFieldsPanel<MGraphPolyFunctionsZPCOptions, MGraphPolyFunctionsZPCOptionValues,
                                 MStandardQueryOptions>
{
    Q_OBJECT

public:
    explicit MGraphPolyFunctionsZPCOptions(QWidget* parent = nullptr);

    // A degree and a part kept asked, the blank plane offered only with the
    // graph asked and the function's graph shown only without it: run on
    // every change of a control and after every preset.
    void updateControlStates();

    static void setupUi(QWidget* panel);
    static void retranslateUi(QWidget* panel);

    // Easy, medium and hard: all twelve boxes.
    static const std::array<MGraphPolyFunctionsZPCOptionFields, 3> kPresets;

public Q_SLOTS:
    void optionsChanged() override;

private:
    static void buildOvForm(OvForm& form);
};
