/*
 * Declares how the options of the logarithm graphs are stored and shown, and builds their panel.
 * One set of tables feeds both form builders, buildOvForm for the OvForm records and setupUi for
 * the Qt widgets, so object names and button order agree between them. kFields ties each option to
 * a control by the same names. When a control changes, optionsChanged lets updateControls clear
 * the options that do not apply and then refreshes the examples.
 */
#include "questiontypes/explog/MGraphLogsZPCOptions.h"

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
#include <QVBoxLayout>

#include <utility>

namespace glogPanel {

using GraphLogsPanel = MGraphLogsZPCOptions;

// Serves both as the translation context and as the name the form hooks are registered under.
// Translations are looked up by this exact text, so changing it would lose them.
const char* const kGraphLogsContext = "MGraphLogsZPCOptions";
const char* const kGraphLogsTitle = "Graphs of Logarithmic Functions";

// Qt returns the source text itself when no translation is found, so the English wording doubles
// as the fallback.
QString graphLogsTr(const char* text)
{
    return QCoreApplication::translate(kGraphLogsContext, text);
}

// Nothing refers to this object by name: its constructor does the work during static
// initialisation, passing on the hooks, the function that creates the Qt form and the one that
// frees it.
const MFormHooksSetter kGraphLogsHooksSetter(kGraphLogsContext, panelframe::formHooks<GraphLogsPanel>(),
                                             &panelframe::createQtForm<GraphLogsPanel>, &freeQtFormObject);

// The check boxes: object name and text.
struct GraphLogsCheck
{
    const char* name;
    const char* text;
};
const std::array<GraphLogsCheck, 3> kGraphLogsChecks = {{
    {"IDC_PROVIDEGRAPH", "Provide a blank graph"},
    {"IDC_USECOEF", "Always use coefficients of x"},
    {"IDC_FRACTIONALBASES", "Include fractional bases"},
}};
// Positions in kGraphLogsChecks, used by updateControls to find its two boxes. Reordering the
// table means changing these as well; the compiler would not notice a mismatch.
constexpr size_t kProvideGraphCheck = 0;
constexpr size_t kFractionalBasesCheck = 2;

// The radio groups: group name, group box and title, and the buttons (name,
// text) in the order of their values.
struct GraphLogsRadioGroup
{
    const char* group;
    const char* box;
    const char* title;
    // Sized for the longest group. Shorter ones are padded with null pairs, and loops must stop at
    // count, since a null name or text is not meant to reach a widget.
    std::array<std::pair<const char*, const char*>, 4> buttons;
    int count;
};
// The position of a button is the value its option takes: "10 or e" stands third and so means 2.
// The first button of each group is the one kFields names for the whole group, so moving another
// button to the front means changing the name there too.
const std::array<GraphLogsRadioGroup, 3> kGraphLogsRadios = {{
    {"buttonGroup1",
     "groupBox_Base",
     "Base",
     {{{"IDC_BASE10", "10"}, {"IDC_BASEE", "e"}, {"IDC_BASE10ORE", "10 or e"}, {"IDC_ANY", "Any base"}}},
     4},
    {"buttonGroup2",
     "groupBox_Notation",
     "Notation",
     {{{"IDC_YNOTATION", "y = ..."}, {"IDC_FUNCTIONNOTATION2", "f(x) = ..."}, {nullptr, nullptr}, {nullptr, nullptr}}},
     2},
    {"buttonGroup3",
     "groupBox_Complexity",
     "Complexity",
     {{{"IDC_GRAPH", "Graph"}, {"IDC_DOMAINRANGE", "State the domain and range"}, {"IDC_BOTH", "Both"}, {nullptr, nullptr}}},
     3},
}};
constexpr size_t kBaseRadios = 0;
constexpr size_t kNotationRadios = 1;
constexpr size_t kComplexityRadios = 2;

} // namespace glogPanel

