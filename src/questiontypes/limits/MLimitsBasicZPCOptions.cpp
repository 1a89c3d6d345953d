#include "questiontypes/limits/MLimitsBasicZPCOptions.h"

#include "catalog/MFormHooks.h"
#include "model/MDataExchange.h"
#include "model/OvForm.h"
#include "questiontypes/PanelFrame.h"
#include "questiontypes/limits/LimitPanelRecords.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QMetaObject>
#include <QVBoxLayout>

namespace lbpanel {

using PanelOptions = MLimitsBasicZPCOptions;
using Values = MLimitsBasicZPCOptionValues;

const char* const kContext = "MLimitsBasicZPCOptions";
const char* const kTitle = "Limits by Direct Evaluation";

QString tr_(const char* text)
{
    return QCoreApplication::translate(kContext, text);
}

const MFormHooksSetter kHooksSetter(kContext, panelframe::formHooks<PanelOptions>(),
                                    &panelframe::createQtForm<PanelOptions>, &freeQtFormObject);

using panelframe::named;

struct BoxRow
{
    const char* name;
    const char* text;
    int Values::*member;
};
const std::array<BoxRow, 2> kGraphBoxes = {{
    {"IDC_CHECK_GRAPH", "Provide a blank graph", &Values::m_bBlankGraph},
    {"IDC_CHECK_FUNCTION", "Provide a graph of the function", &Values::m_bFunctionGraph},
}};
// The kinds in their order of drawing; the first three make the left
// column of the panel.
const std::array<BoxRow, 6> kKindBoxes = {{
    {"checkBoxConstant", "Constant", &Values::m_bConstant},
    {"IDC_CHECK_LINEAR", "Linear", &Values::m_bLinear},
    {"IDC_CHECK_POLYNOMIAL", "Quadratic or cubic", &Values::m_bPolynomial},
    {"IDC_CHECK_COMPOSITE", "Radical", &Values::m_bComposite},
    {"IDC_CHECK_QUOTIENT_DIRECT", "Rational", &Values::m_bQuotientDirect},
    {"IDC_CHECK_TRIG", "Trigonometric", &Values::m_bTrig},
}};
// The kinds each preset asks for, in the order of kKindBoxes.
const std::array<std::array<int, 6>, 3> kPresetKinds = {{
    {1, 1, 0, 0, 0, 0},
    {0, 0, 1, 1, 0, 0},
    {0, 0, 0, 0, 1, 1},
}};

void applyPreset(Values& panel, size_t preset)
{
    panel.m_strCoefficientLimit = CString("5");
    panel.m_bHalfPoints = 0;
    for (size_t i = 0; i < kKindBoxes.size(); ++i)
        panel.*kKindBoxes[i].member = kPresetKinds[preset][i];
}

} // namespace lbpanel

std::array<int*, MLimitsBasicZPCOptionValues::kIntCount> MLimitsBasicZPCOptionValues::intMembers()
{
    return {&m_bMultipleChoice, &m_nReserved,  &m_bHalfPoints,     &m_bBlankGraph, &m_bConstant,    &m_bLinear,
            &m_bPolynomial,     &m_bComposite, &m_bQuotientDirect, &m_bTrig,       &m_bFunctionGraph};
}

std::array<const int*, MLimitsBasicZPCOptionValues::kIntCount> MLimitsBasicZPCOptionValues::intMembers() const
{
    return limitrecords::readOnlyInts(*this);
}

bool MLimitsBasicZPCOptionValues::operator==(const MLimitsBasicZPCOptionValues& other) const
{
    return limitrecords::sameRecord(*this, other);
}

MLimitsBasicZPCOptions::MLimitsBasicZPCOptions(QWidget* parent)
    : MQueryOptions(parent)
{
    using namespace lbpanel;
    m_strCoefficientLimit = CString::fromQString(tr_("5"));
    makeForm(this, &buildOvForm);
    setupStandardWidgets();
}

MLimitsBasicZPCOptions::~MLimitsBasicZPCOptions() = default;

