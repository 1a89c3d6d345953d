#pragma once

#include "questiontypes/OptionFields.h"
#include "questiontypes/DeclaredFieldsPanel.h"

#include <array>
#include <memory>

class MQtForm;
class OvForm;

// The options of the geometric series type as a plain record: the fields its
// panel shows and its builders read (see MQueryOptionsRecord).
struct MGeometricSeriesZPCOptionValues
{
    // m_nKind, in the order of the kind radio buttons.
    enum Kind {
        FiniteSum = 0,
        NumberOfTerms = 1,
        Convergence = 2,
        InfiniteSum = 3,
        RatioFromSum = 4,
    };
    static constexpr int kKindCount = 5;
    static constexpr int kFiniteGivenCount = 6;
    static constexpr int kLengthGivenCount = 3;
    static constexpr int kInfiniteGivenCount = 3; // convergence and infinite sums alike
    static constexpr int kOptionCount = 7;

    // The seven options in their saved order.
    // The saved fields in saved order, defined beside the panel's controls.
    static const optionfields::Table<MGeometricSeriesZPCOptionValues, kOptionCount> kFields;
    std::array<int*, kOptionCount> optionMembers() { return optionfields::members(*this, kFields); }

    int m_bMultipleChoice = 0;
    int m_nKind = 0;
    int m_nFiniteGiven = 5;
    int m_nLengthGiven = 0;
    int m_nConvergeGiven = 1;
    int m_nInfiniteGiven = 2;
    int m_bIntegersOnly = 1;
};

// The options panel of the geometric series type: which of five kinds of
// question the set asks, how the series is presented for the first four, and
// whether finite series use integers only. The seven members are the set's
// live options while it has the panel; the generator's builders read them on
// every build.
class MGeometricSeriesZPCOptions
    : public DeclaredFieldsPanel<MGeometricSeriesZPCOptions, MGeometricSeriesZPCOptionValues>
{
    Q_OBJECT

public:
    explicit MGeometricSeriesZPCOptions(QWidget* parent = nullptr);

    // Enables only the list of the chosen kind, and integers only only for
    // the finite kinds (clearing it for the others).
    void updateControlStates();

    // The object names of the four presentation lists, by kind 0 to 3.
    static const std::array<const char*, 4>& listControlNames();
    // The items of each presentation list.
    static QStringList finiteItems();
    static QStringList lengthItems();
    static QStringList infiniteItems();

    // Builds the Qt form on a panel and sets its texts.
    static void setupUi(QWidget* panel);
    static void retranslateUi(QWidget* panel);

    // Sets the preset of a level (0 easy, 1 medium, 2 hard); each sets the kind,
    // one given form and integers only, and keeps the other forms.
    static void applyPreset(MGeometricSeriesZPCOptions& panel, int level);

public Q_SLOTS:
    void optionsChanged() override;

private:
    static void buildOvForm(OvForm& form);
};