using optionfields::Shown;
// Each row gives the member, its lowest and highest value, the control and how the control shows
// it. A radio row names just the first button of its group; the upper limits for base and
// complexity follow from the counts, so a new value widens the range by itself.
constexpr optionfields::Table<MGraphLogsZPCOptionValues, MGraphLogsZPCOptionValues::kOptionCount>
    MGraphLogsZPCOptionValues::kFields = {{
    {&MGraphLogsZPCOptionValues::multipleChoice, 0, 1, "freeResponse", Shown::RadioIndex},
    {&MGraphLogsZPCOptionValues::base, 0, kBaseCount - 1, "IDC_BASE10", Shown::RadioIndex},
    {&MGraphLogsZPCOptionValues::notation, 0, 1, "IDC_YNOTATION", Shown::RadioIndex},
    {&MGraphLogsZPCOptionValues::provideGraph, 0, 1, "IDC_PROVIDEGRAPH", Shown::CheckInt},
    {&MGraphLogsZPCOptionValues::useCoefficients, 0, 1, "IDC_USECOEF", Shown::CheckInt},
    {&MGraphLogsZPCOptionValues::fractionalBases, 0, 1, "IDC_FRACTIONALBASES", Shown::CheckInt},
    {&MGraphLogsZPCOptionValues::complexity, 0, kComplexityCount - 1, "IDC_GRAPH", Shown::RadioIndex},
}};
// A malformed table stops the build here instead of failing when the panel opens.
static_assert(optionfields::wellFormed(MGraphLogsZPCOptionValues::kFields));

MGraphLogsZPCOptions::MGraphLogsZPCOptions(QWidget* parent)
    : DeclaredFieldsPanel(parent)
{
    makeForm(this, &buildOvForm);
    setupStandardWidgets();
}

// multipleChoice is not listed and so takes its default member value. The combinations agree with
// updateControls: fractional bases are on only with any base, and a blank graph goes with presets
// that ask for a sketch. The last two differ only in the coefficients.
const std::array<MGraphLogsZPCOptionValues, 3> MGraphLogsZPCOptions::kPresets = {{
    {.base = Common, .notation = 0, .provideGraph = 1, .useCoefficients = 0, .fractionalBases = 0, .complexity = Graph},
    {.base = AnyBase, .notation = 0, .provideGraph = 1, .useCoefficients = 0, .fractionalBases = 1, .complexity = Both},
    {.base = AnyBase, .notation = 0, .provideGraph = 1, .useCoefficients = 1, .fractionalBases = 1, .complexity = Both},
}};

// Lays out the same tree as setupUi: the base group on the left, notation and check boxes in a
// second column, and complexity below the options box. A control added to one builder is needed in
// the other under the same name.
void MGraphLogsZPCOptions::buildOvForm(OvForm& form)
{
    using panelframe::addOvChild;
    using panelframe::addOvRadio;
    const panelframe::OvPanes frame = panelframe::buildOvFrame(form, glogPanel::kGraphLogsContext, glogPanel::kGraphLogsTitle);
    const auto radios = [&form](OvWidget* parent, const glogPanel::GraphLogsRadioGroup& group) {
        OvWidget* box = addOvChild(parent, new OvGroupBox(QLatin1String(group.box)), glogPanel::graphLogsTr(group.title));
        for (int i = 0; i < group.count; ++i) {
            const auto& [name, text] = group.buttons[size_t(i)];
            OvWidget* button = addOvRadio(form, box, name, group.group, glogPanel::graphLogsTr(text));
            // Exactly one button per group starts checked, the one for value 0, as in setupUi.
            button->m_checked = i == 0;
        }
        return box;
    };

    OvWidget* options =
        addOvChild(frame.left, new OvGroupBox(QStringLiteral("groupBox_Options")), glogPanel::graphLogsTr("Options"));
    OvWidget* columns = options->addChild(new OvWidget(OvWidget::HorizontalLayout, QStringLiteral("horizontalLayout")));
    radios(columns, glogPanel::kGraphLogsRadios[glogPanel::kBaseRadios]);
    OvWidget* second = columns->addChild(new OvWidget(OvWidget::VerticalLayout, QStringLiteral("verticalLayout_2")));
    radios(second, glogPanel::kGraphLogsRadios[glogPanel::kNotationRadios]);
    for (const glogPanel::GraphLogsCheck& check : glogPanel::kGraphLogsChecks)
        addOvChild(second, new OvCheckBox(QLatin1String(check.name)), glogPanel::graphLogsTr(check.text));
    radios(frame.left, glogPanel::kGraphLogsRadios[glogPanel::kComplexityRadios]);
    panelframe::buildOvRightPane(frame);
}

