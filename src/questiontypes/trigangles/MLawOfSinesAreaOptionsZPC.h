#pragma once

#include "model/MQueryOptions.h"
#include "questiontypes/DeclaredFieldsPanel.h"
#include "questiontypes/OptionFields.h"
#include "questiontypes/PanelFrame.h"

#include <array>

class OvForm;

// The options of the triangle-area type as a plain record: the fields its
// panel shows and its builders read (see MQueryOptionsRecord), in their
// saved order with their defaults.
struct MLawOfSinesAreaOptionValues
{
    // The five ways a triangle can be given (the kind of a question).
    enum Kind {
        SideSideSide = 0,
        SideAngleSide = 1,
        AngleAngleSide = 2,
        AngleSideAngle = 3,
        SideSideAngle = 4,
    };
    static constexpr int kKindCount = 5;
    enum Format {
        Diagram = 0,
        Text = 1,
    };
    static constexpr int kFormatCount = 2;
    // Positions of the size slider.
    static constexpr int kSizeCount = 10;
    static constexpr int kOptionCount = 10;

    // The ten options in their saved order, defined beside the panel's
    // controls.
    static const optionfields::Table<MLawOfSinesAreaOptionValues, kOptionCount> kFields;
    std::array<int*, kOptionCount> optionMembers() { return optionfields::members(*this, kFields); }
    std::array<int, kOptionCount> values() const { return optionfields::read(*this, kFields); }

    bool kindAllowed(int kind) const;
    bool anyKindAllowed() const;
    // A record that allows no kind allows Side-Angle-Side again, as the
    // panel does when its last kind box is cleared; true when it changed.
    bool keepSomeKind();

    // 0 free response, 1 multiple choice.
    int m_bMultipleChoice = 0;
    // Index into the table of longest sides.
    int m_nSizeOfNumbers = 3;
    // A labelled figure or a line of text.
    int m_nFormat = Diagram;
    int m_bIncludeUnits = 1;
    // Always name the triangle ABC.
    int m_bSimpleName = 0;
    int m_bGivenSSS = 0;
    int m_bGivenSAS = 1;
    int m_bGivenAAS = 0;
    int m_bGivenASA = 0;
    int m_bGivenSSA = 0;
};

// The options panel of the triangle-area type and of its Heron's-formula
// variant: the size of the numbers, diagram or text, units, naming, and the
// kinds of given information. The ten members are the set's live options
// while it has the panel. At least one kind stays allowed.
class MLawOfSinesAreaOptionsZPC : public DeclaredFieldsPanel<MLawOfSinesAreaOptionsZPC, MLawOfSinesAreaOptionValues>
{
    Q_OBJECT

public:
    explicit MLawOfSinesAreaOptionsZPC(QWidget* parent = nullptr);

    // The object names of the five kind boxes, in the order of the kinds.
    static const std::array<const char*, kKindCount>& kindControlNames();

    // Builds the Qt form on a panel and sets its texts.
    static void setupUi(QWidget* panel);
    static void retranslateUi(QWidget* panel);

    // Easy, medium and hard; each sets every option but the answer format.
    static const std::array<MLawOfSinesAreaOptionValues, 3> kPresets;

public Q_SLOTS:
    void optionsChanged() override;

private:
    static void buildOvForm(OvForm& form);
};
