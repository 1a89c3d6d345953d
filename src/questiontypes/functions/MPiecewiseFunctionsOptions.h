#pragma once

#include "model/MStandardQueryOptions.h"
#include "questiontypes/OptionFields.h"
#include "questiontypes/DeclaredFieldsPanel.h"

#include <array>
#include <memory>

class MQtForm;
class OvForm;
class OvWidget;

// The fourteen saved flags of the piecewise-functions type, in their saved
// order: the nine kinds of piece, the blank graph, gaps, one-point domains
// and the two numbers of pieces. The set holds them as its saved copy and
// the panel as its live one.
struct MPiecewiseFunctionsFlags
{
    // The kinds, in the order of their index in the builder.
    enum Kind {
        Constant = 0,
        Linear = 1,
        Quadratic = 2,
        CubicAndHigher = 3,
        Rational = 4,
        Radical = 5,
        Exponential = 6,
        Logarithmic = 7,
        AbsoluteValue = 8,
    };
    static constexpr int kKindCount = 9;
    static constexpr int kFlagCount = 14;

    bool m_bUseConstant = true;
    bool m_bUseLinear = true;
    bool m_bUseQuadratic = true;
    bool m_bUseCubicAndHigher = true;
    bool m_bUseRational = true;
    bool m_bUseRadical = true;
    bool m_bUseExponential = true;
    bool m_bUseLogarithmic = false;
    bool m_bUseAbsoluteValue = true;
    bool m_bProvideBlankGraph = true;
    bool m_bAllowGaps = false;
    bool m_bAllowPointDomains = false;
    bool m_bTwoPieces = true;
    bool m_bThreePieces = true;

    // The flags in saved order (the kinds first, by kind), with the object
    // name of each one's check box.
    struct Member
    {
        bool MPiecewiseFunctionsFlags::*flag;
        const char* control;
    };
    static const std::array<Member, kFlagCount>& members();

    bool kindEnabled(int kind) const { return this->*members()[size_t(kind)].flag; }

    // The saved flags in saved order, defined beside the panel's controls;
    // members() is read off it.
    static constexpr int kFieldCount = kFlagCount;
    static const optionfields::Table<MPiecewiseFunctionsFlags, kFieldCount> kFields;
};

// The live options: the flags and the question-type choice.
struct MPiecewiseFunctionsOptionValues : public virtual MStandardOptionValues, public MPiecewiseFunctionsFlags
{
};

// The options panel of the piecewise-functions type: a box for each kind of
// piece, the blank graph, gaps and one-point domains, and the numbers of
// pieces. Linear pieces are always allowed, so that every build has a kind
// to draw, and at least one number of pieces stays checked.
class MPiecewiseFunctionsOptions
    : public DeclaredFieldsPanel<MPiecewiseFunctionsOptions, MPiecewiseFunctionsOptionValues, MStandardQueryOptions>
{
    Q_OBJECT

public:
    explicit MPiecewiseFunctionsOptions(QWidget* parent = nullptr);

    // Linear checked and disabled; "Two pieces" checked when neither number
    // is. Takes the controls first.
    void updateControlStates();

    // Builds the Qt form on a panel and sets its texts.
    static void setupUi(QWidget* panel);
    static void retranslateUi(QWidget* panel);

    // Sets the preset of a level (0 easy, 1 medium, 2 hard); every preset keeps
    // the linear pieces choice.
    static void applyPreset(MPiecewiseFunctionsOptions& panel, int level);

public Q_SLOTS:
    void optionsChanged() override;

private:
    static void buildOvForm(OvForm& form);
};
