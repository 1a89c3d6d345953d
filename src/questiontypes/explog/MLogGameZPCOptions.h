#pragma once

#include "model/MQueryOptions.h"
#include "questiontypes/OptionFields.h"
#include "questiontypes/PanelFrame.h"

#include <array>

class OvForm;

// The options of the logarithms-from-given-values type as a plain record:
// the fields its panel shows and its builders read (see
// MQueryOptionsRecord), in their saved order.
struct MLogGameZPCOptionValues
{
    // m_nBase
    enum Base { BaseTen = 0, AnyBase = 1 };
    // m_nGiven
    enum Given { Approximations = 0, Letters = 1 };
    static constexpr int kBaseCount = 2;
    static constexpr int kGivenCount = 2;
    // m_nOperations: one, two or three operations.
    static constexpr int kOperationCount = 3;
    static constexpr int kOptionCount = 6;

    // The fields in their saved order, with their ranges and controls.
    static const optionfields::Table<MLogGameZPCOptionValues, kOptionCount> kFields;
    std::array<int*, kOptionCount> optionMembers() { return optionfields::members(*this, kFields); }

    // 0 free response, 1 multiple choice.
    int m_bMultipleChoice = 0;
    int m_nBase = AnyBase;
    int m_nGiven = Approximations;
    int m_nOperations = 0;
    // The base itself may be a factor of the number whose logarithm is asked.
    int m_bBaseAsFactor = 1;
    // All three givens are listed, also those the question does not need.
    int m_bExtraInfo = 1;
};

// The options panel of the logarithms-from-given-values type: the base, the
// form of the given logarithms, whether the base may be a factor, whether
// unneeded givens are listed, and the number of operations. The six members
// are the set's live options while it has the panel; the generator's
// builders read them on every build.
class MLogGameZPCOptions : public MQueryOptions, public MLogGameZPCOptionValues,
                           public panelframe::FormPanel<MLogGameZPCOptions>
{
    Q_OBJECT

public:
    using Values = MLogGameZPCOptionValues;

    explicit MLogGameZPCOptions(QWidget* parent = nullptr);
    ~MLogGameZPCOptions() override;

    void exchangeData(MDataExchange& dx) override;
    void setEasyOptions() override;
    void setMediumOptions() override;
    void setHardOptions() override;

    // Builds the Qt form on a panel and sets its texts.
    static void setupUi(QWidget* panel);
    static void retranslateUi(QWidget* panel);

public Q_SLOTS:
    // Takes the controls into the members and refreshes the samples; no
    // control depends on another.
    void optionsChanged() override;

private:
    static void buildOvForm(OvForm& form);
};
