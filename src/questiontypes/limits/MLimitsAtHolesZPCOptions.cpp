#include "questiontypes/limits/MLimitsAtHolesZPCOptions.h"

#include "catalog/MFormHooks.h"
#include "model/MDataExchange.h"
#include "model/OvForm.h"
#include "questiontypes/PanelFrame.h"
#include "questiontypes/limits/LimitPanelRecords.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QMetaObject>
#include <QVBoxLayout>

namespace lhpanel {

using PanelOptions = MLimitsAtHolesZPCOptions;
using Values = MLimitsAtHolesZPCOptionValues;

const char* const kContext = "MLimitsAtHolesZPCOptions";
const char* const kTitle = "Limits at Removable Discontinuities";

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
    {"IDC_CHECK_FUNCTION2", "Provide a graph of the function", &Values::m_bFunctionGraph},
}};
// The kinds with a control, in the panel's order.
const std::array<BoxRow, 5> kKindBoxes = {{
    {"IDC_CHECK_PIECEWISE", "Piecewise", &Values::m_bPiecewise},
    {"IDC_CHECK_QUOTIENT_FACTOR", "Rational", &Values::m_bQuotientFactor},
    {"IDC_CHECK_QUOTIENT_MULTIPLY", "Complex fraction", &Values::m_bQuotientMultiply},
    {"IDC_CHECK_QUOTIENT_RATIONALIZE", "Quotient with radicals", &Values::m_bQuotientRationalize},
    {"IDC_CHECK_TRIG_EASY", "Trigonometric", &Values::m_bTrigEasy},
}};
// The same boxes in the order of the data exchange.
const std::array<const BoxRow*, 5> kExchangedKinds = {&kKindBoxes[0], &kKindBoxes[1], &kKindBoxes[3], &kKindBoxes[2],
                                                       &kKindBoxes[4]};
// The kinds each preset asks for, in the order of kKindBoxes.
const std::array<std::array<int, 5>, 3> kPresetKinds = {{
    {0, 1, 0, 0, 0},
    {0, 0, 1, 1, 0},
    {0, 0, 0, 0, 1},
}};

void applyPreset(Values& panel, size_t preset)
{
    panel.m_strCoefficientLimit = CString("5");
    panel.m_bHalfPoints = 0;
    panel.m_bTrigHashSignature = 0;
    panel.m_bTrigMedium = 0;
    panel.m_bTrigHard = 0;
    for (size_t i = 0; i < kKindBoxes.size(); ++i)
        panel.*kKindBoxes[i].member = kPresetKinds[preset][i];
}

} // namespace lhpanel

std::array<int*, MLimitsAtHolesZPCOptionValues::kIntCount> MLimitsAtHolesZPCOptionValues::intMembers()
{
    return {&m_bMultipleChoice,     &m_nReserved,         &m_bHalfPoints, &m_bTrigHashSignature, &m_bBlankGraph,
            &m_bPiecewise,          &m_bQuotientFactor,   &m_bQuotientRationalize, &m_bQuotientMultiply,
            &m_bTrigEasy,           &m_bTrigMedium,       &m_bTrigHard,   &m_bFunctionGraph};
}

std::array<const int*, MLimitsAtHolesZPCOptionValues::kIntCount> MLimitsAtHolesZPCOptionValues::intMembers() const
{
    return limitrecords::readOnlyInts(*this);
}

bool MLimitsAtHolesZPCOptionValues::operator==(const MLimitsAtHolesZPCOptionValues& other) const
{
    return limitrecords::sameRecord(*this, other);
}

MLimitsAtHolesZPCOptions::MLimitsAtHolesZPCOptions(QWidget* parent)
    : MQueryOptions(parent)
{
    using namespace lhpanel;
    m_strCoefficientLimit = CString::fromQString(tr_("5"));
    makeForm(this, &buildOvForm);
    setupStandardWidgets();
}

MLimitsAtHolesZPCOptions::~MLimitsAtHolesZPCOptions() = default;

void MLimitsAtHolesZPCOptions::buildOvForm(OvForm& form)
{
    using namespace lhpanel;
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

void MLimitsAtHolesZPCOptions::setupUi(QWidget* panel)
{
    using namespace lhpanel;
    const panelframe::Panes frame = panelframe::setupFrame(panel, kContext, QSize(900, 440));

    auto* options = named(new QGroupBox(panel), "groupBox_Options");
    auto* optionsLayout = named(new QVBoxLayout(options), "verticalLayout_options");
    for (const BoxRow& row : kGraphBoxes)
        optionsLayout->addWidget(named(new QCheckBox(options), row.name));
    frame.left->addWidget(options);

    auto* complexity = named(new QGroupBox(panel), "groupBox_Complexity");
    auto* column = named(new QVBoxLayout(complexity), "verticalLayout_complexity");
    for (const BoxRow& row : kKindBoxes)
        column->addWidget(named(new QCheckBox(complexity), row.name));
    frame.left->addWidget(complexity);
    panelframe::setupRightPane(panel, frame, QSize(450, 380));

    retranslateUi(panel);
    QMetaObject::connectSlotsByName(panel);
}

void MLimitsAtHolesZPCOptions::retranslateUi(QWidget* panel)
{
    using namespace lhpanel;
    panelframe::retranslateFrame(panel, kContext, kTitle);
    panelframe::setText(panel, "groupBox_Options", tr_("Options"));
    panelframe::setText(panel, "groupBox_Complexity", tr_("Complexity"));
    for (const BoxRow& row : kGraphBoxes)
        panelframe::setText(panel, row.name, tr_(row.text));
    for (const BoxRow& row : kKindBoxes)
        panelframe::setText(panel, row.name, tr_(row.text));
}

void MLimitsAtHolesZPCOptions::exchangeData(MDataExchange& dx)
{
    using namespace lhpanel;
    MQueryOptions::exchangeData(dx);
    exchangeTextInt(dx, record("quantity"), m_quantity);
    exchangeRadioIndex(dx, record("freeResponse"), m_bMultipleChoice);
    for (const BoxRow& row : kGraphBoxes)
        exchangeCheckInt(dx, record(row.name), this->*row.member);
    for (const BoxRow* row : kExchangedKinds)
        exchangeCheckInt(dx, record(row->name), this->*row->member);
}

void MLimitsAtHolesZPCOptions::optionsChanged()
{
    using namespace lhpanel;
    updateData(true);
    bool anyKind = false;
    for (const BoxRow& row : kKindBoxes)
        anyKind = anyKind || this->*row.member != 0;
    if (!anyKind)
        record("IDC_CHECK_QUOTIENT_FACTOR")->setChecked(true);
    limitrecords::applyFunctionGraphRule(record("IDC_CHECK_FUNCTION2"), m_bBlankGraph);
    updateData(true);
    updateExamples();
}

void MLimitsAtHolesZPCOptions::setEasyOptions()
{
    lhpanel::applyPreset(*this, 0);
}

void MLimitsAtHolesZPCOptions::setMediumOptions()
{
    lhpanel::applyPreset(*this, 1);
}

void MLimitsAtHolesZPCOptions::setHardOptions()
{
    lhpanel::applyPreset(*this, 2);
}
