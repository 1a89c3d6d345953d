#include "questiontypes/calculus/MDifferentiationInstROCZPCOptions.h"

#include "catalog/MFormHooks.h"
#include "model/MDataExchange.h"
#include "model/OvForm.h"
#include "questiontypes/PanelFrame.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QMetaObject>
#include <QRadioButton>
#include <QSpacerItem>
#include <QVBoxLayout>

namespace instrocpanel {

using PanelOptions = MDifferentiationInstROCZPCOptions;
using Values = MDifferentiationInstROCZPCOptionValues;

const char* const kContext = "MDifferentiationInstROCZPCOptions";
const char* const kTitle = "Instantaneous Rates of Change";

QString tr_(const char* text)
{
    return QCoreApplication::translate(kContext, text);
}

const MFormHooksSetter kHooksSetter(kContext, panelframe::formHooks<PanelOptions>(),
                                    &panelframe::createQtForm<PanelOptions>, &freeQtFormObject);

using panelframe::named;

struct Control
{
    const char* name;
    const char* text;
};

// The radio groups, their buttons in index order.
const char* const kNotationGroup = "buttonGroup23";
const std::array<Control, 3> kNotationRadios = {{
    {"IDC_FORMATY", "y ="},
    {"IDC_FORMATFX", "f(x) ="},
    {"IDC_FORMATBOTH", "Either"},
}};
const char* const kComplexityGroup = "buttonGroup24";
const std::array<Control, 2> kComplexityRadios = {{
    {"IDC_RADIO_INSTANTANEOUS_RATE", "Find the instantaneous rate of change at a value"},
    {"IDC_RADIO_TANGENT", "Find the tangent line at a value"},
}};

// The check boxes: object name, text, field, in the order of the data
// exchange.
struct BoxRow
{
    const char* name;
    const char* text;
    int Values::*member;
};
const char* const kQuadraticBox = "IDC_CHECK_QUADRATIC";
const char* const kRationalBox = "IDC_CHECK_QUOTIENT";
const char* const kGraphBox = "IDC_CHECK_GRAPH";
const char* const kFunctionBox = "IDC_CHECK_FUNCTION";
const std::array<BoxRow, 4> kBoxes = {{
    {kQuadraticBox, "Quadratic", &Values::m_bQuadratic},
    {kRationalBox, "Rational", &Values::m_bQuotient},
    {kGraphBox, "Provide a blank graph", &Values::m_bBlankGraph},
    {kFunctionBox, "Provide a graph of the function", &Values::m_bGraphOfFunction},
}};
const std::array<const BoxRow*, 2> kFunctionBoxes = {&kBoxes[0], &kBoxes[1]};
const std::array<const BoxRow*, 2> kGraphBoxes = {&kBoxes[2], &kBoxes[3]};

// What each preset writes; the notation, the graph options and the
// answer format are left as they are.
struct PresetRow
{
    int quadratic;
    int rational;
    int complexity;
};
constexpr PresetRow kEasy = {1, 0, Values::InstantaneousRate};
constexpr PresetRow kMedium = {0, 1, Values::InstantaneousRate};
constexpr PresetRow kHard = {1, 1, Values::TangentLine};

void applyPreset(Values& panel, const PresetRow& row)
{
    panel.m_bQuadratic = row.quadratic;
    panel.m_bQuotient = row.rational;
    panel.m_nComplexity = row.complexity;
}

constexpr int kRowSpacing = 12;

} // namespace instrocpanel

std::array<int*, MDifferentiationInstROCZPCOptionValues::kIntCount> MDifferentiationInstROCZPCOptionValues::savedMembers()
{
    using namespace instrocpanel;
    return {&m_nQuestionType, &m_nNotationFormat, &m_nReserved,    &m_bQuadratic,
            &m_bQuotient,     &m_bBlankGraph,     &m_nComplexity, &m_bGraphOfFunction};
}

