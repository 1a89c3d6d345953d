#pragma once

#include "model/MQueryOptions.h"
#include "questiontypes/OptionFields.h"
#include "questiontypes/PanelFrame.h"

#include <array>

class OvForm;

// The options of the combinations type as a plain record, in saved order.
struct MCombinationsZPCOptionValues
{
    static constexpr int kOptionCount = 4;
    static constexpr int kKindCount = 2;

    // The fields in their saved order, with their ranges and controls.
    static const optionfields::Table<MCombinationsZPCOptionValues, kOptionCount> kFields;
    std::array<int*, kOptionCount> optionMembers() { return optionfields::members(*this, kFields); }

    // 0 free response, 1 multiple choice.
    int multipleChoice = 0;
    // The slider's position: 0..3 listing, 0..9 counting.
    int sizeIndex = 4;
    // 0 listing, 1 counting.
    int complexity = 1;
    // Counting questions may be wrapped in a sum, a multiple or a quotient.
    int andExpressions = 0;
};

// The options panel of the combinations type: the size and what is asked
// (list every selection, or count selections, perhaps inside expressions).
class MCombinationsZPCOptions : public MQueryOptions, public MCombinationsZPCOptionValues,
                                public panelframe::FormPanel<MCombinationsZPCOptions>
{
    Q_OBJECT

public:
    using Values = MCombinationsZPCOptionValues;

    explicit MCombinationsZPCOptions(QWidget* parent = nullptr);
    ~MCombinationsZPCOptions() override;

    void exchangeData(MDataExchange& dx) override;
    void setEasyOptions() override;
    void setMediumOptions() override;
    void setHardOptions() override;
    // Carries the size index to the slider range of the kind (0..3 for
    // listing, 0..9 otherwise) and sets the range and the position.
    void rescaleSlider();
    // The range of the kind alone, for a panel made for options it holds.
    void fitSliderToKind();

    static void setupUi(QWidget* panel);
    static void retranslateUi(QWidget* panel);

public Q_SLOTS:
    void optionsChanged() override;

private:
    static void buildOvForm(OvForm& form);
};
