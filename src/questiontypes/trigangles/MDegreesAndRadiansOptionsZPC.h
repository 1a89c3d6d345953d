#pragma once

#include "model/MQueryOptions.h"
#include "questiontypes/DeclaredFieldsPanel.h"
#include "questiontypes/OptionFields.h"
#include "questiontypes/PanelFrame.h"

#include <array>

class OvForm;

// The options of the degrees-and-radians type as a plain record: the fields
// its panel shows and its builders read (see MQueryOptionsRecord).
struct MDegreesAndRadiansOptionValues
{
    // Directions of the conversion (m_nConversion).
    enum Conversion {
        DegreesToRadians = 0,
        RadiansToDegrees = 1,
        Either = 2,
    };
    static constexpr int kConversionCount = 3;
    static constexpr int kOptionCount = 4;

    // The four options in their saved order, defined beside the panel's
    // controls.
    static const optionfields::Table<MDegreesAndRadiansOptionValues, kOptionCount> kFields;
    std::array<int*, kOptionCount> optionMembers() { return optionfields::members(*this, kFields); }

    // 0 free response, 1 multiple choice.
    int m_bMultipleChoice = 0;
    // One direction for the set, or either drawn for every question.
    int m_nConversion = Either;
    // Angles can be negative.
    int m_bAllowNegative = 1;
    // Angles can be beyond one turn in size (up to three turns).
    int m_bAllowLarge = 1;
};

// The options panel of the degrees-and-radians type: the direction of the
// conversion, negative angles and angles beyond one turn. The four members
// are the set's live options while it has the panel; the generator's
// builders read them on every build. No control depends on another.
class MDegreesAndRadiansOptionsZPC
    : public DeclaredFieldsPanel<MDegreesAndRadiansOptionsZPC, MDegreesAndRadiansOptionValues>
{
    Q_OBJECT

public:
    explicit MDegreesAndRadiansOptionsZPC(QWidget* parent = nullptr);

    // The object names of the three direction radio buttons, in the order of
    // the conversions.
    static const std::array<const char*, kConversionCount>& conversionControlNames();

    // Builds the Qt form on a panel and sets its texts.
    static void setupUi(QWidget* panel);
    static void retranslateUi(QWidget* panel);

    // Easy, medium and hard; each sets every option but the answer format.
    static const std::array<MDegreesAndRadiansOptionValues, 3> kPresets;

private:
    static void buildOvForm(OvForm& form);
};
