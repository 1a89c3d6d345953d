#pragma once

#include "core/CString.h"
#include "questiontypes/DeclaredFieldsPanel.h"
#include "questiontypes/OptionFields.h"

#include <array>
#include <memory>

class MQtForm;
class OvForm;

// The options of the continuity type as a plain record: the fields its
// panel shows and its builders read (see MQueryOptionsRecord). The ints
// are listed in their saved order; the range text is saved between the
// second and the third of them.
struct MContinuityPCOptionValues
{
    // Question forms of m_nComplexity.
    enum Complexity : int {
        AtGivenPoints = 0,  // continuity at x-values the prompt names
        Classify = 1,       // continuity of the whole function, classified
        Intervals = 2,      // intervals on which the function is continuous
    };
    static constexpr int kIntCount = 15;
    // The record before the function-graph flag, which it then lacked.
    static constexpr int32_t kFunctionGraphSchema = 2;

    // The fifteen ints in their saved order, the function-graph flag last;
    // the range text, saved after the first two of them. Defined beside
    // the panel's controls.
    static const optionfields::Table<MContinuityPCOptionValues, kIntCount> kFields;
    static const optionfields::TextTable<MContinuityPCOptionValues, 1> kTexts;
    bool operator==(const MContinuityPCOptionValues& other) const = default;

    int m_bMultipleChoice = 0;
    int m_nReserved = 0;
    CString m_strRange = CString("5");
    int m_bHalfValues = 0;
    int m_bProvideGraph = 0;
    int m_nComplexity = 0;
    int m_bOscillating = 0;
    int m_bRemovable = 1;
    int m_bJump = 1;
    int m_bEssential = 0;
    int m_bStep = 0;
    int m_bInfinite = 1;
    int m_bPoint = 0;
    int m_bTrickyContinuous = 1;
    int m_bClearlyContinuous = 1;
    int m_bProvideFunction = 0;
};

// The options panel of the continuity type: the three kinds of
// discontinuity, each under either of its two names, continuous functions
// mixed in, the graph given with each question and the question form. Of
// each pair of names at most one box is checked, and at least one kind
// always is.
class MContinuityPCOptions : public DeclaredFieldsPanel<MContinuityPCOptions, MContinuityPCOptionValues>
{
    Q_OBJECT

public:

    // A pair of boxes naming one kind: the left one (Jump, Removable,
    // Essential) and the right one (Step, Point, Infinite).
    struct NamePair
    {
        const char* leftControl;
        int Values::*left;
        const char* rightControl;
        int Values::*right;
    };
    static const std::array<NamePair, 3>& namePairs();

    explicit MContinuityPCOptions(QWidget* parent = nullptr);
    ~MContinuityPCOptions() override;

    // The question form 0 easy, 1 medium, 2 hard, with the default kinds
    // and range; the graph choices and the question type stay.
    static void applyPreset(MContinuityPCOptions& panel, int level);

    // Builds the Qt form on a panel and sets its texts.
    static void setupUi(QWidget* panel);
    static void retranslateUi(QWidget* panel);

public Q_SLOTS:
    void optionsChanged() override;
    // After a click on Jump, Removable or Essential: its partner is
    // unchecked.
    void onLeftOneSelected();
    // After a click on Step, Point or Infinite.
    void onRightOneSelected();

private:
    static void buildOvForm(OvForm& form);
    // The rules both name slots share: the clicked side of each pair wins
    // over its partner, and a panel left without a kind checks Jump.
    void applyNameRule(bool leftWins);
    void keepOneKind();
};
