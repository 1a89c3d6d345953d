/*
 * Builds the options panel for the exponential graphing questions twice from the same tables: once
 * as a tree of OvForm records and once as Qt widgets. The object names in those tables tie
 * everything together, since the field table, both builders, the text pass and the control updates
 * find a control by its name. Option values move between the controls and the members through
 * updateData, and a change of options first settles which controls may be used and then refreshes
 * the examples. A renamed or added control therefore has to be changed in the tables and in both
 * builders together.
 */
#include "questiontypes/explog/MGraphExponentialZPCOptions.h"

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

#include <utility>

namespace gexpPanel {

using GraphExponentialPanel = MGraphExponentialZPCOptions;

// Serves both as the translation context and as the key the form hooks are registered under, so
// changing it affects the lookup of the texts as well as of the form.
const char* const kGraphExponentialContext = "MGraphExponentialZPCOptions";
const char* const kGraphExponentialTitle = "Graphing Exponential Functions";

// The tables hold plain source texts and are translated here at each call, so a text follows the
// language in force at that moment. Without a translation Qt returns the source text itself.
QString graphExponentialTr(const char* text)
{
    return QCoreApplication::translate(kGraphExponentialContext, text);
}

// Constructed during static initialization, so the hooks are registered without any call from the
// panel. The context string it uses is a constant and is ready by then.
const MFormHooksSetter kGraphExponentialHooksSetter(kGraphExponentialContext,
                                                    panelframe::formHooks<GraphExponentialPanel>(),
                                                    &panelframe::createQtForm<GraphExponentialPanel>,
                                                    &freeQtFormObject);

// The check boxes: object name and text, in saved order.
struct GraphExponentialCheck
{
    const char* name;
    const char* text;
};
// The index constants below address these rows by position, so a row inserted in the middle would
// shift them: row 5 is base e and row 6 the characteristics. The rows also run in the order of the
// last seven rows of the field table.
const std::array<GraphExponentialCheck, 7> kGraphExponentialChecks = {{
    {"IDC_PROVIDEGRAPH", "Provide a graph"},
    {"IDC_POSITIVE", "Use positive coefficients (other than 1)"},
    {"IDC_NEG", "Use negative coefficients"},
    {"IDC_SHIFTHORZ", "Include shifts left/right"},
    {"IDC_SHIFTVERT", "Include shifts up/down"},
    {"checkBoxBaseE", "Include problems with base e"},
    {"checkBoxCharacteristics",
     "Also describe its domain, intercepts, asymptotes, end behavior,\nand intervals where it is increasing or "
     "decreasing"},
}};
// The four check boxes of the left column, before the "Shifts" group.
constexpr std::array<size_t, 4> kLeftColumnChecks = {0, 1, 2, 5};
// Rows 3 and 4 sit in their own group below the left column's boxes, which is why base e, row 5,
// is shown before them although it follows them in the table.
constexpr std::array<size_t, 2> kShiftChecks = {3, 4};
constexpr size_t kCharacteristicsCheck = 6;

// The radio groups: group name, member, and the buttons (name, text).
struct GraphExponentialRadioGroup
{
    const char* group;
    const char* box;
    const char* title;
    std::array<std::pair<const char*, const char*>, 3> buttons;
    // Number of slots in use. Loops stop here, so the null pairs that pad a two-button group are
    // not read as names or texts.
    int count;
};
const std::array<GraphExponentialRadioGroup, 3> kGraphExponentialRadios = {{
    {"buttonGroup26", "groupBox_Use", "Use", {{{"IDC_GROWTH", "Growth"}, {"IDC_DECAY", "Decay"}, {"IDC_EITHER", "Either"}}}, 3},
    {"buttonGroup27", "groupBox_Notation", "Notation", {{{"IDC_YFORMAT", "y = ..."}, {"IDC_FUNCTION", "f(x) = ..."}, {nullptr, nullptr}}}, 2},
    {"buttonGroup28", "groupBox_Complexity", "Complexity",
     {{{"IDC_GRAPH", "Sketch a graph given a function"}, {"IDC_EQUATION", "Write an equation given a graph"}, {nullptr, nullptr}}},
     2},
}};
constexpr size_t kUseRadios = 0;
constexpr size_t kNotationRadios = 1;
constexpr size_t kComplexityRadios = 2;

} // namespace gexpPanel

