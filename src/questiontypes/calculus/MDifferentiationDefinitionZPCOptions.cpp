/*
 * Builds the options panel for derivative-by-definition questions as Qt widgets and as form
 * records, both from the tables kNotationRadios and kKindBoxes. The same tables supply control
 * names to kFields and target fields to the presets, so their order ties together the form, the
 * enums and the stored values. kForm passes the builders and the preset writer to the base panel,
 * and the constructor starts the build. On each change optionsChanged reads the controls, makes
 * sure a kind is ticked and refreshes the examples.
 */
#include "questiontypes/calculus/MDifferentiationDefinitionZPCOptions.h"

#include "catalog/MFormHooks.h"
#include "model/MDataExchange.h"
#include "model/OvForm.h"
#include "questiontypes/PanelFrame.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMetaObject>
#include <QRadioButton>
#include <QSpacerItem>
#include <QVBoxLayout>

#include <climits>

namespace definitionpanel {

using PanelOptions = MDifferentiationDefinitionZPCOptions;
using Values = MDifferentiationDefinitionZPCOptionValues;

const char* const kContext = "MDifferentiationDefinitionZPCOptions";
const char* const kTitle = "Differentiation - Definition of the Derivative";

// Looks the text up at each call, so the tables can hold plain constants and still follow the
// translator installed at that moment.
QString tr_(const char* text)
{
    return QCoreApplication::translate(kContext, text);
}

// Constructed during static initialisation, which hands over the hooks and form functions before
// any panel exists.
const MFormHooksSetter kHooksSetter(kContext, panelframe::formHooks<PanelOptions>(),
                                    &panelframe::createQtForm<PanelOptions>, &freeQtFormObject);

using panelframe::named;

// The name identifies the control in both forms and in kFields; the text is the untranslated
// source passed to tr_.
struct Control
{
    const char* name;
    const char* text;
};

const char* const kNotationGroup = "buttonGroup14";
// The order is that of the Notation enum, because the index of the checked button is what the
// field stores: "Either" is button 2 and so Either = 2. The array is constexpr so that kFields can
// take a name from it in a constant expression.
constexpr std::array<Control, 3> kNotationRadios = {{
    {"IDC_FORMATY", "Leibniz"},
    {"IDC_FORMATFX", "Lagrange"},
    {"IDC_FORMATBOTH", "Either"},
}};

// The kind boxes in the order of the kinds and of the data exchange.
struct BoxRow
{
    const char* name;
    const char* text;
    int Values::*member;
};
constexpr const char* kLinearBox = "IDC_CHECK_LINEAR";
// A row's position matters in three places: the presets list their flags in this order, kFields
// picks names by index, and Values::Kind numbers the kinds the same way. Moving a row means moving
// its counterpart in each.
constexpr std::array<BoxRow, Values::kKindCount> kKindBoxes = {{
    {kLinearBox, "Linear", &Values::m_bLinear},
    {"IDC_CHECK_SQUARE", "Quadratic (ax\u00b2 + c)", &Values::m_bSquare},
    {"IDC_CHECK_FULL_QUADRATIC", "Quadratic (ax\u00b2 + bx + c)", &Values::m_bFullQuadratic},
    {"IDC_CHECK_ROOT", "Square root: Requires rationalizing numerator", &Values::m_bRoot},
    {"IDC_CHECK_QUOTIENT", "Rational: Requires adding expressions with unlike denominators", &Values::m_bQuotient},
}};

// What each preset writes into the kind flags; notation and answer format
// stay as they are.
using PresetRow = std::array<int, Values::kKindCount>;
constexpr PresetRow kEasy = {1, 0, 0, 0, 0};
constexpr PresetRow kMedium = {0, 1, 0, 0, 0};
constexpr PresetRow kHard = {0, 0, 1, 1, 1};
// The position is the preset level. The first two levels allow one kind each, while level 2 allows
// three, so its questions mix full quadratics, roots and quotients.
constexpr std::array<const PresetRow*, 3> kPresets = {&kEasy, &kMedium, &kHard};

// All five flags are overwritten, so earlier ticks disappear. With kMedium, i = 1 writes 1 to
// m_bSquare and the other four steps write 0.
void applyPreset(Values& panel, const PresetRow& row)
{
    for (size_t i = 0; i < kKindBoxes.size(); ++i)
        panel.*kKindBoxes[i].member = row[i];
}

// The form of the panel: its Qt widgets, their texts and its form records.
void setupUi(QWidget* panel);
void retranslateUi(QWidget* panel);
void buildOvForm(OvForm& form);

} // namespace definitionpanel

