#include "questiontypes/probability/MProbabilityIndependentDependentZPCOptions.h"

#include "catalog/MFormHooks.h"
#include "model/MDataExchange.h"
#include "model/OvForm.h"
#include "questiontypes/PanelFrame.h"
#include "questiontypes/probability/EventRuleQuestions.h"

#include <QMetaObject>
#include <QVBoxLayout>

namespace independencepanel {

using Panel = MProbabilityIndependentDependentZPCOptions;

const std::array<panelframe::Control, 2> kRules = {{
    {"checkBoxMultiplication", "P(A and B) = P(A)P(B)"},
    {"checkBoxConditional", "P(A|B) = P(A)"},
}};
const std::array<panelframe::Control, 2> kExtras = {{
    {"checkBoxAllowComplement", "P(not A) = 1 - P(A)"},
    {"checkBoxAllowUnion", "P(A or B) = P(A) + P(B) - P(A and B)"},
}};
const std::array<panelframe::Control, 3> kComplexity = {{
    {"radioButtonDetermineIndependent", "Determine if two events are independent"},
    {"radioButtonFindProbabilityIndependent", "Find the missing probability for two independent events"},
    {"radioButtonFindProbabilityAny", "Find the missing probability for two dependent events"},
}};
const eventquestions::PanelTexts kTexts{"MProbabilityIndependentDependentZPCOptions",
                                        "Probability of Independent and Dependent Events",
                                        "Rules for independent events",
                                        kRules,
                                        kExtras,
                                        kComplexity};

// What a preset sets; the rest stays as it is.
struct Preset
{
    int complexity;
    int allowComplement;
    int allowUnion;
};
constexpr Preset kEasy{0, 0, 0};
constexpr Preset kMedium{1, 0, 0};
constexpr Preset kHard{2, 1, 1};

void applyPreset(Panel& panel, const Preset& preset)
{
    panel.m_nComplexity = preset.complexity;
    panel.m_bAllowComplement = preset.allowComplement;
    panel.m_bAllowUnion = preset.allowUnion;
}

const MFormHooksSetter kHooksSetter(kTexts.context, panelframe::formHooks<Panel>(), &panelframe::createQtForm<Panel>,
                                    &freeQtFormObject);

} // namespace independencepanel

namespace indpanel = independencepanel;

std::array<int*, MProbabilityIndependentDependentZPCOptionValues::kOptionCount>
MProbabilityIndependentDependentZPCOptionValues::optionMembers()
{
    return {&m_bMultipleChoice,    &m_bDecimals,        &m_bSymbols,         &m_nComplexity,
            &m_bMultiplicationRule, &m_bConditionalRule, &m_bAllowComplement, &m_bAllowUnion};
}

MProbabilityIndependentDependentZPCOptions::MProbabilityIndependentDependentZPCOptions(QWidget* parent)
    : MQueryOptions(parent)
{
    makeForm(this, &buildOvForm);
    setupStandardWidgets();
}

MProbabilityIndependentDependentZPCOptions::~MProbabilityIndependentDependentZPCOptions() = default;

void MProbabilityIndependentDependentZPCOptions::buildOvForm(OvForm& form)
{
    const panelframe::OvPanes frame = panelframe::buildOvFrame(form, indpanel::kTexts.context, indpanel::kTexts.title);
    eventquestions::buildOvOptions(form, frame.left, indpanel::kTexts);
    panelframe::buildOvRightPane(frame);
}

void MProbabilityIndependentDependentZPCOptions::setupUi(QWidget* panel)
{
    const panelframe::Panes frame = panelframe::setupFrame(panel, indpanel::kTexts.context, QSize(900, 520));
    eventquestions::setupOptions(panel, frame.left, indpanel::kTexts);
    panelframe::setupRightPane(panel, frame, QSize(420, 0));
    retranslateUi(panel);
    QMetaObject::connectSlotsByName(panel);
}

void MProbabilityIndependentDependentZPCOptions::retranslateUi(QWidget* panel)
{
    panelframe::retranslateFrame(panel, indpanel::kTexts.context, indpanel::kTexts.title);
    eventquestions::retranslateOptions(panel, indpanel::kTexts);
}

void MProbabilityIndependentDependentZPCOptions::exchangeData(MDataExchange& dx)
{
    MQueryOptions::exchangeData(dx);
    exchangeTextInt(dx, record("quantity"), m_quantity);
    exchangeRadioIndex(dx, record("freeResponse"), m_bMultipleChoice);
    exchangeRadioIndex(dx, record("radioButtonFormatFractions"), m_bDecimals);
    exchangeRadioIndex(dx, record("radioButtonNotationWords"), m_bSymbols);
    exchangeRadioIndex(dx, record(indpanel::kComplexity[0].name), m_nComplexity);
    exchangeCheckInt(dx, record("checkBoxMultiplication"), m_bMultiplicationRule);
    exchangeCheckInt(dx, record("checkBoxConditional"), m_bConditionalRule);
    exchangeCheckInt(dx, record("checkBoxAllowComplement"), m_bAllowComplement);
    exchangeCheckInt(dx, record("checkBoxAllowUnion"), m_bAllowUnion);
}

void MProbabilityIndependentDependentZPCOptions::optionsChanged()
{
    updateData(true);
    eventquestions::applyRuleBoxes(*this, indpanel::kRules, ruleMembers());
    updateData(true);
    updateExamples();
}

void MProbabilityIndependentDependentZPCOptions::setEasyOptions()
{
    indpanel::applyPreset(*this, indpanel::kEasy);
}

void MProbabilityIndependentDependentZPCOptions::setMediumOptions()
{
    indpanel::applyPreset(*this, indpanel::kMedium);
}

void MProbabilityIndependentDependentZPCOptions::setHardOptions()
{
    indpanel::applyPreset(*this, indpanel::kHard);
}