// Creates the widgets without texts and names each one, because retranslateUi and
// connectSlotsByName both find them by object name. Those two calls therefore come after the last
// widget is made.
void MGraphLogsZPCOptions::setupUi(QWidget* panel)
{
    using panelframe::named;
    const panelframe::Panes frame = panelframe::setupFrame(panel, glogPanel::kGraphLogsContext, QSize(897, 617));
    const auto radios = [panel](QWidget* parent, QBoxLayout* into, const glogPanel::GraphLogsRadioGroup& group,
                                const char* layoutName) {
        auto* box = named(new QGroupBox(parent), group.box);
        auto* layout = named(new QVBoxLayout(box), layoutName);
        auto* buttons = named(new QButtonGroup(panel), group.group);
        for (int i = 0; i < group.count; ++i) {
            auto* button = named(new QRadioButton(box), group.buttons[size_t(i)].first);
            // No id is given, so Qt assigns negative ones (-2, -3 and so on). The option value is
            // the button's position in the group, not its id.
            buttons->addButton(button);
            layout->addWidget(button);
        }
        buttons->buttons().first()->setChecked(true);
        into->addWidget(box);
    };

    auto* options = named(new QGroupBox(panel), "groupBox_Options");
    auto* columns = named(new QHBoxLayout(options), "horizontalLayout");
    columns->setSpacing(24);
    radios(options, columns, glogPanel::kGraphLogsRadios[glogPanel::kBaseRadios], "verticalLayout_Base");
    // Made without a parent; addLayout further down hands it to columns, which then owns it. The
    // widgets put into it already have the options box as parent.
    auto* second = named(new QVBoxLayout, "verticalLayout_2");
    second->setSpacing(6);
    radios(options, second, glogPanel::kGraphLogsRadios[glogPanel::kNotationRadios], "verticalLayout_Notation");
    for (const glogPanel::GraphLogsCheck& check : glogPanel::kGraphLogsChecks)
        second->addWidget(named(new QCheckBox(options), check.name));
    // Takes up the spare height, so the notation group and check boxes stay at the top beside the
    // taller base group.
    second->addStretch();
    columns->addLayout(second);
    frame.left->addWidget(options);
    radios(panel, frame.left, glogPanel::kGraphLogsRadios[glogPanel::kComplexityRadios], "verticalLayout_Complexity");
    panelframe::setupRightPane(panel, frame, QSize(450, 550));

    retranslateUi(panel);
    QMetaObject::connectSlotsByName(panel);
}

// Touches texts only, so it can run again after a change of language without disturbing what is
// checked. The loop stops at count and so skips the null padding of the shorter groups.
void MGraphLogsZPCOptions::retranslateUi(QWidget* panel)
{
    panelframe::retranslateFrame(panel, glogPanel::kGraphLogsContext, glogPanel::kGraphLogsTitle);
    panelframe::setText(panel, "groupBox_Options", glogPanel::graphLogsTr("Options"));
    for (const glogPanel::GraphLogsCheck& check : glogPanel::kGraphLogsChecks)
        panelframe::setText(panel, check.name, glogPanel::graphLogsTr(check.text));
    for (const glogPanel::GraphLogsRadioGroup& group : glogPanel::kGraphLogsRadios) {
        panelframe::setText(panel, group.box, glogPanel::graphLogsTr(group.title));
        for (int i = 0; i < group.count; ++i)
            panelframe::setText(panel, group.buttons[size_t(i)].first,
                                glogPanel::graphLogsTr(group.buttons[size_t(i)].second));
    }
}

// Starts by reading the controls into the fields, since the decisions below must rest on what the
// user has just chosen.
void MGraphLogsZPCOptions::updateControls()
{
    updateData(true);
    OvWidget* graph = record(glogPanel::kGraphLogsChecks[glogPanel::kProvideGraphCheck].name);
    OvWidget* fractional = record(glogPanel::kGraphLogsChecks[glogPanel::kFractionalBasesCheck].name);
    const bool statementsOnly = complexity == DomainAndRange;
    // A question that asks for statements only has no graph to provide. Field and box are cleared
    // together so that they agree, and the box is greyed out.
    if (statementsOnly) {
        provideGraph = 0;
        graph->setChecked(false);
    }
    graph->setEnabled(!statementsOnly);
    const bool anyBase = base == AnyBase;
    // Unit fractions are drawn only under "Any base". Going from there to "10 or e" clears and
    // greys out the box; going back enables it again but leaves it unchecked, as the earlier
    // choice is not remembered.
    if (!anyBase) {
        fractionalBases = 0;
        fractional->setChecked(false);
    }
    fractional->setEnabled(anyBase);
    // Reads the cleared boxes back.
    updateData(true);
}

// The controls are settled first, so the examples are made from options that already fit together.
void MGraphLogsZPCOptions::optionsChanged()
{
    updateControls();
    updateExamples();
}
