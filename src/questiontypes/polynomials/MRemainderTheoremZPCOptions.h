#pragma once

#include "model/MStandardQueryOptions.h"
#include "questiontypes/DeclaredFieldsPanel.h"
#include "questiontypes/OptionFields.h"

#include <array>

class OvForm;

// The saved options of the remainder theorem and bounds, in saved order with
// their defaults. The set holds them as its saved copy and the panel as its
// live one, so pushing and pulling are one assignment each.
struct MRemainderTheoremZPCOptionFields
{
    // m_complexity, in the order of its radio buttons: the question asked.
    enum Complexity { Evaluate = 0, FindRemainder = 1, DetermineIfBound = 2, FindInterval = 3 };
    static constexpr int kComplexityCount = 4;
    static constexpr int kMinDegree = 2;
    // The number-size slider's positions.
    static constexpr int kMinNumRange = 0;
    static constexpr int kMaxNumRange = 10;

    bool m_dividendDegree2 = false;
    bool m_dividendDegree3 = true;
    bool m_dividendDegree4 = true;
    bool m_dividendDegree5 = false;
    bool m_dividendDegree6 = false;
    bool m_dividendDegree7 = false;
    bool m_dividendNoMissingPowers = false;
    bool m_allStandardForm = true;
    bool m_allowZero = false;
    int m_numRange = 3;
    int m_complexity = FindRemainder;

    // The nine flags in saved order: the six degrees (2 first), no missing
    // powers, standard form, zero as a bound.
    using Flag = bool MRemainderTheoremZPCOptionFields::*;
    static const std::array<Flag, 9>& flags();
    static const std::array<Flag, 6>& degreeFlags();
    bool anyDegree() const;
    // With no degree checked, checks degree 2 (what a build draws then
    // anyway); true when it did.
    bool keepSomeDegree();
    // The complexity one of the radio buttons; a record that fails this is
    // damaged.
    bool inRange() const { return m_complexity >= 0 && m_complexity < kComplexityCount; }

    // The saved fields in saved order, defined beside the panel's controls;
    // flags() is read off it. The flags are bytes of exactly 0 or 1; a
    // number size off the slider is kept and builds with the middle bound.
    static constexpr int kFieldCount = 11;
    static const optionfields::Table<MRemainderTheoremZPCOptionFields, kFieldCount> kFields;
};

// The live options: the fields and the question-type choice.
struct MRemainderTheoremZPCOptionValues : public virtual MStandardOptionValues, public MRemainderTheoremZPCOptionFields
{
};

// The options panel of the remainder theorem and bounds: the size of the
// numbers (its bound shown beside the slider), the degrees the dividend may
// have, three rules on the dividend and the test value, and the question
// asked. Some degree is always checked.
class MRemainderTheoremZPCOptions
    : public DeclaredFieldsPanel<MRemainderTheoremZPCOptions, MRemainderTheoremZPCOptionValues, MStandardQueryOptions>
{
    Q_OBJECT

public:
    explicit MRemainderTheoremZPCOptions(QWidget* parent = nullptr);

    // Builds the Qt form on a panel and sets its texts.
    static void setupUi(QWidget* panel);
    static void retranslateUi(QWidget* panel);

    // Easy, medium and hard: every option but the question type.
    static const std::array<MRemainderTheoremZPCOptionFields, 3> kPresets;

public Q_SLOTS:
    // The bound beside the slider; with no degree checked, checks "2"; then
    // new samples.
    void optionsChanged() override;

private:
    static void buildOvForm(OvForm& form);
};
