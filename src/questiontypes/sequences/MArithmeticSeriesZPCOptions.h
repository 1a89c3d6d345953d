#pragma once

#include "questiontypes/OptionFields.h"
#include "questiontypes/DeclaredFieldsPanel.h"

#include <array>
#include <memory>

class MQtForm;
class OvForm;

// The options of the arithmetic series type as a plain record: the fields its
// panel shows and its builders read (see MQueryOptionsRecord).
struct MArithmeticSeriesZPCOptionValues
{
    // The forms of m_nFiniteGiven, in the order of the first combo box.
    enum ValueForm {
        ValueGivenSequence = 0,
        ValueGivenSigma = 1,
        ValueGivenEndTerms = 2,
        ValueGivenFirstTermAndDifference = 3,
        ValueGivenBeginning = 4,
    };
    // The forms of m_nLengthGiven, in the order of the second combo box.
    enum LengthForm {
        LengthGivenEndTerms = 0,
        LengthGivenFirstTermAndDifference = 1,
        LengthGivenBeginning = 2,
        LengthGivenSigma = 3,
    };
    static constexpr int kValueFormCount = 5;
    static constexpr int kLengthFormCount = 4;
    static constexpr int kOptionCount = 6;

    // The six options in their saved order.
    // The saved fields in saved order, defined beside the panel's controls.
    static const optionfields::Table<MArithmeticSeriesZPCOptionValues, kOptionCount> kFields;
    std::array<int*, kOptionCount> optionMembers() { return optionfields::members(*this, kFields); }

    int m_bMultipleChoice = 0;
    int m_nKind = 0;
    int m_nFiniteGiven = 0;
    int m_nLengthGiven = 0;
    int m_bIntegersOnly = 1;
    int m_bSigmaStartsAtOne = 1;
};

// The options panel of the arithmetic series type: whether a question asks
// the value of a series or its number of terms, the form each kind shows,
// integers only, and where sigma notation starts. The six members are the
// set's live options while it has the panel; the generator's builders read
// them on every build.
class MArithmeticSeriesZPCOptions
    : public DeclaredFieldsPanel<MArithmeticSeriesZPCOptions, MArithmeticSeriesZPCOptionValues>
{
    Q_OBJECT

public:
    explicit MArithmeticSeriesZPCOptions(QWidget* parent = nullptr);

    // The items of the two combo boxes.
    static QStringList valueFormItems();
    static QStringList lengthFormItems();

    // Builds the Qt form on a panel and sets its texts.
    static void setupUi(QWidget* panel);
    static void retranslateUi(QWidget* panel);

    // Sets the preset of a level (0 easy, 1 medium, 2 hard); a preset keeps the
    // fields its row marks as kept.
    static void applyPreset(MArithmeticSeriesZPCOptions& panel, int level);

public Q_SLOTS:
    // Only the combo box of the chosen kind is enabled; both stay visible.
    void optionsChanged() override;

private:
    static void buildOvForm(OvForm& form);
};
