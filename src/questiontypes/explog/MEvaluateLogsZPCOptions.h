#pragma once

#include "questiontypes/OptionFields.h"
#include "questiontypes/DeclaredFieldsPanel.h"

#include <array>
#include <memory>

class MQtForm;
class OvForm;

// The options of the evaluating-logarithms type as a plain record: the
// fields its panel shows and its builders read (see MQueryOptionsRecord).
struct MEvaluateLogsZPCOptionValues
{
    // The bases of approximations (baseKind).
    enum BaseKind {
        BaseTen = 0,
        BaseE = 1,
        BaseTenOrE = 2,
        AnyBase = 3,
    };
    static constexpr int kBaseKindCount = 4;
    // Slider positions (sizeIndex).
    static constexpr int kSizeIndexCount = 14;
    static constexpr int kOptionCount = 6;

    // The fields in their saved order, with their ranges and controls.
    static const optionfields::Table<MEvaluateLogsZPCOptionValues, kOptionCount> kFields;
    std::array<int*, kOptionCount> optionMembers() { return optionfields::members(*this, kFields); }

    // 0 free response, 1 multiple choice.
    int multipleChoice = 0;
    // 0 exact values, 1 approximations with a calculator.
    int approximate = 0;
    // Undefined logarithms may be asked, and "Undefined" offered as a wrong
    // answer.
    int includeUndefined = 0;
    int baseKind = AnyBase;
    // The largest number: sizeIndex + 3, or 20 at the last position.
    int sizeIndex = 4;
    // Exact values may be fractions (the reciprocal forms).
    int allowFractions = 0;
};

// The options panel of the evaluating-logarithms type: the size of the
// numbers, exact values or approximations, the bases of approximations,
// undefined expressions and fractional answers. The six members are the
// set's live options while it has the panel; the generator's builders read
// them on every build.
class MEvaluateLogsZPCOptions : public DeclaredFieldsPanel<MEvaluateLogsZPCOptions, MEvaluateLogsZPCOptionValues>
{
    Q_OBJECT

public:
    explicit MEvaluateLogsZPCOptions(QWidget* parent = nullptr);

    // The label shows the largest number of the slider's position; exact
    // values ask for no base, so the base choices are greyed out with "Any
    // base" selected, and fractional answers are a choice only for them.
    void updateControls();

    // The object names of the four base radio buttons, in the order of the
    // base kinds.
    static const std::array<const char*, kBaseKindCount>& baseControlNames();

    // Builds the Qt form on a panel and sets its texts.
    static void setupUi(QWidget* panel);
    static void retranslateUi(QWidget* panel);

    // Sets the preset of a level (0 easy, 1 medium, 2 hard); every preset keeps
    // the fractions choice.
    static void applyPreset(MEvaluateLogsZPCOptions& panel, int level);

public Q_SLOTS:
    void optionsChanged() override;

private:
    static void buildOvForm(OvForm& form);
};
