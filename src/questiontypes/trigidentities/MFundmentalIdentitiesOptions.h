#pragma once

#include "model/MStandardQueryOptions.h"
#include "questiontypes/DeclaredFieldsPanel.h"
#include "questiontypes/OptionFields.h"
#include "questiontypes/PanelFrame.h"

class OvForm;

// The saved option of the fundamental identities besides the answer format:
// the question kind. The set holds it as its saved copy and the panel as its
// live one.
struct MFundmentalIdentitiesOptionFields
{
    // complexity, in the order of its radio buttons.
    enum Complexity { CofunctionOddEven = 0, Pythagorean = 1, ProveEasy = 2, ProveHard = 3 };
    static constexpr int kComplexityCount = 4;

    int complexity = Pythagorean;

    // The saved field, defined beside the panel's controls.
    static constexpr int kFieldCount = 1;
    static const optionfields::Table<MFundmentalIdentitiesOptionFields, kFieldCount> kFields;
    // The proof kinds, which are always free response.
    static bool isProofKind(int kind) { return kind == ProveEasy || kind == ProveHard; }
};

// The live options: the field and the question-type choice.
struct MFundmentalIdentitiesOptionValues : public virtual MStandardOptionValues,
                                           public MFundmentalIdentitiesOptionFields
{
};

// The options panel of the fundamental identities: the question kind, from
// the cofunction and odd-even identities to the harder proofs. A proof kind
// fixes free response and shows a single sample.
class MFundmentalIdentitiesOptions
    : public DeclaredFieldsPanel<MFundmentalIdentitiesOptions, MFundmentalIdentitiesOptionValues, MStandardQueryOptions>
{
    Q_OBJECT

public:

    // Samples shown for the value kinds and for the proof kinds, whose one
    // proof fills the preview.
    static constexpr int kValueSamples = 4;
    static constexpr int kProofSamples = 1;

    explicit MFundmentalIdentitiesOptions(QWidget* parent = nullptr);

    // Builds the Qt form on a panel and sets its texts.
    static void setupUi(QWidget* panel);
    static void retranslateUi(QWidget* panel);

    // Sets the kind of a preset (0 easy, 1 medium, 2 hard); every other
    // option keeps its value.
    static void applyPreset(MFundmentalIdentitiesOptions& panel, int level);

public Q_SLOTS:
    // A proof kind checks free response and asks for one sample; then new
    // samples.
    void optionsChanged() override;

private:
    static void buildOvForm(OvForm& form);
};