void MLimitsBasicZPCOptions::buildOvForm(OvForm& form)
{
    using namespace lbpanel;
    using panelframe::addOvChild;
    const panelframe::OvPanes frame = panelframe::buildOvFrame(form, kContext, kTitle);
    OvWidget* options = addOvChild(frame.left, new OvGroupBox(QStringLiteral("groupBox_Options")), tr_("Options"));
    for (const BoxRow& row : kGraphBoxes)
        addOvChild(options, new OvCheckBox(QLatin1String(row.name)), tr_(row.text));
    OvWidget* complexity =
        addOvChild(frame.left, new OvGroupBox(QStringLiteral("groupBox_Complexity")), tr_("Complexity"));
    for (const BoxRow& row : kKindBoxes)
        addOvChild(complexity, new OvCheckBox(QLatin1String(row.name)), tr_(row.text));
    panelframe::buildOvRightPane(frame);
}

void MLimitsBasicZPCOptions::setupUi(QWidget* panel)
{
    using namespace lbpanel;
    const panelframe::Panes frame = panelframe::setupFrame(panel, kContext, QSize(900, 420));

    auto* options = named(new QGroupBox(panel), "groupBox_Options");
    auto* optionsLayout = named(new QVBoxLayout(options), "verticalLayout_options");
    for (const BoxRow& row : kGraphBoxes)
        optionsLayout->addWidget(named(new QCheckBox(options), row.name));
    frame.left->addWidget(options);

    auto* complexity = named(new QGroupBox(panel), "groupBox_Complexity");
    auto* grid = named(new QGridLayout(complexity), "gridLayout_complexity");
    for (size_t i = 0; i < kKindBoxes.size(); ++i)
        grid->addWidget(named(new QCheckBox(complexity), kKindBoxes[i].name), int(i % 3), int(i / 3));
    frame.left->addWidget(complexity);
    panelframe::setupRightPane(panel, frame, QSize(450, 360));

    retranslateUi(panel);
    QMetaObject::connectSlotsByName(panel);
}

void MLimitsBasicZPCOptions::retranslateUi(QWidget* panel)
{
    using namespace lbpanel;
    panelframe::retranslateFrame(panel, kContext, kTitle);
    panelframe::setText(panel, "groupBox_Options", tr_("Options"));
    panelframe::setText(panel, "groupBox_Complexity", tr_("Complexity"));
    for (const BoxRow& row : kGraphBoxes)
        panelframe::setText(panel, row.name, tr_(row.text));
    for (const BoxRow& row : kKindBoxes)
        panelframe::setText(panel, row.name, tr_(row.text));
}

void MLimitsBasicZPCOptions::exchangeData(MDataExchange& dx)
{
    using namespace lbpanel;
    MQueryOptions::exchangeData(dx);
    exchangeTextInt(dx, record("quantity"), m_quantity);
    exchangeRadioIndex(dx, record("freeResponse"), m_bMultipleChoice);
    for (const BoxRow& row : kGraphBoxes)
        exchangeCheckInt(dx, record(row.name), this->*row.member);
    for (const BoxRow& row : kKindBoxes)
        exchangeCheckInt(dx, record(row.name), this->*row.member);
}

void MLimitsBasicZPCOptions::optionsChanged()
{
    using namespace lbpanel;
    updateData(true);
    bool anyKind = false;
    for (const BoxRow& row : kKindBoxes)
        anyKind = anyKind || this->*row.member != 0;
    if (!anyKind) {
        m_bPolynomial = 1;
        record("IDC_CHECK_POLYNOMIAL")->setChecked(true);
    }
    updateData(true);
    limitrecords::applyFunctionGraphRule(record("IDC_CHECK_FUNCTION"), m_bBlankGraph);
    updateData(true);
    updateExamples();
}

void MLimitsBasicZPCOptions::setEasyOptions()
{
    lbpanel::applyPreset(*this, 0);
}

void MLimitsBasicZPCOptions::setMediumOptions()
{
    lbpanel::applyPreset(*this, 1);
}

void MLimitsBasicZPCOptions::setHardOptions()
{
    lbpanel::applyPreset(*this, 2);
}
