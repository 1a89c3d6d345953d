#include "questiontypes/probability/MProbabilityMutuallyExclusiveZPCOptions.h"

#include "catalog/MFormHooks.h"
#include "model/MDataExchange.h"
#include "model/OvForm.h"
#include "questiontypes/PanelFrame.h"
#include "questiontypes/probability/EventRuleQuestions.h"

#include <QMetaObject>
#include <QVBoxLayout>

namespace mutexpanel {

using Panel = MProbabilityMutuallyExclusiveZPCOptions;

const std::array<panelframe::Control, 3> kRules = {{
    {"checkBoxAdd", "P(A or B) = P(A) + P(B)"},
    {"checkBoxAnd", "P(A and B) = 0"},
    {"checkBoxConditional", "P(A|B) = 0"},
}};
const std::array<panelframe::Control, 1> kExtras = {{
    {"checkBoxAllowComplement", "P(not A) = 1 - P(A)"},
}};
const std::array<panelframe::Control, 3> kComplexity = {{
    {"radioButtonDetermineMutex", "Determine if two events are mutually exclusive"},
    {"radioButtonFindProbabilityMutex", "Find the missing probability for two mutually exclusive events"},
    {"radioButtonFindProbabilityNonMutex", "Find the missing probability for two non-mutually exclusive events"},
}};
const eventquestions::PanelTexts kTexts{"MProbabilityMutuallyExclusiveZPCOptions",
                                        "Probability of Mutually Exclusive Events",
                                        "Rules for mutually exclusive events",
                                        kRules,
                                        kExtras,
                                        kComplexity};

// What a preset sets; the rest stays as it is.
struct Preset
{
    int complexity;
    int allowComplement;
};
constexpr Preset kEasy{0, 0};
constexpr Preset kMedium{1, 0};
constexpr Preset kHard{2, 1};

void applyPreset(Panel& panel, const Preset& preset)
{
    panel.m_nComplexity = preset.complexity;
    panel.m_bAllowComplement = preset.allowComplement;
}

const MFormHooksSetter kHooksSetter(kTexts.context, panelframe::formHooks<Panel>(), &panelframe::createQtForm<Panel>,
                                    &freeQtFormObject);

} // namespace mutexpanel

namespace mxpanel = mutexpanel;

std::array<int*, MProbabilityMutuallyExclusiveZPCOptionValues::kOptionCount>
MProbabilityMutuallyExclusiveZPCOptionValues::optionMembers()
{
    return {&m_bMultipleChoice, &m_bDecimals, &m_bSymbols,         &m_nComplexity,
            &m_bAdditionRule,   &m_bAndRule,  &m_bConditionalRule, &m_bAllowComplement};
}

MProbabilityMutuallyExclusiveZPCOptions::MProbabilityMutuallyExclusiveZPCOptions(QWidget* parent)
    : MQueryOptions(parent)
{
    makeForm(this, &buildOvForm);
    setupStandardWidgets();
}

MProbabilityMutuallyExclusiveZPCOptions::~MProbabilityMutuallyExclusiveZPCOptions() = default;

void MProbabilityMutuallyExclusiveZPCOptions::buildOvForm(OvForm& form)
{
    const panelframe::OvPanes frame = panelframe::buildOvFrame(form, mxpanel::kTexts.context, mxpanel::kTexts.title);
    eventquestions::buildOvOptions(form, frame.left, mxpanel::kTexts);
    panelframe::buildOvRightPane(frame);
}

void MProbabilityMutuallyExclusiveZPCOptions::setupUi(QWidget* panel)
{
    const panelframe::Panes frame = panelframe::setupFrame(panel, mxpanel::kTexts.context, QSize(900, 520));
    eventquestions::setupOptions(panel, frame.left, mxpanel::kTexts);
    panelframe::setupRightPane(panel, frame, QSize(420, 0));
    retranslateUi(panel);
    QMetaObject::connectSlotsByName(panel);
}

void MProbabilityMutuallyExclusiveZPCOptions::retranslateUi(QWidget* panel)
{
    panelframe::retranslateFrame(panel, mxpanel::kTexts.context, mxpanel::kTexts.title);
    eventquestions::retranslateOptions(panel, mxpanel::kTexts);
}

void MProbabilityMutuallyExclusiveZPCOptions::exchangeData(MDataExchange& dx)
{
    MQueryOptions::exchangeData(dx);
    exchangeTextInt(dx, record("quantity"), m_quantity);
    exchangeRadioIndex(dx, record("freeResponse"), m_bMultipleChoice);
    exchangeRadioIndex(dx, record("radioButtonFormatFractions"), m_bDecimals);
    exchangeRadioIndex(dx, record("radioButtonNotationWords"), m_bSymbols);
    exchangeRadioIndex(dx, record(mxpanel::kComplexity[0].name), m_nComplexity);
    exchangeCheckInt(dx, record("checkBoxAdd"), m_bAdditionRule);
    exchangeCheckInt(dx, record("checkBoxAnd"), m_bAndRule);
    exchangeCheckInt(dx, record("checkBoxConditional"), m_bConditionalRule);
    exchangeCheckInt(dx, record("checkBoxAllowComplement"), m_bAllowComplement);
}

void MProbabilityMutuallyExclusiveZPCOptions::optionsChanged()
{
    updateData(true);
    eventquestions::applyRuleBoxes(*this, mxpanel::kRules, ruleMembers());
    updateData(true);
    updateExamples();
}

void MProbabilityMutuallyExclusiveZPCOptions::setEasyOptions()
{
    mxpanel::applyPreset(*this, mxpanel::kEasy);
}

void MProbabilityMutuallyExclusiveZPCOptions::setMediumOptions()
{
    mxpanel::applyPreset(*this, mxpanel::kMedium);
}

void MProbabilityMutuallyExclusiveZPCOptions::setHardOptions()
{
    mxpanel::applyPreset(*this, mxpanel::kHard);
}