std::array<const int*, MDifferentiationInstROCZPCOptionValues::kIntCount>
MDifferentiationInstROCZPCOptionValues::savedMembers() const
{
    using namespace instrocpanel;
    auto* self = const_cast<MDifferentiationInstROCZPCOptionValues*>(this);
    const std::array<int*, kIntCount> members = self->savedMembers();
    std::array<const int*, kIntCount> result{};
    for (size_t i = 0; i < members.size(); ++i)
        result[i] = members[i];
    return result;
}

bool MDifferentiationInstROCZPCOptionValues::operator==(const MDifferentiationInstROCZPCOptionValues& other) const
{
    using namespace instrocpanel;
    const auto mine = savedMembers();
    const auto theirs = other.savedMembers();
    for (size_t i = 0; i < mine.size(); ++i) {
        if (*mine[i] != *theirs[i])
            return false;
    }
    return true;
}

MDifferentiationInstROCZPCOptions::MDifferentiationInstROCZPCOptions(QWidget* parent)
    : MQueryOptions(parent)
{
    using namespace instrocpanel;
    makeForm(this, &buildOvForm);
    setupStandardWidgets();
}

MDifferentiationInstROCZPCOptions::~MDifferentiationInstROCZPCOptions() = default;

void MDifferentiationInstROCZPCOptions::buildOvForm(OvForm& form)
{
    using namespace instrocpanel;
    using panelframe::addOvChild;
    using panelframe::addOvRadio;
    const panelframe::OvPanes frame = panelframe::buildOvFrame(form, kContext, kTitle);
    OvWidget* options = addOvChild(frame.left, new OvGroupBox(QStringLiteral("groupBox_Options")), tr_("Options"));
    OvWidget* notation = addOvChild(options, new OvGroupBox(QStringLiteral("groupBox")), tr_("Notation"));
    // The form selects the first button of each group; the data exchange
    // then shows the members.
    for (size_t i = 0; i < kNotationRadios.size(); ++i) {
        OvWidget* radio = addOvRadio(form, notation, kNotationRadios[i].name, kNotationGroup, tr_(kNotationRadios[i].text));
        radio->m_checked = i == 0;
    }
    OvWidget* functions = addOvChild(options, new OvGroupBox(QStringLiteral("groupBox_2")), tr_("Functions"));
    for (const BoxRow* row : kFunctionBoxes)
        addOvChild(functions, new OvCheckBox(QLatin1String(row->name)), tr_(row->text));
    for (const BoxRow* row : kGraphBoxes)
        addOvChild(options, new OvCheckBox(QLatin1String(row->name)), tr_(row->text));
    OvWidget* complexity =
        addOvChild(frame.left, new OvGroupBox(QStringLiteral("groupBox_Complexity")), tr_("Complexity"));
    for (size_t i = 0; i < kComplexityRadios.size(); ++i) {
        OvWidget* radio =
            addOvRadio(form, complexity, kComplexityRadios[i].name, kComplexityGroup, tr_(kComplexityRadios[i].text));
        radio->m_checked = i == 0;
    }
    panelframe::buildOvRightPane(frame);
}

