#pragma once

#include "questiontypes/OptionFields.h"
#include "questiontypes/DeclaredFieldsPanel.h"

#include <array>
#include <memory>

class MQtForm;
class OvForm;

// The options of the general series type as a plain record: the fields its
// panel shows and its builders read (see MQueryOptionsRecord).
struct MGeneralSeriesZPCOptionValues
{
    // m_nKind, in the order of the kind radio buttons.
    enum Kind {
        Expand = 0,
        Evaluate = 1,
        Write = 2,
    };
    static constexpr int kKindCount = 3;
    static constexpr int kOptionCount = 6;

    // The six options in their saved order.
    // The saved fields in saved order, defined beside the panel's controls.
    static const optionfields::Table<MGeneralSeriesZPCOptionValues, kOptionCount> kFields;
    std::array<int*, kOptionCount> optionMembers() { return optionfields::members(*this, kFields); }

    int m_bMultipleChoice = 0;
    int m_nKind = Evaluate;
    int m_bLongLinearSums = 0;
    int m_bLongQuadraticSums = 0;
    int m_bIntegersOnly = 1;
    int m_bStartAtOne = 1;
};

// The options panel of the general series type: which of three kinds of
// question the set asks, whether evaluation questions may be long sums of n
// or n², whether general terms avoid fractions and whether the index always
// starts at 1. The six members are the set's live options while it has the
// panel; the generator's builders read them on every build.
class MGeneralSeriesZPCOptions : public DeclaredFieldsPanel<MGeneralSeriesZPCOptions, MGeneralSeriesZPCOptionValues>
{
    Q_OBJECT

public:
    explicit MGeneralSeriesZPCOptions(QWidget* parent = nullptr);

    // The long-sum boxes are offered only for evaluation; their marks stay,
    // so that they take effect again when evaluation is chosen.
    void updateControlStates();

    // Builds the Qt form on a panel and sets its texts.
    static void setupUi(QWidget* panel);
    static void retranslateUi(QWidget* panel);

    // Easy, medium and hard; the answer format keeps its value.
    static const std::array<MGeneralSeriesZPCOptionValues, 3> kPresets;

public Q_SLOTS:
    void optionsChanged() override;

private:
    static void buildOvForm(OvForm& form);
};
