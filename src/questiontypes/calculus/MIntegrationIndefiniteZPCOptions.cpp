/*
 * Builds the options panel for indefinite integrals twice, as Qt widgets and as an OvForm tree,
 * and defines the option values behind it. Both builds take their control names from the same
 * constants or literals, and the field table uses those names to tie each saved int to its
 * control. A change to a control runs optionsChanged, which reads the controls into the values,
 * corrects an empty choice of term kinds and then refreshes the examples. Presets write the values
 * directly through the form's callback.
 */
#include "questiontypes/calculus/MIntegrationIndefiniteZPCOptions.h"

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

#include <climits>

namespace integralspanel {

using PanelOptions = MIntegrationIndefiniteZPCOptions;
using Values = MIntegrationIndefiniteZPCOptionValues;

const char* const kContext = "MIntegrationIndefiniteZPCOptions";
const char* const kTitle = "Indefinite Integrals";

// Translates at the moment of the call. The static tables therefore hold the source texts, and
// retranslateUi can be run again to pick up another language.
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

const char* const kComplexityGroup = "buttonGroup19";
// The row order is the stored complexity: row 0 is OneTerm and row 3 is AnyTerms, so reordering
// the rows would change the meaning of saved sets. Each text is also the translation key,
// including the trailing space in "Two terms ".
const std::array<Control, 4> kComplexityRadios = {{
    {"IDC_RADIO_ONE_TERM", "One term"},
    {"IDC_RADIO_TWO_TERM", "Two terms "},
    {"IDC_RADIO_THREE_TERM", "Three terms"},
    {"IDC_RADIO_R_TERM", "Any"},
}};

const char* const kIntegerBox = "IDC_CHECK_POS_INT_EXP";
const char* const kRationalBox = "IDC_CHECK_FRACTIONAL_EXPONENTS";

// What each preset writes; the flags without a control and the bound go
// back to their defaults with every preset.
struct PresetRow
{
    int complexity;
    int integer;
    int rational;
};
constexpr PresetRow kEasy = {Values::OneTerm, 1, 0};
constexpr PresetRow kMedium = {Values::TwoTerms, 1, 0};
constexpr PresetRow kHard = {Values::TwoTerms, 0, 1};
// Indexed by preset level: 0 easy, 1 medium, 2 hard.
constexpr std::array<const PresetRow*, 3> kPresets = {&kEasy, &kMedium, &kHard};

// Leaves the question type and the reserved int as they were. The hard preset, for example, gives
// two terms with only the rational kind on, and clears any hidden kind that a stored set had
// switched on.
void applyPreset(Values& panel, const PresetRow& row)
{
    panel.m_strMaxValue = Values::defaultMaxValue();
    panel.m_nComplexity = row.complexity;
    panel.m_bIntegerExponents = row.integer;
    panel.m_bRationalExponents = row.rational;
    panel.m_bNegativeExponents = 0;
    panel.m_bSmallRationalExponents = 0;
    panel.m_bNegativeExponentsSimplified = 0;
    panel.m_nRewriteIntegrand = Values::RewriteNever;
}

// The form of the panel: its Qt widgets, their texts and its form records.
void setupUi(QWidget* panel);
void retranslateUi(QWidget* panel);
void buildOvForm(OvForm& form);

} // namespace integralspanel

// The bound text needs a translation call at run time, so it is set here, while the ints have
// their defaults in the class.
MIntegrationIndefiniteZPCOptionValues::MIntegrationIndefiniteZPCOptionValues()
    : m_strMaxValue(defaultMaxValue())
{
}

// The text passes through translation, so a translated version must still read as a whole number
// that the generator's optionsAreValid accepts (4 to 99).
CString MIntegrationIndefiniteZPCOptionValues::defaultMaxValue()
{
    return CString::fromQString(QCoreApplication::translate(integralspanel::kContext, "5"));
}

using IntegralValues = MIntegrationIndefiniteZPCOptionValues;
using optionfields::Shown;

// Row order is the saved order and must not change. The bound text is saved after the first row,
// outside this table. A radio row names the first button of its group and stores the index of the
// chosen one, and rows with a null name have no control. The reserved int takes the full int
// range, so no stored value is out of bounds.
const optionfields::Table<IntegralValues, IntegralValues::kIntCount> IntegralValues::kFields = {{
    {&IntegralValues::m_nQuestionType, 0, 1, "freeResponse", Shown::RadioIndex},
    {&IntegralValues::m_nComplexity, 0, 3, "IDC_RADIO_ONE_TERM", Shown::RadioIndex},
    {&IntegralValues::m_nReserved, INT_MIN, INT_MAX, nullptr, Shown::Hidden},
    {&IntegralValues::m_bIntegerExponents, 0, 1, "IDC_CHECK_POS_INT_EXP", Shown::CheckInt},
    {&IntegralValues::m_bNegativeExponents, 0, 1, nullptr, Shown::Hidden},
    {&IntegralValues::m_bSmallRationalExponents, 0, 1, nullptr, Shown::Hidden},
    {&IntegralValues::m_bRationalExponents, 0, 1, "IDC_CHECK_FRACTIONAL_EXPONENTS", Shown::CheckInt},
    {&IntegralValues::m_bNegativeExponentsSimplified, 0, 1, nullptr, Shown::Hidden},
    {&IntegralValues::m_nRewriteIntegrand, 0, 2, nullptr, Shown::Hidden},
}};

// Surrounding spaces are ignored: " 12 " gives 12. An empty text, "5.5" or a number too large for
// int gives 0, which is below the generator's lowest bound and so is refused there.
int MIntegrationIndefiniteZPCOptionValues::maxValue() const
{
    bool ok = false;
    const int value = m_strMaxValue.toQString().trimmed().toInt(&ok);
    return ok ? value : 0;
}