using optionfields::Shown;
// A row gives the member, its lowest and highest value, the control and how the control shows the
// value. A radio row names the first button of its group, so that button has to stay first in the
// radio table, and the upper bound has to match the number of buttons: two notation buttons give 0
// to 1.
constexpr optionfields::Table<MGraphExponentialZPCOptionValues, MGraphExponentialZPCOptionValues::kOptionCount>
    MGraphExponentialZPCOptionValues::kFields = {{
    {&MGraphExponentialZPCOptionValues::multipleChoice, 0, 1, "freeResponse", Shown::RadioIndex},
    {&MGraphExponentialZPCOptionValues::growthDecay, 0, kGrowthDecayCount - 1, "IDC_GROWTH", Shown::RadioIndex},
    {&MGraphExponentialZPCOptionValues::notation, 0, 1, "IDC_YFORMAT", Shown::RadioIndex},
    {&MGraphExponentialZPCOptionValues::complexity, 0, 1, "IDC_GRAPH", Shown::RadioIndex},
    {&MGraphExponentialZPCOptionValues::provideGraph, 0, 1, "IDC_PROVIDEGRAPH", Shown::CheckInt},
    {&MGraphExponentialZPCOptionValues::positiveCoefficients, 0, 1, "IDC_POSITIVE", Shown::CheckInt},
    {&MGraphExponentialZPCOptionValues::negativeCoefficients, 0, 1, "IDC_NEG", Shown::CheckInt},
    {&MGraphExponentialZPCOptionValues::shiftHorizontal, 0, 1, "IDC_SHIFTHORZ", Shown::CheckInt},
    {&MGraphExponentialZPCOptionValues::shiftVertical, 0, 1, "IDC_SHIFTVERT", Shown::CheckInt},
    {&MGraphExponentialZPCOptionValues::baseE, 0, 1, "checkBoxBaseE", Shown::CheckInt},
    {&MGraphExponentialZPCOptionValues::describeCharacteristics, 0, 1, "checkBoxCharacteristics", Shown::CheckInt},
}};
// A table that fails the check stops the build, so a bad row is not left to show up when the panel
// runs.
static_assert(optionfields::wellFormed(MGraphExponentialZPCOptionValues::kFields));

MGraphExponentialZPCOptions::MGraphExponentialZPCOptions(QWidget* parent)
    : DeclaredFieldsPanel(parent)
{
    makeForm(this, &buildOvForm);
    setupStandardWidgets();
}

// The second preset differs from the first only in base e, the third only in the complexity. The
// third keeps provideGraph at 1 and baseE at 0, the state updateControls enforces for equation
// writing. multipleChoice is not named, so it takes its default.
const std::array<MGraphExponentialZPCOptionValues, 3> MGraphExponentialZPCOptions::kPresets = {{
    {.growthDecay = Growth, .notation = 0, .complexity = SketchGraph, .provideGraph = 1, .positiveCoefficients = 1,
     .negativeCoefficients = 0, .shiftHorizontal = 0, .shiftVertical = 0, .baseE = 0, .describeCharacteristics = 0},
    {.growthDecay = Growth, .notation = 0, .complexity = SketchGraph, .provideGraph = 1, .positiveCoefficients = 1,
     .negativeCoefficients = 0, .shiftHorizontal = 0, .shiftVertical = 0, .baseE = 1, .describeCharacteristics = 0},
    {.growthDecay = Growth, .notation = 0, .complexity = WriteEquation, .provideGraph = 1, .positiveCoefficients = 1,
     .negativeCoefficients = 0, .shiftHorizontal = 0, .shiftVertical = 0, .baseE = 0, .describeCharacteristics = 0},
}};