using DefinitionValues = MDifferentiationDefinitionZPCOptionValues;
using optionfields::Shown;

// The given-variable row has no control, hence the null name and Shown::Hidden, and its range
// admits every int. It still needs its place in the table, which fixes the order of the stored
// ints.
constexpr optionfields::Table<DefinitionValues, DefinitionValues::kIntCount> DefinitionValues::kFields = {{
    {&DefinitionValues::m_nQuestionType, 0, 1, "freeResponse", Shown::RadioIndex},
    {&DefinitionValues::m_nNotationFormat, DefinitionValues::Leibniz, DefinitionValues::Either,
     definitionpanel::kNotationRadios[0].name, Shown::RadioIndex},
    // Any non-zero value selects the given variable.
    {&DefinitionValues::m_bGivenVariable, INT_MIN, INT_MAX, nullptr, Shown::Hidden},
    {&DefinitionValues::m_bLinear, 0, 1, definitionpanel::kKindBoxes[0].name, Shown::CheckInt},
    {&DefinitionValues::m_bSquare, 0, 1, definitionpanel::kKindBoxes[1].name, Shown::CheckInt},
    {&DefinitionValues::m_bFullQuadratic, 0, 1, definitionpanel::kKindBoxes[2].name, Shown::CheckInt},
    {&DefinitionValues::m_bRoot, 0, 1, definitionpanel::kKindBoxes[3].name, Shown::CheckInt},
    {&DefinitionValues::m_bQuotient, 0, 1, definitionpanel::kKindBoxes[4].name, Shown::CheckInt},
}};
// A table that wellFormed rejects fails here at compile time.
static_assert(optionfields::wellFormed(DefinitionValues::kFields));

// The pointers lead into this object and are valid only while it lives. They follow the Kind enum,
// so kindFlags()[KindRoot] is the address of m_bRoot.
std::array<const int*, MDifferentiationDefinitionZPCOptionValues::kKindCount>
MDifferentiationDefinitionZPCOptionValues::kindFlags() const
{
    return {&m_bLinear, &m_bSquare, &m_bFullQuadratic, &m_bRoot, &m_bQuotient};
}

const calculuspanel::Form<MDifferentiationDefinitionZPCOptionValues> MDifferentiationDefinitionZPCOptions::kForm = {
    &definitionpanel::setupUi,
    &definitionpanel::retranslateUi,
    &definitionpanel::buildOvForm,
    [](MDifferentiationDefinitionZPCOptionValues& values, int level) {
        // The level indexes kPresets directly and has to be 0, 1 or 2; 0 leaves linear functions
        // alone.
        definitionpanel::applyPreset(values, *definitionpanel::kPresets[level]);
    },
};

MDifferentiationDefinitionZPCOptions::MDifferentiationDefinitionZPCOptions(QWidget* parent)
    : CalculusOptionsPanel(parent)
{
    // Runs in this class's constructor body, so virtual calls made during the build reach this
    // class's overrides.
    buildPanel();
}

MDifferentiationDefinitionZPCOptions::~MDifferentiationDefinitionZPCOptions() = default;

