#pragma once

#include "questiontypes/OptionFields.h"
#include "questiontypes/DeclaredFieldsPanel.h"

#include <array>
#include <memory>

class MQtForm;
class OvForm;

// The options of the sequence mean type as a plain record: the fields its panel
// shows and its builders read (see MQueryOptionsRecord).
struct MSequenceMeanZPCOptionValues
{
    static constexpr int kOptionCount = 8;
    static constexpr int kCountBoxes = 5;

    // The eight options in their saved order.
    // The saved fields in saved order, defined beside the panel's controls.
    static const optionfields::Table<MSequenceMeanZPCOptionValues, kOptionCount> kFields;
    std::array<int*, kOptionCount> optionMembers() { return optionfields::members(*this, kFields); }
    // The five counts of missing terms, one to five.
    std::array<int*, kCountBoxes> countMembers();

    int m_bMultipleChoice = 0;
    int m_nSequenceType = 0;
    int m_bIntegersOnly = 1;
    int m_bOneMissing = 1;
    int m_bTwoMissing = 0;
    int m_bThreeMissing = 0;
    int m_bFourMissing = 0;
    int m_bFiveMissing = 0;
};

// The options panel of the sequence mean type and of its geometric variant:
// the type of sequence, integers only, and which numbers of missing terms may
// occur. The eight members are the set's live options while it has the panel;
// the generator's builders read them on every build.
class MSequenceMeanZPCOptions : public DeclaredFieldsPanel<MSequenceMeanZPCOptions, MSequenceMeanZPCOptionValues>
{
    Q_OBJECT

public:
    explicit MSequenceMeanZPCOptions(QWidget* parent = nullptr);

    // The object names of the five count boxes, one to five.
    static const std::array<const char*, kCountBoxes>& countControlNames();

    // Builds the Qt form on a panel and sets its texts.
    static void setupUi(QWidget* panel);
    static void retranslateUi(QWidget* panel);

    // Easy, medium and hard; the answer format keeps its value.
    static const std::array<MSequenceMeanZPCOptionValues, 3> kPresets;

public Q_SLOTS:
    // Saves the controls; when no count is left checked, "One term missing"
    // is checked again, so that every question has something to ask.
    void optionsChanged() override;

private:
    static void buildOvForm(OvForm& form);
};
