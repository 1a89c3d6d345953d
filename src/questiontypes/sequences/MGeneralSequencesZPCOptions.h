#pragma once

#include "questiontypes/OptionFields.h"
#include "questiontypes/DeclaredFieldsPanel.h"

#include <array>
#include <memory>

class MQtForm;
class OvForm;

// The options of the general sequences type as a plain record: the fields its
// panel shows and its builders read (see MQueryOptionsRecord).
struct MGeneralSequencesZPCOptionValues
{
    // m_nGiven, in the order of its radio buttons.
    enum Given {
        FirstFiveTerms = 0,
        ExplicitFormula = 1,
        RecursiveFormula = 2,
    };
    // m_nKind, in the order of its radio buttons.
    enum Kind {
        SequenceType = 0,
        FirstFourTerms = 1,
        NextThreeTerms = 2,
        TenthTerm = 3,
        WriteExplicit = 4,
        WriteRecursive = 5,
        Convergence = 6,
    };
    static constexpr int kGivenCount = 3;
    static constexpr int kKindCount = 7;
    static constexpr int kOptionCount = 4;

    // The four options in their saved order.
    // The saved fields in saved order, defined beside the panel's controls.
    static const optionfields::Table<MGeneralSequencesZPCOptionValues, kOptionCount> kFields;
    std::array<int*, kOptionCount> optionMembers() { return optionfields::members(*this, kFields); }

    int m_bMultipleChoice = 0;
    int m_nGiven = 0;
    int m_nRecursiveForm = 0;
    int m_nKind = 2;
};

// The options panel of the general sequences type: what the prompt gives (the
// first five terms or one of the two formulas), how a recursion is written,
// and which of seven kinds of question the set asks. The four members are the
// set's live options while it has the panel; the generator's builders read
// them on every build.
class MGeneralSequencesZPCOptions
    : public DeclaredFieldsPanel<MGeneralSequencesZPCOptions, MGeneralSequencesZPCOptionValues>
{
    Q_OBJECT

public:
    explicit MGeneralSequencesZPCOptions(QWidget* parent = nullptr);

    // Disables the kinds the chosen prompt makes meaningless and moves a
    // selection off them.
    void updateControlStates();

    // Whether the panel offers the kind with the given prompt: the formulas
    // only with the terms shown, the first four terms only with a formula.
    static bool kindOffered(int given, int kind);

    // The object names of the kind radio buttons, by kind.
    static const std::array<const char*, kKindCount>& kindControlNames();

    // Builds the Qt form on a panel and sets its texts.
    static void setupUi(QWidget* panel);
    static void retranslateUi(QWidget* panel);

    // Sets the preset of a level (0 easy, 1 medium, 2 hard); every preset keeps
    // the recursion's form.
    static void applyPreset(MGeneralSequencesZPCOptions& panel, int level);

public Q_SLOTS:
    void optionsChanged() override;

private:
    static void buildOvForm(OvForm& form);
};