// Uses the names and texts of the Qt form. The "Linear" box must be among the records, as
// optionsChanged ticks it through record().
void definitionpanel::buildOvForm(OvForm& form)
{
    using namespace definitionpanel;
    using panelframe::addOvChild;
    using panelframe::addOvRadio;
    const panelframe::OvPanes frame = panelframe::buildOvFrame(form, kContext, kTitle);
    OvWidget* options = addOvChild(frame.left, new OvGroupBox(QStringLiteral("groupBox_Options")), tr_("Options"));
    addOvChild(options, new OvLabel(QStringLiteral("label_38")), tr_("Notation:"));
    // The form selects the first notation; the data exchange then shows
    // the field.
    for (size_t i = 0; i < kNotationRadios.size(); ++i) {
        OvWidget* radio =
            addOvRadio(form, options, kNotationRadios[i].name, kNotationGroup, tr_(kNotationRadios[i].text));
        radio->m_checked = i == 0;
    }
    OvWidget* complexity =
        addOvChild(frame.left, new OvGroupBox(QStringLiteral("groupBox_Complexity")), tr_("Complexity"));
    for (const BoxRow& row : kKindBoxes)
        addOvChild(complexity, new OvCheckBox(QLatin1String(row.name)), tr_(row.text));
    panelframe::buildOvRightPane(frame);
}

// Lays out the widgets first and leaves the texts to retranslateUi, which finds each widget by the
// name given through named().
void definitionpanel::setupUi(QWidget* panel)
{
    using namespace definitionpanel;
    const panelframe::Panes frame = panelframe::setupFrame(panel, kContext, QSize(897, 617));

    auto* options = named(new QGroupBox(panel), "groupBox_Options");
    auto* optionsLayout = named(new QVBoxLayout(options), "verticalLayout_3");
    auto* notationRow = named(new QHBoxLayout, "horizontalLayout_2");
    notationRow->addWidget(named(new QLabel(options), "label_38"));
    // The group belongs to the panel and is freed with it; the buttons themselves are children of
    // the group box.
    auto* notationGroup = named(new QButtonGroup(panel), kNotationGroup);
    for (const definitionpanel::Control& row : kNotationRadios) {
        auto* button = named(new QRadioButton(options), row.name);
        notationGroup->addButton(button);
        notationRow->addWidget(button);
    }
    // The first button is Leibniz, the same start as index 0 in buildOvForm and the default of
    // m_nNotationFormat.
    notationGroup->buttons().first()->setChecked(true);
    // The expanding spacer takes up the spare width, which keeps the label and buttons together at
    // the left.
    notationRow->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    optionsLayout->addLayout(notationRow);
    frame.left->addWidget(options);

    auto* complexity = named(new QGroupBox(panel), "groupBox_Complexity");
    auto* complexityLayout = named(new QVBoxLayout(complexity), "verticalLayout");
    for (const BoxRow& row : kKindBoxes)
        complexityLayout->addWidget(named(new QCheckBox(complexity), row.name));
    frame.left->addWidget(complexity);
    panelframe::setupRightPane(panel, frame, QSize(450, 550));

    // Everything has to be named and in place by now: texts are assigned by name, and
    // connectSlotsByName only sees children that exist when it runs.
    retranslateUi(panel);
    QMetaObject::connectSlotsByName(panel);
}

// Changes texts only, never state or layout, and reads the same tables as setupUi so that no
// control is missed.
void definitionpanel::retranslateUi(QWidget* panel)
{
    using namespace definitionpanel;
    panelframe::retranslateFrame(panel, kContext, kTitle);
    panelframe::setText(panel, "groupBox_Options", tr_("Options"));
    panelframe::setText(panel, "label_38", tr_("Notation:"));
    for (const definitionpanel::Control& row : kNotationRadios)
        panelframe::setText(panel, row.name, tr_(row.text));
    panelframe::setText(panel, "groupBox_Complexity", tr_("Complexity"));
    for (const BoxRow& row : kKindBoxes)
        panelframe::setText(panel, row.name, tr_(row.text));
}

void MDifferentiationDefinitionZPCOptions::optionsChanged()
{
    using namespace definitionpanel;
    // The test below looks at the fields, so they first have to take over what the controls show.
    updateData(true);
    // A set always has a kind to draw: clearing the last box ticks
    // "Linear" again at once.
    if (!m_bLinear && !m_bSquare && !m_bFullQuadratic && !m_bRoot && !m_bQuotient) {
        // Ticking the record does not set m_bLinear, so the controls are read again. With all five
        // flags 0, the second read makes m_bLinear 1 before the examples are rebuilt.
        record(kLinearBox)->setChecked(true);
        updateData(true);
    }
    updateExamples();
}
