#pragma once

#include "model/MQueryOptions.h"
#include "questiontypes/DeclaredFieldsPanel.h"
#include "questiontypes/OptionFields.h"

#include <array>

class OvForm;

// The options of the vector basics type as a plain record: the answer
// format and the twelve check boxes, in their saved order. The flags hold 0
// or 1 and are saved as one byte each.
struct MVectorBasicsOptionValues
{
    // The twelve flags, in their saved order.
    enum Flag {
        PointsGraph = 0,
        MagDirGraph,
        GivenPoints,
        GivenComp,
        GivenIJ,
        GivenMagAngle,
        FindGraph,
        FindComp,
        FindIJ,
        FindMag,
        FindDirection,
        StudentGraph,
    };
    static constexpr int kFlagCount = 12;
    // The answer format and the flags.
    static constexpr int kOptionCount = 1 + kFlagCount;

    // The saved fields in saved order, defined beside the panel's controls.
    static const optionfields::Table<MVectorBasicsOptionValues, kOptionCount> kFields;
    std::array<int*, kOptionCount> optionMembers() { return optionfields::members(*this, kFields); }

    bool flag(Flag f) const { return m_flags[size_t(f)] != 0; }
    void setFlag(Flag f, bool on) { m_flags[size_t(f)] = on ? 1 : 0; }

    // 0 free response, 1 multiple choice.
    int m_nAnswerFormat = 0;
    std::array<int, kFlagCount> m_flags = {0, 0, 1, 1, 0, 0, 0, 1, 0, 1, 0, 0};
};

namespace vectorbasics {

// What the panel's rules leave of a set of flags, and which check boxes they
// leave enabled. The rules keep a question from being asked for what it
// gives (the component form of a vector given in component form, say) and
// keep at least one given form and one thing to find. A loaded record goes
// through the same step, so a set never holds flags the panel would not.
struct RuleOutcome
{
    std::array<int, MVectorBasicsOptionValues::kFlagCount> flags{};
    std::array<bool, MVectorBasicsOptionValues::kFlagCount> enabled{};
};
RuleOutcome applyOptionRules(const std::array<int, MVectorBasicsOptionValues::kFlagCount>& flags);

} // namespace vectorbasics

// The options panel of the vector basics type: what a question may give and
// what it asks for, kept consistent by the rule set after every click. The
// members are the set's live options while it has the panel.
class MVectorBasicsOptions : public DeclaredFieldsPanel<MVectorBasicsOptions, MVectorBasicsOptionValues>
{
    Q_OBJECT

public:
    explicit MVectorBasicsOptions(QWidget* parent = nullptr);

    // Object names of the twelve check boxes, in the order of the flags.
    static const std::array<const char*, kFlagCount>& flagControlNames();

    static void setupUi(QWidget* panel);
    static void retranslateUi(QWidget* panel);

    // Preset 0 easy to 2 hard: the first eleven boxes; the blank graph and
    // the answer format keep their values.
    static void applyPreset(MVectorBasicsOptions& panel, int level);

    // Reads the controls, applies the rules to the fields and shows the
    // result (checked and enabled states) on the controls.
    void applyOptionRules();

public Q_SLOTS:
    void optionsChanged() override;

private:
    static void buildOvForm(OvForm& form);
};