// Has to give the same names and grouping as setupUi. Unlike there, texts are set while the
// records are created.
void MGraphExponentialZPCOptions::buildOvForm(OvForm& form)
{
    using panelframe::addOvChild;
    using panelframe::addOvRadio;
    const panelframe::OvPanes frame =
        panelframe::buildOvFrame(form, gexpPanel::kGraphExponentialContext, gexpPanel::kGraphExponentialTitle);
    const auto check = [](OvWidget* parent, size_t i) {
        addOvChild(parent, new OvCheckBox(QLatin1String(gexpPanel::kGraphExponentialChecks[i].name)),
                   gexpPanel::graphExponentialTr(gexpPanel::kGraphExponentialChecks[i].text));
    };
    const auto spacer = [](OvWidget* parent, int width, int height) {
        OvWidget* item = parent->addChild(new OvWidget(OvWidget::FixedSpacer, QString()));
        item->m_spacerWidth = width;
        item->m_spacerHeight = height;
    };
    const auto radios = [&form](OvWidget* parent, const gexpPanel::GraphExponentialRadioGroup& group) {
        OvWidget* box =
            addOvChild(parent, new OvGroupBox(QLatin1String(group.box)), gexpPanel::graphExponentialTr(group.title));
        for (int i = 0; i < group.count; ++i) {
            const auto& [name, text] = group.buttons[size_t(i)];
            OvWidget* button = addOvRadio(form, box, name, group.group, gexpPanel::graphExponentialTr(text));
            // Exactly one button of the group starts checked.
            button->m_checked = i == 0;
        }
        // The box is returned so that the caller can put further controls under the radio buttons,
        // as the complexity group does.
        return box;
    };

    OvWidget* options = addOvChild(frame.left, new OvGroupBox(QStringLiteral("groupBox_Options")),
                                   gexpPanel::graphExponentialTr("Options"));
    OvWidget* columns = options->addChild(new OvWidget(OvWidget::HorizontalLayout, QStringLiteral("horizontalLayout")));
    OvWidget* leftColumn = columns->addChild(new OvWidget(OvWidget::VerticalLayout, QStringLiteral("verticalLayout_6")));
    spacer(leftColumn, 20, 10);
    for (size_t i : gexpPanel::kLeftColumnChecks)
        check(leftColumn, i);
    spacer(leftColumn, 20, 12);
    OvWidget* shifts = addOvChild(leftColumn, new OvGroupBox(QStringLiteral("groupBox_Shifts")),
                                  gexpPanel::graphExponentialTr("Shifts"));
    for (size_t i : gexpPanel::kShiftChecks)
        check(shifts, i);
    OvWidget* rightColumn =
        columns->addChild(new OvWidget(OvWidget::VerticalLayout, QStringLiteral("verticalLayout_7")));
    radios(rightColumn, gexpPanel::kGraphExponentialRadios[gexpPanel::kUseRadios]);
    radios(rightColumn, gexpPanel::kGraphExponentialRadios[gexpPanel::kNotationRadios]);
    OvWidget* complexity = radios(frame.left, gexpPanel::kGraphExponentialRadios[gexpPanel::kComplexityRadios]);
    check(complexity, gexpPanel::kCharacteristicsCheck);
    panelframe::buildOvRightPane(frame);
}

