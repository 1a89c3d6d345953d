#include "questiontypes/limits/MLimitsAtVerticalAsymptotesZPCOptions.h"

#include "catalog/MFormHooks.h"
#include "model/MDataExchange.h"
#include "model/OvForm.h"
#include "questiontypes/limits/DiscontinuityLimitPanel.h"
#include "questiontypes/limits/LimitPanelRecords.h"

#include <QCoreApplication>

namespace lvapanel {

using PanelOptions = MLimitsAtVerticalAsymptotesZPCOptions;
using Values = MLimitsAtVerticalAsymptotesZPCOptionValues;
using panelframe::Control;

const char* const kContext = "MLimitsAtVerticalAsymptotesZPCOptions";
const char* const kTitle = "Limits at Essential Discontinuities";

const MFormHooksSetter kHooksSetter(kContext, panelframe::formHooks<PanelOptions>(),
                                    &panelframe::createQtForm<PanelOptions>, &freeQtFormObject);

const Control kFunctionBoxes[] = {
    {"IDC_CHECK_RATIONAL", "Rational"},
    {"IDC_CHECK_TRIG", "Trigonometric"},
};
const Control kSideRadios[] = {
    {"IDC_RADIO_ONE_SIDED", "One-sided limit"},
    {"IDC_RADIO_TWO_SIDED", "Two-sided limit"},
    {"IDC_RADIO_ONE_OR_TWO_SIDED", "Either"},
};
const Control kDistractorRadios[] = {
    {"IDC_RADIO_NONE", "Essential Discontinuities (Limits don't exist)"},
    {"IDC_RADIO_ALL", "Distractors (Limits exist)"},
    {"IDC_RADIO_SOME", "Either"},
};

const discontinuitylimitpanel::Layout kLayout{kContext,       kTitle,            kFunctionBoxes, kSideRadios,
                                              "buttonGroup11", kDistractorRadios, "buttonGroup12", 5, 5};

// The presets: sides, distractors and the function kinds; each also brings
// the hidden coefficient limit and half points back to theirs.
struct Preset
{
    int sides;
    int distractors;
    int rational;
    int trigonometric;
};
constexpr Preset kEasy{Values::OneSided, Values::AsymptotesOnly, 1, 0};
constexpr Preset kMedium{Values::EitherSides, Values::EitherPoints, 1, 0};
constexpr Preset kHard{Values::EitherSides, Values::EitherPoints, 1, 1};

void applyPreset(Values& panel, const Preset& preset)
{
    const Values defaults;
    panel.m_strCoefficientLimit = defaults.m_strCoefficientLimit;
    panel.m_bHalfPoints = 0;
    panel.m_nSides = preset.sides;
    panel.m_nDistractors = preset.distractors;
    panel.m_bRational = preset.rational;
    panel.m_bTrigonometric = preset.trigonometric;
}

} // namespace lvapanel

std::array<int*, MLimitsAtVerticalAsymptotesZPCOptionValues::kIntCount>
MLimitsAtVerticalAsymptotesZPCOptionValues::intMembers()
{
    return {&m_bMultipleChoice, &m_nReserved,    &m_bHalfPoints,    &m_bBlankGraph,   &m_nSides,
            &m_nDistractors,    &m_bRational,    &m_bTrigonometric, &m_bFunctionGraph};
}

std::array<const int*, MLimitsAtVerticalAsymptotesZPCOptionValues::kIntCount> MLimitsAtVerticalAsymptotesZPCOptionValues::intMembers() const
{
    return limitrecords::readOnlyInts(*this);
}

bool MLimitsAtVerticalAsymptotesZPCOptionValues::operator==(const MLimitsAtVerticalAsymptotesZPCOptionValues& other) const
{
    return limitrecords::sameRecord(*this, other);
}

MLimitsAtVerticalAsymptotesZPCOptions::MLimitsAtVerticalAsymptotesZPCOptions(QWidget* parent)
    : MQueryOptions(parent)
{
    using namespace lvapanel;
    m_strCoefficientLimit =
        CString::fromQString(QCoreApplication::translate("MLimitsAtVerticalAsymptotesZPCGenerator", "5"));
    makeForm(this, &buildOvForm);
    setupStandardWidgets();
}

MLimitsAtVerticalAsymptotesZPCOptions::~MLimitsAtVerticalAsymptotesZPCOptions() = default;

void MLimitsAtVerticalAsymptotesZPCOptions::buildOvForm(OvForm& form)
{
    using namespace lvapanel;
    discontinuitylimitpanel::buildOvForm(form, kLayout);
}

void MLimitsAtVerticalAsymptotesZPCOptions::setupUi(QWidget* panel)
{
    using namespace lvapanel;
    discontinuitylimitpanel::setupUi(panel, kLayout);
}

void MLimitsAtVerticalAsymptotesZPCOptions::retranslateUi(QWidget* panel)
{
    using namespace lvapanel;
    discontinuitylimitpanel::retranslateUi(panel, kLayout);
}

void MLimitsAtVerticalAsymptotesZPCOptions::exchangeData(MDataExchange& dx)
{
    using namespace lvapanel;
    MQueryOptions::exchangeData(dx);
    exchangeTextInt(dx, record("quantity"), m_quantity);
    discontinuitylimitpanel::exchangeCommon(dx, form(), kLayout,
                                            {m_bMultipleChoice, m_bBlankGraph, m_bFunctionGraph, m_nSides, m_nDistractors});
    exchangeCheckInt(dx, record("IDC_CHECK_RATIONAL"), m_bRational);
    exchangeCheckInt(dx, record("IDC_CHECK_TRIG"), m_bTrigonometric);
}

void MLimitsAtVerticalAsymptotesZPCOptions::optionsChanged()
{
    using namespace lvapanel;
    updateData(true);
    if (!m_bRational && !m_bTrigonometric)
        record("IDC_CHECK_RATIONAL")->setChecked(true);
    limitrecords::applyFunctionGraphRule(record("IDC_CHECK_FUNCTION"), m_bBlankGraph);
    updateData(true);
    updateExamples();
}

void MLimitsAtVerticalAsymptotesZPCOptions::setEasyOptions()
{
    using namespace lvapanel;
    applyPreset(*this, kEasy);
}

void MLimitsAtVerticalAsymptotesZPCOptions::setMediumOptions()
{
    using namespace lvapanel;
    applyPreset(*this, kMedium);
}

void MLimitsAtVerticalAsymptotesZPCOptions::setHardOptions()
{
    using namespace lvapanel;
    applyPreset(*this, kHard);
}
