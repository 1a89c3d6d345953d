#pragma once

#include "model/MQueryOptions.h"
#include "questiontypes/DeclaredFieldsPanel.h"
#include "questiontypes/OptionFields.h"
#include "questiontypes/PanelFrame.h"

#include <array>

class OvForm;

// The options of the angle type as a plain record: the fields its panel
// shows and its builders read (see MQueryOptionsRecord).
struct MTrigAnglesOptionValues
{
    // What a question asks (m_nComplexity).
    enum Kind {
        Quadrant = 0,
        Measure = 1,
        Sketch = 2,
        ReferenceAngle = 3,
    };
    static constexpr int kKindCount = 4;
    // The unit of the angles (m_nUnits).
    enum Units {
        Degrees = 0,
        Radians = 1,
        EitherUnit = 2,
    };
    static constexpr int kUnitsCount = 3;
    // How the angle is given (m_nGiven).
    enum Given {
        Diagram = 0,
        Text = 1,
    };
    static constexpr int kGivenCount = 2;
    static constexpr int kOptionCount = 5;

    // The five options in their saved order, defined beside the panel's
    // controls.
    static const optionfields::Table<MTrigAnglesOptionValues, kOptionCount> kFields;
    std::array<int*, kOptionCount> optionMembers() { return optionfields::members(*this, kFields); }

    // 0 free response, 1 multiple choice.
    int m_bMultipleChoice = 0;
    int m_nUnits = Degrees;
    // How a reference-angle question gives its angle. While it says
    // Diagram, every kind keeps clear of angles below 20 degrees in size,
    // the size at which a drawn angle stays readable.
    int m_nGiven = Diagram;
    int m_nComplexity = Measure;
    // Angles beyond one turn either way.
    int m_bBigAngles = 1;
};

// The options panel of the angle type: units, how the angle is given,
// angles beyond one turn, and what is asked. The five members are the set's
// live options while it has the panel; the generator's builders read them on
// every build. Only a reference-angle question lets the teacher choose how
// its angle is given: a measure is always read from a figure, a quadrant and
// a sketch always start from the written angle.
class MTrigAnglesOptionsZPC : public DeclaredFieldsPanel<MTrigAnglesOptionsZPC, MTrigAnglesOptionValues>
{
    Q_OBJECT

public:
    explicit MTrigAnglesOptionsZPC(QWidget* parent = nullptr);

    // Object names of the radio buttons of each group, in index order.
    static const std::array<const char*, kUnitsCount>& unitsControlNames();
    static const std::array<const char*, kGivenCount>& givenControlNames();
    static const std::array<const char*, kKindCount>& kindControlNames();

    // Builds the Qt form on a panel and sets its texts.
    static void setupUi(QWidget* panel);
    static void retranslateUi(QWidget* panel);

    // Easy, medium and hard; each sets every option but the answer format.
    static const std::array<MTrigAnglesOptionValues, 3> kPresets;

public Q_SLOTS:
    void optionsChanged() override;

private:
    static void buildOvForm(OvForm& form);
    // The Given group follows the kind asked.
    void applyGivenRule();
};