void MDifferentiationInstROCZPCOptions::setupUi(QWidget* panel)
{
    using namespace instrocpanel;
    const panelframe::Panes frame = panelframe::setupFrame(panel, kContext, QSize(1016, 567));

    auto* options = named(new QGroupBox(panel), "groupBox_Options");
    auto* optionsLayout = named(new QVBoxLayout(options), "verticalLayout_4");

    // First row: the notation beside the kinds of function.
    auto* firstRow = named(new QHBoxLayout, "horizontalLayout");
    auto* notation = named(new QGroupBox(options), "groupBox");
    auto* notationLayout = named(new QVBoxLayout(notation), "verticalLayout_3");
    auto* notationGroup = named(new QButtonGroup(panel), kNotationGroup);
    for (const instrocpanel::Control& row : kNotationRadios) {
        auto* button = named(new QRadioButton(notation), row.name);
        notationGroup->addButton(button);
        notationLayout->addWidget(button);
    }
    notationGroup->buttons().first()->setChecked(true);
    firstRow->addWidget(notation);
    auto* functions = named(new QGroupBox(options), "groupBox_2");
    auto* functionsLayout = named(new QVBoxLayout(functions), "verticalLayout_2");
    for (const BoxRow* row : kFunctionBoxes)
        functionsLayout->addWidget(named(new QCheckBox(functions), row->name));
    functionsLayout->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));
    firstRow->addWidget(functions);
    optionsLayout->addLayout(firstRow);

    // Second row: the two graph options.
    auto* secondRow = named(new QHBoxLayout, "horizontalLayout_4");
    secondRow->setSpacing(kRowSpacing);
    for (const BoxRow* row : kGraphBoxes)
        secondRow->addWidget(named(new QCheckBox(options), row->name));
    secondRow->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    optionsLayout->addLayout(secondRow);
    frame.left->addWidget(options);

    auto* complexity = named(new QGroupBox(panel), "groupBox_Complexity");
    auto* complexityLayout = named(new QVBoxLayout(complexity), "verticalLayout");
    auto* complexityGroup = named(new QButtonGroup(panel), kComplexityGroup);
    for (const instrocpanel::Control& row : kComplexityRadios) {
        auto* button = named(new QRadioButton(complexity), row.name);
        complexityGroup->addButton(button);
        complexityLayout->addWidget(button);
    }
    complexityGroup->buttons().first()->setChecked(true);
    frame.left->addWidget(complexity);
    panelframe::setupRightPane(panel, frame, QSize(450, 500));

    retranslateUi(panel);
    QMetaObject::connectSlotsByName(panel);
}

void MDifferentiationInstROCZPCOptions::retranslateUi(QWidget* panel)
{
    using namespace instrocpanel;
    panelframe::retranslateFrame(panel, kContext, kTitle);
    panelframe::setText(panel, "groupBox_Options", tr_("Options"));
    panelframe::setText(panel, "groupBox", tr_("Notation"));
    panelframe::setText(panel, "groupBox_2", tr_("Functions"));
    for (const instrocpanel::Control& row : kNotationRadios)
        panelframe::setText(panel, row.name, tr_(row.text));
    for (const BoxRow& row : kBoxes)
        panelframe::setText(panel, row.name, tr_(row.text));
    panelframe::setText(panel, "groupBox_Complexity", tr_("Complexity"));
    for (const instrocpanel::Control& row : kComplexityRadios)
        panelframe::setText(panel, row.name, tr_(row.text));
}

void MDifferentiationInstROCZPCOptions::exchangeData(MDataExchange& dx)
{
    using namespace instrocpanel;
    MQueryOptions::exchangeData(dx);
    exchangeTextInt(dx, record("quantity"), m_quantity);
    exchangeRadioIndex(dx, record("freeResponse"), m_nQuestionType);
    exchangeRadioIndex(dx, record(kNotationRadios[0].name), m_nNotationFormat);
    for (const BoxRow& row : kBoxes)
        exchangeCheckInt(dx, record(row.name), this->*row.member);
    exchangeRadioIndex(dx, record(kComplexityRadios[0].name), m_nComplexity);
}

void MDifferentiationInstROCZPCOptions::optionsChanged()
{
    using namespace instrocpanel;
    updateData(true);
    OvWidget* function = record(kFunctionBox);
    if (!m_bBlankGraph) {
        function->setChecked(false);
        function->setEnabled(false);
    } else {
        function->setEnabled(true);
    }
    if (!m_bQuadratic && !m_bQuotient)
        record(kQuadraticBox)->setChecked(true);
    updateData(true);
    updateExamples();
}

void MDifferentiationInstROCZPCOptions::setEasyOptions()
{
    using namespace instrocpanel;
    applyPreset(*this, kEasy);
}

void MDifferentiationInstROCZPCOptions::setMediumOptions()
{
    using namespace instrocpanel;
    applyPreset(*this, kMedium);
}

void MDifferentiationInstROCZPCOptions::setHardOptions()
{
    using namespace instrocpanel;
    applyPreset(*this, kHard);
}
