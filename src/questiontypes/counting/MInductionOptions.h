#pragma once

#include "model/MStandardQueryOptions.h"
#include "questiontypes/DeclaredFieldsPanel.h"
#include "questiontypes/OptionFields.h"

class OvForm;

// The saved options of mathematical induction besides the answer format, in
// saved order with their defaults. The set holds them as its saved copy and
// the panel as its live one, so pushing and pulling are one assignment each.
struct MInductionOptionFields
{
    // statementKind, in the order of its radio buttons.
    enum StatementKind { Summation = 0, Divisibility = 1, Inequality = 2 };
    static constexpr int kKindCount = 3;

    // The fields in saved order, with their ranges and controls: the four
    // flags as bytes, then the kind.
    static constexpr int kFieldCount = 5;
    static const optionfields::Table<MInductionOptionFields, kFieldCount> kFields;

    bool writeAnchor = false;
    bool writeHypothesis = false;
    bool writeStep = false;
    bool writeProof = true;
    int statementKind = Summation;

    // A kind of the radio group; only a damaged record holds another.
    bool inRange() const { return optionfields::inRange(kFields, optionfields::read(*this, kFields)); }
    // Whether the statement layout names at least one statement.
    bool asksSomething() const { return writeProof || writeAnchor || writeHypothesis || writeStep; }

    // What the panel's rule makes of the fields: with the proof off and no
    // statement chosen the anchor step is written, as the panel checks it
    // when the last box is cleared. Loading applies it, so a record saved
    // without the rule still asks for something.
    MInductionOptionFields withRules() const
    {
        MInductionOptionFields ruled = *this;
        if (!ruled.asksSomething())
            ruled.writeAnchor = true;
        return ruled;
    }

    bool operator==(const MInductionOptionFields&) const = default;
};

// The live options: the fields and the question-type choice.
struct MInductionOptionValues : public virtual MStandardOptionValues, public MInductionOptionFields
{
};

// The options panel of mathematical induction: the kind of conjecture and
// which parts of the proof the student writes. "Write the proof" excludes
// the three statement boxes, and one box is always checked. The question
// type group is hidden: induction questions are free response.
class MInductionOptions : public DeclaredFieldsPanel<MInductionOptions, MInductionOptionValues, MStandardQueryOptions>
{
    Q_OBJECT

public:
    explicit MInductionOptions(QWidget* parent = nullptr);

    // Builds the Qt form on a panel and sets its texts.
    static void setupUi(QWidget* panel);
    static void retranslateUi(QWidget* panel);

    // The presets leave the options as they are: they only show new samples.
    static void applyPreset(MInductionOptions& /*panel*/, int /*level*/) {}

public Q_SLOTS:
    // Keeps "Write the proof" exclusive with the statement boxes and one
    // box checked; then new samples.
    void optionsChanged() override;

private:
    static void buildOvForm(OvForm& form);
};
