#pragma once

#include "model/MStandardQueryOptions.h"
#include "questiontypes/OptionFields.h"
#include "questiontypes/DeclaredFieldsPanel.h"

#include <array>
#include <memory>
#include <vector>

class MQtForm;
class OvForm;
class OvWidget;

// The thirteen saved flags of the power-functions type, in their saved
// order, with their defaults: the four exponent kinds, the two graphs, and
// the seven parts asked (six properties and the sketch). The set holds them
// as its saved copy and the panel as its live one.
struct MPowerFunctionsOptionFields
{
    static constexpr int kFlagCount = 13;

    bool m_bPositiveInteger = true;
    bool m_bNegativeInteger = false;
    bool m_bPositiveRational = false;
    bool m_bNegativeRational = false;
    bool m_bProvideGraph = true;
    bool m_bProvideFunction = false;
    bool m_bConstants = false;
    bool m_bDomainRange = true;
    bool m_bIntercepts = true;
    bool m_bEndBehavior = true;
    bool m_bContinuity = true;
    bool m_bIncreaseDecrease = true;
    bool m_bSketchGraph = true;

    using Flag = bool MPowerFunctionsOptionFields::*;
    // The flags in saved order, with the object name of each one's box.
    struct Member
    {
        Flag flag;
        const char* control;
    };
    static const std::array<Member, kFlagCount>& members();
    // The seven parts a question may ask, in the order of the answer's
    // sections, the sketch last.
    static const std::array<Flag, 7>& complexityFlags();

    int complexityCount() const;
    int propertyCount() const;

    // The panel's rules, which every build relies on: the blank graph only
    // with a sketch and the graph of the function only without one; some
    // exponent kind (positive integer when none is); some part asked
    // (the power and constant when none is). Returns the flags it changed.
    std::vector<Flag> keepWorkable();

    // The saved flags in saved order, defined beside the panel's controls;
    // members() is read off it.
    static constexpr int kFieldCount = kFlagCount;
    static const optionfields::Table<MPowerFunctionsOptionFields, kFieldCount> kFields;
};

// The live options: the flags and the question-type choice.
struct MPowerFunctionsOptionValues : public virtual MStandardOptionValues, public MPowerFunctionsOptionFields
{
};

// The options panel of the power-functions type: the exponent kinds, the
// blank graph or the graph of the function, and the parts asked.
class MPowerFunctionsOptions
    : public DeclaredFieldsPanel<MPowerFunctionsOptions, MPowerFunctionsOptionValues, MStandardQueryOptions>
{
    Q_OBJECT

public:
    using Fields = MPowerFunctionsOptionFields;

    explicit MPowerFunctionsOptions(QWidget* parent = nullptr);

    // Takes the controls, applies keepWorkable to them and enables the
    // graph box that the sketch flag allows.
    void updateControlStates();

    // Builds the Qt form on a panel and sets its texts.
    static void setupUi(QWidget* panel);
    static void retranslateUi(QWidget* panel);

    // Easy, medium and hard; each sets every flag.
    static const std::array<MPowerFunctionsOptionFields, 3> kPresets;

public Q_SLOTS:
    void optionsChanged() override;

private:
    static void buildOvForm(OvForm& form);
};