bool MIntegrationIndefiniteZPCOptionValues::noKindAllowed() const
{
    return !m_bIntegerExponents && !m_bNegativeExponents && !m_bSmallRationalExponents && !m_bRationalExponents
           && !m_bNegativeExponentsSimplified;
}

const calculuspanel::Form<MIntegrationIndefiniteZPCOptionValues> MIntegrationIndefiniteZPCOptions::kForm = {
    &integralspanel::setupUi,
    &integralspanel::retranslateUi,
    &integralspanel::buildOvForm,
    [](MIntegrationIndefiniteZPCOptionValues& values, int level) {
        // The level indexes the array unchecked, so it must be 0, 1 or 2.
        integralspanel::applyPreset(values, *integralspanel::kPresets[level]);
    },
};

MIntegrationIndefiniteZPCOptions::MIntegrationIndefiniteZPCOptions(QWidget* parent)
    : CalculusOptionsPanel(parent)
{
    buildPanel();
}

MIntegrationIndefiniteZPCOptions::~MIntegrationIndefiniteZPCOptions() = default;

void integralspanel::buildOvForm(OvForm& form)
{
    using namespace integralspanel;
    using panelframe::addOvChild;
    using panelframe::addOvRadio;
    const panelframe::OvPanes frame = panelframe::buildOvFrame(form, kContext, kTitle);
    OvWidget* options = addOvChild(frame.left, new OvGroupBox(QStringLiteral("groupBoxOptions")), tr_("Options"));
    OvWidget* exponents = addOvChild(options, new OvGroupBox(QStringLiteral("groupBox")), tr_("Exponents"));
    addOvChild(exponents, new OvCheckBox(QLatin1String(kIntegerBox)), tr_("Integer"));
    addOvChild(exponents, new OvCheckBox(QLatin1String(kRationalBox)), tr_("Rational"));
    OvWidget* complexity =
        addOvChild(frame.left, new OvGroupBox(QStringLiteral("groupBox_Complexity")), tr_("Complexity"));
    for (size_t i = 0; i < kComplexityRadios.size(); ++i) {
        OvWidget* radio =
            addOvRadio(form, complexity, kComplexityRadios[i].name, kComplexityGroup, tr_(kComplexityRadios[i].text));
        // The first radio starts checked, matching the default OneTerm.
        radio->m_checked = i == 0;
    }
    panelframe::buildOvRightPane(frame);
}

void integralspanel::setupUi(QWidget* panel)
{
    using namespace integralspanel;
    const panelframe::Panes frame = panelframe::setupFrame(panel, kContext, QSize(1016, 617));

    auto* options = named(new QGroupBox(panel), "groupBoxOptions");
    auto* optionsLayout = named(new QVBoxLayout(options), "verticalLayout_3");
    auto* row = named(new QHBoxLayout, "horizontalLayout");
    auto* exponents = named(new QGroupBox(options), "groupBox");
    auto* exponentsLayout = named(new QVBoxLayout(exponents), "verticalLayout_2");
    // The boxes are created without text; retranslateUi finds them by object name and fills it in.
    exponentsLayout->addWidget(named(new QCheckBox(exponents), kIntegerBox));
    exponentsLayout->addWidget(named(new QCheckBox(exponents), kRationalBox));
    exponentsLayout->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));
    row->addWidget(exponents);
    row->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    optionsLayout->addLayout(row);
    frame.left->addWidget(options);

    auto* complexity = named(new QGroupBox(panel), "groupBox_Complexity");
    auto* complexityLayout = named(new QVBoxLayout(complexity), "verticalLayout");
    auto* complexityGroup = named(new QButtonGroup(panel), kComplexityGroup);
    for (const integralspanel::Control& radio : kComplexityRadios) {
        auto* button = named(new QRadioButton(complexity), radio.name);
        // No id is given, so Qt assigns negative ones. A button's position in the group, not its
        // id, corresponds to the complexity value.
        complexityGroup->addButton(button);
        complexityLayout->addWidget(button);
    }
    complexityGroup->buttons().first()->setChecked(true);
    frame.left->addWidget(complexity);
    panelframe::setupRightPane(panel, frame, QSize(450, 550));

    retranslateUi(panel);
    // Connects by object name, so it has to come after the child widgets exist and have been
    // named.
    QMetaObject::connectSlotsByName(panel);
}

void integralspanel::retranslateUi(QWidget* panel)
{
    using namespace integralspanel;
    panelframe::retranslateFrame(panel, kContext, kTitle);
    panelframe::setText(panel, "groupBoxOptions", tr_("Options"));
    panelframe::setText(panel, "groupBox", tr_("Exponents"));
    panelframe::setText(panel, kIntegerBox, tr_("Integer"));
    panelframe::setText(panel, kRationalBox, tr_("Rational"));
    panelframe::setText(panel, "groupBox_Complexity", tr_("Complexity"));
    for (const integralspanel::Control& radio : kComplexityRadios)
        panelframe::setText(panel, radio.name, tr_(radio.text));
}

void MIntegrationIndefiniteZPCOptions::optionsChanged()
{
    using namespace integralspanel;
    // The values must be read from the controls first, because noKindAllowed tests the fields and
    // not the boxes.
    updateData(true);
    // A set always has a kind of term to draw: clearing the last box ticks
    // "Integer" again at once.
    if (noKindAllowed()) {
        // The kinds without a control count too: with a stored negative-exponent flag on, both
        // boxes may stay clear and this step is skipped.
        record(kIntegerBox)->setChecked(true);
        // Ticking the box changes only the control; this second read carries the tick into
        // m_bIntegerExponents before the examples are made.
        updateData(true);
    }
    updateExamples();
}