// Creates the widgets with names but without texts; retranslateUi fills those in at the end.
void MGraphExponentialZPCOptions::setupUi(QWidget* panel)
{
    using panelframe::named;
    const panelframe::Panes frame = panelframe::setupFrame(panel, gexpPanel::kGraphExponentialContext, QSize(897, 642));
    const auto check = [](QWidget* parent, QBoxLayout* layout, size_t i) {
        layout->addWidget(named(new QCheckBox(parent), gexpPanel::kGraphExponentialChecks[i].name));
    };
    const auto radios = [panel](QWidget* parent, QBoxLayout* into, const gexpPanel::GraphExponentialRadioGroup& group,
                                const char* layoutName) {
        auto* box = named(new QGroupBox(parent), group.box);
        auto* layout = named(new QVBoxLayout(box), layoutName);
        // The button group belongs to the panel while the buttons belong to the box; Qt's parents
        // delete both.
        auto* buttons = named(new QButtonGroup(panel), group.group);
        for (int i = 0; i < group.count; ++i) {
            auto* button = named(new QRadioButton(box), group.buttons[size_t(i)].first);
            // Added without an id, so Qt assigns negative ones (from -2 downwards). A button's
            // place is its position in the group, not its id.
            buttons->addButton(button);
            layout->addWidget(button);
        }
        buttons->buttons().first()->setChecked(true);
        into->addWidget(box);
        return std::pair{box, layout};
    };

    auto* options = named(new QGroupBox(panel), "groupBox_Options");
    auto* columns = named(new QHBoxLayout(options), "horizontalLayout");
    columns->setSpacing(12);
    // Created without a parent; addLayout below hands it over to the row of columns.
    auto* leftColumn = named(new QVBoxLayout, "verticalLayout_6");
    auto* checks = named(new QVBoxLayout, "verticalLayout_5");
    checks->addItem(new QSpacerItem(20, 10, QSizePolicy::Minimum, QSizePolicy::Fixed));
    for (size_t i : gexpPanel::kLeftColumnChecks)
        check(options, checks, i);
    checks->addItem(new QSpacerItem(20, 12, QSizePolicy::Minimum, QSizePolicy::Fixed));
    leftColumn->addLayout(checks);
    auto* shifts = named(new QGroupBox(options), "groupBox_Shifts");
    auto* shiftsLayout = named(new QVBoxLayout(shifts), "verticalLayout_2");
    for (size_t i : gexpPanel::kShiftChecks)
        check(shifts, shiftsLayout, i);
    leftColumn->addWidget(shifts);
    columns->addLayout(leftColumn);
    auto* rightColumn = named(new QVBoxLayout, "verticalLayout_7");
    radios(options, rightColumn, gexpPanel::kGraphExponentialRadios[gexpPanel::kUseRadios], "verticalLayout_4");
    radios(options, rightColumn, gexpPanel::kGraphExponentialRadios[gexpPanel::kNotationRadios], "verticalLayout_3");
    columns->addLayout(rightColumn);
    frame.left->addWidget(options);
    const auto [complexity, complexityLayout] =
        radios(panel, frame.left, gexpPanel::kGraphExponentialRadios[gexpPanel::kComplexityRadios], "verticalLayout");
    // Placed under the radio buttons but outside their button group, so it toggles independently
    // of them.
    check(complexity, complexityLayout, gexpPanel::kCharacteristicsCheck);
    panelframe::setupRightPane(panel, frame, QSize(450, 575));

    // Both calls look widgets up by object name, so they have to come after the last widget is
    // created.
    retranslateUi(panel);
    QMetaObject::connectSlotsByName(panel);
}

// Changes only texts, so it can run again without disturbing what is checked.
void MGraphExponentialZPCOptions::retranslateUi(QWidget* panel)
{
    panelframe::retranslateFrame(panel, gexpPanel::kGraphExponentialContext, gexpPanel::kGraphExponentialTitle);
    panelframe::setText(panel, "groupBox_Options", gexpPanel::graphExponentialTr("Options"));
    panelframe::setText(panel, "groupBox_Shifts", gexpPanel::graphExponentialTr("Shifts"));
    for (const gexpPanel::GraphExponentialCheck& box : gexpPanel::kGraphExponentialChecks)
        panelframe::setText(panel, box.name, gexpPanel::graphExponentialTr(box.text));
    for (const gexpPanel::GraphExponentialRadioGroup& group : gexpPanel::kGraphExponentialRadios) {
        panelframe::setText(panel, group.box, gexpPanel::graphExponentialTr(group.title));
        for (int i = 0; i < group.count; ++i)
            panelframe::setText(panel, group.buttons[size_t(i)].first,
                                gexpPanel::graphExponentialTr(group.buttons[size_t(i)].second));
    }
}

void MGraphExponentialZPCOptions::updateControls()
{
    // Reads the controls first, so that complexity holds the button just chosen.
    updateData(true);
    const bool writing = complexity == WriteEquation;
    OvWidget* graph = record("IDC_PROVIDEGRAPH");
    OvWidget* baseEBox = record("checkBoxBaseE");
    // With equation writing chosen, the graph box off and base e on, this leaves the graph on,
    // base e off and both boxes disabled. Going back to sketching enables them again but does not
    // restore the earlier ticks.
    if (writing) {
        provideGraph = 1;
        graph->setChecked(true);
        baseEBox->setChecked(false);
    }
    graph->setEnabled(!writing);
    baseEBox->setEnabled(!writing);
    // Reads the cleared base e back.
    updateData(true);
}

void MGraphExponentialZPCOptions::optionsChanged()
{
    // Comes before the examples, so that they are made from the settled options.
    updateControls();
    updateExamples();
}
